#pragma once

#include "engine/ui/button.h"
#include "engine/ui/kit/containers.h"
#include "engine/ui/kit/labels.h"

namespace dorvent::engine::ui {

template <class Self>
struct Clickable : WidgetOf<Self, Button> {
  explicit Clickable(Object& object) : WidgetOf<Self, Button>(object) {}

  /// Takes what Callbacks::Add takes: an owner and its method, or an owner and a function.
  template <class... Subscriber>
  Self OnClick(Subscriber&&... subscriber) const {
    return this->After((*this)->onClick.Add(std::forward<Subscriber>(subscriber)...));
  }
  Self Interactable(bool interactable) const {
    return this->After((*this)->interactable = interactable);
  }
};

/// The parts that a kind of button does not have are null. All parts follow the button's size.
struct ButtonWidget final : Clickable<ButtonWidget> {
  using Clickable::Clickable;

  Handle<Image> face;
  Handle<Text> label;
  Handle<Image> icon;
  Handle<Object> dot;  ///< The notification dot, inactive at first.
};

// These four start at the bottom of their parent.

/// 520 x 150.
ButtonWidget TextButton(Object& parent, std::string name, Words words, Color color = kBlue);
/// Amber with the video icon, 640 x 180.
ButtonWidget VideoButton(Object& parent, std::string name, Words words);
/// Green, 520 x 150, saying WithPrice(words, price).
ButtonWidget PriceButton(Object& parent, std::string name, int price, Words words = {});
/// Only words, for "No thanks": 520 x 100. Slate on a panel, white elsewhere.
ButtonWidget LinkButton(Object& parent, std::string name, Words words);

/// The words, a coin and the price.
Words WithPrice(Words words, int price);

/// Round, 112 x 112.
ButtonWidget IconButton(Object& parent, std::string name, Sprite icon, Color color = kWhite);
/// A red cross at the top right of its parent.
ButtonWidget CloseButton(Object& parent, std::string name = "Close");
/// Invisible, and fills its parent.
ButtonWidget TapArea(Object& parent, std::string name);

/// A feature's entrance on the menu: an icon on a white square of 150, a caption and a dot.
ButtonWidget Badge(Object& parent, std::string name, Sprite icon, Words caption);

struct TileWidget final : Clickable<TileWidget> {
  using Clickable::Clickable;

  Handle<Image> face;  ///< kCream for what is owned, kMist for what is locked.
  Handle<Image> icon;
  Handle<Text> label;  ///< Along the bottom; empty at first.
  // These are inactive at first.
  Handle<Image> frame;  ///< Marks the selection.
  Handle<Image> lock;
  Handle<Object> dot;

  /// Mist, with the icon as a silhouette and the lock on.
  TileWidget Locked(bool locked = true) const;
  TileWidget Selected(bool selected = true) const;
};

/// An item of a shop or a calendar, 286 x 244.
TileWidget Tile(Object& parent, std::string name, Sprite icon = {});

/// The ink strip along the bottom of the screen, 190 tall, which its Tabs share.
LayoutWidget TabBar(Object& parent, std::string name = "TabBar");

/// Shows a tab as the open one: raised on a plate, with its caption.
class TabMark final : public Component {
 public:
  Handle<Object> plate;
  Handle<Rect> icon;
  Handle<Object> caption;

  bool selected() const { return plate->activeSelf(); }
  void SetSelected(bool selected);
};

/// `face` is its plate. It has a TabMark, and starts unselected.
ButtonWidget Tab(Object& bar, std::string name, Sprite icon, Words caption);

}  // namespace dorvent::engine::ui
