// RGBA pixels, top row first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace market::pack {

class Bitmap {
 public:
  using Pixel = std::array<std::uint8_t, 4>;

  Bitmap(int width, int height) : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

  static Bitmap FromPng(std::string_view png);
  std::string ToPng() const;

  void Premultiply();
  // Copies `picture` with its top left corner at x, y, and repeats its outermost pixels `border` times around it.
  void Stamp(const Bitmap& picture, int x, int y, int border);

 private:
  int _width, _height;
  std::vector<Pixel> _pixels;
};

}  // namespace market::pack
