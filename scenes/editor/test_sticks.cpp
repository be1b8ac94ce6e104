#include "scenes/editor/test_sticks.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/fighter/hum_cont.hpp"
#include "core/store/game_manager.hpp"
#include "platform/runtime/scene_object.hpp"

namespace scenes::editor_scene {

void TestSticks::onEnabled() {
  const core::GameManager* store = core::findGameManager(world());
  // The test fighter is the one human, on the first slot; the single-stick option may move it left.
  const bool readsLeft = core::humCont::frameStick(false, 1, store && store->LeftUser) == platform::StickSide::Left;
  if (platform::Joystick* stick = left.get()) stick->object().setActive(readsLeft);
  if (platform::Joystick* stick = right.get()) stick->object().setActive(!readsLeft);
}

}  // namespace scenes::editor_scene
