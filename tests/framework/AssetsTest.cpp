/*
 * Checks how assets, scenes, bundles, content updates and audio answer their callers, both on
 * success and on failure. Callbacks append to the fixture's notes and failures go to the captured
 * log, so comparing both lists fixes the order of events as well as their number. Requests are
 * made first and frames are run afterwards, since most answers arrive only while the application
 * advances. The update tests replace the package with one served over a local connection and
 * relaunch the application for every check.
 */
#include <atomic>

#include "engine/text/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/assets/ABMager.h"
#include "framework/assets/ScenesManager.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/Sounds.h"
#include "framework/ui/panels/Panel_Loading.h"
#include "support/LoopbackServer.h"

namespace market {
namespace {

using TextPtr = std::shared_ptr<const TextAsset>;

class LoadingTest : public FrameworkTest {
 protected:
  // Runs before SetUp launches the application, so the added entries are in the package when it is
  // opened. The Ruin scene carries a colour that cannot be parsed.
  LoadingTest() {
    package.Put("Jsons/Note", AssetKind::Text, "[1]");
    package.Put("Prefabs/UI/Panel_Shop", AssetKind::Template, "<node/>");
    package.Put("Scenes/Yard", AssetKind::Template, R"(<node name="Yard"/>)");
    package.Put("Scenes/Ruin", AssetKind::Template, R"(<node colour="none"/>)");
  }

