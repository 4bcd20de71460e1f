// The one-byte symbols of the list texts show their signs: the glyph table
// names the sign, every face draws it, the printed PDF holds it, and the
// lists written by the programs use no byte outside the table.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/palette/colour.h"
#include "platform/runtime/codepage.h"
#include "platform/widgets/oli_view.h"
#include "platform/window/draw.h"
#include "platform/fonts/font.h"
#include "platform/window/screen.h"
#include "platform/fonts/text_image.h"
#include "stelvo/lists/ioliwrt.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "support/pdf_tools.h"

namespace fs = std::filesystem;

namespace {

struct Sign {
  unsigned char byte;
  char32_t shown;
};

// The sign each symbol byte stands for in the list texts and option pages.
const Sign kSigns[] = {
    {0x88, U'\u21D2'},  // the arrow before a verdict
    {0x89, U'\u2030'},  // per mille
    {0x8C, U'\u2205'},  // bar diameter
    {0xA3, U'\u0394'},  // Delta
    {0xA5, U'\u2300'},  // stirrup diameter
    {0xA9, U'\u03D1'},  // vartheta, the slices' tangent angle
    {0xB0, U'\u03B8'},  // theta
    {0xB2, U'\u03A3'},  // Sigma
    {0xB8, U'\u03C8'},  // psi
    {0xBA, U'\u03B1'},  // alpha
    {0xBB, U'\u03B2'},  // beta
    {0xBC, U'\u03C7'},  // chi
    {0xBD, U'\u03B4'},  // delta
    {0xBE, U'\u03B5'},  // epsilon
    {0xC0, U'\u03B3'},  // gamma
    {0xC1, U'\u03B7'},  // eta
    {0xC5, U'\u03BB'},  // lambda
    {0xC6, U'\u03BC'},  // mu
    {0xC7, U'\u03BD'},  // nu
    {0xC9, U'\u03C0'},  // pi
    {0xCB, U'\u03C1'},  // rho
    {0xCC, U'\u03C3'},  // sigma
    {0xD1, U'\u03BE'},  // xi
    {0xD2, U'\u03B8'},  // theta of the anchors
    {0xD5, U'\u03BA'},  // kappa
    {0xD6, U'\u03C4'},  // tau
    {0xDA, U'\u03C6'},  // phi
    {0xE0, U'\u03B1'},  // alpha
    {0xEC, U'\u221E'},  // infinity
    {0xF2, U'\u2265'},  // greater or equal
    {0xF3, U'\u2264'},  // less or equal
    {0xF7, U'\u2248'},  // about
    {0xF8, U'\u00B0'},  // degree
    {0xFA, U'\u00B3'},  // cubed
    {0xFD, U'\u00B2'},  // squared
};

// Bytes above 0x7F that the lists use as the code page has them: the German
// letters, times and plus-minus, the text quotes of graphic records and the
// style escape.
const Sign kLetters[] = {{0x81, U'\u00FC'}, {0x84, U'\u00E4'}, {0x8E, U'\u00C4'}, {0x94, U'\u00F6'},
                         {0x99, U'\u00D6'}, {0x9A, U'\u00DC'}, {0xE1, U'\u00DF'}, {0x9E, U'\u00D7'},
                         {0xF1, U'\u00B1'}, {0xAE, U'\u00AB'}, {0xAF, U'\u00BB'}};
constexpr unsigned char kEscape = 0xCE;

// pdftotext answers in UTF-8.
std::string utf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) rt::append_utf8(out, c);
  return out;
}

std::string all_signs() {
  std::string text;
  for (const Sign& s : kSigns) text += static_cast<char>(s.byte);
  return text;
}

