/*
 * Appends each debug message to one line and wipes the whole line when no new message has come for
 * three seconds.
 */
#include "core/debug/canvas_debug.h"

#include "engine/animation/tween.h"
#include "engine/ui/text.h"

namespace dorvent::core {
namespace {

/// Unscaled, since the debug panel stops the game.
constexpr float kSecondsShown = 3;

}  // namespace

Handle<CanvasDebug> CanvasDebug::AInstance() {
  const auto all = FindAll<CanvasDebug>(Inactive::Include);
  return all.empty() ? nullptr : all.back();
}

void CanvasDebug::SetText(std::string_view text) {
  // Drops the pending Clear, so each message restarts the countdown for the whole line.
  KillTweens(this);
  // "a" and then "b" shows " | a | b".
  message.append(" | ").append(text);
  textMessage->SetText(message);
  DelayedCall(this, kSecondsShown, [this] { Clear(); });
}

void CanvasDebug::Clear() {
  message.clear();
  textMessage->SetText(message);
}

}  // namespace dorvent::core
