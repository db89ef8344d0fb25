/*
 * Follows the save from the values in memory to the "JsonData" preference and back. A DataCenter
 * is handed a list of entries, resets them on a first run or loads them from the document, and
 * writes them out again. The tests mostly prepare the preferences, create a DataCenter and then
 * look at the values, the stored text and the warnings. Preferences outlast Relaunch, so cases in
 * a loop see what earlier ones left unless they delete it.
 */
#include "core/coins/wallet.h"
#include "core/events/game_events.h"
#include "core/save/saving_test.h"
#include "core/values/game_values.h"
#include "engine/data/json.h"
#include "platform/preference_database.h"
#include "platform/temporary_folder.h"
#include "support/warning_log.h"

namespace dorvent::core {
namespace {

// Each jsondata is a string that itself holds JSON, so its quotes come out escaped in the finished
// document.
std::string Document(const std::vector<std::pair<std::string, std::string>>& entries) {
  Json list = Json::Array();
  for (const auto& [name, data] : entries) {
    list.Append(Json::Object({{"name", name}, {"jsondata", data}}));
  }
  return Json::Object({{"saveDataHolders", list}}).Dump();
}

class DataCenterTest : public SavingTest {
 protected:
  // Marks the store as already used, so that the document loads without a warning about the flag.
  // Call it before the DataCenter is created.
  void StartFrom(std::string_view document) {
    Prefs().SetInt("FRESHBUILD", 1);
    Prefs().SetString("JsonData", document);
  }
};

TEST_F(DataCenterTest, TheFirstRunResetsAndWritesTheDocumentInItsExactForm) {
  IntValue level("Level", -4);
  BoolValue sound("Sound", true);
  FloatValue share("Share", 0.1f);
  StringValue nick("Nick", "a\"b");
  SaveSlot items("UnlockedItems", "[]");
  // The first run puts values back to their defaults, so -4 and not 99 has to reach the document.
  level.Value = 99;

  Object& center = NewObject("DataCenter");
  center.Add<DataCenter>(SaveList{&level, &sound, &share, &nick, &items});
  center.DestroyNow();

  EXPECT_EQ(Prefs().GetInt("FRESHBUILD"), 1);
  // The text is compared byte for byte: a bool writes "value" in lower case where the other types
  // write "Value", 0.1f is written as 0.1, and a slot passes its text on as it is, without a Name
  // around it.
  EXPECT_EQ(Prefs().GetString("JsonData"),
            R"({"saveDataHolders":[)"
            R"({"name":"Level","jsondata":"{\"Name\":\"Level\",\"Value\":-4}"},)"
            R"({"name":"Sound","jsondata":"{\"Name\":\"Sound\",\"value\":true}"},)"
            R"({"name":"Share","jsondata":"{\"Name\":\"Share\",\"Value\":0.1}"},)"
            R"({"name":"Nick","jsondata":"{\"Name\":\"Nick\",\"Value\":\"a\\\"b\"}"},)"
            R"({"name":"UnlockedItems","jsondata":"[]"}]})");
}

TEST_F(DataCenterTest, EntriesAreMatchedByNameWhereTheirPositionsDisagree) {
  const auto value = [](int number) { return fmt::format(R"({{"Value":{}}})", number); };
  const std::string knives = "[1,3]";
  const std::string parts = "[101]";
  // The documents are loaded into the list A, B, C, UnlockedItems, D, UnlockedItems. Two slots
  // share a name, so their place among the neighbours tells them apart: a lone UnlockedItems after
  // D belongs to the second slot, and the first is reported missing. Entries absent after the last
  // one matched, such as C and D in the first case, keep their defaults without a warning. Null, a
  // missing Value and a number in quotes are refused.
  const struct {
    std::string document;
    std::vector<int> numbers;  // A to D
    std::string knives, parts;
    std::vector<std::string> warnings;
  } cases[] = {
      // An older document, shorter and in the same order.
      {Document({{"A", value(1)}, {"B", value(2)}}), {1, 2, -1, -1}, "[]", "[]", {}},
      {Document({{"A", value(1)},
                 {"C", value(3)},
                 {"UnlockedItems", knives},
                 {"D", value(4)},
                 {"UnlockedItems", parts}}),
       {1, -1, 3, 4},
       knives,
       parts,
       {R"("B" is missing)"}},
      {Document({{"A", value(1)},
                 {"B", value(2)},
                 {"C", value(3)},
                 {"D", value(4)},
                 {"UnlockedItems", parts}}),
       {1, 2, 3, 4},
       "[]",
       parts,
       {R"(the first "UnlockedItems" is missing)"}},
      {Document({{"C", value(3)}, {"B", value(2)}, {"A", value(1)}}),
       {1, 2, 3, -1},
       "[]",
       "[]",
       {}},
      {Document({{"A", value(1)},
                 {"Bee", value(2)},
                 {"C", value(3)},
                 {"UnlockedItems", knives},
                 {"D", value(4)},
                 {"UnlockedItems", parts},
                 {"UnlockedItems", "[7]"}}),
       {1, -1, 3, 4},
       knives,
       parts,
       {R"("Bee", at 2 of 7, matches nothing)", R"("UnlockedItems", at 7 of 7, matches nothing)",
        R"("B" is missing)"}},
      {Document({{"A", R"({"Value":null})"}, {"B", "{}"}, {"C", R"({"Value":"3"})"}}),
       {-1, -1, -1, -1},
       "[]",
       "[]",
       {R"("A" cannot be read)", R"("B" cannot be read)", R"("C" cannot be read)"}},
  };
  for (const auto& [document, numbers, knivesLoaded, partsLoaded, warned] : cases) {
    SCOPED_TRACE(document);
    Relaunch();
    StartFrom(document);
    IntValue a("A", -1);
    IntValue b("B", -1);
    IntValue c("C", -1);
    IntValue d("D", -1);
    SaveSlot knivesSlot("UnlockedItems", "[]");
    SaveSlot partsSlot("UnlockedItems", "[]");
    const test::WarningLog warnings;
    // The list points at the local values above, so the object is destroyed at once, while they
    // still exist.
    NewObject("DataCenter")
        .Add<DataCenter>(SaveList{&a, &b, &c, &knivesSlot, &d, &partsSlot})
        .object()
        .DestroyNow();
    EXPECT_THAT((std::vector{a.Value, b.Value, c.Value, d.Value}),
                testing::ElementsAreArray(numbers));
    EXPECT_EQ(knivesSlot.GetMyData().jsondata, knivesLoaded);
    EXPECT_EQ(partsSlot.GetMyData().jsondata, partsLoaded);
    std::vector<testing::Matcher<std::string>> lines;
    for (const std::string& line : warned) {
      lines.push_back(testing::HasSubstr(line));
    }
    // A document that caused a warning is also kept whole, which adds one last line. The pattern
    // leaves the key's closing quote off because later cases get a numbered key.
    if (!lines.empty()) lines.push_back(testing::HasSubstr("kept under \"JsonData_Damaged"));
    EXPECT_THAT(warnings.lines, testing::ElementsAreArray(lines));
  }
}

