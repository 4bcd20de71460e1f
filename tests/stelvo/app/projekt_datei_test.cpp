// Project file: round trips of version 12, the version gates and conversions
// of older files, read errors with the defaults after them, hostile input, a
// newer version, failing streams and the save beside the previous file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>

#include <sys/resource.h>

#include "platform/runtime/crt.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/frame/detailpunkte.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/core/alloc.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_bereiche.h"
#include "stelvo/design/stbem_block.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/nad/nad.h"
#include "stelvo/projekt/wertebereiche.h"
#include "support/annex_fixture.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "support/unprivileged.h"

namespace {

// A member design-option block whose axis distance at the top marks it.
std::string member_block(double axis) {
  STBEM_DATA* r = Create_Stbem_Data();
  r->axis_dist_o = axis;
  std::string text = zktest::capture([r](FILE* f) { EXPECT_GE(Write_Stbem_Data(r, 0, f), 0); });
  Free_Stbem_Data(r);
  return text;
}

std::string write_text(WSM_Projekt* p) {
  return zktest::capture([p](FILE* f) { EXPECT_EQ(Write_Projekt_INP(f, p), 0); });
}

int read_text(const std::string& text, WSM_Projekt* p) {
  FILE* f = zktest::stream_with(text);
  int r = Read_Projekt_INP(f, p);
  std::fclose(f);
  return r;
}

void set_text(char* field, const char* text) { std::strcpy(field, text); }

// A realistic wall: three layers, ground water, two berms, two area loads, one
// line load, detail points on wall and base slab.
void fill_wall(WSM_Projekt* p) {
  Init_Projekt(p);
  p->Stbem_Wand = Create_Stbem_Data();
  p->Stbem_Sohlplatte = Create_Stbem_Data();
  p->Stbem_Wand->d1_ds_3 = 20.0;
  p->Stbem_Sohlplatte->axis_dist_o = 4.1;
  p->Geometrie.d15 = 250.0;
  p->Geometrie.d16 = 380.0;
  p->Grundwasser_Optionen = 2;
  p->Ausgabe_Ergebnisse = 0x4001;
  p->Momentenbezugspunkt = 2;
  p->Nachweis_Schalter = 0xEF;
  p->Grundbruch_Bezugsgroesse = 1;  // as the design options store it under DIN 1054:2005
  p->Frei_Ecm = 3.3e7;
  p->Erhoehungsfaktor_Sohldruck = 1.2;
  p->Erddruckansatz_aussen = 6;
  p->Faktor_F_aussen = 0.5;
  p->Gleitkreis.Gleitkreis_Optionen = 1;
  p->Gleitkreis.Raster_y = 5;
  p->Gleitkreis.Z1_Quelle = 2;
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 3; ++c) p->Einwirkungsbeiwerte_2005[r][c] = Standardwerte_Einwirkungen_2005[r][c];
  p->Einwirkungsbeiwerte_2005[11][1] = p->Einwirkungsbeiwerte_2005[11][2] = 1.0;
  p->Einwirkungsbeiwerte_2005[12][1] = p->Einwirkungsbeiwerte_2005[12][2] = 1.0;
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 3; ++c) p->Widerstandsbeiwerte_2005[r][c] = Standardwerte_Widerstaende_2005[r][c];
  p->Teilsicherheitsbeiwerte.Gamma_Einwirkung[4 * 3 + 1] = 1.25;

  p->Anzahl_Bodenschichten = Resize_Bodenschichten(3, &p->Bodenschichten);
  const char* names[] = {"Auff\x81llung", "Sand mitt", "Mergel"};
  for (int i = 0; i < 3; ++i) {
    WSM_Bodenschicht& s = p->Bodenschichten[i];
    Init_Bodenschicht(&s);
    set_text(s.Name, names[i]);
    s.Unterkante = 150.0 * (i + 1);
    s.Dicke = 150.0;
    s.Phi = 27.5 + 2.5 * i;
    s.Kohaesion = i == 2 ? 10.0 : 0.0;
    s.Es = 20000.0 + 10000.0 * i;
    s.Vorgaben = 0xFFE7;
  }
  p->Anzahl_Bermen = Resize_Bermen(2, &p->Bermen);
  for (int i = 0; i < 2; ++i) {
    Init_Berme(&p->Bermen[i]);
    p->Bermen[i].Bermenbreite = 100.0 + 50.0 * i;
    p->Bermen[i].Boeschungsbreite = 200.0;
    p->Bermen[i].Boeschungshoehe = 100.0;
  }
  p->Anzahl_Flaechenlasten = Resize_Flaechenlasten(2, &p->Flaechenlasten);
  for (int i = 0; i < 2; ++i) {
    WSM_Flaechenlast& l = p->Flaechenlasten[i];
    Init_Flaechenlast(&l);
    set_text(l.Name, i ? "Kran" : "Verkehr");
    set_text(l.Lasttyp_Name, "Verkehrslast allgemein");
    set_text(l.Ort_Name, i ? "Berme  2" : "Wandkopf ");
    l.Ort = i ? 3 : 1;
    l.q = 10.0 + 5.0 * i;
    l.Schichtregel = 1;
    l.Erddruckform = 1;
  }
  p->Anzahl_Linienlasten = Resize_Linienlasten(1, &p->Linienlasten);
  Init_Linienlast(&p->Linienlasten[0]);
  set_text(p->Linienlasten[0].Name, "Gel\x84nder");
  p->Linienlasten[0].Py = 1.5;
  p->Linienlasten[0].z = 100.0;

  for (int k = 1; k <= 4; ++k) Free_Detailnachweispunkte(k);
  Reset_Standard_Punkt_Umfang();
  Detailnachweispunkt w = {0, 2, UMFANG_INDIVIDUELL, 0.5, *Maximal_Punkt_Umfang()};
  Detailnachweispunkt f = {1, 2, UMFANG_STANDARD, 1.2, *Standard_Punkt_Umfang(2)};
  Add_Detailnachweispunkt(2, &w);
  Add_Detailnachweispunkt(2, &f);
}

