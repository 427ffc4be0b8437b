/*
 * Measures the sounds of a finished package, and of small packages made on the spot, to check
 * loudness, length and error reports. SoundsIn() maps each sound's name to its file. Decode()
 * turns such a file into samples, which Decibels() and LoudestMoment() then measure, while lengths
 * come from AudioClip. The sox program must be installed.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <numeric>

#include "../assets/PackedFolder.h"
#include "engine/app/Application.h"
#include "engine/assets/Manifest.h"
#include "engine/sound/AudioClip.h"

namespace market {
namespace {

using namespace testing;

// The file of each sound in a package, by its location under "AudioClip/".
std::map<std::string, std::string> SoundsIn(const std::string& package) {
  std::map<std::string, std::string> files;
  for (const AssetEntry& asset : Manifest::Read(package).assets) {
    if (asset.kind != AssetKind::Audio) continue;
    // Cuts off the common folder, so that "Assets/Arts/AudioClip/Bgm/X" is listed as "Bgm/X".
    files[asset.location.substr(std::strlen("Assets/Arts/AudioClip/"))] = package + "/" + asset.file;
  }
  return files;
}

// The left channel.
std::vector<float> Decode(const std::string& file) {
  const TempFolder folder;
  EXPECT_EQ(std::system(Format("sox '{0}' '{1}' remix 1", file, folder / "left.f32").c_str()), 0);
  const std::string bytes = Files::Read(folder / "left.f32");
  // The file is raw 32-bit floats without a header, so its size alone gives the number of samples.
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  return samples;
}

double Decibels(std::span<const float> samples) {
  // This is the mean square on a decibel scale: a constant 0.1 has a mean square of 0.01 and gives
  // -20. The initial value 0.0 makes the sum a double, and pure silence gives minus infinity.
  return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

double LoudestMoment(std::span<const float> samples) {
  // A tenth of kHalfSecond below, thus a twentieth of a second.
  constexpr std::size_t kMoment = 2205;
  double loudest = -100;
  // A remainder shorter than one moment is left out. A sound shorter than that altogether stays at
  // -100 and fails the lower limit.
  for (; samples.size() >= kMoment; samples = samples.subspan(kMoment)) {
    loudest = std::max(loudest, Decibels(samples.first(kMoment)));
  }
  return loudest;
}

TEST(RenderedSounds, AreEvenlyLoudAndTracksLoopWithoutAGap) {
  int tracks = 0;
  for (const auto& [name, file] : SoundsIn(Application::PackageBesideProgram())) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = Decode(file);
    EXPECT_THAT(LoudestMoment(samples), AllOf(Gt(-23), Lt(-12)));
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_LT(std::max(-lowest, highest), 0.95f);
    EXPECT_NEAR(samples.front(), samples.back(), 0.03f) << "it starts, ends or repeats with a click";
    if (!name.starts_with("Bgm/")) continue;

    ++tracks;
    EXPECT_GE(AudioClip::Open(file)->length, 45);
    constexpr std::size_t kHalfSecond = 22050;
    // Goes backwards from the last sample so that the very end is measured in a full window. What
    // is left over at the start, less than half a second, is not measured. Stopping below
    // kHalfSecond also keeps the unsigned subtraction from wrapping.
    for (std::size_t end = samples.size(); end >= kHalfSecond; end -= kHalfSecond) {
      EXPECT_GT(Decibels(std::span(samples).subspan(end - kHalfSecond, kHalfSecond)), -42) << "before sample " << end;
    }
  }
  // This also fails for an empty package, for which the loop would check nothing.
  EXPECT_EQ(tracks, 3);
}

TEST(RenderedSounds, AVoiceLastsAsLongAsReadingItsLine) {
  const PackedFolder folder(PackedFolder::Sources{{"tables/Guides.json", R"([
    {"Sound": "Guides/1", "GuideDesc": "欢迎来到旬旬旺超市，先把货架补满，好不好？"},
    {"Sound": "Guides/2", "GuideDesc": "欢迎来到<color=#E8483C>旬旬旺超市</color>，先把货架补满，好不好？"},
    {"Sound": "Guides/3", "GuideDesc": "……"},
    {"Sound": "", "GuideDesc": "不出声"}])"}});
  const auto sounds = SoundsIn(folder.Package());
  const auto length = [&](int id) { return AudioClip::Open(sounds.at(Format("Sounds/Guides/{0}", id)))->length; };

  EXPECT_THAT(sounds, SizeIs(3));
  // The first line has 21 characters with its punctuation, so the voice must last between 2.6 and
  // 5.25 seconds.
  EXPECT_THAT(21 / length(1), AllOf(Gt(4), Lt(8))) << "characters a second";
  // The colour tag is not read aloud, so both lines take equally long.
  EXPECT_EQ(length(2), length(1));
  EXPECT_GT(length(3), 0.1f);
}

TEST(RenderedSounds, ABrokenRecipeIsReportedByLineAndTheRestAreRendered) {
  PackedFolder folder;
  EXPECT_FALSE(folder.Pack({{"sound/Recipes.xml", R"(<sounds>
    <sound name="BadEffect"><synth>synth nonsense</synth></sound>
    <sound name="BadNotes"><notes>ce?g</notes></sound>
    <sound name="Silent"><synth>synth 0.1 sine 440 vol 0</synth></sound>
    <sound name="NoScore"><score file="absent.abc"/></sound>
    <sound name="Good" loop="0.25"><synth at="0 0.2">synth 0.1 sine 440</synth></sound></sounds>)"}}));

  for (const char* fault : {":2: error: BadEffect", ":3: error: BadNotes", ":4: error: Silent", ":5: error: NoScore"}) {
    EXPECT_THAT(folder.Complaints(), HasSubstr(fault));
  }
  // The second tone runs from 0.2 to 0.3 seconds, past the loop point, but the length remains that
  // of the loop.
  EXPECT_EQ(AudioClip::Open(SoundsIn(folder.Package()).at("Good"))->length, 0.25f);
}

}  // namespace
}  // namespace market
