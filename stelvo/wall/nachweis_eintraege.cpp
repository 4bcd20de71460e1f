// Check entries of the project record (see nachweis_eintraege.h).
#include "stelvo/wall/nachweis_eintraege.h"

#include <algorithm>
#include <string>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/core/alloc.h"
#include "stelvo/wall/gleitkreis_vorbereitung.h"
#include "stelvo/wall/nachweis_vorbereitung.h"
#include "stelvo/wall/nullfeld.h"

namespace {

// The option record of a check type inside the project's option records.
using Optionen_Wahl = void* (*)(Nachweis_Optionen_Satz&);

// The member pointer is a template argument, so each instance is a plain function whose address
// fits into the constant table below. It returns the address inside the project's own record, so
// changes made through it reach the project.
template <auto Feld>
void* Optionen(Nachweis_Optionen_Satz& o) {
  return &(o.*Feld);
}

constexpr Optionen_Wahl REGELFALL = Optionen<&Nachweis_Optionen_Satz::regelfall>;
constexpr Optionen_Wahl GESAMTLAST = Optionen<&Nachweis_Optionen_Satz::ausmitte_gesamtlast>;
constexpr Optionen_Wahl STAENDIG = Optionen<&Nachweis_Optionen_Satz::ausmitte_staendig>;
constexpr Optionen_Wahl GLEITEN = Optionen<&Nachweis_Optionen_Satz::gleiten>;
constexpr Optionen_Wahl GRUNDBRUCH = Optionen<&Nachweis_Optionen_Satz::grundbruch>;
constexpr Optionen_Wahl KIPPEN = Optionen<&Nachweis_Optionen_Satz::kippen>;
constexpr Optionen_Wahl VERSCHIEBUNG = Optionen<&Nachweis_Optionen_Satz::verschiebung>;
constexpr Optionen_Wahl SETZUNG = Optionen<&Nachweis_Optionen_Satz::setzung>;

// Check type, its limit state, option record and option callback, and its
// place in the project's entries.
struct Nachweis_Typ {
  std::int32_t typ;
  std::int32_t grenzzustand;
  Optionen_Wahl optionen;
  void (*vorbereiten)(WSM_Projekt*);
};

// The row number is also the index into the project's Nachweise array: NW_1976_GLEITEN stands in
// the fourth row and so lives in Nachweise[3]. Moving a row moves the entry with it. Types of
// different standards may name the same option record, so the three sliding types, for instance,
// read and write one set of options.
constexpr Nachweis_Typ NACHWEIS_TYPEN[NACHWEIS_EINTRAEGE] = {
    {NW_1976_REGELFALL, GZ_KEINER, REGELFALL, Prepare_Optionen_Regelfall},
    {NW_1976_KIPPEN_GESAMTLAST, GZ_KEINER, GESAMTLAST, Prepare_Optionen_Kippen_Gesamtlast},
    {NW_1976_KIPPEN_STAENDIG, GZ_KEINER, STAENDIG, Prepare_Optionen_Kippen_Staendig},
    {NW_1976_GLEITEN, GZ_KEINER, GLEITEN, Prepare_Optionen_Gleiten},
    {NW_1976_GRUNDBRUCH, GZ_KEINER, GRUNDBRUCH, Prepare_Optionen_Grundbruch},
    {NW_1976_SETZUNG, GZ_KEINER, SETZUNG, Prepare_Optionen_Setzung},
    {NW_2005_KIPPEN, GZ_1A, KIPPEN, Prepare_Kippen_Momente},
    {NW_2005_REGELFALL, GZ_2, REGELFALL, Prepare_Optionen_Regelfall},
    {NW_2005_KIPPEN_GESAMTLAST, GZ_2, GESAMTLAST, Prepare_Optionen_Kippen_Gesamtlast},
    {NW_2005_KIPPEN_STAENDIG, GZ_2, STAENDIG, Prepare_Optionen_Kippen_Staendig},
    {NW_2005_GLEITEN, GZ_1B, GLEITEN, Prepare_Optionen_Gleiten},
    {NW_2005_GRUNDBRUCH, GZ_1B, GRUNDBRUCH, Prepare_Optionen_Grundbruch},
    {NW_2005_SETZUNG, GZ_2, SETZUNG, Prepare_Optionen_Setzung},
    {NW_2010_KIPPEN, GZ_EQU, KIPPEN, Prepare_Kippen_Momente},
    {NW_2010_GLEITEN, GZ_GEO_2, GLEITEN, Prepare_Optionen_Gleiten},
    {NW_2010_GRUNDBRUCH, GZ_GEO_2, GRUNDBRUCH, Prepare_Optionen_Grundbruch},
    {NW_2010_REGELFALL, GZ_GEO_2, REGELFALL, Prepare_Optionen_Regelfall},
    {NW_2010_KIPPEN_GESAMTLAST, GZ_SLS, GESAMTLAST, Prepare_Optionen_Kippen_Gesamtlast},
    {NW_2010_KIPPEN_STAENDIG, GZ_SLS, STAENDIG, Prepare_Optionen_Kippen_Staendig},
    {NW_2010_SETZUNG, GZ_SLS, SETZUNG, Prepare_Optionen_Setzung},
    {NW_2010_VERSCHIEBUNG, GZ_GEO_2, VERSCHIEBUNG, Prepare_Optionen_Verschiebung},
};

// The project's order of the reinforced-concrete entries.
constexpr std::int32_t BEMESSUNG_CODES[BEMESSUNG_EINTRAEGE] = {
    BM_DIN1045_BEMESSUNG,   BM_DIN1045_RISS,        BM_DIN1045_SCHWINGBREITE, BM_DIN1045_1_BEMESSUNG,
    BM_DIN1045_1_RISS,      BM_DIN1045_1_ERMUEDUNG, BM_DIN1045_1_SPANNUNG,    BM_VERFORMUNG,
    BM_FB102_BEMESSUNG,     BM_FB102_RISS,          BM_FB102_ERMUEDUNG,       BM_FB102_SPANNUNG,
    BM_EC2_BEMESSUNG,       BM_EC2_RISS,            BM_EC2_ERMUEDUNG,         BM_EC2_SPANNUNG,
};

// Indexed directly by the limit-state number, so the order is fixed. Index 4 is a valid state with
// an empty name and does not give the fallback text.
const char* const GRENZZUSTAND_NAMEN[] = {"GZ 1A", "GZ 1B", "GZ 1C", "GZ 2", "",       "HYD",
                                          "UPL",   "EQU",   "STR",   "SLS",  "GEO-2", "GEO-3"};
constexpr int GRENZZUSTAENDE = sizeof GRENZZUSTAND_NAMEN / sizeof GRENZZUSTAND_NAMEN[0];

// DIN 1054:1976 global safety factors, rows LF 1 to LF 3.
constexpr Globalsicherheiten GLOBALSICHERHEITEN_1976[3] = {
    {2.0, 1.25, 2.0, 1.5, 1.1},
    {1.5, 1.15, 1.5, 1.35, 1.1},
    {1.3, 1.1, 1.3, 1.2, 1.05},
};

}  // namespace

