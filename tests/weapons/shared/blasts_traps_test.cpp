// The blast and trap components on small set-ups: the growing circle, the mine's three-step fuse
// and what sets it off, the short-lived object's switch-off (and its next life), the knock-back
// part's burst and recoil, the repelling block's flash, the cage's fall and landing, the
// mountain's growth and the object left behind.
#include <gtest/gtest.h>

#include <string>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/world.hpp"
#include "tests/core/fighter_fixture.hpp"
#include "weapons/shared/active_when_desactivate.hpp"
#include "weapons/shared/blockrepul.hpp"
#include "weapons/shared/destroy_on_hit.hpp"
#include "weapons/shared/explosion_hit_box.hpp"
#include "weapons/shared/knock_back_weapon.hpp"
#include "weapons/shared/montagne.hpp"
#include "weapons/shared/montagne_app.hpp"
#include "weapons/shared/plasma.hpp"
#include "weapons/shared/prison_point.hpp"
#include "weapons/shared/trap.hpp"

namespace weapons {
namespace {

using platform::Vec2;

// Tests each component on a few bare objects instead of a whole weapon. Bodies come from thing(),
// contacts are handed over by touch() or a direct trigger call, and the arena's steps move the
// clocks on, so each effect can be tied to an exact step. Most set-ups fill a component's fields
// first and then let it start, by a step or by switching its object on. Several tests also switch
// the object off and on again, because these objects are reused and a new life must not inherit
// the state of the old one.
class BlastsTest : public ::testing::Test {
 protected:
  platform::World& world() { return arena.harness.world(); }
  // A body with a box collider on `layer`, tagged `tag`, weightless unless `gravity`.
  platform::RigidBody* thing(const char* name, Vec2 at, int layer, std::string_view tag = "Untagged",
                             bool gravity = false) {
    platform::SceneObject* o = world().createObject(name);
    o->setLayer(layer);
    o->tag = std::string(tag);
    o->transform().setPosition({at.x, at.y, 0.0f});
    auto* body = o->addComponent<platform::RigidBody>();
    // At 1 kg an impulse equals the change of speed it causes; tests that need another weight set
    // it afterwards.
    body->setMass(1.0f);
    // Without gravity a thing stays where it was put while the steps run, so distances in the
    // tests hold.
    if (!gravity) body->setGravityScale(0.0f);
    o->addComponent<platform::BoxCollider>()->setSize({0.5f, 0.5f});
    return body;
  }
  // The contact `receiver` gets when `other` touches it.
  static void touch(platform::Component& receiver, platform::RigidBody& other, Vec2 point, Vec2 normal = {0, 1}) {
    // The contact is filled in by hand and given to the receiver alone, so the two bodies need not
    // be near each other and the other side is told nothing.
    platform::Contact c;
    c.other = other.object().getComponent<platform::Collider>();
    c.otherBody = &other;
    c.body = receiver.object().getComponent<platform::RigidBody>();
    c.point = point;
    c.normal = normal;
    receiver.onContactBegin(c);
  }
  // A new fixture is made for each test, so objects left in the world never reach the next one.
  core::testing::FighterArena arena;
};

TEST_F(BlastsTest, TheBlastCircleGrowsByItsIncrementEachStepFromItsStartingSize) {
  platform::SceneObject* o = world().createObject("Blast");
  auto* blast = o->addComponent<explosionHitBox>();
  blast->tailleFixe = 1.0f;
  blast->Inc = 0.5f;
  // Switching off and on after the fields are set starts a life from these values rather than from
  // those the component was added with.
  o->setActive(false);
  o->setActive(true);
  // The first step shows the starting size itself and growth comes after it: step n gives 1.0 +
  // 0.5 x (n - 1), so the fourth gives 2.5.
  for (float expected : {1.0f, 1.5f, 2.0f, 2.5f}) {
    arena.harness.steps(1);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, expected);
  }
  o->setActive(false);
  EXPECT_FLOAT_EQ(o->transform().localScale().y, 1.0f);
  o->setActive(true);
  arena.harness.steps(1);
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 1.0f) << "it starts again from tailleFixe";
}

