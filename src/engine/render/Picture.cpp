#include "engine/render/Picture.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace market {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(std::string_view doing, const std::string& file) {
  throw std::runtime_error(Format("cannot {0} the picture {1}: {2}", doing, file, SDL_GetError()));
}

}  // namespace

Picture Picture::Load(const std::string& file) {
  Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) Fail("read", file);
  const auto* first = static_cast<const Pixel*>(surface->pixels);
  return {surface->w, surface->h, {first, first + surface->w * surface->h}};
}

void Picture::Save(const std::string& file) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file);
}

}  // namespace market
