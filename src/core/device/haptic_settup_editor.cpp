/*
 * Passes a slider's value to the device's haptics frequency and shows it, and sets the frequency
 * back to 0 whenever the component is enabled.
 */
#include "core/device/haptic_settup_editor.h"

#include "engine/scene/device.h"
#include "engine/ui/text.h"

namespace dorvent::core {

void HapticSettup_Editor::ChangeHaptic(float slider) {
  text->SetText(fmt::format("{}", slider));
  TheDevice().haptics().frequency = slider;
}

void HapticSettup_Editor::OnEnable() {
  TheDevice().haptics().frequency = 0;
}

}  // namespace dorvent::core
