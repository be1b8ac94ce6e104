#pragma once
// The computer fighter. At a scan period set by its level it probes the ground five units to each
// side with rays (ground, lava, walls), picks the nearest enemy it can see, and writes a stick
// vector into its fighter's PlayerDirection in exactly the fields the human input writes, so the
// fighter and its weapon cannot tell it from a human. The vectors come from a fixed set (walk,
// jumps of several steepness, a hop, backing off, an aim with a wobble); nothing is computed from
// physics. It fires the weapon's power as a human does: half a period after a scan that decided
// to, it lets the stick go.
//
// The level sets only the scan period and how readily it lets go:
//   level  ScanRate  angleAbilityLimit  chanceAbility  (a release per aimed scan)
//   0      0.7 s     90 degrees         5              6 in 50
//   1      0.5 s     60 degrees         10             11 in 50
//   2      0.1 s     20 degrees         40             41 in 50
// Every draw goes through platform::random(), so a seeded fight replays exactly.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace core {

class PlayerDirection;
class StickmanManag;

class BotAi : public platform::Component {
 public:
  platform::Ref<StickmanManag> stickManag;     // the living fighters, found by type when it starts
  platform::Ref<PlayerDirection> playDirOwn;   // the bot's own fighter, on the same object
  float Distance = 0.0f;                       // scratch: squared distance of the last candidate taken
  int target = 0;                              // index in targets of the enemy the last scan chose
  platform::Vec2 decallage{5.0f, 0.0f};        // offset of the two terrain rays from the body, metres
  bool See = false;                            // the chosen enemy was in sight in the last scan
  std::vector<int> NearIndex;                  // this scan's candidates: index in targets...
  std::vector<float> NearDist;                 // ... and squared distance
  bool LavaDroite = false, LavaGauche = false; // the right / left terrain ray last found lava
  bool SolDroite = false, SolGauche = false;   // ... or ground
  platform::Vec2 dir{};                        // body to the chosen enemy (turned while aiming)
  float DistSolGauche = 0.0f, DistSolDroite = 0.0f;  // ray length to that ground; -1 on lava
  bool LastSolDroite = false, LastSolGauche = false, LastMurDroite = false, LastMurGauche = false;
  int State = 0;                               // branch of the last scan (1, 2, 3, 4 or 6); not read
  platform::Vec2 LastSafeZone{};               // where it last stood firmly; not read
  bool SeeSol = false, SeeLava = false;        // the sight ray stopped on ground / lava
  bool LastLavaDroite = false, LastLavaGauche = false;
  float DistLava = 0.0f;                       // sight ray length to the lava it stopped on
  float angleDirVar = 0.0f;                    // aiming wobble, degrees, -90 to 90
  float ScanRate = 0.7f;                       // seconds between scans (level 0's unless a level sets it)
  int level = 0;                               // 0 to 2, written by the fight set-up
  float angleAbilityLimit = 90.0f;             // degrees between stick and enemy within which it may let go
  float chanceAbility = 5.0f;                  // compared with a draw from 0 to 49
  float TimeNoSee = 0.0f;                      // seconds without sight of an enemy

  void onStart() override;

  void bots();      // the scan
  void ActiveAb();  // the release

  // The fixed stick vectors (x right, y up).
  static constexpr platform::Vec2 kWalkRight{1.0f, 0.0f};
  static constexpr platform::Vec2 kSteepJumpRight{0.17f, 0.98f};
  static constexpr platform::Vec2 kShortSteepJumpRight{0.1307692f, 0.7538462f};
  static constexpr platform::Vec2 kHopRight{0.2f, 0.4f};
  static constexpr platform::Vec2 kLostJumpRight{0.5f, 0.87f};

 private:
  enum class Side { Right, Left };
  void traceRayTerrain(platform::Vec2 start, platform::Vec2 direction, Side side);
  bool traceRayStick(platform::Vec2 from, platform::Vec2 to);
  bool wallRight() const;
  bool wallLeft() const;
  platform::Vec2 lavaSideChoice(bool lavaOnRight, float g, platform::Vec2 u, bool enemyOnGround) const;
  platform::Vec2 distanceJump(bool lavaOnRight, float g) const;
  void wander(platform::Vec2 headVelocity);
  platform::Vec2 goJumpFirst(bool right) const;
  platform::Vec2 goWalkFirst(bool right) const;
  bool survival() const;

  bool rayMissedRight_ = false, rayMissedLeft_ = false;  // that side's last terrain ray found nothing
};

}  // namespace core
