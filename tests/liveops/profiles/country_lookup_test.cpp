/*
 * Runs the country lookup over real sockets against a listener on the loopback address, with the
 * test playing the server by hand. A test asks, which starts a request; then answers it, which
 * accepts the waiting connection and writes a reply; then runs frames until the callback arrives.
 * This lets a test hold a reply back, change the scene in between, and check that frames keep
 * their pace and that unusable replies end in the fallback country.
 */
#include <chrono>
#include <cstdlib>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/scene/scenes.h"
#include "liveops/profiles/country_code_provider.h"
#include "platform/system_network.h"
#include "support/engine_test.h"
#include "support/warning_log.h"

namespace dorvent::liveops {
namespace {

/// A country service on this machine, which answers each request only when the test says so, while
/// the game runs its frames on the real network.
class CountryLookup : public test::EngineTest {
 protected:
  CountryLookup() {
    // Keeps a proxy configured in the environment from taking the loopback requests.
    setenv("no_proxy", "127.0.0.1", 1);
    device->UseNetwork(std::make_unique<platform::SystemNetwork>());
    // No port is set, so the system picks a free one, and getsockname reads it back for the
    // provider's address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    EXPECT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
    // From here the system completes connections by itself, so a client can connect and send
    // before the test calls accept.
    listen(server, 4);
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    // Loading this scene brings a fresh provider with the same address.
    Shared<Scenes>().Register(kScene, [this] { AddProvider(); });
    AddProvider();
  }
  ~CountryLookup() override {
    // Negative once a test has closed the listener itself, so it is not closed twice.
    if (server >= 0) close(server);
  }

  void AddProvider() {
    NewObject("CountryCodeProvider").Add<CountryCodeProvider>().url =
        fmt::format("http://127.0.0.1:{}/json", port);
  }

  void Ask() {
    CountryCodeProvider::Get([this](std::string code) {
      ++answers;
      answer = std::move(code);
    });
  }

  void Answer(std::string_view status, std::string_view body) {
    // Blocks until a connection is there, so a request must have been started first. No frames run
    // meanwhile; the request has to go out without them.
    const int client = accept(server, nullptr, nullptr);
    char request[4096];
    const auto length = recv(client, request, sizeof(request) - 1, 0);
    // A closed connection or a failed read leaves the text empty.
    requestText.assign(request, length > 0 ? length : 0);
    const std::string reply =
        fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    // The client may be gone by now, and without this flag writing to it could end the test
    // process with SIGPIPE.
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
  }

  /// Frames until the callback has come, for at most ten seconds of real time.
  void AwaitAnswer() {
    const auto start = std::chrono::steady_clock::now();
    // The limit turns an answer that does not come into a failed check instead of a hang.
    while (answers == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
      RunFrames();
      // Frames alone may pass faster than the network works, so each round gives it a millisecond.
      usleep(1000);
    }
  }

  /// Real seconds that the frames took.
  double TimeFrames(int count) {
    const auto start = std::chrono::steady_clock::now();
    RunFrames(count);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  static constexpr int kScene = 1;
  int server = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  int answers = 0;
  std::optional<std::string> answer;
  std::string requestText;
};

TEST_F(CountryLookup, AnAnswerGivesItsCodeAsItStandsInALaterFrame) {
  const struct {
    const char* body;
    const char* code;
  } cases[] = {
      {R"({"country": "Japan", "countryCode": "JP", "city": "Osaka"})", "JP"},
      {R"({"countryCode": "pe"})", "pe"},
  };
  for (const auto& c : cases) {
    answers = 0;
    Ask();
    // The callback must not run inside the call that asks.
    EXPECT_EQ(answers, 0);
    Answer("200 OK", c.body);
    AwaitAnswer();
    EXPECT_EQ(answers, 1) << c.body;
    EXPECT_EQ(answer, c.code) << c.body;
  }
  EXPECT_THAT(requestText, testing::StartsWith("GET /json HTTP/1.1\r\n"));
}

TEST_F(CountryLookup, WhateverCannotBeUsedLeavesThePlayerInTheFallbackCountry) {
  // A readable code is not enough: it is ignored under a 503 status, and when the country beside
  // it is a number.
  const struct {
    const char* status;
    const char* body;
  } cases[] = {
      {"200 OK", ""},
      {"200 OK", "<html>busy</html>"},
      {"200 OK", R"({"countryCode": "JP")"},
      {"200 OK", R"(["JP"])"},
      {"200 OK", R"({"countryCode": 81})"},
      {"200 OK", "{}"},
      {"200 OK", R"({"country": null, "countryCode": null})"},
      {"200 OK", R"({"country": 81, "countryCode": "JP"})"},
      {"503 Service Unavailable", R"({"countryCode": "JP"})"},
  };
  test::WarningLog warnings;
  for (const auto& c : cases) {
    answers = 0;
    Ask();
    Answer(c.status, c.body);
    AwaitAnswer();
    EXPECT_EQ(answers, 1) << c.body;
    EXPECT_EQ(answer, "US") << c.status << " " << c.body;
  }
  EXPECT_THAT(warnings.lines, testing::Contains(testing::StartsWith(
                                  fmt::format("Request error [http://127.0.0.1:{}/json, ", port))));
}

TEST_F(CountryLookup, ARefusedConnectionGivesTheFallbackCountry) {
  // With nothing listening on the port, the connection is refused instead of left waiting.
  close(server);
  server = -1;
  test::WarningLog warnings;
  Ask();
  AwaitAnswer();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(answer, "US");
  EXPECT_THAT(warnings.lines, testing::Contains(testing::HasSubstr("Request error")));
}

TEST_F(CountryLookup, FramesRunAtFullPaceWhileTheServiceIsSlowAndItsLateAnswerStillCounts) {
  Ask();
  // Two seconds of frames with a silent server: none of them waits for it.
  EXPECT_LT(TimeFrames(120), 1.0);
  EXPECT_EQ(answers, 0);
  Answer("200 OK", R"({"countryCode": "NZ"})");
  AwaitAnswer();
  EXPECT_EQ(answer, "NZ");
}

TEST_F(CountryLookup, AnAnswerThatComesAfterASceneLoadIsDropped) {
  Ask();
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames();
    usleep(2000);  // Time for the request to reach the server, which does not answer yet.
  }
  // The request is still open here, and its provider goes away with the old scene.
  Shared<Scenes>().Load(kScene);
  RunFrames(2);
  Answer("200 OK", R"({"countryCode": "JP"})");
  // These frames also give the late reply time to arrive, so the zero below means it was dropped
  // and not merely still on its way.
  EXPECT_LT(TimeFrames(120), 1.0);
  EXPECT_EQ(answers, 0);

  // The new scene's provider answers its own requests.
  Ask();
  Answer("200 OK", R"({"countryCode": "FR"})");
  AwaitAnswer();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(answer, "FR");
}

TEST_F(CountryLookup, WithoutAProviderThePlayerIsInTheFallbackCountryAtOnce) {
  // An empty scene, so that loading it leaves no provider to ask.
  Shared<Scenes>().Register(2, [] {});
  Shared<Scenes>().Load(2);
  RunFrames(2);
  test::WarningLog warnings;
  Ask();
  // No frame has run since asking: without a provider the callback comes within the call itself.
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(answer, "US");
}

}  // namespace
}  // namespace dorvent::liveops
