// The shuriken on the real fighter: the fixed cycle (three throws, then the fire dash, whatever the
// stick does) and its look; the throws (along the aim, the pool's stars in turn); the fire dash
// (the owner hidden and passing through fighters while the weapon drags him along the aim, all of
// it given back at the end, and the handling gain 400 for good); and the stars' hit piece (its
// strength from the first-generation level its weapon hands it when equipped, and what each kind
// of contact does).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/shared/instant_re_used.hpp"
#include "weapons/shuriken/col_perfect.hpp"
#include "weapons/shuriken/fire_dash.hpp"
#include "weapons/shuriken/shuriken.hpp"
#include "weapons/shuriken/shuriken_cont.hpp"
#include "weapons/shuriken/shuriken_template.hpp"

namespace weapons::testing {
namespace {

constexpr float kStarSpeed = 20.0f;  // m/s of a star thrown at a full push (the template's)
constexpr float kTopSpeed = 100.0f;  // m/s: the physics moves a body at most 2 m a step

class ShurikenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Held {
  explicit Held(int team = 0) : w(shurikenTemplate(), team) {
    cont = w.weapon->getComponent<ShurikenCont>();
    launch = static_cast<InstantReUsed*>(cont->Launch);
    dash = cont->FireDash;
    level = cont->firstGeneration;
    body = w.weapon->getComponent<platform::RigidBody>();
    w.push(5);
  }
  bool ready() const { return cont->TimeAbilityActive <= 0 && cont->StartGame <= 0; }
  // Waits, stick let go, until the weapon is ready, then pushes it along `aim` and lets go: one
  // firing.
  void fire(Vec2 aim = kPushed) {
    for (int i = 0; i < 400 && !ready(); ++i) w.step({}, false);
    w.push(2, aim);
    w.release();
  }
  // The star thrown last (the pool hands them out in turn).
  platform::RigidBody* star(int index) const { return launch->bullets.at(index); }
  ColPerfect* piece(int index) const { return star(index)->object().getComponent<ColPerfect>(); }
  bool indicator(int i) const { return cont->indic[static_cast<size_t>(i)]->activeSelf(); }
  bool starShown() const { return cont->spBase->enabled(); }