// The lines an older program wrote, built from the layout of its version
// (one layer "Kies", one area load, no berms or line loads).
std::string old_file(int v, int schichtregel = 0, int grundbaunorm_file = 2, int bezug = 1) {
  std::ostringstream o;
  o << " " << v << "\n";
  o << "1 0 0 0 0 3" << (v >= 12 ? " 1" : "") << "\n";
  // Codes counted from 1 before version 10.
  o << (v < 10 ? "2 " : "1 ") << (v < 10 ? grundbaunorm_file + 1 : grundbaunorm_file)
    << " 2 0 3 0 25.0 0.0 20.0 7500.0 1.0 45.0 0.2 1 0.4 2 1 1 0 1 0 1 1 0 0";
  o << (v >= 5 ? " 3" : "") << "\n";
  if (v >= 4) o << "0.1 0.2 0.3 0.4 0.5\n";
  o << "1 2 8 4 8 4\n";
  o << "50 10 350 50 10 0 100 10 50 10 180 0 0 19 100 100 0 360\n";
  o << "410.0 1.0 2.0 3.0\n";
  o << "25000 -0.002 -0.0035 2 500000 525000 0.025 200000000" << (v >= 6 ? " 0.85" : "") << "\n";
  o << "1 3 0 1 0\n";
  o << " Kies\xFEund\xFESand 4 500 32.5 19 9 0 0 0 0 0.3 3.3 0 65535" << (v >= 2 ? " 40000" : "") << "\n";
  o << " Last \xFE \xFE 1 2 1 0 0 " << schichtregel << " 1 0 0 -1 -1 5 0\n";
  for (int r = 0; r < (v >= 7 ? 13 : 12); ++r) o << " " << 1.0 + 0.01 * r << " 2.0 3.0";
  for (int r = 0; r < 12; ++r) o << " 1.5 1.4 1.3";
  o << "\n 0 1 300.0 0 0 0 0 0 0 0 " << bezug << " 0 0 0 0 0.02 0\n";
  o << member_block(7.0) << member_block(8.0);
  o << "1 20.0 1 1 0 0 0 0 0 5 5 1 0 0 0 0 10.0" << (v >= 11 ? "   1" : "") << "\n";
  if (v >= 3) {
    o << "\nSPECIAL-POINTS 1\n0\n1\n  0 2 0.750000 0 71fff\n0\n0\n";
    for (int k = 0; k < 4; ++k) o << "  1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 0 0 1\n";
  }
  if (v >= 10) {
    Teilsicherheitsbeiwerte_Satz s = {};
    Init_Teilsicherheitsbeiwerte(&s, 1, 1, 30);
    s.Gamma_Einwirkung[0] = 1.11;
    o << zktest::capture([&s](FILE* f) { EXPECT_EQ(Write_Teilsicherheitsbeiwerte(f, &s), 0); });
    o << "1 1    0 1\n  0.3 2  0.6\n\n\nACTIV_NADNAME\n\xAE" "Frankreich\xAF\n";
  }
  return o.str();
}

class ProjektDatei : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::use_annex_fixture();
    Activate_NAD("Deutschland");
    std::memset(&p_, 0, sizeof p_);
    std::memset(&q_, 0, sizeof q_);
  }
  void TearDown() override {
    Free_Projekt(&p_);
    Free_Projekt(&q_);
  }
  WSM_Projekt p_, q_;
};

}  // namespace

TEST_F(ProjektDatei, Version12RoundTripGivesTheSameBytesAndRecord) {
  fill_wall(&p_);
  // Reading pads the names to 10 characters; from then on the bytes stay.
  const std::string first = write_text(&p_);
  ASSERT_EQ(first.rfind(" 12\n0 0 0 0 0 16385 2\n", 0), 0u);
  ASSERT_EQ(read_text(first, &q_), 0);
  const std::string second = write_text(&q_);
  EXPECT_NE(second.find(" Sand\xFEmitt\xFE 150.000000"), std::string::npos);
  ASSERT_EQ(read_text(second, &q_), 0);
  EXPECT_EQ(write_text(&q_), second);

  EXPECT_EQ(q_.Anzahl_Bodenschichten, 3);
  EXPECT_STREQ(q_.Bodenschichten[0].Name, "Auff\x81llung");
  // A 9-character name with a blank comes back padded to 10.
  EXPECT_STREQ(q_.Bodenschichten[1].Name, "Sand mitt ");
  EXPECT_EQ(q_.Bodenschichten[2].Kohaesion, 10.0);
  EXPECT_EQ(q_.Bodenschichten[2].Reserve_Schicht, 0.0);
  EXPECT_EQ(q_.Bodenschichten[1].Vorgaben, 0xFFE7);
  EXPECT_EQ(q_.Bermen[1].Bermenbreite, 150.0);
  EXPECT_EQ(q_.Bermen[1].Reibungswinkel, 30.0);
  EXPECT_STREQ(q_.Flaechenlasten[1].Ort_Name, "Berme  2");
  EXPECT_STREQ(q_.Flaechenlasten[0].Lasttyp_Name, "Verkehrslast allgemein");
  EXPECT_STREQ(q_.Flaechenlasten[0].Name, "Verkehr   ");
  EXPECT_STREQ(q_.Linienlasten[0].Name, "Gel\x84nder");
  EXPECT_EQ(q_.Linienlasten[0].z, 100.0);
  EXPECT_EQ(q_.Geometrie.d16, 380.0);
  EXPECT_EQ(q_.Grundwasser_Optionen, 2);
  EXPECT_EQ(q_.Gleitkreis.Z1_Quelle, 2);
  EXPECT_EQ(q_.Frei_Ecm, 3.3e7);
  EXPECT_EQ(q_.Erhoehungsfaktor_Sohldruck, 1.2);
  EXPECT_EQ(q_.Faktor_F_aussen, 0.5);
  EXPECT_EQ(q_.Teilsicherheitsbeiwerte.Gamma_Einwirkung[4 * 3 + 1], 1.25);
  EXPECT_EQ(q_.Teilsicherheitsbeiwerte.Anzeige_Maske, 1567);
  EXPECT_EQ(q_.Stbem_Sohlplatte->axis_dist_o, 4.1);
  EXPECT_EQ(q_.Stbem_Wand->d1_ds_3, 20.0);
  EXPECT_EQ(Anzahl_Detailnachweispunkte(2), 2);
  EXPECT_EQ(q_.Erddruck_Einstellungen_Arbeit.z_fuss, 410.0);
}

