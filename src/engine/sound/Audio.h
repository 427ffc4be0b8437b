// The sound device. Game code plays through an AudioSource, which behaves the same whether or not anything is heard.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/sound/AudioClip.h"

struct Mix_Chunk;

namespace market {

// One clip sounding on the device, for as long as this object exists.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void SetVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

class Audio : public Service<Audio> {
 public:
  enum class Output { Speakers, Silent };

  // Having no sound device is no error: the output is then silent.
  explicit Audio(Output output = Output::Silent);
  ~Audio();

  bool Audible() const { return _open; }

  // Nothing when the output is silent or the clip cannot be decoded, which is logged. A long clip is streamed, and
  // there is only one stream: it replaces the previous one.
  std::unique_ptr<Voice> Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume);

 private:
  struct Decoded {
    std::weak_ptr<const AudioClip> clip;
    std::shared_ptr<Mix_Chunk> samples;
  };

  std::shared_ptr<Mix_Chunk> Decode(const std::shared_ptr<const AudioClip>& clip);

  bool _open = false;
  std::vector<Decoded> _decoded;
};

}  // namespace market
