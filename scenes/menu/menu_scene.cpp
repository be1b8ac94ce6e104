/*
 * Builds the whole menu scene in one pass and registers it with the world. The scene builder makes
 * the services, the camera and the menu controller first, then passes one MenuBuild through the
 * part builders, which add their objects to the canvas or the world and store references in the
 * controller. The order of those calls matters: later parts use the canvas, the set-up page and
 * the sounds that earlier steps put in place, and the consent pop-up is linked to the settings
 * panel once both exist. The covers go on a second canvas with a higher sort order, so they lie
 * over the pages whatever is added there.
 */
#include "scenes/menu/menu_scene.hpp"

#include <string>

#include "core/ads/ad_manager.hpp"
#include "core/ads/consent_gate.hpp"
#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/char_manip.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_select.hpp"
#include "menus/menu_settings.hpp"
#include "menus/param_gdpr.hpp"
#include "menus/settings_menu.hpp"
#include "menus/transision_scene.hpp"
#include "menus/unlockables.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "scenes/fight/fight_scene_settings.hpp"
#include "scenes/menu/menu_flash.hpp"
#include "scenes/menu/menu_scene_parts.hpp"
#include "scenes/menu/menu_scene_settings.hpp"
#include "scenes/menu/menu_shop_settings.hpp"
#include "weapons/weapon_table.hpp"

