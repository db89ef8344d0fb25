/*
 * Builds progress meters, counters and page dots out of the kit's boxes and labels. A meter pairs
 * a track with a fill, both tied to a disabled Slider that Value sets. Proportions that depend on
 * the piece's height are set in FitToSize callbacks, while CounterFit adjusts a counter's width
 * after its text has changed.
 */
#include "engine/ui/kit/meters.h"

#include <algorithm>
#include <string>

namespace dorvent::engine::ui {
namespace {

constexpr Color kTrack = kInk.WithAlpha(0.55f);

/// Mist on a panel, and smoky glass over the world.
Color TrackColor(const Object& parent) {
  return IsOnPanel(parent) ? kMist : kTrack;
}

MeterWidget AddMeter(const ImageWidget& track, const ImageWidget& fill) {
  Slider& slider = track.Add<Slider>();
  // Not enabled, so Layer::Gather passes it over and it takes no input; Value still sets it.
  slider.SetEnabled(false);
  slider.fill = fill;
  MeterWidget meter(track);
  meter.track = track;
  meter.fill = fill;
  const TextWidget label = Label(track, "Label", "", 200);
  meter.label = IsOnPanel(track) ? label.Plain() : label;
  return meter;
}

/// However long its number, a counter grows no wider than this.
constexpr float kWidestCounter = 420;

/// Widens a counter for a number that would otherwise have to shrink, and narrows it again, keeping
/// the edge that faces the nearer side of the screen where it is.
class CounterFit final : public Component {
 public:
  CounterFit(Handle<Text> label, float width) : label_(std::move(label)), width_(width) {}

  void LateUpdate() override {
    if (!label_ || label_->text() == fitted_) return;
    fitted_ = label_->text();
    Rect& pill = *object().GetComponent<Rect>();
    // The room the label has at the base width. Earlier growth is taken off, or each fit would
    // build on the last.
    const Vec2 room = label_->rect().size() - Vec2(grown_, 0);
    const Vec2 natural = label_->PreferredSize();
    float wanted = 0;
    if (natural.x > 0 && natural.y > 0 && room.y > 0) {
      // Text is first scaled down to the label's height: 1000 x 268.8 in a room of 170.88 x 67.2
      // needs a width of 250, so the pill lacks 79.12.
      wanted = natural.x * std::min(1.0f, room.y / natural.y) - room.x;
    }
    // Text with room to spare gives a negative value, hence 0. A base of 270 leaves 150 to grow;
    // width_ may not exceed kWidestCounter, since std::clamp needs its bounds in order.
    const float grown = std::clamp(wanted, 0.0f, kWidestCounter - width_);
    const float anchor = pill.anchorMin().x;
    const float side = anchor > 0.5f ? -1.0f : (anchor < 0.5f ? 1.0f : 0.0f);
    const Vec2 position = pill.anchoredPosition();
    pill.SetSize({width_ + grown, pill.size().y});
    // With its pivot in the middle the pill grows both ways, so growing by 80 at a right-hand
    // anchor moves it 40 to the left. Only the difference since the last fit is applied, which
    // keeps moves made in between.
    pill.SetAnchoredPosition({position.x + side * (grown - grown_) * 0.5f, position.y});
    grown_ = grown;
  }

 private:
  Handle<Text> label_;
  float width_;
  float grown_ = 0;
  std::string fitted_;
};

}  // namespace

MeterWidget MeterWidget::Value(float value) const {
  (*this)->SetValue(value);
  return self();
}

MeterWidget Bar(Object& parent, std::string name, Color color) {
  const ImageWidget track =
      Box(parent, std::move(name), TrackColor(parent), kRound).Sized({600, 48});
  const ImageWidget fill = Box(track, "Fill", color, kRound).Stretched(6);
  const MeterWidget bar = AddMeter(track, fill.Filled(Image::Fill::Growing, 0));
  bar.label->rect().Stretch({16, 2});
  bar->handle = Node(track, "Handle").Centered({});
  return bar.Value(0);
}

MeterWidget Ring(Object& parent, std::string name, Color color) {
  const ImageWidget track = Box(parent, std::move(name), TrackColor(parent)).Sized({200, 200});
  const ImageWidget fill = Box(track, "Fill", color).Spanning(Vec2(0.015f), Vec2(0.985f));
  track->shape = Image::Shape::Ring;
  fill->shape = Image::Shape::Ring;
  const MeterWidget ring = AddMeter(track, fill.Filled(Image::Fill::Clockwise, 0));
  // In a ring of 200 the label gets 104 x 88, whose diagonal of about 136 fits the hole of 140.
  Widget(ring.label->object()).Spanning({0.24f, 0.28f}, {0.76f, 0.72f});
  FitToSize(ring.rect(), [ring](Vec2 size) {
    // At 200 the track is 30 thick and the fill 24; the fill's inset of 3 leaves 3 of the track on
    // its inner side too.
    ring.track->thickness = size.y * 0.15f;
    ring.fill->thickness = size.y * 0.12f;
  });
  return ring;
}

CounterWidget Counter(Object& parent, std::string name, Sprite icon, Words words) {
  CounterWidget counter(Box(parent, std::move(name), kTrack, kRound).Sized({270, 84}));
  counter.icon = Picture(counter, "Icon", std::move(icon));
  counter.label = Label(counter, "Label", std::move(words), 200).Plain(kWhite);
  FitToSize(counter.rect(), [counter](Vec2 size) {
    Widget(counter.icon->object()).At(kMiddleLeft, {size.y * 0.24f, 0}).Sized(Vec2(size.y * 1.26f));
    counter.label->rect().Stretch(
        Margins(size.y * 0.92f, size.y * 0.1f, size.y * 0.26f, size.y * 0.1f));
  });
  // The width at this point is the base that CounterFit returns to, whatever is set on the pill
  // later.
  counter.Add<CounterFit>(counter.label, counter.rect().size().x);
  return counter;
}

CounterWidget CoinCounter(Object& parent, int coins) {
  return Counter(parent, "CoinCounter", Icon::Coin, WithThousands(coins))
      .At(kTopRight, {-175, -112});
}

void PageIndicator::Show(int current, int count) {
  // Dots are added but not removed: going from 5 pages to 3 deactivates 2, which are used again
  // later. Every child is taken to be a dot with an Image.
  while (object().childCount() < count) {
    Box(object(), "Dot", otherColor, kRound).Sized({22, 22});
  }
  for (int page = 0; page < object().childCount(); ++page) {
    Object& dot = object().child(page).SetActive(page < count);
    dot.GetComponent<Image>()->color = page == current ? currentColor : otherColor;
  }
}

Widget<PageIndicator> PageDots(Object& parent, int count, int current) {
  const LayoutWidget row = Row(parent, "PageDots", 14).Centered({600, 30});
  row.Add<PageIndicator>().Show(current, count);
  return Widget<PageIndicator>(row);
}

}  // namespace dorvent::engine::ui
