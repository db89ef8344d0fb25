/*
 * Requests a checkpoint interstitial if the feature is on and one is ready, with an empty
 * callback, so no completion event follows.
 */
#include "screens/adverts/checkpoint_fs.h"

#include "core/features/feature_manager.h"
#include "corvane/corvane.h"

namespace dorvent::screens {

void CheckpointFS::ShowCheckpointFS() {
  if (FeatureManager::Config().CheckpointFS.IsEnabled() && Corvane::IsInterstitialAvailable()) {
    Corvane::ShowInterstitial(this, Action());
  }
}

}  // namespace dorvent::screens
