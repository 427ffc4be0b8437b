/*
 * Puts the game's HTTP client in front of a real server and checks its queue: one request at a
 * time, in the order asked, with a failure logged and the next request sent. Post queues a request
 * whose answer lands in heard, so heard shows which callbacks ran while the server's paths show
 * what was really sent. The "/held" route blocks until release is set, which keeps a request in
 * flight as long as a test needs. Pictures, the time page and the building of the login address
 * are covered as well.
 */
#include <future>

#include "framework/events/EventManager.h"
#include "framework/util/Config.h"
#include "online/HttpManager.h"
#include "online/NetworkTime.h"
#include "online/OnlineTest.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Two by one pixels.
constexpr char kPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x00"
    "\x00\x00\x00\xd1\x49\x20\x56\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\xf8\x0f\x00\x01\x02\x01\x00"
    "\x42\xbe\xbc\x68\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

class RequestQueue : public OnlineTest {
 protected:
  RequestQueue() {
    Serve("/echo", [](const Request& request) { return Answer{200, request.body}; });
    // The shared future is copied into the handler, so once the gate is open it stays open for
    // later requests too.
    Serve("/held", [gate = release.get_future().share()](const Request&) {
      gate.wait();
      return Answer{200, "held"};
    });
    Launch();
  }

  static HttpManager& Client() { return HttpManager::Instance(); }
  HttpManager::TextCallback Hear() {
    return [this](const std::string& body) { heard.push_back(body); };
  }
  void Post(const std::string& path, std::string body = "{}") { Client().HttpPost(server.Url() + path, body, Hear()); }

  // In real seconds, until every request has been answered.
  double LongestFrameUntilAnswered() {
    // Game time moves by the fixed step, but the measurement uses the steady clock: it catches
    // real work or waiting inside a single frame, which game time would hide.
    double longest = 0;
    const auto frame = [&] {
      const auto start = std::chrono::steady_clock::now();
      game->App().Frame(Harness::kStep);
      longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
    PumpUntil(frame, [] { return Http::Get().InFlight() == 0; });
    return longest;
  }

  // Destroyed before the base fixture's server. A promise that dies unset makes its future ready,
  // so a handler still waiting returns and does not keep the server from stopping.
  std::promise<void> release;  // lets "/held" answer, at the latest when the test ends
  Texts heard;
};

TEST_F(RequestQueue, SendsOneAtATimeInOrderWhileFramesGoOn) {
  // A request made inside a callback joins the end of the queue and is not sent on the spot. Hence
  // nothing is in flight here, and its answer comes after those of the two posted earlier.
  Client().HttpPost(server.Url() + "/held", "{}", [&](const std::string& body) {
    heard.push_back(body);
    Post("/echo", "from the callback");
    EXPECT_EQ(Http::Get().InFlight(), 0);
  });
  Post("/echo", "一");
  Post("/echo", "二");
  ASSERT_TRUE(game->WaitUntil([&] { return !Paths().empty(); }));
  // The server has seen the first request by now; the extra time would let a second one slip out
  // if the queue did not wait for the answer.
  game->Wait(0.2);
  EXPECT_THAT(Paths(), ElementsAre("/held"));

  release.set_value();
  Drain();
  EXPECT_THAT(heard, ElementsAre("held", "一", "二", "from the callback"));
  EXPECT_EQ(server.Requests()[1].method, "POST");
  EXPECT_EQ(server.Requests()[1].headers.at("Content-Type"), "application/json");
}

TEST_F(RequestQueue, MovesOnAfterEveryKindOfFailure) {
  Serve("/broken", Answer{500, "oops"});
  Serve("/created", Answer{201, "{}"});
  Serve("/cut", Answer{.body = std::string(1000, 'x'), .cutShort = true});
  // One byte over the bound is enough to have the answer refused.
  ServeText("/huge", std::string(HttpManager::kMaxAnswerBytes + 1, 'x'));

  for (const char* path : {"/broken", "/created", "/cut", "/huge"}) Post(path);
  Client().HttpPost("file:///etc/passwd", "{}", Hear());
  // An exception from a callback is caught and its text logged, and the queue goes on.
  Client().HttpPost(server.Url() + "/echo", "{}", [](const std::string&) { throw std::runtime_error("a bad caller"); });
  // The limit is put back before the queue gets as far as "/held", so the short one has to travel
  // with that request.
  Client().SetTimeout(0.2);
  Post("/held");
  Client().SetTimeout(HttpManager::kTimeout);
  Post("/echo", "last");
  Drain();

  EXPECT_THAT(heard, ElementsAre("last"));
  // In posting order. Any status but 200 in this list is logged as its number, even 201; a cut or
  // oversized body, a file address and a timeout have no usable status and give 0.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("500", "201", "0", "0", "0", "a bad caller", "0"));
}

TEST_F(RequestQueue, NoAnswerHoldsUpAFrame) {
  // As deep as an answer within the bound can be, which its reader walks inside a frame.
  const std::string nested =
      std::string(HttpManager::kMaxAnswerBytes / 2, '[') + std::string(HttpManager::kMaxAnswerBytes / 2, ']');
  // One second of waiting against a bound of 0.25 per frame: a client that blocked on the answer
  // would fail at once.
  Serve("/slow", [](const Request&) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return Answer{200, "slow"};
  });
  Serve("/cut", Answer{.body = std::string(HttpManager::kMaxAnswerBytes, '['), .cutShort = true});
  ServeText("/huge", std::string(HttpManager::kMaxAnswerBytes * 16, '['));
  ServeText("/login", nested);
  ServeText("/announce/get", nested);
  ServeText("/shushu/batchAdd", nested);
  game->StartReporter();

