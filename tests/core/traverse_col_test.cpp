// Body-part contacts: the count of body contacts that sends a part through bodies on its fourth,
// the countdown back to the team layer (or not, for parts that stay), and the balance stun of a
// weapon strike by impact speed.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/fighter/equilibre.hpp"
#include "core/fighter/traverse_col.hpp"
#include "platform/physics/collider.hpp"
#include "tests/core/weapon_test_scene.hpp"

namespace core {
namespace {

using platform::Vec2;
using testing_scene::Fighter;

TEST(TraverseColStun, GrowsWithTheSquareOfTheImpactSpeedUpToTheCap) {
  const std::vector<std::array<float, 2>> cases = {
      {0.0f, 136.0f},      // a strike at rest still stuns
      {29.0f, 137.0f},     // v^2 / 29 + 136
      {2900.0f, 236.0f},
      {5916.0f, 340.0f},   // exactly the cap
      {10000.0f, 340.0f},  // capped
  };
  for (const auto& [v2, stun] : cases) EXPECT_FLOAT_EQ(TraverseCol::balanceStun(v2), stun) << v2;
}

class TraverseColTest : public testing_scene::WeaponSceneTest {
 protected:
  // A fighter part with TraverseCol, held in place, touching another fighter's part.
  struct Pair {
    Fighter fighter;
    TraverseCol* traverse = nullptr;
    platform::Collider* other = nullptr;  // the other fighter's part, switched to remake contacts
  };
  Pair makePair(Vec2 at, bool aiPart = false) {
    Pair p{makeFighter(1), nullptr, nullptr};
    auto* body = p.fighter.addPart(settings::kTagMember, at, 1);
    body->setConstraints(platform::Constraints::FreezePosition);
    p.traverse = body->object().addComponent<TraverseCol>();
    p.traverse->AiPart = aiPart;
    Fighter enemy = makeFighter(0);
    auto* otherBody = enemy.addPart(settings::kTagMember, touching(at), 0);
    otherBody->setConstraints(platform::Constraints::FreezePosition);
    p.other = otherBody->object().getComponent<platform::Collider>();
    return p;
  }
  // One more body contact: the other part leaves for a step and comes back.
  void contactAgain(Pair& p) {
    recontact(p.other);
    steps(1);
  }
};

TEST_F(TraverseColTest, TheFourthBodyContactSendsThePartThroughBodiesForEightySteps) {
  Pair p = makePair({0.0f, 0.0f});
  steps(1);  // the first contact, and the component switches itself off as it starts
  EXPECT_EQ(p.traverse->invincib, 20);
  EXPECT_FALSE(p.traverse->enabled());
  steps(3);  // the team layer is recorded 0.04 s after the start
  EXPECT_EQ(p.traverse->layer, layers::kBody[1]);
  contactAgain(p);
  contactAgain(p);
  EXPECT_EQ(p.traverse->invincib, 60);  // three contacts: the count never fell while off
  EXPECT_EQ(p.traverse->object().layer(), layers::kBody[1]);
  steps(50);  // however long ago they were
  EXPECT_EQ(p.traverse->invincib, 60);
  contactAgain(p);
  EXPECT_EQ(p.traverse->object().layer(), layers::kPassThrough);
  EXPECT_TRUE(p.traverse->enabled());
  EXPECT_EQ(p.traverse->invincib, 80);

  // On layer 20 it meets no bodies (the fight's matrix), so the count only falls: 80 steps.
  recontact(p.other);
  steps(78);  // 79 steps of countdown in all since the fourth contact
  EXPECT_EQ(p.traverse->invincib, 1);
  EXPECT_EQ(p.traverse->object().layer(), layers::kPassThrough);
  // The other part leaves: back on the team layer, a part still overlapping a body would begin a
  // fresh contact in that very step.
  p.other->setEnabled(false);
  steps(1);
  EXPECT_EQ(p.traverse->invincib, 0);
  EXPECT_FALSE(p.traverse->enabled());
  EXPECT_EQ(p.traverse->object().layer(), layers::kBody[1]);
}

TEST_F(TraverseColTest, APartThatStaysKeepsThePassThroughLayerAfterItsCountdown) {
  Pair p = makePair({0.0f, 0.0f}, /*aiPart=*/true);
  steps(4);
  for (int i = 0; i < 3; ++i) contactAgain(p);
  ASSERT_EQ(p.traverse->object().layer(), layers::kPassThrough);
  p.other->setEnabled(false);
  steps(90);
  EXPECT_FALSE(p.traverse->enabled());
  EXPECT_EQ(p.traverse->object().layer(), layers::kPassThrough);
}

TEST_F(TraverseColTest, AWeaponStrikeAddsTheBalanceStunToBothBalances) {
  struct Case {
    float speed;  // m/s of the striking weapon, the relative speed at the contact
    float stun;
  };
  const std::vector<Case> cases = {{0.0f, 136.0f}, {5.0f, 25.0f / 29.0f + 136.0f}, {100.0f, 340.0f}};
  struct Row {
    Equilibre* balance1;
    Equilibre* balance2;
  };
  std::vector<Row> rows;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Vec2 at{0.0f, 10.0f * static_cast<float>(i)};
    Fighter f = makeFighter(1);
    auto* body = f.addPart(settings::kTagMember, at, 1);
    body->setConstraints(platform::Constraints::FreezePosition);
    auto* traverse = body->object().addComponent<TraverseCol>();
    Row row{f.root->addComponent<Equilibre>(), f.root->addComponent<Equilibre>()};
    row.balance1->setEnabled(false);  // no decay: the stun is read as the strike left it
    row.balance2->setEnabled(false);
    row.balance2->stun = 10.0f;       // added to, not replaced
    traverse->equil1 = row.balance1->ref<Equilibre>();
    traverse->equil2 = row.balance2->ref<Equilibre>();
    rows.push_back(row);
    // The striking weapon comes from the right, towards the part.
    makeWeapon(touching(at), 0, {-cases[i].speed, 0.0f});
  }
  steps(1);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].speed);
    EXPECT_NEAR(rows[i].balance1->stun, cases[i].stun, 1e-3f * cases[i].stun);
    EXPECT_NEAR(rows[i].balance2->stun, cases[i].stun + 10.0f, 1e-3f * cases[i].stun);
  }
}

}  // namespace
}  // namespace core
