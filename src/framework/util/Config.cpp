/*
 * Builds the service addresses from the settings at each call. GameServer adds the default port
 * where none is named, and Endpoint joins the base and the path.
 */
#include "framework/util/Config.h"

namespace market::Config {
namespace {

constexpr char kGameServerPort[] = ":6666";

std::string Endpoint(std::string base, std::string_view path) {
  while (base.ends_with('/')) base.pop_back();
  // An empty base stays empty, so callers never get a bare path.
  return base.empty() ? base : base.append(path);
}

std::string GameServer() {
  std::string base = Values().game_server;
  const std::size_t scheme = base.find("://");
  const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
  // Without a slash, find gives npos and the host runs to the end of the string.
  const std::string host = base.substr(start, base.find('/', start) - start);
  // The colons of "[::1]" are not a port's.
  const bool namesPort = host.find(':') != std::string::npos && !host.ends_with(']');
  // The port goes right after the host, before any path: host/api becomes host:6666/api.
  return host.empty() || namesPort ? base : base.insert(start + host.size(), kGameServerPort);
}

}  // namespace

std::string LoginUrl() { return Endpoint(GameServer(), "/login"); }
std::string HeartUrl() { return Endpoint(GameServer(), "/heart"); }
std::string AuthUrl() { return Endpoint(GameServer(), "/auth"); }
std::string NoticeUrl() { return Endpoint(GameServer(), "/announce/get"); }
std::string ReportUrl() { return Endpoint(Values().collector, "/shushu/batchAdd"); }

}  // namespace market::Config
