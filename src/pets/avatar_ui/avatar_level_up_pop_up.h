#pragma once

#include <optional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pets/model/avatar.h"

namespace dorvent::pets {

/// Offers the evolution that a completed level brings: the stages of the set, those reached
/// ticked off along a bar, and the stage to come beside the one shown.
class AvatarLevelUpPopUp final : public Component {
 public:
  /// Every stage of the set in black, up to the number of images.
  void ArrangeAvatarEvolutionBlackened(int setIndex, int modelIndex);
  Routine HandleUIChanges(int setIndex, int modelIndex);
  void HandleSlider(int setIndex, int modelIndex);
  static float Map(float value, float fromSource, float toSource, float fromTarget, float toTarget);

  /// One for each stage of a set, as are the texts and the check marks.
  std::vector<Handle<ui::Image>> _evolutionImages;
  Handle<ui::Image> _mainEvolutionNextModelImage;
  Handle<ui::Image> _mainEvolutionCurrentModelImage;
  Handle<ui::Image> _sliderFill;
  std::vector<Handle<ui::Text>> _levelTextsOnSlider;
  std::vector<Handle<ui::Image>> _checkMarksOnSlider;
  Handle<AvatarScreen> _avatarUI;
  Handle<AvatarScreenV2> _avatarUIV2;
  Handle<ui::Text> _currentBonusText;
  Handle<ui::Text> _nextBonusText;

 private:
  void OnEnable() override;
  const std::vector<Handle<AvatarModel>>& StagesOf(int setIndex) const;
  /// The set of the pet on the screen: the selected one, or the first generation's current one.
  int ShownPetSet() const;
  /// The first stage that a level above the next one brings, if any.
  std::optional<Avatar::Stage> NextStageAfter(int level) const;

  Handle<pets::Avatar> avatar;
  /// The set that the popup's content is of; -1 before it has any.
  int shownSet_ = -1;
};

}  // namespace dorvent::pets
