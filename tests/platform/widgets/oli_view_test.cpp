// The list viewer: list files read into the document, laid out on pages,
// written as text, shown and printed; hostile files shown without harm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/widgets/oli_canvas.h"
#include "platform/widgets/oli_pdf.h"
#include "platform/widgets/oli_view.h"
#include "platform/runtime/codepage.h"
#include "platform/window/message.h"
#include "platform/window/status_strip.h"
#include "platform/window/zelkwin.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "support/pdf_tools.h"
#include "support/scratch_file.h"

namespace {

using namespace oliview;

std::string dir() { return std::string(ZK_FIXTURES) + "/oliview"; }
std::string fixture(const char* name) { return dir() + "/" + name; }
std::string prefix() { return dir() + "/WAND1"; }

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string shot(const std::string& name) { return zktest::screenshot_path("widgets-screens", name); }

bool has_trace(const std::string& start) {
  for (const auto& l : zw::trace_lines())
    if (l.rfind(start, 0) == 0) return true;
  return false;
}

// ---- Reading ---------------------------------------------------------------------

TEST(OliRead, ListIsReadIntoItsModel) {
  Document doc = read_list(fixture("main.oli"), prefix());
  ASSERT_TRUE(doc.readable);
  ASSERT_EQ(doc.files.size(), 2u);
  EXPECT_EQ(doc.files[1], prefix() + "_INC.OLI");
  ASSERT_EQ(doc.contents.size(), 1u);
  EXPECT_EQ(doc.contents[0], "WAND1");

  std::vector<BlockKind> kinds;
  for (const auto& b : doc.blocks) kinds.push_back(b.kind);
  using K = BlockKind;
  std::vector<BlockKind> want = {K::Directive, K::Directive,  // layout, flags
                                 K::Paragraph, K::Paragraph,  // heading, text
                                 K::Directive, K::Directive,  // bookmark, margins
                                 K::Table,     K::Directive, K::Directive, K::Graphic, K::Directive,
                                 K::Paragraph,                // included
                                 K::Notice,    K::Notice,     // cycle, missing include
                                 K::NewPage,   K::Text};
  ASSERT_EQ(kinds, want);

  const Block& head = doc.blocks[2];
  EXPECT_EQ(head.font, 5);
  EXPECT_DOUBLE_EQ(head.space_before_cm, 0.3);
  EXPECT_EQ(head.lines, std::vector<std::string>{"1 Systemwerte"});
  const Block& text = doc.blocks[3];
  EXPECT_EQ(text.font, 7);
  ASSERT_EQ(text.lines.size(), 1u);
  EXPECT_EQ(text.lines[0].substr(0, 24), "Die Wand steht auf Fels.");

  EXPECT_EQ(doc.blocks[4].directive.kind, OliDirective::Bookmark);
  EXPECT_EQ(doc.blocks[4].directive.text, "1 Systemwerte");

  const Block& t = doc.blocks[6];
  EXPECT_EQ(t.line_kinds, (std::vector<int>{kTitle2, kHeader, kUnit, kBody, kBody}));
  EXPECT_EQ(t.lines[0], "Tabelle 1: Lasten");
  EXPECT_EQ(t.lines[3], "1    Eigengewicht        12,50");
  ASSERT_EQ(t.tabs_cm.size(), 2u);
  EXPECT_DOUBLE_EQ(t.tabs_cm[0], 1.0);
  EXPECT_DOUBLE_EQ(t.tabs_cm[1], 4.0);

  const Graphic& g = doc.blocks[9].graphic;
  EXPECT_EQ(g.captions_top, std::vector<std::string>{"Bild 1: Querschnitt"});
  EXPECT_EQ(g.mode, -1);
  EXPECT_DOUBLE_EQ(g.x1, 12.0);
  EXPECT_DOUBLE_EQ(g.y1, 5.0);
  EXPECT_DOUBLE_EQ(g.width_cm, 12.0);
  EXPECT_DOUBLE_EQ(g.height_cm, 5.0);
  std::vector<int> codes;
  for (const auto& r : g.records) codes.push_back(r.code);
  EXPECT_EQ(codes, (std::vector<int>{6, 1, 1, 1, 20, 24, 13, 2, 9, 20, 18}));
  EXPECT_EQ(g.records[7].text, "Wand");
  EXPECT_EQ(g.records[8].text, "Fels");
  EXPECT_EQ(g.records[8].v, (std::vector<double>{8, 1, 8, 1, 201}));
  EXPECT_EQ(g.records[10].v.size(), 7u);

  EXPECT_EQ(doc.blocks[12].lines[0].find("[Zyklische Einbindung"), 0u);
  EXPECT_EQ(doc.blocks[13].lines[0], "[Eingebundene Datei fehlt: %PROJ%_FEHLT.OLI]");
}

TEST(OliRead, PlaceholdersResolve) {
  ::setenv("EXEC", "/opt/exec", 1);
  ::setenv("ZK_OLI_SYMBOLS", "/opt/sym", 1);
  struct Case {
    const char* name;
    std::string prefix, want;
  } cases[] = {
      {"%PROJ%_INC.OLI", prefix(), prefix() + "_INC.OLI"},             // base path plus suffix
      {"%PROJ%\\main.oli", dir(), dir() + "\\main.oli"},               // a directory as prefix
      {"%PROJ%WAND1_INC.OLI", dir(), dir() + "/WAND1_INC.OLI"},
      {"%EXEC%\\LISTEN\\HEADER.OLI", "", "/opt/exec\\LISTEN\\HEADER.OLI"},
      {"%FONT%\\ROFAMASK.OLI", "", "/opt/sym\\ROFAMASK.OLI"},
      {"C:\\LISTE.OLI", prefix(), "C:\\LISTE.OLI"},
  };
  for (const auto& c : cases) EXPECT_EQ(resolve_placeholders(c.name, c.prefix), c.want) << c.name;
  ::unsetenv("ZK_OLI_SYMBOLS");
}

TEST(OliRead, ParagraphSequenceWithSpaceTabsAndLayoutInside) {
  const char* text =
      "\n#SHOWPARA\n0x40\n7\n0x0 2\n1 3.4\n2 40\n-1\n a\xCEtb\n#ZYPOS 1 1\n c\n#END_OF_TEXT\n"
      "0x1004\n2 0.5\n0x0\n3\n-1\n d\n#END_OF_TEXT\n0x0\n-1\n"
      "#SHOWPARA\n0x40\n7\n0x2\n1 2.5\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n";
  Document doc = read_list_text(text, "");
  ASSERT_EQ(doc.blocks.size(), 5u);
  EXPECT_EQ(doc.blocks[0].tabs_cm, (std::vector<double>{3.4, 8}));  // 3.4 cm; 40 characters of 0.2 cm
  EXPECT_EQ(doc.blocks[0].lines, std::vector<std::string>{"a\xCEtb"});
  EXPECT_EQ(doc.blocks[1].kind, BlockKind::Directive);
  EXPECT_EQ(doc.blocks[2].lines, std::vector<std::string>{"c"});
  EXPECT_EQ(doc.blocks[3].font, 3);
  EXPECT_DOUBLE_EQ(doc.blocks[3].space_before_cm, 0.5);
  EXPECT_EQ(doc.blocks[4].tabs_cm.size(), 6u);  // every 2.5 cm across 17 cm
  EXPECT_EQ(plain_text(doc.blocks[0].lines[0], doc.blocks[0].tabs_cm), "a" + std::string(16, ' ') + "b");
}

TEST(OliRead, StyleEscapesAndInlineObjectsLeaveThePlainText) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"M\xCE\\2,d\xCEr = 5", "M2,d = 5"},
      {"cm\xCE/2\xCEr", "cm\xFD"},  // a raised 2 alone is the square sign
      {"\xCE" "bK\xCEr \xCE_Ma\xE1stab\xCEr", "K Ma\xE1stab"},
      {"x \xCE{\xCEL 0 -1 -1 1.0 1.0 }", "x "},
      {"offen \xCE{\xCEL 0", "offen "},
      {"Ende \xCE", "Ende "},
      {"\xCE@1 Titel", "1 Titel"},
  };
  for (const auto& c : cases) EXPECT_EQ(plain_text(c.in), c.out) << c.in;
}

TEST(OliRead, TheDiagramsOfALineGraphicBecomeOneGraphic) {
  std::string plot = slurp(std::string(ZK_FIXTURES) + "/widgets/xyplot.oli");
  Document doc = read_list_text("#ZYPOS 1 1\n" + plot + "#SHOWTEXT\n danach\n#END_OF_TEXT\n", "");
  ASSERT_EQ(doc.blocks.size(), 3u);
  ASSERT_EQ(doc.blocks[1].kind, BlockKind::Graphic);
  EXPECT_EQ(doc.blocks[2].lines, std::vector<std::string>{"danach"});
  const Graphic& g = doc.blocks[1].graphic;
  EXPECT_EQ(g.captions_top, (std::vector<std::string>{"Stab 3: Riegel", "Lastfall 1"}));
  // The first curve (blue) of the first diagram: three slanted segments
  // evenly along its frame, at the values -3, -5, -2 of the file (the
  // range -5 ... 0 spread over the frame's height), closed to the zero line.
  std::vector<std::vector<double>> slanted;
  bool in_curve = false;
  for (const auto& r : g.records) {
    if (r.code == 51) in_curve = r.v[2] == 200;
    else if (in_curve && r.code == 1 && r.v[0] != r.v[2]) slanted.push_back(r.v);
    if (slanted.size() == 3) break;
  }
  ASSERT_EQ(slanted.size(), 3u);
  const double left = slanted[0][0], step = slanted[0][2] - left;
  EXPECT_GT(step, 3);
  EXPECT_NEAR(slanted[1][0] - left, step, 1e-9);
  EXPECT_NEAR(slanted[2][2] - left, 3 * step, 1e-9);
  const double per_unit = (slanted[0][1] - slanted[0][3]) / 3;  // 0 at the start, -3 at its end
  EXPECT_GT(per_unit, 0);
  EXPECT_NEAR(slanted[1][1] - slanted[1][3], 2 * per_unit, 1e-9);   // -3 to -5
  EXPECT_NEAR(slanted[2][3] - slanted[2][1], 3 * per_unit, 1e-9);   // -5 to -2
}

// ---- Pages -------------------------------------------------------------------------

TEST(OliPages, LayoutAppliesDirectivesAndTextRenderingIsPinned) {
  Document doc = read_list(fixture("main.oli"), prefix());
  Layout lay = layout(doc);
  ASSERT_EQ(lay.pages.size(), 2u);
  ASSERT_EQ(lay.bookmarks.size(), 1u);
  EXPECT_EQ(lay.bookmarks[0].id, 16);
  EXPECT_EQ(lay.bookmarks[0].page, 0);
  // the table stands 5 characters in, the graphic at the left edge again,
  // half a centimetre below the table
  double table_x = -1, body_bottom = 0, graphic_y = -1, graphic_x = -1;
  for (const auto& it : lay.pages[0].items) {
    if (it.kind == ItemKind::Text && it.fixed) {
      table_x = it.x_cm;
      body_bottom = it.y_cm + it.h_cm;
    }
    if (it.kind == ItemKind::Graphic) {
      graphic_x = it.x_cm;
      graphic_y = it.y_cm;
    }
  }
  EXPECT_DOUBLE_EQ(table_x, 1.0);
  EXPECT_DOUBLE_EQ(graphic_x, 0.0);
  EXPECT_NEAR(graphic_y, body_bottom + 0.5 + line_height_cm(4, false), 1e-9);

  std::string text = render_text(doc, lay);
  std::string want = slurp(fixture("main.txt"));
  if (text != want) {
    std::ofstream(shot("main-actual.txt"), std::ios::binary) << text;
  }
  EXPECT_EQ(text, want);
}