// One thing that touches the mine: its layer, whether it carries the weapon-part tag or none, and
// whether the mine must go off.
struct MineCase {
  const char* name;
  int layer;
  bool weaponTag;
  bool setsItOff;
};

class MineContacts : public BlastsTest, public ::testing::WithParamInterface<MineCase> {};

TEST_P(MineContacts, TheMineGoesOffInTheThirdStepAfterAPartOrAWeaponTouchesIt) {
  const MineCase& c = GetParam();
  platform::RigidBody* mineBody = thing("Mine", {0.0f, 5.0f}, core::layers::kWeapon[0]);
  platform::SceneObject* blast = world().createObject("MineBlast", &mineBody->object());
  auto* push = blast->addComponent<platform::PointEffector>();
  blast->setActive(false);
  auto* look = mineBody->object().addComponent<platform::Sprite>();
  auto* mine = mineBody->object().addComponent<Trap>();
  mine->sp = look;
  mine->Explose = blast->ref();
  mine->explData = push->ref<platform::PointEffector>();
  mine->Chang = true;
  mine->magn = 250.0f;
  // This step lets the mine start, which detaches the blast and hands magn to its effector. The
  // blast has to leave the mine's hierarchy because the mine switches itself off as the blast
  // comes on.
  arena.harness.steps(1);
  EXPECT_EQ(blast->transform().parent(), nullptr) << "detached when the mine starts";
  EXPECT_FLOAT_EQ(push->forceMagnitude(), 250.0f);

  // Boxes are 0.5 wide and this one stands 3 away, so the world makes no contact of its own and
  // only the touch below counts.
  platform::RigidBody* other = thing("Other", {3.0f, 5.0f}, c.layer, c.weaponTag ? core::settings::kTagWeaponPart : "Untagged");
  touch(*mine, *other, {0.0f, 5.0f});
  EXPECT_EQ(mine->Etat, c.setsItOff);
  // Two steps must leave the mine in place and the third ends it. The cases that do not set it off
  // run the same steps and must show no change.
  arena.harness.steps(2);
  EXPECT_TRUE(mineBody->object().activeSelf());
  arena.harness.steps(1);
  EXPECT_EQ(mineBody->object().activeSelf(), !c.setsItOff);
  EXPECT_EQ(blast->activeSelf(), c.setsItOff);
  if (c.setsItOff) {
    EXPECT_LT(Vec2::distance(blast->transform().position().xy(), mineBody->position()), 1e-3f);
    mineBody->object().setActive(true);
    EXPECT_FALSE(mine->Etat) << "a mine switched on again is idle and white";
    EXPECT_EQ(look->color, (platform::Color{1, 1, 1, 1}));
  }
}

// Bodies on layers 8, 11 and 23 set the mine off without a tag, its own team's included. Layer 9
// does so with the weapon-part tag, while layer 12 without that tag does not. The case names
// become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MineContacts,
                         ::testing::Values(MineCase{"EnemyBody", 11, false, true}, MineCase{"OwnBody", 8, false, true},
                                           MineCase{"OwnWeapon", 9, true, true}, MineCase{"PurpleBody", 23, false, true},
                                           MineCase{"Ground", core::layers::kGround, false, false},
                                           MineCase{"UntaggedWeaponLayer", 12, false, false}),
                         [](const ::testing::TestParamInfo<MineCase>& p) { return std::string(p.param.name); });

TEST_F(BlastsTest, AShortLivedObjectEndsAfterAContactAndItsNextLifeIsNotCutShort) {
  platform::RigidBody* shot = thing("Shot", {0.0f, 5.0f}, core::layers::kWeapon[0]);
  auto* end = shot->object().addComponent<DestroyOnHit>();
  end->TimeDestroy = 0.1f;  // 5 steps
  platform::RigidBody* wall = thing("Wall", {5.0f, 5.0f}, core::layers::kGround);
  touch(*end, *wall, {0.0f, 5.0f});
  arena.harness.steps(4);
  EXPECT_TRUE(shot->object().activeSelf());
  arena.harness.steps(1);
  EXPECT_FALSE(shot->object().activeSelf());

  // A second life: touched, then switched off by something else (a lifetime) and fired again.
  shot->object().setActive(true);
  touch(*end, *wall, {0.0f, 5.0f});
  // Two of the five steps pass before the object is switched off, so three are left over. If that
  // countdown survived, it would end the new life well within the 10 steps below.
  arena.harness.steps(2);
  shot->object().setActive(false);
  shot->object().setActive(true);
  arena.harness.steps(10);
  EXPECT_TRUE(shot->object().activeSelf()) << "the old life's switch-off ended the new one";
}