  WeaponOnFighter w;
  ShurikenCont* cont = nullptr;
  InstantReUsed* launch = nullptr;
  FireDash* dash = nullptr;
  Shuriken* level = nullptr;
  platform::RigidBody* body = nullptr;
};

// ---- The cycle.

struct Firing {
  Vec2 aim;          // the stick pushed before the release
  bool dash;         // the power it starts: the fire dash, else a throw
  int next;          // AbilityActive after it
  bool starInHand;   // spBase shown after it
};

TEST_F(ShurikenTest, ThreeThrowsThenTheFireDashWhateverTheStickDoes) {
  const Firing firings[] = {
      {{1.0f, 0.0f}, false, 1, true},  {{-1.0f, 0.0f}, false, 2, true}, {{0.0f, 1.0f}, false, 3, false},
      {{1.0f, 0.0f}, true, 0, false},  {{0.0f, -1.0f}, false, 1, true}, {{-0.7f, 0.7f}, false, 2, true},
      {{1.0f, 0.0f}, false, 3, false}, {{-1.0f, 0.0f}, true, 0, false},
  };
  Held h;
  int throws = 0, dashes = 0;
  for (size_t k = 0; k < std::size(firings); ++k) {
    SCOPED_TRACE(k + 1);
    const Firing& f = firings[k];
    h.fire(f.aim);
    throws += f.dash ? 0 : 1;
    dashes += f.dash ? 1 : 0;
    EXPECT_EQ(h.launch->activations(), throws);
    EXPECT_EQ(h.dash->activations(), dashes);
    EXPECT_EQ(h.cont->AbilityActive, f.next);
    EXPECT_EQ(h.cont->TimeAbilityActiveMax, h.cont->weapData->cooldown(f.dash ? 1 : 0));
    EXPECT_FALSE(h.indicator(0));  // both indicators go off at each firing
    EXPECT_FALSE(h.indicator(1));
    if (!f.dash) {
      EXPECT_EQ(h.starShown(), f.starInHand);
    }
  }
  EXPECT_EQ(platform::log::errorCount(), 0);
}

struct ReadyLook {
  int place;         // AbilityActive when the cooldown runs out
  bool throwReady;   // indicator 0
  bool dashReady;    // indicator 1
  bool starInHand;   // spBase
};

TEST_F(ShurikenTest, WhenTheCooldownRunsOutTheWeaponShowsWhatComesNext) {
  const ReadyLook looks[] = {{0, true, false, true}, {1, true, false, true}, {2, true, false, true},
                             {3, false, true, false}};
  for (const ReadyLook& l : looks) {
    SCOPED_TRACE(l.place);
    Held h;
    h.cont->activePower(0, 0);  // a throw, then the place under test
    h.cont->AbilityActive = l.place;
    h.cont->spBase->setEnabled(!l.starInHand);
    const int cooldown = h.cont->TimeAbilityActive;
    for (int i = 0; i < cooldown - 1; ++i) h.w.step({}, false);
    EXPECT_FALSE(h.indicator(0));  // still cooling
    EXPECT_FALSE(h.indicator(1));
    h.w.step({}, false);
    ASSERT_EQ(h.cont->TimeAbilityActive, 0);
    EXPECT_EQ(h.indicator(0), l.throwReady);
    EXPECT_EQ(h.indicator(1), l.dashReady);
    EXPECT_EQ(h.starShown(), l.starInHand);
  }
}

TEST_F(ShurikenTest, ItStartsWithItsThrowIndicatorAndTheStarInHand) {
  Held h;
  EXPECT_TRUE(h.indicator(0));
  EXPECT_FALSE(h.indicator(1));
  EXPECT_TRUE(h.starShown());
}

// ---- Holding it.

TEST_F(ShurikenTest, ItTakesBothHandsAndHangsOnHandOneWhateverLimbIsGiven) {
  struct Case {
    bool hand1Taken, hand2Taken;
    bool kept;
  };
  const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hand1Taken << c.hand2Taken);
    core::testing::FighterArena arena;
    core::PlayerDirection* hub = arena.spawnFighter(0.0f);
    hub->main1eq = c.hand1Taken;
    hub->main2eq = c.hand2Taken;
    platform::SceneObject* weapon = arena.harness.world().instantiateUnder(shurikenTemplate(), &hub->object());
    const platform::Ref<platform::SceneObject> handle = weapon->ref();
    auto* cont = weapon->getComponent<ShurikenCont>();
    cont->InitWeapon(hub->mainsR[1], 0, hub, 0, 1);  // given hand 2, slot 1
    arena.harness.steps(1);
    EXPECT_EQ(static_cast<bool>(handle), c.kept);
    if (!c.kept) continue;
    EXPECT_TRUE(hub->main1eq);
    EXPECT_TRUE(hub->main2eq);
    EXPECT_EQ(cont->hj->connectedBody(), hub->mainsR[0]);
  }
}

// ---- The throws.

TEST_F(ShurikenTest, EachThrowSendsTheNextStarAlongTheAimFromTheStarsCentre) {
  struct Throw {
    Vec2 aim;
  };
  const Throw throws[] = {{{1.0f, 0.0f}}, {{-0.6f, 0.8f}}, {{0.0f, 0.5f}}};  // the last a half push
  Held h;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const Throw& t = throws[k];
    for (int i = 0; i < 400 && !h.ready(); ++i) h.w.push(1, t.aim);
    h.w.push(2, t.aim);
    const Vec2 from = h.cont->spBase->transform().position().xy();
    h.w.release();
    platform::RigidBody* star = h.star(k);
    ASSERT_TRUE(star->object().activeSelf());
    for (int other = k + 1; other < 3; ++other) EXPECT_FALSE(h.star(other)->object().activeSelf());
    // Along the aim, in proportion to the push (a step of its light gravity aside).
    const Vec2 v = star->velocity();
    EXPECT_NEAR(v.x, t.aim.x * kStarSpeed, 0.1f);
    EXPECT_NEAR(v.y, t.aim.y * kStarSpeed, 0.1f);
    EXPECT_LT(Vec2::distance(star->position() - v * 0.02f, from), 0.05f);
    EXPECT_EQ(star->object().layer(), core::layers::kPowered[0]);
  }
}

