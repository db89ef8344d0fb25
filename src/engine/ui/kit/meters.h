#pragma once

#include "engine/ui/kit/containers.h"
#include "engine/ui/kit/labels.h"
#include "engine/ui/slider.h"

namespace dorvent::engine::ui {

/// Set it through its Slider, or through the fill amount of `fill`.
struct MeterWidget final : WidgetOf<MeterWidget, Slider> {
  using WidgetOf::WidgetOf;

  Handle<Image> track;
  Handle<Image> fill;
  Handle<Text> label;  ///< In the middle; empty at first.

  MeterWidget Value(float value) const;
};

/// A progress bar of 600 x 48. Its Slider's handle is an empty rectangle at the end of the fill.
MeterWidget Bar(Object& parent, std::string name, Color color = kGold);
/// A ring of 200 that fills clockwise.
MeterWidget Ring(Object& parent, std::string name, Color color = kOrange);

struct CounterWidget final : WidgetOf<CounterWidget, Text> {
  using WidgetOf::WidgetOf;

  Handle<Image> icon;
  Handle<Text> label;
};

/// An icon and a number on a dark pill of 270 x 84, which widens for a long number.
CounterWidget Counter(Object& parent, std::string name, Sprite icon, Words words = "0");
/// The same with the coin, in its home at the top right.
CounterWidget CoinCounter(Object& parent, int coins = 0);

/// One dot for each page, with the current one dark.
class PageIndicator final : public Component {
 public:
  Color currentColor = kInk;
  Color otherColor = Color::Hex(0xc9d3ea);

  void Show(int current, int count);
};

Widget<PageIndicator> PageDots(Object& parent, int count, int current = 0);

}  // namespace dorvent::engine::ui
