/*
 * Shows a long list with a few row objects that are moved and refilled as the view scrolls.
 * SetCount subscribes Place to the view once, sizes the content and refills everything; later
 * scrolling calls Place alone. The vectors rows_ and shown_ run in parallel, and a -1 in shown_
 * forces a refill.
 */
#include "engine/ui/recycled_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/scroll_view.h"

namespace dorvent::engine::ui {
namespace {

/// Rows made beyond those that the view can hold, so that one is ready as another leaves.
constexpr int kSpareRows = 2;

}  // namespace

void RecycledList::SetCount(int count) {
  if (!std::exchange(following_, true)) view->onScrolled.Add(this, &RecycledList::Place);
  count_ = std::max(count, 0);
  Rect& content = *view->content;
  content.SetSize({content.size().x, pitch * static_cast<float>(count_)});
  Refresh();
}

void RecycledList::Refresh() {
  std::ranges::fill(shown_, -1);
  Place();
}

void RecycledList::Place() {
  if (!view || !view->content || pitch <= 0) return;
  const float viewHeight = view->rect().size().y;
  const float scrolled = Scrolled();
  // A view 500 high with a pitch of 100 wants 5 + 2 = 7 rows, or fewer if the list is shorter.
  const int wanted = std::min(count_, static_cast<int>(std::ceil(viewHeight / pitch)) + kSpareRows);
  while (rowsMade() < wanted) {
    rows_.push_back(makeRow(view->content->object()));
    shown_.push_back(-1);
  }
  // Starts one row above the sight: scrolled by 1234, the window is entries 11 to 17. The upper
  // bound keeps it full at the end of the list.
  const int first =
      std::clamp(static_cast<int>(scrolled / pitch) - 1, 0, std::max(count_ - wanted, 0));
  // With 7 rows and first at 11, slot 0 gets 11 + 3 = 14 and slot 4 gets 11. The remainder of a
  // negative number is negative in C++, so the row count is added before the second modulo.
  for (int slot = 0; slot < rowsMade(); ++slot) {
    Object& row = *rows_[slot];
    // Each entry keeps the slot of its index modulo the rows, so that scrolling refills only the
    // rows that came into sight.
    const int index = first + ((slot - first) % rowsMade() + rowsMade()) % rowsMade();
    const bool used = slot < wanted && index < count_;
    row.SetActive(used);
    if (!used || shown_[slot] == index) continue;
    shown_[slot] = index;
    RectOf(row).SetAnchor(kTop).SetAnchoredPosition(
        {0, -pitch * (static_cast<float>(index) + 0.5f)});
    fillRow(row, index);
  }
}

Handle<Object> RecycledList::RowOf(int index) const {
  for (int slot = 0; slot < rowsMade(); ++slot) {
    // Place leaves shown_ as it was when it deactivates a row, so a matching index alone is not
    // enough.
    if (shown_[slot] == index && rows_[slot]->activeSelf()) return rows_[slot];
  }
  return {};
}

bool RecycledList::IsInSight(int index) const {
  const float top = pitch * static_cast<float>(index) - Scrolled();
  return top >= 0 && top + pitch <= view->rect().size().y;
}

float RecycledList::Scrolled() const {
  const float excess = std::max(pitch * static_cast<float>(count_) - view->rect().size().y, 0.0f);
  return (1 - view->position().y) * excess;
}

float RecycledList::PositionCentering(int index) const {
  const float viewHeight = view->rect().size().y;
  const float excess = pitch * static_cast<float>(count_) - viewHeight;
  if (excess <= 0) return 1;
  const float center = pitch * (static_cast<float>(index) + 0.5f);
  // For 100 entries of 100 in a view of 500, entry 50 gives 1 - 4800 / 9500, about 0.49, while
  // entry 0 would give over 1 and is clamped.
  return std::clamp(1 - (center - viewHeight / 2) / excess, 0.0f, 1.0f);
}

}  // namespace dorvent::engine::ui
