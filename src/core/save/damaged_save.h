#pragma once

#include <string_view>

namespace dorvent::core {

/// Logs the problem and copies saved text that cannot be read to the preference "JsonData_Damaged"
/// ("JsonData_Damaged_2" and so on if that holds another), before the next save overwrites it.
void KeepDamagedSave(std::string_view text, std::string_view problem);

}  // namespace dorvent::core
