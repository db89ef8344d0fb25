#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace dorvent::corvane {

/// The one screen of the SDK that covers the game. It outlives scene loads, and game time stands
/// still while it is up, as it would on a phone whose foreground the advert had taken.
class ModalScreen final {
 public:
  /// Takes whether the player went through with it.
  using Ending = std::function<void(bool accepted)>;

  bool isOpen() const { return static_cast<bool>(root_); }
  /// "Interstitial", "RewardedVideo", "PurchaseSheet", "Notice", "Consent" or "Debug"; empty while
  /// none is open.
  std::string name() const { return root_ ? root_->name() : ""; }

  /// Only while none is open. Returns the empty canvas to fill.
  Object& Open(std::string name, Ending ending = {});
  /// What the screen's buttons do, and what a test does in their place. Harmless if none is open.
  void Close(bool accepted = false);
  /// Close, for handing to a view.
  Ending Closer() {
    return [this](bool accepted) { Close(accepted); };
  }

 private:
  Handle<Object> root_;
  Ending ending_;
};

}  // namespace dorvent::corvane
