// Text measurement with the faces that the output draws with, so that a
// position computed by the layout is where the glyphs land. Arial and other
// sans names map to Liberation Sans (metrically like Arial), serif names to
// Liberation Serif, "Courier" names to Liberation Mono. Advances are unhinted
// and linear in the size, as cairo lays them out with hint metrics off.
//
// Faces are loaded once from the font folder (environment KELDO_FONT_DIR,
// else /usr/share/fonts/truetype/liberation) and kept until ReleaseFontFaces.
// Not thread-safe: reports are laid out on the UI thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/ReportTypes.h"

typedef struct FT_FaceRec_* FT_Face;

namespace keldo {

class FontFace {
 public:
  FontFace(FT_Face face, std::string path);
  const std::string& Path() const { return path_; }
  FT_Face Face() const { return face_; }

  // Per em (multiply by the size in pixels).
  double Ascent() const { return ascent_; }
  double Descent() const { return descent_; }
  double UnderlinePosition() const { return underline_position_; }
  double UnderlineThickness() const { return underline_thickness_; }

  struct Glyph {
    uint32_t index = 0;
    double advance = 0;  // per em
  };
  const Glyph& GlyphFor(char32_t code) const;

 private:
  FT_Face face_;
  std::string path_;
  double ascent_, descent_, underline_position_, underline_thickness_;
  int units_per_em_;
  mutable std::vector<Glyph> low_;    // code points below 0x800, filled lazily
  mutable std::vector<bool> low_known_;
  mutable std::vector<std::pair<char32_t, Glyph>> high_;
};

// The face a font draws with; raises Exception when its file is missing.
const FontFace& FaceFor(const ReportFont& font);

// Frees every face and the font engine: a plug-in library's shut-down calls
// it, since an unloaded library's blocks are lost to the host. Faces and
// metrics taken before are invalid after it; the next FaceFor starts again.
void ReleaseFontFaces();

// Size of the font in report pixels (points at 96 pixels per inch).
inline double FontPixels(const ReportFont& font) { return PointsToPixels(font.Size); }

struct FontMetrics {
  const FontFace* face;
  double size;  // pixels
  double ascent, descent;
  double LineHeight() const { return ascent + descent; }
};
FontMetrics MetricsFor(const ReportFont& font);

// Decodes UTF-8; malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

double TextWidth(const FontMetrics& m, std::string_view utf8);

// The longest prefix (whole code points) that fits in width; its byte length.
size_t FitPrefix(const FontMetrics& m, std::string_view utf8, double width);

// Breaks text into lines no wider than width: at line breaks (CR LF, LF, CR),
// then between words; a word wider than a line is broken between letters,
// except, with `whole_numbers`, a number (IsNumberWord), which is then a
// line of its own, wider than `width`.
std::vector<std::string> WrapText(const FontMetrics& m, std::string_view utf8, double width,
                                  bool whole_numbers = false);

// Whether a word (no blanks) reads as a number, date or time as the run
// time prints them: digits with signs, separators and a percent sign.
bool IsNumberWord(std::string_view word);

}  // namespace keldo
