/*
 * Sends analytics through the real reporter to a loopback server and compares the JSON that lands
 * there. The fixture answers the batch path with code 1, and Arrivals drains the queue and turns
 * the new batches into short lines, in the order they came. Tests launch, start the reporter,
 * raise events and compare those lines or the raw bodies. The last one earns its numbers by
 * playing a period in the shop.
 */
#include <nlohmann/json.hpp>

#include "framework/events/EventManager.h"
#include "framework/util/Global.h"
#include "model/goals/TaskManager.h"
#include "model/goods/GoodManager.h"
#include "online/OnlineTest.h"
#include "online/ZenkReport.h"
#include "play/Cashier.h"
#include "play/SettlementSteps.h"
#include "play/StockSteps.h"

namespace market {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPath[] = "/shushu/batchAdd";

class Reporter : public OnlineTest {
 protected:
  Reporter() { ServeText(kPath, R"({"code":1})"); }

  // What has arrived since the last look: each batch's event name or record type, and the record's own properties.
  Texts Arrivals() {
    // Without this, bodies still on their way would be missed here and turn up in the next look.
    Drain();
    Texts arrivals;
    for (const Texts bodies = Bodies(kPath); _seen < bodies.size(); ++_seen) {
      // A batch can hold several records: a run's first login report puts a channel record ahead
      // of the login time. The last record is the one the tests name.
      Json record = Json::parse(bodies[_seen])["data"].back();
      Json& properties = record["properties"];
      // From "os" on come the device, channel and place fields that records share. The cut relies
      // on ordered_json keeping the order of arrival; with sorted keys, "total_ad_watch_times"
      // would fall behind "os" and be cut as well.
      properties.erase(properties.find("os"), properties.end());
      // User records carry no event name, so their type, such as user_set, stands in for it.
      arrivals.push_back(record.value<std::string>("event_name", record["type"]) + " " + properties.dump());
    }
    return arrivals;
  }

  // The reporter's times end in the letters .SSS themselves, so no milliseconds take part in the
  // comparison.
  static std::string Now() { return DateTime::Now().ToString() + ".SSS"; }

 private:
  // Lives in the fixture beside the server, so it stays in step with the recorded requests across
  // a Relaunch.
  std::size_t _seen = 0;
};

TEST_F(Reporter, NothingIsSentUntilItIsStartedOrWithoutAServer) {
  Launch();
  Raise(Events::chapter_start, 1);
  // Leaves room for a send that is merely delayed to show itself.
  game->Wait(30);
  EXPECT_THAT(Paths(), IsEmpty());

  // Default settings name no collector. Even with the reporter started and a user logged in, the
  // event must not put a request in flight.
  options.settings = {};
  Relaunch().StartReporter();
  game->Login("shop");
  Raise(Events::chapter_start, 1);
  EXPECT_EQ(Http::Get().InFlight(), 0);
}

TEST_F(Reporter, WritesTheBatchAsTheCollectorExpectsIt) {
  Launch().StartReporter();
  Raise(Events::chapter_start, 7);
  // Set after the first event on purpose: that batch carries a null account_id, the next one
  // "u42".
  Global::Instance().m_UserID = "u42";
  const std::string now = Now();
  ZenkReport::Instance->FirstLoginReport();
  Drain();

  const std::string head = R"({"gid":"ks_sutrabe2","version":")" + Device::Version() + R"(","data":[)";
  const std::string device = R"("os":"","os_version":"","app_version":"",)", channel = R"("channel":"ks_sutrabe2",)";
  const std::string place = R"("country":"","province":"","city":""}})";
  const std::string once = R"({"account_id":"u42","type":"user_setOnce","properties":{)";
  // Raw text is compared, so key order counts. In the first login record the channel is the
  // record's own property and precedes the device fields; elsewhere it follows them.
  EXPECT_THAT(Bodies(kPath),
              ElementsAre(head + R"({"account_id":null,"type":"track","event_name":"chapter_start",)" +
                              R"("properties":{"chapter_level":7,)" + device + channel + place + "]}",
                          head + once + channel + device + place + "," + once + R"("first_login_time":")" + now +
                              "\"," + device + channel + place + "]}"));
}

TEST_F(Reporter, CountsAndFirstTimesOutliveTheRun) {
  Launch().StartReporter();
  std::string now = Now();
  ZenkReport::Instance->FirstLoginReport();
  ZenkReport::Instance->FirstLoginReport();
  Raise(Events::sdk_login);
  // The first login report sets first_login_time and the second one last_login_time. One sdk_login
  // gives two records, the first watch time and a running total of 1.
  EXPECT_THAT(Arrivals(), ElementsAre(R"(user_setOnce {"first_login_time":")" + now + "\"}",
                                      R"(user_set {"last_login_time":")" + now + "\"}",
                                      R"(user_setOnce {"first_ad_watch_time":")" + now + "\"}",
                                      R"(user_set {"total_ad_watch_times":1})"));

  // After the relaunch the first times are not sent again and the total goes on from 1 to 2, so
  // both must have been saved.
  Relaunch().StartReporter();
  now = Now();
  ZenkReport::Instance->FirstLoginReport();
  Raise(Events::sdk_login);
  Raise(Events::chapter_end, 12.5, 2, -0.25);
  Raise(Events::chapter_end, 12.5, 2, -0.25);
  // Left open before the flag: sdk_login marks an ad as watched, the first chapter_end reports
  // true and uses the mark up, and the identical second one reports false.
  const std::string end =
      R"(chapter_end {"chapter_level":1,"amount_revenue":12.5,"amount_upgrade":2,"amount_profit":-0.25,"if_watch_ad":)";
  EXPECT_THAT(Arrivals(), ElementsAre(R"(user_set {"last_login_time":")" + now + "\"}",
                                      R"(user_set {"total_ad_watch_times":2})", end + "true}", end + "false}"));
}

