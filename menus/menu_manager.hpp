#pragma once
// MenuManager: the one controller of the menu scene. It holds the menu's working copy of the next
// fight's set-up (colours, outlines, volumes, the health-bar and single-stick options, the map),
// the references to the menu's panels, buttons, labels and sounds, and the two guards that keep
// the menu from reacting twice to one gesture: the transition guard (0.5 s after a mode change)
// and the touch debounce (0.2 s after a handled touch, dropdown change or mode button).
//
// Slot codes, teams, weapons, accessories and the mode go straight into GameManager; the rest
// stays here until the start button's TransfertData copies it over.
//
// The operations fall into concepts, each in its own source file:
//   menu_manager.cpp        start-up, taking the set-up, the touch poll and the guards
//   menu_manager_modes.cpp  mode buttons, the editor button, slot dropdowns, teams, page switch
//   menu_manager_looks.cpp  colour codes, outlines, the weapon label and the option pictures
//   menu_manager_maps.cpp   the map selector
//   menu_manager_start.cpp  the start check and sequence, the copy into GameManager
//   menu_manager_level.cpp  level, gold and the level locks
//   menu_manager_panels.cpp the rules panel's opening and closing, the consent answers and links
//   menu_manager_popups.cpp the options and audio panels, the volumes, quit and the social pop-ups
//   menu_manager_touch.cpp  the touch objects of the set-up page and the opening of the pickers
//
// Controls call the public operations; the scene's builder binds them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/runtime/routine.hpp"

namespace platform {
class AudioSource;
class Dropdown;
class Image;
class Input;
class SceneObject;
class Slider;
class Sprite;
class Text;
}  // namespace platform

namespace core {
class GameManager;
}

namespace menus {

class MenuSelect;
class Unlockables;
class map;

class MenuManager : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::SceneObject>;
  using Objects = std::vector<ObjectRef>;
  using TextRef = platform::Ref<platform::Text>;
  using SpriteRef = platform::Ref<platform::Sprite>;

  // ---- Pages and panels
  ObjectRef checkUpdateAndroid;   // carrier of the update check, switched on at start-up
  ObjectRef goTranzImage;         // grows to 1.4 when the start button is pressed
  ObjectRef blackCubeImage;       // shown when the start sequence resumes
  Objects MainPage;               // the mode choice; hidden by every mode button
  ObjectRef MapModeSelection;     // the set-up page's first panel (map, options, start)
  ObjectRef MapModeSelection_2;   // its second panel; hidden in level fights
  ObjectRef PLayer1Selection;     // left fighter panel (preview and picker buttons)
  ObjectRef PLayer2Selection;     // right fighter panel
  ObjectRef Transition;           // shown while a mode change runs
  ObjectRef TransitionScene;      // the fade before the fight loads (TransisionScene)
  ObjectRef OptionPannel;         // the options panel; hidden by the mode buttons
  ObjectRef gdprAff;              // the consent question, shown by GameManager
  ObjectRef AiLevelButton;        // hidden by every mode button
  Objects SoundButton;            // hidden by every mode button
  ObjectRef home, Parameter;      // home button and rules button of the set-up page
  ObjectRef ParamMusic;           // the audio settings
  ObjectRef ReturnPar, ParamPanel;  // the rules panel's return button and the panel
  ObjectRef Items, Items1;        // the right and left picker lists
  Objects weaponR, weaponB;       // pictures of the right and left weapon lists (by tag, when short)
  Objects skinR, skinB;           // and of the accessory lists
  Objects randomOption;           // the random-weapon entry of the left and of the right list
  Objects Background;             // three backgrounds; the set-up page shows entry 2 only
  Objects optionButton;           // [0] shown while the options panel is open, [1] while closed
  ObjectRef QuitWindow;           // quit confirmation
  ObjectRef Sound;                // shown again when the audio panel closes
  // The social pop-ups: backdrop, window and security object of each.
  ObjectRef youtubeBackImage, youtubePopup, youtubeSecurity;
  ObjectRef instaBackImage, instaPopup, instaSecurity;
  ObjectRef tweeterBackImage, tweeterPopup, tweeterSecurity;
  float optionShownX = 0.0f, optionHiddenX = 0.0f;  // the options panel's local x, shown and hidden

