/*
 * Presses, drags and types on a small interface and compares the outcome with what Look reports as
 * visible. The constructor calls Build, which puts a button inside a holder on a canvas; touches
 * go in through the shared Touch and come out as clicks and overInterface. Touch points and canvas
 * positions differ in origin and scale: At({0, 400}) lies 200 touch units above the middle, at y
 * 680.
 */
#include "engine/ui/kit.h"
#include "engine/ui/sight.h"
#include "support/engine_test.h"

namespace dorvent {
namespace {

using testing::ElementsAre;

const Vec2 kMiddle{270, 480};

/// A button in the middle of the screen, inside a holder, inside a canvas.
class UiInput : public test::EngineTest {
 protected:
  UiInput() { Build(); }

  void Build() {
    screen = ui::ScreenCanvas("Screen", 10);
    holder = ui::Node(screen, "Holder");
    button = ui::TextButton(holder, "Go", "GO").At({0, 0}).OnClick([this] { ++clicks; });
    Shared<Touch>().OnFingerDown.Add(
        [this](const Finger& finger) { overInterface = finger.startedOverInterface; });
  }

  // Makes frames + 1 moves, one per frame: the first stays at from, the last is exactly at to.
  // Speed is thus the distance divided by frames.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Shared<Touch>().Press(0, from);
    for (int frame = 0; frame <= frames; ++frame) {
      Shared<Touch>().Move(0, Lerp(from, to, static_cast<float>(frame) / frames));
      RunFrames();
    }
    Shared<Touch>().Release(0);
    RunFrames();
  }

  // Build replaces these.
  ui::CanvasWidget screen{NewObject("Unbuilt")};
  ui::Widget<> holder{screen.object()};
  ui::ButtonWidget button{screen.object()};
  int clicks = 0;
  bool overInterface = false;
};

TEST_F(UiInput, FingersAndSightAgreeOnWhatCanBePressed) {
  const struct {
    const char* change;
    Action make;
    bool clickable;
    bool overInterface;
    bool readable;
  } cases[] = {
      {"none", [] {}, true, true, true},
      {"under a label", [&] { ui::Label(screen, "Over", "text"); }, true, true, true},
      {"turned", [&] { holder.Rotated(70); }, true, true, true},
      {"over a dimmer", [&] { ui::Dimmer(ui::ScreenCanvas("Lower", 9)); }, true, true, true},
      {"under a later dimmer", [&] { ui::Dimmer(ui::ScreenCanvas("Equal", 10)); }, false, true,
       false},
      {"under a nested order",
       [&] {
         // As first sibling the dimmer would lie below the button; its order of 11 is what lifts
         // it above.
         ui::Dimmer(ui::ScreenCanvas(screen, "Up", 11)).object().parent()->SetSiblingIndex(0);
       },
       false, true, false},
      {"under a clear blocker", [&] { ui::Dimmer(screen, 0); }, false, true, true},
      {"not interactable", [&] { button.Interactable(false); }, false, true, true},
      {"component disabled", [&] { button->SetEnabled(false); }, false, true, true},
      {"group not interactable", [&] { holder.Add<ui::Group>().interactable = false; }, false, true,
       true},
      {"group lets through", [&] { holder.Add<ui::Group>().blocksInput = false; }, false, false,
       true},
      {"transparent", [&] { holder.Faded(0); }, false, false, false},
      {"scale 0", [&] { holder.object().SetLocalScale({0, 1, 1}); }, false, false, false},
      {"inactive", [&] { holder.Hidden(); }, false, false, false},
      {"canvas disabled", [&] { screen.Disabled(); }, false, false, false},
      {"outer canvas disabled",
       [&] {
         holder.Add<ui::Canvas>().sortOrder = 20;
         screen.Disabled();
       },
       false, false, false},
      {"off the screen", [&] { holder.At({2000, 0}); }, false, false, false},
      {"masked",
       [&] {
         // The masked holder spans 300 to 500 in height while the button goes back to the middle,
         // 400 below, outside the mask.
         holder.At({0, 400}).Sized({600, 200}).Add<ui::Mask>();
         button.At({0, -400});
       },
       false, false, false},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.change);
    // Each case starts from a new engine, so that the changes do not add up.
    Relaunch();
    Build();
    clicks = 0;
    expected.make();
    const ui::Sight sight = ui::Look();
    Tap(kMiddle);
    EXPECT_EQ(clicks, expected.clickable);
    EXPECT_EQ(overInterface, expected.overInterface);
    EXPECT_EQ(sight.FindButton("Go") != nullptr, expected.clickable);
    EXPECT_EQ(sight.ShowsText("GO"), expected.readable);
  }
}

TEST_F(UiInput, ADimUnderAPopupThatGrowsInCoversTheWholeScreenAndDeepensWithIt) {
  ui::TextButton(holder, "Corner", "CORNER").At({-360, 760}).OnClick([this] { ++clicks; });
  const Vec2 cornerPoint = ui::Look().FindButton("Corner")->tapPoint;
  const auto popup = ui::Node(ui::ScreenCanvas("Popup", 11), "Popup");
  ui::Dimmer(popup, 0.8f);
  for (const float scale : {0.0f, 0.3f, 1.0f}) {
    SCOPED_TRACE(scale);
    // At 0.3 a dim that shrank with its popup would miss the corner, so a blocked tap shows that
    // it still spans the screen.
    popup.object().SetLocalScale(Vec3(scale));
    clicks = 0;
    Tap(cornerPoint);
    // Nothing is dimmed yet at 0, and the dim covers the corner as soon as it shows at all.
    EXPECT_EQ(clicks, scale == 0);
    EXPECT_EQ(ui::Look().FindButton("Corner") != nullptr, scale == 0);
  }
}

