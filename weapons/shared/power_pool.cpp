/*
 * Makes a fixed set of projectile copies and hands them out either by their switched-off state or
 * strictly in turn. setSize decides the number of slots, fill makes one copy for each, and the
 * other methods only read the handles. There is no call to give a copy back: firstFree finds it
 * again once its object is switched off.
 */
#include "weapons/shared/power_pool.hpp"

#include <string>

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/effect_class.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

// A negative count gives an empty pool. assign drops handles already held but leaves filled_ and
// turn_ alone, which is why the size is set before the fill.
void PowerPool::setSize(int count) { slots_.assign(static_cast<size_t>(count > 0 ? count : 0), {}); }

void PowerPool::fill(platform::World& world, const core::ParticleConteneur* templates, int variant,
                     platform::SceneObject* parent, platform::RigidBody* link, core::PlayerDirection* owner, int team,
                     bool keepOn) {
  filled_ = true;
  const platform::Template* t = templates ? templates->at(variant) : nullptr;
  if (!t) {
    platform::log::warning("weapon pool: no projectile template for variant ", variant);
    return;
  }
  for (platform::Ref<platform::RigidBody>& slot : slots_) {
    platform::SceneObject* made = parent ? world.instantiateUnder(*t, parent) : world.instantiate(*t);
    auto* body = made->getComponentInChildren<platform::RigidBody>(true);
    // A copy without a body leaves its slot empty, so it is never handed out.
    if (body) slot = body->ref<platform::RigidBody>();
    if (auto* effect = made->getComponentInChildren<core::EFFECT_CLASS>(true)) effect->Init(link, owner, team);
    // firstFree takes an active copy to be in flight, so with keepOn it finds none until something
    // switches one off.
    if (!keepOn) made->setActive(false);
  }
}

platform::RigidBody* PowerPool::at(int index) const {
  return index >= 0 && index < size() ? slots_[static_cast<size_t>(index)].get() : nullptr;
}

platform::RigidBody* PowerPool::firstFree() const {
  for (const platform::Ref<platform::RigidBody>& slot : slots_) {
    platform::RigidBody* body = slot.get();
    if (body && !body->object().activeSelf()) return body;
  }
  return nullptr;
}

platform::RigidBody* PowerPool::nextInTurn() {
  // Also keeps the modulo below from dividing by zero.
  if (slots_.empty()) return nullptr;
  platform::RigidBody* body = slots_[static_cast<size_t>(turn_)].get();
  // With 3 slots the turn runs 0, 1, 2, 0. It moves past an empty slot too, so a missing copy
  // costs one turn and does not block the rest.
  turn_ = (turn_ + 1) % size();
  return body;
}

}  // namespace weapons
