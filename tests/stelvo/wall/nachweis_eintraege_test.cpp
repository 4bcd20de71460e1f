// Check entries, their result arrays and the foundation data of the wall.
#include "stelvo/wall/nachweis_eintraege.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/test_projekt.h"

namespace {

// A default project whose entries and foundation data are released as well.
struct Projekt : Test_Projekt {
  ~Projekt() override {
    for (const Nachweis_Eintrag& e : p->Nachweise) Free_Nachweis_Ergebnis(p.get(), e.typ);
    Reset_Bemessung_Eintraege(p.get());
    Free_Fundament_Daten(&p->Fundament);
  }
};

TEST(NachweisEintrag, EachTypeHasItsEntryAndLimitState) {
  Projekt p;
  const struct {
    int typ, gz;
  } tabelle[] = {{401, 4}, {402, 4}, {403, 4}, {404, 4},  {405, 4},  {406, 4},  {430, 0},
                 {431, 3}, {432, 3}, {433, 3}, {434, 1},  {435, 1},  {436, 3},  {450, 7},
                 {451, 10}, {452, 10}, {460, 10}, {470, 9}, {471, 9}, {472, 9}, {473, 10}};
  for (int i = 0; i < 21; ++i) {
    SCOPED_TRACE(tabelle[i].typ);
    Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p.get(), tabelle[i].typ);
    ASSERT_EQ(&p->Nachweise[i], e);  // one entry per type, none shared
    EXPECT_EQ(tabelle[i].typ, e->typ);
    EXPECT_EQ(tabelle[i].gz, e->grenzzustand);
  }
  // The slip-circle keys and other numbers have no entry and change nothing.
  Nachweis_Eintrag vorher[NACHWEIS_EINTRAEGE];
  std::memcpy(vorher, p->Nachweise, sizeof vorher);
  for (int typ : {408, 438, 400, 407, 437, 474, 0, -401}) EXPECT_EQ(nullptr, Get_Nachweis_Eintrag(p.get(), typ));
  EXPECT_EQ(0, std::memcmp(vorher, p->Nachweise, sizeof vorher));
}

TEST(NachweisEintrag, ReinforcedConcreteEntriesInTheProjectsOrder) {
  Projekt p;
  const int codes[16] = {1, 2, 3, 31, 32, 33, 34, 999, 61, 62, 63, 64, 41, 42, 43, 44};
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(codes[i]);
    EXPECT_EQ(&p->Bemessung[i], Get_Bemessung_Eintrag(p.get(), codes[i]));
    EXPECT_EQ(codes[i], p->Bemessung[i].code);
  }
  for (int code : {0, 4, 30, 35, 45, 65, 1000}) EXPECT_EQ(nullptr, Get_Bemessung_Eintrag(p.get(), code));
}

TEST(NachweisEintrag, LimitStateNames) {
  const char* namen[] = {"GZ 1A", "GZ 1B", "GZ 1C", "GZ 2", "", "HYD", "UPL", "EQU", "STR", "SLS", "GEO-2", "GEO-3"};
  for (int i = 0; i < 12; ++i) EXPECT_STREQ(namen[i], Get_Grenzzustand_Name(i)) << i;
  EXPECT_STREQ("nicht definierte Situation", Get_Grenzzustand_Name(12));
  EXPECT_STREQ("nicht definierte Situation", Get_Grenzzustand_Name(-1));
  // One buffer: the next call overwrites the text of the last.
  const char* erster = Get_Grenzzustand_Name(0);
  Get_Grenzzustand_Name(7);
  EXPECT_STREQ("EQU", erster);
}

