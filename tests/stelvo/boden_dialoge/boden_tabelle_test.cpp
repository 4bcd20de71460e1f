// The soil-profile editing table driven through the headless script: the
// column layout worked by hand, rows filled from a profile in the table's
// units, the bounded fields, the modulus-mode coupling, the settlement order
// of the pile values with its note box, merging two tables, storing the table
// (x 1000, an empty table refused), and a picture of the table to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/headless.h"
#include "stelvo/boden_dialoge/boden_tabelle.h"
#include "stelvo/core/messages.h"
#include "stelvo/dialogs/area_sheet.h"
#include "stelvo/dialogs/record_table.h"
#include "support/core_screens.h"

namespace {

using Zeile = Boden_Schicht_Zeile;

std::vector<int> Spalten(std::initializer_list<int> an) {
  std::vector<int> s(BODEN_PARAMETER_ANZAHL, 0);
  for (int k : an) s[k] = 1;
  return s;
}

TEST(BodenTabelle, ColumnLayoutWorkedByHand) {
  struct Spalte {
    int k, x, breite;
  };
  const struct Fall {
    const char *name;
    std::vector<int> aktiv;
    std::vector<Spalte> erwartet;
    int gesamt;
  } faelle[] = {
      // name 8*19+15, short name 8*4+15 three apart; five after a group.
      {"name, levels, phi",
       Spalten({BP_NAME, BP_KURZNAME, BP_DICKE, BP_Z_OBEN, BP_PHI}),
       {{BP_NAME, 0, 167}, {BP_KURZNAME, 170, 47}, {BP_DICKE, 222, 55}, {BP_Z_OBEN, 280, 55}, {BP_PHI, 340, 47}},
       392},
      // The modulus mode puts a picture of 13 pixels before E_s,o and kappa.
      {"modulus mode",
       Spalten({BP_ES_OBEN, BP_KAPPA, BP_EM_OBEN}),
       {{BP_ES_OBEN, 0, 13 + 63}, {BP_KAPPA, 79, 13 + 47}, {BP_EM_OBEN, 142, 63}},
       210},
      {"no modulus mode without kappa", Spalten({BP_ES_OBEN, BP_EM_OBEN}), {{BP_ES_OBEN, 0, 63}, {BP_EM_OBEN, 66, 63}},
       134},
      // Switch columns keep 15 pixels for the picture.
      {"switches",
       Spalten({BP_DELTA_A, BP_FA, BP_KPGH}),
       {{BP_DELTA_A, 0, 70}, {BP_FA, 73, 55}, {BP_KPGH, 133, 70}, {BP_Z_OBEN, -1000, 0}},
       208},
  };
  for (const Fall &f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Layout_Boden_Parameter_Spalten(f.aktiv.data()), f.gesamt);
    for (const Spalte &s : f.erwartet) {
      EXPECT_EQ(Boden_Spalte_X(s.k), s.x) << s.k;
      EXPECT_EQ(Boden_Spalte_Breite(s.k), s.breite) << s.k;
    }
    EXPECT_EQ(Get_Boden_Tabellen_Breite(f.aktiv.data()), f.gesamt + 44);
  }
}

// Two layers: clay with pile values out of order, gravel below it.
struct Profil {
  BODEN_PROFIL p{};
  Profil() {
    Init_Boden_Profil(&p);
    Free_Boden_Profil(&p);
    p.z0 = 2.0;
    p.n = 2;
    Create_Boden_Profil_Schichten(2, &p.schichten);
    Boden_Profil_Schicht &a = p.schichten[0], &b = p.schichten[1];
    std::strcpy(a.name, "Auelehm");
    std::strcpy(a.kurzname, "TL");
    a.typ = BODEN_BINDIG, a.d = 2.0, a.c = 5.0, a.c_u = 30.0, a.q_c = 4000.0;
    a.e_s_o = a.e_s_u = a.e_m_o = a.e_m_u = 8000.0;
    a.q_bk[0] = 300.0, a.q_bk[1] = 200.0, a.q_bk[2] = 100.0;
    std::strcpy(b.name, "Kies, sandig");
    std::strcpy(b.kurzname, "GW");
    b.typ = BODEN_NICHT_BINDIG, b.d = 3.0, b.q_c = 15000.0, b.phi = 35.0;
    b.e_s_o = b.e_s_u = b.e_m_o = b.e_m_u = 60000.0;
    b.q_bk[0] = 1000.0, b.q_bk[1] = 2000.0, b.q_bk[2] = 3000.0;
    for (int k : {BP_NAME, BP_KURZNAME, BP_BODENTYP, BP_DICKE, BP_Z_OBEN, BP_Z_UNTEN, BP_PHI, BP_KOHAESION, BP_QC,
                  BP_QBK1, BP_QBK2, BP_QBK3, BP_ES_OBEN, BP_KAPPA, BP_EM_OBEN, BP_DELTA_A, BP_FA, BP_KAGH})
      p.spalten[k] = 1;
  }
  ~Profil() { Free_Boden_Profil(&p); }
};

