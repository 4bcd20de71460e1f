// The design-options sheet driven through the headless script, its store and
// the load-type conversion of a concrete-code change.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/window/zelkwin.h"
#include "stelvo/app/bemessungsoptionen.h"
#include "stelvo/app/gr_dat01.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/app/normwechsel.h"
#include "stelvo/app/projekt_datei.h"
#include "support/headless_screen.h"

namespace {

class Bemessung : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    zktest::open_headless_screen();
    Init_Prop_Sheets();
    Init_Projekt(&p);
    Eingabe_Geaendert = 0;
  }
  void TearDown() override {
    EXPECT_EQ(zw::peek_step(), nullptr) << "script not used up";
    Free_Projekt_Listen(&p);
    zktest::close_headless_screen();
  }
  static std::string shot(const char* name) { return zktest::screenshot_path("bemessungsoptionen", name); }
  // The project as the project file writes it.
  std::string file_text() {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* fp = open_memstream(&buffer, &size);
    EXPECT_EQ(Write_Projekt_INP(fp, &p), 0);
    std::fclose(fp);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
  }
  void add_loads(int area_type, int line_type) {
    p.Anzahl_Flaechenlasten = Resize_Flaechenlasten(1, &p.Flaechenlasten);
    Init_Flaechenlast(&p.Flaechenlasten[0]);
    p.Flaechenlasten[0].Lasttyp = area_type;
    std::strcpy(p.Flaechenlasten[0].Lasttyp_Name, "alt");
    p.Anzahl_Linienlasten = Resize_Linienlasten(1, &p.Linienlasten);
    Init_Linienlast(&p.Linienlasten[0]);
    p.Linienlasten[0].Lasttyp = line_type;
    std::strcpy(p.Linienlasten[0].Lasttyp_Name, "alt");
  }
  WSM_Projekt p;
};

TEST(BemessungLimits, ChangeCallbacksClampTheirFields) {
  struct Case {
    void (*limit)(int, double*);
    double in, out;
  } cases[] = {
      {Limit_Bettungsmodul, 2.0, 3.0},        {Limit_Bettungsmodul, 3.0, 3.0},
      {Limit_Bettungsmodul, 3.5, 3.5},        {Limit_Faktor_0_1, 1.2, 1.0},
      {Limit_Faktor_0_1, -0.1, 0.0},          {Limit_Faktor_0_1, 0.4, 0.4},
      {Limit_Ausbreitungswinkel, 60, 45},     {Limit_Ausbreitungswinkel, 20, 30},
      {Limit_Ausbreitungswinkel, 33, 33},     {Limit_Positiv_Sonst_10, 0.0, 10},
      {Limit_Positiv_Sonst_10, -4, 10},       {Limit_Positiv_Sonst_10, 0.1, 10},
      {Limit_Positiv_Sonst_10, 0.2, 0.2},
  };
  for (const Case& c : cases) {
    double v = c.in;
    c.limit(0, &v);
    EXPECT_EQ(v, c.out) << c.in;
  }
}

// Type indices and names after a change of code; the names are those of the
// new code's list (code 0, 1, 3: ständig, veränd., Sonderl., Verdicht).
TEST_F(Bemessung, LoadTypesFollowTheCodeChange) {
  struct Case {
    int from, to, area_type, line_type, area_after, line_after;
    const char* area_name;  // nullptr: the old name stays
  } cases[] = {
      {2, 1, 2, 4, 1, 3, "veränd."},  // TS becomes veränd., Verdicht moves down
      {2, 3, 3, 1, 2, 1, "Sonderl."},  // Außerg. becomes Sonderl., UDL stays veränd.
      {2, 0, 0, 2, 0, 1, "ständig"},
      {1, 0, 2, 3, 2, 3, "Sonderl."},
      {3, 0, 1, 0, 1, 0, "veränd."},
      {0, 1, 2, 3, 2, 3, nullptr},
      {1, 3, 2, 1, 2, 1, nullptr},
  };
  for (const Case& c : cases) {
    add_loads(c.area_type, c.line_type);
    Konvertiere_Lasttypen(&p, c.from, c.to);
    EXPECT_EQ(p.Flaechenlasten[0].Lasttyp, c.area_after) << c.from << "->" << c.to;
    EXPECT_EQ(p.Linienlasten[0].Lasttyp, c.line_after) << c.from << "->" << c.to;
    const std::string name = p.Flaechenlasten[0].Lasttyp_Name;
    if (c.area_name)
      EXPECT_EQ(name.substr(0, name.find_last_not_of(' ') + 1), c.area_name) << c.from << "->" << c.to;
    else
      EXPECT_EQ(name, "alt");
  }
}

TEST_F(Bemessung, WarningAnswersPerChoice) {
  EXPECT_EQ(Ask_Normwechsel(1, 3), 1);  // no sheet: the script is empty
  EXPECT_EQ(Ask_Normwechsel(3, 1), 1);
  zktest::load_script("sheet \"WARNUNG\"\nscreenshot " + shot("warnung.png") + "\nbutton 8\n");
  EXPECT_EQ(Ask_Normwechsel(2, 0), 1);
  zktest::load_script("sheet \"WARNUNG\"\nbutton 9\n");
  EXPECT_EQ(Ask_Normwechsel(0, 1), 0);
  zktest::load_script("sheet \"WARNUNG\"\nclick 300 306\nbutton 8\n");
  EXPECT_EQ(Ask_Normwechsel(1, 0), 0);
}

}  // namespace
