/*
 * Shows an int or float value as text, as a counting number, or as a slider or image fill, and
 * refreshes it when the value changes. SetMeUp writes the current value and subscribes; from then
 * on HandleChange rewrites it. Write picks the form, and FormatValue turns the number into text
 * for the plain one.
 */
#include "core/displays/write_ui_scriptable.h"

#include <utility>

#include "core/localization/localization_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace dorvent::core {
namespace {

// Counting from 0 to 100 takes 20 steps, about 0.6 s.
constexpr float kCountStep = 5;
constexpr float kCountStepSeconds = 0.03f;

std::string TextOfKey(bool wanted, const std::string& key) {
  const Handle<LocalizationManager> localization = LocalizationManager::Instance();
  return wanted && localization ? localization->GetText(key) : std::string();
}

}  // namespace

WriteUIScriptable::WriteUIScriptable(ui::Text& label, IntValue& value, std::string prefix)
    : autSubscribe(true),
      useInt(true),
      intValue{.UseConstant = false, .Variable = &value},
      myTextField(label),
      prefix(std::move(prefix)) {}

void WriteUIScriptable::SetMeUp() {
  Write();
  // Removes earlier subscriptions, so that a repeated call, as from each OnEnable, does not add
  // the handler twice.
  Unsubscribe();
  if (useInt && !intValue.UseConstant) {
    intValue.Variable->MyValueChanged.Add(this, &WriteUIScriptable::HandleChange);
  } else if (!useInt && !floatValue.UseConstant) {
    floatValue.Variable->MyValueChanged.Add(this, &WriteUIScriptable::HandleChange);
  }
}

void WriteUIScriptable::SetText(const std::string& before, const std::string& value,
                                const std::string& after) {
  // With either side localized, before and after are ignored: a side that is not localized itself
  // stays empty, but the spaces remain.
  if (localizePrefix || localizeSufix) {
    myTextField->SetText(TextOfKey(usePrefix && localizePrefix, prefixKey) + " " + value + " " +
                         TextOfKey(useSufix && localizeSufix, sufixKey));
  } else {
    myTextField->SetText(before + value + after);
  }
}

void WriteUIScriptable::SetSlider(float value) {
  if (useDefault) {
    defaultSlider->SetValue(value);
  } else {
    fillImage->fillAmount = Clamp01(value);
  }
}

void WriteUIScriptable::OnEnable() {
  if (autSubscribe) SetMeUp();
}

void WriteUIScriptable::Unsubscribe() {
  if (intValue.Variable) intValue.Variable->MyValueChanged.RemoveAllOf(this);
  if (floatValue.Variable) floatValue.Variable->MyValueChanged.RemoveAllOf(this);
}

void WriteUIScriptable::HandleChange() {
  // Listeners run before the display is rewritten.
  OnValueChanged.Invoke();
  Write();
}

void WriteUIScriptable::Write() {
  // The slider takes precedence over the other forms, and reads the float value even when useInt
  // is set.
  if (useSlider) {
    SetSlider(floatValue.Value());
  } else if (animateValueChage) {
    StartRoutine(CountUp(useInt ? static_cast<float>(intValue.Value()) : floatValue.Value()));
  } else {
    SetText(prefix, FormatValue(), suFix);
  }
}

// Picks by type and curve: the float 2.34 gives "2.3", and without a curve the int 4 with an
// offset of 1 gives "5".
std::string WriteUIScriptable::FormatValue() {
  if (!useInt) return fmt::format("{:.1f}", floatValue.Value());
  const int value = intValue.Value();
  if (!useCurve) return std::to_string(SafeAdd(value, offsetValue));
  if (intCurve) return std::to_string(progressionCurveInt->GetValueAtLevel(value));
  return fmt::format("{:.1f}", progressionCurveFloat->GetValueAtLevel(value));
}

// A count picks up from oldValue, which outlasts the routine.
Routine WriteUIScriptable::CountUp(float target) {
  while (oldValue < target) {
    oldValue += kCountStep;
    myTextField->SetText(fmt::format("{}", oldValue));
    OnValueUpdated.Invoke();
    co_await Seconds(kCountStepSeconds);
  }
}

}  // namespace dorvent::core
