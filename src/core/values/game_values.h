#pragma once

#include "core/values/save_slot.h"
#include "core/values/value_asset.h"

namespace dorvent::core {

/// The values that the game's components share. They keep their contents across scene loads.
/// Those on the save list (core/save/save_list.cpp) are restored with every game scene, and their
/// names are part of the save format.
struct GameValues {
  // Progress. Saved.
  /// The coin balance as it is shown. Change it through Coins() only.
  IntValue mainScore{"MainScore", 0, Savable::Count};
  /// The level to play. The first is 0.
  IntValue playerLevel{"PlayerLevel", 0, Savable::Count};
  /// Seeds the level's chunks. It goes up with the level number.
  IntValue levelSeed{"LevelSeed", 123, Savable::Yes};
  /// An index into the list of worlds.
  IntValue currentWorld{"CurrentWorld", 0, Savable::Count};
  /// The level at which the bonus world was last won.
  IntValue currentBonusLevel{"CurrentBonusLevel", 0, Savable::Yes};
  /// The level for which the map was last shown.
  IntValue lastMapLevel{"LastMapLevel", 0, Savable::Yes};
  /// The last level that carried apple-head chunks.
  IntValue lastAppleLevel{"LastAppleLevel", 0, Savable::Yes};
  IntValue currencyKeys{"CurrencyKeys", 0, Savable::Count};
  IntValue lastLevelKeyPickedUp{"LastLevelKeyPickedUp", 0, Savable::Yes};
  /// The word of the word quest: an index into its list.
  IntValue wordQuestGeneralProgression{"WordQuestGeneralProgression", 0, Savable::Count};
  /// Letters of that word collected so far.
  IntValue wordQuestSubProgression{"WordQuestSubProgression", 0, Savable::Count};
  /// How often each kind of feature pickup was placed by the arbiter, in the order of its list,
  /// as "3,2,2". Empty until it first runs.
  StringValue createdCollectibleCountString{"CreatedCollectibleCount", "", Savable::Yes};

  // Settings. Saved.
  BoolValue soundOn{"SoundOn", true, Savable::Yes};
  BoolValue vibrationOn{"VibrationOn", true, Savable::Yes};

  // Knives. Saved.
  /// The run-time ID of the knife in the player's hand.
  IntValue selectedKnife{"SelectedKnife", 0, Savable::Yes};
  SaveSlot unlockedItems{"UnlockedItems", "[]"};
  SaveSlot goldItems{"GoldItems", "[]"};
  /// The knife that the cut-percentage progression unlocks next.
  IntValue currentlyUnlockedKnife{"CurrentlyUnlockedKnife", 1, Savable::Yes};
  /// How far that knife is filled, from 0 to 1.
  FloatValue knifeTotlUnlockProgress{"KnifeUnlockProgress", 0, Savable::Yes};
  BoolValue allItemsUnlocked{"AllItemsUnlocked", false, Savable::Yes};
  /// How many panels of progress toward the free knife have been closed.
  IntValue firstKnifeShowCount{"FirstKnifeShowCount", 0, Savable::Yes};

  // The shop of categories. Saved.
  SaveSlot unlockedCategoryItems{"UnlockedItems", "[]"};
  IntValue selectedBlade{"SelectedBlade", 100, Savable::Yes};
  IntValue selectedHandle{"SelectedHandle", 200, Savable::Yes};
  IntValue selectedTrailPart{"SelectedTrailPart", 300, Savable::Yes};

  // The carousel. Saved.
  IntValue selectedWeapon{"SelectedWeapon", 0, Savable::Yes};
  SaveSlot firstWeapon{"Gun_Settings",
                       R"({"unlocked":true,"reported":true,"unlockProgression":100.0})"};
  SaveSlot secondWeapon{"Sickle_Settings",
                        R"({"unlocked":false,"reported":false,"unlockProgression":0.0})"};
  SaveSlot thirdWeapon{"Key_Settings",
                       R"({"unlocked":false,"reported":false,"unlockProgression":0.0})"};

  // The run of the knife.
  BoolValue gameStarted{"GameStarted"};
  /// The knife is dead, or has stopped for good.
  BoolValue gameOver{"GameOver"};
  /// False while the next restart after a death is free, with or without the revive makeover.
  BoolValue useRewardAdds{"UseRewardAdds"};

