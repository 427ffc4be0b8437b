/*
 * Runs HTTP requests through one libcurl multi handle that is driven from Update(). Send() builds
 * a Transfer, which sets up its own easy handle and joins it to the multi handle. A request that
 * cannot start is marked as ended with an error, so its callback comes from Update() like any
 * other. Curl keeps raw pointers to each Transfer, which is why they live in a list and change
 * lists only by splicing, which leaves their addresses alone.
 */
#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <list>

#include "engine/core/Log.h"

namespace market {
namespace {

// A long, as curl_easy_setopt is variadic and reads this option as one.
constexpr long kMaxRedirects = 5;

template <auto Release>
struct ReleaseWith {
  void operator()(auto* handle) const { Release(handle); }
};

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool Loopback(const std::string& host) {
  if (strcasecmp(host.c_str(), "localhost") == 0) return true;
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == 127;
  in6_addr v6{};
  return host.starts_with('[') && host.ends_with(']') &&
         inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // The lengths must match first, or "Content" would match the start of "Content-Type". If a
    // header is repeated, the first one is returned.
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
  }
  return std::nullopt;
}

class Http::Transfer {
 public:
  Transfer(CURLM* multi, Owner& owner, HttpRequest request, Callback done)
      : _multi(multi), _owner(owner), _request(std::move(request)), _done(std::move(done)) {
    for (const auto& [name, value] : _request.headers) {
      // A line break would end the header early and turn the rest of the text into a line of its
      // own.
      if (HasLineBreak(name) || HasLineBreak(value)) Fail("a request header holds a line break");
      AddHeader(name + ": " + value);
    }
    AddHeader("Expect:");  // or a large body would wait for the server's leave
    Configure();
    if (!_ended && curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK) Fail("cannot start the request");
  }
  Transfer(const Transfer&) = delete;
  // The body of the destructor runs before the members are destroyed, so the easy handle leaves
  // the multi handle before it is cleaned up.
  ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

  static Transfer& Of(CURL* easy) {
    void* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *static_cast<Transfer*>(transfer);
  }

  bool Abandoned() const { return !_owner; }
  bool Ended() const { return _ended; }

  void End(CURLcode result) {
    // Asked first, because curl reports the refused bytes only as a general write error.
    if (_tooLong) return Fail(Format("the answer is longer than {0} bytes", _request.maxBytes));
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    // A status such as 404 counts as a failure, but unlike Fail() this keeps the status, headers
    // and body for the callback to read.
    if (status >= 400) _response.error = Format("HTTP {0}", status);
    // The -1 picks the last request of the transfer, so after a redirect only the headers of the
    // final answer are taken.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, header));) {
      _response.headers.emplace_back(header->name, header->value);
    }
    _ended = true;
  }

  void Deliver() const {
    // The owner is checked again here, since a callback delivered earlier in the same Update() may
    // have destroyed it.
    if (_owner) Contained([&] { Invoke(_done, _response); });
  }

 private:
  // Curl takes a timeout of 0 as none at all, so a tiny one such as 0.0004 seconds is raised to 1
  // millisecond.
  void Configure() {
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, _request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_request.timeout * 1000)));
    set(CURLOPT_HTTPHEADER, _headers.get());
    set(CURLOPT_WRITEFUNCTION, &Transfer::Append);
    set(CURLOPT_WRITEDATA, this);
    // Curl does not copy the posted bytes; they stay in `_request` for as long as the transfer
    // lives. The size is given as well, so the body may contain zero bytes.
    if (_request.post) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.post->size()));
      set(CURLOPT_POSTFIELDS, _request.post->data());
    } else {
      // Only a GET is redirected, and never from https down to http: a posted body goes to no other address.
      const bool secure = strncasecmp(_request.url.c_str(), "https:", 6) == 0;
      set(CURLOPT_FOLLOWLOCATION, 1L);
      set(CURLOPT_MAXREDIRS, kMaxRedirects);
      set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    }
  }

  void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

  void Fail(std::string error) {
    // Replaces the whole response, so a partly received body is dropped and the status returns to
    // 0.
    _response = {.error = std::move(error)};
    _ended = true;
  }

  static std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
    Transfer& transfer = *static_cast<Transfer*>(target);
    // With a limit of 10 and 8 bytes held, 2 more are taken but 3 are refused. Returning 0 for a
    // chunk that has bytes makes curl abort the transfer.
    transfer._tooLong = transfer._response.body.size() + count > transfer._request.maxBytes;
    if (transfer._tooLong) return 0;
    transfer._response.body.append(bytes, count);
    return count;
  }

  CURLM* _multi;
  Weak<Owner> _owner;
  HttpRequest _request;
  Callback _done;
  HttpResponse _response;
  bool _tooLong = false;
  bool _ended = false;
  // Declared before `_easy` and so destroyed after it, because the easy handle refers to this list
  // without owning it.
  std::unique_ptr<curl_slist, ReleaseWith<curl_slist_free_all>> _headers;
  std::unique_ptr<CURL, ReleaseWith<curl_easy_cleanup>> _easy{curl_easy_init()};
};

