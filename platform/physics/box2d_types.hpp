#pragma once
// The Box2D types the physics service's public headers hold, declared only: Box2D itself stays in
// the service's sources (see box2d_access.hpp).
class b2Body;
class b2Fixture;
class b2Joint;
class b2World;
struct b2JointDef;
