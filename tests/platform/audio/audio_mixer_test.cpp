/*
 * Drives audio sources through a mixer that has no sound device, so the tests decide when time
 * passes and what is heard. Sources start and stop voices in the mixer found in their world. World
 * frames move those voices on, and listen() or a direct render() mixes output samples and moves
 * them on as well. Most tests therefore check two things: the level of the mix, which is a plain
 * sum because the clips hold one value, and whether voices have ended by a given moment.
 */
#include "platform/audio/audio_mixer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace {

using namespace platform;

// A quarter of the 44100 Hz output rate, so one clip frame covers four output frames and clip
// lengths convert easily by hand.
constexpr int kClipRate = 11025;
constexpr float kFrame = 1.0f / 60.0f;

// A clip that holds one value: what the mix adds up is then easy to read.
AudioClipRef steadyClip(float value, float seconds, int channels = 1) {
  // The cast drops the part frame: 0.25 s gives 2756 frames, not 2756.25, so a clip is never
  // longer than asked.
  auto frames = static_cast<size_t>(seconds * kClipRate);
  return std::make_shared<const AudioClip>("steady", channels, kClipRate,
                                           std::vector<float>(frames * static_cast<size_t>(channels), value));
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest()
      : mixer(world.addSystem(std::make_unique<AudioMixer>(AudioMixerDef{.useDevice = false}))),
        source(world.createObject("sound")->addComponent<AudioSource>()) {}

  // Pulls `frames` output frames as the device would and returns the left channel of the last.
  float listen(int frames = 64) {
    // Two floats per frame, left then right. The fill value lies outside full scale, so a sample
    // that render() leaves unwritten fails the check that reads it.
    buffer.assign(2 * static_cast<size_t>(frames), -9.0f);
    mixer->render(buffer.data(), frames);
    // With 64 frames the buffer holds 128 floats and this reads index 126. At least one frame must
    // be asked for, or the index runs below zero.
    return buffer[buffer.size() - 2];
  }

  // Members are initialised in this order, whatever the constructor lists: the world must exist
  // before the mixer and the source can be added to it. Both are borrowed pointers that must not
  // be deleted here.
  World world;
  AudioMixer* mixer;
  AudioSource* source;
  std::vector<float> buffer;
};

TEST(AudioBackEnd, DummyDriverGivesTheSilentBackEnd) {
  // Has to be set before the mixer is constructed. The setting belongs to the process, so it stays
  // in force for tests that run later.
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // as hf_test sets it, also when run by hand
  log::setQuiet(true);
  AudioMixer mixer;
  log::setQuiet(false);
  EXPECT_TRUE(mixer.silent());
  EXPECT_EQ(mixer.sampleRate(), audio_settings::kDefaultSampleRate);
}

// 2756 clip frames at 11025 Hz last 11024 output frames at 44100 Hz: just under 15 frames of
// 1/60 s. Sound runs on real time, so a time scale of 0 does not hold it.
TEST_F(AudioTest, SilentBackEndEndsAOneTimeClipAfterItsLength) {
  world.setTimeScale(0.0f);
  source->setClip(steadyClip(0.5f, 0.25f));
  source->play();
  EXPECT_TRUE(source->isPlaying());
  // One frame of 1/60 s is 735 output frames. Fourteen make 10290, short of the clip's 11024; the
  // fifteenth brings 11025 and ends it.
  world.runFrames(14, kFrame);
  EXPECT_TRUE(source->isPlaying());
  world.runFrames(1, kFrame);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(mixer->playingVoiceCount(), 0);
}

TEST_F(AudioTest, LoopingClipPlaysOnUntilStopped) {
  source->setClip(steadyClip(0.5f, 0.1f));
  source->setLoop(true);
  source->play();
  // One second is about ten passes through the 0.1 s clip, so a voice that failed to wrap would be
  // long gone.
  world.runFrames(60, kFrame);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(listen(), 0.5f);
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(listen(), 0.0f);
}

TEST_F(AudioTest, PlayAgainRestartsTheClipInsteadOfAddingOne) {
  source->setClip(steadyClip(0.25f, 1.0f));
  source->play();
  // Lets the first voice sound before the second play(). If that added a voice instead of
  // restarting, the mix would read 0.5.
  listen();
  source->play();
  EXPECT_FLOAT_EQ(listen(), 0.25f);
  EXPECT_EQ(mixer->playingVoiceCount(), 1);
}