namespace scenes::menu {

using namespace platform;
namespace s = settings;

namespace {

constexpr int kBackdropLayer = -10;

// Draws the gradient as one very wide vertical line from the top of the view to the bottom,
// coloured from end to end. The width is 5 * 8 = 40 m against a view height of 10 m, so it fills
// screens up to four times as wide as they are high.
SceneObject* gradient(World& world, std::string_view name, Color top, Color bottom) {
  SceneObject* o = world.createObject(str(name));
  auto* line = o->addComponent<LineRenderer>();
  // The top point comes first because the first colour belongs to the line's start.
  line->setPositions({{0.0f, s::kCameraSize, 0.0f}, {0.0f, -s::kCameraSize, 0.0f}});
  line->setWidth(s::kCameraSize * 8.0f);
  line->setColors(top, bottom);
  line->sortingLayer = kBackdropLayer;
  return o;
}

// Both canvases get the same reference size and matching, so a canvas unit has the same size in
// the menu and in the covers.
SceneObject* makeCanvas(World& world, std::string_view name, int sortOrder) {
  CanvasDefinition def;
  def.sortOrder = sortOrder;
  def.referenceResolution = {s::kReferenceWidth, s::kReferenceHeight};
  def.matchWidthOrHeight = s::kMatchWidthOrHeight;
  return ui::makeCanvas(world, str(name), def);
}

// The pictures over everything: the mode change's flash, the start button's growing disc, the
// black picture of the start sequence and the fade that opens the menu.
void buildCovers(MenuBuild& b) {
  // Sort order 100 against the menu canvas's 0. Within this canvas the order of creation counts:
  // the opening fade is made last and lies over the flash, the disc and the black picture.
  SceneObject* cover = makeCanvas(b.world, s::kCoverCanvas, 100);
  Image* flash = ui::makeImage(*cover, str(s::kTransition), Layout::stretch(), s::kFlashColor);
  // Lets presses through to the menu while the flash plays.
  flash->raycastTarget = false;
  auto* fade = flash->object().addComponent<MenuFlash>();
  fade->peakAlpha = s::kFlashAlpha;
  fade->seconds = s::kFlashSeconds;
  flash->object().setActive(false);
  b.menu.Transition = flash->object().ref();

  // A corner radius of half the side turns the square panel into a disc.
  Image* disc = panel(*cover, s::kGoTransition, Layout::at({}, {s::kGoCircle, s::kGoCircle}), s::kGoCircleColor,
                      s::kGoCircle * 0.5f);
  disc->raycastTarget = false;
  // Stays active but has no size, so the menu shows it by scaling it up.
  disc->object().transform().setLocalScale({0.0f, 0.0f, 0.0f});
  b.menu.goTranzImage = disc->object().ref();

  Image* black = ui::makeImage(*cover, str(s::kBlackCube), Layout::stretch(), {0.0f, 0.0f, 0.0f, 1.0f});
  black->object().setActive(false);
  b.menu.blackCubeImage = black->object().ref();

  // The menu opens under black and clears in 20 steps.
  Image* fadeImage = ui::makeImage(*cover, str(s::kTransitionScene), Layout::stretch(), {0.0f, 0.0f, 0.0f, 1.0f});
  // The cover lies over every page, so it must not take presses, neither while it clears nor once
  // it is clear.
  fadeImage->raycastTarget = false;
  auto* sceneFade = fadeImage->object().addComponent<menus::TransisionScene>();
  sceneFade->Transparent = 1.0f;
  sceneFade->SpeedTrans = s::kCoverSpeed;
  b.menu.TransitionScene = fadeImage->object().ref();
}

}  // namespace

// Fills `menu.Background` in a fixed order: 0 the main page's sky, 1 its floor, 2 the set-up
// page's gradient. The first two start visible and the third hidden, to match the page the menu
// opens on.
void buildBackdrops(MenuBuild& b) {
  SceneObject* night = gradient(b.world, "BackgroundMain", s::kSkyTop, s::kSkyBottom);
  // The main page's floor: a dark strip with a lighter edge.
  SceneObject* floor = b.world.createObject("BackgroundFloor");
  // The strip spans y = -5.1 to -3.7, so it runs past the bottom of the view at -5 and leaves no
  // gap. The edge below lies across its top, from -3.75 to -3.69, and its order of -4 puts it over
  // the strip's -5.
  shape(b.world, *floor, "Floor", {0.0f, -4.4f}, SpriteShape::Rectangle, {40.0f, 1.4f}, s::kFloorColor, -5);
  shape(b.world, *floor, "FloorEdge", {0.0f, -3.72f}, SpriteShape::Rectangle, {40.0f, 0.06f}, s::kCardRim, -4);
  SceneObject* setup = gradient(b.world, "BackgroundSetup", s::kSetupTop, s::kSetupBottom);
  setup->setActive(false);
  b.menu.Background = {night->ref(), floor->ref(), setup->ref()};
}

void buildMenuScene(World& world) {
  // Lives until the function returns, so all the objects below are made inside the scope.
  World::BuildScope scope(world);
  // The ad service comes first: the store's consent gate looks for it when the store is made.
  world.createObject(str(s::kAdManagerObject))->addComponent<core::AdManager>();
  world.createObject(str(core::settings::kGameManagerObject))->addComponent<core::GameManager>();

  SceneObject* camObject = world.createObject(str(core::settings::kCameraObject));
  camObject->transform().setPosition({0.0f, 0.0f, -10.0f});
  // The lower sky colour is also the clear colour, so an area that no backdrop covers blends with
  // the bottom of the gradient.
  auto* camera = camObject->addComponent<Camera>();
  camera->orthographicSize = s::kCameraSize;
  camera->backgroundColor = s::kSkyBottom;

  // The picker reads each touch before the menu does: a touch that ends on a list item switches the
  // menu's own handling off for that touch.
  SceneObject* pickerObject = world.createObject(str(s::kMenuSelectObject));
  // The picker and the menu refer to each other, so the picker's side is filled in once the menu
  // exists, and the menu's side further down.
  auto* pick = pickerObject->addComponent<menus::MenuSelect>();
  pickerObject->addComponent<menus::charManip>();
  SceneObject* managerObject = world.createObject(str(s::kMenuManagerObject));
  auto* menu = managerObject->addComponent<menus::MenuManager>();
  pick->menuManag = menu->ref<menus::MenuManager>();
  // Two sources on one object: this one loops the music, and the one made below is for effects, so
  // an effect does not have to take over the music's source.
  auto* music = managerObject->addComponent<AudioSource>();
  music->setClip(makeMenuMusic());
  music->setLoop(true);
  menu->source = music->ref<AudioSource>();
  menu->soundEffect = managerObject->addComponent<AudioSource>()->ref<AudioSource>();
  menu->selectObject = pick->ref<menus::MenuSelect>();
  auto* unlocks = managerObject->addComponent<menus::Unlockables>();
  unlocks->menuManag = menu->ref<menus::MenuManager>();
  // Counted from the weapon table, so a weapon added there is included without a change here.
  unlocks->numWeapon = static_cast<int>(weapons::weaponTable().size());
  unlocks->unlockedWeapon = scenes::fight::settings::kUnlockedWeapon;  // the fight's own default agrees
  unlocks->unlockedSkin = shop::kUnlockedSkin;
  menu->unlocks = unlocks->ref<menus::Unlockables>();
  // Appended in the order of the settings arrays, so an option's index in the menu is its index
  // there.
  for (std::string_view o : menus::settings::kPlayerOptions) menu->playerOption.push_back(str(o));
  for (std::string_view o : menus::settings::kCpuOptions) menu->cpuOption.push_back(str(o));
  // Comes before the parts because buildRulesPanel copies the menu's effect source and click sound
  // while it builds.
  buildMenuSounds(*menu);

  // `setupPage` and `settingsMenu` start as null and are filled in by the parts. That is why the
  // rules panel comes after the set-up page, and why `settingsMenu` is tested before the link
  // below.
  MenuBuild b{world, *menu, makeCanvas(world, s::kMenuCanvas, 0)};
  buildBackdrops(b);
  buildMainPage(b);
  buildSetupPage(b);
  buildFighterSides(b);
  buildPickerLists(b);
  buildProfileBar(b);
  buildRulesPanel(b);
  buildSettingsPanels(b);
  buildMenuPopups(b);
  // Done here because the settings panels are built before the pop-ups, when `gdprMenu` does not
  // exist yet. Without a settings menu, a consent panel or its component, the link is left out.
  if (b.settingsMenu)
    if (auto* pop = menu->gdprAff ? menu->gdprAff->getComponent<menus::ParamGDPR>() : nullptr)
      b.settingsMenu->gdprPopup = pop->gdprMenu;
  buildCovers(b);
}

// Sets up the consent panel lookup and hands over the scene's builder without running it.
void registerMenuScene(World& world) {
  // The consent question is the menu's own panel.
  core::consent::setPanelFinder([](World& w) -> SceneObject* {
    // Looks the menu up at each call and keeps no pointer, so a panel from an earlier load of the
    // scene is never returned. With no menu in the world the answer is null.
    auto* menu = w.findObjectOfType<menus::MenuManager>(true);
    return menu ? menu->gdprAff.get() : nullptr;
  });
  world.registerScene(s::kSceneNumber, str(s::kSceneName), buildMenuScene);
}

}  // namespace scenes::menu
