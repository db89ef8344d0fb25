/*
 * Shows the way to the pet's next stage with a bar, marks and pictures, reached stages in colour
 * and the others black. OnEnable looks for that stage at the next level, then further ahead if
 * need be, and draws the state before it. After 1.5 seconds HandleSlider moves the bar one stage
 * on and colours the pictures it passes. shownSet_ remembers which set is on show, so that a level
 * without a new stage can leave it standing.
 */
#include "pets/avatar_ui/avatar_level_up_pop_up.h"

#include <algorithm>

#include "core/localization/localized.h"
#include "engine/ui/tweens.h"
#include "pets/manager/avatar_v1_controller.h"

namespace dorvent::pets {
namespace {

constexpr float kBeforeSliderSeconds = 1.5f;
constexpr float kSliderSeconds = 0.5f;
constexpr float kWhitenSeconds = 0.5f;
/// The bar is read in quarters, one for each stage of a set.
constexpr float kStageShare = 0.25f;

}  // namespace

// Linear and not clamped: 15 mapped from 0..10 to 0..1 gives 1.5. The two ends of the source must
// differ, as their difference is the divisor.
float AvatarLevelUpPopUp::Map(float value, float fromSource, float toSource, float fromTarget,
                              float toTarget) {
  return (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget) + fromTarget;
}

int AvatarLevelUpPopUp::ShownPetSet() const {
  return Avatar::IsSecondGeneration() ? avatar->SelectedAvatarSetIndex()
                                      : avatar->CurrentAvatarSetIndex();
}

std::optional<Avatar::Stage> AvatarLevelUpPopUp::NextStageAfter(int level) const {
  int last = level;
  for (const AvatarModelSets& set : avatar->AvatarModelSets()) {
    for (const Handle<AvatarModel>& stage : set.AvatarModels()) {
      last = std::max(last, stage->GetLevelToUnlock());
    }
  }
  // OnEnable has already asked for level + 1. At level 5, with stages at 1, 8 and 12, the search
  // asks for 7 and then 8.
  for (int ahead = level + 2; ahead <= last; ++ahead) {
    if (auto stage = avatar->CheckAvatarModelChange(ahead)) return stage;
  }
  return std::nullopt;
}

const std::vector<Handle<AvatarModel>>& AvatarLevelUpPopUp::StagesOf(int setIndex) const {
  return avatar->AvatarModelSets().at(static_cast<std::size_t>(setIndex)).AvatarModels();
}

void AvatarLevelUpPopUp::OnEnable() {
  const auto manager = AvatarV1Controller::Instance();
  avatar = manager ? manager->Avatar() : nullptr;
  if (!avatar) return;
  const int level = avatar->GetCurrentLevel();
  auto next = avatar->CheckAvatarModelChange(level + 1);
  // A level that brings no stage keeps whatever the popup showed before, as long as that was this
  // pet's way ahead: the first time, or after another pet, it shows the next stage to come.
  if (!next && shownSet_ == ShownPetSet()) return;
  if (!next) next = NextStageAfter(level);
  if (!next) return;
  shownSet_ = next->setIndex;
  const int set = next->setIndex;
  const int stage = next->modelIndex;
  if (Avatar::IsSecondGeneration()) {
    if (_currentBonusText) {
      _currentBonusText->SetText(Localized("pets.bonus", avatar->GetBonusCashForSelectedAvatar()));
    }
    if (_nextBonusText) {
      _nextBonusText->SetText(Localized("pets.bonus", avatar->GetBonusCashForNextAvatar()));
    }
  }
  const auto& stages = StagesOf(set);
  const float count = static_cast<float>(stages.size());
  // The bar starts where the last step ended: with next stage 2 of 4 it stands at 0.5, and
  // HandleSlider takes it to 0.75.
  if (_sliderFill) _sliderFill->fillAmount = static_cast<float>(stage) / count;
  // The popup may have been shown before, so old marks go off before those of this stage come on.
  for (const Handle<ui::Image>& mark : _checkMarksOnSlider) {
    if (mark) mark->object().SetActive(false);
  }
  for (std::size_t k = 0; k < stages.size() && k < _levelTextsOnSlider.size(); ++k) {
    if (_levelTextsOnSlider[k]) {
      _levelTextsOnSlider[k]->SetText(fmt::format("{}", stages[k]->GetLevelToUnlock()));
    }
  }
  // Blackens the pictures first; the loop below gives the reached stages their colour back, so the
  // two cannot be swapped.
  ArrangeAvatarEvolutionBlackened(set, stage);
  for (int k = 0; k < stage; ++k) {
    const auto at = static_cast<std::size_t>(k);
    if (at < _checkMarksOnSlider.size() && _checkMarksOnSlider[at]) {
      _checkMarksOnSlider[at]->object().SetActive(true);
    }
    if (at < _evolutionImages.size() && _evolutionImages[at]) _evolutionImages[at]->color = kWhite;
  }
  if (_mainEvolutionCurrentModelImage) {
    if (const AvatarModel* shown = avatar->CurrentAvatarModel()) {
      _mainEvolutionCurrentModelImage->sprite = shown->Sprite();
    }
  }
  if (_mainEvolutionNextModelImage) {
    _mainEvolutionNextModelImage->sprite = stages[static_cast<std::size_t>(stage)]->Sprite();
  }
  StartRoutine(HandleUIChanges(set, stage));
}

void AvatarLevelUpPopUp::ArrangeAvatarEvolutionBlackened(int setIndex, int /*modelIndex*/) {
  const auto& stages = StagesOf(setIndex);
  for (std::size_t k = 0; k < _evolutionImages.size(); ++k) {
    if (!_evolutionImages[k] || k >= stages.size()) continue;
    _evolutionImages[k]->sprite = stages[k]->Sprite();
    _evolutionImages[k]->color = kBlack;
  }
}

Routine AvatarLevelUpPopUp::HandleUIChanges(int setIndex, int modelIndex) {
  co_await Seconds(kBeforeSliderSeconds);
  HandleSlider(setIndex, modelIndex);
}

void AvatarLevelUpPopUp::HandleSlider(int setIndex, int modelIndex) {
  // Checked again, as OnEnable may have run once more during the wait and left avatar null.
  if (!_sliderFill || !avatar) return;
  const float count = static_cast<float>(StagesOf(setIndex).size());
  // Shared, so that the count outlives this call and goes on from one update to the next.
  auto counter = std::make_shared<int>(1);
  const Handle<AvatarLevelUpPopUp> self = this;
  ui::TweenFill(*_sliderFill, static_cast<float>(modelIndex + 1) / count, kSliderSeconds)
      .SetOwner(*this)
      .OnUpdate([self, counter, modelIndex] {
        if (!self || !self->_sliderFill) return;
        // A loop, since one frame may carry the bar past more than one quarter. With modelIndex 1
        // of 4 the bar runs from 0.25 to 0.5: at 0.25 the first mark and picture are handled and
        // the counter becomes 2, at 0.5 the second picture turns white, and counter 3 ends it.
        while (self->_sliderFill->fillAmount >= static_cast<float>(*counter) * kStageShare &&
               *counter <= modelIndex + 1) {
          const auto reached = static_cast<std::size_t>(*counter - 1);
          // The stage being reached gets its colour but no mark; marks are for the stages behind
          // it.
          if (*counter != modelIndex + 1 && reached < self->_checkMarksOnSlider.size() &&
              self->_checkMarksOnSlider[reached]) {
            self->_checkMarksOnSlider[reached]->object().SetActive(true);
          }
          if (reached < self->_evolutionImages.size() && self->_evolutionImages[reached]) {
            ui::TweenColor(*self->_evolutionImages[reached], kWhite, kWhitenSeconds);
          }
          ++*counter;
        }
      });
}

}  // namespace dorvent::pets
