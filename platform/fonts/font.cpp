// Raster fonts by number: glyphs from FreeType for the code page's bytes.
#include "platform/fonts/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "platform/fonts/text_image.h"
#include "platform/fonts/code_page.h"
#include "platform/runtime/codepage.h"

// Metrics of the current font, rewritten by update_metrics at each font change; these values hold
// only until the first one.
int RFONT_HEIGHT = 14;
int RFONT_WIDTH = 5;
int RFONT_SPACE = 3;

namespace zw {
namespace {

// The index carries meaning: 0 and 2 are the regular faces, and adding 1 gives the bold face of
// the same family. choice_for and load_faces both count on this order.
const char* const kFontFiles[4] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
};

// One rendered character: left is the offset from the pen to the first column, top the height of
// the first row above the baseline, and bits holds w * h grey values without row padding. A glyph
// with w = 0 only moves the pen.
struct Glyph {
  int left = 0, top = 0, w = 0, h = 0;
  int advance = 0;  // pixels
  std::vector<unsigned char> bits;
};

// The fonts' state: the FreeType library and faces with the file behind
// each face (after the stand-ins), whether they were looked for, the glyphs
// drawn so far; the code page of the texts (and whether the environment was
// read for it), the current font and the stack of pushed ones, the shadow
// colours.
struct Font_State {
  FT_Library ft = nullptr;
  FT_Face faces[4] = {};
  const char* files[4] = {};
  // Set before the first attempt, so a failed load is not repeated for every text; from then on a
  // null ft is the sign of failure.
  bool tried = false;
  // Glyphs stay here until the program ends. References to map elements survive later insertions,
  // which lets render_text hold pointers while it adds more glyphs.
  std::map<std::tuple<int, int, int, char32_t>, Glyph> glyphs;
  bool cp_from_env = false;
  TextCodePage cp = TextCodePage::Cp850;
  int font = 0x1000;
  std::vector<int> stack;
  int shadow = -1, light_shadow = -1;
};
Font_State F;


bool load_faces() {
  if (F.tried) return F.ft != nullptr;
  F.tried = true;
  if (FT_Init_FreeType(&F.ft) != 0) {
    F.ft = nullptr;
    return false;
  }
  for (int i = 0; i < 4; ++i)
    if (FT_New_Face(F.ft, kFontFiles[i], 0, &F.faces[i]) != 0) F.faces[i] = nullptr;
  // One regular face is enough to go on, since the loop below fills the gaps from it; with
  // neither, the library is released and callers fall back to estimated sizes.
  if (!F.faces[0] && !F.faces[2]) {
    FT_Done_FreeType(F.ft);
    F.ft = nullptr;
    return false;
  }
  for (int i = 0; i < 4; ++i) {
    F.files[i] = kFontFiles[i];
    if (F.faces[i]) continue;
    // i & 2 is the regular face of the same family, so a missing face 3 is replaced by face 2. If
    // that one is missing too, the regular face of the other family steps in.
    const int k = F.faces[i & 2] ? (i & 2) : F.faces[0] ? 0 : 2;
    F.faces[i] = F.faces[k];
    F.files[i] = kFontFiles[k];
  }
  return true;
}

// Symbol positions of the library's fonts (in both code pages). A byte
// stands for one sign everywhere; a text that means another sign uses that
// sign's byte.
char32_t symbol_for(unsigned char b) {
  switch (b) {
    case 0x88: return U'\u21D2';  // the arrow before a conclusion
    case 0x89: return U'\u2030';  // per mille
    case 0x8C: return U'\u2205';  // diameter
    case 0xA3: return U'\u0394';  // Delta
    case 0xA5: return U'\u2300';  // diameter of a stirrup (option pages)
    case 0xA9: return U'\u03D1';  // vartheta: tangent and slip-plane angles
    case 0xB0: return U'\u03B8';  // theta
    case 0xB2: return U'\u03A3';  // Sigma
    case 0xB8: return U'\u03C8';  // psi
    case 0xBA: return U'\u03B1';  // alpha
    case 0xBB: return U'\u03B2';  // beta
    case 0xBC: return U'\u03C7';  // chi
    case 0xBD: return U'\u03B4';  // delta
    case 0xBE: return U'\u03B5';  // epsilon
    case 0xC0: return U'\u03B3';  // gamma
    case 0xC1: return U'\u03B7';  // eta
    case 0xC5: return U'\u03BB';  // lambda
    case 0xC6: return U'\u03BC';  // mu
    case 0xC7: return U'\u03BD';  // nu
    case 0xC9: return U'\u03C0';  // pi
    case 0xCB: return U'\u03C1';  // rho
    case 0xCC: return U'\u03C3';  // sigma
    case 0xD1: return U'\u03BE';  // xi
    case 0xD2: return U'\u03B8';  // theta (anchor angles of the slip circle)
    case 0xD5: return U'\u03BA';  // kappa
    case 0xD6: return U'\u03C4';  // tau
    case 0xDA: return U'\u03C6';  // phi
    case 0xE0: return U'\u03B1';  // alpha
    case 0xEC: return U'\u221E';  // infinity
    case 0xF2: return U'\u2265';  // greater or equal
    case 0xF3: return U'\u2264';  // less or equal
    case 0xF7: return U'\u2248';  // about
    case 0xF8: return U'\u00B0';  // degree
    case 0xFA: return U'\u00B3';  // superscript three
    case 0xFD: return U'\u00B2';  // superscript two
    // Zero means no special sign; glyph_code_point then converts the byte by the code page.
    default: return 0;
  }
}


// Returns the cached glyph or renders and stores it. A character that cannot be rendered is stored
// as well, empty and half its pixel width wide, so it is not tried again.
const Glyph& glyph(int face, double px, double x_scale, char32_t cp) {
  int hpx = std::max(1, static_cast<int>(std::lround(px)));
  int wpx = std::max(1, static_cast<int>(std::lround(px * x_scale)));
  // Height and width share one number: 13 by 13 pixels gives 130013. This stays unique while the
  // width is below 10000.
  auto key = std::make_tuple(face, hpx * 10000 + wpx, 0, cp);
  auto it = F.glyphs.find(key);
  if (it != F.glyphs.end()) return it->second;
  Glyph gl;
  FT_Face f = F.faces[face];
  if (f && FT_Set_Pixel_Sizes(f, static_cast<FT_UInt>(wpx), static_cast<FT_UInt>(hpx)) == 0 &&
      FT_Load_Char(f, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
    FT_GlyphSlot s = f->glyph;
    gl.left = s->bitmap_left;
    gl.top = s->bitmap_top;
    gl.w = static_cast<int>(s->bitmap.width);
    gl.h = static_cast<int>(s->bitmap.rows);
    // FreeType gives advances in 64ths of a pixel; adding 32 rounds to the nearest, so 470 becomes
    // 502 >> 6 = 7.
    gl.advance = static_cast<int>((s->advance.x + 32) >> 6);
    if (s->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      gl.bits.resize(static_cast<size_t>(gl.w) * gl.h);
      // Copied row by row because the bitmap's pitch can be larger than its width.
      for (int r = 0; r < gl.h; ++r)
        std::memcpy(&gl.bits[static_cast<size_t>(r) * gl.w], s->bitmap.buffer + r * s->bitmap.pitch, gl.w);
    } else {
      gl.w = gl.h = 0;
    }
  } else {
    gl.advance = wpx / 2;
  }
  return F.glyphs.emplace(key, std::move(gl)).first->second;
}

// The low 16 bits select face and size, and bit 0x10000 moves to the bold face: 0x11000 is font
// 0x1000 at 13 pixels with face 1. A cell other than zero makes the font fixed-pitch, with space
// as the part of the cell left blank. Unknown numbers get the 13 pixel proportional font.
FontChoice choice_for(int number) {
  FontChoice c;
  int base = number & 0xFFFF;
  bool bold = (number & 0x10000) != 0;
  switch (base) {
    case 0: c.face = 2; c.px = 12; c.cell = 8; c.space = 3; break;
    case 1: c.face = 2; c.px = 15; c.cell = 10; c.space = 3; break;
    case 2: c.face = 0; c.px = 11; break;
    case 3: c.face = 0; c.px = 14; break;
    case 0x1000: c.face = 0; c.px = 13; break;
    case 0x1001: c.face = 0; c.px = 15; break;
    case 0x1002: c.face = 0; c.px = 11; break;
    case 0x1003: c.face = 0; c.px = 14; break;
    case 0x1004: c.face = 0; c.px = 18; break;
    case 0x1005: c.face = 0; c.px = 24; break;
    case 0x1006: c.face = 0; c.px = 16; break;
    default: c.face = 0; c.px = 13; break;
  }
  if (bold) c.face += 1;
  return c;
}

void update_metrics() {
  FontChoice c = choice_for(F.font);
  int a, d;
  font_metrics(c, a, d);
  RFONT_HEIGHT = a + d;
  if (c.cell) {
    RFONT_WIDTH = c.cell - c.space;
    RFONT_SPACE = c.space;
  } else {
    // A proportional font has no single width, so the average digit stands in, rounded to the
    // nearest pixel: ten digits 83 pixels wide give 88 / 10 = 8.
    TextImage img;
    render_text(c, "0123456789", 10, img);
    RFONT_WIDTH = std::max(1, (img.advance + 5) / 10);
    RFONT_SPACE = 0;
  }
}


void read_code_page_setting() {
  if (F.cp_from_env) return;
  F.cp_from_env = true;
  const char* v = std::getenv("ZK_CODEPAGE");
  if (v && std::strcmp(v, "437") == 0) F.cp = TextCodePage::Cp437;
}

}  // namespace

// Marks the environment as read, so that a later read_code_page_setting cannot overwrite the
// caller's choice.
void set_code_page(TextCodePage cp) {
  F.cp_from_env = true;
  F.cp = cp;
}
TextCodePage code_page() {
  read_code_page_setting();
  return F.cp;
}
rt::CodePage runtime_code_page() { return code_page() == TextCodePage::Cp437 ? rt::CodePage::Cp437 : rt::CodePage::Cp850; }
std::string shown_name(std::string_view name, bool* whole) { return rt::shown_name(runtime_code_page(), name, whole); }

// The symbol table comes first and hides the code page's own character: 0xE0 is alpha under either
// page.
char32_t glyph_code_point(unsigned char byte) {
  if (char32_t s = symbol_for(byte)) return s;
  return rt::to_unicode(runtime_code_page(), byte);
}

void set_shadow_colours(int shadow, int light_shadow) {
  F.shadow = shadow;
  F.light_shadow = light_shadow;
}
int shadow_colour(bool light) { return light ? F.light_shadow : F.shadow; }

FontChoice raster_font() { return choice_for(F.font); }
FontChoice font_choice(int number) { return choice_for(number); }
const char* font_file(int face) { return load_faces() ? F.files[face & 3] : nullptr; }
int raster_style() { return F.font & 0x70000; }

// Both results count pixels away from the baseline and are normally positive; FreeType's descender
// is negative below the line, hence the minus sign. Without faces, fixed shares of the size are
// used: 13 pixels give 12 above and 3 below.
void font_metrics(const FontChoice& font, int& ascent, int& descent) {
  if (load_faces()) {
    FT_Face f = F.faces[font.face];
    ascent = static_cast<int>(std::ceil(font.px * f->ascender / f->units_per_EM));
    descent = static_cast<int>(std::ceil(font.px * -f->descender / f->units_per_EM));
  } else {
    ascent = static_cast<int>(font.px * 0.93 + 0.5);
    descent = static_cast<int>(font.px * 0.24 + 0.5);
  }
}

// Lays the text out along a pen position, then merges the glyphs into one grey image. A negative
// length means up to the terminating 0; otherwise the text ends at length bytes or at a 0,
// whichever comes first. Without faces the sizes are still filled in, the image stays blank and
// the result is false. Null text gives an empty image and true.
bool render_text(const FontChoice& font, const char* text, int length, TextImage& out) {
  out = TextImage{};
  if (!text) return true;
  size_t n = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
  if (length >= 0) n = strnlen(text, n);
  int ascent, descent;
  font_metrics(font, ascent, descent);
  bool ok = load_faces();
  // Advances and placement first, then the image.
  struct Placed {
    const Glyph* g;
    int x;
  };
  std::vector<Placed> placed;
  double pen = 0;
  int min_x = 0, max_x = 0, top = ascent, bottom = descent;
  for (size_t i = 0; i < n; ++i) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    char32_t cp = b < 0x20 ? U' ' : glyph_code_point(b);
    const Glyph* gl = ok ? &glyph(font.face, font.px, font.x_scale, cp) : nullptr;
    int adv = font.cell ? font.cell : gl ? gl->advance : static_cast<int>(font.px * 0.6);
    if (gl && gl->w > 0) {
      int gx = static_cast<int>(std::lround(pen)) + gl->left;
      // Centres the glyph in the drawable part of the cell. In font 0 that part is 8 - 3 = 5
      // pixels, so a glyph with advance 7 moves by (5 - 7) / 2 = -1.
      if (font.cell) gx += (font.cell - font.space - gl->advance) / 2;
      placed.push_back({gl, gx});
      min_x = std::min(min_x, gx);
      max_x = std::max(max_x, gx + gl->w);
      // The box starts at the font's own ascent and descent and grows only for glyphs that reach
      // beyond them, such as accented capitals.
      top = std::max(top, gl->top);
      bottom = std::max(bottom, gl->h - gl->top);
    }
    pen += adv + font.spacing;
  }
  // Spacing and cell gap belong between characters, so those after the last one are taken off:
  // three characters of font 0 without extra spacing measure 3 * 8 - 3 = 21.
  int advance = static_cast<int>(std::lround(pen - (n ? font.spacing : 0)));
  if (font.cell && n) advance -= font.space;
  out.advance = std::max(0, advance);
  out.width = std::max(max_x, out.advance) - min_x;
  out.height = top + bottom;
  out.ascent = top;
  out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
  // Image x = text x - min_x; origin offset kept in the left columns.
  for (const Placed& p : placed) {
    const Glyph& gl = *p.g;
    for (int r = 0; r < gl.h; ++r) {
      int y = top - gl.top + r;
      if (y < 0 || y >= out.height) continue;
      for (int c = 0; c < gl.w; ++c) {
        int x = p.x - min_x + c;
        if (x < 0 || x >= out.width) continue;
        unsigned char& dst = out.coverage[static_cast<size_t>(y) * out.width + x];
        // Where neighbouring glyphs overlap the stronger value wins, so a later glyph's blank
        // pixels do not erase an earlier one.
        dst = std::max(dst, gl.bits[static_cast<size_t>(r) * gl.w + c]);
      }
    }
  }
  // Column of the image where text x = 0 lies; a first glyph reaching one pixel left gives min_x =
  // -1 and origin 1.
  out.origin_x = -min_x;
  return ok;
}

}  // namespace zw

