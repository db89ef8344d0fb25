#pragma once

#include "core/values/value_asset.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace dorvent::core {

/// Fills an image as a shared value changes, while it is enabled.
class FillImageHandler final : public Component {
 public:
  FillImageHandler(ui::Image& image, FloatValue& amount) : fillImage(image), fillAmount(amount) {}

  void FillImage(float value) { fillImage->fillAmount = Clamp01(value); }

 private:
  void OnEnable() override { fillAmount.MyValueChanged.Add(this, &FillImageHandler::FillImage); }
  void OnDisable() override { fillAmount.MyValueChanged.RemoveAllOf(this); }

  Handle<ui::Image> fillImage;
  FloatValue& fillAmount;
};

}  // namespace dorvent::core
