#include "engine/sound/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"

namespace market {
namespace {

constexpr int kSampleRate = 44100, kBufferFrames = 1024, kChannels = 32;
constexpr float kStreamedFromSeconds = 30;

int Level(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }
int Repeats(bool loop) { return loop ? -1 : 0; }

// A voice may outlive the device, and then has nothing left to do.
bool DeviceOpen() { return Audio::Exists() && Audio::Get().Audible(); }

// A decoded clip on a channel of the mixer. Once the clip has ended, a later voice may take the channel over.
class ChannelVoice final : public Voice {
 public:
  ChannelVoice(int channel, std::shared_ptr<Mix_Chunk> samples, bool loop, float volume)
      : _channel(channel), _samples(std::move(samples)) {
    _holders[_channel] = this;
    SetVolume(volume);
    Mix_PlayChannel(_channel, _samples.get(), Repeats(loop));
  }
  ~ChannelVoice() override {
    if (Holds()) Mix_HaltChannel(_channel);
  }

  void SetVolume(float volume) override {
    if (Holds()) Mix_Volume(_channel, Level(volume));
  }
  void SetPaused(bool paused) override {
    if (Holds()) paused ? Mix_Pause(_channel) : Mix_Resume(_channel);
  }

 private:
  bool Holds() const { return _holders[_channel] == this && DeviceOpen(); }

  static inline const Voice* _holders[kChannels] = {};
  int _channel;
  std::shared_ptr<Mix_Chunk> _samples;
};

// A clip decoded while it plays, on the mixer's one stream.
class StreamVoice final : public Voice {
 public:
  StreamVoice(Mix_Music* music, bool loop, float volume) : _music(music) {
    _holder = this;
    SetVolume(volume);
    Mix_PlayMusic(_music, Repeats(loop));
  }
  ~StreamVoice() override { Mix_FreeMusic(_music); }

  void SetVolume(float volume) override {
    if (Holds()) Mix_VolumeMusic(Level(volume));
  }
  void SetPaused(bool paused) override {
    if (Holds()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  bool Holds() const { return _holder == this && DeviceOpen(); }

  static inline const Voice* _holder = nullptr;
  Mix_Music* _music;
};

}  // namespace

Audio::Audio(Output output) {
  if (output == Output::Silent) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    _open = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
    if (_open) {
      Mix_AllocateChannels(kChannels);
      return;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Info("playing without sound: {0}", SDL_GetError());
}

Audio::~Audio() {
  if (!_open) return;
  _decoded.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Voice> Audio::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
  if (!_open) return nullptr;
  if (clip->length >= kStreamedFromSeconds) {
    if (Mix_Music* music = Mix_LoadMUS(clip->file.c_str())) return std::make_unique<StreamVoice>(music, loop, volume);
  } else if (auto samples = Decode(clip)) {
    // With every channel sounding, one more effect will not be missed.
    const int channel = Mix_GroupAvailable(-1);
    return channel < 0 ? nullptr : std::make_unique<ChannelVoice>(channel, std::move(samples), loop, volume);
  }
  Log::Error("cannot play {0}: {1}", clip->file, Mix_GetError());
  return nullptr;
}

// Samples are kept for as long as their clip is.
std::shared_ptr<Mix_Chunk> Audio::Decode(const std::shared_ptr<const AudioClip>& clip) {
  std::erase_if(_decoded, [](const Decoded& decoded) { return decoded.clip.expired(); });
  for (const Decoded& decoded : _decoded) {
    if (decoded.clip.lock() == clip) return decoded.samples;
  }
  Mix_Chunk* samples = Mix_LoadWAV(clip->file.c_str());
  if (!samples) return nullptr;
  return _decoded.emplace_back(clip, std::shared_ptr<Mix_Chunk>(samples, Mix_FreeChunk)).samples;
}

}  // namespace market
