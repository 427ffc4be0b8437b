// Asking for a rewarded video, the same way for every offer.
#pragma once

#include <string>

#include "engine/core/Owner.h"

namespace market {

// `reward` runs only if the video was watched and its owner is still there. The click is reported under `placement`.
void WatchVideo(Owner& owner, const std::string& placement, Action reward);

}  // namespace market
