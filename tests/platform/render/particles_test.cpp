// Particle systems: emission by rate and bursts, start values fixed or random, gravity, colour
// over lifetime, play / stop / clear, restart on switching back on, trails; and their pixels.
#include "platform/render/particle_system.hpp"
#include "render_fixture.hpp"

namespace platform::testing {
namespace {

// Sets up a particle system, feeds it either through play(), which runs the timed cycle of rate
// and bursts, or through emit(), which adds particles at once, and then checks counts, particle
// data or pixels. Time moves only through drawFrame, in steps of 1/60 s, so frame counts stand for
// game time: 30 frames are half a second. Lifetimes are picked to suit: long where a total is
// counted, short where dying is the point.
class ParticlesTest : public RenderFixture {
 protected:
  // Rate 0 and no looping leave a system that emits nothing by itself, so the particles counted
  // are those a test asks for.
  ParticleSystem* addSystem(Vec2 position = {}) {
    SceneObject* o = world.createObject("particles");
    o->transform().setPosition(position);
    ParticleSystem* ps = o->addComponent<ParticleSystem>();
    ps->rateOverTime = 0.0f;
    ps->looping = false;
    return ps;
  }
};

TEST_F(ParticlesTest, BurstAppearsOnScreenAndDiesAfterItsLifetime) {
  ParticleSystem* ps = addSystem();
  ps->bursts = {{0.0f, 20}};
  ps->duration = 0.2f;  // the cycle ends before the particles do
  ps->startSpeed = 0.0f;
  ps->startLifetime = 0.5f;
  ps->startSize = 2.0f;
  ps->startColor = Color{1, 0, 0, 1};
  ps->play();
  drawFrame();
  EXPECT_EQ(ps->particleCount(), 20);
  EXPECT_TRUE(near(at({0, 0}), kRed));
  for (int i = 0; i < 30; ++i) drawFrame();  // 0.5 s more
  EXPECT_EQ(ps->particleCount(), 0);
  // Playing lasts until emission is over and the last particle is gone; the cycle alone was done
  // at 0.2 s.
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(near(at({0, 0}), kBlack));
}

TEST_F(ParticlesTest, RateEmitsPerSecondAndTheCycleEndsUnlessLooping) {
  ParticleSystem* ps = addSystem();
  ps->rateOverTime = 30.0f;
  ps->duration = 1.0f;
  ps->startLifetime = 10.0f;
  ps->play();
  for (int i = 0; i < 30; ++i) drawFrame();  // half a cycle
  // 30 per second over 0.5 s is 15; half a particle falls due per frame, so rounding may shift the
  // count by one.
  EXPECT_NEAR(ps->particleCount(), 15, 1);
  for (int i = 0; i < 60; ++i) drawFrame();
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // its particles still live
  ps->looping = true;
  // Without this the 30 particles still alive would add to the 60 that two looped cycles emit.
  ps->clear();
  ps->play();
  for (int i = 0; i < 120; ++i) drawFrame();
  EXPECT_NEAR(ps->particleCount(), 60, 2);
  EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticlesTest, BurstsFireOncePerCycleAndMaxParticlesCapsEmission) {
  ParticleSystem* ps = addSystem();
  ps->bursts = {{0.0f, 5}, {0.5f, 3}};
  ps->duration = 1.0f;
  ps->looping = true;
  ps->startLifetime = 100.0f;
  ps->play();
  drawFrame();
  EXPECT_EQ(ps->particleCount(), 5);
  for (int i = 0; i < 35; ++i) drawFrame();  // past 0.5 s
  EXPECT_EQ(ps->particleCount(), 8);
  // 66 frames in all are 1.1 s, beyond the wrap at 1 s but short of the second cycle's burst of 3
  // at 1.5 s.
  for (int i = 0; i < 30; ++i) drawFrame();  // past 1 s: the next cycle's first burst
  EXPECT_EQ(ps->particleCount(), 13);
  ps->maxParticles = 14;
  // 13 are alive and the cap is 14, so one of the ten is added and the rest are dropped.
  ps->emit(10);
  EXPECT_EQ(ps->particleCount(), 14);
}

TEST_F(ParticlesTest, StartValuesStayWithinTheirRangesAndGravityPullsDown) {
  ParticleSystem* ps = addSystem();
  ps->startLifetime = MinMaxFloat::between(1.0f, 2.0f);
  ps->startSize = MinMaxFloat::between(0.1f, 0.3f);
  ps->startSpeed = MinMaxFloat::between(1.0f, 4.0f);
  ps->startColor = MinMaxColor::between(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
  ps->emit(200);
  bool sizesDiffer = false;
  for (const auto& p : ps->particles()) {
    EXPECT_GE(p.lifetime, 1.0f);
    EXPECT_LE(p.lifetime, 2.0f);
    EXPECT_GE(p.size, 0.1f);
    EXPECT_LE(p.size, 0.3f);
    EXPECT_GE(p.velocity.length(), 1.0f - 1e-4f);
    EXPECT_LE(p.velocity.length(), 4.0f + 1e-4f);
    // One random factor t must blend the whole colour: red 1 - t plus blue t is 1. Channels picked
    // separately would break the sum.
    EXPECT_NEAR(p.startColor.r + p.startColor.b, 1.0f, 1e-4f);
    sizesDiffer |= p.size != ps->particles()[0].size;
  }
  EXPECT_TRUE(sizesDiffer);

  ParticleSystem* falling = addSystem({0, 0});
  falling->startSpeed = 0.0f;
  falling->gravityModifier = 1.0f;
  falling->emit(1);
  for (int i = 0; i < 30; ++i) drawFrame();  // half a second: v = -4.905, y about -1.2
  EXPECT_NEAR(falling->particles()[0].velocity.y, -9.81f * 0.5f, 1e-3f);
  // The exact fall is 1.226; summing 30 frames gives about 1.19 or 1.27, depending on whether
  // position or velocity is stepped first, hence the wide tolerance.
  EXPECT_NEAR(falling->particles()[0].position.y, -0.5f * 9.81f * 0.25f, 0.1f);
}

TEST_F(ParticlesTest, SpreadAngleKeepsDirectionsAroundTheObjectsUpAxis) {
  ParticleSystem* ps = addSystem();
  ps->spreadAngle = 20.0f;
  ps->transform().setRotation(-90.0f);  // up axis now points along +x
  ps->emit(100);
  for (const auto& p : ps->particles()) {
    // Spread is the full angle, so 20 allows 10 to either side. Aiming along +x keeps the angles
    // around 0, far from where atan2 jumps between -180 and 180.
    float angle = std::atan2(p.velocity.y, p.velocity.x) * kRadToDeg;
    EXPECT_LE(std::fabs(angle), 10.0f + 1e-3f);
  }
}

TEST_F(ParticlesTest, ColourOverLifetimeMultipliesTheStartColour) {
  ParticleSystem* ps = addSystem();
  ps->startLifetime = 1.0f;
  ps->startSpeed = 0.0f;
  ps->startSize = 4.0f;
  ps->startColor = Color{1, 1, 1, 1};
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime.setKeys({{Color{1, 0, 0, 1}, 0.0f}, {Color{0, 0, 1, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  ps->emit(1);
  for (int i = 0; i < 30; ++i) drawFrame();  // halfway through its life
  Color c = ps->particleColor(ps->particles()[0]);
  EXPECT_NEAR(c.r, 0.5f, 0.02f);
  EXPECT_NEAR(c.b, 0.5f, 0.02f);
  EXPECT_TRUE(near(at({0, 0}), Pixel{128, 0, 128, 255}, 6));
}

TEST_F(ParticlesTest, SwitchingOffClearsAndSwitchingOnPlaysAgain) {
  ParticleSystem* ps = addSystem();
  ps->rateOverTime = 60.0f;
  ps->startLifetime = 5.0f;
  ps->play();
  for (int i = 0; i < 30; ++i) drawFrame();
  ASSERT_GT(ps->particleCount(), 0);
  ps->object().setActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->object().setActive(true);  // playOnAwake: from the start again
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->time(), 0.0f);
  ps->stop();
  // At 60 per second this frame would emit a particle had stop() not ended emission.
  drawFrame();
  EXPECT_EQ(ps->particleCount(), 0);
  ps->playOnAwake = false;
  ps->setEnabled(false);
  ps->setEnabled(true);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticlesTest, TimeScaleZeroFreezesParticles) {
  ParticleSystem* ps = addSystem();
  ps->startLifetime = 0.1f;
  ps->emit(3);
  world.setTimeScale(0.0f);
  // 20 frames would be 0.33 s, over three lifetimes, if game time were moving.
  for (int i = 0; i < 20; ++i) drawFrame();
  EXPECT_EQ(ps->particleCount(), 3);
  world.setTimeScale(1.0f);
  for (int i = 0; i < 10; ++i) drawFrame();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticlesTest, TrailsLeaveARibbonBehindMovingParticles) {
  ParticleSystem* ps = addSystem({-3, 0});
  ps->transform().setRotation(-90.0f);  // fly along +x
  ps->spreadAngle = 0.0f;
  ps->startSpeed = 6.0f;
  ps->startSize = 0.4f;
  ps->startLifetime = 2.0f;
  ps->trails.enabled = true;
  ps->trails.lifetime = 0.5f;       // a second of trail
  ps->trails.widthMultiplier = 2.0f;
  ps->emit(1);
  // 40 frames at speed 6 cover 4 units, from x = -3 to 1.
  for (int i = 0; i < 40; ++i) drawFrame();
  const auto& p = ps->particles()[0];
  EXPECT_GT(p.trailCount, 3);
  EXPECT_NEAR(p.position.x, 1.0f, 0.05f);
  // The head is 0.4 across and ends near x = 0.8, so brightness at 0.3 comes from the trail.
  EXPECT_GT(at({0.3f, 0}).r, 100);   // the ribbon behind the head
  EXPECT_TRUE(near(at({0.3f, 1.0f}), kBlack));
}

}  // namespace
}  // namespace platform::testing