TEST(NachweisEintrag, GlobalSafetyFactorsOfDin1054_1976) {
  const double lf[3][5] = {{2.0, 1.25, 2.0, 1.5, 1.1}, {1.5, 1.15, 1.5, 1.35, 1.1}, {1.3, 1.1, 1.3, 1.2, 1.05}};
  for (int s = 0; s < 3; ++s) {
    const Globalsicherheiten g = Get_Globalsicherheiten(0, s);
    const double ist[5] = {g.eta_1, g.eta_2, g.eta_3, g.eta_4, g.eta_5};
    for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(lf[s][k], ist[k]) << "LF " << s + 1 << " eta " << k + 1;
  }
  for (int norm : {1, 2})
    for (int s = 0; s < 4; ++s) {
      const Globalsicherheiten g = Get_Globalsicherheiten(norm, s);
      EXPECT_EQ(1.0, g.eta_1 * g.eta_2 * g.eta_3 * g.eta_4 * g.eta_5);
      EXPECT_EQ(1.0, g.eta_1);
    }
  EXPECT_DOUBLE_EQ(1.05, Get_Globalsicherheiten(0, 3).eta_5);  // beyond LF 3: the last row
}

TEST(NachweisEintrag, FindCombinationByItsRunningNumber) {
  Projekt p;
  Create_Bemessung_Ergebnis(p.get(), 41, 3);
  Bemessung_Eintrag* e = Get_Bemessung_Eintrag(p.get(), 41);
  e->nummer[0] = 7;
  e->nummer[1] = 9;
  e->nummer[2] = 9;
  int index = 55;
  EXPECT_EQ(e, Find_Bemessung_Kombination(41, p.get(), 9, &index));
  EXPECT_EQ(1, index);  // the first of equal numbers
  EXPECT_EQ(nullptr, Find_Bemessung_Kombination(41, p.get(), 8, &index));
  EXPECT_EQ(-1, index);
  index = 55;
  EXPECT_EQ(nullptr, Find_Bemessung_Kombination(5, p.get(), 7, &index));  // unknown code
  EXPECT_EQ(55, index);
  EXPECT_EQ(nullptr, Find_Bemessung_Kombination(42, p.get(), 7, &index));  // no combinations
  EXPECT_EQ(-1, index);
}

// Which arrays a check type's entry gets.
struct Familie {
  std::vector<int> typen;
  bool char_lasten, g_einw, g_grund, g_erdw, g_gleit, setzung, erddruck_char;
  int faktoren;  // values per combination of the factor arrays
};

TEST(NachweisEintrag, CreateAllocatesWhatTheFamilyNeeds) {
  const Familie familien[] = {
      {{404, 434, 451, 473}, true, true, false, true, true, false, true, 1},
      {{405, 435, 452, 460}, true, true, true, false, false, false, true, 1},
      {{406}, false, false, false, false, false, true, false, 1},
      {{430, 450}, false, true, false, true, true, false, true, 2},
      {{401, 402, 403, 431, 432, 433, 436, 470, 471, 472}, false, false, false, false, false, false, false, 1},
  };
  const int n = 3;
  for (const Familie& f : familien)
    for (int typ : f.typen) {
      SCOPED_TRACE(typ);
      Projekt p;
      p->Fundament.uebernommen = 1;
      // Twice: the second call releases what the first made.
      for (int runde = 0; runde < 2; ++runde) Create_Nachweis_Ergebnis(p.get(), typ, n);
      const Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p.get(), typ);
      EXPECT_EQ(&p->Fundament, e->fundament);
      EXPECT_EQ(0, p->Fundament.uebernommen);
      EXPECT_EQ('V', p->Fundament.zeichen_n);
      EXPECT_EQ('M', p->Fundament.zeichen_m);
      EXPECT_EQ(n, e->anzahl);
      EXPECT_NE(nullptr, e->sohllasten);
      EXPECT_NE(nullptr, e->lastkollektive);
      EXPECT_NE(nullptr, e->ergebnis);
      EXPECT_NE(nullptr, e->sicherheiten);
      EXPECT_EQ(n, e->erddruck.n_erde);
      EXPECT_EQ(n, e->erddruck.n_luft);
      EXPECT_EQ(f.char_lasten, e->sohllasten_char != nullptr);
      EXPECT_EQ(f.g_einw, e->gamma_einwirkung != nullptr);
      EXPECT_EQ(f.g_grund, e->gamma_grundbruch != nullptr);
      EXPECT_EQ(f.g_erdw, e->gamma_erdwiderstand != nullptr);
      EXPECT_EQ(f.g_gleit, e->gamma_gleiten != nullptr);
      EXPECT_EQ(f.setzung, e->setzung_zusatz != nullptr);
      EXPECT_EQ(f.erddruck_char ? n : 0, e->erddruck_char.n_erde);
      // Every value of the arrays can be written (the sanitizer build checks
      // the sizes).
      for (int i = 0; i < n * f.faktoren; ++i) {
        if (e->gamma_einwirkung) e->gamma_einwirkung[i] = 1.35;
        if (e->gamma_erdwiderstand) e->gamma_erdwiderstand[i] = 1.4;
        if (e->gamma_gleiten) e->gamma_gleiten[i] = 1.1;
      }
      for (int i = 0; i < n; ++i) {
        e->ergebnis[i] = 1.0;
        e->lastkollektive[i].anzahl = 0;
        EXPECT_STREQ("", e->erddruck.namen_erde[i]);
        EXPECT_EQ(0, e->erddruck.anzahl_abschnitte_luft[i]);
        EXPECT_EQ(0.0, e->erddruck.ev_erde[i]);
      }
      Free_Nachweis_Ergebnis(p.get(), typ);
      EXPECT_EQ(0, e->anzahl);
      EXPECT_EQ(nullptr, e->sohllasten);
      EXPECT_EQ(nullptr, e->gamma_einwirkung);
      EXPECT_EQ(0, e->erddruck.n_erde);
      EXPECT_EQ(0, e->erddruck_char.n_erde);
      Create_Nachweis_Ergebnis(p.get(), typ, n);  // again after the release
    }
}

