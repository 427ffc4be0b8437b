/*
 * Reads a PNG through libpng's row interface, as four bytes a pixel. The constructor reads the
 * header and sets up the conversions; each Read then goes on at the row where the last one
 * stopped. Library errors jump back into Checked, which turns them into exceptions.
 */
#include "engine/render/PngReader.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace market {
namespace {

constexpr int kLongestSide = 8192;

// The library does not allow this to return. The text is copied first, as it may lie in a frame
// that the jump leaves.
void OnError(png_structp png, const char* problem) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = problem;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, const char*) {}

}  // namespace

PngReader::Decoder::~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

// The library reports an error by jumping back here, so a step must own nothing.
template <class Step>
void PngReader::Checked(Step step) {
  // Set anew for each step, because a jump is valid only while the function that called setjmp is
  // still running.
  if (setjmp(png_jmpbuf(_decoder.png))) Fail();
  step(_decoder.png, _decoder.info);
}

void PngReader::Fail() const { throw std::runtime_error(Format("cannot read the picture {0}: {1}", _file, _problem)); }

PngReader::PngReader(std::string file) : _file(std::move(file)), _stream(std::fopen(_file.c_str(), "rb"), std::fclose) {
  if (_stream) _decoder.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &_problem, OnError, OnWarning);
  // Without a file `png` is still null, and the library then returns a null info, so one test
  // covers both.
  _decoder.info = png_create_info_struct(_decoder.png);
  if (!_decoder.info) {
    _problem = std::strerror(errno);
    Fail();
  }

  Checked([this](png_structp png, png_infop info) {
    png_init_io(png, _stream.get());
    png_set_user_limits(png, kLongestSide, kLongestSide);
    png_read_info(png, info);
    // Interlaced rows are complete only after several passes over the whole picture, which reading
    // in strips cannot offer.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_error(png, "it is interlaced");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    _width = static_cast<int>(png_get_image_width(png, info));
    _height = static_cast<int>(png_get_image_height(png, info));
  });
}

void PngReader::Read(std::span<Picture::Pixel> pixels) {
  Checked([&](png_structp png, png_infop) {
    // Only whole rows are read: 250 pixels at a width of 100 take two rows, and the last 50 stay
    // untouched.
    for (std::size_t first = 0; first + _width <= pixels.size(); first += _width) {
      png_read_row(png, reinterpret_cast<png_bytep>(&pixels[first]), nullptr);
    }
  });
}

}  // namespace market