TEST_F(BlastsTest, TheKnockBackPartBlastsFightersAndSpringsBackFromWeapons) {
  platform::RigidBody* part = thing("Club", {0.0f, 5.0f}, core::layers::kWeapon[0]);
  platform::RigidBody* arm = thing("Arm", {-1.0f, 5.0f}, core::layers::kWeapon[0]);
  // Ten times the part's weight, so that the arm's own, larger impulse shows as a different speed
  // from the part's.
  arm->setMass(10.0f);
  platform::SceneObject* blast = world().createObject("Blast");
  auto* push = blast->addComponent<platform::PointEffector>();
  blast->setActive(false);
  auto* knock = part->object().addComponent<KnockBackWeapon>();
  knock->explosion = blast;
  knock->bras = &arm->transform();
  knock->corps = arm;

  platform::RigidBody* head = thing("Head", {1.0f, 5.0f}, core::layers::kBody[1], core::settings::kTagHead);
  touch(*knock, *head, {0.5f, 5.2f});
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_FLOAT_EQ(push->forceMagnitude(), 1000.0f);
  EXPECT_EQ(blast->transform().position().xy(), (Vec2{0.5f, 5.2f}));

  // A weapon 3 m to the right of the arm: a burst with no force, both bodies thrown left.
  platform::RigidBody* sword = thing("Sword", {2.0f, 5.0f}, core::layers::kWeapon[1], core::settings::kTagWeaponPart);
  touch(*knock, *sword, {0.6f, 5.0f});
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_FLOAT_EQ(push->forceMagnitude(), 0.0f);
  // No step has run, so this is the impulse alone. It also shows that the earlier touch by the
  // head gave the part no sideways push, as that would still be in the sum.
  EXPECT_NEAR(part->velocity().x, -30.0f, 1e-3f);   // -30 u over 1 kg
  EXPECT_NEAR(arm->velocity().x, -10.0f, 1e-3f);    // -100 u over 10 kg
  EXPECT_NEAR(arm->velocity().y, 0.0f, 1e-3f);
}

TEST_F(BlastsTest, TheBlockThrowsGroundObjectsBackAndItsFlashFadesToDarkGreen) {
  platform::RigidBody* blockBody = thing("Block", {0.0f, 5.0f}, core::layers::kInk);
  auto* look = blockBody->object().addComponent<platform::Sprite>();
  auto* block = blockBody->object().addComponent<blockrepul>();
  // The block's sprite is not assigned here; the block has found it by itself once this step is
  // over.
  arena.harness.steps(1);
  ASSERT_EQ(block->Bloc, look);
  platform::RigidBody* rock = thing("Rock", {0.0f, 6.0f}, core::layers::kGround, core::settings::kTagGround);
  // The throw sets a velocity instead of applying an impulse, so even 100 kg must leave at the
  // full 10: -10 x (0, -1) = (0, 10).
  rock->setMass(100.0f);
  touch(*block, *rock, {0.0f, 5.5f}, {0.0f, -1.0f});  // the normal points from the rock to the block
  EXPECT_NEAR(rock->velocity().y, 10.0f, 1e-3f) << "velocity set to -10 n: up, away from the block";
  EXPECT_EQ(look->color, (platform::Color{0, 1, 0, 1}));
  // The fade crosses 0.1 in the 18th step after the flash and then stops, which the five further
  // steps below confirm.
  arena.harness.steps(17);
  EXPECT_GT(look->color.g, 0.1f);
  arena.harness.steps(1);
  EXPECT_LT(look->color.g, 0.1f + 1e-4f);
  const float settled = look->color.g;
  arena.harness.steps(5);
  EXPECT_FLOAT_EQ(look->color.g, settled) << "it stays just under 0.1";

  // A ground object without a body only flashes.
  platform::RigidBody* pebble = thing("Pebble", {0.0f, 7.0f}, core::layers::kGround, core::settings::kTagSolid2);
  pebble->setVelocity({});
  touch(*block, *pebble, {0.0f, 5.5f}, {0.0f, -1.0f});
  EXPECT_EQ(pebble->velocity(), Vec2{}) << "not ground-tagged: not thrown";
  EXPECT_EQ(look->color, (platform::Color{0, 1, 0, 1}));
}

