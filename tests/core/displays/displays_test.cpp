/*
 * Checks how a label follows a number and how a warning times itself out. The fixture shares one
 * score value and one label; a writer joins them, so a change to the score shows up in the label's
 * text. The warning test reuses the same label object as its notice.
 */
#include "core/displays/warning_pop_up.h"
#include "core/displays/write_ui_scriptable.h"
#include "core/values/game_values.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

class DisplaysTest : public test::EngineTest {
 protected:
  IntValue& score = Values().inGameScore;
  ui::Text& label = NewObject("Label").Add<ui::Text>();
};

TEST_F(DisplaysTest, AWriterFollowsItsValueOnlyWhileEnabled) {
  auto& writer = label.object().Add<WriteUIScriptable>(label, score, "+");
  int changes = 0;
  writer.OnValueChanged.Add([&] { ++changes; });
  writer.SetMeUp();
  score.Add(8);
  EXPECT_EQ(label.text(), "+8");

  writer.SetEnabled(false);
  score.Add(1);
  EXPECT_EQ(label.text(), "+8");
  // The score is 9 by now, so switching on shows 9 + 1 = 10. This refresh raises no
  // OnValueChanged: the count stays at 1.
  writer.offsetValue = 1;
  writer.SetEnabled(true);
  EXPECT_EQ(label.text(), "+10");
  EXPECT_EQ(changes, 1);
}

TEST_F(DisplaysTest, ACountGoesUpInFivesToTheFirstStepPastTheValue) {
  auto& writer = label.object().Add<WriteUIScriptable>(label, score, "+");
  std::vector<std::string> shown;
  writer.OnValueUpdated.Add([&] { shown.push_back(label.text()); });
  writer.animateValueChage = true;
  score.SetMyValue(12);
  RunSeconds(0.5);
  // 12 lies between two steps, so the last text is 15. The "+" does not appear while counting.
  EXPECT_THAT(shown, testing::ElementsAre("5", "10", "15"));
}

TEST_F(DisplaysTest, AWarningThatIsShownAgainKeepsItsTime) {
  Object& notice = label.object();
  notice.Add<WarningPopUp>();
  RunSeconds(1);
  notice.SetActive(false).SetActive(true);
  EXPECT_EQ(notice.localScale().x, 1);
  // The second before the switch still counts: 1 + 0.65 s in all must be enough for the notice to
  // go.
  RunSeconds(0.65);
  EXPECT_FALSE(notice.active());
}

}  // namespace
}  // namespace dorvent::core