TEST(NachweisEintrag, SlipCircleKeyFreesNoEntry) {
  Projekt p;
  Create_Nachweis_Ergebnis(p.get(), 406, 2);
  Nachweis_Eintrag vorher[NACHWEIS_EINTRAEGE];
  std::memcpy(vorher, p->Nachweise, sizeof vorher);
  Free_Nachweis_Ergebnis(p.get(), 408);
  Free_Nachweis_Ergebnis(p.get(), 438);
  EXPECT_EQ(0, std::memcmp(vorher, p->Nachweise, sizeof vorher));
}

TEST(NachweisEintrag, ReinforcedConcreteCreateAndReset) {
  Projekt p;
  Create_Bemessung_Ergebnis(p.get(), 999, 0);
  const Bemessung_Eintrag& v = p->Bemessung[7];
  EXPECT_EQ(999, v.code);
  EXPECT_EQ(0, v.anzahl);
  EXPECT_EQ(nullptr, v.nummer);
  EXPECT_EQ(nullptr, v.lastkollektive);
  EXPECT_EQ(0, v.erddruck.n_erde);

  Create_Bemessung_Ergebnis(p.get(), 31, 4);
  Create_Bemessung_Ergebnis(p.get(), 31, 2);  // a rebuild releases the first arrays
  const Bemessung_Eintrag& e = p->Bemessung[3];
  EXPECT_EQ(2, e.anzahl);
  ASSERT_NE(nullptr, e.nummer);
  e.nummer[1] = 5;
  EXPECT_EQ(2, e.erddruck.n_luft);
  p->Bemessung[5].code = 0;
  Reset_Bemessung_Eintraege(p.get());
  EXPECT_EQ(0, e.anzahl);
  EXPECT_EQ(nullptr, e.nummer);
  EXPECT_EQ(nullptr, e.lastkollektive);
  EXPECT_EQ(0, e.erddruck.n_erde);
  EXPECT_EQ(33, p->Bemessung[5].code);
}

