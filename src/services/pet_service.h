#pragma once

#include "engine/async/promise.h"
#include "services/service.h"

namespace dorvent::services {

/// The pets hear of cuts through `Events().OnTargetCut`.
class PetService : public Service {
 public:
  /// Food eaten toward the current bucket. Cuts feed the pet until it reaches the bucket's size.
  virtual int CurrentFoodCount() const = 0;
  virtual int CurrentFoodBucketSize() const = 0;

  virtual bool IsTutorialIntroduced() const = 0;
  virtual bool IsTutorialStart() const = 0;
  virtual void SetTutorialStart(bool start) = 0;
  virtual bool IsOnAvatarScreen() const = 0;
  /// Resolved when the new pet has been introduced; at once if there is nothing to show.
  virtual Promise ShowNewMonsterUI() = 0;

  // Despite their names, true shows and false hides.
  virtual void CloseFoodCounter(bool onOff) = 0;
  virtual void CloseAvatarButton(bool onOff) = 0;
};

}  // namespace dorvent::services