TEST_F(ProjektDatei, TheBytesOfEachConcreteCodeDoNotDependOnTheCommandsBefore) {
  // What the commands before a save may have left in the design-option
  // settings: nothing, the design-options sheet opened under another working
  // code (and the carry-over of both members), an engine input written (code
  // family 2), the options dialog of older releases (code family 1).
  const std::function<void()> vorher[] = {
      [] {},
      [] {
        Set_Stbem_Settings_For_Code(0);
        Set_Stbem_Tab_Mask(STBEM_TABS_UEBERTRAGEN);
      },
      [] { Set_Stbem_Settings_For_Code(3); },
      [] { Set_Stbem_Code_Family(2); },
      [] { Set_Stbem_Code_Family(1); },
  };
  Set_Stbem_Program_Start();
  for (int code = 0; code <= 4; ++code) {
    SCOPED_TRACE(code);
    std::string erste, wieder;
    for (const auto& befehl : vorher) {
      WSM_Projekt p;
      std::memset(&p, 0, sizeof p);
      fill_wall(&p);
      p.Stahlbetonnorm = code;
      // Options that the families validate differently.
      for (STBEM_DATA* r : {p.Stbem_Wand, p.Stbem_Sohlplatte}) {
        r->d1_cv_d = r->ec2_cv_d = 0.0;
        r->d1_crack_from_load = r->ec2_crack_from_load = 0;
        r->d1_joint = 1;
        r->ec2_short_term = 1;
      }
      befehl();
      const std::string text = write_text(&p);
      // Validated under the project's code: the cover of the shear
      // reinforcement is set under the newer codes only.
      EXPECT_EQ(p.Stbem_Wand->d1_cv_d, code == 0 ? 0.0 : 3.0);
      EXPECT_EQ(p.Stbem_Sohlplatte->ec2_short_term, code == 0 ? 0 : 1);
      if (erste.empty()) erste = text;
      EXPECT_TRUE(text == erste) << "first write differs";

      // Read back after another command and written again: reading pads the
      // names, from then on the bytes stay.
      WSM_Projekt q;
      std::memset(&q, 0, sizeof q);
      vorher[3]();
      ASSERT_EQ(read_text(text, &q), 0);
      befehl();
      const std::string zweite = write_text(&q);
      if (wieder.empty()) wieder = zweite;
      EXPECT_TRUE(zweite == wieder) << "second write differs";
      Free_Projekt(&q);
      std::memset(&q, 0, sizeof q);
      vorher[4]();
      ASSERT_EQ(read_text(zweite, &q), 0);
      EXPECT_TRUE(write_text(&q) == wieder) << "third write differs";
      Free_Projekt(&q);
      Free_Projekt(&p);
    }
  }
}

TEST_F(ProjektDatei, OlderVersionsReadThroughTheirGatesAndConversions) {
  struct Case {
    int v;
    int stahlbetonnorm, lager, moment;
    double f_red_gleiten, alpha, es, row8, row9;
    int sohlflaeche;
    double setzung;
    int ansatz_aussen, schichtregel, punkte, z1, nachweis;
    const char* annex;
  } cases[] = {
      // v 12: as stored
      {12, 1, 3, 1, 0.1, 0.85, 40000, 1.07, 1.08, 0, 0.02, 2, 0, 1, 1, 0x0, "Frankreich"},
      // v 11 has no moment reference point
      {11, 1, 3, 0, 0.1, 0.85, 40000, 1.07, 1.08, 0, 0.02, 2, 0, 1, 1, 0x0, "Frankreich"},
      // v 9: codes one lower, converted checks, no factor set or annex
      {9, 1, 3, 0, 0.1, 0.85, 40000, 1.07, 1.08, 2, 2.0, 1, 0, 1, 0, 0xFC, "Deutschland"},
      // v 6: 12 action rows, row 8 becomes 1.0
      {6, 1, 3, 0, 0.1, 0.85, 40000, 1.0, 1.07, 2, 2.0, 1, 0, 1, 0, 0xFC, "Deutschland"},
      // v 4: no alpha, Schichtregel 0 -> 1
      {4, 1, 2, 0, 0.1, 0.85, 40000, 1.0, 1.07, 2, 2.0, 1, 1, 1, 0, 0xFC, "Deutschland"},
      // v 2: no SPECIAL-POINTS, no reduction line
      {2, 1, 2, 0, 0.4, 0.85, 40000, 1.0, 1.07, 2, 2.0, 1, 1, 0, 0, 0xFC, "Deutschland"},
      // v 1: Es 10000
      {1, 1, 2, 0, 0.4, 0.85, 10000, 1.0, 1.07, 2, 2.0, 1, 1, 0, 0, 0xFC, "Deutschland"},
  };
  zktest::open_headless_screen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    Activate_NAD("Deutschland");
    ASSERT_EQ(read_text(old_file(c.v), &p_), 0);
    EXPECT_EQ(p_.Stahlbetonnorm, c.stahlbetonnorm);
    EXPECT_EQ(p_.Grundbaunorm, 2);
    EXPECT_EQ(p_.Lagerposition, c.lager);
    EXPECT_EQ(p_.Momentenbezugspunkt, c.moment);
    EXPECT_DOUBLE_EQ(p_.f_red_Gleiten, c.f_red_gleiten);
    EXPECT_DOUBLE_EQ(p_.Frei_alpha, c.alpha);
    EXPECT_EQ(p_.Bodenschichten[0].Es, c.es);
    EXPECT_STREQ(p_.Bodenschichten[0].Name, "Kies und S");
    EXPECT_DOUBLE_EQ(p_.Einwirkungsbeiwerte_2005[7][0], c.row8);
    EXPECT_DOUBLE_EQ(p_.Einwirkungsbeiwerte_2005[8][0], c.row9);
    // The serviceability rows take their first value in every column.
    EXPECT_DOUBLE_EQ(p_.Einwirkungsbeiwerte_2005[12][2], p_.Einwirkungsbeiwerte_2005[12][0]);
    EXPECT_EQ(p_.Sohlflaeche, c.sohlflaeche);
    EXPECT_DOUBLE_EQ(p_.Setzung_zul, c.setzung);
    EXPECT_EQ(p_.Erddruckansatz_aussen, c.ansatz_aussen);
    EXPECT_EQ(p_.Flaechenlasten[0].Schichtregel, c.schichtregel);
    EXPECT_STREQ(p_.Flaechenlasten[0].Lasttyp_Name, " ");
    EXPECT_EQ(Anzahl_Detailnachweispunkte(2), c.punkte);
    EXPECT_EQ(p_.Gleitkreis.Z1_Quelle, c.z1);
    EXPECT_EQ(p_.Nachweis_Schalter, c.nachweis);
    EXPECT_STREQ(Get_Active_NAD_Name(), c.annex);
    EXPECT_EQ(p_.Stbem_Sohlplatte->axis_dist_o, 8.0);
    EXPECT_EQ(p_.Teilsicherheitsbeiwerte.Anzeige_Maske, 1567);
    EXPECT_DOUBLE_EQ(p_.Teilsicherheitsbeiwerte.Gamma_Einwirkung[0], c.v >= 10 ? 1.11 : 1.10);
    EXPECT_EQ(p_.Erddruck_Einstellungen.z_fuss, 410.0);
  }
  zktest::close_headless_screen();
}

TEST_F(ProjektDatei, Before10TheChecksFollowTheKindOfVerification) {
  // Nachweisfuehrung 0 with the base pressure from the soil report: bits 2-7.
  std::string text = old_file(9);
  ASSERT_EQ(read_text(text, &p_), 0);
  EXPECT_EQ(p_.Nachweis_Schalter, 0xFC);
  // Nachweisfuehrung 1: bits 0-5, bit 7 from bit 2.
  size_t at = text.find("\n 0 1 300.0");
  text.replace(at, 3, "\n 1");
  ASSERT_EQ(read_text(text, &p_), 0);
  EXPECT_EQ(p_.Nachweis_Schalter, 0xBF);
  // Nachweisfuehrung 2 keeps the stored switches.
  text.replace(at, 3, "\n 2");
  ASSERT_EQ(read_text(text, &p_), 0);
  EXPECT_EQ(p_.Nachweis_Schalter, 0);
}