TEST(NachweisEintrag, OverturningSlotsCountWaterAndLoads) {
  Projekt p;
  p->Anzahl_Flaechenlasten = 2;  // counts only; the slots take no load data
  p->Anzahl_Linienlasten = 1;
  EXPECT_EQ(5, Count_Kipp_Lastfaelle(p.get()));
  Erddruck_Lastfaelle& a = p->Erddruck_Lastfaelle_Aussen;
  Create_Erddruck_Lastfaelle(&a, 2);
  std::strcpy(a.namen_erde[1], "Wasserüberdruck");
  EXPECT_EQ(5, Count_Kipp_Lastfaelle(p.get()));  // the case has no sections yet
  a.anzahl_abschnitte_erde[1] = 1;
  EXPECT_EQ(6, Count_Kipp_Lastfaelle(p.get()));
  std::strcpy(a.namen_erde[1], "Wasser");
  EXPECT_EQ(5, Count_Kipp_Lastfaelle(p.get()));
  a.anzahl_abschnitte_erde[1] = 0;
  p->Anzahl_Flaechenlasten = p->Anzahl_Linienlasten = 0;
}

TEST(NachweisEintrag, EachTypeCarriesItsOptionRecord) {
  Projekt p;
  Nachweis_Optionen_Satz& o = p->Nachweisoptionen;
  // The families share one record per kind of check.
  const struct {
    int typ;
    const void* optionen;
  } tabelle[] = {
      {401, &o.regelfall},  {402, &o.ausmitte_gesamtlast}, {403, &o.ausmitte_staendig}, {404, &o.gleiten},
      {405, &o.grundbruch}, {406, &o.setzung},              {430, &o.kippen},            {431, &o.regelfall},
      {432, &o.ausmitte_gesamtlast}, {433, &o.ausmitte_staendig}, {434, &o.gleiten},    {435, &o.grundbruch},
      {436, &o.setzung},     {450, &o.kippen},              {451, &o.gleiten},           {452, &o.grundbruch},
      {460, &o.regelfall},  {470, &o.ausmitte_gesamtlast}, {471, &o.ausmitte_staendig}, {472, &o.setzung},
      {473, &o.verschiebung},
  };
  for (const auto& t : tabelle) {
    SCOPED_TRACE(t.typ);
    Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p.get(), t.typ);
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(t.optionen, e->optionen);
    // Written anew on every selection, whatever the entry held.
    e->optionen = &o;
    EXPECT_EQ(t.optionen, Get_Nachweis_Eintrag(p.get(), t.typ)->optionen);
  }
}

// A project whose external earth pressures hold the water case, with one
// load on the terrain and two on the stem: 2 + 1 + 1 + 2 = 6 overturning
// slots, and 4 rows of their own (earth pressure of the soil, uplift, water
// pressure, earth pressure of the terrain load).
struct Kipp_Projekt : Projekt {
  Kipp_Projekt() {
    p->Anzahl_Linienlasten = 2;  // counts only; the slots take no load data
    p->Anzahl_Flaechenlasten = 1;
    Erddruck_Lastfaelle& a = p->Erddruck_Lastfaelle_Aussen;
    Create_Erddruck_Lastfaelle(&a, 2);
    std::strcpy(a.namen_erde[1], "Wasserüberdruck");
    a.anzahl_abschnitte_erde[1] = 1;
  }
  ~Kipp_Projekt() override {
    p->Erddruck_Lastfaelle_Aussen.anzahl_abschnitte_erde[1] = 0;  // the section itself was never made
    p->Anzahl_Linienlasten = p->Anzahl_Flaechenlasten = 0;
  }
};

