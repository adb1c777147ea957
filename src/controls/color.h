#pragma once

#include <cstdint>

namespace quorvex {

// A colour as red, green and blue, written as the number 0xRRGGBB.
struct Rgb {
  std::uint32_t value = 0;

  constexpr Rgb() = default;
  constexpr explicit Rgb(std::uint32_t rrggbb) : value(rrggbb & 0xFFFFFFU) {}

  constexpr int Red() const { return static_cast<int>((value >> 16) & 0xFFU); }
  constexpr int Green() const { return static_cast<int>((value >> 8) & 0xFFU); }
  constexpr int Blue() const { return static_cast<int>(value & 0xFFU); }

  // A colour given as the platform value $00BBGGRR.
  static constexpr Rgb FromBgr(std::uint32_t bbggrr) {
    return Rgb(((bbggrr & 0xFFU) << 16) | (bbggrr & 0xFF00U) | ((bbggrr >> 16) & 0xFFU));
  }

  friend constexpr bool operator==(Rgb a, Rgb b) { return a.value == b.value; }
};

}  // namespace quorvex
