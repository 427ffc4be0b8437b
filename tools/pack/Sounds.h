// Renders the scores and recipes of assets/sound, and the guide's voice for each line of the tutorial.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace market {

struct RenderedSound {
  std::string location;        // such as "Assets/Arts/AudioClip/Sounds/点击按钮"
  std::filesystem::path file;  // Ogg Vorbis, in the cache folder; AudioClip::Open reads its length
};

// Renders only what `cache` does not hold yet; several builds may share one cache. Throws, naming the source at fault.
std::vector<RenderedSound> RenderSounds(const std::filesystem::path& assets, const std::filesystem::path& cache);

}  // namespace market
