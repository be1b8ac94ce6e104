// The map previews of the selector: one per built-in map (its sky in the map's two colours, the
// ground and a few platforms), one for the random choice and one per survival ground, each
// marked with a map record and hidden until the selector shows it.
#include <string>

#include "menus/map.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_settings.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/maps/map_info.hpp"
#include "scenes/menu/menu_scene_parts.hpp"
#include "scenes/menu/menu_scene_settings.hpp"

namespace scenes::menu {

using namespace platform;
namespace s = settings;

namespace {

constexpr Color kGround{0.16f, 0.14f, 0.16f, 1.0f};
constexpr Color kPlatform{0.3f, 0.28f, 0.34f, 1.0f};
constexpr Color kGrass{0.35f, 0.7f, 0.35f, 1.0f};

// Places a flat rectangle by fractions of the parent, (0, 0) at the lower left and (1, 1) at the
// upper right, so the picture scales with the preview box. It takes no presses, which leaves them
// to whatever lies behind.
Image* area(SceneObject& parent, std::string_view name, Vec2 anchorMin, Vec2 anchorMax, Color color) {
  Layout l{anchorMin, anchorMax, {0.5f, 0.5f}, {0.0f, 0.0f}, {}};
  Image* image = ui::makeImage(parent, str(name), l, color);
  image->raycastTarget = false;
  return image;
}

// Makes an empty preview that fills the box, records it in the menu's mapPreviews under its map
// number and leaves it hidden. The previews all share one box, so two active at once would
// overlap.
SceneObject* preview(MenuBuild& b, SceneObject& box, int number) {
  SceneObject& o = ui::makeElement(box, "Map" + std::to_string(number), Layout::stretch())->object();
  auto* record = o.addComponent<menus::map>();
  record->MapNum = number;
  b.menu.mapPreviews.push_back(record->ref<menus::map>());
  o.setActive(false);
  return &o;
}

void caption(SceneObject& o, std::string_view text) {
  Layout l = pinned({0.0f, 0.0f}, {12.0f, 8.0f}, {300.0f, 30.0f});
  Text* t = label(o, "Caption", l, text, 20.0f, s::kText);
  t->alignment = TextAnchor::LowerLeft;
}

// Platforms that differ from map to map (a fixed pattern drawn from the number).
void platforms(SceneObject& o, int number) {
  // Unsigned arithmetic wraps on overflow, so a map number gives the same pattern on every run.
  // Each platform draws x, y and width in that order; an added or moved draw changes the platforms
  // after it.
  unsigned seed = static_cast<unsigned>(number) * 2654435761u + 12345u;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 16) & 0x7fff) / 32767.0f;
  };
  // Two to four platforms. Map 4 gets 2 + 1 = 3: their slots start at about 0.1, 0.37 and 0.63 of
  // the width, and each is shifted right by at most 0.16.
  const int count = 2 + number % 3;
  for (int i = 0; i < count; ++i) {
    const float x = 0.1f + 0.8f * (static_cast<float>(i) + next() * 0.6f) / static_cast<float>(count);
    const float y = 0.35f + next() * 0.3f;
    const float w = 0.1f + next() * 0.12f;
    area(o, "Platform", {x, y}, {x + w, y + 0.045f}, kPlatform);
  }
}

}  // namespace

void buildMapPreviews(MenuBuild& b, SceneObject& box) {
  for (int number = 0; number <= menus::settings::kLastBuiltInMap; ++number) {
    SceneObject& o = *preview(b, box, number);
    if (number == menus::settings::kRandomMap) {
      area(o, "Sky", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.2f, 0.16f, 0.36f, 1.0f});
      label(o, "Mark", Layout::at({0.0f, 14.0f}, {200.0f, 120.0f}), "?", 96.0f, s::kGold);
      caption(o, s::kRandomMapTitle);
      continue;
    }
    // A map without an info record gets the menu's own sky colours.
    const scenes::maps::MapInfo* info = scenes::maps::findMapInfo(number);
    const Color top = info ? info->skyStart : s::kSkyTop;
    const Color bottom = info ? info->skyEnd : s::kSkyBottom;
    area(o, "SkyTop", {0.0f, 0.5f}, {1.0f, 1.0f}, top);
    // The sky reaches down to 0.18, behind the ground's top at 0.2, so no gap shows between them.
    area(o, "SkyBottom", {0.0f, 0.18f}, {1.0f, 0.5f}, bottom);
    area(o, "Ground", {0.0f, 0.0f}, {1.0f, 0.2f}, kGround);
    area(o, "GroundEdge", {0.0f, 0.18f}, {1.0f, 0.2f}, kGrass);
    platforms(o, number);
    caption(o, std::string(s::kMapPrefix) + std::to_string(number));
  }
  for (int ground = 0; ground < 2; ++ground) {
    // Survival grounds are numbered downwards: ground 0 has kSurvivalGroundFirst, ground 1 the
    // number below it. The names in kSurvivalMapNames must keep this order.
    SceneObject& o = *preview(b, box, menus::settings::kSurvivalGroundFirst - ground);
    area(o, "Sky", {0.0f, 0.0f}, {1.0f, 1.0f}, ground == 0 ? Color{0.3f, 0.55f, 0.85f, 1.0f} : Color{0.1f, 0.08f, 0.12f, 1.0f});
    for (int i = 0; i < 4; ++i) {
      const float x = 0.06f + 0.23f * static_cast<float>(i);
      // Steps through three heights: ground 0 gives 0.2, 0.34, 0.48, 0.2 and ground 1 gives 0.34,
      // 0.48, 0.2, 0.34.
      const float y = 0.2f + 0.14f * static_cast<float>((i * 7 + ground) % 3);
      area(o, "Island", {x, y}, {x + 0.16f, y + 0.06f}, ground == 0 ? kGrass : Color{0.8f, 0.3f, 0.1f, 1.0f});
    }
    caption(o, s::kSurvivalMapNames[ground]);
  }
}

}  // namespace scenes::menu
