// The internal-stability list of the example wall: what it writes under each
// concrete code and output option, its settings and design properties, the
// includes of the other programs' lists, the print run, a list file of the
// caller and a list that cannot be created.
#include "stelvo/frame/innere_liste.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "stelvo/projekt/projekt_datei.h"
#include "platform/runtime/paths.h"
#include "stelvo/core/messages.h"
#include "stelvo/nad/nad_catalogue.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/frame/aeussere_liste.h"
#include "stelvo/frame/erddruck_tabellen.h"
#include "stelvo/frame/innere_einstellungen.h"
#include "stelvo/frame/innere_liste_fixture.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/wall/erddruck_innen.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "tests/support/beispielwand.h"
#include "tests/support/annex_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/recorded_screens.h"

namespace {

// The heading of the concrete parameters of the national annex.
const char* const kAnhang = "Ausgewählte Bemessungsparameter des nationalen Anhangs";

constexpr int ERDDRUCK = 1 << 5, GRAFIK = 1 << 6, TABELLE = 1 << 7, FAKTOREN = 1 << 8;
constexpr int ERGEBNISSE = 1 << 9, DETAILPUNKTE = 1 << 14;

size_t Anzahl(const std::string& s, const std::string& was) {
  size_t n = 0;
  for (size_t at = s.find(was); at != std::string::npos; at = s.find(was, at + 1)) ++n;
  return n;
}
bool Hat(const std::string& s, const std::string& was) { return s.find(was) != std::string::npos; }

// Closing lines of text blocks that no "#SHOW..." line opened.
int Nackte_Enden(const std::string& s) {
  int n = 0;
  bool offen = false;
  for (size_t at = 0; at < s.size();) {
    const size_t ende = s.find('\n', at);
    const std::string zeile = s.substr(at, ende == std::string::npos ? std::string::npos : ende - at);
    if (zeile.rfind("#SHOW", 0) == 0) offen = true;
    if (zeile == "#END_OF_TEXT") {
      if (!offen) ++n;
      offen = false;
    }
    if (ende == std::string::npos) break;
    at = ende + 1;
  }
  return n;
}

class InnereListe : public innere_liste_test::Beispiel_Bemessung {
 protected:
  zktest::Recorded_Screens screens;
};

// The example wall under DIN 1045, DIN 1045-1 and DIN EN 1992-1-1, and under
// DIN-Fb 102 as read from a project file, with every output but the figures.
TEST_F(InnereListe, ExampleWallPerCode) {
  for (int code : {0, 1, 3, 2}) {
    SCOPED_TRACE(code);
    Laden(code);
    if (code == 2) {  // written with code 2 and read back
      const std::string datei = dir + "/FB102_00.INP";
      FILE* f = std::fopen(datei.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      ASSERT_EQ(Write_Projekt_INP(f, p), 0);
      std::fclose(f);
      WSM_Projekt gelesen{};
      f = std::fopen(datei.c_str(), "rb");
      ASSERT_EQ(Read_Projekt_INP(f, &gelesen), 0);
      std::fclose(f);
      EXPECT_EQ(gelesen.Stahlbetonnorm, 2);
      std::swap(gelesen.Stbem_Wand, p->Stbem_Wand);
      std::swap(gelesen.Stbem_Sohlplatte, p->Stbem_Sohlplatte);
      Free_Projekt(&gelesen);
    }
    // DIN 1045 lists its settings only with a crack-width check; the
    // parameters of the annex are asked for (printed under DIN EN 1992-1-1).
    p->Stbem_Wand->d88_crack = 1;
    p->Ausgabe_Allgemein |= 2;
    p->Ausgabe_Ergebnisse = ERDDRUCK | TABELLE | FAKTOREN | ERGEBNISSE | DETAILPUNKTE;
    Oli_Init_Headings(3, 2, 1);
    const std::string l = Schreiben();
    EXPECT_EQ(zktest::first_out_of_order(l, {"Innere Standsicherheit", "Erdseitige Erddrücke",
                                              "Protokoll der Faktorisierungen der Lastfallkombinationen",
                                              "Einstellungen für Nachweise der inneren Standsicherheit",
                                              "Bemessungseigenschaften Fundament", "Bemessungseigenschaften Wand",
                                              "#INCLUDE\n%PROJ%_ERG.OLI\n", "#INCLUDE\n%PROJ%BEMS.OLI\n",
                                              "#INCLUDE\n%PROJ%NWLB.OLI\n"}),
              "");
    EXPECT_FALSE(Hat(l, "#NEWPAGE"));  // no figures
    EXPECT_GOLDEN_IN("frame", "ish_code" + std::to_string(code) + ".oli", l);
    Freigeben();
  }
}

// The figures come with bits 5 and 6 and end with a new page; a kind without
// combinations has no protocol.
// Reinforced-concrete checks that lost combinations are named at the head
// of the list with the reason: the bending design lost some situations to
// the limit and kept two combinations, the crack check lost all of them
// because the user ended the generation. A design that lost nothing has no
// such lines.
TEST_F(InnereListe, ChecksLeftWithoutTheirCombinationsAreNamed) {
  Set_Lkom_Limits(5000, 5000, 1000, 100);
  Laden(3);
  EXPECT_EQ(Schreiben().find("nicht vollständig nachgewiesen"), std::string::npos);
  Get_Bemessung_Eintrag(p, 41)->ueber_grenze = 1;
  Get_Bemessung_Eintrag(p, 42)->ueber_grenze = 2;
  const std::string l = Schreiben();
  const size_t kopf = l.find("Innere Standsicherheit");
  const size_t offen = l.find("Die innere Standsicherheit ist nicht vollständig nachgewiesen");
  const size_t biegung =
      l.find("DIN EN 1992-1-1 Bemessung: nur teilweise geführt, da mehr als 5000 Lastkollektive entstehen");
  const size_t riss =
      l.find("DIN EN 1992-1-1 Rissnachweis: nicht geführt, da die Generierung der Lastkollektive abgebrochen wurde");
  ASSERT_NE(offen, std::string::npos) << l;
  EXPECT_LT(kopf, offen);
  EXPECT_LT(offen, biegung);
  EXPECT_LT(biegung, riss);
  EXPECT_NE(riss, std::string::npos);
  EXPECT_EQ(Anzahl(l, "nicht vollständig nachgewiesen"), 1u);
}

// Load pictures that the frame analysis found without a balanced state
// (two of the bending design's, one of the crack check's) leave those
// checks not carried out: the head of the list says so, once, with the
// count of pictures per check.
TEST_F(InnereListe, ChecksWithPicturesWithoutBalanceAreNamed) {
  Laden(3);
  EXPECT_FALSE(Pictures_Without_Balance(p));
  Get_Bemessung_Eintrag(p, 41)->ohne_gleichgewicht = 2;
  Get_Bemessung_Eintrag(p, 42)->ohne_gleichgewicht = 1;
  EXPECT_TRUE(Pictures_Without_Balance(p));
  const std::string l = Schreiben();
  const size_t offen = l.find("Die innere Standsicherheit ist nicht vollständig nachgewiesen");
  const size_t biegung = l.find("DIN EN 1992-1-1 Bemessung: nicht geführt, da 2 Lastbilder bei nur gedrückter Bettung "
                                "kein Gleichgewicht haben");
  const size_t riss = l.find("DIN EN 1992-1-1 Rissnachweis: nicht geführt, da 1 Lastbild bei nur gedrückter Bettung "
                             "kein Gleichgewicht hat");
  ASSERT_NE(offen, std::string::npos) << l;
  EXPECT_LT(offen, biegung);
  EXPECT_LT(biegung, riss);
  EXPECT_NE(riss, std::string::npos) << l;
  EXPECT_EQ(Anzahl(l, "nicht vollständig nachgewiesen"), 1u);
}

TEST_F(InnereListe, FiguresAndProtocolsByBits) {
  Laden(3);
  p->Ausgabe_Ergebnisse = ERDDRUCK | GRAFIK | FAKTOREN;
  std::string l = Schreiben();
  const size_t kopf = l.find("Charakteristische Erddrucklasten für die Bemessung");
  ASSERT_NE(kopf, std::string::npos);
  EXPECT_LT(kopf, l.find("#NEWPAGE\n"));
  EXPECT_LT(l.find("#NEWPAGE\n"), l.find("Protokoll der Faktorisierungen"));
  EXPECT_FALSE(Hat(l, "Erdseitige Erddrücke"));  // no tables
  EXPECT_TRUE(Hat(l, "DIN EN 1992-1-1 Bemessung"));
  EXPECT_FALSE(Hat(l, "DIN EN 1992-1-1 Rissnachweis"));
  // Without bit 5 neither figures nor tables; without bit 8 no protocols.
  p->Ausgabe_Ergebnisse = GRAFIK | TABELLE;
  l = Schreiben();
  EXPECT_FALSE(Hat(l, "Charakteristische Erddrucklasten"));
  EXPECT_FALSE(Hat(l, "Erdseitige Erddrücke"));
  EXPECT_FALSE(Hat(l, "Protokoll der Faktorisierungen"));
}

// The design's earth-pressure tables show the design's own geometry, the
// same whether an external run came first or not. With the ground rising
// at 15 degrees the external profiles start 51 cm above the wall's top;
// the design's start at the stem's top and end at its foot, 300 cm below,
// and its resultants lie on the stem's back face, which runs from 170 cm
// from point A at the foot to 160 cm at the top.
TEST_F(InnereListe, EarthPressureTablesOfTheDesignIgnoreAnExternalRun) {
  auto tabellen = [](WSM_Projekt* q) {
    Oli_Init_Headings(3, 2, 1);
    q->Geometrie.d12 = 15.0;
    Calc_Erddruck_Lastfaelle_Bemessung(q, &q->Erddruck_Lastfaelle_Innen);
    return zktest::capture([&](FILE* f) { Print_Earth_Pressure_Tables(f, q, &q->Erddruck_Lastfaelle_Innen, 0); });
  };
  WSM_Projekt allein_p{};
  FILE* f = std::fopen((std::string(ZK_SOURCE_DIR) + "/examples/WAND1_00.INP").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Read_Projekt_INP(f, &allein_p), 0);
  std::fclose(f);
  const std::string allein = tabellen(&allein_p);
  Free_Projekt(&allein_p);

  ASSERT_TRUE(beispielwand::Laden(p, 1, dir));
  p->Geometrie.d12 = 15.0;
  Calc_Erddruck_Lastfaelle_Standsicherheit(p, &p->Erddruck_Lastfaelle_Aussen, 0);
  ASSERT_LT(p->Arbeitswerte.Gelaende_Versatz, -50.0);
  EXPECT_EQ(tabellen(p), allein);

  const Erddruck_Tabelle boden = Earth_Pressure_Rows(p, &p->Erddruck_Lastfaelle_Innen, true, 0, 0);
  ASSERT_FALSE(boden.z.empty());
  EXPECT_NEAR(boden.z.front(), 0.0, 1e-9);
  EXPECT_NEAR(boden.z.back(), 300.0, 1e-9);
  const std::string ys = "y\316\\s\316r = ";
  int zeilen = 0;
  for (size_t at = allein.find(ys); at != std::string::npos; at = allein.find(ys, at + 1), ++zeilen) {
    const int y = std::stoi(allein.substr(at + ys.size()));
    EXPECT_GE(y, 160);
    EXPECT_LE(y, 170);
  }
  EXPECT_EQ(zeilen, 3) << allein;
}

// The engine's lists are included only when it had something to do; bit 9
// adds the results list, bit 14 the detail points in any case.
TEST_F(InnereListe, IncludesFollowTheDesignAndTheBits) {
  Laden(1);
  struct Fall {
    int bauteile, verformungen, bits;
    bool erg, bems, nwlb;
  };
  const Fall faelle[] = {
      {0, 0, ERGEBNISSE | DETAILPUNKTE, false, false, true},
      {0, 1, ERGEBNISSE, true, true, false},
      {1, 0, 0, false, true, false},
      {2, 0, ERGEBNISSE, true, true, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.bauteile * 10 + f.verformungen);
    Bemessen(f.bauteile);
    p->Verformungen_berechnen = f.verformungen;
    p->Ausgabe_Ergebnisse = f.bits;
    const std::string l = Schreiben();
    EXPECT_EQ(Hat(l, "\n#INCLUDE\n%PROJ%_ERG.OLI\n"), f.erg);
    EXPECT_EQ(Hat(l, "\n#INCLUDE\n%PROJ%BEMS.OLI\n"), f.bems);
    // No visualiser print file yet: nothing to take in.
    EXPECT_FALSE(Hat(l, "_QTV.OLI"));
    EXPECT_EQ(Hat(l, "#INCLUDE\n%PROJ%NWLB.OLI\n"), f.nwlb);
    // Nothing designed: no settings, but the design properties stay.
    EXPECT_EQ(Hat(l, "Einstellungen für Nachweise"), f.bauteile != 0 || f.verformungen != 0);
    EXPECT_TRUE(Hat(l, "Bemessungseigenschaften Wand"));
  }
  // Once the visualiser printed pictures, the designed wall's list takes
  // them in after the design.
  std::fclose(std::fopen((dir + "/WAND1_QTV.OLI").c_str(), "wb"));
  Bemessen(1);
  const std::string l = Schreiben();
  EXPECT_LT(l.find("\n#INCLUDE\n%PROJ%BEMS.OLI\n"), l.find("\n#INCLUDE\n%PROJ%_QTV.OLI\n"));
}

// The settings lines by the project's switches.
TEST_F(InnereListe, SettingsFollowTheProject) {
  Laden(1);
  struct Fall {
    const char* was;
    std::function<void(WSM_Projekt*)> setzen;
    std::vector<std::string> mit, ohne;
  };
  const std::string zug = "\316bAchtung: Berechnung mit Zugfedern! Unbedingt kontrollieren, ob Zugkräfte in der "
                          "Sohlfuge auftreten!\316r";
  const Fall faelle[] = {
      {"defaults of the example",
       [](WSM_Projekt*) {},
       {"Allgemeine Einstellungen", "Bettungsmodul der Sohle: 7.5 MN/m\316/3\316r",
        "Das Auflager zur Einleitung der Horizontalkräfte ist am Fuß der aufgehenden Wand", "Schubbemessung"},
       {"Bemessung nach NA-"}},
      {"support at the toe",
       [](WSM_Projekt* q) { q->Lagerposition = 1; },
       {"Das Auflager zur Einleitung der Horizontalkräfte ist am Anfang des vorderen Sporns"},
       {"am Fuß der aufgehenden Wand"}},
      {"support at the heel",
       [](WSM_Projekt* q) { q->Lagerposition = 3; },
       {"Das Auflager zur Einleitung der Horizontalkräfte ist am Ende des hinteren Sporns"},
       {"am Fuß der aufgehenden Wand"}},
      {"tension springs cut off",
       [](WSM_Projekt* q) { q->Berechnungsschalter |= 1; },
       {"Berechnung mit Zugfederausschaltung"},
       {zug}},
      {"tension springs kept",
       [](WSM_Projekt* q) { q->Berechnungsschalter &= ~1; },
       {zug},
       {"Zugfederausschaltung"}},
      {"approach with a share",
       [](WSM_Projekt* q) { q->Erddruckansatz_innen = 6, q->Faktor_F_innen = 0.6; },
       {"Berechnung mit erhöhtem aktiven Erddruck 0.600 E\316\\a\316r + 0.400 E\316\\0\316r"},
       {}},
      {"redistribution, reduced passive pressure, every rule",
       [](WSM_Projekt* q) {
         q->Erddruck_Optionen = 0x7D, q->Passiv_Optionen = 1, q->f_red_Bemessung = 0.5;
       },
       {"Mit trapezförmiger Erddruckumlagerung nach DIN 4085:1987-02",
        "Reduzierter stützender Erddruck mit f\316\\Red\316r = 0.500",
        "Alle erdseitigen Flächenlasten können nur gemeinsam wirken",
        "Alle erdseitigen Flächenlasten wirken ungünstig", "Alle Linienlasten können nur gemeinsam wirken",
        "Alle Linienlasten wirken ungünstig", "Alle Eigengewichtslasten wirken ungünstig"},
       {}},
      {"no rule, no heading for them",
       [](WSM_Projekt* q) { q->Erddruck_Optionen = 0, q->Passiv_Optionen = 0; },
       {"Schubbemessung"},
       {"Überlagerungsregeln", "wirken", "Umlagerung", "Reduzierter"}},
      {"lever arm 0.9 d",
       [](WSM_Projekt* q) { q->Schub_Hebelarm = 2; },
       {"z = 0,9 d (10.3.4 (2))"},
       {"z aus Biegebemessung"}},
      {"lever arm from bending, limited",
       [](WSM_Projekt* q) { q->Schub_Hebelarm = 3; },
       {"z aus Biegebemessung, begrenzt wie z = 0,9 d (10.3.4 (2))"},
       {}},
      {"DIN 1045: the rules end the section",
       [](WSM_Projekt* q) { q->Stahlbetonnorm = 0, q->Stbem_Sohlplatte->d88_crack = 1, q->Erddruck_Optionen = 0x14; },
       {"Überlagerungsregeln", "Alle erdseitigen Flächenlasten können nur gemeinsam wirken"},
       {"Eigengewichtslasten", "Rissnachweis", "Schubbemessung"}},
      {"DIN EN 1992-1-1 names its annex",
       [](WSM_Projekt* q) { q->Stahlbetonnorm = 3, q->Ausgabe_Allgemein = 0; },
       {"Bemessung nach NA-Deutschland"},
       {kAnhang}},
      {"DIN EN 1992-1-1 with the annex parameters",
       [](WSM_Projekt* q) { q->Stahlbetonnorm = 3, q->Ausgabe_Allgemein = 2; },
       {"z aus Biegebemessung\n#END_OF_TEXT\n", kAnhang, "DIN EN 1992-1-1 (EC 2, Hochbau), NA Deutschland"},
       {}},
      {"the annex parameters only under DIN EN 1992-1-1",
       [](WSM_Projekt* q) { q->Stahlbetonnorm = 4, q->Ausgabe_Allgemein = 2; },
       {"Schubbemessung"},
       {kAnhang}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    WSM_Projekt vorher = *p;
    f.setzen(p);
    const std::string s = Einstellungen();
    EXPECT_TRUE(Hat(s, "#ZFLAGS 0x280"));
    for (const std::string& t : f.mit) EXPECT_TRUE(Hat(s, t)) << t << "\n" << s;
    for (const std::string& t : f.ohne) EXPECT_FALSE(Hat(s, t)) << t << "\n" << s;
    *p = vorher;
    p->Stbem_Sohlplatte->d88_crack = 0;
  }
}

// The program's annex file "Deutschland.NAD" damaged (cut in its first
// block): the actions take the Eurocodes' recommended factors, while the
// members are designed with the annex's rules and the wall's concrete
// (alpha_cc 0.85): the settings at the head of the list say both. The
// engine's input is the same with and without the annex, so the options of
// the checks keep every line, the cover of the compression reinforcement
// among them.
TEST_F(InnereListe, AnAnnexThatCannotBeReadIsNamedAsTheRecommendedValues) {
  Laden(3);
  const std::string cvd = "Betondeckung zur Drucklängsbewehrung";
  const std::string mit_anhang = Eigenschaften();
  ASSERT_TRUE(Hat(mit_anhang, cvd)) << mit_anhang;
  char pattern[] = "/tmp/innere_nad_XXXXXX";
  const std::string data = ::mkdtemp(pattern);
  ASSERT_EQ(::mkdir((data + "/NAD").c_str(), 0700), 0);
  const std::string annex = zktest::read_file(ZK_SOURCE_DIR "/data/program/NAD/Deutschland.NAD");
  const size_t cut = annex.find("#EC2");
  ASSERT_NE(cut, std::string::npos);
  std::ofstream(data + "/NAD/Deutschland.NAD", std::ios::binary) << annex.substr(0, cut + 12);
  ::setenv("DATA", data.c_str(), 1);
  const int mode = Set_Message_Mode(MESSAGE_MODE_CONSOLE);
  testing::internal::CaptureStdout();
  Read_NAD_Catalogue();
  (void)Activate_NAD("Deutschland");
  const std::string said = testing::internal::GetCapturedStdout();
  Set_Message_Mode(mode);
  ASSERT_EQ(NAD_Load_Failed(), 1) << said;
  const std::string s = Einstellungen();
  EXPECT_TRUE(Hat(s, "Bemessung nach NA-Deutschland; die Beiwerte der Einwirkungen nach den Empfehlungen der "
                     "Eurocodes (Datei des NA-Deutschland nicht lesbar)"))
      << s;
  const std::string ohne_anhang = Eigenschaften();
  EXPECT_TRUE(Hat(ohne_anhang, cvd)) << ohne_anhang;
  rt::remove_tree(data);
  zktest::use_annex_fixture();
  Read_NAD_Catalogue();
  (void)Activate_NAD("Deutschland");
  ASSERT_EQ(NAD_Load_Failed(), 0);
  EXPECT_TRUE(Hat(Einstellungen(), "Bemessung nach NA-Deutschland"));
}

// The settings are left out without a designed member and under DIN 1045
// without a crack-width check; the crack section follows the code's family.
TEST_F(InnereListe, SettingsAndCrackSectionByCodeAndMembers) {
  Laden(1);
  struct Fall {
    int code, bauteile, d88, d1, ec2, methode;
    const char* riss;  // null: no section at all; "": no crack section
  };
  const Fall faelle[] = {
      {0, 3, 0, 1, 1, 1, nullptr},
      {0, 0, 1, 1, 1, 1, nullptr},
      {0, 3, 1, 1, 1, 1, ""},
      {1, 1, 0, 1, 0, 1, "nach DIN 1045-1"},
      {1, 3, 0, 1, 0, 2, "nach Heft 400"},
      {2, 2, 0, 1, 0, 3, "nach Noakowski"},
      {2, 1, 0, 1, 0, 1, "nach DIN-Fachbericht 102"},
      {1, 3, 0, 0, 1, 1, ""},
      {3, 1, 0, 0, 1, 1, "nach DIN EN 1992-1-1"},
      {3, 3, 0, 0, 1, 4, "nach DIN (direkte Berechnung)"},
      {3, 3, 0, 1, 0, 1, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "code " << f.code << " members " << f.bauteile << " method " << f.methode);
    p->Stahlbetonnorm = f.code;
    Bemessen(f.bauteile);
    p->Verformungen_berechnen = 0;
    p->Rissnachweis_Verfahren = f.methode;
    for (STBEM_DATA* r : {p->Stbem_Wand, p->Stbem_Sohlplatte}) r->d88_crack = r->d1_crack = r->ec2_crack = 0;
    // The switches of the base slab only, designed or not.
    p->Stbem_Sohlplatte->d88_crack = f.d88, p->Stbem_Sohlplatte->d1_crack = f.d1;
    p->Stbem_Sohlplatte->ec2_crack = f.ec2;
    const std::string s = Einstellungen();
    if (!f.riss) {
      EXPECT_EQ(s, "#ZFLAGS 0x280\n");
      continue;
    }
    EXPECT_TRUE(Hat(s, "Einstellungen für Nachweise der inneren Standsicherheit"));
    EXPECT_EQ(Hat(s, "Rissnachweis"), *f.riss != 0) << s;
    EXPECT_TRUE(Hat(s, f.riss)) << s;
  }
}

// Design properties: the material table of the project's code only,
// whatever the design-option sheet last set, and the options of each
// switched-on check kind under its heading, with tables also for DIN-Fb 102
// and the second Eurocode 2 variant.
TEST_F(InnereListe, DesignPropertiesByCode) {
  Laden(1);
  struct Fall {
    int code;
    const char* material;  // the one material table printed ("": none)
    std::vector<std::string> ueberschriften;
  };
  const Fall faelle[] = {
      {0, "", {"Bemessung, Tragfähigkeit nach DIN 1045 7.88, 17.2/17.5",
               "Rissnachweis: Gebrauchsfähigkeit nach DIN 1045 7.88, 17.6"}},
      {1, "Abminderungsbeiwert", {"Bemessung, Tragfähigkeit nach DIN 1045-1 (10.2, 10.3, 10.4)",
                                  "Rissnachweis: Gebrauchsfähigkeit nach DIN 1045-1 (11.2) "}},
      {2, "Rohdichte", {"Bemessung, Tragfähigkeit nach DIN-Fachbericht 102 (II-4.3)",
                        "Rissnachweis: Gebrauchsfähigkeit nach DIN-Fachbericht 102 (II-4.4.2) "}},
      {3, "Rohdichte", {"Bemessung, Tragfähigkeit nach EC 2 (6.1, 6.2)",
                        "Rissnachweis: Gebrauchsfähigkeit nach EC 2 (7.3) "}},
      {4, "Rohdichte", {"Bemessung, Tragfähigkeit nach EC 2 (6.1, 6.2)",
                        "Rissnachweis: Gebrauchsfähigkeit nach EC 2 (7.3) "}},
      {5, "Rohdichte", {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.code);
    p->Stahlbetonnorm = f.code;
    // Only the crack-width checks are on, and only for the wall.
    for (STBEM_DATA* r : {p->Stbem_Wand, p->Stbem_Sohlplatte})
      r->d88_crack = r->d88_fatigue = r->d1_crack = r->d1_fatigue = r->d1_stress = 0,
      r->ec2_crack = r->ec2_fatigue = r->ec2_stress = 0;
    p->Stbem_Wand->d88_crack = p->Stbem_Wand->d1_crack = p->Stbem_Wand->ec2_crack = 1;
    Set_Stbem_Tab_Mask(STBEM_TABS_UEBERTRAGEN);  // as the carrying of options between codes leaves it
    const std::string s = Eigenschaften();
    EXPECT_LT(s.find("Bemessungseigenschaften Fundament"), s.find("Bemessungseigenschaften Wand"));
    // Two members, each with its two reinforcement tables and its material table.
    const size_t materialien = Anzahl(s, "Materialdaten des Betons");
    EXPECT_EQ(materialien, *f.material ? 2u : 0u);
    if (*f.material) {
      EXPECT_EQ(Anzahl(s, f.material), 2u);
    }
    // The reduction factor is a line of the DIN 1045-1 table only.
    EXPECT_EQ(Anzahl(s, "Abminderungsbeiwert"), f.code == 1 ? 2u : 0u);
    for (const std::string& u : f.ueberschriften) EXPECT_TRUE(Hat(s, u)) << u;
    // The Fachbericht's headings cite it, none DIN 1045-1.
    if (f.code == 2) EXPECT_FALSE(Hat(s, "nach DIN 1045-1 (")) << s;
    EXPECT_FALSE(Hat(s, "Ermüdungsnachweis"));
    EXPECT_FALSE(Hat(s, "Spannungsnachweis"));
    EXPECT_FALSE(Hat(s, "Schwingbreitennachweis"));
    // Every table is opened and closed; no table is only a closing line.
    EXPECT_EQ(Nackte_Enden(s), 0);
    EXPECT_EQ(Anzahl(s, "#SHOWTABLE"), 4u + (*f.material ? 2u : 0u) + f.ueberschriften.size());
  }
}

// The print run continues the heading numbers; the interactive run starts
// them anew and hands the list to the viewer.
TEST_F(InnereListe, PrintRunAndInteractiveRun) {
  Laden(3);
  p->Ausgabe_Ergebnisse = 0;
  Oli_Init_Headings(3, 2, 1);
  zktest::capture([](FILE* f) { Oli_Heading(f, 1, "Systemausgabe"); });
  zktest::capture([](FILE* f) { Oli_Heading(f, 1, "Äußere Standsicherheit"); });
  EXPECT_TRUE(Hat(Schreiben(0), "3. Innere Standsicherheit"));
  EXPECT_TRUE(screens.lists.empty());

  EXPECT_TRUE(Hat(Schreiben(1), "1. Innere Standsicherheit"));
  EXPECT_EQ(screens.lists, std::vector<std::string>{Name()});
}

// A list file of the caller is written into and left open; with nothing to
// design it stays untouched.
TEST_F(InnereListe, ACallersFileStaysOpen) {
  Laden(1);
  p->Ausgabe_Ergebnisse = 0;
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Write_Internal_Stability_List(p, f, 0), 0);
  EXPECT_GT(std::ftell(f), 0L);
  Bemessen(0);
  const long vorher = std::ftell(f);
  EXPECT_EQ(Write_Internal_Stability_List(p, f, 0), 0);
  EXPECT_EQ(std::ftell(f), vorher);
  EXPECT_EQ(std::fputs("weiter\n", f) >= 0, true);  // still open
  EXPECT_EQ(std::fclose(f), 0);
  EXPECT_NE(::access(Name().c_str(), 0), 0);
}

TEST_F(InnereListe, AListThatCannotBeCreated) {
  Laden(1);
  Set_Project_Prefix((dir + "/fehlt/WAND1").c_str());
  EXPECT_EQ(Write_Internal_Stability_List(p, nullptr, 1), 1);
  EXPECT_EQ(screens.last_status(), "Fehler! Druckdatei " + dir + "/fehlt/WAND1_ISH.OLI kann nicht angelegt werden");
  EXPECT_TRUE(screens.lists.empty());
}

}  // namespace
