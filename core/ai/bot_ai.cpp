/*
 * Turns each periodic scan into one stick vector. bots() probes the terrain on both sides, updates
 * its memory of walls and lava, picks an enemy by distance and sight, then walks a chain of cases
 * in which the first match decides the direction. It may also schedule ActiveAb, which lets the
 * stick go half a period later, before the next scan presses it again. Ray results, dir and
 * TimeNoSee are members because the helpers, later scans and ActiveAb read them.
 */
#include "core/ai/bot_ai.hpp"

#include <cmath>
#include <cstdio>

#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {

using platform::Vec2;

struct LevelValues {
  float scanRate;      // seconds
  float angleLimit;    // degrees
  float chance;        // against a draw from 0 to 49
};
constexpr LevelValues kLevels[] = {{0.7f, 90.0f, 5.0f}, {0.5f, 60.0f, 10.0f}, {0.1f, 20.0f, 40.0f}};

constexpr float kFirstScanMin = 0.1f, kFirstScanMax = 1.0f;  // seconds
constexpr float kTerrainReach = 500.0f;                      // metres
constexpr Vec2 kDown{0.0f, -1.0f};
constexpr float kWallLow = -0.1f, kWallHigh = 0.52f;         // ground this close below the ray's start is a wall
constexpr int kFirmColTime = 80;                             // steps of ground timer that count as standing firmly
constexpr float kLostSeconds = 15.0f;
constexpr float kCloseSqr = 28.0f, kBackOffSqr = 5.0f, kReachSqr = 300.0f, kHiddenJumpSqr = 1000.0f;
constexpr float kLavaBackOff = 15.0f;                        // metres of sight ray to lava
constexpr float kHopReach = 5.0f, kHopDrop = -10.0f;
constexpr float kHeadSpeed = 3.0f;                           // m/s of the head that sets a wander side
constexpr float kWobbleStep = 60.0f, kWobbleMax = 90.0f;     // degrees
constexpr float kAngleEpsilon = 1e-15f;

// Ever flatter jumps for ever farther enemies, by squared distance (right-hand forms).
struct DistanceJump {
  float below;
  Vec2 stick;
};
constexpr DistanceJump kDistanceJumps[] = {{600.0f, BotAi::kShortSteepJumpRight},
                                           {1300.0f, BotAi::kSteepJumpRight},
                                           {1900.0f, {0.34f, 0.94f}},
                                           {2400.0f, {0.5f, 0.87f}},
                                           {4000.0f, {0.64f, 0.77f}}};

constexpr Vec2 mirrored(Vec2 v) { return {-v.x, v.y}; }
constexpr Vec2 sideOf(bool right, Vec2 rightForm) { return right ? rightForm : mirrored(rightForm); }

bool onGround(const PlayerDirection& p) { return p.DirectionHaut == 1.0f; }
bool inAir(const PlayerDirection& p) { return p.DirectionHaut == 0.0f; }

uint32_t terrainMask() { return layers::bit(layers::kGround) | layers::bit(layers::kLava); }

// The angle between two vectors in degrees, 0 to 180; 0 when either is too short.
float angleBetween(Vec2 a, Vec2 b) {
  const float denominator = std::sqrt(a.sqrLength() * b.sqrLength());
  // Avoids dividing by almost zero. The resulting 0 degrees passes the angle limit of every level
  // in the table.
  if (denominator < kAngleEpsilon) return 0.0f;
  // Rounding can push the quotient slightly past 1, where acos would return NaN.
  const float cosine = platform::clampf(Vec2::dot(a, b) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * platform::kRadToDeg;
}

Vec2 randomInsideUnitDisc(platform::Random& rng) {
  // Points in the corners of the square are drawn again, which keeps the spread even over the
  // disc.
  for (;;) {
    const Vec2 p{rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f)};
    if (p.sqrLength() <= 1.0f) return p;
  }
}

}  // namespace

