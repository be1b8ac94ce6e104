// The accessories' pictures and templates: numbers and names, what a drawing is made of, that no
// two are alike, that a picture that never turns is symmetric, and that each template carries the
// components its picture needs and nothing that would touch the fight's physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "core/fighter/articulation.hpp"
#include "core/fighter/colour_settings.hpp"
#include "menus/accessories/dir_adapat_skin.hpp"
#include "menus/accessories/get_color.hpp"
#include "menus/accessories/skin_orientation.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/accessories/accessory_art.hpp"
#include "scenes/accessories/accessory_templates.hpp"
#include "scenes/fighter/fighter_template.hpp"
#include "tests/support/harness.hpp"

namespace {

namespace art = scenes::accessories;
namespace acc = menus::accessories;
using platform::SceneObject;
using platform::Sprite;

// Base sorting order handed to every drawing; each sprite must land in 20 to 49, the thirty orders
// from this base.
constexpr int kOrder = 20;
// Number 1 is a valid choice that has a name but no picture; the others lie outside the list. The
// two integer extremes cover range checks made by arithmetic, since INT_MIN - 1 and INT_MAX + 1
// would overflow.
constexpr int kNotDrawn[] = {1, 0, -1, art::kAccessoryCount + 1, 1000, INT_MIN, INT_MAX};

TEST(AccessoryArt, NamesForNoneAndEveryDrawnNumberAndNothingOutside) {
  EXPECT_EQ(art::accessoryName(1), "None");
  std::set<std::string> names;
  for (int number = 2; number <= art::kAccessoryCount; ++number) {
    const std::string name(art::accessoryName(number));
    EXPECT_FALSE(name.empty()) << number;
    // Inserting into a set reports false for a value already held, so a repeated name fails at its
    // second number.
    EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
  }
  for (int number : {0, -1, art::kAccessoryCount + 1, INT_MIN, INT_MAX}) EXPECT_TRUE(art::accessoryName(number).empty());
}

TEST(AccessoryArt, NothingIsDrawnForNoneOrANumberOutsideTheList) {
  test_support::Harness h;
  SceneObject* parent = h.world().createObject("Tete");
  for (int number : kNotDrawn) {
    SCOPED_TRACE(number);
    EXPECT_EQ(art::drawAccessory(h.world(), *parent, number, kOrder), nullptr);
    EXPECT_EQ(art::accessoryTurn(number), art::AccessoryTurn::None);
  }
  // All the refused numbers shared this parent, so one check at the end shows that none of them
  // left an object behind.
  EXPECT_TRUE(parent->transform().children().empty());
}

// What a picture looks like, sprite by sprite, for telling drawings apart.
std::vector<float> signature(const SceneObject& picture) {
  // Nine floats per sprite, then two for each of its points, in component order. Only sprites on
  // the picture object itself count, so two drawings that differ just in their rims compare as
  // equal. Sorting order is left out too.
  std::vector<float> out;
  for (const Sprite* s : picture.getComponents<Sprite>()) {
    out.insert(out.end(), {static_cast<float>(s->shape), s->color.r, s->color.g, s->color.b, s->color.a, s->offset.x,
                           s->offset.y, s->size.x, s->size.y});
    for (platform::Vec2 p : s->points) out.insert(out.end(), {p.x, p.y});
  }
  return out;
}

TEST(AccessoryArt, EveryNumberDrawsOnePictureObjectAroundTheHeadInItsOwnOrderRange) {
  test_support::Harness h;
  std::set<std::vector<float>> drawings;
  for (int number = 2; number <= art::kAccessoryCount; ++number) {
    SCOPED_TRACE(art::accessoryName(number));
    // A fresh parent for each number keeps the pictures apart; it is never moved or scaled, so the
    // world bounds measured below can be read as head units.
    SceneObject* parent = h.world().createObject("Tete");
    SceneObject* picture = art::drawAccessory(h.world(), *parent, number, kOrder);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, art::accessoryName(number));
    EXPECT_EQ(picture->transform().parent(), &parent->transform());
    const platform::Vec3 at = picture->transform().localPosition();
    EXPECT_EQ(at.x, 0.0f);
    EXPECT_EQ(at.y, 0.0f);
    // At most one child: the rims, at the picture's origin (mirroring turns them with it) and
    // marked as outline, so the fight's outline option reaches them.
    ASSERT_LE(picture->transform().children().size(), 1u);
    // The loop body is skipped for a picture without rims, which is allowed.
    for (const platform::Transform* child : picture->transform().children()) {
      EXPECT_EQ(child->object().name, core::colour_settings::kOutlineName);
      EXPECT_NE(child->object().getComponent<core::Articulation>(), nullptr);
      EXPECT_EQ(child->localPosition().x, 0.0f);
      EXPECT_EQ(child->localPosition().y, 0.0f);
      EXPECT_FALSE(child->object().getComponents<Sprite>().empty());
    }
    // Unlike the signature, this takes in the rims as well, so the order range and the size limits
    // hold for everything drawn.
    const std::vector<Sprite*> sprites = picture->getComponentsInChildren<Sprite>(true);
    ASSERT_FALSE(sprites.empty());
    // Starts inside out, so the first sprite's bounds replace all four values.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Sprite* s : sprites) {
      EXPECT_GE(s->sortingOrder, kOrder);
      EXPECT_LT(s->sortingOrder, kOrder + 30);
      platform::Rect r;  // world units: y is the bottom edge
      ASSERT_TRUE(s->worldBounds(r));
      left = std::min(left, r.left());
      right = std::max(right, r.right());
      bottom = std::min(bottom, r.y);
      top = std::max(top, r.y + r.height);
    }
    // Head units: worn on and around a head of radius 0.5, hats reaching up to about two radii.
    EXPECT_GE(left, -1.1f);
    EXPECT_LE(right, 1.1f);
    EXPECT_GE(bottom, -0.8f);
    EXPECT_LE(top, 1.5f);
    // This is the area of the box around all the sprites: 0.2 x 0.2 gives 0.04 and fails, 0.3 x
    // 0.2 gives 0.06 and passes.
    EXPECT_GT((right - left) * (top - bottom), 0.05f) << "too small to see on a fighter";
    // The set outlives the loop, so each picture is compared with every one before it.
    EXPECT_TRUE(drawings.insert(signature(*picture)).second) << "drawn like another accessory";
  }
}

