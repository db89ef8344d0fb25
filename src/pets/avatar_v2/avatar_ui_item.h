#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace dorvent::pets {

namespace avatar_v2 {
class AvatarUI;
}  // namespace avatar_v2

class AvatarUIItemHolder;

/// One pet in the strip of the pet screen: its stage, its level or "MAX", a lock until it is
/// owned, and the selection's colour. Its set is its place among its siblings when it is made.
class AvatarUIItem final : public Component {
 public:
  static constexpr std::string_view kUnlockClip = "Unlock";
  static constexpr std::string_view kLockClip = "Lock";

  int Index() const { return _index; }
  bool IsUnlocked() const;
  void SetIsUnlocked(bool unlocked) const;
  int UnlockOrder() const;

  void UpdateUI();
  void ActivateLockImage(bool onOff);
  void ActivateLevelText(bool onOff);
  void MakeSelected(bool isSelected);
  void PlayUnlockAnimation();
  void PlayLockAnimation();
  /// Shown among the pets once eggs are offered; the first pet always.
  void ShowInStrip();
  const Color& BackgroundColor() const;

  Handle<ui::Image> _avatarImage;
  Handle<ui::Image> _lockImage;
  Handle<ui::Text> _levelText;
  Color _selectedColor;
  /// Seconds of each of the lock's clips.
  float _lockClipSeconds = 0.5f;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  avatar_v2::AvatarUI* Screen();
  void FadeLock(std::string_view clip, float alpha);

  Handle<AvatarUIItemHolder> _avatarUIItemHolder;
  Handle<Animator> _unlockAnimation;
  int _index = 0;
  Handle<ui::Button> _button;
  Handle<avatar_v2::AvatarUI> _avatarUI;
  Handle<ui::Image> _backgroundImage;
  float _lockAlpha = 1;
};

/// The strip of pets: one item for each set, the owned ones first and the latest bought first.
class AvatarUIItemHolder final : public Component {
 public:
  void OrderUnlockedItems();
  void UpdateUIItem(int index);
  void MakeUIItemSelected(int index);
  void PlayUnlockAnimation();
  void PlayLockAnimation();
  /// Every owned pet is grown, so the next egg is for sale.
  bool CanBuyNewAvatar();
  /// The items in the order of their sets, whatever their order on screen.
  const std::vector<Handle<AvatarUIItem>>& Items() const { return _uiItems; }
  /// Where the scroll view brings the selected item: between 0 for the first and 1 for the last.
  static float ScrollPositionOf(float itemX, float firstX, float lastX);

  std::vector<Handle<AvatarUIItem>> _uiItems;
  Handle<avatar_v2::AvatarUI> _avatarUI;
  Handle<ui::ScrollView> _scrollRect;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void CollectItems();

  Handle<ui::Rect> myRect;
};

}  // namespace dorvent::pets
