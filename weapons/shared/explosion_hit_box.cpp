/*
 * Each step writes the current scale before growing it, so a reset size shows for one step.
 */
#include "weapons/shared/explosion_hit_box.hpp"

#include "platform/runtime/transform.hpp"

namespace weapons {

void explosionHitBox::reset() {
  taille = tailleFixe;
  transform().setLocalScale({taille, taille, taille});
}

void explosionHitBox::onStep() {
  transform().setLocalScale({taille, taille, taille});
  taille += Inc;
}

}  // namespace weapons
