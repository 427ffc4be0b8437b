// Plays the background music, one track at a time, and the sound effects. The names are in Sounds.h.
#pragma once

#include "engine/sound/AudioSource.h"
#include "framework/collections/SDictionary.h"
#include "framework/core/SingletonMono.h"

namespace market {

class MusicManager : public SingletonMono<MusicManager> {
 public:
  static constexpr int kSuppressed = -1;

  // Fades over to a track such as "Bgm/NormalBgm_2".
  void PlayBGMusic(std::string_view name);
  void PauseBGMusic() { _bgMusic.Pause(); }
  void StopBGMusic() { _bgMusic.Stop(); }
  void ChangeBGValue(float value);
  const AudioSource& Music() const { return _bgMusic; }

  void PlaySound(std::string_view name, bool isLoop = false) { PlaySound(name, isLoop, *this, {}); }
  // `started` gets the play id, or kSuppressed if the same sound began less than 0.05 s ago. The first play of a name
  // starts in a later frame, and not at all if the owner is gone by then.
  void PlaySound(std::string_view name, bool isLoop, Owner& owner, std::function<void(int id)> started);
  // In seconds; 0 unless that effect is playing.
  float GetAudioLength(int id) const;
  void StopSound(int id);
  void StopAllSound();
  void ChangeSoundValue(float value);
  // The sources of the effects that are playing, oldest first.
  std::vector<const AudioSource*> PlayingSounds() const;

 private:
  using ClipPtr = std::shared_ptr<const AudioClip>;
  struct SoundInfo {
    int id;
    AudioSource source;
  };

  void FadeTo(ClipPtr track);
  int StartEffect(const ClipPtr& clip, bool isLoop);

  AudioSource _bgMusic;
  Job _fade;
  float _bgValue = 0, _soundValue = 0;
  int _audioPlayCount = 0;
  std::vector<SoundInfo> _audioInfoList;
  SDictionary<std::string, double> _lastPlayTimes;
};

}  // namespace market
