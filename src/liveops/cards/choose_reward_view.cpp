/*
 * Deals a hand of face-down cards, lets the player turn them for prizes, and reports wins and the
 * close to the host through callbacks. Present runs the whole cycle: it hides the view, deals,
 * shows, then starts the shakes and the hint. A tap enters OnCardClicked, which goes straight to
 * Win while free cards remain; after that the card offers a video, and OnRvClicked and
 * OnVideoWatched lead to the same Win. The handlers share closed_, which stops input after the
 * first close, watching_, which allows one video at a time, and rewardedCards, which decides what
 * is still free or unwon.
 */
#include "liveops/cards/choose_reward_view.h"

#include <algorithm>

#include "core/adverts/corvane_mediator.h"
#include "core/animation_views/abstract_animation_view.h"
#include "core/animation_views/animation_sequence_controller.h"
#include "core/features/feature_manager.h"
#include "core/sound/sounds.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "liveops/cards/card_view.h"
#include "liveops/rewards/reward_model.h"

namespace dorvent::liveops {
namespace {

constexpr int kMostColumns = 3;
// Multiplies the view's own cardScale instead of replacing it: with a cardScale of 0.5, cards in
// two rows are drawn at 0.5 * 0.88 = 0.44.
constexpr float kStackedScale = 0.88f;
constexpr float kStackedDrop = -40;

Handle<core::AbstractAnimationView> ViewOf(const Handle<ui::Button>& button) {
  return button->object().GetComponent<core::AbstractAnimationView>();
}

}  // namespace

void ChooseRewardView::OnCreate() {
  okButton->onClick.Add(this, [this] { OnClosed(CloseTypes::AllCardsClaimed); });
  uiMakeoverOkButton->onClick.Add(this, [this] { OnClosed(CloseTypes::AllCardsClaimed); });
  noThanksButton->onClick.Add(this, [this] { OnClosed(CloseTypes::NoThanks); });
  // Each look has its own Continue, in the same place.
  const bool madeOver = core::IsUIMakeoverActive();
  uiMakeoverOkButton->object().SetActive(madeOver);
  okButton->object().SetActive(!madeOver);
  if (tapToOpenText) tapToOpenText->SetLocalScale(0);
}

Promise ChooseRewardView::Present(const std::vector<ConcreteCardModel>& concreteCards) {
  // Hiding first stops the routines and delayed calls of the previous hand, so no old shake or
  // late No thanks reaches the new one.
  Show(false, true);
  SetCards(concreteCards, preset.freeCards);
  using enum PickerSettings::Tutorial;
  // Tested after the deal because it counts cards dealt, not models passed in: two models, one of
  // them without a prize, count as one card here.
  if (preset.tutorial == Always || (preset.tutorial == WhenOneCard && cards.size() == 1)) {
    ShowTutorial();
  }
  return Show(true, false).Then(this, [this] {
    if (preset.idleShakes) PlayIdleShakes();
    if (preset.tapToOpen) TapToOpen(true);
  });
}

void ChooseRewardView::SetCards(const std::vector<ConcreteCardModel>& concreteCards,
                                int freeCards) {
  freeCardAmount = freeCards;
  // Out of the layout at once; gone at the end of the frame.
  for (Object* child : std::vector(gridLayout->object().children().begin(),
                                   gridLayout->object().children().end())) {
    child->SetActive(false);
    child->Destroy();
  }
  cards.clear();
  cardContents.clear();
  rewardedCards.clear();
  _clickedCardCount = 0;
  watching_ = {};

  for (const ConcreteCardModel& content : concreteCards) {
    if (!content.rewardCategoryModel || !content.rewardModel) {
      LogWarning("[ChooseRewardView] Card {} has no prize to give, and is not dealt",
                 content.id.empty() ? "without a name" : content.id);
      continue;
    }
    const CardViewTemplate* prefab = settings.GetCardViewPrefab(content.cardType);
    if (!prefab) {
      LogWarning("[ChooseRewardView] There is no template for a card of look {}",
                 static_cast<int>(content.cardType));
      continue;
    }
    // Reached only after both checks above, so cards and cardContents start out equally long and
    // there is one prize for each card on the table.
    cardContents.push_back(content);
    Object& instance = Instantiate(prefab->view, &gridLayout->object());
    const Handle<CardView> card = instance.GetComponent<CardView>();
    // Counts dealt cards, so a skipped model leaves no gap: if the second of three has no prize,
    // the names are Card1 and Card2.
    const int number = static_cast<int>(cards.size()) + 1;
    instance.SetName(fmt::format("Card{}", number));
    card->backCardButton->object().SetName(fmt::format("ContinueCard{}", number));
    card->rvButton->object().SetName(fmt::format("WatchCard{}", number));
    card->SetRotation(0);
    card->SetScale(cardScale);
    card->SetShowRv(false);
    card->SetFlipped(false, false);
    card->SetInteractable(true);
    card->SetTutorialEnabled(false);
    card->Click.Add(this, &ChooseRewardView::OnCardClicked);
    card->RvClick.Add(this, &ChooseRewardView::OnRvClicked);
    cards.push_back(card);
  }
  titleText->SetText(cards.size() < 2 ? titleTextSingular : titleTextPlural);
  LayOutGrid();
}

void ChooseRewardView::LayOutGrid() {
  const int count = static_cast<int>(cards.size());
  // Four make a square; more fill rows of three.
  const int columns = count == 4 ? 2 : std::clamp(count, 1, kMostColumns);
  ui::LayoutRules& rules = gridLayout->EditRules();
  rules.columns = columns;
  rules.centerLastRow = true;
  // Rounds up. Five cards take 3 columns and (5 + 2) / 3 = 2 rows; four take 2 columns and (4 + 1)
  // / 2 = 2 rows; three take (3 + 2) / 3 = 1 row.
  const int rows = (count + columns - 1) / std::max(columns, 1);
  // The grid is as large as its cells, so that it sits in the middle of its place.
  const Vec2 cell = rules.cellSize * cardScale;
  ui::Rect& grid = ui::RectOf(gridLayout->object());
  grid.SetSize({cell.x * static_cast<float>(columns) + rules.spacing.x * (columns - 1),
                cell.y * static_cast<float>(std::max(rows, 1)) + rules.spacing.y * (rows - 1)});

  // Two rows are smaller and a little lower, so that they clear the title, and a video button
  // that hangs under a card of the first row clears the card below.
  if (!gridHome_) gridHome_ = grid.anchoredPosition();
  const bool stacked = rows > 1;
  grid.SetAnchoredPosition(*gridHome_ + Vec2(0, stacked ? kStackedDrop : 0));
  for (const Handle<CardView>& card : cards) {
    // The cells keep the size worked out from cardScale; the cards alone shrink, which is what
    // opens the extra room between the rows.
    card->SetScale(cardScale * (stacked ? kStackedScale : 1));
  }
}

void ChooseRewardView::OnCardClicked(CardView& card) {
  // A second tap on the same card, or a tap while closing, turns nothing.
  if (closed_ || card.IsFlipped() || !card.backCardButton->interactable || cardContents.empty()) {
    return;
  }
  ++_clickedCardCount;
  card.SetInteractable(false);
  card.Click.RemoveAllOf(*this);
  // The prize is bound at the tap, not at the deal. With prizes A, B and C, tapping the third card
  // first shows A, and the next card tapped shows B. The guard above keeps front() off an empty
  // queue, which would be undefined.
  card.SetCardContent(cardContents.front());
  cardContents.pop_front();
  for (const Handle<CardView>& each : cards) {
    if (each) each->SetTutorialEnabled(false);
  }
  card.SetFlipped(true, true);

  // While free cards remain, a turned card is won at once, so this count equals the cards turned
  // before. With one free card the first tap sees 0 < 1 and wins; the second sees 1 < 1 and gets a
  // video button.
  if (std::ssize(rewardedCards) < freeCardAmount) {
    Win(card, true);
  } else {
    card.SetShowRv(true);
  }
  if (!isOkButtonShown) {
    // The made-over look waits for the last card, and keeps the hint up until then.
    if (core::IsUIMakeoverActive() && _clickedCardCount < std::ssize(cards)) return;
    if (showNoThanks) {
      BringInNoThanks();
    } else {
      BringInContinue();
    }
    // Set for No thanks as well: it means that a way out has been brought in, so later taps do not
    // schedule another.
    isOkButtonShown = true;
  }
  if (tapToOpenText) TapToOpen(false);
}

void ChooseRewardView::OnRvClicked(CardView& card) {
  if (closed_ || watching_ || IsWon(card)) return;
  watching_ = card;
  Block.Invoke(true);
  // The callback keeps a handle, not the reference, because the card may be destroyed while the
  // video plays. The blocker raised above stays up until OnVideoWatched lowers it, whether or not
  // the video was watched.
  core::CorvaneMediator::ShowRewardedVideo(
      *this, [this, watched = Handle<CardView>(card)](bool ok) { OnVideoWatched(watched, ok); },
      rvTag);
}

void ChooseRewardView::OnVideoWatched(Handle<CardView> card, bool watched) {
  // Cleared whatever the result, so that after an unfinished video the player can ask for another.
  watching_ = {};
  // The card is gone if the cards were dealt again meanwhile.
  if (watched && card && !IsWon(*card)) {
    Win(*card, false);
    if (rewardedCards.size() == cards.size()) {
      BringInContinue();
      isOkButtonShown = true;
    }
  }
  Block.Invoke(false);
}

bool ChooseRewardView::IsWon(const CardView& card) const {
  return std::ranges::any_of(rewardedCards,
                             [&card](const Handle<CardView>& won) { return won.get() == &card; });
}

void ChooseRewardView::Win(CardView& card, bool isFree) {
  card.SetShowRv(false);
  // Recorded before the host is told, so IsWon already holds for this card while the ClaimReward
  // callbacks run.
  rewardedCards.emplace_back(card);
  const RewardCategoryModel* category = card.ConcreteCardModel().rewardCategoryModel;
  core::RequestSound(category && category->IsOfType(RewardCategoryModel::kSkins) ? "unlock"
                                                                                 : "coins");
  ClaimReward.Invoke(card, isFree);
}

void ChooseRewardView::BringInContinue() {
  // Being inactive also makes a No thanks call that is still waiting do nothing when its delay
  // ends.
  noThanksButton->object().SetActive(false);
  ViewOf(okButton)->Play(false, true);
  if (core::IsUIMakeoverActive()) ViewOf(uiMakeoverOkButton)->Play(false, true);
}

void ChooseRewardView::BringInNoThanks() {
  CallAfter(kNoThanksDelay, [this] {
    // Asked when the delay ends, not when it starts: the last card may have been won by video
    // meanwhile, and Continue has then taken this button's place.
    if (showing_ && noThanksButton->object().activeSelf())
      ViewOf(noThanksButton)->Play(false, true);
  });
}

void ChooseRewardView::OnClosed(CloseTypes type) {
  // Both fingers of a double tap land here; the host hears of one close.
  if (closed_) return;
  // Set before the promise and the callbacks, so a close that arrives while they run is dropped
  // too. Show(true, ...) is what clears it.
  closed_ = true;
  closePromise.Resolve(type);
  Close.Invoke(type);
}

Promise ChooseRewardView::Show(bool show, bool instantly) {
  if (show) {
    const bool madeOver = core::IsUIMakeoverActive();
    ViewOf(madeOver ? uiMakeoverOkButton : okButton)->Rewind(true);
    ViewOf(noThanksButton)->Rewind(true);
    isOkButtonShown = false;
    _showTapToOpen = true;
    closed_ = false;
  }
  Block.Invoke(true);
  if (show) {
    object().SetActive(true);
    showing_ = true;
    // A promise fetched before this point belongs to the earlier round, so call
    // WaitForCloseClicked after Show, not before.
    closePromise = PromiseOf<CloseTypes>();
    return Promise::Resolved()
        .Then(this, [this] { return animationSequenceController->Play(true); })
        .Then(this,
              [this] {
                if (showTutorial) {
                  showTutorial = false;
                  if (!cards.empty() && cards.front()) cards.front()->SetTutorialEnabled(true);
                }
                Block.Invoke(false);
              })
        .Catch([this](const std::string& reason) {
          // Whatever went wrong, the player is not kept here.
          LogError("[ChooseRewardView] The cards did not come in: {}", reason);
          Block.Invoke(false);
          BringInContinue();
          isOkButtonShown = true;
        });
  }
  StopRoutines();
  showing_ = false;
  if (instantly) {
    object().SetActive(false);
    // Nothing else would lower it.
    Block.Invoke(false);
    return Promise::Resolved();
  }
  return Promise::Resolved()
      .Then(this, [this] { return animationSequenceController->Play(false); })
      .Catch([](const std::string& reason) {
        LogError("[ChooseRewardView] The cards did not go out: {}", reason);
      })
      .Then(this, [this] {
        // Gone all the same, so that nothing is left in front of the player.
        object().SetActive(false);
        Block.Invoke(false);
      });
}

void ChooseRewardView::StopRoutines() {
  StopAllRoutines();
  CancelDelayedCalls();
}

void ChooseRewardView::PlayIdleShakes() {
  StartRoutine(IdleShakes());
}

Routine ChooseRewardView::IdleShakes() {
  for (;;) {
    bool shook = false;
    // Goes by index and reads the size again after each wait, because SetCards may refill the
    // vector while this is suspended; an iterator kept across the wait could dangle.
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (!cards[i]) continue;
      cards[i]->PlayIdleShake();
      shook = true;
      co_await Seconds(idleShakeInterval);
    }
    // With no card there is nothing to wait for between rounds.
    if (!shook) co_return;
  }
}

void ChooseRewardView::TapToOpen(bool show) {
  if (!tapToOpenText) return;
  if (!show) {
    // Hiding does not stop a GrowTapToOpen that is still waiting. This flag is what it checks
    // after the wait, so the hint does not grow back.
    _showTapToOpen = false;
    KillTweens(*tapToOpenText);
    tapToOpenText->SetActive(false);
    return;
  }
  tapToOpenText->SetActive(true);
  tapToOpenText->SetLocalScale(0);
  StartRoutine(GrowTapToOpen());
}

Routine ChooseRewardView::GrowTapToOpen() {
  float waited = 0;
  while (waited < tapToOpenWaitDuration) {
    co_await NextFrame();
    waited += Time::Delta();
  }
  if (_showTapToOpen && tapToOpenText) TweenScale(*tapToOpenText, 1.0f, kTapToOpenGrowSeconds);
}

}  // namespace dorvent::liveops
