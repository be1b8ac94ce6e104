/*
 * Builds both survival maps with one routine; a flag picks the course pieces, the ground's look
 * and the number of enemies. The scene's fighters are marked first, then come the fixed ground,
 * walls and lava, the run with its piece templates, and the marker that carries score, buttons and
 * meteors. Block droppers and enemies follow. The marker starts switched off and also serves as
 * the enemies' anchor, so enemies come in only once it is on.
 */
#include "scenes/survival/survival_maps.hpp"

#include <string>

#include "core/modes/createrrain.hpp"
#include "core/modes/meteore_apparition.hpp"
#include "core/modes/skinad.hpp"
#include "core/modes/survival_settings.hpp"
#include "core/modes/survivor_map_generation.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/maps/map_kit.hpp"
#include "scenes/survival/enemy_return.hpp"
#include "scenes/survival/survival_enemy.hpp"
#include "scenes/survival/survival_map_settings.hpp"
#include "scenes/survival/survival_pieces.hpp"
#include "weapons/shared/suiveur.hpp"

namespace scenes::survival {

namespace s = settings;
namespace ss = core::survival_settings;
namespace kit = scenes::maps::kit;
using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// The text is left unset, so the high score and end-of-run labels stay blank until something fills
// them. Order 60 draws the text over a button's face at 58.
platform::TextMesh* label(SceneObject& parent, std::string_view name, Vec3 at, float size, Color color) {
  SceneObject* o = parent.world().createObject(std::string(name), &parent);
  o->transform().setLocalPosition(at);
  auto* t = o->addComponent<platform::TextMesh>();
  t->fontSize = 10;
  t->characterSize = size;
  t->color = color;
  t->sortingOrder = 60;
  return t;
}

// A button the run finds by name under a touch: a box on the buttons' layer, hidden at first.
void button(SceneObject& parent, std::string_view name, std::string_view text, Vec3 at, Color color) {
  SceneObject* b = parent.world().createObject(std::string(name), &parent);
  b->setLayer(ss::kButtonLayer);
  b->transform().setLocalPosition(at);
  const Vec2 size{4.6f, 1.3f};
  // Kinematic, so gravity and pushes do not move the button, and the box is a trigger, so fighters
  // pass through it.
  b->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Kinematic);
  auto* box = b->addComponent<platform::BoxCollider>();
  box->setSize(size);
  box->setTrigger(true);
  auto* face = b->addComponent<platform::Sprite>(platform::SpriteShape::RoundedRectangle, size, color);
  face->cornerRadius = 0.3f;
  face->sortingOrder = 58;
  label(*b, s::kButtonLabelObject, {0.0f, 0.0f, 0.0f}, 0.7f, s::kTextColor)->text = std::string(text);
  b->setActive(false);
}

// The survival bodies: every fighter part of the scene's slots takes part in the run.
void markPlayers(platform::World& w) {
  // Takes in inactive fighters and parts too. A body that already has a skinad is left as it is,
  // so running this again adds no second one and does not turn an enemy's part into a player's.
  for (core::PlayerDirection* hub : w.findObjectsOfType<core::PlayerDirection>(true))
    for (platform::RigidBody* body : hub->object().getComponentsInChildren<platform::RigidBody>(true))
      if (!body->object().getComponent<core::skinad>()) body->object().addComponent<core::skinad>()->Player1 = true;
}

