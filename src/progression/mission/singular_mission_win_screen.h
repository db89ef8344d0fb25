#pragma once

#include <optional>

#include "core/values/game_values.h"
#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/math/color.h"
#include "screens/win/end_screen_feature.h"
#include "services/progression_services.h"

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::progression {

class SingularMission;

/// The classic look's step of the win screen for the mission panel on the same object.
class EndScreenFeatureSingular final : public screens::EndScreenFeature {
 public:
  void OnShow() override;
  /// Pays the plain reward, unless the video has paid the doubled one, and goes on.
  void OnContinue() override;
  void DoHide() override;
};

/// The made-over look's step for the mission panel on the same object.
class EndScreenFeatureSingularUIMakeover final : public screens::EndScreenFeature {
 public:
  void OnShow() override;
  void OnContinue() override { DoHide(); }
  void DoHide() override;
};

/// The result of the level's mission on the win screen: its text, how far the player got and, for
/// a completed one, its coins with a video that pays them twice over.
class SingularMissionWinScreen final : public Component,
                                       public services::SingularMissionWinScreenService {
 public:
  /// The placement of the video.
  static constexpr const char* RvTag = "SingularMissionWinScreen";

  /// Shows the panel if this look has a mission to show, and otherwise ends the step.
  void Show();
  void SetStatus();
  void AnimateFill(float fill, bool showWinParticle);
  void AnimateIcon(Object& target, bool showUnCompleteIcon);
  void ShowUnCompleteIcon();
  void ShowWinParticle();
  void CoinGiven();
  void ShowRewardedVideo();
  /// The plain reward goes into the level's extra score, once.
  void AddReward() override;

  bool HasReward() const { return hasReward; }
  int Amount() const { return amount; }

  core::IntValue& ExtraScore = Values().extraScore;
  Handle<Object> RewardedVideoButton;
  Color CompleteMissionColor, CompleteMissionColor2;
  Color InCompleteMissionColor, InCompleteMissionColor2;
  Color CompleteTextColor, InCompleteTextColor;
  Handle<ui::Image> InfoBackground;    ///< Optional.
  Handle<ui::Image> RewardBackground;  ///< Optional.
  Handle<ui::Image> StatusProgress;
  Handle<Object> coinIconUIMakeover;
  Handle<ui::Text> MissionText;
  Handle<ui::Text> StatusCount;
  Handle<ui::Text> RewardAmount;
  Handle<ui::Text> RewardText;
  Handle<ui::Text> IncompleteText;
  Handle<Object> CompleteIcon;
  Handle<Object> UnCompleteIcon;
  /// The height at the panel's foot that is the video button's, which a panel without the button
  /// gives up.
  float roomForVideo = 0;
  float PopDuration = 0.4f;
  float PopScale = 1.5f;
  Curve PopCurve;
  Curve FillCurve;
  Handle<EndScreenFeatureSingular> endScreenFeature;
  Handle<EndScreenFeatureSingularUIMakeover> endScreenFeatureSingularUIMakeover;

 private:
  void OnCreate() override;
  void HideStep();
  /// The panel's first child in the made-over look, else the panel itself.
  Object& Grown() const;
  void SetTextColor(Color color);
  void OnVideo(bool success);
  void FitToVideo(bool withVideo);

  bool hasReward = false;
  int amount = 0;
  bool awaitingVideo_ = false;
  std::optional<Vec2> fullSize_;
  Tween fill_;
};

}  // namespace dorvent::progression
