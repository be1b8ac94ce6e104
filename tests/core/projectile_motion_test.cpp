// The shared projectile motions on small headless set-ups without gravity: the returning
// projectile's timings, the ring burst's spacing, the fused bullet, the falling block's stun, the
// lift out of the ground, the trailing marker and the steered projectile.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "tests/core/weapon_test_scene.hpp"
#include "weapons/shared/ball.hpp"
#include "weapons/shared/follow.hpp"
#include "weapons/shared/joystick_follow.hpp"
#include "weapons/shared/move_obj.hpp"
#include "weapons/shared/proj_autour.hpp"
#include "weapons/shared/propulseur_position.hpp"
#include "weapons/shared/suiveur.hpp"

namespace core::testing_scene {
namespace {

using platform::BodyType;
using platform::RigidBody;
using platform::SceneObject;

constexpr float kTemplateDamage = 0.2f;  // the returning projectile's first-life area damage

// A returning projectile as a template builds it: a trigger circle, an area damage, a push field
// and the sibling Effect. A kinematic one never moves, so it never arrives.
void buildFollow(SceneObject& root, BodyType type) {
  root.setLayer(layers::kPassThrough);
  auto* body = root.addComponent<RigidBody>();
  body->setBodyType(type);
  auto* circle = root.addComponent<platform::CircleCollider>();
  circle->setRadius(kRadius);
  circle->setTrigger(true);
  auto* area = root.addComponent<ColisionAera>();
  area->DAMAGE = kTemplateDamage;
  auto* push = root.addComponent<platform::AreaEffector>();
  root.addComponent<Effect>();
  auto* follow = root.addComponent<weapons::Follow>();
  follow->rb = body;
  follow->ca = area;
  follow->ae = push;
  follow->cc = circle;
}

const platform::Template kFollowShot{"FollowShot", [](SceneObject& r) { buildFollow(r, BodyType::Dynamic); }};
const platform::Template kFollowStill{"FollowStill", [](SceneObject& r) { buildFollow(r, BodyType::Kinematic); }};

// One projectile of a ring: a dynamic body of 10 kg with a trigger circle and an Effect, pooled
// switched off.
const platform::Template kRingShot{"RingShot", [](SceneObject& root) {
                                     root.setLayer(layers::kPassThrough);
                                     root.addComponent<RigidBody>()->setMass(10.0f);
                                     auto* c = root.addComponent<platform::CircleCollider>();
                                     c->setRadius(kRadius);
                                     c->setTrigger(true);
                                     root.addComponent<Effect>();
                                     root.setActive(false);
                                   }};

// The ring: its own projectile made from kRingShot under it, and `count` entries in all.
platform::Template ringTemplate(int count) {
  return {"Ring", [count](SceneObject& root) {
            root.addComponent<Effect>();
            auto* ring = root.addComponent<weapons::projAutour>();
            SceneObject* first = root.world().instantiateUnder(kRingShot, &root);
            ring->proj.assign(static_cast<size_t>(count), {});
            ring->proj[0] = first->getComponent<RigidBody>()->ref<RigidBody>();
          }};
}

class ProjectileMotionTest : public WeaponSceneTest {
 protected:
  // A body without collider, to be linked to or followed.
  RigidBody* makeAnchor(Vec2 at) {
    auto* o = world().createObject("Anchor");
    o->transform().setPosition({at.x, at.y, 0.0f});
    auto* body = o->addComponent<RigidBody>();
    body->setBodyType(BodyType::Kinematic);
    return body;
  }

  // A static box of the given tag, centred at `at`.
  SceneObject* makeWall(Vec2 at, Vec2 size, std::string_view tag) {
    auto* o = world().createObject("Wall");
    o->tag = std::string(tag);
    o->transform().setPosition({at.x, at.y, 0.0f});
    o->addComponent<RigidBody>()->setBodyType(BodyType::Static);
    o->addComponent<platform::BoxCollider>()->setSize(size);
    return o;
  }

