/*
 * Updates the asset package in stages, then serves loads from it. CheckRes starts a routine that
 * initialises, asks for the version, updates the manifest and downloads, reporting through signals
 * and stopping at the first failure. Preloads wait in a queue that RunLoadQueue works off a few
 * per frame, keeping the assets in _preloaded. LoadAsync goes through _handlePools, which holds
 * what it has loaded until UnloadAllAssets. Loading errors are caught and logged in Attempt, so
 * the code above it deals with empty results.
 */
#include "framework/assets/ResourcesManager.h"

#include "engine/assets/Assets.h"
#include "framework/util/Config.h"
#include "framework/util/Const.h"

namespace market {

namespace {

constexpr char kPackageVersion[] = "v1.0.7";
#if defined(__ANDROID__)
constexpr char kPlatformFolder[] = "/CDN/Android/";
#elif defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
constexpr char kPlatformFolder[] = "/CDN/IPhone/";
#elif defined(__wasm__)
constexpr char kPlatformFolder[] = "/CDN/WebGL/";
#else
constexpr char kPlatformFolder[] = "/CDN/PC/";
#endif

// The part of the loading bar, counted in jobs, that is kept for the scene and the game's start.
constexpr int kSharesAfterQueue = 6;
// A job takes far less than a frame. A count rather than a time budget keeps every start the same.
constexpr int kJobsPerFrame = 8;

Routine Finished(Pending operation) {
  while (!operation->done) co_await NextFrame();
}

ContentHosts HostsFor(PlayMode mode) {
  // Other modes, or an empty host in the config, get no hosts.
  if ((mode != PlayMode::Host && mode != PlayMode::Web) || Config::Values().content_host.empty()) return {};
  return {ResourcesManager::GetHostServerURL(), ResourcesManager::GetHostServerURL()};
}

std::string Describe(const DownloadProgress& progress) {
  constexpr double kMegabyte = 1 << 20;
  return Format("{0}/{1} {2:f1}MB/{3:f1}MB", progress.files, progress.totalFiles, progress.bytes / kMegabyte,
                progress.totalBytes / kMegabyte);
}

// Logs the game's own message as the error, and the package's reason beside it.
template <class F>
auto Attempt(std::string_view failure, std::string_view location, F work) -> decltype(work()) {
  try {
    return work();
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Warning, error.what());
    Log::Error("{0}{1}", failure, location);
    // An empty result stands for failure, so callers test it instead of catching.
    return {};
  }
}

}  // namespace

// ---- Start-up

void ResourcesManager::CheckRes(Owner& owner, Progress progress, FileError error, Action completed) {
  // Connected before the routine starts, so that no report is missed.
  if (progress) _onProgress.Connect(owner, std::move(progress));
  if (error) _onError.Connect(owner, std::move(error));
  if (completed) _onCompleted.Connect(owner, std::move(completed));
  Start(UpdatePackage());
}

std::string ResourcesManager::GetHostServerURL() {
  Log::Info("服务器地址加载22222");
  return Config::Values().content_host + "/partner/kvam/plorka" + kPlatformFolder + kPackageVersion;
}

Routine ResourcesManager::UpdatePackage() {
  Assets& assets = Assets::Get();
  const PlayMode mode = ManagerRoot::Current().PlayMode;

  co_await NextFrame();
  _onProgress.Emit(0, "初始化");
  const Pending start = assets.Initialize(mode, HostsFor(mode));
  co_await Finished(start);
  if (ReportFailure(*start, "初始化失败")) co_return;

  // Waiting here leaves the previous text up for a frame even if its stage ended at once.
  co_await NextFrame();
  _onProgress.Emit(0, "检查版本");
  const PendingVersion version = assets.RequestVersion();
  co_await Finished(version);
  if (ReportFailure(*version, "检查版本失败")) co_return;

  co_await NextFrame();
  _onProgress.Emit(0, "下载清单文件");
  const Pending manifest = assets.UpdateManifest(version->result);
  co_await Finished(manifest);
  if (ReportFailure(*manifest, "更新清单失败")) co_return;

  co_await NextFrame();
  co_await Download();
}

// True means that the stage failed and the caller has to stop, as the later stages build on it.
bool ResourcesManager::ReportFailure(const Operation& stage, const std::string& text) {
  if (stage.Succeeded()) return false;
  Log::Write(LogLevel::Warning, stage.error);
  _onProgress.Emit(0, text + stage.error);
  return true;
}

Routine ResourcesManager::Download() {
  const std::shared_ptr<Downloader> downloader = Assets::Get().CreateDownloader();
  // No files together with an error is not an empty update, so it must not count as completed
  // here.
  if (downloader->Progress().totalFiles == 0 && downloader->error.empty()) {
    Log::Info("Not found any download files !");
    _onCompleted.Emit();
    co_return;
  }

  downloader->onError = [this](const std::string& file, const std::string& error) {
    Log::Error("下载{0}失败:{1}", file, error);
    _onError.Emit(file, error);
  };
  downloader->onProgress = [this](const DownloadProgress& progress) {
    _onProgress.Emit(Clamp01(static_cast<float>(progress.bytes) / progress.totalBytes), Describe(progress));
  };
  downloader->Start();
  co_await Finished(downloader);

  if (downloader->Succeeded()) {
    Log::Info("更新完成");
    _onCompleted.Emit();
  } else {
    Log::Error("更新失败");
    _onProgress.Emit(0, "下载失败" + downloader->error);
  }
}

