#pragma once
// The lollipop's authored templates: the lollipop (stick and candy on one body, its hinge to the
// hand, hit component, the candy and stick sprites that show readiness, LollipopCont and the
// switched-off LollipopGrab) and the three effects of the dash: the punch, the aim and the blast.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the lollipop; its root starts switched off.
const platform::Template& lollipopTemplate();
// Effect 0: a swirl on the candy through the dash, with the hit piece that knocks weapons aside.
const platform::Template& lollipopPunchTemplate();
// Effect 1: a glow on the candy through a recoil, before the blast.
const platform::Template& lollipopAimTemplate();
// Effect 2: the blast, a heavy candy ball.
const platform::Template& lollipopBlastTemplate();

}  // namespace weapons