// Decides which arrays Create_Nachweis_Ergebnis allocates. The displacement check counts as
// sliding here, because it needs the same characteristic loads and the sliding and
// earth-resistance factors.
bool Ist_Gleiten(std::int32_t t) {
  return t == NW_1976_GLEITEN || t == NW_2005_GLEITEN || t == NW_2010_GLEITEN || t == NW_2010_VERSCHIEBUNG;
}
// Of the three standard-case types only the 2010 one belongs here and gets characteristic base
// loads and bearing factors; the 1976 and 2005 ones get just the arrays common to all entries.
bool Ist_Grundbruch(std::int32_t t) {
  return t == NW_1976_GRUNDBRUCH || t == NW_2005_GRUNDBRUCH || t == NW_2010_GRUNDBRUCH ||
         t == NW_2010_REGELFALL;
}
// Covers only the types that work with the shared overturning table. The KIPPEN_GESAMTLAST and
// KIPPEN_STAENDIG types are not among them, despite their names.
bool Ist_Kippen(std::int32_t t) { return t == NW_2005_KIPPEN || t == NW_2010_KIPPEN; }

// Adds one load case at the end of three parallel arrays that share one count and one capacity.
// Keys are not compared with those already present, so a repeated key makes a second entry.
void Append_Lastkollektiv(Lastkollektiv_Satz* lk, std::int32_t schluessel, double faktor, double faktor_char) {
  if (lk->anzahl < 0) return;
  if (lk->anzahl >= lk->kapazitaet) {
    // An empty record jumps straight to LASTKOLLEKTIV_LASTFAELLE places, and a full one at least
    // doubles, so repeated appends seldom reallocate.
    const int neu = std::max(LASTKOLLEKTIV_LASTFAELLE, 2 * lk->kapazitaet);
    // Reallocation keeps the entries; the tool-layer allocator never fails.
    const auto wachsen = [neu](auto*& feld) {
      feld = static_cast<std::remove_reference_t<decltype(feld)>>(
          Alloc_Block(feld, neu * static_cast<int>(sizeof *feld), 0));
    };
    wachsen(lk->lastfall);
    wachsen(lk->faktor);
    wachsen(lk->faktor_char);
    // The capacity is raised only after all three arrays have grown, since it vouches for the
    // length of each.
    lk->kapazitaet = neu;
  }
  lk->lastfall[lk->anzahl] = schluessel;
  lk->faktor[lk->anzahl] = faktor;
  lk->faktor_char[lk->anzahl] = faktor_char;
  ++lk->anzahl;
}

