#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::gameplay {
class KnifeStopper;
}

namespace dorvent::bonus {

/// Holds the knife in the character's hand until the character throws it.
class TapTapMinigameStart final : public Component {
 public:
  /// After the level is built: puts the knife back in the hand if the building moved it.
  void CheckOnLevelGenerated();
  /// Lets go of the knife and makes it jump.
  void StartGame();

  Handle<Object> characterHand;
  Vec3 knifeLocalPositionOnHand;
  Quat knifeLocalRotationOnHand;

 private:
  void OnStart() override;

  void TweenIntoHand();
  bool Holds() const;

  Handle<Object> knife;
  Handle<gameplay::KnifeStopper> knifeStopper;
};

/// The character that throws the knife when the level begins.
class TapTapMinigameStartCharacter final : public Component {
 public:
  /// Looks at the camera while the player is in the menu.
  static constexpr float kWaitingYaw = 135;

  /// The level begins: the character turns back and winds up.
  void KnifeInitialKick();
  /// The throw's moment of release.
  void KnifeThrowHandler();

  Handle<TapTapMinigameStart> tapMinigameStart;
  Callbacks<> OnKnifeThrow;
  Handle<Animator> animator;  ///< Trigger "throw".

 private:
  void OnStart() override;

  Vec3 startRotation;
  bool thrown = false;
};

}  // namespace dorvent::bonus
