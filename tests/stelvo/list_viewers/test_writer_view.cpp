// A list written through the list writer and laid out by the list viewer:
// what the writer places after a table, beside a failed check and below a
// graphic lands where it means, with no two lines on top of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/widgets/oli_view.h"
#include "platform/window/draw.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/output.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "tests/stelvo/list_viewers/heading_and_sum_table.h"

namespace {

using oliview::Item;
using oliview::ItemKind;

// A list with a heading, a paragraph, a table with a sum row, a failed check
// with its "!!" mark and a graphic, each followed by a text.
std::string written_list() {
  Oli_Reset_Writer_State();
  Oli_Graf_Reset_State();
  return zktest::capture([](FILE* s) {
    zktest::write_heading_and_sum_table(s);
    Oli_Text(s, "Die erste Zeile nach der Tabelle.");
    Oli_Warning_Text(s, "Nachweis nicht erf\x81llt", 0);
    Oli_Graf_Open(s, 0, 0, 10, 5, 1, 0.0, nullptr);
    Oli_Graf_Line(0, 0, 10, 5);
    Fprintf_If_Open(s, " -1\n");
    Oli_Text(s, "Unter der Grafik.");
  });
}

// The part of the page an item inks: a text line as wide as its printed
// characters, a graphic as its box.
struct Box {
  double x0, y0, x1, y1;
  std::string what;
};

Box box_of(const Item& it) {
  if (it.kind == ItemKind::Graphic) return {it.x_cm, it.y_cm, it.x_cm + it.w_cm, it.y_cm + it.h_cm, "[Grafik]"};
  std::string shown = oliview::plain_text(it.text, it.tabs_cm);
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  const double char_cm = it.font == 5 ? 0.3 : it.font == 4 ? 0.25 : oliview::kCharCm;
  return {it.x_cm, it.y_cm, it.x_cm + char_cm * static_cast<double>(shown.size()), it.y_cm + it.h_cm, shown};
}

TEST(WriterToViewer, NoTwoLinesOverlapAndTheMarkStandsOnItsLine) {
  std::string list = written_list();
  oliview::Document doc = oliview::read_list_text(list, "");
  oliview::Layout lay = oliview::layout(doc);
  ASSERT_EQ(lay.pages.size(), 1u) << zktest::visible(list);
  std::vector<Box> boxes;
  for (const Item& it : lay.pages[0].items)
    if (it.kind != ItemKind::Rule) boxes.push_back(box_of(it));
  ASSERT_GE(boxes.size(), 10u);
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box &a = boxes[i], &b = boxes[j];
      bool overlap = a.x0 < b.x1 - 1e-9 && b.x0 < a.x1 - 1e-9 && a.y0 < b.y1 - 1e-9 && b.y0 < a.y1 - 1e-9;
      EXPECT_FALSE(overlap) << "\"" << a.what << "\" at " << a.y0 << ".." << a.y1 << " and \"" << b.what << "\" at "
                            << b.y0 << ".." << b.y1;
    }

  auto find = [&](const std::string& start) {
    for (const Box& b : boxes)
      if (b.what.find(start) != std::string::npos) return b;
    ADD_FAILURE() << "no line \"" << start << "\"";
    return Box{};
  };
  // The text after the table starts below the sum row (the last row of the table).
  Box sum = find("\xB2");
  Box after = find("Die erste Zeile");
  EXPECT_GE(after.y0, sum.y1 - 1e-9);
  // The mark stands on the line of the failed check, at the right margin.
  Box failed = find("Nachweis nicht");
  Box mark = find("!!");
  EXPECT_NEAR(mark.y0, failed.y0, 1e-9);
  EXPECT_GT(mark.x0, failed.x1);
  // The graphic lies below the mark's line, the last text below the graphic.
  Box graphic = find("[Grafik]");
  EXPECT_GE(graphic.y0, failed.y1 - 1e-9);
  EXPECT_GE(find("Unter der Grafik").y0, graphic.y1 - 1e-9);
}

// The pixels of a cell of the drawn page (w x h from x, y).
std::vector<unsigned> cell_pixels(int x, int y, int w, int h) {
  const auto& fb = zw::frame_pixels();
  std::vector<unsigned> out;
  for (int r = y; r < y + h; ++r)
    for (int c = x; c < x + w; ++c) out.push_back(fb[static_cast<size_t>(r) * NPIXEL_X + c]);
  return out;
}

// The pixels of one byte drawn alone in the table font at the same place.
std::vector<unsigned> glyph_pixels(char byte, int x, int base, int y, int w, int h) {
  pxFgc(WHITE_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(BLACK_CI);
  Set_RFont(0);
  pxText(x, base, &byte, 1);
  return cell_pixels(x, y, w, h);
}

// The sum row's mark 0xB2 is drawn with the font table's glyph for it (the
// sum sign), not as another character that the byte means elsewhere.
TEST(WriterToViewer, SumMarkIsDrawnWithTheFontTablesGlyph) {
  std::string list = written_list();
  oliview::Document doc = oliview::read_list_text(list, "");
  oliview::Layout lay = oliview::layout(doc);
  const Item* sum = nullptr;
  for (const Item& it : lay.pages[0].items)
    if (it.kind == ItemKind::Text && it.text.find('\xB2') != std::string::npos) sum = &it;
  ASSERT_NE(sum, nullptr);
  zktest::open_headless_screen();
  const double ppcm = 30;
  pxFgc(WHITE_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  oliview::draw_page(doc, lay.pages[0], 0, 0, ppcm);
  EXPECT_TRUE(zw::save_screenshot(zktest::screenshot_path("lists-screens", "writer_view.png")));  // to look at
  // The cell of the mark, as the viewer places fixed-pitch characters.
  const int col = static_cast<int>(sum->text.find('\xB2'));
  const int x = static_cast<int>(oliview::kLeftCm * ppcm) + static_cast<int>(std::lround(sum->x_cm * ppcm)) +
                static_cast<int>(std::lround(col * oliview::kCharCm * ppcm));
  const int y = static_cast<int>(oliview::kTopCm * ppcm) + static_cast<int>(std::lround(sum->y_cm * ppcm));
  const int lh = static_cast<int>(std::lround(oliview::line_height_cm(7, true) * ppcm));
  const int w = static_cast<int>(oliview::kCharCm * ppcm);
  std::vector<unsigned> drawn = cell_pixels(x, y, w, lh);
  EXPECT_NE(std::count(drawn.begin(), drawn.end(), 0u), 0) << "the mark is inked";
  EXPECT_EQ(drawn, glyph_pixels('\xB2', x, y + lh * 3 / 4, y, w, lh));
  EXPECT_NE(drawn, glyph_pixels('2', x, y + lh * 3 / 4, y, w, lh));
  EXPECT_EQ(zw::glyph_code_point(0xB2), U'\u03A3');  // the font table's sum sign
  zktest::close_headless_screen();
}

}  // namespace
