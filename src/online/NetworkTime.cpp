/*
 * Sends one request for the configured page and logs its Date header as a time; the body is not
 * read. The request goes straight to Http instead of joining HttpManager's queue, so it does not
 * wait for the requests there. An answer passes through DateHeader and then FormattingGMT.
 */
#include "online/NetworkTime.h"

#include "engine/core/Log.h"
#include "framework/util/Config.h"
#include "online/HttpManager.h"

namespace market {

REGISTER_COMPONENT(NetworkTime);

std::optional<std::string> NetworkTime::DateHeader(const HttpResponse& response) {
  if (!response.Succeeded()) return std::nullopt;
  if (auto date = response.Header("DATE"); date && !Trim(*date).empty()) return date;
  Log::Error("没有获取到key为DATE对应的Value值...");
  return std::nullopt;
}

DateTime NetworkTime::FormattingGMT(std::string_view gmt) {
  // The HTTP form is tried first; only a text that it rejects reaches the general parser, whose
  // result is taken as local time.
  if (const auto universal = DateTime::ParseHttp(gmt)) return *universal;
  if (const auto local = DateTime::Parse(gmt)) return *local;
  Log::Info("无法识别的时间：{0}", gmt);
  Log::Error("时间转换错误...");
  return DateTime::Min();
}

void NetworkTime::GetWebTime() {
  const std::string& page = Config::Values().time_page;
  Log::Info("开始获取服务器时间... 获取地址是: {0}", page);
  if (page.empty()) return;

  const HttpRequest request{.url = page, .timeout = HttpManager::kTimeout, .maxBytes = HttpManager::kMaxDownloadBytes};
  Http::Get().Send(*this, request, [](const HttpResponse& response) {
    const auto date = DateHeader(response);
    if (!date) return;
    const DateTime time = FormattingGMT(*date);
    Log::Info("{0} ，转换后的网络时间：{1}", *date, time.ToString());
    for (int line = 0; line < 2; ++line) Log::Info("网络时间转时间戳：{0}", time.Unix());
  });
}

}  // namespace market
