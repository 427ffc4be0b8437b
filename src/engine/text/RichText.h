// Splits a text into its characters and what its <color> and <size> tags say about each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace market {

struct RichText {
  struct Look {
    std::optional<Color> color;
    std::optional<float> size;
  };

  // "\r\n" and "\r" become "\n". Whatever is not a well-formed tag stays in the text.
  static RichText Read(std::string_view text, bool tags);

  std::u32string characters;
  std::vector<Look> looks;  // one for each character
};

}  // namespace market
