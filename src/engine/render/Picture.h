// Pixels in memory, and their way from and to a PNG file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace market {

struct Picture {
  using Pixel = std::array<std::uint8_t, 4>;  // red, green, blue, alpha

  // Both throw, naming the file.
  static Picture Load(const std::string& file);
  void Save(const std::string& file) const;

  // From the top left.
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace market
