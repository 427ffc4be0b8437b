/*
 * Plays the login against a test server that gives the answers each test sets, and checks both
 * what the player sees and what was sent. A login is followed by the announcement; an unverified
 * player then gets the real-name form, whose accepted submission leads to a second login, and
 * admission starts the heartbeat. Answers must be set before the step that asks for them. Drain
 * comes before the requests are counted.
 */
#include <filesystem>
#include <future>

#include "engine/assets/Files.h"
#include "framework/util/Const.h"
#include "framework/util/Global.h"
#include "online/HttpManager.h"
#include "online/OnlineTest.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// An authState of 2 brings up the form, while isCanLogin false turns the player away even with an
// authState of 1. The same answers serve for the login and for the form.
constexpr char kAdmitted[] = R"({"status":200,"isCanLogin":true,"authState":1})";
constexpr char kUnverified[] = R"({"status":200,"isCanLogin":true,"authState":2})";
constexpr char kMinor[] = R"({"status":200,"isCanLogin":false,"authState":1})";

// The quotation mark is there on purpose: it has to arrive escaped in the JSON body.
constexpr char kName[] = "张三\"丰";
constexpr char kId[] = "11010519491231002X";
constexpr char kSubmit[] = "Panel_RealName/Content/Button_OK";

class Login : public OnlineTest {
 protected:
  // These answers are in place before the launch and hold for all tests; a test that serves the
  // same path later replaces them.
  Login() {
    ServeText("/announce/get", R"({"announce":"开业大吉"})");
    ServeText("/heart", R"({"status":200})");
    Launch();
  }

  void LogIn(const std::string& answer) {
    ServeText("/login", answer);
    // The callback is the game's way in, so admissions shows how often a login let the player
    // through.
    HttpManager::Instance().Login("shop", [this] { ++admissions; });
    Drain();
  }

  void Fill(const std::string& field, std::string_view text) {
    game->TapWhenReady("Panel_RealName/Content/" + field);
    game->Type(text);
  }
  void ReachFilledForm() {
    LogIn(kUnverified);
    Fill("InputField_Name", kName);
    Fill("InputField_ID", kId);
  }
  void Submit(const std::string& answer) {
    ServeText("/auth", answer);
    game->TapWhenReady(kSubmit);
    Drain();
  }

  std::string Warning() {
    game->WaitFor("Panel_Warning/Content/Text_Warning");
    game->Wait(0.3);
    return game->TextOf("Panel_Warning/Content/Text_Warning");
  }
  // The dialog of a verdict or of a failure, which offers only to quit.
  void ExpectOnlyQuitOffered(std::string_view why) {
    EXPECT_EQ(Warning(), why);
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
    EXPECT_FALSE(game->Sees("Panel_Warning/Content/Button_Cancle"));
    EXPECT_EQ(game->TextOf("Panel_Warning/Content/Button_Confirm/Text"), "退出游戏");
  }
  // A verdict ends the game whichever button is tapped, the closing one included.
  void ExpectTurnedAway(std::string_view why, const std::string& button) {
    ExpectOnlyQuitOffered(why);
    game->Tap("Panel_Warning/Content/" + button);
    EXPECT_TRUE(game->Ended());
  }
  // Unlike a verdict, a failure can be closed, and the game goes on.
  void CloseFailure() {
    ExpectOnlyQuitOffered(Const::Tip_NetError);
    game->Tap("Panel_Warning/Content/Button_Close");
    EXPECT_FALSE(game->Ended());
    game->WaitForGone("Panel_Warning");
  }
  void ExpectFilledForm() {
    EXPECT_EQ(game->TextOf("Panel_RealName/Content/InputField_Name/Text"), kName);
    EXPECT_EQ(game->TextOf("Panel_RealName/Content/InputField_ID/Text"), kId);
  }

  int admissions = 0;
};

