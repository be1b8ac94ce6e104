#include "weapons/shared/template_kit.hpp"

#include <string>

#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/runtime/curve.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons::kit {

namespace {
constexpr int kSampleRate = 22050;  // enough for the short effects of weapons
}  // namespace

platform::Sprite* addSprite(platform::SceneObject& o, platform::SpriteShape shape, platform::Vec2 size,
                            platform::Color color, int order, platform::Vec2 offset) {
  auto* s = o.addComponent<platform::Sprite>(shape, size, color);
  s->offset = offset;
  s->sortingOrder = order;
  return s;
}

platform::AudioClipRef sweepClip(std::string_view name, float seconds, float loudness, float waveStart,
                                 float waveEnd, platform::Vec3 vibrato) {
  return platform::generateClip(std::string(name), platform::Curve::linear(0.0f, loudness, seconds, 0.0f),
                                platform::Curve::linear(0.0f, waveStart, seconds, waveEnd), vibrato, kSampleRate);
}

core::CollisionWeapon* addHit(platform::SceneObject& o, float damage, HitPush push) {
  auto* hit = o.addComponent<core::CollisionWeapon>();
  hit->DAMAGE = damage;
  hit->chocpowerWeapon = push.weapon;
  hit->chocpowerTete = push.head;
  hit->chocpowerMember = push.member;
  hit->chocpowerSmallMember = push.smallMember;
  hit->Arme_Data = &weaponContactSounds();
  return hit;
}

const core::ColorSheme& teamColours() {
  static const core::ColorSheme colours{{platform::Color{0.3f, 0.75f, 1.0f, 1.0f}, platform::Color{1.0f, 0.35f, 0.25f, 1.0f},
                                         platform::Color{0.4f, 1.0f, 0.45f, 1.0f}, platform::Color{0.85f, 0.45f, 1.0f, 1.0f}}};
  return colours;
}

}  // namespace weapons::kit
