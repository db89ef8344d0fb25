/*
 * Plays single views and a sequence of them on a canvas, and checks when their promises resolve
 * against how far the tweens have come. A view resolves before its tween ends, which lets a
 * sequence overlap its pieces.
 */
#include "core/animation_views/animation_sequence_controller.h"
#include "core/animation_views/fade_animation_view.h"
#include "core/animation_views/move_animation_view.h"
#include "core/animation_views/ui_scale_animation_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

class AnimationViewsTest : public test::EngineTest {
 protected:
  template <class View>
  View& AddView() {
    View& view = canvas.AddChild("Piece").Add<View>();
    view.duration = 0.5f;
    return view;
  }

  Object& canvas = NewObject("Screen").Add<ui::Canvas>().object();
};

TEST_F(AnimationViewsTest, AViewResolvesEarlyAndReturnsToWhatWasAuthored) {
  auto& fade = AddView<FadeAnimationView>();
  ui::Text& label = fade.object().Add<ui::Text>();
  label.color.a = 0.6f;
  fade.Rewind();
  EXPECT_EQ(label.color.a, 0);

  const Promise replaced = fade.Play(false, false);
  const Promise shown = fade.Play(false, true);
  // The promise resolves between frames 23 and 25, while the tween runs on to about frame 30.
  RunFrames(23);
  EXPECT_TRUE(shown.pending());
  RunFrames(2);
  EXPECT_TRUE(shown.resolved());
  EXPECT_TRUE(IsTweening(fade));
  RunFrames(5);
  EXPECT_EQ(label.color.a, 0.6f);
  // A play that another one replaces never resolves, even when the later tween has ended.
  EXPECT_TRUE(replaced.pending());

  fade.Play(true, false).Then([&] { fade.Rewind(); });
  RunSeconds(0.45);
  EXPECT_FALSE(fade.object().active());
  EXPECT_EQ(label.color.a, 0) << "the tail of the tween must not undo the rewind";
}

TEST_F(AnimationViewsTest, ASequencePlaysInOrderAndCanBeTurnedRoundHalfWay) {
  auto& slide = AddView<MoveAnimationView>();
  auto& grow = AddView<UiScaleAnimationView>();
  const ui::Rect& slid = ui::RectOf(slide.object());
  auto& controller = canvas.Add<AnimationSequenceController>();
  // With no sequence given yet there is nothing to wait for.
  EXPECT_TRUE(controller.Play(true).resolved());

  const Promise shown = controller.Play({slide, grow});
  EXPECT_FLOAT_EQ(slid.anchoredPosition().x, -1080);
  // The slide has not resolved yet, so the second view still waits at scale 0.
  RunSeconds(0.35);
  EXPECT_EQ(grow.object().localScale(), Vec3(0));
  RunSeconds(0.6);
  EXPECT_TRUE(shown.resolved());
  EXPECT_EQ(grow.object().localScale(), Vec3(1));

  controller.Play(true);
  RunSeconds(0.2);
  // Turned round after 0.2 s, the hide still takes the time of both views: pending after 0.7 s,
  // resolved after 1 s.
  const Promise hidden = controller.Play(false);
  RunSeconds(0.7);
  EXPECT_TRUE(hidden.pending());
  RunSeconds(0.3);
  EXPECT_TRUE(hidden.resolved());
  EXPECT_EQ(grow.object().localScale(), Vec3(0));
  EXPECT_FLOAT_EQ(slid.anchoredPosition().x, -1080);
}

}  // namespace
}  // namespace dorvent::core
