// Member material tables and the check counters that gate them, with a list
// of checks installed in the check module.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "einstellungen.h"
#include "liste_text.h"
#include "programm.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_druck.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_tabellen.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "support/golden.h"

namespace {

// Indices of the concrete and steel lists of the material-code kind 1:
// B15..B55, separator, C12/15..C100/115, separator, LC12/13..LC60/66,
// separator, " frei"; steels BSt 220/340, BSt 420, B500, separator, " frei".
constexpr int C30_37 = 10, LC20_22 = 24, BETON_FREI = 34, B25 = 1;
constexpr int BST220 = 0, B500 = 2;

void Checks(std::initializer_list<std::pair<int, unsigned>> list) {
  Free_All_Nachweise();
  for (auto [type, flags] : list) {
    NachweisTyp* t = Find_Nachweis_Typ(type);
    if (!t && (t = Append_Nachweis_Typ())) t->number = type;
    NachweisNode* c = Create_NachweisNode();
    ASSERT_NE(c, nullptr);
    c->type = t;
    c->flags = flags;
  }
}

class Material : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Stbem_Code_Family(2);
    Set_Stbem_Creep_Shrinkage(1);
    Set_Stbem_Exposure_Classes(1);
    Set_Stbem_Tab_Mask(STBEM_TAB_DIN1045_1 | STBEM_TAB_EC2);
    Checks({{31, 1}, {41, 1}});
  }
  void TearDown() override { Free_All_Nachweise(); }
  Einstellungen_Sichern einstellungen_;
};

// Both families' fields filled alike, with distinct values.
STBEM_DATA Satz(int beton, int stahl, double dichte) {
  STBEM_DATA r;
  Stbem_Defaults_For_Program(104, &r);
  r.section_kind = STBEM_RECHTECK;
  r.design = 1;
  r.d1_concrete = r.ec2_concrete = beton;
  r.d1_long_steel = r.ec2_long_steel = stahl;
  r.d1_creep_shrink = r.ec2_creep_shrink = 1;
  r.d1_density = r.ec2_density = dichte;
  r.d1_fck = r.ec2_fck = 30;
  r.d1_alpha = 0.85;
  r.d1_eps_c2 = r.ec2_eps_c2 = -2;
  r.d1_eps_c2u = r.ec2_eps_c2u = -3.5;
  r.d1_n = r.ec2_n = 2;
  r.d1_ecm = r.ec2_ecm = 28300;
  r.d1_fctm = r.ec2_fctm = 2.9;
  r.d1_creep_coeff = r.ec2_creep_coeff = 2.5;
  r.d1_m_perm_ratio = r.ec2_m_perm_ratio = 0.8;
  r.d1_shrinkage = r.ec2_shrinkage = -0.4;
  r.d1_fyk = r.ec2_fyk = 500;
  r.d1_ftk = r.ec2_ftk = 525;
  r.d1_eps_su = r.ec2_eps_su = 25;
  r.d1_es = r.ec2_es = 200000;
  r.d1_exp_xc = r.ec2_exp_xc = 4;
  r.d1_exp_xf = r.ec2_exp_xf = 9;
  r.d1_exp_w = r.ec2_exp_w = 2;
  return r;
}

using Drucker = void (*)(FILE*, int, int, int, STBEM_DATA*);

// A host sequence: C30/37 with B500, a free concrete of its own density
// without creep, an undesigned member, a lightweight class with BSt 220/340
// and no exposure class; then the close call.
std::string Folge(Drucker d, int* kind_4 = nullptr) {
  STBEM_DATA a = Satz(C30_37, B500, 2400), b = Satz(BETON_FREI, B500, 1800), c = Satz(C30_37, B500, 2400),
             e = Satz(LC20_22, BST220, 1600);
  b.d1_creep_shrink = b.ec2_creep_shrink = 0;
  c.design = 0;
  e.d1_exp_xc = e.ec2_exp_xc = 0;
  e.section_kind = -1;
  const std::string text = Liste_Text([&](FILE* f) {
    d(f, 1, 3, 0, &a);
    d(f, 2, 3, 0, &b);
    d(f, 3, 3, 0, &c);
    d(f, 4, 4, 0, &e);
    d(f, 0, 0, 0, nullptr);
  });
  if (kind_4) *kind_4 = e.section_kind;
  return text;
}

}  // namespace

