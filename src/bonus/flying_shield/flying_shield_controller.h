#pragma once

#include "core/config/bonus_configs.h"
#include "core/values/game_values.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "services/bonus_services.h"

namespace dorvent::engine::ui {
class Canvas;
}

namespace dorvent::bonus {

class FlyingShieldBubbleMover;

/// Before some levels a bubble drifts over the start screen; tapped, it offers a shield for a
/// video. The shield sits around the knife and takes its next death: the knife comes back at the
/// start of the level and the shield breaks. An unbroken shield is carried into the next levels.
class FlyingShieldController final : public Component, public services::FlyingShieldService {
 public:
  /// The placement of the shield's video.
  static constexpr const char* RvTag = "flying shield rv";

  const core::FlyingShieldConfig& Config() const;
  /// Unless the tap-tap mini-game has the start, taking the shield starts the level at once.
  static bool StartsLevelOnAccept();

  void MoveBubble();
  void DisplayPopup();
  void Accept();
  void Reject();
  /// Puts a carried shield on, as the level is about to start.
  void AutoEnable();
  /// An offer not taken before the level starts is put away: it would float over the course.
  void OnLevelStart();
  bool ReviveExtraLife() override;
  bool ReviveGameFailed() override;
  /// The shield has been used.
  void BreakShield();
  void ShieldBreakAnimation();
  bool IsPopupActive() const { return _popupActive; }
  bool IsShieldActive() const { return _shieldActive; }
  /// The offer runs in this level.
  bool IsOfferActive() const { return _isActive; }

  void ClaimReward(bool success);
  void SetCheckpoint();
  void EnableShield();
  void DisableCanvas();

  // Scene wiring.
  /// The bubble's, just above the start screen and below the menu's pages and tabs.
  Handle<ui::Canvas> canvas;
  /// The offer's, above everything of the menu.
  Handle<ui::Canvas> popupCanvas;
  Handle<Object> popup;
  Handle<Object> accept;
  Handle<Object> reject;
  Handle<FlyingShieldBubbleMover> _bubbleHandler;
  Handle<Object> playerHolder;
  Template shieldModel;
  Template startBlockReviver;
  Vec3 startBlockPositionOffset{0, -0.6f, 0};
  core::BoolValue& shieldAvailable = Values().shieldAvailable;
  core::BoolValue& shieldForceShow = Values().shieldForceShow;
  core::IntValue& lastShieldLevel = Values().lastShieldLevel;
  core::IntValue& playerLevel = Values().playerLevel;
  /// The knife is brought back to the checkpoint; BreakShield follows.
  Callbacks<> reviveActions;
  /// Accepting starts the level at once.
  Callbacks<> bubblePopActions;
  Callbacks<> shieldBreakActions;

  float shieldBreakScale = 1.2f;
  float shieldBreakDelay = 2.1f;
  float breakDisableDelay = 0.5f;
  float breakShakeStrength = 1;
  int breakShakeVibrato = 10;
  float breakShakeRandomness = 90;
  bool breakShakeSnapping = false;
  bool breakShakeFadeout = true;
  Ease breakShakeEase = Ease::InOutQuad;
  float acceptPunchScale = 1.2f;
  int acceptPunchVibrato = 10;
  float acceptPunchElasticity = 1;

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowCanvases(bool bubble, bool offer);
  Routine PunchAccept();

  bool _isActive = false;
  bool _popupActive = false;
  bool _shieldActive = false;
  bool _autoEnable = false;
  bool _awaitingVideo = false;
  Handle<Object> _shield;
  Handle<Object> _startReviveBlock;
  Random random_{18};
};

}  // namespace dorvent::bonus
