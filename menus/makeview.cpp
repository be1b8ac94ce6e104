/*
 * Pulses an object's scale: onStart derives both limits from the starting x, then onStep applies
 * the value and moves it, turning round once a limit is passed.
 */
#include "menus/makeview.hpp"

#include "platform/runtime/scene_object.hpp"

namespace menus {

namespace {
constexpr float kSwing = 1.1f;
constexpr float kStepsPerScale = 150.0f;
}  // namespace

void makeview::onStart() {
  // Only x is read; the first step overwrites y and z.
  taille = normaltaille = object().transform().localScale().x;
  Maxtaille = taille * kSwing;
  Mintaille = taille / kSwing;
}

void makeview::onStep() {
  const float y = newButtonGrwo ? taille * 0.5f + 0.1f : taille;
  object().transform().setLocalScale({taille, y, taille});
  const float stepSize = normaltaille / kStepsPerScale;
  if (grow) {
    taille += stepSize;
    if (taille > Maxtaille) grow = false;
  } else {
    taille -= stepSize;
    if (taille < Mintaille) grow = true;
  }
}

}  // namespace menus
