/*
 * Runs an HTTP or HTTPS server on a thread of its own inside the test program. The constructor
 * binds a free port and returns only once the server is running, so Url can be used at once. Each
 * request is recorded under a mutex and then passed to the test's handler, whose answer becomes
 * the response. PumpUntil keeps the test's frames going while such answers are on their way.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <filesystem>

#include "engine/assets/Files.h"

namespace market {
namespace {

using namespace std::chrono_literals;

constexpr char kHost[] = "127.0.0.1";
// A connection holds a thread for as long as it stays open.
constexpr int kThreads = 24;

// Sound in every respect except that nobody vouches for it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  // Naming the subject as its own issuer is what makes the certificate self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago until an hour from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so it must come last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::mutex mutex;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Handler handler, Security security) : _state(std::make_unique<State>()) {
  const auto serve = [this, handler](const httplib::Request& in, httplib::Response& out) {
    // For "/a.txt?v=2" the query becomes "v=2"; without a question mark it is empty.
    const std::size_t mark = in.target.find('?');
    const Request request{in.method,
                          in.path,
                          mark == std::string::npos ? "" : in.target.substr(mark + 1),
                          in.body,
                          {in.headers.begin(), in.headers.end()}};
    {
      // The lock ends before the handler runs, so handlers can work side by side and may call
      // Requests themselves.
      const std::lock_guard lock(_state->mutex);
      _state->requests.push_back(request);
    }
    const Answer answer = handler(request);
    out.status = answer.status;
    out.headers.insert(answer.headers.begin(), answer.headers.end());
    if (answer.cutShort) {
      // Announces the full length but sends half: of 10 bytes, 5 arrive before the false ends the
      // connection.
      out.set_content_provider(answer.body.size(), "text/plain", [answer](size_t, size_t, httplib::DataSink& sink) {
        sink.write(answer.body.data(), answer.body.size() / 2);
        return false;
      });
    } else {
      out.body = answer.body;
    }
  };

  _state->server = security == Security::None ? std::make_unique<httplib::Server>() : SelfSignedServer();
  httplib::Server& server = *_state->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // A connection kept alive would hold up the server's end.
  server.set_keep_alive_max_count(1).Get(".*", serve).Post(".*", serve);
  const int port = server.bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("cannot listen on loopback");
  _url = fmt::format("{}://{}:{}", security == Security::None ? "http" : "https", kHost, port);
  // Listening blocks until the server stops, so it needs its own thread.
  _state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
  // Stopping ends the listening call; without it the join would never return.
  _state->server->stop();
  _state->thread.join();
}

LoopbackServer::Handler LoopbackServer::FilesOf(std::string folder) {
  return [folder](const Request& request) {
    // Folders in the path are dropped, so "/a/b/c.txt" reads c.txt.
    const auto file = folder / std::filesystem::path(request.path).filename();
    return std::filesystem::is_regular_file(file) ? Answer{200, Files::Read(file)} : Answer{404};
  };
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  // Returns a copy, since server threads may still be adding requests.
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

void PumpUntil(const std::function<void()>& frame, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  // If the condition already holds, no frame is run.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    frame();
    std::this_thread::sleep_for(1ms);
  }
}

}  // namespace market
