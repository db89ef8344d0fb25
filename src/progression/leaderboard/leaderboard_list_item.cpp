/*
 * Writes a row's model into its texts, flag and panels, and fires the animator triggers that lift
 * the player's row out and drop it back in. The view keeps no copy of the model, so a changed
 * model shows only after another UpdateView.
 */
#include "progression/leaderboard/leaderboard_list_item.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace dorvent::progression {

void LeaderboardListItemView::UpdateView(const LeaderboardListItemModel& model) {
  rankText->SetText(std::to_string(model.Rank));
  playerText->SetText(model.Name);
  flagImage->sprite = model.Flag;
  rankPanelImage->color = model.RankBackgroundColor;
  namePanelImage->color = model.NameBackgroundColor;
  backgroundImage->color = model.BackgroundColor;
}

ui::Rect& LeaderboardListItemView::RectTransform() {
  // Looked up on the first call and kept for later ones.
  if (!rect_) rect_ = object().GetComponent<ui::Rect>();
  return *rect_;
}

void LeaderboardPlayerListItemView::PlayComeOutOfBoard() {
  animator->SetTrigger(kMoveOut);
}

void LeaderboardPlayerListItemView::PlayInsertIntoBoard() {
  animator->SetTrigger(kMoveIn);
}

}  // namespace dorvent::progression
