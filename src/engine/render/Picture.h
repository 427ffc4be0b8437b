// Pixels in memory, and their ways from and to a file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace market {

struct Texture;

struct Picture {
  using Pixel = std::array<std::uint8_t, 4>;  // red, green, blue, alpha

  // All throw, naming the file.
  static Picture Of(const Texture& texture);
  static Picture Load(const std::string& file);
  void Save(const std::string& file) const;

  // Each new pixel is the mean of the area that it covers.
  Picture Reduced(int toWidth, int toHeight) const;

  // From the top left.
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace market