TEST_F(ProjektDatei, Din1054_2005ReferenceQuantityIsCorrectedWithAMessage) {
  zktest::open_headless_screen();
  zktest::load_script("answer ok \"Nach DIN 1054 2005-1 ist beim Grundbruchnachweis\"\n");
  ASSERT_EQ(read_text(old_file(12, 0, 1, 2), &p_), 0);
  EXPECT_EQ(p_.Grundbaunorm, 1);
  EXPECT_EQ(p_.Grundbruch_Bezugsgroesse, 1);
  EXPECT_NE(zw::message_text().find("Die Eingabe wird entsprechend korrigiert"), std::string::npos);
  // Under DIN EN 1997-1 the stored value stays.
  ASSERT_EQ(read_text(old_file(12, 0, 2, 2), &p_), 0);
  EXPECT_EQ(p_.Grundbruch_Bezugsgroesse, 2);
  zktest::close_headless_screen();
}

// Under the newer concrete codes a DIN 1045 (1988) grade is no grade of the
// code: B 25 (beta_WN 25, f_ck 0.78125 * 25 = 19.5 MN/m2) becomes C20/25
// (index 7) with a message; under DIN 1045 (1988) the index is not read.
TEST_F(ProjektDatei, AGradeOfAnotherCodeIsCorrectedWithAMessage) {
  zktest::open_headless_screen();
  std::string text = old_file(12);
  text.replace(text.find("1 2 8 4 8 4\n"), 12, "1 2 1 4 1 4\n");
  zktest::load_script("answer ok \"Sie wurden korrigiert\"\n");
  ASSERT_EQ(read_text(text, &p_), 0);
  EXPECT_EQ(p_.Betonklasse, 7);
  EXPECT_EQ(p_.Betonklasse_Kopie, 7);
  EXPECT_NE(zw::message_text().find("gehört nicht zur gewählten Norm: C20/25 gesetzt"), std::string::npos)
      << zw::message_text();
  // DIN 1045 (1988) beside DIN 1054 (1976), the pair the options sheet offers.
  text.replace(text.find("1 2 2 0 3 0 25.0"), 3, "0 0");
  ASSERT_EQ(read_text(text, &q_), 0);
  EXPECT_EQ(q_.Betonklasse, 1);
  EXPECT_EQ(zw::peek_step(), nullptr);
  zktest::close_headless_screen();
}

TEST_F(ProjektDatei, VersionZeroKeepsTheDefaultsAndNewerVersionsAreRefused) {
  zktest::open_headless_screen();
  ASSERT_EQ(read_text(" 0\n1 2 3\n", &p_), 0);
  EXPECT_EQ(p_.Anzahl_Bodenschichten, 1);
  EXPECT_EQ(p_.Geometrie.d3, 350.0);
  // Both member records exist, so a save writes both blocks.
  ASSERT_NE(p_.Stbem_Wand, nullptr);
  EXPECT_EQ(p_.Stbem_Sohlplatte->axis_dist_o, 5.0);

  zktest::load_script("answer ok \"Alte Programmversion -> kann Daten nicht lesen!\"\n");
  EXPECT_EQ(read_text(" 13\n" + old_file(12).substr(4), &p_), PROJEKT_VERSION_NEUER);
  EXPECT_EQ(p_.Ausgabe_Allgemein, 0);
  zktest::close_headless_screen();
}

TEST_F(ProjektDatei, ATruncatedFileIsAReadErrorWithDefaultsAfterIt) {
  fill_wall(&p_);
  const std::string full = write_text(&p_);
  zktest::open_headless_screen();
  // Cut inside the version line, the general options, the second layer, the
  // factor tables, the slip-circle line and the extras.
  const char* cuts[] = {"", " 12\n1 0 0", "Sand", " 1.050000 1.000000", "   2\n", "ZUSATZWERTE 1\n"};
  for (const char* cut : cuts) {
    SCOPED_TRACE(cut);
    size_t at = *cut ? full.find(cut) + std::strlen(cut) : 0;
    zktest::load_script("answer ok \"Lesefehler !!!\"\n");
    EXPECT_EQ(read_text(full.substr(0, at), &q_), 101);
  }
  // Cut in the second soil layer: everything read before stays, the arrays
  // have the sizes of the counts, the records after the failure are defaults.
  zktest::load_script("answer ok \"Lesefehler !!!\"\n");
  ASSERT_EQ(read_text(full.substr(0, full.find("Sand") + 4), &q_), 101);
  EXPECT_EQ(q_.Anzahl_Bodenschichten, 3);
  EXPECT_STREQ(q_.Bodenschichten[0].Name, "Auff\x81llung");
  EXPECT_EQ(q_.Bodenschichten[2].Phi, 30.0);
  EXPECT_STREQ(q_.Bodenschichten[2].Name, " ");
  EXPECT_EQ(q_.Anzahl_Flaechenlasten, 2);
  EXPECT_EQ(q_.Flaechenlasten[1].q, 5.0);
  EXPECT_EQ(q_.Bermen[0].Wichte, 19.0);
  EXPECT_EQ(q_.Geometrie.d16, 380.0);
  EXPECT_EQ(q_.Gleitkreis.Raster_y, 0);
  EXPECT_EQ(q_.Werkstoffe.Betonklasse, 8);
  zktest::close_headless_screen();
}

TEST_F(ProjektDatei, AMemberBlockThatCannotBeReadEndsTheReadingWithDefaults) {
  fill_wall(&p_);
  const std::string full = write_text(&p_);
  // The wall's block is the first one after the line of the base options.
  const size_t wall = full.find("0 58\n");
  ASSERT_NE(wall, std::string::npos);
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"newer block", full.substr(0, wall) + "0 59\n" + full.substr(wall + 5)},
      {"cut in the block", full.substr(0, wall + 40)},
      {"cut in the second block", full.substr(0, full.find("0 58\n", wall + 5) + 30)},
  };
  zktest::open_headless_screen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zktest::load_script("answer ok \"Lesefehler !!!\"\n");
    EXPECT_EQ(read_text(c.text, &q_), 101);
    ASSERT_NE(q_.Stbem_Wand, nullptr);
    ASSERT_NE(q_.Stbem_Sohlplatte, nullptr);
    EXPECT_EQ(q_.Stbem_Sohlplatte->axis_dist_o, 5.0);  // the defaults
    EXPECT_EQ(q_.Gleitkreis.Raster_y, 0);             // nothing read after the block
  }
  zktest::close_headless_screen();
}