TEST(OliPages, ReserveAndNewPageRequestsBreakPages) {
  std::string body;
  for (int i = 0; i < 50; ++i) body += " Zeile " + std::to_string(i) + "\n";
  std::string text = "#SHOWTEXT\n" + body + "#END_OF_TEXT\n#ZRESERVE 10\n#SHOWTEXT\n x\n#END_OF_TEXT\n"
                     "#ZYPOS 4 0\n#SHOWTEXT\n y\n#END_OF_TEXT\n#NEWPAGE\n#NEWPAGE\n#SHOWTEXT\n z\n#END_OF_TEXT\n";
  Layout lay = layout(read_list_text(text, ""));
  // 50 lines take 21 cm of page 1; the reserve of 10 cm does not fit
  // below them, so x opens page 2; y and z a page each (two page breaks in a
  // row make one)
  ASSERT_EQ(lay.pages.size(), 4u);
  EXPECT_EQ(lay.pages[0].items.size(), 50u);
  ASSERT_EQ(lay.pages[1].items.size(), 1u);
  EXPECT_EQ(lay.pages[1].items[0].text, "x");
  EXPECT_EQ(lay.pages[2].items[0].text, "y");
  EXPECT_EQ(lay.pages[3].items[0].text, "z");
}

// A caption longer than the text width is broken at blanks into centred
// lines of the heading font (68 characters of 0.25 cm fill 17 cm); the
// graphic follows below the last of them.
TEST(OliPages, LongGraphicCaptionsAreBrokenAtBlanks) {
  std::string words;
  for (int i = 0; i < 20; ++i) words += "Wortlaut" + std::to_string(i % 10) + " ";  // 20 words of 9 + 1
  words.pop_back();
  const std::string text = "#SHOWGRAFIC\n 1 0 0\n " + words + "\n 0 0 0\n-1\n0 10 0 5\n 1 0 0 10 5\n-1\n";
  Layout lay = layout(read_list_text(text, ""));
  ASSERT_EQ(lay.pages.size(), 1u);
  const auto& items = lay.pages[0].items;
  // 199 characters: lines of at most 68 break after the 6th and 12th word
  // (6 words of 10 make 60, a 7th would make 69 with its blank)
  ASSERT_EQ(items.size(), 5u);
  std::string joined;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(items[k].kind, ItemKind::Text);
    EXPECT_TRUE(items[k].centred);
    EXPECT_LE(items[k].text.size(), 68u) << items[k].text;
    joined += (k ? " " : "") + items[k].text;
  }
  EXPECT_EQ(items[0].text.size(), 59u);
  EXPECT_EQ(joined, words);
  EXPECT_EQ(items[4].kind, ItemKind::Graphic);
  EXPECT_GE(items[4].y_cm, items[3].y_cm + items[3].h_cm - 1e-9);
}

// A heading is never left alone at the foot of a page: with 58 fixed lines
// (58 x 0.42 = 24.36 cm of 25.7 cm) a heading of 0.6 cm would still fit, but
// the picture of 5 cm (10 x 5 window, 10 cm wide) or the table head with its
// first row after it would not; heading and what follows open the next page.
// The legend line under them breaks between its entries, never between a
// symbol and its meaning.
TEST(OliPages, AHeadingStaysWithWhatFollowsIt) {
  std::string body;
  for (int i = 0; i < 58; ++i) body += " Zeile " + std::to_string(i) + "\n";
  const std::string heading = "#SHOWPARA\n0x0\n4\n-1\n 3.13 Ausnutzung\n#END_OF_TEXT\n0x0\n-1\n";
  const std::string picture = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1 0 0 10 5\n-1\n";
  const std::string table = "#SHOWTABLE\n 0 1 0\n Tabelle\n1 1 -1 -1 2\n 5.0\n Nr  Wert\n     kN\n 1   12\n#END_OF_TEXT\n";
  for (const std::string& next : {picture, table}) {
    const Layout lay = layout(read_list_text("#SHOWTEXT\n" + body + "#END_OF_TEXT\n" + heading + next, ""));
    ASSERT_EQ(lay.pages.size(), 2u);
    EXPECT_EQ(lay.pages[0].items.size(), 58u);
    ASSERT_GE(lay.pages[1].items.size(), 2u);
    EXPECT_EQ(lay.pages[1].items[0].text, "3.13 Ausnutzung");
    EXPECT_DOUBLE_EQ(lay.pages[1].items[0].y_cm, 0.0);
  }
  // Nor is it left above lines that lead into a table (a member's
  // materials over its design table): heading, lines and table head open
  // the next page together.
  std::string lead_in = "#SHOWPARA\n0x0\n7\n-1\n Beton: C25/30\n Betonstahl: B500\n Deckung 5.0 cm\n#END_OF_TEXT\n0x0\n-1\n";
  std::string shorter;
  for (int i = 0; i < 53; ++i) shorter += " Zeile " + std::to_string(i) + "\n";
  const Layout led = layout(read_list_text("#SHOWTEXT\n" + shorter + "#END_OF_TEXT\n" + heading + lead_in + table, ""));
  ASSERT_EQ(led.pages.size(), 2u);
  EXPECT_EQ(led.pages[0].items.size(), 53u);
  ASSERT_GE(led.pages[1].items.size(), 4u);
  EXPECT_EQ(led.pages[1].items[0].text, "3.13 Ausnutzung");
  // Entries of 22 characters and five blanks: the fourth entry's symbol
  // stands at columns 82 and 83 of a line of 85 characters.
  std::string legend;
  for (int k = 1; k <= 5; ++k) legend += "x" + std::to_string(k) + " - Wichte des Bodens" + (k < 5 ? "     " : "");
  const Layout lay = layout(read_list_text("#SHOWPARA\n0x0\n7\n-1\n " + legend + "\n#END_OF_TEXT\n0x0\n-1\n", ""));
  ASSERT_EQ(lay.pages[0].items.size(), 2u);
  std::string first = lay.pages[0].items[0].text;
  while (!first.empty() && first.back() == ' ') first.pop_back();
  EXPECT_EQ(first.size(), 3u * 27 - 5) << first;
  EXPECT_EQ(lay.pages[0].items[1].text.rfind("x4 - Wichte", 0), 0u) << lay.pages[0].items[1].text;
  // A long entry after a short one (the gap between them in the first half
  // of the line) moves to the next line whole rather than breaking in its
  // meaning.
  const std::string two = "c - Koh\x84sion     g - Wichte des Bodens oder Teilsicherheitsbeiwert bei Kr\x84" "ften auf die Wand";
  const Layout broken = layout(read_list_text("#SHOWPARA\n0x0\n7\n-1\n " + two + "\n#END_OF_TEXT\n0x0\n-1\n", ""));
  ASSERT_EQ(broken.pages[0].items.size(), 2u);
  first = broken.pages[0].items[0].text;
  while (!first.empty() && first.back() == ' ') first.pop_back();
  EXPECT_EQ(first, "c - Koh\x84sion");
  EXPECT_EQ(broken.pages[0].items[1].text.rfind("g - Wichte", 0), 0u) << broken.pages[0].items[1].text;
}

// A hint set in bold with an underlined part ("\xCEb...\xCE_...") longer than
// a line: its wrapped lines open in the style in force where they start,
// so the list viewer and the PDF, which both lay out from these items,
// keep the style on every line; after a reset the plain text stays plain.
TEST(OliPages, AWrappedLineKeepsItsStyle) {
  std::string words;
  for (int k = 0; k < 30; ++k) words += "Wort" + std::to_string(k) + " ";
  const std::string hint = "\xCE" "bHinweis: LK 2 ohne Vertikalanteil\xCE_ von Lf1 " + words + "\xCEr ungest" "\x81tzt";
  const Layout lay = layout(read_list_text("#SHOWPARA\n0x0\n7\n-1\n " + hint + "\n#END_OF_TEXT\n0x0\n-1\n", ""));
  ASSERT_GE(lay.pages[0].items.size(), 3u);
  const std::vector<Item>& items = lay.pages[0].items;
  for (size_t k = 1; k + 1 < items.size(); ++k)
    EXPECT_EQ(items[k].text.rfind("\xCE" "b\xCE_", 0), 0u) << k << ": " << items[k].text;
  // The last line: in the style where it starts before the reset, plain
  // where the break fell after it.
  const std::string& last = items.back().text;
  if (last.find("\xCEr") != std::string::npos)
    EXPECT_EQ(last.rfind("\xCE" "b\xCE_", 0), 0u) << last;
  else
    EXPECT_NE(last[0], '\xCE') << last;
  // The first line is as written.
  EXPECT_EQ(items[0].text.rfind("\xCE" "bHinweis", 0), 0u) << items[0].text;
}

// The lines that lead into a table ("Stab 3 (L = 1.001 m)" over the table
// of the bar, and a heading with its first line above that) are never left
// at the foot of a page: with 58 fixed lines a line or two would still fit,
// the table head with its first row would not; they open the next page
// together.
TEST(OliPages, LinesLeadingIntoATableStayWithIt) {
  std::string body;
  for (int i = 0; i < 58; ++i) body += " Zeile " + std::to_string(i) + "\n";
  const auto paragraph = [](int font, const std::string& text) {
    return "#SHOWPARA\n0x0\n" + std::to_string(font) + "\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
  };
  const std::string table = "#SHOWTABLE\n 0 1 0\n Tabelle\n1 1 -1 -1 2\n 5.0\n Nr  Wert\n     kN\n 1   12\n#END_OF_TEXT\n";
  struct Case {
    std::string lead, first;
  };
  const Case cases[] = {
      {paragraph(7, "Stab 3 (L = 1.001 m)"), "Stab 3 (L = 1.001 m)"},
      {paragraph(4, "3.4 Nachweis 41") + paragraph(7, "Kombinationen: 1, 2, 3") + paragraph(7, "Stab 3 (L = 1.001 m)"),
       "3.4 Nachweis 41"},
  };
  for (const Case& c : cases) {
    const Layout lay = layout(read_list_text("#SHOWTEXT\n" + body + "#END_OF_TEXT\n" + c.lead + table, ""));
    ASSERT_EQ(lay.pages.size(), 2u) << c.first;
    EXPECT_EQ(lay.pages[0].items.size(), 58u) << c.first;
    ASSERT_FALSE(lay.pages[1].items.empty());
    EXPECT_EQ(lay.pages[1].items[0].text, c.first);
  }
  // A paragraph of text before the table may end a page.
  std::string words;
  for (int i = 0; i < 40; ++i) words += "Wort ";
  const Layout lay = layout(read_list_text("#SHOWTEXT\n" + body + "#END_OF_TEXT\n" + paragraph(7, words) + table, ""));
  EXPECT_GT(lay.pages[0].items.size(), 58u);
}

