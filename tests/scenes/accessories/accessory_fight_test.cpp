// Accessories in the real fight scene: the store's choices appear on the fighters' heads, coloured
// from the head and turned with the fighter, follow the head as it moves, and leave the fight's
// physics exactly as it is without them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/ads/ad_manager.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/store/game_manager.hpp"
#include "menus/accessories/derived_tone.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/accessories/accessory_art.hpp"
#include "scenes/accessories/accessory_templates.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "tests/support/harness.hpp"

namespace {

namespace art = scenes::accessories;
using platform::SceneObject;

constexpr int kSword = 1;
// In slot order: index i here matches slot i in the store's arrays.
constexpr const char* kFighters[4] = {"Player1", "Player2", "Player3", "Player4"};

// A fight scene of four computer fighters on map 0 with the given accessories (slots 1 to 4).
std::unique_ptr<test_support::Harness> loadFight(std::array<int, 4> accessories, uint64_t seed = 7) {
  auto h = std::make_unique<test_support::Harness>();
  // The generator is shared by the whole process, so it is seeded before the scene is built; two
  // calls with the same seed then start from the same state.
  platform::random().setSeed(seed);
  scenes::registerScenes(h->world());
  h->loadScene(scenes::fight::kSceneNumber);
  // The store is available once the scene is loaded. Its settings have to be written between
  // loading and the first step, because the fighters and their accessories are set up from them
  // when the scene starts.
  core::GameManager& gm = *core::GameManager::instance;
  for (int i = 0; i < 4; ++i) {
    gm.TypePl[static_cast<std::size_t>(i)] = 3;
    // Each fighter is a team of its own, which gives the four heads different team colours.
    gm.TeamPl[static_cast<std::size_t>(i)] = i;
    gm.weaponOf(i) = kSword;
    gm.accessoryOf(i) = accessories[static_cast<std::size_t>(i)];
  }
  gm.Mode = 4;
  gm.map = 0;
  gm.RandomSameWeapon = false;
  return h;
}

// The stores are static and outlive a harness, so each test ends with this call; otherwise its
// choices would leak into the next fight.
void resetStores() {
  core::GameManager::instance.reset();
  core::AdManager::Instance.reset();
}

core::PlayerDirection* hubOf(const platform::World& w, const char* name) {
  // Gives null for a fighter that is not in the scene. Callers assert the hub and its `tete`
  // before following them.
  SceneObject* o = w.find(name, true);
  return o ? o->getComponent<core::PlayerDirection>() : nullptr;
}

// The accessory copies on a head (children made by an accessory template).
std::vector<SceneObject*> accessoriesOn(const SceneObject& head) {
  std::vector<SceneObject*> out;
  // Copies are recognised by the template that made them, not by name, so the head's other
  // children are passed over. The list can hold null entries, and these must not match an object
  // that came from no template.
  const auto& templates = art::accessoryTemplates();
  for (platform::Transform* child : head.transform().children())
    for (const platform::Template* t : templates)
      if (t && child->object().madeBy() == t) out.push_back(&child->object());
  return out;
}

TEST(AccessoriesInAFight, EachFighterWearsItsOwnOnItsHeadColouredFromTheHead) {
  // A cap (head colour and tone, turns at once), a Santa hat (own colours, turns late), a halo
  // (never turns) and a hero mask (head colour and tone).
  const std::array<int, 4> chosen = {2, 14, 21, 37};
  auto h = loadFight(chosen);
  h->steps(60);  // started, coloured (0.1 s), the countdown running
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(kFighters[i]);
    core::PlayerDirection* hub = hubOf(h->world(), kFighters[i]);
    ASSERT_TRUE(hub && hub->tete);
    SceneObject& head = hub->tete->object();
    const std::vector<SceneObject*> worn = accessoriesOn(head);
    ASSERT_EQ(worn.size(), 1u);
    const int number = chosen[static_cast<std::size_t>(i)];
    // Accessory numbers count from 1 and the list from 0: the cap, number 2, is entry 1.
    EXPECT_EQ(worn[0]->madeBy(), art::accessoryTemplates()[static_cast<std::size_t>(number - 1)]);
    // The nesting is head, template copy, picture, rims; the tests below walk down it by first
    // child.
    ASSERT_EQ(worn[0]->transform().children().size(), 1u);
    SceneObject& picture = worn[0]->transform().children()[0]->object();
    EXPECT_EQ(picture.name, art::accessoryName(number));
    // Coloured from the head's own (team-coloured) sprite.
    const platform::Color headColour = head.getComponent<platform::Sprite>()->color;
    const art::AccessoryTint tint = art::accessoryTint(picture, number);
    // Either sprite may be absent from the tint, as for an accessory that keeps its own colours,
    // so both are checked for null. Where present, the colours must match exactly.
    if (tint.headColour) {
      EXPECT_EQ(tint.headColour->color, headColour);
    }
    if (tint.tone) {
      EXPECT_EQ(tint.tone->color, menus::accessories::derivedTone(headColour));
    }
  }
  resetStores();
}