TEST_F(ProjektDatei, HostileInputIsCutOrRefused) {
  zktest::open_headless_screen();
  // A 300-byte word in every text field is cut to its field.
  std::string text = old_file(12);
  const std::string longword(300, 'X');
  size_t at = text.find(" Kies");
  text.replace(at + 1, 4, longword);
  at = text.find(" Last ");
  text.replace(at + 1, 4, longword);
  ASSERT_EQ(read_text(text, &p_), 0);
  EXPECT_EQ(std::string(p_.Bodenschichten[0].Name), std::string(10, 'X'));
  EXPECT_EQ(std::strlen(p_.Flaechenlasten[0].Name), 10u);
  EXPECT_EQ(p_.Bodenschichten[0].Phi, 32.5);

  // Negative and huge counts, and an area load of version 4 with a layer rule.
  struct Case { std::string text; } cases[] = {
      {[] { std::string t = old_file(12); t.replace(t.find("1 3 0 1 0\n"), 9, "-1 3 0 1 0"); return t; }()},
      {[] { std::string t = old_file(12); t.replace(t.find("1 3 0 1 0\n"), 9, "1 3 0 2000000000 0"); return t; }()},
      {[] { std::string t = old_file(12); t.replace(t.find("1 3 0 1 0\n"), 9, "1 3 99999999999 1 0"); return t; }()},
      {old_file(4, 1)},
  };
  for (const Case& c : cases) {
    zktest::load_script("answer ok \"Lesefehler !!!\"\n");
    EXPECT_EQ(read_text(c.text, &p_), 101);
    EXPECT_LE(p_.Anzahl_Flaechenlasten, 1);
  }
  zktest::close_headless_screen();
}

TEST_F(ProjektDatei, FailingStreamsAreReported) {
  fill_wall(&p_);
  FILE* ro = std::fopen("/dev/null", "r");
  EXPECT_EQ(Write_Projekt_INP(ro, &p_), 1);
  std::fclose(ro);

  zktest::open_headless_screen();
  FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  zktest::load_script("answer ok \"Schreibfehler !!!\"\n");
  EXPECT_EQ(Write_Projekt_INP(full, &p_), 102);
  std::fclose(full);

  zktest::close_headless_screen();
}

TEST_F(ProjektDatei, SaveNeverDestroysThePreviousFile) {
  const std::string base = rt::run_temp_dir() + "/projekt_save";
  const std::string path = base + "_00.INP";
  fill_wall(&p_);
  ASSERT_EQ(Save_Projekt_INP(&p_, base.c_str()), 0);
  const std::string before = zktest::read_file(path);
  EXPECT_EQ(before, write_text(&p_));
  ASSERT_EQ(Load_Projekt_INP(&q_, base.c_str()), 0);
  EXPECT_EQ(q_.Anzahl_Bermen, 2);

  // The file-size limit of a child stands in for a full disk.
  zktest::open_headless_screen();
  p_.Geometrie.d1 = 77.0;
  zktest::load_script("answer ok \"Schreibfehler !!!\"\n");
  auto result = zktest::run_in_child([&] { return Save_Projekt_INP(&p_, base.c_str()) != 0; },
                                     [] {
                                       std::signal(SIGXFSZ, SIG_IGN);
                                       rlimit limit{256, 256};
                                       return setrlimit(RLIMIT_FSIZE, &limit) == 0;
                                     });
  zktest::close_headless_screen();
  EXPECT_EQ(result, zktest::Unprivileged_Result::Held);
  EXPECT_EQ(zktest::read_file(path), before);
  EXPECT_EQ(Load_Projekt_INP(&q_, (base + "_missing").c_str()), 1);
}