constexpr int LINKS = 20, OBEN = 60, HOEHE = 22;
constexpr int AX = 5, AY = 30;  // screen corner of the area

class BodenTabelleBlatt : public AreaSheetTest {
 protected:
  void SetUp() override {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);  // the switch pictures
    Open("Bodenprofil", 859, 634, AX, AY, 855, 400, 1, 1);
    tabelle_ = Define_Record_Table(area_, OBEN, LINKS, 1600, HOEHE, sizeof(Zeile), Boden_Schicht_Zeile_Fkt);
    Activate_Prop_Sheet();
    zw::clear_trace();
  }
  void TearDown() override {
    Free_Record_Tables_of_Area(area_);
    AreaSheetTest::TearDown();
  }
  // The page as the dialog builds it again after every edit.
  void Aufbauen() {
    Clear_Scrollable_View_Area(area_);
    Update_Boden_Schicht_Koten(area_, tabelle_, &profil_.p, nullptr);
    Draw_Boden_Tabellen_Kopf(LINKS, OBEN);
    Draw_Record_Table(tabelle_);
    Draw_Boden_Parameter_Legende(LINKS, OBEN + HOEHE * (Count_Record_Table_Rows(tabelle_) + 1) + 30);
    Update_Scrollable_View_Area(area_);
  }
  Zeile *Reihe(int i) {
    void *r = First_Record_Table_Row(tabelle_);
    for (int j = 0; r && j < i; ++j) r = Next_Record_Table_Row(tabelle_);
    return static_cast<Zeile *>(r);
  }
  const View_Area_Element *Feld(const void *wert) const {
    for (const View_Area_Element *e = Get_View_Area(area_)->first; e; e = e->next)
      if ((e->number && e->number == wert) || (e->value && e->value == wert)) return e;
    return nullptr;
  }
  bool Aktiv(const void *wert) const {
    const View_Area_Element *e = Feld(wert);
    return e && (!e->enable || *e->enable);
  }
  // A click on the field of that value, then the script's further steps.
  void Bearbeiten(const void *wert, const std::string &schritte) {
    const View_Area_Element *e = Feld(wert);
    ASSERT_NE(e, nullptr);
    int sx = 0, sy = 0;
    Inquire_View_Area_Scroll(area_, &sx, &sy);
    Click(click(AX + e->x0 - sx + 8, AY + e->y0 - sy - 4) + schritte);
  }
  int Hinweise(const std::string &titel) {
    int n = 0;
    for (const std::string &l : zw::trace_lines()) n += l.find("ps define " + titel) != std::string::npos;
    return n;
  }
  void Bild(const char *name) {
    const std::string path = zktest::screenshot_path("boden_tabelle", name);
    ASSERT_TRUE(zw::save_screenshot(path));
    EXPECT_GT(zktest::dark_pixels(path), 1000u);
    for (const std::string &l : zw::trace_lines()) EXPECT_EQ(l.find("picture-missing"), std::string::npos) << l;
  }
  Profil profil_;
  int tabelle_ = -1;
};

