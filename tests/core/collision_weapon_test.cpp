// The weapon hit component: the arithmetic of a hit (strength by speed, clip choice, team remap of
// masks and layers) as tables, then hits in headless scenes with real bodies.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/weapon_base/hit_rules.hpp"
#include "core/fight/layers.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/runtime/random.hpp"
#include "tests/core/weapon_test_scene.hpp"

namespace core {
namespace {

using layers::bit;

// ---- Hit strength: s and e against c = |velocity|^2, worked by hand.
struct StrengthCase {
  float c;  // squared speed
  float s;  // hit strength
  float e;  // knock-back strength (s capped at 200)
};

TEST(HitStrength, FollowsTheThreePiecesAndTheCap) {
  const std::vector<StrengthCase> cases = {
      {0.0f, 0.0f, 0.0f},          // resting weapon: 3 c
      {10.0f, 30.0f, 30.0f},       // 0.5 c + 41 = 46 < 49, so 3 c
      {15.9f, 47.7f, 47.7f},       // just below the jump
      {16.0f, 49.0f, 49.0f},       // 0.5 c + 41 = 49 is not below 49
      {100.0f, 91.0f, 91.0f},
      {238.0f, 160.0f, 160.0f},    // 160 is not above 160
      {239.0f, 151.7f, 151.7f},    // 160.5 > 160: 0.3 c + 80, a drop
      {400.0f, 200.0f, 200.0f},    // the cap is reached
      {1000.0f, 380.0f, 200.0f},   // s goes on, e stays capped
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "c = " << t.c);
    EXPECT_FLOAT_EQ(hitStrength(t.c), t.s);
    EXPECT_FLOAT_EQ(knockBackStrength(t.c), t.e);
  }
}

// ---- Clip choice: r in [0, n), then an index in [0, r).
TEST(ClipChoice, NeverPicksTheLastClipAndFavoursLowIndices) {
  platform::Random rng(1234);
  EXPECT_EQ(pickClipIndex(0, rng), -1);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(pickClipIndex(1, rng), 0);
  for (int i = 0; i < 500; ++i) EXPECT_EQ(pickClipIndex(2, rng), 0);  // index 1 never plays

  std::array<int, 4> counts{};
  for (int i = 0; i < 4000; ++i) {
    const int index = pickClipIndex(4, rng);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    ++counts[static_cast<size_t>(index)];
  }
  EXPECT_EQ(counts[3], 0);
  // P(0) = 1/4 + 1/4 + 1/4 * 1/2 + 1/4 * 1/3 (r = 0, 1, 2, 3) = 17/24; P(1) = 5/24; P(2) = 2/24.
  EXPECT_GT(counts[0], counts[1]);
  EXPECT_GT(counts[1], counts[2]);
  EXPECT_GT(counts[2], 0);
}

// ---- Team remap of collider masks.
struct MaskCase {
  const char* what;
  uint32_t authored;
  int team;
  uint32_t expected;
};

TEST(TeamMask, RemapsEnemyAndOwnTeamMasksAndLeavesTheRest) {
  const uint32_t ground = bit(layers::kGround);  // a bit outside the quadruple, never touched
  const uint32_t b0 = bit(8), b1 = bit(11), b2 = bit(22), b3 = bit(23);
  const uint32_t enemiesOf0 = b1 | b2 | b3 | ground;
  const uint32_t team0 = b0 | ground;
  const std::vector<MaskCase> cases = {
      {"enemies, team 0 unchanged", enemiesOf0, 0, enemiesOf0},
      {"enemies, team 1", enemiesOf0, 1, b0 | b2 | b3 | ground},
      {"enemies, team 2", enemiesOf0, 2, b0 | b1 | b3 | ground},
      {"enemies, team 3", enemiesOf0, 3, b0 | b1 | b2 | ground},
      {"enemies, team outside 0-3 reaches all four", enemiesOf0, 7, b0 | b1 | b2 | b3 | ground},
      {"team 1 alone counts as enemies of 0", b1, 2, b0 | b1 | b3},
      {"own team, team 0 unchanged", team0, 0, team0},
      {"own team, team 1", team0, 1, b1 | ground},
      {"own team, team 2", team0, 2, b2 | ground},
      {"own team, team 3", team0, 3, b3 | ground},
      {"own team, team outside 0-3 reaches none", team0 | b2, -1, ground},
      {"both team-0 and team-1 bits: unchanged", b0 | b1 | ground, 2, b0 | b1 | ground},
      {"neither bit: unchanged", b2 | b3 | ground, 1, b2 | b3 | ground},
      {"empty mask: unchanged", 0u, 3, 0u},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    EXPECT_EQ(remapTeamMask(t.authored, layers::kBody, t.team), t.expected);
  }
}

TEST(TeamMask, RemappingARemappedMaskAppliesTheRuleAgain) {
  const uint32_t enemiesOf0 = bit(11) | bit(22) | bit(23);
  const uint32_t once = remapTeamMask(enemiesOf0, layers::kBody, 1);  // 8, 22, 23
  EXPECT_EQ(once, bit(8) | bit(22) | bit(23));
  // Now it holds team 0's bit without team 1's: read as "team 0 itself", so only team 1 remains.
  EXPECT_EQ(remapTeamMask(once, layers::kBody, 1), bit(11));
}

TEST(TeamMask, AllKindsRemapsBodyWeaponAndPoweredQuadruplesIndependently) {
  // A blast authored for team 0: hits enemy bodies (11, 22, 23), its own team's weapons (9) and
  // both team-0 and team-1 powered layers (18, 19: left alone), plus ground (10).
  const uint32_t authored = bit(11) | bit(22) | bit(23) | bit(9) | bit(18) | bit(19) | bit(10);
  EXPECT_EQ(remapTeamMaskAllKinds(authored, 0), authored);
  EXPECT_EQ(remapTeamMaskAllKinds(authored, 2),
            bit(8) | bit(11) | bit(23) | bit(24) | bit(18) | bit(19) | bit(10));
}

// ---- Team layers of team-0 parts, and the wall-collision step's weapon-to-powered table.
TEST(TeamLayers, Team0LayersFollowTheTeamAndOthersStay) {
  struct Case {
    int layer, team, expected;
  };
  const std::vector<Case> cases = {
      {8, 0, 8},   {8, 1, 11},  {8, 2, 22},  {8, 3, 23},    // body
      {9, 0, 9},   {9, 1, 12},  {9, 2, 24},  {9, 3, 25},    // weapon
      {18, 0, 18}, {18, 1, 19}, {18, 2, 26}, {18, 3, 27},   // powered
      {11, 2, 11}, {10, 1, 10}, {20, 3, 20}, {0, 1, 0},     // not team-0 layers
      {8, 4, 8},   {9, -1, 9},                              // team outside 0-3
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << t.layer << " team " << t.team);
    EXPECT_EQ(teamLayerOf(t.layer, t.team), t.expected);
  }
  const std::vector<std::array<int, 2>> powered = {
      {9, 18}, {12, 19}, {24, 26}, {25, 27}, {20, 20}, {18, 18}, {8, 8}, {0, 0}};
  for (const auto& [from, to] : powered) EXPECT_EQ(poweredLayerOfWeaponLayer(from), to) << from;
}

