/*
 * Pushes real SDL events into the queue and checks the touches and keys that Input makes of them,
 * then checks the pixels of a drawn joystick. SDL measures from the top left and gives finger
 * positions as fractions of the window, while Input reports pixels from the bottom left, so the
 * expected values are flipped and scaled. Events pushed between two runFrame calls are read by the
 * later one. The drawing test needs no SDL video and uses scripted touches over an offscreen
 * renderer.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "platform/input/input.hpp"
#include "platform/input/input_settings.hpp"
#include "platform/input/joystick.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/world.hpp"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// SDL's dummy video driver (set for every test) gives a real event queue without a display.
struct WindowEvents : ::testing::Test {
  // A fatal failure here makes gtest skip the test body, which needs the event queue.
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  // SDL copies the event into its queue, so a local one will do. A result of 1 means queued; 0
  // would mean an event filter dropped it.
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
};

TEST_F(WindowEvents, MouseFingersAndKeysArriveWithTheOriginAtTheBottomLeft) {
  World world;
  Input* input = world.addSystem(std::make_unique<Input>(world));
  // Starting video can queue events of its own; dropping them leaves only what the test pushes.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  push(mouse(SDL_MOUSEBUTTONDOWN, 100, 20));
  // Ids are handed out by arrival, not taken from SDL: 99 becomes finger 1 and 42 becomes finger
  // 2. On a 1280 x 720 screen, (0.5, 0.25) is x = 640 and y = (1 - 0.25) x 720 = 540.
  push(finger(SDL_FINGERDOWN, 99, 0.5f, 0.25f));
  push(finger(SDL_FINGERDOWN, 42, 0.1f, 0.9f));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_w;
  push(key);
  world.runFrame(kFrame);
  ASSERT_EQ(input->touchCount(), 3);
  const Touch* m = input->touchByFinger(input::settings::kMouseFingerId);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->position, (Vec2{100, 700}));  // 720 - 20
  const Touch* f = input->touchByFinger(1);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->position, (Vec2{640, 540}));
  EXPECT_NE(input->touchByFinger(2), nullptr);
  EXPECT_TRUE(input->keyHeld(input::settings::kLeftStickUpKey));

  // A lifted finger frees its id for the next one.
  push(finger(SDL_FINGERUP, 99, 0.5f, 0.25f));
  push(mouse(SDL_MOUSEBUTTONUP, 100, 20));
  world.runFrame(kFrame);
  EXPECT_EQ(input->touchByFinger(1)->phase, TouchPhase::Ended);
  EXPECT_EQ(input->touchByFinger(input::settings::kMouseFingerId)->phase, TouchPhase::Ended);
  // SDL finger 42 is still down as finger 2, so the new one gets the freed id 1.
  push(finger(SDL_FINGERDOWN, 5, 0.2f, 0.2f));
  world.runFrame(kFrame);
  EXPECT_EQ(input->touchByFinger(1)->phase, TouchPhase::Began);
  EXPECT_EQ(input->touchByFinger(input::settings::kMouseFingerId), nullptr);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  world.runFrame(kFrame);
  EXPECT_TRUE(input->quitRequested());
}

TEST(StickDrawing, BaseAndKnobAreDrawnOverTheGame) {
  World world;
  auto* renderer = world.addSystem(std::make_unique<Renderer>(world, OffscreenBackend::create(320, 240)));
  ASSERT_NE(renderer->backend(), nullptr);
  Input* input = world.addSystem(std::make_unique<Input>(world));
  JoystickDefinition def = JoystickDefinition::left();
  def.baseColor = {0, 0, 1, 1};
  def.knobColor = {1, 0, 0, 1};
  world.createObject("Stick")->addComponent<Joystick>(def);
  world.runFrame(kFrame);
  EXPECT_EQ(input->screenSize(), (Vec2{320, 240}));
  // At rest: centre (0.15 x 320, 0.25 x 240) = (48, 60) from the bottom, row 180 from the top;
  // base radius 0.12 x 240 = 28.8, knob radius 13.
  EXPECT_EQ(renderer->readPixel(48, 180), (Pixel{255, 0, 0, 255}));
  // 20 pixels from the centre lies outside the knob (13) but inside the base (28.8); 40 lies
  // outside both and shows the background.
  EXPECT_EQ(renderer->readPixel(48 + 20, 180), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(renderer->readPixel(48 + 40, 180), (Pixel{0, 0, 0, 255}));
  // Height 240 puts y = 120 on row 120 as well, so the rows below need no flip. The move goes 100
  // pixels right, far past the base radius, and is due one frame after the press, hence two
  // frames.
  input->script().press(1, {150, 120});
  input->script().move(1, {250, 120}, 1);
  world.runFrame(kFrame);
  world.runFrame(kFrame);
  // The base under the press, the knob at the end of its travel to the right.
  EXPECT_EQ(renderer->readPixel(150 - 20, 120), (Pixel{0, 0, 255, 255}));
  // At 28 pixels the base would still be blue; red shows that the knob has moved there.
  EXPECT_EQ(renderer->readPixel(150 + 28, 120), (Pixel{255, 0, 0, 255}));
}

}  // namespace
}  // namespace platform