TEST_F(ShurikenTest, AStarThatStrikesNothingComesBackToItsPool) {
  Held h;
  h.fire({0.0f, 1.0f});  // straight up: nothing to strike
  platform::RigidBody* star = h.star(0);
  int steps = 1;
  while (star->object().activeSelf() && steps < 200) {
    h.w.step({}, false);
    ++steps;
  }
  EXPECT_EQ(steps, 1 + 60);  // the throw's step, then 1.2 s of flight
}

// ---- The fire dash.

struct DashFixture {
  explicit DashFixture(int team = 0) : h(team) {
    for (int i = 0; i < 3; ++i) h.fire({0.0f, 1.0f});  // the three throws, up and away
    for (int i = 0; i < 400 && !h.ready(); ++i) h.w.step({}, false);
    h.w.push(2);                                        // the dash is ready: aimed right
  }
  std::vector<platform::Sprite*> fighterSprites() const {
    std::vector<platform::Sprite*> out;
    for (platform::Sprite* s : h.w.hub->object().getComponentsInChildren<platform::Sprite>())
      if (s->object().tag != core::settings::kTagWeaponPart) out.push_back(s);
    return out;
  }
  Held h;
};

TEST_F(ShurikenTest, TheDashHidesTheOwnerAndLetsHimPassThroughFightersThenGivesItAllBack) {
  DashFixture d;
  Held& h = d.h;
  const std::vector<platform::Sprite*> sprites = d.fighterSprites();
  ASSERT_GT(sprites.size(), 10u);
  std::vector<float> alphas;
  for (platform::Sprite* s : sprites) alphas.push_back(s->color.a);
  h.w.release();
  ASSERT_TRUE(h.dash->enabled());
  for (platform::Sprite* s : sprites) EXPECT_EQ(s->color.a, 0.0f) << s->object().name;
  for (platform::RigidBody* b : {h.w.hub->tete, h.w.hub->corpsR, h.w.hub->mainsR[0], h.w.hub->PiedsR[1]})
    EXPECT_EQ(b->object().layer(), core::layers::kPassThrough);
  // The weapon's parts stay as they were: on its layer and seen.
  EXPECT_EQ(h.w.weapon->layer(), core::layers::kWeapon[0]);
  EXPECT_EQ(h.star(0)->object().layer(), core::layers::kPowered[0]);
  EXPECT_FALSE(h.dash->cc->enabled());
  platform::SceneObject* flame = h.dash->bullets.get();
  ASSERT_NE(flame, nullptr);
  EXPECT_TRUE(flame->activeSelf());
  EXPECT_EQ(h.cont->maniement, FireDash::kDashManiement);

  const int duration = h.cont->weapData->duration(1);
  for (int i = 1; i < duration; ++i) h.w.step({}, false);
  EXPECT_TRUE(h.dash->enabled());
  h.w.step({}, false);
  EXPECT_FALSE(h.dash->enabled());
  for (size_t i = 0; i < sprites.size(); ++i) EXPECT_EQ(sprites[i]->color.a, alphas[i]) << sprites[i]->object().name;
  for (platform::RigidBody* b : {h.w.hub->tete, h.w.hub->corpsR, h.w.hub->mainsR[0], h.w.hub->PiedsR[1]})
    EXPECT_EQ(b->object().layer(), core::layers::kBody[0]);
  EXPECT_TRUE(h.dash->cc->enabled());
  EXPECT_FALSE(flame->activeSelf());
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(ShurikenTest, AfterTheFirstDashTheHandlingGainIs400WhateverTheTemplateGave) {
  for (float authored : {400.0f, 900.0f, 0.0f, 2500.0f}) {
    SCOPED_TRACE(authored);
    DashFixture d;
    Held& h = d.h;
    h.cont->maniement = authored;
    h.w.release();
    ASSERT_TRUE(h.dash->enabled());
    EXPECT_EQ(h.cont->maniement, FireDash::kDashManiement);
    while (h.dash->enabled()) h.w.step({}, false);
    EXPECT_EQ(h.cont->maniement, FireDash::kAfterManiement);
    // A whole cycle more keeps it.
    for (int i = 0; i < 3; ++i) h.fire({0.0f, 1.0f});
    EXPECT_EQ(h.cont->maniement, FireDash::kAfterManiement);
  }
}

TEST_F(ShurikenTest, AfterTheDashTheOwnerIsBackOnHisTeamsBodyLayer) {
  struct Case {
    int team;
    int layer;
  };
  // Another team number leaves the owner on the pass-through layer.
  const Case cases[] = {{0, 8}, {1, 11}, {2, 22}, {3, 23}, {4, core::layers::kPassThrough}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.team);
    Held h;
    h.w.hub->dirPower = {1.0f, 0.0f};
    h.dash->activated(5, h.w.hub, 0, c.team);
    EXPECT_EQ(h.w.hub->corpsR->object().layer(), core::layers::kPassThrough);
    for (int i = 0; i < 5; ++i) h.w.step({}, false);
    ASSERT_FALSE(h.dash->enabled());
    for (platform::RigidBody* b : {h.w.hub->tete, h.w.hub->corpsR, h.w.hub->JambesR[0]})
      EXPECT_EQ(b->object().layer(), c.layer);
    EXPECT_EQ(h.w.weapon->layer(), core::layers::kWeapon[0]);
  }
}