// An envelope table prints each object's minima and maxima in two rows; a
// page break never parts them. One text line, the head and its rule leave
// room for 59 rows on the first page (0.42 + 0.42 + 0.08 + 59 x 0.42 =
// 25.7 cm): row 59 is a minima row, so it opens the second page with its
// maxima row. A row of the same look whose word stands in another column
// is no second row: the plain table fills the first page.
TEST(OliPages, AnEnvelopeRowPairIsNotParted) {
  const auto table = [](const std::string& second_lead) {
    std::string rows;
    for (int i = 1; i <= 40; ++i) {
      const std::string number = std::to_string(i);
      rows += " " + std::string(3 - number.size(), ' ') + number + "    0.000 min   1.00\n " + second_lead + "max   2.00\n";
    }
    return "#SHOWTEXT\n x\n#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n1 0 -1 -1 0\n Nr        x     Wert\n" + rows +
           "#END_OF_TEXT\n";
  };
  const auto body_rows = [](const Page& page) {
    std::vector<std::string> rows;
    for (const auto& it : page.items)
      if (it.kind == ItemKind::Text && it.fixed && it.text.find("Wert") == std::string::npos && it.text != "x")
        rows.push_back(it.text);
    return rows;
  };
  const Layout paired = layout(read_list_text(table(std::string(13, ' ')), ""));
  ASSERT_EQ(paired.pages.size(), 2u);
  const std::vector<std::string> first = body_rows(paired.pages[0]), second = body_rows(paired.pages[1]);
  ASSERT_EQ(first.size(), 58u);
  EXPECT_NE(first.back().find("max"), std::string::npos) << first.back();
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front().find(" 30 "), 0u) << second.front();
  const Layout plain = layout(read_list_text(table(std::string(12, ' ')), ""));
  ASSERT_EQ(plain.pages.size(), 2u);
  EXPECT_EQ(body_rows(plain.pages[0]).size(), 59u);
}

// A table continued on a new page repeats its column head (head and unit
// line, then the rule) before its next row, and its Minimum line and
// Maximum line stand on one page. A page holds the head's two lines of
// 0.42 cm, the rule of 0.08 cm and 59 lines more (0.92 + 59 x 0.42 = 25.70
// cm): 57 rows and both extreme lines fill one page; with 58 rows the
// Minimum line would be the last line of page 1 and the Maximum line the
// first of page 2, so both open page 2; 117 rows part them at page 2's foot.
TEST(OliPages, AContinuedTableRepeatsItsHeadAndKeepsItsExtremeLines) {
  for (int n : {40, 57, 58, 59, 116, 117, 120}) {
    SCOPED_TRACE(n);
    std::string rows;
    for (int i = 1; i <= n; ++i) rows += " " + std::to_string(1000 + i) + "      1.00\n";
    const std::string text = "#SHOWTABLE\n 0 0 0\n1 1 -1 -1 0\n   Nr      Wert\n         [kN]\n" + rows +
                             " Minimum      1.00\n Maximum      1.00\n#END_OF_TEXT\n";
    const Layout lay = layout(read_list_text(text, ""));
    int min_page = -1, max_page = -1, rows_seen = 0;
    for (size_t p = 0; p < lay.pages.size(); ++p) {
      std::vector<const Item*> texts;
      for (const auto& it : lay.pages[p].items)
        if (it.kind == ItemKind::Text) texts.push_back(&it);
      ASSERT_GE(texts.size(), 3u) << "page " << p + 1;
      EXPECT_EQ(texts[0]->text, "  Nr      Wert") << "page " << p + 1;
      EXPECT_EQ(texts[1]->text, "        [kN]") << "page " << p + 1;
      for (const Item* it : texts) {
        if (it->text.rfind("Minimum", 0) == 0) min_page = static_cast<int>(p);
        if (it->text.rfind("Maximum", 0) == 0) max_page = static_cast<int>(p);
        if (it->text.rfind("1", 0) == 0) ++rows_seen;
      }
    }
    EXPECT_EQ(rows_seen, n);
    EXPECT_EQ(lay.pages.size(), n <= 57 ? 1u : n <= 116 ? 2u : 3u);
    EXPECT_GE(min_page, 0);
    EXPECT_EQ(min_page, max_page);
  }
}

// A subheading inside a table (a row set in bold, the object the rows
// below it belong to) never stands alone as the last line of a page: it
// opens the next page with the minima and maxima of its first place. The
// page holds the head (0.92 cm with its rule) and 59 lines: 27 pairs, the
// subheading, its pair and the extreme lines fill one page; with 28 pairs
// the subheading (line 57) and its pair stay on page 1; with 29 pairs the
// subheading would be line 59, its pair on page 2: it moves over with them.
TEST(OliPages, ATablesSubheadingStaysWithTheRowsBelowIt) {
  for (int pairs : {27, 28, 29, 30}) {
    SCOPED_TRACE(pairs);
    std::string rows;
    for (int i = 1; i <= pairs; ++i) rows += "  " + std::to_string(100 + i) + " min   1.00\n      max   2.00\n";
    const std::string text = "#SHOWTABLE\n 0 0 0\n1 1 -1 -1 0\n  Nr          N\n            [kN]\n" + rows +
                             " \xCE" "bStabzug 1: Stab 2\xCE" "r\n  300 min   3.00\n      max   4.00\n"
                             " Minimum      1.00\n Maximum      4.00\n#END_OF_TEXT\n";
    const Layout lay = layout(read_list_text(text, ""));
    ASSERT_EQ(lay.pages.size(), pairs == 27 ? 1u : 2u);
    int heading_page = -1, row_page = -1;
    for (size_t p = 0; p < lay.pages.size(); ++p) {
      std::vector<const Item*> texts;
      for (const auto& it : lay.pages[p].items)
        if (it.kind == ItemKind::Text) texts.push_back(&it);
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts.back()->text.find("Stabzug"), std::string::npos) << "the last line of page " << p + 1;
      for (const Item* it : texts) {
        if (it->text.find("Stabzug 1: Stab 2") != std::string::npos) heading_page = static_cast<int>(p);
        if (it->text.find("300 min") != std::string::npos) row_page = static_cast<int>(p);
      }
    }
    EXPECT_GE(heading_page, 0);
    EXPECT_EQ(heading_page, row_page);
  }
}

// A figure keeps its title, drawing and caption on one page: one taller
// than the page (10 x 30 cm) is drawn 24.45 cm high (25.7 less the title's
// 0.6, the caption's 0.45 and the gap's 0.2), 8.15 cm wide. A picture of
// the visualiser that does not fit under a short table at the top of a page
// is drawn smaller there rather than leaving the table alone: the head, its
// rule and 3 rows take 1.76 cm, so a 10 x 24 cm picture (its head: 240 cm2
// as 418501 = 240 x 1743.75..., the window 10 x 24) with its captions (1.25
// cm) is drawn 22.69 cm high; one whose caption states its scale, and
// STELVO's own picture (mode -1), keep their size on the next page.
TEST(OliPages, AFigureKeepsTitleDrawingAndCaptionOnOnePage) {
  const auto figure = [](const char* window, const char* caption) {
    return std::string("#SHOWGRAFIC\n 1 0 0\n Titel\n 1 0 0\n ") + caption + "\n" + window +
           "\n 1 0 0 10 5\n-1\n";
  };
  const std::string table = "#SHOWTABLE\n 0 0 0\n1 0 -1 -1 0\n Nr\n 1\n 2\n 3\n#END_OF_TEXT\n";
  const struct {
    std::string text;
    size_t pages;
    double height, width;  // the drawing, cm
  } cases[] = {
      {figure("-1\n0 10 0 30", "Verformungen"), 1, 24.45, 8.15},
      {table + figure("418501\n0 10 0 24", "Verformungen"), 1, 22.69, 10 * 22.69 / 24},
      {table + figure("418501\n0 10 0 24", "Ma\xE1stab 1:50"), 2, 24, 10},
      {table + figure("-1\n0 10 0 24", "Verformungen"), 2, 24, 10},
  };
  for (const auto& c : cases) {
    const Layout lay = layout(read_list_text(c.text, ""));
    ASSERT_EQ(lay.pages.size(), c.pages) << c.text;
    const Page& last = lay.pages.back();
    const Item *title = nullptr, *drawing = nullptr, *caption = nullptr;
    for (const auto& it : last.items) {
      if (it.kind == ItemKind::Graphic) drawing = &it;
      if (it.kind == ItemKind::Text && it.text == "Titel") title = &it;
      if (it.kind == ItemKind::Text && drawing && it.centred) caption = &it;
    }
    ASSERT_TRUE(title && drawing && caption) << c.text;
    EXPECT_NEAR(drawing->h_cm, c.height, 1e-3) << c.text;
    EXPECT_NEAR(drawing->w_cm, c.width, 1e-3) << c.text;
    EXPECT_LE(caption->y_cm + caption->h_cm, kTextHeightCm + 1e-9) << c.text;
  }
}

// A table wider than the room right of its margin (95 columns from a margin
// of 5 characters, 1 cm: 20 cm) is set closer: every line ends inside the
// 17 cm text width; a narrow table keeps its 0.2 cm pitch.
TEST(OliPages, EveryTableLineEndsInsideTheRightMargin) {
  const std::string wide(95, '8'), narrow(40, '8');
  for (const std::string& row : {wide, narrow}) {
    const Layout lay = layout(read_list_text(
        "#ZMARGINSCHAR 1 5 0\n#SHOWTABLE\n 0 1 0\n Tabelle\n1 1 -1 -1 2\n 5.0\n Nr\n -\n " + row + "\n#END_OF_TEXT\n", ""));
    ASSERT_FALSE(lay.pages[0].items.empty());
    const Item& last = lay.pages[0].items.back();
    EXPECT_DOUBLE_EQ(last.x_cm, 1.0);
    const double end = last.x_cm + static_cast<double>(row.size()) * last.pitch_cm;
    EXPECT_LE(end, kTextWidthCm + 1e-9);
    EXPECT_DOUBLE_EQ(last.pitch_cm, row.size() == 95 ? 16.0 / 95 : kCharCm);
  }
}

// Lists as the list writers of the programs write them are read without a
// block that breaks its form.
TEST(OliPages, ListsOfTheWritersAreReadWhole) {
  struct Case {
    const char* name;
    size_t pages;
    const char* text;  // a line of the text rendering
  } cases[] = {
      {"system_sketch.oli", 1, "[Grafik 6.4 x 8.8 cm, 534 Elemente]"},
      {"headings.oli", 1, "1.1. Beiwerte"},
      {"literature.oli", 1, " [2] DIN EN 1997-1: Entwurf, Berechnung und Bemessung in der Geotechnik"},
      {"table_visualiser.oli", 1, "   2     2.50     -3.75"},
      {"positions.oli", 1, "--- Seite 1 ---"},
  };
  for (const auto& c : cases) {
    Document doc = read_list(dir() + "/real/" + c.name, "");
    ASSERT_TRUE(doc.readable) << c.name;
    for (const auto& b : doc.blocks) EXPECT_NE(b.kind, BlockKind::Notice) << c.name << ": " << b.lines[0];
    Layout lay = layout(doc);
    EXPECT_EQ(lay.pages.size(), c.pages) << c.name;
    std::string text = "\n" + render_text(doc, lay);
    EXPECT_NE(text.find(std::string("\n") + c.text + "\n"), std::string::npos) << c.name << "\n" << text;
  }
}

// ---- Hostile files ------------------------------------------------------------------------

