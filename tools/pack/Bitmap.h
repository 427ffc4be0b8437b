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
  // One Zstandard frame, which the game unpacks several times as fast as a PNG.
  std::string Compressed() const;

  void Premultiply();
  // Left, top, right and bottom of the largest rectangle that stays opaque when the picture is filtered.
  std::array<int, 4> SolidPart() const;
  // Left, top, right and bottom of the smallest rectangle around all that is not wholly transparent; empty if that is
  // nothing.
  std::array<int, 4> VisiblePart() const;

 private:
  bool OpaqueAround(int x, int y) const;

  int _width, _height;
  std::vector<Pixel> _pixels;
};

}  // namespace market::pack
