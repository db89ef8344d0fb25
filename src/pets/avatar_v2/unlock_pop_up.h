#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/words.h"

namespace dorvent::pets::avatar_v2 {

/// Announces a new egg or accessory, with its picture and a button to go on, which comes up a
/// moment later so that the popup is seen.
class UnlockPopUp final : public Component {
 public:
  ui::Button* TapToContinue() const { return _tapToContinue.get(); }

  /// `name` is already in the player's language.
  void Init(const ui::Words& name, const ui::Sprite& image);
  void PopUp();
  void PopDown();
  void ScaleUpTapToContinue();

  Handle<ui::Text> _unlockTMP;
  Handle<ui::Image> _unlockedItemImage;
  Handle<ui::Button> _tapToContinue;
  Handle<ui::Text> _tapToContinueTMP;

 private:
  void OnCreate() override;

  Handle<ui::Group> _canvasGroup;
};

}  // namespace dorvent::pets::avatar_v2
