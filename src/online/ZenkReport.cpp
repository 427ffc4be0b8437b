/*
 * Turns game events into JSON records and posts them through HttpManager. Init loads the saved
 * flags and count and then subscribes the report methods; each of these builds its properties,
 * Record wraps them, and Post sends the batch and checks the answer. Two members link one event to
 * a later one: the placement of a click is reused by the watch and fail events, and the flag that
 * AdReport sets goes out with the next chapter end.
 */
#include "online/ZenkReport.h"

#include <nlohmann/json.hpp>

#include "framework/events/EventManager.h"
#include "framework/save/PlayerPrefsEx.h"
#include "framework/util/Config.h"
#include "framework/util/Global.h"
#include "model/flow/DateManager.h"
#include "model/goals/TaskManager.h"
#include "model/player/PlayerDataManager.h"
#include "online/HttpManager.h"
#include "platform/SDKManager.h"

namespace market {

REGISTER_COMPONENT(ZenkReport);

namespace {

using Json = nlohmann::ordered_json;

constexpr char kChannel[] = "ks_sutrabe2";
constexpr char kSet[] = "user_set", kSetOnce[] = "user_setOnce";

// The collector expects the letters "SSS" themselves, not milliseconds.
std::string Now() { return DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.SSS"); }

int Period() { return DateManager::Instance().GetPeriods(); }

// The common properties follow the record's own; one that it already has keeps its place.
Json Record(std::string_view type, Json properties, std::string_view eventName = {}) {
  // A key that is already there takes the common value but not a new position. FirstLoginReport
  // passes "channel", so it stays first and the six other common keys follow it.
  properties.update(Json{{"os", ""},
                         {"os_version", ""},
                         {"app_version", ""},
                         {"channel", kChannel},
                         {"country", ""},
                         {"province", ""},
                         {"city", ""}});
  const std::string& user = Global::Instance().m_UserID;
  // An empty user id is sent as null, not as an empty string.
  Json record{{"account_id", user.empty() ? Json() : Json(user)}, {"type", type}};
  if (!eventName.empty()) record["event_name"] = eventName;
  record["properties"] = std::move(properties);
  return record;
}

// Parsing without exceptions turns malformed text into a discarded value, and find on anything but
// an object gives end(), so neither needs a check of its own. {"code":1} is accepted; {"code":"1"}
// and {"code":1.0} are not.
bool Accepted(const std::string& answer) {
  const auto verdict = nlohmann::json::parse(answer, nullptr, false);
  const auto code = verdict.find("code");
  return code != verdict.end() && code->is_number_integer() && *code == 1;
}

void Post(const std::vector<Json>& records, std::string label, std::string failure = "上传失败,") {
  const Json batch{{"gid", kChannel}, {"version", SDKManager::Instance().GetVersion()}, {"data", records}};
  // The label and failure text are captured by value because the answer comes after Post has
  // returned. A request that fails never gets here, so it leaves no line from this check.
  const auto check = [label, failure](const std::string& answer) {
    if (Accepted(answer)) return Log::Info("上传成功:{0}", label);
    Log::Error("{0}{1}：{2}", failure, label, answer);
  };
  // With `replace`, a byte sequence that is not valid UTF-8 becomes the replacement character; the
  // default handler would throw.
  HttpManager::Instance().HttpPost(Config::ReportUrl(), batch.dump(-1, ' ', false, Json::error_handler_t::replace),
                                   check);
}

void PostProperty(std::string_view type, const char* name, const Json& value) {
  Post({Record(type, {{name, value}})}, name);
}

template <class Event>
void Track(Event event, Json properties) {
  Post({Record("track", std::move(properties), NameOf(event))}, std::string(NameOf(event)));
}

// Without a placement "ad_scene_type" is null, as in a watch or fail event before the run's first
// click. `more` defaults to an empty object because update throws when it is given null. It is
// merged last, so its values win over those set here.
void TrackAd(event_ad event, const std::optional<std::string>& placement, const Json& more = Json::object()) {
  Json properties{
      {"ad_scene_type", placement ? Json(*placement) : Json()}, {"ad_scene_id", ""}, {"chapter_level", Period()}};
  properties.update(more);
  Track(event, std::move(properties));
}

}  // namespace

void ZenkReport::Init() {
  Instance = this;
  _firstLogin = PlayerPrefsEx::GetBool(PrefKeys::FirstLoginKey);
  _firstAd = PlayerPrefsEx::GetBool(PrefKeys::FirstAdKey);
  _watchAdCount = Prefs::GetInt(PrefKeys::WatchAdCountKey);

  // FirstLoginReport and BasicEventReport get no listener here; they are sent only when called
  // directly.
  const auto on = [this](auto key, auto report) { EventManager::Instance().AddEventListener(key, this, report); };
  on(Events::sdk_login, &ZenkReport::LoginReport);
  on(Events::sdk_login, &ZenkReport::FirstAdReport);
  on(Events::sdk_login, &ZenkReport::AdReport);
  on(Events::chapter_level, &ZenkReport::LevelReport);
  on(Events::chapter_task, &ZenkReport::TaskReport);
  on(Events::role_level, &ZenkReport::RoleLevelReport);
  on(Events::event_guide, &ZenkReport::TutorEventReport);
  on(Events::chapter_start, &ZenkReport::ChapterStartEventReport);
  on(Events::chapter_end, &ZenkReport::ChapterSettleEventReport);
  on(Events::war_end, &ZenkReport::ChapterPKEventReport);
  on(Events::ad_scene_show, &ZenkReport::AdPopEventReport);
  on(Events::ad_scene_click, &ZenkReport::AdClickEventReport);
  on(Events::ad_watch, &ZenkReport::AdWatchEventReport);
  on(Events::ad_fail, &ZenkReport::AdFailEventReport);
}

// ---- Properties of the user

void ZenkReport::FirstLoginReport() {
  // The exchange marks the report as made and tells whether it already was, so a second call in
  // the same run stops here. The saved flag below does the same for later runs; it is set without
  // waiting for the collector's answer.
  if (std::exchange(_firstLogin, true)) return;
  Post({Record(kSetOnce, {{"channel", kChannel}}), Record(kSetOnce, {{"first_login_time", Now()}})}, "FirstLoginReport",
       "上传失败");
  PlayerPrefsEx::SetBool(PrefKeys::FirstLoginKey, true);
}

void ZenkReport::LoginReport() { PostProperty(kSet, "last_login_time", Now()); }

void ZenkReport::FirstAdReport() {
  if (std::exchange(_firstAd, true)) return;
  PostProperty(kSetOnce, "first_ad_watch_time", Now());
  PlayerPrefsEx::SetBool(PrefKeys::FirstAdKey, true);
}

void ZenkReport::AdReport() {
  _adInPeriod = true;
  // The count is raised before it is stored and sent, so both carry the same number: after 4, the
  // store and the report both get 5.
  Prefs::SetInt(PrefKeys::WatchAdCountKey, ++_watchAdCount);
  PostProperty(kSet, "total_ad_watch_times", _watchAdCount);
}

void ZenkReport::LevelReport() { PostProperty(kSet, "chapter_level", Period()); }

void ZenkReport::TaskReport() { PostProperty(kSet, "chapter_task", TaskManager::Instance().Data().CurrentId); }

void ZenkReport::RoleLevelReport() { PostProperty(kSet, "role_level", PlayerDataManager::Instance().Data().Level); }

// ---- Events

void ZenkReport::BasicEventReport(event_basic name) {
  // The properties depend on the event: loading gets "if_success" and "duration", app_show gets
  // neither, and the others get "duration" alone.
  Json properties = Json::object();
  if (name == event_basic::loading) properties["if_success"] = true;
  if (name != event_basic::app_show) properties["duration"] = 0;
  Track(name, std::move(properties));
}

void ZenkReport::TutorEventReport(event_tutor name, bool success) { Track(name, {{"if_success", success}}); }

void ZenkReport::ChapterStartEventReport(int chapter) {
  Track(event_chapter::chapter_start, {{"chapter_level", chapter}});
}

void ZenkReport::ChapterSettleEventReport(double income, int levelsGained, double profit) {
  Track(event_chapter::chapter_end, {{"chapter_level", Period()},
                                     {"amount_revenue", income},
                                     {"amount_upgrade", levelsGained},
                                     {"amount_profit", profit},
                                     {"if_watch_ad", _adInPeriod}});
  // Cleared only after the record has taken its value, so the next chapter end tells of the time
  // since this one. The flag is not saved, so it starts as false in each run.
  _adInPeriod = false;
}

void ZenkReport::ChapterPKEventReport(bool success, double income) {
  Track(event_chapter::war_end, {{"if_success", success}, {"amount_revenue", income}, {"chapter_level", Period()}});
}

void ZenkReport::AdPopEventReport(const std::string& placement) { TrackAd(event_ad::ad_scene_show, placement); }

void ZenkReport::AdClickEventReport(const std::string& placement) {
  // The watch and fail events carry no placement of their own, so the last click's is kept for
  // them.
  _adPopType = placement;
  TrackAd(event_ad::ad_scene_click, placement);
}

void ZenkReport::AdWatchEventReport(bool success) {
  TrackAd(event_ad::ad_watch, _adPopType, {{"if_complete", success}, {"watch_time", 0}});
}

void ZenkReport::AdFailEventReport(const std::string& step, const std::string& code) {
  TrackAd(event_ad::ad_fail, _adPopType, {{"fail_step", step}, {"fail_reason", code}});
}

}  // namespace market
