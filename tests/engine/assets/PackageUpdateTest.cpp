/*
 * Runs whole update cycles of an application against a local server and checks what is fetched,
 * kept and reported. Launch stands for one start of the program: it initializes, asks for the
 * version, takes over the manifest and downloads, stopping at the first error. Each launch makes a
 * new Assets object, so only the cache folder carries state from one to the next. Progress, failed
 * files and the highest number of parallel requests add up over all launches of a test.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/PackedFolder.h"
#include "engine/net/Http.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Answer = LoopbackServer::Answer;

std::string FileOfTable(const std::string& text) { return Manifest().AddFile(text, ".json"); }

// The application ships tables A, B and C; the server has a version in which A and B differ.
class PackageUpdateTest : public testing::Test {
 protected:
  // Starts the application again and returns the first error of its update.
  std::string Launch(PlayMode mode = PlayMode::Host, DownloadLimits limits = {}) {
    // The previous Assets object is destroyed before the new one is built, so nothing loaded
    // earlier can hide what the cache holds.
    assets.emplace(shipped.Package(), cache);
    if (const auto step = Await(assets->Initialize(mode, hosts)); !step->Succeeded()) return step->error;
    const PendingVersion version = Await(assets->RequestVersion());
    if (!version->Succeeded()) return version->error;
    if (const auto step = Await(assets->UpdateManifest(version->result)); !step->Succeeded()) return step->error;

    const auto downloader = assets->CreateDownloader(limits);
    // Both callbacks are set before Start so that no report is missed.
    downloader->onProgress = [&](const DownloadProgress& p) {
      progress.push_back(Format("{0}/{1} {2}/{3}", p.files, p.totalFiles, p.bytes, p.totalBytes));
    };
    downloader->onError = [&](const std::string& file, const std::string&) { failedFiles.push_back(file); };
    downloader->Start();
    return Await(downloader)->error;
  }

  template <class Op>
  Op Await(Op operation) {
    // Assets and Http each need their own update in every frame. The count of requests in flight
    // is taken after both, when new requests have been started.
    const auto frame = [&] {
      assets->Update();
      http.Update();
      mostInFlight = std::max(mostInFlight, http.InFlight());
    };
    PumpUntil(frame, [&] { return operation->done; });
    return operation;
  }

  std::string Tables() {
    std::string texts;
    for (const char* name : {"A", "B", "C"}) texts += assets->Require<TextAsset>(name)->text;
    return texts;
  }

  // Compares only the end of the path, so a request counts whichever host prefix it came through.
  int RequestsFor(const std::string& file) {
    return static_cast<int>(
        std::ranges::count_if(server.Requests(), [&](const auto& request) { return request.path.ends_with(file); }));
  }

  LogCapture log;
  PackedFolder shipped{{{"tables/A.json", "[1]"}, {"tables/B.json", "[2]"}, {"tables/C.json", "[3]"}}};
  PackedFolder served{{{"tables/A.json", "[10]"}, {"tables/B.json", "[20]"}, {"tables/C.json", "[3]"}}};
  std::map<std::string, Answer> sabotage;  // by path
  // Looks at `sabotage` anew for each request, so a test can spoil or restore a path between
  // launches. Keys are full paths with the leading slash.
  LoopbackServer server{[this](const LoopbackServer::Request& request) {
    return sabotage.contains(request.path) ? sabotage.at(request.path)
                                           : LoopbackServer::FilesOf(served.Package())(request);
  }};
  ContentHosts hosts{server.Url(), server.Url()};
  TempFolder data;
  // Only a path at first, which lets a test put something else in its place before the first
  // launch.
  std::string cache = data / "cache";
  Http http;
  std::optional<Assets> assets;
  std::vector<std::string> progress, failedFiles;
  int mostInFlight = 0;
};

TEST_F(PackageUpdateTest, FetchesOnlyWhatChangedAndOnlyOnce) {
  ASSERT_EQ(Launch(), "");
  EXPECT_EQ(Tables(), "[10][20][3]");
  // [10] and [20] have 4 bytes each, which makes 8 in total. C is the same in both versions and is
  // not counted.
  EXPECT_THAT(progress, ElementsAre("1/2 4/8", "2/2 8/8"));
  EXPECT_NE(server.Requests().at(0).query, "");
  EXPECT_EQ(std::dynamic_pointer_cast<const TextAsset>(assets->LoadBuiltInNow("A"))->text, "[1]");

  ASSERT_EQ(Launch(), "");
  EXPECT_EQ(Tables(), "[10][20][3]");
  EXPECT_EQ(RequestsFor(FileOfTable("[10]")), 1);
  EXPECT_EQ(RequestsFor(FileOfTable("[3]")), 0);

  const auto requests = server.Requests().size();
  ASSERT_EQ(Launch(PlayMode::Offline), "");
  EXPECT_EQ(Tables(), "[1][2][3]");
  EXPECT_EQ(server.Requests().size(), requests);
}

TEST_F(PackageUpdateTest, WebPlayTakesEveryFileFromTheServerWithinTheLimit) {
  ASSERT_EQ(Launch(PlayMode::Web, {.parallel = 2}), "");
  EXPECT_EQ(Tables(), "[10][20][3]");
  EXPECT_EQ(RequestsFor(FileOfTable("[3]")), 1);
  // Three files are wanted, so reaching exactly 2 shows that the limit is both used and kept.
  EXPECT_EQ(mostInFlight, 2);
}

TEST_F(PackageUpdateTest, ARetryGoesToTheFallbackHost) {
  // The 503 is tied to the path without /mirror, so only the first host fails. A file that a retry
  // brings in must not be reported to onError.
  hosts.fallback += "/mirror";
  sabotage["/" + FileOfTable("[10]")] = {503};
  ASSERT_EQ(Launch(), "");
  EXPECT_EQ(RequestsFor("/mirror/" + FileOfTable("[10]")), 1);
  EXPECT_THAT(failedFiles, ElementsAre());
}

TEST_F(PackageUpdateTest, AFailedUpdateLeavesThePreviousVersionWholeAndIsResumed) {
  ASSERT_EQ(Launch(), "");
  served.Pack({{"tables/A.json", "[11]"}, {"tables/B.json", "[21]"}});
  const std::string file = FileOfTable("[21]"), manifest = Manifest::FileName(Manifest::Read(served.Package()).version);
  const struct {
    std::string file;
    Answer answer;
    const char* reason;
  } cases[] = {
      {kVersionFile, {500}, "HTTP 500"},
      {kVersionFile, {200, "../../etc/passwd"}, kVersionFile},
      {manifest, {200, Manifest().ToText()}, "does not match"},
      {file, {404}, "HTTP 404"},
      {file, {200, "[2"}, "size"},
      {file, {200, "[66]"}, "hash"},
  };
  for (const auto& [spoiled, answer, reason] : cases) {
    sabotage = {{"/" + spoiled, answer}};
    EXPECT_THAT(Launch(), HasSubstr(reason));
    EXPECT_EQ(Tables(), "[10][20][3]") << reason;
  }
  // The first three cases stop before a downloader exists, so only the last three report a file.
  EXPECT_THAT(failedFiles, ElementsAre(file, file, file));
  // Three launches reach the download, and each asks four times before giving up.
  EXPECT_EQ(RequestsFor(file), 3 * 4);

  sabotage.clear();
  ASSERT_EQ(Launch(), "");
  EXPECT_EQ(Tables(), "[11][21][3]");
  // Table A arrived during a launch that failed because of B, and it is kept, so later launches do
  // not ask for it again.
  EXPECT_EQ(RequestsFor(FileOfTable("[11]")), 1);
}

TEST_F(PackageUpdateTest, MendsADamagedCache) {
  ASSERT_EQ(Launch(), "");
  // Damages first a content file and then the version file. Either way the launch succeeds and
  // leaves one warning that names the file.
  for (const std::string& file : {FileOfTable("[10]"), std::string(kVersionFile)}) {
    Files::Write(cache + "/" + file, "?");
    ASSERT_EQ(Launch(), "");
    EXPECT_EQ(Tables(), "[10][20][3]");
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre(HasSubstr(file)));
  }
}

TEST_F(PackageUpdateTest, ClearsOutOldVersionsButNothingElse) {
  Files::Write(cache + "/notes.txt", "mine");
  for (const char* text : {"[10]", "[11]", "[12]"}) {
    served.Pack({{"tables/A.json", text}});
    ASSERT_EQ(Launch(), "");
  }
  EXPECT_FALSE(std::filesystem::exists(cache + "/" + FileOfTable("[10]")));
  EXPECT_TRUE(std::filesystem::exists(cache + "/notes.txt"));
  EXPECT_EQ(Tables(), "[12][20][3]");
}

TEST_F(PackageUpdateTest, ReportsACacheThatCannotBeWritten) {
  // With a plain file at this path the cache folder cannot be created, and the tables that were
  // shipped stay in use.
  Files::Write(cache, "a file in the folder's place");
  EXPECT_THAT(Launch(), HasSubstr("cannot write " + cache));
  EXPECT_EQ(Tables(), "[1][2][3]");
}

}  // namespace
}  // namespace market
