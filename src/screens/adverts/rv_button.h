#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::engine::ui {
class Button;
struct ButtonWidget;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// Puts a rewarded video behind a button. If none is ready it retries for a while, and then shows
/// an error and tells nobody. It is disabled for as long as a request lasts.
class RVButton final : public Component {
 public:
  enum class RVButtonStatusEnum { Idle, RVLoading, RVShowing, RVError };

  RVButtonStatusEnum status() const { return status_; }
  /// Ignored unless idle.
  void OnClick();

  Handle<ui::Button> button;
  std::string rvType;  ///< The placement.
  /// Whether the reward was earned.
  Callbacks<bool> onRVCompleteCallBack;
  Template LoadingImagePrefab;
  Template NetworkErrorPrefab;
  bool fsAlwaysReplacesRV = false;
  /// While retrying, an interstitial will do.
  bool canDowngradeToFs = false;
  float loadingImageScale = 1;
  Vec2 loadingImageAchor{0.5f, 0.5f};
  float loadingImageRotationSpeed = 0.5f;  ///< Degrees a second.
  int reattemptNb = 8;
  // In seconds.
  float reattemptDelay = 0.25f;
  float errorStateDuration = 0.5f;
  float delayToConfirmButtonShown = 0.25f;

 private:
  void OnStart() override;
  void OnEnable() override { _RVShownConfirmCountdown = delayToConfirmButtonShown; }
  void OnDisable() override { _RVButtonShownEventSent = false; }
  void Update() override;

  /// False if nothing that will do is ready.
  bool TryShow(bool mayDowngrade);
  Routine Retry();
  Routine TurnSpinner();
  void OnRVCompleted(bool success);
  void BecomeIdle();

  RVButtonStatusEnum status_ = RVButtonStatusEnum::Idle;
  Handle<Object> _buttonLoadingRV;
  Handle<Object> errorFeedback_;
  float _RVShownConfirmCountdown = 0;
  bool _RVButtonShownEventSent = false;
};

/// Makes a button of the kit an RVButton, with a spinner and an error plate that cover its face.
RVButton& AddRVButton(const ui::ButtonWidget& button, std::string placement);

/// Over a video button whose video cannot be had now: the plate that says so, for a moment, and the
/// sound of a refusal, where a tap would otherwise go unanswered. False if a video can be had.
bool RefuseIfNoVideo(Object& button, float seconds = 0.8f);

}  // namespace dorvent::screens
