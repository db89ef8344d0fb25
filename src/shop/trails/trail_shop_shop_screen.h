#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "shop/trails/trail_item_model.h"

namespace dorvent::engine::ui {
class ModelView;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::core {
class AnimationSequenceController;
}

namespace dorvent::screens {
class RvButton;
}

namespace dorvent::shop {

class TrailItemView;

/// The trail shop's page. It only has tiles while it is shown.
class TrailShopShopScreen final : public Component {
 public:
  void Show(bool show);
  /// Puts that model in the preview.
  void SetKnife(const Template& knife);
  void SetItems(const TrailItems& items);
  /// In the preview, with its name.
  void SetTrailEnabled(int id);
  void BlockInput(bool block) { blocker->SetActive(block); }
  /// Only a picture: it pays nothing.
  void PlayCoinsAnimation();

  void OnCloseClicked() { Close.Invoke(); }
  void OnRvClicked() { RvClick.Invoke(); }

  Callbacks<> Close;
  Callbacks<TrailItemView&> Click;
  Callbacks<> RvClick;

  Handle<Object> blocker;
  Handle<Object> content;
  Handle<screens::RvButton> rvButton;
  Handle<Object> coinEndPosition;
  Handle<core::AnimationSequenceController> animationSequenceController;
  /// Its subject flies in the world, with `knifeParent` beneath it, while the page is shown.
  Handle<ui::ModelView> preview;
  Handle<Object> knifeParent;
  Handle<ui::Text> caption;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ClearItems();
  void OnItemClicked(TrailItemView& tile) { Click.Invoke(tile); }
};

}  // namespace dorvent::shop
