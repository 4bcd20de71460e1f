// The overview of the combinations of a check: the window width on both
// sides of its threshold, a combination without lines, the first of two
// lines of one load case, and the title of the generator's scratch check.
#include "stelvo/nachweise_dialoge/lkom_overview.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/window/zelkwin.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "support/headless_screen.h"

namespace {

// Rebuilds the flat tables: one action at position 0, n load cases numbered from 1 that all belong
// to it, and the imperfections. Each table is sized by its Init call before rows are added, and
// the finishing call comes last, so a test can call this repeatedly to change the number of
// columns.
void Fill_Cases(int n, int imperfections) {
  Init_Flat_Einwirkungen(1);
  Add_Flat_Einwirkung(1, "Q", 2, 0, 0, 0, 0);
  Init_Flat_Lastfallordner(0);
  Init_Flat_Lastfaelle(n);
  for (int i = 1; i <= n; ++i) Add_Flat_Lastfall(i, "Lastfall", 0, 0);
  Init_Flat_Imperfektionen(imperfections);
  for (int i = 1; i <= imperfections; ++i) Add_Flat_Imperfektion(i, "Imp");
  Finish_Flat_Load_Tables();
}

class LkomOverview : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Free_All_Nachweise();
    Free_Nachweis_Types();
    type_ = Append_Nachweis_Typ();
    type_->number = 10;
    check_ = Create_NachweisNode();
    check_->type = type_;
    check_->number = 1;
    std::snprintf(check_->name, sizeof check_->name, "%-50s", "Biegung");
  }
  void TearDown() override {
    *Nachweis_Current_Records() = {};
    // The current records are emptied first because the last test leaves lkom pointing at a
    // combination that goes away with its check here.
    Free_All_Nachweise();
    Free_Nachweis_Types();
    Init_Flat_Einwirkungen(0);
    Init_Flat_Lastfaelle(0);
    Init_Flat_Imperfektionen(0);
    zktest::close_headless_screen();
  }
  // Adds a combination to check_ with the given lines in their order. line_count is only
  // incremented, so this relies on a new node starting at 0. An empty list leaves the node's lines
  // as created, which gives a row without any load case.
  LastkollektivNode* Combination(const char* name, std::initializer_list<Lastkollektivfaktor> lines) {
    LastkollektivNode* l = Create_LastkollektivNode(check_);
    std::snprintf(l->name, sizeof l->name, "%-30s", name);
    if (lines.size()) {
      l->lines = static_cast<Lastkollektivfaktor*>(QMUMalloc(QMU_TAG, static_cast<int>(lines.size() * sizeof(Lastkollektivfaktor))));
      for (const Lastkollektivfaktor& f : lines) l->lines[l->line_count++] = f;
    }
    return l;
  }
  NachweisTyp* type_ = nullptr;
  NachweisNode* check_ = nullptr;
};

// A computed width below 450 becomes 550, so eight load cases give a wider sheet than nine. The
// upper bound follows from the 860 passed as screen width: 860 - 15 = 845.
TEST_F(LkomOverview, WidthRuleAroundItsThreshold) {
  const struct {
    int cases, imperfections, calc_mode, width;
  } cases[] = {
      {8, 0, 1, 550},       // 8 x 35 + 150 = 430 is below 450
      {9, 0, 1, 465},       // 9 x 35 + 150
      {9, 2, 1, 465},       // imperfections count only when computing non-linearly
      {9, 2, 2, 535},       // + 2 x 35
      {30, 0, 1, 845},      // 1200, cut to the screen less 15
  };
  Combination("LK 1", {});
  for (const auto& c : cases) {
    Fill_Cases(c.cases, c.imperfections);
    type_->calc_mode = c.calc_mode;
    int w = 0, h = 0;
    Lkom_Overview_Size(check_, 860, 635, &w, &h);
    EXPECT_EQ(w, c.width) << c.cases << " " << c.imperfections;
    EXPECT_EQ(h, Get_Flat_Load_Tables()->case_width + 18 + 135);
  }
}

TEST_F(LkomOverview, CellsShowTheFirstLineAndEmptyRowsAYellowLine) {
  Fill_Cases(3, 0);
  Combination("LK 1", {{1, 1, 1, 0.5, 0.5}, {1, 1, 1, 0.9, 0.9}, {2, 1, 1, 1.35, 1.35}});
  Combination("LK 2", {});
  Define_Prop_Sheet(0, 0, 600, 300, 0, 0, "Übersicht", 4, 0);
  const int area = Define_Scrollable_View_Area(8, 40, 592, 292, 1, 1);
  Draw_Lkom_Overview(area, check_);
  int f050 = 0, f090 = 0, f135 = 0, yellow = 0;
  // Elements carry a colour index, so the yellow has to be turned into its index before the
  // comparison.
  const int yellow_index = Nearest_Color_Index(200, 200, 0);
  // Counts what was drawn from the area's element list instead of from pixels. A text must match
  // as a whole to be counted.
  for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next) {
    if (e->kind == VIEW_ELEM_TEXT) {
      f050 += !std::strcmp(e->text, "0.50");
      f090 += !std::strcmp(e->text, "0.90");
      f135 += !std::strcmp(e->text, "1.35");
    }
    yellow += e->kind == VIEW_ELEM_LINE && e->colour == yellow_index;
  }
  EXPECT_EQ(f050, 1);
  EXPECT_EQ(f090, 0);
  EXPECT_EQ(f135, 1);
  // LK 1 lacks load case 3, LK 2 all three; one separator between the rows.
  EXPECT_EQ(yellow, 1 + 3 + 1);
  // Released before the sheet it was defined on, the reverse of the order of creation.
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}

TEST_F(LkomOverview, ScratchCheckGetsTheGeneratorTitle) {
  Fill_Cases(9, 0);
  LastkollektivNode* first = Combination("LK 1", {{1, 1, 1, 1.35, 1.35}, {9, 1, 0.7, 1.5, 1.05}});
  Combination("LK 2", {{2, 1, 1, 1.5, 1.5}});
  const std::string shot = zktest::screenshot_path("nachweise", "lkom_overview.png");
  // No script step is waiting at this point, so the call must return without opening a sheet.
  Nachweis_Current_Records()->lkom = nullptr;
  Show_Lkom_Overview();  // no current combination: nothing
  Nachweis_Current_Records()->lkom = first;
  // Number 0 marks the scratch check, whose title speaks of the generated combinations; with
  // number 1 further down the title names the check.
  check_->number = 0;
  zktest::load_script("sheet \"die generierten Lastkollektive\"\nscreenshot \"" + shot + "\"\nbutton 1\n");
  Show_Lkom_Overview();
  // No step left means that the sheet with the expected title came up and was closed by the
  // button.
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_GT(zktest::dark_pixels(shot), 300u);
  check_->number = 1;
  zktest::load_script("sheet \"zum Nachweis: Biegung\"\nbutton 1\n");
  Show_Lkom_Overview();
  EXPECT_EQ(zw::peek_step(), nullptr);
}

}  // namespace
