// Selection, allocation, reset and release of the check entries of the
// project record, the limit-state names, the DIN 1054:1976 global safety
// factors, and the foundation data every foundation check receives.
#pragma once

#include <cstdint>
#include <string>

#include "stelvo/wall/check_entries.h"

// External-stability check types; three families by the geotechnical code.
enum : std::int32_t {
  NW_1976_REGELFALL = 401,
  NW_1976_KIPPEN_GESAMTLAST = 402,
  NW_1976_KIPPEN_STAENDIG = 403,
  NW_1976_GLEITEN = 404,
  NW_1976_GRUNDBRUCH = 405,
  NW_1976_SETZUNG = 406,
  NW_1976_BOESCHUNGSBRUCH = 408,  // slip-circle results; no entry
  NW_2005_KIPPEN = 430,
  NW_2005_REGELFALL = 431,
  NW_2005_KIPPEN_GESAMTLAST = 432,
  NW_2005_KIPPEN_STAENDIG = 433,
  NW_2005_GLEITEN = 434,
  NW_2005_GRUNDBRUCH = 435,
  NW_2005_SETZUNG = 436,
  NW_2005_BOESCHUNGSBRUCH = 438,  // slip-circle results; no entry
  NW_2010_KIPPEN = 450,
  NW_2010_GLEITEN = 451,
  NW_2010_GRUNDBRUCH = 452,
  NW_2010_REGELFALL = 460,
  NW_2010_KIPPEN_GESAMTLAST = 470,
  NW_2010_KIPPEN_STAENDIG = 471,
  NW_2010_SETZUNG = 472,
  NW_2010_VERSCHIEBUNG = 473,
};

// Limit states; GZ_KEINER is the global-safety concept (empty name).
enum : std::int32_t {
  GZ_1A, GZ_1B, GZ_1C, GZ_2, GZ_KEINER, GZ_HYD, GZ_UPL, GZ_EQU, GZ_STR, GZ_SLS, GZ_GEO_2, GZ_GEO_3,
};

// Reinforced-concrete check kinds.
enum : std::int32_t {
  BM_DIN1045_BEMESSUNG = 1, BM_DIN1045_RISS = 2, BM_DIN1045_SCHWINGBREITE = 3,
  BM_DIN1045_1_BEMESSUNG = 31, BM_DIN1045_1_RISS = 32, BM_DIN1045_1_ERMUEDUNG = 33,
  BM_DIN1045_1_SPANNUNG = 34,
  BM_EC2_BEMESSUNG = 41, BM_EC2_RISS = 42, BM_EC2_ERMUEDUNG = 43, BM_EC2_SPANNUNG = 44,
  BM_FB102_BEMESSUNG = 61, BM_FB102_RISS = 62, BM_FB102_ERMUEDUNG = 63, BM_FB102_SPANNUNG = 64,
  BM_VERFORMUNG = 999,
};

// Load-case keys inside a combination (i counted from 0).
enum : std::int32_t {
  LF_EIGENGEWICHT_WAND = 1,
  LF_EIGENGEWICHT_BODEN = 2,
  LF_LINIENLAST_BASIS = 101,   // + i: load i on the terrain
  LF_FLAECHENLAST_BASIS = 201,  // + i: load i on the stem
};

// The entry of a check type with its type, limit state and option record
// written anew; null (nothing changed) for any other key, the slip-circle
// keys among them.
Nachweis_Eintrag* Get_Nachweis_Eintrag(WSM_Projekt* p, std::int32_t typ);
// The entry of a reinforced-concrete check kind with its code set; null for
// any other code.
Bemessung_Eintrag* Get_Bemessung_Eintrag(WSM_Projekt* p, std::int32_t code);
// The entry of the code and in *index the position of `nummer` in its
// numbers; null with *index unchanged for an unknown code, null with -1 when
// the number is absent.
Bemessung_Eintrag* Find_Bemessung_Kombination(std::int32_t code, WSM_Projekt* p, std::int32_t nummer,
                                              std::int32_t* index);

// Sliding and displacement; bearing capacity and the 2010 table check;
// the two overturning types.
bool Ist_Gleiten(std::int32_t typ);
bool Ist_Grundbruch(std::int32_t typ);
bool Ist_Kippen(std::int32_t typ);

// The name of a limit state in a buffer of the module that the next call
// overwrites; "nicht definierte Situation" for an unknown index.
const char* Get_Grenzzustand_Name(std::int32_t index);

// The global safety factors of a combination: the DIN 1054:1976 table by
// design situation (LF 1 to LF 3) under code 0, else five times 1.0.
Globalsicherheiten Get_Globalsicherheiten(std::int32_t norm, std::int32_t situation);

// Load-case slots of the overturning table: self weight of the wall and of the
// soil, water overpressure when the external earth-pressure cases hold it,
// one per load on the terrain and one per load on the stem.
std::int32_t Count_Kipp_Lastfaelle(const WSM_Projekt* p);

// Rows of the overturning table behind the load-case slots, for the parts
// that push the wall and must not be netted against the weights of their load
// case: the earth pressure of the soil, the uplift of the wall, the water
// pressure, then the earth pressure of each load on the terrain, and the
// earth resistance of the soil in front of the toe, which holds only and
// as far as the thrust asks for it, so that it is kept apart from the
// soil's weight.
std::int32_t Kipp_Zeile_Erddruck(const WSM_Projekt* p);
std::int32_t Kipp_Zeile_Auftrieb(const WSM_Projekt* p);
std::int32_t Kipp_Zeile_Wasserdruck(const WSM_Projekt* p);
std::int32_t Kipp_Zeile_Lasterddruck(const WSM_Projekt* p, std::int32_t i);
std::int32_t Kipp_Zeile_Erdwiderstand(const WSM_Projekt* p);
// All rows of the overturning table: the slots and the rows above.
std::int32_t Count_Kipp_Zeilen(const WSM_Projekt* p);
// A row's name for the lists: the load case or load, or the part it holds.
std::string Kipp_Zeile_Name(const WSM_Projekt* p, std::int32_t zeile);

// Result arrays of a check type for n combinations, and for the overturning
// types the load-case table of the overturning options (rows for the larger
// combination count of the two overturning entries); what the entry held is
// released first.
void Create_Nachweis_Ergebnis(WSM_Projekt* p, std::int32_t typ, std::int32_t n);
// Code and n of a reinforced-concrete entry and, for n > 0, its combinations,
// numbers and earth-pressure set; what the entry held is released first.
void Create_Bemessung_Ergebnis(WSM_Projekt* p, std::int32_t code, std::int32_t n);
// Releases what Create_Nachweis_Ergebnis made, the overturning table
// included, and sets n to 0. The slip-circle keys touch no entry.
void Free_Nachweis_Ergebnis(WSM_Projekt* p, std::int32_t typ);
// The results of every check type and the slip-circle run data released.
void Free_Alle_Nachweis_Ergebnisse(WSM_Projekt* p);
// Every reinforced-concrete entry to its code, no combinations, empty set.
void Reset_Bemessung_Eintraege(WSM_Projekt* p);

// The foundation data of the wall for the geotechnical code: one strip of the
// base width, the embedment below the air-side ground, the soil layers below
// that ground and the ground-water depth under it. Strip and layer arrays are
// released and built anew.
void Init_Fundament_Daten(WSM_Projekt* p, std::int32_t norm);
