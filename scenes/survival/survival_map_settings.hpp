#pragma once
// The survival maps' names and tuning: template names, object names, sizes (metres), forces
// (newtons), timings (seconds) and colours.
#include <string_view>

#include "platform/runtime/math.hpp"

namespace scenes::survival::settings {

constexpr std::string_view kSurvivalMapName = "SurvivalMap";
constexpr std::string_view kSurvivalMap2Name = "SurvivalMap2";
constexpr std::string_view kRunObject = "SurvivalRun";
constexpr std::string_view kScoreMarkerObject = "ScoreMarker";
constexpr std::string_view kScoreObject = "SurvivalScore";
constexpr std::string_view kHighScoreObject = "SurvivalHighScore";
constexpr std::string_view kEnemyObject = "SurvivalEnemy";
constexpr std::string_view kPortalObject = "EnemyPortal";
constexpr std::string_view kMeteorsObject = "Meteors";
constexpr std::string_view kBlocksObject = "FallingBlocks";
constexpr std::string_view kButtonLabelObject = "Label";
constexpr std::string_view kContinueLabel = "Continue (ad)";
constexpr std::string_view kReplayLabel = "Replay";

// Course pieces: heights of the low and high stair levels, world metres.
constexpr float kLowTop = -4.0f;       // the start ground, and the foot of every rising piece
constexpr float kHighTop = 2.0f;       // the top of rising, level and falling pieces
constexpr float kPieceBottom = -9.0f;  // the pieces reach down to here
constexpr float kPlatformWidth = 14.0f;
constexpr float kPlatformThickness = 1.0f;
constexpr float kStartLeft = -32.0f;   // the start ground's left end, before the left wall
constexpr float kCourseRight = 300.0f; // the wall at the far end
constexpr float kLavaTop = -7.0f;

// Launchers: an upward push on every fighter part inside the pad's field.
constexpr float kLauncherForce = 95.0f;
constexpr platform::Vec2 kLauncherField{4.5f, 2.4f};  // own x (world up once turned) by own y

// Falling blocks and meteors.
constexpr platform::Vec2 kBlockSize{3.2f, 1.2f};
constexpr float kBlockMass = 30.0f;
constexpr float kBlockLife = 14.0f;
constexpr float kBlockEvery = 6.0f;
constexpr float kBlockFirst = 4.0f;
constexpr float kMeteorRadius = 0.7f;
constexpr float kMeteorWarningHalfWidth = 4.0f;  // metres either side of a meteor's fall line
constexpr float kMeteorDamage = 0.2f;
constexpr float kMeteorLife = 5.0f;
constexpr float kMeteorEvery = 7.0f;
constexpr float kMeteorSpread = 12.0f;
constexpr float kPoolFloor = -30.0f;  // a pooled piece this low is back in its pool

// Enemies.
constexpr float kEnemyFirstHealth = 0.6f;   // UnitLife.MaxHp before its first revival
constexpr int kEnemyType = 2;               // computer fighter of level 1
constexpr float kPortalAhead = 14.0f;       // metres from the player where an enemy comes in
constexpr float kPortalHeight = 3.0f;       // above the ground found there
constexpr float kPortalGrow = 0.004f;
constexpr float kMarkerSpeed = 6.0f;        // suiveur gain, per second
constexpr float kMarkerHeight = 0.0f;

// Swinging blades on the second map's level pieces.
constexpr float kBladeTurn = 0.8f;   // degrees per step
constexpr float kBladeDamage = 0.08f;

// Looks.
constexpr platform::Color kScoreColor{1.0f, 0.85f, 0.2f, 1.0f};
constexpr platform::Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Color kContinueColor{0.2f, 0.7f, 0.3f, 1.0f};
constexpr platform::Color kReplayColor{0.25f, 0.45f, 0.9f, 1.0f};
constexpr platform::Color kLauncherColor{1.0f, 0.55f, 0.1f, 1.0f};
constexpr platform::Color kPortalColor{0.7f, 0.2f, 0.9f, 0.6f};
constexpr platform::Color kMeteorColor{0.55f, 0.25f, 0.1f, 1.0f};
constexpr platform::Color kBladeColor{0.75f, 0.75f, 0.8f, 1.0f};

}  // namespace scenes::survival::settings
