#pragma once

#include <vector>

#include "core/values/value_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::core {

/// Puts up one of a list of hand-made levels when it is created: the player's level while the list
/// lasts, and after that a loop over the later ones.
class LevleLoader final : public Component {
 public:
  std::vector<Template> levels;
  Template PinyataLevel;
  IntReferenceValue playerLevel;
  IntReferenceValue circleLevelValue;  ///< The place in the loop, or in the test range.
  int loopStartLevel = 0;
  BoolValue* levelLoaded = nullptr;  ///< Optional.

  // For testing levels: minLevelToRepeat alone or, with repeatMinMax, the whole range in turn.
  bool manualLevelLoad = false;
  bool repeatMinMax = false;
  int minLevelToRepeat = 0;
  int maxLevelToRepeat = 0;

  /// Moves the loop on, whether or not there is such a level.
  void LoadThisLevel(int index);
  void LoadPinyataLevel();
  void OnLevelSuccessful();

 private:
  void OnCreate() override;
  void OnDisable() override;

  int ChooseLevel();
  int lastIndex() const { return static_cast<int>(levels.size()) - 1; }
};

}  // namespace dorvent::core
