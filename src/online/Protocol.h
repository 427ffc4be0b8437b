// What the client and the game server say to each other. An answer lists only the members that the client acts on.
#pragma once

#include <string>

#include "engine/store/Record.h"

namespace market {

// In an answer's body, whatever its HTTP status.
inline constexpr int kStatusSuccess = 200;
inline constexpr int kAuthStateUnverified = 2;

struct LoginReq {
  std::string channel, thirdId, gameId;

  void Fields(Archive& a) { a("channel", channel)("thirdId", thirdId)("gameId", gameId); }
};

using HeartReq = LoginReq;

struct AuthReq : LoginReq {
  std::string idNum, name;

  void Fields(Archive& a) {
    LoginReq::Fields(a);
    a("idNum", idNum)("name", name);
  }
};

struct GetReq {
  std::string channel, gameId;

  void Fields(Archive& a) { a("channel", channel)("gameId", gameId); }
};

// Whether the player may play. As it stands it is a failure, which is what an unreadable answer counts as.
struct Admission {
  int status = 0;
  bool isCanLogin = false;
  int authState = 0;

  void Fields(Archive& a) { a("status", status)("isCanLogin", isCanLogin)("authState", authState); }
};

struct LoginResp : Admission {
  bool isGM = false;

  void Fields(Archive& a) {
    Admission::Fields(a);
    a("isGM", isGM);
  }
};

struct AuthResp : Admission {
  std::string msg;

  void Fields(Archive& a) {
    Admission::Fields(a);
    a("msg", msg);
  }
};

struct HeartResp {
  int status = 0;
  std::string errorMsg;

  void Fields(Archive& a) { a("status", status)("errorMsg", errorMsg); }
};

}  // namespace market
