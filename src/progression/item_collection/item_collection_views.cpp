/*
 * Shows the quests in two places, as a list on the menu with a bar for the whole set and as a
 * strip that slides in during a level. Both hand their quests to the same type of card, which
 * keeps a pointer to its quest and reads the current count at each refresh. Initialize must
 * therefore run again whenever the controller replaces its list. A counted cut starts the routine
 * that refreshes the strip, and a shared turn number lets the latest cut decide when the strip
 * leaves.
 */
#include "progression/item_collection/item_collection_views.h"

#include <numeric>
#include <utility>

#include <fmt/format.h>

#include "core/features/feature_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/projection.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "services/progression_services.h"
#include "shop/coins/screenspace_currency_controller.h"

namespace dorvent::progression {
namespace {

using core::MissionSliceTargetType;
using K = MissionSliceTargetType;

constexpr float kSlideSeconds = 0.5f;
constexpr float kStripShownSeconds = 3;
/// Coins that fly to the counter when all the quests are done.
constexpr int kFlyingCoins = 10;
/// Where the mission's indicator sits while the quests take its place under the level's name.
constexpr float kMissionIndicatorY = -900;

}  // namespace

// Gives the first entry of the kind, or an empty sprite for an unlisted one, so a kind that quests
// may ask for needs a line in DefaultSpriteData.
ui::Sprite ItemCollectionSpriteData::GetSpriteOfType(MissionSliceTargetType kind) const {
  for (const ItemData& item : itemData) {
    if (item.SliceTargetType == kind) return item.Sprite;
  }
  return {};
}

// Kinds may share a picture, as block and Brick do; the lookup goes by kind, so this does not mix
// them up.
ItemCollectionSpriteData DefaultSpriteData() {
  const std::pair<K, const char*> pictures[] = {
      {K::Anvil, "⚒️"},
      {K::Apple, "🍎"},
      {K::block, "🧱"},
      {K::Brick, "🧱"},
      {K::cards, "🃏"},
      {K::Cylinder, "🥫"},
      {K::diamond, "💎"},
      {K::Dominos, "🁫"},
      {K::face, "🙂"},
      {K::lego, "🧩"},
      {K::LongFlatPlank, "🪵"},
      {K::M_Cake_, "🎂"},
      {K::M_Whipcream_, "🍦"},
      {K::Orange, "🍊"},
      {K::pipe, "🪈"},
      {K::plankLegs, "🪑"},
      {K::PlankRope, "🪢"},
      {K::Smiley, "😀"},
      {K::SquarePlank, "🪵"},
      {K::Visuals_ApplePie_, "🥧"},
      {K::Visuals_Avocado_, "🥑"},
      {K::Visuals_Baquette_, "🥖"},
      {K::Visuals_Book_, "📕"},
      {K::Visuals_BowlingBall_, "🎳"},
      {K::Visuals_BowlingPin_, "🎳"},
      {K::Visuals_Boxingbag_, "🥊"},
      {K::Visuals_Candybar_, "🍬"},
      {K::Visuals_Carrot_, "🥕"},
      {K::Visuals_Cheese_, "🧀"},
      {K::Visuals_ChessKing_, "♚"},
      {K::Visuals_ChessPawn_, "♟️"},
      {K::Visuals_ChocolateBar_, "🍫"},
      {K::Visuals_ChupaChup_, "🍭"},
      {K::Visuals_ConstructionBeam_, "🏗️"},
      {K::Visuals_Corn_, "🌽"},
      {K::Visuals_Croissant_, "🥐"},
      {K::Visuals_Cucumber_, "🥒"},
      {K::Visuals_DiamondRing_, "💍"},
      {K::Visuals_Dice_, "🎲"},
      {K::Visuals_Doughnut_, "🍩"},
      {K::Visuals_FireHydrant_, "🧯"},
      {K::Visuals_Gum_, "🫧"},
      {K::Visuals_GummyBear_, "🧸"},
      {K::Visuals_Hotdog_, "🌭"},
      {K::Visuals_Key_, "🔑"},
      {K::Visuals_Lipstick_, "💄"},
      {K::Visuals_Magnum_, "🍨"},
      {K::Visuals_MailBox_, "📫"},
      {K::Visuals_Oreo_, "🍪"},
      {K::Visuals_Pear_, "🍐"},
      {K::Visuals_Pineapple_, "🍍"},
      {K::Visuals_Popsicle_, "🍧"},
      {K::Visuals_Pudding_, "🍮"},
      {K::Visuals_RubiksCube_, "🧊"},
      {K::Visuals_Sandwhich_, "🥪"},
      {K::Visuals_Screwdriver_, "🪛"},
      {K::Visuals_Spaghetti_, "🍝"},
      {K::Visuals_Sponge_, "🧽"},
      {K::Visuals_Strawberry_, "🍓"},
      {K::Visuals_Sushi_, "🍣"},
      {K::Visuals_Throphy_, "🏆"},
      {K::Visuals_ToothBrush_, "🪥"},
      {K::Visuals_TrafficCone_, "🚧"},
      {K::Visuals_Watermelon_, "🍉"},
      {K::Visuals_Wrench_, "🔧"},
      {K::Money, "💵"},
      {K::GoldBar, "🥇"},
      {K::Chest, "🧰"},
      {K::Safecase, "💼"},
  };
  ItemCollectionSpriteData data;
  for (const auto& [kind, picture] : pictures)
    data.itemData.push_back({kind, picture});
  return data;
}

void ItemCollectionQuestUI::Initialize(const ItemCollectionQuest& shown) {
  // Borrowed, not copied: the quest must stay at this address until the next Initialize, and
  // replacing the controller's list moves it.
  quest = &shown;
  itemImage->sprite = shown.Sprite;
  UpdateText();
  UpdateBackgroundColor();
}

void ItemCollectionQuestUI::UpdateText() {
  if (!quest) return;
  // Shows what is done, not what is left: a target of 12 with 5 left reads 7/12. At 0 left the
  // tick takes the text's place.
  countTMP->SetText(
      fmt::format("{0}/{1}", quest->TargetCount - quest->CountLeft(), quest->TargetCount));
  countTMP->object().SetActive(quest->CountLeft() > 0);
  tickImage->SetActive(quest->CountLeft() <= 0);
}

void ItemCollectionQuestUI::UpdateBackgroundColor() {
  if (!quest) return;
  backgroundImage->color = quest->IsCompleted() ? completedColor : unCompletedColor;
}

void ItemCollectionMainMenuUI::Initialize(const QuestList& shown) {
  quests = &shown;
  // A draw can give fewer quests than there are cards, so the cards beyond the list are hidden and
  // keep whatever quest they had.
  for (std::size_t i = 0; i < questUIs.size(); ++i) {
    questUIs[i]->object().SetActive(i < shown.size());
    if (i < shown.size()) questUIs[i]->Initialize(shown[i]);
  }
  HandleSlider(0);
  HandleOtherFeatures();
}

void ItemCollectionMainMenuUI::HandleSlider(float tweenDuration) {
  if (!quests || !fillImage) return;
  int target = 0;
  int left = 0;
  for (const ItemCollectionQuest& quest : *quests) {
    target += quest.TargetCount;
    left += quest.CountLeft();
  }
  // Works on sums, so a larger quest weighs more: targets of 10, 6 and 4 with 5, 5 and 0 left give
  // (20 - 10) / 20 = 0.5. The check for 0 keeps Map from dividing by zero on an empty list.
  const float done = target > 0 ? Map(target - left, 0, target, 0, 1) : 0;
  if (tweenDuration <= 0) {
    fillImage->fillAmount = done;
  } else {
    ui::TweenFill(*fillImage, done, tweenDuration).SetOwner(*this);
  }
}

// Reaches into another feature: when the singular mission is on and in the scene, its indicator
// moves to the height given above and keeps its horizontal position.
void ItemCollectionMainMenuUI::HandleOtherFeatures() {
  if (!FeatureManager::Config().SingularMission.IsEnabled()) return;
  const auto mission = Find<services::SingularMissionService>();
  if (!mission) return;
  auto& rect = *mission->MissionIndicator().GetComponent<ui::Rect>();
  rect.SetAnchoredPosition({rect.anchoredPosition().x, kMissionIndicatorY});
}

Promise ItemCollectionMainMenuUI::HandleGiveCoins() {
  const auto flight = shop::ScreenspaceCurrencyController::Instance();
  // Without the currency controller or the coin picture the promise is already resolved, so a
  // caller can wait on the result either way.
  if (!flight || !coinImage) return Promise::Resolved();
  return flight->Play(kFlyingCoins, Vec3(ui::ScreenPointOf(*coinImage), 0), false);
}

float ItemCollectionMainMenuUI::Map(float value, float fromSource, float toSource, float fromTarget,
                                    float toTarget) {
  return (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget) + fromTarget;
}

void ItemCollectionInGameUI::Initialize(const QuestList& shown) {
  for (std::size_t i = 0; i < questUIs.size(); ++i) {
    questUIs[i]->object().SetActive(i < shown.size());
    if (i < shown.size()) questUIs[i]->Initialize(shown[i]);
  }
}

Routine ItemCollectionInGameUI::ShowQuestUIRoutine(int index) {
  // Leaves before the turn is counted, so a quest without a card does not cut short one that is
  // being shown.
  if (index < 0 || index >= std::ssize(questUIs)) co_return;
  // A cut at 0 s is turn 1: it slides the strip in until 0.5 s and would send it off at 3.5 s. A
  // cut at 2 s becomes turn 2, skips the slide because moving_ is set, updates its card at once
  // and waits until 5 s. At 3.5 s the first routine finds that 1 is no longer the latest turn and
  // ends.
  const int turn = ++shown_;
  auto& rect = *uiTransform->GetComponent<ui::Rect>();
  uiTransform->SetActive(true);
  if (!moving_) {
    moving_ = true;
    co_await ui::TweenAnchoredX(rect, shownX, kSlideSeconds).SetOwner(*this);
  }
  questUIs[index]->UpdateText();
  questUIs[index]->UpdateBackgroundColor();
  co_await Seconds(kStripShownSeconds);
  // A later cut has taken the strip over.
  if (turn != shown_) co_return;
  co_await ui::TweenAnchoredX(rect, -width, kSlideSeconds).SetOwner(*this);
  if (turn != shown_) co_return;
  moving_ = false;
  uiTransform->SetActive(false);
}

}  // namespace dorvent::progression