  Post("/slow");
  Client().Login("shop", {});
  Raise(Events::role_level);
  Post("/cut");
  Post("/huge");
  EXPECT_LT(LongestFrameUntilAnswered(), 0.25);

  EXPECT_THAT(heard, ElementsAre("slow"));
  // The announcement is asked for after the login has been answered. By then the other requests
  // are queued, so it goes last.
  EXPECT_THAT(Paths(), ElementsAre("/slow", "/login", "/shushu/batchAdd", "/cut", "/huge", "/announce/get"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("上传失败,role_level：[[["), "0", "0"));
  EXPECT_TRUE(game->Sees("Panel_Warning"));
}

TEST_F(RequestQueue, LosesWhatIsAskedWithoutANetwork) {
  Device::Get().SetAirplaneMode(true);
  Post("/echo", "lost");
  // Empty callbacks will do, since these requests are dropped before there is an answer to hand
  // over.
  Client().HttpGetImg(server.Url() + "/picture", {});
  Client().GetNetDate({});
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
  // Unlike the three calls before it, a plain text request reports the missing network.
  Client().HttpGet(server.Url() + "/text", Hear());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("网络链接失败"));

  Device::Get().SetAirplaneMode(false);
  ServeText("/text", "back");
  Client().HttpGet(server.Url() + "/text", Hear());
  Drain();
  EXPECT_THAT(heard, ElementsAre("back"));
  // The requests made offline were dropped, not kept for later: the server sees just the one made
  // after the network came back.
  EXPECT_THAT(Paths(), ElementsAre("/text"));
}

TEST_F(RequestQueue, MakesASpriteOnlyOfAPictureThatCameWithSuccess) {
  // The length is given because the picture contains zero bytes, at which a plain conversion would
  // stop. The minus one leaves out the literal's terminator.
  const std::string png(kPng, sizeof kPng - 1);
  // A perfectly good picture, so it can be refused for nothing but its status.
  Serve("/placeholder", Answer{404, png});
  ServeText("/text", "no picture");
  ServeText("/picture", png);

  std::vector<SpritePtr> sprites;
  for (const char* path : {"/placeholder", "/text", "/picture"}) {
    Client().HttpGetImg(server.Url() + path, [&](SpritePtr sprite) { sprites.push_back(sprite); });
  }
  Drain();
  ASSERT_THAT(sprites, SizeIs(1));
  EXPECT_EQ(sprites[0]->size, Vec2(2, 1));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("404", testing::_));
}

TEST_F(RequestQueue, ReadsTheTimeFromTheDateHeader) {
  const DateTime instant = DateTime::FromUnix(1780387200);
  const auto dated = [](const char* date) { return Answer{.headers = {{"date", date}}}; };
  // An empty time means that the callback never ran. An unreadable date still calls back, with
  // DateTime::Min; a missing header logs an error and does not; a 503 does neither. The first two
  // rows are one instant, as 16:00 at +08:00 is 08:00 GMT.
  const struct {
    Answer answer;
    std::optional<DateTime> time;
    Texts errors;
  } cases[] = {
      {dated("Tue, 02 Jun 2026 08:00:00 GMT"), instant, {}},
      {dated("Tue, 02 Jun 2026 16:00:00 GMT+08:00"), instant, {}},
      {dated("yesterday"), DateTime::Min(), {"时间转换错误..."}},
      {Answer{}, std::nullopt, {"没有获取到key为DATE对应的Value值..."}},
      {Answer{503}, std::nullopt, {}},
  };
  for (const auto& each : cases) {
    Serve("/time", each.answer);
    std::optional<DateTime> time;
    Client().GetNetDate([&](DateTime answer) { time = answer; });
    Drain();
    EXPECT_EQ(time, each.time);
    EXPECT_EQ(log.TakeErrors(), each.errors);
  }

  Serve("/time", cases[0].answer);
  log.Take(LogLevel::Info);
  Stage::Root().AddChild("Probe").Add<NetworkTime>();
  // The component needs a frame to start and send its request before Drain has anything to wait
  // for.
  game->Step();
  Drain();
  EXPECT_THAT(log.Take(LogLevel::Info),
              ElementsAre("开始获取服务器时间... 获取地址是: " + server.Url() + "/time",
                          "Tue, 02 Jun 2026 08:00:00 GMT ，转换后的网络时间：" + instant.ToString(),
                          "网络时间转时间戳：1780387200", "网络时间转时间戳：1780387200"));
}

TEST(ServerAddress, TakesPort6666UnlessItNamesOne) {
  // A colon counts as a port only in the host part: "/v1:beta" still gets 6666, placed before the
  // path, and the colons inside "[::1]" are part of the address. A closing slash is not doubled,
  // and an empty base stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"http://game.example", "http://game.example:6666/login"},
      {"https://game.example:443/", "https://game.example:443/login"},
      {"https://game.example/v1:beta/", "https://game.example:6666/v1:beta/login"},
      {"127.0.0.1", "127.0.0.1:6666/login"},
      {"http://[::1]", "http://[::1]:6666/login"},
      {"http://[::1]:80", "http://[::1]:80/login"},
  };
  for (const auto& [base, login] : cases) {
    // LoginUrl takes no argument and reads the settings in force, so this object has to exist
    // first.
    const Settings settings({.game_server = base});
    EXPECT_EQ(Config::LoginUrl(), login);
  }
}

}  // namespace
}  // namespace market
