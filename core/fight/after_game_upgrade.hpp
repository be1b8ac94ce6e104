#pragma once
// AfterGameUpgrade: the reward panel of the fight scene. StickmanManag fills it when the scene
// starts (gold total, level, level bar) and again when a fight pays out; the panel then shows the
// gains and the new totals in timed steps, and a level-up banner when the level rose.
//
// Text pairs: where two entries show the same text, the second is its outline copy (drawn behind
// the first). Entry 0 of addGold, addExp and levelUp is also the object switched on to show it.
//
// The panel object is usually hidden when the scene starts, so its created hook (which finds the
// shared sound source and the store) runs only when the fight end shows it; the calls made before
// that (GoldF, ExpF, levelCalc) need neither.
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class Image;
class Renderable;
class SceneObject;
class Text;
}  // namespace platform

namespace core {

class GameManager;

class AfterGameUpgrade : public platform::Component {
 public:
  using TextRefs = std::vector<platform::Ref<platform::Text>>;

  TextRefs addGold;  // gold gain: 0 the label (switched on to show it), 1 its outline copy
  TextRefs Golds;    // gold total: 0 and its outline copy 1
  TextRefs addExp;   // experience gain: 0 the label (switched on), 1 its outline copy
  TextRefs Exp;      // level: 0 and its outline copy 1
  TextRefs levelUp;  // 0 the banner (switched on), 1 its caption, 2 the new level and 3 its outline copy
  platform::Ref<platform::AudioSource> source;  // the shared sound source, found by name when created
  platform::AudioClipRef coin;                  // played with the gold total
  platform::AudioClipRef levelUpSound;          // played with the level-up banner
  platform::Ref<GameManager> gameManager;       // the store, found when created
  std::vector<platform::Ref<platform::Renderable>> firstPlan;  // drawing order 400 when created
  std::vector<platform::Ref<platform::Renderable>> seconPlan;  // drawing order 399 when created
  platform::Ref<platform::Image> LevelBar;      // filled image: share of the current level gained
  int expNextLevelTot = 0;   // run-time; experience threshold of the next level
  int expLastLevelTot = 0;   // run-time; experience threshold of the current level
  int levelNext = 0;         // run-time; the level the level texts show
  platform::Ref<platform::SceneObject> wifiWarning;  // the no-connection warning (StickmanManag shows it)

  void GoldF(int gold);      // both gold texts show `gold`
  void addGoldF(int gain);   // both gold-gain texts show the gain; the timed steps start
  void addExpF(int gain);    // both experience-gain texts show the gain
  void timeAff();            // gold total from the store, and the gold-gain label shows
  void timeAffExp();         // the experience-gain label shows
  void soundCoin();          // the coin sound on the shared source
  void ExpF(int level);      // levelNext = level; changeLevel after 1 s
  void changeLevel();        // both level texts show levelNext
  void levelCalc(int level, int exp);  // thresholds of level and level + 1, and the bar's fill
  void LevelUp(int level);   // both level-up number texts show `level`; the banner after 2.5 s
  void activateLevelUp();    // the banner shows and the level-up sound plays

  void onCreated() override;

 private:
  static void setTexts(const TextRefs& texts, size_t first, size_t second, const std::string& value);
  static void show(const TextRefs& texts);
  void play(const platform::AudioClipRef& clip);
};

}  // namespace core
