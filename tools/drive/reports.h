#pragma once

#include "drive/session.h"

namespace dorvent::drive {

// The answers to the commands `state`, `ui` and `prefs`.

Json ReportState(Session& session);
Json ReportInterface();
Json ReportPreferences();

}  // namespace dorvent::drive
