// A real HTTP server on 127.0.0.1 that answers through a function and remembers what it was asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace market {

class LoopbackServer {
 public:
  struct Request {
    std::string method, path, query, body;
    std::map<std::string, std::string> headers;
  };
  struct Answer {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    bool cutShort = false;  // the connection drops half-way through the body
  };
  // Runs on the server's threads, several at a time.
  using Handler = std::function<Answer(const Request&)>;
  enum class Security { None, SelfSigned };

  explicit LoopbackServer(Handler handler, Security security = Security::None);
  ~LoopbackServer();

  // Answers with the file of `folder` that the last part of the path names, as a content server does.
  static Handler FilesOf(std::string folder);

  // Such as "http://127.0.0.1:40123".
  const std::string& Url() const { return _url; }
  std::vector<Request> Requests() const;

 private:
  struct State;

  std::unique_ptr<State> _state;
  std::string _url;
};

// Runs `frame` about once a millisecond until `done` holds. Throws after twenty seconds.
void PumpUntil(const std::function<void()>& frame, const std::function<bool()>& done);

}  // namespace market