TEST(OliHostile, BrokenCountsJunkAndSelfIncludeAreShownAsLines) {
  Document doc = read_list(fixture("hostile.oli"), dir() + "/");
  EXPECT_TRUE(doc.readable);
  Layout lay = layout(doc);
  std::string text = render_text(doc, lay);
  std::ofstream(shot("hostile.txt"), std::ios::binary) << text;  // to look at
  EXPECT_NE(text.find("[Fehlerhafte Tabelle übergangen]"), std::string::npos);
  EXPECT_NE(text.find("[Fehlerhafter Absatz übergangen]"), std::string::npos);
  EXPECT_NE(text.find("[Fehlerhafte Grafik übergangen]"), std::string::npos);
  EXPECT_NE(text.find("[Zyklische Einbindung übergangen: %PROJ%hostile.oli]"), std::string::npos);
  EXPECT_NE(text.find("Text mit Escape am Ende"), std::string::npos);
  // the stripe graphic and its one stripe
  int graphics = 0;
  for (const auto& b : doc.blocks) graphics += b.kind == BlockKind::Graphic;
  EXPECT_GE(graphics, 3);

  // long lines are cut, a missing list file is a page that says so
  std::string big = "#SHOWTEXT\n " + std::string(200000, 'x') + "\n#END_OF_TEXT\n";
  Document d2 = read_list_text(big, "");
  ASSERT_EQ(d2.blocks.size(), 1u);
  EXPECT_EQ(d2.blocks[0].lines[0].size(), (64u << 10) - 1);
  // margins and positions read as "nan" or "inf" leave the text where it was
  Document nan_doc = read_list_text("#ZMARGINS 1 nan inf\n#ZYPOS 1 inf\n#ZRESERVE nan\n#SHOWTEXT\n a\n#END_OF_TEXT\n", "");
  EXPECT_EQ(render_text(nan_doc, layout(nan_doc)), "--- Seite 1 ---\na\n");
  // a list of 400000 lines ends after 5000 pages with a line that says so
  std::string many = "#SHOWTEXT\n";
  for (int k = 0; k < 400000; ++k) many += " z\n";
  Layout big_lay = layout(read_list_text(many, ""));
  ASSERT_EQ(big_lay.pages.size(), 5000u);
  EXPECT_EQ(big_lay.pages.back().items.back().text, "[Die Liste ist nach 5000 Seiten abgeschnitten]");
  // a long paragraph line is broken at blanks, a long word cut
  std::string words;
  for (int k = 0; k < 10000; ++k) words += "Wort ";
  Layout wrapped = layout(read_list_text("#SHOWPARA\n0x0\n7\n-1\n " + words + std::string(200, 'x') + "\n#END_OF_TEXT\n0x0\n-1\n", ""));
  ASSERT_EQ(wrapped.pages.size(), 11u);  // 588 lines of 17 words, 4 words, 200 x in 3 pieces
  EXPECT_EQ(wrapped.pages[0].items[0].text.size(), 84u);  // 17 words: 85 characters less the blank
  const auto& last = wrapped.pages.back().items;
  EXPECT_EQ(last[last.size() - 4].text, "Wort Wort Wort Wort");
  EXPECT_EQ(last[last.size() - 2].text, std::string(85, 'x'));
  EXPECT_EQ(last.back().text, std::string(30, 'x'));
  Document d3 = read_list(fixture("nicht-da.oli"), "");
  EXPECT_FALSE(d3.readable);
  EXPECT_EQ(render_text(d3, layout(d3)), "--- Seite 1 ---\n[Liste nicht lesbar: " + fixture("nicht-da.oli") + "]\n");
}

// A scratch directory for lists made by a test, gone when the test ends.
struct List_Folder {
  const zktest::Scratch_Dir made{"oliview-"};
  const std::string path = made.path();
  std::string file(const std::string& name, const std::string& text) const {
    std::ofstream(path + "/" + name, std::ios::binary) << text;
    return path + "/" + name;
  }
};