void BotAi::onStart() {
  if (StickmanManag* sm = findStickmanManag(world())) stickManag = sm->ref<StickmanManag>();
  if (auto* hub = object().getComponent<PlayerDirection>()) playDirOwn = hub->ref<PlayerDirection>();
  // A level outside the table leaves the three fields as they were. They are filled before
  // invokeRepeating below because it takes ScanRate as its period.
  if (level >= 0 && level < static_cast<int>(std::size(kLevels))) {
    const LevelValues& v = kLevels[level];
    ScanRate = v.scanRate;
    angleAbilityLimit = v.angleLimit;
    chanceAbility = v.chance;
  }
  platform::Random& rng = platform::random();
  invokeRepeating(settings::kInvokeBotScan, rng.range(kFirstScanMin, kFirstScanMax), ScanRate, &BotAi::bots);
  decallage = {5.0f, 0.0f};
  angleDirVar = static_cast<float>(rng.range(-90, 90));
}

bool BotAi::survival() const {
  return stickManag && stickManag->gameManager && stickManag->gameManager->Survival;
}

// Ground 0.3 m below the ray's start counts as a wall, ground 0.6 m below does not. Lava stores
// -1, which is under the lower bound, so it is not taken for a wall.
bool BotAi::wallRight() const { return DistSolDroite >= kWallLow && DistSolDroite <= kWallHigh; }
bool BotAi::wallLeft() const { return DistSolGauche >= kWallLow && DistSolGauche <= kWallHigh; }

// Changes a side's flags and distance only on a recognised hit. After a miss, or a hit that is
// neither lava nor tagged ground, they keep the values of an earlier scan.
void BotAi::traceRayTerrain(Vec2 start, Vec2 direction, Side side) {
  auto* physics = world().system<platform::PhysicsWorld>();
  if (!physics) return;
  const platform::RaycastHit hit = physics->raycast(start, direction, kTerrainReach, terrainMask());
  bool& lava = side == Side::Right ? LavaDroite : LavaGauche;
  bool& ground = side == Side::Right ? SolDroite : SolGauche;
  float& distance = side == Side::Right ? DistSolDroite : DistSolGauche;
  bool& missed = side == Side::Right ? rayMissedRight_ : rayMissedLeft_;
  if (!hit) {
    // Logged when that side starts finding nothing, not at every scan while it goes on.
    if (!missed) {
      // Written into a buffer of its own: the line must not allocate during a running fight.
      char line[96];
      std::snprintf(line, sizeof line, "%.*s%f, %f", static_cast<int>(settings::kLogTerrainRayMissed.size()),
                    settings::kLogTerrainRayMissed.data(), static_cast<double>(start.x), static_cast<double>(start.y));
      platform::log::info(line);
    }
    missed = true;
    return;
  }
  missed = false;
  const platform::SceneObject& o = hit.collider->object();
  if (o.layer() == layers::kLava || (o.layer() == layers::kGround && o.tag == settings::kTagLavaGround)) {
    lava = true;
    ground = false;
    distance = -1.0f;
  } else if (o.tag == settings::kTagGround) {
    lava = false;
    ground = true;
    distance = hit.distance;
  }
}

// Terrain and the bodies of other teams can stop the ray; the bot's own team is left out of the
// mask, so team-mates do not hide an enemy. A hit that is neither on the lava layer nor tagged as
// ground counts as sight of an enemy.
bool BotAi::traceRayStick(Vec2 from, Vec2 to) {
  auto* physics = world().system<platform::PhysicsWorld>();
  const int ownTeam = playDirOwn ? playDirOwn->Team : -1;
  uint32_t mask = terrainMask();
  for (int t = 0; t < layers::kTeams; ++t)
    if (t != ownTeam) mask |= layers::bit(layers::kBody[static_cast<size_t>(t)]);
  const platform::RaycastHit hit =
      physics ? physics->raycast(from, to - from, platform::physics_settings::kUnlimitedRayDistance, mask)
              : platform::RaycastHit{};
  if (hit) {
    const platform::SceneObject& o = hit.collider->object();
    if (o.layer() == layers::kLava) {
      SeeLava = true;
      DistLava = hit.distance;
    } else if (o.tag == settings::kTagGround) {
      SeeSol = true;
    } else {
      TimeNoSee = 0.0f;
      return true;
    }
  }
  // Each ray without sight adds one scan period. With a single hidden enemy at level 1, 30 scans
  // add up to 15 s and the 31st exceeds kLostSeconds.
  TimeNoSee += ScanRate;
  return false;
}

