/*
 * Places one reusable field on the magnet at each firing, then eases it toward PosGrab step by
 * step. The field is not a child of the magnet, so it moves by the positions set here. The limbs
 * to turn are looked up on the first firing and steered only while the stick is at rest.
 */
#include "weapons/magnet/magnet_grab.hpp"

#include <cmath>

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/effect_class.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/magnet/magnet_cont.hpp"

namespace weapons {

namespace {

constexpr float kSmallestRatio = 0.000001f;

// Gives null for a short list, which the turning loop skips.
platform::RigidBody* item(const std::vector<platform::RigidBody*>& list, size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

}  // namespace

void magnetGrab::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(champ, 0.2f);
  const platform::Vec3 at = rbMagn ? platform::Vec3{rbMagn->position().x, rbMagn->position().y, 0.0f}
                                   : transform().position();
  if (!FirstTime) {
    FirstTime = true;
    if (const platform::Template* t = ListPrefabEffect ? ListPrefabEffect->at(variant + 1) : nullptr) {
      platform::SceneObject* field = world().instantiate(*t);
      field->transform().setPosition(at);
      field->setActive(true);
      if (auto* link = field->getComponentInChildren<core::EFFECT_CLASS>(true)) link->Init(rbMagn, owner, team);
      Grab = field->ref();
    }
    if (owner) {
      // Side 0 only if the magnet hangs on the owner's first hand; every other case, a missing
      // controller included, takes side 1.
      const bool handZero = magn && !owner->mainsR.empty() && magn->rbAttached.get() == owner->mainsR[0];
      const size_t side = handZero ? 0 : 1;
      bras = item(owner->BrasR, side);
      main = item(owner->mainsR, side);
    }
  }
  if (platform::SceneObject* field = Grab.get()) {
    // The last firing left the field where it had drifted and it may have switched itself off, so
    // both are reset.
    field->transform().setPosition(at);
    field->setActive(true);
  }
  grab = false;
}

void magnetGrab::onStep() {
  if (countDown()) return;
  if (platform::SceneObject* field = Grab.get())
    if (PosGrab) {
      const platform::Vec3 from = field->transform().position();
      const platform::Vec2 gap = PosGrab->position().xy() - from.xy();
      const bool usable = std::isfinite(ratio) && std::fabs(ratio) > kSmallestRatio;
      // With ratio 8 and a gap of 3.5 m, the first step covers 0.4375 m and leaves 3.0625 m; steps
      // shrink with the gap.
      const float share = usable ? 1.0f / ratio : 1.0f;
      field->transform().setPosition({from.x + gap.x * share, from.y + gap.y * share, from.z});
    }
  core::PlayerDirection* owner = playDir.get();
  if (!owner || owner->direction != platform::Vec2{}) return;
  // An aim of (1, 0) gives 0 + 90 degrees, which turns the poles from -y to +x, along the aim.
  const float turn = std::atan2(PowerHit.y, PowerHit.x) * platform::kRadToDeg + kPointTurn;
  for (platform::RigidBody* b : {main, bras, rbMagn})
    if (b) b->moveRotation(turn);
}

}  // namespace weapons
