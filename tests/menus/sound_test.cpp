// The menu music's fade-in: from silence to one step below the stored music volume, then the
// source is left alone.
#include <gtest/gtest.h>

#include "core/ads/ad_manager.hpp"
#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/sound.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/harness.hpp"

namespace {

TEST(MusicFade, LastVolumeIsAppliedInThe67thFrameThenTheSourceIsLeftAlone) {
  test_support::Harness h;
  auto* gm = h.world().createObject(std::string(core::settings::kGameManagerObject))->addComponent<core::GameManager>();
  gm->VolumeMusic = 0.1f;
  auto* music = h.world().createObject("Music");
  auto* source = music->addComponent<platform::AudioSource>();
  auto* fade = music->addComponent<menus::Sound>();
  fade->source = source->ref<platform::AudioSource>();
  fade->Music = true;

  std::vector<float> applied;
  for (int frame = 1; frame <= 70; ++frame) {
    h.frames(1, 1.0f / 60.0f);
    applied.push_back(source->volume());
  }
  EXPECT_FLOAT_EQ(fade->MaxVol, 0.1f);
  EXPECT_FLOAT_EQ(applied[0], 0.0f);        // the first frame applies the start volume
  EXPECT_NEAR(applied[66], 0.099f, 0.0005f);  // frame 67
  EXPECT_LT(applied[66], 0.1f);
  EXPECT_FLOAT_EQ(applied[69], applied[66]);  // nothing more after that
  source->setVolume(0.03f);                   // a slider change stays
  h.frames(5, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(source->volume(), 0.03f);

  // Without the Music flag nothing is faded.
  auto* other = h.world().createObject("Other");
  auto* quiet = other->addComponent<platform::AudioSource>();
  quiet->setVolume(0.5f);
  other->addComponent<menus::Sound>()->source = quiet->ref<platform::AudioSource>();
  h.frames(10, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(quiet->volume(), 0.5f);
  core::GameManager::instance.reset();
  core::AdManager::Instance.reset();
}

}  // namespace