// The owner's sprites get back the alpha each had: the health bar's back and a see-through
// accessory stay see-through after the dash (not turned opaque).
TEST_F(ShurikenTest, AfterTheDashEachSpriteGetsItsOwnAlphaBack_NotAnOpaqueOne) {
  DashFixture d;
  Held& h = d.h;
  platform::Sprite* torso = h.w.hub->corpsR->object().getComponent<platform::Sprite>();
  torso->color.a = 0.4f;
  h.w.release();
  EXPECT_EQ(torso->color.a, 0.0f);
  while (h.dash->enabled()) h.w.step({}, false);
  EXPECT_EQ(torso->color.a, 0.4f);
  EXPECT_EQ(h.w.hub->tete->object().getComponent<platform::Sprite>()->color.a, 1.0f);
}

TEST_F(ShurikenTest, TheDashCarriesTheOwnerThroughAnEnemyAndItsFlameBurnsHim) {
  DashFixture d;
  Held& h = d.h;
  h.w.arena.gameManager->HealthBar = true;  // damage counts
  core::PlayerDirection* enemy = h.w.arena.spawnFighter(h.w.hub->corpsR->position().x + 4.0f, 1);
  auto* enemyHp = enemy->object().getComponent<core::CharHP>();
  enemyHp->damRedu = 1.0f;
  h.w.push(2);  // the dash is ready, aimed at him
  const float start = h.w.hub->corpsR->position().x;
  const float enemyAt = enemy->corpsR->position().x;
  ASSERT_LT(start, enemyAt - 3.0f);
  h.w.release();
  while (h.dash->enabled()) h.w.step({}, false);
  const float end = h.w.hub->corpsR->position().x;
  EXPECT_GT(end - start, 5.0f);
  EXPECT_GT(end, enemy->corpsR->position().x);  // through him, not stopped at him
  EXPECT_LT(enemyHp->Hp, 1.0f);
}

// ---- The stars' hit piece.

