#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::core {

inline namespace Images {

void SetAlpha(ui::Image& image, float alpha);

}  // namespace Images

/// From half a second after its start, gives the first text on or under its object the alpha of an
/// image.
class CopyColorFromImage final : public Component {
 public:
  Handle<ui::Image> backgroundImage;

 private:
  void OnStart() override;
  void Update() override;

  Handle<ui::Text> myText;
};

/// Gives its object's text the colour of a text above it, while an animator above it is enabled.
class CopyColorFromText final : public Component {
 private:
  void OnStart() override;
  void Update() override;

  Handle<ui::Text> parentText;
  Handle<ui::Text> myText;
  Handle<Animator> parentAnimator;
};

}  // namespace dorvent::core