// A FIFO or a device named as include or symbol is refused at once (the
// viewer would wait for a writer forever); a symbol name never leaves the
// symbol directory. Each refusal is a line on the page.
// A print file includes the program's list header from the desktop's EXEC
// directory: an installed one is read, also from the program's folder that
// stands beside the program of the same name ("STELVO" beside "stelvo");
// a missing one is named like any other missing include, there or in the
// project: a line on the page and in the document's missing includes.
TEST(OliRead, AMissingProgramHeaderIsNamed) {
  List_Folder d;
  ASSERT_FALSE(d.path.empty());
  ASSERT_EQ(::mkdir((d.path + "/KESTRAVO").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((d.path + "/STELVO").c_str(), 0700), 0);
  d.file("KESTRAVO/HEADER.OLI", "\n#CONTENTS\n Kopf\n");
  d.file("STELVO/HEADER.OLI", "#ZPAGEHEAD Kopf %POSITION%\n");
  d.file("stelvo", "a program, not a folder");
  ::setenv("EXEC", d.path.c_str(), 1);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ASSERT_NE(localtime_r(&now, &local), nullptr);
  char date[40];
  std::snprintf(date, sizeof date, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  // The built-in head: the installed header's fields.
  const std::string builtIn = "Projekt " + d.path.substr(d.path.rfind('/') + 1) + "|Position liste|" + date;
  const struct {
    const char* include;
    std::string notice;  // "" : none
    size_t files;
    std::string head;
  } cases[] = {
      // A header that is there but gives no page head stands for a damaged
      // one: the built-in head stands in, and the page names the file where
      // it lies.
      {"%EXEC%\\KESTRAVO\\HEADER.OLI", "[Seitenkopf fehlerhaft, der eingebaute steht: " + d.path + "/KESTRAVO/HEADER.OLI]",
       2, builtIn},
      {"%EXEC%\\stelvo\\HEADER.OLI", "", 2, "Kopf liste"},
      {"%EXEC%\\TABRINO\\header.oli", "[Eingebundene Datei fehlt: %EXEC%\\TABRINO\\header.oli]", 1, ""},
      {"%EXEC%\\TABRINO\\KOPF.OLI", "[Eingebundene Datei fehlt: %EXEC%\\TABRINO\\KOPF.OLI]", 1, ""},
      {"%PROJ%HEADER.OLI", "[Eingebundene Datei fehlt: %PROJ%HEADER.OLI]", 1, ""},
  };
  for (const auto& c : cases) {
    const Document doc =
        read_list(d.file("liste.oli", std::string("\n#INCLUDE\n") + c.include + "\nText\n"), d.path + "/liste");
    std::string notices;
    for (const Block& b : doc.blocks)
      if (b.kind == BlockKind::Notice) notices += b.lines.empty() ? "" : b.lines[0];
    EXPECT_EQ(notices, c.notice) << c.include;
    EXPECT_EQ(doc.files.size(), c.files) << c.include;
    const bool damaged = c.notice.rfind("[Seitenkopf", 0) == 0;
    EXPECT_EQ(doc.missing, !c.notice.empty() && !damaged ? std::vector<std::string>{c.include} : std::vector<std::string>{})
        << c.include;
    EXPECT_EQ(doc.damaged, damaged ? std::vector<std::string>{d.path + "/KESTRAVO/HEADER.OLI"} : std::vector<std::string>{})
        << c.include;
    EXPECT_EQ(doc.page_head, c.head) << c.include;
  }
  ::unsetenv("EXEC");
}

// The installed list header and page mask empty, cut or with a byte
// changed: the pages keep the head "Projekt ... | Position ... | date" and
// the frame, the built-in ones standing in, and the list and the document
// name the damaged file. The installed files themselves are no damage.
TEST(OliRead, ADamagedListHeaderOrPageMaskGivesWayToTheBuiltInOnesAndIsNamed) {
  List_Folder d;
  ASSERT_FALSE(d.path.empty());
  ASSERT_EQ(::mkdir((d.path + "/STELVO").c_str(), 0700), 0);
  ::setenv("EXEC", d.path.c_str(), 1);
  const std::string header = zktest::read_file(std::string(ZK_SOURCE_DIR) + "/data/exec/STELVO/HEADER.OLI");
  const std::string mask = zktest::read_file(std::string(ZK_SOURCE_DIR) + "/data/program/symbols/ROFAMASK.OLI");
  const auto changed = [](std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const std::string list = "\n#INCLUDE\n%EXEC%\\STELVO\\HEADER.OLI\n#LIBMASK\n" + d.path +
                           "/MASKE.OLI\n#SHOWPARA\n0\n7\n-1\n Text\n#END_OF_TEXT\n";
  const std::string folder = d.path.substr(d.path.rfind('/') + 1);
  const struct {
    const char* what;
    std::string header, mask;
    bool headerDamaged, maskDamaged;
  } cases[] = {
      {"the installed files", header, mask, false, false},
      {"an empty header", "", mask, true, false},
      {"a header cut in its first line", header.substr(0, 20), mask, true, false},
      {"a header cut inside a field", header.substr(0, header.find("%DATUM%") + 4), mask, true, false},
      {"a flipped byte in the head's key", changed(header, "#ZPAGEHEAD", "#ZPAGEHEAF"), mask, true, false},
      {"a flipped byte in a field", changed(header, "%PROJEKT%", "%PROJEKU%"), mask, true, false},
      {"a header cut after a whole field", header.substr(0, header.find("|%DATUM%")), mask, true, false},
      {"an empty mask", header, "", false, true},
      {"a mask cut after its window", header, mask.substr(0, mask.find(" 51 ")), false, true},
      {"a mask cut after its first edge", header, mask.substr(0, mask.find(" 1 19.4 1.6")), false, true},
      {"a flipped byte in the mask's key", header, changed(mask, "#SHOWGRAFIC", "#SHOWGRAFIX"), false, true},
      // a byte changed inside the mask's records, each still a line of numbers
      {"an edge's code changed", header, changed(mask, " 1 19.4 1.6", " 4 19.4 1.6"), false, true},
      {"an edge's code no number", header, changed(mask, " 1 19.4 1.6", " l 19.4 1.6"), false, true},
      {"an edge's number broken", header, changed(mask, "1.6 1.6\n-1", "1.6 ..6\n-1"), false, true},
      {"an edge outside the window", header, changed(mask, " 1 19.4 28.1", " 1 99.4 28.1"), false, true},
      {"two edges run together", header, changed(mask, "19.4 1.6\n", "19.4 1.6 "), false, true},
      {"a colour out of range", header, changed(mask, " 51 110", " 51 910"), false, true},
      {"the colour's code changed", header, changed(mask, " 51 110", " 52 110"), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    d.file("STELVO/HEADER.OLI", c.header);
    d.file("MASKE.OLI", c.mask);
    const Document doc = read_list(d.file("liste.oli", list), d.path + "/liste");
    EXPECT_EQ(doc.page_head.rfind("Projekt " + folder + "|Position liste|", 0), 0u) << doc.page_head;
    ASSERT_TRUE(doc.mask);
    size_t frameLines = 0;
    for (const Block& b : doc.mask->blocks)
      if (b.kind == BlockKind::Graphic)
        for (const GrRecord& r : b.graphic.records) frameLines += r.code == 1;
    EXPECT_EQ(frameLines, 4u) << "the page frame";
    std::vector<std::string> damaged;
    if (c.headerDamaged) damaged.push_back(d.path + "/STELVO/HEADER.OLI");
    if (c.maskDamaged) damaged.push_back(d.path + "/MASKE.OLI");
    EXPECT_EQ(doc.damaged, damaged);
    std::string notices;
    for (const Block& b : doc.blocks)
      if (b.kind == BlockKind::Notice) notices += b.lines.empty() ? "" : b.lines[0];
    EXPECT_EQ(notices.find("Seitenkopf fehlerhaft") != std::string::npos, c.headerDamaged) << notices;
    EXPECT_EQ(notices.find("Seitenmaske fehlerhaft") != std::string::npos, c.maskDamaged) << notices;
  }
  ::unsetenv("EXEC");
}

// The page head of the program's list header stands over every page of the
// print with its fields filled: the project's folder, the position (the
// object) and the date.
TEST(OliPages, ThePageHeadStandsOverEveryPrintedPage) {
  List_Folder d;
  ASSERT_FALSE(d.path.empty());
  ASSERT_EQ(::mkdir((d.path + "/Stuetzmauer").c_str(), 0700), 0);
  std::string rows;
  for (int i = 0; i < 100; ++i) rows += "#SHOWPARA\n0\n7\n-1\n Zeile " + std::to_string(i) + "\n#END_OF_TEXT\n";
  const Document doc = read_list_text("#ZPAGEHEAD Projekt %PROJEKT%|Position %POSITION%|%DATUM%\n" + rows,
                                      d.path + "/Stuetzmauer/WAND1");
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ASSERT_NE(localtime_r(&now, &local), nullptr);
  char date[40];
  std::snprintf(date, sizeof date, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  EXPECT_EQ(doc.page_head, std::string("Projekt Stuetzmauer|Position WAND1|") + date);
  const Layout lay = layout(doc);
  ASSERT_GE(lay.pages.size(), 2u);
  const std::string pdf = d.path + "/liste.pdf";
  std::string why;
  ASSERT_TRUE(print_pdf({PrintList{"Liste", &doc, &lay}}, nullptr, pdf, &why)) << why;
  for (int p = 1; p <= static_cast<int>(lay.pages.size()); ++p) {
    const std::string page = zktest::pdf_text(pdf, p, p);
    const size_t head = page.find("Projekt Stuetzmauer");
    EXPECT_NE(head, std::string::npos) << page;
    EXPECT_NE(page.find("Position WAND1"), std::string::npos) << page;
    EXPECT_NE(page.find(date), std::string::npos) << page;
    EXPECT_LT(head, page.find("Zeile")) << "the head stands above the text";
  }
}

// The texts of the page that a table continues on, in order.
std::vector<std::string> page_texts(const Page& page) {
  std::vector<std::string> texts;
  for (const auto& it : page.items)
    if (it.kind == ItemKind::Text) texts.push_back(plain_text(it.text));
  return texts;
}

// A table that runs onto the next page says there what it continues: the
// heading and member its writer names ("#CONTINUED", layout directives may
// stand between), or its own titles, the first with "(Fortsetzung)", a
// title wrapped over two lines (a long result-set name) whole. The first
// page shows neither addition.
TEST(OliPages, AContinuedTableSaysWhatItContinues) {
  std::string rows;
  for (int i = 1; i <= 80; ++i) rows += " " + std::to_string(1000 + i) + "      1.00\n";
  const std::string head = "1 1 -1 -1 0\n   Nr      Wert\n         [kN]\n" + rows + "#END_OF_TEXT\n";
  const struct {
    std::string text;
    std::vector<std::string> continued;  // the first lines of page 2
  } cases[] = {
      {"#CONTINUED\n Zu verlegende Bewehrung, Stab 1 (L = 4.100 m)\n#SETFLAGS\n640\n#SHOWTABLE\n 0 0 0\n" + head,
       {"Zu verlegende Bewehrung, Stab 1 (L = 4.100 m) (Fortsetzung)", "  Nr      Wert"}},
      {"#SHOWTABLE\n 1 2 0\n Schnittgroessen\n Kombination 3: Eigengewicht und\n Verkehr\n" + head,
       {"Schnittgroessen (Fortsetzung)", "Kombination 3: Eigengewicht und", "Verkehr", "  Nr      Wert"}},
      // A table with neither: the section its last heading opened, also
      // across a paragraph between the two.
      {"#SHOWPARA\n0\n4\n-1\n 3.1 Erddruckordinaten\n#END_OF_TEXT\n#SHOWPARA\n0\n7\n-1\n Text\n#END_OF_TEXT\n"
       "#SHOWTABLE\n 0 0 0\n" + head,
       {"3.1 Erddruckordinaten (Fortsetzung)", "  Nr      Wert"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.continued[0]);
    const Layout lay = layout(read_list_text(c.text, ""));
    ASSERT_EQ(lay.pages.size(), 2u);
    const std::vector<std::string> first = page_texts(lay.pages[0]), second = page_texts(lay.pages[1]);
    ASSERT_GE(second.size(), c.continued.size());
    EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + long(c.continued.size())), c.continued);
    for (const std::string& t : first) EXPECT_EQ(t.find("Fortsetzung"), std::string::npos) << t;
  }
  // Rows of a member (under a subheading set in bold) go on under it; the
  // extreme lines after the last member stand under none.
  std::string members = " \xCE" "bStab 3\xCEr\n" + rows + " \xCE" "bStab 6\xCEr\n";
  for (int i = 1; i <= 30; ++i) members += " " + std::to_string(2000 + i) + "      1.00\n";
  std::string extremes;
  for (int i = 0; i < 45; ++i) extremes += " Minimum      1.00\n Maximum      1.00\n";
  const Layout member_lay =
      layout(read_list_text("#SHOWTABLE\n 0 0 0\n1 1 -1 -1 0\n   Nr      Wert\n         [kN]\n" + members + extremes +
                                "#END_OF_TEXT\n",
                            ""));
  ASSERT_GE(member_lay.pages.size(), 3u);
  const std::vector<std::string> second = page_texts(member_lay.pages[1]), last = page_texts(member_lay.pages.back());
  ASSERT_GE(second.size(), 4u);
  EXPECT_EQ(second[2], "Stab 3") << second[3];
  ASSERT_GE(last.size(), 3u);
  EXPECT_EQ(last[2].rfind("Minimum", 0), 0u) << last[2];
  // Content between the line and the table ends what it names.
  const Layout lay = layout(read_list_text("#CONTINUED\n Alt\n#SHOWPARA\n0\n7\n-1\n Text\n#END_OF_TEXT\n"
                                           "#SHOWTABLE\n 0 0 0\n" + head, ""));
  ASSERT_EQ(lay.pages.size(), 2u);
  EXPECT_EQ(page_texts(lay.pages[1]).front(), "  Nr      Wert");
}

// A canvas that keeps the texts drawn on it, each 0.2 cm a character at
// 10 units a cm.
class Texts : public Canvas {
 public:
  struct Text {
    double x, width;
    std::string text;
  };
  std::vector<Text> texts;
  void bounds(double* x0, double* y0, double* x1, double* y1) const override {
    *x0 = *y0 = -1e6;
    *x1 = *y1 = 1e6;
  }
  void clip(double, double, double, double) override {}
  void unclip() override {}
  void colour(int) override {}
  void line(double, double, double, double, int, int) override {}
  void frame(double, double, double, double) override {}
  void circle(double, double, double) override {}
  void polygon(const std::vector<std::pair<double, double>>&, const CanvasFill&) override {}
  void rect(double, double, double, double, const CanvasFill&) override {}
  void font(int) override {}
  double text_width(const char* t, int length) override {
    return 2.0 * static_cast<double>(length < 0 ? std::strlen(t) : static_cast<size_t>(length));
  }
  void text(double x, double, const char* t, int length) override {
    const std::string s = length < 0 ? std::string(t) : std::string(t, size_t(length));
    texts.push_back({x, text_width(s.c_str(), -1), s});
  }
  void box_text(double, double, double, double, const char*, int) override {}
  void turned_text(double, double, const char*, double, double) override {}
  void turned_box_text(double, double, double, double, const char*, double, double, int) override {}
};

// The page head shows the file system's names (UTF-8) in the code page:
// "Stützmauer" and "MAUER_Süd" read as written (the literals here are
// CP850). A project name too long for its part is cut with "...", so that
// it never runs into "Position": on 17 cm at 0.2 cm a character the date
// (10 characters, 2 cm) stands right, "Position MAUER_Süd" (18, 3.6 cm)
// centred from 6.7 cm, so the project's part ends 0.3 cm before that.
TEST(OliPages, ThePageHeadShowsTheNamesAndNeverOverlaps) {
  List_Folder d;
  ASSERT_FALSE(d.path.empty());
  const std::string folder = "St\xC3\xBCtzmauer", position = "MAUER_S\xC3\xBC" "d";
  ASSERT_EQ(::mkdir((d.path + "/" + folder).c_str(), 0700), 0);
  const std::string head = "#ZPAGEHEAD Projekt %PROJEKT%|Position %POSITION%|%DATUM%\n";
  const Document doc = read_list_text(head + "#SHOWPARA\n0\n7\n-1\n Zeile\n#END_OF_TEXT\n", d.path + "/" + folder + "/" + position);
  EXPECT_EQ(doc.page_head.substr(0, doc.page_head.rfind('|')), "Projekt Stützmauer|Position MAUER_Süd");

  const std::string long_name = "Stuetzmauer am Hang der neuen Umgehungsstrasse Abschnitt Nord";
  ASSERT_EQ(::mkdir((d.path + "/" + long_name).c_str(), 0700), 0);
  const Document wide = read_list_text(head + "#SHOWPARA\n0\n7\n-1\n Zeile\n#END_OF_TEXT\n",
                                       d.path + "/" + long_name + "/" + position);
  Texts canvas;
  const Layout lay = layout(wide);
  draw_page(canvas, wide, lay.pages[0], 0, 0, 10.0);
  std::vector<Texts::Text> parts;
  for (const auto& t : canvas.texts)
    if (t.text.rfind("Projekt", 0) == 0 || t.text.rfind("Position", 0) == 0 || t.text.find('.') == 2) parts.push_back(t);
  ASSERT_EQ(parts.size(), 3u);
  std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  EXPECT_EQ(parts[1].text, "Position MAUER_Süd");
  EXPECT_DOUBLE_EQ(parts[1].x, 20 + 85 - 18);  // text area from 2 cm, its middle 8.5 cm further, half of 3.6 cm back
  EXPECT_LE(parts[0].x + parts[0].width, parts[1].x - 3);
  EXPECT_EQ(parts[0].text.rfind("Projekt Stuetzmauer am Hang", 0), 0u) << parts[0].text;
  EXPECT_EQ(parts[0].text.substr(parts[0].text.size() - 3), "...");
  EXPECT_LE(parts[1].x + parts[1].width, parts[2].x - 3);
  EXPECT_DOUBLE_EQ(parts[2].x + parts[2].width, 20 + 170);
}

// A table wider than the text (145 columns in 17 cm: a pitch of 0.117 cm
// for 0.2) is set closer; its glyphs, the fixed font's own made smaller,
// stand centred in their cells as at full pitch, so the words read whole
// from the PDF ("Stelle", "15.279"; narrow glyphs of a proportional face at
// their cells' left edges read "St el l e", "15. 279"). A table that runs
// onto the next page repeats there its title and its member above the
// column head.
TEST(OliPages, ACloserTablePrintsWholeWordsAndRepeatsItsTitlesOnTheNextPage) {
  List_Folder d;
  ASSERT_FALSE(d.path.empty());
  std::string rows;
  for (int r = 0; r < 150; ++r) {
    rows += " Stelle 15.279";
    for (int c = 0; c < 12; ++c) rows += "   1234.567";
    rows += "\n";
  }
  const Document doc = read_list_text("#SHOWTABLE\n 1 1 0\n Schnittkraefte\n Stab 2 Wand\n1 1 -1 -1 2\n 5.0\n"
                                      " Ort    Wert\n -      kN\n" + rows + "#END_OF_TEXT\n",
                                      d.path + "/WAND1");
  const Layout lay = layout(doc);
  ASSERT_GE(lay.pages.size(), 2u);
  const std::string pdf = d.path + "/liste.pdf";
  std::string why;
  ASSERT_TRUE(print_pdf({PrintList{"Liste", &doc, &lay}}, nullptr, pdf, &why)) << why;
  std::filesystem::copy_file(pdf, zktest::screenshot_path("oliview", "enge_tabelle.pdf"));
  for (int p = 1; p <= 2; ++p) {
    const std::string page = zktest::pdf_text(pdf, p, p);
    EXPECT_NE(page.find("Stelle 15.279"), std::string::npos) << page.substr(0, 2000);
    const size_t title = page.find("Schnittkr"), member = page.find("Stab 2 Wand"), head = page.find("Ort");
    ASSERT_NE(title, std::string::npos) << p;
    ASSERT_NE(member, std::string::npos) << p;
    ASSERT_NE(head, std::string::npos) << p;
    EXPECT_LT(title, member) << p;
    EXPECT_LT(member, head) << p;
    EXPECT_LT(head, page.find("Stelle")) << p;
  }
}

// A unit's square or cube reads the same in every list: a raised 2 or 3
// standing alone (a table head's unit may leave the raise on over the
// blanks to its next cell) prints as the character, as the character
// written itself does.
TEST(OliPages, ARaisedSquareOrCubePrintsAsTheCharacter) {
  List_Folder d;
  ASSERT_FALSE(d.path.empty());
  const Document doc = read_list_text(
      "#SHOWPARA\n0\n7\n-1\n"
      " A = 1.50 cm\xCE/2\xCEr, B = 2.50 cm\xFD/m, \xCE" "b\xCE/2\xCEr fett, V = 3 m\xCE/3\xCEr, \xCErkN/m\xCE/2   \xCErmm\n"
      "#END_OF_TEXT\n",
      d.path + "/WAND1");
  const Layout lay = layout(doc);
  const std::string pdf = d.path + "/liste.pdf";
  std::string why;
  ASSERT_TRUE(print_pdf({PrintList{"Liste", &doc, &lay}}, nullptr, pdf, &why)) << why;
  const std::string page = zktest::pdf_text(pdf, 1, 1);
  EXPECT_NE(page.find("A = 1.50 cm\xC2\xB2, B = 2.50 cm\xC2\xB2/m, \xC2\xB2 fett, V = 3 m\xC2\xB3, kN/m\xC2\xB2 "),
            std::string::npos)
      << page;
}

// The title page wraps what is wider than the text area: a line naming a
// file at its end and a title of one long word keep every character on the
// page (pdftotext gives the wrapped pieces as lines of their own).
TEST(OliPages, TheTitlePageWrapsWhatIsWiderThanThePage) {
  List_Folder d;
  ASSERT_FALSE(d.path.empty());
  const Document doc = read_list_text("#SHOWPARA\n0\n7\n-1\n Text\n#END_OF_TEXT\n", d.path + "/WAND1");
  const Layout lay = layout(doc);
  TitlePage title;
  title.title = "Bericht WAND_Achse_12_bis_Achse_27_Bauabschnitt_Nord_Sued_Teil_2_und_Anschluss_Ende";
  title.lines.push_back("Ergebnisliste der inneren Standsicherheit und Bemessung: eingebundene Datei fehlerhaft, "
                        "ersetzt durch die eingebaute (%EXEC%\\STELVO\\HEADER.OLI)");
  const std::string pdf = d.path + "/liste.pdf";
  std::string why;
  ASSERT_TRUE(print_pdf({PrintList{"Liste", &doc, &lay}}, &title, pdf, &why)) << why;
  std::string page = zktest::pdf_text(pdf, 1, 1);
  page.erase(std::remove_if(page.begin(), page.end(), [](char c) { return c == '\n' || c == ' '; }), page.end());
  for (const std::string& whole : {title.title, title.lines[0]}) {
    std::string joined = whole;
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    EXPECT_NE(page.find(joined), std::string::npos) << page;
  }
}

TEST(OliHostile, IncludesAndSymbolsAreRegularFilesInsideTheirPlace) {
  List_Folder d;
  ASSERT_FALSE(d.path.empty());
  ASSERT_EQ(::mkdir((d.path + "/symbols").c_str(), 0700), 0);
  ASSERT_EQ(::mkfifo((d.path + "/symbols/ROHR.OCM").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((d.path + "/rohr.oli").c_str(), 0600), 0);
  d.file("geheim.ocm", " 1 0 0 1 1\n-1\n");
  ::setenv("ZK_OLI_SYMBOLS", (d.path + "/symbols").c_str(), 1);
  const char* refused[] = {"%FONT%\\ROHR.OCM", "%FONT%\\..\\geheim.ocm", "%FONT%\\a\\..\\..\\geheim.ocm",
                           "/etc/passwd", "%FONT%\\C:\\geheim.ocm", "C:geheim.ocm"};
  std::string text = "#INCLUDE\n%PROJ%rohr.oli\n#INCLUDE\n/dev/zero\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n";
  for (const char* name : refused) text += std::string(" 27 1.0 1.0 ") + name + "\n";
  text += " -1\n";
  Document doc = read_list(d.file("liste.oli", text), d.path + "/");
  ::unsetenv("ZK_OLI_SYMBOLS");
  std::string page = render_text(doc, layout(doc));
  EXPECT_NE(page.find("[Eingebundene Datei ist keine Datei: %PROJ%rohr.oli]"), std::string::npos) << page;
  EXPECT_NE(page.find("[Eingebundene Datei ist keine Datei: /dev/zero]"), std::string::npos) << page;
  EXPECT_NE(page.find("[Symbol ist keine Datei, übergangen: %FONT%\\ROHR.OCM]"), std::string::npos) << page;
  for (size_t k = 1; k < std::size(refused); ++k)
    EXPECT_NE(page.find(std::string("[Symbol außerhalb des Symbolverzeichnisses übergangen: ") + refused[k] + "]"),
              std::string::npos)
        << refused[k] << "\n" << page;
  const Block* graphic = nullptr;
  for (const auto& b : doc.blocks)
    if (b.kind == BlockKind::Graphic) graphic = &b;
  ASSERT_NE(graphic, nullptr);
  for (const auto& r : graphic->graphic.records) EXPECT_FALSE(r.symbol_found) << r.text;
}

// The bytes of one list with all its includes are bounded (64 MiB): the
// include that passes the bound is read up to it and a line says so, the
// includes after it are not read.
TEST(OliHostile, IncludedBytesOfOneListAreBounded) {
  List_Folder d;
  ASSERT_FALSE(d.path.empty());
  std::string chunk(1u << 20, 'x');
  chunk.back() = '\n';
  std::string eight;
  for (int k = 0; k < 8; ++k) eight += chunk;  // 8 MiB of lines outside any block
  d.file("gross.oli", eight);
  std::string text;
  for (int k = 0; k < 10; ++k) text += "#INCLUDE\n%PROJ%gross.oli\n";
  text += "#SHOWTEXT\n Ende\n#END_OF_TEXT\n";
  Document doc = read_list(d.file("liste.oli", text), d.path + "/");
  // the list itself, then 7 includes whole and the 8th up to the bound
  EXPECT_EQ(doc.files.size(), 9u);
  std::string page = render_text(doc, layout(doc));
  EXPECT_NE(page.find("[Liste zu groß, der Rest ist übergangen: %PROJ%gross.oli]"), std::string::npos);
  EXPECT_NE(page.find("[Liste zu groß, übergangen: %PROJ%gross.oli]"), std::string::npos);
  EXPECT_NE(page.find("Ende"), std::string::npos);
}

// ---- Viewer and printer --------------------------------------------------------------------

class OliScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    pxFgc(Nearest_RGB_Color(90, 120, 150));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
  void TearDown() override {
    zktest::close_headless_screen();
  }
  static void script(const std::string& text) { zktest::load_script(text); }
  static std::vector<unsigned> png(const std::string& path) {
    int w = 0, h = 0;
    std::vector<unsigned> rgb;
    EXPECT_TRUE(zw::read_png(path, w, h, rgb)) << path;
    return rgb;
  }
};

// A graphic drawn onto a page at 20 pixels to the centimetre: the page's text
// area begins at (40, 40); a window of 10 x 5 units is 200 x 100 pixels.
TEST_F(OliScreen, GraphicRecordsAreDrawnInTheirWindow) {
  struct Case {
    const char* window;
    int box_y0, box_y1;  // rows of the box from y = 1 to y = 2
  } cases[] = {{"0 10 0 5", 100, 120}, {"0 10 5 0", 60, 80}};
  for (const auto& c : cases) {
    std::string text = std::string("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n") + c.window +
                       "\n61\n50 255 0 0\n59\n20 3\n60\n24 1 1 3 2\n"
                       "1 5 1 9 1\n30\n51 0 0 255\n1 5 3 9 3\n31\n1 5 4 9 4\n"
                       "14 90 0\n3 4 2 \xAEHoch\xAF\n-1\n";
    Document doc = read_list_text(text, "");
    Layout lay = layout(doc);
    ASSERT_EQ(lay.pages[0].items.size(), 1u);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 499, 399);
    draw_page(doc, lay.pages[0], 0, 0, 20.0);
    const auto& px = zw::frame_pixels();
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * NPIXEL_X + x]; };
    EXPECT_EQ(at(80, (c.box_y0 + c.box_y1) / 2), 0xFF0000u) << c.window;       // colour form of the fill
    EXPECT_EQ(at(80, c.box_y0 - 3), 0xFFFFFFu) << c.window;
    int y1 = c.box_y0 == 100 ? 120 : 60, y3 = c.box_y0 == 100 ? 80 : 100, y4 = c.box_y0 == 100 ? 60 : 120;
    EXPECT_EQ(at(180, y1), 0x000000u) << c.window;                              // a black line at y = 1
    EXPECT_EQ(at(180, y3), 0x0000FFu) << c.window;                              // the group's blue line
    EXPECT_EQ(at(180, y4), 0x000000u) << c.window;                              // black again after the group
    // the turned text runs upwards from its point (x = 4 at pixel 120)
    int bx0 = 1000, bx1 = -1, by0 = 1000, by1 = -1;
    for (int y = 0; y < 400; ++y)
      for (int x = 102; x < 138; ++x)
        if (at(x, y) != 0xFFFFFFu) {
          bx0 = std::min(bx0, x), bx1 = std::max(bx1, x);
          by0 = std::min(by0, y), by1 = std::max(by1, y);
        }
    ASSERT_GE(bx1, 0) << c.window;
    EXPECT_GT(by1 - by0, 2 * (bx1 - bx0)) << c.window;
    EXPECT_LE(by1, (c.box_y0 == 100 ? 100 : 80) + 2) << c.window;  // above the point y = 2
  }
}

// The visualiser's value bands fill in light tones (its fill indices 1, 2
// and 5: grey, negative, positive) or hatched (3, 4), never in the dark
// palette colours of those indices: a black line drawn under a band stays
// visible through the hatching, and the light tones are lighter than mid grey.
TEST_F(OliScreen, ValueBandsOfAResultPictureFillLightOrHatched) {
  struct Case {
    int index;
    bool hatched;
  } cases[] = {{1, false}, {2, false}, {5, false}, {3, true}, {4, true}};
  for (const auto& c : cases) {
    // A window of 10 x 5 units, 200 x 100 pixels from (40, 40); a black
    // line at y = 2.5 across, then the band over all of it.
    const std::string text = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n1 0 2.5 10 2.5\n52\n62 " +
                             std::to_string(c.index) + "\n18 4 0 0 10 0 10 5 0 5\n53\n-1\n";
    Document doc = read_list_text(text, "");
    Layout lay = layout(doc);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 499, 399);
    draw_page(doc, lay.pages[0], 0, 0, 20.0);
    const auto& px = zw::frame_pixels();
    size_t dark = 0, light = 0, total = 0;
    for (int y = 50; y < 130; ++y)
      for (int x = 50; x < 230; ++x) {
        if (y >= 88 && y <= 92) continue;  // the line
        const unsigned v = px[static_cast<size_t>(y) * NPIXEL_X + x];
        const int sum = int(v >> 16) + int((v >> 8) & 0xFF) + int(v & 0xFF);
        ++total;
        if (sum < 3 * 64) ++dark;
        if (sum > 3 * 180) ++light;
      }
    if (c.hatched) {
      EXPECT_LT(dark, total / 4) << c.index;  // lines with room between them
      EXPECT_GT(dark, total / 40) << c.index;
    } else {
      EXPECT_EQ(light, total) << c.index;
    }
    bool line_shows = false;
    for (int x = 50; x < 230; ++x)
      for (int y = 88; y <= 92; ++y) line_shows = line_shows || px[static_cast<size_t>(y) * NPIXEL_X + x] == 0u;
    EXPECT_EQ(line_shows, c.hatched) << c.index;  // a light tone covers, a hatching shows through
  }
}

