// Decodes a PNG a few rows at a time, so that a large picture never has to lie in memory twice.
#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Picture.h"

struct png_struct_def;
struct png_info_def;

namespace market {

// Whatever goes wrong throws, naming the file.
class PngReader {
 public:
  explicit PngReader(std::string file);

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Fills `pixels` with the next rows.
  void Read(std::span<Picture::Pixel> pixels);

 private:
  struct Decoder {
    ~Decoder();

    png_struct_def* png = nullptr;
    png_info_def* info = nullptr;
  };

  template <class Step>
  void Checked(Step step);
  [[noreturn]] void Fail() const;

  std::string _file, _problem;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _stream;
  Decoder _decoder;
  int _width = 0, _height = 0;
};

}  // namespace market
