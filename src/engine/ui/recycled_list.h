#pragma once

#include <functional>
#include <vector>

#include "engine/ui/rect.h"

namespace dorvent::engine::ui {

class ScrollView;

/// A long column of equal rows in a vertical scroll view, of which only those in sight exist: as
/// the view scrolls, the rows that leave it are filled again for the entries that come in. The
/// content is the view's, pivoted at its top and as wide as the view.
class RecycledList final : public Component {
 public:
  /// Makes one empty row under the content.
  using RowMaker = std::function<Object&(Object& content)>;
  /// Fills a row for an entry, from 0 at the top.
  using RowFiller = std::function<void(Object& row, int index)>;

  Handle<ScrollView> view;
  float pitch = 100;  ///< From one row's top to the next one's.
  RowMaker makeRow;
  RowFiller fillRow;

  int count() const { return count_; }
  /// The content's height follows, and every row in sight is filled again. `view` must be set.
  void SetCount(int count);
  /// Fills every row in sight again, as after the entries have changed.
  void Refresh();
  /// The row that shows the entry, null while it is out of sight.
  Handle<Object> RowOf(int index) const;
  /// The rows that have been made, in sight or not.
  int rowsMade() const { return static_cast<int>(rows_.size()); }
  /// Whether the entry's row lies wholly within the view.
  bool IsInSight(int index) const;
  /// The view's vertical position that brings the entry to the middle, as far as the ends allow.
  float PositionCentering(int index) const;

 private:
  void Place();
  /// How far the content's top has scrolled up past the view's.
  float Scrolled() const;

  bool following_ = false;  ///< Of the view's scrolling, from the first SetCount.
  int count_ = 0;
  std::vector<Handle<Object>> rows_;
  std::vector<int> shown_;  ///< The entry of each row, -1 for none.
};

}  // namespace dorvent::engine::ui