// The line (counted from 1) of the first place where `needle` stands.
int line_of(const std::string& text, const std::string& needle) {
  const size_t at = text.find(needle);
  EXPECT_NE(at, std::string::npos) << needle;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// Impossible numbers in a file are corrected into the ranges the dialogs
// allow, each named with its line; the corrected project saves and reads back
// without a further note.
TEST_F(ProjektDatei, ImpossibleNumbersAreCorrectedWithFieldAndLine) {
  const std::string geometry = "50 10 350 50 10 0 100 10 50 10 180 0 0 19 100 100 0 360\n";
  const std::string soil = " Kies\xFEund\xFESand 4 500 32.5 19 9 0 ";
  const std::string slip = "1 20.0 1 1 0 0 0 0 0 5 5 1";
  const std::string load = " -1 -1 5 0\n";
  const std::string point = "  0 2 0.750000 0 71fff";
  const std::string area_load = " Last \xFE \xFE 1 2 1 0 0 0 1 0 0 -1 -1 5 0\n";
  struct Case {
    std::string find, replace;
    std::function<double(const WSM_Projekt&)> field;
    double expected;  // the nearer limit of the field's range, or its standard for nan
    std::string note;
  } cases[] = {
      {geometry, "50 10 nan 50 10 0 100 10 50 10 180 0 0 19 100 100 0 360\n",
       [](const WSM_Projekt& p) { return p.Geometrie.d3; }, 350.0, "d3 (Wandhöhe) = nan -> 350"},
      {geometry, "50 10 -300 50 10 0 100 10 50 10 180 0 0 19 100 100 0 360\n",
       [](const WSM_Projekt& p) { return p.Geometrie.d3; }, 10.0, "d3 (Wandhöhe) = -300 -> 10"},
      {geometry, "50 1e9 350 50 10 -20 100 10 50 10 180 0 0 19 100 100 0 360\n",
       [](const WSM_Projekt& p) { return p.Geometrie.d2 + p.Geometrie.d6; }, 500.0, "d2 (Anstieg des Sporns) = 1e+09 -> 500"},
      // Ground water is a depth below the crest: water above it is no input,
      // the crest's level stands for it (and lifts the whole wall).
      {geometry, "50 10 350 50 10 0 100 10 50 10 180 0 0 19 -50 100 0 360\n",
       [](const WSM_Projekt& p) { return p.Geometrie.d15; }, 0.0, "d15 (Grundwasser Erdseite) = -50 -> 0"},
      // The excavation ends at the base's underside, 50 + 10 + 350 cm below
      // the crest: the note gives that depth, the one computed with.
      {geometry, "50 10 350 50 10 0 100 10 50 10 180 0 0 19 100 100 0 5060\n",
       [](const WSM_Projekt& p) { return p.Geometrie.d17; }, 410.0, "d17 (Aushubtiefe) = 5060 -> 410"},
      {"25.0 0.0 20.0", "inf 0.0 20.0", [](const WSM_Projekt& p) { return p.Materialwichte; }, 40.0,
       "Die Wichte des Wandmaterials = inf -> 40"},
      // The design-options sheet takes a subgrade modulus from 3 MN/m3 =
      // 3000 kN/m3 (the record's unit); 1 kN/m3 would settle the wall by
      // metres.
      {"20.0 7500.0 1.0", "20.0 1 1.0", [](const WSM_Projekt& p) { return p.Bettungsmodul; }, 3000.0,
       "Der Bettungsmodul = 1 -> 3000"},
      {soil, " Kies\xFEund\xFESand 4 500 32.5 -19 9 -5 ",
       [](const WSM_Projekt& p) { return p.Bodenschichten[0].Gamma + p.Bodenschichten[0].Kohaesion; }, 1.0,
       "Die Kohäsion = -5 -> 0"},
      {load, " -1 -1 1e308 0\n", [](const WSM_Projekt& p) { return p.Flaechenlasten[0].q; }, 1000.0,
       "Die Flächenlast = 1e+308 -> 1000"},
      // The passive methods are numbered 0 to 3; an unknown number is no method.
      {"0.2 1 0.4 2 1 1", "0.2 1 0.4 7 1 1", [](const WSM_Projekt& p) { return double(p.Passiv_Verfahren); }, 3.0,
       "Das Erdwiderstandsverfahren = 7 -> 3"},
      // The crack methods are numbered 1 to 4, the shear lever arms 1 to 3.
      {"0.4 2 1 1 0 1 0 1 1 0 0", "0.4 2 1 1 0 1 0 9 1 0 0",
       [](const WSM_Projekt& p) { return double(p.Rissnachweis_Verfahren); }, 4.0,
       "Das Rissnachweisverfahren = 9 -> 4"},
      {"0.4 2 1 1 0 1 0 1 1 0 0", "0.4 2 1 1 0 1 0 1 0 0 0",
       [](const WSM_Projekt& p) { return double(p.Schub_Hebelarm); }, 1.0, "Der Hebelarm der Schubbemessung = 0 -> 1"},
      {slip, "1 20.0 1 1 0 0 0 0 0 1000 5 1", [](const WSM_Projekt& p) { return double(p.Gleitkreis.Raster_y); },
       100.0, "Die Anzahl der Rasterpunkte = 1000 -> 100"},
      {point, "  0 2 -5 0 71fff", [](const WSM_Projekt&) { return Stabpunkte()[0].Abstand; }, 0.0,
       "Detailnachweispunkt 1: Abstand = -5 m -> 0 m"},
      // A given wall friction lies within 0 and the layer's phi (32.5); a
      // negative one, which the earth pressure takes as not given, becomes
      // automatic.
      {soil + "0 0 0 0.3", soil + "0 40 0 0.3", [](const WSM_Projekt& p) { return p.Bodenschichten[0].Delta_a; },
       32.5, "Der Wandreibungswinkel = 40 -> 32.5"},
      {soil + "0 0 0 0.3", soil + "0 0 -20 0.3",
       [](const WSM_Projekt& p) { return double((p.Bodenschichten[0].Vorgaben >> 6) & 1); }, 0.0,
       "Der Wandreibungswinkel = -20 -> autom."},
      // An area load's codes within the lists of the loads sheet: four types
      // under DIN 1045-1 (the last, compaction, not in front of the toe), the
      // toe, the crest and no berm, trapezoid or rectangle.
      {area_load, " Last \xFE \xFE 99 2 1 0 0 0 1 0 0 -1 -1 5 0\n",
       [](const WSM_Projekt& p) { return double(p.Flaechenlasten[0].Lasttyp); }, 3.0, "Der Lasttyp = 99 -> 3"},
      {area_load, " Last \xFE \xFE 3 2 0 0 0 0 1 0 0 -1 -1 5 0\n",
       [](const WSM_Projekt& p) { return double(p.Flaechenlasten[0].Lasttyp); }, 2.0, "Der Lasttyp = 3 -> 2"},
      {area_load, " Last \xFE \xFE 1 2 -1 0 0 0 1 0 0 -1 -1 5 0\n",
       [](const WSM_Projekt& p) { return double(p.Flaechenlasten[0].Ort); }, 0.0,
       "Der Ort der Flächenlast = -1 -> 0"},
      {area_load, " Last \xFE \xFE 1 2 3 0 0 0 1 0 0 -1 -1 5 0\n",
       [](const WSM_Projekt& p) { return double(p.Flaechenlasten[0].Ort); }, 1.0,
       "Der Ort der Flächenlast = 3 -> 1"},
      {area_load, " Last \xFE \xFE 1 2 1 0 0 0 3 0 0 -1 -1 5 0\n",
       [](const WSM_Projekt& p) { return double(p.Flaechenlasten[0].Erddruckform); }, 2.0,
       "Die Erddruckform = 3 -> 2"},
      // The options sheet offers DIN 1045 (1988) beside DIN 1054 only and
      // shows DIN 1045-1 (code 1) under DIN EN 1997-1 (code 2).
      {"1 2 2 0 3 0 25.0", "0 2 2 0 3 0 25.0", [](const WSM_Projekt& p) { return double(p.Stahlbetonnorm); }, 1.0,
       "DIN 1045 1988-07 gilt nicht mit DIN EN 1997-1: DIN 1045-1 2008-08 gesetzt"},
      // In front of the wall a load runs on without a length, as the sheet
      // gives it; its start is where it lies, never behind the stem's face.
      {area_load, " Last \xFE \xFE 0 2 0 0 0 0 1 -20 0 -1 -1 10 0\n",
       [](const WSM_Projekt& p) { return p.Flaechenlasten[0].ya; }, 0.0, "Der Lastbeginn = -20 -> 0"},
      {area_load, " Last \xFE \xFE 0 2 0 1 0 0 1 0 0 300 -1 10 0\n",
       [](const WSM_Projekt& p) { return p.Flaechenlasten[0].l + p.Flaechenlasten[0].Laenge_gegeben; }, -1.0,
       "Die Lastlänge vor dem Sporn = 300 -> ohne Ende"},
      // A horizontal force acts only on a load of a given length.
      {area_load, " Last \xFE \xFE 1 2 1 0 0 0 1 0 0 -1 -1 5 100\n",
       [](const WSM_Projekt& p) { return p.Flaechenlasten[0].H; }, 0.0, "Die Horizontallast ohne Lastlänge = 100 -> 0"},
  };
  zktest::open_headless_screen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    std::string text = old_file(12);
    const size_t at = text.find(c.find);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.find.size(), c.replace);
    zktest::load_script("answer ok \"Sie wurden korrigiert\"\n");
    ASSERT_EQ(read_text(text, &p_), 0);
    EXPECT_EQ(c.field(p_), c.expected);
    const std::string shown = zw::message_text();
    const bool on_a_line = c.note.rfind("Detailnachweispunkt", 0) != 0;
    const std::string expected = on_a_line ? "Zeile " + std::to_string(line_of(text, c.replace)) + ": " + c.note : c.note;
    EXPECT_NE(shown.find(expected), std::string::npos) << shown;
    // What was corrected saves as it is and reads back without a note (a
    // further box would find no answer in the script).
    const std::string saved = write_text(&p_);
    ASSERT_EQ(read_text(saved, &q_), 0);
    EXPECT_EQ(write_text(&q_), saved);
  }
  // A modulus computed from the settlement (Berechnungsschalter 2) is
  // computed anew before each use and stays as it was saved, also below
  // what the sheet lets a user give.
  std::string text = old_file(12);
  const std::string modul = "20.0 7500.0 1.0 45.0 0.2 1 0.4 2 1 1 0 1 0 1";
  text.replace(text.find(modul), modul.size(), "20.0 1500.0 1.0 45.0 0.2 1 0.4 2 1 1 0 1 2 1");
  ASSERT_EQ(read_text(text, &p_), 0);
  EXPECT_EQ(p_.Bettungsmodul, 1500.0);
  EXPECT_EQ(p_.Berechnungsschalter, 2);
  // A point beyond its member goes to the member's end: the wall is at most
  // its height of 4.10 m long.
  text = old_file(12);
  text.replace(text.find(point), point.size(), "  0 2 999 0 71fff");
  zktest::load_script("answer ok \"Abstand = 999 m\"\n");
  ASSERT_EQ(read_text(text, &p_), 0);
  EXPECT_GT(Stabpunkte()[0].Abstand, 0.0);
  EXPECT_LE(Stabpunkte()[0].Abstand, 4.1);
  zktest::close_headless_screen();
}