TEST(AccessoryArt, PicturesThatNeverTurnAreSymmetric) {
  test_support::Harness h;
  // Counts the pictures really checked; without it the test would pass if every accessory turned
  // and the loop skipped them all.
  int symmetric = 0;
  for (int number = 2; number <= art::kAccessoryCount; ++number) {
    if (art::accessoryTurn(number) != art::AccessoryTurn::None) continue;
    SCOPED_TRACE(art::accessoryName(number));
    ++symmetric;
    SceneObject* parent = h.world().createObject("Tete");
    SceneObject* picture = art::drawAccessory(h.world(), *parent, number, kOrder);
    float left = 1e9f, right = -1e9f;
    for (const Sprite* s : picture->getComponents<Sprite>()) {
      platform::Rect r;
      s->worldBounds(r);
      left = std::min(left, r.left());
      right = std::max(right, r.right());
    }
    // Compares only the outermost edges, not the shapes between them: -0.50 and 0.52 pass, -0.50
    // and 0.54 do not.
    EXPECT_NEAR(-left, right, 0.03f);
  }
  EXPECT_GT(symmetric, 0);
}

TEST(AccessoryArt, TintedSpritesBelongToThePictureAndATonePairsWithAHeadColour) {
  test_support::Harness h;
  // Both kinds of tint must turn up at least once, or the conditional checks in the loop could
  // pass without having run.
  int headOnly = 0, withTone = 0;
  for (int number = 2; number <= art::kAccessoryCount; ++number) {
    SCOPED_TRACE(art::accessoryName(number));
    SceneObject* parent = h.world().createObject("Tete");
    SceneObject* picture = art::drawAccessory(h.world(), *parent, number, kOrder);
    const art::AccessoryTint tint = art::accessoryTint(*picture, number);
    const std::vector<Sprite*> sprites = picture->getComponents<Sprite>();
    // Compares pointers, not looks: the tint must name sprites of this very picture object, and
    // one on its rim child would fail.
    auto ofPicture = [&](const Sprite* s) { return std::find(sprites.begin(), sprites.end(), s) != sprites.end(); };
    if (tint.headColour) {
      EXPECT_TRUE(ofPicture(tint.headColour));
    }
    if (tint.tone) {
      EXPECT_TRUE(ofPicture(tint.tone));
      // A tone never stands alone: it needs a head colour, and on a different sprite.
      EXPECT_NE(tint.headColour, nullptr);
      EXPECT_NE(tint.tone, tint.headColour);
    }
    headOnly += tint.headColour && !tint.tone;
    withTone += tint.tone != nullptr;
    // Another number's table does not name this picture's sprites.
    EXPECT_EQ(art::accessoryTint(*picture, 1).headColour, nullptr);
  }
  EXPECT_GT(headOnly, 0);
  EXPECT_GT(withTone, 0);
}

