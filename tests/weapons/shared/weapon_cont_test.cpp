// The controller base on a small made-up family: two powers, the ready one fired by a release, a
// handling force, and each way of claiming limbs. Free bodies in a world without gravity stand in
// for the fighter, so every number below is worked by hand.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/fighter/player_direction.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/harness.hpp"
#include "weapons/shared/weapon_cont.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace weapons {
namespace {

using platform::Color;
using platform::Vec2;

// A power that records how it was started and how long it ran. The duration handed to startPower
// is used up by countDown, so a power started with 7 ends with stepsRun at 7.
class CountingPower : public WeaponPower {
 public:
  // Both records begin at -1, a value that neither variant 0 nor a duration from kData can give,
  // so a power that never started can be told from one started with 0.
  int lastVariant = -1;
  int lastDuration = -1;
  int stepsRun = 0;
  void onStep() override {
    ++stepsRun;
    countDown();
  }

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int /*team*/) override {
    startPower(duration, owner);
    lastVariant = variant;
    lastDuration = duration;
  }
};

// The smallest family that can be fired: a release fires whatever AbilityActive holds, so a test
// picks the power by writing that field.
class TwoPowerCont : public WeaponCont {
 public:
  std::array<core::ABILITY_CLASS*, 2> Abilities{};

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override {
    // The range is checked before the cast, since -1 as a size_t would index far outside the
    // array. Any number but 0 and 1 gives null.
    return power >= 0 && power < 2 ? Abilities[static_cast<size_t>(power)] : nullptr;
  }
  int powerOnRelease() const override { return AbilityActive; }
};

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const Color kStartColour{0.5f, 0.5f, 0.5f, 1.0f};
// Every entry differs from its neighbour, so reading the wrong index shows: power 1 must give 7,
// 30 and green.
const core::WeaponData kData{{4, 7}, {20, 30}, {kRed, kGreen}};  // durations, cooldowns, ready colours

constexpr float kMass = 2.0f;         // kg, the weapon body
constexpr float kManiement = 500.0f;  // so one step of a full stick adds 500 x 0.02 / 2 x 0.02 = 0.1 m/s

// An owner with two hands and two feet (free bodies) and the made-up weapon, not yet equipped.
struct Rig {
  // Builds the weapon inactive and leaves it so until its claim, data and indicator are set. The
  // rig never switches it on itself, so a test sets any further fields and then calls equip()
  // before it steps.
  explicit Rig(LimbClaim claim) {
    harness.physics().setGravity({0.0f, 0.0f});
    platform::World& w = harness.world();
    platform::SceneObject* owner = w.createObject("Owner");
    hub = owner->addComponent<core::PlayerDirection>();
    // Puts the hands at (1, 2) and (2, 2) and the feet at (1, 0) and (2, 0).
    for (int i = 0; i < 2; ++i) {
      hub->mainsR.push_back(limb("Hand", {1.0f + static_cast<float>(i), 2.0f}));
      hub->PiedsR.push_back(limb("Foot", {1.0f + static_cast<float>(i), 0.0f}));
    }
    weapon = w.createObject("Weapon", owner);
    weapon->setActive(false);
    body = weapon->addComponent<platform::RigidBody>();
    body->setMass(kMass);
    indicator = weapon->addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{0.2f, 0.2f}, kStartColour);
    cont = weapon->addComponent<TwoPowerCont>();
    cont->claim = claim;
    cont->weapData = &kData;
    cont->sp = indicator;
    for (size_t i = 0; i < 2; ++i) {
      powers[i] = weapon->addComponent<CountingPower>();
      // Off until activated, so a test can read enabled() as "this power is running".
      powers[i]->setEnabled(false);
      cont->Abilities[i] = powers[i];
    }
  }
  // Each limb is an object of its own and not a child of the owner, so nothing but physics or the
  // weapon moves it.
  platform::RigidBody* limb(const char* name, Vec2 at) {
    platform::SceneObject* o = harness.world().createObject(name);
    o->transform().setPosition({at.x, at.y, 0.0f});
    return o->addComponent<platform::RigidBody>();
  }
  // Always passes the first hand as the body to hold, for team 1; the slot changes only which limb
  // is claimed, even when it names a foot.
  void equip(int slot = 0) { cont->InitWeapon(hub->mainsR[0], 0, hub, 1, slot); }
  // Sets the input, then runs one step with it. dirPower keeps the last stick that was not
  // centred, so the aim outlives the release. A release is a step with the finger down followed by
  // one with it up.
  void step(Vec2 stick, bool finger) {
    hub->direction = stick;
    if (stick != Vec2{}) hub->dirPower = stick;
    hub->JoystickTouch = finger;
    harness.steps(1);
  }
  // Past the start lock with the counters as they are.
  void skipStartLock() {
    // The step runs before the reset, so whatever StartGame is given during that first step is
    // cleared too. Call it after equip().
    step({}, false);
    cont->StartGame = 0;
  }

  // Owns the world; every pointer below is borrowed from it. After a refused equip and one step,
  // those to the weapon and its components dangle.
  test_support::Harness harness;
  core::PlayerDirection* hub = nullptr;
  platform::SceneObject* weapon = nullptr;
  platform::RigidBody* body = nullptr;
  platform::Sprite* indicator = nullptr;
  TwoPowerCont* cont = nullptr;
  std::array<CountingPower*, 2> powers{};
};

