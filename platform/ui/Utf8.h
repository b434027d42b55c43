// UTF-8 text as code points and back, for caret positions and typed keys.
// Invalid bytes are taken one by one as the code point of their value.
#pragma once

#include <string>

namespace keldo {

// Decoding uses the lead byte's high bits to decide how many continuation bytes follow. For
// example, 0xC3 0xA9 gives 1 extra byte; the value starts as 0x03 and becomes (0x03<<6)|0x29 =
// 0xE9. A sequence that fails is dropped back to its lead byte alone.
inline std::u32string ToCodePoints(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t value = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    // Bytes 0x80–0xBF cannot start a sequence, so they go out as their own value.
    bool valid = c < 0x80 || c >= 0xC0;
    for (int k = 1; valid && k <= extra; ++k) {
      // A sequence cut off by the end of the text counts as invalid.
      if (i + static_cast<size_t>(k) >= text.size()) {
        valid = false;
        break;
      }
      unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      value = (value << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(c);
      ++i;
      continue;
    }
    out.push_back(value);
    // The index skips the lead byte and all its continuation bytes at once.
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// Each code point takes 1–4 bytes, chosen by range. For example, 0xE9 is below 0x800, so it
// becomes 0xC3 0xA9.
inline std::string ToUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

inline std::string ToUtf8(char32_t c) { return ToUtf8(std::u32string(1, c)); }

}  // namespace keldo
