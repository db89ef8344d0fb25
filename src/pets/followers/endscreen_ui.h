#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
class Layout;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::pets {

class FollowerSystemController;

/// The win screen's panel of follower knives: a slot for each knife of the level, filled one by
/// one for those caught, each with a word of praise and its coins.
class EndscreenUI final : public Component {
 public:
  /// The count-up, started once the panel has grown.
  Routine HandleUI();

  /// Localised keys, in the order of the knives caught.
  std::array<std::string, 4> ExpressionTexts = {"followers.not_bad", "followers.good",
                                                "followers.great", "followers.perfect"};

  Handle<FollowerSystemController> _controller;
  Handle<ui::Layout> _knifeHolderLayoutGroup;
  /// The template slot: child 1 is the fill, child 2 the cover that shrinks away when it pays, and
  /// "CoinAmountHolder" the coins it pays.
  Handle<Object> _knifeImageHolder;
  Handle<ui::Text> _expressionText;
  Handle<ui::Text> _knifeCountText;
  /// The template's fill first, then those of the copies.
  std::vector<Handle<ui::Image>> _knifeFillImages;
  Handle<ui::Image> _backgroundImage;
  Color _blueColor;
  Handle<ui::Text> _coinAmountText;

  int MaxKnifeCount() const { return _maxKnifeCount; }
  int CollectedKnifeCount() const { return _collectedKnifeCount; }

 private:
  void OnEnable() override;

  int _maxKnifeCount = 0;
  int _collectedKnifeCount = 0;
};

}  // namespace dorvent::pets