TEST(BurstColour, ByTeamAndNoneOutside) {
  EXPECT_EQ(burstColorOfTeam(0), (platform::Color{0, 1, 1, 1}));
  EXPECT_EQ(burstColorOfTeam(1), (platform::Color{1, 1, 0, 1}));
  EXPECT_EQ(burstColorOfTeam(2), (platform::Color{0, 1, 0, 1}));
  EXPECT_EQ(burstColorOfTeam(3), (platform::Color{1, 0, 1, 1}));
  EXPECT_FALSE(burstColorOfTeam(4).has_value());
}

// ---- Hits in a scene.
using testing_scene::Fighter;
using testing_scene::kStep;
using platform::Vec2;

// Records what the weapon's own object saw when a contact began: the contact point and the
// weapon's position at that moment (the lever of a body-part push runs between them).
struct ContactProbe : platform::Component {
  int begins = 0;
  Vec2 point;
  Vec2 weaponPosition;
  void onContactBegin(const platform::Contact& contact) override {
    ++begins;
    point = contact.point;
    weaponPosition = transform().position().xy();
  }
};

class CollisionWeaponTest : public testing_scene::WeaponSceneTest {
 protected:
  // A hit burst as the fighter template gives one: particles, and a blast effector on a child.
  platform::SceneObject* makeBurst() {
    auto* burst = world().createObject("Burst");
    burst->addComponent<platform::ParticleSystem>();
    auto* blast = world().createObject("Blast", burst);
    blast->addComponent<platform::PointEffector>();
    return burst;
  }
  // Gives the weapon the owner's own burst (switched off by the set-up) and the owner.
  platform::SceneObject* arm(CollisionWeapon* weapon, Fighter& owner) {
    auto* burst = makeBurst();
    owner.hub->ImpactDedic = burst;
    weapon->hineriteExplPlayer = true;
    weapon->ChangeExplosMask(owner.hub);
    weapon->PlayerBout2 = owner.hub->ref<PlayerDirection>();
    return burst;
  }
};

