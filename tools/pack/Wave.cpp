/*
 * Edits sound as interleaved float samples: layers are mixed, the end is trimmed or looped, the
 * level is set, and sox encodes the result. Positions come from IndexAt, which keeps them on whole
 * frames. Peak throws on silence, which protects the divisions by it and ends the trimming loop.
 */
#include "pack/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "pack/Packer.h"

namespace market::pack {
namespace {

constexpr float kCeilingDecibels = -2, kFaintDecibels = -46, kRestDecibels = -15;
constexpr double kFadeSeconds = 0.02, kBlockSeconds = 0.05;

// Twenty decibels are a factor of ten: -20 gives 0.1 and 0 gives 1.
float Amplitude(float decibels) { return std::pow(10.0f, decibels / 20); }

}  // namespace

Wave Wave::FromRaw(std::string_view bytes) {
  Wave wave;
  wave.samples.resize(bytes.size() / sizeof(float));
  // The bytes need not be aligned for floats, so they are copied; an incomplete float at the end
  // is dropped.
  std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
  return wave;
}

void Wave::Mix(const Wave& layer, double seconds, float decibels) {
  const std::size_t start = IndexAt(seconds);
  // Dividing by the peak makes the gain independent of how loud the layer was rendered: at 0 dB
  // its peak becomes 1.
  const float gain = Amplitude(decibels) / layer.Peak();
  samples.resize(std::max(samples.size(), start + layer.samples.size()));
  for (std::size_t i = 0; i < layer.samples.size(); ++i) samples[start + i] += layer.samples[i] * gain;
}

void Wave::TrimTail() {
  const float faint = Peak() * Amplitude(kFaintDecibels);
  while (std::abs(samples.back()) < faint) samples.pop_back();
  // Single samples were removed above, so the last frame may be incomplete; leaving it would break
  // the channel order.
  samples.resize(samples.size() - samples.size() % channels);
  const std::size_t fade = std::min(IndexAt(kFadeSeconds), samples.size());
  for (std::size_t i = 0; i < fade; ++i) samples.rbegin()[i] *= static_cast<float>(i) / fade;
}

void Wave::CloseLoop(double seconds) {
  const std::size_t length = IndexAt(seconds);
  if (length == 0) throw std::runtime_error("the loop has no length");
  // What rings on past the end is added to the start: with a loop of 2 seconds, the third second
  // sounds over the first. A shorter wave is padded with silence by the resize.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Wave::SetLoudness(float decibels) {
  // The peak limit wins if it is stricter. For -20 dB, a loudness of 0.05 asks for a gain of 2,
  // but a peak of 0.9 allows only about 0.88.
  const float gain = std::min(Amplitude(decibels) / Loudness(), Amplitude(kCeilingDecibels) / Peak());
  for (float& sample : samples) sample *= gain;
}

std::string Wave::ToOgg() const {
  return RunProgram({"sox", "-R", "-t", "f32", "-r", std::to_string(rate), "-c", std::to_string(channels), "-", "-t",
                     "ogg", "-C", "4", "-"},
                    {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

// Rounds to a frame before multiplying, so the index falls on the first channel. Negative times
// count as 0.
std::size_t Wave::IndexAt(double seconds) const { return std::lround(std::max(seconds, 0.0) * rate) * channels; }

float Wave::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  if (peak < 1e-4f) throw std::runtime_error("it is silent");
  return peak;
}

// The root mean square without the rests and the dying tail, which would make a sparse sound count as a quiet one.
float Wave::Loudness() const {
  const std::size_t block = IndexAt(kBlockSeconds);
  std::vector<double> powers(samples.size() / block + 1);
  for (std::size_t i = 0; i < samples.size(); ++i) powers[i / block] += samples[i] * samples[i] / block;
  // Powers are squared amplitudes, hence the square. Blocks more than 15 dB below the loudest are
  // dropped; the loudest itself stays, so the mean has something to divide by.
  const double rest = std::ranges::max(powers) * std::pow(Amplitude(kRestDecibels), 2);
  std::erase_if(powers, [&](double power) { return power < rest; });
  return static_cast<float>(std::sqrt(std::reduce(powers.begin(), powers.end()) / powers.size()));
}

}  // namespace market::pack
