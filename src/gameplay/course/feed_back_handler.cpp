/*
 * Turns the number of cuts into a word, and clears the counter only after reading it.
 */
#include "gameplay/course/feed_back_handler.h"

#include "core/lists/lists.h"
#include "core/values/game_values.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace dorvent::gameplay {

void FeedBackHandler::DoFeedback() {
  core::IntValue& counter = Values().currentCUts;
  const float warmth = InverseLerp(minCutMessage, maxCutMessage, counter.Value);
  // With 4 words and limits of 0 and 10, 5 cuts give 0.5 and index 2. Ten cuts give index 4, which
  // is clamped to the last word.
  feedBackText->SetText(
      core::GetClamped(fedbackWords, TruncateToInt(warmth * fedbackWords.size())));
  animator->SetEnabled(true);
  animator->Restart();
  counter.SetMyValue(0);
}

}  // namespace dorvent::gameplay
