#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Rect;
}

namespace dorvent::screens {

/// Coins that fan out from this object and then fly to a goal. They are only a picture. Its first
/// child is the coin that they are copied from.
class CoinAnimScript final : public Component {
 public:
  /// A ready one in the middle of `parent`, which must be in a canvas.
  static CoinAnimScript& AddTo(Object& parent);
  /// The one created last, or null.
  static Handle<CoinAnimScript> Instance();

  /// The goal may be in any canvas on the screen.
  void PlayAnim(int coinCount, ui::Rect& goal);
  /// A tighter and slower fan.
  void PlayChestroomAnim(int coinCount, ui::Rect& goal);

  Curve curve = Curve::Between(0, 1, Ease::InQuad);  ///< Of the flight to the goal.
  bool playing = false;                              ///< Set by the first burst, for good.
  std::vector<Handle<Object>> coins;                 ///< Those in flight.

 private:
  struct Fan {
    int minDistance;
    int maxDistance;
    float stepShare;  ///< Of the remaining way, in each frame.
    bool logs;
  };

  void OnCreate() override;
  void Burst(int coinCount, ui::Rect& goal, Fan fan);
  Routine Fly(Handle<Object> coin, Vec2 direction, Handle<ui::Rect> goal, Fan fan);

  Handle<Object> soloPrefab;
};

}  // namespace dorvent::screens
