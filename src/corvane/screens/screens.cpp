/*
 * Defines the builders as empty functions and the views as bare named roots, for a program that
 * runs without any user interface. No button exists and nothing here calls `close`, so a modal
 * screen has to be ended by other code. The drawn screens define the same functions, so only one
 * of the two sets can be linked.
 */
#include "corvane/screens/screens.h"

namespace dorvent::corvane {

Object& NewModalCanvas(std::string name) {
  Object& root = NewObject(std::move(name));
  root.KeepAcrossLoads();
  return root;
}

void BuildInterstitial(Object&, std::string_view, ModalScreen::Ending) {}
void BuildRewardedVideo(Object&, std::string_view, float, ModalScreen::Ending) {}
void BuildPurchaseSheet(Object&, const ProductInfo&, ModalScreen::Ending) {}
void BuildNotice(Object&, std::string_view, ModalScreen::Ending) {}
void BuildConsentScreen(Object&, bool, ModalScreen::Ending) {}
void BuildDebugMenu(Object&, std::string_view, std::span<const DebugMenu::Entry>,
                    ModalScreen::Ending) {}
// Borrows the modal root merely to get a named object that survives loads; nothing is layered
// here.
Object& NewBanner() {
  return NewModalCanvas("Banner");
}
Object& NewRectangle(Vec2, std::string_view) {
  return NewModalCanvas("Rectangle");
}
Object& NewCrossPromo() {
  return NewModalCanvas("CrossPromo");
}

}  // namespace dorvent::corvane
