#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class Animator;
class ParticleSystem;
class VirtualCamera;
}  // namespace dorvent::engine

namespace dorvent::engine::ui {
class Image;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {
class CoinAnimScript;
}

namespace dorvent::bonus {

class TapTapMinigameController;

/// The tap race at the end of a level: each tap fills the bar a little, the bar drains, and the
/// character's swings break the rocks in front of the chest. A bar filled high enough when the
/// time runs out, or full before, opens the chest.
class TapTapMinigameEnd final : public Component {
 public:
  /// The fill at which the race ends at once, with every rock broken.
  static constexpr float kFullFill = 0.98f;
  /// The least fill that opens the chest.
  static constexpr float kChestFill = 0.94f;
  /// Seconds of a swing, in which further taps fill the bar but pay nothing.
  static constexpr float kSwingSeconds = 0.5f;

  void TapButton();
  void HandleStartMiniGame();
  void SetCameraReferences(Object& lookAt);
  bool IsGameCompleted() const { return isGameCompleted; }
  /// A revive was granted.
  void OnRevive();
  /// The level is over.
  void GameComplete();

  float fill() const;
  bool isRunning() const { return isStarted; }
  int hits() const { return hitCount; }

  Handle<Object> canvas;  ///< The race's interface.
  Handle<Object> rockPiecesParent;
  Handle<Object> character;
  Handle<Animator> characterAnimator;  ///< Trigger "swing".
  Handle<Object> chestTop;
  Handle<ParticleSystem> chestFX;
  Handle<ParticleSystem> hitFX;
  Handle<Object> shineFX;
  /// The race ended without the chest.
  Callbacks<> OnGameSuccess;
  Handle<ui::Rect> indicator;
  Handle<ui::Image> fillImage;

 private:
  void OnCreate() override;

  Routine Timer();
  Routine Swing();
  Routine Shake(Handle<VirtualCamera> camera);
  void AddFill(float amount);
  void PlaceIndicator();
  void BreakRocks();
  void Finish(bool chestWon);

  Handle<screens::CoinAnimScript> coinAnim;
  Handle<ui::Rect> coinTarget;
  std::vector<Handle<Object>> rockPieces;
  bool isStarted = false;
  float timer = 0;
  float maxTimer = 0;
  bool isGameCompleted = false;
  bool isRevived = false;
  int hitCount = 0;
  bool canMove = true;
};

/// Catches the knife that reaches it, and starts the tap race.
class TapTapMinigameEndHand final : public Component, public ContactListener {
 public:
  Handle<TapTapMinigameEnd> tapMinigameEnd;
  /// What the caught knife is held by.
  Handle<Object> knifeHolderCharacter;
  LayerMask knifeLayer = 0;
  /// What the camera looks at during the race.
  Handle<Object> cameraLookAt;
  Handle<Object> character;

  bool started() const { return isStarted; }

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

  Routine Catch();

  Handle<TapTapMinigameController> tapTapController;
  Handle<Animator> characterAnimator;  ///< Trigger "catch".
  bool isStarted = false;
};

}  // namespace dorvent::bonus