TEST(AccessoryTemplates, ScaledToTheFightersHead) {
  test_support::Harness h;
  SceneObject* fighter = h.spawn(scenes::fighterTemplate(), {0, 0});
  SceneObject* head = fighter->findChild("Tete");
  ASSERT_NE(head, nullptr);
  auto* collider = head->getComponent<platform::CircleCollider>();
  ASSERT_NE(collider, nullptr);
  // Pictures are drawn for a head of radius 0.5, so the scale must bring that to the collider's
  // radius; a scale of 0.8, say, would need a radius of 0.4. Changing the fighter's head size
  // means changing the scale with it.
  EXPECT_FLOAT_EQ(collider->radius(), 0.5f * art::kHeadScale);
}

// Places a copy of each template under a head and compares its components with what the drawing
// functions report for the same number, so the expected tint and turn are not listed a second time
// here.
TEST(AccessoryTemplates, OnePerNumberWithTheComponentsItsPictureNeedsAndNoPhysics) {
  const auto& templates = art::accessoryTemplates();
  // Must stop the test on a mismatch, because the loop below indexes up to the last number.
  ASSERT_EQ(templates.size(), static_cast<std::size_t>(art::kAccessoryCount));
  EXPECT_EQ(templates[0], nullptr);  // number 1: none
  test_support::Harness h;
  for (int number = 2; number <= art::kAccessoryCount; ++number) {
    SCOPED_TRACE(art::accessoryName(number));
    // Numbers start at 1 and slots at 0, so number 2 is in slot 1.
    const platform::Template* t = templates[static_cast<std::size_t>(number - 1)];
    ASSERT_NE(t, nullptr);
    SceneObject* head = h.world().createObject("Tete");
    SceneObject* copy = h.world().instantiateUnder(*t, head);
    EXPECT_FLOAT_EQ(copy->transform().localScale().x, art::kHeadScale);
    EXPECT_FLOAT_EQ(copy->transform().localScale().y, art::kHeadScale);
    // The scale and the behaviour components sit on the copy's root, with the picture as its only
    // child; the next line indexes that child, hence the assert.
    ASSERT_EQ(copy->transform().children().size(), 1u);
    SceneObject& picture = copy->transform().children()[0]->object();
    EXPECT_EQ(picture.name, art::accessoryName(number));

    // Looked up in the copy, not the template, so the sprite pointers compared below must refer to
    // the copy's own picture.
    const art::AccessoryTint tint = art::accessoryTint(picture, number);
    auto* colour = copy->getComponent<acc::getColor>();
    EXPECT_EQ(colour != nullptr, tint.headColour != nullptr);
    if (colour) {
      // There are two slots even without a tone; the second is then null and iron is false.
      ASSERT_EQ(colour->sp.size(), 2u);
      EXPECT_EQ(colour->sp[0], tint.headColour);
      EXPECT_EQ(colour->sp[1], tint.tone);
      EXPECT_EQ(colour->iron, tint.tone != nullptr);
      EXPECT_FALSE(colour->particle);
    }
    const art::AccessoryTurn turn = art::accessoryTurn(number);
    // Each turn kind asks for its own component and rules out the other, so a picture that never
    // turns must carry neither.
    EXPECT_EQ(copy->getComponent<acc::dirAdapatSkin>() != nullptr, turn == art::AccessoryTurn::AtOnce);
    auto* lagging = copy->getComponent<acc::SkinOrientation>();
    EXPECT_EQ(lagging != nullptr, turn == art::AccessoryTurn::Lagging);
    if (lagging) {
      // Drawn facing +x: kept as drawn until the wearer goes left.
      EXPECT_TRUE(lagging->reverse);
      EXPECT_FLOAT_EQ(lagging->orientation, -1.0f);
    }
    // These searches start at the copy's root and go down through its children, so a body,
    // collider or joint on the picture would be found too.
    EXPECT_TRUE(copy->getComponentsInChildren<platform::RigidBody>(true).empty());
    EXPECT_TRUE(copy->getComponentsInChildren<platform::Collider>(true).empty());
    EXPECT_TRUE(copy->getComponentsInChildren<platform::Joint>(true).empty());
  }
}

}  // namespace