struct Http::Session {
  // Members are destroyed from the last to the first: the transfers leave the multi handle, then
  // that is cleaned up, and the library goes last.
  struct Library {
    Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Library() { curl_global_cleanup(); }
  } library;
  std::unique_ptr<CURLM, ReleaseWith<curl_multi_cleanup>> multi{curl_multi_init()};
  std::list<Transfer> transfers;
};

Http::Http() = default;
Http::~Http() = default;

void Http::Send(Owner& owner, HttpRequest request, Callback done) {
  if (!_session) _session = std::make_unique<Session>();
  // Built in place, since the constructor already gives curl the address of the Transfer.
  _session->transfers.emplace_back(_session->multi.get(), owner, std::move(request), std::move(done));
}

void Http::Update() {
  if (InFlight() == 0) return;
  std::list<Transfer>& transfers = _session->transfers;
  // Abandoned transfers go before curl runs, so no more work is done for them.
  transfers.remove_if([](const Transfer& transfer) { return transfer.Abandoned(); });

  int unused = 0;
  curl_multi_perform(_session->multi.get(), &unused);
  while (const CURLMsg* message = curl_multi_info_read(_session->multi.get(), &unused)) {
    // End() only records the result. The handle stays in the multi handle until its Transfer is
    // destroyed, so the message remains valid while it is read.
    if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).End(message->data.result);
  }

  // Callbacks may send again, so the ended transfers leave the list before any of them runs.
  std::list<Transfer> ended;
  for (auto next = transfers.begin(); next != transfers.end();) {
    // `next` moves on before the splice, which takes the current node into the other list.
    if (const auto transfer = next++; transfer->Ended()) ended.splice(ended.end(), transfers, transfer);
  }
  for (const Transfer& transfer : ended) transfer.Deliver();
}

bool Http::Confidential(const std::string& url) {
  const std::unique_ptr<CURLU, ReleaseWith<curl_url_cleanup>> parsed{curl_url()};
  // Read as a transfer reads it: the same parser, which also takes a bare "host:port" for http.
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) return false;
  // Copies the part out, so that curl's own string can be freed at once. A part that the URL lacks
  // gives nullopt.
  const auto part = [&](CURLUPart which) -> std::optional<std::string> {
    char* text = nullptr;
    if (curl_url_get(parsed.get(), which, &text, 0) != CURLUE_OK) return std::nullopt;
    std::string value = text;
    curl_free(text);
    return value;
  };
  const std::optional<std::string> scheme = part(CURLUPART_SCHEME);
  if (scheme == "https") return true;
  // With a user in front, which host is meant depends on who reads it ("http://a\@127.0.0.1"): none is trusted.
  return scheme == "http" && !part(CURLUPART_USER) && Loopback(part(CURLUPART_HOST).value_or(""));
}

// There is no session before the first Send(), which counts as 0 and lets Update() return before
// it touches `_session`.
int Http::InFlight() const { return _session ? static_cast<int>(_session->transfers.size()) : 0; }

}  // namespace market
