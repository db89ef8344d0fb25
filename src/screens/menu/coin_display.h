#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::screens {

/// The coin counter at the top right. It follows the balance, and bumps whenever that changes.
class CoinDisplay final : public Component {
 public:
  Handle<ui::Text> label;
  /// Where flying coins land.
  Handle<Object> icon;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnBalanceChanged(int coins);

  int shown_ = 0;
};

}  // namespace dorvent::screens
