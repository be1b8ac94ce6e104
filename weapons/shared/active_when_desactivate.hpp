#pragma once
// An object that leaves another behind when it is switched off: ObjectActivable (detached when
// created, reused) is switched off, placed at this object's position, given its rotation
// (RotAdapt) or none (rot_0, which wins), and switched on again.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class SceneObject;
}  // namespace platform

namespace weapons {

class activeWhenDesactivate : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> ObjectActivable;  // left behind (template; detached when created)
  bool RotAdapt = true;                                  // give it this object's rotation
  bool rot_0 = false;                                    // give it no rotation (wins over RotAdapt)
  bool sound = false;                                    // play SoundEnd
  platform::Ref<platform::AudioSource> source;           // the shared sound source unless set
  platform::AudioClipRef SoundEnd;                       // (template)

  void onCreated() override;
  void onStart() override;
  void onDisabled() override;
};

}  // namespace weapons
