/*
 * Runs the follower knives of a level from placement to payment. On creation it decides whether
 * this is a follower level; on load it places the knives, unless the arbiter hands it spots, and
 * picks their models. A touch turns a waiting knife into a follower, a win turns the caught knives
 * into owed coins, and the panel then counts these up one by one. The lists of spots, caught
 * knives and debts carry the state between these steps, and the debts have to be recorded before
 * the panel starts counting.
 */
#include "pets/followers/follower_system_controller.h"

#include <algorithm>

#include "core/collectibles/collectible_controller.h"
#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "core/values/value_asset.h"
#include "engine/animation/object_tweens.h"
#include "engine/math/random.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/shared.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "pets/followers/endscreen_ui.h"
#include "pets/followers/follower_knife.h"
#include "pets/followers/in_game_ui.h"
#include "progression/collectible_handling/collectible_handling_manager.h"
#include "screens/coins/coin_anim_script.h"
#include "shop/knives/items/item_stores.h"

namespace dorvent::pets {
namespace {

using core::CollectibleTypes;

/// The offsets of the level's spots that the manager's own placement asks for.
constexpr int kFirstOffset = 4;
/// The knife models under each follower look: the knives with IDs 0 to this.
constexpr int kLastModel = 22;
constexpr float kPanelGrowSeconds = 0.3f;
constexpr float kContinueDelay = 1.5f;
constexpr float kContinueGrowSeconds = 0.5f;
constexpr float kMadeOverDrop = 75;
constexpr float kCoinFlightSeconds = 1;
constexpr int kCoinsPerIcon = 100;

Handle<FollowerKnife> KnifeOf(const core::CollectibleView& view) {
  for (const auto& knife : view.object().GetComponentsInChildren<FollowerKnife>()) {
    return knife;
  }
  return {};
}

Handle<Object> FollowerLook(const core::CollectibleView& view) {
  for (const core::GraphicModel& graphic : view.graphics) {
    if (graphic.type == CollectibleTypes::FollowerKnife) return graphic.gameObject;
  }
  return {};
}

}  // namespace

// The win screen's step.

void EndscreenFeatureFollowerSystem::OnShow() {
  object().GetComponent<FollowerSystemController>()->DisplayEndscreenUI();
}

void EndscreenFeatureFollowerSystem::DoHide() {
  object().GetComponent<FollowerSystemController>()->HideEndscreenUI([this] { Complete(); });
}

// The manager.

const core::FollowerSystemConfig& FollowerSystemController::Config() {
  return Remote().FollowerSystemConfig;
}

// The limits are inclusive and tested from the smallest up. With limits of 10, 20, 30 and 40, for
// example, 20 objects give 2 knives and 41 give 5.
int FollowerSystemController::KnifeCountFor(int objectsInGame) {
  const core::FollowerSystemConfig& config = Config();
  if (objectsInGame <= config.ObjectCountForOneKnife) return 1;
  if (objectsInGame <= config.ObjectCountForTwoKnife) return 2;
  if (objectsInGame <= config.ObjectCountForThreeKnife) return 3;
  if (objectsInGame <= config.ObjectCountForFourKnife) return 4;
  return 5;
}

bool FollowerSystemController::IsFollowerLevel(int level, int lastLevel) {
  const core::FollowerSystemConfig& config = Config();
  const int first = config.FirstTimeAppearance;
  const bool flag = FeatureManager::Config().FollowerSystem.IsEnabled() && level >= first;
  // The first appearance does not look at the last level. After it, the level must match exactly:
  // with an interval of 3 and a last level of 5, it is due at 8, but not at 7 or 9.
  if (level <= first) return flag;
  return flag && level == SafeAdd(lastLevel, config.AppearanceInterval);
}

void FollowerSystemController::OnCreate() {
  _endscreenFeature = object().GetComponent<EndscreenFeatureFollowerSystem>();
  Setup();
}

void FollowerSystemController::OnEnable() {
  _collectibleController = core::CollectibleController::Instance();
  if (_collectibleController) {
    _collectibleController->LevelLoad.Add(this, &FollowerSystemController::OnLevelLoad);
  }
}

void FollowerSystemController::OnDisable() {
  if (_collectibleController) {
    _collectibleController->LevelLoad.Remove(this, &FollowerSystemController::OnLevelLoad);
  }
}

void FollowerSystemController::Setup() {
  if (!_currentLevel || !_lastLevel) return;
  // The stored value is one less than the level about to be played.
  _isActive = IsFollowerLevel(SafeAdd(_currentLevel->Value, 1), _lastLevel->Value);
}

bool FollowerSystemController::IsCollectibleFeatureOn() const {
  return FeatureManager::Config().FollowerSystem.IsEnabled();
}

void FollowerSystemController::OnLevelLoad(int level) {
  if (_isActive && !progression::CollectibleHandlingManager::IsFeatureActive()) {
    PrepareCollectibles(level);
  }
  // The arbiter has placed its pickups before this, and other features place theirs on other spots.
  CheckAfterStart();
}

void FollowerSystemController::Place(core::CollectibleView& view) {
  view.TriggerEnter.Add(this, &FollowerSystemController::OnCollectibleTriggerEnter);
  view.SetGraphic(CollectibleTypes::FollowerKnife);
  view.SetEnabled(true);
  const Handle<core::CollectibleView> handle = view;
  // Listed once, even if the same spot is drawn twice; SetKnifeModels could otherwise show two
  // models on it.
  if (std::ranges::count(_collectibles, handle) == 0) _collectibles.push_back(handle);
}

void FollowerSystemController::PrepareCollectibles(int level) {
  if (!_collectibleController) return;
  const int count = KnifeCountFor(progression::CollectibleHandlingManager::ObjectsInGame());
  for (int offset = kFirstOffset; offset < kFirstOffset + count; ++offset) {
    // An offset that yields no spot is passed over, so the level can have fewer knives than the
    // count.
    if (const auto spot = _collectibleController->GetRandomCollectible(level, offset)) {
      Place(*spot);
    }
  }
}

bool FollowerSystemController::CreateCollectibleWithHandler(
    core::CollectibleView& collectibleView) {
  if (isCollectibleCreated || !_isActive) return false;
  Place(collectibleView);
  return true;
}

void FollowerSystemController::CheckAfterStart() {
  // Runs once for this controller; a further load leaves the strip and the chosen models as they
  // are.
  if (std::exchange(checked_, true)) return;
  std::erase_if(_collectibles, [](const auto& spot) { return !spot; });
  if (FeatureManager::Config().WordQuestWithFix.IsEnabled()) {
    for (const auto& spot : _collectibles) {
      const auto knife = KnifeOf(*spot);
      if (knife && knife->object().active()) continue;
      // Clears the listeners first, so that adding the handler again does not make it run twice
      // for one touch.
      spot->RemoveListeners();
      spot->TriggerEnter.Add(this, &FollowerSystemController::OnCollectibleTriggerEnter);
      spot->SetGraphic(CollectibleTypes::FollowerKnife);
    }
  }
  if (_inGameUI) _inGameUI->Setup(KnifeCountInLevel());
  SetKnifeModels();
}

void FollowerSystemController::SetKnifeModels() {
  for (const auto& spot : _collectibles) {
    if (!spot) continue;
    const Handle<Object> look = FollowerLook(*spot);
    if (!look) continue;
    int id = 0;
    if (_unlockedKnifes && !_unlockedKnifes->UnlockedItems().empty()) {
      const std::vector<int>& owned = _unlockedKnifes->UnlockedItems();
      id = owned[CosmeticRng().Range(0, static_cast<int>(owned.size()))];
    }
    // Knives with higher IDs share the last model: an owned knife 40 shows as 22.
    id = std::clamp(id, 0, std::min(kLastModel, look->childCount() - 1));
    if (id >= 0) look->child(id).SetActive(true);
  }
}

void FollowerSystemController::OnCollectibleTriggerEnter(core::CollectibleView& view,
                                                         Collider& /*collider*/) {
  const Handle<FollowerKnife> knife = KnifeOf(view);
  if (!knife || !knife->object().active()) return;
  // Removed before anything else happens, so that one knife cannot be caught twice.
  view.TriggerEnter.Remove(this, &FollowerSystemController::OnCollectibleTriggerEnter);
  OnCollectFollowerKnife.Invoke();
  view.SetCollected();
  if (_collectibleController && _collectibleController->collectibleHandler) {
    _collectibleController->collectibleHandler->DoHaptics();
  }
  _collectedCollectibles.push_back(knife);
  // The knife is in the list by now, so the count gives it an index from 1; an index of 0 would
  // wipe out its lag.
  knife->Setup(CollectedKnifeCount());
  knife->stop = false;
  knife->object().SetParent(nullptr);
  knife->object().SetActive(true);

  if (const auto camera = VirtualCamera::Live()) {
    camera->framing.screen.x += _everyCollectScreenXAdd;
    camera->framing.distance += _everyCollectDistanceAdd;
  }
}

void FollowerSystemController::OnGameSuccess() {
  if (!_isActive || _collectibles.empty()) {
    if (_endscreenFeature) _endscreenFeature->Complete();
    return;
  }
  // Owed from the win, so that the save that follows it holds them all.
  for (int i = static_cast<int>(owed_.size()); i < CollectedKnifeCount(); ++i) {
    // The loop goes on from the debts already noted, so a repeated win event adds none twice.
    owed_.push_back(Coins().Owe(Config().EachKnifeRewardAmount));
  }
}

void FollowerSystemController::SetLastLevel() {
  if (!_currentLevel || !_lastLevel) return;
  const int won = _currentLevel->Value;
  const int interval = Config().AppearanceInterval;
  if (FeatureManager::Config().MiniGameBugFix.IsEnabled() && !_isActive) {
    // Moves the mark on when a due level went by without knives, since IsFollowerLevel asks for an
    // exact match and would not be met again. With a last level of 5 and an interval of 3, a win
    // at 8 or later counts.
    if (won >= SafeAdd(_lastLevel->Value, interval)) _lastLevel->SetMyValue(won);
    return;
  }
  // A follower level just played, or one due by the interval.
  if (_isActive || (interval != 0 && won % interval == 0)) _lastLevel->SetMyValue(won);
}

void FollowerSystemController::DisappearFollowerKnifes(bool onOff) {
  for (const auto& knife : _collectedCollectibles) {
    if (knife) knife->object().SetActive(onOff);
  }
}

void FollowerSystemController::DisplayEndscreenUI() {
  if (!_isActive || _collectibles.empty()) {
    if (_endscreenFeature) _endscreenFeature->Complete();
    return;
  }
  auto& content = _endScreenContent->GetOrAdd<ui::Rect>();
  if (isUIMakeover) {
    content.SetAnchoredPosition(content.anchoredPosition() - Vec2(0, kMadeOverDrop));
  }
  // Flattened before the canvas comes on, so that the panel is not seen at full width first.
  // Activating the canvas also lets EndscreenUI prepare its slots ahead of the count-up.
  _endScreenContent->SetLocalScale({0, 1, 1});
  _endScreenCanvas->object().SetActive(true);
  _endScreenCanvas->SetEnabled(true);
  TweenScale(*_endScreenContent, Vec3(1), kPanelGrowSeconds).OnComplete([this] {
    if (_endscreenUI) _endscreenUI->StartRoutine(_endscreenUI->HandleUI());
  });
  // Timed apart from the count-up, which takes about 0.2 + 5 * 0.7 = 3.7 seconds for five knives,
  // so the player can leave in the middle of it.
  CallAfter(kContinueDelay, [this] { ShowContinueButton(); });
}

void FollowerSystemController::ShowContinueButton() {
  if (_continueButton) TweenScale(*_continueButton, Vec3(1), kContinueGrowSeconds);
}

void FollowerSystemController::HideEndscreenUI(Action callback) {
  if (!_isActive) {
    callback();
    return;
  }
  // A second call during the shrinking returns without calling back; the first one does that.
  if (std::exchange(hiding_, true)) return;
  // Settles the debts that the count-up has not reached when the player goes on early.
  PayOwed();
  TweenScale(*_endScreenContent, Vec3(0, 1, 1), kPanelGrowSeconds).OnComplete([this, callback] {
    _endScreenCanvas->SetEnabled(false);
    callback();
  });
}

void FollowerSystemController::InstantiateCoins(int coinCount) {
  // Whole division: 250 coins fly as 2 icons, and fewer than 100 as none.
  if (_coinAnim && _coinAnimTarget)
    _coinAnim->PlayAnim(coinCount / kCoinsPerIcon, *_coinAnimTarget);
  // Each call takes the next debt; calls beyond the last have no coins to count.
  const int next = counted_++;
  if (next >= static_cast<int>(owed_.size())) return;
  owed_[next].CountUp({.delay = kCoinFlightSeconds, .unscaledDelay = true});
}

void FollowerSystemController::PayOwed() {
  for (const core::Payout& payout : owed_) {
    payout.PayNow();
  }
}

}  // namespace dorvent::pets
