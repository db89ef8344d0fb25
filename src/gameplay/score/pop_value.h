#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::gameplay {

/// Deals out the "+N" popups, which are its children, in turn.
class PopValue final : public Component {
 public:
  /// A popup of free text, which removes itself.
  Template popupValue;
  /// Where those go. Not this object, whose children are the pool.
  Handle<Object> myRect;

  /// Shows nothing while the cuts feed a pet, which has its own display.
  void PopHere(int value, Vec3 worldPosition);
  void PopFeedback(const std::string& text);

 private:
  int childCounter = 0;
};

}  // namespace dorvent::gameplay
