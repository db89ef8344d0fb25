#pragma once

#include <vector>

#include "core/coins/wallet.h"
#include "core/managers/singleton_mb.h"
#include "engine/ui/sprite.h"
#include "progression/chest_room/chestroom_prize.h"

namespace dorvent::core {
struct ChestroomConfig;
class GameEvent;
}  // namespace dorvent::core
namespace dorvent::engine::ui {
class Image;
class Particles;
class Rect;
class Text;
}  // namespace dorvent::engine::ui
namespace dorvent::liveops {
class RewardCategoryModel;
class RewardHandler;
}  // namespace dorvent::liveops
namespace dorvent::screens {
class CoinAnimScript;
}

namespace dorvent::progression {

class ChestroomSlot;
class EndScreenFeatureChestroom;

/// The room of nine chests that three keys open at the end of a won level. Each key opens one
/// chest; the prizes go out in the order in which chests are opened, so the deal, not the chest,
/// decides what a key wins. With no key left and three chests or more closed, a video gives three
/// more keys.
///
/// A prize is the player's as soon as its key is spent: its coins are owed and its knife unlocked
/// at the click, and the chest only shows them. Leaving the room pays what is still counting.
class ChestroomPanel final : public core::SingletonMB<ChestroomPanel> {
 public:
  /// 1 once a knife has been won here.
  static constexpr const char* FirstChestroomPref = "FIRST_CHESTROOM";
  static constexpr const char* kVideoPlacement = "Chestroom_Key_RV";
  static constexpr int kChests = 9;
  static constexpr int kVideoKeys = 3;

  static const core::ChestroomConfig& Config();

  void Show();
  /// Leaves the room, and ends the win screen's step.
  void Hide();
  void OnChestClicked(ChestroomSlot& slot);
  /// Shown once a chest has opened on the prize.
  void RedeemPrize(const ChestroomPrize& prize, Object& origin);
  void OnRVPressed();
  void OnUserRewarded(bool success);
  /// The back, no-thanks and continue buttons.
  void OnExitPressed();

  void RefreshButtons();
  void InitializeChests();
  void InitializePrizes();
  void InitializeKeys();
  /// The first knife of the prize list that the player has not been given yet.
  bool IsSpecialKnifeAvailable(int& id, ui::Sprite& icon) const;
  /// Chests not yet opened.
  int CurrentChests() const;
  bool IsShown() const { return shown_; }
  const std::vector<ChestroomPrize>& OrderedPrizes() const { return _orderedPrizes; }

  std::vector<Handle<ChestroomSlot>> _chestroomSlots;
  Handle<Object> _backButton;
  Handle<Object> _noThanksButton;
  Handle<Object> _rvButton;
  Handle<Object> _continueButton;
  std::vector<Handle<ui::Image>> _keyImages;
  Handle<ui::Image> coinTopPrizeImage;
  Handle<ui::Image> topPrizeImage;
  Handle<Object> _gridBody;
  Handle<ui::Rect> _topPrizeBox;
  Handle<Object> _prizeRays;
  /// Anchored positions of the top-prize box.
  Vec2 _topPrizeOutSocket;
  Vec2 _topPrizeInSocket;
  Handle<Object> keysParent;
  Handle<ui::Text> prizeMoneyText;
  Handle<ui::Particles> _keysRewardedParticles;
  Handle<Object> _content;
  Handle<liveops::RewardHandler> rewardHandler;
  const liveops::RewardCategoryModel* SkinRewards = nullptr;
  /// The classic coin burst, and where its coins go.
  Handle<screens::CoinAnimScript> coinPrefab;
  Handle<ui::Rect> lerperGoal;
  Handle<EndScreenFeatureChestroom> endScreenFeature;
  /// Raised with the knife's ID when the top prize is a knife. Optional.
  core::GameEvent* claimKnifeEvent = nullptr;
  bool madeOver = false;

 private:
  void OnCreate() override;
  /// Makes the prize the player's. Returns the coins' payout, if it has any.
  core::Payout Grant(const ChestroomPrize& prize);
  Routine ShakeRoutine();
  void ShowButton(Object& button, float delay);

  std::vector<ChestroomPrize> _orderedPrizes;
  std::size_t _prizeIndex = 0;
  ui::Sprite topPrizeSprite_;
  /// One for each coin prize whose key is spent, in the order of the deal.
  std::vector<core::Payout> owed_;
  std::size_t counted_ = 0;
  bool shown_ = false;
  bool awaitingVideo_ = false;
};

}  // namespace dorvent::progression
