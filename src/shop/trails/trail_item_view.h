#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "shop/trails/trail_item_model.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::engine::ui {
class Image;
class Particles;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::shop {

/// A tile of the trail shop. It follows its model.
class TrailItemView final : public Component {
 public:
  const TrailItemPtr& model() const { return trailItemModel; }
  void SetModel(TrailItemPtr model);
  void PlayUnlockedAnimation();
  void OnClicked() { Click.Invoke(*this); }

  Callbacks<TrailItemView&> Click;
  /// Has the bools "locked", "selected" and "purchasable".
  Handle<Animator> animator;
  Handle<ui::Text> text;
  /// In the made-over look only. Its parent is shown and hidden with it.
  Handle<ui::Text> uiMakeoverCostText;
  Handle<ui::Image> icon;
  /// Behind the icon.
  Handle<ui::Image> ground;
  Handle<ui::Particles> confettiParticles;

 private:
  void OnEnable() override { SetAnimatorValues(); }

  void UpdateView();
  void SetAnimatorValues();

  TrailItemPtr trailItemModel;
};

/// A tile in the current look.
Template TrailItemViewPrefab();

}  // namespace dorvent::shop
