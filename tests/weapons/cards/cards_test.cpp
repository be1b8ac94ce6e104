// The cards on the real fighter: the three kinds as a card shows them, the pool (n cards, the
// (n+1)th throw silent), the exploding card's burst by flight time (a touch at step 60, the fuse
// at 150), the tether's pull and its cap, the swap of two fighters, the draws at the cooldown's
// end, and the pooled lives (a stale switch-off, a swap ended early, a switch-on before the power).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/fight/layers.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/cards/card_ability.hpp"
#include "weapons/cards/card_cont.hpp"
#include "weapons/cards/cards_template.hpp"
#include "weapons/cards/carte_trow.hpp"

namespace weapons::testing {
namespace {

class CardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Cards {
  Cards() : w(cardsTemplate()) {
    cont = w.weapon->getComponent<CardCont>();
    power = w.weapon->getComponent<CardAbility>();
    w.push(5);
  }
  // Throws a card of `kind` now, as a release would (the cooldown is not waited for).
  carteTrow* throwCard(int kind, Vec2 aim = {1.0f, 0.0f}) {
    w.hub->dirPower = aim;
    const int before = power->activations();
    cont->activePower(kind, 0);
    EXPECT_EQ(power->activations(), before + 1);
    for (int i = power->bullets.size() - 1; i >= 0; --i) {
      platform::RigidBody* b = power->bullets.at(i);
      if (b && b->object().activeSelf() && b->object().getComponent<carteTrow>()->TimeExplose == 0)
        return b->object().getComponent<carteTrow>();
    }
    return nullptr;
  }
  carteTrow* card(int i) const { return power->bullets.at(i)->object().getComponent<carteTrow>(); }
  // A solid contact of `card` with `other`, as the physics would deliver it.
  static void touch(carteTrow& c, platform::Collider& other) {
    platform::Contact contact;
    contact.collider = c.bx;
    contact.other = &other;
    contact.point = c.transform().position().xy();
    c.onContactBegin(contact);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) w.release();
  }
  WeaponOnFighter w;
  CardCont* cont = nullptr;
  CardAbility* power = nullptr;
};

// A free body on an enemy's body layer, for the tether and the burst to act on.
platform::RigidBody* freeBody(WeaponOnFighter& w, Vec2 at, int layer) {
  platform::SceneObject* o = w.arena.harness.world().createObject("Target");
  o->setLayer(layer);
  o->transform().setPosition({at.x, at.y, 0.0f});
  auto* body = o->addComponent<platform::RigidBody>();
  body->setMass(1.0f);
  body->setGravityScale(0.0f);
  o->addComponent<platform::BoxCollider>()->setSize({0.2f, 0.2f});
  return body;
}

struct KindCase {
  int kind;
  platform::Color face;
  bool trigger;
  bool trail;
};

class CardKinds : public CardsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CardKinds, ACardShowsItsKindWhenThrown) {
  const KindCase& c = GetParam();
  Cards g;
  carteTrow* card = g.throwCard(c.kind);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->CartType, c.kind);
  EXPECT_EQ(card->cardl->color, c.face);
  EXPECT_EQ(card->bx->isTrigger(), c.trigger);
  EXPECT_EQ(card->Trace->activeSelf(), c.trail);
  EXPECT_FALSE(card->explose->activeSelf());
  EXPECT_TRUE(card->rb->simulated());
  EXPECT_FLOAT_EQ(card->colArea->DAMAGE, 0.01f);
  EXPECT_GT(card->rb->velocity().x, 5.0f) << "thrown along the aim";
  EXPECT_EQ(g.cont->sp->color.a, 0.0f) << "the indicator vanishes while cooling";
}

INSTANTIATE_TEST_SUITE_P(Kinds, CardKinds,
                         ::testing::Values(KindCase{0, {1, 0, 0, 1}, false, true}, KindCase{1, {0, 1, 0, 1}, false, false},
                                           KindCase{2, {1, 0, 1, 1}, true, false}));

