/*
 * Sends HTTP requests to a server on this machine and checks the answers, the reasons given for
 * failures and what becomes of callbacks. Send returns before there is an answer; callbacks run
 * while Update is pumped, so a test that expects one pumps until nothing is in flight. Route
 * decides what the server answers. An Owner given to Send limits the life of the transfer.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace market {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

LoopbackServer::Answer Route(const LoopbackServer::Request& request) {
  if (request.path == "/echo") return {200, request.body, {{"Date", "Tue, 02 Jun 2026 08:00:00 GMT"}}};
  if (request.path == "/moved") return {307, "", {{"Location", "/echo"}}};
  if (request.path == "/loop") return {302, "", {{"Location", "/loop"}}};
  if (request.path == "/local") return {302, "", {{"Location", "file:///etc/passwd"}}};
  if (request.path == "/big") return {200, std::string(100'000, 'x')};
  // No return here: after the pause a slow request falls through to the 404.
  if (request.path == "/slow") std::this_thread::sleep_for(300ms);
  return {404, "no such page"};
}

class HttpTest : public testing::Test {
 protected:
  HttpResponse Exchange(HttpRequest request) {
    std::optional<HttpResponse> answer;
    // The callback writes to a local variable by reference, so Exchange must not return before
    // Settle has seen the transfer end.
    http.Send(owner, std::move(request), [&](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "answered inside Send";
    Settle();
    return answer.value();
  }

  void Settle() {
    PumpUntil([&] { http.Update(); }, [&] { return http.InFlight() == 0; });
  }

  LogCapture log;
  LoopbackServer server{Route};
  Http http;
  Owner owner;
};

TEST_F(HttpTest, CarriesBodiesAndHeadersBothWays) {
  // The length is given because the text holds a zero byte, at which a plain literal would end: 名
  // takes three bytes, the zero one and the rest seven.
  const std::string body("{\"名\":\"\0\"}", 11);
  const HttpResponse response =
      Exchange({.url = server.Url() + "/echo", .post = body, .headers = {{"Content-Type", "application/json"}}});

  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, body);
  EXPECT_EQ(response.Header("DATE"), "Tue, 02 Jun 2026 08:00:00 GMT");
  EXPECT_EQ(response.Header("Dat"), std::nullopt);
  EXPECT_EQ(server.Requests().at(0).method, "POST");
  EXPECT_EQ(server.Requests().at(0).headers.at("Content-Type"), "application/json");
}

TEST_F(HttpTest, RedirectsAGetButNeverAPost) {
  EXPECT_EQ(Exchange({.url = server.Url() + "/moved"}).status, 200);
  // A 307 asks for the same body at the new address; for a POST it is handed back instead, so the
  // body goes nowhere else.
  EXPECT_EQ(Exchange({.url = server.Url() + "/moved", .post = "secret"}).status, 307);
}

TEST_F(HttpTest, FailsWithAReason) {
  const LoopbackServer impostor(Route, LoopbackServer::Security::SelfSigned);
  // The server is a temporary that is gone at the end of this line, so its address no longer
  // answers.
  const std::string closed = LoopbackServer(Route).Url();
  const struct {
    HttpRequest request;
    // 0 where no acceptable answer came, even if the server said 200: /big sends 100,000 bytes,
    // one more than its limit.
    int status;
    const char* reason;
  } cases[] = {
      {{.url = server.Url() + "/absent"}, 404, "HTTP 404"},
      {{.url = server.Url() + "/slow", .timeout = 0.05}, 0, "Timeout"},
      {{.url = server.Url() + "/big", .maxBytes = 99'999}, 0, "longer than"},
      {{.url = server.Url() + "/loop"}, 0, "redirects"},
      {{.url = server.Url() + "/local"}, 0, "protocol"},
      {{.url = server.Url() + "/echo", .headers = {{"A", "1\r\nB: 2"}}}, 0, "line break"},
      {{.url = "file:///etc/passwd"}, 0, "protocol"},
      {{.url = ""}, 0, "URL"},
      {{.url = closed}, 0, "connect"},
      {{.url = impostor.Url() + "/echo"}, 0, "certificate"},
  };
  for (const auto& [request, status, reason] : cases) {
    const HttpResponse response = Exchange(request);
    EXPECT_EQ(response.status, status) << request.url;
    EXPECT_THAT(response.error, HasSubstr(reason)) << request.url;
  }
}

TEST(HttpAddress, IsConfidentialOverHttpsOrToThisMachineByItsAddress) {
  const std::pair<const char*, bool> cases[] = {
      {"https://game.invalid:6666/auth", true},
      {"HTTPS://game.invalid/auth", true},
      {"http://127.0.0.1:6666/auth", true},
      {"http://127.254.3.9/auth", true},
      {"http://127.1/auth", true},  // what the transfer connects to: 127.0.0.1
      {"http://LocalHost:6666/auth", true},
      {"http://[::1]:6666/auth", true},
      {"127.0.0.1:6666/auth", true},  // taken for http
      {"http://game.invalid:6666/auth", false},
      {"game.invalid:6666/auth", false},
      {"http://128.0.0.1/auth", false},
      {"http://10.0.0.1/auth", false},
      {"http://localhost.game.invalid/auth", false},
      {"http://127.0.0.1.game.invalid/auth", false},
      {"http://127.0.0.1@game.invalid/auth", false},
      {"http://game.invalid#@127.0.0.1/auth", false},
      {"http://game.invalid?@127.0.0.1/auth", false},
      {"http://game.invalid\\@127.0.0.1/auth", false},
      {"ftp://127.0.0.1/auth", false},
      {"", false},
  };
  for (const auto& [url, confidential] : cases) EXPECT_EQ(Http::Confidential(url), confidential) << url;
}

TEST_F(HttpTest, DropsATransferWithItsOwner) {
  auto panel = std::make_unique<Owner>();
  http.Send(*panel, {.url = server.Url() + "/slow"}, [](const HttpResponse&) { ADD_FAILURE(); });
  // Wait for the request to arrive, so that the transfer is under way when its owner goes.
  PumpUntil([&] { http.Update(); }, [&] { return !server.Requests().empty(); });
  panel.reset();
  http.Update();
  EXPECT_EQ(http.InFlight(), 0);
}

TEST_F(HttpTest, ACallbackMaySendAgainAndMayThrow) {
  std::string second;
  http.Send(owner, {.url = server.Url() + "/echo"}, [&](const HttpResponse&) {
    // Sent before the throw, so it must still be carried out although this callback fails.
    http.Send(owner, {.url = server.Url() + "/echo", .post = "again"}, [&](const auto& r) { second = r.body; });
    throw std::runtime_error("unreadable answer");
  });
  Settle();
  EXPECT_EQ(second, "again");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("unreadable answer"));
}

}  // namespace
}  // namespace market