  // ---- The store and the other menu components
  platform::Ref<core::GameManager> Gmanaj;  // found by takeData
  platform::Ref<MenuSelect> selectObject;   // the pickers' flags (one colour per slot, list kinds)
  platform::Ref<Unlockables> unlocks;       // unlock flags

  // ---- Guards
  bool TransitionIncoming = false;  // transition guard: from a mode change until 0.5 s later
  bool act = false;                 // touches are handled; off for 0.7 s at start, 0.2 s after each
  bool ini = true;                  // while set, recolouring a preview leaves its outline alone
  int Page = 0;                     // 0: the sides show slots 1 and 2; 1: slots 3 and 4

  // ---- Working copy of the next fight's set-up
  int outline1 = 0, outline2 = 0, outline3 = 0, outline4 = 0;  // 0 none, 1 black, 2 white
  std::string color_1, color_2, color_3, color_4;             // colour codes, one symbol per body part
  float VolumeMusic = 0.0f;        // 0 to 0.2
  float VolumeSoundEffect = 0.0f;  // 0 to 0.25
  bool BarreDeVie = false;         // health bars in the next fight
  bool LeftUser = false;           // a single human steers with the left stick
  int mapBattle = 0;               // 0-41 built in (21 random), 42 on: user maps
  int mapSurvival = -1;            // survival ground, -1 or -2
  std::vector<std::string> saveMaps;  // bare names of the user map files, in listing order

  // ---- Sounds
  platform::Ref<platform::AudioSource> source;       // the menu music
  platform::Ref<platform::AudioSource> soundEffect;  // clicks, errors and coins
  platform::AudioClipRef wrongSound;    // refused action
  platform::AudioClipRef clickSound1;   // toggles
  platform::AudioClipRef ButtonPress1;  // mode buttons and links
  platform::AudioClipRef ButtonPress2;  // picker side switches
  platform::AudioClipRef ButtonPress3;  // page switch and start button
  platform::AudioClipRef ButtonPress5;  // picker
  platform::AudioClipRef ButtonPress6;  // rules panel, home and option toggles
  platform::AudioClipRef ButtonPress7;  // map arrows
  platform::AudioClipRef Bip1, Bip2;    // rule sliders, effects volume bar
  platform::AudioClipRef Coin;          // purchase

  // ---- Options and their pictures
  ObjectRef CoeurBouton, CoeurActive, CoeurDesactive;  // health-bar toggle, on and off pictures
  Objects RandSameAffichage;  // same-random-weapon option: entry 0 on picture, entry 1 off picture
  ObjectRef RandSameButton;   // the same-random-weapon toggle
  Objects LeftUserAffichage;  // single-stick option: entry 0 off picture, entry 1 on picture
  ObjectRef LeftUserButton;   // the single-stick toggle

  // ---- Map selector
  Objects ArrowMap;                       // the two map arrows
  std::vector<TextRef> MapEdit;           // the two name labels of a user map
  std::vector<platform::Ref<map>> mapPreviews;  // every map record of the scene, shown or hidden

  // ---- Volume bars: music 0 to 0.2, effects 0 to 0.25
  platform::Ref<platform::Slider> musicBar, seBar;
  platform::Ref<platform::Image> MusicImage, SFImage;  // the bars' fills
  float memoSlide = 0.0f;  // the last effects volume heard

