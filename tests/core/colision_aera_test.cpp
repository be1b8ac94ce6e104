// Area damage: the team filter of solid contacts and trigger entries, the cooldown (and the
// collider that a trigger hit switches off for it), the pass-through layer, and the two-player
// survival swap of the blue flag.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/weapon_base/colision_aera.hpp"
#include "platform/physics/collider.hpp"
#include "tests/core/weapon_test_scene.hpp"

namespace core {
namespace {

using platform::Vec2;
using testing_scene::Fighter;

class ColisionAeraTest : public testing_scene::WeaponSceneTest {
 protected:
  // A resting damage area: a frozen body with a circle collider, solid or trigger.
  ColisionAera* makeArea(Vec2 at, bool trigger, float damage = 0.1f) {
    auto* object = world().createObject("Area");
    object->transform().setPosition({at.x, at.y, 0.0f});
    auto* body = object->addComponent<platform::RigidBody>();
    body->setBodyType(platform::BodyType::Kinematic);
    auto* collider = object->addComponent<platform::CircleCollider>();
    collider->setRadius(testing_scene::kRadius);
    collider->setTrigger(trigger);
    auto* area = object->addComponent<ColisionAera>();
    area->DAMAGE = damage;
    return area;
  }
  // A member part of a stand-in fighter on `layer`, touching the area, held in place.
  struct Target {
    Fighter fighter;
    platform::Collider* part = nullptr;
  };
  Target makeTarget(Vec2 areaAt, int team, int layer = -1, const char* tag = settings::kTagMember.data()) {
    Target t{makeFighter(team), nullptr};
    auto* body = t.fighter.addPart(tag, touching(areaAt), team);
    body->setConstraints(platform::Constraints::FreezePosition);
    if (layer >= 0) body->object().setLayer(layer);
    t.part = body->object().getComponent<platform::Collider>();
    return t;
  }

  // Hits (0.05 each for a member part and DAMAGE 0.1) taken so far.
  static int hitsTaken(const Target& t) { return static_cast<int>(std::lround((1.0f - t.fighter.hp->Hp) / 0.05f)); }
};

TEST_F(ColisionAeraTest, TeamFilterOfSolidContactsAndTriggerEntries) {
  struct Case {
    const char* what;
    bool trigger;
    bool blue, red, perceInvicible;
    int targetTeam;
    int layer;  // -1: the target team's body layer
    bool hurt;
  };
  const std::vector<Case> cases = {
      {"no flags, solid: any body layer", false, false, false, false, 2, -1, true},
      {"no flags, solid: not a non-body layer", false, false, false, false, 1, 0, false},
      {"no flags, trigger: anything with a CharHP parent", true, false, false, false, 1, 0, true},
      {"red flag hurts team 1", false, false, true, false, 1, -1, true},
      {"red flag spares team 0", false, false, true, false, 0, -1, false},
      {"blue flag, trigger, team 0", true, true, false, false, 0, -1, true},
      {"red flag, trigger, pass-through part spared", true, false, true, false, 1, layers::kPassThrough, false},
      {"red flag, trigger, pass-through part hurt with perceInvicible", true, false, true, true, 1,
       layers::kPassThrough, true},
      {"perceInvicible does not widen solid contacts", false, false, true, true, 1, layers::kPassThrough, false},
  };
  std::vector<Target> targets;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Vec2 at{0.0f, 10.0f * static_cast<float>(i)};
    auto* area = makeArea(at, cases[i].trigger);
    area->ContactBlue = cases[i].blue;
    area->ContactRed = cases[i].red;
    area->perceInvicible = cases[i].perceInvicible;
    targets.push_back(makeTarget(at, cases[i].targetTeam, cases[i].layer));
  }
  steps(2);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(hitsTaken(targets[i]), cases[i].hurt ? 1 : 0);
  }
}

TEST_F(ColisionAeraTest, DamageIsDamageTimesPartFactorTimesDamageMult) {
  store->damageMult = 3.0f;
  struct Case {
    const char* tag;
    float factor;
  };
  const std::vector<Case> cases = {{settings::kTagSmallMember.data(), 0.66f},
                                   {settings::kTagMember.data(), 0.5f},
                                   {settings::kTagHead.data(), 0.83f},
                                   {"Untagged", 0.0f}};
  std::vector<Target> targets;
  std::vector<ColisionAera*> areas;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Vec2 at{0.0f, 10.0f * static_cast<float>(i)};
    areas.push_back(makeArea(at, false, 0.1f));
    targets.push_back(makeTarget(at, 1, -1, cases[i].tag));
  }
  steps(1);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].tag);
    EXPECT_FLOAT_EQ(targets[i].fighter.hp->Hp, 1.0f - 0.1f * cases[i].factor * 3.0f);
    // An untagged part deals nothing but still starts the cooldown.
    EXPECT_EQ(areas[i]->time, areas[i]->DefaultTime);
    EXPECT_TRUE(areas[i]->enabled());
  }
}