TEST_F(Login, LeadsThroughTheRealNameFormToOneHeartbeat) {
  Global::Instance().m_UserID = "u42";
  LogIn(kUnverified);
  Fill("InputField_Name", kName);
  game->Tap(kSubmit);
  EXPECT_TRUE(game->WaitUntil([&] { return game->SeesText("请填写姓名和身份证号", "System"); }));
  // Longer than the ten seconds between heartbeats, so a heartbeat begun before admission would
  // show up in the paths.
  game->Wait(12);
  EXPECT_THAT(Paths(), ElementsAre("/login", "/announce/get"));
  EXPECT_EQ(admissions, 0);

  Fill("InputField_ID", kId);
  Submit(R"({"status":200,"authState":2,"msg":"<size=90>号码有误</size>"})");
  // A message from the server is shown letter by letter, with its size tag as plain text and not
  // as formatting.
  EXPECT_EQ(Warning(), "<size=90>号码有误</size>");
  EXPECT_EQ(game->TextOf("Panel_Warning/Content/Button_Cancle/Text"), "重新填写");
  game->Tap("Panel_Warning/Content/Button_Cancle");

  // Set before the submission, because an accepted form logs in again at once and would otherwise
  // get the unverified answer.
  ServeText("/login", kAdmitted);
  Submit(kAdmitted);
  game->WaitForGone("Panel_RealName");
  EXPECT_EQ(admissions, 1);
  EXPECT_FALSE(Global::Instance().m_GM);

  // Beats at 0, 10 and 20 seconds make the three expected below.
  game->Wait(22);
  Drain();
  const std::string player = R"({"channel":"shop","thirdId":"u42","gameId":"10022")";
  const std::string auth = player + R"(,"idNum":"11010519491231002X","name":"张三\"丰"})";
  EXPECT_EQ(Bodies("/login"), Texts(2, player + "}"));
  EXPECT_EQ(Bodies("/auth"), Texts(2, auth));
  EXPECT_EQ(Bodies("/announce/get"), Texts(2, R"({"channel":"shop","gameId":"10022"})"));
  EXPECT_EQ(Bodies("/heart"), Texts(3, player + "}"));
}

TEST_F(Login, ADoubleTapSendsTwoSubmissionsOneAfterTheOtherAndStartsOneHeartbeat) {
  ReachFilledForm();
  ServeText("/login", kAdmitted);
  std::promise<void> release;
  // Holds back the first answer so that the second tap falls while it is pending. The future is
  // shared because the handler can be copied and is called for both submissions. If the assertion
  // below ends the test early, the promise is destroyed, which also wakes the handler.
  Serve("/auth", [gate = release.get_future().share()](const Request&) {
    gate.wait();
    return Answer{200, kAdmitted};
  });
  game->Tap(kSubmit);
  game->Tap(kSubmit);
  ASSERT_TRUE(game->WaitUntil([&] { return Paths().size() == 3; }));
  game->Wait(0.2);
  // One request to the form's path: the second submission waits for the answer to the first.
  EXPECT_THAT(Paths(), ElementsAre("/login", "/announce/get", "/auth"));

  release.set_value();
  Drain();
  game->Wait(12);
  Drain();
  EXPECT_THAT(Bodies("/auth"), SizeIs(2));
  // One login at the start and one for each accepted submission. A heartbeat for each admission
  // would make four beats in 12 seconds instead of two.
  EXPECT_THAT(Bodies("/login"), SizeIs(3));
  EXPECT_THAT(Bodies("/heart"), SizeIs(2));
}

TEST_F(Login, TurnsAwayMinorsHoweverTheDialogIsLeft) {
  // Each button is tried at both points where the verdict can come, straight from the login and
  // after the form. The game has ended each time, hence the relaunches.
  for (const std::string button : {"Button_Close", "Button_Confirm"}) {
    SCOPED_TRACE(button);
    LogIn(kMinor);
    ExpectTurnedAway(Const::Tip_Nonage, button);
    Relaunch();

    ReachFilledForm();
    Submit(kMinor);
    ExpectTurnedAway(Const::Tip_Nonage, button);
    Relaunch();
  }
  EXPECT_EQ(admissions, 0);
}