// The layer of the landing point, and the weapon layer the cage must take from it while it falls.
struct CageCase {
  int pointLayer;
  int fallingLayer;
};

class CageDrop : public BlastsTest, public ::testing::WithParamInterface<CageCase> {};

TEST_P(CageDrop, TheCageFallsOnThePointOnItsTeamsLayerAndLandsAsSolidInk) {
  const CageCase& c = GetParam();
  platform::RigidBody* point = thing("Point", {0.0f, 1.0f}, c.pointLayer);
  platform::RigidBody* cage = thing("Cage", {0.0f, 0.0f}, core::layers::kWeapon[0]);
  cage->object().transform().setParent(&point->transform());
  auto* prison = point->object().addComponent<PrisonPoint>();
  // A second component of the same type, used only through its enabled flag: on while the cage
  // falls, off while the point waits. It must start disabled, or the point would look for a
  // landing at once.
  auto* falling = point->object().addComponent<PrisonPoint>();  // the marker of a falling cage
  falling->setEnabled(false);
  prison->rb = point;
  prison->Cage = cage->ref<platform::RigidBody>();
  prison->script = falling;
  // The point starts in this step and lets go of the cage, which can then fall while the point
  // stays where it is.
  arena.harness.steps(1);
  EXPECT_TRUE(point->object().activeSelf()) << "waiting, the point looks for no landing";
  EXPECT_EQ(cage->transform().parent(), nullptr);

  prison->onTriggerBegin(*point->object().getComponent<platform::Collider>());
  EXPECT_TRUE(falling->enabled());
  EXPECT_EQ(point->bodyType(), platform::BodyType::Static);
  EXPECT_EQ(cage->object().layer(), c.fallingLayer);
  // The point is at y = 1 and the drop starts 20 above it, whatever height the cage had before.
  EXPECT_NEAR(cage->position().y, 21.0f, 1e-3f);
  EXPECT_EQ(cage->velocity(), (Vec2{0.0f, -8.0f}));
  prison->onTriggerBegin(*point->object().getComponent<platform::Collider>());
  EXPECT_NEAR(cage->position().y, 21.0f, 1e-3f) << "a second entry while it falls does nothing";

  // 8 m/s from 20 m above to under 2 m above: about 18 / 8 s = 112 steps.
  int steps = 0;
  // Landing switches the point off, which ends the loop; the cap of 200 stops a cage that never
  // lands.
  while (point->object().activeSelf() && steps < 200) {
    arena.harness.steps(1);
    ++steps;
  }
  EXPECT_NEAR(steps, 112, 2);
  EXPECT_LT(cage->position().y, 3.0f);
  // Besides turning the cage to ink, landing undoes what the drop set on the point: the body is
  // dynamic again and the marker is off, ready for another drop.
  EXPECT_EQ(cage->object().layer(), core::layers::kInk);
  EXPECT_EQ(point->bodyType(), platform::BodyType::Dynamic);
  EXPECT_FALSE(falling->enabled());
}

INSTANTIATE_TEST_SUITE_P(Teams, CageDrop,
                         ::testing::Values(CageCase{18, 9}, CageCase{19, 12}, CageCase{26, 12}, CageCase{27, 12}));

