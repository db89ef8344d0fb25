#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace dorvent::screens {

class ContinueButton;
class EndScreenFeature;

/// Runs the win screen's steps one after another, and minds the continue button between them.
///
///     Require<EndScreenManager>().features.push_back(feature);
class EndScreenManager final : public Component {
 public:
  static Handle<EndScreenManager> Instance() { return Find<EndScreenManager>(); }
  /// The continue button vanishes at each step, and pops up again a second later.
  static bool IsButtonFixActive();

  void CALLBACK_OnGameSuccess() { gameSuccess = true; }
  /// Starts the chain, if the interstitial was that of a win.
  void CALLBACK_OnInterstitialComplete();
  /// Passes the click to the current step. When the chain ends, that button's flow follows.
  void OnContinueClicked(ContinueButton& continueButton);
  /// True only the first time: whichever button asks, a level is left once.
  bool TryBeginContinueFlow();

  /// False only while the chain runs.
  bool FeatureListExhausted() const { return exhausted_; }
  bool IsLastFeature(int i) const { return i + 1 == static_cast<int>(features.size()); }
  Object& CurrentMainContinueButton() const;
  /// For a step's own continue button: clicks the main one, while the chain runs.
  void ContinueFromStep();

  /// Set when another screen takes the whole of a won level's end: the chain never starts.
  bool replaced = false;
  /// In the order in which they are shown. Empty slots are skipped.
  std::vector<Handle<EndScreenFeature>> features;
  Handle<Object> mainContinueButton;
  Handle<Object> uiMakeoverMainContinueButton;
  Handle<Object> uiMakeoverMainContinueButtonText;
  /// Just before the first step.
  Callbacks<> onChainStarted;
  /// The steps are over, and the level will be left at the next click on the continue button.
  Callbacks<> onChainWaiting;

 private:
  Routine EndScreenFlow();
  std::vector<Handle<Object>> ContinueButtonParts() const;
  void OfferContinueButton();
  void SetContinueButtonActive(bool active);
  void ScaleContinueButton(float scale, float seconds, Ease ease);

  Handle<EndScreenFeature> currentShowFeature;
  Handle<ContinueButton> _continueButton;  ///< The one last clicked during the chain.
  Tween popIn_;
  bool gameSuccess = false;
  bool exhausted_ = true;
  bool continued_ = false;
};

}  // namespace dorvent::screens
