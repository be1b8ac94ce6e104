#pragma once
// Marker components that scenes carry without behaviour: their fields are set on the scenes and
// read by no code. They exist so the scenes and templates that hold them can be built as
// authored. (The fighter's joint marker, Articulation, is read by the fight set-up and lives in
// core/articulation.hpp.)
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace core {

class GameManager;

class ArmeBleu : public platform::Component {
 public:
  int num = 0;
};
class ArmeRouge : public platform::Component {
 public:
  int num = 0;
};
class SkinBleu : public platform::Component {
 public:
  int num = 0;
  int UnlockNum = 0;
  bool Accessible = false;
};
class SkinRouge : public platform::Component {
 public:
  int num = 0;
  int UnlockNum = 0;
  bool Accessible = false;
};
class ChangeStickman : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Stickman;
};
class SurvivalManage : public platform::Component {
 public:
  platform::Ref<GameManager> GameManag;
  platform::Ref<platform::SceneObject> Manager;
  platform::Ref<platform::SceneObject> ObjectEnleve;
  platform::Ref<platform::SceneObject> barre1;
  platform::Ref<platform::SceneObject> barre2;
  platform::Ref<platform::SceneObject> createAI;
};
class testIcon : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> l1;
  platform::Ref<platform::SceneObject> l2;
};
class VelocityPreserve : public platform::Component {
 public:
  platform::Ref<platform::RigidBody> rb;
  float Vit = 0.0f;
  int Rep = 0;
};
class armelul : public platform::Component {};
class armurerie : public platform::Component {};
class NewBehaviourScript : public platform::Component {};
class RemoveApplEl : public platform::Component {};
class screenFit : public platform::Component {};
class skin : public platform::Component {};
class Effacable : public platform::Component {};

}  // namespace core
