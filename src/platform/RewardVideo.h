// Asking for a rewarded video, the same way for every offer.
#pragma once

#include <string>

#include "engine/core/Owner.h"

namespace market {

// `reward` runs only if the video was watched and its owner is still there.
void WatchVideo(Owner& owner, Action reward);
// As above, and the click is then reported under `placement`.
void WatchVideo(Owner& owner, const std::string& placement, Action reward);

}  // namespace market