TEST_F(AudioTest, DelayedPlayWaitsSilentlyThenPlaysItsLength) {
  source->setClip(steadyClip(0.5f, 0.25f));
  source->playDelayed(0.5f);
  world.runFrames(20, kFrame);  // 0.33 s: still waiting
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(listen(), 0.0f);
  world.runFrames(20, kFrame);  // 0.67 s: sounding
  EXPECT_FLOAT_EQ(listen(), 0.5f);
  // In output frames the clip ends at 22050 of delay plus 11024 of sound, 33074. The 45 world
  // frames give 33075, and the two listen() calls add 128 more.
  world.runFrames(5, kFrame);   // 0.75 s and a little: over
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheClip) {
  source->setClip(steadyClip(0.1f, 1.0f));
  source->play();
  source->playOneShot(steadyClip(0.2f, 1.0f));
  // The second argument scales this one shot only: 0.2 x 0.5 adds 0.1 to the mix.
  source->playOneShot(steadyClip(0.2f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(listen(), 0.1f + 0.2f + 0.1f);
  source->playOneShot(steadyClip(0.2f, 1.0f));  // a later one joins the ones still sounding
  EXPECT_FLOAT_EQ(listen(), 0.6f);
  EXPECT_EQ(mixer->playingVoiceCount(), 4);
  EXPECT_TRUE(source->isPlayingOneShot());
}

TEST_F(AudioTest, OneShotsDoNotCountAsTheSourcePlayingAndEndOnTheirOwn) {
  source->playOneShot(steadyClip(0.2f, 0.1f));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPlayingOneShot());
  // The clip has 1102 frames, or 4408 output frames. Six world frames cover 4410, so the seventh
  // is to spare.
  world.runFrames(7, kFrame);
  EXPECT_FALSE(source->isPlayingOneShot());
}

TEST_F(AudioTest, VolumeAndMuteActAtOnceOnEverythingTheSourcePlays) {
  source->setVolume(0.5f);
  source->playOneShot(steadyClip(0.8f, 1.0f));
  EXPECT_FLOAT_EQ(listen(), 0.4f);
  // The one shot is already sounding, so its level must follow the source's present volume, not
  // the one it started with: 0.8 x 0.25 = 0.2.
  source->setVolume(0.25f);
  EXPECT_FLOAT_EQ(listen(), 0.2f);
  source->setMute(true);
  EXPECT_FLOAT_EQ(listen(), 0.0f);
  EXPECT_TRUE(source->isPlayingOneShot());  // a muted source plays on, silently
  source->setMute(false);
  EXPECT_FLOAT_EQ(listen(), 0.2f);
}

// The ads silence all sound while they show; positions run on, so clips end as they would.
TEST_F(AudioTest, GlobalMuteSilencesTheWholeMixAndListenerVolumeScalesIt) {
  auto* other = world.createObject("music")->addComponent<AudioSource>();
  source->playOneShot(steadyClip(0.25f, 0.25f));
  other->setClip(steadyClip(0.5f, 0.25f));
  other->play();
  EXPECT_FLOAT_EQ(listen(), 0.75f);
  mixer->setListenerVolume(0.5f);
  EXPECT_FLOAT_EQ(listen(), 0.375f);
  mixer->setGlobalMute(true);
  // Leaves 1024 stereo frames in buffer, so the loop below checks both channels throughout and not
  // just the last frame.
  listen(1024);
  for (float sample : buffer) EXPECT_EQ(sample, 0.0f);
  world.runFrames(15, kFrame);
  EXPECT_FALSE(other->isPlaying());
  EXPECT_FALSE(source->isPlayingOneShot());
  mixer->setGlobalMute(false);
  other->play();
  // The listener volume of 0.5 outlasts the global mute, and the one shot has ended, so only the
  // music is left: 0.5 x 0.5.
  EXPECT_FLOAT_EQ(listen(), 0.25f);
}

TEST_F(AudioTest, StereoClipsKeepTheirSidesAndMonoGoesToBoth) {
  std::vector<float> frames;
  for (int i = 0; i < kClipRate; ++i) frames.insert(frames.end(), {0.5f, -0.25f});
  source->playOneShot(std::make_shared<const AudioClip>("stereo", 2, kClipRate, frames));
  listen();
  EXPECT_FLOAT_EQ(buffer[buffer.size() - 2], 0.5f);
  EXPECT_FLOAT_EQ(buffer[buffer.size() - 1], -0.25f);
  // stop() must end one shots too: a stereo voice left over would pull the right channel down to
  // 0.3 - 0.25 = 0.05.
  source->stop();
  source->playOneShot(steadyClip(0.3f, 1.0f));
  listen();
  EXPECT_FLOAT_EQ(buffer[buffer.size() - 1], 0.3f);
}

TEST_F(AudioTest, LoudMixIsClampedToFullScale) {
  // Unclamped, the four voices would add up to 3.6.
  for (int i = 0; i < 4; ++i) source->playOneShot(steadyClip(0.9f, 1.0f));
  EXPECT_FLOAT_EQ(listen(), 1.0f);
}

TEST_F(AudioTest, SwitchedOffOrDestroyedSourceFallsSilentAndPlaysNothing) {
  source->setClip(steadyClip(0.5f, 1.0f));
  source->play();
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(listen(), 0.0f);
  // Both calls reach a source that is switched off, so neither may start a voice. It stays off for
  // the rest of the test, which leaves the later count to the doomed source alone.
  source->play();
  source->playOneShot(steadyClip(0.5f, 1.0f));
  EXPECT_EQ(mixer->playingVoiceCount(), 0);

  auto* doomed = world.createObject("doomed")->addComponent<AudioSource>();
  doomed->playOneShot(steadyClip(0.5f, 1.0f));
  world.destroy(&doomed->object());
  // Destruction is checked after a frame has run, and through the mixer, since doomed must not be
  // used any more.
  world.runFrame(kFrame);
  EXPECT_EQ(mixer->playingVoiceCount(), 0);
  EXPECT_FLOAT_EQ(listen(), 0.0f);
}

TEST(AudioLimits, VoicesBeyondTheLimitAreNotStartedAndNotLeft) {
  World world;
  auto* mixer = world.addSystem(std::make_unique<AudioMixer>(AudioMixerDef{.useDevice = false, .maxVoices = 2}));
  auto* source = world.createObject("sound")->addComponent<AudioSource>();
  for (int i = 0; i < 3; ++i) source->playOneShot(steadyClip(0.25f, 1.0f));
  std::vector<float> out(128);
  mixer->render(out.data(), 64);
  // Two voices of 0.25 give 0.5; a third would make it 0.75. The count then shows that the refused
  // voice is not still listed as playing.
  EXPECT_FLOAT_EQ(out[126], 0.5f);
  EXPECT_EQ(mixer->playingVoiceCount(), 2);
}

TEST(AudioClips, InvalidClipIsEmptyAndPlaysNothing) {
  log::setQuiet(true);
  // Clears earlier errors so that the count of 1 belongs to this clip. Quiet mode must not stop
  // errors from being counted.
  log::resetCounts();
  auto clip = std::make_shared<const AudioClip>("bad", 3, kClipRate, std::vector<float>(300, 0.5f));
  EXPECT_EQ(log::errorCount(), 1);
  log::setQuiet(false);
  EXPECT_EQ(clip->frames(), 0);
  World world;
  world.addSystem(std::make_unique<AudioMixer>(AudioMixerDef{.useDevice = false}));
  auto* source = world.createObject("sound")->addComponent<AudioSource>();
  source->setClip(clip);
  source->play();
  EXPECT_FALSE(source->isPlaying());
  // 0.5 s is cut to 5512 frames, about 0.00005 s short, hence the tolerance.
  EXPECT_NEAR(steadyClip(0.0f, 0.5f)->length(), 0.5f, 1e-4f);
}

// Without a mixer in the world, play calls do nothing, while the volume is still kept by the
// source itself.
TEST(AudioWithoutMixer, SourceCallsAreHarmless) {
  World world;
  auto* source = world.createObject("sound")->addComponent<AudioSource>();
  source->setClip(steadyClip(0.5f, 1.0f));
  source->play();
  source->playOneShot(steadyClip(0.5f, 1.0f));
  source->setVolume(0.3f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume(), 0.3f);
}

}  // namespace
