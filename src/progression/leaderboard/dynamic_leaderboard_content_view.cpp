/*
 * Runs an endless list on a fixed set of rows. Scroll only moves the column's rectangle;
 * LateUpdate sees how far it went and carries rows from one end to the other, asking
 * ListItemModelCallback for each new model. The two meet only in the column's position, so any
 * other way of moving the column recycles rows too. ResetToDefault has to run first, since it
 * makes the rows. `position` is one past the bottom row's index, and every other index is worked
 * out from it.
 */
#include "progression/leaderboard/dynamic_leaderboard_content_view.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/scene/time.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "progression/leaderboard/dynamic_leaderboard_settings.h"

namespace dorvent::progression {
namespace {

/// The top row sits this many row heights above the column's pivot.
constexpr float kFirstRowHeights = 1.5f;
/// Of a step.
constexpr float kStepTolerance = 1e-3f;

}  // namespace

void DynamicLeaderboardContentView::Initialize() {
  if (initialized) return;
  initialized = true;
  rectTransform = object().GetComponent<ui::Rect>();
  // The height comes from the template, so it is known before the first row exists; Step and the
  // first row's place depend on it.
  Inspect(listItemPrefab,
          [this](const Object& row) { listItemHeight = row.GetComponent<ui::Rect>()->size().y; });
  // Taken only once, so the first call has to come before anything moves the column.
  startAnchoredPos = rectTransform->anchoredPosition();
}

void DynamicLeaderboardContentView::ResetToDefault() {
  Initialize();
  rectTransform->SetAnchoredPosition(startAnchoredPos);
  // Set along with the column's position, or the next LateUpdate would take the jump back to the
  // start for a scroll and recycle the fresh rows.
  lastFrameY = startAnchoredPos.y;
  deltaY = 0;
  position = 0;
  for (const Handle<LeaderboardListItemView>& row : items) {
    if (row) row->object().Destroy();
  }
  items.clear();
  for (int i = 0; i < itemCount; ++i) {
    AddRow();
  }
}

void DynamicLeaderboardContentView::AddRow() {
  // With rows of 84 and a spacing of 8, the rows land at 126, 34, -58 and so on, each one step of
  // 92 below the last.
  const float y = items.empty() ? kFirstRowHeights * listItemHeight : RowY(*items.back()) - Step();
  Object& made = Instantiate(listItemPrefab, &object());
  auto row = made.GetComponent<LeaderboardListItemView>();
  SetRowY(*row, y);
  row->UpdateView(GetListItemModelFor(position));
  items.push_back(row);
  ++position;
}

LeaderboardListItemModel DynamicLeaderboardContentView::GetListItemModelFor(int index) const {
  return ListItemModelCallback ? ListItemModelCallback(index) : LeaderboardListItemModel{};
}

void DynamicLeaderboardContentView::LateUpdate() {
  if (!initialized || items.empty()) return;
  const float y = rectTransform->anchoredPosition().y;
  deltaY += y - lastFrameY;
  lastFrameY = y;
  const float step = Step();
  // The loop below takes one step off each time round and would never end with a step of zero.
  if (step <= 0) return;
  // One frame may cover several rows. With a step of 92 and a move of -200, two rows change ends
  // and -16 is kept for the next frame.
  while (std::abs(deltaY) >= step) {
    if (deltaY > 0) {
      // The column went up: the top row goes under the bottom one.
      deltaY -= step;
      Handle<LeaderboardListItemView> row = items.front();
      items.erase(items.begin());
      SetRowY(*row, RowY(*items.back()) - step);
      row->UpdateView(GetListItemModelFor(position));
      items.push_back(row);
      ++position;
    } else {
      deltaY += step;
      Handle<LeaderboardListItemView> row = items.back();
      items.pop_back();
      SetRowY(*row, RowY(*items.front()) + step);
      // Lowered before the model is fetched: with nine rows and position 9, it becomes 8, and the
      // new top row shows index 8 - 9 = -1.
      --position;
      row->UpdateView(GetListItemModelFor(position - itemCount));
      items.insert(items.begin(), row);
    }
  }
}

Promise DynamicLeaderboardContentView::MoveUpPlaces(int places, float duration,
                                                    std::function<void(int)> onRankMoved) {
  Initialize();
  const Promise done;
  StartRoutine(Scroll(places, duration, std::move(onRankMoved), done));
  return done;
}

// Sets the column's place from the start point in every frame and does not add up small moves, so
// no error builds up. With a duration of zero the loop is skipped: the column jumps to its goal
// and onRankMoved isn't called.
Routine DynamicLeaderboardContentView::Scroll(int places, float duration,
                                              std::function<void(int)> onRankMoved, Promise done) {
  const float step = Step();
  const float startY = rectTransform->anchoredPosition().y;
  const Curve& curve = settings->scrollCurve;
  float elapsed = 0;
  float shownY = startY;
  float travelled = 0;  // Not yet reported, in pixels.
  while (elapsed < duration) {
    co_await NextFrame();
    elapsed += Time::Delta();
    const float y = startY - curve.Evaluate(elapsed / duration) * static_cast<float>(places) * step;
    rectTransform->SetAnchoredPosition({startAnchoredPos.x, y});
    travelled += std::abs(y - shownY);
    shownY = y;
    // A hair under a whole step is rounding, not a row still to pass.
    if (step > 0 && travelled >= step * (1 - kStepTolerance)) {
      // At a step of 92, 183.95 pixels count as two rows. The remainder of -0.05 is carried on, so
      // the count stays true over a long scroll.
      const auto whole = static_cast<int>(travelled / step + kStepTolerance);
      travelled -= static_cast<float>(whole) * step;
      if (onRankMoved) onRankMoved(whole);
    }
  }
  // The last frame rarely falls right on the end, so the column is put exactly on a whole number
  // of steps.
  rectTransform->SetAnchoredPosition(
      {startAnchoredPos.x, startY - static_cast<float>(places) * step});
  done.Resolve();
}

Promise DynamicLeaderboardContentView::MakeRoomForPlayerPosition(Vec3 worldPosition) {
  const Promise done;
  const float duration = settings->placePlayerDuration;
  // Stands for no row found: in an empty list the loop that moves rows doesn't run, and the
  // promise still resolves after the duration.
  std::size_t nearest = items.size();
  float nearestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float distance = glm::distance(items[i]->object().position(), worldPosition);
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = i;
    }
  }
  for (std::size_t i = nearest; i < items.size(); ++i) {
    LeaderboardListItemView& row = *items[i];
    // With rows of 84 and a spacing of 8, the rows go down by 100. A player's row in the nearest
    // one's old place then has 8 free above it and 16 below.
    TweenAnchoredY(row.RectTransform(), RowY(row) - (listItemHeight + 2 * spacing), duration)
        .SetEase(Ease::OutQuad);
    // `position` isn't changed here, so the pushed rows show one index more than it tells, until
    // ResetToDefault builds the list again.
    row.UpdateView(GetListItemModelFor(static_cast<int>(i) + TopItemPosition() + 1));
  }
  CallAfter(duration, [done] { done.Resolve(); });
  return done;
}

float DynamicLeaderboardContentView::RowY(const LeaderboardListItemView& row) {
  return row.object().GetComponent<ui::Rect>()->anchoredPosition().y;
}

void DynamicLeaderboardContentView::SetRowY(LeaderboardListItemView& row, float y) {
  row.RectTransform().SetAnchoredPosition({0, y});
}

}  // namespace dorvent::progression
