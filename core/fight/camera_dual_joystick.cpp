/*
 * Moves and zooms the fight camera, then closes in on the winner. chooseView turns the list of
 * fighters into a view number and the one or two fighters to watch; onFrame acts on that number
 * each frame until endGamer disables it and enables WinCam. CamChange must be called for a change
 * in the list to alter the view number, as onFrame does not choose it again.
 */
#include "core/fight/camera_dual_joystick.hpp"

#include <algorithm>
#include <cmath>

#include "core/fight/fight_lookup.hpp"
#include "core/store/fight_modes.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {
constexpr std::string_view kLogCameraChoosing = "camera: choosing the view";
}  // namespace

namespace {

// Gives the origin for an absent fighter or body, so the views can measure without testing each
// pointer. The torso and hand versions below fall back to this position.
platform::Vec2 bodyPosition(const PlayerDirection* p) {
  return p && p->AvanceCorps ? p->AvanceCorps->position() : platform::Vec2{};
}
platform::Vec2 torsoPosition(const PlayerDirection* p) {
  return p && p->corpsR ? p->corpsR->position() : bodyPosition(p);
}
platform::Vec2 handPosition(const PlayerDirection* p) {
  return p && p->rb ? p->rb->position() : bodyPosition(p);
}
}  // namespace

void cameraDualJoystick::onStart() {
  OptionViewCam = -1;
  tailleCamera = kBaseSize;
  setSize(kBaseSize);
  gManager = findGameManager(world());
  if (!sMan) sMan = findStickmanManag(world());
  // Until initCam runs, the view is -1 and onFrame leaves the camera where it is.
  invoke(settings::kInvokeInitCam, 0.05f, &cameraDualJoystick::initCam);
}

void cameraDualJoystick::setSize(float size) {
  tailleCamera = size;
  if (cam) cam->orthographicSize = size;
}

void cameraDualJoystick::initCam() { chooseView(); }

void cameraDualJoystick::CamChange() {
  // The view of everybody leaves delay at -2, which would keep the other views aiming two units
  // too low.
  delay = 0.0f;
  chooseView();
}

void cameraDualJoystick::chooseView() {
  platform::log::info(kLogCameraChoosing);
  // Returning early below leaves -1, so the camera stands still when the list is missing or offers
  // no fitting view.
  OptionViewCam = -1;
  if (!sMan) return;
  std::vector<PlayerDirection*> list;
  for (auto& t : sMan->targets)
    if (t) list.push_back(t.get());
  numHumanJoueur = static_cast<int>(std::count_if(list.begin(), list.end(), [](auto* p) { return p->Type == player_type::kHuman; }));
  numStickman = static_cast<int>(std::count_if(list.begin(), list.end(), [](auto* p) { return p->Type != player_type::kAbsent; }));
  // Survival comes before the counts: the first fighter in the list is followed however many
  // others there are.
  if (gManager && gManager->Mode == mode::kSurvival) {
    if (list.empty()) return;
    OptionViewCam = 0;
    Joueur = Joueur2 = list[0];
    return;
  }
  if (numStickman > 2) {
    OptionViewCam = 3;
    return;
  }
  if (numStickman != 2 || list.size() < 2) return;
  if (numHumanJoueur == 0 || numHumanJoueur == 2) {
    OptionViewCam = 2;
    Joueur = list[0];
    Joueur2 = list[1];
  } else if (numHumanJoueur == 1) {
    OptionViewCam = 1;
    // The human goes into Joueur, whichever place it has in the list, because view 1 weights
    // Joueur five times as heavily as Joueur2.
    if (list[0]->Type == player_type::kHuman) {
      Joueur = list[0];
      Joueur2 = list[1];
    } else if (list[1]->Type == player_type::kHuman) {
      Joueur = list[1];
      Joueur2 = list[0];
    }
  }
}

// Speed grows with the gap, so the camera slows as it arrives: 2 units away it moves at 6 units a
// second, or 0.12 in a frame of 0.02 seconds. World space keeps the path independent of the
// camera's own rotation.
void cameraDualJoystick::moveTowards(platform::Vec2 target, float dt) {
  platform::Vec3 p = transform().position();
  xpos = (target.x - p.x) * kFollowGain;
  ypos = (target.y + delay - p.y) * kFollowGain;
  transform().translate({xpos * dt, ypos * dt, 0.0f}, platform::Space::World);
}