// A trigger area switches its collider off for the cooldown; the part that stayed inside enters
// again when the collider comes back, 31 steps after the hit. With RemoveCollider the collider
// stays on and the part, never leaving, is not hit again.
TEST_F(ColisionAeraTest, TriggerAreaHitsAgainWhenItsColliderComesBack) {
  auto* trigger = makeArea({0.0f, 0.0f}, true);
  Target inside = makeTarget({0.0f, 0.0f}, 1);
  auto* triggerCollider = trigger->object().getComponent<platform::Collider>();
  auto* kept = makeArea({0.0f, 10.0f}, true);
  kept->RemoveCollider = true;
  Target keptInside = makeTarget({0.0f, 10.0f}, 1);

  steps(1);  // step 1: both hit
  EXPECT_EQ(hitsTaken(inside), 1);
  EXPECT_EQ(hitsTaken(keptInside), 1);
  EXPECT_FALSE(triggerCollider->enabled());
  EXPECT_TRUE(kept->object().getComponent<platform::Collider>()->enabled());

  std::vector<int> hitSteps;
  int hits = 1;
  for (int step = 2; step <= 64; ++step) {
    steps(1);
    if (hitsTaken(inside) > hits) {
      hits = hitsTaken(inside);
      hitSteps.push_back(step);
    }
    if (step == 31) {  // the countdown has reached 0 but not yet ended the cooldown
      EXPECT_FALSE(triggerCollider->enabled());
      EXPECT_EQ(trigger->time, 0);
    }
  }
  EXPECT_EQ(hitSteps, (std::vector<int>{32, 63}));
  EXPECT_EQ(hitsTaken(keptInside), 1);
}

TEST_F(ColisionAeraTest, SolidAreaHitsAgainExactlyThirtyStepsAfter) {
  struct Case {
    int after;
    bool hits;
  };
  const std::vector<Case> cases = {{2, false}, {29, false}, {30, true}, {31, true}};
  std::vector<Target> targets;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Vec2 at{0.0f, 10.0f * static_cast<float>(i)};
    makeArea(at, false);
    targets.push_back(makeTarget(at, 1));
  }
  steps(1);  // the first hit, step 1
  for (auto& t : targets) t.part->setEnabled(false);
  for (int step = 2; step <= 32; ++step) {
    for (size_t i = 0; i < cases.size(); ++i)
      if (1 + cases[i].after == step) targets[i].part->setEnabled(true);
    steps(1);
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "contact " << cases[i].after << " steps after");
    EXPECT_EQ(hitsTaken(targets[i]), cases[i].hits ? 2 : 1);
  }
}

TEST_F(ColisionAeraTest, InTwoPlayerSurvivalAnAreaThatHurtsTeam0HurtsTeam1Instead) {
  store->Survival = true;
  store->TwoPlayerSurvival = true;
  // Authored as a template has it: the flag is set before the area is first switched on.
  auto makeAuthoredArea = [&](Vec2 at) {
    auto* object = world().createObject("AuthoredArea");
    object->setActive(false);
    object->transform().setPosition({at.x, at.y, 0.0f});
    object->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Kinematic);
    object->addComponent<platform::CircleCollider>()->setRadius(testing_scene::kRadius);
    auto* area = object->addComponent<ColisionAera>();
    area->DAMAGE = 0.1f;
    area->ContactBlue = true;
    object->setActive(true);
    return area;
  };
  auto* first = makeAuthoredArea({0.0f, 0.0f});
  EXPECT_FALSE(first->ContactBlue);
  EXPECT_TRUE(first->ContactRed);
  Target team0 = makeTarget({0.0f, 0.0f}, 0);
  makeAuthoredArea({0.0f, 10.0f});
  Target team1 = makeTarget({0.0f, 10.0f}, 1);
  steps(1);
  EXPECT_EQ(hitsTaken(team0), 0);
  EXPECT_EQ(hitsTaken(team1), 1);
}

TEST_F(ColisionAeraTest, OutsideTwoPlayerSurvivalTheBlueFlagStays) {
  store->Survival = true;  // one-player survival
  auto* area = makeArea({0.0f, 0.0f}, false);
  area->ContactBlue = true;
  Target team0 = makeTarget({0.0f, 0.0f}, 0);
  steps(1);
  EXPECT_TRUE(area->ContactBlue);
  EXPECT_EQ(hitsTaken(team0), 1);
}

}  // namespace
}  // namespace core
