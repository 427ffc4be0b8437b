/*
 * Gathers packed files, assets, dependencies and faults from several threads and turns them into
 * one manifest. Work runs inside Attempt, which makes a fault of an exception; the work hands its
 * bytes to AddFile and passes the name that comes back to AddAsset. One mutex guards what they
 * share, while Cached renders outside it. Finish takes no lock, so it must wait until the workers
 * are done, and it must run once, since it appends to the manifest. RunProgram and InParallel hold
 * none of this state.
 */
#include "pack/Packer.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/assets/Files.h"

namespace market::pack {
namespace {

namespace fs = std::filesystem;

// A nameless file for one of a child's standard streams: unlike a pipe, it never fills up and blocks the child.
class Stream {
 public:
  // Writing with pwrite leaves the file position at the start, so a child that gets this as its
  // input reads from the first byte.
  explicit Stream(std::string_view content = {}) : _descriptor(memfd_create("stream", MFD_CLOEXEC)) {
    if (_descriptor < 0 || pwrite(_descriptor, content.data(), content.size(), 0) != std::ssize(content)) {
      throw std::system_error(errno, std::generic_category(), "cannot make a stream");
    }
  }
  Stream(const Stream&) = delete;
  ~Stream() { close(_descriptor); }

  int Descriptor() const { return _descriptor; }
  // Opening the path again gives a fresh position at the start, wherever the child's writes have
  // left the shared one.
  std::string Content() const { return Files::Read(fmt::format("/dev/fd/{}", _descriptor)); }

 private:
  int _descriptor;
};

}  // namespace

SourceError::SourceError(const Path& file, int line, const std::string& fault)
    : std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), line, fault)) {}

Packer::Packer(Path assets, Path package, Path cache)
    : _assets(std::move(assets)), _package(std::move(package)), _cache(std::move(cache)) {}

std::vector<Path> Packer::Sources(const std::string& folder, const std::string& extension) const {
  std::vector<Path> sources;
  // A folder that does not exist counts as empty, so a kind of asset may be absent altogether.
  if (!fs::is_directory(_assets / folder)) return sources;
  for (const auto& entry : fs::recursive_directory_iterator(_assets / folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) sources.push_back(entry.path());
  }
  // The order of a directory walk is unspecified; sorting makes runs repeatable.
  std::sort(sources.begin(), sources.end());
  return sources;
}

std::string Packer::NameOf(const Path& source) const {
  // Drops the extension and the first folder: "templates/UI/Panel_Main.xml" becomes
  // "UI/Panel_Main". Only the last extension goes, so "a.b.xml" gives "a.b".
  const std::string name = source.lexically_relative(_assets).replace_extension();
  return name.substr(name.find('/') + 1);
}

bool Packer::Attempt(const Path& source, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const SourceError& error) {
    // A SourceError already names its file and line, so it is reported as it is.
    Report(error.what());
  } catch (const std::exception& error) {
    Report(fmt::format("{}: error: {}", source.string(), error.what()));
  }
  return false;
}

void Packer::Report(const std::string& fault) {
  const std::lock_guard lock(_mutex);
  // Being a set, this drops repeated faults and prints them in an order that does not depend on
  // the threads.
  _faults.insert(fault);
}

std::string Packer::Cached(std::string_view recipe, const std::function<std::string()>& render) const {
  // The hash of the recipe is the file name, so a changed recipe misses the cache. If `render`
  // throws, nothing is stored.
  const Path file = _cache / Files::Sha256(recipe);
  if (fs::exists(file)) return Files::Read(file);
  std::string bytes = render();
  Files::Write(file, bytes);
  return bytes;
}

std::string Packer::AddFile(std::string_view bytes, std::string_view extension) {
  const std::lock_guard lock(_mutex);
  const std::string name = _manifest.AddFile(bytes, extension);
  std::error_code absent;
  // For a file that does not exist, file_size gives the largest value instead of throwing, so the
  // sizes differ and the file is written. An equal size is taken to mean equal content.
  if (fs::file_size(_package / name, absent) != bytes.size()) Files::Write(_package / name, bytes);
  return name;
}

void Packer::AddAsset(AssetEntry asset) {
  // This must come before the root is prepended: "Prefabs/UI/Panel_Main" belongs to the group
  // "Prefabs/UI", without the root.
  if (asset.group.empty()) asset.group = Path(asset.location).parent_path();
  asset.location.insert(0, kPackageRoot);
  const std::lock_guard lock(_mutex);
  if (!_byLocation.emplace(asset.location, asset).second) throw std::runtime_error("a second " + asset.location);
}

void Packer::AddDependency(const std::string& group, const std::string& needed) {
  const std::lock_guard lock(_mutex);
  if (group != needed) _dependencies.emplace(group, needed);
}

bool Packer::Finish() {
  std::set<std::string> groups;
  for (const auto& [location, asset] : _byLocation) {
    _manifest.assets.push_back(asset);
    groups.insert(asset.group);
  }
  for (const auto& [group, needed] : _dependencies) {
    // Whether the needed group exists is known only now, because its assets may have been added
    // after the dependency. A group without assets is left out.
    if (groups.contains(needed)) _manifest.dependencies[group].push_back(needed);
  }

  const std::string text = _manifest.ToText();
  const std::string version = Manifest::VersionOf(text);
  Files::Write(_package / Manifest::FileName(version), text);
  // The version file is written after the manifest that it names, so it does not point to one that
  // is still to be written.
  Files::Write(_package / kVersionFile, version + "\n");
  for (const auto& entry : fs::directory_iterator(_package)) {
    const std::string name = entry.path().filename();
    const bool current = name == kVersionFile || name == Manifest::FileName(version) || _manifest.files.contains(name);
    if (!current && Manifest::IsPackageFile(name)) fs::remove(entry);
  }

  return PrintFaults();
}

bool Packer::PrintFaults() const {
  for (const std::string& fault : _faults) fmt::print(stderr, "{}\n", fault);
  return _faults.empty();
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  // Declared after `next`, so the threads are joined before the counter is destroyed, and the call
  // returns only when the work is done. The inner maximum covers hardware_concurrency returning 0.
  std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

std::string RunProgram(const std::vector<std::string>& command, std::string_view input) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  const Stream in(input), out, complaints;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates lack the close-on-exec flag of the originals, so the child keeps just these
  // three.
  posix_spawn_file_actions_adddup2(&actions, in.Descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.Descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, complaints.Descriptor(), STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number and does not set errno for it.
  if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot run " + command[0]);

  int status = 0;
  // A nonzero status covers both a failing exit code and death by a signal.
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(fmt::format("{} failed: {}", command[0], complaints.Content()));
  }
  return out.Content();
}

}  // namespace market::pack
