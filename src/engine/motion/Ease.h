// Easing curves for tweens and clips.
#pragma once

#include <optional>
#include <string_view>

namespace market {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
};

// Maps 0..1 to 0..1, exactly so at both ends.
float Eased(Ease ease, float t);
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace market
