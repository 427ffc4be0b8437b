// Plays one clip at a time, and falls silent when it is destroyed. Whether it still plays is decided by the game's
// clock, so a silent run behaves exactly as an audible one.
#pragma once

#include <memory>
#include <optional>

#include "engine/sound/Audio.h"

namespace market {

class AudioSource {
 public:
  // From the start, in place of whatever was playing.
  void Play(std::shared_ptr<const AudioClip> clip, bool loop = false);
  // Also lets go of the clip.
  void Stop();
  void Pause();
  void Resume();

  // False while paused.
  bool Playing() const;
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  bool Looping() const { return _loop; }

  // From 0 to 1; it carries over to the next clip.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

 private:
  std::shared_ptr<const AudioClip> _clip;
  std::unique_ptr<Voice> _voice;
  bool _loop = false;
  float _volume = 1;
  double _startedAt = 0;
  std::optional<double> _pausedAt;
};

}  // namespace market