TEST_F(CardsTest, TheFirstThrowMakesThePoolAndAThrowWithEveryCardOutIsSilent) {
  Cards g;
  const int n = g.power->bullets.size();
  ASSERT_EQ(n, 3);
  for (int i = 0; i < n; ++i) ASSERT_NE(g.throwCard(1, {0.0f, 1.0f}), nullptr) << i;
  for (int i = 0; i < n; ++i) EXPECT_TRUE(g.card(i)->object().activeSelf()) << i;
  g.w.arena.harness.world().find(core::settings::kSoundObject)->getComponent<platform::AudioSource>()->stop();
  g.cont->activePower(1, 0);
  EXPECT_FALSE(g.w.arena.harness.world().find(core::settings::kSoundObject)->getComponent<platform::AudioSource>()
                   ->isPlayingOneShot());
  for (int i = 0; i < n; ++i) EXPECT_EQ(g.card(i)->cardAb.get(), g.power) << i;
}

struct BurstCase {
  const char* name;
  int flown;       // TimeExplose when it bursts
  bool byFuse;     // burst by the fuse (else by a touch)
  float scale;
  float damage;
};

class CardBursts : public CardsTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(CardBursts, TheBurstGrowsWithTheFlight) {
  const BurstCase& c = GetParam();
  Cards g;
  carteTrow* card = g.throwCard(0, {0.0f, 1.0f});  // up: nothing in the way
  if (c.byFuse) {
    g.steps(c.flown - 1);
    EXPECT_FALSE(card->explose->activeSelf());
    g.steps(1);
  } else {
    card->TimeExplose = c.flown;
    platform::RigidBody* enemyPart = freeBody(g.w, {30.0f, 0.0f}, core::layers::kBody[1]);
    Cards::touch(*card, *enemyPart->object().getComponent<platform::Collider>());
  }
  EXPECT_EQ(card->TimeExplose, c.flown);
  ASSERT_TRUE(card->explose->activeSelf());
  EXPECT_NEAR(card->explose->transform().localScale().x, c.scale, 1e-4f);
  EXPECT_NEAR(card->colArea->DAMAGE, c.damage, 1e-4f);
  EXPECT_FALSE(card->card->simulated());
  EXPECT_FALSE(card->sp->enabled());
  EXPECT_FALSE(card->Trace->activeSelf());
  // Back to the pool 1 s later: the 50th step's end for a touch (between steps), the 49th for the
  // fuse (asked during a step, whose end the clock already reads).
  g.steps(48);
  EXPECT_TRUE(card->object().activeSelf());
  g.steps(2);
  EXPECT_FALSE(card->object().activeSelf());
  EXPECT_EQ(card->TimeExplose, 0);
  EXPECT_FALSE(card->explose->activeSelf());
}

// Touch: scale t/6 + 5, damage t/2400 + 0.017; fuse (t = 150): scale 30, damage 150/3000 + 0.017.
INSTANTIATE_TEST_SUITE_P(Cases, CardBursts,
                         ::testing::Values(BurstCase{"TouchAtSixty", 60, false, 15.0f, 0.042f},
                                           BurstCase{"TouchAtOnce", 1, false, 5.1666667f, 0.0174167f},
                                           BurstCase{"FuseAtOneFifty", 150, true, 30.0f, 0.067f}),
                         [](const ::testing::TestParamInfo<BurstCase>& p) { return std::string(p.param.name); });

