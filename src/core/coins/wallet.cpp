/*
 * Keeps earned coins as debts and moves them into the balance, at once or in steps. A payout
 * shares one debt record with its copies, and each payment raises what that record has paid, so
 * overlapping counts and settlings cannot pay twice. Update advances the counts, and totals and
 * saves add whatever is still outstanding.
 */
#include "core/coins/wallet.h"

#include <algorithm>
#include <utility>

#include "core/values/game_values.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"

namespace dorvent::core {

void Payout::SetAmount(int amount) const {
  if (debt_) debt_->amount = std::max(amount, 0);
}

void Payout::CountUp(CountStyle style, Action done) const {
  if (!debt_) return;
  Coins().counts_.push_back({.payout = *this,
                             .style = style,
                             .done = std::move(done),
                             .scene = CurrentScene().lifetime(),
                             .nextStep = style.stepSeconds});
}

void Payout::PayNow() const {
  if (debt_) PayShare(1);
}

int Payout::Withdraw() const {
  if (!debt_) return 0;
  const int owed = debt_->outstanding();
  // With 30 of 100 paid, 70 is returned. A count still under way then finds nothing due.
  debt_->amount = 0;
  return owed;
}

void Payout::PayShare(float share) const {
  // A float cannot hold every large amount, so the whole is not left to the product.
  const int due = share >= 1 ? debt_->amount
                             : std::min(TruncateToInt(static_cast<float>(debt_->amount) * share),
                                        debt_->amount);
  // Half of 101 is 50, so with 30 paid, 20 are added. A share below what was paid takes nothing
  // back.
  if (due <= debt_->paid) return;
  // The debt is marked as paid before the balance changes, so a watcher that settles meanwhile
  // does not pay it again.
  Coins().Add(due - std::exchange(debt_->paid, due));
}

int Wallet::balance() const {
  return Values().mainScore.Value;
}

int Wallet::total() const {
  int sum = balance();
  for (const Payout& payout : payouts_) {
    sum = SafeAdd(sum, payout.debt_->outstanding());
  }
  return sum;
}

void Wallet::Add(int amount) {
  Values().mainScore.Add(amount);
}

bool Wallet::TrySpend(int price) {
  if (!CanAfford(price)) return false;
  Add(-std::max(price, 0));
  return true;
}

Payout Wallet::Owe(int amount) {
  std::erase_if(payouts_, [](const Payout& payout) {
    // A debt that someone else still holds is kept even when paid up, because its amount may yet
    // be raised.
    return payout.debt_.use_count() == 1 && payout.debt_->outstanding() == 0;
  });
  Payout payout;
  payout.debt_ = std::make_shared<Payout::Debt>();
  payout.SetAmount(amount);
  payouts_.push_back(payout);
  return payout;
}

void Wallet::Settle() {
  // A copy, because whoever watches the balance may earn more.
  for (const Payout& payout : std::vector(payouts_)) {
    payout.PayNow();
  }
}

SaveDataHolder Wallet::GetMyData() const {
  return Values().mainScore.EntryFor(total());
}

void Wallet::SetMyData(const SaveDataHolder& loadedData) {
  Values().mainScore.SetMyData(loadedData);
  // The save already includes what was owed, so paying old debts on top would count them twice.
  ForgetDebts();
}

void Wallet::ResetMyData() {
  Values().mainScore.ResetMyData();
  ForgetDebts();
}

void Wallet::ForgetDebts() {
  for (const Payout& payout : payouts_) {
    // Raising what was paid, rather than clearing the amount, keeps later changes right: after 100
    // is forgotten, an amount of 200 owes only 100.
    payout.debt_->paid += payout.debt_->outstanding();
  }
}

void Wallet::Update() {
  // The list is taken out first, so a callback may start a new count without disturbing this loop.
  for (Count& count : std::exchange(counts_, {})) {
    Guarded([&] {
      if (!count.scene.alive()) {
        // The coins still arrive, but the callback is dropped with its scene.
        count.payout.PayNow();
      } else if (!Advance(count)) {
        counts_.push_back(std::move(count));
      } else if (count.done) {
        count.done();
      }
    });
  }
}

bool Wallet::Advance(Count& count) {
  const CountStyle& style = count.style;
  if (count.waited < style.delay) {
    count.waited += style.unscaledDelay ? Time::UnscaledDelta() : Time::Delta();
    return false;
  }
  count.elapsed += Time::Delta();
  // A duration of zero ends here too, before the division below.
  if (count.elapsed >= style.seconds) {
    count.payout.PayNow();
    return true;
  }
  if (count.elapsed >= count.nextStep) {
    count.nextStep += style.stepSeconds;
    // With FromHalfway, 0.25 of 0.5 seconds gives a share of 0.75, so 75 of 100 coins have been
    // paid by then.
    count.payout.PayShare(
        Lerp(style.startShare, 1.0f, Evaluate(style.ease, count.elapsed / style.seconds)));
  }
  return false;
}

Wallet& Coins() {
  return Shared<Wallet>();
}

}  // namespace dorvent::core
