/*
 * Sends events through Corvane and reads the analytics files back, to check their size limit,
 * their newest line and the effect of consent.
 */
#include "platform/temporary_folder.h"
#include "sdk_test.h"

namespace dorvent::corvane {
namespace {

class AnalyticsTest : public SdkTest {
 protected:
  Json LastLine() {
    const std::string text = device->files().Read(Analytics::kFile).value();
    // The file ends in a newline, so the search begins just before it. If there is no earlier one,
    // npos + 1 wraps to 0 and the whole text is the line.
    return Json::Parse(text.substr(text.rfind('\n', text.size() - 2) + 1), "analytics");
  }

  platform::TemporaryFolder folder;
};

TEST_F(AnalyticsTest, FilesStayBoundedAndKeepTheLatestEvents) {
  device = std::make_shared<platform::Device>(platform::Device::Kind::Simulated, folder.path());
  Relaunch();
  // A hundred events of over 9000 bytes each come to more than 900,000 bytes.
  for (int number = 1; number <= 100; ++number) {
    Corvane::TrackCustomEvent(
        "big", Json::Object({{"n", number}, {"x", std::string(9000, 'x')}}), {},
        {AnalyticsProvider::GameAnalytics, AnalyticsProvider::OstrelAnalytics});
  }
  for (const std::string_view file : {Analytics::kFile, Analytics::kOlderFile}) {
    EXPECT_LE(std::filesystem::file_size(folder.path() / file), Analytics::kFileLimit);
  }
  EXPECT_EQ(LastLine()["properties"]["n"].As<int>(), 100);
  EXPECT_EQ(LastLine()["providers"].Dump(), "[1,0]");
}

TEST_F(AnalyticsTest, DecliningConsentStopsTheRecordButNotTheCountOfGames) {
  Corvane::OnGameStarted("0");
  Corvane::ShowGDPRSettings();
  Click("DeclineConsent");
  Relaunch();
  Corvane::OnGameStarted("1");
  // The refusal outlasts the restart: the game "1" is counted but leaves no line, so "0" is still
  // the last.
  EXPECT_EQ(LastLine()["properties"]["level_number"].As<std::string>(), "0");
  EXPECT_EQ(Corvane::GamesPlayed(), 2);

  Corvane::ShowGDPRSettings();
  Click("AcceptConsent");
  Corvane::OnGameFinished(true, 40, "1");
  EXPECT_EQ(LastLine()["name"].As<std::string>(), "game_finish");
}

}  // namespace
}  // namespace dorvent::corvane
