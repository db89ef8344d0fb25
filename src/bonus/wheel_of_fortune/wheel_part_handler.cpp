/*
 * Shows one segment's prize, as a knife picture or as a coin amount, and answers the knife's hit.
 * Setup stores the controller and the prize; Hit later hands that prize back to the controller,
 * which stops the wheel.
 */
#include "bonus/wheel_of_fortune/wheel_part_handler.h"

#include "bonus/wheel_of_fortune/wheel_level_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/course/blip_manager.h"

namespace dorvent::bonus {
namespace {

constexpr int kThousand = 1000;
/// The inlay under the prize.
constexpr std::size_t kInlayMaterial = 1;

}  // namespace

// Whole thousands are cut, not rounded: 999 stays "999", while 1000 and 1999 both give "1K".
std::string WheelPartHandler::AmountText(int amount) {
  if (amount < kThousand) return fmt::format("{}", amount);
  return fmt::format("{}K", amount / kThousand);
}

void WheelPartHandler::Setup(WheelLevelController& controller, const WheelPart& part) {
  _levelController = controller;
  partData = part;
  if (part.Type == WheelPartType::Skin) {
    if (const auto picture =
            Canvas->object().GetComponentInChildren<ui::Image>(Inactive::Include)) {
      picture->sprite = part.Sprite;
    }
    Canvas->SetEnabled(true);
    Amount->object().SetActive(false);
    CoinIcon->SetActive(false);
    return;
  }
  if (part.ChangedToCoin && GreenMat) {
    if (const auto mesh = object().GetComponentInChildren<MeshRenderer>()) {
      if (mesh->materials.size() > kInlayMaterial) {
        // The segment gets its own copy of the material, so a later change to it does not reach
        // GreenMat or other segments.
        mesh->materials[kInlayMaterial] = std::make_shared<Material>(*GreenMat);
      }
    }
  }
  CoinIcon->SetActive(true);
  Amount->object().SetActive(true);
  Canvas->SetEnabled(false);
  Amount->SetText(AmountText(part.Amount));
}

void WheelPartHandler::Hit() {
  // A segment that is no target blinks once and does not tell the controller, so the wheel keeps
  // turning.
  if (!isTargetPart) {
    Blip().ColorBlipOnce();
    return;
  }
  Blip().ColorBlippingRepeatedly();
  if (_levelController) _levelController->OnHit(partData);
}

void WheelPartHandler::ResetBlip() {
  Blip().StopColorBlipRepeatedly();
}

gameplay::BlipManager& WheelPartHandler::Blip() {
  // Found or added on first use and then kept, so ResetBlip also works on a segment that was never
  // hit.
  if (!blip) blip = object().GetOrAdd<gameplay::BlipManager>();
  return *blip;
}

}  // namespace dorvent::bonus
