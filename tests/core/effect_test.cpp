// The effect link: Init turns a template authored for team 0 towards the real owner (part layers,
// hit components, damage areas, effector masks, colours); the colour receivers; and the projectile
// layer step of the wall-collision rule.
#include <gtest/gtest.h>

#include <vector>

#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/particle_col_team.hpp"
#include "core/weapon_base/sprite_col_team.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "tests/core/weapon_test_scene.hpp"

namespace core {
namespace {

using layers::bit;
using testing_scene::Fighter;

// Entry n is the colour expected for team n. The four entries all differ, so a receiver that picks
// the wrong index fails the comparison. Receivers keep a pointer to this object, which is why it
// has namespace scope.
const ColorSheme kTeamColours{{{0.1f, 0.2f, 0.9f, 1.0f}, {0.9f, 0.1f, 0.1f, 1.0f}, {0.1f, 0.8f, 0.2f, 1.0f},
                               {0.6f, 0.1f, 0.7f, 1.0f}}};

// Each test builds its objects in the fixture's world. makeTemplate can be called several times in
// one test, and earlier templates then stay in that world beside the new one.
class EffectTest : public testing_scene::WeaponSceneTest {
 protected:
  // An effect template as authored for team 0.
  struct Template {
    // These are plain pointers for the checks after Init. The objects are created through the
    // world, not owned by this struct.
    Effect* effect;
    platform::SceneObject *body, *weaponPart, *powered, *ground;
    CollisionWeapon *enemiesOnly, *notRed;
    ColisionAera *redOnly, *blueAndRed, *noFlags;
    platform::AreaEffector* area;
    platform::PointEffector* point;
    platform::Sprite* sprite;
  };
  // Builds one child object per kind of thing Init converts and enters a ref to it in the matching
  // list of the Effect. A new kind of part needs both steps, the object and its list entry, to be
  // covered here.
  Template makeTemplate() {
    Template t{};
    auto* root = world().createObject("Effect");
    t.effect = root->addComponent<Effect>();
    auto part = [&](const char* name, int layer) {
      auto* o = world().createObject(name, root);
      o->setLayer(layer);
      t.effect->GameObjlayer.push_back(o->ref());
      return o;
    };
    t.body = part("Body", layers::kBody[0]);
    t.weaponPart = part("Weapon", layers::kWeapon[0]);
    t.powered = part("Powered", layers::kPowered[0]);
    // The ground layer belongs to no team, so this part shows that Init leaves such layers as they
    // are.
    t.ground = part("Ground", layers::kGround);
    // Both hit components ask for enemies only and differ just in RedContact. That isolates the
    // red flag as what decides whether Init rewrites the four contact flags.
    auto hit = [&](bool red) {
      auto* o = world().createObject("Hit", root);
      auto* c = o->addComponent<CollisionWeapon>();
      c->hineriteExplPlayer = false;  // no burst template: the set-up finds none
      c->AttackOnlyEnnemy = true;
      c->RedContact = red;
      t.effect->colWeap.push_back(c->ref<CollisionWeapon>());
      return c;
    };
    t.enemiesOnly = hit(true);
    t.notRed = hit(false);
    auto area = [&](bool blue, bool red) {
      auto* a = world().createObject("Area", root)->addComponent<ColisionAera>();
      a->ContactBlue = blue;
      a->ContactRed = red;
      t.effect->colAera.push_back(a->ref<ColisionAera>());
      return a;
    };
    // Three authored combinations: red without blue is the one that gets converted, while blue
    // with red, and no flag at all, must come out unchanged.
    t.redOnly = area(false, true);
    t.blueAndRed = area(true, true);
    t.noFlags = area(false, false);
    t.area = world().createObject("Push", root)->addComponent<platform::AreaEffector>();
    t.area->setColliderMask(bit(11) | bit(22) | bit(23) | bit(layers::kGround));  // team 0's enemies
    t.effect->areaEff.push_back(t.area->ref<platform::AreaEffector>());
    t.point = world().createObject("Pull", root)->addComponent<platform::PointEffector>();
    t.point->setColliderMask(bit(9) | bit(18));  // team 0's own weapons and powered parts
    t.effect->PointEff.push_back(t.point->ref<platform::PointEffector>());
    auto* receiver = world().createObject("Look", root)->addComponent<SpriteColTeam>();
    t.sprite = receiver->object().addComponent<platform::Sprite>();
    receiver->sp = t.sprite->ref<platform::Sprite>();
    receiver->colTeam = &kTeamColours;
    // The receiver is stored through a ref to COLOR_WEAPON, so the effect recolours the sprite
    // without knowing the concrete receiver type.
    t.effect->colTeam.push_back(receiver->ref<COLOR_WEAPON>());
    return t;
  }
};

TEST_F(EffectTest, InitConvertsATeam0TemplateForEachTeam) {
  struct Flags {
    bool blue, red, green, purple;
    // The defaulted comparison lets one EXPECT_EQ check all four flags together, including those
    // that must stay false.
    bool operator==(const Flags&) const = default;
  };
  auto hitFlags = [](const CollisionWeapon* c) {
    return Flags{c->BlueContact, c->RedContact, c->GreenContact, c->PurpleContact};
  };
  auto areaFlags = [](const ColisionAera* a) {
    return Flags{a->ContactBlue, a->ContactRed, a->ContactGreen, a->ContactPurple};
  };
  struct Case {
    int team;
    int body, weapon, powered;
    // True for every team but the owner's: for team 2 this is blue, red and purple, with green
    // false.
    Flags enemies;      // the hit component and the red-only area after Init
    uint32_t areaMask;  // the enemies mask, remapped
    uint32_t pointMask; // the own-team mask, remapped
  };
  const uint32_t g = bit(layers::kGround);
  // Worked for team 1: the authored enemies 11, 22 and 23 become 8, 22 and 23, as the owner's own
  // body bit 11 gives way to team 0's bit 8. The ground bit is kept. The own-team bits 9 and 18
  // become 12 and 19. Team 0 is the identity case.
  const std::vector<Case> cases = {
      {0, 8, 9, 18, {false, true, true, true}, bit(11) | bit(22) | bit(23) | g, bit(9) | bit(18)},
      {1, 11, 12, 19, {true, false, true, true}, bit(8) | bit(22) | bit(23) | g, bit(12) | bit(19)},
      {2, 22, 24, 26, {true, true, false, true}, bit(8) | bit(11) | bit(23) | g, bit(24) | bit(26)},
      {3, 23, 25, 27, {true, true, true, false}, bit(8) | bit(11) | bit(22) | g, bit(25) | bit(27)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "team " << c.team);
    // A fresh template for each team, because Init rewrites layers, flags and masks in place; a
    // second Init would start from converted values instead of those of team 0.
    Template t = makeTemplate();
    Fighter owner = makeFighter(c.team);
    auto* linkBody = world().createObject("WeaponBody")->addComponent<platform::RigidBody>();
    t.effect->Init(linkBody, owner.hub, c.team);

    EXPECT_EQ(t.effect->teamEffect, c.team);
    EXPECT_EQ(t.effect->playDir.get(), owner.hub);
    EXPECT_EQ(t.effect->rbLink.get(), linkBody);
    EXPECT_EQ(t.body->layer(), c.body);
    EXPECT_EQ(t.weaponPart->layer(), c.weapon);
    EXPECT_EQ(t.powered->layer(), c.powered);
    EXPECT_EQ(t.ground->layer(), layers::kGround);
    EXPECT_EQ(t.enemiesOnly->teamEffect, c.team);
    EXPECT_EQ(t.notRed->teamEffect, c.team);
    EXPECT_EQ(hitFlags(t.enemiesOnly), c.enemies);
    EXPECT_EQ(hitFlags(t.notRed), (Flags{false, false, false, false}));  // without red: as authored
    EXPECT_EQ(areaFlags(t.redOnly), c.enemies);
    EXPECT_EQ(areaFlags(t.blueAndRed), (Flags{true, true, false, false}));
    EXPECT_EQ(areaFlags(t.noFlags), (Flags{false, false, false, false}));
    EXPECT_EQ(t.area->colliderMask(), c.areaMask);
    EXPECT_EQ(t.point->colliderMask(), c.pointMask);
    EXPECT_EQ(t.sprite->color, kTeamColours.Colors[static_cast<size_t>(c.team)]);
  }
}

// With every list empty there is nothing to convert, and a null link body is accepted: rbLink
// simply stays empty.
TEST_F(EffectTest, AnEmptyTemplateOnlyStoresTheOwnerTeamAndBody) {
  auto* effect = world().createObject("Bare")->addComponent<Effect>();
  Fighter owner = makeFighter(2);
  effect->Init(nullptr, owner.hub, 2);
  EXPECT_EQ(effect->teamEffect, 2);
  EXPECT_EQ(effect->playDir.get(), owner.hub);
  EXPECT_FALSE(effect->rbLink);
}

// The owner is a team 0 fighter, but the number passed to Init is 5, and the results follow that
// number.
TEST_F(EffectTest, ATeamOutsideZeroToThreeLeavesLayersAndClearsNoFlag) {
  Template t = makeTemplate();
  Fighter owner = makeFighter(0);
  t.effect->Init(nullptr, owner.hub, 5);
  EXPECT_EQ(t.body->layer(), layers::kBody[0]);
  EXPECT_EQ(t.weaponPart->layer(), layers::kWeapon[0]);
  // Authored with red alone; with no own team to leave out, all four flags end up set.
  EXPECT_TRUE(t.enemiesOnly->BlueContact && t.enemiesOnly->RedContact && t.enemiesOnly->GreenContact &&
              t.enemiesOnly->PurpleContact);
  // Bit 8 joins the authored 11, 22 and 23, since no team's body is excluded as the owner's.
  EXPECT_EQ(t.area->colliderMask(), bit(8) | bit(11) | bit(22) | bit(23) | bit(layers::kGround));
  // The authored bits 9 and 18 are taken out and no team supplies replacements, so the mask ends
  // at zero.
  EXPECT_EQ(t.point->colliderMask(), 0u);
}

TEST_F(EffectTest, ParticleColTeamRecoloursStartAndTrailKeysKeepingAlphaAndTimes) {
  auto* withTrails = world().createObject("Sparks")->addComponent<platform::ParticleSystem>();
  withTrails->trails.enabled = true;
  platform::Gradient authored;
  // Two colour keys and three alpha keys at different times, so a recolour that rebuilt the
  // gradient with other counts or times would be noticed.
  authored.setKeys({{platform::Color{1, 1, 1, 1}, 0.0f}, {platform::Color{0.5f, 0.5f, 0.5f, 1}, 0.6f}},
                   {{1.0f, 0.0f}, {0.3f, 0.4f}, {0.0f, 1.0f}});
  withTrails->trails.colorOverLifetime = authored;
  auto* plain = world().createObject("Dust")->addComponent<platform::ParticleSystem>();
  // A copy taken before InitColor runs, to compare with the live gradient afterwards.
  const platform::Gradient plainTrail = plain->trails.colorOverLifetime;

  for (auto* ps : {withTrails, plain}) {
    auto* receiver = ps->object().addComponent<ParticleColTeam>();
    receiver->ps = ps->ref<platform::ParticleSystem>();
    receiver->colTeam = &kTeamColours;
    receiver->InitColor(1);
    EXPECT_EQ(ps->startColor.min, kTeamColours.Colors[1]);
  }
  const auto& keys = withTrails->trails.colorOverLifetime.colorKeys();
  ASSERT_EQ(keys.size(), 2u);
  for (const auto& k : keys) {
    EXPECT_EQ(k.color.r, kTeamColours.Colors[1].r);
    EXPECT_EQ(k.color.g, kTeamColours.Colors[1].g);
    EXPECT_EQ(k.color.b, kTeamColours.Colors[1].b);
  }
  EXPECT_FLOAT_EQ(keys[1].time, 0.6f);
  const auto& alphas = withTrails->trails.colorOverLifetime.alphaKeys();
  ASSERT_EQ(alphas.size(), 3u);
  EXPECT_FLOAT_EQ(alphas[1].alpha, 0.3f);
  EXPECT_FLOAT_EQ(alphas[1].time, 0.4f);
  // Without trails only the start colour changes.
  EXPECT_EQ(plain->trails.colorOverLifetime.colorKeys().size(), plainTrail.colorKeys().size());
  EXPECT_EQ(plain->trails.colorOverLifetime.colorKeys()[0].color, plainTrail.colorKeys()[0].color);
}

TEST_F(EffectTest, WallCollisionMovesWeaponLayersToPoweredLayersAfterTwoHundredthsOfASecond) {
  struct Case {
    bool rule;
    int layer, expected;
  };
  // Each team's weapon layer has its own powered layer, such as 24 to 26 for team 2. The
  // pass-through and body rows must not move, and the last row keeps layer 9 because the rule is
  // off.
  const std::vector<Case> cases = {{true, 9, 18}, {true, 12, 19}, {true, 24, 26}, {true, 25, 27},
                                   {true, layers::kPassThrough, layers::kPassThrough},
                                   {true, layers::kBody[1], layers::kBody[1]},
                                   {false, 9, 9}};
  // The rule is one flag in the shared store, so the rows are run in two groups, with the flag set
  // before that group's bullets exist.
  for (bool rule : {true, false}) {
    store->bulletColWall = rule;
    std::vector<std::pair<platform::SceneObject*, int>> made;
    for (const auto& c : cases) {
      if (c.rule != rule) continue;
      auto* o = world().createObject("Bullet");
      o->setLayer(c.layer);
      o->addComponent<AdaptCollision>();
      made.emplace_back(o, c.expected);
    }
    // Index 0 is the first row with the rule on and 6 the first with it off. Adding or reordering
    // rows means updating these indices.
    EXPECT_EQ(made.front().first->layer(), cases[rule ? 0 : 6].layer);  // not at once
    // One physics step is enough for the delayed change to show.
    steps(1);
    for (auto& [o, expected] : made) EXPECT_EQ(o->layer(), expected) << "rule " << rule;
  }
}

}  // namespace
}  // namespace core
