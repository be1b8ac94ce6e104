#pragma once
// getColor: colours an accessory from the sprite of the object it hangs on (a fighter's head),
// once, 0.1 s after it starts, when the fighter's own colouring is done. Later colour changes of
// the head are not followed (adaptSkin does that on the menu's previews).
//   iron:      sp[0] takes the head colour, sp[1] the derived tone (derived_tone.hpp);
//   particle:  the start colour of ps becomes the head colour;
//   otherwise: sp[0] takes the head colour.
#include <vector>

#include "platform/runtime/component.hpp"

namespace platform {
class ParticleSystem;
class Sprite;
}  // namespace platform

namespace menus::accessories {

class getColor : public platform::Component {
 public:
  // The accessory's own pictures (raw pointers into its own tree): [0] the head colour, [1] the tone.
  std::vector<platform::Sprite*> sp;
  bool iron = false;       // two colours: sp[1] takes the derived tone
  bool particle = false;   // colours ps instead of sp (when iron is not set)
  platform::ParticleSystem* ps = nullptr;  // the emitter of the particle variant, in its own tree

  void onStart() override;
  // Takes the colour of the parent's sprite now (also the delayed call's target).
  void SetColor();
};

}  // namespace menus::accessories
