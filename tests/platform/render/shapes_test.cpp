// Sprites drawn offscreen and read back at probe pixels: shapes, colour and alpha, mirroring,
// transforms, sort order, tiling and writable textures.
#include <memory>

#include "platform/render/line_renderer.hpp"
#include "platform/render/writable_texture.hpp"
#include "render_fixture.hpp"

namespace platform::testing {
namespace {

using ShapesTest = RenderFixture;

struct Probe {
  Vec2 world;
  Pixel expected;
};
struct ShapeCase {
  const char* name;
  SpriteShape shape;
  Vec2 size;
  std::vector<Probe> probes;
};

TEST_F(ShapesTest, EachShapeCoversItsAreaAndLeavesTheRest) {
  // Red shapes, 10 px per unit; probes a pixel or two inside or outside each outline (SDL's
  // software rasteriser places edges to about a pixel).
  const ShapeCase cases[] = {
      {"rectangle", SpriteShape::Rectangle, {4, 2}, {{{1.9f, 0.9f}, kRed}, {{2.1f, 0}, kBlack}, {{0, 1.1f}, kBlack}}},
      {"circle", SpriteShape::Circle, {4, 4}, {{{0, 1.9f}, kRed}, {{1.9f, 0}, kRed}, {{1.7f, 1.7f}, kBlack}}},
      {"ellipse", SpriteShape::Circle, {4, 2}, {{{1.9f, 0}, kRed}, {{0, 1.2f}, kBlack}}},
      {"capsule lying", SpriteShape::Capsule, {4, 2}, {{{1.75f, 0.8f}, kBlack}, {{1.0f, 0.85f}, kRed}, {{1.8f, 0}, kRed}}},
      {"capsule standing", SpriteShape::Capsule, {2, 4}, {{{0.8f, 1.75f}, kBlack}, {{0, 1.8f}, kRed}, {{0.85f, 0}, kRed}}},
      {"rounded", SpriteShape::RoundedRectangle, {4, 4}, {{{1.97f, 1.97f}, kBlack}, {{1.9f, 0}, kRed}, {{0, -1.9f}, kRed}}},
  };
  for (const ShapeCase& c : cases) {
    Sprite* s = addSprite(c.shape, c.size, Color{1, 0, 0, 1});
    s->cornerRadius = 0.5f;
    drawFrame();
    for (const Probe& p : c.probes) EXPECT_TRUE(near(at(p.world), p.expected)) << c.name << " at " << p.world.x << ", " << p.world.y;
    world.destroy(&s->object());
  }
}

TEST_F(ShapesTest, ConcavePolygonLeavesItsNotchEmpty) {
  Sprite* s = addSprite(SpriteShape::Polygon, {}, Color{0, 1, 0, 1});
  s->points = {{-2, -2}, {2, -2}, {2, 2}, {0, 0}, {-2, 2}};  // a square with a V cut from the top
  drawFrame();
  EXPECT_TRUE(near(at({0, 1}), kBlack));
  EXPECT_TRUE(near(at({0, -1}), kGreen));
  EXPECT_TRUE(near(at({-1.8f, 1.5f}), kGreen));
  EXPECT_TRUE(near(at({1.8f, 1.5f}), kGreen));
}

// A concave polygon is drawn in pieces: translucent, every covered pixel must be blended exactly
// once (no seam drawn twice, no gap left) and nothing outside it touched.
TEST_F(ShapesTest, ConcavePiecesMeetWithoutSeamsOrGaps) {
  Sprite* l = addSprite(SpriteShape::Polygon, {1, 1}, Color{1.0f, 1.0f, 1.0f, 0.5f});
  l->points = {{-4.03f, -4.07f}, {4.11f, -3.94f}, {3.97f, 0.13f}, {0.07f, -0.09f}, {0.12f, 4.05f}, {-3.91f, 3.96f}};
  drawFrame();
  const Pixel inside = at({-2.0f, -2.0f});
  EXPECT_TRUE(near(inside, Pixel{128, 128, 128, 255}));
  int wrong = 0;
  for (int y = -36; y <= 36; ++y)
    for (int x = -36; x <= 36; ++x) {
      const Vec2 p{static_cast<float>(x) * 0.1f, static_cast<float>(y) * 0.1f};
      const bool notch = p.x > 0.5f && p.y > 0.5f;
      if (!notch && p.x > -0.3f && p.y > -0.4f) continue;  // the notch's edges: not probed
      const Pixel got = at(p);
      const Pixel want = notch ? Pixel{0, 0, 0, 255} : inside;
      wrong += (got.r != want.r || got.g != want.g || got.b != want.b) ? 1 : 0;
    }
  EXPECT_EQ(wrong, 0);
}

// A lone upright line blending from one colour to the other: a band that shades along its length.
TEST_F(ShapesTest, UprightLineBlendsAlongItsLength) {
  auto* line = world.createObject("band")->addComponent<LineRenderer>();
  line->setPositions({{0, -4, 0}, {0, 4, 0}});
  line->setWidth(6.0f);
  line->setColors(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
  drawFrame();
  EXPECT_TRUE(near(at({0.0f, -3.95f}), Pixel{252, 0, 3, 255}, 4));
  EXPECT_TRUE(near(at({2.9f, 0.05f}), Pixel{127, 0, 128, 255}, 4));
  EXPECT_TRUE(near(at({-2.9f, 3.95f}), Pixel{3, 0, 252, 255}, 4));
  EXPECT_TRUE(near(at({3.2f, 0.0f}), Pixel{0, 0, 0, 255}, 0));  // outside the width
  EXPECT_TRUE(near(at({0.0f, 4.2f}), Pixel{0, 0, 0, 255}, 0));  // past the end
}

TEST_F(ShapesTest, AlphaBlendsOverWhatIsBelow) {
  addSprite(SpriteShape::Rectangle, {4, 4}, Color{0, 0, 1, 1});
  Sprite* top = addSprite(SpriteShape::Rectangle, {2, 2}, Color{1, 0, 0, 0.5f});
  top->sortingOrder = 1;
  drawFrame();
  EXPECT_TRUE(near(at({0, 0}), Pixel{128, 0, 127, 255}));
  EXPECT_TRUE(near(at({1.5f, 1.5f}), kBlue));
  top->color.a = 0.0f;  // fully transparent draws nothing
  drawFrame();
  EXPECT_TRUE(near(at({0, 0}), kBlue));
}

TEST_F(ShapesTest, MirroringFlipsAboutTheObjectOriginAsANegativeScaleDoes) {
  // A triangle pointing right, its body left of the origin plus an offset.
  Sprite* s = addSprite(SpriteShape::Polygon, {}, Color{1, 1, 1, 1});
  s->points = {{0, -1}, {3, 0}, {0, 1}};
  drawFrame();
  EXPECT_TRUE(near(at({2.5f, 0}), kWhite));
  EXPECT_TRUE(near(at({-2.5f, 0}), kBlack));
  s->flipX = true;
  drawFrame();
  EXPECT_TRUE(near(at({2.5f, 0}), kBlack));
  EXPECT_TRUE(near(at({-2.5f, 0}), kWhite));
  s->flipX = false;
  s->transform().setLocalScale({-1, 1, 1});
  drawFrame();
  EXPECT_TRUE(near(at({-2.5f, 0}), kWhite));
  s->transform().setLocalScale({1, 1, 1});
  s->points = {{-1, 0}, {1, 0}, {0, 3}};  // pointing up
  s->flipY = true;
  drawFrame();
  EXPECT_TRUE(near(at({0, -2.5f}), kWhite));
  EXPECT_TRUE(near(at({0, 2.5f}), kBlack));
}

TEST_F(ShapesTest, SizeFollowsPositionRotationScaleAndParent) {
  SceneObject* parent = world.createObject("parent");
  parent->transform().setPosition({2, 0});
  parent->transform().setLocalScale({2, 2, 1});
  Sprite* s = addSprite(SpriteShape::Rectangle, {2, 0.5f}, Color{1, 0, 0, 1});
  s->transform().setParent(&parent->transform(), false);
  s->transform().setLocalRotation(90.0f);  // now 1 wide and 4 high at x = 2
  drawFrame();
  EXPECT_TRUE(near(at({2, 1.8f}), kRed));
  EXPECT_TRUE(near(at({2, -1.8f}), kRed));
  EXPECT_TRUE(near(at({3.3f, 0}), kBlack));
  EXPECT_TRUE(near(at({0.5f, 0}), kBlack));
}

TEST_F(ShapesTest, ShapesUnderAMirroredOrStretchedParentDrawWhereTheTransformChainPutsThem) {
  // Under a mirror the grandchild sits at (-1.866, 0.5); under a stretch (2, 1) a child turned 90
  // degrees is 2 long along y, not 4.
  SceneObject* mirror = world.createObject("mirror");
  mirror->transform().setLocalScale({-1, 1, 1});
  SceneObject* arm = world.createObject("arm", mirror);
  arm->transform().setLocalPose(Vec2{1, 0}, 30.0f);
  Sprite* hand = addSprite(SpriteShape::Rectangle, {0.4f, 0.4f}, Color{1, 0, 0, 1});
  hand->transform().setParent(&arm->transform(), false);
  hand->transform().setLocalPosition({1, 0, 0});
  SceneObject* stretch = world.createObject("stretch");
  stretch->transform().setPosition({2, 0});
  stretch->transform().setLocalScale({2, 1, 1});
  Sprite* bar = addSprite(SpriteShape::Rectangle, {2, 0.2f}, Color{1, 0, 0, 1});
  bar->transform().setParent(&stretch->transform(), false);
  bar->transform().setLocalRotation(90.0f);
  // Turned 30 degrees under the stretch, the sprite's own y axis runs along (-1, 0.866): it shears.
  SceneObject* shear = world.createObject("shear");
  shear->transform().setPosition({-3, -3});
  shear->transform().setLocalScale({2, 1, 1});
  Sprite* rod = addSprite(SpriteShape::Rectangle, {0.1f, 2}, Color{1, 0, 0, 1});
  rod->transform().setParent(&shear->transform(), false);
  rod->transform().setLocalRotation(30.0f);
  drawFrame();
  EXPECT_TRUE(near(at({-3.8f, -2.307f}), kRed));
  EXPECT_TRUE(near(at({-3.293f, -1.983f}), kBlack));  // where an unsheared turn would put it
  EXPECT_TRUE(near(at({-1.866f, 0.5f}), kRed));
  EXPECT_TRUE(near(at({-1.866f, -0.5f}), kBlack));
  EXPECT_TRUE(near(at({2, 0.8f}), kRed));
  EXPECT_TRUE(near(at({2, 1.5f}), kBlack));
}

TEST_F(ShapesTest, SortOrderDecidesWhatCoversRegardlessOfCreationOrder) {
  Sprite* a = addSprite(SpriteShape::Rectangle, {4, 4}, Color{1, 0, 0, 1});
  Sprite* b = addSprite(SpriteShape::Rectangle, {4, 4}, Color{0, 1, 0, 1});
  drawFrame();
  EXPECT_TRUE(near(at({0, 0}), kGreen));  // same order: the later one covers
  a->sortingOrder = 5;
  drawFrame();
  EXPECT_TRUE(near(at({0, 0}), kRed));
  b->sortingLayer = 1;  // a higher layer beats any order
  drawFrame();
  EXPECT_TRUE(near(at({0, 0}), kGreen));
  b->sortingLayer = 0;
  b->sortingOrder = 5;  // equal order: the nearer object (smaller z) covers
  b->transform().setPosition({0, 0, 1});
  drawFrame();
  EXPECT_TRUE(near(at({0, 0}), kRed));
}

TEST_F(ShapesTest, SwitchedOffSpritesAndInactiveObjectsDrawNothing) {
  Sprite* s = addSprite(SpriteShape::Rectangle, {4, 4}, Color{1, 0, 0, 1});
  s->setEnabled(false);
  drawFrame();
  EXPECT_TRUE(near(at({0, 0}), kBlack));
  s->setEnabled(true);
  s->object().setActive(false);
  drawFrame();
  EXPECT_TRUE(near(at({0, 0}), kBlack));
  s->object().setActive(true);
  drawFrame();
  EXPECT_TRUE(near(at({0, 0}), kRed));
}

TEST_F(ShapesTest, TiledRectangleRepeatsItsPatternFromTheBottomLeft) {
  Sprite* s = addSprite(SpriteShape::Tiled, {4, 4}, Color{1, 0, 0, 1});
  s->tileSize = {1, 1};
  s->tileColor = Color{0, 0, 1, 1};
  drawFrame();
  EXPECT_TRUE(near(at({-1.5f, -1.5f}), kRed));   // cell (0, 0)
  EXPECT_TRUE(near(at({-0.5f, -1.5f}), kBlue));  // cell (1, 0)
  EXPECT_TRUE(near(at({-1.5f, -0.5f}), kBlue));  // cell (0, 1)
  EXPECT_TRUE(near(at({-0.5f, -0.5f}), kRed));   // cell (1, 1)
  EXPECT_TRUE(near(at({2.3f, 0}), kBlack));
  s->tilePattern = TilePattern::Stripes;
  drawFrame();
  EXPECT_TRUE(near(at({-0.5f, -1.5f}), kRed));
  EXPECT_TRUE(near(at({1.5f, -0.5f}), kBlue));
}

TEST_F(ShapesTest, WritableTextureShowsAppliedPixelsBottomRowFirst) {
  auto texture = std::make_shared<WritableTexture>(2, 2, Color{1, 1, 1, 1});
  texture->setPixel(0, 0, Color{1, 0, 0, 1});  // bottom-left
  texture->setPixel(1, 1, Color{0, 0, 1, 1});  // top-right
  Sprite* s = addSprite(SpriteShape::Rectangle, {4, 4}, Color{1, 1, 1, 1});
  s->texture = texture;
  drawFrame();
  EXPECT_TRUE(near(at({-1, -1}), kWhite)) << "writes show only after apply";
  texture->apply();
  drawFrame();
  EXPECT_TRUE(near(at({-1, -1}), kRed));
  EXPECT_TRUE(near(at({1, 1}), kBlue));
  EXPECT_TRUE(near(at({1, -1}), kWhite));
  s->flipX = true;
  drawFrame();
  EXPECT_TRUE(near(at({1, -1}), kRed));
  EXPECT_EQ(texture->getPixel(5, 0), (Color{0, 0, 0, 0}));  // outside reads transparent
}

TEST_F(ShapesTest, CamerasDrawByDepthIntoTheirViewports) {
  addSprite(SpriteShape::Rectangle, {100, 100}, Color{1, 0, 0, 1});
  Camera* second = world.createObject("cam2")->addComponent<Camera>();
  second->viewport = {0.5f, 0.5f, 0.5f, 0.5f};  // the top-right quarter (viewports count from the bottom-left)
  second->depth = 1.0f;
  second->backgroundColor = Color{0, 0, 1, 1};
  second->transform().setPosition({1000, 0});  // sees only its background
  drawFrame();
  EXPECT_TRUE(near(renderer->readPixel(10, 50), kRed));
  EXPECT_TRUE(near(renderer->readPixel(90, 10), kBlue));
  EXPECT_TRUE(near(renderer->readPixel(90, 90), kRed));
}

}  // namespace
}  // namespace platform::testing