// Lines and shapes far beyond the page are cut to the view before they are
// drawn: 100000 lines across 200 km of the block draw in no time, and a
// filled square larger than everything fills the picture's box (10 cm x 5 cm
// from (40, 40)) and its edge of 0.1 cm, and nothing beyond.
TEST_F(OliScreen, HugeCoordinatesAreCutToTheView) {
  std::string text = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n";
  for (int k = 0; k < 100000; ++k) text += "1 -99999 -99999 99999 99999\n";
  text += "50 0 200 0\n18 4 -99999 -99999 99999 -99999 99999 99999 -99999 99999\n24 -99999 -99999 99999 99999\n-1\n";
  Document doc = read_list_text(text, "");
  Layout lay = layout(doc);
  unsigned outside = zw::frame_pixels()[500 * NPIXEL_X + 600];
  pxView(0, 0, 499, 399);
  pxFgc(WHITE_CI);
  pxRect(0, 0, 499, 399);
  draw_page(doc, lay.pages[0], 0, 0, 20.0);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  EXPECT_EQ(zw::frame_pixels()[141 * NPIXEL_X + 241], 0x00C800u);
  EXPECT_EQ(zw::frame_pixels()[142 * NPIXEL_X + 239], 0xFFFFFFu);  // below the box's edge
  EXPECT_EQ(zw::frame_pixels()[300 * NPIXEL_X + 450], 0xFFFFFFu);
  EXPECT_EQ(zw::frame_pixels()[500 * NPIXEL_X + 600], outside);  // nothing beyond the view
}

