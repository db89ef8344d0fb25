#pragma once

#include <memory>
#include <vector>

#include "core/values/save_data_holder.h"
#include "engine/animation/ease.h"
#include "engine/async/callbacks.h"
#include "engine/scene/system.h"

namespace dorvent::core {

/// How a payout is shown arriving in the balance.
struct CountStyle {
  float delay = 0.0f;          ///< Seconds before the count starts.
  bool unscaledDelay = false;  ///< The delay ignores the time scale. The count never does.
  float seconds = 0.5f;
  Ease ease = Ease::OutQuad;
  float startShare = 0.0f;   ///< The share that the first step jumps to.
  float stepSeconds = 0.0f;  ///< Least time between two steps; 0 is every frame.

  /// A level's reward: half at once, and the rest evenly over half a second.
  static constexpr CountStyle FromHalfway(float delay) {
    return {.delay = delay, .ease = Ease::Linear, .startShare = 0.5f};
  }

  /// Waits for the coins that fly to the made-over counter.
  static constexpr CountStyle AfterCoinFlight() { return {.delay = 1.2f, .unscaledDelay = true}; }
};

/// Coins that have been earned and are still to be shown arriving. Copies stand for the same
/// payout, and however often it is counted or settled, it pays its amount once. An empty one does
/// nothing.
class Payout final {
 public:
  Payout() = default;

  explicit operator bool() const { return debt_ != nullptr; }

  /// For a reward that grows after it was earned, as a level's does with a video. Whatever has
  /// already been paid counts toward the new amount, and is never taken back.
  void SetAmount(int amount) const;
  /// `done` is called after the last step, unless the scene has been unloaded by then.
  void CountUp(CountStyle style = {}, Action done = {}) const;
  void PayNow() const;
  /// Cancels what is still owed and returns it, for whoever takes the debt over in this frame.
  [[nodiscard]] int Withdraw() const;

 private:
  friend class Wallet;

  struct Debt {
    int amount = 0;
    int paid = 0;

    int outstanding() const { return amount > paid ? amount - paid : 0; }
  };

  /// Pays whatever is missing from that share of the amount.
  void PayShare(float share) const;

  std::shared_ptr<Debt> debt_;
};

/// The only writer of the coin balance, `Values().mainScore`, which it changes by increments alone.
///
/// Coins that will be shown counting up are owed from the moment that they are earned. Every save
/// holds the balance with all that is owed, so a save never cuts a count short; a reload, a pause
/// or a quit settles on the spot. DataCenter saves in each frame in which total() changed, so mark
/// a reward as claimed, or an item as bought, in the same frame as its coins.
///
///     Coins().Add(points);
///     Coins().Owe(reward).CountUp(CountStyle::AfterCoinFlight(), [this] { Refresh(); });
///     if (Coins().TrySpend(price)) Unlock();
class Wallet final : public System, public ISaveDataHolderJson {
 public:
  /// What the player sees.
  int balance() const;
  /// The balance with all that is owed.
  int total() const;

  void Add(int amount);
  /// Goes by the balance that the player sees.
  bool CanAfford(int price) const { return price <= balance(); }
  /// Takes nothing if the price cannot be afforded. A negative one is free.
  [[nodiscard]] bool TrySpend(int price);

  /// A negative amount is none. If the payout is never counted, it arrives at the next settling.
  Payout Owe(int amount);
  /// Pays all that is owed. Counts under way keep their time, with nothing left to add.
  void Settle();

  SaveDataHolder GetMyData() const override;
  void SetMyData(const SaveDataHolder& loadedData) override;
  void ResetMyData() override;

 private:
  friend class Payout;

  struct Count {
    Payout payout;
    CountStyle style;
    Action done;
    Lifetime scene;
    float waited = 0.0f;
    float elapsed = 0.0f;
    float nextStep = 0.0f;
  };

  void Update() override;
  /// True once it has ended.
  static bool Advance(Count& count);
  void ForgetDebts();

  std::vector<Payout> payouts_;
  std::vector<Count> counts_;
};

Wallet& Coins();

}  // namespace dorvent::core

namespace dorvent {
using core::Coins;
}  // namespace dorvent
