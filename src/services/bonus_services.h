#pragma once

#include "engine/async/promise.h"
#include "services/service.h"

namespace dorvent::services {

class AlternatePathService : public Service {
 public:
  /// The knife has entered the portal to the coin level.
  virtual void TriggerAlternativePathInterstitial() = 0;
};

class BonusLevelOfferService : public Service {
 public:
  /// `noCallback` lands the knife as usual. It is called at once if there is nothing to offer,
  /// later if the offer comes to nothing, and never if the bonus level starts or the offer is
  /// already up.
  virtual Promise TryShowOffer(int playerLevel, Action noCallback) = 0;
};

class AppleHeadService : public Service {
 public:
  /// The apple-head ending runs in this level.
  virtual bool IsActive() const = 0;
};

/// On an apple-head chunk.
class AppleHeadChunkService : public Service {
 public:
  /// Once it has been placed: builds its head and apples.
  virtual void Initialize() = 0;
};

/// Chooses among the endings that a finish carries.
class EndsABTestService : public Service {
 public:
  /// Activates this level's ending. Only the first call counts.
  virtual void Initialize() = 0;
};

class KnifeThrowService : public Service {
 public:
  /// How many knives this level's pickups add up to.
  virtual int KnivesInLevel() = 0;
  virtual int KnivesLeft() const = 0;
  virtual void AddKnife() = 0;
  /// A knife has stuck in the target and more are left.
  virtual void PrepareNextKnife() = 0;
  /// None is left: offers an extra throw, or else wins the level.
  virtual void ShowExtraThrow() = 0;
  /// A rope was cut.
  virtual void HandlerDeactivated() = 0;
  virtual void AcceptedExtraThrow() = 0;
};

/// On a pickup tagged "AddKnife".
class AddKnifeService : public Service {
 public:
  /// The throwing knives that it gives.
  virtual int Value() const = 0;
  virtual void SetValue(int knives) = 0;
};

class WheelOfFortuneService : public Service {
 public:
  // The canvas of the wheel's entrance on the menu.
  virtual void EnableCanvas() = 0;
  virtual void DisableCanvas() = 0;
  /// Shows the entrance if the wheel is due, and hides it otherwise.
  virtual void Setup() = 0;
  virtual bool IsNeedToAppear() const = 0;
  /// The wheel's own level is being played, in place of the course.
  virtual bool IsLevelActive() const = 0;
};

/// On a segment tagged "WheelPart".
class WheelPartService : public Service {
 public:
  /// The segment that the knife is meant to hit.
  virtual bool IsTargetPart() const = 0;
  virtual void Hit() = 0;
};

class FlyingChestService : public Service {
 public:
  /// Pays once in a level.
  virtual void GiveReward() = 0;
};

class FlyingBossService : public Service {
 public:
  virtual bool IsBossKilled() const = 0;
  /// Whether the boss may come in that level, which then carries no gift.
  virtual bool IsPossibleToShowBoss(int /*level*/) const { return false; }
  /// Resolved when the reward's screens have closed; at once if the boss lives.
  virtual Promise TryToGetBossReward() = 0;
};

/// Asked at a death before the offer of an extra life and before the failure of the level.
class FlyingShieldService : public Service {
 public:
  /// True if a shield took this death: the knife comes back and the usual step must not follow.
  virtual bool ReviveExtraLife() = 0;
  virtual bool ReviveGameFailed() = 0;
};

class PiggybankService : public Service {
 public:
  /// Carries a pending gift over the piggy-bank level.
  virtual Promise SetGiftbox(bool isGiftPending) = 0;
  /// Asks for its video, then signals that the money is collected, whatever the outcome.
  virtual void EnterPiggybank() = 0;
  /// This level is the piggy bank's.
  virtual bool IsLevelLoaded() const = 0;
};

class TapTapMinigameService : public Service {
 public:
  /// The mini-game opens this level.
  virtual bool IsStartingActive() const = 0;
  /// It has handed over to the knife.
  virtual bool IsGameStarted() const = 0;
};

}  // namespace dorvent::services
