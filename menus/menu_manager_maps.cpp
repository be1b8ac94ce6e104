// MenuManager: the map selector. Outside survival the arrows step through the built-in maps 0 to
// 41 (21 the random choice) and then the user's map files, numbered 42 onwards in listing order,
// wrapping at both ends; in survival they toggle between the grounds -1 and -2. A built-in map or
// ground shows its preview object (a map record); a user map shows its bare file name.
#include <string>

#include "core/store/game_manager.hpp"
#include "menus/map.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_settings.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/ui/text.hpp"

namespace menus {

namespace s = settings;

namespace {

bool inSurvival(const core::GameManager* gm) { return gm && gm->Survival; }

}  // namespace

int MenuManager::mapNameFontSize(std::string_view name) {
  // An empty name would divide by zero: it is drawn at size 0 (not at all), like a too long one.
  if (name.empty()) return 0;
  return s::kMapNameFontBudget / static_cast<int>(name.size());
}

void MenuManager::setUserMapName(int index) {
  const std::string name =
      index >= 0 && static_cast<std::size_t>(index) < saveMaps.size() ? saveMaps[static_cast<std::size_t>(index)] : "";
  for (TextRef& label : MapEdit)
    if (label) label->text = name;
  const int size = MapEdit.empty() || !MapEdit[0] ? mapNameFontSize(name) : mapNameFontSize(MapEdit[0]->text);
  for (TextRef& label : MapEdit)
    if (label) label->fontSize = static_cast<float>(size);
}

void MenuManager::SetMap(int mapNumber, int /*extra*/) {
  const bool survival = inSurvival(store());
  const int shown = survival ? mapSurvival : mapNumber;
  for (platform::Ref<map>& preview : mapPreviews)
    if (preview) preview->object().setActive(preview->MapNum == shown);
  if (mapBattle > s::kLastBuiltInMap) {
    if (survival) {
      for (TextRef& label : MapEdit)
        if (label) label->text = std::string(s::kMapNamePlaceholder);
    } else {
      setUserMapName(mapBattle - s::kFirstUserMap);
    }
  }
}

void MenuManager::mapPlus() {
  playEffect(ButtonPress7);
  for (TextRef& label : MapEdit)
    if (label) label->text = std::string(s::kMapNamePlaceholder);
  if (inSurvival(store())) {
    mapSurvival = mapSurvival + 1 < 0 ? mapSurvival + 1 : s::kSurvivalGroundSecond;
  } else {
    ++mapBattle;
    if (mapBattle > s::kLastBuiltInMap) {
      if (mapBattle > static_cast<int>(saveMaps.size()) + s::kLastBuiltInMap)
        mapBattle = 0;
      else
        setUserMapName(mapBattle - s::kFirstUserMap);
    }
  }
  SetMap(mapBattle);
}

void MenuManager::mapMinus() {
  playEffect(ButtonPress7);
  for (TextRef& label : MapEdit)
    if (label) label->text = std::string(s::kMapNamePlaceholder);
  if (inSurvival(store())) {
    mapSurvival = mapSurvival - 1 > -3 ? mapSurvival - 1 : s::kSurvivalGroundFirst;
  } else {
    --mapBattle;
    if (mapBattle < 0) mapBattle = static_cast<int>(saveMaps.size()) + s::kLastBuiltInMap;
    if (mapBattle > s::kLastBuiltInMap) setUserMapName(mapBattle - s::kFirstUserMap);
  }
  SetMap(mapBattle);
}

void MenuManager::SetArrowMap(bool on) {
  for (std::size_t i = 0; i < 2 && i < ArrowMap.size(); ++i)
    if (ArrowMap[i]) ArrowMap[i]->setActive(on);
}

}  // namespace menus
