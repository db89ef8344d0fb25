/*
 * Builds the kit's buttons, tiles and tabs by adding a Button to a box or a bare node and then
 * hanging icon, label and dot below it. AddButton is the shared first step, and LabelledButton
 * serves the text, video and price buttons. The widgets returned carry handles to the parts, so
 * callers can go on chaining changes. Colours and proportions depend on the parent's theme and on
 * whether it lies on a panel, both read while building.
 */
#include "engine/ui/kit/buttons.h"

namespace dorvent::engine::ui {
namespace {

constexpr float kSmallestTarget = 96;

/// Makes the shape a button that a finger can hit however small it is drawn.
ButtonWidget AddButton(Object& object) {
  object.Add<Button>().smallestTarget = kSmallestTarget;
  ButtonWidget button(object);
  // The face stays null for an object without an Image, as in TapArea.
  button.face = object.GetComponent<Image>();
  if (button.face) button.face->blocksInput = true;
  return button;
}

/// Gives a button's parts the proportions that suit its height.
void FitTextButton(const ButtonWidget& button, const Theme& theme, Vec2 size) {
  const float lip = std::min(size.y * 0.1f, 16.0f) * theme.relief;
  button.face->lip = lip;
  button.face->SetRadius(std::min(size.y * 0.36f, 48.0f) * theme.roundness);

  const float height = size.y - lip;
  const float margin = height * 0.28f;
  const float iconWidth = button.icon ? 26 + height * 0.36f : 0;
  if (button.icon) {
    // Moving the icon up by half the lip, and giving the label the whole lip as a margin, centres
    // both on the face rather than on the full height.
    button.icon->rect()
        .SetSize(Vec2(iconWidth))
        .SetAnchoredPosition({margin + iconWidth / 2, lip / 2});
  }
  if (button.label) {
    button.label->rect().Stretch({margin + iconWidth * 1.3f, 0, margin, lip});
    button.label->format.size = 18 + size.y * 0.31f;
  }
}

ButtonWidget LabelledButton(Object& parent, std::string name, Words words, Color color,
                            Sprite icon) {
  const Theme theme = ThemeOf(parent);
  ButtonWidget button = AddButton(Box(parent, std::move(name), color));
  button.face->shine = 0.24f * theme.relief;
  button.label = Label(button, "Label", std::move(words)).OnColor();
  if (icon) button.icon = Picture(button, "Icon", std::move(icon)).At(kMiddleLeft, {});
  // The lambda copies the widget, so label and icon must be set before this line or they would
  // never be fitted. The theme is copied too: later resizes keep the one found here.
  FitToSize(button.rect(), [button, theme](Vec2 size) { FitTextButton(button, theme, size); });
  return button.At(kBottom, {0, 150}).Sized({520, 150});
}

}  // namespace

ButtonWidget TextButton(Object& parent, std::string name, Words words, Color color) {
  return LabelledButton(parent, std::move(name), std::move(words), color, {});
}

ButtonWidget VideoButton(Object& parent, std::string name, Words words) {
  return LabelledButton(parent, std::move(name), std::move(words), kAmber, Icon::Video)
      .Sized({640, 180});
}

ButtonWidget PriceButton(Object& parent, std::string name, int price, Words words) {
  return TextButton(parent, std::move(name), WithPrice(std::move(words), price), kGreen);
}

ButtonWidget LinkButton(Object& parent, std::string name, Words words) {
  ButtonWidget button = TapArea(parent, std::move(name)).At(kBottom, {0, 90}).Sized({520, 100});
  // TapArea turns this off, as it has nothing of its own to show; here the label makes the press
  // visible.
  button->squashes = true;
  const TextWidget label = Label(button, "Label", std::move(words), 50).Stretched();
  // On a panel the colour lies 35% of the way from slate to ink; elsewhere the label keeps its
  // usual look.
  button.label = IsOnPanel(parent) ? label.Plain(Lerp(kSlate, kInk, 0.35f)) : label;
  return button;
}

Words WithPrice(Words words, int price) {
  // The text is composed by a function that holds its own copy of the words and reads them when it
  // runs. Empty words leave just the coin and the price, with no space in front.
  return Words(Words::Source([words = std::move(words), price] {
    const std::string& text = words.text();
    return fmt::format("{}{}{} {}", text, text.empty() ? "" : " ", kCoin, WithThousands(price));
  }));
}

ButtonWidget IconButton(Object& parent, std::string name, Sprite icon, Color color) {
  // A panel is white, so a white button on one turns to mist to stay visible. The test for ink
  // below still uses the colour that was asked for.
  const Color face = color == kWhite && IsOnPanel(parent) ? kMist : color;
  ButtonWidget button =
      AddButton(Box(parent, std::move(name), face, kRound).Sized({112, 112}).Raised(8));
  // Drawn icons fill their squares to the corners, and need a colour of their own on white.
  const bool drawn = std::holds_alternative<Icon>(icon.source());
  const bool needsInk = drawn && color == kWhite && icon != Icon::Coin && icon != Icon::Video;
  // On a button 112 wide, a drawn icon spans 48% or about 54, and any other sprite 66% or about
  // 74.
  const float margin = drawn ? 0.26f : 0.17f;
  // The icon is moved away here, so everything that depends on its kind has to be worked out
  // above.
  button.icon = Picture(button, "Icon", std::move(icon))
                    .Spanning(Vec2(margin), Vec2(1 - margin), {0, 0, 0, button.face->lip})
                    .Colored(needsInk ? kInk : kWhite);
  button.dot = NotificationDot(button).Hidden();
  return button;
}

ButtonWidget CloseButton(Object& parent, std::string name) {
  // Only the parent itself counts: a node inside a panel gets the larger inset meant for whole
  // screens.
  const Vec2 offset = IsPanel(parent) ? Vec2(-22, -14) : Vec2(-96, -112);
  return IconButton(parent, std::move(name), Icon::Cross, kRed).At(kTopRight, offset);
}

ButtonWidget TapArea(Object& parent, std::string name) {
  const ButtonWidget button = AddButton(Node(parent, std::move(name)));
  button->squashes = false;
  return button;
}

ButtonWidget Badge(Object& parent, std::string name, Sprite icon, Words caption) {
  ButtonWidget button =
      AddButton(Box(parent, std::move(name), kWhite, 42).Sized({150, 150}).Raised(8));
  button.icon = Picture(button, "Icon", std::move(icon)).Spanning({0.13f, 0.2f}, {0.87f, 0.94f});
  button.label = Label(button, "Label", std::move(caption), 38).Across(kBottom, 2, 50, -14);
  button.label->outline *= 1.45f;
  button.dot = NotificationDot(button).Hidden();
  return button;
}

// Writes all the values for either state, so Locked(false) undoes Locked(true) but also overwrites
// any other colour given to the face or icon.
TileWidget TileWidget::Locked(bool locked) const {
  face->color = locked ? kMist : kCream;
  icon->silhouette = locked;
  icon->color = locked ? kSlate : kWhite;
  lock->object().SetActive(locked);
  return self();
}

TileWidget TileWidget::Selected(bool selected) const {
  return After(frame->object().SetActive(selected));
}

TileWidget Tile(Object& parent, std::string name, Sprite icon) {
  const ButtonWidget button = AddButton(Box(parent, std::move(name), kCream, 38).Sized({286, 244}));
  button->greysOut = false;
  // The new widget refers to the same object, but its own handles start null and must be filled in
  // one by one.
  TileWidget tile(button);
  tile.face = button.face;
  tile.icon = Picture(tile, "Icon", std::move(icon)).Spanning(Vec2(0.13f), Vec2(0.87f));
  // The negative margin lets the frame reach 7 beyond each edge, so it measures 300 x 258 around a
  // tile of 286 x 244.
  tile.frame = Frame(tile, "Frame", kGreen, 11, 44).Stretched(-7).Hidden();
  tile.lock = Picture(tile, "Lock", "🔒", 60).At(kBottomRight, {-46, 46}).Hidden();
  tile.label = Label(tile, "Label", "", 42).Across(kBottom, 40, 56, 16);
  tile.dot = NotificationDot(tile).Hidden();
  return tile;
}

LayoutWidget TabBar(Object& parent, std::string name) {
  const LayoutWidget bar = Row(parent, std::move(name), 0).SharingSpace().Across(kBottom, 95, 190);
  // The Image goes on the layout's own object, so it forms the background and takes no share of
  // the tabs' space.
  bar.Add<Image>().bleeds = true;
  return bar.Colored(kInk).Blocking();
}

// Changes this tab alone; whoever opens another tab must also unselect the old one. The plate's
// active flag is the state that selected() reads, so it should not be switched elsewhere.
void TabMark::SetSelected(bool selected) {
  plate->SetActive(selected);
  caption->SetActive(selected);
  icon->SetSize(Vec2(selected ? 132 : 108)).SetAnchoredPosition({0, selected ? 52 : 0});
}

ButtonWidget Tab(Object& bar, std::string name, Sprite icon, Words caption) {
  ButtonWidget tab = TapArea(bar, std::move(name)).Centered({360, 190});
  // The plate rises 40 above the tab, so in a tab of 360 x 190 it measures 340 x 230.
  tab.face = Box(tab, "Plate", kBlue, 44).Stretched({10, -40, 10, 0}).Blocking();
  // Keeps two of the corner radii and squares off the other two.
  tab.face->radii *= Vec4(1, 1, 0, 0);
  tab.face->bleeds = true;
  tab.icon = Picture(tab, "Icon", std::move(icon));
  tab.label = Label(tab, "Label", std::move(caption), 46).Across(kBottom, 46, 60, 28);
  tab.dot = NotificationDot(tab).At({70, 54}).Hidden();

  TabMark& mark = tab.Add<TabMark>();
  mark.plate = tab.face->object();
  mark.icon = tab.icon->rect();
  mark.caption = tab.label->object();
  // Must follow the three handles, which it dereferences. It also gives the icon its first size,
  // 108, and hides plate and caption.
  mark.SetSelected(false);
  return tab;
}

}  // namespace dorvent::engine::ui
