/*
 * Runs the start-up callback once both the step's turn and the ready signal have come, in either
 * order.
 */
#include "gameplay/start/pre_start_canvas_handler.h"

#include <utility>

namespace dorvent::gameplay {

void PreStartCanvasHandler::OnInitialized(Action callback) {
  onInitializedPending = std::move(callback);
  GoOnIfReady();
}

void PreStartCanvasHandler::InitializedAndReady() {
  ready_ = true;
  GoOnIfReady();
}

void PreStartCanvasHandler::GoOnIfReady() {
  // The field is emptied before the call, so repeated signals cannot run it twice.
  if (ready_ && onInitializedPending) std::exchange(onInitializedPending, nullptr)();
}

}  // namespace dorvent::gameplay