TEST_F(Login, AFailureEndsTheGameOnlyWhenThePlayerQuits) {
  // An error status beside fields that would admit, a field of the wrong type, text that is not
  // JSON, and brackets nested deep enough to overflow the stack of a parser that recurses without
  // a limit.
  const std::string failures[] = {
      R"({"status":500,"isCanLogin":true,"isGM":true})",
      R"({"status":200,"isCanLogin":"yes"})",
      "<html>",
      std::string(30000, '[') + std::string(30000, ']'),
  };
  for (const std::string& answer : failures) {
    // Cut short because the last answer is 60000 characters long.
    SCOPED_TRACE(answer.substr(0, 60));
    LogIn(answer);
    EXPECT_EQ(Paths().back(), "/announce/get");
    // The first answer claims isGM, which must not count when its status is an error.
    EXPECT_FALSE(Global::Instance().m_GM);
    CloseFailure();
    EXPECT_TRUE(game->WaitUntil([&] { return game->CanTap("Panel_Main/*/Button_Open"); }));

    ReachFilledForm();
    Submit(answer);
    EXPECT_EQ(Paths().back(), "/auth");
    CloseFailure();
    // What was typed outlives the failure, so the player can submit again without filling in the
    // form anew.
    ExpectFilledForm();
    Submit(answer);
    ExpectTurnedAway(Const::Tip_NetError, "Button_Confirm");
    Relaunch();
  }
  EXPECT_EQ(admissions, 0);
}

TEST_F(Login, SendsTheNameAndNumberInTheClearOnlyToThisMachine) {
  options.settings.game_server = "http://game.invalid";
  Relaunch();
  game->ShowPanel("Panel_RealName");
  Fill("InputField_Name", kName);
  Fill("InputField_ID", kId);
  game->Tap(kSubmit);
  // Checked before any time passes, since a request that failed quickly could be over a second
  // later.
  EXPECT_EQ(Http::Get().InFlight(), 0);
  game->Wait(1);
  EXPECT_FALSE(game->Sees("Panel_Warning"));
  ExpectFilledForm();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("https")));
  EXPECT_THAT(log.Take(LogLevel::Warning), testing::IsEmpty());  // no transfer failed: none began
}

TEST_F(Login, TheHeartbeatOutlivesBadAnswersAndEndsTheGameOnAVerdict) {
  ServeText("/heart", "garbled");
  LogIn(R"({"status":200,"isCanLogin":true,"isGM":true})");
  EXPECT_TRUE(Global::Instance().m_GM);
  game->Wait(2);
  Drain();
  // The first beat has been answered by now, so this meets the second, ten seconds after it, and
  // the verdict below meets the third. Had a bad answer stopped the heartbeat, the verdict would
  // never arrive.
  Serve("/heart", Answer{502});
  game->Wait(10);
  Drain();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("心跳应答无法解析", "502"));
  EXPECT_FALSE(game->Sees("Panel_Warning"));

  const std::u32string sermon(20000, U'休');
  ServeText("/heart", R"({"status":403,"errorMsg":")" + EncodeUtf8(sermon) + "\"}");
  game->Wait(10);
  // A long message is cut to 120 characters and an ellipsis. The cut is made on code points, as
  // cutting the UTF-8 bytes could split a character.
  ExpectTurnedAway(EncodeUtf8(sermon.substr(0, 120)) + "…", "Button_Close");
}

TEST_F(Login, KeepsTheNameAndNumberOutOfTheLogAndTheStore) {
  ReachFilledForm();
  for (const int status : {400, 200}) {
    // The server sends the submitted data back, so a log line that quoted the answer or the
    // parser's complaint would give the name away.
    Serve("/auth", [status](const Request& request) { return Answer{status, request.body + " is not JSON"}; });
    game->TapWhenReady(kSubmit);
    Drain();
  }
  // Starts the game anew before looking, so that what it writes on ending or starting is searched
  // as well.
  Relaunch();

  Texts kept = log.TakeErrors();
  EXPECT_THAT(kept, ElementsAre("400"));
  for (const LogLevel level : {LogLevel::Info, LogLevel::Warning})
    std::ranges::copy(log.Take(level), back_inserter(kept));
  for (const auto& [key, value] : Prefs::All()) {
    if (const auto* text = std::get_if<std::string>(&value)) kept.push_back(*text);
  }
  for (const auto& file : std::filesystem::recursive_directory_iterator(data.Path())) {
    if (file.is_regular_file()) kept.push_back(Files::Read(file.path()));
  }
  using testing::HasSubstr;
  EXPECT_THAT(kept, testing::Each(testing::Not(testing::AnyOf(HasSubstr("张三"), HasSubstr(kId)))));
}

}  // namespace
}  // namespace market