// A new area load's earth-pressure shape 0, which the second wall stores,
// has always been computed as the rectangle: it reads without a note and
// saves as it was.
TEST_F(ProjektDatei, TheDefaultEarthPressureShapeReadsWithoutANote) {
  const std::string text = zktest::fixture("zweite_wand", "WAND2_00.INP");
  zktest::open_headless_screen();
  zktest::load_script("");
  Init_Message();  // a box the reading showed would be collected anew
  ASSERT_EQ(read_text(text, &p_), 0);
  EXPECT_EQ(zw::message_text(), "");
  ASSERT_EQ(p_.Anzahl_Flaechenlasten, 1);
  EXPECT_EQ(p_.Flaechenlasten[0].Erddruckform, 0);
  EXPECT_NE(write_text(&p_).find(" 1 14 1 0 0 0 0 0.000000 0.000000 -1.000000"), std::string::npos);
  zktest::close_headless_screen();
}

// A load in front of the wall lies where its start puts it, 50 m in front
// as well: read without a note, saved and read back as it was.
TEST_F(ProjektDatei, ALoadFarInFrontStaysWhereItLies) {
  const std::string area_load = " Last \xFE \xFE 1 2 1 0 0 0 1 0 0 -1 -1 5 0\n";
  std::string text = old_file(12);
  ASSERT_NE(text.find(area_load), std::string::npos);
  text.replace(text.find(area_load), area_load.size(), " Last \xFE \xFE 0 2 0 0 0 0 1 5000 0 -1 -1 10 0\n");
  zktest::open_headless_screen();
  ASSERT_EQ(read_text(text, &p_), 0);
  EXPECT_EQ(p_.Flaechenlasten[0].Ort, 0);
  EXPECT_EQ(p_.Flaechenlasten[0].ya, 5000.0);
  const std::string saved = write_text(&p_);
  ASSERT_EQ(read_text(saved, &q_), 0);
  EXPECT_EQ(q_.Flaechenlasten[0].ya, 5000.0);
  zktest::close_headless_screen();
}

// A line load lies on the stem, from its crown down to its foot: the stem of
// the file's wall is d3 = 350 cm high, as both its faces meet the base slab
// 50 + 10 = 60 cm above the underside of the 410 cm wall. A load at its foot
// stays; one below it goes to the foot, and the note names the load.
TEST_F(ProjektDatei, LineLoadsBelowTheStemGoToItsFoot) {
  std::string text = old_file(12);
  const std::string counts = "1 3 0 1 0\n", area_load = " Last \xFE \xFE 1 2 1 0 0 0 1 0 0 -1 -1 5 0\n";
  ASSERT_NE(text.find(counts), std::string::npos);
  text.replace(text.find(counts), counts.size(), "1 3 0 1 3\n");
  text.replace(text.find(area_load), area_load.size(),
               area_load + " Fuss \xFE \xFE 1 2 1 10 0 0 350\n Sohle \xFE \xFE 1 2 1 10 0 0 360\n"
                           " Weit \xFE \xFE 1 2 1 10 0 0 10000\n");
  zktest::open_headless_screen();
  zktest::load_script("answer ok \"Sie wurden korrigiert\"\n");
  ASSERT_EQ(read_text(text, &p_), 0);
  ASSERT_EQ(p_.Anzahl_Linienlasten, 3);
  EXPECT_EQ(p_.Linienlasten[0].z, 350.0);
  EXPECT_DOUBLE_EQ(p_.Linienlasten[1].z, 350.0);
  EXPECT_DOUBLE_EQ(p_.Linienlasten[2].z, 350.0);
  const std::string shown = zw::message_text();
  EXPECT_EQ(shown.find("Linienlast 1"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Linienlast 2: z = 360 cm -> 350 cm"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Linienlast 3: z = 10000 cm -> 350 cm"), std::string::npos) << shown;
  zktest::close_headless_screen();
}