  // ---- Fighter sides
  TextRef WeaponBlueText, WeaponRedText;       // weapon name of the left and the right side
  std::vector<SpriteRef> spritePerso1;         // body-part sprites of the left preview (12)
  std::vector<SpriteRef> spritePerso2;         // and of the right one
  ObjectRef outlineBleu, outlineRouge;         // outline of the left and the right preview
  ObjectRef Color1Button, Weapon1Button, Skin1Button, Part1Button;  // left picker buttons
  ObjectRef Color2Button, Weapon2Button, Skin2Button, Part2Button;  // right picker buttons
  SpriteRef IconButton, IconButtons;           // left colour-button icons
  SpriteRef Icon2Button, Icon2Buttons;         // right colour-button icons
  std::vector<SpriteRef> AllColorButton1, AllColorButton2;  // one-colour buttons, left and right
  bool OnlyBlue = false, OnlyRed = false, OnlyGreen = false, OnlyPurple = false;
  bool OnlyAll = true;                         // which previews the next recolouring covers

  // ---- Slots
  ObjectRef addPlayerGauche, addPlayerDroite;   // add-player buttons
  platform::Ref<platform::Dropdown> DropDownGauche, DropDownDroite;  // player type of each side
  std::vector<std::string> playerOption;        // page 0: absent, human, computer 1 to 3
  std::vector<std::string> cpuOption;           // page 1: absent, computer 1 to 3
  std::vector<TextRef> textsNone;               // absent labels: 0 and 1 left, 2 and 3 right
  Objects Dropdowns;                            // holders of the left and the right dropdown
  TextRef textGauche, textDroite;               // slot titles, in the slot's team colour
  ObjectRef TeamOptionGauche, TeamOptionDroite; // team choosers, modes 3 and 4
  Objects TeamToggleGauche, TeamToggleDroite;   // tick of each team button
  std::vector<platform::Ref<platform::Image>> imageTeamGauche, imageTeamDroite;  // the team buttons
  ObjectRef SwitckStick;                        // page switch, modes 3 and 4
  Objects IconSwitch;                           // page indicator: entry 0 on page 0, 1 on page 1

  // ---- Level and gold
  platform::Ref<platform::Image> LevelBar;  // experience bar
  std::vector<TextRef> LevelAff;            // level number
  std::vector<TextRef> CoinAff, coinAffT;   // gold
  Objects LocksLevel;                       // lifted from levels 5, 10 and 0
  ObjectRef player4But;                     // shown from level 5
  Objects UnlockLevel8;                     // shown from level 8

  // Told of every touch the handler was given, after its actions (a watcher for tools and tests).
  std::function<void(platform::Vec3)> menuTouch;

  // ---- Start-up, guards, touch poll
  void takeData();
  void activate() { act = true; }
  void SetTransition();
  void TransitionEnd() { TransitionIncoming = false; }
  // The touch objects of the set-up page: the picker buttons, the option toggles, the outlines
  // and the links, found by the name of the collider under the touch (menu_manager_touch.cpp).
  void handleMenuTouch(platform::Vec3 screen);
  // Opens the right or the left picker list: 0 colours, 1 weapons, 2 accessories.
  void openPicker(bool right, int kind);

  // ---- Mode buttons and slots (keep 0: write the mode's default slots; 1: keep them)
  void Player1Button(int keep);
  void Player2Button(int keep);
  void Player3Button(int keep);
  void Player4Button(int keep);
  void SurvivalButton(int keep);
  void anime(int keep);
  void mapEdit();
  void onLeftTypeChanged(platform::Dropdown& dropdown);
  void onRightTypeChanged(platform::Dropdown& dropdown);
  void setTeamButtonGauche(int team);
  void setTeamButtonDroite(int team);
  static platform::Color teamCol(int team);
  void SwitchPlayer();
  void ActivateIconsGauche(bool on);
  void ActivateIconsDroite(bool on);
  void SwitchSelectIconGauche(bool on) { ActivateIconsGauche(on); }
  void SwitchSelectIconDroite(bool on) { ActivateIconsDroite(on); }
  void AddPlayer(int side);
  void SetLeftOption(bool on);
  void IconSwitchButton();
  // The set-up page's home button: back to the mode choice by loading the menu again, the
  // choices handed over to the store first; nothing but the click while a mode change runs.
  void homeButton();
  // Dropdown value <-> slot code (page 0: code = value - 1; page 1 has no human).
  static int codeFromValue(int page, int value);
  static int valueFromCode(int page, int code);

