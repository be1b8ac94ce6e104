// The menu's pop-ups and side panels in the scene: the consent answers and what reaches the ad
// service, the update offer against a local HTTP server, the settings and options panels, the
// audio panel and its volumes, quit, the social pop-ups and their links, and the no-ads switch.
// Frames are of fixed length, so the pop-up timings are read off the game clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/game_settings.hpp"
#include "menus/check_update.hpp"
#include "menus/menu_settings.hpp"
#include "menus/settings_menu.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/app/app_services.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/storage/preferences_store.hpp"
#include "platform/storage/storage.hpp"
#include "platform/storage/temporary_data_folder.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "tests/platform/net/local_http_server.hpp"
#include "tests/scenes/menu/menu_test_fixture.hpp"

namespace {

using menu_test::kFrame;
using menu_test::Menu;
namespace ms = scenes::menu::settings;
namespace mset = menus::settings;
using platform::ads::Consent;

platform::storage::PreferencesStore& prefs() { return core::GameManager::preferences(); }

float scaleOf(Menu& m, std::string_view name) { return m.named(name)->transform().localScale().x; }

// A European player's menu: the gate shows the consent panel at the first start of a run.
struct EuropeanMenu {
  EuropeanMenu() {
    ::setenv("LANGUAGE", "de_DE", 1);
    h = std::make_unique<test_support::Harness>(test_support::HarnessOptions{.freshDataFolder = false});
    scenes::registerScenes(h->world());
    h->loadScene(ms::kSceneNumber);
    h->frames(50, kFrame);
  }
  ~EuropeanMenu() {
    h.reset();
    core::GameManager::instance.reset();
    core::AdManager::Instance.reset();
    platform::storage::reopenStores();  // the next menu is the app started again
    ::setenv("LANGUAGE", "en_US", 1);
  }
  void tap(std::string_view name) {
    auto* rect = h->world().find(name, true)->getComponent<platform::RectTransform>();
    h->input().script().tap(1, rect->screenCenter());
    h->frames(2, kFrame);
    h->frames(15, kFrame);
  }
  bool panelShown() { return h->world().find(ms::kConsentPanel, true)->activeSelf(); }
  platform::ads::AdService& ads() { return *h->world().system<platform::ads::AdService>(); }
  std::unique_ptr<test_support::Harness> h;
};

TEST(MenuConsent, RefusingStartsTheAdsWithTheRefusalAndTheNextRunSkipsThePanel) {
  platform::storage::TemporaryDataFolder data;
  {
    EuropeanMenu m;
    ASSERT_TRUE(m.panelShown());
    EXPECT_FALSE(m.ads().isInitialized());  // the ads wait for the answer
    m.tap(ms::kRefuseButton);
    EXPECT_EQ(prefs().getInt(core::settings::kKeyConsentAsked, -1), 1);
    EXPECT_EQ(prefs().getInt(core::settings::kKeyConsentAnswer, -1), 0);
    EXPECT_FALSE(m.panelShown());
    EXPECT_TRUE(m.ads().isInitialized());
    EXPECT_EQ(m.ads().consent(), Consent::Refused);  // the answer reaches the ad service
    EXPECT_FALSE(m.ads().personalisedAds());
  }
  {
    EuropeanMenu m;  // the next run
    EXPECT_FALSE(m.panelShown());
    EXPECT_TRUE(m.ads().isInitialized());
    EXPECT_EQ(m.ads().consent(), Consent::Refused);

    // Asked again from the options: a second answer rewrites the entries and starts nothing again.
    auto* ad = core::AdManager::Instance.get();
    ASSERT_NE(ad, nullptr);
    m.tap(ms::kOptionButtons[1]);
    m.tap(ms::kOptionPrivacy);
    EXPECT_TRUE(m.panelShown());
    EXPECT_FALSE(m.h->world().find(ms::kOptionsPanel, true)->activeSelf());
    m.h->frames(40, kFrame);  // the window has grown back
    EXPECT_NEAR(m.h->world().find(ms::kConsentWindow, true)->transform().localScale().x, mset::kConsentPopupFullSize,
                1e-3f);
    m.tap(ms::kAcceptButton);
    EXPECT_EQ(prefs().getInt(core::settings::kKeyConsentAnswer, -1), 1);
    EXPECT_EQ(prefs().getInt(core::settings::kKeyConsentAsked, -1), 1);
    EXPECT_TRUE(ad->InitMobilAd);
    EXPECT_EQ(m.ads().consent(), Consent::Granted);
    EXPECT_TRUE(m.panelShown());  // an acceptance leaves the panel; its pop-up shrinks away
    m.h->frames(50, kFrame);
    EXPECT_FLOAT_EQ(m.h->world().find(ms::kConsentWindow, true)->transform().localScale().x, 0.0f);
    EXPECT_FALSE(m.h->world().find(ms::kConsentBackdrop, true)->activeSelf());
  }
}

TEST(MenuConsent, LinksOpenOnlyThroughTheLinkService) {
  platform::storage::TemporaryDataFolder data;
  EuropeanMenu m;
  m.tap(ms::kPrivacyLinkButton);
  m.tap(ms::kTermsLinkButton);
  EXPECT_EQ(m.h->openedLinks(), (std::vector<std::string>{std::string(mset::kPrivacyPolicyLink), std::string(mset::kTermsLink)}));
  EXPECT_TRUE(m.panelShown());
}

// The new-version pop-up in the menu: the version address comes from its setting, the reply is
// newer than the build's own version, and the update button opens the fixed store page only.
TEST(MenuUpdate, NewerVersionShowsThePopUpWhoseButtonOpensTheStorePage) {
  platform::net::LocalHttpServer server;
  server.setReply("/v", 200, "99.0.0\nhttps://elsewhere.example/\n");
  ::setenv(std::string(mset::kVersionUrlVariable).c_str(), server.url("/v").c_str(), 1);
  menus::CheckUpdate::forgetRun();
  {
    Menu m;
    ::unsetenv(std::string(mset::kVersionUrlVariable).c_str());
    for (int i = 0; i < 300 && !m.shown(ms::kUpdatePopup); ++i) {
      m.h.frames(1, kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(m.shown(ms::kUpdatePopup));  // "99.0.0\nhttps://..." is not a version
  }
  server.setReply("/v", 200, "99.0.0\n");
  ::setenv(std::string(mset::kVersionUrlVariable).c_str(), server.url("/v").c_str(), 1);
  menus::CheckUpdate::forgetRun();
  Menu m;
  ::unsetenv(std::string(mset::kVersionUrlVariable).c_str());
  for (int i = 0; i < 300 && !m.shown(ms::kUpdatePopup); ++i) {
    m.h.frames(1, kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(m.shown(ms::kUpdatePopup));
  m.tap(ms::kUpdateButton);
  EXPECT_EQ(m.h.openedLinks(), (std::vector<std::string>{std::string(core::settings::kStorePageLink)}));
  m.tap(ms::kUpdateLater);
  EXPECT_FALSE(m.shown(ms::kUpdatePopup));
  menus::CheckUpdate::forgetRun();
}

TEST(MenuSettingsPanel, ButtonsPopInOneAfterAnotherAndTheCloseButtonFollows) {
  Menu m;
  auto* panel = m.named("SettingsMenu")->getComponent<menus::SettingsMenu>();
  ASSERT_NE(panel, nullptr);
  panel->ShowSettingsPanel();
  m.h.frames(2, kFrame);  // 0.04 s
  EXPECT_TRUE(m.shown(ms::kSettingsButton));
  m.h.frames(1, kFrame);  // 0.06 s
  EXPECT_FALSE(m.shown(ms::kSettingsButton));
  EXPECT_TRUE(m.shown(ms::kSettingsClose));
  m.h.frames(7, kFrame);  // 0.2 s: the audio button starts growing
  EXPECT_FLOAT_EQ(scaleOf(m, ms::kSettingsButtons[0]), 0.0f);
  m.h.frames(2, kFrame);
  EXPECT_GT(scaleOf(m, ms::kSettingsButtons[0]), 0.0f);
  EXPECT_FLOAT_EQ(scaleOf(m, ms::kSettingsButtons[1]), 0.0f);  // 0.1 s later
  m.h.frames(23, kFrame);  // 0.7 s: the exit button starts
  EXPECT_FLOAT_EQ(scaleOf(m, ms::kSettingsButtons[5]), 0.0f);
  EXPECT_GT(scaleOf(m, ms::kSettingsButtons[4]), 0.0f);
  m.seconds(0.5f);
  for (std::string_view b : ms::kSettingsButtons) EXPECT_FLOAT_EQ(scaleOf(m, b), 1.0f) << b;
  EXPECT_NEAR(m.named(ms::kSettingsPanel)->transform().localPosition().x, 572.0f, 0.01f);
  auto press = [&](std::string_view name) {
    m.h.input().script().tap(1, m.named(name)->getComponent<platform::RectTransform>()->screenCenter());
    m.h.frames(2, kFrame);
  };

  // Closed within 0.05 s of opening: both swaps run in call order, so the open button ends shown.
  press(ms::kSettingsClose);
  m.seconds(0.3f);
  EXPECT_TRUE(m.shown(ms::kSettingsButton));
  panel->ShowSettingsPanel();
  panel->HideSettingsPanel();
  m.seconds(0.3f);
  EXPECT_TRUE(m.shown(ms::kSettingsButton));
  EXPECT_FALSE(m.shown(ms::kSettingsClose));
}

TEST(MenuPopups, SocialPopUpTimingsAndLinks) {
  Menu m;
  menus::MenuManager& menu = *m.menu();
  menu.ShowYoutubePopup();
  EXPECT_TRUE(menu.youtubeBackImage->activeSelf());
  EXPECT_FALSE(menu.youtubeSecurity->activeSelf());
  m.h.frames(30, kFrame);  // 0.6 s
  EXPECT_LT(menu.youtubePopup->transform().localScale().x, 1.0f);
  m.h.frames(2, kFrame);
  EXPECT_FLOAT_EQ(menu.youtubePopup->transform().localScale().x, 1.0f);
  m.tap(ms::kSocialOpen[0]);
  EXPECT_EQ(m.h.openedLinks(), (std::vector<std::string>{std::string(mset::kYoutubeLink)}));

  // Hidden, then shown again 0.5 s later: the window grows back, but the backdrop still goes
  // when the first hide's 0.88 s have run out.
  menu.HideYoutubePopup();
  EXPECT_TRUE(menu.youtubeSecurity->activeSelf());
  m.h.frames(25, kFrame);
  menu.ShowYoutubePopup();
  m.h.frames(18, kFrame);  // 0.86 s after the hide
  EXPECT_TRUE(menu.youtubeBackImage->activeSelf());
  m.h.frames(2, kFrame);   // 0.9 s
  EXPECT_FALSE(menu.youtubeBackImage->activeSelf());
  m.h.frames(20, kFrame);
  EXPECT_FLOAT_EQ(menu.youtubePopup->transform().localScale().x, 1.0f);

  // The other two open their own pages.
  menu.HideYoutubePopup();
  menu.ShowInstagramPopup();
  m.seconds(0.7f);
  m.tap(ms::kSocialOpen[1]);
  m.tap(ms::kSocialClose[1]);
  menu.ShowTweeterPopup();
  m.seconds(0.7f);
  m.tap(ms::kSocialOpen[2]);
  EXPECT_EQ(m.h.openedLinks(), (std::vector<std::string>{std::string(mset::kYoutubeLink), std::string(mset::kInstagramLink),
                                                          std::string(mset::kTwitterLink)}));
}

TEST(MenuPopups, OptionsAudioAndQuitGuardEachOther) {
  Menu m;
  menus::MenuManager& menu = *m.menu();
  m.tap(ms::kOptionButtons[1]);
  EXPECT_TRUE(m.shown(ms::kOptionsPanel));
  EXPECT_TRUE(m.shown(ms::kOptionButtons[0]));
  EXPECT_FALSE(m.shown(ms::kOptionButtons[1]));
  m.tap(ms::kOptionButtons[0]);
  EXPECT_FALSE(m.shown(ms::kOptionsPanel));
  EXPECT_TRUE(m.shown(ms::kOptionButtons[1]));

  // The quit window open: the audio panel does not open.
  menu.quitButton();
  EXPECT_TRUE(m.shown(ms::kQuitWindow));
  menu.audioSettings();
  EXPECT_FALSE(m.shown(ms::kAudioPanel));
  menu.CancelQuit();
  // The audio panel open: quit opens no window, but the options panel still closes.
  menu.Option();
  menu.audioSettings();
  EXPECT_TRUE(m.shown(ms::kAudioPanel));
  menu.quitButton();
  EXPECT_FALSE(m.shown(ms::kQuitWindow));
  EXPECT_FALSE(m.shown(ms::kOptionsPanel));
  EXPECT_TRUE(m.shown(ms::kOptionButtons[1]));
  m.tap(ms::kAudioClose);
  EXPECT_FALSE(m.shown(ms::kAudioPanel));

  // Quit from the settings panel's exit button: the window grows; STAY closes it, QUIT quits.
  m.tap(ms::kSettingsButton);
  m.seconds(1.2f);
  m.tap(ms::kSettingsButtons[5]);
  m.seconds(0.7f);
  ASSERT_TRUE(m.shown(ms::kQuitWindow));
  EXPECT_FLOAT_EQ(scaleOf(m, ms::kQuitMenu), 1.0f);
  EXPECT_FLOAT_EQ(m.named(ms::kQuitWindow)->transform().localScale().z, 0.0f);
  m.tap(ms::kQuitNo);
  EXPECT_FALSE(m.shown(ms::kQuitWindow));
  auto* app = m.h.world().system<platform::app::AppServices>();
  EXPECT_FALSE(app->quitRequested());
  m.tap(ms::kSettingsButtons[5]);
  m.seconds(0.7f);
  m.tap(ms::kQuitYes);
  EXPECT_TRUE(app->quitRequested());
}

// The volume bars: music 0 to 0.2, effects 0 to 0.25, the effects bar beeping only on the open
// panel; and what the mixer puts out follows the music volume.
TEST(MenuPopups, VolumeBarsSetWhatIsHeard) {
  Menu m;
  menus::MenuManager& menu = *m.menu();
  EXPECT_FLOAT_EQ(menu.musicBar->value(), 0.5f);  // the stored defaults are the bars' middles
  EXPECT_FLOAT_EQ(menu.seBar->value(), 0.5f);
  m.seconds(1.0f);  // the music has faded in
  // One whole loop of the music each time (16 notes of 0.3 s), so both hear the same notes.
  auto loudness = [&] {
    const int frames = static_cast<int>(static_cast<float>(m.h.audio().sampleRate()) * 4.8f);
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    m.h.audio().render(mix.data(), frames);
    double sum = 0.0;
    for (float s : mix) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(mix.size()));
  };
  menu.musicBar->setValue(1.0f);
  EXPECT_FLOAT_EQ(m.gm()->VolumeMusic, 0.2f);
  EXPECT_FLOAT_EQ(menu.VolumeMusic, 0.2f);
  EXPECT_FLOAT_EQ(menu.source->volume(), 0.2f);
  const double loud = loudness();
  menu.musicBar->setValue(0.25f);
  EXPECT_FLOAT_EQ(menu.source->volume(), 0.05f);
  const double soft = loudness();
  EXPECT_GT(loud, 0.0);
  EXPECT_NEAR(soft / loud, 0.25, 0.03);

  const int before = m.h.audio().playingVoiceCount();
  menu.seBar->setValue(0.2f);  // panel closed: silent
  EXPECT_FLOAT_EQ(m.gm()->VolumeSoundEffect, 0.05f);
  EXPECT_EQ(m.h.audio().playingVoiceCount(), before);
  menu.audioSettings();
  EXPECT_FLOAT_EQ(menu.SFImage->fillAmount, 0.2f);
  EXPECT_FLOAT_EQ(menu.MusicImage->fillAmount, 0.25f);
  menu.seBar->setValue(0.8f);
  EXPECT_FLOAT_EQ(menu.soundEffect->volume(), 0.2f);
  EXPECT_EQ(m.h.audio().playingVoiceCount(), before + 1);
}

TEST(MenuNoAds, SwitchIsStoredAtOnceAndHidesItsButtonAtTheNextStart) {
  platform::storage::TemporaryDataFolder data;
  {
    Menu m(test_support::HarnessOptions{.freshDataFolder = false});
    m.tap(ms::kOptionButtons[1]);
    ASSERT_TRUE(m.shown(ms::kOptionNoAds));
    m.tap(ms::kOptionNoAds);
    m.tap(ms::kOptionNoAds);  // twice: one entry
    EXPECT_TRUE(prefs().hasKey(core::settings::kKeyNoAds));
    EXPECT_EQ(prefs().getInt(core::settings::kKeyNoAds, -1), 0);
    EXPECT_TRUE(m.shown(ms::kOptionNoAds));  // the control stays until the menu starts again
  }
  platform::storage::reopenStores();  // the app killed without a further save
  EXPECT_TRUE(prefs().hasKey(core::settings::kKeyNoAds));
  Menu m(test_support::HarnessOptions{.freshDataFolder = false});
  m.tap(ms::kOptionButtons[1]);
  EXPECT_FALSE(m.shown(ms::kOptionNoAds));
}

}  // namespace
