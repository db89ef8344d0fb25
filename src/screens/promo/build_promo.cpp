/*
 * Puts the promotional slot into the scene: a component that passes show and hide requests on to
 * PromoHelper, and the native advert view that the square's controller switches. The slot hides
 * itself when a level starts and again when it is destroyed.
 */
#include "screens/promo/build_promo.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "engine/ui/kit.h"
#include "screens/promo/native_square_controller.h"
#include "screens/promo/promo_helper.h"
#include "services/screen_services.h"

namespace dorvent::screens {
namespace {

class PromoSlot final : public Component, public services::PromoService {
 public:
  void Show() override { PromoHelper::Show(); }
  void Hide() override { PromoHelper::Hide(); }

 private:
  /// The SDK's square would outlast the menu, and stand on the map.
  void OnDestroy() override { Hide(); }
};

}  // namespace

void BuildPromoSlot(GameScene& scene) {
  auto& slot = scene.AddManager<PromoSlot>("PromoSlot");
  Listen(Events().OnLevelStart, slot, &PromoSlot::Hide);

  slot.object().Add<NativeSquareController>()._nativeAd =
      ui::Node(scene.events, "NativeSquare").Add<corvane::NativeAdView>();
}

}  // namespace dorvent::screens