int Init_RFont() {
  zw::read_code_page_setting();
  bool ok = zw::load_faces();
  zw::update_metrics();
  return ok ? 0 : -1;
}

void Set_RFont(int font) {
  zw::F.font = font;
  zw::update_metrics();
}
void pxSFnt(int font) { Set_RFont(font); }
int Current_RFont() { return zw::F.font; }

// Despite its name this saves the current font and switches to the given one; Push_RFont takes the
// saved font back. The two are called in this order, as Text_Width_In_RFont does.
void Pop_RFont(int font) {
  if (zw::F.stack.size() < 1000) zw::F.stack.push_back(zw::F.font);
  Set_RFont(font);
}

void Push_RFont() {
  if (zw::F.stack.empty()) return;
  int f = zw::F.stack.back();
  zw::F.stack.pop_back();
  Set_RFont(f);
}

// Picks the font whose full height is closest to the wanted one. Only a smaller difference
// replaces the best so far, so on a tie the earlier entry wins: 0x1002 comes before 2, which has
// the same face and size.
int Nearest_RFont(int height, int* out_height, int* out_width) {
  static const int kFonts[] = {0x1002, 2, 0x1000, 0, 0x1003, 3, 0x1001, 0x1006, 0x1004, 0x1005};
  int best = -1, best_h = 0, best_w = 0, best_d = 0;
  for (int f : kFonts) {
    zw::FontChoice c = zw::choice_for(f);
    int a, d;
    zw::font_metrics(c, a, d);
    int h = a + d;
    int diff = std::abs(h - height);
    if (best < 0 || diff < best_d) {
      best = f;
      best_d = diff;
      best_h = h;
      best_w = c.cell ? c.cell - c.space : static_cast<int>(c.px * 0.55);
    }
  }
  zw::FontChoice smallest = zw::choice_for(0x1002);
  int a, d;
  zw::font_metrics(smallest, a, d);
  // A height under half the smallest font's is refused with -1, and the outputs stay untouched.
  // With the estimated metrics that font is 10 + 3 = 13 high, so 5 is refused and 6 accepted.
  if (height < (a + d) / 2) return -1;
  if (out_height) *out_height = best_h;
  if (out_width) *out_width = best_w;
  return best;
}

// Fills extent with left, right, top and bottom relative to the pen on the baseline, y growing
// downwards, which makes the top negative. The vertical values come from the font and not from the
// text, so they are the same for each string.
void pxQTxX(const char* text, int length, int* extent) {
  if (!extent) return;
  zw::TextImage img;
  zw::FontChoice c = zw::raster_font();
  zw::render_text(c, text, length, img);
  int a, d;
  zw::font_metrics(c, a, d);
  extent[0] = 0;
  // Either of the two style bits in 0x60000 widens the text by one pixel, even an empty one.
  extent[1] = img.advance + ((zw::raster_style() & 0x60000) ? 1 : 0);
  extent[2] = -a;
  extent[3] = d;
}

void pxQTxX(const char* text, int* extent) { pxQTxX(text, -1, extent); }

int pxTextWidth(const char* text, int length) {
  int e[4];
  pxQTxX(text, length, e);
  return e[1] - e[0];
}

// Measures by switching fonts for a moment; the restoring call also recomputes the RFONT_ values
// for the caller's font.
int Text_Width_In_RFont(const char* text, int font) {
  if (!text) return 0;
  Pop_RFont(font);
  const int width = pxTextWidth(text, -1);
  Push_RFont();
  return width;
}