TEST_F(CollisionWeaponTest, DamageIsDamageTimesPartFactorTimesDamageMultAndIgnoresSpeed) {
  struct Case {
    const char* tag;
    float speed;     // m/s of the weapon
    float expected;  // health after one hit of DAMAGE 0.1 with damageMult 2
  };
  const std::vector<Case> cases = {
      {settings::kTagSmallMember.data(), 0.0f, 1.0f - 0.1f * 0.66f * 2.0f},
      {settings::kTagMember.data(), 0.0f, 1.0f - 0.1f * 0.5f * 2.0f},
      {settings::kTagHead.data(), 0.0f, 1.0f - 0.1f * 0.83f * 2.0f},
      {settings::kTagHead.data(), 10.0f, 1.0f - 0.1f * 0.83f * 2.0f},  // speed changes nothing
      {"Untagged", 0.0f, 1.0f},                                         // no part tag: no damage
  };
  store->damageMult = 2.0f;
  std::vector<Fighter> fighters;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Vec2 at{0.0f, 10.0f * static_cast<float>(i)};  // rows far apart in one scene
    makeWeapon(at, 0, {cases[i].speed, 0.0f})->DAMAGE = 0.1f;
    fighters.push_back(makeFighter(1));
    fighters.back().addPart(cases[i].tag, testing_scene::WeaponSceneTest::touching(at), 1);
  }
  steps(1);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].tag);
    EXPECT_FLOAT_EQ(fighters[i].hp->Hp, cases[i].expected);
  }
}

TEST_F(CollisionWeaponTest, AboveFifteenKnocksOutWhateverTheIntakeFactor) {
  struct Case {
    float damage, damRedu;
    const char* tag;
    float expected;
  };
  const std::vector<Case> cases = {
      {20.0f, 0.0f, settings::kTagHead.data(), -1.0f},           // 16.6 > 15: knock-out
      {18.0f, 0.0f, settings::kTagSmallMember.data(), 1.0f},     // 11.88: ordinary, no intake
      {30.0f, 1.0f, settings::kTagMember.data(), 1.0f - 15.0f},  // exactly 15 is ordinary
      {0.1f, 0.5f, settings::kTagHead.data(), 1.0f - 0.1f * 0.83f * 0.5f},
  };
  std::vector<Fighter> fighters;
  std::vector<platform::Collider*> parts;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Vec2 at{0.0f, 10.0f * static_cast<float>(i)};
    makeWeapon(at, 0)->DAMAGE = cases[i].damage;
    fighters.push_back(makeFighter(1));
    auto* part = fighters.back().addPart(cases[i].tag, touching(at), 1);
    parts.push_back(part->object().getComponent<platform::Collider>());
    parts.back()->setEnabled(false);
  }
  steps(1);  // the health components start (and take their intake factor) before any hit
  for (size_t i = 0; i < cases.size(); ++i) {
    fighters[i].hp->damRedu = cases[i].damRedu;
    parts[i]->setEnabled(true);
  }
  steps(1);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(fighters[i].hp->Hp, cases[i].expected);
  }
}

TEST_F(CollisionWeaponTest, WithDamageMultZeroHitsPushButNeverDamage) {
  store->damageMult = 0.0f;
  auto* weapon = makeWeapon({0.0f, 0.0f}, 0);
  weapon->DAMAGE = 0.5f;
  weapon->chocpowerTete = 1.0f;
  Fighter fighter = makeFighter(1);
  auto* head = fighter.addPart(settings::kTagHead, touching({0.0f, 0.0f}), 1);
  steps(2);
  EXPECT_FLOAT_EQ(fighter.hp->Hp, 1.0f);
  EXPECT_GT(head->velocity().x, 0.1f);
}

