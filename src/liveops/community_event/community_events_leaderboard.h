#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
class RecycledList;
class ScrollBar;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::liveops {

class CommunityEventsManager;
class CommunityEventsPlayerHandler;
struct CommunityEventsPlayerData;

/// One row of the board: rank, flag, nickname and score.
class CommunityEventsLeaderboardItemController final : public Component {
 public:
  /// Background colours of an even rank, an odd rank and the player's row.
  static constexpr int kUserColor = 2;

  void Setup(const CommunityEventsPlayerData& playerData, int order, bool isUser);

  Handle<ui::Image> backgroundImage;
  Handle<ui::Image> flagImage;
  Handle<ui::Text> playerOrder;
  Handle<ui::Text> playerName;
  Handle<ui::Text> playerScore;
  std::array<Color, 3> colors{};
};

/// The board of the event's popup: everyone ranked in a scrolling list, and the player's own row
/// pinned below it while the player's place in the list is out of sight.
class CommunityEventsLeaderboardManager final : public Component {
 public:
  /// How near the middle of the view, as a share of its scrolling, the player's row hides the pin.
  static constexpr float kPinnedRowReach = 0.21f;

  /// A new lookup of the player's country, and as many rows as the event shows.
  void SetupLeaderBoard();
  void PrepareUser();
  void SetupLeaderBoardItems();
  /// Fills the rows from the scores as they are now.
  void UpdateLeaderboardFields();
  /// At the top, and kept up to date while the event runs.
  void PrepareVisual();
  bool CanLeaderboardUpdate() const;
  void OnScrollLeaderBoard();

  Handle<ui::RecycledList> leaderboard;
  Handle<ui::ScrollBar> scrollbar;
  Handle<CommunityEventsLeaderboardItemController> userItemController;

 private:
  Routine UpdateProgress();
  void FillRow(Object& row, int index);
  /// The player's place in the rows, -1 when the rows do not reach it.
  int UserRow() const;

  std::vector<CommunityEventsPlayerData> rows_;
  TaskHandle updateProgressCoroutine_;
  bool updating_ = false;
};

}  // namespace dorvent::liveops