// The size of a picture on the page from its head: list centimetres (mode
// -1); the visualiser's paper as its dot count at 300 dpi divided by 8 (50
// cm2: 87187; 40 cm x 28 cm: 1952999) with the window's shape, or as a scale
// (mode -3, value 0.02: 2 cm a unit); other modes fill the text width. Wider
// than the text area (17 cm) is made smaller.
TEST(OliRead, TheHeadGivesThePictureSize) {
  const struct {
    const char* head;  // mode line, window line and value line
    double width, height;
  } cases[] = {
      {"-1\n0 10 0 5", 10, 5},
      {"87187\n0 10 0 5", 10, 5},
      {"87187\n0 20 0 5", 14.1421, 3.5355},
      {"-999 3\n-3\n0 4 3 0\n0.02", 8, 6},
      {"1952999\n0 40 28 0", 17, 11.9},
      {"1\n0 10 0 5", 17, 8.5},
  };
  for (const auto& c : cases) {
    const Document doc = read_list_text(std::string("#SHOWGRAFIC\n0 0 0\n0 0 0\n") + c.head + "\n1 0 0 1 1\n-1\n", "");
    ASSERT_EQ(doc.blocks.size(), 1u) << c.head;
    ASSERT_EQ(doc.blocks[0].kind, BlockKind::Graphic) << c.head;
    EXPECT_NEAR(doc.blocks[0].graphic.width_cm, c.width, 1e-3) << c.head;
    EXPECT_NEAR(doc.blocks[0].graphic.height_cm, c.height, 1e-3) << c.head;
  }
}

// A picture of the visualiser is drawn inside the box the page gives it: its
// head gives the window in model units (10 x 5) and the paper's area as the
// dot count at 300 dpi divided by 8, 87187 for 50 cm2 (10 cm x 5 cm, 400 x
// 200 pixels at 40 pixels to the centimetre). A red area far larger than the
// window fills the box and reaches 0.1 cm (4 pixels) past it, half of the
// room before the text below, which stays readable.
TEST_F(OliScreen, APictureStaysInsideItsBox) {
  const std::string text =
      "\n#SETFLAGS\n4103\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n87187\n0 10 0 5\n8 1\n15 0.9\n"
      "61\n50 255 0 0\n59\n20 3\n60\n24 -30 -30 40 40\n-1\n\n#SETFLAGS\n4097\n\n"
      "#SHOWPARA\n0x0\n7\n-1\n Text unter dem Bild\n#END_OF_TEXT\n0x0\n-1\n";
  Document doc = read_list_text(text, "");
  Layout lay = layout(doc);
  ASSERT_EQ(lay.pages.size(), 1u);
  const Item* box = nullptr;
  const Item* after = nullptr;
  for (const Item& it : lay.pages[0].items) {
    if (it.kind == ItemKind::Graphic) box = &it;
    if (it.kind == ItemKind::Text && box && it.text.find("Text unter") != std::string::npos) after = &it;
  }
  ASSERT_TRUE(box && after);
  EXPECT_NEAR(box->w_cm, 10, 0.01);
  EXPECT_NEAR(box->h_cm, 5, 0.01);
  pxFgc(WHITE_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  draw_page(doc, lay.pages[0], 0, 0, 40.0);
  const auto& px = zw::frame_pixels();
  // The box in pixels: the text area begins 2 cm from the page's corner.
  auto pixels = [](double cm) { return static_cast<int>(std::lround(cm * 40)); };
  const int x0 = pixels(kLeftCm + box->x_cm), y0 = pixels(kTopCm + box->y_cm);
  const int w = pixels(box->w_cm), h = pixels(box->h_cm);
  size_t inside = 0, edge = 0, outside = 0, letters = 0;
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 0; x < NPIXEL_X; ++x) {
      const unsigned c = px[static_cast<size_t>(y) * NPIXEL_X + x];
      const bool in = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
      const bool near = x >= x0 - 4 && x < x0 + w + 4 && y >= y0 - 4 && y < y0 + h + 4;
      if (c == 0xFF0000u) ++(in ? inside : near ? edge : outside);
      if (c == 0x000000u && y >= y0 + h + 4) ++letters;
    }
  EXPECT_EQ(inside, static_cast<size_t>(w) * static_cast<size_t>(h));  // the window fills its box
  EXPECT_EQ(edge, static_cast<size_t>(w + 8) * static_cast<size_t>(h + 8) - static_cast<size_t>(w) * static_cast<size_t>(h));
  EXPECT_EQ(outside, 0u);
  EXPECT_GE(after->y_cm, box->y_cm + box->h_cm + 0.2 - 1e-9);
  EXPECT_GT(letters, 40u);  // the text below the box
}

// A picture block as the visualiser writes it: flag blocks around it, the
// option word, mode -3 with its value line, level and colour tables, an
// alternative section and an embedded picture file.
TEST(OliRead, VisualiserPictureBlock) {
  const char* text =
      "\n#SETFLAGS\n6153\n\n#SHOWGRAFIC\n1 0 0\n Rahmen\n0 0 0\n-999 3\n-3\n0 400 300 0\n0.02\n"
      "47 2\n0\n1\n57 3 2\n255 0 0\n0 0 255\n8 1\n15 0.9\n"
      "61\n4 2\n62 5\n59\n44 100\n4 3\n60\n1 0 0 400 300\n"
      "75 4096 10 20 \xAE.bmp\xAF\n{\n424d00\n}\n"
      "35 100 100 20 0 HINGE\n34 5 5 Okay_Box\n-1\n\n#SETFLAGS\n4097\n\n";
  Document doc = read_list_text(text, "");
  ASSERT_EQ(doc.blocks.size(), 1u);
  EXPECT_EQ(doc.set_flags, (std::vector<int>{6153, 4097}));
  const Graphic& g = doc.blocks[0].graphic;
  EXPECT_EQ(g.mode, -3);
  EXPECT_DOUBLE_EQ(g.y0, 300);
  EXPECT_DOUBLE_EQ(g.y1, 0);
  std::vector<int> codes;
  for (const auto& r : g.records) codes.push_back(r.code);
  EXPECT_EQ(codes, (std::vector<int>{47, 57, 8, 15, 61, 4, 62, 59, 44, 4, 60, 1, 75, 35, 34}));
  EXPECT_EQ(g.records[12].text, ".bmp");
  EXPECT_EQ(g.records[13].text, "HINGE");
  EXPECT_EQ(g.records[14].text, "Okay_Box");
  EXPECT_DOUBLE_EQ(g.width_cm, kTextWidthCm);  // fitted to the text area, its shape kept
  EXPECT_DOUBLE_EQ(g.height_cm, kTextWidthCm * 300 / 400);
}

TEST(OliRead, SymbolFilesAreReadFromTheSymbolDirectory) {
  ::setenv("ZK_OLI_SYMBOLS", (dir() + "/symbols").c_str(), 1);
  Document doc = read_list_text(
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n 27 5.0 2.0 %FONT%\\PFEIL.OCM\n 27 1.0 1.0 %FONT%\\FEHLT.OCM\n -1\n", "");
  ::unsetenv("ZK_OLI_SYMBOLS");
  ASSERT_EQ(doc.blocks.size(), 1u);
  const auto& r = doc.blocks[0].graphic.records;
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].text, "%FONT%\\PFEIL.OCM");
  EXPECT_TRUE(r[0].symbol_found);
  ASSERT_EQ(r[0].symbol.size(), 2u);  // its records up to the end line; its own symbol record is not followed
  EXPECT_EQ(r[0].symbol[1].v, (std::vector<double>{0, 0, 0.5, -0.5}));
  EXPECT_FALSE(r[1].symbol_found);
}