// Mostly leads away from the lava. A wall on the free side is tested first, because walking that
// way would run into it, and calls for a steep jump. A visible enemy on the free side, closer than
// about 17.3 m (300 squared), is approached directly instead of by a plain walk.
Vec2 BotAi::lavaSideChoice(bool lavaOnRight, float g, Vec2 u, bool enemyOnGround) const {
  const bool awayIsRight = !lavaOnRight;
  const bool wallAway = lavaOnRight ? wallLeft() : wallRight();
  if (wallAway) return sideOf(awayIsRight, kSteepJumpRight);
  if (See) {
    const bool enemyAway = awayIsRight ? dir.x > 0.0f : dir.x < 0.0f;
    return enemyAway && g < kReachSqr ? u : sideOf(awayIsRight, kWalkRight);
  }
  // The enemy hidden well below, almost straight down: a small hop towards the lava's side.
  if (std::fabs(dir.x) < kHopReach && dir.y < kHopDrop && enemyOnGround) return sideOf(lavaOnRight, kHopRight);
  return sideOf(awayIsRight, kWalkRight);
}

// Jumps towards the lava's side. The first row whose bound exceeds g wins, so the table must stay
// in ascending order: g = 1000, about 31.6 m, takes the 1300 row. From 4000 up no row fits and the
// bot walks away from the lava.
Vec2 BotAi::distanceJump(bool lavaOnRight, float g) const {
  for (const DistanceJump& jump : kDistanceJumps)
    if (g < jump.below) return sideOf(lavaOnRight, jump.stick);
  return sideOf(!lavaOnRight, kWalkRight);
}

// The draw is 0 to 8, so eight times in nine this picks the steep jump, provided the enemy is
// closer than about 31.6 m (1000 squared); otherwise it walks.
Vec2 BotAi::goJumpFirst(bool right) const {
  platform::Random& rng = platform::random();
  if (rng.range(0, 9) != 0) return sideOf(right, dir.sqrLength() < kHiddenJumpSqr ? kSteepJumpRight : kWalkRight);
  return sideOf(right, kWalkRight);
}

// Reverses the odds of goJumpFirst: the jump gets one draw in nine, under the same distance
// condition.
Vec2 BotAi::goWalkFirst(bool right) const {
  platform::Random& rng = platform::random();
  if (rng.range(0, 9) != 0) return sideOf(right, kWalkRight);
  return sideOf(right, dir.sqrLength() < kHiddenJumpSqr ? kSteepJumpRight : kWalkRight);
}

// Needs a valid playDirOwn, which bots() checks before calling. Where no test below matches, the
// fighter's direction stays as the previous scan left it. If both sides are remembered as bad, the
// right one is tested first and the bot goes left.
void BotAi::wander(Vec2 headVelocity) {
  PlayerDirection& me = *playDirOwn;
  const float l = std::fabs(dir.x), f = dir.y, vx = headVelocity.x;
  const bool rightMemory = LastLavaDroite || LastMurDroite;
  const bool leftMemory = LastLavaGauche || LastMurGauche;
  // Enemy above: an offset of (10, 4) is more sideways than up and favours jumping, (3, 8) favours
  // walking.
  if (f > 0.0f && l != std::fabs(f)) {
    const bool jumpFirst = l > std::fabs(f);
    auto go = [&](bool right) { return jumpFirst ? goJumpFirst(right) : goWalkFirst(right); };
    if (rightMemory)
      me.direction = go(false);
    else if (leftMemory || vx > kHeadSpeed)
      me.direction = go(true);
    else if (vx < -kHeadSpeed)
      me.direction = go(false);
  } else if (f < 0.0f) {
    if (rightMemory)
      me.direction = mirrored(kWalkRight);
    else if (leftMemory)
      me.direction = kWalkRight;
  } else {
    // Reached when the enemy is exactly level, or above at exactly 45 degrees. Memory is ignored
    // here and a head moving faster than 3 m/s keeps its side.
    if (vx > kHeadSpeed)
      me.direction = kWalkRight;
    else if (vx < -kHeadSpeed)
      me.direction = mirrored(kWalkRight);
  }
}

