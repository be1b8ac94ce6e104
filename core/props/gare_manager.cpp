/*
 * Each frame this reads the two trains' shuttle counters to switch on their danger zones, and the
 * trains' positions to colour the alarm lights. Zones are switched on here but not off. Top and
 * bottom are handled apart, so an unset reference silences only its own part.
 */
#include "core/props/gare_manager.hpp"

#include <cmath>

#include "core/props/movible_object.hpp"
#include "core/props/shuttle_machine.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"

namespace core {

namespace {

// The exact value only: a counter that skips 900 between two frames gives no warning.
bool warningDue(const MovibleObject& train) {
  // Each counter is tested together with its phase, so a 900 standing in the idle counter raises
  // nothing.
  return (train.state == props::kShuttlePhase1 && train.time1Actual == GareManager::kWarningSteps) ||
         (train.state == props::kShuttlePhase2 && train.time2Actual == GareManager::kWarningSteps);
}

void showAlarm(const platform::Ref<platform::SceneObject>& alarm, const platform::Ref<platform::SceneObject>& train) {
  if (!alarm || !train) return;
  auto* light = alarm->getComponent<platform::Sprite>();
  if (!light) return;
  // The limit itself counts as near: a train at x = -80 gives red, one at 80.5 gives green.
  bool near = std::fabs(train->transform().position().x) <= GareManager::kAlarmReach;
  light->color = near ? GareManager::kAlarmOn : GareManager::kAlarmOff;
}

}  // namespace

void GareManager::onFrame() {
  if (TainHaut && ZoneDangeHaut && warningDue(*TainHaut)) ZoneDangeHaut->setActive(true);
  if (TainBas && ZoneDangeBas && warningDue(*TainBas)) ZoneDangeBas->setActive(true);
  showAlarm(AlarmeHaut, Train1);
  showAlarm(AlarmeBas, Train2);
}

}  // namespace core
