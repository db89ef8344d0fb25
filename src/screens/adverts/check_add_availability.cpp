/*
 * Reduces the SDK's answer about rewarded videos to a plain yes or no and switches scene objects
 * by it. AddCheckWorker asks once when the win canvas is enabled, while CheckIfAddAvailable asks
 * at once.
 */
#include "screens/adverts/check_add_availability.h"

#include <exception>

#include "corvane/corvane.h"
#include "engine/ui/canvas.h"

namespace dorvent::screens {
namespace {

constexpr float kWithdrawDelay = 0.5f;

struct Latest {
  Handle<CheckAddAvailability> instance;
};

void Switch(const Handle<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

Handle<CheckAddAvailability> CheckAddAvailability::_aInstance() {
  return Shared<Latest>().instance;
}

void CheckAddAvailability::OnCreate() {
  // A later instance replaces an earlier one, so callers reach the newest.
  Shared<Latest>().instance = this;
}

bool CheckAddAvailability::IsRewardedVideoAvailable() const {
  try {
    return Corvane::IsRewardedVideoAvailable();
  } catch (const std::exception&) {
    return false;
  }
}

void CheckAddAvailability::CheckIfAddAvailable() {
  if (IsRewardedVideoAvailable()) {
    // Only this object is switched; offers withdrawn earlier are not brought back.
    Switch(turnOffIfAddAvailable, false);
  } else {
    ShowNoAddAvailable();
  }
}

Routine CheckAddAvailability::AddCheckWorker() {
  co_await Until([this] { return winCanvas->enabled(); });
  if (IsRewardedVideoAvailable()) co_return;
  co_await Seconds(kWithdrawDelay);
  ShowNoAddAvailable();
}

void CheckAddAvailability::ShowNoAddAvailable() {
  Switch(turnOnIfNoAddAvailable, true);
  Switch(turnOffIfNoAddAvailable, false);
  Switch(turnOffIfNoAddAvailable2, false);
}

}  // namespace dorvent::screens