// Frees the arrays inside the n records, not the block of records itself, which the caller frees
// afterwards. The flags and counts go back to zero so that a record can be filled again by
// Append_Lastkollektiv. A null block is skipped by the loop condition.
void Free_Lastkollektive(Lastkollektiv_Satz* lk, std::int32_t n) {
  for (int i = 0; lk && i < n; ++i) {
    Free_And_Null(&lk[i].lastfall);
    Free_And_Null(&lk[i].faktor);
    Free_And_Null(&lk[i].faktor_char);
    lk[i].anzahl = lk[i].kapazitaet = 0;
    lk[i].ohne_vertikalanteil = lk[i].ohne_fersenanteil = lk[i].ohne_horizontalanteil = 0;
    lk[i].ohne_anteil_nicht_nachweisbar = 0;
  }
}

// Finds the entry by its row in NACHWEIS_TYPEN and rewrites type, limit state, option pointer and
// callback on each call. The option pointer therefore belongs to the project passed in, even if
// the entry held another one before. The slope-failure types have no row and give null.
Nachweis_Eintrag* Get_Nachweis_Eintrag(WSM_Projekt* p, std::int32_t typ) {
  for (int i = 0; i < NACHWEIS_EINTRAEGE; ++i)
    if (NACHWEIS_TYPEN[i].typ == typ) {
      Nachweis_Eintrag* e = &p->Nachweise[i];
      e->typ = typ;
      e->grenzzustand = NACHWEIS_TYPEN[i].grenzzustand;
      const Optionen_Wahl wahl = NACHWEIS_TYPEN[i].optionen;
      e->optionen = wahl ? wahl(p->Nachweisoptionen) : nullptr;
      e->optionen_vorbereiten = NACHWEIS_TYPEN[i].vorbereiten;
      return e;
    }
  return nullptr;
}

// Looks up the position by code and stamps the code into the entry, as an entry may not carry it
// yet. An unknown code gives null.
Bemessung_Eintrag* Get_Bemessung_Eintrag(WSM_Projekt* p, std::int32_t code) {
  for (int i = 0; i < BEMESSUNG_EINTRAEGE; ++i)
    if (BEMESSUNG_CODES[i] == code) {
      p->Bemessung[i].code = code;
      return &p->Bemessung[i];
    }
  return nullptr;
}

