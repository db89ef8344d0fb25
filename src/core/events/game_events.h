#pragma once

#include "core/events/game_event.h"

namespace dorvent::core {

// Each channel's comment ends with its payload, unless it is raised empty.

/// The channels that code all over the game raises.
struct GlobalEventHolder {
  GameEvent OnTargetCutInform;
  /// A target has come into the level. ITargetable.
  GameEvent OnItargetableRaise;
  /// A normal target was cut. ITargetable.
  GameEvent OnTargetCut;
  /// How much of a won level was cut. Int: percent.
  GameEvent OnLevelCutPercentage;
  /// Asks for a "+N". IntVector3: the points, and where in the world.
  GameEvent OnPopValueRequest;
  /// The video that fills up a knife was watched.
  GameEvent OnFillUpKnifePlayed;
  GameEvent ProgressionKnifeUnlocked;
  /// The shop's tiles are out of date. Int: an item's ID.
  GameEvent OnShopRefresh;
  GameEvent OnBonusWorldReady;
  /// A normal target that scores was cut. Vector3: its position.
  GameEvent OnTargetCutPositionMultiplierScenario;
  /// Vector3: where the knife is put back after a death.
  GameEvent OnCheckPointReached;
  /// The level is won.
  GameEvent OnGameSuccess;
  /// After every listener of OnGameSuccess: the level number is now that of the next level, and the
  /// save follows at once.
  GameEvent OnLevelAdvanced;
  /// The extra score is to be counted into the balance.
  GameEvent OnCoinCollectionStarted;
  /// Bool: the cut multiplier's fever began, or ended.
  GameEvent OnMaxMultiplierReached;
  /// The course, and the coin level if there is one, stands complete.
  GameEvent OnLevelGenerated;
  /// A target with a fixed score was cut. IntVector3: the score and the position.
  GameEvent OnTargetCutCustomScore;
  /// ABTest.
  GameEvent _DebugOnButtonBinderClicked;
};

/// Every channel of the game.
struct GameEvents : GlobalEventHolder {
  // Start-up and saving.
  /// The game scene's start-up chain has finished.
  GameEvent OnGameInitialized;
  GameEvent ONAbSetupDone;
  /// Asks DataCenter to write the save document.
  GameEvent OnTriggerSave;

  // Sound.
  /// Int: a sound's ID.
  GameEvent OnSoundRequested;

  // The run of the knife.
  /// The player has left the menu and the level begins.
  GameEvent OnLevelStart;
  GameEvent OnKnockedBack;
  /// The knife has landed on a checkpoint piece.
  GameEvent OnSafePointReached;
  /// A chest key has been picked up and counted. Transform: the key.
  GameEvent OnKeyPickedUp;
  /// The knife died: a restart, an offer or the failure must follow.
  GameEvent OnGameRestartRequest;
  /// The level is lost.
  GameEvent OnGameFailed;
  /// The player has chosen to start the level over.
  GameEvent OnRestartClicked;

  // Score.
  /// A run of cuts has ended, and may be praised.
  GameEvent OnDoFeedback;
  /// IntVector3: the number of cuts in a run that has ended, and where the last one was.
  GameEvent OnPopupValueRequest;
  /// String: words to flash over the run.
  GameEvent OnPopTextRequest;
  /// Float: the combo multiplier, with the progress to the next as its fraction.
  GameEvent comboEvent;
  /// Bool: the top combo was reached, or lost.
  GameEvent comboEffectEvent;

  // The extra life.
  /// Asks for the panel that offers it.
  GameEvent OnExtraLifeRequest;
  GameEvent OnRewardedVideoClicked;
  GameEvent OnExtraLifeDeclined;
  /// It was paid for, and the knife is to be put back.
  GameEvent OnRestartRequested;

  // The knife shop.
  /// The panel of progress toward the free knife has given the menu back.
  GameEvent onProgressScreenClosed;

  // Adverts.
  /// An interstitial of a win, a checkpoint or a restart has ended, or was not shown.
  GameEvent OnInterstitialCompleted;
  GameEvent OnGetExtraMoneyPlayed;
  GameEvent OnGetExtraThrowPlayed;
  GameEvent OnDoubleMoneyPlayed;
};

GameEvents& Events();

}  // namespace dorvent::core

namespace dorvent {
using core::Events;
}  // namespace dorvent
