#pragma once

#include <functional>
#include <vector>

#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "progression/leaderboard/leaderboard_list_item.h"

namespace dorvent::engine::ui {
class Rect;
}

namespace dorvent::progression {

struct DynamicLeaderboardSettingsModel;

/// The board's column of rows. Only `itemCount` rows exist: as the column moves, the row that
/// leaves at one end comes back at the other, showing the model that belongs there.
///
/// List indexes count from the top row of a fresh list, which is 0; rows above it have negative
/// ones.
class DynamicLeaderboardContentView final : public Component {
 public:
  using ModelCallback = std::function<LeaderboardListItemModel(int index)>;

  int ItemCount() const { return itemCount; }
  /// The list index of the top row.
  int TopItemPosition() const { return position - itemCount; }
  /// One past the list index of the bottom row.
  int BottomItemPosition() const { return position; }
  /// The rows, top first.
  const std::vector<Handle<LeaderboardListItemView>>& Items() const { return items; }
  /// Pixels from one row's middle to the next one's.
  float Step() const { return listItemHeight + spacing; }

  /// Once; ResetToDefault calls it.
  void Initialize();
  /// Back at the start, with fresh rows showing models 0 to itemCount - 1.
  void ResetToDefault();
  /// Moves the column down by that many rows over `duration` seconds along the scroll curve,
  /// calling `onRankMoved` with each whole number of rows passed, whichever way.
  Promise MoveUpPlaces(int places, float duration, std::function<void(int)> onRankMoved);
  /// Pushes the row nearest the point and all below it down by a row and a gap, each showing the
  /// model after its own, so that the player's row fits in.
  Promise MakeRoomForPlayerPosition(Vec3 worldPosition);
  LeaderboardListItemModel GetListItemModelFor(int index) const;

  ModelCallback ListItemModelCallback;
  Template listItemPrefab;  ///< Builds a row with a LeaderboardListItemView.
  int itemCount = 9;
  float spacing = 0;
  const DynamicLeaderboardSettingsModel* settings = nullptr;

 private:
  void LateUpdate() override;
  void AddRow();
  Routine Scroll(int places, float duration, std::function<void(int)> onRankMoved, Promise done);
  float RowY(const LeaderboardListItemView& row);
  void SetRowY(LeaderboardListItemView& row, float y);

  Handle<ui::Rect> rectTransform;
  float lastFrameY = 0;
  float deltaY = 0;
  float listItemHeight = 0;
  int position = 0;
  bool initialized = false;
  Vec2 startAnchoredPos;
  std::vector<Handle<LeaderboardListItemView>> items;
};

}  // namespace dorvent::progression
