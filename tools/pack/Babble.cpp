#include "pack/Babble.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Strings.h"

namespace market::pack {
namespace {

constexpr int kRate = 22050;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPitch = 330;  // Hz
constexpr float kSyllableSeconds = 0.145f, kCommaSeconds = 0.16f, kStopSeconds = 0.26f;

constexpr std::u32string_view kCommas = U"，、：；—…,:;", kStops = U"。！？～!?~\n", kQuestions = U"？?";
constexpr std::u32string_view kUnspoken = U" “”‘’「」《》（）【】()\"";

// The two lowest resonances of the mouth, in Hz.
struct Vowel {
  float first, second;
};
constexpr Vowel kVowels[] = {{880, 1450}, {560, 2050}, {380, 2500}, {560, 1000}, {400, 900}, {760, 1700}};
// Every syllable opens out of a hum, a "y" or a "w".
constexpr Vowel kOnsets[] = {{280, 1200}, {300, 2300}, {320, 750}};

// The four tones of Mandarin, as semitones at the start, middle and end of a syllable.
constexpr std::array<float, 3> kTones[] = {{2, 2, 2}, {-1, 0, 2.5f}, {-1, -2.5f, -1}, {3, 1, -1.5f}};
constexpr std::array<float, 3> kAsking = {0, 2.5f, 6};

using Spectrum = std::array<float, 9>;

bool Among(char32_t character, std::u32string_view set) { return set.find(character) != std::u32string_view::npos; }

Spectrum Harmonics(Vowel vowel, float pitch) {
  Spectrum spectrum{};
  for (std::size_t i = 0; i < spectrum.size(); ++i) {
    const float harmonic = i + 1.0f;
    const auto near = [&](float resonance, float width) {
      return 1 / (1 + std::pow((harmonic * pitch - resonance) / width, 2.0f));
    };
    spectrum[i] = (i == 0 ? 0.5f : 0) + (near(vowel.first, 170) + 0.7f * near(vowel.second, 240)) / std::sqrt(harmonic);
  }
  return spectrum;
}

// The parabola through three points, for t from 0 to 1.
float Contour(const std::array<float, 3>& tone, float t) {
  return tone[0] * (1 - t) * (1 - 2 * t) + tone[1] * 4 * t * (1 - t) + tone[2] * t * (2 * t - 1);
}

// `next` is the following character and `place` counts the syllables since the last rest.
void Sing(Wave& wave, char32_t character, char32_t next, int place) {
  const std::uint32_t hash = character * 2654435761u >> 12;
  const bool last = Among(next, kStops) || Among(next, kCommas);
  const auto& tone = Among(next, kQuestions) ? kAsking : kTones[hash % 4];
  // A phrase starts high and sinks, its syllables fall into pairs of long and short, and its last one lingers.
  const float pitch = kPitch * std::exp2((1.5f - 0.3f * std::min(place, 10)) / 12);
  const float stress = place % 2 == 0 ? 1.08f : 0.92f;
  const int length = static_cast<int>(kRate * kSyllableSeconds * (last ? 1.4f : stress));
  const Spectrum onset = Harmonics(kOnsets[hash / 4 % 3], pitch), vowel = Harmonics(kVowels[hash / 12 % 6], pitch);

  float phase = 0;
  for (int i = 0; i < length; ++i) {
    const float t = static_cast<float>(i) / length, opening = std::min(t / 0.3f, 1.0f);
    phase = std::fmod(phase + 2 * kPi * pitch * std::exp2(Contour(tone, t) / 12) / kRate, 2 * kPi);
    float sample = 0;
    for (std::size_t h = 0; h < vowel.size(); ++h) {
      sample += std::lerp(onset[h], vowel[h], opening) * std::sin(phase * (h + 1));
    }
    const float swell = std::sin(kPi * std::pow(t, 0.7f));
    wave.samples.push_back(sample * swell * stress);
  }
}

void Rest(Wave& wave, float seconds) { wave.samples.resize(wave.samples.size() + std::lround(seconds * kRate)); }

std::u32string Spoken(std::string_view text) {
  std::u32string spoken;
  bool inTag = false;
  for (const char32_t character : DecodeUtf8(text)) {
    if (character == '<') inTag = true;
    if (!inTag && !Among(character, kUnspoken)) spoken += character;
    if (character == '>') inTag = false;
  }
  return spoken;
}

}  // namespace

Wave Babble(std::string_view text) {
  const std::u32string spoken = Spoken(text);
  Wave wave{.rate = kRate, .channels = 1};
  int place = 0;
  for (std::size_t i = 0; i < spoken.size(); ++i) {
    const bool stop = Among(spoken[i], kStops);
    if (stop || Among(spoken[i], kCommas)) {
      if (place > 0) Rest(wave, stop ? kStopSeconds : kCommaSeconds);
      place = 0;
    } else {
      Sing(wave, spoken[i], i + 1 < spoken.size() ? spoken[i + 1] : U'。', place++);
    }
  }
  // A line without words still needs a sound, because its step waits for one.
  if (wave.samples.empty()) Sing(wave, U'嗯', U'。', 0);
  return wave;
}

}  // namespace market::pack
