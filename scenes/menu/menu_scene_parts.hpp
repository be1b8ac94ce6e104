#pragma once
// The menu scene's builder, in parts: what they share while the scene is built (the world, the
// menu controller they wire, the canvases) and the small makers of the menu's look.
//
// The scene has a world camera showing the backdrops, the logo and the two fighter sides (cards,
// previews, outlines and picker buttons, all shapes in metres), and a canvas laid out for a
// 1280 x 720 landscape screen over it (mode cards, the set-up page's centre column, labels,
// dropdowns). One canvas unit is one pixel at 1280 x 720, and 72 of them make a metre.
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/math.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_builders.hpp"

namespace platform {
class Button;
class Image;
class Slider;
class SceneObject;
class Text;
class TextMesh;
class World;
}  // namespace platform

namespace menus {
class MenuManager;
class SettingsMenu;
}

namespace scenes::menu {

using Layout = platform::ui::RectLayout;

struct MenuBuild {
  platform::World& world;
  menus::MenuManager& menu;
  platform::SceneObject* canvas = nullptr;  // the menu canvas
  platform::SceneObject* setupPage = nullptr;  // the set-up page's canvas root (always active)
  menus::SettingsMenu* settingsMenu = nullptr;  // the main page's settings panel
};

// ---- Makers (menu_ui.cpp)
std::string str(std::string_view v);
// An element pinned by its anchors and pivot at `corner` of its parent.
Layout pinned(platform::Vec2 corner, platform::Vec2 offset, platform::Vec2 size);
platform::Image* panel(platform::SceneObject& parent, std::string_view name, const Layout& layout,
                       platform::Color color, float radius = 18.0f);
platform::Text* label(platform::SceneObject& parent, std::string_view name, const Layout& layout,
                      std::string_view text, float size, platform::Color color);
// A label with a soft shadow copy behind it, on one object; returns the front text, and the
// shadow through `shadow` when asked.
platform::Text* shadowedLabel(platform::SceneObject& parent, std::string_view name, const Layout& layout,
                              std::string_view text, float size, platform::Color color,
                              platform::Text** shadow = nullptr);
// A rounded button with a shadow below it and a centred label. The named object is a holder of
// the shadow and the face; the returned button sits on the face.
platform::Button* button(platform::SceneObject& parent, std::string_view name, const Layout& layout,
                         platform::Color color, std::string_view text, float size);
// The named object of a button made above (its holder).
platform::SceneObject& holderOf(platform::Button& b);
// A world shape on a new child object at `at` (metres).
platform::Sprite* shape(platform::World& world, platform::SceneObject& parent, std::string_view name,
                        platform::Vec2 at, platform::SpriteShape kind, platform::Vec2 size, platform::Color color, int order,
                        float degrees = 0.0f);
platform::TextMesh* worldText(platform::World& world, platform::SceneObject& parent, std::string_view name,
                              platform::Vec2 at, std::string_view text, float sizeMetres, platform::Color color,
                              int order);
// A bar 0 to 1 that a finger drags: a track with a fill image (fill amount set by the game, not by
// the bar) and a round handle. The fill comes back through `fillImage`.
platform::Slider* bar(platform::SceneObject& parent, std::string_view name, const Layout& layout, platform::Color fill,
                      platform::Image** fillImage);
// A full-screen backdrop that takes every press behind a pop-up.
platform::Image* backdrop(platform::SceneObject& parent, std::string_view name);
// Canvas units to metres.
platform::Vec2 metres(platform::Vec2 canvasUnits);

// ---- Parts of the scene
void buildBackdrops(MenuBuild& b);      // menu_scene.cpp
void buildMainPage(MenuBuild& b);       // menu_main_page.cpp
void buildProfileBar(MenuBuild& b);     // menu_main_page.cpp
void buildSetupPage(MenuBuild& b);      // menu_setup_page.cpp
void buildFighterSides(MenuBuild& b);   // menu_fighter_side.cpp
void buildPickerLists(MenuBuild& b);    // menu_picker_lists.cpp
void buildMapPreviews(MenuBuild& b, platform::SceneObject& box);  // menu_map_previews.cpp
void buildRulesPanel(MenuBuild& b);     // menu_rules_panel.cpp
void buildMenuPopups(MenuBuild& b);     // menu_popups.cpp: consent, new version, quit, social
void buildSettingsPanels(MenuBuild& b); // menu_settings_panels.cpp: settings, options, audio
void buildMenuSounds(menus::MenuManager& menu);                    // menu_sounds.cpp
platform::AudioClipRef makeMenuMusic();                            // menu_sounds.cpp

}  // namespace scenes::menu
