#include "weapons/sword/sword_cont.hpp"

#include "platform/render/sprite.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/sword/sword_dash.hpp"

namespace weapons {

namespace {

// The bar's geometry in its frame: full height as a scale, and the centre line that keeps its
// grip end in place while it grows.
constexpr float kBarFullScaleY = 1.259323f;
constexpr float kBarCentreSlope = -1.1267f;
constexpr float kBarCentreAtEmpty = 0.5378f;
constexpr float kBarDepth = -4.165527f;

}  // namespace

void SwordCont::setBarFill(platform::Sprite& bar, float fill) {
  platform::Transform& t = bar.transform();
  const platform::Vec3 scale = t.localScale();
  t.setLocalScale({scale.x, fill * kBarFullScaleY, scale.z});
  t.setLocalPosition({0.0f, fill * kBarCentreSlope + kBarCentreAtEmpty, kBarDepth});
}

void SwordCont::showCooldown() {
  if (!sp) return;
  const float fill = TimeAbilityActiveMax > 0 ? static_cast<float>(TimeAbilityActiveMax - TimeAbilityActive) /
                                                    static_cast<float>(TimeAbilityActiveMax)
                                              : 1.0f;
  setBarFill(*sp, fill);
}

void SwordCont::onEquipped(platform::RigidBody*, core::PlayerDirection*, int) {
  if (dash) dash->readyFlow(TypeWeapon);
}

}  // namespace weapons
