/*
 * Checks a slider made of separate segments that are coloured up to its value, at once or one
 * after another with a jump. Make() builds a bar of five and runs frames so that the slider starts
 * up; the tests then set values and read the whole bar back as a string of letters. A recurring
 * point is where the empty colour comes from: it is read off the first segment, so it has to be
 * known before that segment is filled.
 */
#include "engine/ui/step_slider.h"

#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "support/engine_test.h"

namespace dorvent::engine::ui {
namespace {

const Color kEmpty = kWhite.WithAlpha(0.3f);
const Color kFilled = Color::Hex(0x3ecf5b);
const Color kNext = Color::Hex(0xffc83d);

class StepSliderTest : public test::EngineTest {
 protected:
  /// A bar of five segments whose first has `firstColor` when the bar comes to life.
  void Make(Color firstColor = kEmpty) {
    const auto bar = ui::Node(ui::ScreenCanvas("Screen"), "Bar").Centered({500, 40});
    slider = bar.Add<StepSlider>();
    for (int k = 0; k < 5; ++k) {
      // Only the first segment takes the given colour, as it is the one the slider reads.
      const auto segment = ui::Box(bar, "Segment", k == 0 ? firstColor : kEmpty).Sized({90, 40});
      slider->imagePartsList.push_back(segment);
    }
    // Set before the frames below, so that the slider starts with its colours in place.
    slider->fillColor = kFilled;
    slider->highlightColor = kNext;
    RunFrames();
  }

  /// Each segment as F (filled), E (empty), H (highlighted) or ? (another colour).
  std::string Segments() const {
    std::string seen;
    for (const auto& segment : slider->imagePartsList) {
      const Color color = segment->color;
      // Compares exactly, so a colour halfway through a blend would show as '?'.
      seen += color == kFilled ? 'F' : color == kEmpty ? 'E' : color == kNext ? 'H' : '?';
    }
    return seen;
  }

  float Height(int segment) const {
    return slider->imagePartsList[segment]->object().localScale().y;
  }

  Handle<StepSlider> slider;
};

TEST_F(StepSliderTest, AValueFillsItsSegmentsAndGivesTheOthersTheFirstOnesColourFromTheStart) {
  Make();
  slider->SetValue(3);
  EXPECT_EQ(Segments(), "FFFEE");
  slider->SetValue(1);
  EXPECT_EQ(Segments(), "FEEEE") << "the first segment's fill is not taken as the empty colour";
  // Beyond five the whole bar is filled and below zero it is empty, yet Value() returns the number
  // as it was given.
  slider->SetValue(9);
  EXPECT_EQ(Segments(), "FFFFF");
  slider->SetValue(-1);
  EXPECT_EQ(Segments(), "EEEEE");
  EXPECT_EQ(slider->Value(), -1);
}

TEST_F(StepSliderTest, WithNoColourAtTheStartTheEmptyColourIsTakenBeforeTheFirstFill) {
  // A fully transparent first segment counts as no colour. If it were taken at the start all the
  // same, the empty segments would read '?' here.
  Make(Color{0, 0, 0, 0});
  slider->imagePartsList[0]->color = kEmpty;
  slider->SetValue(2);
  EXPECT_EQ(Segments(), "FFEEE");
  slider->SetValue(0);
  EXPECT_EQ(Segments(), "EEEEE");
}

TEST_F(StepSliderTest, AnimatedEachNewSegmentJumpsInTurnAndTheNextOneIsHighlighted) {
  Make();
  slider->SetValue(1);
  slider->FillWithAnimation(3, true);
  EXPECT_EQ(Segments(), "FFEEE") << "the filled segment is skipped and the next one begins at once";
  // The jump is near its peak at 0.2 seconds; at 0.45 that segment is back to its own height and
  // the next is filled.
  RunSeconds(0.2);
  EXPECT_NEAR(Height(1), slider->barJumpAmount, 0.05f);
  EXPECT_FLOAT_EQ(Height(0), 1);
  RunSeconds(0.25);
  EXPECT_EQ(Segments(), "FFFEE");
  EXPECT_NEAR(Height(1), 1, 0.01f);
  // The highlight waits for the last jump, and falls on the segment just past the value.
  RunSeconds(0.5);
  EXPECT_EQ(Segments(), "FFFHE");
  EXPECT_NEAR(Height(2), 1, 0.01f);
  EXPECT_EQ(slider->Value(), 3);
}

TEST_F(StepSliderTest, AnAnimatedFillEmptiesWhatLiesBeyondItAndAHighlightOutsideTheBarDoesNothing) {
  Make();
  // Segments 3 and 4 are filled first, so that going down to 2 has something to empty.
  slider->SetValue(4);
  slider->FillWithAnimation(2, false);
  RunFrames();
  EXPECT_EQ(Segments(), "FFEEE") << "nothing was left to fill, so nothing waits";
  // With all five filled the next segment would be the sixth, so the requested highlight has
  // nowhere to go.
  slider->FillWithAnimation(5, true);
  RunSeconds(2);
  EXPECT_EQ(Segments(), "FFFFF");
  // Segments are counted from 1 here: 0 and 6 are outside the bar, and 2 is the second letter.
  slider->Highlight(0);
  slider->Highlight(6);
  EXPECT_EQ(Segments(), "FFFFF");
  slider->Highlight(2);
  EXPECT_EQ(Segments(), "FHFFF");
}

}  // namespace
}  // namespace dorvent::engine::ui
