#include "online/HttpManager.h"

#include "engine/device/Device.h"
#include "engine/render/PngSprite.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/panels/Panel_Warning.h"
#include "framework/util/Config.h"
#include "framework/util/Const.h"
#include "framework/util/Global.h"
#include "online/NetworkTime.h"
#include "online/Protocol.h"
#include "online/panels/Panel_RealName.h"

namespace market {
namespace {

constexpr int kHttpOk = 200;
constexpr float kFirstBeat = 1, kBeatInterval = 10;
constexpr std::size_t kLongestMessage = 120;  // in characters: what the warning dialog holds

HttpRequest Download(std::string url) { return {.url = std::move(url), .maxBytes = HttpManager::kMaxDownloadBytes}; }

Http::Callback OnBody(HttpManager::TextCallback callback) {
  return [callback = std::move(callback)](const HttpResponse& response) {
    if (response.status == kHttpOk) return Invoke(callback, response.body);
    Log::Error("{0}", response.status);
    if (response.status == 0) Log::Warning("{0}", response.error);
  };
}

LoginReq Identity(const std::string& channel) { return {channel, Global::Instance().m_UserID, Config::GameId()}; }

std::string ServerMessage(std::string_view text) {
  if (text.empty()) return Const::Tip_NetError;
  const std::u32string characters = DecodeUtf8(text);
  return EncodeUtf8(characters.substr(0, kLongestMessage)) + (characters.size() > kLongestMessage ? "…" : "");
}

// The confirm button of each of the server's dialogs ends the game, so it says so.
void ShowVerdict(std::string text, bool mayRetry, Action cancel) {
  UI().ShowPanelInRes<Panel_Warning>([=](Panel_Warning& dialog) {
    dialog.ShowWarning(text, mayRetry, Device::Quit, cancel, {.confirm = "退出游戏", .cancel = "重新填写"});
  });
}

// There is no way past this dialog: closing it quits too, so that a minor cannot play on.
void TurnAway(std::string why) { ShowVerdict(std::move(why), false, Device::Quit); }

// A failure is no verdict: closing the dialog leaves the player where they were, on the form if it was that.
void ReportFailure() { ShowVerdict(Const::Tip_NetError, false, {}); }

void OnHeartAnswer(const std::string& body) {
  const auto answer = FromJson<HeartResp>(body);
  // Like a beat that is lost, one that is garbled is no verdict, and the next follows soon.
  if (!answer) return Log::Error("心跳应答无法解析");
  if (answer->status != kStatusSuccess) TurnAway(ServerMessage(answer->errorMsg));
}

}  // namespace

// ---- Requests

void HttpManager::HttpPost(std::string url, std::string json, TextCallback callback) {
  Enqueue({.url = std::move(url),
           .post = std::move(json),
           .headers = {{"Content-Type", "application/json"}},
           .maxBytes = kMaxAnswerBytes},
          OnBody(std::move(callback)));
}

void HttpManager::HttpGet(std::string url, TextCallback callback) {
  if (!Device::NetworkReachable()) return Log::Error(Const::Tip_NetError);
  Enqueue(Download(std::move(url)), OnBody(std::move(callback)));
}

void HttpManager::HttpGetImg(std::string url, std::function<void(SpritePtr)> callback) {
  Enqueue(Download(std::move(url)),
          OnBody([callback](const std::string& png) { Invoke(callback, SpriteFromPng(png)); }));
}

void HttpManager::GetNetDate(std::function<void(DateTime)> callback) {
  Enqueue(Download(Config::Values().time_page), [callback](const HttpResponse& response) {
    if (const auto date = NetworkTime::DateHeader(response)) Invoke(callback, NetworkTime::FormattingGMT(*date));
  });
}

void HttpManager::Enqueue(HttpRequest request, Http::Callback done) {
  if (request.url.empty() || !Device::NetworkReachable()) return;
  request.timeout = _timeout;
  _queue.push_back({std::move(request), std::move(done)});
  SendNext();
}

void HttpManager::SendNext() {
  if (_busy || _queue.empty()) return;
  Queued next = std::move(_queue.front());
  _queue.pop_front();
  _busy = true;
  Http::Get().Send(*this, std::move(next.request), [this, done = std::move(next.done)](const HttpResponse& response) {
    Contained([&] { done(response); });
    _busy = false;
    SendNext();
  });
}

// ---- The game server

void HttpManager::Login(std::string channelId, Action callback) {
  _channelId = std::move(channelId);
  _loginCallback = std::move(callback);
  HttpPost(Config::LoginUrl(), ToJson(Identity(_channelId)), Guard(&HttpManager::OnLoginAnswer));
}

void HttpManager::Heart() { HttpPost(Config::HeartUrl(), ToJson<HeartReq>(Identity(_channelId)), OnHeartAnswer); }

void HttpManager::Auth(std::string id, std::string name) {
  std::string url = Config::AuthUrl();
  // The legal name and the identity number do not cross a network in the clear. The form hears nothing, as from a
  // request that failed.
  if (!url.empty() && !Http::Confidential(url))
    return Log::Error("实名认证未发送：game_server 既非 https 地址，也非本机地址");
  const AuthReq request{Identity(_channelId), std::move(id), std::move(name)};
  HttpPost(std::move(url), ToJson(request), Guard(&HttpManager::OnAuthAnswer));
}

// No screen shows the notice, so its answer goes unread.
void HttpManager::GetNotice() { HttpPost(Config::NoticeUrl(), ToJson(GetReq{_channelId, Config::GameId()}), {}); }

void HttpManager::OnLoginAnswer(const std::string& body) {
  const LoginResp answer = FromJson<LoginResp>(body).value_or(LoginResp{});
  if (answer.status == kStatusSuccess && answer.isGM) Global::Instance().m_GM = true;

  if (answer.status != kStatusSuccess) {
    ReportFailure();
  } else if (answer.authState == kAuthStateUnverified) {
    UI().ShowRealName();
  } else if (!answer.isCanLogin) {
    TurnAway(Const::Tip_Nonage);
  } else {
    Contained([callback = _loginCallback] { Invoke(callback); });
    _heartbeat.Stop();
    _heartbeat = Every(kFirstBeat, kBeatInterval, &HttpManager::Heart);
  }
  GetNotice();
}

void HttpManager::OnAuthAnswer(const std::string& body) {
  const AuthResp answer = FromJson<AuthResp>(body).value_or(AuthResp{});
  if (answer.status != kStatusSuccess) {
    ReportFailure();
  } else if (answer.authState == kAuthStateUnverified) {
    ShowVerdict(ServerMessage(answer.msg), true, {});
  } else if (!answer.isCanLogin) {
    TurnAway(Const::Tip_Nonage);
  } else {
    // After a double tap, the second answer finds the form gone.
    if (auto* form = UI().GetPanel<Panel_RealName>()) form->Close();
    Login(_channelId, _loginCallback);
  }
}

}  // namespace market
