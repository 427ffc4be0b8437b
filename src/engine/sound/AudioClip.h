// A sound in a package: an Ogg Vorbis file and how long it lasts. It is decoded only when it is played aloud.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace market {

class AudioClip : public Asset {
 public:
  // Reads the length from the file. Throws, naming the file, when it is not a whole Ogg Vorbis file.
  static std::shared_ptr<AudioClip> Open(const std::string& file);

  std::string file;
  float length = 0;  // seconds
};

}  // namespace market