TEST_F(Material, CountersAskTheCheckModuleOnlyForTheirPrograms) {
  Checks({{31, 1}, {31, 1}, {72, 1}, {32, 0}, {62, 1}, {49, 1}, {82, 1}, {97, 1}, {45, 1}});
  struct Fall {
    const char* program;
    int din, fb, ec2, en2;
  } faelle[] = {
      {"104", 3, 1, 2, 1}, {"114", 3, 1, 2, 1}, {"121", 3, 1, 2, 1}, {"242", 3, 1, 2, 1},
      {"35", 1, 1, 1, 1},  {"94", 1, 1, 1, 1},  {"33", 1, 1, 1, 1},
  };
  for (const Fall& f : faelle) {
    Programm p(f.program);
    EXPECT_EQ(Count_Stbem_DIN1045_1_Checks(), f.din) << f.program;
    EXPECT_EQ(Count_Stbem_DINFb102_Checks(), f.fb) << f.program;
    EXPECT_EQ(Count_Stbem_EC2_Checks(), f.ec2) << f.program;
    EXPECT_EQ(Count_Stbem_EN1992_2_Checks(), f.en2) << f.program;
  }
}

// Which printers write, by tab bits and active checks.
TEST_F(Material, GateByTabBitsAndCounters) {
  const Drucker alle[6] = {Print_Stbem_Material_Table_DIN1045_1, Print_Stbem_Concrete_Table_DIN1045_1,
                           Print_Stbem_Steel_Table_DIN1045_1,    Print_Stbem_Material_Table_EC2,
                           Print_Stbem_Concrete_Table_EC2,       Print_Stbem_Steel_Table_EC2};
  struct Fall {
    const char* program;
    unsigned tabs;
    std::initializer_list<std::pair<int, unsigned>> checks;
    bool schreibt[6];
  } faelle[] = {
      {"104", STBEM_TAB_EC2, {{31, 1}, {41, 1}}, {false, false, false, true, true, true}},
      {"104", STBEM_TAB_DIN1045_1, {{31, 1}, {41, 1}}, {true, true, true, false, false, false}},
      {"104", 0x14, {}, {false, false, false, false, false, false}},
      {"104", 0x14, {{31, 0}, {41, 0}}, {false, false, false, false, false, false}},
      {"104", 0x14, {{61, 1}, {91, 1}}, {true, true, true, true, true, false}},
      {"104", 0x14, {{81, 1}}, {false, false, false, true, true, true}},
      {"35", 0x14, {}, {true, true, true, true, true, true}},
      {"35", 0x0, {{31, 1}, {41, 1}}, {false, false, false, false, false, false}},
  };
  for (const Fall& f : faelle) {
    Programm p(f.program);
    Set_Stbem_Tab_Mask(f.tabs);
    Checks(f.checks);
    for (int i = 0; i < 6; ++i) {
      const std::string text = Folge(alle[i]);
      EXPECT_EQ(!text.empty(), f.schreibt[i]) << f.program << " tabs " << f.tabs << " printer " << i;
      if (f.schreibt[i]) {
        EXPECT_EQ(text.substr(text.size() - 13), "#END_OF_TEXT\n");
      }
    }
  }
}

// The six tables of a host sequence under the newer family with creep and
// exposure switches, each read against the table layout.
TEST_F(Material, TablesOfTheNewerFamily) {
  Programm p("104");
  int kind = 0;
  EXPECT_GOLDEN_IN("design", "material_din_voll.oli", Folge(Print_Stbem_Material_Table_DIN1045_1, &kind));
  EXPECT_EQ(kind, 4);  // the caller's kind for a record without one
  EXPECT_GOLDEN_IN("design", "material_din_beton.oli", Folge(Print_Stbem_Concrete_Table_DIN1045_1));
  EXPECT_GOLDEN_IN("design", "material_din_stahl.oli", Folge(Print_Stbem_Steel_Table_DIN1045_1));
  EXPECT_GOLDEN_IN("design", "material_ec2_voll.oli", Folge(Print_Stbem_Material_Table_EC2));
  EXPECT_GOLDEN_IN("design", "material_ec2_beton.oli", Folge(Print_Stbem_Concrete_Table_EC2));
  EXPECT_GOLDEN_IN("design", "material_ec2_stahl.oli", Folge(Print_Stbem_Steel_Table_EC2));
}

