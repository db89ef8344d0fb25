/*
 * Runs the strip of pets: an item draws the state of one set, while the holder orders, scrolls and
 * highlights the items and decides whether another egg may be offered. Items keep no level or
 * unlock state of their own but read it through the screen's pet by _index. A tap goes from the
 * item's button to the screen, which answers through the holder. Since _index comes from the
 * item's first place among its siblings, it has to be read before OrderUnlockedItems moves
 * anything.
 */
#include "pets/avatar_v2/avatar_ui_item.h"

#include <algorithm>

#include "core/localization/localized.h"
#include "engine/animation/tween.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "pets/avatar_v2/avatar_ui.h"
#include "pets/manager/avatar_v1_controller.h"

namespace dorvent::pets {
namespace {

// Without a manager the tutorial counts as not introduced, which leaves only the first pet in the
// strip.
bool EggTutorialIntroduced() {
  const auto manager = AvatarV1Controller::Instance();
  return manager && manager->IsEggTutorialIntroduced();
}

Avatar* PetOf(avatar_v2::AvatarUI* screen) {
  return screen ? screen->Avatar() : nullptr;
}

const AvatarModelSets* SetOf(avatar_v2::AvatarUI* screen, int index) {
  const Avatar* pet = PetOf(screen);
  if (!pet) return nullptr;
  // A negative index becomes a huge unsigned number, so the one comparison below turns away both
  // ends: -1 gives null just as an index past the last set does.
  const auto at = static_cast<std::size_t>(index);
  return at < pet->AvatarModelSets().size() ? &pet->AvatarModelSets()[at] : nullptr;
}

}  // namespace

// Looks the screen up on first need and keeps it, so calls that come before OnCreate work too. The
// result is null when no parent holds a screen.
avatar_v2::AvatarUI* AvatarUIItem::Screen() {
  if (!_avatarUI) _avatarUI = object().GetComponentInParent<avatar_v2::AvatarUI>();
  return _avatarUI.get();
}

bool AvatarUIItem::IsUnlocked() const {
  // The cast is needed because Screen() may store the handle it finds.
  const auto* set = SetOf(const_cast<AvatarUIItem*>(this)->Screen(), _index);
  return set && set->IsUnlocked();
}

// Const because the flag is written to the pet's set, not to the item. Without a screen, a pet or
// a matching set the call does nothing.
void AvatarUIItem::SetIsUnlocked(bool unlocked) const {
  if (const auto* set = SetOf(const_cast<AvatarUIItem*>(this)->Screen(), _index)) {
    set->SetIsUnlocked(unlocked);
  }
}

int AvatarUIItem::UnlockOrder() const {
  const auto* set = SetOf(const_cast<AvatarUIItem*>(this)->Screen(), _index);
  return set ? set->AvatarUnlockOrder() : 0;
}

void AvatarUIItem::OnCreate() {
  _button = object().GetComponent<ui::Button>();
  // This number names the pet's set for good. Later moves within the strip change the sibling
  // index but not this.
  _index = object().siblingIndex();
  _avatarUI = object().GetComponentInParent<avatar_v2::AvatarUI>();
  _backgroundImage = object().GetComponent<ui::Image>();
  _unlockAnimation = object().GetComponentInChildren<Animator>(Inactive::Include);
  _avatarUIItemHolder = object().GetComponentInParent<AvatarUIItemHolder>();
  // The lock's own opacity is noted before any fade, so that PlayLockAnimation can bring it back.
  if (_lockImage) _lockAlpha = _lockImage->color.a;
}

void AvatarUIItem::OnEnable() {
  UpdateUI();
  ActivateLockImage(!IsUnlocked());
  ActivateLevelText(IsUnlocked());
  const Avatar* pet = PetOf(Screen());
  MakeSelected(pet && pet->SelectedAvatarSetIndex() == _index);
  // Before the egg's tutorial only the first pet is in the strip.
  if (_index != 0) object().SetActive(EggTutorialIntroduced());
}

void AvatarUIItem::ShowInStrip() {
  // The strip brings back an item that hid itself when the strip last opened.
  if (_index != 0) object().SetActive(EggTutorialIntroduced());
}

void AvatarUIItem::OnStart() {
  if (!_avatarUI) _avatarUI = object().GetComponentInParent<avatar_v2::AvatarUI>();
  if (!_button) return;
  _button->onClick.Add(this, [this] {
    if (avatar_v2::AvatarUI* screen = Screen()) screen->AvatarUIItemSelect(*this);
  });
}

void AvatarUIItem::UpdateUI() {
  const Avatar* pet = PetOf(Screen());
  if (!pet) return;
  if (_levelText) {
    const int level = pet->AvatarModelSets().at(static_cast<std::size_t>(_index)).AvatarSetLevel();
    _levelText->SetText(pet->IsAvatarMaxedLevel(_index) ? Localized("pets.v2_max")
                                                        : Localized("pets.v2_lvl", level));
  }
  if (_avatarImage) {
    if (const AvatarModel* stage = pet->GetAvatarModel(_index))
      _avatarImage->sprite = stage->Sprite();
  }
}

// A request to hide is obeyed only for an unlocked pet; a request to show always is.
void AvatarUIItem::ActivateLockImage(bool onOff) {
  if (_lockImage) _lockImage->object().SetActive(onOff || !IsUnlocked());
}

// The reverse of the lock: true always shows the level, false hides it only while the pet is
// locked.
void AvatarUIItem::ActivateLevelText(bool onOff) {
  if (!_levelText) return;
  if (Object* parent = _levelText->object().parent()) parent->SetActive(onOff || IsUnlocked());
}

void AvatarUIItem::MakeSelected(bool isSelected) {
  if (_backgroundImage) _backgroundImage->color = isSelected ? _selectedColor : kWhite;
}

const Color& AvatarUIItem::BackgroundColor() const {
  // The result is a reference, so the fallback has to outlive the call.
  static const Color kNone;
  return _backgroundImage ? _backgroundImage->color : kNone;
}

void AvatarUIItem::FadeLock(std::string_view clip, float alpha) {
  // A request made while the lock is still fading is dropped, not queued. An unlocked pet has no
  // lock to fade, so the holder can call this on the whole strip.
  if (IsUnlocked() || !_lockImage || IsTweening(*_lockImage)) return;
  if (_unlockAnimation) _unlockAnimation->Play(clip);
  ui::TweenFade(*_lockImage, alpha, _lockClipSeconds);
}

void AvatarUIItem::PlayUnlockAnimation() {
  FadeLock(kUnlockClip, 0);
}

void AvatarUIItem::PlayLockAnimation() {
  FadeLock(kLockClip, _lockAlpha);
}

void AvatarUIItemHolder::CollectItems() {
  // Collected once, before the first reordering, so the list stays in the order of the sets even
  // after the siblings have moved. UpdateUIItem relies on this when it uses a set's number as a
  // place in the list.
  if (!_uiItems.empty()) return;
  _uiItems = object().GetComponentsInChildren<AvatarUIItem>(Inactive::Include);
}

void AvatarUIItemHolder::OnCreate() {
  CollectItems();
  myRect = object().GetComponent<ui::Rect>();
}

void AvatarUIItemHolder::OnStart() {
  OrderUnlockedItems();
}

float AvatarUIItemHolder::ScrollPositionOf(float itemX, float firstX, float lastX) {
  // One item, or items laid on one another, need no scrolling.
  if (lastX == firstX) return 0;
  // With the ends at 100 and 500, an item at 200 gives 0.25. One at 50 gives -0.125, which is
  // clamped to 0.
  return std::clamp((itemX - firstX) / (lastX - firstX), 0.0f, 1.0f);
}

void AvatarUIItemHolder::OnEnable() {
  CollectItems();
  for (const Handle<AvatarUIItem>& item : _uiItems) {
    if (item) item->ShowInStrip();
  }
  if (!_scrollRect || _uiItems.empty() || !_avatarUI || !_avatarUI->Avatar()) return;
  const int selected = _avatarUI->Avatar()->SelectedAvatarSetIndex();
  const auto found = std::ranges::find_if(_uiItems, [selected](const Handle<AvatarUIItem>& item) {
    return item && item->Index() == selected;
  });
  if (found == _uiItems.end()) {
    _scrollRect->SetHorizontalPosition(0);
    return;
  }
  // The content's places are those of the last layout, which the scroll view keeps while it is
  // enabled.
  const float first = _uiItems.front()->object().position().x;
  const float last = _uiItems.back()->object().position().x;
  _scrollRect->SetHorizontalPosition(
      ScrollPositionOf((*found)->object().position().x, first, last));
}

// Puts the unlocked pets in order of purchase, the latest first. If sets 0 to 3 have the orders 0,
// 2, 1 and 0 and only set 3 is locked, the sort gives 1, 2, 0, 3 and the first three take places
// 0, 1 and 2. The sort is stable, so equal orders keep the order of their sets.
void AvatarUIItemHolder::OrderUnlockedItems() {
  CollectItems();
  // A copy is sorted, so that the items stay in the order of their sets.
  std::vector<Handle<AvatarUIItem>> sorted = _uiItems;
  std::ranges::stable_sort(sorted, std::greater<>(), [](const Handle<AvatarUIItem>& item) {
    return item ? item->UnlockOrder() : 0;
  });
  // Places are filled from the front, so a later move does not shift the items already placed.
  for (std::size_t place = 0; place < sorted.size(); ++place) {
    if (sorted[place] && sorted[place]->IsUnlocked()) {
      sorted[place]->object().SetSiblingIndex(static_cast<int>(place));
    }
  }
}

void AvatarUIItemHolder::UpdateUIItem(int index) {
  const auto at = static_cast<std::size_t>(index);
  if (at >= _uiItems.size() || !_uiItems[at]) return;
  _uiItems[at]->UpdateUI();
  _uiItems[at]->ActivateLevelText(true);
  MakeUIItemSelected(index);
}

void AvatarUIItemHolder::MakeUIItemSelected(int index) {
  for (const Handle<AvatarUIItem>& item : _uiItems) {
    if (item) item->MakeSelected(item->Index() == index);
  }
}

// Another egg may be offered only when every unlocked pet has reached its highest level. With two
// owned and one of them still growing the answer is false; locked pets do not count.
bool AvatarUIItemHolder::CanBuyNewAvatar() {
  // The screen may ask before the strip has opened, and a strip without its items offers nothing.
  CollectItems();
  const Avatar* pet = _avatarUI ? _avatarUI->Avatar() : nullptr;
  if (!pet || _uiItems.empty()) return false;
  for (const Handle<AvatarUIItem>& item : _uiItems) {
    if (item && item->IsUnlocked() && !pet->IsAvatarMaxedLevel(item->Index())) return false;
  }
  return true;
}

void AvatarUIItemHolder::PlayUnlockAnimation() {
  // The locks fade out only while an egg can really be offered, so the strip does not invite a tap
  // that ends in the warning.
  if (!CanBuyNewAvatar() || !EggTutorialIntroduced()) return;
  for (const Handle<AvatarUIItem>& item : _uiItems) {
    if (item) item->PlayUnlockAnimation();
  }
}

// Has no such condition: TakeEgg calls it after a purchase, when the remaining locks must come
// back whatever CanBuyNewAvatar says by then.
void AvatarUIItemHolder::PlayLockAnimation() {
  for (const Handle<AvatarUIItem>& item : _uiItems) {
    if (item) item->PlayLockAnimation();
  }
}

}  // namespace dorvent::pets
