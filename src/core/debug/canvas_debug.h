#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::core {

/// A line of messages on the screen, which clears itself a while after the last.
class CanvasDebug final : public Component {
 public:
  /// The one added last, or null.
  static Handle<CanvasDebug> AInstance();

  void SetText(std::string_view text);
  void Clear();

  Handle<ui::Text> textMessage;

 private:
  std::string message;
};

}  // namespace dorvent::core