TEST(NachweisEintrag, OverturningTableHasASlotPerLoadCaseAndARowPerCombination) {
  Kipp_Projekt p;
  const Kippen_Optionen& k = p->Nachweisoptionen.kippen;
  // Create, free and create again, twice: nothing leaks, nothing stays stale.
  for (int runde = 0; runde < 2; ++runde) {
    SCOPED_TRACE(runde);
    Create_Nachweis_Ergebnis(p.get(), 430, 3);
    EXPECT_EQ(6, Count_Kipp_Lastfaelle(p.get()));
    EXPECT_EQ(11, k.m);
    EXPECT_EQ(3, k.n);
    ASSERT_NE(nullptr, k.zeilen);
    ASSERT_NE(nullptr, k.F);
    ASSERT_NE(nullptr, k.G);
    for (int j = 0; j < k.m; ++j) EXPECT_EQ(0.0, k.zeilen[j].V + k.zeilen[j].H_y + k.zeilen[j].M_x);
    // Every slot of every combination can be written (sized under the sanitizer).
    for (int i = 0; i < k.n * k.m; ++i) {
      EXPECT_EQ(0.0, k.F[i] + k.G[i]);
      k.F[i] = 1.35;
      k.G[i] = 1.0;
    }
    Free_Nachweis_Ergebnis(p.get(), 430);
    EXPECT_EQ(0, k.m);
    EXPECT_EQ(0, k.n);
    EXPECT_EQ(nullptr, k.zeilen);
    EXPECT_EQ(nullptr, k.F);
    EXPECT_EQ(nullptr, k.G);
  }

  // The two overturning entries share the table: its rows follow the larger.
  Create_Nachweis_Ergebnis(p.get(), 430, 3);
  Create_Nachweis_Ergebnis(p.get(), 450, 5);
  EXPECT_EQ(5, k.n);
  Create_Nachweis_Ergebnis(p.get(), 450, 2);
  EXPECT_EQ(3, k.n);
  for (int i = 0; i < k.n * k.m; ++i) k.F[i] = k.G[i] = 1.0;

  // The slip-circle keys and the other families leave the table alone.
  const Kippen_Optionen vorher = k;
  Free_Nachweis_Ergebnis(p.get(), 408);
  Create_Nachweis_Ergebnis(p.get(), 434, 4);
  Free_Nachweis_Ergebnis(p.get(), 434);
  EXPECT_EQ(vorher.m, k.m);
  EXPECT_EQ(vorher.n, k.n);
  EXPECT_EQ(vorher.zeilen, k.zeilen);
  EXPECT_EQ(vorher.F, k.F);
  EXPECT_EQ(vorher.G, k.G);
  EXPECT_EQ(1.0, k.F[k.n * k.m - 1]);

  // Without water and loads the table has the two self-weight slots and the
  // rows of the earth pressure, the uplift, the (empty) water pressure and
  // the earth resistance.
  Free_Nachweis_Ergebnis(p.get(), 450);
  p->Erddruck_Lastfaelle_Aussen.anzahl_abschnitte_erde[1] = 0;
  p->Anzahl_Linienlasten = p->Anzahl_Flaechenlasten = 0;
  Create_Nachweis_Ergebnis(p.get(), 450, 1);
  EXPECT_EQ(6, k.m);
  EXPECT_EQ(3, k.n);  // entry 430 still holds 3 combinations
}

// A soil layer of the project: bottom depth and thickness in cm.
WSM_Bodenschicht Schicht(const char* name, double unterkante, double dicke) {
  WSM_Bodenschicht s;
  Init_Bodenschicht(&s);
  std::strcpy(s.Name, name);
  s.Unterkante = unterkante;
  s.Dicke = dicke;
  s.Phi = 32.5;
  s.Gamma = 18.0;
  s.Gamma_Auftrieb = 10.0;
  s.Kohaesion = 5.0;
  s.Es = 40000.0;
  return s;
}

void Setze_Schichten(Projekt& p, std::initializer_list<WSM_Bodenschicht> schichten) {
  p->Anzahl_Bodenschichten = Resize_Bodenschichten(static_cast<int>(schichten.size()), &p->Bodenschichten);
  int i = 0;
  for (const WSM_Bodenschicht& s : schichten) p->Bodenschichten[i++] = s;
}

