/*
 * Maps a report font to a Liberation font file, loads each file once into a process-wide registry
 * of FreeType faces, and measures, fits and wraps UTF-8 text with the faces' unscaled per-em
 * advances. FaceFor builds the registry on its first call and returns a face that lives until
 * ReleaseFontFaces. MetricsFor scales that face's per-em ascent and descent by the font's pixel
 * size. TextWidth, FitPrefix and WrapText then walk the text code point by code point through
 * FontFace::GlyphFor, which caches each glyph's index and advance. Malformed UTF-8 is measured as
 * U+FFFD.
 */
#include "platform/report/TextMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// Code points below this limit get a slot in each face's array of 2048 cached glyphs; higher ones
// go to a list that is searched linearly.
constexpr char32_t kLowLimit = 0x800;

// An empty KELDO_FONT_DIR counts as unset, so the default folder is used.
std::string FontDir() {
  const char* dir = std::getenv("KELDO_FONT_DIR");
  return dir && *dir ? std::string(dir) : std::string("/usr/share/fonts/truetype/liberation");
}

// Picks the family from substrings of the upper-cased name, tested in this order: mono names
// first, then serif names (unless the name also holds SANS), then NARROW. Anything else, Arial
// included, falls to Liberation Sans. For example, "Courier New" gives LiberationMono, "MS Sans
// Serif" gives LiberationSans despite SERIF, and "Arial Narrow" gives LiberationSansNarrow.
std::string FileFor(const ReportFont& font) {
  const std::string name = UpperCase(font.Name);
  std::string family = "LiberationSans";
  if (name.find("COURIER") != std::string::npos || name.find("MONO") != std::string::npos ||
      name.find("CONSOLAS") != std::string::npos)
    family = "LiberationMono";
  else if (name.find("TIMES") != std::string::npos || name.find("SERIF") != std::string::npos ||
           name.find("GEORGIA") != std::string::npos)
    family = name.find("SANS") != std::string::npos ? "LiberationSans" : "LiberationSerif";
  else if (name.find("NARROW") != std::string::npos)
    family = "LiberationSansNarrow";
  // Bold and italic together give the BoldItalic file; neither gives Regular.
  std::string style = font.Bold && font.Italic ? "BoldItalic" : font.Bold ? "Bold" : font.Italic ? "Italic" : "Regular";
  return FontDir() + "/" + family + "-" + style + ".ttf";
}

// The FreeType library handle and the faces keyed by file path, so two fonts that resolve to one
// file share a face.
struct FaceRegistry {
  FT_Library library = nullptr;
  std::map<std::string, std::unique_ptr<FontFace>> faces;
};

// Built on first use and freed only by ReleaseFontFaces, so that faces taken
// while the application object frees its windows at unload still work.
FaceRegistry*& RegistrySlot() {
  static FaceRegistry* registry = nullptr;
  return registry;
}

FaceRegistry& Registry() {
  FaceRegistry*& registry = RegistrySlot();
  if (!registry) {
    // The unique_ptr owns the new registry until FreeType starts, so a failing FT_Init_FreeType
    // frees it and leaves the slot null for the next call to try again.
    auto fresh = std::make_unique<FaceRegistry>();
    if (FT_Init_FreeType(&fresh->library) != 0) throw Exception("Cannot start the font engine");
    registry = fresh.release();
  }
  return *registry;
}

}  // namespace

FontFace::FontFace(FT_Face face, std::string path) : face_(face), path_(std::move(path)) {
  // A face that reports zero units per em falls back to 2048, so the divisions below never divide
  // by zero.
  units_per_em_ = face->units_per_EM ? face->units_per_EM : 2048;
  const double upem = units_per_em_;
  // The OS/2 Windows metrics are what Arial's line spacing came from.
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // The OS/2 win ascent and descent are used when that table exists with a nonzero ascent.
  // Otherwise the face's ascender and descender are used, with the descender negated so that both
  // are positive distances.
  if (os2 && os2->usWinAscent) {
    ascent_ = os2->usWinAscent / upem;
    descent_ = os2->usWinDescent / upem;
  } else {
    ascent_ = face->ascender / upem;
    descent_ = -face->descender / upem;
  }
  // Negated so that a position below the baseline, which FreeType gives as negative, becomes
  // positive.
  underline_position_ = -face->underline_position / upem;
  // A face that declares no thickness still gets 0.05 em, which is 0.67 pixels at a size of 13.33
  // pixels.
  underline_thickness_ = std::max(face->underline_thickness / upem, 0.05);
  // low_known_ tells a slot that was loaded, including one whose glyph is missing or has zero
  // advance, from a slot never touched.
  low_.resize(kLowLimit);
  low_known_.assign(kLowLimit, false);
}

