// The sound device through SDL2: float stereo at the asked rate (or the device's own), pulled by
// SDL's audio thread through a callback. SDL converts to whatever the hardware wants.
#include <SDL.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/audio/audio_output.hpp"
#include "platform/audio/audio_settings.hpp"
#include "platform/audio/mixer_core.hpp"
#include "platform/runtime/log.hpp"

namespace platform {
namespace {

class DeviceOutput : public AudioOutput {
 public:
  ~DeviceOutput() override {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback to return
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // False (and logged) when no device opens; the subsystem is then already shut again.
  bool open(int sampleRate, int bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::warning(std::string(audio_settings::kDeviceMissing) + SDL_GetError());
      return false;
    }
    initialised_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::string_view(driver) == audio_settings::kDummyDriverName) {
      log::info(audio_settings::kDummyDriver);
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &DeviceOutput::pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
      log::warning(std::string(audio_settings::kDeviceMissing) + SDL_GetError());
      return false;
    }
    rate_ = have.freq;
    log::info(audio_settings::kDeviceOpened);
    return true;
  }

  int sampleRate() const override { return rate_; }
  bool silent() const override { return false; }

  void start(MixerCore& core) override {
    SDL_LockAudioDevice(device_);
    core_ = &core;
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
  }

 private:
  static void SDLCALL pull(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<DeviceOutput*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (out->core_) out->core_->render(samples, frames);
    else SDL_memset(stream, 0, static_cast<size_t>(bytes));
  }

  bool initialised_ = false;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  MixerCore* core_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutput> openDeviceOutput(int sampleRate, int bufferFrames) {
  auto out = std::make_unique<DeviceOutput>();
  if (!out->open(sampleRate, bufferFrames)) return nullptr;  // the destructor shuts SDL audio again
  return out;
}

}  // namespace platform