TEST(SymbolGlyphs, EverySymbolByteShowsItsSignInEveryFace) {
  ASSERT_EQ(Init_RFont(), 0);
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face faces[4] = {};
  for (int i = 0; i < 4; ++i) ASSERT_EQ(FT_New_Face(library, zw::font_file(i), 0, &faces[i]), 0) << i;
  for (const Sign& s : kSigns) {
    EXPECT_EQ(zw::glyph_code_point(s.byte), s.shown) << std::hex << int(s.byte);
    for (int face = 0; face < 4; ++face)
      EXPECT_NE(FT_Get_Char_Index(faces[face], s.shown), 0u) << "face " << face << " lacks " << std::hex << int(s.byte);
  }
  for (const Sign& s : kLetters) EXPECT_EQ(zw::glyph_code_point(s.byte), s.shown) << std::hex << int(s.byte);
  FT_Done_FreeType(library);
}

// The list files that the tests keep of the programs' writers (the reader's
// own fixtures hold every byte on purpose and are left out).
TEST(SymbolGlyphs, TheWrittenListsUseOnlyKnownBytes) {
  std::set<unsigned char> known = {kEscape};
  for (const Sign& s : kSigns) known.insert(s.byte);
  for (const Sign& s : kLetters) known.insert(s.byte);
  const fs::path root = ZK_FIXTURES;
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string rel = fs::relative(e.path(), root).string();
    if (!e.is_regular_file() || rel.rfind("oliview/", 0) == 0 || rel.rfind("widgets/", 0) == 0) continue;
    std::string ext = e.path().extension().string();
    if (ext != ".oli" && ext != ".OLI") continue;
    ++files;
    const std::string text = zktest::read_file(e.path().string());
    for (size_t i = 0; i < text.size(); ++i) {
      const unsigned char b = static_cast<unsigned char>(text[i]);
      if (b >= 0x80 && !known.count(b))
        ADD_FAILURE() << rel << ": byte 0x" << std::hex << int(b) << " in \""
                      << zktest::visible(text.substr(i >= 20 ? i - 20 : 0, 40)) << "\"";
    }
  }
  EXPECT_GT(files, 50);
}

// The viewer's page of a list with the signs is kept as a picture to look
// at; printed into a PDF before and after that, the signs come back as their
// characters.
TEST(SymbolGlyphs, PrintedAndShownListHoldsTheSigns) {
  char tmpl[] = "/tmp/oli-signs-XXXXXX";
  const fs::path dir = ::mkdtemp(tmpl);
  const std::string list = (dir / "zeichen.oli").string();
  Oli_Reset_Writer_State();
  const std::string text = zktest::capture([](FILE* s) {
    Oli_Heading(s, 1, "Zeichen der Listen");
    Oli_Text(s, "%s", all_signs().c_str());
    Oli_Text(s, "\316b\210 Der Nachweis ist erf\201llt: \306 = 0.32 \363 1");
  });
  std::ofstream(list, std::ios::binary) << text;
  const std::string base = (dir / "WAND1").string();
  ASSERT_EQ(Quick_OLI_Print(base.c_str(), list.c_str()), 0);
  zktest::open_headless_screen("900x400");
  oliview::Document doc = oliview::read_list(list, base);
  oliview::Layout lay = oliview::layout(doc);
  ASSERT_FALSE(lay.pages.empty());
  pxFgc(WHITE_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  oliview::draw_page(doc, lay.pages[0], 0, 0, 30);
  EXPECT_TRUE(zw::save_screenshot(zktest::screenshot_path("lists-screens", "symbol_glyphs.png")));
  zktest::close_headless_screen();
  // Printed again after the screen drew the page with the same fonts.
  ASSERT_EQ(Quick_OLI_Print(base.c_str(), list.c_str()), 0);
  const std::string printed = zktest::pdf_text(base + "_zeichen.pdf", 1, 1);
  // The writer raises the square's and cube's digit; printed, they are the
  // signs again.
  std::u32string expected;
  for (const Sign& s : kSigns) expected += s.shown;
  EXPECT_NE(printed.find(utf8(expected)), std::string::npos) << printed;
  EXPECT_NE(printed.find(utf8(U"\u21D2 Der Nachweis ist erf\u00FCllt: \u03BC = 0.32 \u2264 1")), std::string::npos)
      << printed;

  fs::remove_all(dir);
}

}  // namespace
