/*
 * Runs the SDK manager and its adapters against an Android side that only writes down what it is
 * asked. On launches the game and sets the platform before it fetches the manager, and
 * AttachAndroid hands the bridge a maker of noting objects. Requests go out as calls on those
 * objects, and replies come in through the bridge's Send, which names a node and a method. Calls
 * and answers land in the same list, so a test can check their order as well.
 */
#include "platform/SDKManager.h"

#include "engine/text/TextField.h"
#include "framework/FrameworkTest.h"
#include "framework/save/GameSaveManager.h"
#include "framework/util/Global.h"
#include "platform/AndroidSDK.h"
#include "platform/ByteReport.h"
#include "platform/InputManager.h"

namespace market {
namespace {

// Stands for any class or object of the Android side, and notes the calls.
struct NotingObject : AndroidObject {
  NotingObject(std::string name, std::vector<std::string>& notes) : name(std::move(name)), notes(notes) {}

  void Call(const std::string& method, const std::vector<AndroidArgument>& arguments) override {
    std::string call = name + "." + method;
    // Each argument follows after a space, whatever its type, so a call with the number 0 ends in
    // "ShowRewardAD 0".
    for (const auto& argument : arguments)
      call += std::visit([](auto& value) { return Format(" {0}", value); }, argument);
    notes.push_back(call);
  }
  std::shared_ptr<AndroidObject> StaticField(const std::string& field) override {
    // The field's name is added to the path and the list is passed on, so a call on MainActivity's
    // field "instance" is noted as "MainActivity.instance.RequestPermission".
    return std::make_shared<NotingObject>(name + "." + field, notes);
  }

  std::string name;
  // A reference to the list of the fixture, which therefore has to outlive every object made here.
  std::vector<std::string>& notes;
};

class SDKManagerTest : public FrameworkTest {
 protected:
  SDKManager& On(PlatType platform) {
    Launch();
    ManagerRoot::Current().PlatType = platform;
    return SDKManager::Instance();
  }

  void AttachAndroid() {
    AndroidBridge::Get().Attach(
        [this](const std::string& name) { return std::make_shared<NotingObject>(name, notes); });
  }

