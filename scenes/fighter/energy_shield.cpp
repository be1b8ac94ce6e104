// Shield tuning: the authored lifetime and maximum size are those that 100 steps without a shield
// restore (140 steps and 6), so the first shield behaves like a rested one: 100 steps, up to
// 6 / 1.4 = 4.29 m across, around a torso 4.5 m up a fighter. At 0.2 a step it reaches full size
// in about 21 steps (0.43 s) and can be struck down from about 3.6 m across.
#include "scenes/fighter/energy_shield.hpp"

#include <string>

#include "core/fighter/bouclier_ability.hpp"
#include "core/fighter/color_shield.hpp"
#include "core/fighter/colour_settings.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/player_ability.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/scene_object.hpp"

namespace scenes {

namespace {
constexpr std::string_view kClipJump = "fighterJump";  // PlayerAbility.PowerJump
constexpr std::string_view kClipShield = "fighterShield";  // PlayerAbility.PowerBlock
}  // namespace

namespace {

constexpr float kGrowFactor = 0.2f;   // BouclierAbility.growFactor, scale per step
constexpr float kShieldAlpha = 0.35f;  // the disc is see-through so the fighter shows inside
constexpr int kShieldOrder = 12;       // in front of the figure and its weapon
constexpr int kClipRate = 22050;       // frames per second

const core::ColorSheme& shieldColours() {
  static const core::ColorSheme colours = [] {
    core::ColorSheme c;
    for (platform::Color team : core::colour_settings::kTeamColors) {
      team.a = kShieldAlpha;
      c.Colors.push_back(team);
    }
    return c;
  }();
  return colours;
}

}  // namespace

void buildEnergyShield(platform::SceneObject& shield) {
  auto* body = shield.addComponent<platform::RigidBody>();
  body->setBodyType(platform::BodyType::Static);  // a fixed bubble where it was raised
  shield.addComponent<platform::CircleCollider>()->setRadius(0.5f);  // 1 m across at scale 1
  auto* sprite = shield.addComponent<platform::Sprite>(platform::SpriteShape::Circle, platform::Vec2{1.0f, 1.0f},
                                                       platform::Color{1.0f, 1.0f, 1.0f, kShieldAlpha});
  sprite->sortingOrder = kShieldOrder;
  auto* growth = shield.addComponent<core::BouclierAbility>();
  growth->growFactor = kGrowFactor;
  growth->sizeMax = core::PlayerAbility::kRestoredSize;
  shield.addComponent<core::DestroyInTime>()->timeToDesactive = core::PlayerAbility::kRestoredLifetime;
  auto* colour = shield.addComponent<core::ColorShield>();
  colour->sp = sprite;
  colour->colTeam = &shieldColours();
  shield.setActive(false);
}

platform::AudioClipRef jumpClip() {
  static const platform::AudioClipRef clip = platform::generateClip(
      std::string(kClipJump), platform::Curve::linear(0.0f, 0.5f, 0.25f, 0.0f),
      platform::Curve::linear(0.0f, 1.0f / 180.0f, 0.25f, 1.0f / 520.0f), {}, kClipRate);
  return clip;
}

platform::AudioClipRef shieldClip() {
  static const platform::AudioClipRef clip = platform::generateClip(
      std::string(kClipShield), platform::Curve({{0.0f, 0.1f}, {0.15f, 0.6f}, {0.45f, 0.0f}}),
      platform::Curve::constant(1.0f / 140.0f), {0.03f, 0.4f, 0.0f}, kClipRate);
  return clip;
}

}  // namespace scenes
