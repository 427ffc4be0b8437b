// The game's queue of HTTP requests, one in flight at a time, and on top of it the client of the game server.
#pragma once

#include <deque>

#include "engine/assets/Sprite.h"
#include "engine/core/DateTime.h"
#include "engine/net/Http.h"
#include "framework/core/SingletonMono.h"

namespace market {

class HttpManager : public SingletonMono<HttpManager> {
 public:
  using TextCallback = std::function<void(const std::string& body)>;

  // Real seconds. Less than the heartbeat's interval, so that beats cannot pile up before a silent server.
  static constexpr double kTimeout = 8;
  // An answer to a POST is parsed within a frame, so it has to be small.
  static constexpr std::size_t kMaxAnswerBytes = 64 << 10;
  static constexpr std::size_t kMaxDownloadBytes = 4 << 20;

  // ---- Requests. A callback hears only of success and nothing is tried again. Without a network, or with an empty
  // address (a server that the settings do not name), the request is dropped.

  void HttpPost(std::string url, std::string json, TextCallback callback);
  void HttpGet(std::string url, TextCallback callback);
  void HttpGetImg(std::string url, std::function<void(SpritePtr)> callback);
  void GetNetDate(std::function<void(DateTime)> callback);

  void SetTimeout(double seconds) { _timeout = seconds; }

  // ---- The game server

  // `callback` runs once the server lets the player in, which may take the real-name form first.
  void Login(std::string channelId, Action callback);
  void Heart();
  void Auth(std::string id, std::string name);
  void GetNotice();

 private:
  struct Queued {
    HttpRequest request;
    Http::Callback done;
  };

  void Enqueue(HttpRequest request, Http::Callback done);
  void SendNext();

  void OnLoginAnswer(const std::string& body);
  void OnAuthAnswer(const std::string& body);

  std::deque<Queued> _queue;
  bool _busy = false;
  double _timeout = kTimeout;

  std::string _channelId;
  Action _loginCallback;
  Job _heartbeat;
};

}  // namespace market