// Count, column and stop lines of the full and the concrete DIN table for
// each combination of code family and switches.
TEST_F(Material, HeadLinesFollowFamilyAndSwitches) {
  struct Fall {
    int family, cs, ex;
    const char *voll_zahl, *voll_spalten, *voll_stops, *beton_zahl, *beton_spalten, *beton_stops;
  } faelle[] = {
      {1, 1, 1, "1 0 5", "1 1 -1 -1 3 0 0 0 0 0 0 0 1", "6.3 28.5 68.0", "1 0 5", "1 1 -1 -1 2 0 0 0 0 0 0 0 1",
       "6.3 21.0 61.0"},
      {0, 0, 0, "1 0 5", "1 1 -1 -1 3 0 0 0 0 0 0 0 1", "6.3 28.5 68.0", "1 0 5", "1 1 -1 -1 2 0 0 0 0 0 0 0 1",
       "6.3 21.0 61.0"},
      {2, 0, 0, "1 0 6", "1 1 -1 -1 3 0 0 0 0 0 0 0 2", "6.3 28.5 74.0 ", "1 0 6", "1 1 -1 -1 3 0 0 0 0 0 0 0 1",
       "6.3 21.0 67.0 "},
      {2, 0, 1, "1 0 7", "1 1 -1 -1 4 0 0 0 0 0 0 0 2", "6.3 28.5 74.0 101.5", "1 0 7",
       "1 1 -1 -1 3 0 0 0 0 0 0 0 1", "6.3 21.0 67.0 "},
      {2, 1, 0, "1 0 6", "1 1 -1 -1 3 0 0 0 0 0 0 0 2", "6.3 28.5 87.0 ", "1 0 7", "1 1 -1 -1 3 0 0 0 0 0 0 0 1",
       "6.3 21.0 67.0 "},
      {3, 1, 1, "1 0 7", "1 1 -1 -1 4 0 0 0 0 0 0 0 2", "6.3 28.5 87.0 114.5", "1 0 8",
       "1 1 -1 -1 3 0 0 0 0 0 0 0 1", "6.3 21.0 67.0 "},
  };
  Programm p("104");
  for (const Fall& f : faelle) {
    Set_Stbem_Code_Family(f.family);
    Set_Stbem_Creep_Shrinkage(f.cs);
    Set_Stbem_Exposure_Classes(f.ex);
    const std::string voll = Folge(Print_Stbem_Material_Table_DIN1045_1);
    const std::string beton = Folge(Print_Stbem_Concrete_Table_DIN1045_1);
    EXPECT_EQ(zktest::first_out_of_order(voll, {"\n", f.voll_zahl, "\n", f.voll_spalten, "\n", f.voll_stops, "\n"}),
              "")
        << f.family << f.cs << f.ex << "\n" << zktest::visible(voll);
    EXPECT_EQ(
        zktest::first_out_of_order(beton, {"\n", f.beton_zahl, "\n", f.beton_spalten, "\n", f.beton_stops, "\n"}),
        "")
        << f.family << f.cs << f.ex << "\n" << zktest::visible(beton);
    // The explanation lines after the title are as many as the count says.
    const auto titel = voll.find("1045-1\n");
    const auto spalten = voll.find(f.voll_spalten);
    int zeilen = 0;
    for (auto i = titel + 7; i < spalten; ++i) zeilen += voll[i] == '\n';
    EXPECT_EQ(zeilen, f.voll_zahl[4] - '0') << f.family << f.cs << f.ex;
  }
}

// Rows of the old family: no f_ctm, creep or exposure columns whatever the
// switches say.
TEST_F(Material, OldFamilyRowHasNoNewerColumns) {
  Programm p("104");
  Set_Stbem_Code_Family(1);
  STBEM_DATA r = Satz(B25, BST220, 2500);
  const std::string text = Liste_Text([&](FILE* f) {
    Print_Stbem_Material_Table_DIN1045_1(f, 12, 3, 0, &r);
    Print_Stbem_Material_Table_DIN1045_1(f, 0, 0, 0, nullptr);
  });
  // "%5d   %s", "%5.0f", steel, "%6.1lf%6.3lf%6.1lf%6.1lf %s%9.1lf", " %6.1lf%6.1lf%6.1lf%9.1lf".
  EXPECT_NE(text.find("\n   12   B25      2200BSt220/3  30.0 0.850  -2.0  -3.5  2.00  28300.0  500.0 525.0  25.0 "
                      "200000.0\n#END_OF_TEXT\n"),
            std::string::npos)
      << zktest::visible(text);
}

