// The switches and values of one run that several screens share: Global::Instance().m_GM.
#pragma once

#include <string>

#include "framework/core/SingletonMono.h"

namespace market {

struct Global : Singleton<Global> {
  std::string m_UserID;  // from the platform's login
  float m_BGMusicVuale = 1;
  float m_SoundValue = 1;
  bool m_Vibrate = true;
  bool m_IsRecording = false;
  bool m_GM = false;  // the settings offer their developer page
  bool m_Developer = false;
  bool m_FreeAd = true;
  bool m_CheckSliderBar = false;  // the shop floor offers the gift pack
};

}  // namespace market
