#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/words.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::gameplay {

/// Praises a run of cuts, the more warmly the longer it was.
class FeedBackHandler final : public Component {
 public:
  /// Shows a word, plays the animator from its start and begins a new run.
  void DoFeedback();

  Handle<ui::Text> feedBackText;
  Handle<Animator> animator;
  std::vector<ui::Words> fedbackWords;  ///< From mild to ecstatic.
  // The words are spread evenly between these two numbers of cuts.
  int minCutMessage = 0;
  int maxCutMessage = 1;
};

}  // namespace dorvent::gameplay
