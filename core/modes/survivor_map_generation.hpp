#pragma once
// SurvivorMapGeneration: the survival run. When it starts it lays out the course once (a stair row
// of rising, level and falling pieces with gaps, and two rows of floating platforms; launchers
// beside some pieces), shows the best score and frees the survival bodies; 0.1 s later it puts the
// score markers on the first living fighter's head (ScoreSet) and 0.5 s later flags every health
// component for survival (Init), so that the player's death ends the run (endGame) instead of a
// fight. The enemies' defeats raise the score (TimeRecord, see UnitLife).
//
// The end of a run stores the best score when it is beaten, shows the end texts and buttons,
// freezes the survival bodies and stops the block drops. One continue per run: the continue
// button is shown once (NumberReset), and pressing it either shows a rewarded ad whose reward
// grants the continue (AdManager's hook) or, with ads switched off, grants it at once. A granted
// continue is carried out in the next frame (RewardDisplay): everything whole again, same score.
// The replay button reloads the scene: a new run.
//
// The score markers are `suiveur` components of the weapons library, which builds on the core; the
// map's template therefore hands them in with the one operation the run needs (aimMarker).
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
class TextMesh;
class World;
struct Template;
}  // namespace platform

namespace core {

class SurvivorMapGeneration : public platform::Component {
 public:
  const platform::Template* EscalierMonte = nullptr;    // rising stair piece
  const platform::Template* EscalierDescend = nullptr;  // falling stair piece
  const platform::Template* EscalierStable = nullptr;   // level stair piece
  const platform::Template* Propulseur = nullptr;       // a launcher beside some pieces
  const platform::Template* Plateform = nullptr;        // a floating platform
  int TypeObject = 1;                // stair row: next piece (1 rising, 2 level, 3 falling)
  float profond = 6.1f;              // depth coordinate of everything placed
  float escalierHauteur = 1.5f;      // height of the stair row, metres
  float escalieStablerHauteur = 1.5f;  // not read
  float separationEntreElement = 0.0f;   // x of the next stair piece, metres
  float separationEntreElement1 = 0.0f;  // next x of platform rows 1 to 3, metres
  float separationEntreElement2 = 0.0f;
  float separationEntreElement3 = 0.0f;
  float separationHauteurElement1 = 15.0f;  // heights of platform rows 1 to 3, metres
  float separationHauteurElement2 = 30.0f;
  float separationHauteurElement3 = 45.0f;
  int NumberReset = 1;               // continues left in this run
  int TimeRecord = 0;                // the run's score
  platform::Ref<platform::TextMesh> score;      // the score shown during the run
  platform::Ref<platform::TextMesh> highScore;  // the best score shown at the start
  platform::Ref<platform::TextMesh> scoreText;      // end of run texts, found by object name
  platform::Ref<platform::TextMesh> bestScoreText;
  bool RewardDisplay = false;        // a continue was granted; carried out in the next frame
  std::vector<platform::Ref<platform::Component>> ScoreNav;  // score markers (suiveur)
  // Points a score marker at a target object (set with ScoreNav by the map's template).
  std::function<void(platform::Component& marker, platform::SceneObject& target)> aimMarker;

  void onCreated() override;
  void onStart() override;
  void onFrame() override;

  void ScoreSet();  // score markers onto the first living fighter's head
  void Init();      // every health component: survival flag and the end of the run
  void endGame();   // the player died
  void continueRun();  // carries out a granted continue
  // Runs the press of a touch at a world point: the continue or the replay button.
  void pressAt(float x, float y);
  // The stored best score (0 when none).
  static float bestScore();
  // What a continue grants, with ads switched off or by a paid rewarded ad: every run manager
  // (also switched-off ones) carries out the continue next frame; block drops start again, those
  // of every dropper or only of the active ones.
  static void grantContinue(platform::World& world, bool activeDroppersOnly);

 private:
  void layOutCourse();
  void stairStep();
  void platformStep();
  void platformRow(float& x, float height, bool withLauncher);
  platform::SceneObject* place(const platform::Template* t, float x, float y, float degrees);
  void releaseBodies(bool freeToMove);
  void showEndTexts(const std::string& run, const std::string& best);
};

}  // namespace core
