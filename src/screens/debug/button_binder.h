#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace dorvent::core {
class ABTest;
}
namespace dorvent::engine::ui {
class Image;
}

namespace dorvent::screens {

/// Makes the button on its object switch one A/B test, and show by its colour whether that is on.
class ButtonBinder final : public Component {
 public:
  explicit ButtonBinder(core::ABTest& test) : myTest(test) {}

  void ActivateMyTest();

  Handle<ui::Image> buttonImage;
  Color active{0, 1, 0, 1};
  Color inActive{0.5f, 0.5f, 0.5f, 1};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Any binder was clicked: a test whose switches that disturbed goes off altogether.
  void OnAbTestActivated();
  void ShowState();

  core::ABTest& myTest;
};

}  // namespace dorvent::screens
