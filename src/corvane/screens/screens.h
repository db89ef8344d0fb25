#pragma once

#include <span>
#include <string>
#include <string_view>

#include "corvane/debug_menu.h"
#include "corvane/modal_screen.h"
#include "corvane/ostrel_settings.h"

// The stand-in's placeholders. The driver clicks their buttons by the names given here.

namespace dorvent::corvane {

/// A root above everything else that survives scene loads and lets no tap through.
Object& NewModalCanvas(std::string name);

/// "CloseAd".
void BuildInterstitial(Object& screen, std::string_view placement, ModalScreen::Ending close);
/// "SkipVideo". It shows the time passing but does not close itself.
void BuildRewardedVideo(Object& screen, std::string_view placement, float seconds,
                        ModalScreen::Ending close);
/// "ConfirmPurchase" and "CancelPurchase".
void BuildPurchaseSheet(Object& screen, const ProductInfo& product, ModalScreen::Ending close);
/// "CloseNotice".
void BuildNotice(Object& screen, std::string_view text, ModalScreen::Ending close);
/// "AcceptConsent" and "DeclineConsent".
void BuildConsentScreen(Object& screen, bool consented, ModalScreen::Ending close);
/// "CloseDebugMenu", "Cohort_<name>" for each cohort, and the entries.
void BuildDebugMenu(Object& screen, std::string_view cohort,
                    std::span<const DebugMenu::Entry> entries, ModalScreen::Ending close);

/// A square in the promotional slot of one of the game's own canvases.
Object& BuildNativeAd(Object& canvas);

// Each of these is a root that survives scene loads.

Object& NewBanner();
Object& NewRectangle(Vec2 screenPoint, std::string_view placement);
Object& NewCrossPromo();

}  // namespace dorvent::corvane
