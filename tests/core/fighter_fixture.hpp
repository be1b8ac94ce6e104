/*
 * Sets up a world in which the real fighter template can stand and be simulated. Constructing the
 * arena applies the fight collision matrix, then creates the settings store and a static ground;
 * spawnFighter afterwards adds fighters to that same world. Tests change the rules through
 * gameManager and advance time through harness.
 */
#pragma once
// A flat arena with the real fighter template, for the fighter's tests.
#include <cmath>

#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_physics.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "scenes/fighter/fighter_template.hpp"
#include "tests/support/harness.hpp"

namespace core::testing {

class FighterArena {
 public:
  explicit FighterArena(test_support::HarnessOptions options = {}) : harness(options) {
    core::applyFightCollisionMatrix(harness.physics());
    platform::World& w = harness.world();
    platform::SceneObject* store = w.createObject(std::string(settings::kGameManagerObject));
    gameManager = store->addComponent<GameManager>();
    platform::SceneObject* ground = w.createObject("Ground");
    ground->tag = std::string(settings::kTagGround);
    ground->setLayer(layers::kGround);
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0; it spans x from -100
    // to 100.
    ground->transform().setPosition({0.0f, -0.5f, 0.0f});
    auto* body = ground->addComponent<platform::RigidBody>();
    body->setBodyType(platform::BodyType::Static);
    ground->addComponent<platform::BoxCollider>()->setSize({200.0f, 1.0f});
  }

  PlayerDirection* spawnFighter(float x, int team = 0, int type = 0) {
    // Starts 0.05 above the ground's top, so tests run some steps or frames before relying on a
    // standing pose.
    platform::SceneObject* f = harness.spawn(scenes::fighterTemplate(), {x, 0.05f});
    auto* hub = f->getComponent<PlayerDirection>();
    f->getComponent<CharHP>()->InitPlayer(team, type);
    return hub;
  }

  // Torso lean from vertical, degrees.
  static float lean(const PlayerDirection& p) { return std::fabs(platform::wrapAngle(p.corpsR->rotation())); }

  // Holds the world that gameManager and the returned fighters point into, so those pointers must
  // not outlive the arena.
  test_support::Harness harness;
  GameManager* gameManager = nullptr;
};

}  // namespace core::testing
