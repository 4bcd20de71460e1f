#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window/zelkwin.h"
#include "support/core_screens.h"
#include "support/headless_screen.h"
#include "support/typed_field.h"
#include "stelvo/dialogs/creep_sheet.h"
#include "stelvo/material/creep.h"
#include "stelvo/dialogs/rebar_dialog.h"
#include "stelvo/material/rebar.h"

namespace {

class BarAndCreepDialogs : public ::testing::Test {
 protected:
  void SetUp() override { zktest::open_headless_screen(); }
  void TearDown() override { zktest::close_headless_screen(); }
};

TEST_F(BarAndCreepDialogs, BarAreaDialogAddsTheChosenBars) {
  // Two bars of 10 mm (third row): 1.57 cm² in the row and in total.
  ASSERT_TRUE(zw::load_script_text("sheet \"Bew.fläche Stabstahl\"\nset #3 2\nscreenshot " + zktest::screenshot_path("material-screens", "bar_area_dialog.png") + "\nbutton 2\n"));
  EXPECT_DOUBLE_EQ(Bar_Area_Dialog(), 0.000157);
  // The counts stay for the next opening; cancel gives -1.
  ASSERT_TRUE(zw::load_script_text("set #1 3\nbutton 1\n"));
  EXPECT_EQ(Bar_Area_Dialog(), -1);
  ASSERT_TRUE(zw::load_script_text("set #9 1\nbutton 2\n"));
  EXPECT_DOUBLE_EQ(Bar_Area_Dialog(), 0.000157 + 0.000085 + 0.000616);  // 2 x 10, 3 x 6, 1 x 28
}

TEST_F(BarAndCreepDialogs, CreepSheetComputesAndWritesBack) {
  Set_Creep_Shrinkage_Code(4);
  double creep = 0, shrink = 0, area = -1, perimeter = -1, h0 = 30, t0 = 28, eff = 0;
  int creep_flag = 1, shrink_flag = 1, cement = 1;
  double rh = 80;
  // Raise the humidity to 90 %, take the result.
  ASSERT_TRUE(zw::load_script_text("sheet \"Kriechzahl und Schwindmaß\"\nset \"relative Luftfeuchte [%]\" 90\n"
                                   "screenshot " + zktest::screenshot_path("material-screens", "creep_sheet.png") + "\nbutton 1\n"));
  ASSERT_EQ(Creep_Shrinkage_Sheet(0, &creep, &shrink, &creep_flag, &shrink_flag, &cement, &rh, &area, &perimeter, &h0,
                                  &t0, &eff, 38, 30),
            1);
  EXPECT_EQ(rh, 90);
  EXPECT_NEAR(creep, Creep_Coefficient(90, 1, 300, 28, 25550, 38), 1e-12);
  EXPECT_NEAR(shrink, Shrinkage_Strain(90, 1, 300, 0, 25550, 38, 30), 1e-12);
  EXPECT_EQ(h0, 30);
  EXPECT_EQ(area, 0);  // not given: started at 0
  EXPECT_EQ(t0, 28);

  // u/A input with no perimeter: OK is refused with a status message, then cancel.
  double creep2 = 7;
  h0 = -1;
  ASSERT_TRUE(zw::load_script_text("set \"Querschnittsfläche A [cm²]\" 900\nbutton 1\n"
                                   "status \"Querschnittsangaben überprüfen !\"\nbutton 2\n"));
  EXPECT_EQ(Creep_Shrinkage_Sheet(1, &creep2, &shrink, &creep_flag, &shrink_flag, &cement, &rh, &area, &perimeter,
                                  &h0, &t0, &eff, 38, 30),
            0);
  EXPECT_EQ(creep2, 7);
  EXPECT_EQ(area, 0);

  // u/A input given: h0 = 2A/u, written back as -1.
  ASSERT_TRUE(zw::load_script_text("set \"Querschnittsumfang u [cm]\" 200\nset \"Querschnittsfläche A [cm²]\" 3000\n"
                                   "button 1\n"));
  ASSERT_EQ(Creep_Shrinkage_Sheet(1, &creep2, &shrink, &creep_flag, &shrink_flag, &cement, &rh, &area, &perimeter,
                                  &h0, &t0, &eff, 38, 30),
            1);
  EXPECT_EQ(h0, -1);
  EXPECT_EQ(perimeter, 200);
  EXPECT_NEAR(creep2, Creep_Coefficient(90, 1, 300, 28, 25550, 38), 1e-12);
}

// A number typed beyond the range of a field's step arrows is refused with
// its range named, and that message stays in the status line; the field
// keeps its value. Just inside each end is taken. Bar counts 0 ... 99 in the
// bar dialog's first row, the humidity 40 ... 100 % of the creep sheet.
TEST_F(BarAndCreepDialogs, ATypedNumberBeyondItsRangeIsRefusedAndTheRangeIsSaid) {
  zktest::register_typein_verb();
  std::vector<std::string> said;
  std::vector<double> values;
  zw::register_verb("said", [&](const zw::ScriptStep& step, const std::string&) {
    said.push_back(zw::status_line());
    PrintMessage(nullptr);  // each edit says its own
    for (const auto& c : zw::current_sheet()->controls)
      if (c->id == std::stoi(step.args.at(0))) values.push_back(*c->dvar);
    return true;
  });
  struct Case {
    const char* typed;
    double kept;       // the field's value after it
    const char* said;  // the status line then ("": no refusal)
  };
  auto run = [&](int id, const std::vector<Case>& cases, const std::string& ok, const std::function<void()>& show) {
    std::string script;
    for (const Case& c : cases) script += "typein " + std::to_string(id) + " " + c.typed + "\nsaid " + std::to_string(id) + "\n";
    said.clear();
    values.clear();
    ASSERT_TRUE(zw::load_script_text(script + ok));
    show();
    ASSERT_EQ(said.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
      EXPECT_EQ(values[i], cases[i].kept) << cases[i].typed;
      if (*cases[i].said) EXPECT_EQ(said[i], cases[i].said) << cases[i].typed;
      else EXPECT_EQ(said[i].find("darf den Wert"), std::string::npos) << cases[i].typed;
    }
  };
  run(10,
      {{"0", 0, ""},
       {"-1", 0, "Die Anzahl der Stäbe darf den Wert 0 nicht unterschreiten, der Wert 0 bleibt"},
       {"99", 99, ""},
       {"100", 99, "Die Anzahl der Stäbe darf den Wert 99 nicht überschreiten, der Wert 99 bleibt"},
       {"-5", 99, "Die Anzahl der Stäbe darf den Wert 0 nicht unterschreiten, der Wert 99 bleibt"},
       {"0", 0, ""}},  // as the dialog opens first
      "button 1\n", [] { EXPECT_EQ(Bar_Area_Dialog(), -1); });

  Set_Creep_Shrinkage_Code(4);
  double creep = 0, shrink = 0, area = -1, perimeter = -1, h0 = 30, t0 = 28, eff = 0, rh = 80;
  int creep_flag = 1, shrink_flag = 1, cement = 1;
  run(13,
      {{"39", 80, "Die relative Luftfeuchte darf den Wert 40 nicht unterschreiten, der Wert 80 bleibt"},
       {"40", 40, ""},
       {"101", 40, "Die relative Luftfeuchte darf den Wert 100 nicht überschreiten, der Wert 40 bleibt"},
       {"100", 100, ""}},
      "button 1\n", [&] {
        EXPECT_EQ(Creep_Shrinkage_Sheet(0, &creep, &shrink, &creep_flag, &shrink_flag, &cement, &rh, &area,
                                        &perimeter, &h0, &t0, &eff, 38, 30),
                  1);
      });
  EXPECT_EQ(rh, 100);
}

}  // namespace