// Takes the middle of the box around the torsos, not their average: fighters at x 0, 1 and 10 give
// 5, so the outer two stay equally far from the centre. Empty entries are skipped; with none left
// the result is the origin.
platform::Vec3 cameraDualJoystick::GetCenterPoint() const {
  if (!sMan) return {};
  int living = 0;
  platform::Vec2 lo, hi;
  for (auto& t : sMan->targets) {
    if (!t) continue;
    const platform::Vec2 p = torsoPosition(t.get());
    if (living++ == 0) {
      lo = hi = p;
    } else {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  }
  if (living == 0) return {};
  if (living == 1) return {lo.x, lo.y, 0.0f};
  return {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0.0f};
}

void cameraDualJoystick::onFrame() {
  const float dt = world().deltaTime();
  switch (OptionViewCam) {
    case 0:
      moveTowards(bodyPosition(Joueur), dt);
      setSize(kBaseSize);
      break;
    case 1: {
      platform::Vec2 a = bodyPosition(Joueur), b = bodyPosition(Joueur2);
      // With the human at x 0 and the opponent at x 12, the camera aims at x 2.
      moveTowards((a * 5.0f + b) / 6.0f, dt);
      // The base size holds at the reference distance and changes by a fifth of the difference:
      // 26.9 apart gives 13.69, 6.9 apart gives 9.69.
      setSize(kBaseSize + (platform::Vec2::distance(a, b) - kReferenceDistance) / 5.0f);
      if (!sMan) break;
      auto& t = sMan->targets;
      auto at = [&](size_t i) { return i < t.size() ? t[i].get() : nullptr; };
      if (t.size() == 3 && at(0) && at(1) && at(2)) {
        platform::Vec2 h0 = handPosition(at(0));
        float d1 = platform::Vec2::distance(h0, handPosition(at(1)));
        float d2 = platform::Vec2::distance(h0, handPosition(at(2)));
        Joueur2 = d1 < d2 ? at(1) : at(2);
      } else if (t.size() == 4 && at(0) && at(1) && at(2) && at(3)) {
        platform::Vec2 h0 = handPosition(at(0));
        dist1 = (handPosition(at(1)) - h0).sqrLength();
        dist2 = (handPosition(at(2)) - h0).sqrLength();
        dist3 = (handPosition(at(3)) - h0).sqrLength();
        // These distances are squared, and dd is a margin in the same squared units. With 10, 11
        // and 30 nobody leads by more than 2, so Joueur2 stays; without the margin, the view could
        // flick between two opponents almost equally near.
        if (dist1 < dist2 - dd && dist1 < dist3 - dd)
          Joueur2 = at(1);
        else if (dist2 < dist1 - dd && dist2 < dist3 - dd)
          Joueur2 = at(2);
        else if (dist3 < dist1 - dd && dist3 < dist2 - dd)
          Joueur2 = at(3);
      }
      break;
    }
    case 2: {
      platform::Vec2 a = bodyPosition(Joueur), b = bodyPosition(Joueur2);
      moveTowards((a + b) * 0.5f, dt);
      // Zooms out faster with distance than view 1, by a quarter of the difference: 26.9 apart
      // gives 14.19.
      setSize(kBaseSize + (platform::Vec2::distance(a, b) - kReferenceDistance) / 4.0f);
      break;
    }
    case 3: {
      delay = -2.0f;
      platform::Vec3 c = GetCenterPoint();
      moveTowards(c.xy(), dt);
      if (sMan && !sMan->targets.empty()) {
        platform::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (auto& f : sMan->targets) {
          if (!f) continue;
          platform::Vec2 p = torsoPosition(f.get());
          lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
          hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        float w = hi.x - lo.x + contourX;
        float h = hi.y - lo.y + contourY;
        // The size is half the visible height, so the width is converted to a height before the
        // two are compared. At 16:9, a box 32 wide and 6 high becomes 40 by 12 with its margins;
        // 40 needs a height of 22.5, which beats 12 and gives 11.25.
        float aspectInv = cam && cam->aspect() > 0.0f ? 1.0f / cam->aspect() : 9.0f / 16.0f;
        size3 = std::max(w * aspectInv, h) / 2.0f;
      }
      setSize(size3);
      break;
    }
    default:
      break;
  }
}

void cameraDualJoystick::endGamer(platform::Transform* winner) {
  // Only the first winner counts; later calls must not redirect the closing camera.
  if (endGame) return;
  endGame = true;
  if (endGameBehavior) {
    endGameBehavior->player = winner;
    endGameBehavior->setEnabled(true);
  }
  // Stops onFrame, which would otherwise go on writing position and size against the winner's
  // camera.
  setEnabled(false);
}

void WinCam::onStart() {
  tailleCamera = cam ? cam->orthographicSize : 0.0f;
  speed = 0.0f;
  world().setTimeScale(0.5f);
  // Halving the step along with the time scale keeps the number of physics steps per real second
  // unchanged during the slow motion.
  world().setFixedStep(0.5f * settings::kFightFixedStep);
}

void WinCam::onStep() {
  const int t = time++;
  if (t == 0) {
    // One sharp cut before the gradual zoom: 20 becomes 20 - 2.1 = 17.9, while a size of 11 or
    // less is set to 11.
    tailleCamera = tailleCamera > 11.0f ? tailleCamera - (tailleCamera / 200.0f + 2.0f) : 11.0f;
    if (cam) cam->orthographicSize = tailleCamera;
    return;
  }
  // Stands above the player test so that normal speed returns even when no winner was set.
  if (t == 1) {
    world().setTimeScale(1.0f);
    world().setFixedStep(settings::kFightFixedStep);
    tailleCamera = cam ? cam->orthographicSize : tailleCamera;
  }
  if (!player) return;
  platform::Vec3 p = transform().position();
  platform::Vec3 target = player->position();
  xpos = speed * (target.x - p.x);
  ypos = speed * (target.y - p.y);
  const float dt = world().deltaTime();
  transform().translate({xpos * dt, ypos * dt, 0.0f}, platform::Space::World);
  // Takes off about 2 percent a step, 17.9 becoming 17.537, until the size is no longer above 11.
  if (tailleCamera > 11.0f) tailleCamera -= tailleCamera / 50.0f + 0.005f;
  // Raised after the move, so the first moving step has speed 0 and the camera starts gently; the
  // limit of 7 is reached after 47 steps.
  speed = std::min(speed + 0.15f, 7.0f);
  if (cam) cam->orthographicSize = tailleCamera;
}

}  // namespace core
