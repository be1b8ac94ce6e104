#pragma once
// Fixed texts and authored numbers of the fight set-up: the map choice and countdown (GameBegin),
// the slots and weapons (weaponChoose) and the level fights (animeFightData).
#include <string_view>

#include "platform/runtime/math.hpp"

namespace core::setup_settings {

// ---- Map numbers
constexpr int kRandomMap = 21;       // asks for a random draw
constexpr int kFirstUserMap = 42;    // map 42 + k is entry k of the map listing
// The store's survival map choices (GameManager.mapSurvival) that build the two survival maps.
constexpr int kSurvivalMapFirst = -1;
constexpr int kSurvivalMapSecond = -2;
constexpr int kNoNumberedMap = -1;   // survival: no numbered map is built

// ---- Sky (a local-space vertical line from (0, 1) to (0, -1), sized by its object's scale)
constexpr platform::Vec3 kSurvivalSkyScale{5.0f, 420.0f, 1.0f};
constexpr platform::Color kSurvivalSkyStart1{0.33333334f, 0.33333334f, 0.33333334f, 1.0f};
constexpr platform::Color kSurvivalSkyStart2{0.051f, 0.2f, 0.121f, 1.0f};
constexpr platform::Color kSurvivalSkyEnd{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Vec3 kUserMapSkyPosition{0.88f, 31.2f, 27.9f};
constexpr platform::Vec3 kUserMapSkyScale{3.15f, 118.77f, 1.0f};
constexpr platform::Color kUserMapSkyStart{0.0667f, 0.5886f, 1.0f, 1.0f};
constexpr platform::Color kUserMapSkyEnd{0.689f, 0.981f, 0.959f, 1.0f};

// ---- Outlines
constexpr int kOutlineNone = 0;
constexpr int kOutlineWhite = 2;

// ---- Countdown
constexpr float kReadyDelay = 0.1f;  // seconds after the start
constexpr float kGoDelay = 0.8f;
constexpr float kPopUpGrowSeconds = 0.3f;
constexpr float kPopUpShrinkSeconds = 0.2f;
constexpr platform::Vec3 kReadyScale{2.8f, 2.8f, 0.0f};
constexpr platform::Vec3 kGoScale{2.0f, 2.0f, 0.0f};
constexpr float kTileSizersOffDelay = 0.5f;  // seconds after a user map is built

// ---- Delayed-call names
constexpr std::string_view kInvokeInst = "inst";

// ---- Weapons
constexpr int kLevelFightSlot = 2;  // the level fight's opponent: slot 3 (green)
constexpr int kSecondHandLimb = 1;  // limb slots: 0 first hand, 1 second hand, 2 first foot
constexpr int kFirstFootLimb = 2;
constexpr int kFirstHandLimb = 0;
constexpr int kWeaponVariant = 0;
// Score labels above the fighters' heads, world units from the head body.
constexpr platform::Vec2 kScoreOffset{0.0f, 2.0f};
constexpr platform::Vec2 kScoreOffsetSlot3{-2.0f, -5.0f};
constexpr platform::Color kScoreColors[4] = {
    {0.0f, 0.8f, 1.0f, 1.0f}, {1.0f, 0.8f, 0.0f, 1.0f}, {0.3f, 1.0f, 0.3f, 1.0f}, {1.0f, 0.3f, 1.0f, 1.0f}};

// ---- Level codes
constexpr std::size_t kLevelCodeLength = 24;
constexpr std::size_t kLevelColourLength = 11;

// ---- Log lines that two set-up components, the editor and its tests share
constexpr std::string_view kLogNoSettingsStore = "fight set-up: no settings store in the scene";
constexpr std::string_view kLogUnknownTile = "fight set-up: no template for tile ";

}  // namespace core::setup_settings
