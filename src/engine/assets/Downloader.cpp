#include "engine/assets/Downloader.h"

#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace market {

std::string ContentHosts::Address(std::string_view file, int attempt) const {
  return Format("{0}/{1}", attempt % 2 == 0 || fallback.empty() ? main : fallback, file);
}

Downloader::Downloader(const std::map<std::string, FileEntry>& files, ContentHosts hosts, std::string folder,
                       DownloadLimits limits, Action finish)
    : _hosts(std::move(hosts)), _folder(std::move(folder)), _limits(limits), _finish(std::move(finish)) {
  for (const auto& [name, file] : files) {
    _waiting.push_back({name, file});
    ++_progress.totalFiles;
    _progress.totalBytes += static_cast<std::int64_t>(file.size);
  }
}

void Downloader::Start() {
  if (!done) Advance();
}

// After a failure nothing new is begun, but the files under way are waited for: they need not be fetched again.
void Downloader::Advance() {
  for (; error.empty() && !_waiting.empty() && _running < std::max(1, _limits.parallel); _waiting.pop_front()) {
    const Job& job = _waiting.front();
    ++_running;
    // The slack leaves room for an error page in place of a tiny file, so that its status is what gets reported.
    constexpr std::size_t kSlack = 64 << 10;
    HttpRequest request{
        .url = _hosts.Address(job.name, job.attempt), .timeout = _limits.timeout, .maxBytes = job.file.size + kSlack};
    Http::Get().Send(*this, std::move(request), [this, job](const HttpResponse& response) { Receive(job, response); });
  }
  if (_running > 0) return;
  if (error.empty()) Attempt(_finish);
  done = true;
}

void Downloader::Receive(Job job, const HttpResponse& response) {
  --_running;
  Operation storing;
  Action tell;
  if (storing.Attempt([&] { Store(job, response); })) {
    ++_progress.files;
    _progress.bytes += static_cast<std::int64_t>(job.file.size);
    tell = [observer = onProgress, progress = _progress] { Invoke(observer, progress); };
  } else if (job.attempt++ < _limits.retries) {
    _waiting.push_front(job);
  } else {
    if (error.empty()) error = Format("{0}: {1}", job.name, storing.error);
    tell = [observer = onError, &job, &storing] { Invoke(observer, job.name, storing.error); };
  }
  Advance();
  Invoke(tell);  // last, since an observer may let go of the downloader
}

void Downloader::Store(const Job& job, const HttpResponse& response) const {
  if (!response.Succeeded()) throw std::runtime_error(response.error);
  if (response.body.size() != job.file.size) throw std::runtime_error("the size does not match");
  if (Files::Sha256(response.body) != job.file.sha256) throw std::runtime_error("the hash does not match");
  Files::WriteDurably(_folder + "/" + job.name, response.body);
}

}  // namespace market
