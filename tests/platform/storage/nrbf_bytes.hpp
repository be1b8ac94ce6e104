/*
 * Appends each field to one byte vector and returns the same object, so a record reads as a chain
 * of its fields in stream order. Nothing is checked, which lets tests write malformed streams as
 * well.
 */
#pragma once
// Builds MS-NRBF bytes by hand in tests, independently of the writer under test.
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

struct NrbfBytes {
  std::vector<std::uint8_t> bytes;

  NrbfBytes& u8(unsigned value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    return *this;
  }
  NrbfBytes& i32(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) u8((v >> (8 * i)) & 0xFF);
    return *this;
  }
  NrbfBytes& f32(float value) { return i32(std::bit_cast<std::int32_t>(value)); }
  NrbfBytes& f64(double value) {
    const auto v = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) u8((v >> (8 * i)) & 0xFF);
    return *this;
  }
  // Writes the length seven bits at a time, low group first, with the high bit set while more
  // follow: 300 gives 0xAC 0x02. Length 0 still writes one byte.
  NrbfBytes& str(std::string_view text) {  // LengthPrefixedString
    std::size_t n = text.size();
    do {
      u8((n & 0x7F) | (n > 0x7F ? 0x80 : 0));
      n >>= 7;
    } while (n != 0);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  NrbfBytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  NrbfBytes& ref(std::int32_t id) { return u8(9).i32(id); }
  NrbfBytes& end() { return u8(11); }
};
