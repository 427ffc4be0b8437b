/*
 * Decides which version of the package loads come from, and moves to a newer one without
 * disturbing the old. Local work is queued in _due and runs in Update, while server work ends in
 * an Http callback. Prepare starts from the shipped version and may resume a downloaded one. Stage
 * then opens a new manifest, and Commit makes that version current once no file is missing. Opened
 * packages stay in _versions, so the three raw pointers into it remain valid.
 */
#include "engine/assets/Assets.h"

#include <ctime>
#include <filesystem>
#include <utility>

#include "engine/assets/Files.h"
#include "engine/assets/Package.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace market {
namespace {

using VersionOperation = OperationWith<std::string>;
using AssetOperation = OperationWith<AssetHandle>;
using GroupOperation = OperationWith<std::vector<AssetHandle>>;

// Names just the first entry of the missing files, which is enough to reject the package.
void RequireWhole(const Package& package) {
  const auto missing = package.MissingFiles();
  if (!missing.empty()) throw std::runtime_error(Format("{0} is missing or damaged", missing.begin()->first));
}

}  // namespace

Assets::Assets(std::string shippedFolder, std::string cacheFolder, std::string tablesFolder)
    : _shippedFolder(std::move(shippedFolder)),
      _cacheFolder(std::move(cacheFolder)),
      _tablesFolder(std::move(tablesFolder)) {}

// Defined here, where Package is a complete type, because destroying _versions deletes packages.
Assets::~Assets() = default;

void Assets::Update() {
  // The queue is emptied before any step runs. A step may therefore queue another operation
  // without changing the list being walked; that one waits for the next Update.
  for (const Action& step : std::exchange(_due, {})) step();
}

// An operation that `work` carries out on the next frame.
template <class Op, class Work>
std::shared_ptr<Op> Assets::Later(Work work) {
  auto operation = std::make_shared<Op>();
  // The step shares ownership of the operation, so the caller may drop its own pointer before the
  // next Update.
  _due.push_back([operation, work] {
    operation->Attempt([&] { work(*operation); });
    operation->done = true;
  });
  return operation;
}

// An operation that fetches a file from the server and hands its text to `use`.
template <class Op, class Use>
std::shared_ptr<Op> Assets::Fetch(const std::string& file, double timeout, Use use) {
  auto operation = std::make_shared<Op>();
  // No attempt number is passed, so the address is on the main host. Nothing is tried again here.
  Http::Get().Send(*this, {.url = _hosts.Address(file), .timeout = timeout}, [=](const HttpResponse& response) {
    operation->error = response.error;
    // A failed response leaves only its error on the operation, and the text is not handed on.
    if (response.Succeeded()) operation->Attempt([&] { use(*operation, response.body); });
    operation->done = true;
  });
  return operation;
}

Pending Assets::Initialize(PlayMode mode, ContentHosts hosts) {
  // Mode and hosts are set at once, but _current changes only when Prepare runs in the next
  // Update.
  _mode = mode;
  _hosts = std::move(hosts);
  return Later<Operation>([this](Operation&) { Prepare(); });
}

PendingVersion Assets::RequestVersion(double timeout) {
  // Without a server the newest version is the shipped one, which UpdateManifest then accepts.
  if (!UsesServer()) return Later<VersionOperation>([this](auto& op) { op.result = BuiltIn().Contents().version; });
  return Fetch<VersionOperation>(Format("{0}?{1}", kVersionFile, std::time(nullptr)), timeout,
                                 [](auto& op, const std::string& text) { op.result = Manifest::ParseVersion(text); });
}

Pending Assets::UpdateManifest(std::string version, double timeout) {
  // Forgotten first, so that after a failed update CreateDownloader does not go on with an earlier
  // version's files.
  _staged = nullptr;
  std::string file;
  Operation naming;
  // FileName rejects a malformed version before it can become part of an address. The error is
  // carried into a queued operation, so the caller sees it the same way as any other failure.
  if (!naming.Attempt([&] { file = Manifest::FileName(version); })) {
    return Later<Operation>([naming](Operation& op) { op = naming; });
  }
  if (UsesServer()) {
    return Fetch<Operation>(file, timeout, [=, this](Operation&, const std::string& text) { Stage(version, text); });
  }
  return Later<Operation>([=, this](Operation& op) {
    if (version != BuiltIn().Contents().version) op.error = Format("{0} is not part of the application", file);
  });
}

std::shared_ptr<Downloader> Assets::CreateDownloader(DownloadLimits limits) {
  // With nothing staged the downloader has no files. If it is started, it is done at once and
  // changes nothing.
  if (!_staged) return std::make_shared<Downloader>(std::map<std::string, FileEntry>(), _hosts, "", limits, [] {});
  // The package is captured now, since _staged may have changed by the time the last file arrives.
  return std::make_shared<Downloader>(_staged->MissingFiles(), _hosts, _cacheFolder, limits,
                                      Guard([this, package = _staged] { Commit(*package); }));
}

AssetHandle Assets::LoadNow(std::string_view location) { return Current().LoadNow(location); }

PendingAsset Assets::LoadAsync(std::string location) {
  return Later<AssetOperation>([this, location](auto& op) { op.result = LoadNow(location); });
}

bool Assets::Contains(std::string_view location) { return Current().Contains(location); }

std::vector<AssetHandle> Assets::LoadGroupNow(std::string_view location) { return Current().LoadGroupNow(location); }

PendingGroup Assets::LoadGroupAsync(std::string location) {
  return Later<GroupOperation>([this, location](auto& op) { op.result = LoadGroupNow(location); });
}

