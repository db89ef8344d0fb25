#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "corvane/advert_slots.h"
#include "corvane/analytics.h"
#include "corvane/cohort.h"
#include "corvane/debug_menu.h"
#include "corvane/full_screen_adverts.h"
#include "corvane/modal_screen.h"
#include "corvane/store.h"
#include "engine/scene/shared.h"

namespace dorvent::corvane {

/// Something that the SDK did, as seen from outside the game.
struct SdkEvent {
  /// "analytics", "interstitial" or "rewarded" (as it comes up, named by its placement), "banner"
  /// ("show" or "hide") or "purchase" (as it ends, named by its product).
  std::string kind;
  std::string name;
  Json details = Json::Object();
};

/// What answers behind Corvane, with placeholders, no money and no network. The host provides it;
/// a run that was given none has no cohort and is initialised from the start. The game never
/// touches it: the driver and tests do, through Shared<StandIn>().
///
///   Provide(std::make_shared<StandIn>(Cohort::Load("default")));
class StandIn final : public System {
 public:
  /// Initialisation takes that much unscaled time. Throws DataError.
  explicit StandIn(Cohort cohort = {}, double initSeconds = 0);

  bool initialized() const { return initialized_; }
  bool IsConnected() const;
  /// Whether adverts that the player did not ask for can be shown.
  bool CanAdvertise() const;

  /// Runs the action at the start of the next frame, whatever the time scale.
  void Later(Action action);

  Callbacks<> OnInitFinished;
  Callbacks<const SdkEvent&> OnEvent;

  Cohort cohort;
  OstrelSettings settings = OstrelSettings::Load();
  ModalScreen modal;
  Analytics analytics{*this};
  Store store{*this};
  FullScreenAdverts adverts{*this};
  AdvertSlots slots{*this};
  DebugMenu debugMenu{*this};

 private:
  struct Deferred {
    std::int64_t frame;
    Action action;
  };

  void BeginFrame() override;
  void Update() override;
  void EndFrame() override;

  double initSecondsLeft_;
  bool initialized_;
  std::deque<Deferred> deferred_;
};

}  // namespace dorvent::corvane
