#pragma once
// The fight core's fixed texts: tags, scene-object names, persisted keys, delayed-call names.
// Everything that code compares against or stores lives here, never as a scattered literal.
#include <string_view>

namespace core::settings {

// Tags on body parts, weapon parts and ground.
constexpr std::string_view kTagSmallMember = "SmallMember";  // hands, feet (damage factor 0.66)
constexpr std::string_view kTagMember = "Member";            // torso, arms, legs (0.5)
constexpr std::string_view kTagHead = "Head";                // head (0.83)
constexpr std::string_view kTagWeaponPart = "WeaponPart";    // a contact with it is a weapon clash
constexpr std::string_view kTagGround = "Ground";            // solid ground: a long foot lift
constexpr std::string_view kTagGround2 = "Ground2";          // a short strong lift
constexpr std::string_view kTagSolid2 = "Solid2";            // further solid surface, like the ground
constexpr std::string_view kTagLavaGround = "LavaGround";    // on the ground layer, counts as lava

// Scene objects found by name.
constexpr std::string_view kGameManagerObject = "GameManager";
constexpr std::string_view kCameraObject = "Main Camera";    // its sound source plays hits and clashes
constexpr std::string_view kSoundObject = "SoundObject";     // the shared sound source
constexpr std::string_view kSkyLineObject = "SkyLine";

// Names of methods run by delayed calls.
constexpr std::string_view kInvokeInitLayer = "InitLayer";          // body-part contacts: record the team layer
constexpr std::string_view kInvokeAdaptLayer = "AdaptLayer";        // projectiles: move to the powered layer

// Log lines of the weapon framework (diagnostics only; nothing reads them).
constexpr std::string_view kLogTrailKeyRecoloured = "trail colour key recoloured for team ";
constexpr std::string_view kLogHitTeam = "hit component linked to team ";
constexpr std::string_view kLogAreaWithoutFlags = "damage area without blue or red contact flag left as authored";
constexpr std::string_view kLogAdaptLayer = "wall collision on, projectile layer ";

}  // namespace core::settings
