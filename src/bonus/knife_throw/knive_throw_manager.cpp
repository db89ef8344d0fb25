/*
 * Runs the knife-throw finish from the first knife to the win. Adding a knife raises the count and
 * using one lowers it, and the row of icons is told of both. Each rope that gives way reports
 * here; once none is active, the drawn character is freed and the multiplied score is written.
 * That route, a refused offer and an offer that cannot be shown all raise the same success event.
 * The listener added in OnStart sets _gameEnded on any such win, and the flag keeps the later
 * calls from raising the event again.
 */
#include "bonus/knife_throw/knive_throw_manager.h"

#include <algorithm>

#include "bonus/knife_throw/knife_counter.h"
#include "bonus/knife_throw/knife_throw_character.h"
#include "core/config/remote_configuration.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "core/random/seeded_random.h"
#include "core/sound/sounds.h"
#include "corvane/corvane.h"
#include "engine/math/random.h"
#include "gameplay/finish/spin_wheel_endgame_knife_controll.h"
#include "gameplay/level/level_generation.h"
#include "screens/adverts/adds_manager.h"

namespace dorvent::bonus {
namespace {

/// Apart from the seed of the course's own draws.
constexpr int kKnivesSeedOffset = 103;

const core::KnivesThrowConfig& Config() {
  return Remote().KnivesThrowConfig;
}

void ForCounter(void (KnifeCounter::*change)()) {
  if (const auto counter = KnifeCounter::Instance()) ((*counter).*change)();
}

}  // namespace

bool KniveThrowManager::IsActive() {
  return Config().Enabled && Values().useSpinWheelEnd.Value && !Values().useBaseEnd.Value &&
         !core::AbTestController::HorizontalBonusEnd() &&
         !FeatureManager::Config().AppleHeadEnding.IsEnabled();
}

int KniveThrowManager::KnivesInLevel() {
  // -1 marks a number not drawn yet; later calls return the first draw, even if the remote bounds
  // change.
  if (_knivesInLevel == -1) {
    // Part of the level's layout, like its chunks: a retry has the same knives.
    const auto generator = gameplay::LevelGeneration::Instance();
    const int seed = generator ? generator->LevelSeed() : Values().levelSeed.Value;
    _knivesInLevel = core::SeededRandom(seed + kKnivesSeedOffset)
                         .Next(Config().MinKnifeInLevel, Config().MaxKnifeInLevel);
  }
  return _knivesInLevel;
}

void KniveThrowManager::AddKnife() {
  core::RequestSound("pop");
  ++_knivesLeft;
  ForCounter(&KnifeCounter::Increment);
}

void KniveThrowManager::UseKnife() {
  // The count may pass below 0 while the row of icons stops at empty, so the two can differ.
  --_knivesLeft;
  ForCounter(&KnifeCounter::Decrement);
}

void KniveThrowManager::PrepareNextKnife() {
  if (_gameEnded || !_spinWheelEndgameKnifeControll) return;
  _spinWheelEndgameKnifeControll->OnExtraThrowPlayed();
}

void KniveThrowManager::ShowExtraThrow() {
  if (_gameEnded) return;
  const bool available =
      Config().UseRV ? Corvane::IsRewardedVideoAvailable() : Corvane::IsInterstitialAvailable();
  const Handle<Object> canvas = ExtraThrowCanvas();
  if (available && canvas) {
    canvas->SetActive(true);
  } else {
    // With no advert ready or no canvas to show, the level is won at once, as otherwise nothing
    // would end it here.
    EndLevel();
  }
}

void KniveThrowManager::HandlerDeactivated() {
  if (_gameEnded) return;
  core::RequestSound("cut_soft");
  // A rope that is destroyed or inactive no longer holds, and an empty list counts as none held.
  const bool held = std::ranges::any_of(
      _ropeHandlers, [](const Handle<Object>& rope) { return rope && rope->active(); });
  if (held) return;

  if (_currentcharacter) _currentcharacter->FreeTarget();
  // With a score of 50 and a multiplier of 3, both values become 150. They are written before the
  // event, so its listeners find the final score.
  const int score = SafeMultiply(ingamescore.Value, Config().RewardMultiplier);
  ingamescore.SetMyValue(score);
  extraScore.SetMyValue(score);
  // Set ahead of the event, so that the listener from OnStart finds it true and leaves the
  // multiplied extra score alone.
  _gameEnded = true;
  OnGameSuccessEvent.RaiseEmpty();
}

void KniveThrowManager::AcceptedExtraThrow() {
  HideExtraThrow();
  if (const auto adverts = screens::AddsManager::Instance())
    adverts->ShowRewardedAd("NewExtraThrow");
}

void KniveThrowManager::RefusedExtraThrow() {
  EndLevel();
  HideExtraThrow();
}

void KniveThrowManager::AttachTarget() {
  if (_characters.empty()) return;
  const int drawn = Rng().Range(0, static_cast<int>(_characters.size()));
  for (int i = 0; i < std::ssize(_characters); ++i) {
    if (_characters[i]) _characters[i]->object().SetActive(i == drawn);
  }
  _currentcharacter = _characters[drawn];
}

Handle<Object> KniveThrowManager::ExtraThrowCanvas() const {
  return core::IsUIMakeoverActive() ? _extraThrowCanvasUIMakeover : _extraThrowCanvas;
}

void KniveThrowManager::OnStart() {
  if (!IsActive()) {
    if (const auto counter = KnifeCounter::Instance()) counter->object().Destroy();
    return;
  }
  // However the level was won, nothing may win it again. Unless the character was freed, it pays
  // the score as it stands, as a finish block worth x1 would; the reward follows the extra score.
  OnGameSuccessEvent.OnRaiseEmpty.Add(this, [this] {
    if (!std::exchange(_gameEnded, true)) extraScore.SetMyValue(ingamescore.Value);
    HideExtraThrow();
  });
  if (!_characters.empty()) AttachTarget();
  // The count starts at 1 without an icon, so the row is brought up to it here.
  for (int i = 0; i < _knivesLeft; ++i) {
    ForCounter(&KnifeCounter::Increment);
  }
}

void KniveThrowManager::OnDisable() {
  OnGameSuccessEvent.OnRaiseEmpty.RemoveAllOf(this);
}

void KniveThrowManager::HideExtraThrow() {
  for (const Handle<Object>& canvas : {_extraThrowCanvas, _extraThrowCanvasUIMakeover}) {
    if (canvas) canvas->SetActive(false);
  }
}

void KniveThrowManager::EndLevel() {
  if (!_gameEnded) OnGameSuccessEvent.RaiseEmpty();
}

}  // namespace dorvent::bonus
