/*
 * Turns an enemy's defeat into points and a timed return. onStep watches the health and calls
 * OnDeath, which pays the run, switches the figure's scripts off and schedules OnRevive two
 * seconds later. OnRevive refills the health, restores scripts, colours and layers, and hides the
 * object. NumDeath links the two halves: OnDeath raises it, and its parity decides both when Point
 * rises and when the body grows.
 */
#include "core/modes/unit_life.hpp"

#include <algorithm>
#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/modes/survival_settings.hpp"
#include "core/modes/survivor_map_generation.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {
constexpr std::string_view kLogNoRun = "survival enemy: no survival run in the scene";
constexpr std::string_view kLogNoFightList = "survival enemy: no list of living fighters";
}  // namespace

namespace ss = survival_settings;
using platform::random;

namespace {

bool weaponPart(const platform::SceneObject& o) { return o.tag == settings::kTagWeaponPart; }

}  // namespace

void UnitLife::onStart() {
  Manager = world().find(settings::kGameManagerObject);
  gameManager = Manager ? Manager->getComponent<GameManager>() : nullptr;
  SurvivorMapGeneration* run = world().findObjectOfType<SurvivorMapGeneration>();
  Joueur1Data = run ? run->ref<SurvivorMapGeneration>() : nullptr;
  if (!run) platform::log::warning(kLogNoRun);
  StickmanManag* fight = findStickmanManag(world());
  if (!fight || !AiDir) {
    platform::log::warning(kLogNoFightList);
    return;
  }
  // The health component has already listed the enemy when it started: it stays listed once.
  auto& list = fight->targets;
  if (std::none_of(list.begin(), list.end(), [this](const platform::Ref<PlayerDirection>& p) { return p == AiDir; }))
    list.push_back(AiDir->ref<PlayerDirection>());
}

void UnitLife::onStep() {
  if (Life && Life->Hp <= 0.0f) OnDeath();
}

void UnitLife::switchScripts(bool on) {
  auto set = [on](const std::vector<platform::Component*>& list, std::size_t i) {
    if (i < list.size() && list[i]) list[i]->setEnabled(on);
  };
  // The length of corps sets the count: a shorter pieds or jambes is tolerated, and entries beyond
  // that length are left untouched.
  for (std::size_t i = 0; i < corps.size(); ++i) {
    set(pieds, i);
    set(jambes, i);
    set(corps, i);
  }
  if (AiDir) AiDir->setEnabled(on);
  // Switching itself off also stops onStep, so one defeat is not counted again in each step while
  // the health stays at 0.
  setEnabled(on);
}

void UnitLife::OnDeath() {
  if (SurvivorMapGeneration* run = Joueur1Data.get()) {
    run->TimeRecord += Point;
    if (run->score) run->score->text = std::to_string(run->TimeRecord);
  }
  ++NumDeath;
  // NumDeath starts at 1, so the first defeat pays 1 and makes it 2, raising Point to 2. The
  // second pays 2 with no rise, and the third pays 2 and raises Point to 3.
  if (NumDeath % 2 == 0) ++Point;
  switchScripts(false);
  for (platform::Sprite* sprite : object().getComponentsInChildren<platform::Sprite>(true))
    if (!weaponPart(sprite->object())) sprite->color.a = kFadedAlpha;
  setLayers(true);
  invoke(ss::kInvokeRevive, 2.0f, &UnitLife::OnRevive);
}

void UnitLife::OnRevive() {
  // The limit is tested before adding, so the last rise may pass 1: 0.998 becomes 1.003 and then
  // stays.
  if (MaxHp < 1.0f) MaxHp += HpProgression;
  // Without this refill the reactivated onStep would find the old health and count another defeat.
  if (Life) Life->Hp = MaxHp;
  switchScripts(true);
  tint();
  setLayers(false);
  // Even values from 2 to 98 pass, which are the 1st, 3rd and so on up to the 97th defeat.
  if (NumDeath <= kGrowthLastDeath && NumDeath % 2 == 0) grow();
  object().setActive(false);  // hidden until the scene shows it again
}

// One drifting tint: the first sprite drifts from its own colour, every later one from the
// colour its predecessor in the list has at that moment.
void UnitLife::tint() {
  const std::vector<platform::Sprite*> sprites = object().getComponentsInChildren<platform::Sprite>(true);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    // A weapon part keeps its colour, yet it still serves as the base for the sprite that follows
    // it in the list.
    if (weaponPart(sprites[i]->object())) continue;
    const platform::Color base = i == 0 ? sprites[i]->color : sprites[i - 1]->color;
    const float drift = i == 0 ? 0.2f : 0.1f;
    platform::Color c = base;
    c.r += random().range(-drift, drift);
    c.g += random().range(-drift, drift);
    c.b += random().range(-drift, drift);
    c.a = 1.0f;
    sprites[i]->color = c;
  }
}

void UnitLife::setLayers(bool defeated) {
  for (platform::RigidBody* body : object().getComponentsInChildren<platform::RigidBody>(true)) {
    platform::SceneObject& part = body->object();
    const int team = 1;  // survival enemies are red
    if (defeated)
      part.setLayer(layers::kPassThrough);
    else
      part.setLayer(weaponPart(part) ? layers::kWeapon[team] : layers::kBody[team]);
  }
}

void UnitLife::grow() {
  for (platform::RigidBody* body : object().getComponentsInChildren<platform::RigidBody>(true)) {
    const float a = random().range(0.95f, 1.2f);
    const float b = random().range(0.95f, 1.2f);
    platform::SceneObject& part = body->object();
    // Growth builds on the current scale, so it adds up over revivals, and a factor below 1 can
    // shrink a part. With a = 1.1 and b = 0.95, a body part of 1 by 1 becomes 0.95 by 1.1.
    platform::Vec3 s = part.transform().localScale();
    if (weaponPart(part) || part.name == ss::kUniformGrowthPart)
      s = {s.x * a, s.y * a, s.z * a};
    else
      s = {s.x * b, s.y * a, s.z};
    part.transform().setLocalScale(s);
  }
}

}  // namespace core
