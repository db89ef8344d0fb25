/*
 * Builds the boot screen from scenery, targets, a tossed knife and a title, and returns its bar.
 * The knife moves by itself from the clock; the bar moves only when its caller sets a value, and
 * its label follows through the value callback.
 */
#include "core/boot/loader_screen.h"

#include <cmath>

#include "engine/ui/kit.h"

namespace dorvent::core {

namespace {

/// Over the game and its banner, but under the SDK's dialogues.
constexpr int kSortOrder = 30500;

/// Tosses the knife again and again, one turn to a hop, as a tap does in the game.
class Toss final : public ui::Element {
 private:
  static constexpr float kSeconds = 1.3f;
  static constexpr float kHeight = 110;

  // The resting place is read once, so a later move of the knife would be overwritten by Update.
  void OnStart() override { rest_ = rect().anchoredPosition(); }

  void Update() override {
    // Runs from 0 to 1 every 1.3 seconds, whatever the time scale.
    const float phase = Repeat(Time::UnscaledNow() / kSeconds, 1);
    // Eases the turn at both ends: a phase of 0.25 gives 0.156, or about 56 degrees.
    const float turned = phase * phase * (3 - 2 * phase);
    rect().SetAnchoredPosition(rest_ + Vec2(0, kHeight * std::sin(phase * kPi)));
    // A hop ends a full turn from where it began, at -400 instead of -40 degrees, so the loop
    // shows no jump.
    object().SetLocalRotation(Euler(0, 0, -40 - 360 * turned));
  }

  Vec2 rest_;
};

void AddScenery(Object& screen) {
  ui::Backdrop(screen).Colored(Color::Hex(0x2f9bff)).Gradient(Color::Hex(0xcdeefb));
  ui::Rays(screen, 2000, kWhite.WithAlpha(0.2f)).At({0, 40});
  ui::Glow(screen, 900).At({0, 40});

  const auto hill = [&](Vec2 top, float size, Color color) {
    ui::Box(screen, "Hill", color, ui::kRound).Pivot(ui::kTop).Sized(Vec2(size)).At(top);
  };
  hill({-520, -250}, 1500, Color::Hex(0xa4e9c0));
  hill({560, -280}, 1500, Color::Hex(0x94e5b0));
  hill({0, -400}, 3600, Color::Hex(0x6fdc8c));
}

void AddTarget(Object& screen, std::string model, Vec2 position, float size) {
  const auto shadow = ui::Box(screen, "Shadow", Color::Hex(0x4fc276), ui::kRound);
  // For a size of 230 the shadow is 172.5 wide and lies about 94 below the centre; the scale then
  // flattens it.
  shadow.Sized(Vec2(size * 0.75f)).At(position - Vec2(0, size * 0.41f));
  shadow.object().SetLocalScale({1, 0.28f, 1});
  ui::Picture(screen, "Target", ui::ModelPicture{std::move(model), {-12, 25, 0}}, size)
      .At(position);
}

}  // namespace

ui::Slider& BuildLoaderScreen() {
  const auto screen = ui::ScreenCanvas("LoaderScreen", kSortOrder, ui::Theme::MadeOver());
  AddScenery(screen);
  AddTarget(screen, "targets/apple", {-310, -400}, 230);
  AddTarget(screen, "targets/orange", {310, -410}, 210);
  AddTarget(screen, "targets/watermelon", {0, -370}, 380);
  ui::Picture(screen, "Knife", ui::ModelPicture{"knives/chef", {0, 90, 0}}, 520)
      .At({0, 70})
      .Add<Toss>();
  ui::Label(screen, "Title", "DORVENT", 172).Colored(ui::kGold).At({0, 610}).Rotated(4);

  const auto bar = ui::Bar(screen, "LoadingBar").Sized({760, 68}).At({0, -730});
  // The label is captured by itself, since the local `bar` ends with this function. A value of
  // 0.256 reads 26%.
  bar->onValueChanged.Add(*bar.label, [label = bar.label](float value) {
    label->SetText(fmt::format("{}%", RoundToInt(value * 100)));
  });
  return *bar;
}

}  // namespace dorvent::core