TEST_F(DataCenterTest, TheGamesListStillBeginsAsPlayersSavesDo) {
  // Names may be added after these, but moving or removing one fails the test. The space at the
  // end stops a longer name from passing for AllItemsUnlocked.
  const std::string shipped =
      "MainScore PlayerLevel LevelSeed CurrentWorld SoundOn VibrationOn SelectedKnife "
      "UnlockedItems GoldItems CurrentBonusLevel LastMapLevel LastAppleLevel CurrencyKeys "
      "LastLevelKeyPickedUp CurrentlyUnlockedKnife KnifeUnlockProgress AllItemsUnlocked ";
  std::string names;
  for (const ISaveDataHolderJson* entry : GameSaveList()) {
    EXPECT_NE(entry, &Values().WorldChangeValue);
    names += entry->GetMyData().name + " ";
  }
  EXPECT_THAT(names, testing::StartsWith(shipped));
}

TEST_F(DataCenterTest, ValuesSurviveAQuitAndAKillAfterARequestOrAPause) {
  LoadGameScene();
  Values().playerLevel.SetMyValue(1);
  Values().soundOn.SetMyValue(false);
  QuitAndPlayAgain();
  EXPECT_EQ(Values().playerLevel.Value, 1);
  EXPECT_FALSE(Values().soundOn.Value);

  // KillAndPlayAgain puts back the preferences as they stood before the shutdown, so 2 survives
  // only if the request itself had written it. The pause below is tested in the same way.
  Values().playerLevel.SetMyValue(2);
  Events().OnTriggerSave.RaiseEmpty();
  KillAndPlayAgain();
  EXPECT_EQ(Values().playerLevel.Value, 2);

  Values().playerLevel.SetMyValue(3);
  engine->SetPaused(true);
  KillAndPlayAgain();
  EXPECT_EQ(Values().playerLevel.Value, 3);
}

TEST_F(DataCenterTest, EveryDamagedTextIsKeptBeforeTheNextSaveReplacesIt) {
  const std::string halfGood =
      Document({{"MainScore", R"({"Value":"many"})"}, {"PlayerLevel", R"({"Value":12})"}});
  // The first damaged text takes the plain key and a different one takes the next number, while a
  // repeated text reuses its copy instead of filling another key. Text that parses counts as
  // damaged too if a value in it is refused, here a score of -7 or "many". In the last case the
  // good half still loads, giving level 12.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"saveDataHolders":[{"na)", "JsonData_Damaged"},
      {"[1,2]", "JsonData_Damaged_2"},
      {"[1,2]", "JsonData_Damaged_2"},
      {Document({{"MainScore", R"({"Value":-7})"}}), "JsonData_Damaged_3"},
      {halfGood, "JsonData_Damaged_4"},
  };
  for (const auto& [text, key] : cases) {
    Relaunch();
    StartFrom(text);
    LoadGameScene();
    Events().OnTriggerSave.RaiseEmpty();
    EXPECT_EQ(Prefs().GetString(key), text);
    EXPECT_NE(Prefs().GetString("JsonData"), text);
  }
  EXPECT_EQ(Values().playerLevel.Value, 12);
}

