/*
 * Gives other code a component to ask for rewarded videos, while each call goes straight to the
 * Corvane SDK and nothing is stored here. Unsubscribing names only the owner, so a subscriber need
 * not keep its handler.
 */
#include "core/adverts/corvane_mediator.h"

#include <utility>

#include "corvane/corvane.h"

namespace dorvent::core {

bool CorvaneMediator::IsRewardedVideoAvailable() {
  return Corvane::IsRewardedVideoAvailable();
}

void CorvaneMediator::SubscribeOnRewardedVideoLoaded(Component& owner,
                                                     Answer onRewardedVideoLoadComplete) {
  Corvane::SubscribeOnRewardedVideoLoaded(owner, std::move(onRewardedVideoLoadComplete));
}

void CorvaneMediator::UnSubscribeOnRewardedVideoLoaded(Component& owner) {
  Corvane::UnSubscribeOnRewardedVideoLoaded(owner);
}

void CorvaneMediator::ShowRewardedVideo(Component& owner, Answer onComplete,
                                        std::string_view rewardedType) {
  Corvane::ShowRewardedVideo(owner, std::move(onComplete), rewardedType);
}

}  // namespace dorvent::core
