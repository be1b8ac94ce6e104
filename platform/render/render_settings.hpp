#pragma once
// Fixed values and texts of the render service: window, font, units and log lines.
#include <cstddef>
#include <string_view>

namespace platform::render::settings {

// Room the renderer makes for the animated things (particles, trails) it steps in one frame.
inline constexpr size_t kReservedSimulated = 512;

// The window.
inline constexpr std::string_view kWindowTitle = "hingefight";
inline constexpr int kDefaultScreenWidth = 1280;  // pixels; landscape
inline constexpr int kDefaultScreenHeight = 720;  // pixels

// Text.
inline constexpr std::string_view kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// World height of one line of a TextMesh per font pixel at character size 1 (fontSize 10 -> 1 unit).
inline constexpr float kTextWorldUnitsPerFontPixel = 0.1f;
inline constexpr int kMinTextPixels = 1;    // smallest rasterised text size
inline constexpr int kMaxTextPixels = 400;  // larger text is scaled up from this size

// Particles fall with this gravity times their gravity modifier (metres per second squared).
inline constexpr float kParticleGravity = -9.81f;
// Points kept per particle trail (older points are dropped first).
inline constexpr int kMaxParticleTrailPoints = 12;

// Curved outlines are cut into segments about this many pixels long.
inline constexpr float kCurveSegmentPixels = 4.0f;
inline constexpr int kMinCircleSegments = 8;
inline constexpr int kMaxCircleSegments = 128;

// Log lines.
inline constexpr std::string_view kLogVideoInitFailed = "render: video init failed: ";
inline constexpr std::string_view kLogWindowFailed = "render: window creation failed: ";
inline constexpr std::string_view kLogRendererFailed = "render: renderer creation failed: ";
inline constexpr std::string_view kLogSurfaceFailed = "render: offscreen surface creation failed: ";
inline constexpr std::string_view kLogFontFailed = "render: font could not be opened: ";
inline constexpr std::string_view kLogTtfInitFailed = "render: text init failed: ";
inline constexpr std::string_view kLogTextFailed = "render: text could not be drawn: ";
inline constexpr std::string_view kLogPngFailed = "render: PNG could not be saved: ";
inline constexpr std::string_view kLogTextureFailed = "render: texture upload failed: ";
inline constexpr std::string_view kLogGeometryFailed = "render: geometry draw failed: ";
inline constexpr std::string_view kLogRendererName = "render: using renderer ";

}  // namespace platform::render::settings
