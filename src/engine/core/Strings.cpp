/*
 * Fills numbered placeholders, cuts text into pieces and turns UTF-8 into code points and back.
 * FormatWith walks the pattern and hands what stands between two braces to Fill, which gives
 * nothing when it cannot fill it. Words relies on Trim, and the views they return point into the
 * caller's text, which must outlive them.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>

namespace market {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArg> args) {
  const size_t colon = placeholder.find(':');
  const auto index = Parse<size_t>(placeholder.substr(0, colon));
  if (!index || *index >= args.size()) return std::nullopt;

  const std::string_view style = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
  const int kind = style.empty() ? 0 : std::tolower(static_cast<unsigned char>(style[0]));
  // "f" without a number means two decimals; the clamp keeps a pattern from asking for more than
  // 20 digits.
  const int digits = kind ? std::clamp(Parse<int>(style.substr(1)).value_or(kind == 'f' ? 2 : 0), 0, 20) : 0;
  return std::visit(
      [&]<class T>(T value) {
        if constexpr (std::is_integral_v<T>) {
          // The width includes the minus sign, so a negative number gets one more: -5 with "d2"
          // becomes "-05".
          if (kind == 'd') return fmt::format("{:0{}}", value, digits + (value < 0));
        }
        if constexpr (std::is_arithmetic_v<T>) {
          if (kind == 'f') return fmt::format("{:.{}f}", static_cast<double>(value), digits);
        }
        return fmt::format("{}", value);
      },
      args.begin()[*index].value);
}

}  // namespace

std::string FormatWith(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string result;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
    const auto filled =
        close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(at + 1, close - at - 1), args);
    if (filled) {
      result += *filled;
      at = close;
    } else {
      // Copies just this one character, so a later brace still gets its chance: in "{a{0}" the
      // text "{a" stays and "{0}" is filled.
      result += pattern[at];
    }
  }
  return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // Trimmed text begins with a word, so cutting off the last word's length leaves exactly what
  // follows it.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kBlanks)));
  }
  return words;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7F >> length);
    int have = 1;
    // Stops in front of a byte that is no continuation, so that it is read as a lead of its own:
    // E4 B8 41 gives U+FFFD and then "A".
    for (; have < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++have)
      code = code << 6 | (text[at++] & 0x3F);
    const bool whole = length == 0 || (length >= 2 && length <= 4 && have == length);
    result += whole && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) ? code : U'\uFFFD';
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t code : text) {
    // The number of continuation bytes, which also shapes the lead byte: U+00E9 has one, so C0 | 3
    // gives C3, and A9 follows.
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    result += static_cast<char>(tail ? (0xFF80 >> tail) | (code >> 6 * tail) : code);
    for (int i = tail - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return result;
}

}  // namespace market
