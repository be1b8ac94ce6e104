// The UI tree is rebuilt only when what it was built from changes; every kind of change, by
// setter or by a direct field write, shows in the next frame's tree, and hit tests follow.
#include <functional>
#include <string>

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace platform::test {
namespace {

// Two canvases: "Low" (order 0) under a canvas group, "High" (order 1) over it at the centre.
struct TreeScene : UiFixture {
  void TestBody() override {}  // a scene each table case builds afresh
  SceneObject* other = ui::makeCanvas(world, "Other", CanvasDefinition{.sortOrder = 1, .referenceResolution = kScreen});
  Image* low = ui::makeImage(*canvas, "Low", ui::RectLayout::at({0, 0}, {200, 200}), {1, 0, 0, 1});
  Image* high = ui::makeImage(*other, "High", ui::RectLayout::at({0, 0}, {200, 200}), {0, 0, 1, 1});
  CanvasGroup* group = low->object().addComponent<CanvasGroup>();

  std::string top() {
    SceneObject* hit = ui->hitTest(kCentre);
    return hit ? static_cast<const std::string&>(hit->name) : std::string();
  }
  float lowAlpha() {
    for (const UiEntry& e : ui->tree().entries())
      if (e.graphic == low) return e.alpha;
    return -1.0f;
  }
};

using TreeFixture = TreeScene;

TEST_F(TreeFixture, ASteadyInterfaceIsNotRebuilt) {
  frame(2);
  const int before = ui->tree().rebuildCount();
  frame(10);
  EXPECT_EQ(top(), "High");
  EXPECT_EQ(ui->tree().rebuildCount(), before);
}

TEST(TreeRefresh, EveryKindOfChangeShowsInTheNextTree) {
  struct Case {
    const char* what;
    std::function<void(TreeScene&)> change;
    std::string top;      // what the centre hits afterwards
    float lowAlpha;       // the low image's entry alpha afterwards (-1: not listed)
  };
  const Case cases[] = {
      {"sort order written", [](TreeScene& f) { f.canvas->getComponent<Canvas>()->def.sortOrder = 2; }, "Low", 1.0f},
      {"group alpha written", [](TreeScene& f) { f.group->alpha = 0.25f; }, "High", 0.25f},
      {"group stops pointers", [](TreeScene& f) {
         f.group->blocksRaycasts = false;
         f.other->setActive(false);
       }, "", 1.0f},
      {"top canvas switched off", [](TreeScene& f) { f.other->setActive(false); }, "Low", 1.0f},
      {"top image switched off", [](TreeScene& f) { f.high->setEnabled(false); }, "Low", 1.0f},
      {"top image moved away", [](TreeScene& f) { f.high->transform().setLocalPosition({400, 0, 0}); }, "Low", 1.0f},
      {"top image resized", [](TreeScene& f) { f.high->rectTransform()->setSizeDelta({10, 10}); }, "High", 1.0f},
      {"top image shrunk away", [](TreeScene& f) {
         f.high->rectTransform()->setAnchoredPosition({300, 0});
         f.high->rectTransform()->setSizeDelta({10, 10});
       }, "Low", 1.0f},
      {"low image destroyed", [](TreeScene& f) {
         f.world.destroy(&f.low->object());
         f.other->setActive(false);
       }, "", -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TreeScene f;
    f.frame(2);
    ASSERT_EQ(f.top(), "High");
    c.change(f);
    f.frame();
    EXPECT_EQ(f.top(), c.top);
    EXPECT_FLOAT_EQ(f.lowAlpha(), c.lowAlpha);
  }
}

}  // namespace
}  // namespace platform::test
