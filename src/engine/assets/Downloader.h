// Fetches the files that a new version of the package still needs, several at a time.
#pragma once

#include <deque>
#include <functional>

#include "engine/assets/Manifest.h"
#include "engine/assets/Operation.h"
#include "engine/core/Owner.h"

namespace market {

struct HttpResponse;

// A file's address is a host, "/" and the file's name. Attempts alternate between the two hosts.
struct ContentHosts {
  std::string main, fallback;

  std::string Address(std::string_view file, int attempt = 0) const;
};

struct DownloadLimits {
  int parallel = 10;
  int retries = 3;
  double timeout = 60;
};

struct DownloadProgress {
  int files = 0, totalFiles = 0;
  std::int64_t bytes = 0, totalBytes = 0;
};

// Letting go of a downloader ends its transfers; the files that it has finished stay for the next attempt.
class Downloader : public Operation, public Owner {
 public:
  // `finish` runs once every file is in `folder`; the download fails if it throws.
  Downloader(const std::map<std::string, FileEntry>& files, ContentHosts hosts, std::string folder,
             DownloadLimits limits, Action finish);

  std::function<void(const DownloadProgress&)> onProgress;
  // Once for each file that has used up its retries.
  std::function<void(const std::string& file, const std::string& error)> onError;

  const DownloadProgress& Progress() const { return _progress; }
  void Start();

 private:
  struct Job {
    std::string name;
    FileEntry file;
    int attempt = 0;
  };

  void Advance();
  void Receive(Job job, const HttpResponse& response);
  void Store(const Job& job, const HttpResponse& response) const;

  std::deque<Job> _waiting;
  int _running = 0;
  ContentHosts _hosts;
  std::string _folder;
  DownloadLimits _limits;
  Action _finish;
  DownloadProgress _progress;
};

}  // namespace market