void ResourcesManager::LoadConfig(Owner& owner, Progress progress, Action complete) {
  PreloadOnloading<Template>(std::string(AssetConst::Path_Prefabs_UI) + "Panel_Shop", *this, {});
  RunPreloads(owner, std::move(progress), std::move(complete));
}

void ResourcesManager::RunPreloads(Owner& owner, Progress progress, Action complete) {
  // If the owner goes away the queue still runs to its end; just the reports are dropped.
  Start(RunLoadQueue(owner.Guard([progress](float done, const std::string& text) { Invoke(progress, done, text); }),
                     owner.Guard([complete] { Invoke(complete); })));
}

Routine ResourcesManager::RunLoadQueue(Progress progress, Action complete) {
  // With 10 jobs the total is 16: the first job brings the bar to 1/16 and the last to 10/16.
  const float total = static_cast<float>(_loadQueue.size() + kSharesAfterQueue);
  progress(0, Const::Tip_LoadingConfig);
  for (int started = 0; !_loadQueue.empty(); ++started) {
    // Waits before the 1st, 9th and 17th job, and so on.
    if (started % kJobsPerFrame == 0) co_await NextFrame();
    // Taken off the queue before it runs, so a delivery may queue more jobs, which this loop then
    // runs too.
    const LoadJob job = std::move(_loadQueue.front());
    _loadQueue.pop_front();
    if (const AssetHandle asset = TryLoad(job.location)) {
      // Keeps the asset in use through the UnloadUnusedAssets at the end.
      _preloaded.push_back(asset);
      Contained([&] { job.deliver(asset); });
    }
    progress((total - static_cast<float>(_loadQueue.size() + kSharesAfterQueue)) / total, Const::Tip_LoadingConfig);
  }
  complete();
  UnloadUnusedAssets();
}

// ---- Loading

AssetHandle ResourcesManager::TryLoad(std::string_view location) {
  return Attempt("Failed to load asset:", location, [&] { return Assets::Get().LoadNow(location); });
}

std::vector<AssetHandle> ResourcesManager::TryLoadGroup(std::string_view location) {
  return Attempt("Failed to load asset:", location, [&] { return Assets::Get().LoadGroupNow(location); });
}

void ResourcesManager::LoadCached(std::string location, Deliver deliver) {
  if (const auto cached = _handlePools.find(location); cached != _handlePools.end()) {
    // Passes a copy of the handle, since the callback may clear the pool.
    deliver(AssetHandle(cached->second));
  } else {
    Start(LoadLater(std::move(location), std::move(deliver)));
  }
}

Routine ResourcesManager::LoadLater(std::string location, Deliver deliver) {
  co_await NextFrame();
  const AssetHandle asset = TryLoad(location);
  // A failure isn't cached, so the next request tries again.
  if (!asset) co_return;
  // Two requests for one location may be waiting at once; emplace keeps the first handle, and both
  // are delivered.
  _handlePools.emplace(location, asset);
  deliver(asset);
}

Routine ResourcesManager::LoadGroupLater(std::string location,
                                         std::function<void(const std::vector<AssetHandle>&)> deliver) {
  co_await NextFrame();
  const auto group = TryLoadGroup(location);
  if (group.empty()) co_return;
  deliver(group);
  UnloadUnusedAssets();
}

Node* ResourcesManager::Instantiate(std::string_view location, Node& parent) {
  // A failed load is logged and ends the call here; the attempt below then covers building the
  // instance.
  if (!TryLoad(location)) return nullptr;
  return Attempt("Failed Instantiate Obj:", location,
                 [&] { return &Assets::Get().Require<Template>(location)->Instantiate(parent); });
}

void ResourcesManager::InstantiateAsync(std::string location, Node& parent, Owner& owner,
                                        std::function<void(Node&)> callback) {
  // The parent may be destroyed before this runs, so it is held weakly and tested then.
  After(0, owner.Guard([location, parent = Weak(parent), callback] {
    if (Node* instance = parent ? Instantiate(location, *parent) : nullptr) Invoke(callback, *instance);
  }));
}

void ResourcesManager::UnloadUnusedAssets() { Assets::Get().UnloadUnused(); }

void ResourcesManager::UnloadAllAssets() {
  // Our own handles share ownership of the assets, so they are dropped before unloading.
  _handlePools.clear();
  _preloaded.clear();
  // This also runs from OnDisable, when the asset service may already be gone.
  if (Assets::Exists()) Assets::Get().UnloadAll();
}

}  // namespace market