// Loads lazily and caches the result: a code point without a glyph is cached with index 0, and a
// failed advance query leaves the advance at 0. FT_LOAD_NO_SCALE returns font units, so dividing
// by units per em gives em. For example, an advance of 1139 in a 2048-unit face is about 0.556 em.
const FontFace::Glyph& FontFace::GlyphFor(char32_t code) const {
  auto load = [this](char32_t c) {
    Glyph g;
    g.index = FT_Get_Char_Index(face_, c);
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face_, g.index, FT_LOAD_NO_SCALE, &advance) == 0) g.advance = advance / double(units_per_em_);
    return g;
  };
  if (code < kLowLimit) {
    if (!low_known_[code]) {
      low_[code] = load(code);
      low_known_[code] = true;
    }
    return low_[code];
  }
  // Each high code point is looked up linearly and appended when missing, so repeated lookups of
  // the same character load it once.
  for (auto& [c, g] : high_)
    if (c == code) return g;
  high_.emplace_back(code, load(code));
  return high_.back().second;
}

// The file path is the cache key, so a known face returns without touching the disk. When
// FT_New_Face fails nothing is stored and the exception names the path, so a later call tries the
// file again.
const FontFace& FaceFor(const ReportFont& font) {
  const std::string path = FileFor(font);
  FaceRegistry& r = Registry();
  auto it = r.faces.find(path);
  if (it != r.faces.end()) return *it->second;
  FT_Face face = nullptr;
  if (FT_New_Face(r.library, path.c_str(), 0, &face) != 0)
    throw Exception("Cannot load the font file " + path + " (fonts-liberation installed? KELDO_FONT_DIR?)");
  // The map slot is created only after the file has loaded, so a failed load never leaves an empty
  // entry behind.
  auto& slot = r.faces[path];
  slot = std::make_unique<FontFace>(face, path);
  return *slot;
}

void ReleaseFontFaces() {
  // The slot is cleared first, so any later FaceFor builds a new registry and a new library. The
  // faces are released before the library that owns them.
  FaceRegistry* registry = std::exchange(RegistrySlot(), nullptr);
  if (!registry) return;
  for (auto& [path, face] : registry->faces) FT_Done_Face(face->Face());
  FT_Done_FreeType(registry->library);
  delete registry;
}

FontMetrics MetricsFor(const ReportFont& font) {
  const FontFace& face = FaceFor(font);
  const double size = FontPixels(font);
  return FontMetrics{&face, size, face.Ascent() * size, face.Descent() * size};
}