TEST_F(BlastsTest, TheMountainRisesFastThenSettlesAndStartsFromNothingAgain) {
  platform::SceneObject* o = world().createObject("Mountain");
  auto* mountain = o->addComponent<Montagne>();
  mountain->Maxtaille = 1.0f;
  mountain->rationGrossi = 4.0f;
  mountain->rationTaille = 2.0f;
  // taille: 0 -> 1 -> 1.75 -> 2.3125 ... -> 4 (Maxtaille x rationGrossi); scale lags one step.
  const float expected[] = {0.0f, 1.0f, 1.75f, 2.3125f};
  // With these fields each step closes a quarter of the gap to 4: 1 + 3/4 = 1.75, then 1.75 +
  // 2.25/4 = 2.3125. The width is the height divided by rationTaille, here 2.
  for (float height : expected) {
    arena.harness.steps(1);
    EXPECT_FLOAT_EQ(o->transform().localScale().y, height);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, height / 2.0f);
  }
  // The gap shrinks by a factor of 0.75 a step, so after 100 more it is far below the 1e-3
  // allowed.
  arena.harness.steps(100);
  EXPECT_NEAR(o->transform().localScale().y, 4.0f, 1e-3f);
  o->setActive(false);
  EXPECT_EQ(o->transform().localScale(), (platform::Vec3{0.0f, 0.0f, 0.0f}));
  o->setActive(true);
  // Two steps, because the first of a life still shows 0 and the second shows 1.
  arena.harness.steps(2);
  EXPECT_FLOAT_EQ(o->transform().localScale().y, 1.0f);
}

TEST_F(BlastsTest, TheChargeSticksToAPartLightsItsFuseAndLeavesItsExplosionWhenItEnds) {
  platform::SceneObject* o = world().createObject("Charge");
  o->setActive(false);  // as in a template: the fields are set before it is created
  o->setLayer(core::layers::kWeapon[0]);
  o->transform().setPosition({0.0f, 8.0f, 0.0f});
  auto* body = o->addComponent<platform::RigidBody>();
  body->setGravityScale(0.0f);
  o->addComponent<platform::BoxCollider>()->setSize({0.3f, 0.3f});
  auto* joint = o->addComponent<platform::HingeJoint>();
  // Joint and fuse both start disabled; the first contact with a part is what turns them on.
  joint->setEnabled(false);
  auto* fuse = o->addComponent<core::DestroyInTime>();
  fuse->timeToDesactive = 10;
  fuse->setEnabled(false);
  platform::SceneObject* blast = world().createObject("ChargeBlast", o);
  blast->setActive(false);
  auto* charge = o->addComponent<plasma>();
  charge->Joint = joint;
  charge->explosion = blast->ref();
  charge->rb = body;
  charge->dit = fuse;
  // Switching the charge on is enough to detach the blast, with no step needed, so the blast can
  // stay behind when the charge ends.
  o->setActive(true);
  EXPECT_EQ(blast->transform().parent(), nullptr);

  platform::RigidBody* arm = thing("Arm", {0.4f, 8.0f}, core::layers::kBody[1], core::settings::kTagMember);
  touch(*charge, *arm, {0.2f, 8.0f});
  EXPECT_TRUE(charge->Connect);
  EXPECT_TRUE(joint->enabled());
  EXPECT_EQ(joint->connectedBody(), arm);
  EXPECT_TRUE(fuse->enabled());
  EXPECT_FLOAT_EQ(body->linearDrag(), 0.1f);
  platform::RigidBody* other = thing("Other", {-0.4f, 8.0f}, core::layers::kBody[1], core::settings::kTagMember);
  // A later touch must not move the joint to the second part, or the charge would jump between the
  // limbs it meets.
  touch(*charge, *other, {-0.2f, 8.0f});
  EXPECT_EQ(joint->connectedBody(), arm) << "stuck once";

  // The fuse is 10 steps long and began at the first touch, so nine steps leave the charge on and
  // the tenth ends it.
  arena.harness.steps(9);
  EXPECT_TRUE(o->activeSelf());
  arena.harness.steps(1);  // the fuse ends it
  EXPECT_FALSE(o->activeSelf());
  // The end of a life undoes the sticking: joint, fuse and drag return to their starting values,
  // so the next life begins loose and unlit.
  EXPECT_FALSE(charge->Connect);
  EXPECT_FALSE(joint->enabled());
  EXPECT_FALSE(fuse->enabled());
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_LT(Vec2::distance(blast->transform().position().xy(), body->position()), 1e-3f);
  EXPECT_FLOAT_EQ(body->linearDrag(), 0.0f);
}

