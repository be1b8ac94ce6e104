/*
 * Steers a computer fighter by weighted chance, on a chain of delayed calls that onStart sets up.
 * InitAi settles the mode and the targets, WeaponType fills the firing flags, and ChooseAction
 * then repeats, turning level, shield rule and nearness into weights and a draw into a stick
 * direction. Each ChooseAction schedules WeaponAbility, which may zero the stick until
 * afterAbility writes DirPlayer back. IsFollowing and IsAvoiding link these calls: a release needs
 * the first, and the second suspends new draws.
 */
#include "core/ai/ai_direction.hpp"

#include "core/ai/ai_settings.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/fighter/human.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/weapon_choose.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {
constexpr std::string_view kLogNoProfileLookup = "AiDirection: no weapon profile table set, no profile";
}  // namespace

platform::Vec3 fighterPosition(const platform::SceneObject& object) {
  if (auto* hub = object.getComponentInParent<PlayerDirection>(true); hub && hub->corpsR)
    return hub->corpsR->transform().position();
  return object.transform().position();
}

// Outside survival the weights sum to 100 with the energy shield and to 90 without it, at any
// level and distance. Level 5, shield off and near gives 50, 15, 15 and 10; survival zeroes the
// last two, leaving a sum of 65.
AiWeights AiDirection::Weights(int level, bool energyShield, bool isNear, bool survivalMode) {
  const int L = level;
  AiWeights w;
  if (energyShield) {
    w.R_Cherche = 5 * L + 30;
    w.R_Random = 50 - 5 * L;
    w.R_Shield = isNear ? 2 * L : L;
    w.R_Jump = isNear ? 20 - 2 * L : 20 - L;
  } else {
    w.R_Cherche = 6 * L + 20;
    w.R_Random = 30 - 3 * L;
    w.R_Shield = isNear ? 20 - L : 20 - 2 * L;
    w.R_Jump = isNear ? 20 - 2 * L : 20 - L;
  }
  if (survivalMode) w.R_Shield = w.R_Jump = 0;
  return w;
}

// With weights 50, 15, 15 and 10, draws 0 to 50 chase, 51 to 65 wander, 66 to 80 push down and 81
// to 89 jump. The inclusive tests give chase one draw more than its weight and the last action one
// fewer.
AiAction AiDirection::ActionFor(int r, const AiWeights& w) {
  if (r <= w.R_Cherche) return AiAction::Chase;
  if (r <= w.R_Cherche + w.R_Random) return AiAction::Wander;
  if (r <= w.R_Cherche + w.R_Random + w.R_Shield) return AiAction::PushDown;
  return AiAction::Jump;
}

void AiDirection::onStart() {
  if (!Playdir)
    if (auto* own = object().getComponentInParent<PlayerDirection>(true)) Playdir = own->ref<PlayerDirection>();
  // The delays fix the order: InitAi sets the mode that WeaponType checks, and both come before
  // the first decision.
  invoke(ai_settings::kInvokeInitAi, kInitDelay, &AiDirection::InitAi);
  invoke(ai_settings::kInvokeWeaponType, kWeaponTypeDelay, &AiDirection::WeaponType);
  invokeRepeating(ai_settings::kInvokeChooseAction, kFirstDecision, kDecisionPeriod, &AiDirection::ChooseAction);
}

GameManager* AiDirection::store() const { return findGameManager(world()); }

bool AiDirection::survivalRule() const {
  GameManager* gm = store();
  return gm && gm->Survival;
}

platform::Vec3 AiDirection::ownPosition() const {
  if (Playdir && Playdir->corpsR) return Playdir->corpsR->transform().position();
  return transform().position();
}

void AiDirection::InitAi() {
  OnePlayerOrSurvival = Playdir && Playdir->AI;
  if (!OnePlayerOrSurvival || survivalRule()) {
    OtherStickman.clear();
    for (Human* h : world().findObjectsOfType<Human>()) OtherStickman.push_back(h->ref<Human>());
    Level = kSurvivalLevel;
    AI_SurvivalMode = true;
  }
}

void AiDirection::WeaponType() {
  if (!OnePlayerOrSurvival || survivalRule()) return;
  GameManager* gm = store();
  int number = gm ? gm->weaponR : 0;
  // A stored 0 falls back to the chooser: a Choose2 of 3 gives 4, and no chooser at all gives 0
  // again.
  if (number == 0) {
    auto* choose = world().findObjectOfType<weaponChoose>(true);
    number = (choose ? choose->Choose2 : -1) + 1;
  }
  if (!profileOf) {
    platform::log::warning(kLogNoProfileLookup);
    return;
  }
  const AiWeaponProfile p = profileOf(number);
  // Flags are only ever set: a profile never clears what an earlier one gave.
  if (p.Range) Range = true;
  if (p.Close) Close = true;
  if (p.Escape) Escape = true;
}

