#pragma once
// An electric field: a fighter whose part enters it has every collider switched off and every body
// frozen in rotation (its feet stop lifting), with a crackle per body. A weapon part that can fly
// free (it carries the teleportable marker) entering it leaves the colliders on, though the
// fighter's bodies without the marker still freeze.
//
// The fighter gets back what the field took: when the field is switched off (its effect ends, or
// ends early) it switches on again the colliders it switched off and frees the rotations it froze
// (only those that were free before). A fighter touched twice is restored once.
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class Collider;
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class electricity : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> ParentStick;  // the fighter touched
  platform::Ref<platform::AudioSource> source;       // (template)
  platform::AudioClipRef PowerAbility1;              // the crackle (template)

  static constexpr int kKeptCapacity = 128;  // colliders and bodies remembered without growing

  void onCreated() override;
  void onDisabled() override;
  void onTriggerBegin(platform::Collider& other) override;

  // Gives back every collider and rotation the field took (also run when it is switched off).
  void restore();

 private:
  void collect(platform::SceneObject& o);

  std::vector<platform::Collider*> colliders_;  // this contact's, gathered (capacity kept)
  std::vector<platform::RigidBody*> bodies_;
  std::vector<platform::Ref<platform::Collider>> switchedOff_;  // what restore gives back
  std::vector<platform::Ref<platform::RigidBody>> frozen_;
};

}  // namespace weapons