// Nobody but the equipping sets a star's shuriken: without it every star's switch-on had nothing to
// read its strength from.
TEST_F(ShurikenTest, EveryStarIsGivenItsShurikenWhenTheWeaponIsEquipped_NoneIsLeftWithout) {
  Held h;
  ASSERT_EQ(h.launch->bullets.size(), 3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(h.star(i), nullptr);
    EXPECT_EQ(h.piece(i)->shuriken.get(), h.level);
    EXPECT_FALSE(h.star(i)->object().activeSelf());
  }
  EXPECT_EQ(h.level->powerLevel, Shuriken::kStartedLevel);
  h.fire();
  ColPerfect* thrown = h.piece(0);
  EXPECT_EQ(thrown->knockBack, 8.0f);
  EXPECT_FLOAT_EQ(thrown->colData->DAMAGE, 0.28f);
  EXPECT_EQ(thrown->Health, 6);
  h.w.step({}, false);
  EXPECT_TRUE(h.star(0)->object().activeSelf());  // a star with hits left flies on
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(ShurikenTest, AStarTakesItsStrengthFromThePowerLevelEachTimeItIsSwitchedOn) {
  struct Case {
    int level;
    float knockBack, damage;
    int hits;
  };
  const Case cases[] = {{0, 0.0f, 0.04f, 4}, {2, 8.0f, 0.28f, 6}, {5, 20.0f, 0.64f, 9}};
  Held h;
  ColPerfect* piece = h.piece(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    h.level->powerLevel = c.level;
    piece->object().setActive(true);
    EXPECT_FALSE(piece->contact);
    EXPECT_FLOAT_EQ(piece->knockBack, c.knockBack);
    EXPECT_FLOAT_EQ(piece->colData->DAMAGE, c.damage);
    EXPECT_EQ(piece->Health, c.hits);
    piece->object().setActive(false);
  }
}

TEST_F(ShurikenTest, AThrowBeforeTheFirstGenerationLevelHasStartedIsWeak) {
  WeaponOnFighter w(shurikenTemplate());  // not a step yet: the level component has not started
  auto* cont = w.weapon->getComponent<ShurikenCont>();
  ASSERT_EQ(cont->firstGeneration->powerLevel, 0);
  w.hub->dirPower = {1.0f, 0.0f};
  cont->Launch->activated(5, w.hub, 0, 0);
  auto* piece = cont->Launch->bullets.at(0)->object().getComponent<ColPerfect>();
  EXPECT_EQ(piece->knockBack, 0.0f);
  EXPECT_FLOAT_EQ(piece->colData->DAMAGE, 0.04f);
  EXPECT_EQ(piece->Health, 4);
}

// A star flying into a block of each kind, in a bare arena.
struct StarShot {
  explicit StarShot(int level) {
    platform::World& w = arena.harness.world();
    platform::SceneObject* holder = w.createObject("FirstGeneration");
    auto* shuriken = holder->addComponent<Shuriken>();
    arena.harness.steps(1);
    shuriken->powerLevel = level;
    star = w.instantiate(thrownShurikenTemplate(), {0.0f, 5.0f, 0.0f});
    star->setActive(false);
    piece = star->getComponent<ColPerfect>();
    piece->shuriken = shuriken->ref<Shuriken>();
    starBody = star->getComponent<platform::RigidBody>();
    starBody->setGravityScale(0.0f);
  }
  platform::RigidBody* block(std::string_view tag, int layer, bool fixed) {
    platform::SceneObject* o = arena.harness.world().createObject("Block");
    o->tag = std::string(tag);
    o->setLayer(layer);
    o->transform().setPosition({1.5f, 5.0f, 0.0f});
    auto* b = o->addComponent<platform::RigidBody>();
    if (fixed) b->setBodyType(platform::BodyType::Static);
    b->setGravityScale(0.0f);
    b->setMass(1.0f);
    o->addComponent<platform::BoxCollider>()->setSize({0.5f, 2.0f});
    return b;
  }
  void throwIt(Vec2 velocity) {
    star->setActive(true);
    starBody->setVelocity(velocity);
  }
  // Steps until the star has struck something (it marked a part, spent a hit, went off or
  // bounced); the number of steps, or -1 when nothing was struck within `limit`.
  int stepUntilStruck(int limit = 40) {
    const int hits = piece->Health;
    for (int i = 1; i <= limit; ++i) {
      arena.harness.steps(1);
      if (piece->contact || piece->Health != hits || !star->activeSelf() || starBody->velocity().x < 9.0f) return i;
    }
    return -1;
  }
  core::testing::FighterArena arena;
  platform::SceneObject* star = nullptr;
  ColPerfect* piece = nullptr;
  platform::RigidBody* starBody = nullptr;
};

TEST_F(ShurikenTest, WhatAStarDoesToEachKindOfThingItStrikes) {
  struct Case {
    const char* name;
    std::string_view tag;
    int layer;
    bool fixed;
    int level;
    int hitsBefore;      // Health when thrown (0: as the level gives)
    bool starStays;      // still flying a step after the contact
    int hitsAfter;
    float flingSpeed;    // the struck block's speed a step after the contact (-1: not flung)
  };
  using core::settings::kTagGround;
  using core::settings::kTagHead;
  using core::settings::kTagMember;
  using core::settings::kTagSmallMember;
  using core::settings::kTagWeaponPart;
  const Case cases[] = {
      {"head", kTagHead, 11, false, 2, 0, false, 5, 2.3f * 64.0f},
      {"member", kTagMember, 11, false, 2, 0, false, 5, 2.3f * 64.0f},
      {"small member", kTagSmallMember, 11, false, 2, 0, false, 5, 2.3f * 64.0f},
      {"head, level 1", kTagHead, 11, false, 1, 0, false, 4, 2.3f * 16.0f},
      {"head, level 0", kTagHead, 11, false, 0, 0, false, 3, 0.0f},
      {"weapon part", kTagWeaponPart, 12, false, 2, 0, true, 5, -1.0f},
      {"weapon part, last hit", kTagWeaponPart, 12, false, 2, 1, false, 0, -1.0f},
      {"ground", kTagGround, core::layers::kGround, true, 2, 0, false, 6, -1.0f},
      {"untagged", "", 11, false, 2, 0, true, 6, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StarShot s(c.level);
    platform::RigidBody* target = s.block(c.tag, c.layer, c.fixed);
    s.throwIt({10.0f, 0.0f});
    if (c.hitsBefore > 0) s.piece->Health = c.hitsBefore;
    ASSERT_GT(s.stepUntilStruck(), 0);
    s.arena.harness.steps(1);
    EXPECT_EQ(s.star->activeSelf(), c.starStays);
    EXPECT_EQ(s.piece->Health, c.hitsAfter);
    if (c.flingSpeed >= 0.0f) {
      // Along the star's flight, at most as fast as the physics lets a body travel (2 m a step);
      // the star's own hit pushes a little on top.
      EXPECT_NEAR(target->velocity().x, std::min(c.flingSpeed, kTopSpeed), 1.0f);
      EXPECT_NEAR(target->velocity().y, 0.0f, 1.0f);
    }
  }
}

TEST_F(ShurikenTest, AStarStrikingABodyPartAndAWeaponInOneStepFlingsThePartAndVanishes) {
  for (bool weaponFirst : {false, true}) {
    SCOPED_TRACE(weaponFirst);
    StarShot s(2);
    platform::RigidBody* part = s.block(core::settings::kTagMember, 11, false);
    platform::RigidBody* weapon = s.block(core::settings::kTagWeaponPart, 12, false);
    weapon->setPosition({0.0f, 12.0f});  // out of the way: only the calls below strike it
    s.throwIt({10.0f, 0.0f});
    s.arena.harness.steps(1);
    platform::Contact onPart{};
    onPart.other = part->object().getComponent<platform::BoxCollider>();
    onPart.otherBody = part;
    platform::Contact onWeapon{};
    onWeapon.other = weapon->object().getComponent<platform::BoxCollider>();
    onWeapon.otherBody = weapon;
    const Vec2 before = s.starBody->velocity();
    if (weaponFirst) s.piece->onContactBegin(onWeapon);
    s.piece->onContactBegin(onPart);
    if (!weaponFirst) {
      s.piece->onContactBegin(onWeapon);
      EXPECT_EQ(s.starBody->velocity(), before);  // no push off the weapon once a part is struck
    }
    EXPECT_EQ(s.piece->Health, weaponFirst ? 4 : 5);
    s.arena.harness.steps(1);
    EXPECT_FALSE(s.star->activeSelf());
    EXPECT_GT(part->velocity().x, 0.9f * kTopSpeed);  // flung as fast as the physics lets it
  }
}

}  // namespace
}  // namespace weapons::testing