TEST_F(CardsTest, AnExplodingCardThrownAtAnEnemyBurstsOnItAndHurtsIt) {
  Cards g;
  g.w.arena.gameManager->HealthBar = true;
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(5.0f, 1);
  g.steps(30);
  const platform::Vec2 at = enemy->corpsR->position() - g.w.weapon->transform().position().xy();
  carteTrow* card = g.throwCard(0, at.normalized());
  int steps = 0;
  while (!card->explose->activeSelf() && steps < 60) {
    g.steps(1);
    ++steps;
  }
  ASSERT_TRUE(card->explose->activeSelf()) << "the card met the enemy";
  EXPECT_LT(card->TimeExplose, 40);
  g.steps(20);
  EXPECT_LT(enemy->CharData->Hp, 1.0f);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

struct TetherCase {
  float distance;  // metres from the card to the tethered body
  float pull;      // expected force: d x min(d^2, 50), newtons
};

class CardTether : public CardsTest, public ::testing::WithParamInterface<TetherCase> {};

TEST_P(CardTether, TheTetherPullsWithTheSquareOfTheDistanceUpToItsCap) {
  const TetherCase& c = GetParam();
  Cards g;
  carteTrow* card = g.throwCard(1, {0.0f, 1.0f});
  g.steps(1);
  const Vec2 cardAt = card->transform().position().xy();
  platform::RigidBody* target = freeBody(g.w, cardAt + Vec2{c.distance, 0.0f}, core::layers::kBody[1]);
  g.steps(1);  // the body joins the physics
  Cards::touch(*card, *target->object().getComponent<platform::Collider>());
  ASSERT_TRUE(card->Lien);
  EXPECT_FALSE(card->card->simulated()) << "the card hangs where it touched";
  EXPECT_TRUE(card->lienO->enabled());
  target->setVelocity({});
  g.steps(1);
  // Continuous force: dv = F / m x 0.02 towards the card (-x).
  EXPECT_NEAR(target->velocity().x, -c.pull * 0.02f, 0.02f * c.pull * 0.02f + 1e-3f);
  // The tethered body switched off ends the tether; 2 s after the touch the card goes back.
  target->object().setActive(false);
  g.steps(1);
  EXPECT_FALSE(card->Lien);
  EXPECT_FALSE(card->lienO->enabled());
  g.steps(96);
  EXPECT_TRUE(card->object().activeSelf());
  g.steps(2);
  EXPECT_FALSE(card->object().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, CardTether,
                         ::testing::Values(TetherCase{2.0f, 8.0f}, TetherCase{7.0f, 350.0f}, TetherCase{10.0f, 500.0f}));

TEST_F(CardsTest, ASwapCardExchangesTheThrowerAndTheFighterItMeets) {
  Cards g;
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(6.0f, 1);
  g.steps(40);
  const Vec2 me = g.w.hub->corpsR->position(), them = enemy->corpsR->position();
  carteTrow* card = g.throwCard(2, (them - g.w.weapon->transform().position().xy()).normalized());
  int steps = 0;
  while (!card->interchangeable && steps < 40) {
    g.steps(1);
    ++steps;
  }
  ASSERT_TRUE(card->interchangeable) << "the swap card met the enemy";
  EXPECT_TRUE(card->telepSignal[0]->activeSelf());
  EXPECT_TRUE(card->telepSignal[1]->activeSelf());
  g.steps(1);
  EXPECT_TRUE(any(g.w.hub->corpsR->constraints() & platform::Constraints::FreezeRotation));
  EXPECT_TRUE(any(enemy->corpsR->constraints() & platform::Constraints::FreezeRotation));
  g.steps(1);
  g.steps(1);
  EXPECT_FALSE(card->interchangeable);
  EXPECT_EQ(g.w.hub->corpsR->constraints(), platform::Constraints::None);
  EXPECT_EQ(enemy->corpsR->constraints(), platform::Constraints::None);
  // Within 2 m of each other's place (they stood 6 m apart): a standing figure sways that much.
  EXPECT_LT(std::fabs(g.w.hub->corpsR->position().x - them.x), 2.0f) << "the thrower stands where the enemy stood";
  EXPECT_LT(std::fabs(enemy->corpsR->position().x - me.x), 2.0f) << "the enemy stands where the thrower stood";
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(CardsTest, ASwapCardSwitchedOffMidwayGivesBothFightersTheirRotationBack) {
  Cards g;
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(6.0f, 1);
  g.steps(40);
  carteTrow* card =
      g.throwCard(2, (enemy->corpsR->position() - g.w.weapon->transform().position().xy()).normalized());
  for (int steps = 0; !card->interchangeable && steps < 40; ++steps) g.steps(1);
  ASSERT_TRUE(card->interchangeable);
  g.steps(1);  // rotations frozen
  ASSERT_TRUE(any(enemy->corpsR->constraints() & platform::Constraints::FreezeRotation));
  card->object().setActive(false);  // flown off, lava, or the fight's end
  EXPECT_EQ(g.w.hub->corpsR->constraints(), platform::Constraints::None);
  EXPECT_EQ(enemy->corpsR->constraints(), platform::Constraints::None);
  EXPECT_FALSE(card->interchangeable);
  // Its next life is a fresh throw, not the rest of the old swap.
  carteTrow* again = g.throwCard(2, {0.0f, 1.0f});
  ASSERT_EQ(again, card);
  g.steps(3);
  EXPECT_FALSE(again->interchangeable);
  EXPECT_EQ(enemy->corpsR->constraints(), platform::Constraints::None);
}

TEST_F(CardsTest, ACardBackInThePoolEarlyIsNotCutShortByItsOldSwitchOff) {
  Cards g;
  carteTrow* card = g.throwCard(0, {0.0f, 1.0f});
  card->TimeExplose = 20;
  platform::RigidBody* enemyPart = freeBody(g.w, {30.0f, 0.0f}, core::layers::kBody[1]);
  Cards::touch(*card, *enemyPart->object().getComponent<platform::Collider>());
  ASSERT_TRUE(card->explose->activeSelf());
  g.steps(10);
  card->object().setActive(false);  // as lava does
  for (int i = 0; i < g.power->bullets.size(); ++i) g.card(i)->object().setActive(false);
  carteTrow* again = g.throwCard(1, {0.0f, 1.0f});
  ASSERT_EQ(again, g.card(0));
  g.steps(60);  // past the old burst's 1 s
  EXPECT_TRUE(again->object().activeSelf()) << "the stale desactivateCard ended the new throw";
}

TEST_F(CardsTest, ACardSwitchedOnBeforeItKnowsItsPowerKeepsItsKind) {
  WeaponOnFighter w(cardsTemplate());
  platform::SceneObject* loose = w.arena.harness.world().instantiate(thrownCardTemplate());
  auto* card = loose->getComponent<carteTrow>();
  EXPECT_FALSE(card->cardAb);
  EXPECT_EQ(card->CartType, 0);
  loose->setActive(false);
  loose->setActive(true);
  w.push(3);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(CardsTest, TheNextKindIsDrawnWhenTheCooldownRunsOutAndShowsItsColour) {
  platform::random().setSeed(11);
  Cards g;
  const int cooldown = g.cont->weapData->Cooldown[0];
  std::set<int> seen;
  bool repeated = false;
  int last = -1;
  for (int round = 0; round < 12; ++round) {
    g.w.push(WeaponCont::kStartLock);
    g.w.release();
    ASSERT_EQ(g.cont->TimeAbilityActive, cooldown) << round;
    g.steps(cooldown - 1);
    EXPECT_EQ(g.cont->sp->color.a, 0.0f);
    g.steps(1);  // the cooldown reaches 0: a new draw
    const int kind = g.cont->AbilityActive;
    ASSERT_GE(kind, 0);
    ASSERT_LT(kind, 3);
    EXPECT_EQ(g.cont->sp->color, g.cont->colSch->Colors[static_cast<size_t>(kind)]) << round;
    seen.insert(kind);
    repeated = repeated || kind == last;
    last = kind;
    for (int i = 0; i < g.power->bullets.size(); ++i) g.card(i)->object().setActive(false);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(repeated) << "the same kind may come twice in a row";
}

}  // namespace
}  // namespace weapons::testing
