// The card is drawn over the frame while an ad shows, and only then.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ads/ad_card_painter.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"

namespace platform::ads {
namespace {

// Renders offscreen at 160 by 90 and compares two pixels, one near the corner and one at the
// centre, before, during and after an interstitial. The overlay reads the ad service when a frame
// is drawn, so a frame must run after the show and after the tap before pixels are read.
TEST(AdCardPainter, TheCardCoversTheScreenWhileAnAdShows) {
  log::setQuiet(true);
  World world;
  auto backend = OffscreenBackend::create(160, 90);
  ASSERT_NE(backend, nullptr);
  auto* renderer = world.addSystem(std::make_unique<Renderer>(world, std::move(backend)));
  auto* ads = world.addSystem(std::make_unique<AdService>(AdServiceDef{0.1f, 0.1f, 5.0f, false}));
  addCardOverlay(*renderer, *ads);
  // The load waits for the initialised callback, since a load before that fails; five frames of
  // 0.1 s cover both delays.
  ads->initialize("key", Consent::Granted, [ads] { ads->loadInterstitial("unit"); });
  world.runFrames(5, 0.1f);
  ASSERT_TRUE(ads->isInterstitialReady("unit"));
  Pixel corner = renderer->readPixel(2, 2);
  Pixel centre = renderer->readPixel(80, 45);

  ads->showInterstitial("unit");
  world.runFrame(0.1f);
  EXPECT_NE(renderer->readPixel(2, 2), corner) << "no backdrop";
  EXPECT_NE(renderer->readPixel(80, 45), centre) << "no panel";
  EXPECT_NE(renderer->readPixel(80, 45), renderer->readPixel(2, 2)) << "panel and backdrop alike";

  ads->tapCard();
  world.runFrame(0.1f);
  EXPECT_EQ(renderer->readPixel(2, 2), corner);
  EXPECT_EQ(renderer->readPixel(80, 45), centre);
  log::setQuiet(false);
}

}  // namespace
}  // namespace platform::ads
