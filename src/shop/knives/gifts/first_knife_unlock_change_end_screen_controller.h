#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Canvas;
class Image;
class Rect;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::shop {

/// The free knife filling up, by one level's share each time that it is shown.
class FirstKnifeUnlockChangeEndScreenController final : public Component {
 public:
  void Show(bool isSuccess);
  /// Also gives the menu back.
  void Hide();

  Handle<ui::Canvas> myCanvas;
  Handle<ui::Rect> parentProgressRect;
  Handle<ui::Rect> percentageTextParentRect;
  Handle<ui::Text> percentageText;
  Handle<ui::Image> fillImage;
  Handle<ui::Image> sunshineImage;

 private:
  void OnCreate() override;

  void SetShown(bool shown);

  int _cachedPlayerLevel = 0;
};

}  // namespace dorvent::shop
