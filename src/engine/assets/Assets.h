// The door to the asset package: loads from the current version, and brings that up to date from a content server.
//
// An update is Initialize, RequestVersion, UpdateManifest and a downloader, each awaited in turn. The new version
// becomes the current one only when its last file has arrived. Until the first step, the shipped version is the current
// one.
#pragma once

#include "engine/assets/Downloader.h"
#include "engine/assets/Operation.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Service.h"

namespace market {

class Package;

enum class PlayMode {
  EditorSimulate,  // the shipped folder as it is, unchecked
  Offline,         // the shipped folder, once all its files are found in the right size
  Host,            // the shipped folder plus what has been downloaded since
  Web,             // every file comes from the server; without a host, the shipped folder stands for it
};

class Assets : public Service<Assets>, public AssetSource, public Owner {
 public:
  // Reads nothing yet. A Name.json in `tablesFolder` replaces the table of that name.
  Assets(std::string shippedFolder, std::string cacheFolder, std::string tablesFolder = {});
  ~Assets() override;

  // Ends the operations that were started since the previous call. Those that need the server end in Http::Update().
  void Update();

  Pending Initialize(PlayMode mode, ContentHosts hosts = {});
  // The request carries a time stamp, to get past caches.
  PendingVersion RequestVersion(double timeout = 60);
  Pending UpdateManifest(std::string version, double timeout = 60);
  // If it has no file to fetch, the update is complete and it need not be started.
  std::shared_ptr<Downloader> CreateDownloader(DownloadLimits limits = {});

  // A location is a full path, or the bare name of a table, template or atlas.
  AssetHandle LoadNow(std::string_view location) override;
  PendingAsset LoadAsync(std::string location);
  bool Contains(std::string_view location);
  // Every asset of the group that holds `location`.
  std::vector<AssetHandle> LoadGroupNow(std::string_view location);
  PendingGroup LoadGroupAsync(std::string location);

  // What the application shipped with, whatever has become of the update: "Prefabs/UI/Panel_Loading", or any location.
  AssetHandle LoadBuiltInNow(std::string_view path);
  PendingAsset LoadBuiltInAsync(std::string path);
  Package& BuiltIn();
  // The fonts are in "fonts" below it.
  const std::string& ShippedFolder() const { return _shippedFolder; }

  // Lets go of the assets that nobody holds.
  Pending UnloadUnused();
  // Lets go of all of them at once; whoever holds one keeps it.
  void UnloadAll();

  using DeliverAtlas = std::function<void(SpriteAtlasPtr)>;
  // While set, this answers the requests for atlases in place of the package.
  std::function<void(const std::string& tag, DeliverAtlas deliver)> atlasRequested;
  void RequestAtlas(const std::string& tag, DeliverAtlas deliver);

 private:
  template <class Op, class Work>
  std::shared_ptr<Op> Later(Work work);
  template <class Op, class Use>
  std::shared_ptr<Op> Fetch(const std::string& file, double timeout, Use use);

  Package& Current();
  bool UsesServer() const;
  Package& Open(Manifest manifest, std::vector<std::string> folders);
  Package& OpenServed(Manifest manifest);
  void Prepare();
  void ResumeDownloadedVersion();
  void Stage(const std::string& version, const std::string& manifestText);
  void Commit(Package& package);
  void ClearOutCache(const Package& previous) const;

  std::string _shippedFolder, _cacheFolder, _tablesFolder;
  PlayMode _mode = PlayMode::Offline;
  ContentHosts _hosts;
  // Templates refer to the package that they came from, so no version is dropped during a run.
  std::vector<std::unique_ptr<Package>> _versions;
  Package* _builtIn = nullptr;
  Package* _current = nullptr;
  Package* _staged = nullptr;  // waiting for its files
  std::vector<Action> _due;
};

}  // namespace market
