/*
 * Checks an HTTP client that a frame loop keeps going with `Pump`, against a small server inside
 * the test itself. The server accepts nothing until `Answer` is called, so each test decides how
 * long a request stays open.
 */
#include "platform/system_network.h"

#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dorvent::platform {
namespace {

/// Listens on this machine, and answers only when the test tells it to.
class SystemNetworkTest : public testing::Test {
 protected:
  SystemNetworkTest() {
    // Keeps a proxy named in the environment from taking the requests meant for this machine.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, so the system picks a free one, and `getsockname` reads it back for
    // the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    EXPECT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(server, 4);
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}/json", ntohs(address.sin_port));
  }
  ~SystemNetworkTest() override { close(server); }

  void Answer(std::string_view status, std::string_view body) {
    // Blocks until a client connects, so the request must have been started before.
    const int client = accept(server, nullptr, nullptr);
    char request[4096];
    recv(client, request, sizeof(request), 0);
    const std::string reply =
        fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    send(client, reply.data(), reply.size(), 0);
    close(client);
  }

  HttpReply Await(const std::shared_ptr<const HttpReply>& reply) {
    // Has no time limit: a reply that is never done would hang the test.
    while (!reply->done) {
      usleep(1000);
      network.Pump();
    }
    return *reply;
  }

  // Opened before the constructor's body runs, which binds it.
  int server = socket(AF_INET, SOCK_STREAM, 0);
  std::string url;
  SystemNetwork network;
};

TEST_F(SystemNetworkTest, FramesGoOnUntilTheServerAnswers) {
  const auto reply = network.Get(url);
  network.Pump();
  EXPECT_FALSE(reply->done);
  Answer("200 OK", "hello");
  EXPECT_EQ(Await(reply).text, "hello");
  EXPECT_EQ(reply->error, "");
}

TEST_F(SystemNetworkTest, FailuresEndWithAnError) {
  const auto missing = network.Get(url);
  Answer("404 Not Found", "no");
  EXPECT_NE(Await(missing).error, "");
  EXPECT_NE(Await(network.Get("file:///etc/passwd")).error, "");
}

TEST_F(SystemNetworkTest, QuittingDoesNotWaitForASilentServer) {
  const auto start = std::chrono::steady_clock::now();
  // The temporary network is destroyed at the end of this statement with its request unanswered,
  // so the time taken includes its shutdown.
  SystemNetwork().Get(url);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace dorvent::platform
