// The HTTP client. Transfers advance in Update(), which is also the only place where callbacks run.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/core/Service.h"

namespace market {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;                  // http or https
  std::optional<std::string> post;  // the body of a POST; without one the request is a GET
  HttpHeaders headers;
  double timeout = 60;              // real seconds for the whole exchange
  std::size_t maxBytes = 16 << 20;  // a longer answer fails the request
};

struct HttpResponse {
  int status = 0;     // 0 unless a whole answer came
  std::string error;  // why the exchange failed, which includes every status from 400 up
  HttpHeaders headers;
  std::string body;

  bool Succeeded() const { return error.empty(); }
  // Names compare without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
};

class Http : public Service<Http> {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  Http();
  ~Http();

  // `done` is called exactly once, from a later Update(), unless `owner` goes first, which also ends the transfer.
  void Send(Owner& owner, HttpRequest request, Callback done);
  void Update();
  int InFlight() const;

  // Whether what is sent to `url` is out of reach of the networks between: it goes over https, or over http to this
  // machine by an address written as such (localhost, 127.0.0.0/8, [::1]). The text alone decides: no name is looked
  // up.
  static bool Confidential(const std::string& url);

 private:
  class Transfer;
  struct Session;

  std::unique_ptr<Session> _session;  // opened by the first request, so that offline play pays nothing
};

}  // namespace market