TEST(FundamentDaten, DefaultWall) {
  Projekt p;
  Init_Fundament_Daten(p.get(), 2);
  const Fundament_Daten& f = p->Fundament;
  EXPECT_EQ(2, f.norm);
  EXPECT_EQ(1, f.grundriss);
  EXPECT_DOUBLE_EQ(0.0, f.x[0]);
  EXPECT_DOUBLE_EQ(3.5, f.y[0]);            // 100 + 10 + 50 + 10 + 180 cm
  EXPECT_DOUBLE_EQ(0.5, f.dicke);           // 410 - 360 cm above the base
  EXPECT_DOUBLE_EQ(0.5, f.einbindetiefe);
  EXPECT_EQ(1, f.schichten_gegeben);
  EXPECT_DOUBLE_EQ(-1.0, f.bodenwert);
  EXPECT_DOUBLE_EQ(p->Werkstoffe.Beton.Ecm, f.e_modul);  // concrete code 3
  ASSERT_EQ(1, f.anzahl_schichten);
  EXPECT_DOUBLE_EQ(6.4, f.schichten[0].dicke);  // 1000 - 360 cm below the ground in front
  EXPECT_DOUBLE_EQ(30.0, f.schichten[0].phi);
  EXPECT_DOUBLE_EQ(0.0, f.wassertiefe);  // water 100 below the crown lies above that ground

  p->Stahlbetonnorm = 0;
  Init_Fundament_Daten(p.get(), 0);  // built anew: the old arrays are released
  EXPECT_DOUBLE_EQ(p->Werkstoffe.Beton_DIN1045.E_b, p->Fundament.e_modul);
}

TEST(FundamentDaten, LayersBelowTheGroundInFront) {
  Projekt p;
  // Two layers above the ground in front (360), one across it, one below.
  Setze_Schichten(p, {Schicht("A", 100, 100), Schicht("B", 300, 200), Schicht("Kies", 500, 200),
                      Schicht("D", 1000, 500)});
  Init_Fundament_Daten(p.get(), 1);
  const Fundament_Daten& f = p->Fundament;
  ASSERT_EQ(2, f.anzahl_schichten);
  const Fundament_Schicht& s = f.schichten[0];
  EXPECT_STREQ("Kies", s.name);
  EXPECT_DOUBLE_EQ(1.4, s.dicke);  // only its part below 360
  EXPECT_DOUBLE_EQ(5.0, f.schichten[1].dicke);
  EXPECT_DOUBLE_EQ(18.0, s.gamma);
  EXPECT_DOUBLE_EQ(10.0, s.gamma_auftrieb);
  EXPECT_DOUBLE_EQ(32.5, s.phi);
  EXPECT_DOUBLE_EQ(5.0, s.kohaesion);
  EXPECT_DOUBLE_EQ(40000.0, s.e_s);
  EXPECT_DOUBLE_EQ(-1.0, s.beiwert);
  EXPECT_DOUBLE_EQ(-1.0, s.wert_7);
  EXPECT_DOUBLE_EQ(0.0, s.delta);
  EXPECT_DOUBLE_EQ(1.0, s.faktor);

  // Every layer deeper than the ground in front: all copied, the first cut.
  p->Geometrie.d17 = 50.0;
  Setze_Schichten(p, {Schicht("A", 100, 100), Schicht("B", 300, 200)});
  Init_Fundament_Daten(p.get(), 1);
  ASSERT_EQ(2, f.anzahl_schichten);
  EXPECT_DOUBLE_EQ(0.5, f.schichten[0].dicke);
  EXPECT_DOUBLE_EQ(2.0, f.schichten[1].dicke);

  // No layer reaches below the ground in front.
  p->Geometrie.d17 = 360.0;
  Init_Fundament_Daten(p.get(), 1);
  EXPECT_EQ(0, f.anzahl_schichten);
  EXPECT_EQ(nullptr, f.schichten);
}

TEST(FundamentDaten, EmbedmentAndWaterDepth) {
  Projekt p;
  p->Geometrie.d17 = 430.0;  // ground in front 20 cm below the base
  p->Geometrie.d16 = 500.0;
  Init_Fundament_Daten(p.get(), 1);
  EXPECT_DOUBLE_EQ(-0.2, p->Fundament.dicke);
  EXPECT_DOUBLE_EQ(0.0, p->Fundament.einbindetiefe);
  EXPECT_DOUBLE_EQ(0.7, p->Fundament.wassertiefe);
}

}  // namespace
