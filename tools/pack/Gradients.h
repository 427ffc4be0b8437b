// The gradients that art may use without defining them: soft-X, round-X and ball-X, for a palette name or RRGGBB.
#pragma once

#include <optional>
#include <string>

namespace market::pack {

// The SVG element that defines `id`; nothing if that is not the id of such a gradient.
std::optional<std::string> GeneratedGradient(std::string_view id);

}  // namespace market::pack
