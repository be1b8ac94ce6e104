#pragma once
// Fixed texts and tunables of the sound service.
#include <string_view>

namespace platform::audio_settings {

// SDL's audio driver that plays into nothing in real time; we use our own silent back end instead,
// which advances with the frame clock and so replays exactly.
inline constexpr std::string_view kDummyDriverName = "dummy";

inline constexpr int kDefaultSampleRate = 44100;  // output frames per second asked of the device
inline constexpr int kDefaultBufferFrames = 1024;  // device buffer, about 23 ms at 44.1 kHz
inline constexpr int kDefaultMaxVoices = 64;       // clips sounding at once; more are not started

inline constexpr std::string_view kDeviceOpened = "audio: playing on the sound device";
inline constexpr std::string_view kDeviceMissing = "audio: no sound device, running silent: ";
inline constexpr std::string_view kDummyDriver = "audio: dummy driver, running silent";
inline constexpr std::string_view kBadClip = "audio: clip needs 1 or 2 channels and a positive sample rate: ";

}  // namespace platform::audio_settings
