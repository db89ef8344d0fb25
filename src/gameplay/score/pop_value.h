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

  /// The popups of a quick series stand in a grid over the point where the series began, each in
  /// a place of its own, so that none covers another.
  static constexpr float kSeriesSeconds = 0.7f;
  static constexpr int kColumns = 3;
  static constexpr int kRows = 4;

  /// Shows nothing while the cuts feed a pet, which has its own display.
  void PopHere(int value, Vec3 worldPosition);
  void PopFeedback(const std::string& text);

 private:
  int childCounter = 0;
  int inSeries_ = 0;
  float lastPop_ = -1e9f;
  Vec3 seriesPoint_;
};

}  // namespace dorvent::gameplay
