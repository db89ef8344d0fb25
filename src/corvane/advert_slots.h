#pragma once

#include <optional>
#include <string>

#include "engine/async/callbacks.h"
#include "engine/scene/object.h"

namespace dorvent::corvane {

class StandIn;

/// The adverts that share the screen with the game. Each is up while it is both wanted and
/// available, so hiding and showing one within a frame does not make it blink.
class AdvertSlots final {
 public:
  struct Rectangle {
    Vec2 screenPoint;
    std::string placement;
  };

  explicit AdvertSlots(StandIn& sdk) : sdk_(sdk) {}

  bool bannerWanted = false;
  bool crossPromoWanted = false;
  std::optional<Rectangle> rectangleWanted;
  Callbacks<> OnCrossPromoShown;

  /// Reads from the cohort whether there is anything to promote.
  void Configure();
  void Update();

 private:
  StandIn& sdk_;
  bool hasCampaign_ = true;
  Handle<Object> banner_;
  Handle<Object> crossPromo_;
  Handle<Object> rectangle_;
};

}  // namespace dorvent::corvane