TEST_F(BlastsTest, TheSeedRaisesItsMountainWhereItLandsOnTheGroundOnly) {
  // The seed gets a parent of its own so that the test can tell a mountain moved beside the seed
  // from one moved to the top of the scene.
  platform::SceneObject* holder = world().createObject("Holder");
  platform::SceneObject* seedObject = world().createObject("Seed", holder);
  seedObject->setActive(false);
  seedObject->transform().setPose({5.0f, 1.0f, 0.0f}, 40.0f);
  platform::SceneObject* mountain = world().createObject("Mountain", seedObject);
  mountain->setActive(false);
  platform::SceneObject* solid = world().createObject("MountainSolid", seedObject);
  solid->setActive(false);
  auto* seed = seedObject->addComponent<MontagneApp>();
  seed->Montagne = mountain->ref();
  seed->MontagneCollision = solid->ref();
  seedObject->setActive(true);
  EXPECT_EQ(mountain->transform().parent(), &holder->transform()) << "beside the seed";

  platform::RigidBody* fighterPart = thing("Part", {5.0f, 1.0f}, core::layers::kBody[1]);
  seed->onTriggerBegin(*fighterPart->object().getComponent<platform::Collider>());
  EXPECT_TRUE(seedObject->activeSelf());
  EXPECT_FALSE(mountain->activeSelf());
  // The floor's centre is at y = 0 and the seed at y = 1; the mountain must rise at the seed's
  // position, not at the floor's.
  platform::RigidBody* ground = thing("Floor", {5.0f, 0.0f}, core::layers::kGround);
  seed->onTriggerBegin(*ground->object().getComponent<platform::Collider>());
  EXPECT_FALSE(seedObject->activeSelf());
  EXPECT_TRUE(mountain->activeSelf());
  EXPECT_TRUE(solid->activeSelf());
  EXPECT_EQ(mountain->transform().position().xy(), (Vec2{5.0f, 1.0f}));
  EXPECT_FLOAT_EQ(mountain->transform().rotation(), 0.0f) << "upright, whatever the seed's turn";
  EXPECT_FLOAT_EQ(solid->transform().rotation(), 0.0f);
}

// The two rotation switches of the component and the angle, in degrees, that the object left
// behind must end with.
struct LeftBehindCase {
  bool rotAdapt;
  bool rot0;
  float rotation;
};

class LeftBehind : public BlastsTest, public ::testing::WithParamInterface<LeftBehindCase> {};

TEST_P(LeftBehind, SwitchedOffItLeavesItsObjectWhereItWas) {
  const LeftBehindCase& c = GetParam();
  platform::SceneObject* carrier = world().createObject("Carrier");
  carrier->setActive(false);  // as in a template: the fields are set before it is created
  platform::SceneObject* left = world().createObject("Left", carrier);
  left->setActive(false);
  auto* leaver = carrier->addComponent<activeWhenDesactivate>();
  leaver->ObjectActivable = left->ref();
  leaver->RotAdapt = c.rotAdapt;
  leaver->rot_0 = c.rot0;
  carrier->setActive(true);
  EXPECT_EQ(left->transform().parent(), nullptr);
  // The object's own 10 degrees, the carrier's 30 and the reset to 0 all differ, so the final
  // angle tells which rule was applied.
  left->transform().setRotation(10.0f);
  carrier->transform().setPose({4.0f, 2.0f, 0.0f}, 30.0f);
  carrier->setActive(false);
  EXPECT_TRUE(left->activeSelf());
  EXPECT_EQ(left->transform().position().xy(), (Vec2{4.0f, 2.0f}));
  EXPECT_FLOAT_EQ(left->transform().rotation(), c.rotation);
}

// rot_0 wins over RotAdapt and gives 0 with either value of it. Without rot_0, RotAdapt copies the
// carrier's 30, and with neither the object keeps its own 10.
INSTANTIATE_TEST_SUITE_P(Rotations, LeftBehind,
                         ::testing::Values(LeftBehindCase{true, false, 30.0f}, LeftBehindCase{false, false, 10.0f},
                                           LeftBehindCase{true, true, 0.0f}, LeftBehindCase{false, true, 0.0f}));

}  // namespace
}  // namespace weapons