// The running number is searched within one kind only, and the first match wins. An unknown code
// returns before the index is written, so a caller must look at the returned pointer first; a
// number that is not found sets the index to -1.
Bemessung_Eintrag* Find_Bemessung_Kombination(std::int32_t code, WSM_Projekt* p, std::int32_t nummer,
                                              std::int32_t* index) {
  Bemessung_Eintrag* e = Get_Bemessung_Eintrag(p, code);
  if (!e) return nullptr;
  for (std::int32_t i = 0; e->nummer && i < e->anzahl; ++i)
    if (e->nummer[i] == nummer) {
      *index = i;
      return e;
    }
  *index = -1;
  return nullptr;
}

// The text lives in one static buffer that the next call overwrites, so a caller who needs two
// names must copy the first.
const char* Get_Grenzzustand_Name(std::int32_t index) {
  static char puffer[32];
  const char* text = index >= 0 && index < GRENZZUSTAENDE ? GRENZZUSTAND_NAMEN[index] : "nicht definierte Situation";
  std::snprintf(puffer, sizeof puffer, "%s", text);
  return puffer;
}

Globalsicherheiten Get_Globalsicherheiten(std::int32_t norm, std::int32_t situation) {
  // Any standard other than 0 gets neutral factors of 1.0, so multiplying or dividing by them
  // changes nothing.
  if (norm != 0) return {1.0, 1.0, 1.0, 1.0, 1.0};
  // DIN 1054:1976 knows LF 1 to LF 3; a further situation takes the last row.
  return GLOBALSICHERHEITEN_1976[std::clamp(situation, 0, 2)];
}

// Counts the load rows that open the overturning table: wall and soil weight, excess water
// pressure if present, then the terrain and stem loads. Water counts only if the second
// earth-pressure case bears that exact name and has at least one section. With water, two terrain
// loads and one stem load this gives 2 + 1 + 2 + 1 = 6.
std::int32_t Count_Kipp_Lastfaelle(const WSM_Projekt* p) {
  const Erddruck_Lastfaelle& a = p->Erddruck_Lastfaelle_Aussen;
  const bool wasser = a.n_erde > 1 && a.namen_erde && a.namen_erde[1] &&
                      std::strcmp(a.namen_erde[1], "Wasserüberdruck") == 0 && a.anzahl_abschnitte_erde &&
                      a.anzahl_abschnitte_erde[1] > 0;
  return 2 + (wasser ? 1 : 0) + p->Anzahl_Flaechenlasten + p->Anzahl_Linienlasten;
}

// The rows for parts with factors of their own follow the load rows. In the example with 6 load
// rows, earth pressure is row 6, uplift 7, water pressure 8, pressure from the two terrain loads 9
// and 10, and earth resistance 11, which makes 12 rows. A new row must be fitted into this chain
// and into Kipp_Zeile_Name alike.
std::int32_t Kipp_Zeile_Erddruck(const WSM_Projekt* p) { return Count_Kipp_Lastfaelle(p); }
std::int32_t Kipp_Zeile_Auftrieb(const WSM_Projekt* p) { return Count_Kipp_Lastfaelle(p) + 1; }
std::int32_t Kipp_Zeile_Wasserdruck(const WSM_Projekt* p) { return Count_Kipp_Lastfaelle(p) + 2; }
std::int32_t Kipp_Zeile_Lasterddruck(const WSM_Projekt* p, std::int32_t i) { return Count_Kipp_Lastfaelle(p) + 3 + i; }
std::int32_t Kipp_Zeile_Erdwiderstand(const WSM_Projekt* p) { return Kipp_Zeile_Lasterddruck(p, p->Anzahl_Flaechenlasten); }
std::int32_t Count_Kipp_Zeilen(const WSM_Projekt* p) { return Kipp_Zeile_Erdwiderstand(p) + 1; }

