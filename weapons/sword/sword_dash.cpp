#include "weapons/sword/sword_dash.hpp"

#include <string>

#include "core/weapon_base/effect_class.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/sword/sword_cont.hpp"
#include "weapons/weapon_settings.hpp"

namespace weapons {

void SwordDash::onCreated() {
  if (platform::AudioSource* shared = core::findSharedSoundSource(world()))
    source = shared->ref<platform::AudioSource>();
}

void SwordDash::activated(int duration, core::PlayerDirection* owner, int variant, int team) {
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  time = duration;
  if (owner) PowerHit = owner->dirPower;  // the last aim survives a released stick
  setEnabled(true);
  TotalTime = static_cast<float>(duration);
  if (source && dashSound) source->playOneShot(dashSound);
  if (!FirstTime) makeFlow(variant, team);
  if (Flow) Flow->setActive(true);
}

void SwordDash::makeFlow(int variant, int team) {
  const bool known = ListPrefabEffect && variant >= 0 &&
                     variant < static_cast<int>(ListPrefabEffect->PartEclat.size()) &&
                     ListPrefabEffect->PartEclat[static_cast<size_t>(variant)] && rbSword;
  if (!known) {
    platform::log::warning(std::string(settings::kLogNoEffectTemplate) + std::to_string(variant));
    return;
  }
  const platform::Template& effect = *ListPrefabEffect->PartEclat[static_cast<size_t>(variant)];
  platform::SceneObject* made = world().instantiateUnder(effect, &rbSword->object(), kFlowLocalPosition);
  Flow = made->ref();
  FirstTime = true;
  if (auto* link = made->getComponentInChildren<core::EFFECT_CLASS>(true)) link->Init(rbSword, playDir.get(), team);
}

void SwordDash::onStep() {
  if (sp) SwordCont::setBarFill(*sp, TotalTime > 0.0f ? static_cast<float>(time) / TotalTime : 0.0f);
  if (rbSword) rbSword->movePosition(rbSword->position() + PowerHit * (speedDash * world().fixedStep()));
  time -= 1;
  if (time <= 0) {
    setEnabled(false);
    if (Flow) Flow->setActive(false);
  }
}

}  // namespace weapons
