/*
 * Draws a fuse length at start and lets a repeating call drive everything else. Each tick either
 * lowers the count and shows it, or, at 0, sets the bomb off and marks it as spent in explosion.
 */
#include "core/props/time_bomb.hpp"

#include <string>

#include "core/fight/fight_lookup.hpp"
#include "core/game_settings.hpp"
#include "core/props/props_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void TimeBomb::onStart() {
  timeToActivate = platform::random().range(kFuseMin, kFuseMax + 1);
  invokeRepeating(props::settings::kInvokeBombTick, kFirstTick, kTickPeriod, &TimeBomb::TimeActivate);
  if (auto* own = object().getComponent<platform::RigidBody>()) rb = own->ref<platform::RigidBody>();
  if (platform::AudioSource* s = findSharedSoundSource(world())) source = s->ref<platform::AudioSource>();
}

void TimeBomb::TimeActivate() {
  // The repeating call is not cancelled here, so this flag keeps later ticks from setting the bomb
  // off again.
  if (explosion) return;
  if (timeToActivate != 0) {
    // The label shows the count after lowering: a draw of 25 first shows 24, and 0 stays visible
    // for one period before the blast.
    timeToActivate -= 1;
    showLabel(std::to_string(timeToActivate));
    return;
  }
  // A shown shelter stops only the blast and its sound; the bomb is still used up.
  if (!shelterShown()) {
    if (Explosion) Explosion->setActive(true);
    if (source && PowerAbility) source->playOneShot(PowerAbility);
  }
  if (rb) rb->setConstraints(platform::Constraints::FreezeAll);
  showLabel(std::string(props::settings::kBombBlankText));
  if (auto* own = object().getComponent<platform::Sprite>()) own->setEnabled(false);
  explosion = true;
}

void TimeBomb::showLabel(const std::string& text) {
  if (!TimeBombe) return;
  if (auto* label = TimeBombe->getComponent<platform::TextMesh>()) label->text = text;
}

bool TimeBomb::shelterShown() const {
  platform::SceneObject* shelter = world().find(props::settings::kBombSafeObject);
  if (!shelter) return false;
  auto* sprite = shelter->getComponent<platform::Sprite>();
  return sprite && sprite->isActiveAndEnabled();
}

}  // namespace core
