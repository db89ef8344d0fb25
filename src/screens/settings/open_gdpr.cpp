/*
 * Passes the panel's clicks on to the SDK, and on start asks it whether to show the privacy
 * button.
 */
#include "screens/settings/open_gdpr.h"

#include "corvane/corvane.h"

namespace dorvent::screens {

void OpenGdpr::ShowGDPR() {
  Corvane::ShowGDPRSettings();
}

void OpenGdpr::RestorePurchase() {
  Corvane::RestorePurchases();
}

void OpenGdpr::OnStart() {
  Corvane::RequestGdprApplicability(this,
                                    [this](bool applies) { privacyButton->SetActive(applies); });
}

}  // namespace dorvent::screens
