/*
 * Contact callbacks raise a counter that onStep lowers and tests. A lift spans two steps: one
 * switches the colliders off and moves the bodies, the next releases the colliders and clears the
 * counter.
 */
#include "core/fighter/securl.hpp"

#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace core {

namespace {
bool isShield(const platform::SceneObject& o) { return o.getComponent<DestroyInTime>() != nullptr; }
}  // namespace

void securl::onContactBegin(const platform::Contact& contact) { countGroundContact(contact); }
void securl::onContactStay(const platform::Contact& contact) { countGroundContact(contact); }

void securl::countGroundContact(const platform::Contact& contact) {
  const platform::SceneObject& other = contact.otherObject();
  if (other.tag != settings::kTagGround || other.layer() != layers::kGround) return;
  if (playdir && playdir->GoDown) return;
  num += 2;
}

void securl::onStep() {
  ++beg;
  if (num <= 0) return;
  // Taken before the decrement: with one contact report a step it reads 2, 3, 4 and so on, passing
  // 150 on the 150th such step.
  const int before = num;
  --num;
  if (correct) {
    lifted_.release();
    num = 0;
    correct = false;
  } else if (before > kStuckCount || (before > kEarlyStuckCount && beg < kEarlySteps)) {
    beg = kEarlyRuleSpent;
    // Colliders go off before the move, since all the bodies are sent to one point and would
    // otherwise collide. The counter is still at least 10 here, so the next step gets past the
    // early return and releases them.
    switchCollidersOff();
    liftBodies();
    correct = true;
  }
}

void securl::switchCollidersOff() {
  if (!player) return;
  for (platform::Collider* c : player->getComponentsInChildren<platform::Collider>())
    if (!isShield(c->object())) lifted_.switchOff(c);
}

void securl::liftBodies() {
  if (!player) return;
  const platform::Vec2 target = transform().position().xy() + platform::Vec2{0.0f, kLiftHeight};
  for (platform::RigidBody* b : player->getComponentsInChildren<platform::RigidBody>())
    if (!isShield(b->object())) b->movePosition(target);
}

}  // namespace core