  // The level's score.
  /// Points of this level. The finish multiplies it.
  IntValue inGameScore{"InGameScore"};
  /// Coins that the end of the level pays.
  IntValue extraScore{"ExtraScore"};
  /// Points of one normal cut.
  IntValue multiplier{"Multiplier", 1};
  IntValue comboMultiplier{"ComboMultiplier", 1};
  /// The factor of the double-money offer.
  IntValue countdownExtraMultiplier{"CountdownExtraMultiplier", 2};
  /// Cuts since the last praise.
  IntValue currentCUts{"CurrentCuts"};
  /// The cut multiplier's fever is on.
  BoolValue X5Reached{"X5Reached"};
  /// The share of the centre line's targets that was cut, from 0 to 1.
  FloatValue cutPercentage{"CutPercentage"};
  /// 0 at the start of the course and 1 at its finish.
  FloatValue levelProgress{"LevelProgress"};
  /// Cuts in the bonus world.
  IntValue bonusCutProgression{"BonusCutProgression"};

  // Levels and worlds.
  /// Levels in a world. It comes from the remote configuration, so it must never be saved.
  IntValue WorldChangeValue{"WorldChangeValue", 5};
  /// Levels in a world while the world-progression feature is on.
  IntValue worldChangeInterval_WorldProgression{"WorldProgressionInterval", 5};
  /// World progression welcomes the player at the next first level of a world.
  BoolValue worldUnlockPanelNeedShow{"WorldUnlockPanelNeedShow", false, Savable::Yes};
  /// This level is the bonus world.
  BoolValue bonusLevelActive{"BonusLevelActive"};

  // The piggy bank. Saved.
  /// The coming level is the piggy bank's: its video has been watched. Cleared as it loads.
  BoolValue isPiggybankLevel{"IsPiggybankLevel", false, Savable::Yes};
  /// Won levels in the bar.
  IntValue piggybankCount{"PiggybankCount", 0, Savable::Count};
  /// The bar's multiplier, back at 1 once its level has loaded.
  IntValue piggybankMultiplier{"PiggybankMultiplier", 1, Savable::Yes};
  /// What the piggy bank's level pays a cut: the bar's multiplier when its video was watched.
  IntValue piggybankLevelMultiplier{"PiggybankLevelMultiplier", 1, Savable::Yes};
  /// A gift of the gift box waits for the end of the piggy bank's level.
  BoolValue isGiftboxAvailable{"PiggybankGiftboxAvailable", false, Savable::Yes};

  // The flying shield. Saved.
  /// The player owns a shield that has not broken yet.
  BoolValue shieldAvailable{"ShieldAvailable", false, Savable::Yes};
  /// Offer the shield at the next chance, whatever the interval.
  BoolValue shieldForceShow{"ShieldForceShow", false, Savable::Yes};
  /// The level at which the last shield was bought or carried in.
  IntValue lastShieldLevel{"LastShieldLevel", 0, Savable::Yes};

  // Languages.
  /// The one that the debug panel tries next.
  IntValue languageID{"LanguageID"};

  // Screens and adverts.
  /// From the request for a win's interstitial until it, and any offer after it, has ended.
  BoolValue interstitialPlayRequested{"InterstitialPlayRequested"};

  // Of CheckQualitySettings.
  IntValue lastAverageFrames{"LastAverageFrames", 60};
  IntValue qualityIndex{"QualityIndex", -1};

  // The switches that the A/B tests and the debug panel set. Saved.
  /// The saved switches hold, and the remote settings are not copied over them.
  BoolValue useDebugPannel{"UseDebugPannel"};
  BoolValue useCustomLevel{"UseCustomLevel"};
  BoolValue useDiamonds{"UseDiamonds"};
  BoolValue useBaseEnd{"UseBaseEnd"};
  BoolValue verticality{"Verticality"};
  BoolValue useZonning{"UseZonning"};
  /// An extra life can be had for a rewarded video.
  BoolValue useRewardVideo{"UseRewardVideo"};
  BoolValue useInterstitial{"UseInterstitial"};
  BoolValue useShop{"UseShop"};
  BoolValue useSpinWheelEnd{"UseSpinWheelEnd"};
  BoolValue useNewEndMinigame{"UseNewEndMinigame"};
  BoolValue useBaseEndMoneyMultiplier{"UseBaseEndMoneyMultiplier"};
  BoolValue useEnemyObstacles{"UseEnemyObstacles"};
  BoolValue useCutPercentageProgression{"UseCutPercentageProgression"};
  BoolValue useFSOnRestart{"UseFSOnRestart"};
  BoolValue useBonusLevel{"UseBonusLevel"};
  BoolValue useCoins{"UseCoins"};
  BoolValue useCutScoreMultiplier{"UseCutScoreMultiplier"};
  BoolValue useMap{"UseMap"};
  BoolValue useMeterRW{"UseMeterRW"};
  BoolValue useArcheryTargetEnd{"UseArcheryTargetEnd"};
  BoolValue useTriviaTargetEnd{"UseTriviaTargetEnd"};
};

GameValues& Values();

}  // namespace dorvent::core

namespace dorvent {
using core::Values;
}  // namespace dorvent
