#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::engine::ui {
class Image;
class Rect;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::progression {

/// What one row of the board shows.
struct LeaderboardListItemModel {
  int Rank = 0;
  std::string Name;
  ui::Sprite Flag;
  Color RankBackgroundColor;
  Color NameBackgroundColor;
  Color BackgroundColor;
};

/// One row of the board: rank, flag and nickname on three coloured panels.
class LeaderboardListItemView : public Component {
 public:
  void UpdateView(const LeaderboardListItemModel& model);
  ui::Rect& RectTransform();

  Handle<ui::Text> rankText;
  Handle<ui::Text> playerText;
  Handle<ui::Image> flagImage;
  Handle<ui::Image> rankPanelImage;
  Handle<ui::Image> namePanelImage;
  Handle<ui::Image> backgroundImage;

 private:
  Handle<ui::Rect> rect_;
};

/// The player's own row, which lies over the board rather than in it: it lifts out while the
/// board scrolls under it, and drops back in at its new place.
class LeaderboardPlayerListItemView final : public LeaderboardListItemView {
 public:
  static constexpr const char* kMoveOut = "moveOut";
  static constexpr const char* kMoveIn = "moveIn";

  void PlayComeOutOfBoard();
  void PlayInsertIntoBoard();

  Handle<Animator> animator;
};

}  // namespace dorvent::progression