TEST_F(DataCenterTest, ASaveThatLoadsIsLoadedWhateverItsFirstRunFlagSays) {
  // No flag at all, a 0, a text, a float and a 2: none of them is the int 1 that is expected, and
  // each is replaced by it.
  const std::optional<platform::Preference> flags[] = {std::nullopt, 0, "1", 1.5f, 2};
  // Grows with each pass, from 901 to 905, so a value left over from the pass before cannot
  // satisfy the check.
  int coins = 900;
  for (const auto& flag : flags) {
    SCOPED_TRACE(coins);
    Relaunch();
    Prefs().DeleteAll();
    if (flag) Prefs().Set("FRESHBUILD", *flag);
    Prefs().SetString("JsonData",
                      Document({{"MainScore", fmt::format(R"({{"Value":{}}})", ++coins)}}));
    const test::WarningLog warnings;
    LoadGameScene();
    EXPECT_EQ(Values().mainScore.Value, coins);
    EXPECT_THAT(warnings.lines, testing::ElementsAre(testing::HasSubstr("FRESHBUILD")));
    EXPECT_FALSE(Prefs().HasKey("JsonData_Damaged"));
    EXPECT_EQ(Prefs().all().at("FRESHBUILD"), platform::Preference(1));
  }

  // A first run that finds text it cannot read keeps it, and starts afresh.
  Relaunch();
  Prefs().DeleteAll();
  Prefs().SetString("JsonData", R"({"saveDataHolders":[{"na)");
  LoadGameScene();
  EXPECT_EQ(Values().mainScore.Value, 0);
  EXPECT_EQ(Prefs().GetString("JsonData_Damaged"), R"({"saveDataHolders":[{"na)");
  EXPECT_EQ(Prefs().GetInt("FRESHBUILD"), 1);
}

TEST_F(DataCenterTest, AStoreWhoseSaveCannotBeLoadedGivesWayToTheLastGoodCopy) {
  const platform::TemporaryFolder folder;
  // The engine goes before the device it runs on. The new device opens the same folder and is
  // given DataCenter's check, with which it can judge the store.
  const auto reopen = [&] {
    engine.reset();
    device = std::make_shared<platform::Device>(platform::Device::Kind::Simulated, folder.path(),
                                                DataCenter::WhyStoreCannotBeLoaded);
    engine.emplace();
    UseDevice(device);
  };
  reopen();
  LoadGameScene();
  Values().playerLevel.SetMyValue(7);
  // A key the document knows nothing of shows that the whole store comes back, not just the save.
  Prefs().SetString("Corvane_Receipts", "bundle");
  Events().OnTriggerSave.RaiseEmpty();
  // Both are released before the loop opens the database file directly.
  engine.reset();
  device.reset();

  using platform::PreferenceChanges;
  // Cut-off text, a number in place of text, no document, and a store that has lost its flag as
  // well. The last looks like a first run but must still be restored and not reset.
  const PreferenceChanges spoilings[] = {
      {{"JsonData", R"({"saveDataHolders":[{"na)"}},
      {{"JsonData", 5}},
      {{"JsonData", std::nullopt}},
      {{"JsonData", std::nullopt},
       {"FRESHBUILD", std::nullopt},
       {"Corvane_Receipts", std::nullopt}},
  };
  for (const PreferenceChanges& spoiling : spoilings) {
    SCOPED_TRACE(spoiling.size());
    platform::PreferenceDatabase(folder.path() / "preferences.db",
                                 platform::PreferenceDatabase::Access::Journalled)
        .Apply(spoiling);
    const test::WarningLog warnings;
    reopen();
    LoadGameScene();
    EXPECT_EQ(Values().playerLevel.Value, 7);
    EXPECT_EQ(Prefs().GetString("Corvane_Receipts"), "bundle");
    EXPECT_THAT(warnings.lines, testing::ElementsAre(testing::HasSubstr("set aside"),
                                                     testing::HasSubstr("restored")));
    // Ends the pass with a good save, so that the next spoiling starts from a store that loads.
    Values().playerLevel.SetMyValue(7);
    Events().OnTriggerSave.RaiseEmpty();
    engine.reset();
    device.reset();
  }
}

TEST_F(DataCenterTest, ASlotCarriesItsTextUntilAStoreIsBound) {
  LoadGameScene();
  Values().goldItems.SetMyData({"GoldItems", R"({"Value":5})"});
  // Two restarts, because the text must survive being loaded and written again while no store is
  // bound.
  QuitAndPlayAgain();
  QuitAndPlayAgain();

  auto& store = Provide(std::make_shared<IntValue>("GoldItems"));
  Values().goldItems.Bind(store);
  // Binding hands the carried text to the store. From then on the slot takes its text from the
  // store, so the 6 set below is what gets saved.
  EXPECT_EQ(store.Value, 5);

  store.Value = 6;
  QuitAndPlayAgain();
  EXPECT_THAT(Values().goldItems.GetMyData().jsondata, testing::HasSubstr(":6}"));
}

}  // namespace
}  // namespace dorvent::core
