#pragma once

#include "screens/makeover/tab_bar_controller.h"

namespace dorvent::screens {

/// The older tab bar, over the classic look. It is only in the scene while it is switched on.
class MainScreenRemakeUIController final : public TabBarController {
 public:
  /// Parts of the two classic shops, which are moved up to make room for the bar.
  std::vector<Handle<ui::Rect>> shopUIElements;
  std::vector<Handle<ui::Rect>> trailShopUIElements;

  /// Gives each active tab an equal slice of the bar.
  void ArrangeButtons();
  void HideUI();

 private:
  void OnStart() override;
  void PrepareStockUI();
};

}  // namespace dorvent::screens
