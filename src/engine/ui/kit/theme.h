#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/palette.h"

namespace dorvent::engine::ui {

/// The dress of the kit's pieces. Sizes and places are the same in every theme.
struct Theme {
  float roundness = 1;     ///< Scales every corner radius.
  float relief = 1;        ///< Scales lips, highlights and text shadows; 0 is flat.
  float outline = 0.105f;  ///< Of type over the world, in ems.
  bool outlinesButtons = true;
  Color backdropTop = kViolet;
  Color backdropBottom = Color::Hex(0x38a0ff);

  static Theme MadeOver() { return {}; }
  static Theme Classic() {
    return {0.5f, 0, 0.075f, false, Color::Hex(0x4aa8ff), Color::Hex(0x4aa8ff)};
  }
};

/// Reached through Shared<DefaultTheme>().
struct DefaultTheme {
  /// Asked whenever a piece is built under nothing that has a theme.
  std::function<Theme()> choose = Theme::MadeOver;
};

/// Dresses whatever is built on or under this object from now on.
void SetTheme(Object& object, const Theme& theme);
Theme ThemeOf(const Object& object);

}  // namespace dorvent::engine::ui