void AiDirection::ChooseAction() {
  if (!AI_SurvivalMode) {
    // The bound is a squared distance, so near means closer than about 14.1 m.
    near = PlayerOne && (fighterPosition(*PlayerOne) - ownPosition()).sqrLength() < kNearSqrDistance;
  }
  GameManager* gm = store();
  const AiWeights w = Weights(Level, gm && gm->EnergyShield, near, AI_SurvivalMode);
  R_Cherche = w.R_Cherche;
  R_Random = w.R_Random;
  R_Shield = w.R_Shield;
  R_Jump = w.R_Jump;

  // While avoiding, no new action is drawn, but the weights are still refreshed and WeaponAbility
  // is still scheduled, which lets an Escape weapon fire during that state.
  if (!IsAvoiding) {
    const int r = platform::random().range(0, R_Cherche + R_Random + R_Shield + R_Jump);
    switch (ActionFor(r, w)) {
      case AiAction::Chase:
        chase();
        break;
      case AiAction::Wander: {
        IsFollowing = false;
        // A random point inside the unit disc, drawn uniformly over its area.
        platform::Vec2 p;
        do {
          p = {platform::random().range(-1.0f, 1.0f), platform::random().range(-1.0f, 1.0f)};
        } while (p.sqrLength() > 1.0f);
        if (Playdir) Playdir->direction = p;
        break;
      }
      case AiAction::PushDown:
        IsFollowing = false;
        if (Playdir) Playdir->direction = {0.0f, -1.0f};
        break;
      case AiAction::Jump:
        IsFollowing = false;
        if (Playdir) Playdir->direction = {0.0f, 1.0f};
        break;
    }
  }
  invoke(ai_settings::kInvokeWeaponAbility, kReleaseDelay, &AiDirection::WeaponAbility);
}

void AiDirection::chase() {
  IsFollowing = true;
  if (!Playdir) return;
  const platform::Vec3 own = ownPosition();
  if (OnePlayerOrSurvival && !survivalRule()) {
    if (!PlayerOne) return;
    // Aim tightens with level: the offset per axis is at most 30 / 50 = 0.6 m at level 0 and 30 /
    // 170, about 0.18 m, at level 5.
    const float scale = static_cast<float>(24 * Level + 50);
    const platform::Vec2 jitter{platform::random().range(-kAimJitter, kAimJitter),
                                platform::random().range(-kAimJitter, kAimJitter)};
    const platform::Vec2 d = (fighterPosition(*PlayerOne) - own).xy() + jitter / scale;
    Playdir->direction = d.normalized();
    DirPlayer = Playdir->direction;
    return;
  }
  // Survival: a draw of 0 hunts the first human, any other draw the second. An empty list (no
  // human fighter yet, or none left) leaves the steering as it was.
  const int count = static_cast<int>(OtherStickman.size());
  if (count == 0) return;
  const int draw = platform::random().range(0, count);
  // With a single entry the draw can only be 0, so index 1 is used only when there are at least
  // two.
  const platform::Ref<Human>& prey = OtherStickman[draw == 0 ? 0u : 1u];
  if (!prey) return;
  Playdir->direction = (fighterPosition(prey->object()) - own).xy().normalized();
}

void AiDirection::WeaponAbility() {
  if (!IsFollowing) return;
  // The draw is 1 to 10, so level 5 passes half the time and level 0 never does.
  if (platform::random().range(1, 11) > Level) return;
  if (!Range && !((Close && near) || (Escape && IsAvoiding))) return;
  IsFollowing = false;
  if (Playdir) Playdir->direction = {0.0f, 0.0f};
  invoke(ai_settings::kInvokeAfterAbility, kRestoreDelay, &AiDirection::afterAbility);
}

void AiDirection::afterAbility() {
  if (Playdir) Playdir->direction = DirPlayer;
}

// The state outlasts one decision period (1.2 s against 0.8 s), so at least one decision passes
// without a draw. Without Escape, clearing IsFollowing also blocks releases until a later chase.
void AiDirection::WaitForAvoid() {
  IsAvoiding = true;
  if (!Escape) IsFollowing = false;
  invoke(ai_settings::kInvokeAvoidEnd, kAvoidSeconds, &AiDirection::AvoidEnd);
}

void AiDirection::AvoidEnd() { IsAvoiding = false; }

}  // namespace core
