#include "core/coins/wallet.h"
#include "core/events/game_events.h"
#include "core/save/saving_test.h"
#include "core/values/game_values.h"
#include "engine/data/json.h"

namespace dorvent::core {
namespace {

std::string Document(const std::vector<std::pair<std::string, std::string>>& entries) {
  Json list = Json::Array();
  for (const auto& [name, data] : entries) {
    list.Append(Json::Object({{"name", name}, {"jsondata", data}}));
  }
  return Json::Object({{"saveDataHolders", list}}).Dump();
}

class DataCenterTest : public SavingTest {
 protected:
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
  level.Value = 99;

  Object& center = NewObject("DataCenter");
  center.Add<DataCenter>(SaveList{&level, &sound, &share, &nick, &items});
  center.DestroyNow();

  EXPECT_EQ(Prefs().GetInt("FRESHBUILD"), 1);
  EXPECT_EQ(Prefs().GetString("JsonData"),
            R"({"saveDataHolders":[)"
            R"({"name":"Level","jsondata":"{\"Name\":\"Level\",\"Value\":-4}"},)"
            R"({"name":"Sound","jsondata":"{\"Name\":\"Sound\",\"value\":true}"},)"
            R"({"name":"Share","jsondata":"{\"Name\":\"Share\",\"Value\":0.1}"},)"
            R"({"name":"Nick","jsondata":"{\"Name\":\"Nick\",\"Value\":\"a\\\"b\"}"},)"
            R"({"name":"UnlockedItems","jsondata":"[]"}]})");
}

TEST_F(DataCenterTest, LoadsByPositionAndComparesNamesOnlyAtEqualLengths) {
  const std::string one = R"({"Value":1})";
  const std::string two = R"({"Value":2})";
  const struct {
    std::string document;
    int first, second;
  } cases[] = {
      {Document({{"a", one}, {"B", two}}), -1, 2},
      {Document({{"B", one}}), 1, -1},
      {Document({{"X", one}, {"Y", two}, {"Z", "surplus"}}), 1, 2},
  };
  for (const auto& [document, first, second] : cases) {
    SCOPED_TRACE(document);
    StartFrom(document);
    IntValue a("A", -1);
    IntValue b("B", -1);
    NewObject("DataCenter").Add<DataCenter>(SaveList{&a, &b}).object().DestroyNow();
    EXPECT_EQ(a.Value, first);
    EXPECT_EQ(b.Value, second);
    EXPECT_EQ(Prefs().GetString("JsonData"), document);
  }
}

TEST_F(DataCenterTest, TheGamesListStillBeginsAsPlayersSavesDo) {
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

TEST_F(DataCenterTest, ASaveWhoseFirstRunFlagIsLostIsKeptBeforeTheReset) {
  const std::string text = Document({{"MainScore", R"({"Value":900})"}});
  Prefs().SetString("JsonData", text);
  LoadGameScene();
  EXPECT_EQ(Values().mainScore.Value, 0);
  EXPECT_EQ(Prefs().GetString("JsonData_Damaged"), text);
}

TEST_F(DataCenterTest, ASlotCarriesItsTextUntilAStoreIsBound) {
  LoadGameScene();
  Values().goldItems.SetMyData({"GoldItems", R"({"Value":5})"});
  QuitAndPlayAgain();
  QuitAndPlayAgain();

  auto& store = Provide(std::make_shared<IntValue>("GoldItems"));
  Values().goldItems.Bind(store);
  EXPECT_EQ(store.Value, 5);

  store.Value = 6;
  QuitAndPlayAgain();
  EXPECT_THAT(Values().goldItems.GetMyData().jsondata, testing::HasSubstr(":6}"));
}

}  // namespace
}  // namespace dorvent::core
