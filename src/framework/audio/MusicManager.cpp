/*
 * Plays one background track and a list of sound effects, both from clips that are loaded
 * asynchronously by name. A track request ends in FadeTo, which swaps the clip on the single music
 * source; an effect request ends in StartEffect, which gives the effect its own source and a play
 * id. Ended effects stay in _audioInfoList until the next one starts, so the queries test whether
 * a source is still playing.
 */
#include "framework/audio/MusicManager.h"

#include "engine/core/Clock.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/util/Const.h"

namespace market {

constexpr float kFadeSeconds = 0.1f;
constexpr double kRepeatGuard = 0.05;

void MusicManager::PlayBGMusic(std::string_view name) {
  ResourcesManager::Instance().LoadAsync<AudioClip>(std::string(AssetConst::Path_Music).append(name), *this,
                                                    Guard(&MusicManager::FadeTo));
}

// Without a clip the current track plays on. The running fade is stopped first, or two would set
// the volume at once; the new one sets out from the volume reached, so there is no jump.
void MusicManager::FadeTo(ClipPtr track) {
  if (!track) return;
  const auto setVolume = [this](float volume) { _bgMusic.SetVolume(volume); };
  _fade.Stop();
  _fade = Play(Sequence()
                   .Append(Between(_bgMusic.Volume(), 0, kFadeSeconds, setVolume))
                   .Call([this, track] { _bgMusic.Play(track, true); })
                   .Append(Between(0, _bgValue, kFadeSeconds, setVolume)));
}

void MusicManager::ChangeBGValue(float value) {
  _bgValue = value;
  _bgMusic.SetVolume(value);
}

// The load belongs to the caller's owner, the callback to this manager. If no clip arrives,
// `started` is not called.
void MusicManager::PlaySound(std::string_view name, bool isLoop, Owner& owner, std::function<void(int)> started) {
  ResourcesManager::Instance().LoadAsync<AudioClip>(std::string(AssetConst::Path_Sounds).append(name), owner,
                                                    Guard([this, isLoop, started](const ClipPtr& clip) {
                                                      if (clip) Invoke(started, StartEffect(clip, isLoop));
                                                    }));
}

int MusicManager::StartEffect(const ClipPtr& clip, bool isLoop) {
  const double* lastStart = _lastPlayTimes.TryGetValue(clip->location);
  // A suppressed request does not renew the time: of requests at 0, 0.03 and 0.06 s, the first and
  // third play.
  if (lastStart && Clock::Now() - *lastStart < kRepeatGuard) return kSuppressed;
  _lastPlayTimes[clip->location] = Clock::Now();

  std::erase_if(_audioInfoList, [](const SoundInfo& sound) { return !sound.source.Playing(); });
  SoundInfo& sound = _audioInfoList.emplace_back();
  // Ids count up from 1, which keeps them apart from kSuppressed.
  sound.id = ++_audioPlayCount;
  sound.source.SetVolume(_soundValue);
  sound.source.Play(clip, isLoop);
  return sound.id;
}

float MusicManager::GetAudioLength(int id) const {
  const auto sound = std::ranges::find(_audioInfoList, id, &SoundInfo::id);
  return sound != _audioInfoList.end() && sound->source.Playing() ? sound->source.Clip()->length : 0;
}

// An id that is no longer in the list, or kSuppressed, matches nothing.
void MusicManager::StopSound(int id) {
  std::erase_if(_audioInfoList, [id](const SoundInfo& sound) { return sound.id == id; });
}

void MusicManager::StopAllSound() { _audioInfoList.clear(); }

void MusicManager::ChangeSoundValue(float value) {
  _soundValue = value;
  for (SoundInfo& sound : _audioInfoList) sound.source.SetVolume(value);
}

// The pointers lead into _audioInfoList, so they hold only until an effect is started or removed.
std::vector<const AudioSource*> MusicManager::PlayingSounds() const {
  std::vector<const AudioSource*> playing;
  for (const SoundInfo& sound : _audioInfoList) {
    if (sound.source.Playing()) playing.push_back(&sound.source);
  }
  return playing;
}

}  // namespace market
