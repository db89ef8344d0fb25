#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class ModelView;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::shop {

/// Shows the selected knife, and its name, above the shop's pages.
class KnifePreview final : public Component {
 public:
  /// A new selection pops in.
  void Refresh();

  Handle<ui::ModelView> view;
  Handle<ui::Text> caption;

 private:
  void OnEnable() override { Refresh(); }

  int shownId_ = -1;
  bool shownInGold_ = false;
};

}  // namespace dorvent::shop
