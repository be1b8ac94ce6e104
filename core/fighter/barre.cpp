/*
 * Shows health as a horizontal scale and hides itself again by counting steps. ChangeHP switches
 * the bar on and restarts the count, and onStep runs it down.
 */
#include "core/fighter/barre.hpp"

#include <algorithm>

#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"

namespace core {

void barre::onStart() {
  script = this;
  gManag = findGameManager(world());
  if (gManag && !gManag->HealthBar)
    for (platform::Sprite* s : bar)
      if (s) s->color = {0.0f, 0.0f, 0.0f, 0.0f};
  invoke(settings::kInvokeCalcMaxHP, 0.1f, &barre::calcMaxHP);
}

void barre::calcMaxHP() {
  if (hp) MaxHp = hp->Hp;
}

void barre::ChangeHP(float health) {
  num = kShowSteps;
  setEnabled(true);
  for (platform::Sprite* s : bar)
    if (s) s->setEnabled(true);
  // Health below 0, as after a knock-out, becomes 0, so the bar never gets a negative width.
  const float h = std::clamp(health, 0.0f, 10.0f);
  const float fill = MaxHp != 0.0f ? h / MaxHp : 0.0f;
  platform::Transform& t = transform();
  platform::Vec3 scale = t.localScale();
  t.setLocalScale({fill, scale.y, scale.z});
  platform::Vec3 pos = t.localPosition();
  // The shift follows the fill: with `MaxHp` 1 and health 0.5, the scale is 0.5 and x is 2.46 -
  // 1.23 = 1.23.
  t.setLocalPosition({kBarLength - fill * kBarLength, pos.y, pos.z});
}

void barre::onStep() {
  if (--num < 0) {
    for (platform::Sprite* s : bar)
      if (s) s->setEnabled(false);
    setEnabled(false);
  }
}

}  // namespace core
