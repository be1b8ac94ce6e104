/*
 * Creates the fight's interface in code and connects it to the in-fight menu. buildFightHud makes
 * the menu and music objects first, because the later helpers store references in the menu and
 * bind their buttons to it, then fills the main canvas and adds the transition cover. Data flows
 * both ways: button presses call the menu's methods, and the menu and reward component hold
 * references to the parts they show or change. Panels are built complete and then switched off.
 * The pointers that the scene's builder needs come back in a FightHud.
 */
#include "scenes/fight_hud/fight_hud.hpp"

#include <string>
#include <utility>

#include "core/fight/after_game_upgrade.hpp"
#include "core/game_settings.hpp"
#include "core/fight/in_game_manag.hpp"
#include "core/fight/ready_go.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "scenes/fight_hud/fight_hud_settings.hpp"
#include "scenes/fight_hud/fight_hud_sounds.hpp"

namespace scenes::fight_hud {

using namespace platform;
namespace s = settings;
using Layout = ui::RectLayout;

namespace {

std::string str(std::string_view v) { return std::string(v); }

// An element pinned to a corner or edge of its parent: anchors and pivot at `corner`.
Layout pinned(Vec2 corner, Vec2 offset, Vec2 size) { return {corner, corner, corner, size, offset}; }

// Every canvas made here shares the reference size and match setting, so offsets and sizes mean
// the same on each; only the sort order differs.
SceneObject* makeCanvas(World& world, std::string_view name, int sortOrder) {
  CanvasDefinition def;
  def.sortOrder = sortOrder;
  def.referenceResolution = {s::kReferenceWidth, s::kReferenceHeight};
  def.matchWidthOrHeight = s::kMatchWidthOrHeight;
  return ui::makeCanvas(world, str(name), def);
}

Text* makeLabel(SceneObject& parent, std::string_view name, const Layout& layout, std::string_view text, float font,
                Color color) {
  return ui::makeText(parent, str(name), layout, str(text), font, color);
}

// A text and its outline copy on one object, so switching the object shows both. The copy comes
// first (drawn behind) and a little larger, so it rims the text.
std::pair<Text*, Text*> makeOutlinedText(SceneObject& parent, std::string_view name, const Layout& layout,
                                         std::string_view text, float font, Color color) {
  // Callers get the front text first and the outline second. Both hold their own copy of the
  // words, so code that changes the text later has to change both, or the rim keeps the old words.
  SceneObject& o = ui::makeElement(parent, str(name), layout)->object();
  Text* outline = o.addComponent<Text>(str(text), font * s::kOutlineGrowth);
  outline->color = s::kOutlineColor;
  Text* front = o.addComponent<Text>(str(text), font);
  front->color = color;
  return {front, outline};
}

Button* makeButton(SceneObject& parent, std::string_view name, const Layout& layout, Color color,
                   std::string_view label) {
  Button* b = ui::makeButton(parent, str(name), layout, color, str(label), s::kButtonFont);
  // The label is a child made by the UI builder, so its colour is set afterwards by looking it up.
  // If no such child or text is found, the button keeps the builder's colour.
  if (SceneObject* l = b->object().findChild(ui::settings::kLabelName))
    if (auto* t = l->getComponent<Text>()) t->color = s::kLabelColor;
  return b;
}

// Pause: the button, a screen-wide dim panel that blocks the fight's controls, the box with
// continue and home, and the stat canvas over them.
void buildPause(World& world, SceneObject& hud, core::inGameManag& menu) {
  // Pinned to the top right corner, so negative offsets move inwards: the button covers 24 to 114
  // units from the right and top edges.
  Button* pause = makeButton(hud, s::kPauseButton, pinned({1, 1}, {-24, -24}, {90, 90}), s::kButtonColor,
                             s::kPauseLabel);
  // The callback keeps the menu's address, not a copy, so the menu must exist for as long as the
  // button can be pressed. The same holds for the other buttons below.
  pause->onClick.add(menu, [m = &menu] { m->PauseG(); });
  menu.Pause = pause->object().ref();

  Image* dim = ui::makeImage(hud, str(s::kPausePanel), Layout::stretch(), s::kDimColor);
  menu.PausePanel = dim->object().ref();
  dim->object().setActive(false);

  // The box is a sibling of the dim panel, made after it so that it is drawn on top. Being
  // separate objects, the two have to be switched on and off separately.
  Image* box = ui::makeImage(hud, str(s::kPausePanel2), Layout::at({0, -20}, {460, 280}), s::kPanelColor);
  box->cornerRadius = 16.0f;
  // Offsets count from the box's centre: continue covers y from 10 to 100 and home from -110 to
  // -20, which leaves 30 units between them inside a box reaching 140 each way.
  Button* cont = makeButton(box->object(), s::kContinueButton, Layout::at({0, 55}, {320, 90}), s::kButtonColor,
                            s::kContinueLabel);
  cont->onClick.add(menu, [m = &menu] { m->Continue(); });
  Button* home = makeButton(box->object(), s::kHomeButton, Layout::at({0, -65}, {320, 90}),
                            s::kSecondaryButtonColor, s::kHomeLabel);
  home->onClick.add(menu, [m = &menu] { m->HomeG(); });
  menu.Home = home->object().ref();
  menu.PausePane2 = box->object().ref();
  box->object().setActive(false);

  SceneObject* stat = makeCanvas(world, s::kStatCanvas, s::kStatSortOrder);
  makeOutlinedText(*stat, s::kTitle, pinned({0.5f, 1}, {0, -90}, {600, 90}), s::kPausedTitle, s::kTitleFont,
                   s::kLabelColor);
  // Switching the canvas object switches its title too, so the menu needs only this one reference.
  menu.StatCanvas = stat->ref();
  stat->setActive(false);
}

// End of the fight: replay, or the rating question (rate opens the store page, both replay).
void buildEndButtons(SceneObject& hud, core::inGameManag& menu, FightHud& out) {
  // Replay and the rating panel share the bottom centre: replay covers y from 60 to 156 and the
  // panel from 40 to 220. They overlap, so only one should be shown at a time.
  Button* replay = makeButton(hud, s::kReplayButton, pinned({0.5f, 0}, {0, 60}, {300, 96}), s::kButtonColor,
                              s::kReplayLabel);
  replay->onClick.add(menu, [m = &menu] { m->Replay(); });

  Image* rate = ui::makeImage(hud, str(s::kRateButton), pinned({0.5f, 0}, {0, 40}, {620, 180}), s::kPanelColor);
  rate->cornerRadius = 16.0f;
  makeLabel(rate->object(), s::kTitle, Layout::at({0, 45}, {600, 50}), s::kRateQuestion, s::kSmallFont,
            s::kLabelColor);
  Button* yes = makeButton(rate->object(), s::kRateYesButton, Layout::at({-140, -35}, {240, 80}), s::kButtonColor,
                           s::kRateYesLabel);
  // The argument carries the answer: 1 for yes, 0 for no.
  yes->onClick.add(menu, [m = &menu] { m->Rate(1); });
  Button* no = makeButton(rate->object(), s::kRateNoButton, Layout::at({140, -35}, {240, 80}),
                          s::kSecondaryButtonColor, s::kRateNoLabel);
  no->onClick.add(menu, [m = &menu] { m->Rate(0); });

  // The menu and the returned struct refer to the same two objects, so a switch made through
  // either is seen by both.
  menu.ReplayButton = replay->object().ref();
  menu.RateButton = rate->object().ref();
  out.replayButton = &replay->object();
  out.rateButton = &rate->object();
  replay->object().setActive(false);
  rate->object().setActive(false);
}

// The reward panel: gold total and gain, level and experience gain, the level bar, and the
// level-up banner above the panel.
core::AfterGameUpgrade* buildRewards(SceneObject& hud) {
  Image* panel = ui::makeImage(hud, str(s::kRewardPanel), Layout::at({0, 90}, {560, 250}), s::kPanelColor);
  panel->cornerRadius = 16.0f;
  SceneObject& p = panel->object();
  // The component sits on the panel object itself, the parent of everything below, so switching
  // the panel off also hides the banner.
  auto* agu = p.addComponent<core::AfterGameUpgrade>();

  Image* icon = ui::makeImage(p, str(s::kGoldIcon), Layout::at({-200, 70}, {50, 50}), s::kGoldColor);
  // A radius of half the 50-unit side turns the square into a round coin.
  icon->cornerRadius = 25.0f;
  auto [gold, goldOutline] = makeOutlinedText(p, s::kGoldTotal, Layout::at({-60, 70}, {220, 60}), "0",
                                              s::kPanelFont, s::kGoldColor);
  auto [goldGain, goldGainOutline] = makeOutlinedText(p, s::kGoldGain, Layout::at({150, 70}, {180, 60}), "",
                                                      s::kPanelFont, s::kGoldColor);
  auto [level, levelOutline] = makeOutlinedText(p, s::kLevelText, Layout::at({-90, -5}, {300, 60}), "",
                                                s::kPanelFont, s::kLabelColor);
  auto [expGain, expGainOutline] = makeOutlinedText(p, s::kExpGain, Layout::at({150, -5}, {200, 60}), "",
                                                    s::kPanelFont, s::kExpColor);
  Image* back = ui::makeImage(p, str(s::kLevelBarBack), Layout::at({0, -80}, {440, 34}), s::kBarBackColor);
  back->cornerRadius = 8.0f;
  // The fill is stretched over the whole back and shown from its share: at a fillAmount of 0.25,
  // 110 of the 440 units are visible. It starts empty.
  Image* fill = ui::makeImage(back->object(), str(s::kLevelBar), Layout::stretch(), s::kBarFillColor);
  fill->fillMethod = ImageFillMethod::Horizontal;
  fill->fillAmount = 0.0f;
  // The fill is only a picture, so it is left out of pointer hits.
  fill->raycastTarget = false;

  // Centred 200 units above the panel's centre and 80 high, the banner starts at 160, clear of the
  // panel's top edge at 125.
  auto [banner, bannerBehind] = makeOutlinedText(p, s::kLevelUpBanner, Layout::at({0, 200}, {500, 80}),
                                                 s::kLevelUpTitle, s::kTitleFont, s::kGoldColor);
  (void)bannerBehind;  // a rim of the title only; the banner's entries are the title, caption and number
  // Caption and number are children of the banner's object, so one switch shows the whole level-up
  // message.
  Text* caption = makeLabel(banner->object(), s::kLevelUpCaption, Layout::at({-50, -60}, {200, 40}),
                            s::kLevelUpCaptionText, s::kSmallFont, s::kLabelColor);
  auto [number, numberOutline] = makeOutlinedText(banner->object(), s::kLevelUpNumber,
                                                  Layout::at({80, -60}, {100, 50}), "", s::kPanelFont,
                                                  s::kGoldColor);

  // In these pairs the front text comes first and its outline second, matching what
  // makeOutlinedText returns.
  agu->Golds = {gold->ref<Text>(), goldOutline->ref<Text>()};
  agu->addGold = {goldGain->ref<Text>(), goldGainOutline->ref<Text>()};
  agu->Exp = {level->ref<Text>(), levelOutline->ref<Text>()};
  agu->addExp = {expGain->ref<Text>(), expGainOutline->ref<Text>()};
  // The order here is title, caption, number, number outline. Changing it changes which text each
  // index reaches.
  agu->levelUp = {banner->ref<Text>(), caption->ref<Text>(), number->ref<Text>(), numberOutline->ref<Text>()};
  agu->LevelBar = fill->ref<Image>();
  agu->coin = makeCoinClip();
  agu->levelUpSound = makeLevelUpClip();

  // The gains and the banner are switched off on their own as well, so showing the panel does not
  // show them yet.
  goldGain->object().setActive(false);
  expGain->object().setActive(false);
  banner->object().setActive(false);
  p.setActive(false);
  return agu;
}

SceneObject* buildWifiWarning(SceneObject& hud) {
  // It shares its centre with the reward panel and is made after it, so when both show, the
  // warning lies over the panel's middle, from y = 35 to 145.
  Image* warning = ui::makeImage(hud, str(s::kWifiWarning), Layout::at({0, 90}, {720, 110}), s::kWarningColor);
  warning->cornerRadius = 12.0f;
  makeLabel(warning->object(), s::kTitle, Layout::stretch(), s::kWifiWarningText, s::kSmallFont, s::kLabelColor);
  warning->object().setActive(false);
  return &warning->object();
}

// The countdown pop-ups start at scale 0; the countdown grows and shrinks them.
SceneObject* buildPopUp(SceneObject& hud, std::string_view name, std::string_view text) {
  SceneObject* o =
      &makeOutlinedText(hud, name, Layout::at({0, 60}, {300, 70}), text, s::kPopUpFont, s::kPopUpColor).first->object();
  // The object stays active and is hidden by its scale alone, unlike the other hidden parts. Both
  // texts are on this one object, so they grow together.
  o->transform().setLocalScale({0.0f, 0.0f, 0.0f});
  return o;
}

}  // namespace

FightHud buildFightHud(World& world) {
  // Hooks wait until everything is built and the hidden parts are switched off.
  World::BuildScope scope(world);
  FightHud out;

  SceneObject* menuObject = world.createObject(str(s::kMenuObject));
  auto* menu = menuObject->addComponent<core::inGameManag>();
  SceneObject* musicObject = world.createObject(str(s::kMusicObject));
  auto* music = musicObject->addComponent<AudioSource>();
  music->setLoop(true);
  music->setClip(makeDuelMusicClip());  // the two-slot fights' own loop, after the intro
  menu->source3 = music->ref<AudioSource>();
  menu->Intro = makeIntroClip();
  menu->PlayerMusic2 = makeCrowdMusicClip();
  menu->PlayerMusicSurvival = makeSurvivalMusicClip();
  // The camera and the shared sound object may not exist yet, or may lack an audio source; the
  // menu's source is then simply left unset here.
  if (SceneObject* camera = world.find(core::settings::kCameraObject))
    if (auto* src = camera->getComponent<AudioSource>()) menu->source1 = src->ref<AudioSource>();
  if (SceneObject* shared = world.find(core::settings::kSoundObject))
    if (auto* src = shared->getComponent<AudioSource>()) menu->source2 = src->ref<AudioSource>();

  // The order of the calls below is also the drawing order on this canvas: the pause parts come
  // last, so the dim panel covers the countdown, rewards, warning and end buttons.
  SceneObject* hud = makeCanvas(world, s::kHudCanvas, s::kHudSortOrder);
  out.ready = buildPopUp(*hud, s::kReady, s::kReadyText);
  out.go = buildPopUp(*hud, s::kGo, s::kGoText);
  out.readyGo = out.ready->addComponent<core::ReadyGo>();
  out.readyGo->ReadyGo1 = makeReadyClip();
  out.rewards = buildRewards(*hud);
  out.wifiWarning = buildWifiWarning(*hud);
  // The reward component is built before the warning exists, so this reference can only be filled
  // in here.
  out.rewards->wifiWarning = out.wifiWarning->ref();
  buildEndButtons(*hud, *menu, out);
  buildPause(world, *hud, *menu);

  // The cover has a canvas of its own, so its place over or under the others depends on its sort
  // order and not on when it is built.
  SceneObject* cover = makeCanvas(world, s::kTransitionCanvas, s::kTransitionSortOrder);
  Image* transition = ui::makeImage(*cover, str(s::kTransition), Layout::stretch(), s::kTransitionColor);
  menu->transition = transition->object().ref();
  transition->object().setActive(false);
  out.transition = &transition->object();

  out.canvas = hud;
  out.menu = menu;
  out.music = music;
  out.koClip = makeKoClip();
  return out;
}

}  // namespace scenes::fight_hud
