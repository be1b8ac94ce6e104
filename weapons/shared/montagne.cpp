/*
 * Plays a shared sound when enabled and grows its object every step; disabling zeroes the size, so
 * the next life grows from nothing.
 */
#include "weapons/shared/montagne.hpp"

#include "core/fight/fight_lookup.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

namespace {

platform::Ref<platform::AudioSource> sharedSource(const platform::World& world) {
  platform::AudioSource* shared = core::findSharedSoundSource(world);
  return shared ? shared->ref<platform::AudioSource>() : platform::Ref<platform::AudioSource>();
}

}  // namespace

void Montagne::onStart() {
  if (HasSound && !source) source = sharedSource(world());
}

void Montagne::onEnabled() {
  if (!HasSound) return;
  // Looked up again at each enabling, replacing whatever source an earlier life held.
  source = sharedSource(world());
  if (source && PowerAbility) source->playOneShot(PowerAbility);
}

void Montagne::onStep() {
  transform().setLocalScale({taille / rationTaille, taille, taille});
  // Growth slows towards Maxtaille x rationGrossi: with 1 and 10, taille runs 0, 1, 1.9, 2.71 and
  // approaches 10.
  taille = taille + (Maxtaille - taille / rationGrossi);
}

void Montagne::onDisabled() {
  taille = 0.0f;
  transform().setLocalScale({0.0f, 0.0f, 0.0f});
}

}  // namespace weapons