// The push on a struck part is (contact point - weapon position) x k x gain, a continuous force
// that acts in the step after the hit; k grows with the weapon's speed by part. Each row strikes
// a part of mass 1 with a kinematic weapon; the change of the part's velocity over the following
// step is the push x the step length.
TEST_F(CollisionWeaponTest, KnockBackGrowsWithTheWeaponSpeedByPart) {
  struct Case {
    const char* tag;
    float speed;  // m/s; c = speed^2
    float k;      // worked by hand from e = knockBackStrength(c)
  };
  const std::vector<Case> cases = {
      {settings::kTagHead.data(), 0.0f, 50.0f},          // (0 + 150) / 3
      {settings::kTagHead.data(), 2.0f, 54.0f},          // e = 12
      {settings::kTagHead.data(), 4.0f, 199.0f / 3.0f},  // e = 49
      {settings::kTagHead.data(), 10.0f, 241.0f / 3.0f}, // e = 91
      {settings::kTagSmallMember.data(), 0.0f, 125.0f / 3.0f},
      {settings::kTagSmallMember.data(), 4.0f, 58.0f},
      {settings::kTagSmallMember.data(), 10.0f, 72.0f},
      {settings::kTagMember.data(), 0.0f, 10.0f},        // (0 + 30) / 3
      {settings::kTagMember.data(), 4.0f, 79.0f / 3.0f},
      {settings::kTagMember.data(), 10.0f, 40.0f},       // capped at 40
  };
  constexpr float kGain = 1.0f;
  struct Row {
    ContactProbe* probe;
    platform::RigidBody* part;
    platform::RigidBody* torso;
  };
  std::vector<Row> rows;
  std::vector<Fighter> fighters;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Vec2 at{0.0f, 10.0f * static_cast<float>(i)};
    auto* weapon = makeWeapon(at, 0, {cases[i].speed, 0.0f});
    weapon->chocpowerTete = weapon->chocpowerMember = weapon->chocpowerSmallMember = kGain;
    fighters.push_back(makeFighter(1));
    Fighter& f = fighters.back();
    auto* torso = f.addPart(settings::kTagMember, {at.x - 3.0f, at.y + 3.0f}, 1);  // out of reach
    f.hp->corps = torso;
    rows.push_back({weapon->object().addComponent<ContactProbe>(), f.addPart(cases[i].tag, touching(at), 1), torso});
  }
  steps(1);
  std::vector<Vec2> before;
  for (auto& r : rows) before.push_back(r.part->velocity());
  steps(1);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(testing::Message() << cases[i].tag << " at " << cases[i].speed << " m/s");
    ASSERT_EQ(rows[i].probe->begins, 1);
    const Vec2 lever = rows[i].probe->point - rows[i].probe->weaponPosition;
    ASSERT_GT(lever.x, 0.01f);  // the weapon's centre is still behind the contact point
    const Vec2 expected = lever * (cases[i].k * kGain * kStep);
    const Vec2 change = rows[i].part->velocity() - before[i];
    EXPECT_NEAR(change.x, expected.x, 0.02f * std::fabs(expected.x) + 1e-4f);
    EXPECT_NEAR(change.y, expected.y, 1e-3f);
    // A member hit also pushes the torso, half as hard again; other parts leave it alone.
    const bool member = std::string_view(cases[i].tag) == settings::kTagMember;
    EXPECT_NEAR(rows[i].torso->velocity().x, member ? expected.x * 1.5f : 0.0f,
                0.02f * std::fabs(expected.x) + 1e-4f);
  }
}

