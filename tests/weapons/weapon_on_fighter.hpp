#pragma once
// One weapon equipped on the real fighter in a flat arena, steered as the input leaves the hub:
// the starting point of a family's tests and of the weapon catalogue.
//
//   WeaponOnFighter w(myTemplate());   // on hand 1 (slot 0) of a team-0 fighter
//   w.push(100);                       // the stick held out through the start lock: armed
//   w.release();                       // let go: the power fires in this step
#include <string>
#include <vector>

#include "core/game_settings.hpp"
#include "core/weapon_base/ability_class.hpp"
#include "core/weapon_base/weapon_class.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/template.hpp"
#include "tests/core/fighter_fixture.hpp"
#include "weapons/shared/weapon_cont.hpp"

namespace weapons::testing {

using platform::Vec2;

inline constexpr Vec2 kPushed{1.0f, 0.0f};  // a stick pushed all the way right

class WeaponOnFighter {
 public:
  explicit WeaponOnFighter(const platform::Template& weaponTemplate, int team = 0, int slot = 0) {
    platform::World& w = arena.harness.world();
    w.createObject(std::string(core::settings::kSoundObject))->addComponent<platform::AudioSource>();
    w.createObject(std::string(core::settings::kCameraObject))->addComponent<platform::AudioSource>();
    hub = arena.spawnFighter(0.0f, team);
    weapon = w.instantiateUnder(weaponTemplate, &hub->object());
    controller = weapon->getComponentInChildren<core::WEAPON_CLASS>(true);
    base = dynamic_cast<WeaponCont*>(controller);
    if (controller) controller->InitWeapon(hub->mainsR[0], 0, hub, team, slot);
  }

  // One physics step with the stick as the input leaves it: `stick` is the steering vector, the
  // last non-zero one stays as the aim.
  void step(Vec2 stick, bool finger) {
    hub->direction = stick;
    hub->directionJoy = stick;
    if (stick != Vec2{}) hub->dirPower = stick;
    hub->JoystickTouch = finger;
    arena.harness.steps(1);
  }
  void push(int n, Vec2 stick = kPushed) {
    for (int i = 0; i < n; ++i) step(stick, true);
  }
  // The finger leaves a centred stick.
  void release() { step({}, false); }

  // The weapon's powers, in tree order.
  std::vector<core::ABILITY_CLASS*> powers() const {
    return weapon->getComponentsInChildren<core::ABILITY_CLASS>(true);
  }
  // The mean position of the weapon's switched-on bodies (world metres).
  Vec2 centre() const {
    Vec2 sum{};
    int n = 0;
    for (platform::RigidBody* body : weapon->getComponentsInChildren<platform::RigidBody>(false)) {
      sum = sum + body->position();
      ++n;
    }
    return n ? sum * (1.0f / static_cast<float>(n)) : weapon->transform().position().xy();
  }

  core::testing::FighterArena arena;
  core::PlayerDirection* hub = nullptr;
  platform::SceneObject* weapon = nullptr;
  core::WEAPON_CLASS* controller = nullptr;
  WeaponCont* base = nullptr;  // null for a controller not built on WeaponCont
};

}  // namespace weapons::testing
