#include "corvane/advert_slots.h"

#include "corvane/screens/screens.h"
#include "corvane/stand_in.h"

namespace dorvent::corvane {
namespace {

/// Makes or destroys the view, and says whether it did either.
bool Match(Handle<Object>& view, bool shown, const std::function<Object&()>& make) {
  if (static_cast<bool>(view) == shown) return false;
  if (shown) {
    view = make();
  } else {
    std::exchange(view, nullptr)->Destroy();
  }
  return true;
}

}  // namespace

void AdvertSlots::Update() {
  const bool allowed = sdk_.CanAdvertise();
  if (Match(banner_, allowed && bannerWanted, NewBanner)) {
    sdk_.OnEvent.Invoke({"banner", banner_ ? "show" : "hide"});
  }
  Match(rectangle_, allowed && rectangleWanted, [this]() -> Object& {
    return NewRectangle(rectangleWanted->screenPoint, rectangleWanted->placement);
  });
  if (Match(crossPromo_, allowed && crossPromoWanted, NewCrossPromo) && crossPromo_) {
    OnCrossPromoShown.Invoke();
  }
}

}  // namespace dorvent::corvane
