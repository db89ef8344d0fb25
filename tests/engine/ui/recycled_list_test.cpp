/*
 * Exercises a list that shows many entries with a handful of rows. The fixture supplies the two
 * callbacks, one making a row and one filling it with an entry's number, and counts their calls.
 * Tests scroll or change the number of entries, then use Shown() to see which entries have rows
 * and whether text and place agree. Scroll positions run from 1 at the top to 0 at the bottom over
 * 5000 - 400 = 4600 units, so 100.0f / 4600 is a step of one row.
 */
#include "engine/ui/recycled_list.h"

#include <gmock/gmock.h>

#include "engine/ui/kit.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace dorvent {
namespace {

/// Fifty entries of 100 units in a view 400 high, each row saying which entry it shows.
class RecycledColumn : public test::EngineTest {
 protected:
  RecycledColumn() {
    const auto holder = ui::Node(screen, "Holder").Centered({600, 400});
    list = ui::RecycledColumn(holder, "List", 100, ui::kInk);
    // Both callbacks are set before SetCount() gives the list entries to show.
    list->makeRow = [this](Object& content) -> Object& {
      ++made;
      return ui::Label(content, "Row", "").Sized({500, 90}).object();
    };
    list->fillRow = [this](Object& row, int index) {
      ++fills;
      row.GetComponent<ui::Text>()->SetText(std::to_string(index));
    };
    list->SetCount(50);
    RunFrames();
  }

  /// The entries that active rows show, checking that each shows its own and stands in its place.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (int index = 0; index < list->count(); ++index) {
      const Handle<Object> row = list->RowOf(index);
      // An entry out of sight has no row, which is normal and not a failure.
      if (!row) continue;
      EXPECT_EQ(row->GetComponent<ui::Text>()->text(), std::to_string(index));
      // Measured to the row's middle, downwards from the top: entry 0 stands at -50, entry 1 at
      // -150.
      EXPECT_FLOAT_EQ(ui::RectOf(*row).anchoredPosition().y, -100 * (index + 0.5f));
      shown.push_back(index);
    }
    return shown;
  }

  ui::CanvasWidget screen = ui::ScreenCanvas("Screen", 10);
  // Only a placeholder on the screen's own object; the constructor's body replaces it before it is
  // used.
  ui::ListWidget list{screen.object()};
  int made = 0;
  int fills = 0;
};

TEST_F(RecycledColumn, OnlyTheRowsInSightExistAndScrollingRefillsThoseThatComeIntoIt) {
  EXPECT_EQ(list.rect().size().y, 400);
  // Four rows fill the 400 units and two are spare, so that a partly scrolled view has no gap.
  EXPECT_EQ(made, 6);
  EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2, 3, 4, 5));

  list->view->SetVerticalPosition(0);
  RunFrames();
  EXPECT_EQ(made, 6) << "rows are used again, never made anew";
  EXPECT_THAT(Shown(), testing::ElementsAre(44, 45, 46, 47, 48, 49));

  // A small step refills only the row that came into sight.
  list->view->SetVerticalPosition(0.5f);
  // Cleared after the jump to the middle, so that only the small step counts. No frame is run in
  // between: the refill happens within SetVerticalPosition().
  fills = 0;
  list->view->SetVerticalPosition(0.5f - 100.0f / 4600);
  EXPECT_EQ(fills, 1);
  const std::vector<int> middle = Shown();
  ASSERT_THAT(middle, testing::SizeIs(6));
  // The view now starts 2400 units down and shows entries 24 to 27, so the six rows must reach at
  // least from 23 to 27.
  EXPECT_LE(middle.front(), 23);
  EXPECT_GE(middle.back(), 27);
  // The last and first entries cannot be centred, so the position stops at the end of the range.
  EXPECT_FLOAT_EQ(list->PositionCentering(49), 0);
  EXPECT_FLOAT_EQ(list->PositionCentering(0), 1);
  // Entry 25 has its middle at 2550; less half the view that is 2350 from the top, 50 past the
  // halfway point at 2300.
  EXPECT_NEAR(list->PositionCentering(25), 0.5f - 50.0f / 4600, 1e-6f);

  // Four rows fit in the view; one cut by its edge is not in sight.
  list->view->SetVerticalPosition(1);
  EXPECT_TRUE(list->IsInSight(0));
  EXPECT_TRUE(list->IsInSight(3));
  EXPECT_FALSE(list->IsInSight(4));
  // The view now spans 50 to 450, which cuts entry 0 at the top and entry 4 at the bottom.
  list->view->SetVerticalPosition(1 - 50.0f / 4600);
  EXPECT_FALSE(list->IsInSight(0));
  EXPECT_TRUE(list->IsInSight(1));
  EXPECT_FALSE(list->IsInSight(4));
  list->view->SetVerticalPosition(0);
  EXPECT_TRUE(list->IsInSight(49));
  EXPECT_FALSE(list->IsInSight(45));
}

TEST_F(RecycledColumn, FewerEntriesHideTheRowsLeftOverAndNoneHidesAll) {
  list->SetCount(3);
  RunFrames();
  EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2));
  EXPECT_EQ(list->view->content->size().y, 300);
  // An empty list must also recover: going from none back to fifty shows the first rows again
  // without a frame in between.
  list->SetCount(0);
  EXPECT_THAT(Shown(), testing::IsEmpty());
  list->SetCount(50);
  EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(RecycledColumn, TheScrollBarShowsTheShareInSightAndAPressOnItsTrackScrolls) {
  const Handle<ui::ScrollBar> bar = list.object().GetComponentInChildren<ui::ScrollBar>();
  ASSERT_TRUE(bar);
  const ui::Rect& track = bar->rect();
  // The handle's share of the track is the view's share of the content, 8 percent here.
  EXPECT_NEAR(bar->handle->size().y, track.size().y * 400 / 5000, 0.01f);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  // The handle is placed from the bottom of the track, so its upper edge reaches the track's
  // height when the list is at the top.
  EXPECT_NEAR(bar->handle->area().max.y + bar->handle->anchoredPosition().y, track.size().y, 0.01f)
      << "at the top of the track";

  // One unit above the bottom of the track, where the handle could not be centred without leaving
  // it; the list must go all the way to 0.
  Tap(track.ScreenPoint({track.area().center().x, track.area().min.y + 1}));
  RunFrames();
  EXPECT_FLOAT_EQ(list->view->position().y, 0);
  EXPECT_THAT(Shown(), testing::Contains(49));
  // The other direction: setting the bar moves the list.
  bar->SetValue(1);
  RunFrames();
  EXPECT_THAT(Shown(), testing::Contains(0));

  // Two entries take 200 of 400 units, so there is nothing to scroll.
  list->SetCount(2);
  RunFrames();
  EXPECT_FALSE(bar->handle->object().activeSelf()) << "everything is in sight";
}

}  // namespace
}  // namespace dorvent