void buildMap(SceneObject& root, bool second) {
  platform::World& w = root.world();
  const CourseTemplates& pieces = courseTemplates(second);
  // Must run before the enemies are built: their bodies would otherwise be marked as Player1 here
  // and then given a second skinad by buildSurvivalEnemy.
  markPlayers(w);

  // The start ground, the walls at both ends and the lava under the whole course.
  const kit::Look ground = courseGround(second);
  const float startRight = ss::kPieceStep * 0.5f;
  // The depth comes to -4 + 9 + 1.5 = 6.5 m, which is 1.5 m more than the 5 m from the low level
  // to the bottom of the pieces.
  kit::slab(root, "StartGround", s::kStartLeft, startRight, s::kLowTop, s::kLowTop - s::kPieceBottom + 1.5f, ground);
  // The centre lies 1 m outside the course and the wall is 2 m wide, so its inner face stands
  // exactly at the course's end. Centred at 20 and 60 high, it spans -10 to 50.
  kit::box(root, "LeftWall", {s::kStartLeft - 1.0f, 20.0f}, {2.0f, 60.0f}, ground);
  kit::box(root, "RightWall", {s::kCourseRight + 1.0f, 20.0f}, {2.0f, 60.0f}, ground);
  const float lavaLeft = s::kStartLeft, lavaRight = s::kCourseRight;
  // The centre is 2 m below kLavaTop and the height 4, so the surface lies at -7. Across, the
  // centre is 134 and the width 332.
  kit::lava(root, {(lavaLeft + lavaRight) * 0.5f, s::kLavaTop - 2.0f}, {lavaRight - lavaLeft, 4.0f});

  // The run.
  SceneObject* runObject = w.createObject(std::string(s::kRunObject), &root);
  auto* run = runObject->addComponent<core::SurvivorMapGeneration>();
  // The run gets templates here, not objects, and makes its pieces from them.
  run->EscalierMonte = pieces.rise;
  run->EscalierStable = pieces.level;
  run->EscalierDescend = pieces.fall;
  run->Propulseur = pieces.launcher;
  run->Plateform = pieces.platform;
  run->highScore = label(root, s::kHighScoreObject, {-9.0f, 7.0f, 0.0f}, 1.0f, s::kScoreColor)->ref<platform::TextMesh>();

  // The score marker follows the player's head and carries the score, the end-of-run texts and
  // buttons and the meteor dropper.
  SceneObject* marker = w.createObject(std::string(s::kScoreMarkerObject), &root);
  auto* follow = marker->addComponent<weapons::suiveur>();
  follow->speed = s::kMarkerSpeed;
  follow->delay = s::kMarkerHeight;
  run->ScoreNav.push_back(follow->ref<platform::Component>());
  // The run holds the marker as a plain Component, and this function supplies the real type. The
  // cast holds only while the components in ScoreNav are suiveurs; another type there would be
  // undefined behaviour.
  run->aimMarker = [](platform::Component& m, SceneObject& target) {
    static_cast<weapons::suiveur&>(m).Joueur = target.ref();
  };
  auto* score = label(*marker, s::kScoreObject, {0.0f, 2.6f, 0.0f}, 1.2f, s::kScoreColor);
  score->text = "0";
  run->score = score->ref<platform::TextMesh>();
  label(*marker, ss::kScoreTextObject, {0.0f, 7.4f, 0.0f}, 1.3f, s::kTextColor);
  label(*marker, ss::kBestScoreTextObject, {0.0f, 6.2f, 0.0f}, 1.0f, s::kScoreColor);
  button(*marker, ss::kContinueButton, s::kContinueLabel, {-2.6f, 4.4f, 0.0f}, s::kContinueColor);
  button(*marker, ss::kReplayButton, s::kReplayLabel, {2.6f, 4.4f, 0.0f}, s::kReplayColor);

  // A child of the marker, so the 12 m to either side move along with the player and not with the
  // map.
  SceneObject* meteors = w.createObject(std::string(s::kMeteorsObject), marker);
  auto* dropper = meteors->addComponent<core::MeteoreApparition>();
  dropper->fireTime = s::kMeteorEvery;
  dropper->MinPosition = -s::kMeteorSpread;
  dropper->MaxPosition = s::kMeteorSpread;
  // The meteor dropper takes a made object, switched off, while the block droppers below take a
  // template.
  SceneObject* meteor = w.instantiateUnder(*pieces.meteor, meteors);
  meteor->setActive(false);
  dropper->bloc = meteor;
  // While the marker is off, EnemyReturn finds its anchor inactive and brings no enemy in.
  marker->setActive(false);  // ScoreSet switches it on

  // Falling blocks over the course, from two droppers out of step.
  for (int i = 0; i < 2; ++i) {
    auto* blocks = w.createObject(std::string(s::kBlocksObject), &root)->addComponent<core::Createrrain>();
    blocks->bloc = pieces.block;
    blocks->fireTime = s::kBlockEvery;
    // The first dropper starts at 4 s and the second at 7 s, half of the 6 s interval later, so
    // their drops alternate 3 s apart.
    blocks->TimeDepartBloc = s::kBlockFirst + s::kBlockEvery * 0.5f * static_cast<float>(i);
    blocks->MinPosition = 0.0f;
    blocks->MaxPosition = ss::kCourseEnd;
    blocks->hauteurObjectmin = 20.0f;
    blocks->hauteurObjectmax = 40.0f;
  }

  // The enemies, and what brings each back after its revival.
  auto* comeBack = root.addComponent<EnemyReturn>();
  comeBack->anchor = marker->ref();
  comeBack->ahead = s::kPortalAhead;
  comeBack->height = s::kPortalHeight;
  // Indexed by enemy, so the first map uses levels 0 and 1 and the second adds level 2. A larger
  // count needs more entries here.
  const int levels[] = {0, 1, 2};
  const int count = second ? 3 : 2;
  for (int i = 0; i < count; ++i) {
    SurvivalEnemy e = buildSurvivalEnemy(root, i, levels[i]);
    // An enemy without its portal could not be brought back, so it stays off the list. The order
    // matters too: EnemyReturn alternates sides by position.
    if (e.root && e.portal) comeBack->enemies.push_back({e.root->ref(), e.portal->ref()});
  }
}

}  // namespace

const platform::Template& survivalMapTemplate() {
  // The static local registers the template on the first call only; later calls return the same
  // one. The map itself is built when the template is instantiated, not here.
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(s::kSurvivalMapName), [](SceneObject& root) { buildMap(root, false); });
  return *t;
}

const platform::Template& survivalMap2Template() {
  // Registered on its own first call, under its own name; `true` selects the second set of pieces
  // and the third enemy.
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(s::kSurvivalMap2Name), [](SceneObject& root) { buildMap(root, true); });
  return *t;
}

}  // namespace scenes::survival
