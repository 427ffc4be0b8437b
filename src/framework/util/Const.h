// Texts that several subsystems share. Events are in Events.h, preference keys in PrefKeys.h and sounds in Sounds.h.
#pragma once

namespace market {

namespace Const {
inline constexpr char Tip_NetError[] = "网络链接失败";
inline constexpr char Tip_Nonage[] =
    "根据国家防沉迷通知的相关要求，由于您是未成年人，仅支持周五六日及法定节假日的20至21时登录";
inline constexpr char Tip_LoadingConfig[] = "加载配置中...";
}  // namespace Const

namespace AssetConst {
inline constexpr char Path_Prefabs_UI[] = "Assets/Arts/Prefabs/UI/";
inline constexpr char Path_Scenes[] = "Assets/Arts/Scenes/";
inline constexpr char Path_Music[] = "Assets/Arts/AudioClip/";
inline constexpr char Path_Sounds[] = "Assets/Arts/AudioClip/Sounds/";
}  // namespace AssetConst

}  // namespace market
