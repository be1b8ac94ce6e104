/*
 * Contacts with weapon parts drain the block's health, and the health left decides both how bright
 * the picture is and how loud a hit sounds. The sound source is looked up at creation and again at
 * start, so one that appears in between is still found. Switching the block off refills it, and
 * the last hit goes through that same reset.
 */
#include "core/props/block_des.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/game_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/contact.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void BlockDes::takeSharedSource() {
  if (!Block || source) return;
  if (platform::AudioSource* s = findSharedSoundSource(world())) source = s->ref<platform::AudioSource>();
}

void BlockDes::onCreated() { takeSharedSource(); }

void BlockDes::onStart() {
  takeSharedSource();
  Hp = MaxHp;
}

void BlockDes::onDisabled() {
  Hp = MaxHp;
  if (AppBlock) AppBlock->color = platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void BlockDes::onContactBegin(const platform::Contact& contact) {
  platform::SceneObject& other = contact.otherObject();
  if (other.tag != settings::kTagWeaponPart) return;
  // A weapon part beside the block under one parent (a prop carrying its own blade) does not count.
  if (other.transform().parent() == transform().parent()) return;
  Hp -= kHitDamage;
  // The breaking hit returns here, before the shading and the sound.
  if (Hp <= 0.0f) {
    object().setActive(false);
    return;
  }
  // With MaxHp 1 the first hit leaves 0.94, which gives a grey of 0.94 and a sound volume of 0.94.
  float f = MaxHp != 0.0f ? Hp / MaxHp : 0.0f;
  if (AppBlock) AppBlock->color = platform::Color{f, f, f, 1.0f};
  if (!Block || !source) return;
  const platform::AudioClipRef* clips[] = {&CoupArme1, &CoupArme2, &CoupArme3};
  const platform::AudioClipRef& clip = *clips[platform::random().range(0, 3)];
  if (clip) source->playOneShot(clip, Hp);
}

}  // namespace core