TEST_F(BodenTabelleBlatt, RowsInTableUnitsWithLevelsAndTheirFieldStates) {
  Fill_Boden_Schicht_Tabelle(tabelle_, 1, &profil_.p);
  ASSERT_TRUE(zw::load_script_text("button 100\n"));  // the note on the clay's pile values
  Aufbauen();
  ASSERT_EQ(Count_Record_Table_Rows(tabelle_), 2);
  const Zeile *a = Reihe(0), *b = Reihe(1);
  EXPECT_STREQ(a->name, "Auelehm            ");  // 19 characters
  EXPECT_STREQ(a->kurzname, "TL  ");
  EXPECT_STREQ(b->name, "Kies, sandig       ");
  EXPECT_EQ(b->nummer, 1);
  EXPECT_DOUBLE_EQ(a->z_o, 2.0);
  EXPECT_DOUBLE_EQ(a->z_u, 4.0);
  EXPECT_DOUBLE_EQ(b->z_o, 4.0);
  EXPECT_DOUBLE_EQ(b->z_u, 7.0);
  EXPECT_DOUBLE_EQ(b->q_c, 15.0);  // MN/m2
  EXPECT_DOUBLE_EQ(b->e_s_o, 60.0);
  EXPECT_EQ(a->modul_modus, 1);
  EXPECT_EQ(a->bindig, 1);
  EXPECT_EQ(b->nicht_bindig, 1);
  // 300, 200, 100 become 100 throughout, once, with the note; 1000 < 2000 < 3000 stay.
  EXPECT_EQ(std::vector<double>(a->q_bk, a->q_bk + 3), (std::vector<double>{100, 100, 100}));
  EXPECT_EQ(std::vector<double>(b->q_bk, b->q_bk + 3), (std::vector<double>{1000, 2000, 3000}));
  EXPECT_EQ(Hinweise("Hinweis zu Spitzenwiderstand"), 1);
  EXPECT_EQ(zw::peek_step(), nullptr);
  // Fields by soil type: cohesion for clay, cone resistance for sand and gravel.
  EXPECT_TRUE(Aktiv(&a->c));
  EXPECT_FALSE(Aktiv(&b->c));
  EXPECT_FALSE(Aktiv(&a->q_c));
  EXPECT_TRUE(Aktiv(&b->q_c));
  EXPECT_FALSE(Aktiv(&a->z_o));  // levels are shown only
  // Mode 1: E_s entered, E_m derived and not editable.
  EXPECT_TRUE(Aktiv(&a->e_s_o));
  EXPECT_FALSE(Aktiv(&a->e_m_o));
  // Switches off: the values are found automatically, their factor is entered.
  EXPECT_FALSE(Aktiv(&a->delta_a));
  EXPECT_TRUE(Aktiv(&a->f_a));
  EXPECT_FALSE(Aktiv(&a->k_agh));
  EXPECT_STREQ(Feld(&a->delta_a)->text2, "autom.");
  Bild("tabelle.png");
  Set_View_Area_Scroll_Ratio(area_, 1.0, 0.0);
  Update_Scrollable_View_Area(area_);
  Bild("tabelle_rechts.png");
}

