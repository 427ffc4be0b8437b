/*
 * Keeps time for a clip by the game's clock and passes each command on to a voice if there is one.
 */
#include "engine/sound/AudioSource.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

namespace market {

void AudioSource::Play(std::shared_ptr<const AudioClip> clip, bool loop) {
  Stop();
  _clip = std::move(clip);
  _loop = loop;
  _startedAt = Clock::Now();
  if (_clip && Audio::Exists()) _voice = Audio::Get().Start(_clip, loop, _volume);
}

void AudioSource::Stop() {
  _voice.reset();
  _clip.reset();
  _pausedAt.reset();
}

void AudioSource::Pause() {
  if (!Playing()) return;
  _pausedAt = Clock::Now();
  if (_voice) _voice->SetPaused(true);
}

void AudioSource::Resume() {
  if (!_pausedAt) return;
  // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 20, it
  // counts from 18, so 2 seconds have been played.
  _startedAt += Clock::Now() - *_pausedAt;
  _pausedAt.reset();
  if (_voice) _voice->SetPaused(false);
}

bool AudioSource::Playing() const {
  return _clip && !_pausedAt && (_loop || Clock::Now() - _startedAt < _clip->length);
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  if (_voice) _voice->SetVolume(_volume);
}

}  // namespace market