std::string Kipp_Zeile_Name(const WSM_Projekt* p, std::int32_t zeile) {
  auto name = [](const char* n) {
    std::string s = n;
    // Cuts trailing blanks. For a name of blanks only the search yields npos, and npos + 1 wraps
    // to 0, so the whole text is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  };
  // Taking the fixed rows and the loads off the count leaves 1 with a water row and 0 without, so
  // the water test is not repeated here.
  const int w = Count_Kipp_Lastfaelle(p) - 2 - p->Anzahl_Flaechenlasten - p->Anzahl_Linienlasten;
  // Turns the row into load indices. With water and two terrain loads, row 4 gives gelaende 1, the
  // second terrain load, and row 5 gives gelaende 2 and stiel 0, the first stem load.
  const int gelaende = zeile - 2 - w, stiel = gelaende - p->Anzahl_Flaechenlasten;
  const int lasterddruck = zeile - Kipp_Zeile_Lasterddruck(p, 0);
  if (zeile == 0) return "Eigengewicht Wand";
  if (zeile == 1) return "Eigengewicht Boden";
  if (w && zeile == 2) return "Wasserüberdruck";
  if (p->Flaechenlasten && gelaende >= 0 && gelaende < p->Anzahl_Flaechenlasten)
    return name(p->Flaechenlasten[gelaende].Name);
  if (p->Linienlasten && stiel >= 0 && stiel < p->Anzahl_Linienlasten) return name(p->Linienlasten[stiel].Name);
  if (zeile == Kipp_Zeile_Erddruck(p)) return "Erddruck aus Eigengewicht";
  if (zeile == Kipp_Zeile_Auftrieb(p)) return "Auftrieb";
  if (zeile == Kipp_Zeile_Wasserdruck(p)) return "Wasserdruck";
  if (zeile == Kipp_Zeile_Erdwiderstand(p)) return "Erdwiderstand";
  if (p->Flaechenlasten && lasterddruck >= 0 && lasterddruck < p->Anzahl_Flaechenlasten)
    return "Erddruck aus " + name(p->Flaechenlasten[lasterddruck].Name);
  return "";
}

namespace {

// The overturning table: one row of effects per load-case slot and per part
// with a factor of its own and, per combination, the factors of each row
// where it overturns and where it holds.
// Both overturning entries share it, so it holds as many combinations as the
// larger of them.
void Create_Kipp_Tabelle(WSM_Projekt* p) {
  Kippen_Optionen& k = p->Nachweisoptionen.kippen;
  k.m = Count_Kipp_Zeilen(p);
  // Reads the counts of both entries, so the caller must have stored its new count before. With 4
  // combinations in one entry and 6 in the other, n is 6, and 12 rows need 72 factors per table.
  k.n = std::max(Get_Nachweis_Eintrag(p, NW_2005_KIPPEN)->anzahl, Get_Nachweis_Eintrag(p, NW_2010_KIPPEN)->anzahl);
  k.zeilen = Nullfeld<Kippen_Lastfall>(k.m);
  k.F = Nullfeld<double>(k.m * k.n);
  k.G = Nullfeld<double>(k.m * k.n);
  k.F_stb = Nullfeld<double>(k.m * k.n);
}

}  // namespace

// Empties one entry so that it can be built anew. The foundation pointer is left alone, because it
// refers to the project's own record and owns nothing.
void Free_Nachweis_Ergebnis(WSM_Projekt* p, std::int32_t typ) {
  // The slope-failure types keep no entry; their results are the run data.
  if (typ == NW_1976_BOESCHUNGSBRUCH || typ == NW_2005_BOESCHUNGSBRUCH) {
    Free_Gleitkreis_Berechnung(p);
    return;
  }
  Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, typ);
  if (!e) return;
  if (Ist_Kippen(typ)) {
    // The table belongs to both overturning entries, so freeing either one removes it for the
    // other as well.
    Kippen_Optionen& k = p->Nachweisoptionen.kippen;
    Free_Kippen_Optionen(&k);  // slots, the factor tables, slot count
    k.n = 0;
  }
  // Must run while the count still holds and before the block of records is freed, as the inner
  // arrays are reached only through it.
  Free_Lastkollektive(e->lastkollektive, e->anzahl);
  e->anzahl = 0;
  e->ueber_grenze = 0;
  Free_And_Null(&e->setzung_zusatz);
  Free_And_Null(&e->sohllasten);
  Free_And_Null(&e->sohllasten_char);
  Free_And_Null(&e->lastkollektive);
  Free_And_Null(&e->ergebnis);
  Free_And_Null(&e->sicherheiten);
  Free_And_Null(&e->gamma_einwirkung);
  Free_And_Null(&e->gamma_grundbruch);
  Free_And_Null(&e->gamma_erdwiderstand);
  Free_And_Null(&e->gamma_gleiten);
  Free_Erddruck_Lastfaelle(&e->erddruck);
  Free_Erddruck_Lastfaelle(&e->erddruck_char);
}