// Damaged copies of a good list (bytes changed, lines dropped or doubled,
// the file cut short) are read, laid out, written and drawn without harm.
TEST_F(OliScreen, DamagedCopiesOfAListAreReadLaidOutAndDrawn) {
  std::string good = slurp(fixture("main.oli"));
  unsigned seed = 12345;
  auto rnd = [&](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  const char* junk[] = {"-1", "0", "99999999", "-999 65536 3", "#END_OF_TEXT", "#SHOWGRAFIC", "#SHOWTABLE", "#SHOWPARA",
                        "0x7fffffff", "1e308", "\xCE", "\xCE{", "#ZYPOS 1 1e300", "#ZRESERVE -5", "#ZMARGINS 1 -40 99",
                        "#ZMARGINS 1 nan inf", "#ZYPOS 1 nan", "#ZRESERVE nan", "#ZMARGINSCHAR 1 2000000000 -2000000000"};
  for (int round = 0; round < 400; ++round) {
    std::string text = good;
    int edits = 1 + static_cast<int>(rnd(6));
    for (int e = 0; e < edits; ++e) {
      size_t at = rnd(static_cast<unsigned>(text.size()));
      switch (rnd(4)) {
        case 0: text[at] = static_cast<char>(rnd(256)); break;
        case 1: text.insert(at, std::string("\n") + junk[rnd(sizeof junk / sizeof *junk)] + "\n"); break;
        case 2: text.erase(at, rnd(40)); break;
        default: text.resize(at); break;
      }
      if (text.empty()) text = "#";
    }
    Document doc = read_list_text(text, prefix());
    Layout lay = layout(doc);
    ASSERT_FALSE(lay.pages.empty());
    std::string out = render_text(doc, lay);
    ASSERT_EQ(out.rfind("--- Seite 1 ---\n", 0), 0u) << round;
    for (const auto& page : lay.pages)
      for (const auto& it : page.items) {
        ASSERT_GE(it.y_cm, 0.0);
        ASSERT_LE(it.y_cm, kTextHeightCm + 1e-9);
        ASSERT_GE(it.x_cm, 0.0);
      }
    for (const auto& page : lay.pages) draw_page(doc, page, 0, 0, 20.0);
  }
}

TEST_F(OliScreen, ViewerPagesScrollsAndCloses) {
  std::string first = shot("oliview-page1.png"), second = shot("oliview-page2.png"), back = shot("oliview-back.png");
  script("screenshot \"" + first + "\"\nkey PgDn\nscreenshot \"" + second + "\"\nwheel 2\nkey PgUp\nscreenshot \"" + back +
         "\"\nkey Esc\n");
  unsigned desk = zw::frame_pixels()[10 * NPIXEL_X + 2];
  EXPECT_EQ(Quick_OLI_View(prefix().c_str(), fixture("main.oli").c_str()), 0);
  EXPECT_FALSE(zw::script_active() && zw::peek_step());
  EXPECT_TRUE(has_trace("oli-view " + fixture("main.oli") + " (2 Seiten)"));
  EXPECT_TRUE(has_trace("oli-view-close " + fixture("main.oli")));
  auto p1 = png(first), p2 = png(second), p3 = png(back);
  ASSERT_EQ(p1.size(), static_cast<size_t>(NPIXEL_X * NPIXEL_Y));
  EXPECT_NE(p1, p2);
  EXPECT_EQ(p1, p3);  // page up after the wheel is back at the first page
  // black ink on the page: text and the graphic's lines
  size_t ink = 0;
  for (unsigned c : p1) ink += c == 0;
  EXPECT_GT(ink, 2000u);
  // the screen under the sheet is back
  EXPECT_EQ(zw::frame_pixels()[10 * NPIXEL_X + 2], desk);
  EXPECT_EQ(zw::frame_pixels()[300 * NPIXEL_X + 400], desk);
}

// PgDn moves by one screen: the first one still shows page 1 (a page is
// taller than the screen), the second reaches page 2; nothing is passed over.
TEST_F(OliScreen, PageDownMovesByOneScreen) {
  const std::string top = shot("oliview-pgdn-0.png"), one = shot("oliview-pgdn-1.png"),
                    two = shot("oliview-pgdn-2.png");
  script("screenshot \"" + top + "\"\nkey PgDn\nscreenshot \"" + one + "\"\nkey PgDn\nscreenshot \"" + two +
         "\"\nkey Esc\n");
  EXPECT_EQ(Quick_OLI_View(prefix().c_str(), fixture("main.oli").c_str()), 0);
  const auto p0 = png(top), p1 = png(one), p2 = png(two);
  ASSERT_EQ(p0.size(), static_cast<size_t>(NPIXEL_X * NPIXEL_Y));
  // The status line "Seite N von 2" at the sheet's bottom left, and the pages above it.
  auto part = [](const std::vector<unsigned>& p, int y0, int y1) {
    std::vector<unsigned> out;
    for (int y = y0; y < y1; ++y)
      for (int x = 8; x < 200; ++x) out.push_back(p[static_cast<size_t>(y) * NPIXEL_X + x]);
    return out;
  };
  const int status0 = NPIXEL_Y - STATUS_LINE_ROWS - 30, status1 = NPIXEL_Y - STATUS_LINE_ROWS - 6;
  EXPECT_EQ(part(p0, status0, status1), part(p1, status0, status1));
  EXPECT_NE(part(p0, status0, status1), part(p2, status0, status1));
  EXPECT_NE(part(p0, 40, status0 - 10), part(p1, 40, status0 - 10));
}

TEST_F(OliScreen, LineGraphicsAreShownAsDiagrams) {
  std::string a = shot("oliview-linien.png");
  script("screenshot \"" + a + "\"\nkey Esc\n");
  EXPECT_EQ(Quick_OLI_View("", fixture("linien.oli").c_str()), 0);
  EXPECT_TRUE(has_trace("oli-view-close"));
  size_t blue = 0, red = 0;
  for (unsigned c : png(a)) {
    blue += c == 0x0000C8u;
    red += c == 0xC80000u;
  }
  EXPECT_GT(blue, 100u);  // the first curve of each diagram
  EXPECT_GT(red, 100u);   // the second curve of the second diagram
}

TEST_F(OliScreen, ScrollBarAndCloseBox) {
  std::string a = shot("oliview-bar.png");
  // a click low in the scroll bar pages down; the close box ends the sheet
  script("click 845 560\nscreenshot \"" + a + "\"\nclick 845 12\n");
  EXPECT_EQ(Quick_OLI_View(prefix().c_str(), fixture("main.oli").c_str()), 0);
  EXPECT_TRUE(has_trace("oli-view-close"));
  std::string b = shot("oliview-bar-top.png");
  script("screenshot \"" + b + "\"\nkey Esc\n");
  Quick_OLI_View(prefix().c_str(), fixture("main.oli").c_str());
  EXPECT_NE(png(a), png(b));
}

TEST_F(OliScreen, HostileListIsShownAndClosed) {
  std::string a = shot("oliview-hostile.png");
  script("key End\nscreenshot \"" + a + "\"\nkey Esc\n");
  EXPECT_EQ(Quick_OLI_View((dir() + "/").c_str(), fixture("hostile.oli").c_str()), 0);
  script("key Esc\n");
  EXPECT_EQ(Quick_OLI_View("", fixture("nicht-da.oli").c_str()), -1);
  EXPECT_TRUE(has_trace("oli-view " + fixture("nicht-da.oli") + " (1 Seiten)"));
}

// The print goes beside the project as a PDF (its pages and texts are
// checked where the list writer's output is printed); here: where it lands,
// the trace, and the viewer's button. The project is a copy of the fixtures.
TEST_F(OliScreen, PrintWritesThePdfBesideTheProjectAndTracesIt) {
  const zktest::Scratch_Dir scratch("oliview-print-");
  const std::filesystem::path copy = scratch.path();
  std::filesystem::copy(dir(), copy, std::filesystem::copy_options::recursive);
  const std::string base = (copy / "WAND1").string(), list = (copy / "main.oli").string();
  ASSERT_EQ(Quick_OLI_Print(base.c_str(), list.c_str()), 0);
  const std::string out = last_print_file();
  EXPECT_EQ(out, base + "_main.pdf");
  EXPECT_EQ(slurp(out).rfind("%PDF-", 0), 0u);
  EXPECT_TRUE(has_trace("oli-print " + list + " -> " + out));
  // A list of the project ("WAND1_main") names the project once.
  std::filesystem::copy_file(list, copy / "WAND1_main.oli");
  ASSERT_EQ(Quick_OLI_Print(base.c_str(), (copy / "WAND1_main.oli").c_str()), 0);
  EXPECT_EQ(last_print_file(), base + "_main.pdf");
  EXPECT_EQ(Quick_OLI_Print("", (copy / "nicht-da.oli").c_str()), -1);
  EXPECT_EQ(last_print_file(), out);
  // the "Drucken" button of the viewer prints the same way
  std::filesystem::remove(out);
  PrintMessage("");  // the prints above left their line
  const std::string before = zktest::screenshot_path("oliview", "vor_dem_druck.png"),
                    after = zktest::screenshot_path("oliview", "nach_dem_druck.png");
  script("screenshot " + before + "\nclick 700 597\nscreenshot " + after + "\nkey Esc\n");
  Quick_OLI_View(base.c_str(), list.c_str());
  EXPECT_EQ(last_print_file(), out);
  EXPECT_TRUE(std::filesystem::exists(out));
  // "Gedruckt: ..." stands in the status strip below the viewer: the page
  // count and both buttons (rows 575 to 617 of the 635) are as before.
  const std::vector<unsigned> a = png(before), b = png(after);
  ASSERT_EQ(a.size(), b.size());
  const size_t w = NPIXEL_X;
  for (int y = 575; y < NPIXEL_Y - STATUS_LINE_ROWS; ++y)
    EXPECT_TRUE(std::equal(a.begin() + y * w, a.begin() + (y + 1) * w, b.begin() + y * w)) << "row " << y;
  EXPECT_FALSE(std::equal(a.begin() + (NPIXEL_Y - 10) * w, a.begin() + (NPIXEL_Y - 9) * w, b.begin() + (NPIXEL_Y - 10) * w));
}

// The keyboard reaches the viewer's buttons: Tab frames "Drucken", the
// space bar prints, Tab again frames "Schließen" and Enter closes.
TEST_F(OliScreen, TabReachesTheButtonsAndEnterOrSpacePressesThem) {
  const zktest::Scratch_Dir scratch("oliview-keys-");
  const std::filesystem::path copy = scratch.path();
  std::filesystem::copy(dir(), copy, std::filesystem::copy_options::recursive);
  const std::string base = (copy / "WAND1").string(), list = (copy / "main.oli").string();
  const std::string print = zktest::screenshot_path("oliview", "tab_drucken.png"),
                    close = zktest::screenshot_path("oliview", "tab_schliessen.png");
  script("key Tab\nscreenshot " + print + "\nkey Space\nkey Tab\nscreenshot " + close + "\nkey Enter\n");
  EXPECT_EQ(Quick_OLI_View(base.c_str(), list.c_str()), 0);
  EXPECT_FALSE(zw::script_active() && zw::peek_step());
  EXPECT_TRUE(has_trace("oli-print " + list + " -> " + base + "_main.pdf"));
  EXPECT_TRUE(has_trace("oli-view-close " + list));
  // The dotted frame two pixels left of each button: "Drucken" from
  // NPIXEL_X - 205, "Schließen" from NPIXEL_X - 105, in the bottom row.
  const auto a = png(print), b = png(close);
  const int y = NPIXEL_Y - 5 - STATUS_LINE_ROWS - 16;
  auto at = [&](const std::vector<unsigned>& p, int x) { return p[static_cast<size_t>(y) * NPIXEL_X + x]; };
  EXPECT_NE(at(a, NPIXEL_X - 207), at(b, NPIXEL_X - 207));
  EXPECT_NE(at(a, NPIXEL_X - 107), at(b, NPIXEL_X - 107));
  EXPECT_EQ(at(a, NPIXEL_X - 207), at(b, NPIXEL_X - 107));
}

// Names of the file system (UTF-8) stand in the viewer as the code page
// shows them: the title "Liste: <path>" of a list "Süd.oli" is as wide as
// that of "Sud.oli" ("ü" and "u" are one glyph of the same width; read as
// code-page bytes, its two bytes would be two glyphs), and the status after
// "Drucken" names the PDF in a folder "Prüfung" with its umlauts.
TEST_F(OliScreen, UmlautsOfTheListsNameAreShownInTheTitleAndTheStatus) {
  const zktest::Scratch_Dir scratch("oliview-umlaut-");
  const std::filesystem::path copy = std::filesystem::path(scratch.path()) / "Pr\xC3\xBC" "fung";
  std::filesystem::create_directory(copy);
  std::filesystem::copy(dir(), copy, std::filesystem::copy_options::recursive);
  const std::string base = (copy / "WAND1").string();
  // The rightmost white pixel of the title bar (rows 6 to 26, left of the close box).
  const auto title_end = [&](const std::string& name) {
    // The script's texts are taken as UTF-8 into the code page: the picture
    // goes into the scratch folder, whose name is plain.
    const std::string list = (copy / name).string(), at = scratch.path() + "/title" + std::to_string(name.size()) + ".png";
    std::filesystem::copy_file(copy / "main.oli", list);
    script("screenshot " + at + "\nclick 700 597\nkey Esc\n");
    EXPECT_EQ(Quick_OLI_View(base.c_str(), list.c_str()), 0);
    const std::vector<unsigned> p = png(at);
    int end = -1;
    for (int y = 6; y <= 26; ++y)
      for (int x = 0; x < NPIXEL_X - 30; ++x)
        if (p[static_cast<size_t>(y) * NPIXEL_X + x] == 0xFFFFFFu) end = std::max(end, x);
    return end;
  };
  const int plain = title_end("Sud.oli");
  EXPECT_EQ(title_end("S\xC3\xBC" "d.oli"), plain);
  EXPECT_GT(plain, 100);
  const std::string pdf = base + "_S\xC3\xBC" "d.pdf";
  EXPECT_EQ(last_print_file(), pdf);
  EXPECT_EQ(zw::status_line(), "Gedruckt: " + rt::from_utf8(rt::CodePage::Cp850, pdf));
}

}  // namespace
