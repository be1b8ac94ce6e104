#include "scenes/fighter/fighter_look.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/fighter/articulation.hpp"
#include "core/fighter/colour_settings.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace scenes {

namespace {

namespace cs = core::colour_settings;

constexpr float kOutlineWidth = 0.06f;  // metres of rim round each part
constexpr int kOutlineOrder = -1;       // behind every part of the figure, in front of the back decor
const platform::Color kOutlineColor{0.0f, 0.0f, 0.0f, 1.0f};

// Joint k sits on part cs::kJointSource[k], whose colour it takes, at the anchor of the hinge that
// part kJointAnchorPart[k] carries. Part indexes: 0 head, 1 arm 1, 2 forearm 1, 3 torso, 4 pelvis,
// 5 thigh 1, 6 shin 1, 7 arm 2, 8 forearm 2, 9 thigh 2, 10 shin 2.
constexpr int kJointAnchorPart[cs::kJointCount] = {
    1,   // shoulder 1
    2,   // elbow 1
    7,   // shoulder 2
    8,   // elbow 2
    9,   // hip 2
    10,  // knee 2
    0,   // neck: the head's hinge, on the torso
    3,   // waist: the torso's hinge, on the pelvis
    5,   // hip 1
    6,   // knee 1
    1,   // chest: the first shoulder's point, on the torso
};

void addOutline(platform::SceneObject& part, const platform::Sprite& shape) {
  platform::SceneObject* rim = part.world().createObject(std::string(cs::kOutlineName), &part);
  rim->addComponent<core::Articulation>();
  platform::Vec2 size{shape.size.x + 2.0f * kOutlineWidth, shape.size.y + 2.0f * kOutlineWidth};
  rim->addComponent<platform::Sprite>(shape.shape, size, kOutlineColor)->sortingOrder = kOutlineOrder;
}

void addJoint(platform::SceneObject& holder, const platform::Sprite& holderShape, platform::Vec2 rootPoint,
              std::string_view name, float diameter) {
  platform::SceneObject* joint = holder.world().createObject(std::string(name), &holder);
  platform::Vec3 at = holder.transform().localPosition();
  joint->transform().setLocalPosition({rootPoint.x - at.x, rootPoint.y - at.y, 0.0f});
  auto* sprite = joint->addComponent<platform::Sprite>(platform::SpriteShape::Circle,
                                                       platform::Vec2{diameter, diameter}, holderShape.color);
  sprite->sortingOrder = holderShape.sortingOrder;
}

}  // namespace

void addFighterLook(platform::SceneObject& root) {
  platform::SceneObject* parts[cs::kPartCount] = {};
  platform::Sprite* shapes[cs::kPartCount] = {};
  for (int k = 0; k < cs::kPartCount; ++k) {
    parts[k] = root.findChild(cs::kPartNames[k]);
    shapes[k] = parts[k] ? parts[k]->getComponent<platform::Sprite>() : nullptr;
    if (shapes[k]) addOutline(*parts[k], *shapes[k]);
  }
  for (int k = 0; k < cs::kJointCount; ++k) {
    const int holderIndex = cs::kJointSource[k], anchorIndex = kJointAnchorPart[k];
    platform::SceneObject* holder = parts[holderIndex];
    platform::SceneObject* anchorPart = parts[anchorIndex];
    auto* hinge = anchorPart ? anchorPart->getComponent<platform::HingeJoint>() : nullptr;
    if (!holder || !shapes[holderIndex] || !hinge || !shapes[anchorIndex]) continue;
    platform::Vec3 from = anchorPart->transform().localPosition();
    platform::Vec2 point{from.x + hinge->anchor().x, from.y + hinge->anchor().y};
    // As wide as the narrower of the two limbs it joins: no joint stands out of the figure.
    float diameter = std::min(shapes[holderIndex]->size.x, shapes[anchorIndex]->size.x);
    addJoint(*holder, *shapes[holderIndex], point, cs::kJointNames[k], diameter);
  }
}

}  // namespace scenes
