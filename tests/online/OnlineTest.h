// The whole game, with one real server on loopback as its game server, collector and time page.
#pragma once

#include <mutex>

#include "play/GameTest.h"
#include "support/LoopbackServer.h"

namespace market {

class OnlineTest : public GameTest {
 protected:
  using Request = LoopbackServer::Request;
  using Answer = LoopbackServer::Answer;
  using Texts = std::vector<std::string>;

  OnlineTest() {
    options.settings.game_server = options.settings.collector = server.Url();
    options.settings.time_page = server.Url() + "/time";
  }
  ~OnlineTest() override { game.reset(); }

  // A path that has not been given an answer is not found.
  void Serve(const std::string& path, LoopbackServer::Handler handler) {
    const std::lock_guard lock(_mutex);
    _routes[path] = std::move(handler);
  }
  void Serve(const std::string& path, const Answer& answer) {
    Serve(path, [answer](const Request&) { return answer; });
  }
  void ServeText(const std::string& path, std::string body) { Serve(path, Answer{200, std::move(body)}); }

  // Until every request has been answered.
  void Drain() {
    ASSERT_TRUE(game->WaitUntil([] { return Http::Get().InFlight() == 0; }, 20));
  }

  Texts Paths() const {
    Texts paths;
    for (const Request& request : server.Requests()) paths.push_back(request.path);
    return paths;
  }
  Texts Bodies(std::string_view path) const {
    Texts bodies;
    for (const Request& request : server.Requests()) {
      if (request.path == path) bodies.push_back(request.body);
    }
    return bodies;
  }

 private:
  Answer Route(const Request& request) {
    std::unique_lock lock(_mutex);
    const LoopbackServer::Handler handler = _routes[request.path];
    lock.unlock();
    return handler ? handler(request) : Answer{404};
  }

  std::mutex _mutex;
  std::map<std::string, LoopbackServer::Handler> _routes;

 protected:
  LoopbackServer server{[this](const Request& request) { return Route(request); }};
};

}  // namespace market