TEST_F(Reporter, GivesEachEventItsOwnProperties) {
  Launch().StartReporter();
  Raise(Events::ad_scene_show, "体力");
  Raise(Events::ad_watch, false);
  Raise(Events::ad_scene_click, "商战");
  Raise(Events::ad_fail, "load", "404");
  Raise(Events::war_end, true, 99.5);
  Raise(Events::event_guide, event_tutor::tutor_pay, true);
  Raise(Events::role_level);
  for (const auto event : {event_basic::loading, event_basic::app_show, event_basic::app_hide}) {
    ZenkReport::Instance->BasicEventReport(event);
  }

  // The placement is passed as raw JSON, so that null can go in without quotes.
  const auto ad = [](const std::string& event, const char* placement, const char* more = "") {
    return event + R"( {"ad_scene_type":)" + placement + R"(,"ad_scene_id":"","chapter_level":1)" + more + "}";
  };
  // A click, not a show, sets the placement that later ad events carry: ad_watch comes after a
  // show alone and has null, while ad_fail comes after the click and has its placement.
  EXPECT_THAT(
      Arrivals(),
      ElementsAre(ad("ad_scene_show", "\"体力\""), ad("ad_watch", "null", R"(,"if_complete":false,"watch_time":0)"),
                  ad("ad_scene_click", "\"商战\""),
                  ad("ad_fail", "\"商战\"", R"(,"fail_step":"load","fail_reason":"404")"),
                  R"(war_end {"if_success":true,"amount_revenue":99.5,"chapter_level":1})",
                  R"(tutor_pay {"if_success":true})", R"(user_set {"role_level":1})",
                  R"(loading {"if_success":true,"duration":0})", "app_show {}", R"(app_hide {"duration":0})"));
}

TEST_F(Reporter, LogsTheCollectorsVerdict) {
  Launch().StartReporter();
  // Drops what starting up has logged, so that the next look holds the verdict alone.
  log.Take(LogLevel::Info);
  Raise(Events::role_level);
  Drain();
  EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("上传成功:role_level"));

  // Success takes the integer 1. Zero, the string "1", the float 1.0, a missing code, an array,
  // broken JSON and an empty body are all logged as failures with the answer quoted.
  for (const std::string answer : {R"({"code":0})", R"({"code":"1"})", R"({"code":1.0})", "{}", "[1]", "{0}", ""}) {
    ServeText(kPath, answer);
    Raise(Events::chapter_level);
    Drain();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("上传失败,chapter_level：" + answer));
  }
  // The login report words its failure differently, with its own name in place of an event's.
  ServeText(kPath, "no");
  ZenkReport::Instance->FirstLoginReport();
  Drain();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("上传失败FirstLoginReport：no"));
}

TEST_F(Reporter, APlayedPeriodArrivesAtTheCollector) {
  constexpr char kSettle[] = "Panel_Main/*/Button_Settle";
  Launch().StartReporter();
  const std::string good = GoodManager::Instance().GetUnlockGoods().front()->Goods_Name;
  ASSERT_TRUE(StockSteps::OrderBoxes(*game, {{good}}));
  StockSteps::WaitForDeliveries(*game);
  ASSERT_TRUE(StockSteps::PutOnShelf(*game, good));

  game->TapWhenReady("Panel_Main/*/Button_Open");
  game->Wait(3);
  Cashier::OpenCheckstand(*game);
  Cents bills = 0;
  const auto queueing = [&] { return Cashier::QueueLength(*game) > 0; };
  // The wait ends on a customer or on the settle button. The second queueing() tells them apart,
  // so the loop stops once the button shows and the queue is empty, or when the wait times out.
  while (game->WaitUntil([&] { return queueing() || game->Sees(kSettle); }, 200) && queueing()) {
    bills += Cashier::ServeCustomer(*game);
  }
  game->TapWhenReady(kSettle);
  SettlementSteps::GetThrough(*game);

  // Level-ups and the first task's hint come in between, whenever the tables have them.
  Texts arrivals = Arrivals();
  // Keeps the lines that mention chapter_, which covers both events and user properties.
  std::erase_if(arrivals, [](const std::string& each) { return each.find("chapter_") == std::string::npos; });
  const std::string task = Format("{0}", TaskManager::Instance().Data().CurrentId);
  ASSERT_THAT(arrivals, ElementsAre(R"(chapter_start {"chapter_level":1})", R"(user_set {"chapter_level":1})",
                                    R"(user_set {"chapter_task":)" + task + "}",
                                    testing::StartsWith(R"(chapter_end {"chapter_level":1,)")));
  // The line is a name, a space and the properties, so the JSON starts at the first brace.
  const Json end = Json::parse(arrivals.back().substr(arrivals.back().find('{')));
  // Without a sale, the comparison below could pass as zero against zero.
  EXPECT_GT(bills, 0);
  EXPECT_EQ(ToCents(end["amount_revenue"].get<double>()), bills);
}

}  // namespace
}  // namespace market