TEST(AccessoriesInAFight, TheirRimsTakeTheWearersOutline) {
  struct Case {
    int outline;  // 0 none, 1 black, 2 white
    bool rims;
    platform::Color colour;
  };
  // Fighters 1 and 3 wear the same cap with different outlines, so the expected rims can come from
  // the wearer alone, not from the accessory.
  const Case cases[4] = {{0, false, {}}, {2, true, {1.0f, 1.0f, 1.0f, 1.0f}}, {1, true, {0.0f, 0.0f, 0.0f, 1.0f}},
                         {2, true, {1.0f, 1.0f, 1.0f, 1.0f}}};
  auto h = loadFight({2, 14, 2, 21});  // a cap, a Santa hat, a cap, a halo: all rimmed
  for (int i = 0; i < 4; ++i) core::GameManager::instance->outlineOf(i) = cases[i].outline;
  h->steps(5);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(kFighters[i]);
    core::PlayerDirection* hub = hubOf(h->world(), kFighters[i]);
    ASSERT_TRUE(hub && hub->tete);
    const std::vector<SceneObject*> worn = accessoriesOn(hub->tete->object());
    ASSERT_EQ(worn.size(), 1u);
    SceneObject& picture = worn[0]->transform().children()[0]->object();
    const auto& rims = picture.transform().children();
    // The rims share one child object, which may hold several sprites; with no outline the object
    // is not made at all.
    ASSERT_EQ(rims.size(), cases[i].rims ? 1u : 0u);
    for (const platform::Transform* rim : rims) {
      // Without this, a rim object with no sprites would pass the loop below unnoticed.
      ASSERT_FALSE(rim->object().getComponents<platform::Sprite>().empty());
      for (const platform::Sprite* sprite : rim->object().getComponents<platform::Sprite>())
        EXPECT_EQ(sprite->color, cases[i].colour);
    }
  }
  resetStores();
}

TEST(AccessoriesInAFight, NoneZeroNegativeAndNumbersAboveTheListPlaceNothing) {
  auto h = loadFight({1, 0, -4, art::kAccessoryCount + 1});
  h->steps(5);
  for (const char* name : kFighters) {
    core::PlayerDirection* hub = hubOf(h->world(), name);
    ASSERT_TRUE(hub && hub->tete) << name;
    EXPECT_TRUE(accessoriesOn(hub->tete->object()).empty()) << name;
  }
  resetStores();
}

TEST(AccessoriesInAFight, AnAbsentFightersAccessoryGoesWithIt) {
  // The scene is built by hand because loadFight would make all four slots computer fighters.
  auto h = std::make_unique<test_support::Harness>();
  scenes::registerScenes(h->world());
  h->loadScene(scenes::fight::kSceneNumber);
  core::GameManager& gm = *core::GameManager::instance;  // the store's defaults: slots 1 and 2 fight
  // The absent slots get an accessory too, so that there is something to be removed with them.
  for (int i = 0; i < 4; ++i) gm.accessoryOf(i) = 5;
  h->steps(5);
  EXPECT_EQ(h->world().find("Player3", true), nullptr);
  EXPECT_EQ(h->world().find("Player4", true), nullptr);
  for (const char* name : {"Player1", "Player2"}) {
    core::PlayerDirection* hub = hubOf(h->world(), name);
    ASSERT_TRUE(hub && hub->tete) << name;
    EXPECT_EQ(accessoriesOn(hub->tete->object()).size(), 1u) << name;
  }
  h->steps(1);  // the removed fighters' objects are freed
  int pictures = 0;
  // Counts by picture name over the whole world, not under the heads, so a copy left behind by a
  // removed fighter would be found wherever it hangs: four choices, two pictures.
  for (const auto& o : h->world().objects()) pictures += !o->destroyed() && o->name == art::accessoryName(5);
  EXPECT_EQ(pictures, 2);
  resetStores();
}