// Groups the four flags so that one comparison checks them all, limbs that must stay untouched
// included.
struct Limbs {
  bool main1 = false, main2 = false, pied1 = false, pied2 = false;
  bool operator==(const Limbs&) const = default;
};

TEST(WeaponContTest, InitWeaponClaimsTheLimbsItsFamilySaysAndARefusalRemovesTheWeapon) {
  struct Case {
    const char* name;
    LimbClaim claim;
    int slot;
    Limbs before;
    bool kept;
    Limbs after;
  };
  // Slots 0 and 3 are hand 1 and foot 2. BothFeet asks only about foot 1: with foot 2 taken the
  // weapon is kept and both end up claimed, with foot 1 taken it is refused. A refusal leaves the
  // flags as they were.
  const Case cases[] = {
      {"by slot: foot 2", LimbClaim::BySlot, 3, {}, true, {false, false, false, true}},
      {"by slot: a taken hand 1", LimbClaim::BySlot, 0, {true, false, false, false}, false, {true, false, false, false}},
      {"both hands whatever the slot", LimbClaim::BothHands, 3, {}, true, {true, true, false, false}},
      {"both hands, hand 2 taken", LimbClaim::BothHands, 0, {false, true, false, false}, false, {false, true, false, false}},
      {"both feet, foot 2 taken: accepted", LimbClaim::BothFeet, 0, {false, false, false, true}, true, {false, false, true, true}},
      {"both feet, foot 1 taken", LimbClaim::BothFeet, 5, {false, false, true, false}, false, {false, false, true, false}},
  };
  platform::log::setQuiet(true);
  for (const Case& c : cases) {
    Rig rig(c.claim);
    rig.hub->main1eq = c.before.main1;
    rig.hub->main2eq = c.before.main2;
    rig.hub->pied1eq = c.before.pied1;
    rig.hub->pied2eq = c.before.pied2;
    // Turns false once the object is gone, where the raw rig.weapon could no longer be read.
    const platform::Ref<platform::SceneObject> handle = rig.weapon->ref();
    rig.equip(c.slot);
    // Read before the step, while a refused weapon can still be reached; the slot is stored even
    // when the claim fails.
    EXPECT_EQ(rig.cont->PartEquipped, c.slot) << c.name;
    rig.step({}, false);
    EXPECT_EQ(static_cast<bool>(handle), c.kept) << c.name;
    EXPECT_EQ((Limbs{rig.hub->main1eq, rig.hub->main2eq, rig.hub->pied1eq, rig.hub->pied2eq}), c.after) << c.name;
  }
  platform::log::setQuiet(false);
}

TEST(WeaponContTest, TheHandlingForcePushesRbAlongTheStickEvenWhileCooling) {
  Rig rig(LimbClaim::BySlot);
  rig.cont->Rb = rig.body;
  rig.cont->maniement = kManiement;
  rig.equip();
  rig.step({}, false);  // the start lock is on: it pushes all the same
  rig.cont->TimeAbilityActive = 50;
  // Drops the speed gained so far, so the next step's 0.1 m/s is counted from rest.
  rig.body->setVelocity({});
  rig.step({1.0f, 0.0f}, true);
  EXPECT_NEAR(rig.body->velocity().x, 0.1f, 1e-4f);
  // Half a stick gives half the push, 0.5 x 0.1 = 0.05 m/s downwards, and x keeps its 0.1 because
  // nothing slows the body.
  rig.step({0.0f, -0.5f}, true);
  EXPECT_NEAR(rig.body->velocity().x, 0.1f, 1e-4f);
  EXPECT_NEAR(rig.body->velocity().y, -0.05f, 1e-4f);
  rig.step({}, false);
  EXPECT_NEAR(rig.body->velocity().y, -0.05f, 1e-4f) << "a centred stick pushes nothing";
}

