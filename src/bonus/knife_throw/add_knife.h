#pragma once

#include "engine/scene/component.h"
#include "services/bonus_services.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::bonus {

/// A pickup of spare throwing knives that lies on the course, on an object tagged "AddKnife".
class AddKnife final : public Component, public services::AddKnifeService {
 public:
  int Value() const override { return value_; }
  void SetValue(int knives) override;

  /// Says how many it gives, when that is more than one.
  Handle<ui::Text> count;

 private:
  int value_ = 1;
};

}  // namespace dorvent::bonus
