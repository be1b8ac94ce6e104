// The countdown's ready sound and the text order component: what they do when the scene starts.
#include "core/fight/ready_go.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/game_settings.hpp"
#include "core/fight/set_text_order.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/harness.hpp"

namespace core {
namespace {

using platform::AudioSource;

// Builds the clip in memory from curves, so these tests load no sound file.
platform::AudioClipRef beep() {
  return platform::generateClip("ready", platform::Curve::linear(0.0f, 0.5f, 1.0f, 0.0f),
                                platform::Curve::constant(0.002f), {}, 11025);
}

TEST(ReadyGo, PlaysTheReadySoundOnTheSharedSourceOrOnItsOwnWhenStarted) {
  // With false, source stays unset and start must find the shared object by its name; with true,
  // the source given beforehand must be kept although the shared one exists as well.
  for (bool ownSource : {false, true}) {
    SCOPED_TRACE(ownSource);
    // A new world for each pass, so a sound begun in the first cannot still be playing in the
    // second.
    test_support::Harness h;
    platform::World& w = h.world();
    auto* shared = w.createObject(std::string(settings::kSoundObject))->addComponent<AudioSource>();
    auto* own = w.createObject("OwnSource")->addComponent<AudioSource>();
    auto* ready = w.createObject("Ready")->addComponent<ReadyGo>();
    ready->ReadyGo1 = beep();
    if (ownSource) ready->source = own->ref<AudioSource>();
    // Still silent with the clip already assigned: the sound comes from the start, which runs
    // inside the step below.
    EXPECT_FALSE(shared->isPlayingOneShot());
    h.steps(1);
    // A source found by name is also stored in the component, so an unset reference is filled in
    // after the start.
    EXPECT_EQ(ready->source.get(), ownSource ? own : shared);
    EXPECT_EQ(shared->isPlayingOneShot(), !ownSource);
    EXPECT_EQ(own->isPlayingOneShot(), ownSource);
  }
}

// Two components each lack one thing: the first has a clip but can find no source, the second has
// a source but no clip. The single step has to start both without a fault.
TEST(ReadyGo, WithoutSharedSourceOrClipNothingPlays) {
  test_support::Harness h;
  h.world().createObject("Ready")->addComponent<ReadyGo>()->ReadyGo1 = beep();
  auto* silent = h.world().createObject(std::string(settings::kSoundObject))->addComponent<AudioSource>();
  silent->object().setActive(false);  // a switched-off object is not found by name
  auto* noClip = h.world().createObject("NoClip")->addComponent<ReadyGo>();
  noClip->source = h.world().createObject("Own")->addComponent<AudioSource>()->ref<AudioSource>();
  h.steps(1);
  EXPECT_FALSE(noClip->source->isPlayingOneShot());
}

TEST(SetTextOrder, GivesItsRendererTheOrderWhenStarted) {
  test_support::Harness h;
  auto* label = h.world().createObject("Label")->addComponent<platform::TextMesh>("3");
  auto* order = h.world().createObject("Order")->addComponent<SetTextOrder>();
  // The component is given the label through its Renderable base, so it needs to know nothing
  // about text.
  order->mRend = label->ref<platform::Renderable>();
  order->ord = 12;
  // Setting ord alone changes nothing; the order reaches the renderer only at the start.
  EXPECT_EQ(label->sortingOrder, 0);
  h.steps(1);
  EXPECT_EQ(label->sortingOrder, 12);
}

}  // namespace
}  // namespace core
