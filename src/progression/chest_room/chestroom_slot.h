#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "progression/chest_room/chestroom_prize.h"

namespace dorvent::engine::ui {
class Button;
class Graphic;
class Image;
class Particles;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::progression {

/// One chest of the room. A key flies into it along a curve, and it opens on what it pays.
class ChestroomSlot final : public Component {
 public:
  using Clicked = std::function<void(ChestroomSlot&)>;
  using Revealed = std::function<void(const ChestroomPrize&, Object& origin)>;

  /// Closed and out of sight; rises into place after the delay, in seconds.
  void Initialize(float delay, Clicked onChestClicked);
  void OnClick();
  /// Opens on the prize once `key` has flown in, and calls `done` when its prize has been shown.
  /// `skin` is the knife's picture for a knife prize.
  void Redeem(const ChestroomPrize& prize, Object& key, Revealed done, ui::Sprite skin = {});
  /// A little rattle after the delay, unless the chest is moving already.
  void ShakeAnimation(float delay);
  void ScaleAnimation(Object& graphic, float delay);

  bool Reedemed() const { return _redeemed; }

  Handle<ui::Image> _coinIcon;
  Handle<Object> _chest;
  Handle<ui::Image> _skinIcon;
  Handle<ui::Image> backgroundImage;
  Handle<ui::Text> _prize;
  Handle<ui::Particles> _openingParticle;
  /// Shown with a coin prize.
  Handle<Object> _xpGo;
  Handle<ui::Button> _button;
  /// Where the key ends, and the middle of its path.
  Handle<Object> _keySocket;
  Handle<Object> _keyAnimationPoint;
  Color skinPrizeBackground;
  Color openedCommonBackground;
  std::vector<Handle<Object>> skinPrizeEffectObjects;
  float keyAnimationDuration = 0.75f;
  float keyScaleDuration = 0.15f;
  /// Made over, coins fly from the chest to the counter with every prize.
  bool madeOver = false;

 private:
  void Open(const ChestroomPrize& prize, Revealed done);

  Clicked _onChestClicked;
  /// Where the chest stands once it has risen.
  std::optional<Vec2> home_;
  bool _redeemed = false;
};

}  // namespace dorvent::progression
