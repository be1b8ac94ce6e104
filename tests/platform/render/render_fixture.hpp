#pragma once
// A small offscreen stage for render tests: a 100 x 100 pixel image, one camera at the origin
// with orthographic size 5, so one world unit is 10 pixels and world (0, 0) is pixel (50, 50).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/render/camera.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform::testing {

inline constexpr Color kBackground{0.0f, 0.0f, 0.0f, 1.0f};

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = OffscreenBackend::create(100, 100);
    ASSERT_NE(backend, nullptr);
    renderer = world.addSystem(std::make_unique<Renderer>(world, std::move(backend)));
    SceneObject* camObject = world.createObject("Main Camera");
    camera = camObject->addComponent<Camera>();
    camera->backgroundColor = kBackground;
    camera->orthographicSize = 5.0f;
  }

  Sprite* addSprite(SpriteShape shape, Vec2 size, Color color, Vec2 position = {}) {
    SceneObject* o = world.createObject("sprite");
    o->transform().setPosition(position);
    return o->addComponent<Sprite>(shape, size, color);
  }

  // Pixel of the world point after one frame has been drawn (screen points count y up from the
  // bottom, image rows down from the top).
  Pixel at(Vec2 point) const {
    Vec2 s = camera->worldToScreenPoint(point);
    return renderer->readPixel(static_cast<int>(s.x), static_cast<int>(100.0f - s.y));
  }
  void drawFrame() { world.runFrame(1.0f / 60.0f); }

  World world;
  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
};

// Channel-wise closeness, for blended colours that may round either way.
inline ::testing::AssertionResult near(Pixel actual, Pixel expected, int tolerance = 3) {
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ", " << int(actual.a) << ") expected (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a) << ")";
  return ::testing::AssertionSuccess();
}

inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};

}  // namespace platform::testing
