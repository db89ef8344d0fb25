/*
 * Keeps a theme in a component on an object; lookups search upward from an object and otherwise
 * ask the shared default.
 */
#include "engine/ui/kit/theme.h"

namespace dorvent::engine::ui {
namespace {

struct Themed final : Component {
  Theme theme;
};

}  // namespace

void SetTheme(Object& object, const Theme& theme) {
  object.GetOrAdd<Themed>().theme = theme;
}

Theme ThemeOf(const Object& object) {
  const Handle<Themed> themed = object.GetComponentInParent<Themed>();
  return themed ? themed->theme : Shared<DefaultTheme>().choose();
}

}  // namespace dorvent::engine::ui
