#pragma once
// The three-state machine shared by the moving platforms and the pistons: phase 1, phase 2, then
// a pause, counted in physics steps. Both components keep the counters as their own fields (the
// maps and the user tiles set them by name), so the machine is written once over any type that
// has them.
namespace core::props {

constexpr int kShuttlePhase1 = 1;
constexpr int kShuttlePhase2 = 2;
constexpr int kShuttlePause = 3;

// Counters back to their maxima and the machine to the pause (unless the owner keeps a preset).
template <class T>
void resetShuttle(T& s) {
  if (s.preset) return;
  s.time1Actual = s.time1Max;
  s.time2Actual = s.time2Max;
  s.timePauseActual = s.timePauseMax;
  s.state = kShuttlePause;
}

// One step. `phase1` and `phase2` are called in the steps of their phase (before the switch that
// ends it), so a phase with a maximum of 0 still acts once. The pause acts on nothing; its last
// step starts phase 1, so a pause of n steps lasts n steps.
template <class T, class Phase1, class Phase2>
void stepShuttle(T& s, Phase1&& phase1, Phase2&& phase2) {
  switch (s.state) {
    case kShuttlePhase1:
      s.time1Actual -= 1;
      phase1();
      if (s.time1Actual <= 0) {
        s.state = kShuttlePhase2;
        s.time2Actual = s.time2Max;
      }
      break;
    case kShuttlePhase2:
      s.time2Actual -= 1;
      phase2();
      if (s.time2Actual <= 0) {
        s.timePauseActual = s.timePauseMax;
        s.state = kShuttlePause;
      }
      break;
    case kShuttlePause:
      s.timePauseActual -= 1;
      if (s.timePauseActual <= 0) {
        s.state = kShuttlePhase1;
        s.time1Actual = s.time1Max;
      }
      break;
    default:
      break;  // a state set from outside that is none of the three: the object rests
  }
}

}  // namespace core::props