TEST_F(UiInput, AHalfCoveredButtonIsFoundByItsTextAndTappedWhereItShows) {
  button.label->SetText(ui::WithPrice("<color=red>BUY</color>", 12500));
  // The clear cover spans -300 to 100 and keeps fingers from the button's centre, so tapPoint must
  // lie in the part to its right.
  ui::Box(screen, "Cover", kClear).At({-100, 0}).Sized({400, 400}).Blocking();
  const ui::Sight sight = ui::Look();
  ASSERT_TRUE(sight.FindButton("BUY 12,500"));
  Tap(sight.FindButton("BUY 12,500")->tapPoint);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, APressEndsInAClickOnlyIfTheSameFingerLiftsOverIt) {
  std::vector<std::string> heard;
  button->onPress.Add([&] { heard.push_back("press"); });
  button->onRelease.Add([&] { heard.push_back("release"); });
  Shared<ui::ButtonHooks>().onAnyClick.Add([&] { heard.push_back("sound"); });
  // Leaving the button ends in a release without a click; the drag back starts outside and is not
  // heard at all.
  Drag(kMiddle, {270, 800});
  Drag({270, 800}, kMiddle);
  EXPECT_THAT(heard, ElementsAre("press", "release"));

  heard.clear();
  Touch& touch = Shared<Touch>();
  touch.Press(1, kMiddle);
  // The second finger finds the button taken: neither its press nor its release is heard.
  touch.Press(2, kMiddle);
  touch.Release(2);
  touch.Release(1);
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("press", "release", "sound"));
  EXPECT_EQ(clicks, 1);

  touch.Press(1, kMiddle);
  RunFrames();
  // Pausing with the finger still down drops the press, so no click comes from it.
  engine->SetPaused(true);
  engine->SetPaused(false);
  RunFrames();
  EXPECT_EQ(clicks, 1);

  // A click made by code counts even on a hidden button that takes no touches.
  button.Interactable(false).Hidden()->Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiInput, AButtonMayDestroyItselfWhileItIsPressed) {
  button->onPress.Add([&] { holder.object().DestroyNow(); });
  Drag(kMiddle, {280, 600});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiInput, ADragScrollsAListWithoutClickingAndItSpringsBackFromItsEnd) {
  const auto list = ui::ScrollColumn(screen, "List", 0).Centered({600, 624});
  std::vector<int> picked;
  for (int i = 0; i < 10; ++i) {
    ui::TextButton(list.content, "Item", "").Sized({500, 200}).OnClick([&, i] {
      picked.push_back(i);
    });
  }
  EXPECT_EQ(list->position().y, 1);
  // A move of 4 is still a click and picks item 1; one of 40 scrolls and picks nothing.
  Drag(kMiddle, kMiddle + Vec2(0, 4));
  Drag(kMiddle, kMiddle + Vec2(0, 40));
  const float released = list->position().y;
  RunSeconds(0.3);
  EXPECT_LT(list->position().y, released) << "It is flung on";

  Drag(kMiddle, {270, 5000});
  RunSeconds(2);
  // 1400 is the end of the scroll. The middle of the 624 high list then looks at 1400 + 312 = 1712
  // down the content, in the item with index 8.
  EXPECT_FLOAT_EQ(list.content.rect().anchoredPosition().y, 1400);
  Tap(kMiddle);
  list->CenterOn(ui::RectOf(list.content.object().child(4)));
  Tap(kMiddle);
  list->SetVerticalPosition(1);
  Tap(kMiddle);
  EXPECT_THAT(picked, ElementsAre(1, 8, 4, 1));
}

TEST_F(UiInput, SlidersFollowAFingerAndBarsDoNot) {
  const auto slider = ui::SliderBar(screen, "Slider").At({0, 400});
  const auto bar = ui::Bar(screen, "Bar").At({0, -400});
  Drag({150, 680}, {345, 900});
  // The slider goes on following the finger's x after the finger has left it upwards.
  EXPECT_NEAR(slider->value(), 0.75f, 0.001f);
  Tap({345, 280});
  EXPECT_EQ(bar->value(), 0);
  EXPECT_FALSE(overInterface);
}

TEST_F(UiInput, AFieldTakesWholeCharactersUntilATapElsewhere) {
  const auto field = ui::InputBox(screen, "Name").At({0, 400});
  std::vector<std::string> entered;
  field->onEndEdit.Add([&](const std::string& text) { entered.push_back(text); });
  // The limit counts bytes: the newline is dropped, a and two é make 5, and 日 with 3 more no
  // longer fits. Backspace then removes a whole é.
  field->maxLength = 6;
  Tap({270, 680});
  ui::TextField::Focused()->Type("a\néé日");
  ui::TextField::Focused()->Backspace();
  Tap({10, 10});
  EXPECT_FALSE(ui::TextField::Focused());

  field->SetText("");
  field->wholeNumber = true;
  field->Focus();
  // A minus is taken only at the front and x not at all; hiding the field then ends the edit like
  // a tap elsewhere.
  field->Type("-1x-2");
  field.Hidden();
  EXPECT_THAT(entered, ElementsAre("aé", "-12"));
}

TEST_F(UiInput, LabelsFollowTheLanguage) {
  std::string translation = "UNLOCK";
  button.label->SetText(ui::WithPrice(ui::Words([&] { return translation; }), -1000));
  EXPECT_TRUE(ui::Look().ShowsText("UNLOCK -1,000"));
  translation = "解除";
  // Has the label ask the function for its words again; the price set beside them stays.
  ui::RefreshWords();
  EXPECT_TRUE(ui::Look().ShowsText("解除 -1,000"));
}

}  // namespace
}  // namespace dorvent
