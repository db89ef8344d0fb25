/*
 * Builds the two full-screen placeholder adverts on a canvas that the caller supplies. Both start
 * from one poster and add a single button that reports through `close`: true from the
 * interstitial, false from the video's skip button. The video also gets a bar that a component
 * fills frame by frame; a full bar ends nothing here, so that is left to whoever opened the
 * screen.
 */
#include "corvane/screens/parts.h"

namespace dorvent::corvane {
namespace {

/// Fills a bar over that much unscaled time.
class Playback final : public Component {
 public:
  Playback(Handle<ui::Slider> bar, float seconds) : bar_(bar), seconds_(seconds) {}

 private:
  void Update() override {
    // Unscaled time keeps the bar moving while the game's time scale is 0. With 6 seconds to play,
    // 1.5 seconds in give 0.25. The sum is not capped here, so it passes 1 if the screen stays
    // open longer.
    played_ += Time::UnscaledDelta();
    bar_->SetValue(played_ / seconds_);
  }

  Handle<ui::Slider> bar_;
  float seconds_;
  float played_ = 0;
};

void BuildPoster(Object& screen, ui::Sprite picture, std::string_view title, std::string_view line,
                 std::string_view placement) {
  AdvertCard(screen, 0).Blocking()->bleeds = true;
  ui::Rays(screen, 1300, kWhite.WithAlpha(0.07f)).At({0, 260});
  ui::Glow(screen, 760, kWhite.WithAlpha(0.25f)).At({0, 260});
  ui::Picture(screen, "Picture", std::move(picture), 380).At({0, 260}).Bobbing();
  ui::Label(screen, "Title", title, 112).At({0, -90});
  ui::Label(screen, "Line", line, 46).Plain(ui::kMist).At({0, -205});

  ui::Chip(screen, "Sdk", "PLACEHOLDER", ui::kSlate.WithAlpha(0.35f))
      .Sized({340, 72})
      .At(ui::kTopLeft, {220, -100});
  // Without a placement there is no label, rather than a bare "Placement: ". Anything added below
  // this return is left out in that case too.
  if (placement.empty()) return;
  ui::Label(screen, "Placement", fmt::format("Placement: {}", placement), 34)
      .Plain(ui::kSlate)
      .At(ui::kBottom, {0, 90});
}

}  // namespace

void BuildInterstitial(Object& screen, std::string_view placement, ModalScreen::Ending close) {
  BuildPoster(screen, "📣", "TEST ADVERT", "A real advert would be shown here.", placement);
  Ends(ui::TextButton(screen, "CloseAd", "CLOSE").At({0, -480}), close, true);
}

void BuildRewardedVideo(Object& screen, std::string_view placement, float seconds,
                        ModalScreen::Ending close) {
  BuildPoster(screen, "🎁", "TEST VIDEO", "Your reward comes when the bar is full.", placement);
  const auto bar = ui::Bar(screen, "Progress", ui::kAmber).Sized({760, 60}).At({0, -380}).Value(0);
  bar.track->color = kWhite.WithAlpha(0.18f);
  screen.Add<Playback>(bar, seconds);
  // Far from where a thumb that is still tapping would land.
  const auto skip = ui::TextButton(screen, "SkipVideo", "SKIP", ui::kSlate);
  Ends(skip.Sized({230, 104}).At(ui::kTopRight, {-165, -100}), close, false);
}

}  // namespace dorvent::corvane