AssetHandle Assets::LoadBuiltInNow(std::string_view path) {
  // A path that is already a full location is used as it is. Otherwise the root goes in front:
  // "Prefabs/UI/Panel_Loading" becomes "Assets/Arts/Prefabs/UI/Panel_Loading".
  return BuiltIn().LoadNow(BuiltIn().Contains(path) ? std::string(path) : std::string(kPackageRoot).append(path));
}

PendingAsset Assets::LoadBuiltInAsync(std::string path) {
  return Later<AssetOperation>([this, path](auto& op) { op.result = LoadBuiltInNow(path); });
}

Package& Assets::BuiltIn() {
  // Opened on first use. If reading the manifest throws, _builtIn stays null and the next call
  // tries again.
  if (!_builtIn) _builtIn = &Open(Manifest::Read(_shippedFolder), {_shippedFolder});
  return *_builtIn;
}

Pending Assets::UnloadUnused() {
  return Later<Operation>([this](Operation&) {
    // Goes through every opened version, as assets from an earlier one may still be loaded.
    for (const auto& package : _versions) package->UnloadUnused();
  });
}

void Assets::UnloadAll() {
  for (const auto& package : _versions) package->UnloadAll();
}

void Assets::RequestAtlas(const std::string& tag, DeliverAtlas deliver) {
  // The hook takes over the delivery. Without it, `deliver` runs before this method returns.
  if (atlasRequested) return atlasRequested(tag, std::move(deliver));
  deliver(Require<SpriteAtlas>(tag));
}

Package& Assets::Current() { return _current ? *_current : BuiltIn(); }

// Host counts as using the server even when no main host is set, so that Prepare can report it.
// Web without one falls back on the shipped folder.
bool Assets::UsesServer() const { return _mode == PlayMode::Host || (_mode == PlayMode::Web && !_hosts.main.empty()); }

Package& Assets::Open(Manifest manifest, std::vector<std::string> folders) {
  // The vector holds pointers, so a package keeps its address when the vector grows.
  return *_versions.emplace_back(std::make_unique<Package>(std::move(manifest), std::move(folders), _tablesFolder));
}

Package& Assets::OpenServed(Manifest manifest) {
  if (_mode == PlayMode::Web) return Open(std::move(manifest), {_cacheFolder});
  // Sharing the built-in version, where it will do, keeps its pictures from being loaded twice.
  if (manifest.version == BuiltIn().Contents().version && BuiltIn().MissingFiles().empty()) return BuiltIn();
  return Open(std::move(manifest), {_shippedFolder, _cacheFolder});
}

void Assets::Prepare() {
  // Set before anything that can fail, so the shipped version is in place if the rest throws or
  // finds no usable download.
  _current = &BuiltIn();
  _staged = nullptr;
  if (UsesServer()) {
    if (_hosts.main.empty()) throw std::runtime_error("no content server is set");
    ResumeDownloadedVersion();
  } else if (_mode == PlayMode::Offline) {
    RequireWhole(*_current);
  }
}

// A damaged cache is no reason not to start: the update fetches whatever is missing.
void Assets::ResumeDownloadedVersion() {
  // Commit writes this file last, so its absence means that no update has been completed in this
  // folder.
  if (!std::filesystem::exists(_cacheFolder + "/" + kVersionFile)) return;
  try {
    Package& downloaded = OpenServed(Manifest::Read(_cacheFolder));
    // Checked before _current is set; a throw here leaves the shipped version current.
    RequireWhole(downloaded);
    _current = &downloaded;
  } catch (const std::exception& error) {
    Log::Warning("the downloaded package cannot be used: {0}", error.what());
  }
}

// Parsing comes first, so a text that does not match its version is never stored. The manifest is
// written before any Commit, because the version file must not name a manifest that is not there.
// If all files are already present, the switch happens here, without a downloader.
void Assets::Stage(const std::string& version, const std::string& manifestText) {
  Package& package = OpenServed(Manifest::Parse(manifestText, version));
  Files::WriteDurably(_cacheFolder + "/" + Manifest::FileName(version), manifestText);
  _staged = &package;
  if (package.MissingFiles().empty()) Commit(package);
}

// Replacing the version file is the one step that switches versions, and it comes last.
void Assets::Commit(Package& package) {
  // If this write throws, the old version stays current in memory as well.
  Files::WriteDurably(_cacheFolder + "/" + kVersionFile, package.Contents().version);
  // Taken before _current changes, since ClearOutCache needs both versions.
  const Package& previous = Current();
  _current = &package;
  _staged = nullptr;
  ClearOutCache(previous);
}

// The previous version's files stay until the next update, since assets that came from it may still be in use.
void Assets::ClearOutCache(const Package& previous) const {
  const auto uses = [](const Package& package, const std::string& name) {
    // A manifest does not list itself among its files, so its name is compared separately.
    return package.Contents().files.contains(name) || name == Manifest::FileName(package.Contents().version);
  };
  std::error_code ignored;  // what cannot be removed only takes up room
  for (const auto& entry : std::filesystem::directory_iterator(_cacheFolder, ignored)) {
    const std::string name = entry.path().filename();
    // The version file has no package name and is left alone. A leftover draft, such as a package
    // file's name followed by ".4321.part", does count as one and is removed.
    if (Manifest::IsPackageFile(name) && !uses(*_current, name) && !uses(previous, name)) remove(entry, ignored);
  }
}

}  // namespace market
