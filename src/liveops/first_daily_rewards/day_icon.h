#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "liveops/first_daily_rewards/reward.h"

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::liveops {

/// One day of the streak's strip: the day, what it pays, and whether it is had, due or to come.
class DayIcon final : public Component {
 public:
  /// The waiting day's frame is this wide, and its container shrinks by twice as much.
  static constexpr float kBorderPadding = 5;
  static constexpr float kWaitingShrink = 10;
  static constexpr float kTrailScale = 0.5f;

  void Initialize(const Reward& reward);
  void Refresh();
  void SetRowStyle();
  void SetCoinVisibility(bool value);
  void SetSkinVisibility(bool value);
  void SetWaitingRow();
  void SetNotOwnedRow();
  void SetOwnedRow();
  void SetBackgroundContainerSize();
  void ResetBackgroundContainerSize();

  Color ObtainedImageColor;
  Color WaitingImageColor;
  Color FutureImageColor;
  Color ObtainedTextColor;
  Color WaitingTextColor;
  Color FutureTextColor;
  Color WaitingBackgroundColor;
  Color OtherBackgroundColor;
  Handle<ui::Text> DayLabel;
  Handle<ui::Text> CoinLabel;
  Handle<ui::Image> Status;  ///< The tick of a day that is had.
  Handle<ui::Image> Visual;  ///< A knife or a trail.
  Handle<ui::Image> Border;  ///< Framed by `kBorderPadding` while the day waits.
  Handle<ui::Image> Background;
  Handle<Object> BackgroundContainer;
  bool isLastDay = false;  ///< Keeps its own padding, background, colours and size.
  /// The picture of a knife or a trail by its ID, for a day whose reward names none.
  std::function<ui::Sprite(const Reward&)> pictureOf;
  Reward reward;

 private:
  bool backgroundSizeChanged = false;
};

}  // namespace dorvent::liveops
