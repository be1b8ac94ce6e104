#pragma once
// The physics service in one include: the world and its queries, bodies, colliders, joints and
// effectors.
#include "platform/physics/area_effector.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/distance_joint.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/polygon_collider.hpp"
#include "platform/physics/rigid_body.hpp"
