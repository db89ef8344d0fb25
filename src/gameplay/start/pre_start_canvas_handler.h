#pragma once

#include "core/boot/initializable.h"
#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// The last start-up step, which holds the chain until the pre-start screen is ready.
class PreStartCanvasHandler final : public Component, public core::IInitializable {
 public:
  int initOrder = 100;

  int InitOrder() const override { return initOrder; }
  void OnInitialized(Action callback) override;
  /// May come before the step's turn, and more than once.
  void InitializedAndReady();

 private:
  void GoOnIfReady();

  Action onInitializedPending;
  bool ready_ = false;
};

/// Announces that the start area may be used.
class ReadyToStart final : public Component {
 public:
  Callbacks<> OnButtonInteractible;

  void MakeStartButtonInteractible() { OnButtonInteractible.Invoke(); }
};

}  // namespace dorvent::gameplay