  // ---- Colours, outlines and labels (slots 0 to 3)
  platform::Color AssignALLColor(char symbol, int slot);
  static platform::Color symbolColor(char symbol);
  void InitImages();
  void setcolorIcon(char symbol, int slot);
  void Outlined(int slot);
  void SetOutline(int slot);
  // The rims of the accessory copy on a preview's head take that preview's outline as it shows
  // now (its colour, or hidden).
  void outlineAccessoryPreview(bool left);
  void SetAllColor1();
  void SetAllColor2();
  void SetAllColor3();
  void SetAllColor4();
  void SetWeapon(int slot, int weapon);
  void SetSkin(int slot, int accessory);
  void SetHealthBar(bool on);
  void SetRandomSameWeapon(bool on);
  void setRandButton();
  static int weaponFontSize(int weapon);
  static std::string_view weaponName(int weapon);
  int& outlineOf(int slot);  // outline1 to outline4 for slots 0 to 3

  // ---- Map selector
  void SetMap(int mapNumber, int extra = 0);
  void mapPlus();
  void mapMinus();
  void SetArrowMap(bool on);
  // 130 / the name's length, whole; 0 for an empty name.
  static int mapNameFontSize(std::string_view name);

  // ---- Start of a fight
  void Go();
  bool checkStart();
  platform::Routine startFightSequence();
  void TransfertData();
  void StartGameInit();
  void ChangeScene();
  bool startSequenceRunning() const { return startRunning_; }

  // ---- Level, gold and locks
  void levelCalc();
  void showGold();
  void levelLocks();
  void showLevel8Unlocks(int level);
  static int levelOf(int experience);
  static int levelStart(int level);  // experience at the start of a level, by the level rule

  // ---- Rules panel
  void Param();
  void returnParam();

  // ---- Consent answers and links
  void AcceptGDPR();
  void RefuseGDPR();
  void PrivacyButton();
  void PrivacyPolicies();
  void Terms();

  // ---- Options, audio, quit and social pop-ups
  void Option();
  void ShowSettingsPannel();
  void HideSettingsPannel();
  void audioSettings();
  void removeAudioSettings();
  void quitButton();
  void ShowQuitWindow();
  void CancelQuit();
  void AcceptQuit();
  void ShowYoutubePopup();
  void HideYoutubePopup();
  void ShowInstagramPopup();
  void HideInstagramPopup();
  void ShowTweeterPopup();
  void HideTweeterPopup();
  void Youtube();
  void Insta();
  void Twitter();

  void onStart() override;
  void onFrame() override;

 private:
  void setMusicVolume(float v);
  void setEffectsVolume(float v);
  void answerConsent(int answer);
  void applyOptionButtonRule();
  void openLink(std::string_view url);
  struct ModeRow;
  void runModeButton(const ModeRow& row, int keep);
  void writeModeDefaults(int mode);
  void debounce();
  void typeChanged(int side, platform::Dropdown& dropdown);
  void showAbsentTexts(int side, bool absent);
  void setTeamButton(int side, int team);
  void setAllColor(int slot);
  void setUserMapName(int index);
  void playEffect(const platform::AudioClipRef& clip, float volumeScale = 1.0f);
  void touchColourButton(bool right);
  void touchPartButton(bool right);
  void touchOutline(bool right);
  core::GameManager* store() const;

  bool startRunning_ = false;  // a start sequence is under way: a second press does nothing
  platform::Input* input_ = nullptr;  // the engine's input service (lives as long as the world)
};

}  // namespace menus
