/*
 * Plays generated tones against a stepped clock and checks clip lengths, playing states and error
 * messages. Tone() writes a real sound file with sox and opens it, and Wait() runs frames until
 * the clock has moved far enough. The audio driver is picked through an environment variable,
 * which has to be set before Audio is constructed.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/sound/AudioSource.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace market {
namespace {

using namespace testing;

class AudioTest : public Test {
 protected:
  // The variable belongs to the whole process, so it is removed before another test can inherit
  // it.
  ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  std::shared_ptr<AudioClip> Tone(double seconds) {
    const std::string file = folder / Format("{0}.ogg", seconds);
    EXPECT_EQ(std::system(Format("sox -n -r 8000 '{0}' synth {1} sine 440 gain -6", file, seconds).c_str()), 0);
    return AudioClip::Open(file);
  }

  void Wait(double seconds) {
    // A step of 1/64 second is exact in binary, so many frames add up without rounding errors.
    for (const double end = Clock::Now() + seconds; Clock::Now() < end;) clock.BeginFrame(1.0 / 64);
  }

  LogCapture log;
  TempFolder folder;
  Clock clock;
};

TEST_F(AudioTest, AClipKnowsItsLengthAndABrokenFileIsNamed) {
  const auto clip = Tone(1.25);
  EXPECT_EQ(clip->length, 1.25f);
  // The list is complete before the loop starts, so the first size is one byte less than the
  // intact file. The file then shrinks to 30 bytes and to nothing.
  for (const std::uintmax_t size : {std::filesystem::file_size(clip->file) - 1, std::uintmax_t{30}, std::uintmax_t{}}) {
    std::filesystem::resize_file(clip->file, size);
    EXPECT_THAT([&] { AudioClip::Open(clip->file); }, ThrowsMessage<std::exception>(HasSubstr(clip->file)));
  }
}

TEST_F(AudioTest, SoundsLastTheirLengthWithOrWithoutADevice) {
  const auto effect = Tone(1), track = Tone(31);
  for (const std::string driver : {"dummy", "absent"}) {
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    AudioSource once, looping;  // these outlive the device
    const Audio audio(Audio::Output::Speakers);
    EXPECT_EQ(audio.Audible(), driver == "dummy");

    once.Play(effect);
    looping.Play(track, true);
    Wait(0.5);
    once.Pause();
    EXPECT_FALSE(once.Playing());
    // The pause outlasts both clips. The effect has played 0.5 of its 1 second and must not
    // advance, while the 31-second track has to wrap around to be still playing later.
    Wait(40);
    once.Resume();
    Wait(0.4);
    EXPECT_TRUE(once.Playing());
    Wait(0.2);
    EXPECT_FALSE(once.Playing());
    EXPECT_TRUE(looping.Playing());
  }
}

TEST_F(AudioTest, AClipThatCannotBeDecodedIsNamed) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Audio audio(Audio::Output::Speakers);
  const auto clip = Tone(1);
  // The clip was opened while the file was intact, so the damage first shows when it is played.
  // The temporary stream closes at the end of this statement, before Play reads the file.
  std::ofstream(clip->file) << "OggS and nothing more";
  AudioSource().Play(clip);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(clip->file)));
}

}  // namespace
}  // namespace market
