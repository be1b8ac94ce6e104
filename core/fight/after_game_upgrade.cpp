/*
 * Fills the reward panel's texts and reveals them on timers. The callers' methods write a text or
 * keep a value at once, then use invoke to schedule a method without arguments that shows a label,
 * plays a sound or writes the level. What such a method needs must therefore already be in a
 * member or in the store when its timer fires.
 */
#include "core/fight/after_game_upgrade.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/renderable.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace core {

namespace {
constexpr std::string_view kLogExpGain = "AfterGameUpgrade: experience gain ";
constexpr std::string_view kGainPrefix = "+";  // before a gold or experience gain
constexpr std::string_view kLevelPrefix = "Level ";  // before the level number
}  // namespace

namespace {
// The panel's timed steps after a payment, in seconds: the gold total first with its coin sound
// just behind it, then the experience gain once the gold has been read.
constexpr float kGoldTotalDelay = 1.0f;
constexpr float kCoinSoundDelay = 1.1f;
// Counted from the same call as the two delays above, not from the end of the gold step: total at
// 1.0, coin at 1.1, experience at 1.7 seconds.
constexpr float kExpGainDelay = 1.7f;
constexpr float kChangeLevelDelay = 1.0f;
constexpr float kLevelUpDelay = 2.5f;
}  // namespace

void AfterGameUpgrade::onCreated() {
  for (auto& r : firstPlan)
    if (r) r->sortingOrder = settings::kFirstPlanOrder;
  for (auto& r : seconPlan)
    if (r) r->sortingOrder = settings::kSecondPlanOrder;
  if (platform::AudioSource* s = findSharedSoundSource(world())) source = s->ref<platform::AudioSource>();
  if (GameManager* gm = findGameManager(world())) gameManager = gm->ref<GameManager>();
}

// Writes a label and its outline copy together so that they cannot differ. Short lists and unset
// entries are skipped, so a panel may leave out either text.
void AfterGameUpgrade::setTexts(const TextRefs& texts, size_t first, size_t second, const std::string& value) {
  for (size_t i : {first, second})
    if (i < texts.size() && texts[i]) texts[i]->text = value;
}

void AfterGameUpgrade::show(const TextRefs& texts) {
  if (!texts.empty() && texts[0]) texts[0]->object().setActive(true);
}

// Stays silent while no source has been found, which is the case until onCreated has run, or when
// the clip is unset.
void AfterGameUpgrade::play(const platform::AudioClipRef& clip) {
  if (source && clip) source->playOneShot(clip, settings::kPanelSoundVolume);
}

void AfterGameUpgrade::GoldF(int gold) { setTexts(Golds, 0, 1, std::to_string(gold)); }

void AfterGameUpgrade::addGoldF(int gain) {
  // The text is written now, but its label is switched on only by timeAff a second later.
  setTexts(addGold, 0, 1, std::string(kGainPrefix) + std::to_string(gain));
  invoke(settings::kInvokeTimeAff, kGoldTotalDelay, &AfterGameUpgrade::timeAff);
  invoke(settings::kInvokeTimeAffExp, kExpGainDelay, &AfterGameUpgrade::timeAffExp);
  invoke(settings::kInvokeSoundCoin, kCoinSoundDelay, &AfterGameUpgrade::soundCoin);
}

void AfterGameUpgrade::addExpF(int gain) {
  platform::log::info(kLogExpGain, gain);
  // The suffix is the experience entry's own key.
  setTexts(addExp, 0, 1, std::string(kGainPrefix) + std::to_string(gain) + std::string(settings::kKeyExp));
}

void AfterGameUpgrade::timeAff() {
  // The coins are read when the timer fires, so a payment booked within that second is included in
  // the total.
  if (gameManager) GoldF(gameManager->coins);
  show(addGold);
}

void AfterGameUpgrade::timeAffExp() { show(addExp); }

void AfterGameUpgrade::soundCoin() { play(coin); }

void AfterGameUpgrade::ExpF(int level) {
  // Kept in a member because the scheduled call takes no argument; a second ExpF before the timer
  // fires changes the level that will be shown.
  levelNext = level;
  invoke(settings::kInvokeChangeLevel, kChangeLevelDelay, &AfterGameUpgrade::changeLevel);
}

void AfterGameUpgrade::changeLevel() {
  setTexts(Exp, 0, 1, std::string(kLevelPrefix) + std::to_string(levelNext));
}

void AfterGameUpgrade::levelCalc(int level, int exp) {
  expNextLevelTot = StickmanManag::thresholdOf(level + 1);
  expLastLevelTot = StickmanManag::thresholdOf(level);
  // Thresholds rise strictly with the level, so the span is never 0 for a level of 0 or more.
  const int span = expNextLevelTot - expLastLevelTot;
  // The fill is the share of the current level: with thresholds of 100 and 300, an experience of
  // 150 gives 50 / 200 = 0.25. The casts matter, as whole-number division would give 0 for any
  // partly gained level.
  if (LevelBar && span != 0)
    LevelBar->fillAmount = static_cast<float>(exp - expLastLevelTot) / static_cast<float>(span);
}

void AfterGameUpgrade::LevelUp(int level) {
  // Entries 2 and 3 hold the number; entry 0 is the banner, which activateLevelUp switches on once
  // the number is in place.
  setTexts(levelUp, 2, 3, std::to_string(level));
  invoke(settings::kInvokeActivateLevelUp, kLevelUpDelay, &AfterGameUpgrade::activateLevelUp);
}

void AfterGameUpgrade::activateLevelUp() {
  show(levelUp);
  play(levelUpSound);
}

}  // namespace core
