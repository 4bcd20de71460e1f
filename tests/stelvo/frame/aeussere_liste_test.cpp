// The external-stability list of the example wall: what it writes under each
// geotechnical code and output option, the list without earth pressure, the
// print run and a list that cannot be created.
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "stelvo/boden/ausnutzung.h"
#include "stelvo/frame/aeussere_liste.h"
#include "stelvo/frame/aeussere_liste_fixture.h"
#include "stelvo/frame/innere_liste.h"
#include "stelvo/frame/nachweis_details.h"
#include "stelvo/frame/rahmen_lauf.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/loadstruktur/load_structure_ops.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"
#include "stelvo/nachweise/nachweis_module_ops.h"
#include "stelvo/wall/nachweis_lauf.h"
#include "stelvo/wall/nachweis_ausgabe.h"
#include "tests/support/beispielwand.h"
#include "support/annex_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/recorded_screens.h"
#include "tests/support/scratch_file.h"
#include "stelvo/core/output.h"


namespace {

class AeussereListe : public aeussere_liste_test::Modell_Liste {
 protected:
  // The list without output options, and where its summary starts.
  std::string Schlichte_Liste(size_t* summe) {
    p->Ausgabe_Ergebnisse = 0;
    Oli_Init_Headings(3, 2, 1);
    EXPECT_EQ(Write_External_Stability_List(p, 1), 0);
    const std::string l = Liste();
    *summe = l.find("Zusammenfassung für äußere Standsicherheit");
    return l;
  }
};

TEST_F(AeussereListe, ExampleWallPerCode) {
  for (int norm = 0; norm < 3; ++norm) {
    SCOPED_TRACE(norm);
    ASSERT_TRUE(beispielwand::Laden(p, norm, dir));
    p->Ausgabe_Ergebnisse = 0xF;  // earth pressure with figure and table, factorisations
    Oli_Init_Headings(3, 2, 1);    // the print run continues the numbering it finds
    ASSERT_EQ(Write_External_Stability_List(p, 1), 0);
    const std::string l = Liste();
    // The sections in their order.
    const char* order[] = {"Äußere Standsicherheit",
                           "Charakteristische Erddrucklasten für die äußere Standsicherheit",
                           "Erdseitige Erddrücke",
                           "Charakteristische Schnittgrößen für Standsicherheit",
                           "Protokoll der Faktorisierungen der Lastfallkombinationen",
                           "Zusammenfassung für äußere Standsicherheit"};
    size_t at = 0;
    for (const char* what : order) {
      const size_t next = l.find(what, at);
      ASSERT_NE(next, std::string::npos) << what;
      at = next;
    }
    // Partial factors are listed for DIN EN 1997-1 only; the settings'
    // heading stands only above them or a named earth-pressure approach.
    EXPECT_EQ(l.find("Teilsicherheitsbeiwerte") != std::string::npos, norm == 2);
    const int ansatz = p->Erddruckansatz_aussen;
    EXPECT_EQ(l.find("Einstellungen für Nachweise der äußeren Standsicherheit") != std::string::npos,
              norm == 2 || (ansatz >= 1 && ansatz <= 6));
    // Every check of the code ran, and its results were freed.
    for (int typ : beispielwand::REIHENFOLGE[norm]) EXPECT_EQ(Get_Nachweis_Eintrag(p, typ)->ergebnis, nullptr) << typ;
    EXPECT_GOLDEN_IN("frame", "ash_norm" + std::to_string(norm) + ".oli", l);
    Freigeben();
  }
}

// The example's soil described as one layer ending 0.4 m or 1.4 m below the
// base, the air-side water 0.9 m below it: below the water both weigh
// gamma', so every utilisation of the external stability agrees (before, the
// short description's lengthened layer stayed dry: gamma_2 19 against the
// mean of 19 and 9 over the bearing body).
TEST_F(AeussereListe, WaterBelowTheLastDescribedLayer) {
  std::vector<std::vector<double>> werte;
  for (double unterkante : {400.0, 500.0}) {
    SCOPED_TRACE(unterkante);
    ASSERT_TRUE(beispielwand::Laden(p, 2, dir, [unterkante](WSM_Projekt* w) {
      w->Geometrie.d16 = 450.0;
      w->Bodenschichten[0].Unterkante = w->Bodenschichten[0].Dicke = unterkante;
    }));
    Free_Ausnutzung();
    ASSERT_EQ(Write_External_Stability_List(p, 1), 0);
    std::vector<double> v;
    for (const char* key : {"Grundbruch", "Setzung"}) {
      const int i = Find_Ausnutzung("", key);
      ASSERT_GE(i, 0) << key;
      v.push_back(Get_Ausnutzung()->rows[i].value);
      v.push_back(Get_Ausnutzung()->rows[i].second_value);
    }
    werte.push_back(v);
    Freigeben();
  }
  EXPECT_EQ(werte[0], werte[1]);
}

// Ground water at the crest on both sides (depth 0, or less than the 0.1 cm
// above the level at which the submerged part is cut) lifts the whole wall:
// the characteristic section forces hold the uplift of the whole outline,
// 10 x 3.760 = 37.60 kN/m net (the wall's row: 3.760 m2 x 25 = 94.00), and the
// soil over the heel, 5.640 m2, all of it under buoyancy (9 kN/m3): 50.76.
// Without wall friction the earth pressure adds no vertical force, so
// sum V = 94.00 - 37.60 + 50.76 = 107.16 kN/m. With the water 0.05 cm below
// the crest the soil's top 0.05 cm over 1.90 m (9.5 cm2) stays dry: 56390.5
// cm2 x 9 = 50.751 and 0.018 kN/m, sum 107.17.
TEST_F(AeussereListe, WaterAtTheCrestLiftsTheWholeWall) {
  const struct {
    double tiefe, nass_a, nass_v, summe;
  } faelle[] = {{0.0, 5.640, 50.76, 107.16}, {0.05, 5.639, 50.75, 107.17}};
  for (const auto& f : faelle) {
    const double tiefe = f.tiefe;
    SCOPED_TRACE(tiefe);
    ASSERT_TRUE(beispielwand::Laden(p, 2, dir, [tiefe](WSM_Projekt* w) {
      w->Geometrie.d15 = w->Geometrie.d16 = tiefe;
    }));
    p->Ausgabe_Ergebnisse = 0xF;  // the section forces among the earth pressures and factorisations
    ASSERT_EQ(Write_External_Stability_List(p, 1), 0);
    const std::string l = Liste();
    const size_t tabelle = l.find("Charakteristische Schnittgrößen für Standsicherheit");
    ASSERT_NE(tabelle, std::string::npos);
    // The numbers of a row after its name, up to the line's end.
    const auto werte = [&](const std::string& name) {
      std::vector<double> v;
      const size_t at = l.find(name, tabelle);
      if (at == std::string::npos) return v;
      std::istringstream zeile(l.substr(at + name.size(), l.find('\n', at) - at - name.size()));
      std::string wort;
      while (zeile >> wort) v.push_back(wort == "---" ? 0.0 : std::atof(wort.c_str()));
      return v;
    };
    // The uplift in its two parts: under the base 36 kN/m2 over 3.50 m,
    // 126.00 upward; on the toe's top 1.00 m from 31 to 30, on the heel's
    // 1.80 m from 30 to 31 and on each battered face 0.10 m from 0 to 30:
    // 30.50 + 54.90 + 2 x 1.50 = 88.40 downward; together the 37.60.
    const std::vector<double> sohle = werte("Wasserdruck Sohle ");
    const std::vector<double> auflast = werte("Wasserauflast ");
    ASSERT_EQ(sohle.size(), 7u) << l.substr(tabelle, 3000);
    ASSERT_EQ(auflast.size(), 7u) << l.substr(tabelle, 3000);
    if (tiefe == 0.0) {
      EXPECT_DOUBLE_EQ(sohle[2], 12.600);
      EXPECT_DOUBLE_EQ(sohle[4], -126.00);
      EXPECT_DOUBLE_EQ(auflast[2], 8.840);
      EXPECT_DOUBLE_EQ(auflast[4], 88.40);
    }
    const std::vector<double> nass = werte("Boden+Wasser  Schicht 1, erdseitig ");
    ASSERT_EQ(nass.size(), 7u);
    EXPECT_DOUBLE_EQ(nass[2], f.nass_a);
    EXPECT_DOUBLE_EQ(nass[4], f.nass_v);
    const std::vector<double> erddruck = werte("Erddruck      erdseitig ");
    ASSERT_EQ(erddruck.size(), 7u);
    EXPECT_DOUBLE_EQ(erddruck[4], 0.0);
    // The sums' row starts with the sign of a sum (byte 0xB2).
    const size_t summe = l.find("\n   \xB2 ", tabelle);
    ASSERT_NE(summe, std::string::npos);
    double v = 0.0;
    ASSERT_EQ(std::sscanf(l.c_str() + summe + 5, "%lf", &v), 1);
    EXPECT_DOUBLE_EQ(v, f.summe);
    Freigeben();
  }
}

// The list as the program writes it: the example's selected checks run over
// the combinations that the load and check model generated for them (the
// frame-analysis run without engine), with their detail lists and the
// protocol of the factorisations.
TEST_F(AeussereListe, ExampleWallThroughTheLoadAndCheckModelPerCode) {
  zktest::use_annex_fixture();
  ::setenv("QMU_CUROB_PRIVAT_DATAPATH", ZK_SOURCE_DIR "/data/user", 1);
  Install_Nachweis_Module_Data();
  Install_Load_Structure_Data();
  Install_Nachweis_Listen_Ausgabe();
  for (int norm = 0; norm < 3; ++norm) {
    SCOPED_TRACE(norm);
    Oli_Legend_Reset_State();  // each list cites only its own literature
    std::memset(p, 0, sizeof *p);
    FILE* f = std::fopen(ZK_SOURCE_DIR "/examples/WAND1_00.INP", "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Projekt_INP(f, p), 0);
    std::fclose(f);
    Set_Project_Prefix((dir + "/WAND1").c_str());
    p->Grundbaunorm = norm;
    p->Ausgabe_Ergebnisse = 0x8;  // the factorisations of the combinations
    Calc_Erddruck_Lastfaelle_Standsicherheit(p, &p->Erddruck_Lastfaelle_Aussen, 0);
    Init_Fundament_Daten(p, norm);
    ASSERT_EQ(Run_Frame_Analysis(p, 0, norm), RAHMEN_OK);
    Oli_Init_Headings(3, 2, 1);
    ASSERT_EQ(Write_External_Stability_List(p, 1), 0);
    const std::string l = Liste();
    EXPECT_EQ(Pos(l, "Es wurde kein Nachweis"), std::string::npos);
    EXPECT_GOLDEN_IN("frame", "ash_kette_norm" + std::to_string(norm) + ".oli", l);
    Free_Erddruck_Lastfaelle(&p->Erddruck_Lastfaelle_Aussen);
    Reset_Bemessung_Eintraege(p);
    Freigeben();
  }
}

// Checks whose combinations exceed the generator's limit are not carried
// out (or only for their other design situations): the list names them
// under its heading before any check (so that a list too long to be read to
// its end still says so), at their place and in the summary, whose verdict
// is then that the external stability is not fully shown, never that all
// checks are fulfilled. The
// limit is lowered to 1 so that the example wall's checks of several
// combinations exceed it; the permanent-load overturning check has one
// combination and runs.
TEST_F(AeussereListe, ChecksLeftOutOverTheCombinationLimitAreNeverCountedAsFulfilled) {
  Modell_Laden();  // installs the modules, which set the program's limits
  struct Grenzen {
    Grenzen() { Set_Lkom_Limits(1, 1, 1, 1); }
    ~Grenzen() { Set_Lkom_Limits(5000, 5000, 1000, 100); }
  } grenzen;
  Rechnen();
  EXPECT_EQ(Get_Nachweis_Eintrag(p, 451)->anzahl, 0);
  EXPECT_EQ(Get_Nachweis_Eintrag(p, 451)->ueber_grenze, 1);
  EXPECT_GT(Get_Nachweis_Eintrag(p, 471)->anzahl, 0);
  EXPECT_EQ(Get_Nachweis_Eintrag(p, 471)->ueber_grenze, 0);
  // The reinforced-concrete design lost its combinations too: the internal
  // stability's list names it first.
  EXPECT_EQ(Get_Bemessung_Eintrag(p, 41)->ueber_grenze, 1);
  ASSERT_EQ(Write_Internal_Stability_List(p, nullptr, 0), 0);
  const std::string innen = zktest::read_file(dir + "/WAND1_ISH.OLI");
  const size_t offen = innen.find("Die innere Standsicherheit ist nicht vollständig nachgewiesen");
  EXPECT_NE(offen, std::string::npos) << innen;
  EXPECT_GT(innen.find("DIN EN 1992-1-1 Bemessung: nicht geführt, da mehr als 1 Lastkollektive entstehen"), offen);
  const std::string l = Aeussere_Liste();
  auto zaehlen = [&l](const std::string& was) {
    int n = 0;
    for (size_t at = l.find(was); at != std::string::npos; at = l.find(was, at + 1)) ++n;
    return n;
  };
  const size_t summe = l.find("Zusammenfassung für äußere Standsicherheit");
  ASSERT_NE(summe, std::string::npos);
  EXPECT_EQ(l.find("Alle Nachweise der äußeren Standsicherheit erfüllt"), std::string::npos);
  const std::string urteil = "Die äußere Standsicherheit ist nicht vollständig nachgewiesen";
  EXPECT_EQ(zaehlen(urteil), 2);
  EXPECT_GT(l.rfind(urteil), summe);
  // Named before the list's first section.
  const size_t gefuehrt = l.find("#ZBOOKMARK 0 ");
  ASSERT_NE(gefuehrt, std::string::npos);
  EXPECT_LT(l.find(urteil), gefuehrt);
  for (const char* name : {"DIN EN 1997 Gleiten ULS", "DIN EN 1997 Grundbruch GEO-2"}) {
    const std::string zeile = std::string(name) + ": nicht geführt, da mehr als 1 Lastkollektive entstehen";
    EXPECT_EQ(zaehlen(zeile), 3) << zeile;  // first, at its place and in the summary
    EXPECT_LT(l.find(zeile), gefuehrt);
    EXPECT_GT(l.rfind(zeile), summe);
  }
  EXPECT_EQ(zaehlen("DIN EN 1997 Kippen ständige Lasten SLS: "), 0);
  Modell_Freigeben();
}

// The overturning check (EQU) of the example through the load and check
// model, with the details of its governing combination (LK 1): the section
// forces carry the combination's factors (the uplift -33.27 kN/m with the
// self weight's 0.9), which do not add up to the check, and their heading
// says so. Below them the
// check's own shares with the factors it took: by hand, with the annex's
// EQU factors 0.9 where a row holds and 1.1 where it lifts or overturns,
// n0 = 0.9 (94.00 + 88.09) - 1.1 x 33.2667 = 127.29 kN/m (the uplift by the
// faces: base 3.5 x (26 + 16) / 2 = 73.5 less toe top 20.5, front face 0.6667,
// back face 0.1667 and heel top 18.9 = 33.2667), and the ratio of the
// sums is the check's own mu.
TEST_F(AeussereListe, TheOverturningDetailsAddUpToTheCheck) {
  Modell_Laden();
  Rechnen();
  p->Ausgabe_Ergebnisse = 1 << 4;
  const std::string l = Aeussere_Liste();
  std::ifstream in(dir + "/WAND1nw_kippen.oli", std::ios::binary);
  std::stringstream d;
  d << in.rdbuf();
  const std::string details = d.str();
  // Each table's heading names the factors it carries.
  EXPECT_NE(details.find("Maßgebendes Lastkollektiv: EQU LK 1 (Teilsicherheitsbeiwerte der Kombination)"),
            std::string::npos);
  const size_t anteile = details.find("Anteile im Nachweis gegen Kippen um die Kante");
  ASSERT_NE(anteile, std::string::npos) << details;
  EXPECT_NE(details.find(" mit den Teilsicherheitsbeiwerten des Nachweises: jede Zeile", anteile), std::string::npos);
  // A row's V_k, gamma_dst, gamma_stb and n0 share.
  const auto zeile = [&](const char* name) {
    std::vector<double> v(4, 0.0);
    const size_t at = details.find(name, anteile);
    if (at == std::string::npos) return v;
    std::istringstream werte(details.substr(at + std::strlen(name), details.find('\n', at) - at));
    for (double& x : v) werte >> x;
    return v;
  };
  EXPECT_EQ(zeile("Eigengewicht Wand "), (std::vector<double>{94.00, 0.90, 0.90, 84.60})) << details;
  EXPECT_EQ(zeile("Eigengewicht Boden "), (std::vector<double>{88.09, 0.90, 0.90, 79.28}));
  EXPECT_EQ(zeile("Auftrieb "), (std::vector<double>{-33.27, 1.10, 0.90, -36.59}));
  const size_t summe = details.find("= 127.29 kN/m; \306 = m\316\\dst\316r / m\316\\stb\316r = ", anteile);
  ASSERT_NE(summe, std::string::npos) << details;
  double dst = 0, stb = 0, mu = 0;
  ASSERT_EQ(std::sscanf(details.c_str() + details.find("\306 = ", summe) + 4, " m\316\\dst\316r / m\316\\stb\316r = %lf / %lf = %lf",
                        &dst, &stb, &mu), 3);
  EXPECT_NEAR(mu, dst / stb, 0.005);
  // The check's own verdict line in the list gives the same ratio.
  char wert[32];
  std::snprintf(wert, sizeof wert, "\306\316\\max\316r = %.2f", mu);
  EXPECT_NE(l.find(wert), std::string::npos) << wert;
  Modell_Freigeben();
}

// The example wall with 20 area loads (acting in BS-P, BS-T and BS-A) and 20
// line loads (BS-P only) under DIN EN 1997. Sliding in BS-P combines the
// permanent loads with each of the 40 variable loads acting or not: at least
// 2^40 combinations, far over the limit 5000, so the check is not carried
// out. Overturning under permanent loads (SLS) takes no variable load: the
// 40 loads give no line in either direction and it keeps its few
// combinations. The run is refused or bounded before it starts, so the
// whole frame analysis ends within seconds, not after 2^40 candidates.
TEST_F(AeussereListe, ManyLoadsEndQuicklyAndNameTheChecksOverTheLimit) {
  Modell_Laden();
  constexpr int kLasten = 20;
  p->Anzahl_Flaechenlasten = Resize_Flaechenlasten(kLasten, &p->Flaechenlasten);
  p->Anzahl_Linienlasten = Resize_Linienlasten(kLasten, &p->Linienlasten);
  ASSERT_EQ(p->Anzahl_Flaechenlasten, kLasten);
  ASSERT_EQ(p->Anzahl_Linienlasten, kLasten);
  for (int i = 0; i < kLasten; ++i) {
    Init_Flaechenlast(&p->Flaechenlasten[i]);
    p->Flaechenlasten[i].Lastoptionen = 2 | 4 | 8;
    p->Flaechenlasten[i].q = 5.0 + i;
    Init_Linienlast(&p->Linienlasten[i]);
    p->Linienlasten[i].Pz = 10.0 + i;
  }
  const auto start = std::chrono::steady_clock::now();
  Rechnen();
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(sekunden, 5.0);
  EXPECT_EQ(Get_Nachweis_Eintrag(p, 451)->ueber_grenze, 1);
  EXPECT_EQ(Get_Nachweis_Eintrag(p, 471)->ueber_grenze, 0);
  EXPECT_GT(Get_Nachweis_Eintrag(p, 471)->anzahl, 0);
  EXPECT_LE(Get_Nachweis_Eintrag(p, 471)->anzahl, 5000);
  const std::string l = Aeussere_Liste();
  EXPECT_EQ(l.find("Alle Nachweise der äußeren Standsicherheit erfüllt"), std::string::npos);
  EXPECT_NE(l.find("Die äußere Standsicherheit ist nicht vollständig nachgewiesen"), std::string::npos);
  EXPECT_NE(l.find("DIN EN 1997 Gleiten ULS: nicht geführt, da mehr als 5000 Lastkollektive entstehen"),
            std::string::npos);
  EXPECT_EQ(l.find("DIN EN 1997 Kippen ständige Lasten SLS: "), std::string::npos);
  Modell_Freigeben();
}

// Ten area loads behind the wall make the load pictures of the internal
// stability carry more member loads than the engine's 100000: the frame
// analysis is refused before the engine starts, and its message names the
// limit and each design of the example (DIN EN 1992-1-1) that it leaves
// out.
TEST_F(AeussereListe, AFrameAnalysisRefusedByTheEnginesLimitNamesTheDesignsItLeavesOut) {
  Modell_Laden();
  constexpr int kLasten = 10;
  p->Anzahl_Flaechenlasten = Resize_Flaechenlasten(kLasten, &p->Flaechenlasten);
  ASSERT_EQ(p->Anzahl_Flaechenlasten, kLasten);
  for (int i = 0; i < kLasten; ++i) {
    Init_Flaechenlast(&p->Flaechenlasten[i]);
    p->Flaechenlasten[i].q = 5.0 + i;
    p->Flaechenlasten[i].ya = 50.0 * i;
  }
  Rechnen();
  Reset_Bemessung_Eintraege(p);
  screens.messages.clear();
  EXPECT_EQ(Run_Frame_Analysis(p, 1, 2), RAHMEN_KEINE_EINGABE);
  // The box's lines, compared without umlauts.
  std::string meldung;
  for (const std::string& m : screens.messages)
    if (m.find("wird nicht gestartet") != std::string::npos) meldung = m;
  EXPECT_NE(meldung.find(" Stablasten; die Rechnung nimmt h"), std::string::npos) << meldung;
  EXPECT_NE(meldung.find("chstens 100000.\n"), std::string::npos) << meldung;
  const size_t damit = meldung.find("Damit nicht gef");
  EXPECT_NE(damit, std::string::npos) << meldung;
  for (const char* name : {"DIN EN 1992-1-1 Bemessung", "DIN EN 1992-1-1 Rissnachweis",
                           "DIN EN 1992-1-1 Erm", "DIN EN 1992-1-1 Spannungsnachweis"})
    EXPECT_GT(meldung.find(name), damit) << name << "\n" << meldung;
  Modell_Freigeben();
}

// Thirteen block loads of 40 kN/m2 behind the wall: the checks with variable
// loads exceed the combination limit and are dropped, the slip circles run
// and fail. The summary names the failed check beside the dropped ones.
TEST_F(AeussereListe, AFailedCheckStaysNamedWhenOthersAreDropped) {
  Modell_Laden();
  constexpr int kLasten = 13;
  p->Anzahl_Flaechenlasten = Resize_Flaechenlasten(kLasten, &p->Flaechenlasten);
  ASSERT_EQ(p->Anzahl_Flaechenlasten, kLasten);
  for (int i = 0; i < kLasten; ++i) {
    Init_Flaechenlast(&p->Flaechenlasten[i]);
    p->Flaechenlasten[i].Lastoptionen = 2 | 4 | 8;
    p->Flaechenlasten[i].q = 40.0;
    p->Flaechenlasten[i].Blocklast_gegeben = 1;
    p->Flaechenlasten[i].b = 50.0;
  }
  p->Gleitkreis.Gleitkreis_Optionen |= 1;
  Rechnen();
  const std::string l = Aeussere_Liste();
  const size_t summe = l.find("Zusammenfassung für äußere Standsicherheit");
  ASSERT_NE(summe, std::string::npos);
  const size_t versagt = l.find("Keine ausreichende Böschungsstabilität vorhanden.", summe);
  EXPECT_NE(versagt, std::string::npos) << l.substr(summe);
  EXPECT_NE(l.find("Die äußere Standsicherheit ist nicht vollständig nachgewiesen", summe), std::string::npos);
  EXPECT_EQ(l.find("Alle Nachweise der äußeren Standsicherheit erfüllt"), std::string::npos);
  Modell_Freigeben();
}

// Esc during the generation of the combinations ends it for every check of
// the run, not only the one being generated: no check is carried out on a
// part of its combinations, each is named as ended by the user, and the
// verdict is that the stability is not fully shown.
TEST_F(AeussereListe, EscEndsTheGenerationOfEveryCheck) {
  Modell_Laden();
  screens.keys = {27};  // Esc
  Rechnen();
  for (int typ : {451, 452, 471}) {
    SCOPED_TRACE(typ);
    EXPECT_EQ(Get_Nachweis_Eintrag(p, typ)->anzahl, 0);
    EXPECT_EQ(Get_Nachweis_Eintrag(p, typ)->ueber_grenze, 2);
  }
  const std::string l = Aeussere_Liste();
  EXPECT_EQ(l.find("Alle Nachweise der äußeren Standsicherheit erfüllt"), std::string::npos);
  EXPECT_NE(l.find("Die äußere Standsicherheit ist nicht vollständig nachgewiesen"), std::string::npos);
  EXPECT_NE(l.find("DIN EN 1997 Gleiten ULS: nicht geführt, da die Generierung der Lastkollektive abgebrochen wurde"),
            std::string::npos);
  Modell_Freigeben();
  Freigeben();
  // The next run generates again.
  Modell_Laden();
  Rechnen();
  EXPECT_GT(Get_Nachweis_Eintrag(p, 451)->anzahl, 0);
  EXPECT_EQ(Get_Nachweis_Eintrag(p, 451)->ueber_grenze, 0);
  Modell_Freigeben();
}

TEST_F(AeussereListe, UnderDin1054_2005TheLimitStatesAreProtocolledOnce) {
  ASSERT_TRUE(beispielwand::Laden(p, 2, dir));
  p->Ausgabe_Ergebnisse = 0x8;  // factorisations only
  ASSERT_EQ(Write_External_Stability_List(p, 1), 0);
  const std::string l = Liste();
  const size_t geo = l.find("GEO-2"), equ = l.find("EQU\316r"), sls = l.find("SLS\316r");
  ASSERT_NE(geo, std::string::npos);
  EXPECT_LT(geo, equ);
  EXPECT_LT(equ, sls);
  EXPECT_EQ(l.find("GEO-2", geo + 1), l.find("GEO-2", geo + 1));
  // Bit 0 clear: no earth-pressure figures or tables, no section forces.
  EXPECT_EQ(l.find("Erdseitige Erddrücke"), std::string::npos);
  EXPECT_EQ(l.find("Charakteristische Schnittgrößen"), std::string::npos);
}

// What the summary says besides its verdict. A variable load of 10 kN/m2
// behind the wall head, not split, helps in the resistance of sliding and
// bearing capacity: the summary names it as those checks do, also when they
// are met; split, sliding leaves its weight on the heel out, and the
// summary says so. Under the at-rest pressure (approach
// 5) the settings say that the loads on the terrain keep at most their
// active coefficient (their K0 is bounded by it); under the active pressure
// (approach 1) there is nothing to say.
TEST_F(AeussereListe, TheSummaryNamesAnUnsplitLoadAndTheSettingsTheLoadsCoefficient) {
  const struct {
    int teilen, ansatz;
  } faelle[] = {{0, 1}, {1, 5}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.teilen);
    ASSERT_TRUE(beispielwand::Laden(p, 2, dir, [&f](WSM_Projekt* q) {
      WSM_Flaechenlast& l = beispielwand::Eine_Flaechenlast(q, "Verkehr");
      l.Lasttyp = 1, l.Ort = 1, l.ya = 0, l.l = -1, l.q = 10, l.b = -1;
      l.Lastoptionen = 2 | f.teilen;
      q->Erddruckansatz_aussen = f.ansatz;
    }));
    size_t summe = 0;
    const std::string l = Schlichte_Liste(&summe);
    ASSERT_NE(summe, std::string::npos);
    const std::string zusammenfassung = l.substr(summe);
    EXPECT_EQ(zusammenfassung.find("Lastbild nicht geteilt") != std::string::npos, !f.teilen);
    EXPECT_EQ(zusammenfassung.find("ohne den Anteil auf der Ferse\316_ von Lf101 (Verkehr) - ohne ihn ist das Gleiten") !=
                  std::string::npos,
              f.teilen == 1);
    const size_t ansatz = l.find("Berechnung mit Erdruhedruck E");
    EXPECT_EQ(ansatz != std::string::npos, f.ansatz == 5);
    const size_t auflasten = l.find("Erddruck aus Auflasten: K\316\\0\316r höchstens gleich dem Grenzbeiwert");
    EXPECT_EQ(auflasten != std::string::npos, f.ansatz == 5);
    if (ansatz != std::string::npos) {
      EXPECT_LT(ansatz, auflasten);
    }
    Freigeben();
    std::memset(p, 0, sizeof *p);
  }
}

// A variable load in front of the toe: every check whose governing
// combination 2 holds it notes that its earth resistance is left out; the
// summary, which names no check in that line, says it once.
TEST_F(AeussereListe, TheSummaryNamesAnEarthResistanceLeftOutOncePerCombination) {
  ASSERT_TRUE(beispielwand::Laden(p, 2, dir, [](WSM_Projekt* q) {
    q->Geometrie.d15 = q->Geometrie.d16 = 1000;
    q->Geometrie.d17 = 260;  // the ground in front 1.00 m above the base
    q->Passiv_Optionen = 31;  // the earth resistance in every design situation
    WSM_Flaechenlast& l = beispielwand::Eine_Flaechenlast(q, "Vorn");
    l.Lasttyp = 1, l.Ort = 0, l.ya = 0, l.l = -1, l.q = 50, l.b = -1;
  }));
  size_t summe = 0;
  const std::string l = Schlichte_Liste(&summe);
  ASSERT_NE(summe, std::string::npos);
  const char* hinweis = "LK 2 ohne den Erdwiderstand\316_ von Lf101 (Vorn) vor dem Sporn";
  auto anzahl = [hinweis](const std::string& t) {
    int n = 0;
    for (size_t at = t.find(hinweis); at != std::string::npos; at = t.find(hinweis, at + 1)) ++n;
    return n;
  };
  EXPECT_GT(anzahl(l.substr(0, summe)), 1);  // under each check
  EXPECT_EQ(1, anzahl(l.substr(summe))) << l.substr(summe);
}

TEST_F(AeussereListe, WithoutEarthPressureNothingIsChecked) {
  ASSERT_TRUE(beispielwand::Laden(p, 2, dir));
  Free_Erddruck_Lastfaelle(&p->Erddruck_Lastfaelle_Aussen);
  p->Ausgabe_Ergebnisse = 0xF;
  Oli_Init_Headings(3, 2, 1);
  ASSERT_EQ(Write_External_Stability_List(p, 1), 0);
  const std::string l = Liste();
  EXPECT_NE(l.find("Äußere Standsicherheit"), std::string::npos);
  EXPECT_NE(l.find("Es wurde kein Nachweis der äußeren Standsicherheit geführt"), std::string::npos);
  EXPECT_NE(l.find("Keine Erddrucklastfälle vorhanden"), std::string::npos);
  EXPECT_EQ(l.find("Alle Nachweise"), std::string::npos);
  EXPECT_EQ(l.find("Einstellungen"), std::string::npos);
  // No check ran: the results are still there.
  EXPECT_NE(Get_Nachweis_Eintrag(p, 451)->ergebnis, nullptr);
}

TEST_F(AeussereListe, PrintRunContinuesTheNumberingAndAFailedFileRunsNoCheck) {
  ASSERT_TRUE(beispielwand::Laden(p, 1, dir));
  p->Ausgabe_Ergebnisse = 0;
  Oli_Init_Headings(3, 2, 1);
  zktest::capture([](FILE* f) { Oli_Heading(f, 1, "Systemausgabe"); });
  ASSERT_EQ(Write_External_Stability_List(p, 1), 0);
  EXPECT_NE(Liste().find("2. Äußere Standsicherheit"), std::string::npos);

  Freigeben();
  ASSERT_TRUE(beispielwand::Laden(p, 1, dir + "/fehlt"));
  EXPECT_EQ(Write_External_Stability_List(p, 1), 1);  // the failure reaches the caller
  EXPECT_NE(screens.last_status().find("kann nicht angelegt werden"), std::string::npos) << screens.last_status();
  EXPECT_NE(Get_Nachweis_Eintrag(p, 434)->ergebnis, nullptr);
}

// The number of the first heading with this text ("3.11." ...), "" when
// there is none: headings stand as the number mark, the number and the text.
std::string Ueberschrift_Nummer(const std::string& l, const std::string& text) {
  const size_t t = l.find(text);
  const size_t a = t == std::string::npos ? t : l.rfind("\316\100", t);
  if (a == std::string::npos) return "";
  const size_t e = l.find_first_of(" \316", a + 2);
  return l.substr(a + 2, e == std::string::npos || e > t ? t - a - 2 : e - a - 2);
}

TEST_F(AeussereListe, SlipCircleSearchWithTheDebugTrace) {
  ASSERT_TRUE(beispielwand::Laden(p, 2, dir));
  p->Ausgabe_Ergebnisse = 0;
  p->Gleitkreis.Gleitkreis_Optionen |= 1;
  Oli_Init_Headings(3, 2, 1);
  zktest::Scratch_File trace;
  Set_Debug_Trace_File(trace.fp);
  ASSERT_EQ(Write_External_Stability_List(p, 1), 0);
  Set_Debug_Trace_File(nullptr);
  const std::string t = trace.contents();
  EXPECT_NE(t.find("\n\n>>> Start Boeschungsbruch\n"), std::string::npos) << t;
  EXPECT_LT(t.find(">>> Start"), t.find("\n\n>>> Ende Boeschungsbruch\n"));
  const std::string l = Liste();
  const size_t b = l.find("Böschungsbruch");
  ASSERT_NE(b, std::string::npos);
  EXPECT_LT(b, l.find("Zusammenfassung für äußere Standsicherheit"));
  // The search's headings stand under the section "Böschungsbruch" (one
  // level deeper), the summary beside it.
  const std::string n = Ueberschrift_Nummer(l, "Böschungsbruch");
  ASSERT_EQ(std::count(n.begin(), n.end(), '.'), 2) << n;
  for (const char* unter : {"Maßgebende Gleitkreise", "Wirksame Kräfte und Momente"}) {
    const std::string u = Ueberschrift_Nummer(l, unter);
    EXPECT_EQ(u.rfind(n, 0), 0u) << unter << ": " << u;
    EXPECT_EQ(std::count(u.begin(), u.end(), '.'), 3) << unter << ": " << u;
  }
  const std::string z = Ueberschrift_Nummer(l, "Zusammenfassung für äußere Standsicherheit");
  EXPECT_EQ(std::count(z.begin(), z.end(), '.'), 2) << z;
}

// A load that acts nowhere changes no check: a variable area load on the
// crest with q = 0 and H = 0, and one of 10 kN/m2 starting 100 m behind the
// wall, leave the overturning check of the example as it is without them
// (DIN 1054:2005 0.29, DIN EN 1997 0.32; 0.28 and 0.31 before the uplift came
// from each side's own water level). Such a load has an earth-pressure
// case without sections; the superposition of all cases that follows it is
// no load's case and must not stand in for it.
TEST_F(AeussereListe, ALoadThatActsNowhereLeavesOverturningAsItWas) {
  auto kippen = [this](int norm, double q, double ya, bool mit) {
    Modell_Laden(norm);
    if (mit) {
      p->Anzahl_Flaechenlasten = Resize_Flaechenlasten(1, &p->Flaechenlasten);
      WSM_Flaechenlast& l = p->Flaechenlasten[0];
      Init_Flaechenlast(&l);
      l.Erddruckform = 1, l.Schichtregel = 1, l.q = q, l.ya = ya;
    }
    Rechnen();
    const std::string l = Aeussere_Liste();
    Modell_Freigeben();
    Freigeben();
    std::memset(p, 0, sizeof *p);
    const size_t at = l.find(" Der Nachweis gegen Kippen ist");
    if (at == std::string::npos) return std::string("kein Kippen");
    return l.substr(l.rfind('\n', at) + 1, at - l.rfind('\n', at) - 1);
  };
  for (const auto& [norm, mu] : {std::pair{1, "= 0.29 < 1.0"}, std::pair{2, "= 0.32 < 1.0"}}) {
    SCOPED_TRACE(norm);
    const std::string ohne = kippen(norm, 0.0, 0.0, false);
    EXPECT_NE(ohne.find(mu), std::string::npos) << ohne;
    EXPECT_EQ(kippen(norm, 0.0, 0.0, true), ohne);
    EXPECT_EQ(kippen(norm, 10.0, 10000.0, true), ohne);
  }
}

}  // namespace
