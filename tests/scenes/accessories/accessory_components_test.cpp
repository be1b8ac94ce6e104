// The accessories' components on small hand-built fixtures: the derived tone, colouring from the
// head (once, and every frame), the joint to the head, the two ways of turning with the fighter,
// and the placing on four heads by accessory number.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/ads/ad_manager.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/accessories/adapt_skin.hpp"
#include "menus/accessories/comp_skin.hpp"
#include "menus/accessories/derived_tone.hpp"
#include "menus/accessories/dir_adapat_skin.hpp"
#include "menus/accessories/get_color.hpp"
#include "menus/accessories/skin_distrib.hpp"
#include "menus/accessories/skin_orientation.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/harness.hpp"

namespace {

namespace acc = menus::accessories;
using platform::Color;
using platform::SceneObject;
using platform::Sprite;
using platform::Vec2;

constexpr float kStep = 0.02f;  // the harness's physics step, seconds

// Compares channel by channel with a small tolerance, because tones come from float arithmetic
// such as 0.05 + 0.3. The checks are EXPECT, so one failure still reports the other channels; a
// failure points into this helper, which is why the table tests set a SCOPED_TRACE first.
void expectColour(Color c, Color want) {
  EXPECT_NEAR(c.r, want.r, 1e-6f);
  EXPECT_NEAR(c.g, want.g, 1e-6f);
  EXPECT_NEAR(c.b, want.b, 1e-6f);
  EXPECT_NEAR(c.a, want.a, 1e-6f);
}

TEST(DerivedTone, TableOfHeadColours) {
  struct Case {
    const char* what;
    Color head;
    Color tone;
  };
  // The step 1 rows fit doubled products of channel pairs, red*green, green*blue and red*blue: the
  // blue team gives 2 * 0.5 * 1 = 1 in green and 0 elsewhere. The dark grey gives 2 * 0.2 * 0.2 =
  // 0.08 per channel, 0.24 in all, which is too dark, so the halved head colour is expected
  // instead. The near black halves to a sum of 0.075, still too dark, so red and green become 0.05
  // + 0.3.
  const Case cases[] = {
      {"pure red: step 1 gives black, step 2 half red, step 3 not (sum 0.5)", {1, 0, 0, 1}, {0.5f, 0, 0, 1}},
      {"black: steps 1 and 2 give black, step 3 grey", {0, 0, 0, 1}, {0.3f, 0.3f, 0.3f, 1}},
      {"the blue team: step 1 only", {0, 0.5f, 1, 1}, {0, 1, 0, 1}},
      {"the purple team: step 1 only", {0.5f, 0, 1, 1}, {0, 0, 1, 1}},
      {"pure green: step 2 (sum of step 1 is 0)", {0, 1, 0, 1}, {0, 0.5f, 0, 1}},
      {"a dark grey: step 1 sums 0.24, step 2 halves", {0.2f, 0.2f, 0.2f, 1}, {0.1f, 0.1f, 0.1f, 1}},
      {"a near black: steps 2 and 3, blue set to 0.3", {0.05f, 0.05f, 0.05f, 1}, {0.35f, 0.35f, 0.3f, 1}},
      {"a light green: step 1, channels past 1 kept", {0.5f, 1, 0.5f, 1}, {1, 1, 0.5f, 1}},
      {"a see-through head: the tone is opaque", {1, 0, 0, 0.25f}, {0.5f, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectColour(acc::derivedTone(c.head), c.tone);
  }
}

// A head with a coloured sprite and, under it, an accessory with two sprites and a particle emitter.
struct Worn {
  // The pointers are borrowed from the world that made the objects, so a Worn must not outlive its
  // harness.
  SceneObject* headObject;
  Sprite* head;
  SceneObject* accessory;
  Sprite* first;
  Sprite* second;
  platform::ParticleSystem* ps;
};

Worn makeWorn(platform::World& w, Color headColour) {
  Worn out{};
  out.headObject = w.createObject("Tete");
  out.head = out.headObject->addComponent<Sprite>(platform::SpriteShape::Circle, Vec2{1, 1}, headColour);
  // The accessory is a child of the head because getColor gets its colour from the sprite on the
  // parent object.
  out.accessory = w.createObject("Accessory", out.headObject);
  // This light grey differs from the head colours and tones used with this fixture, so a sprite
  // that was left alone can be told from one that was coloured.
  const Color authored{0.9f, 0.9f, 0.9f, 1};
  out.first = out.accessory->addComponent<Sprite>(platform::SpriteShape::Circle, Vec2{1, 1}, authored);
  out.second = out.accessory->addComponent<Sprite>(platform::SpriteShape::Circle, Vec2{1, 1}, authored);
  out.ps = out.accessory->addComponent<platform::ParticleSystem>();
  out.ps->startColor = platform::MinMaxColor(authored);
  return out;
}

TEST(GetColor, ColoursOnce0Point1SecondsAfterItsStartByVariant) {
  const Color red{1, 0, 0, 1}, authored{0.9f, 0.9f, 0.9f, 1};
  struct Case {
    const char* what;
    bool iron, particle;
    Color first, second, particles;
  };
  const Case cases[] = {
      {"plain: sp[0] only", false, false, red, authored, authored},
      {"iron: sp[0] the colour, sp[1] the tone", true, false, red, {0.5f, 0, 0, 1}, authored},
      {"particle: the emitter only", false, true, authored, authored, red},
      {"iron and particle: iron wins", true, true, red, {0.5f, 0, 0, 1}, authored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh world: the colouring happens once per component, so a used one could
    // not show a second variant.
    test_support::Harness h;
    Worn worn = makeWorn(h.world(), red);
    auto* colour = worn.accessory->addComponent<acc::getColor>();
    // The fields are filled in before the first step, in which the component starts and its wait
    // begins.
    colour->sp = {worn.first, worn.second};
    colour->iron = c.iron;
    colour->particle = c.particle;
    colour->ps = worn.ps;
    h.steps(4);  // started at the first step: 0.08 s of waiting so far
    expectColour(worn.first->color, authored);
    expectColour(worn.ps->startColor.min, authored);
    // Six steps in all make 0.12 s, one step beyond the 0.1 s delay, so the result does not hang
    // on how 0.1 rounds in float.
    h.steps(2);
    expectColour(worn.first->color, c.first);
    expectColour(worn.second->color, c.second);
    expectColour(worn.ps->startColor.min, c.particles);
    // The emitter must hold a single start colour rather than a random range, otherwise checking
    // `min` alone would say too little.
    EXPECT_FALSE(worn.ps->startColor.random);
    // Later changes of the head are not followed.
    worn.head->color = {0, 1, 0, 1};
    // Another 0.4 s is four times the delay, so a component that repeated its colouring would have
    // turned the sprite green by now.
    h.steps(20);
    expectColour(worn.first->color, c.first);
  }
}

// The parent exists but carries no sprite. Ten steps are 0.2 s, past the moment of colouring, so
// the unchanged grey shows that the missing sprite was met and tolerated, not that the wait was
// still running.
TEST(GetColor, WithoutAParentSpriteNothingChanges) {
  test_support::Harness h;
  SceneObject* bare = h.world().createObject("Bare");
  SceneObject* accessory = h.world().createObject("Accessory", bare);
  auto* sprite = accessory->addComponent<Sprite>(platform::SpriteShape::Circle, Vec2{1, 1}, Color{0.9f, 0.9f, 0.9f, 1});
  auto* colour = accessory->addComponent<acc::getColor>();
  colour->sp = {sprite};
  h.steps(10);
  expectColour(sprite->color, {0.9f, 0.9f, 0.9f, 1});
}

TEST(AdaptSkin, FollowsThePreviewHeadEveryFrame) {
  test_support::Harness h;
  Worn worn = makeWorn(h.world(), {0, 0.5f, 1, 1});
  auto* follow = worn.accessory->addComponent<acc::adaptSkin>();
  // Unlike getColor, this component is given its head sprite explicitly and does not look at the
  // parent.
  follow->tete = worn.head->ref<Sprite>();
  follow->sp = {worn.first, worn.second};
  follow->iron = true;
  // One rendered frame is enough: there is no delay here, and the update belongs to frames, so the
  // test advances frames instead of physics steps.
  h.frames(1, 1.0f / 60.0f);
  expectColour(worn.first->color, {0, 0.5f, 1, 1});
  // With `iron` set the second sprite takes the derived tone; (0, 0.5, 1) gives (0, 1, 0), as in
  // the tone table.
  expectColour(worn.second->color, {0, 1, 0, 1});
  worn.head->color = {0, 0, 0, 1};  // the menu picks black
  h.frames(1, 1.0f / 60.0f);
  expectColour(worn.first->color, {0, 0, 0, 1});
  expectColour(worn.second->color, {0.3f, 0.3f, 0.3f, 1});

  follow->iron = false;
  // The second sprite still holds the tone from the previous frame. It is put back to grey so that
  // any write to it with `iron` off would show.
  worn.second->color = {0.9f, 0.9f, 0.9f, 1};
  worn.head->color = {1, 0, 0, 1};
  h.frames(1, 1.0f / 60.0f);
  expectColour(worn.first->color, {1, 0, 0, 1});
  expectColour(worn.second->color, {0.9f, 0.9f, 0.9f, 1});
}

TEST(CompSkin, ConnectsItsJointToTheBodyOfTheHeadItHangsOn) {
  test_support::Harness h;
  SceneObject* head = h.world().createObject("Tete");
  auto* headBody = head->addComponent<platform::RigidBody>();
  SceneObject* accessory = h.world().createObject("Accessory", head);
  // The accessory has a body of its own, so the last check also tells the head's body from the
  // accessory's.
  accessory->addComponent<platform::RigidBody>();
  auto* joint = accessory->addComponent<platform::HingeJoint>();
  auto* tie = accessory->addComponent<acc::compSkin>();
  tie->hj = joint;
  // The joint starts unconnected and is tied during the first step, so `hj` has to be assigned
  // before that step.
  EXPECT_EQ(joint->connectedBody(), nullptr);
  h.steps(1);
  EXPECT_EQ(joint->connectedBody(), headBody);
}

// A fighter's skeleton for the turning components: the hub on the root (switched off, so the test
// writes its direction), a head, and on the head an accessory whose picture has two sprites.
struct Wearer {
  core::PlayerDirection* hub;
  SceneObject* accessory;
  Sprite* picture;
  Sprite* pictureBack;
};

Wearer makeWearer(platform::World& w) {
  Wearer out{};
  SceneObject* root = w.createObject("Player1");
  out.hub = root->addComponent<core::PlayerDirection>();
  // This has to happen before the first step, or the hub could replace the direction a test has
  // written.
  out.hub->setEnabled(false);
  SceneObject* head = w.createObject("Tete", root);
  out.accessory = w.createObject("Accessory", head);
  // The sprites sit one level below the accessory and the hub two levels above it, so a turning
  // component must search both down and up the hierarchy to find what it needs.
  SceneObject* drawing = w.createObject("Cap", out.accessory);
  out.picture = drawing->addComponent<Sprite>(platform::SpriteShape::Circle, Vec2{1, 1}, Color{});
  out.pictureBack = drawing->addComponent<Sprite>(platform::SpriteShape::Circle, Vec2{1, 1}, Color{});
  return out;
}

TEST(DirAdapatSkin, MirrorsWhileSteeredLeftAndKeepsItsStateAtXZero) {
  test_support::Harness h;
  Wearer f = makeWearer(h.world());
  auto* turn = f.accessory->addComponent<acc::dirAdapatSkin>();
  struct Case {
    Vec2 direction;
    bool mirrored;
  };
  // The rows share one component and their order matters: a row with x = 0 expects the state left
  // by the row before it. {0, 1} stays mirrored after {-1, 0}, while {0, -1} stays unmirrored
  // after {0.3, -1}. The row with x = -0.01 shows that there is no dead zone around zero, unlike
  // in SkinOrientation.
  const Case sequence[] = {
      {{0, 0}, false},    {{-1, 0}, true},       {{0, 0}, true},   {{0, 1}, true},
      {{0.3f, -1}, false}, {{0, -1}, false},     {{-0.01f, 1}, true}, {{0, 0}, true},
  };
  for (const Case& c : sequence) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction.x << ", " << c.direction.y);
    f.hub->direction = c.direction;
    h.steps(1);
    EXPECT_EQ(f.picture->flipX, c.mirrored);
    EXPECT_EQ(f.pictureBack->flipX, c.mirrored);  // the whole picture turns
    EXPECT_FALSE(f.picture->flipY);
  }
  // Neither field was assigned by the test: the component found the hub on the fighter and the
  // first of the two sprites by itself.
  EXPECT_EQ(turn->dir.get(), f.hub);
  EXPECT_EQ(turn->sp, f.picture);
}

struct Orientation {
  float orientation;
  bool xy, reverse;
};

// Facing checks come 0.7 s after the start (which is in the first step), then every 0.4 s.
void untilFirstCheck(test_support::Harness& h) { h.steps(static_cast<int>(0.7f / kStep) + 1); }
// 0.4 / 0.02 is 20 steps. The first check falls on step 36, one starting step plus 35 of waiting,
// and later ones on 56, 76 and so on. A direction written straight after one of these helpers is
// therefore seen by exactly one check in the next call.
void untilNextCheck(test_support::Harness& h) { h.steps(static_cast<int>(0.4f / kStep)); }

// The hub's direction is not set here, so the weight is 0. That is below the 0.1 threshold, which
// flips the normal variant and leaves the reversed one unflipped. `xy` moves the flip from the X
// axis to the Y axis.
TEST(SkinOrientation, StartsFlippedInTheNormalVariantAndUnflippedInTheReversedOne) {
  const Orientation variants[] = {{1, false, false}, {1, true, false}, {-1, false, true}};
  for (const Orientation& v : variants) {
    SCOPED_TRACE(testing::Message() << "xy " << v.xy << " reverse " << v.reverse);
    test_support::Harness h;
    Wearer f = makeWearer(h.world());
    auto* turn = f.accessory->addComponent<acc::SkinOrientation>();
    turn->orientation = v.orientation;
    turn->xy = v.xy;
    turn->reverse = v.reverse;
    h.steps(30);  // 0.6 s: no check yet
    EXPECT_FALSE(f.picture->flipX || f.picture->flipY);
    // This reaches step 36, the first check.
    h.steps(6);
    const bool flipped = !v.reverse;
    EXPECT_EQ(f.picture->flipX, flipped && !v.xy);
    EXPECT_EQ(f.picture->flipY, flipped && v.xy);
    EXPECT_EQ(f.pictureBack->flipX, f.picture->flipX);
    EXPECT_EQ(f.pictureBack->flipY, f.picture->flipY);
    EXPECT_EQ(turn->dir.get(), f.hub);  // found on the wearer when not authored
  }
}

TEST(SkinOrientation, KeepsTheLastFacingWhenTheFighterStops) {
  struct Case {
    const char* what;
    Orientation v;
    bool flippedRight, flippedLeft;
  };
  // The weight is `orientation` times the direction's x. The normal variant flips below 0.1 and
  // unflips above it; the reversed one does the opposite. For "normal, weight -1", moving right
  // gives -1 and flips, and moving left at x = -0.8 gives 0.8 and unflips.
  const Case cases[] = {
      {"normal, weight 1", {1, false, false}, false, true},
      {"normal, weight -1", {-1, false, false}, true, false},
      {"reversed, weight -1", {-1, false, true}, false, true},
      {"reversed, weight 1", {1, false, true}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::Harness h;
    Wearer f = makeWearer(h.world());
    auto* turn = f.accessory->addComponent<acc::SkinOrientation>();
    turn->orientation = c.v.orientation;
    turn->reverse = c.v.reverse;
    f.hub->direction = {1, 0};
    untilFirstCheck(h);
    EXPECT_EQ(f.picture->flipX, c.flippedRight);
    f.hub->direction = {-0.8f, 0.6f};
    untilNextCheck(h);
    EXPECT_EQ(f.picture->flipX, c.flippedLeft);
    // A zero direction is not taken over: the component keeps the last one that was not zero, so x
    // is still -0.8 after two more checks.
    f.hub->direction = {0, 0};  // stands still after moving left
    untilNextCheck(h);
    untilNextCheck(h);
    EXPECT_EQ(f.picture->flipX, c.flippedLeft);
    EXPECT_FLOAT_EQ(turn->direction.x, -0.8f);
    // Straight up is a real direction although its x is 0, so it replaces the remembered one.
    // Weight 0 lies below 0.1, hence flipped in the normal variant and unflipped in the reversed
    // one, whatever the facing was before.
    f.hub->direction = {0, 1};  // straight up: weight 0
    untilNextCheck(h);
    EXPECT_EQ(f.picture->flipX, !c.v.reverse);
  }
}

TEST(SkinOrientation, AWeightOfExactly0Point1ChangesNothing) {
  // Both starting states are needed: with one alone, a check that did write a flip could happen to
  // write the state already there.
  for (bool startFlipped : {false, true}) {
    SCOPED_TRACE(startFlipped);
    test_support::Harness h;
    Wearer f = makeWearer(h.world());
    auto* turn = f.accessory->addComponent<acc::SkinOrientation>();
    f.picture->flipX = f.pictureBack->flipX = startFlipped;
    // The comparison is strict on both sides, so 0.1 itself neither flips nor unflips, even over
    // the two checks that follow.
    f.hub->direction = {0.1f, 0.0f};
    untilFirstCheck(h);
    untilNextCheck(h);
    EXPECT_EQ(f.picture->flipX, startFlipped);
    // Just above the threshold the normal variant unflips, which also shows that the checks were
    // running all along.
    f.hub->direction = {0.11f, 0.0f};
    untilNextCheck(h);
    EXPECT_FALSE(f.picture->flipX);
    EXPECT_FLOAT_EQ(turn->direction.x, 0.11f);
  }
}

// SkinDistrib on four bare heads, with a list of `listLength` templates that each make a marked copy.
struct Distrib {
  std::array<SceneObject*, 4> heads{};
  acc::SkinDistrib* distrib = nullptr;
};

const platform::Template& markedTemplate(int number) {
  // The list is static so that a number keeps the same template across tests, and tests compare
  // the addresses. It holds pointers, so a returned reference stays valid while the vector grows.
  // The builder function does nothing, since a copy is recognised by `madeBy()` alone.
  static std::vector<const platform::Template*> made;
  while (static_cast<int>(made.size()) <= number) {
    const int n = static_cast<int>(made.size());
    made.push_back(platform::TemplateRegistry::global().add("TestAccessory" + std::to_string(n), [](SceneObject&) {}));
  }
  return *made[static_cast<std::size_t>(number)];
}

Distrib makeDistrib(platform::World& w, int listLength) {
  Distrib out;
  for (std::size_t k = 0; k < out.heads.size(); ++k) {
    out.heads[k] = w.createObject("Tete");
    // The heads get different places, (0, 2), (3, 3), (6, 4) and (9, 5), so a copy put at the
    // wrong head fails the position checks.
    out.heads[k]->transform().setPosition({static_cast<float>(k) * 3.0f, 2.0f + static_cast<float>(k), 0.0f});
  }
  out.distrib = w.createObject("SkinDistrib")->addComponent<acc::SkinDistrib>();
  // Entry 0 is a real template too: number 1 must still place nothing.
  for (int k = 0; k < listLength; ++k) out.distrib->SkinList.push_back(&markedTemplate(k + 1));
  // The head references are set before the first step, because the placing happens there.
  out.distrib->tete1 = out.heads[0]->ref();
  out.distrib->tete2 = out.heads[1]->ref();
  out.distrib->tete3 = out.heads[2]->ref();
  out.distrib->tete4 = out.heads[3]->ref();
  return out;
}

TEST(SkinDistrib, PlacesAccessoriesOnlyForNumbers2ToTheListLength) {
  constexpr int kListLength = 41;
  struct Case {
    const char* what;
    std::array<int, 4> numbers;
    std::array<int, 4> placed;  // the template number placed on each head, 0 for nothing
  };
  // Number n takes list entry n - 1, which makeDistrib fills with template n; so 17 in a slot must
  // give a copy of template 17. Both ends of the range are tried: 2 and 41 place something, 1 and
  // 42 do not.
  const Case cases[] = {
      {"1 none, 0, negative, above the list", {1, 0, -3, kListLength + 1}, {0, 0, 0, 0}},
      {"the first and the last of the list", {2, kListLength, 2, 3}, {2, kListLength, 2, 3}},
      {"mixed", {17, 1, kListLength + 10, 40}, {17, 0, 0, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::Harness h;
    platform::World& w = h.world();
    // The store's object carries the name from the game settings, and the `con` check below
    // confirms that the distributor found this very component.
    auto* gm = w.createObject(std::string(core::settings::kGameManagerObject))->addComponent<core::GameManager>();
    // The four letters stand in slot order: B goes to the first head, then R, G and P.
    gm->AccesorieB = c.numbers[0];
    gm->AccesorieR = c.numbers[1];
    gm->AccesorieG = c.numbers[2];
    gm->AccesorieP = c.numbers[3];
    Distrib d = makeDistrib(w, kListLength);
    h.steps(1);
    EXPECT_EQ(d.distrib->con.get(), gm);
    for (std::size_t k = 0; k < d.heads.size(); ++k) {
      SCOPED_TRACE(k + 1);
      const auto& children = d.heads[k]->transform().children();
      if (c.placed[k] == 0) {
        EXPECT_TRUE(children.empty());
        continue;
      }
      ASSERT_EQ(children.size(), 1u);
      SceneObject& copy = children[0]->object();
      // Comparing the template's address proves which list entry was used; the copies are
      // otherwise alike.
      EXPECT_EQ(copy.madeBy(), &markedTemplate(c.placed[k]));
      const platform::Vec3 head = d.heads[k]->transform().position(), at = copy.transform().position();
      EXPECT_FLOAT_EQ(at.x, head.x);
      EXPECT_FLOAT_EQ(at.y, head.y);
      EXPECT_FLOAT_EQ(at.z, -0.025f);
    }
    // These instances are static and would carry over into the next case, and into the test that
    // needs no store at all.
    core::GameManager::instance.reset();
    core::AdManager::Instance.reset();
  }
}

TEST(SkinDistrib, AShorterListEndsTheNumbersEarlierAndAMissingHeadIsSkipped) {
  test_support::Harness h;
  platform::World& w = h.world();
  auto* gm = w.createObject(std::string(core::settings::kGameManagerObject))->addComponent<core::GameManager>();
  // With five entries, 5 is the last valid number and 6 the first beyond the list.
  gm->AccesorieB = 5;
  gm->AccesorieR = 6;
  gm->AccesorieG = 5;
  gm->AccesorieP = 2;
  Distrib d = makeDistrib(w, 5);
  // This slot's number, 5, is valid, so the missing head is the sole reason nothing is placed
  // there. The fourth head must still get its accessory, which shows that the loss skips one slot
  // and does not stop the rest.
  w.destroy(d.heads[2]);  // an absent fighter's head, removed before the start
  h.steps(1);
  EXPECT_EQ(d.heads[0]->transform().children().size(), 1u);
  EXPECT_TRUE(d.heads[1]->transform().children().empty());
  EXPECT_EQ(d.heads[3]->transform().children().size(), 1u);
  core::GameManager::instance.reset();
  core::AdManager::Instance.reset();
}

TEST(SkinDistrib, WithoutTheSettingsStoreNothingIsPlaced) {
  test_support::Harness h;
  Distrib d = makeDistrib(h.world(), 41);
  h.steps(1);
  // The component must start without a store, leave `con` empty and place nothing, although its
  // list and heads are complete.
  EXPECT_FALSE(d.distrib->con);
  for (SceneObject* head : d.heads) EXPECT_TRUE(head->transform().children().empty());
}

}  // namespace
