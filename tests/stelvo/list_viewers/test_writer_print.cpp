// A list written through the list writer and printed: the PDF beside the
// project holds the pages, texts and bookmarks the viewer lays out, and its
// first page looks like the viewer's own drawing of it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/widgets/oli_canvas.h"
#include "platform/widgets/oli_pdf.h"
#include "platform/widgets/oli_view.h"
#include "platform/window/draw.h"
#include "platform/window/message.h"
#include "platform/window/png.h"
#include "platform/window/screen.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/output.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "support/pdf_tools.h"
#include "tests/stelvo/list_viewers/heading_and_sum_table.h"

namespace fs = std::filesystem;

namespace {

// Two pages: a heading, a paragraph, a table with a sum row and a graphic
// with a hatched and a coloured fill and a symbol; then a new page with a
// second heading.
std::string two_page_list() {
  Oli_Reset_Writer_State();
  Oli_Graf_Reset_State();
  return zktest::capture([](FILE* s) {
    zktest::write_heading_and_sum_table(s);
    Oli_Graf_Open(s, 0, 0, 10, 5, 1, 0.0, nullptr);
    Oli_Graf_Fill_Pattern(7);
    const double px[4] = {0.5, 4.5, 4.5, 0.5}, py[4] = {0.5, 0.5, 4.5, 4.5};
    Oli_Graf_Fill_Polygon(4, px, py);
    Oli_Graf_Set_Fill_RGB(200, 40, 40);
    Oli_Graf_Filled_Box(6, 1, 9, 4);
    Fprintf_If_Open(s, " 27 2.5 2.5 %%FONT%%\\SetzungsPos.ocm\n");
    Fprintf_If_Open(s, " -1\n");
    Fprintf_If_Open(s, "#NEWPAGE\n");
    Oli_Heading(s, 1, "Grundbruch");
    Oli_Text(s, "Auf der zweiten Seite.");
  });
}

struct PrintFolder : ::testing::Test {
  void SetUp() override {
    char tmpl[] = "/tmp/oli-print-XXXXXX";
    dir = ::mkdtemp(tmpl);
    ::setenv("ZK_OLI_SYMBOLS", (std::string(ZK_SOURCE_DIR) + "/data/program/symbols").c_str(), 1);
    list = (dir / "liste.oli").string();
    FILE* f = std::fopen(list.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    text = two_page_list();
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  void TearDown() override {
    ::unsetenv("ZK_OLI_SYMBOLS");
    fs::remove_all(dir);
  }
  fs::path dir;
  std::string list, text;
};

TEST_F(PrintFolder, PrintsPagesTextsAndBookmarksBesideTheProject) {
  oliview::Document doc = oliview::read_list_text(text, "");
  ASSERT_EQ(oliview::layout(doc).pages.size(), 2u) << zktest::visible(text);
  const std::string base = (dir / "WAND1").string(), pdf = base + "_liste.pdf";
  ASSERT_EQ(Quick_OLI_Print(base.c_str(), list.c_str()), 0);
  EXPECT_EQ(oliview::last_print_file(), pdf);
  EXPECT_EQ(zw::status_line(), "Gedruckt: " + pdf);
  ASSERT_EQ(zktest::pdf_pages(pdf), 2);

  const std::string one = zktest::pdf_text(pdf, 1, 1), two = zktest::pdf_text(pdf, 2, 2);
  for (const char* t : {"1. Standsicherheit", "Ein Absatz vor der Tabelle.", "1.50", "-2.25", "10.00", "Seite 1 von 2"})
    EXPECT_NE(one.find(t), std::string::npos) << t << "\n" << one;
  // the sum row: 1.50 - 2.25 + 10.00
  EXPECT_NE(one.find("9.25"), std::string::npos) << one;
  for (const char* t : {"2. Grundbruch", "Auf der zweiten Seite.", "Seite 2 von 2"})
    EXPECT_NE(two.find(t), std::string::npos) << t << "\n" << two;
  EXPECT_EQ(two.find("Standsicherheit"), std::string::npos);

  // The outline: the list, its two headings below it, each on its page.
  const std::string raw = zktest::read_file(pdf);
  for (const char* t : {"/Title (liste)", "/Title (1. Standsicherheit)", "/Title (2. Grundbruch)"})
    EXPECT_NE(raw.find(t), std::string::npos) << t;
}

// The ink of a page image in cells of 12 x 12 pixels: which cells hold ink.
std::vector<bool> inked_cells(const std::vector<unsigned>& rgb, int w, int h, int rows_used) {
  const int cell = 12;
  std::vector<bool> out;
  for (int cy = 0; cy + cell <= rows_used; cy += cell)
    for (int cx = 0; cx + cell <= w; cx += cell) {
      int dark = 0;
      for (int y = cy; y < cy + cell && y < h; ++y)
        for (int x = cx; x < cx + cell; ++x) {
          unsigned c = rgb[static_cast<size_t>(y) * w + x];
          int lum = (299 * (c >> 16 & 0xFF) + 587 * (c >> 8 & 0xFF) + 114 * (c & 0xFF)) / 1000;
          dark += lum < 140;
        }
      out.push_back(dark >= 3);
    }
  return out;
}

// Cells inked in exactly one of the two images, over the cells inked in
// either.
double disagreement(const std::vector<bool>& a, const std::vector<bool>& b) {
  size_t both = 0, one = 0;
  for (size_t k = 0; k < a.size() && k < b.size(); ++k) {
    both += a[k] || b[k];
    one += a[k] != b[k];
  }
  return both ? static_cast<double>(one) / static_cast<double>(both) : 1.0;
}

TEST_F(PrintFolder, FirstPageAt100DpiLooksLikeTheViewersPage) {
  const std::string base = (dir / "WAND1").string(), pdf = base + "_liste.pdf";
  ASSERT_EQ(Quick_OLI_Print(base.c_str(), list.c_str()), 0);
  std::string ignored;
  ASSERT_EQ(zktest::run_tool({"pdftoppm", "-r", "100", "-f", "1", "-l", "1", "-png", pdf, (dir / "p").string()},
                             &ignored),
            0);
  int pw = 0, ph = 0;
  std::vector<unsigned> printed;
  ASSERT_TRUE(zw::read_png((dir / "p-1.png").string(), pw, ph, printed));
  EXPECT_NEAR(pw, 827, 1);
  EXPECT_NEAR(ph, 1169, 1);

  // The viewer's page at the same scale.
  oliview::Document doc = oliview::read_list(list, base);
  oliview::Layout lay = oliview::layout(doc);
  zktest::open_headless_screen("900x1250");
  auto screen_page = [&](size_t p) {
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    oliview::ScreenCanvas canvas;
    oliview::draw_page(canvas, doc, lay.pages[p], 0, 0, oliview::kPrintUnitsPerCm);
    std::string shot = zktest::screenshot_path("lists-screens", "print_page" + std::to_string(p + 1) + ".png");
    EXPECT_TRUE(zw::save_screenshot(shot));
    int w = 0, h = 0;
    std::vector<unsigned> rgb;
    EXPECT_TRUE(zw::read_png(shot, w, h, rgb));
    // the screen is wider than the sheet: only the sheet's columns
    std::vector<unsigned> sheet;
    for (int y = 0; y < ph; ++y)
      for (int x = 0; x < pw; ++x) sheet.push_back(rgb[static_cast<size_t>(y) * w + x]);
    return sheet;
  };
  std::vector<unsigned> page1 = screen_page(0), page2 = screen_page(1);
  zktest::close_headless_screen();

  // The printout's foot line lies below the text area; compare above it.
  const int rows = static_cast<int>((oliview::kTopCm + oliview::kTextHeightCm) * oliview::kPrintUnitsPerCm);
  auto p = inked_cells(printed, pw, ph, rows), s1 = inked_cells(page1, pw, ph, rows),
       s2 = inked_cells(page2, pw, ph, rows);
  size_t inked = 0;
  for (bool b : p) inked += b;
  EXPECT_GT(inked, 200u);
  EXPECT_LT(disagreement(p, s1), 0.12);
  EXPECT_GT(disagreement(p, s2), 0.5);  // another page is told apart
}

TEST_F(PrintFolder, FailedPrintSaysWhyAndLeavesNoPartialFile) {
  // The target is taken by a folder: the new file cannot replace it.
  const std::string base = (dir / "WAND1").string(), pdf = base + "_liste.pdf";
  fs::create_directory(pdf);
  EXPECT_EQ(Quick_OLI_Print(base.c_str(), list.c_str()), -1);
  EXPECT_EQ(zw::status_line().rfind("Drucken nicht m\x94glich: ", 0), 0u) << zw::status_line();
  EXPECT_TRUE(fs::is_directory(pdf));
  size_t files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1u);  // the list alone

  // A list that cannot be read prints nothing.
  EXPECT_EQ(Quick_OLI_Print(base.c_str(), (dir / "fehlt.oli").c_str()), -1);
  EXPECT_FALSE(fs::exists(base + "_fehlt.pdf"));
}

// A print without a prefix lands beside the list; a second print replaces
// the first.
TEST_F(PrintFolder, WithoutPrefixBesideTheListAndReplacedByTheNextPrint) {
  ASSERT_EQ(Quick_OLI_Print("", list.c_str()), 0);
  const std::string pdf = (dir / "liste.pdf").string();
  ASSERT_TRUE(fs::exists(pdf));
  fs::resize_file(pdf, 10);
  ASSERT_EQ(Quick_OLI_Print(nullptr, list.c_str()), 0);
  EXPECT_EQ(zktest::pdf_pages(pdf), 2);
}

}  // namespace