TEST_F(BodenTabelleBlatt, EditsClampCoupleAndStoreTimesAThousand) {
  profil_.p.schichten[0].q_bk[0] = 100.0;  // in order: no note box
  profil_.p.schichten[0].q_bk[2] = 300.0;
  Fill_Boden_Schicht_Tabelle(tabelle_, 1, &profil_.p);
  Aufbauen();
  Zeile *a = Reihe(0);
  // Kappa 5 is clamped to 2 with the note; E_m follows E_s / kappa.
  Bearbeiten(&a->kappa, "edit 5\n");
  Aufbauen();
  EXPECT_DOUBLE_EQ(a->kappa, 2.0);
  EXPECT_EQ(zw::status_line(),
            "HINWEIS: Das Verhältnis von Steife- zu Zusammendrückungsmodul (Kappa) darf den Wert 2.00 nicht "
            "überschreiten.");
  EXPECT_DOUBLE_EQ(a->e_m_o, 4.0);
  // A stiffness modulus above 9999 is clamped too.
  Bearbeiten(&a->e_s_o, "edit 12000\n");
  Aufbauen();
  EXPECT_DOUBLE_EQ(a->e_s_o, 9999.0);
  EXPECT_EQ(zw::status_line(), "HINWEIS: Der Steifemodul darf den Wert 9999.00 nicht überschreiten.");
  // The picture in front of kappa switches to mode 2: E_m is entered, E_s follows.
  const int x = AX + LINKS + BODEN_TABELLE_RAND + Boden_Spalte_X(BP_KAPPA) + 6;
  Click(click(x, AY + OBEN + 14 - 4));
  EXPECT_EQ(a->modul_modus, 2);
  Aufbauen();
  EXPECT_FALSE(Aktiv(&a->e_s_o));
  EXPECT_TRUE(Aktiv(&a->e_m_o));
  Bearbeiten(&a->e_m_o, "edit 10\n");
  Aufbauen();
  EXPECT_DOUBLE_EQ(a->e_s_o, 20.0);
  EXPECT_DOUBLE_EQ(a->e_s_u, 2.0 * a->e_m_u);
  // The gravel's q_c typed in MN/m2.
  Bearbeiten(&Reihe(1)->q_c, "edit 12,5\n");
  Aufbauen();
  ASSERT_TRUE(zw::load_script_text(""));
  EXPECT_EQ(Hinweise("Hinweis zu"), 0);

  // Stored with the recreate flag and a third row from the template.
  Append_Record_Table_Row(tabelle_, Get_Record_Table(tabelle_)->template_row->record);
  ASSERT_EQ(Commit_Boden_Schicht_Tabelle(tabelle_, 1, &profil_.p, nullptr), 0);
  ASSERT_EQ(profil_.p.n, 3);
  const Boden_Profil_Schicht *s = profil_.p.schichten;
  EXPECT_STREQ(s[0].name, "Auelehm");
  EXPECT_STREQ(s[0].kurzname, "TL");
  EXPECT_DOUBLE_EQ(s[0].kappa, 2.0);
  EXPECT_DOUBLE_EQ(s[0].e_s_o, 20000.0);
  EXPECT_DOUBLE_EQ(s[0].e_m_o, 10000.0);
  EXPECT_EQ(s[0].modul_modus, 2);
  EXPECT_DOUBLE_EQ(s[1].q_c, 12500.0);
  EXPECT_DOUBLE_EQ(s[1].phi, 35.0);
  EXPECT_STREQ(s[2].name, "neue Schicht");
  EXPECT_EQ(s[2].typ, BODEN_BINDIG);
  EXPECT_DOUBLE_EQ(s[2].d, 100.0);
  EXPECT_DOUBLE_EQ(s[2].phi, 32.0);
  EXPECT_DOUBLE_EQ(s[2].q_c, 0.0);  // the template's cone resistance
  EXPECT_DOUBLE_EQ(s[2].e_s_o, 10000.0);
  EXPECT_DOUBLE_EQ(s[2].f_a, 2.0 / 3.0);
  // Columns the profile does not use keep the defaults of a new layer.
  EXPECT_DOUBLE_EQ(s[2].gamma_a, 11.0);
  EXPECT_DOUBLE_EQ(s[0].c_u, 25.0);
}

TEST_F(BodenTabelleBlatt, StoringWithoutRecreateGrowsTheProfile) {
  Fill_Boden_Schicht_Tabelle(tabelle_, 0, &profil_.p);
  Zeile neu = *static_cast<const Zeile *>(Get_Record_Table(tabelle_)->template_row->record);
  neu.phi = 22.5;
  Append_Record_Table_Row(tabelle_, &neu);
  Append_Record_Table_Row(tabelle_, &neu);
  ASSERT_EQ(Commit_Boden_Schicht_Tabelle(tabelle_, 0, &profil_.p, nullptr), 0);
  ASSERT_EQ(profil_.p.n, 4);
  EXPECT_STREQ(profil_.p.schichten[1].name, "Kies, sandig");
  EXPECT_DOUBLE_EQ(profil_.p.schichten[3].phi, 22.5);
  EXPECT_STREQ(profil_.p.schichten[3].name, "neue Schicht");
  EXPECT_DOUBLE_EQ(profil_.p.schichten[3].gamma, 19.0);  // a layer default
}

TEST_F(BodenTabelleBlatt, AnEmptyTableIsRefusedAndTheProfileStays) {
  Send_Message_Mode(MESSAGE_MODE_STATUS, "vorher");
  Boden_Profil_Schicht *vorher = profil_.p.schichten;
  EXPECT_EQ(Commit_Boden_Schicht_Tabelle(tabelle_, 1, &profil_.p, nullptr), 1);
  EXPECT_EQ(zw::status_line(), "FEHLER: Es muß mindestens eine Schicht beschrieben werden!");
  EXPECT_EQ(profil_.p.n, 2);
  EXPECT_EQ(profil_.p.schichten, vorher);
  EXPECT_STREQ(profil_.p.schichten[1].name, "Kies, sandig");
}

