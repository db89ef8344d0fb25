#pragma once

#include <string_view>

namespace dorvent::screens {

/// Reports an event of the offline guard with the count of games played, and with the house
/// video's file name if there is one.
void TrackOfflineEvent(std::string_view name, std::string_view adName = {});

}  // namespace dorvent::screens
