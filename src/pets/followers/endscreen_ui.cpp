/*
 * Fills the win screen's panel in two phases. Enabling it reads the counts from the controller and
 * copies the template slot until each knife of the level has one; the routine, which the
 * controller starts once the panel has grown, then goes through the caught knives one after
 * another. The routine uses the counts and slots of the first phase, so the panel must be enabled
 * before it.
 */
#include "pets/followers/endscreen_ui.h"

#include <algorithm>

#include "core/config/remote_configuration.h"
#include "core/localization/localized.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "pets/followers/follower_system_controller.h"

namespace dorvent::pets {
namespace {

constexpr float kStartDelay = 0.2f;
constexpr float kFillSeconds = 0.35f;
constexpr float kPopSeconds = 0.35f;
constexpr float kPopScale = 1.25f;
constexpr float kCoverSeconds = 0.2f;
constexpr float kBetweenKnives = 0.35f;
/// The most room between two slots, when few share the row.
constexpr float kMostSpacing = 40;

// Goes to the scale and back. The coins' holder rests at 0.85, so a pop to 1 enlarges it too.
void Pop(Object& object, float scale) {
  TweenScale(object, Vec3(scale, scale, 1), kPopSeconds).SetLoops(2, LoopType::Yoyo);
}

}  // namespace

void EndscreenUI::OnEnable() {
  if (!_controller || !_controller->IsActive()) return;
  _maxKnifeCount = _controller->KnifeCountInLevel();
  _collectedKnifeCount = _controller->CollectedKnifeCount();
  _coinAmountText->SetText(
      Localized("followers.coins", FollowerSystemController::Config().EachKnifeRewardAmount));
  // Starts at the number of slots there already, so enabling the panel again adds no more than are
  // lacking.
  for (int i = static_cast<int>(_knifeFillImages.size()); i < _maxKnifeCount; ++i) {
    Object& copy = CopyLook(*_knifeImageHolder, _knifeImageHolder->parent());
    _knifeFillImages.push_back(copy.child(1).GetComponent<ui::Image>());
  }
  if (_maxKnifeCount > 0) {
    // The slots share the row's width.
    const float width = ui::RectOf(*_knifeHolderLayoutGroup->object().parent()).size().x;
    const float slot = ui::RectOf(*_knifeImageHolder).size().x;
    // In a row of 780 with slots of 150, five knives leave 780 / 5 - 150 = 6 between them; four
    // would leave 45, which is cut to 40.
    _knifeHolderLayoutGroup->EditRules().spacing.x =
        std::min(kMostSpacing, width / static_cast<float>(_maxKnifeCount) - slot);
  }
  if (_collectedKnifeCount <= 0) {
    _expressionText->SetText(Localized("followers.none"));
  } else {
    _backgroundImage->color = _blueColor;
    _expressionText->SetText("");
  }
  _knifeCountText->SetText(Localized("followers.count", 0));
}

Routine EndscreenUI::HandleUI() {
  co_await Seconds(kStartDelay);
  const int reward = FollowerSystemController::Config().EachKnifeRewardAmount;
  for (int i = 0; i < _collectedKnifeCount && i < static_cast<int>(_knifeFillImages.size()); ++i) {
    ui::Image& fill = *_knifeFillImages[i];
    co_await ui::TweenFill(fill, 1, kFillSeconds);
    // A fifth knife keeps the fourth and last word.
    _expressionText->SetText(Localized(ExpressionTexts[std::min(i, 3)]));
    Object& slot = *fill.object().parent();
    if (const auto coins = slot.FindChild("CoinAmountHolder")) Pop(*coins, 1);
    Pop(fill.object(), kPopScale);
    if (const auto burst = fill.object().GetComponentInChildren<ui::Particles>(Inactive::Include)) {
      burst->object().SetActive(true);
    }
    _knifeCountText->SetText(Localized("followers.count", i + 1));
    TweenScale(slot.child(2), Vec3(0), kCoverSeconds);
    // Called once for each knife, as each call starts the next debt in the controller's list.
    _controller->InstantiateCoins(reward);
    co_await Seconds(kBetweenKnives);
  }
}

}  // namespace dorvent::pets
