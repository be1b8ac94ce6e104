/*
 * Counts body contacts on one part and turns weapon hits into balance stun. onContactBegin raises
 * invincib and, at the threshold, changes the layer and switches the component on; onStep then
 * counts the same number down and restores the layer recorded by InitLayer.
 */
#include "core/fighter/traverse_col.hpp"

#include <algorithm>

#include "core/fighter/equilibre.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/contact.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {

constexpr int kBodyContactCount = 20;  // added per body contact
constexpr int kPassThroughAt = 70;     // so the fourth contact (80) passes through for 80 steps
constexpr float kInitLayerDelay = 0.04f;

}  // namespace

// A relative speed of 10 gives 100 / 29 + 136, about 139.4; the cap of 340 is reached at a speed
// of about 77.
float TraverseCol::balanceStun(float relativeSpeedSquared) {
  return std::min(relativeSpeedSquared / 29.0f + 136.0f, 340.0f);
}

void TraverseCol::InitLayer() { layer = object().layer(); }

void TraverseCol::onStart() {
  if (!source)
    if (platform::AudioSource* s = findCameraSoundSource(world())) source = s->ref<platform::AudioSource>();
  if (GameManager* store = findGameManager(world())) settingsStore = store->ref<GameManager>();
  invoke(settings::kInvokeInitLayer, kInitLayerDelay, &TraverseCol::InitLayer);
  setEnabled(false);
}

void TraverseCol::onStep() {
  if (invincib < 0) return;
  --invincib;
  // A body contact during the countdown adds 20 more steps, since both use the same count.
  if (invincib != 0) return;
  setEnabled(false);
  if (!AiPart) object().setLayer(layer);
}

void TraverseCol::onContactBegin(const platform::Contact& contact) {
  platform::SceneObject& other = contact.otherObject();
  if (layers::isBodyLayer(other.layer())) {
    invincib += kBodyContactCount;
    if (invincib >= kPassThroughAt) {
      object().setLayer(layers::kPassThrough);
      setEnabled(true);
    }
  }
  // Tested apart from the body layer, so one contact can count for both.
  if (other.tag == settings::kTagWeaponPart) {
    const float stun = balanceStun(contact.relativeVelocity.sqrLength());
    // Stun is added to what is left, so quick strikes build up beyond the cap of a single one.
    if (equil1) equil1->stun += stun;
    if (equil2) equil2->stun += stun;
  }
}

}  // namespace core
