#pragma once
// The cards' authored templates: the hand of cards (one body on a hinge to the hand, its hit
// component, the indicator card, CardCont and the switched-off CardAbility) and the thrown card
// (body, collider, faces, trail, burst with its area damage and push, tether line, swap markers).
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the cards; the root starts switched off.
const platform::Template& cardsTemplate();
// The pooled thrown card.
const platform::Template& thrownCardTemplate();

}  // namespace weapons