TEST_F(BodenTabelleBlatt, MergeTakesTheChosenColumnsOfRowsWithTheSameNumber) {
  const int b = Define_Record_Table(area_, 300, LINKS, 800, HOEHE, sizeof(Zeile), Boden_Schicht_Zeile_Fkt);
  Fill_Boden_Schicht_Tabelle(tabelle_, 0, &profil_.p);
  Zeile z1 = *Reihe(1), z7 = *Reihe(1);
  z1.phi = 40.0, z1.delta_a = 20.0, z1.delta_a_gegeben = 1, z1.gamma = 22.0, std::strcpy(z1.name, "anders");
  z7.nummer = 7, z7.phi = 10.0;
  Append_Record_Table_Row(b, &z7);
  Append_Record_Table_Row(b, &z1);
  std::vector<int> auswahl(BODEN_PARAMETER_ANZAHL, 0);
  auswahl[BP_PHI] = 1, auswahl[BP_DELTA_A] = 1, auswahl[BP_WICHTE] = -1;
  EXPECT_EQ(Merge_Boden_Schicht_Tabellen(tabelle_, b, auswahl.data()), 0);
  const Zeile *r = Reihe(1);
  EXPECT_DOUBLE_EQ(r->phi, 40.0);
  EXPECT_DOUBLE_EQ(r->delta_a, 20.0);
  EXPECT_EQ(r->delta_a_gegeben, 1);
  EXPECT_DOUBLE_EQ(r->gamma, 19.0);     // not chosen
  EXPECT_STREQ(r->name, "Kies, sandig       ");
  EXPECT_DOUBLE_EQ(Reihe(0)->phi, 32.5);  // number 0 has no partner
  Free_Record_Table(b);
}

TEST_F(BodenTabelleBlatt, PileValuesFollowTheSettlementOrder) {
  const std::vector<int> alle = Spalten({BP_QBK1, BP_QBK2, BP_QBK3, BP_QSK_STERN, BP_QSK});
  const std::vector<int> ohne_mitte = Spalten({BP_QBK1, BP_QBK3, BP_QSK_STERN, BP_QSK});
  const struct Fall {
    const char *name;
    const std::vector<int> *spalten;
    double q[3], q_sk_stern, q_sk;
    double erwartet[3], erwartet_stern;
    const char *thema;  // of the note box, null: none
  } faelle[] = {
      {"falling", &alle, {300, 200, 100}, 0, 0, {100, 100, 100}, 0, "Spitzenwiderstand"},
      {"middle too high", &alle, {100, 300, 200}, 0, 0, {100, 200, 200}, 0, "Spitzenwiderstand"},
      {"in order", &alle, {100, 200, 300}, 10, 20, {100, 200, 300}, 10, nullptr},
      {"outer pair without the middle", &ohne_mitte, {300, 50, 200}, 0, 0, {200, 50, 200}, 0, "Spitzenwiderstand"},
      {"middle not used", &ohne_mitte, {100, 500, 200}, 0, 0, {100, 500, 200}, 0, nullptr},
      {"skin friction", &alle, {100, 200, 300}, 30, 20, {100, 200, 300}, 20, "Mantelwiderstand"},
  };
  for (const Fall &f : faelle) {
    SCOPED_TRACE(f.name);
    Set_Boden_Spalten_Aktiv(f.spalten->data(), nullptr);
    Zeile z{};
    std::copy(f.q, f.q + 3, z.q_bk);
    z.q_sk_stern = f.q_sk_stern, z.q_sk = f.q_sk;
    zw::clear_trace();
    ASSERT_TRUE(zw::load_script_text(f.thema ? "button 100\n" : ""));
    Boden_Zeile_Abgleichen(&z);
    EXPECT_EQ(std::vector<double>(z.q_bk, z.q_bk + 3), std::vector<double>(f.erwartet, f.erwartet + 3));
    EXPECT_EQ(z.q_sk_stern, f.erwartet_stern);
    EXPECT_EQ(Hinweise("Hinweis zu"), f.thema ? 1 : 0);
    if (f.thema) {
      EXPECT_EQ(Hinweise(std::string("Hinweis zu ") + f.thema), 1);
    }
    EXPECT_EQ(zw::peek_step(), nullptr);
  }
}

}  // namespace