  SceneObject* spawnFollow(const platform::Template& t, Vec2 at, RigidBody* target) {
    SceneObject* o = world().instantiate(t, {at.x, at.y, 0.0f});
    o->getComponent<Effect>()->Init(target, nullptr, 0);
    return o;
  }

  // Steps until `o` is switched off, at most `limit`; the number of steps taken, or -1.
  int stepsUntilOff(SceneObject* o, int limit) {
    for (int n = 1; n <= limit; ++n) {
      steps(1);
      if (!o->activeSelf()) return n;
    }
    return -1;
  }
};

TEST_F(ProjectileMotionTest, FollowEnabledNextToItsTargetEndsInItsTwelfthStepNotBefore) {
  RigidBody* owner = makeAnchor({0.0f, 0.0f});
  SceneObject* shot = spawnFollow(kFollowShot, {1.0f, 0.0f}, owner);
  auto* area = shot->getComponent<ColisionAera>();

  EXPECT_EQ(stepsUntilOff(shot, 100), 12);
  EXPECT_FALSE(area->enabled());
  EXPECT_EQ(area->DAMAGE, 0.0f);
  EXPECT_EQ(shot->getComponent<platform::AreaEffector>()->forceMagnitude(), 0.0f);
}

TEST_F(ProjectileMotionTest, FollowKeepsTheTargetOfItsFirstLife) {
  RigidBody* first = makeAnchor({0.0f, 0.0f});
  RigidBody* far = makeAnchor({60.0f, 0.0f});
  SceneObject* shot = spawnFollow(kFollowShot, {1.0f, 0.0f}, first);
  ASSERT_EQ(stepsUntilOff(shot, 100), 12);

  // Relinked to a body 60 m away and reused next to the first one: it still returns there.
  shot->getComponent<Effect>()->Init(far, nullptr, 0);
  shot->transform().setPosition({1.0f, 0.0f, 0.0f});
  shot->getComponent<RigidBody>()->setVelocity({});
  shot->setActive(true);
  EXPECT_EQ(shot->getComponent<weapons::Follow>()->Cible.get(), &first->object());
  EXPECT_EQ(stepsUntilOff(shot, 100), 12);
}

TEST_F(ProjectileMotionTest, FollowDamagesAndPushesFromItsThirtySecondStep) {
  RigidBody* owner = makeAnchor({80.0f, 0.0f});
  SceneObject* shot = spawnFollow(kFollowStill, {0.0f, 0.0f}, owner);
  auto* area = shot->getComponent<ColisionAera>();
  auto* push = shot->getComponent<platform::AreaEffector>();

  steps(31);
  EXPECT_EQ(area->DAMAGE, kTemplateDamage);
  EXPECT_EQ(push->forceMagnitude(), 0.0f);
  steps(1);
  EXPECT_EQ(area->DAMAGE, weapons::Follow::kArmedDamage);
  EXPECT_EQ(push->forceMagnitude(), weapons::Follow::kArmedPush);
  EXPECT_TRUE(shot->activeSelf());
}

TEST_F(ProjectileMotionTest, FollowWithoutALinkedBodyWaitsInsteadOfReadingIt) {
  SceneObject* shot = world().instantiate(kFollowShot, {1.0f, 0.0f, 0.0f});
  steps(20);
  EXPECT_TRUE(shot->activeSelf());
  EXPECT_FALSE(shot->getComponent<weapons::Follow>()->firstTime);
}

// ---- projAutour

TEST_F(ProjectileMotionTest, RingFiresItsProjectilesEvenlyInWholeDegrees) {
  struct Case {
    int count;
    float spacing;   // degrees between two projectiles
    float shortOf;   // degrees the ring's own turn falls short of 360
  };
  for (const Case c : {Case{4, 90.0f, 0.0f}, Case{7, 51.0f, 3.0f}, Case{1, 0.0f, 0.0f}}) {
    SCOPED_TRACE(c.count);
    Fighter owner = makeFighter(1);
    RigidBody* link = makeAnchor({0.0f, 0.0f});
    const platform::Template t = ringTemplate(c.count);
    SceneObject* ring = world().instantiate(t, {0.0f, 0.0f, 0.0f}, 10.0f);
    ring->getComponent<Effect>()->Init(link, owner.hub, 1);
    auto* burst = ring->getComponent<weapons::projAutour>();

    steps(39);  // the burst comes 0.8 s after the switch-on: in the 40th step
    ASSERT_TRUE(ring->activeSelf());
    steps(1);
    EXPECT_FALSE(ring->activeSelf());

    std::set<SceneObject*> distinct;
    for (int k = 0; k < c.count; ++k) {
      RigidBody* item = burst->proj[static_cast<size_t>(k)].get();
      ASSERT_NE(item, nullptr);
      distinct.insert(&item->object());
      EXPECT_TRUE(item->object().activeSelf());
      EXPECT_EQ(item->object().transform().parent(), nullptr);
      EXPECT_NEAR(platform::wrapAngle(item->rotation() - (10.0f + c.spacing * static_cast<float>(k))), 0.0f, 1e-3f);
      // It leaves along its own up axis at impulse / mass.
      const Vec2 v = item->velocity();
      EXPECT_NEAR(v.length(), weapons::projAutour::kLaunchImpulse / 10.0f, 0.01f);
      EXPECT_NEAR(Vec2::dot(v.normalized(), item->object().transform().up()), 1.0f, 1e-4f);
      auto* effectLink = item->object().getComponent<Effect>();
      EXPECT_EQ(effectLink->playDir.get(), owner.hub);
      EXPECT_EQ(effectLink->teamEffect, 1);
    }
    EXPECT_EQ(static_cast<int>(distinct.size()), c.count);
    EXPECT_NEAR(platform::wrapAngle(ring->transform().rotation() - (10.0f + 360.0f - c.shortOf)), 0.0f, 1e-3f);
  }
}

// ---- ball

TEST_F(ProjectileMotionTest, BallVanishesByItsFuseAfterItsFirstContact) {
  struct Case {
    const char* name;
    std::string_view wallTag;
    bool instant;
    bool violet;
    int stepsToVanish;  // counted from the step of the contact, which is the first
    bool burst;
  };
  const Case cases[] = {
      {"plain contact", "Untagged", false, false, 5, true},
      {"weapon part", settings::kTagWeaponPart, false, false, 4, true},
      {"instant", "Untagged", true, false, 2, true},
      {"violet", "Untagged", false, true, 5, false},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 10.0f;
    makeWall({x, 0.0f}, {1.0f, 1.0f}, c.wallTag);
    SceneObject* bullet = world().createObject("Bullet");
    bullet->transform().setPosition({x + 0.5f + kRadius - kOverlap, 0.0f, 0.0f});
    SceneObject* burstObject = world().createObject("Burst", bullet);
    auto* burst = burstObject->addComponent<platform::ParticleSystem>();
    burstObject->setActive(false);
    bullet->addComponent<RigidBody>();
    bullet->addComponent<platform::CircleCollider>()->setRadius(kRadius);
    auto* fuse = bullet->addComponent<weapons::ball>();
    fuse->shootExplosion = burst;
    fuse->InstantDestroy = c.instant;
    fuse->IsViolet = c.violet;
    // The burst leaves the bullet when it is created (addComponent on an active object).
    fuse->onCreated();
    EXPECT_EQ(burstObject->transform().parent(), nullptr);

    EXPECT_EQ(stepsUntilOff(bullet, 20), c.stepsToVanish);
    EXPECT_EQ(burstObject->activeSelf(), c.burst);
    if (c.burst) {
      EXPECT_EQ(burst->startColor.min, (platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
      EXPECT_EQ(burstObject->transform().localScale(), (platform::Vec3{2.0f, 2.0f, 1.0f}));
      EXPECT_NEAR(burstObject->transform().position().x, bullet->transform().position().x, 1e-5f);
    }
  }
}

TEST_F(ProjectileMotionTest, BallHitAgainWhileItsFuseBurnsKeepsTheFuseItHas) {
  SceneObject* plainWall = makeWall({0.0f, 0.0f}, {1.0f, 1.0f}, "Untagged");
  SceneObject* weaponWall = makeWall({0.0f, 5.0f}, {1.0f, 1.0f}, settings::kTagWeaponPart);
  SceneObject* bullet = world().createObject("Bullet");
  bullet->transform().setPosition({0.5f + kRadius - kOverlap, 0.0f, 0.0f});
  bullet->addComponent<RigidBody>();
  bullet->addComponent<platform::CircleCollider>()->setRadius(kRadius);
  auto* fuse = bullet->addComponent<weapons::ball>();
  (void)plainWall;

  steps(1);  // the plain contact lights a fuse of 5
  ASSERT_EQ(fuse->TimeDestroy, weapons::ball::kFusePlain);
  platform::Contact second;
  second.collider = bullet->getComponent<platform::Collider>();
  second.other = weaponWall->getComponent<platform::Collider>();
  fuse->onContactBegin(second);  // a weapon part would have lit 4
  EXPECT_EQ(fuse->TimeDestroy, weapons::ball::kFusePlain);
  EXPECT_EQ(stepsUntilOff(bullet, 20), 4);
}

TEST_F(ProjectileMotionTest, BallWithGroundRuleVanishesAtOnceOnGroundWithoutBurst) {
  makeWall({0.0f, 0.0f}, {1.0f, 1.0f}, settings::kTagGround);
  SceneObject* bullet = world().createObject("Bullet");
  bullet->transform().setPosition({0.5f + kRadius - kOverlap, 0.0f, 0.0f});
  SceneObject* burstObject = world().createObject("Burst");
  auto* burst = burstObject->addComponent<platform::ParticleSystem>();
  burstObject->setActive(false);
  bullet->addComponent<RigidBody>();
  bullet->addComponent<platform::CircleCollider>()->setRadius(kRadius);
  auto* fuse = bullet->addComponent<weapons::ball>();
  fuse->shootExplosion = burst;
  fuse->xTimeShot = true;

  EXPECT_EQ(stepsUntilOff(bullet, 20), 1);
  steps(10);
  EXPECT_FALSE(burstObject->activeSelf());
}

// ---- moveObj, kind 2

TEST_F(ProjectileMotionTest, FallingBlockStunsForItsSpeedOverElevenClampedWhateverTheTeam) {
  struct Case {
    float speed;  // units per second at the touch
    int team;
    float stunSeconds;
  };
  const Case cases[] = {{5.5f, 2, 1.5f}, {33.0f, 3, 3.0f}, {44.0f, 0, 4.0f}, {110.0f, 1, 5.0f}};
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    x += 10.0f;
    Fighter victim = makeFighter(c.team);
    victim.hp->TeamP = c.team;
    victim.addPart(settings::kTagMember, {x, 0.0f}, c.team);

    SceneObject* effect = world().createObject("Impact");
    SceneObject* block = world().createObject("Block");
    block->setActive(false);
    effect->transform().setParent(&block->transform(), false);
    effect->setActive(false);
    // Placed so that its first fall (speed x step length) brings it onto the part.
    block->transform().setPosition({x, 2.0f * kRadius - kOverlap + c.speed * kStep, 0.0f});
    block->addComponent<RigidBody>()->setBodyType(BodyType::Kinematic);
    auto* box = block->addComponent<platform::CircleCollider>();
    box->setRadius(kRadius);
    box->setTrigger(true);
    auto* fall = block->addComponent<weapons::moveObj>();
    fall->Type = weapons::moveObj::kFallingBlock;
    fall->acc = 0.0f;
    fall->expl = effect;
    block->setActive(true);
    EXPECT_EQ(effect->transform().parent(), nullptr);
    fall->num = -c.speed;

    steps(1);
    EXPECT_FALSE(block->activeSelf());
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(victim.hp->stun);
    const int stunSteps = static_cast<int>(std::lround(c.stunSeconds / kStep));
    steps(stunSteps - 1);
    EXPECT_TRUE(victim.hp->stun);
    steps(2);
    EXPECT_FALSE(victim.hp->stun);
  }
}

// ---- PropulseurPosition

TEST_F(ProjectileMotionTest, FreshObjectIsLiftedOutOfTheGroundAndAReusedOneIsNot) {
  makeWall({0.0f, 0.0f}, {4.0f, 1.0f}, settings::kTagGround);
  SceneObject* placed = world().createObject("Placed");
  auto* sensor = placed->addComponent<platform::CircleCollider>();
  sensor->setRadius(kRadius);
  sensor->setTrigger(true);
  sensor->setCarried(true);
  auto* lift = placed->addComponent<weapons::PropulseurPosition>();

  steps(10);
  const float groundTop = 0.5f;
  EXPECT_GE(placed->transform().position().y - kRadius, groundTop);  // clear of the ground
  EXPECT_EQ(placed->transform().position().y, 2.0f * weapons::PropulseurPosition::kLiftPerStep);
  EXPECT_EQ(lift->time, weapons::PropulseurPosition::kLiftSteps - 10);

  steps(250);
  EXPECT_EQ(lift->time, -4);  // the count stops

  // Reused: switched off, put back into the ground, switched on. It never starts again.
  placed->setActive(false);
  placed->transform().setPosition({0.0f, 0.0f, 0.0f});
  placed->setActive(true);
  steps(10);
  EXPECT_EQ(placed->transform().position().y, 0.0f);
}

// ---- suiveur

TEST_F(ProjectileMotionTest, MarkerClosesAFixedShareOfTheGapAndSettlesAboveItsTarget) {
  SceneObject* target = world().createObject("Head");
  target->transform().setPosition({3.0f, 4.0f, 0.0f});
  SceneObject* marker = world().createObject("Marker");
  auto* trail = marker->addComponent<weapons::suiveur>();
  trail->speed = 5.0f;
  trail->delay = 1.5f;

  steps(5);  // no target: it stays put
  EXPECT_EQ(marker->transform().position().xy(), (Vec2{0.0f, 0.0f}));

  trail->Joueur = target->ref();
  steps(1);  // 5 x 0.02 = a tenth of the gap
  EXPECT_NEAR(marker->transform().position().x, 0.3f, 1e-5f);
  EXPECT_NEAR(marker->transform().position().y, 0.55f, 1e-5f);
  steps(300);
  EXPECT_NEAR(marker->transform().position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(marker->transform().position().y, 5.5f, 1e-4f);
}

// ---- JoystickFollow

TEST_F(ProjectileMotionTest, SteeredProjectileKeepsTheLastAimAfterAReleaseAndFadesFromStep131) {
  Fighter owner = makeFighter(0);
  owner.hub->dirPower = {0.0f, 1.0f};
  owner.hub->direction = {};  // the stick is released; the aim survives
  SceneObject* shot = world().createObject("Steered");
  shot->setActive(false);
  shot->setLayer(layers::kPassThrough);
  auto* body = shot->addComponent<RigidBody>();
  body->setMass(1.0f);
  auto* look = shot->addComponent<platform::Sprite>();
  shot->addComponent<Effect>();
  auto* steer = shot->addComponent<weapons::JoystickFollow>();
  steer->rb = body;
  steer->sprite = look;
  steer->angleRot = 90.0f;
  shot->setActive(true);
  shot->getComponent<Effect>()->Init(body, owner.hub, 0);

  steps(20);
  EXPECT_GT(body->velocity().y, 0.0f);
  EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f);
  EXPECT_NEAR(platform::wrapAngle(body->rotation()), 0.0f, 1e-3f);  // heading 90 minus angleRot
  EXPECT_EQ(steer->hp, weapons::JoystickFollow::kWeaponContacts);

  owner.hub->dirPower = {-1.0f, 0.0f};
  steps(110);  // 130 steps in all: not faded yet
  EXPECT_EQ(look->color.a, 1.0f);
  EXPECT_TRUE(look->flipY);
  steps(1);
  EXPECT_NEAR(look->color.a, 0.98f, 1e-6f);
  steps(100);
  EXPECT_EQ(look->color.a, 0.0f);
}

}  // namespace
}  // namespace core::testing_scene