// The slope-failure types are not in the table and need calls of their own.
void Free_Alle_Nachweis_Ergebnisse(WSM_Projekt* p) {
  for (const Nachweis_Typ& t : NACHWEIS_TYPEN) Free_Nachweis_Ergebnis(p, t.typ);
  Free_Nachweis_Ergebnis(p, NW_1976_BOESCHUNGSBRUCH);
  Free_Nachweis_Ergebnis(p, NW_2005_BOESCHUNGSBRUCH);
}

// Frees the old results, then allocates zeroed arrays for n combinations. Arrays a check type does
// not use stay null, so code that reads them must know the type.
void Create_Nachweis_Ergebnis(WSM_Projekt* p, std::int32_t typ, std::int32_t n) {
  Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, typ);
  if (!e) return;
  Free_Nachweis_Ergebnis(p, typ);
  e->fundament = &p->Fundament;
  p->Fundament.uebernommen = 0;
  p->Fundament.zeichen_n = 'V';
  p->Fundament.zeichen_m = 'M';
  // Set before the branches below, because Create_Kipp_Tabelle sizes the shared table from this
  // count.
  e->anzahl = n;
  e->sohllasten = Nullfeld<Sohlfugen_Last>(n);
  if (Ist_Gleiten(typ)) {
    e->sohllasten_char = Nullfeld<Sohlfugen_Last>(n);
    e->gamma_einwirkung = Nullfeld<double>(n);
    e->gamma_erdwiderstand = Nullfeld<double>(n);
    e->gamma_gleiten = Nullfeld<double>(n);
    Create_Erddruck_Lastfaelle(&e->erddruck_char, n);
  } else if (Ist_Grundbruch(typ)) {
    e->sohllasten_char = Nullfeld<Sohlfugen_Last>(n);
    e->gamma_einwirkung = Nullfeld<double>(n);
    e->gamma_grundbruch = Nullfeld<double>(n);
    Create_Erddruck_Lastfaelle(&e->erddruck_char, n);
  } else if (typ == NW_1976_SETZUNG) {
    // Only the 1976 settlement check gets this array; the 2005 and 2010 ones leave it null.
    e->setzung_zusatz = Nullfeld<double>(n);
  } else if (Ist_Kippen(typ)) {
    // Two factors per combination: unfavourable and favourable effect.
    e->gamma_einwirkung = Nullfeld<double>(2 * n);
    e->gamma_erdwiderstand = Nullfeld<double>(2 * n);
    e->gamma_gleiten = Nullfeld<double>(2 * n);
    Create_Erddruck_Lastfaelle(&e->erddruck_char, n);
    Create_Kipp_Tabelle(p);
  }
  e->lastkollektive = Nullfeld<Lastkollektiv_Satz>(n);
  e->ergebnis = Nullfeld<double>(n);
  e->sicherheiten = Nullfeld<Globalsicherheiten>(n);
  Create_Erddruck_Lastfaelle(&e->erddruck, n);
}

namespace {

// Follows the same order as for the check entries: inner arrays first, while the count is valid,
// then the blocks. The code is kept, so the entry stays identifiable.
void Free_Bemessung(Bemessung_Eintrag* e) {
  Free_Lastkollektive(e->lastkollektive, e->anzahl);
  e->anzahl = 0;
  e->ueber_grenze = 0;
  e->ohne_gleichgewicht = 0;
  Free_And_Null(&e->nummer);
  Free_And_Null(&e->lastkollektive);
  Free_Erddruck_Lastfaelle(&e->erddruck);
}

}  // namespace

