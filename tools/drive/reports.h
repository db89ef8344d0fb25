#pragma once

#include "drive/session.h"

namespace dorvent::drive {

// The answers to the commands `state`, `ui`, `prefs` and `notifications`.

Json ReportState(Session& session);
Json ReportInterface();
Json ReportPreferences();
/// What is scheduled and has yet to fire, with the next time that each will.
Json ReportNotifications();

}  // namespace dorvent::drive