void BotAi::bots() {
  if (!playDirOwn || !playDirOwn->rb2) return;
  PlayerDirection& me = *playDirOwn;
  platform::Random& rng = platform::random();
  // Presses the stick again after a release by ActiveAb.
  me.JoystickTouch = true;

  const Vec2 body = me.rb2->position();
  traceRayTerrain(body + decallage, kDown, Side::Right);
  traceRayTerrain(body - decallage, kDown, Side::Left);

  // Memory of what each side showed.
  SeeSol = false;
  SeeLava = false;
  if (SolDroite) {
    LastSolDroite = true;
    if (wallRight()) LastMurDroite = true;
    LastLavaDroite = false;
  } else {
    LastLavaDroite = true;
    LastSolGauche = false;
  }
  // Runs after the right side and can overwrite what that noted: with ground on neither side, only
  // the left lava memory ends up set.
  if (SolGauche) {
    LastSolGauche = true;
    if (wallLeft()) LastMurGauche = true;
    LastLavaGauche = false;
  } else {
    LastLavaDroite = false;
    LastLavaGauche = true;
    if (LastSolDroite) {
      LastSolGauche = false;
      LastMurGauche = false;
    }
  }
  if (me.ColTime > kFirmColTime) LastSafeZone = body;

  // Candidates: every fighter of another team.
  NearIndex.clear();
  NearDist.clear();
  static const std::vector<platform::Ref<PlayerDirection>> kNoTargets;
  const auto& targets = stickManag ? stickManag->targets : kNoTargets;
  for (size_t i = 0; i < targets.size(); ++i) {
    const PlayerDirection* other = targets[i].get();
    if (!other || !other->rb2 || other->Team == me.Team) continue;
    Distance = (other->rb2->position() - body).sqrLength();
    NearIndex.push_back(static_cast<int>(i));
    NearDist.push_back(Distance);
  }

  See = false;
  if (NearIndex.empty()) {
    me.direction = {};
    if (!survival()) cancelInvoke(settings::kInvokeBotScan);  // the fight is over for this bot
    return;
  }

  // The nearest enemy in sight; when none is, the last one tried (the farthest).
  while (!NearIndex.empty()) {
    // Squared distances 90, 40 and 60 are tried as 40, 60, 90; equal ones go in list order. Both
    // vectors lose the same position, which keeps each index paired with its distance.
    size_t best = 0;
    for (size_t j = 1; j < NearDist.size(); ++j)
      if (NearDist[j] < NearDist[best]) best = j;
    target = NearIndex[best];
    NearIndex.erase(NearIndex.begin() + static_cast<std::ptrdiff_t>(best));
    NearDist.erase(NearDist.begin() + static_cast<std::ptrdiff_t>(best));
    if (traceRayStick(body, targets[static_cast<size_t>(target)]->rb2->position())) {
      See = true;
      break;
    }
  }

  // The candidate list was not empty, so the loop has set target in this scan, to a fighter whose
  // rb2 was checked.
  const PlayerDirection& enemy = *targets[static_cast<size_t>(target)];
  const Vec2 enemyBody = enemy.rb2->position();
  dir = enemyBody - body;
  const float g = dir.sqrLength();
  const Vec2 u = dir.normalized();

  // The order of these cases is their priority. Being lost comes before closeness and lava, and
  // lasts until a ray sees an enemy, which sets TimeNoSee back to 0.
  if (TimeNoSee > kLostSeconds) {
    if (dir.x > 0.0f)
      me.direction = kLostJumpRight;
    else if (dir.x < 0.0f)
      me.direction = mirrored(kLostJumpRight);
  } else if (g < kCloseSqr) {
    // Needs no sight of the enemy. A squared distance of 20 closes in, while 4 backs off; the
    // limits are about 5.3 m and 2.2 m.
    me.direction = g < kBackOffSqr ? -u : u;
  } else if (LavaDroite || LavaGauche) {
    const bool lavaOnRight = LavaDroite;
    State = lavaOnRight ? 1 : 2;
    me.direction = lavaSideChoice(lavaOnRight, g, u, onGround(enemy));
    const bool enemyOnLavaSide = lavaOnRight ? dir.x > 0.0f : dir.x < 0.0f;
    // This line and the next overrule the choice above. One needs the bot on the ground and the
    // other needs it in the air, so at most one of them applies.
    if (See && onGround(me) && onGround(enemy) && enemyOnLavaSide) me.direction = distanceJump(lavaOnRight, g);
    if (See && onGround(enemy) && inAir(me)) me.direction = u;  // the air rule
  } else if (See) {
    State = 3;
    // Aim with a wobble that drifts from scan to scan.
    float wobble = rng.range(-std::fabs(angleDirVar), 0.0f);
    // From an angle of 40, a first draw of -25 and a second of 50 give 25 degrees. The clamp keeps
    // the aim within a right angle of the enemy.
    wobble += static_cast<float>(rng.range(-60, 60));
    angleDirVar = platform::clampf(wobble, -kWobbleMax, kWobbleMax);
    // Turning does not change the length, so the distance test in ActiveAb still works on the
    // turned vector.
    dir = dir.rotated(angleDirVar);
    me.direction = dir.normalized();
  } else if (wallRight() && wallLeft()) {
    State = 4;
    me.direction = rng.range(0, 2) == 0 ? kSteepJumpRight : mirrored(kSteepJumpRight);
  } else {
    State = 6;
    if (SeeLava) {
      // Lava less than 15 m along the sight line makes the bot retreat; with lava farther off it
      // jumps steeply towards the enemy's side.
      me.direction = DistLava < kLavaBackOff ? -u : sideOf(dir.x > 0.0f, kSteepJumpRight);
    } else if (!SeeSol) {
      // The sight ray stopped on something else: keep going as before.
    } else if (onGround(me) && (wallLeft() || wallRight())) {
      me.direction = sideOf(dir.x > 0.0f, kShortSteepJumpRight);
    } else {
      wander(me.tete ? me.tete->velocity() : Vec2{});
    }
  }

  // Letting go: only roughly aimed at the enemy, by chance.
  const float c = angleBetween(me.direction, enemyBody - body);
  if (c < angleAbilityLimit) {
    const int t = rng.range(0, 50);
    if (chanceAbility >= static_cast<float>(t))
      invoke(settings::kInvokeBotRelease, ScanRate * 0.5f, &BotAi::ActiveAb);
    // One aimed scan in ten swaps the vector for a random one. A release scheduled just above
    // still goes ahead.
    if (rng.range(0, 10) == 0) me.direction = randomInsideUnitDisc(rng);
  }

  me.directionJoy = me.direction;
  // Keeps the last non-zero vector. ActiveAb does not touch dirPower, so the aim outlives the
  // moment when direction is zeroed.
  if (me.direction != Vec2{}) me.dirPower = me.direction;
}

void BotAi::ActiveAb() {
  if (!playDirOwn) return;
  // Uses dir as the last scan left it. At about 17.3 m or more the scheduled release does nothing
  // and the stick stays held.
  if (dir.sqrLength() < kReachSqr) {
    playDirOwn->direction = {};
    playDirOwn->JoystickTouch = false;
  }
}

}  // namespace core