  const Answer noteAnswer = [this](bool success) { notes.push_back(success ? "yes" : "no"); };
};

TEST_F(SDKManagerTest, EveryPlatformLogsInRewardsAndCopiesAtOnce) {
  // Walks the platforms by number, from 0 up to IOS, with a new launch for each.
  for (int platform = 0; platform <= static_cast<int>(PlatType::IOS); ++platform) {
    SDKManager& sdk = On(static_cast<PlatType>(platform));
    AttachAndroid();
    sdk.Login(noteAnswer);
    sdk.ShowRewardVideoAd(noteAnswer);
    sdk.SetClipboardData("编号", [&](bool success, const std::string&) { noteAnswer(success); });
    // Noted has to empty the list as well, since the next round expects its own three answers and
    // no more.
    EXPECT_THAT(Noted(), ElementsAre("yes", "yes", "yes")) << platform;
    EXPECT_EQ(Global::Instance().m_UserID, platform == 0 ? "" : Device::UniqueId());
    EXPECT_EQ(Device::Clipboard(), "编号");

    sdk.Vibrate();
    Global::Instance().m_Vibrate = false;
    sdk.Vibrate();
    // The second call comes after the setting is switched off and must not add to the count.
    EXPECT_EQ(Device::Get().Requested().vibrations, 1);
  }
}

TEST_F(SDKManagerTest, TheKeyboardAnswersEachChangeOnlyOnTheTestPlatform) {
  for (const PlatType platform : {PlatType::Test, PlatType::WX}) {
    SDKManager& sdk = On(platform);
    Node& node = Build(R"(<node size="400 60"><text name="Text" anchor="fill"/><TextField/></node>)");
    sdk.SetKeyboard(node.Find<TextField>(""), [&](bool, const std::string& text) { notes.push_back(text); });
    Tap(node);
    Input::Get().TextInput("旺");
    Input::Get().TextInput("旺");
    Input::Get().KeyDown(Key::Enter);
  }
  // The list holds the answers of both rounds. Each round types two letters and Enter, so an
  // answer to every key on both platforms would make six texts, not three.
  EXPECT_THAT(notes, ElementsAre("旺", "旺旺", "旺旺"));
}

TEST_F(SDKManagerTest, AFailedAndroidCallIsLoggedAndTheNextTriesAgain) {
  SDKManager& sdk = On(PlatType::Meta233);
  sdk.ShowInterstitialAd();
  // With nothing attached, one request logs two errors: the object was not found, and the message
  // was not sent. The failure must not be remembered, as the same manager gets through once the
  // bridge is attached.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("获取安卓对象失败：:"), StartsWith("发送消息失败：")));
  AttachAndroid();
  sdk.ShowInterstitialAd();
  EXPECT_THAT(notes, ElementsAre("com.morvex.gamesdk.ADManager.ShowFullVideo"));
}

TEST_F(SDKManagerTest, TheBackKeyQuitsOnlyOnceTheAndroidSideAgrees) {
  On(PlatType::Meta233);
  AttachAndroid();
  // Called only so that the manager exists before the key goes down.
  InputManager::Instance();
  Input::Get().KeyDown(Key::Escape);
  Wait(0.1);
  // The call carries the name of the method to be called back. The game may not ask to quit until
  // that name comes in through Send.
  EXPECT_THAT(notes, ElementsAre("com.morvex.gamesdk.ADManager.OnGameExit QuitGameCallback"));
  EXPECT_FALSE(Device::Get().QuitRequested());
  AndroidBridge::Get().Send("SDKManager", "QuitGameCallback");
  EXPECT_TRUE(Device::Get().QuitRequested());
}

TEST_F(SDKManagerTest, ARewardAnswerIsGivenOnceAndAlwaysSaves) {
  SDKBase& adapter = *On(PlatType::Meta233).CurSdk();
  AttachAndroid();
  GameSaveManager::Instance().GameSaveEvent.Connect(owner, Note("saved"));
  // Only "1" and "true" count as a yes, and the case matters: "True" is a no.
  for (const auto& [message, answer] : {std::pair("1", "yes"), {"true", "yes"}, {"0", "no"}, {"True", "no"}}) {
    adapter.ShowRewardVideoAd(noteAnswer);
    AndroidBridge::Get().Send("SDKManager", "RewardVerify", message);
    // The same message again must save again but not answer again, hence one answer and two saves
    // in each round.
    AndroidBridge::Get().Send("SDKManager", "RewardVerify", message);
    EXPECT_THAT(Noted(), ElementsAre("com.morvex.gamesdk.ADManager.ShowRewardAD 0", answer, "saved", "saved"));
  }
}

TEST_F(SDKManagerTest, TheActivityAdapterAsksForPermissionAndHearsBack) {
  AttachAndroid();
  // The node's name is the address that Send uses below, so the two have to match.
  auto& adapter = Stage::Root().AddChild("Adapter").Add<AndroidSDK>();
  adapter.Init();
  adapter.RequestPermission(Note("granted"));
  AndroidBridge::Get().Send("Adapter", "ReqPermissionCompete");
  EXPECT_THAT(notes,
              ElementsAre("com.morvex.sdk.MainActivity.instance.RequestPermission ReqPermissionCompete", "granted"));
  EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("CallAndroidFunc:RequestPermission,val:ReqPermissionCompete"));
}

TEST(ByteReportTest, AnAdRecordMarksOnlyItsOwnType) {
  auto record = ByteReport::Event_Ad(RewardVideoType::settle_earnmoney);
  EXPECT_EQ(record.size(), 8);
  // All eight types are in the record, the others with a zero. Once the zeros are dropped, only
  // the type asked for may be left.
  std::erase_if(record, [](const auto& entry) { return entry.second == 0; });
  EXPECT_THAT(record, ElementsAre(std::pair("settle_earnmoney", 1)));
}

}  // namespace
}  // namespace market
