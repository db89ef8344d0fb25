#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/ui/area.h"

namespace dorvent::engine::ui {

class Button;

struct SeenText {
  std::string text;  ///< Without tags and coin marks.
  Area area;         ///< In screen points.
};

struct SeenButton {
  Handle<Button> button;
  std::string name;  ///< Of its object.
  std::string text;  ///< Its visible labels, joined with spaces.
  Area area;         ///< In screen points.
  Vec2 tapPoint;     ///< A screen point at which a finger reaches it.
};

/// What a player can read and press now, from back to front: nothing that is covered or dimmed
/// over, masked, transparent, off the screen, at scale 0 or not interactable.
struct Sight {
  std::vector<SeenText> texts;
  std::vector<SeenButton> buttons;

  /// The frontmost with that name, else with that text. Null if there is none.
  const SeenButton* FindButton(std::string_view nameOrText) const;
  bool ShowsText(std::string_view text) const;
};

Sight Look();

}  // namespace dorvent::engine::ui
