/*
 * Checks the row of dots that shows how far a player has come in a world. Setup takes the number
 * of levels and the progress, makes the dots still lacking, spreads them over the row's width and
 * colours the passed ones. Dots are kept for reuse, so a shorter world hides the surplus instead
 * of removing it.
 */
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "progression/world_progression/world_progression_dots.h"
#include "support/engine_test.h"

namespace dorvent::progression {
namespace {

const Color kEmpty = kWhite.WithAlpha(0.3f);
const Color kPassed = Color::Hex(0x3ecf5b);

class DotProgress : public test::EngineTest {
 protected:
  DotProgress() {
    config.dottedProgressFillColor = kPassed;
    // The width of 600 sets the spacing: divided by the number of levels it gives 200 for three,
    // 100 for six and 300 for two.
    const auto row = ui::Node(ui::ScreenCanvas("Screen"), "Row").Centered({600, 40});
    dots = row.Add<WorldProgressionDotProgress>();
    dots->worldProgressionConfig = &config;
    dots->dotParent = row;
    // The dots take their height from this pivot, hence the y of 4 checked below.
    dots->minPivotTransform = ui::Node(row, "Height").At(ui::kMiddleLeft, {0, 4});
    dots->dotTemplate = {"Dot", [](Object& root) {
                           const auto dot = ui::Box(root, "Look", kEmpty).Sized({20, 20});
                           auto& controller = root.Add<WorldProgressionDotController>();
                           // One box serves as both images, so the visibility and the colour that
                           // Dots reads belong to the same picture.
                           controller.myImageProcedural = dot;
                           controller.myImage = dot;
                           controller.myRect = ui::RectOf(root);
                         }};
  }

  /// For each dot made so far: shown, filled, and its place from the left.
  struct Dot {
    bool shown;
    bool passed;
    float x;
    bool operator==(const Dot&) const = default;
  };
  std::vector<Dot> Dots() const {
    std::vector<Dot> seen;
    for (const auto& dot : dots->dotControllerList) {
      seen.push_back({dot->myImageProcedural->enabled(), dot->myImage->color == kPassed,
                      dot->myRect->anchoredPosition().x});
    }
    return seen;
  }

  WorldProgressionConfig config;
  Handle<WorldProgressionDotProgress> dots;
};

TEST_F(DotProgress, AWorldOfMoreLevelsMakesMoreDotsAndAShorterOneHidesTheRest) {
  dots->Setup(3, 1);
  EXPECT_EQ(Dots(), (std::vector<Dot>{{true, true, 0}, {true, false, 200}, {true, false, 400}}));

  // Three dots exist already, so only three are added, and the old ones close up from steps of 200
  // to steps of 100.
  dots->Setup(6, 4);
  ASSERT_EQ(Dots().size(), 6u);
  EXPECT_EQ(Dots()[5], (Dot{true, false, 500}));
  EXPECT_EQ(Dots()[3], (Dot{true, true, 300}));
  EXPECT_FLOAT_EQ(dots->dotControllerList[2]->myRect->anchoredPosition().y, 4);

  dots->Setup(2, 0);
  ASSERT_EQ(Dots().size(), 6u);
  EXPECT_EQ(Dots()[1], (Dot{true, true, 300})) << "a dot keeps its colour until it is passed again";
  EXPECT_FALSE(Dots()[2].shown);

  // Setup(6, 4) filled the dots up to index 3, so dot 4 is still unfilled. A progress of 99 has to
  // stop at the two dots of this world, or the hidden ones would fill as well.
  dots->SetProgress(99);
  EXPECT_FALSE(Dots()[4].passed) << "only the world's dots fill";
}

}  // namespace
}  // namespace dorvent::progression
