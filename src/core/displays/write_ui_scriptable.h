#pragma once

#include <string>

#include "core/upgrades/upgrade_progression_curve.h"
#include "core/values/value_asset.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
class Slider;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::core {

/// Shows a shared value as a text or a bar, and follows its changes while it is enabled. The value
/// must outlive it, as those of Values() do.
class WriteUIScriptable final : public Component {
 public:
  WriteUIScriptable() = default;
  /// The usual case: `label.object().Add<WriteUIScriptable>(label, Values().inGameScore, "+")`.
  WriteUIScriptable(ui::Text& label, IntValue& value, std::string prefix = {});

  bool autSubscribe = false;  ///< SetMeUp runs whenever it is enabled.
  bool useInt = false;
  IntReferenceValue intValue;
  FloatReferenceValue floatValue;

  // As a text.
  Handle<ui::Text> myTextField;
  int offsetValue = 0;  ///< Added to an int.
  std::string prefix;
  std::string suFix;
  /// With either localize flag, the texts of the keys in use stand in for both of the above.
  bool localizePrefix = false;
  bool localizeSufix = false;
  bool usePrefix = false;
  bool useSufix = false;
  std::string prefixKey;
  std::string sufixKey;
  /// Counts up in steps of 5, without prefix or suffix, to the first step at or past the value.
  bool animateValueChage = false;
  /// The int is a level, and what is shown is a curve's value there.
  bool useCurve = false;
  bool intCurve = false;
  UpgradeProgressionCurveInt* progressionCurveInt = nullptr;
  UpgradeProgressionCurveFloat* progressionCurveFloat = nullptr;

  // As a bar, which always shows the float.
  bool useSlider = false;
  bool useDefault = false;  ///< The slider rather than the image.
  Handle<ui::Slider> defaultSlider;
  Handle<ui::Image> fillImage;

  Callbacks<> OnValueChanged;
  Callbacks<> OnValueUpdated;  ///< At each step of a count.

  /// Writes the value now, and follows it until disabled.
  void SetMeUp();
  void SetText(const std::string& before, const std::string& value, const std::string& after);
  void SetSlider(float value);

 private:
  void OnEnable() override;
  void OnDisable() override { Unsubscribe(); }

  void Unsubscribe();
  void HandleChange();
  void Write();
  std::string FormatValue();
  Routine CountUp(float target);

  float oldValue = 0;
};

}  // namespace dorvent::core
