#pragma once
// A headless corner of a fight for the weapon framework's tests: the engine's services without
// gravity, the fight's collision matrix, the settings store, the camera and shared sound objects,
// stand-in fighters made of free body parts under a root with CharHP and PlayerDirection, and
// small test weapons (a plain body with a CollisionWeapon).
//
// Contacts are made and remade by hand: parts are placed overlapping (contacts begin in the first
// step) and a collider switched off and on again begins a fresh contact in the next step.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string_view>

#include "core/fighter/char_hp.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/fight/fight_physics.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/harness.hpp"

namespace core::testing_scene {

using platform::Vec2;

constexpr float kStep = 0.02f;      // seconds
constexpr float kRadius = 0.25f;    // every test collider is a circle of this radius
constexpr float kOverlap = 0.01f;   // placed this far into each other: touching from the first step

// A stand-in fighter: a root with the health and hub components and free circle parts.
struct Fighter {
  platform::SceneObject* root = nullptr;
  CharHP* hp = nullptr;
  PlayerDirection* hub = nullptr;

  // A body part of the given tag on the team's body layer, at a world position.
  platform::RigidBody* addPart(std::string_view tag, Vec2 at, int team) {
    auto* part = root->world().createObject("Part", root);
    part->tag = std::string(tag);
    part->setLayer(layers::kBody[static_cast<size_t>(team)]);
    part->transform().setPosition({at.x, at.y, 0.0f});
    auto* body = part->addComponent<platform::RigidBody>();
    body->setMass(1.0f);
    part->addComponent<platform::CircleCollider>()->setRadius(kRadius);
    return body;
  }
};

class WeaponSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("LANGUAGE", "en_US", 1);  // no consent panel
    platform::log::setQuiet(true);
    GameManager::instance.reset();
    harness = std::make_unique<test_support::Harness>();
    harness->physics().setGravity({0.0f, 0.0f});
    applyFightCollisionMatrix(harness->physics());
    auto* storeObject = world().createObject(std::string(settings::kGameManagerObject));
    store = storeObject->addComponent<GameManager>();
    store->damageMult = 1.0f;
    store->HealthBar = true;  // health-based damage: the intake factor stays 1
    world().createObject(std::string(settings::kCameraObject))->addComponent<platform::AudioSource>();
    world().createObject(std::string(settings::kSoundObject))->addComponent<platform::AudioSource>();
  }
  void TearDown() override {
    harness.reset();
    GameManager::instance.reset();
    platform::log::setQuiet(false);
  }

  platform::World& world() { return harness->world(); }
  void steps(int n) { harness->steps(n); }

  Fighter makeFighter(int team) {
    Fighter f;
    f.root = world().createObject("Fighter");
    f.hp = f.root->addComponent<CharHP>();
    f.hub = f.root->addComponent<PlayerDirection>();
    f.hub->Team = team;
    return f;
  }

  // A plain body with a CollisionWeapon on the team's weapon layer. Kinematic, so that its speed
  // (which drives the hit strength) is exactly the one set, whatever it strikes.
  CollisionWeapon* makeWeapon(Vec2 at, int team, Vec2 velocity = {}) {
    auto* object = world().createObject("TestWeapon");
    object->tag = std::string(settings::kTagWeaponPart);
    object->setLayer(layers::kWeapon[static_cast<size_t>(team)]);
    object->transform().setPosition({at.x, at.y, 0.0f});
    auto* body = object->addComponent<platform::RigidBody>();
    body->setBodyType(platform::BodyType::Kinematic);
    body->setVelocity(velocity);
    object->addComponent<platform::CircleCollider>()->setRadius(kRadius);
    auto* hit = object->addComponent<CollisionWeapon>();
    hit->teamEffect = team;
    hit->hineriteExplPlayer = false;  // no burst unless a test gives one
    return hit;
  }

  // The position just touching a collider at `of`, to its right.
  static Vec2 touching(Vec2 of) { return {of.x + 2.0f * kRadius - kOverlap, of.y}; }

  // Begins a fresh contact of `collider` in the next step: off for one step, then on again.
  void recontact(platform::Collider* collider) {
    collider->setEnabled(false);
    steps(1);
    collider->setEnabled(true);
  }

  std::unique_ptr<test_support::Harness> harness;
  GameManager* store = nullptr;
};

}  // namespace core::testing_scene
