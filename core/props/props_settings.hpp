#pragma once
// Fixed texts of the arena props and the scenery: delayed-call names, object and template names,
// the blank label and the debugging aid's key and log lines. The shared sound object, the camera
// and the sky line are found by the names in core/game_settings.hpp.
#include <string_view>

namespace core::props::settings {

// Names of methods run by delayed calls.
constexpr std::string_view kInvokeBombTick = "TimeActivate";    // TimeBomb: the countdown, every second
constexpr std::string_view kInvokePlateDrop = "DropPlate";      // plate: the drop, 0.2 s after start
constexpr std::string_view kInvokeParallaxColor = "AdaptColor"; // Parralax: the sky colour, 0.04 s after start
constexpr std::string_view kInvokeNoise = "saveall";            // textureChange: a new noise picture

// A bomb does not go off while this object's sprite is shown (a cover over the arena).
constexpr std::string_view kBombSafeObject = "BombShelter";
constexpr std::string_view kBombBlankText = "";  // the countdown label once the bomb has gone off

// Template names.
constexpr std::string_view kTemplateMovingPlatform = "MovingPlatform";
constexpr std::string_view kTemplatePiston = "Piston";
constexpr std::string_view kTemplateTimeBomb = "TimeBomb";
constexpr std::string_view kTemplateCrumbleBlock = "CrumbleBlock";
constexpr std::string_view kTemplateBreakableBlock = "BreakableBlock";
constexpr std::string_view kTemplatePlate = "Plate";
constexpr std::string_view kTemplateStation = "Station";

// Object names inside the templates.
constexpr std::string_view kPistonRodObject = "PistonRod";
constexpr std::string_view kBombLabelObject = "BombLabel";
constexpr std::string_view kBlastObject = "Blast";
constexpr std::string_view kTrainTopObject = "TrainTop";
constexpr std::string_view kTrainBottomObject = "TrainBottom";
constexpr std::string_view kAlarmTopObject = "AlarmTop";
constexpr std::string_view kAlarmBottomObject = "AlarmBottom";
constexpr std::string_view kDangerTopObject = "DangerZoneTop";
constexpr std::string_view kDangerBottomObject = "DangerZoneBottom";

// Names of generated clips.
constexpr std::string_view kClipLogoBlip = "logo blip";
constexpr std::string_view kClipBlast = "bomb blast";
constexpr std::string_view kClipBlockHit = "block hit ";

// The sprite finder (a debugging aid): its key and log lines.
constexpr std::string_view kSearchSpriteKey = "F9";
constexpr std::string_view kLogSearchSprite = "searchSprite: sprites showing the same picture";
constexpr std::string_view kLogSearchSpriteOther = "searchSprite: another picture";

}  // namespace core::props::settings