// A clash replaces the owner's arm stun with e x 0.5 and pushes the other weapon along the unit
// vector from this weapon to the contact point with k = min(e + 30, 80).
TEST_F(CollisionWeaponTest, AClashSetsTheOwnersArmStunToHalfTheStrengthAndPushesTheOtherWeapon) {
  struct Case {
    float speed;
    float stun;  // e x 0.5
    float k;
  };
  const std::vector<Case> cases = {
      {0.0f, 0.0f, 30.0f},    // a resting weapon still pushes and shows the burst
      {2.0f, 6.0f, 42.0f},    // e = 12
      {4.0f, 24.5f, 79.0f},   // e = 49
      {10.0f, 45.5f, 80.0f},  // e = 91, k capped
  };
  constexpr float kGain = 0.5f;
  std::vector<Fighter> owners;
  std::vector<platform::SceneObject*> bursts;
  std::vector<platform::RigidBody*> others;
  std::vector<ContactProbe*> probes;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Vec2 at{0.0f, 10.0f * static_cast<float>(i)};
    auto* weapon = makeWeapon(at, 0, {cases[i].speed, 0.0f});
    weapon->chocpowerWeapon = kGain;
    owners.push_back(makeFighter(0));
    owners.back().hub->stunBras = 100.0f;  // replaced, not added to
    bursts.push_back(arm(weapon, owners.back()));
    probes.push_back(weapon->object().addComponent<ContactProbe>());
    // The other weapon: a free weapon part of mass 1 (no hit component of its own).
    auto* other = world().createObject("OtherWeapon");
    other->tag = std::string(settings::kTagWeaponPart);
    other->setLayer(layers::kWeapon[1]);
    const Vec2 there = touching(at);
    other->transform().setPosition({there.x, there.y, 0.0f});
    auto* body = other->addComponent<platform::RigidBody>();
    body->setMass(1.0f);
    other->addComponent<platform::CircleCollider>()->setRadius(testing_scene::kRadius);
    others.push_back(body);
  }
  steps(1);
  std::vector<Vec2> before;
  for (size_t i = 0; i < cases.size(); ++i) {
    // Read before the hub's next step, which lets the stun decay.
    EXPECT_FLOAT_EQ(owners[i].hub->stunBras, cases[i].stun) << cases[i].speed << " m/s";
    before.push_back(others[i]->velocity());
  }
  steps(1);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(testing::Message() << cases[i].speed << " m/s");
    EXPECT_TRUE(bursts[i]->activeSelf());
    const Vec2 u = (probes[i]->point - probes[i]->weaponPosition).normalized();
    const Vec2 change = others[i]->velocity() - before[i];
    EXPECT_NEAR(change.x, u.x * cases[i].k * kGain * kStep, 0.02f * cases[i].k * kGain * kStep);
    EXPECT_NEAR(change.y, u.y * cases[i].k * kGain * kStep, 1e-3f);
  }
}

// After a hit: damage again from the 6th step, knock-back (seen here as the burst showing) from the
// 11th; a contact in between deals damage without renewing either lock.
TEST_F(CollisionWeaponTest, DamageLockIsFiveStepsAndKnockBackLockTen) {
  struct Case {
    int after;        // steps from the first hit to the fresh contact
    bool damage;      // deals damage again
    bool knockBack;   // reaches the knock-back stage (burst shown, locks renewed)
  };
  const std::vector<Case> cases = {
      {3, false, false}, {5, false, false}, {6, true, false}, {10, true, false}, {11, true, true}};
  constexpr float kDamage = 0.1f;
  const float perHit = kDamage * 0.83f;
  struct Row {
    Fighter fighter;
    platform::SceneObject* burst;
    platform::Collider* head;
  };
  std::vector<Row> rows;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Vec2 at{0.0f, 10.0f * static_cast<float>(i)};
    auto* weapon = makeWeapon(at, 0);
    weapon->DAMAGE = kDamage;
    Fighter owner = makeFighter(0);
    Row row{makeFighter(1), arm(weapon, owner), nullptr};
    auto* head = row.fighter.addPart(settings::kTagHead, touching(at), 1);
    head->setConstraints(platform::Constraints::FreezePosition);  // stays in touch after the push
    row.head = head->object().getComponent<platform::Collider>();
    rows.push_back(row);
  }
  steps(1);  // the first hit
  for (auto& r : rows) {
    ASSERT_FLOAT_EQ(r.fighter.hp->Hp, 1.0f - perHit);
    ASSERT_TRUE(r.burst->activeSelf());
    r.burst->setActive(false);
    r.head->setEnabled(false);
  }
  for (int step = 2; step <= 12; ++step) {
    for (size_t i = 0; i < cases.size(); ++i)
      if (1 + cases[i].after == step) rows[i].head->setEnabled(true);  // begins in this step
    steps(1);
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "contact " << cases[i].after << " steps after");
    EXPECT_FLOAT_EQ(rows[i].fighter.hp->Hp, 1.0f - perHit * (cases[i].damage ? 2.0f : 1.0f));
    EXPECT_EQ(rows[i].burst->activeSelf(), cases[i].knockBack);
  }
}