// Classifies the lead byte: 0xxxxxxx takes no continuation bytes, 110xxxxx takes one, 1110xxxx
// two, 11110xxx three, and anything else is invalid. A bad lead, a sequence running past the end
// or a continuation byte not of the form 10xxxxxx yields one U+FFFD. Decoding then resumes at the
// very next byte, so "\xC3A" gives U+FFFD followed by 'A'.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = s[i];
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // Every continuation byte must lie inside the string.
    bool ok = extra >= 0 && i + extra < s.size();
    // Masks the lead down to its payload bits: 0x1F for two-byte, 0x0F for three-byte and 0x07 for
    // four-byte sequences.
    char32_t cp = extra <= 0 ? c : (c & (0x3F >> extra));
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char next = s[i + k];
      if ((next & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

namespace {

// Length in bytes of the UTF-8 sequence starting with c (1 for a stray byte).
size_t SequenceLength(unsigned char c) {
  // Uses the same lead-byte classes as DecodeUtf8.
  return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
}

// Returns the code point starting at byte i and sets length to the bytes it spans. A sequence cut
// short by the end of the string is limited to the bytes that remain. Anything that does not
// decode to exactly one code point counts as a single byte of U+FFFD, so callers always move
// forward by at least one byte.
char32_t CodeAt(std::string_view s, size_t i, size_t& length) {
  length = std::min(SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
  if (length == 1) return static_cast<unsigned char>(s[i]) < 0x80 ? s[i] : 0xFFFD;
  const std::u32string one = DecodeUtf8(s.substr(i, length));
  if (one.size() != 1) length = 1;
  return one.empty() ? 0xFFFD : one[0];
}

}  // namespace

double TextWidth(const FontMetrics& m, std::string_view s) {
  double em = 0;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      em += m.face->GlyphFor(c).advance;
      ++i;
      continue;
    }
    size_t len;
    em += m.face->GlyphFor(CodeAt(s, i, len)).advance;
    i += len;
  }
  return em * m.size;
}

// Adds advances until the next code point would pass width / size and returns the bytes of those
// that fit, which is 0 when even the first does not fit. The 1e-9 slack lets a text exactly as
// wide as the box fit despite rounding.
size_t FitPrefix(const FontMetrics& m, std::string_view s, double width) {
  const double limit = width / m.size + 1e-9;
  double em = 0;
  size_t i = 0;
  while (i < s.size()) {
    size_t len;
    const char32_t cp = CodeAt(s, i, len);
    em += m.face->GlyphFor(cp).advance;
    if (em > limit) break;
    i += len;
  }
  return i;
}

// True only when the word holds at least one digit and no character outside the digits and
// +-.,:/%(). So "1.234,50" qualifies, while "-", an empty word and "M8" do not.
bool IsNumberWord(std::string_view word) {
  bool digit = false;
  for (const char c : word) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (std::string_view("+-.,:/%()").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return digit;
}

// Splits the text into paragraphs at CR, LF or CR LF, then fills each paragraph greedily. A
// paragraph that fits becomes one line, so an empty paragraph from two consecutive breaks becomes
// an empty line. Otherwise FitPrefix measures how much fits and the line ends at the last blank at
// or before that point.
std::vector<std::string> WrapText(const FontMetrics& m, std::string_view text, double width, bool whole_numbers) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find_first_of("\r\n", start);
    std::string_view para = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Greedy fill of one paragraph.
    while (true) {
      if (TextWidth(m, para) <= width + 1e-9) {
        lines.emplace_back(para);
        break;
      }
      size_t fit = FitPrefix(m, para, width);
      size_t cut = para.rfind(' ', fit);
      size_t next;
      if (cut != std::string_view::npos && cut > 0 && fit < para.size() && para[fit] == ' ') cut = fit;
      const std::string_view word = para.substr(0, para.find(' '));
      // When there is no blank to cut at (none at all, or only one at the start) and whole_numbers
      // is set, a leading word that reads as a number becomes a line of its own even though it is
      // wider than width.
      if ((cut == std::string_view::npos || cut == 0) && whole_numbers && IsNumberWord(word)) {
        cut = next = word.size();
      } else if (cut == std::string_view::npos || cut == 0) {
        cut = std::max<size_t>(fit, 1);
        if (cut < para.size()) {
          size_t len;
          CodeAt(para, 0, len);
          cut = std::max(cut, len);
        }
        next = cut;
      } else {
        // Steps over the blank that the cut stands on.
        next = cut + 1;
      }
      // The line drops its trailing blanks and the rest its leading ones, so a run of blanks at a
      // break disappears instead of starting the next line.
      std::string_view line = para.substr(0, cut);
      while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
      lines.emplace_back(line);
      para = para.substr(next);
      while (!para.empty() && para.front() == ' ') para.remove_prefix(1);
      // A remainder of blanks only ends the paragraph without adding an empty line.
      if (para.empty()) break;
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
    // CR LF counts as one break, not two.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    if (start >= text.size()) break;  // a final line break adds no empty line
  }
  return lines;
}

}  // namespace keldo
