#pragma once

#include <functional>
#include <string>

#include "core/managers/singleton_mb.h"
#include "core/sky/sky_box_changer.h"
#include "services/bonus_services.h"

namespace dorvent::engine {
class RigidBody;
}
namespace dorvent::gameplay {
class KnifeMover;
}

namespace dorvent::bonus {

/// Takes the knife down to the coin level that lies beneath a course with a portal: through the
/// portal after an interstitial, or from the finish after a video.
class AlternatPathManager final : public core::SingletonMB<AlternatPathManager>,
                                  public services::AlternatePathService {
 public:
  static constexpr const char* kInterstitialType = "alternative_path";

  void TriggerAlternativePathInterstitial() override;
  /// Without the video the knife and its camera go back to where they were, and the fade goes.
  void TriggerAlternativePathRv(std::function<void(bool success)> callback, std::string rvId);
  /// Puts the knife at the coin level's start, behind the fade.
  void InitializeBonusLevel();
  /// The coin level is played from here on.
  void StartBonusLevel();

  bool IsUsed() const { return used; }

  /// The course sensor that switches the obstacles on around the knife. May be null.
  Handle<Object> _obstacleActivator;
  Handle<Object> _playerHolder;
  Handle<Object> _playerFollower;
  Handle<Object> _knifeStart;
  Handle<Object> _canvasFade;
  core::WorldSkyboxFogSettings _goldWorld;
  /// Raised once the knife has been moved into the coin level.
  Callbacks<> Use;

 private:
  void PlaceAtStart();
  void PutBack();

  bool used = false;
  bool entering = false;
  Vec3 holderBefore;
  Quat holderTurnBefore;
  Vec3 followerBefore;
};

}  // namespace dorvent::bonus
