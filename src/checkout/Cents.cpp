/*
 * Converts between yuan, whole cents and text; parsing works on the digits themselves, so no
 * floating-point rounding enters.
 */
#include "checkout/Cents.h"

#include "engine/core/Strings.h"
#include "framework/util/Util.h"

namespace market {

Cents ToCents(double yuan) { return Util::RoundToInt(yuan * 100); }

std::string CentsText(Cents cents) { return Format("{0}.{1:d2}", cents / 100, cents % 100); }

std::optional<Cents> ParseCents(std::string_view text) {
  const size_t point = text.find('.');
  const std::string whole(text.substr(0, point));
  std::string fraction(point == text.npos ? "" : text.substr(point + 1));

  const std::string digits = whole + fraction;
  // A second point ends up in the fraction and is rejected here.
  if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
  // Forces two decimals: "6.8" reads as 680, "6.839" as 683.
  fraction.resize(2, '0');
  return Parse<Cents>(whole + fraction);
}

}  // namespace market