  // A null asset means that the location exists but holds something other than text.
  void NoteText(const TextPtr& asset) { notes.push_back(asset ? asset->text : "another kind"); }
  void Load(const std::string& location, Owner& by) {
    ResourcesManager::Instance().LoadAsync<TextAsset>(location, by, [this](TextPtr asset) { NoteText(asset); });
  }
};

TEST_F(LoadingTest, AFirstLoadAnswersLaterAndARepeatedOneAtOnce) {
  {
    // This owner dies before the load completes, so its callback must be dropped.
    Owner gone;
    Load("Note", gone);
  }
  for (const char* location : {"Note", "Nowhere", "Note", "Panel_Shop"}) Load(location, owner);
  EXPECT_THAT(notes, IsEmpty());
  Frame();
  // Four requests by the living owner give three answers: the missing location is only logged and
  // its callback is not called, while the template answers with null.
  EXPECT_THAT(Noted(), ElementsAre("[1]", "[1]", "another kind"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to load asset:Nowhere"));
  // No frame runs before the check, so an asset that is already loaded has to answer inside the
  // call.
  Load("Note", owner);
  EXPECT_THAT(notes, ElementsAre("[1]"));
}

TEST_F(LoadingTest, ThePreloadCountsAFailedJobAndKeepsSixSharesOfTheBar) {
  ResourcesManager& resources = ResourcesManager::Instance();
  for (const char* location : {"Nowhere", "Note", "Note"}) {
    resources.PreloadOnloading<TextAsset>(location, owner, [this](TextPtr asset) { NoteText(asset); });
  }
  resources.LoadConfig(
      owner, [&](float progress, const std::string&) { notes.push_back(Format("{0}", progress)); }, Note("done"));
  Wait(1);
  // Three queued jobs, one closing step and six reserved shares make ten, so a step adds 0.1. The
  // missing asset still moves the bar to 0.1 though it notes nothing, and the repeated location
  // counts twice.
  EXPECT_THAT(notes, ElementsAre("0", "0.1", "[1]", "0.2", "[1]", "0.3", "0.4", "done"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to load asset:Nowhere"));
}

TEST_F(LoadingTest, ASceneSwitchRefusesOthersAndOneToTheCurrentScene) {
  ScenesManager& scenes = ScenesManager::Instance();
  scenes.LoadScene("Yard", Note("first"));
  // Refused because a switch is under way. The later request is refused because Yard is by then
  // the current scene. Neither callback runs.
  scenes.LoadSceneDirect("Yard", Note("during"));
  EXPECT_EQ(scenes.CurrentSceneName(), "Loading");
  Wait(1);
  scenes.LoadSceneDirect("Yard", Note("after"));
  Wait(1);
  EXPECT_THAT(notes, ElementsAre("first"));
  EXPECT_TRUE(Stage::Root().TryFind("Yard"));
  EXPECT_FALSE(Stage::Root().TryFind("Loading"));
}

TEST_F(LoadingTest, ASceneThatFailsEndsTheSwitchAndSaysWhy) {
  for (const auto& [scene, reason] : {std::pair("Nowhere", "Nowhere"), {"Ruin", "colour"}}) {
    ScenesManager::Instance().LoadSceneDirect(scene, Note(scene));
    Wait(0.1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(reason)));
    EXPECT_THAT(UI().GetPanel<Panel_Loading>()->Find<Text>("ProgressBar/Text").GetText(), HasSubstr(reason));
  }
  // This succeeds only if the failed switches were closed; one still pending would refuse it.
  // Their callbacks stay silent, so Yard is the only note.
  ScenesManager::Instance().LoadSceneDirect("Yard", Note("Yard"));
  Wait(0.1);
  EXPECT_THAT(notes, ElementsAre("Yard"));
}

TEST_F(LoadingTest, ABundleBringsItsDependenciesAndInstantiatesTemplates) {
  ABMager& bundles = ABMager::Instance();
  // The template comes back already instantiated, and loading its bundle pulls in the sprite
  // bundle it depends on.
  EXPECT_EQ(bundles.LoadRes("Prefabs/Others", "UITip").instance->Name(), "UITip");
  EXPECT_TRUE(bundles.IsLoaded("Sprites/Kit"));
  bundles.LoadResAsync("Jsons", "Note", owner, [&](const auto& loaded) { notes.emplace_back(loaded.asset->Name()); });
  Wait(0.1);
  EXPECT_THAT(notes, ElementsAre("Note"));
}

// The server has a version with one more table, of a megabyte and a half, and spoils the first answers for its file.
class HostUpdateTest : public FrameworkTest {
 protected:
  enum class Fault { Dropped, Corrupt };

  // The address must be in the settings before SetUp launches, since the application receives them
  // at construction.
  HostUpdateTest() { settings.content_host = server.Url(); }

  // Relaunches on the same data folder, so files fetched by an earlier call are still there. A
  // failure notes the file name it is given, progress notes its text and success notes "ready".
  void Update() {
    Launch();
    ManagerRoot::Current().PlayMode = PlayMode::Host;
    ResourcesManager::Instance().CheckRes(
        owner, [&](float, const std::string& text) { notes.push_back(text); },
        [&](const std::string& name, const std::string&) { notes.push_back(name); }, Note("ready"));
    // The answers come over a real connection, so the number of frames is not known beforehand;
    // the loop ends when no routine is left.
    PumpUntil([&] { Frame(); }, [&] { return Scheduler::Get().Count(Work::Kind::Routine) == 0; });
  }

  // Counts only answers it spoils: once the faults are used up, the table is served intact. A
  // dropped answer is cut short, while a corrupt one keeps its length and differs in the last
  // byte, so its size alone does not give it away.
  LoopbackServer::Answer Serve(const LoopbackServer::Request& request) {
    LoopbackServer::Answer answer = LoopbackServer::FilesOf(served.Path())(request);
    if (request.path.ends_with(missing)) return {404};
    if (!request.path.ends_with(file) || attempts >= faults.size()) return answer;
    answer.cutShort = faults[attempts++] == Fault::Dropped;
    if (!answer.cutShort) answer.body.back() = '!';
    return answer;
  }

  // 3 << 19 is 1572864 bytes, exactly 1.5 times 1024 * 1024, which the progress text shows as
  // 1.5MB.
  const std::string table = std::string(3 << 19, ' ');
  EditedPackage served;
  const std::string file = served.Put("Jsons/Fresh", AssetKind::Text, table);
  // A request whose path ends with this gets a 404. An empty suffix would match every path, so the
  // default is a word no served file ends with.
  std::string missing = "nothing";
  std::vector<Fault> faults;
  std::atomic<size_t> attempts = 0;
  // Declared last because its handler reads the members above: they are built before it starts and
  // outlive it.
  LoopbackServer server{[this](const auto& request) { return Serve(request); }};
};

TEST_F(HostUpdateTest, SurvivesADroppedConnectionAndACorruptFile) {
  faults = {Fault::Dropped, Fault::Corrupt};
  Update();
  EXPECT_THAT(Noted(), ElementsAre("初始化", "检查版本", "下载清单文件", "1/1 1.5MB/1.5MB", "ready"));
  EXPECT_EQ(attempts, 2);
  EXPECT_TRUE(ResourcesManager::Load<TextAsset>("Fresh")->text == table);
  EXPECT_EQ(server.Requests().back().path, "/partner/kvam/plorka/CDN/PC/v1.0.7/" + file);

  // The table is kept from the first check, so no download progress appears this time.
  Update();
  EXPECT_THAT(notes, ElementsAre("初始化", "检查版本", "下载清单文件", "ready"));
}

TEST_F(HostUpdateTest, EachFailureEndsTheCheckWithItsText) {
  // Four corrupt answers are enough for the download to give up. The cases that follow break an
  // earlier step each time: the manifest, the version file and finally the host address.
  faults.assign(4, Fault::Corrupt);
  Update();
  EXPECT_THAT(Noted(), ElementsAre("初始化", "检查版本", "下载清单文件", file, StartsWith("下载失败")));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("下载" + file + "失败:"), "更新失败"));

  missing = Manifest::FileName(Manifest::Read(served.Path()).version);
  Update();
  EXPECT_THAT(Noted().back(), StartsWith("更新清单失败"));

  missing = kVersionFile;
  Update();
  EXPECT_THAT(Noted().back(), StartsWith("检查版本失败"));

  settings.content_host.clear();
  Update();
  EXPECT_THAT(Noted().back(), StartsWith("初始化失败"));
}

using MusicTest = FrameworkTest;

TEST_F(MusicTest, OneEffectDoesNotStackAndAFinishedOneHasNoLength) {
  MusicManager& music = MusicManager::Instance();
  std::vector<int> ids;
  const auto click = [&](bool loop) {
    music.PlaySound(Sounds::kClick, loop, owner, [&](int id) { ids.push_back(id); });
  };
  click(false);
  Frame();
  click(false);
  EXPECT_GT(music.GetAudioLength(1), 0);
  // Rounds to four frames, about 0.067 seconds; with the frame before, that is long enough for the
  // same effect to play again. The suppressed call reported kSuppressed and used up no id, so this
  // one gets 2.
  Wait(0.07);
  click(true);
  EXPECT_THAT(ids, ElementsAre(1, MusicManager::kSuppressed, 2));

  Wait(3);
  music.ChangeSoundValue(0.5f);
  EXPECT_EQ(music.GetAudioLength(1), 0);
  // After three seconds the first click has ended and the looping one remains, already at the new
  // volume.
  EXPECT_THAT(music.PlayingSounds(), ElementsAre(testing::Property(&AudioSource::Volume, 0.5f)));
  music.StopSound(2);
  EXPECT_THAT(music.PlayingSounds(), IsEmpty());
}

TEST_F(MusicTest, ATrackFadesInAndStaysWhenTheNextCannotBeLoaded) {
  MusicManager& music = MusicManager::Instance();
  music.ChangeBGValue(0.8f);
  music.PlayBGMusic("Bgm/NormalBgm_2");
  Wait(0.15);
  EXPECT_LT(music.Music().Volume(), 0.8f);
  // Asked for during the fade. The failed load must neither stop the current track nor keep its
  // volume from reaching 0.8.
  music.PlayBGMusic("Bgm/Unwritten");
  Wait(1);
  EXPECT_EQ(music.Music().Volume(), 0.8f);
  EXPECT_EQ(music.Music().Clip()->Name(), "NormalBgm_2");
  EXPECT_TRUE(music.Music().Looping());
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

}  // namespace
}  // namespace market