TEST_F(CollisionWeaponTest, AContactInsideTheKnockBackLockDoesNotRenewIt) {
  auto* weapon = makeWeapon({0.0f, 0.0f}, 0);
  weapon->DAMAGE = 0.1f;
  Fighter owner = makeFighter(0);
  platform::SceneObject* burst = arm(weapon, owner);
  Fighter target = makeFighter(1);
  auto* headBody = target.addPart(settings::kTagHead, touching({0.0f, 0.0f}), 1);
  headBody->setConstraints(platform::Constraints::FreezePosition);
  auto* head = headBody->object().getComponent<platform::Collider>();
  const float perHit = 0.1f * 0.83f;

  steps(1);  // hit at step 1
  head->setEnabled(false);
  steps(5);  // steps 2 to 6
  head->setEnabled(true);
  steps(1);  // step 7: damage, locks untouched
  EXPECT_FLOAT_EQ(target.hp->Hp, 1.0f - 2.0f * perHit);
  burst->setActive(false);
  head->setEnabled(false);
  steps(4);  // steps 8 to 11
  head->setEnabled(true);
  steps(1);  // step 12: 11 steps after the first hit, both locks are free
  EXPECT_FLOAT_EQ(target.hp->Hp, 1.0f - 3.0f * perHit);
  EXPECT_TRUE(burst->activeSelf());
}

// A part without any of the three tags takes nothing, but the locks start all the same.
TEST_F(CollisionWeaponTest, AnUntaggedBodyPartRenewsTheLocksWithoutDamage) {
  auto* weapon = makeWeapon({0.0f, 0.0f}, 0);
  weapon->DAMAGE = 0.1f;
  Fighter target = makeFighter(1);
  target.addPart("Untagged", touching({0.0f, 0.0f}), 1);
  // A head on the other side, out of touch until switched on.
  auto* head = target.addPart(settings::kTagHead, {-2.0f * testing_scene::kRadius + testing_scene::kOverlap, 0.0f}, 1);
  auto* headCollider = head->object().getComponent<platform::Collider>();
  headCollider->setEnabled(false);
  steps(1);
  EXPECT_FLOAT_EQ(target.hp->Hp, 1.0f);
  headCollider->setEnabled(true);
  steps(1);  // inside the damage lock the untagged contact started
  EXPECT_FLOAT_EQ(target.hp->Hp, 1.0f);
}

// The team set-up of the burst: the owner's own burst is taken, switched off, its effector mask
// turned towards the owner's enemies and moved to the owner's weapon layer, its colour by team.
TEST_F(CollisionWeaponTest, ChangeExplosMaskTurnsTheBurstTowardsTheOwnersTeam) {
  using layers::bit;
  const uint32_t authored = bit(11) | bit(22) | bit(23) | bit(12) | bit(24) | bit(25) | bit(layers::kGround);
  for (int team = 0; team < 4; ++team) {
    SCOPED_TRACE(team);
    auto* weapon = makeWeapon({0.0f, 20.0f * static_cast<float>(team)}, team);
    Fighter owner = makeFighter(team);
    auto* burst = makeBurst();
    auto* effector = burst->transform().child(0)->object().getComponent<platform::PointEffector>();
    effector->setColliderMask(authored);
    owner.hub->ImpactDedic = burst;
    weapon->hineriteExplPlayer = true;
    weapon->ChangeExplosMask(owner.hub);
    EXPECT_FALSE(burst->activeSelf());
    EXPECT_EQ(weapon->collision.get(), burst);
    EXPECT_EQ(weapon->impact.get(), effector);
    EXPECT_EQ(effector->object().layer(), layers::kWeapon[static_cast<size_t>(team)]);
    uint32_t enemies = bit(layers::kGround);
    for (int t = 0; t < 4; ++t)
      if (t != team) enemies |= bit(layers::kBody[static_cast<size_t>(t)]) | bit(layers::kWeapon[static_cast<size_t>(t)]);
    EXPECT_EQ(effector->colliderMask(), enemies);
    EXPECT_EQ(weapon->ls->startColor.min, *burstColorOfTeam(team));
  }
}

}  // namespace
}  // namespace core
