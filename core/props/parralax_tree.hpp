#pragma once
// ParralaxTree: a background layer that follows the camera after each frame (by the camera's
// motion times Speed, not scaled by time), grows with the camera's zoom and takes the sky's
// colours. Its scale is 1 + sizeParallax x (camera size / size at start - 1): 1 at the starting
// zoom, 1.2 at twice the size with sizeParallax 0.2. Its pieces are coloured
// (colorBas + colorHaut) / ratioColor, channel by channel, from the sky line's end and start.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Camera;
class LineRenderer;
class SceneObject;
class Sprite;
}  // namespace platform

namespace core {

class ParralaxTree : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Camera;        // the camera object (its position)
  platform::Ref<platform::Camera> cam;                // the camera (its size)
  platform::Ref<platform::LineRenderer> Background;   // the sky line (not read: found by name)
  platform::Vec2 ActualCamPos;                        // camera position now
  platform::Vec2 PastCamPos;                          // camera position at the previous update
  float Speed = 0.0f;                                 // share of the camera's motion
  bool AdaptColor = false;                            // colour the pieces from the sky
  float ratioSize = 0.0f;                             // not used
  float referenceSize = 2.0f;                         // the camera's size at start
  float sizeParallax = 0.2f;                          // how much of the zoom the layer follows
  platform::Vec2 newSized;                            // the last scale (x, y)
  float pastCamSize = 0.0f;                           // not used
  float actualCamSize = 0.0f;                         // not used
  platform::Color colorBas;                           // the sky's bottom colour
  platform::Color colorHaut;                          // the sky's top colour
  float ratioColor = 2.0f;                            // divides the sum of the two colours
  std::vector<platform::Ref<platform::Sprite>> childObject;  // the layer's pieces

  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;

 private:
  void gatherPieces();
  void colourPieces();
};

}  // namespace core
