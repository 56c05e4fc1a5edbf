/*
 * Checks the display tree: how bounds and points pass between coordinate spaces, how parents and
 * children let go of each other, and what the stage counts as visible. The lifetime tests rely on
 * scopes and on Ref handles, which turn false once their object is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/display/Button.h"
#include "engine/display/DisplayFixtures.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

// A rotation by PI / 2 leaves tiny rounding errors, so exact comparison would fail.
void expectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.width, expected.width, 1e-9);
  EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST(DisplayTree, BoundsFollowPivotScaleAndRotationThroughEverySpace) {
  Sprite root;
  auto& arm = root.add<Sprite>();
  arm.setPosition(100, 50);
  arm.rotation = PI / 2;
  auto& quad = arm.add<Quad>(20, 10);
  quad.alignPivot(HAlign::right, VAlign::top);
  quad.setScale(2);
  auto& other = root.add<Sprite>();
  other.setScale(0.5);

  expectNear(quad.bounds(), {-40, 0, 40, 20});
  // The quad spans x -40 to 0 and y 0 to 20 in its arm; the quarter turn maps (x, y) to (-y, x),
  // and the arm's position then gives x 80 to 100 and y 10 to 50.
  expectNear(quad.bounds(root), {80, 10, 20, 40});
  expectNear(quad.bounds(other), {160, 20, 40, 80});
  EXPECT_NEAR(arm.width(), 20, 1e-9);
  EXPECT_NEAR((quad.localToGlobal({0, 0}) - Vec2{100, 10}).length(), 0, 1e-9);
  EXPECT_NEAR((quad.globalToLocal({80, 50}) - Vec2{20, 10}).length(), 0, 1e-9);
}

TEST(DisplayTree, SettingASizeKeepsAMirrorAndWorksFromScaleZero) {
  Quad quad(20, 10);
  quad.scaleX = -3;
  quad.scaleY = 0;
  // The width gives 10 / 20 = 0.5 and keeps the minus sign. The height cannot be scaled from its
  // present value, which is 0, so it has to come from the unscaled 10.
  quad.setWidth(10);
  quad.setHeight(30);
  EXPECT_EQ(quad.scaleX, -0.5);
  EXPECT_EQ(quad.scaleY, 3);
}

TEST(DisplayTree, LinksAreUndoneByWhicheverSideDiesFirst) {
  Quad survivor(1, 1);
  {
    Sprite parent;
    parent.addChild(survivor);
    {
      Quad shortLived(1, 1);
      parent.addChildAt(shortLived, 0);
      EXPECT_THAT(parent.children(), ElementsAre(&shortLived, &survivor));
      // Adding a child again moves it to the end instead of listing it twice.
      parent.addChild(shortLived);
      EXPECT_THAT(parent.children(), ElementsAre(&survivor, &shortLived));
    }
    EXPECT_THAT(parent.children(), ElementsAre(&survivor));
    EXPECT_THROW(parent.add<Sprite>().addChild(parent), std::logic_error);
  }
  EXPECT_EQ(survivor.parent(), nullptr);
}

TEST(DisplayTree, ADiscardedChildLivesUntilTheGarbageIsCollectedButNotLongerThanItsMaker) {
  Stage stage(100, 100);
  auto offStage = std::make_unique<Sprite>();
  const Ref<Quad> removed = &offStage->add<Quad>(1, 1);
  const Ref<Quad> moved = &offStage->add<Quad>(1, 1);
  offStage->removeChild(*removed);
  stage.addChild(*moved);
  stage.discard(*moved);
  // A second discard of the same child must do no harm.
  stage.discard(*moved);
  EXPECT_EQ(stage.numChildren(), 0);
  EXPECT_TRUE(moved);

  stage.collectGarbage();
  EXPECT_FALSE(moved);
  ASSERT_TRUE(removed);

  offStage->discard(*removed);
  // The maker takes its discarded child with it, so the collection below must not touch that child
  // again.
  offStage.reset();
  EXPECT_FALSE(removed);
  stage.collectGarbage();
}

TEST(DisplayTree, TheStageListsOnlyWhatCanBeSeen) {
  Stage stage(100, 100);
  const Texture picture = squaresAtlas().getTexture("red");
  const auto& shown = stage.add<Button>(picture, "Play");
  stage.add<Button>(picture).visible = false;
  // At x = 100 the button begins just where the stage ends, so none of it shows.
  stage.add<Button>(picture).x = 100;
  auto& faded = stage.add<Sprite>();
  faded.alpha = 0;
  faded.add<Button>(picture);
  auto& clipped = stage.add<Sprite>();
  clipped.clipRect = Rect{50, 50, 10, 10};
  clipped.add<Button>(picture);

  EXPECT_THAT(stage.findVisible<Button>(), ElementsAre(&shown));
  EXPECT_THAT(stage.findVisible<TextField>(), ElementsAre(&shown.label));
}

}  // namespace
}  // namespace engine