// DIN-Fb 102 and program 94: titles, steel notes and equation numbers.
TEST_F(Material, TitlesAndNotesByProgram) {
  struct Fall {
    const char* program;
    const char* titel;
    const char* note;
    const char* gl;
    const char* stab;
  } faelle[] = {
      {"114", " Materialeigenschaften der Stäbe für Nachweise nach DIN-Fb 102\n", " (B500 = B500B)\n", " (Gl. 4.4);",
       "\n Stab   Beton"},
      {"94", " Materialeigenschaften der Stahlbetonstützen\n", " (B500 = B500A)\n", "Abminderungsbeiwert;",
       "\n  Nr.   Beton"},
      {"220", " Materialeigenschaften der Stäbe für Nachweise nach DIN 1045-1\n", "Längsbewehrung\n", " (Gl. 67);",
       "\n Stab   Beton"},
  };
  for (const Fall& f : faelle) {
    Programm p(f.program);
    const std::string text = Folge(Print_Stbem_Material_Table_DIN1045_1);
    EXPECT_EQ(zktest::first_out_of_order(text, {f.titel, f.note, f.gl, f.stab}), "") << zktest::visible(text);
  }
}

// A steel name longer than eight characters without its blanks is cut; the
// lattice girders of program 220 read "Gitter".
TEST_F(Material, SteelNamesShortenedAndCentred) {
  Set_Stbem_Exposure_Classes(0);
  struct Fall {
    const char* program;
    int stahl;
    const char* text;
  } faelle[] = {
      {"220", 6, "    1    Gitter  500.0 525.0  25.0 200000.0 \n"},
      {"220", 1, "    1    BSt420  500.0"},
      {"104", 0, "    1   BSt220/3 500.0"},
      {"104", 2, "    1     B500   500.0"},
      {"104", 4, "    1     frei   500.0"},
  };
  for (const Fall& f : faelle) {
    Programm p(f.program);
    STBEM_DATA r = Satz(C30_37, f.stahl, 2400);
    const std::string text = Liste_Text([&](FILE* l) {
      Print_Stbem_Steel_Table_DIN1045_1(l, 1, 3, 0, &r);
      Print_Stbem_Steel_Table_DIN1045_1(l, 0, 0, 0, nullptr);
    });
    EXPECT_NE(text.find(f.text), std::string::npos) << f.program << "\n" << zktest::visible(text);
  }
}

// The steel table has no title block; legend off gives "1 0 0" and the
// title in the others.
TEST_F(Material, SteelTableAndLegendOff) {
  Programm p("104");
  Set_Stbem_Print_Legend(0);
  EXPECT_EQ(Folge(Print_Stbem_Steel_Table_EC2).rfind("#SHOWTABLE\n0 0 0\n1 1 -1 -1 3 0 0 0 0 0 0 0 1\n", 0), 0u);
  EXPECT_EQ(Folge(Print_Stbem_Concrete_Table_EC2)
                .rfind("#SHOWTABLE\n1 0 0\n Materialeigenschaften der Stäbe für Nachweise nach EC 2\n1 1 -1 -1 3", 0),
            0u);
}

// A gated close call leaves the table open: rows continue after the gate
// opens again, and only an ungated close ends the table.
TEST_F(Material, GatedCloseCallKeepsTheFlag) {
  Programm p("104");
  STBEM_DATA r = Satz(C30_37, B500, 2400);
  std::string erst = Liste_Text([&](FILE* f) { Print_Stbem_Steel_Table_DIN1045_1(f, 1, 3, 0, &r); });
  Set_Stbem_Tab_Mask(STBEM_TAB_EC2);
  EXPECT_EQ(Liste_Text([&](FILE* f) { Print_Stbem_Steel_Table_DIN1045_1(f, 0, 0, 0, nullptr); }), "");
  Set_Stbem_Tab_Mask(STBEM_TAB_DIN1045_1);
  const std::string weiter = Liste_Text([&](FILE* f) {
    Print_Stbem_Steel_Table_DIN1045_1(f, 2, 3, 0, &r);
    Print_Stbem_Steel_Table_DIN1045_1(f, 0, 0, 0, nullptr);
  });
  EXPECT_EQ(erst.rfind("#SHOWTABLE\n", 0), 0u);
  EXPECT_EQ(weiter.rfind("    2  ", 0), 0u) << zktest::visible(weiter);
  EXPECT_EQ(weiter.substr(weiter.size() - 13), "#END_OF_TEXT\n");
}
