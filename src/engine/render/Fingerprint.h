// A hash of what something looks like, to tell whether it has changed.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

namespace market {

class Fingerprint {
 public:
  // The values must have no padding.
  template <class T>
  void Add(std::span<const T> values) {
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    const std::span bytes = std::as_bytes(values);
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      at + sizeof word <= bytes.size() ? std::memcpy(&word, &bytes[at], 8) : std::memcpy(&word, &bytes[at], 4);
      _value = (_value ^ word) * 0x9E3779B97F4A7C15;
      _value ^= _value >> 32;
    }
  }
  template <class... T>
  void AddEach(const T&... values) {
    (Add(std::span<const T>(&values, 1)), ...);
  }

  bool operator==(const Fingerprint&) const = default;
  std::uint64_t Bits() const { return _value; }

 private:
  std::uint64_t _value = 1;
};

}  // namespace market
