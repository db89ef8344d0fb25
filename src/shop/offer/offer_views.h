#pragma once

#include "engine/scene/template.h"

namespace dorvent::shop {

class IAPPromptOfferPageController;

// The two forms of IAPPromptOfferPageController::view, with their buttons wired to it.
Template OfferPopup(IAPPromptOfferPageController& controller);
Template OfferPage(IAPPromptOfferPageController& controller);

}  // namespace dorvent::shop