// The reader corrects a member's value to exactly the bounds that the option
// sheet binds to its fields (one table): beyond the upper bound to it, below
// the lower to it, a value within and the side axes' 0 (a section without
// side faces, as the sheet stores it) kept without a note.
TEST(Bauteilbereiche, TheReaderKeepsWhatTheSheetLetsThrough) {
  int n = 0;
  const Stbem_Bereich* bereiche = Stbem_Bereiche(&n);
  ASSERT_GT(n, 50);
  for (int i = 0; i < n; ++i) {
    const Stbem_Bereich& b = bereiche[i];
    SCOPED_TRACE(b.name);
    STBEM_DATA* r = Create_Stbem_Data();
    ASSERT_NE(r, nullptr);
    Bauteil_Pruefen(r, "Fundament", 1, nullptr);  // the other values within their ranges
    const double mitte = 0.5 * (b.lower + b.upper);
    struct Fall {
      double wert, gelesen;
      bool notiert;
    } faelle[] = {{b.upper + 1.0, b.upper, true},
                  {b.lower - 1.0, b.lower, true},
                  {mitte, mitte, false},
                  {b.lower, b.lower, false},
                  {b.upper, b.upper, false}};
    for (const Fall& f : faelle) {
      r->*b.feld = f.wert;
      std::vector<std::string> notes;
      Bauteil_Pruefen(r, "Fundament", 1, &notes);
      EXPECT_EQ(r->*b.feld, f.gelesen) << f.wert;
      EXPECT_EQ(notes.size(), f.notiert ? 1u : 0u) << f.wert;
      r->*b.feld = mitte;
    }
    if (b.null_erlaubt) {
      r->*b.feld = 0.0;
      std::vector<std::string> notes;
      Bauteil_Pruefen(r, "Fundament", 1, &notes);
      EXPECT_EQ(r->*b.feld, 0.0);
      EXPECT_TRUE(notes.empty());
    }
    Free_Stbem_Data(r);
  }
  // The side axes alone take 0; the reinforcement angle of the sheet
  // ("Bewehrungswinkel", 45 ... 90 degrees) is one of the ranged values.
  int null_erlaubt = 0;
  bool winkel = false;
  for (int i = 0; i < n; ++i) {
    null_erlaubt += bereiche[i].null_erlaubt;
    if (bereiche[i].feld == &STBEM_DATA::ec2_reinf_angle)
      winkel = bereiche[i].lower == 45.0 && bereiche[i].upper == 90.0;
  }
  EXPECT_EQ(null_erlaubt, 2);
  EXPECT_TRUE(winkel);
}


// A hostile member block and DIN 1054:2010 factor set: each value beyond what
// a wall member or a partial factor can have goes to the nearer limit, a value
// that is no number to the record's default, and a class index beyond its
// list to the list's last entry; the notes name member, field and line, and
// the corrected project saves and reads back without a further note.
TEST_F(ProjektDatei, HostileMemberBlocksAndFactorSetAreCorrected) {
  STBEM_DATA* w = Create_Stbem_Data();
  w->axis_dist_o = 7.0;
  w->d1_crack_width = 50.0;   // mm
  w->d1_moisture = NAN;       // the default 1.5 comes back
  w->d88_long_steel = 99;     // the DIN 1045 list ends before
  w->d88_ds_2 = 1e300;        // mm
  STBEM_DATA* f = Create_Stbem_Data();
  f->axis_dist_o = 8.0;
  f->axis_dist_u = -3.0;      // cm
  const std::string wand = zktest::capture([w](FILE* s) { EXPECT_GE(Write_Stbem_Data(w, 0, s), 0); });
  const std::string fundament = zktest::capture([f](FILE* s) { EXPECT_GE(Write_Stbem_Data(f, 0, s), 0); });
  Free_Stbem_Data(w);
  Free_Stbem_Data(f);
  std::string text = old_file(12);
  for (const auto& [alt, neu] : {std::pair{member_block(7.0), wand}, std::pair{member_block(8.0), fundament}}) {
    const size_t at = text.find(alt);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, alt.size(), neu);
  }
  // The factor set as the test file writes it: sliding resistance BS-P (row
  // 5) 0, the EQU G,stb of BS-T (row 1) -1, the SLS factor G 50.
  Teilsicherheitsbeiwerte_Satz s = {};
  Init_Teilsicherheitsbeiwerte(&s, 1, 1, 30);
  s.Gamma_Einwirkung[0] = 1.11;
  const std::string satz = zktest::capture([&s](FILE* o) { EXPECT_EQ(Write_Teilsicherheitsbeiwerte(o, &s), 0); });
  s.Gamma_Widerstand[4 * 5 + 0] = 0.0;
  s.Gamma_Einwirkung[4 * 1 + 1] = -1.0;
  s.Gamma_G_SLS = 50.0;
  const std::string feindlich = zktest::capture([&s](FILE* o) { EXPECT_EQ(Write_Teilsicherheitsbeiwerte(o, &s), 0); });
  ASSERT_NE(text.find(satz), std::string::npos);
  text.replace(text.find(satz), satz.size(), feindlich);
  // The project's grade beyond the list of the sheet (C12/15 ... "frei").
  text.replace(text.find("1 2 8 4 8 4\n"), 11, "1 2 99 4 8 -4");

  zktest::open_headless_screen();
  zktest::load_script("answer ok \"Sie wurden korrigiert\"\n");
  ASSERT_EQ(read_text(text, &p_), 0);
  const std::string shown = zw::message_text();
  zktest::close_headless_screen();
  int steels = 0;
  Build_Long_Steel_List(0, &steels, 0);
  const STBEM_DATA& rw = *p_.Stbem_Wand;
  EXPECT_EQ(rw.d1_crack_width, 1.0);
  EXPECT_EQ(rw.d1_moisture, 1.5);
  EXPECT_EQ(rw.d88_long_steel, steels - 1);
  EXPECT_EQ(rw.d88_ds_2, 50.0);
  EXPECT_EQ(p_.Stbem_Sohlplatte->axis_dist_u, 0.5);
  EXPECT_EQ(p_.Teilsicherheitsbeiwerte.Gamma_Widerstand[4 * 5 + 0], 0.01);
  EXPECT_EQ(p_.Teilsicherheitsbeiwerte.Gamma_Einwirkung[4 * 1 + 1], 0.01);
  EXPECT_EQ(p_.Teilsicherheitsbeiwerte.Gamma_G_SLS, 10.0);
  EXPECT_EQ(p_.Betonklasse, 20);
  EXPECT_EQ(p_.Stahlsorte_Kopie, 0);
  // The notes name the member, the field and the line; the box lists the
  // first twelve.
  const std::vector<std::string> notes = {"Wand: Rissbreite (DIN 1045-1) = 50 -> 1",
                                          "Wand: d1_moisture = nan -> 1.5",
                                          "Wand: Längsbewehrung (DIN 1045) = 99 -> " + std::to_string(steels - 1),
                                          "Wand: d_s,2 (DIN 1045) = 1e+300 -> 50",
                                          "Fundament: Achsabstand unten = -3 -> 0.5",
                                          "Der Teilsicherheitsbeiwert = -1 -> 0.01",
                                          "Der Teilsicherheitsbeiwert = 0 -> 0.01",
                                          "Der Teilsicherheitsbeiwert = 50 -> 10",
                                          "Die Betonklasse = 99 -> 20",
                                          "Die Stahlsorte = -4 -> 0"};
  for (const std::string& note : notes)
    EXPECT_NE(shown.find(note), std::string::npos) << note << "\n" << shown;
  EXPECT_NE(shown.find("Zeile " + std::to_string(line_of(text, "1 2 99 4 8 -4")) + ": Die Betonklasse"),
            std::string::npos)
      << shown;

  const std::string saved = write_text(&p_);
  ASSERT_EQ(read_text(saved, &q_), 0);
  EXPECT_EQ(write_text(&q_), saved);
}
