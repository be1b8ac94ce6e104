// MenuManager: the level derived from the experience, its bar, the gold, and the pictures that
// the level lifts or shows. The level is written into the store for the mode gates.
#include <cmath>
#include <string>

#include "core/store/game_manager.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_settings.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace menus {

namespace s = settings;

// In single precision, as the thresholds (12, 278, 712, 1112) assume.
int MenuManager::levelOf(int experience) {
  return static_cast<int>(std::sqrt(static_cast<float>(experience)) * s::kLevelStep);
}

int MenuManager::levelStart(int level) {
  const float root = static_cast<float>(level) / s::kLevelStep;
  return static_cast<int>(root * root);
}

void MenuManager::levelCalc() {
  core::GameManager* gm = store();
  if (!gm) return;
  const int e = gm->exp;
  const int level = levelOf(e);
  gm->level = level;
  const int a = levelStart(level), b = levelStart(level + 1);
  if (LevelBar) LevelBar->fillAmount = b > a ? static_cast<float>(e - a) / static_cast<float>(b - a) : 0.0f;
  for (TextRef& label : LevelAff)
    if (label) label->text = std::to_string(level);
}

void MenuManager::showGold() {
  core::GameManager* gm = store();
  if (!gm) return;
  const std::string gold = std::to_string(gm->coins);
  for (std::vector<TextRef>* labels : {&CoinAff, &coinAffT})
    for (TextRef& label : *labels)
      if (label) label->text = gold;
}

// Lock pictures are only ever lifted: below a lock's level the picture stays as the scene has it.
void MenuManager::levelLocks() {
  core::GameManager* gm = store();
  if (!gm) return;
  const int level = gm->level;
  auto hideLock = [this](std::size_t i) {
    if (i < LocksLevel.size() && LocksLevel[i]) LocksLevel[i]->setActive(false);
  };
  if (level >= s::kLevelEditor) hideLock(2);
  if (level >= s::kLevelThreePlayers) {
    hideLock(0);
    if (player4But) player4But->setActive(true);
  }
  if (level >= s::kLevelFourPlayers) hideLock(1);
  showLevel8Unlocks(level);
}

void MenuManager::showLevel8Unlocks(int level) {
  if (level < s::kLevelEightUnlocks) return;
  for (ObjectRef& o : UnlockLevel8)
    if (o) o->setActive(true);
}

}  // namespace menus
