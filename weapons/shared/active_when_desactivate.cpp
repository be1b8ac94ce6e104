/*
 * Keeps one reusable object to leave behind. Creation detaches ObjectActivable, so switching this
 * object off does not take it along, and onDisabled then moves it here and restarts it.
 */
#include "weapons/shared/active_when_desactivate.hpp"

#include "core/fight/fight_lookup.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void activeWhenDesactivate::onCreated() {
  if (ObjectActivable) ObjectActivable->transform().setParent(nullptr, true);
}

void activeWhenDesactivate::onStart() {
  if (source) return;
  if (platform::AudioSource* shared = core::findSharedSoundSource(world())) source = shared->ref<platform::AudioSource>();
}

void activeWhenDesactivate::onDisabled() {
  if (sound && source && SoundEnd) source->playOneShot(SoundEnd, 0.3f);
  platform::SceneObject* left = ObjectActivable.get();
  if (!left) return;
  // Off before on: a leftover still active from last time goes through a full restart at the new
  // place.
  left->setActive(false);
  left->transform().setPosition(transform().position());
  if (RotAdapt) left->transform().setRotation(transform().rotation());
  if (rot_0) left->transform().setRotation(0.0f);
  left->setActive(true);
}

}  // namespace weapons
