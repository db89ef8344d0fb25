/*
 * Brings the adverts on screen in line with what is wanted each time Update runs. A view is made
 * or destroyed only when its presence differs from the wanted state, so a repeated call with
 * nothing changed does nothing.
 */
#include "corvane/advert_slots.h"

#include "corvane/remote_item.h"
#include "corvane/screens/screens.h"
#include "corvane/stand_in.h"

namespace dorvent::corvane {
namespace {

struct CrossPromoConfig {
  static constexpr std::string_view kName = "CrossPromoConfig";
  bool HasCampaign = true;

  void VisitFields(FieldVisitor& field) { field("HasCampaign", HasCampaign); }
};

/// Makes or destroys the view, and says whether it did either.
bool Match(Handle<Object>& view, bool shown, const std::function<Object&()>& make) {
  if (static_cast<bool>(view) == shown) return false;
  if (shown) {
    view = make();
  } else {
    // The handle is emptied before Destroy runs, so it no longer refers to the view by then.
    std::exchange(view, nullptr)->Destroy();
  }
  return true;
}

}  // namespace

void AdvertSlots::Configure() {
  CrossPromoConfig config;
  if (const Json* item = sdk_.cohort.TakeItem(config.kName)) FieldVisitor::Fill(*item, config);
  hasCampaign_ = config.HasCampaign;
}

void AdvertSlots::Update() {
  const bool allowed = sdk_.CanAdvertise();
  if (Match(banner_, allowed && bannerWanted, NewBanner)) {
    sdk_.OnEvent.Invoke({"banner", banner_ ? "show" : "hide"});
  }
  Match(rectangle_, allowed && rectangleWanted, [this]() -> Object& {
    // Runs only when a rectangle is wanted, so the optional holds a value here.
    return NewRectangle(rectangleWanted->screenPoint, rectangleWanted->placement);
  });
  // Match also returns true after hiding, so the second test limits the callback to a view just
  // made.
  if (Match(crossPromo_, allowed && hasCampaign_ && crossPromoWanted, NewCrossPromo) &&
      crossPromo_) {
    OnCrossPromoShown.Invoke();
  }
}

}  // namespace dorvent::corvane
