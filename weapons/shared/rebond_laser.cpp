/*
 * Plays a sound when the shot touches the ground or ink layer, through a source shared by the
 * scene. takeShared runs at the start and at each switch-on, so a reused shot has its handles
 * renewed before onContactBegin needs the source.
 */
#include "weapons/shared/rebond_laser.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/contact.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void rebondLaser::takeShared() {
  // A source that is already set is kept, and the search runs only while the handle is empty.
  if (!source)
    if (platform::AudioSource* shared = core::findSharedSoundSource(world()))
      source = shared->ref<platform::AudioSource>();
  platform::SceneObject* holder = world().find(core::settings::kGameManagerObject);
  // Unlike the source, Manager and cje are looked up on each call and emptied when nothing is
  // found, so no earlier handle lingers.
  Manager = holder ? holder->ref() : platform::Ref<platform::SceneObject>();
  core::GameManager* store = holder ? holder->getComponent<core::GameManager>() : nullptr;
  cje = store ? store->ref<core::GameManager>() : platform::Ref<core::GameManager>();
}

void rebondLaser::onStart() { takeShared(); }

void rebondLaser::onEnabled() { takeShared(); }

void rebondLaser::onContactBegin(const platform::Contact& contact) {
  const int layer = contact.otherObject().layer();
  if ((layer == core::layers::kGround || layer == core::layers::kInk) && source && ColisionSound)
    source->playOneShot(ColisionSound);
}

}  // namespace weapons
