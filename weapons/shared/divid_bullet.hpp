#pragma once
// See-through for a teammate: when a part on the body layer of the effect's own team enters its
// trigger circle `cc`, that fighter becomes see-through (every sprite at alpha kSeeThrough) and
// passes through bodies (every non-weapon part on the pass-through layer) for kDuration seconds;
// then removeInvis gives the fighter back its look and its team's body layer. The component is
// switched off in its template; the entry switches it on for one step, which starts the effect.
// A second teammate is ignored until the end.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class CircleCollider;
class Collider;
class SceneObject;
class Sprite;
}  // namespace platform

namespace core {
class Effect;
}

namespace weapons {

class dividBullet : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> player;  // the fighter made see-through
  platform::Ref<platform::Collider> collid;     // the part that entered
  platform::CircleCollider* cc = nullptr;       // own trigger (template)
  core::Effect* eff = nullptr;                  // the sibling link, found when created
  bool contact = false;                         // see-through is on
  std::vector<platform::Ref<platform::Sprite>> sp;  // the fighter's sprites (capacity kept)
  bool fcont = false;                           // an entry is being handled

  static constexpr float kDuration = 0.6f;    // seconds
  static constexpr float kSeeThrough = 0.1f;  // alpha

  void onCreated() override;
  void onEnabled() override;
  void onStep() override;
  void onTriggerBegin(platform::Collider& other) override;
  void removeInvis();

 private:
  void collectSprites(platform::SceneObject& o);
  int team() const;
};

}  // namespace weapons
