// Sound as samples, and the few steps between rendering it and shipping it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace market::pack {

struct Wave {
  int rate = 44100, channels = 2;
  std::vector<float> samples;  // interleaved

  // From 32-bit floats at the default rate and channels.
  static Wave FromRaw(std::string_view bytes);

  // Adds `layer` from the given time on, with its peak at `decibels`.
  void Mix(const Wave& layer, double seconds, float decibels);
  // Cuts off the end that is too faint to hear.
  void TrimTail();
  // Cuts to length and lets what rang on past the end sound over the start, as it will when the wave repeats.
  void CloseLoop(double seconds);
  // Scales the sounding parts to this level, or to as near as the peaks allow.
  void SetLoudness(float decibels);

  std::string ToOgg() const;

 private:
  std::size_t IndexAt(double seconds) const;
  // Throws if the wave is silent.
  float Peak() const;
  float Loudness() const;
};

}  // namespace market::pack