TEST(AccessoriesInAFight, TheyFollowTheHeadAndTurnWithTheFighter) {
  const std::array<int, 4> chosen = {2, 2, 37, 37};  // all turning at once
  auto h = loadFight(chosen);
  // The copies are made when the scene starts, so a few steps must pass before their pointers can
  // be gathered.
  h->steps(5);
  struct Watched {
    core::PlayerDirection* hub;
    SceneObject* head;
    SceneObject* copy;
    platform::Sprite* picture;
    // Zero means no earlier direction, so the facing is not judged on the first watched step.
    float previousX;
  };
  std::vector<Watched> watched;
  for (const char* name : kFighters) {
    core::PlayerDirection* hub = hubOf(h->world(), name);
    ASSERT_TRUE(hub && hub->tete);
    SceneObject* head = &hub->tete->object();
    std::vector<SceneObject*> worn = accessoriesOn(*head);
    ASSERT_EQ(worn.size(), 1u);
    auto* picture = worn[0]->transform().children()[0]->object().getComponent<platform::Sprite>();
    watched.push_back({hub, head, worn[0], picture, 0.0f});
  }
  std::vector<platform::Vec3> start;
  for (const Watched& w : watched) start.push_back(w.head->transform().position());
  float furthest = 0.0f;
  int mirroredSteps = 0, unmirroredSteps = 0;
  // 600 steps are 12 s of fighting.
  for (int step = 0; step < 600; ++step) {
    h->steps(1);
    for (std::size_t k = 0; k < watched.size(); ++k) {
      Watched& w = watched[k];
      const platform::Vec3 head = w.head->transform().position(), at = w.copy->transform().position();
      // ASSERT stops at the first deviation, which would otherwise repeat on each following step.
      ASSERT_NEAR(at.x, head.x, 1e-4f) << "step " << step;
      ASSERT_NEAR(at.y, head.y, 1e-4f) << "step " << step;
      ASSERT_NEAR(at.z, -0.025f, 1e-6f);
      // Angles are compared modulo a full turn: 359.9995 against 0 gives -0.0005 and passes, where
      // a plain difference would fail.
      ASSERT_NEAR(std::remainder(w.copy->transform().rotation() - w.head->transform().rotation(), 360.0f), 0.0f,
                  1e-3f);
      furthest = std::max(furthest, std::hypot(head.x - start[k].x, head.y - start[k].y));
      // Steered the same way for two steps: the picture faces that way (the order of the bot's
      // and the accessory's step hooks may leave one step between the two).
      const float x = w.hub->direction.x;
      // A step with x = 0 is left out because the picture then keeps its old side. After a change
      // from -0.5 to 0.3 that step is skipped too, and judging resumes on the next one if x is
      // still positive.
      if (x != 0.0f && (x < 0.0f) == (w.previousX < 0.0f) && w.previousX != 0.0f) {
        EXPECT_EQ(w.picture->flipX, x < 0.0f) << "step " << step;
        for (const platform::Transform* rims : w.picture->object().transform().children())
          for (const platform::Sprite* rim : rims->object().getComponents<platform::Sprite>())
            EXPECT_EQ(rim->flipX, w.picture->flipX) << "a rim turned apart from its piece, step " << step;
        (x < 0.0f ? mirroredSteps : unmirroredSteps) += 1;
      }
      w.previousX = x;
    }
  }
  // These three checks keep the loop honest: with still heads, or fighters steering to one side,
  // its comparisons would prove little.
  EXPECT_GT(furthest, 1.0f) << "the heads hardly moved: the fight shows nothing";
  EXPECT_GT(mirroredSteps, 0);
  EXPECT_GT(unmirroredSteps, 0);
  resetStores();
}

// Every body of the four fighters, in order: positions and angles.
std::vector<float> fightersPose(const platform::World& w) {
  std::vector<float> out;
  for (const char* name : kFighters) {
    SceneObject* fighter = w.find(name, true);
    if (!fighter) continue;
    // An accessory hangs below the fighter's head, so a body on it would be listed here as well
    // and make the result three floats longer.
    for (platform::RigidBody* body : fighter->getComponentsInChildren<platform::RigidBody>(true)) {
      const platform::Vec3 p = body->object().transform().position();
      out.insert(out.end(), {p.x, p.y, body->object().transform().rotation()});
    }
  }
  return out;
}

// Both runs use loadFight's default seed and differ in the accessories alone. The poses after 400
// steps, 8 s, are compared without tolerance, so even a tiny push from an accessory, or an extra
// body in the list, fails the test.
TEST(AccessoriesInAFight, WearingThemLeavesTheFightExactlyAsItIs) {
  std::vector<float> bare, worn;
  {
    auto h = loadFight({1, 1, 1, 1});
    h->steps(400);
    bare = fightersPose(h->world());
    resetStores();
  }
  {
    auto h = loadFight({7, 12, 25, 40});
    h->steps(400);
    worn = fightersPose(h->world());
    resetStores();
  }
  // Two empty lists would compare equal, so finding no fighters has to fail here.
  ASSERT_FALSE(bare.empty());
  EXPECT_EQ(bare, worn);
}

}  // namespace
