#pragma once

#include "core/sound/soundable.h"
#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Plays a sound of the matching group when the knife jumps, bounces, dies or lands.
class KnifeSound final : public Component, public core::ISoundable {
 public:
  static constexpr std::string_view kSwoosh = "OnSwoosh";
  static constexpr std::string_view kKnockBack = "OnKnockBack";
  static constexpr std::string_view kDie = "OnDie";
  static constexpr std::string_view kHitGround = "OnHitGround";

  void PlayOnSwoosh() { PlayGroup(kSwoosh); }
  void PlayOnKnockBack() { PlayGroup(kKnockBack); }
  void PlayOnDie() { PlayGroup(kDie); }
  void PlayOnHitGround() { PlayGroup(kHitGround); }

 private:
  void OnCreate() override;
};

}  // namespace dorvent::gameplay