void Create_Bemessung_Ergebnis(WSM_Projekt* p, std::int32_t code, std::int32_t n) {
  Bemessung_Eintrag* e = Get_Bemessung_Eintrag(p, code);
  if (!e) return;
  Free_Bemessung(e);
  e->anzahl = n;
  // Without combinations the entry stays empty, with null arrays, which Find_Bemessung_Kombination
  // tolerates.
  if (n <= 0) return;
  e->lastkollektive = Nullfeld<Lastkollektiv_Satz>(n);
  e->nummer = Nullfeld<std::int32_t>(n);
  Create_Erddruck_Lastfaelle(&e->erddruck, n);
}

// Writes each code by position, so that entries never looked up before carry theirs too.
void Reset_Bemessung_Eintraege(WSM_Projekt* p) {
  for (int i = 0; i < BEMESSUNG_EINTRAEGE; ++i) {
    p->Bemessung[i].code = BEMESSUNG_CODES[i];
    Free_Bemessung(&p->Bemessung[i]);
  }
}

// Fills the foundation record from the wall's geometry and soil layers. The old record is freed
// first, since new arrays are allocated below. Geometry values are multiplied by 0.01, from
// centimetres to metres.
void Init_Fundament_Daten(WSM_Projekt* p, std::int32_t norm) {
  const WSM_Geometrie& g = p->Geometrie;
  Fundament_Daten& f = p->Fundament;
  Free_Fundament_Daten(&f);
  f.norm = norm;
  f.grundriss = 1;  // one strip
  f.x = Nullfeld<double>(1);
  f.y = Nullfeld<double>(1);
  // The five base widths are added up: 50, 30, 40, 100 and 80 give 3.0.
  f.y[0] = (g.d7 + g.d8 + g.d9 + g.d10 + g.d11) * 0.01;
  f.e_modul = p->Stahlbetonnorm == 0 ? p->Werkstoffe.Beton_DIN1045.E_b : p->Werkstoffe.Beton.Ecm;
  f.wichte = 0.0;
  f.verhaeltnis = 0.0;
  // Height of the air-side ground above the underside of the base.
  const double einbindung = (g.d1 + g.d2 + g.d3 - g.d17) * 0.01;
  f.dicke = einbindung;
  // Ground lying below the underside of the base would give a negative depth, so it counts as 0.
  // With d1 + d2 + d3 = 350 and d17 = 250 the depth is 1.0.
  f.einbindetiefe = std::max(einbindung, 0.0);
  f.schichten_gegeben = 1;
  f.bodenwert = -1.0;

  // Layers wholly above the air-side ground are skipped from the top.
  int erste = 0;
  while (erste < p->Anzahl_Bodenschichten && p->Bodenschichten[erste].Unterkante < g.d17) ++erste;
  // Is 0 when each layer ends above the air-side ground; the loop below then does nothing.
  f.anzahl_schichten = p->Anzahl_Bodenschichten - erste;
  f.schichten = Nullfeld<Fundament_Schicht>(f.anzahl_schichten);
  for (int i = 0; i < f.anzahl_schichten; ++i) {
    const WSM_Bodenschicht& b = p->Bodenschichten[erste + i];
    Fundament_Schicht& s = f.schichten[i];
    // Defaults come first, as they would otherwise overwrite the values copied from the soil
    // layer.
    Init_Fundament_Schicht(&s);
    std::snprintf(s.name, sizeof s.name, "%s", b.Name);
    // A layer cut by the air-side ground keeps only its part below it. With d17 = 250, a layer of
    // 200 ending at 400 starts at 200 and gives 1.5, while the next one, 200 thick and ending at
    // 600, keeps its full 2.0.
    s.dicke = (b.Unterkante - b.Dicke < g.d17 ? b.Unterkante - g.d17 : b.Dicke) * 0.01;
    s.gamma = b.Gamma;
    s.gamma_auftrieb = b.Gamma_Auftrieb;
    s.phi = b.Phi;
    s.kohaesion = b.Kohaesion;
    s.delta = 0.0;
    s.faktor = 1.0;
    s.e_s = b.Es;
  }
  // Measured down from the air-side ground; water standing above it counts as depth 0. With d16 =
  // 300 and d17 = 250 the depth is 0.5.
  f.wassertiefe = std::max((g.d16 - g.d17) * 0.01, 0.0);
}