TEST(WeaponContTest, AReleaseFiresTheReadyPowerWithItsOwnDurationCooldownAndColours) {
  Rig rig(LimbClaim::BySlot);
  rig.equip();
  rig.skipStartLock();
  rig.cont->AbilityActive = 1;  // the family's ready power
  rig.step({1.0f, 0.0f}, true);
  ASSERT_TRUE(rig.cont->AbilityEnabled);
  rig.step({}, false);
  CountingPower& fired = *rig.powers[1];
  EXPECT_EQ(rig.powers[0]->activations(), 0);
  ASSERT_EQ(fired.activations(), 1);
  EXPECT_EQ(fired.lastDuration, 7);
  EXPECT_EQ(fired.lastVariant, 0) << "the variant is TypeWeapon";
  EXPECT_EQ(fired.playDir.get(), rig.hub);
  // The full 30 is still there after the step that fired, so that step takes nothing off the
  // cooldown.
  EXPECT_EQ(rig.cont->TimeAbilityActive, 30);
  EXPECT_EQ(rig.cont->TimeAbilityActiveMax, 30);
  EXPECT_EQ(rig.indicator->color, rig.cont->cooldownTint);

  // The power runs its duration, then switches itself off.
  int steps = 0;
  // The limit of 20 ends the loop if the power never stops. The check below uses stepsRun, because
  // steps would miss a run made in the releasing step itself.
  while (fired.enabled() && steps < 20) {
    rig.step({}, false);
    ++steps;
  }
  EXPECT_EQ(fired.stepsRun, 7);
  // The indicator takes power 1's ready colour in the step the cooldown reaches 0, not before.
  while (rig.cont->TimeAbilityActive > 1) rig.step({}, false);
  EXPECT_EQ(rig.indicator->color, rig.cont->cooldownTint);
  rig.step({}, false);
  EXPECT_EQ(rig.cont->TimeAbilityActive, 0);
  EXPECT_EQ(rig.indicator->color, kGreen);
}

TEST(WeaponContTest, APowerNumberBeyondTheDataStartsNothingAndReadsNoEntry) {
  Rig rig(LimbClaim::BySlot);
  rig.equip();
  rig.skipStartLock();
  // Power 2 is the first past the end: abilityFor gives null, and no cooldown may start for a
  // power that did not.
  rig.cont->activePower(2, 1);
  EXPECT_EQ(rig.cont->TimeAbilityActive, 0);
  EXPECT_EQ(rig.powers[0]->activations() + rig.powers[1]->activations(), 0);

  // The bounded reads of the data assets, one table for all three.
  const core::ColorSheme scheme{{kRed}};
  const platform::Template shotTemplate{"Shot", {}};
  const platform::Template* shot = &shotTemplate;
  const core::ParticleConteneur effects{{shot}};
  struct Case {
    int index;
    int duration, cooldown;
    Color ready, scheme;
    const platform::Template* effect;
  };
  // The scheme and the effects hold one entry and kData two, so index 1 is valid for the durations
  // but falls back for the other two. The grey fallback differs from red and green, so it cannot
  // pass for an entry.
  const Case cases[] = {
      {0, 4, 20, kRed, kRed, shot},
      {1, 7, 30, kGreen, kStartColour, nullptr},
      {2, 0, 0, kStartColour, kStartColour, nullptr},
      {-1, 0, 0, kStartColour, kStartColour, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kData.duration(c.index), c.duration) << c.index;
    EXPECT_EQ(kData.cooldown(c.index), c.cooldown) << c.index;
    EXPECT_EQ(kData.readyColour(c.index, kStartColour), c.ready) << c.index;
    EXPECT_EQ(scheme.colour(c.index, kStartColour), c.scheme) << c.index;
    EXPECT_EQ(effects.at(c.index), c.effect) << c.index;
  }
}

TEST(WeaponContTest, AJointUnderTheFighterMovesThereAndHoldsTheLimb) {
  Rig rig(LimbClaim::BySlot);
  platform::SceneObject* jointObject = rig.harness.world().createObject("Joint", rig.weapon);
  jointObject->addComponent<platform::RigidBody>();
  rig.cont->hj = jointObject->addComponent<platform::HingeJoint>();
  rig.cont->jointUnderFighter = true;
  rig.equip();
  // No step has run since equip(), so InitWeapon itself must have moved the joint beside the
  // weapon, connected it and put the weapon on the hand at (1, 2).
  EXPECT_EQ(jointObject->transform().parent(), rig.weapon->transform().parent());
  EXPECT_EQ(rig.cont->hj->connectedBody(), rig.hub->mainsR[0]);
  EXPECT_EQ(rig.weapon->transform().position().xy(), rig.hub->mainsR[0]->position());
  EXPECT_EQ(rig.weapon->layer(), 12) << "team 1's weapon layer";
}

}  // namespace
}  // namespace weapons
