/*
 * Checks how the manager picks a language, how texts are looked up and how labels, prebuilt words
 * and a debug button follow it. Tests start the manager through Boot, with a system language and
 * either the shipped files or small ones written inline. The log is captured throughout, since
 * some outcomes, such as the language detected or a missing key, are reported there.
 */
#include "core/localization/language_changer.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localization_ui_text.h"
#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

class LocalizationTest : public test::EngineTest {
 protected:
  // Sets the system language before the manager is built. A stored choice still wins over it, so
  // the result need not be in that language.
  LocalizationManager& Boot(std::string systemLanguage,
                            std::vector<LanguageFile> files = ReadLanguageFiles()) {
    device->facts().language = std::move(systemLanguage);
    Assemble([&] { NewObject("Localization").Add<LocalizationManager>().languageFiles = files; });
    return *LocalizationManager::Instance();
  }

  std::vector<std::string> logged;
  platform::LogListener listener{
      [this](auto, std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(LocalizationTest, FollowsTheSystemUntilALanguageIsChosen) {
  // The expected lines are compared whole, with their spelling and trailing space. Chinese is not
  // matched and falls back to English.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"sv", "INSTÄLLNINGAR", "This system is in Swedish. "},
      {"nl", "INSTELLINGEN", "This system is in duch. "},
      {"hr", "POSTAVKE", "This system is in SerboCroatian. "},
      {"zh", "SETTINGS", "This system is in English. Default "},
  };
  for (const auto& [code, title, line] : cases) {
    EXPECT_EQ(Boot(code).GetText("settings.title"), title);
    EXPECT_THAT(logged, testing::Contains(line));
  }
  // Following the system must not count as a choice, or a later change of the system language
  // would be ignored.
  EXPECT_FALSE(Prefs().HasKey("currentLanguageID"));

  LocalizationManager::Instance()->SetNewLanguageID(6);
  Relaunch();
  // The 6 stored before the relaunch beats the French system.
  EXPECT_EQ(Boot("fr").GetText("settings.title"), "AJUSTES");
}

TEST_F(LocalizationTest, SearchesEveryFileOfTheLanguageAndSkipsBrokenOnes) {
  const test::ExpectedError cut("cut.xml");
  const test::ExpectedError id("id.xml: ID is not an integer");
  const test::ExpectedError key("key.xml: <a> lacks the attribute key");
  // Five files claim French or fail to. In a.xml, K joins its nested text, "1" + "2" + " " + "3",
  // and the empty second K does not replace it. Play is lost with the truncated cut.xml and has to
  // come from b.xml, after the other broken files.
  const auto& manager = Boot(
      "fr",
      {{"a.xml",
        R"(<Language ID="1" LANG=""><a key="K">1<i>2</i> <i>3</i></a><b key="K"/></Language>)"},
       {"cut.xml", R"(<Language ID="1" LANG=""><a key="Play">)"},
       {"id.xml", R"(<Language ID="1x" LANG=""/>)"},
       {"key.xml", R"(<Language ID="1" LANG=""><a/></Language>)"},
       {"b.xml", R"(<Language ID="1" LANG=""><a key="Play">Jouer</a></Language>)"}});
  EXPECT_EQ(manager.GetText("K"), "12 3");
  EXPECT_EQ(manager.GetText("Play"), "Jouer");
  // Keys are case-sensitive, and a missing one comes back as its own text.
  EXPECT_EQ(manager.GetText("play"), "play");
  EXPECT_THAT(logged.back(), testing::HasSubstr("key \"play\" could not be found"));
}

TEST_F(LocalizationTest, WordsMadeBeforeTheManagerTakeItsLanguageAndArgumentsAreNotReread) {
  // There is no manager yet, so the text is English. The words keep their keys, not the result, so
  // both the outer and the nested one turn French after Boot.
  const ui::Words words = Localized("common.level", Localized("common.free"));
  EXPECT_EQ(words.text(), "LEVEL FREE");
  Boot("fr");
  EXPECT_EQ(words.text(), "NIVEAU GRATUIT");
  EXPECT_EQ(LocalizedString("common.level", 12), "NIVEAU 12");
  // Braces inside an argument stay as they are, though they look like placeholders.
  EXPECT_EQ(LocalizedString("common.level", "{0}{1}", 5), "NIVEAU {0}{1}");
}

TEST_F(LocalizationTest, ALabelAppendsItsOffsetValue) {
  Boot("de");
  const IntValue level("Level", 7);
  auto& label = NewObject("Label").Add<ui::Text>();
  auto& localizer = label.object().Add<LocalizationUIText>();
  localizer.key = "common.play";
  localizer.customValue = &level;
  localizer.includeCustomValue = localizer.customValueOffset = true;
  // Added to the value for display: 7 + 1 = 8.
  localizer.offset = 1;
  RunFrames();
  EXPECT_EQ(label.text(), "SPIELEN 8");
}

TEST_F(LocalizationTest, TheDebugButtonWrapsAfterTheLastLanguage) {
  const auto& manager = Boot("en");
  auto& changer = NewObject("Button").Add<LanguageChanger>();
  changer.languageNumber = changer.object().Add<ui::Text>();
  // 12 is the last ID. The first press applies this stored value itself, and the next one wraps to
  // 0.
  Values().languageID.Value = 12;
  changer.ChangeLanguage();
  EXPECT_EQ(manager.currentLanguageID, 12);
  EXPECT_EQ(changer.languageNumber->text(), "Lan 12");
  changer.ChangeLanguage();
  EXPECT_EQ(manager.currentLanguageID, 0);
}

}  // namespace
}  // namespace dorvent::core
