/*
 * Fires drops from a pool filled at the first activation. Each firing takes a free drop, places it
 * at the bristles, switches it on and pushes it along the aim; from then on the drop's own Encre
 * runs it, and this power only counts down.
 */
#include "weapons/paintbrush/paintbrush_ink.hpp"

#include <cmath>
#include <string>

#include "platform/physics/distance_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/paintbrush/encre.hpp"

namespace weapons {

namespace {
constexpr float kRadiansToDegrees = 57.2957795f;
}

void PaintbrushInk::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  playOnce(ink);
  if (!FirstTime) {
    FirstTime = true;
    // The drop template is stored switched off: its first enabling comes after inkAb is set.
    bullets.fill(world(), ListPrefabEffect, numAb, nullptr, rb, owner, TeamAbi);
    for (int i = 0; i < bullets.size(); ++i) {
      platform::RigidBody* drop = bullets.at(i);
      if (!drop) continue;
      platform::log::info("paintbrush: ready ink drop ", i);
      if (auto* encre = drop->object().getComponent<Encre>()) {
        encre->inkAb = this;
        // Drop i keeps tether i for good, so both lists must have the same order.
        if (static_cast<size_t>(i) < inkLinks.size()) encre->dj = inkLinks[static_cast<size_t>(i)];
      }
    }
  }
  platform::RigidBody* drop = bullets.firstFree();
  // With every drop still in use, nothing is launched.
  if (!drop) return;
  platform::Transform& t = drop->object().transform();
  const platform::Vec3 at = SpawnPoint ? SpawnPoint->position() : transform().position();
  // An aim of (1, 0) has heading 0, so the drop is turned to 90 degrees.
  t.setPose(at, std::atan2(PowerHit.y, PowerHit.x) * kRadiansToDegrees + defaultRot);
  drop->object().setActive(true);
  // The impulse scales with the aim's length, so a half-length aim launches at half speed.
  drop->addImpulse(PowerHit * SpeedBullet);
}

void PaintbrushInk::onStep() { countDown(); }

}  // namespace weapons
