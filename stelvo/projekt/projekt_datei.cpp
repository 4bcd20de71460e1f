// The project file (see projekt_datei.h).
#include "stelvo/projekt/projekt_datei.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/runtime/paths.h"
#include "stelvo/frame/detailpunkte.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/projekt/werkstoff_uebergabe.h"
#include "stelvo/projekt/wertebereiche.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/errorbox.h"
#include "stelvo/core/savefiles.h"
#include "stelvo/core/texttool.h"
#include "stelvo/design/stbem_block.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/material/grades88.h"
#include "stelvo/material/grades_ec.h"
#include "stelvo/nad/nad.h"

namespace {

constexpr char ZUSATZ_SCHLUESSEL[] = "ZUSATZWERTE";
constexpr int ZUSATZ_VERSION = 1;
constexpr int WORT_MAX = 255;  // longest word taken from a file before it is cut
constexpr size_t HINWEISE_MAX = 12;  // corrections listed in the box, the rest counted

// The values of a file checked against their ranges as they are read: each
// group of values lies on one line, whose number the notes on corrections
// give. Lines are counted up to the read position as the reading goes on.
class Pruefung {
 public:
  explicit Pruefung(FILE* fp) : fp_(fp) {}
  // The line of the value last read; the checks below name it.
  void zeile() {
    const long ziel = std::ftell(fp_);
    if (ziel < 0) return;
    if (ziel < pos_) pos_ = 0, zeile_ = 1;
    if (std::fseek(fp_, pos_, SEEK_SET) != 0) return;
    for (; pos_ < ziel; ++pos_) {
      const int c = std::fgetc(fp_);
      if (c == EOF) break;
      zeile_ += c == '\n';
    }
    std::fseek(fp_, ziel, SEEK_SET);
  }
  void wert(Wert_Feld feld, double* value) { Wert_Pruefen(feld, value, zeile_, &notes_); }
  // A value that counts only when given: otherwise it must still be a number.
  void wert_wenn(bool gegeben, Wert_Feld feld, double* value) {
    if (gegeben) {
      wert(feld, value);
    } else if (!std::isfinite(*value)) {
      notes_.push_back("Zeile " + std::to_string(zeile_) + ": " + Wertebereich_Von(feld).name + " ist keine Zahl");
      *value = Wertebereich_Von(feld).standard;
    }
  }
  void anzahl(Wert_Feld feld, int* value) { Anzahl_Pruefen(feld, value, zeile_, &notes_); }
  // A value against a range that other values of the file set.
  template <class T>
  bool bereich(const char* name, double lower, double upper, T* value) {
    return bereich(Wertebereich{name, lower, upper, lower, 1.0}, value);
  }
  template <class T>
  bool bereich(const Wertebereich& b, T* value) {
    return Bereich_Pruefen(b, value, zeile_, &notes_);
  }
  void bauteil(STBEM_DATA* r, const char* name) { Bauteil_Pruefen(r, name, zeile_, &notes_); }
  void teilsicherheiten(Teilsicherheitsbeiwerte_Satz* s) { Teilsicherheiten_Pruefen(s, zeile_, &notes_); }
  void notiz(const std::string& text) { notes_.push_back(text); }
  void notiz_zeile(const std::string& text) { notiz("Zeile " + std::to_string(zeile_) + ": " + text); }
  // One box listing what was corrected, when anything was.
  void melden() const {
    if (notes_.empty()) return;
    std::string text = "Die Projektdatei enthielt unmögliche Werte.\nSie wurden korrigiert:";
    for (size_t i = 0; i < notes_.size() && i < HINWEISE_MAX; ++i) text += "\n" + notes_[i];
    if (notes_.size() > HINWEISE_MAX) text += "\n... und " + std::to_string(notes_.size() - HINWEISE_MAX) + " weitere";
    Show_Text_Box(text.c_str());
  }

 private:
  FILE* fp_;
  long pos_ = 0;
  int zeile_ = 1;
  std::vector<std::string> notes_;
};

// ---- reading ------------------------------------------------------------------

// The pair of codes as the options sheet has it: DIN 1045 (1988) is not
// offered beside DIN EN 1997-1, the sheet shows such a pair with DIN 1045-1
// and computes with it once confirmed, so the file is read as the sheet
// would have it, with a note. The load types of the two codes are the same.
void Normen_Pruefen(WSM_Projekt* p, Pruefung& pr) {
  if (p->Grundbaunorm == 2 && p->Stahlbetonnorm == 0) {
    pr.notiz_zeile("DIN 1045 1988-07 gilt nicht mit DIN EN 1997-1: DIN 1045-1 2008-08 gesetzt");
    p->Stahlbetonnorm = 1;
  }
}

// Under the newer concrete codes the concrete is a class of theirs: a DIN
// 1045 (1988) grade (index 0 ... 4 of the list) becomes the class of the
// largest f_ck not above the grade's f_ck (0.78125 beta_WN, 0.5 MN/m2 given).
void Betonklasse_Der_Norm(WSM_Projekt* p, Pruefung* pr) {
  constexpr int ALTE_KLASSEN = 5;  // B 15 ... B 55 before the classes of the newer codes
  if (p->Stahlbetonnorm == 0 || p->Betonklasse < 0 || p->Betonklasse >= ALTE_KLASSEN) return;
  const Concrete_Grade_88& alt = Concrete_Grade_88_Row(p->Betonklasse);
  const double fck = 0.78125 * alt.beta_WN;
  int zeile = 0;
  while (zeile + 1 < 15 && Concrete_Class_EC_Fck(zeile + 1) <= fck + 500.0) ++zeile;
  pr->notiz(std::string("Beton ") + alt.name + " gehört nicht zur gewählten Norm: " +
            Concrete_Class_EC_Name(zeile, 0) + " gesetzt");
  p->Betonklasse = p->Betonklasse_Kopie = zeile + ALTE_KLASSEN;
}

// One word of the file, decoded and cut to its field; a rest beyond WORT_MAX
// bytes is skipped.
bool Read_Text(FILE* fp, char* field, int size) {
  char word[WORT_MAX + 1];
  if (std::fscanf(fp, " %255s", word) != 1) return false;
  if (std::strlen(word) == WORT_MAX) {
    int c;
    while ((c = std::fgetc(fp)) != EOF && !std::isspace(c)) {
    }
    if (c != EOF) std::ungetc(c, fp);
  }
  Decode_Blank_Codes(word);
  const size_t n = std::min(std::strlen(word), static_cast<size_t>(size) - 1);
  std::memcpy(field, word, n);
  field[n] = 0;
  return true;
}

bool Read_Count(FILE* fp, int* n) {
  return std::fscanf(fp, "%d", n) == 1 && *n >= 0 && *n <= PROJEKT_ANZAHL_MAX;
}

// Arrays to the counts of the file, every record initialised. A count of 0
// keeps the default soil layer.
void Prepare_Arrays(WSM_Projekt* p) {
  if (Resize_Bodenschichten(p->Anzahl_Bodenschichten, &p->Bodenschichten) > 0)
    for (int i = 0; i < p->Anzahl_Bodenschichten; ++i) Init_Bodenschicht(&p->Bodenschichten[i]);
  if (Resize_Bermen(p->Anzahl_Bermen, &p->Bermen) > 0)
    for (int i = 0; i < p->Anzahl_Bermen; ++i) Init_Berme(&p->Bermen[i]);
  if (Resize_Flaechenlasten(p->Anzahl_Flaechenlasten, &p->Flaechenlasten) > 0)
    for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i) Init_Flaechenlast(&p->Flaechenlasten[i]);
  if (Resize_Linienlasten(p->Anzahl_Linienlasten, &p->Linienlasten) > 0)
    for (int i = 0; i < p->Anzahl_Linienlasten; ++i) Init_Linienlast(&p->Linienlasten[i]);
}

bool Read_Schicht(FILE* fp, int v, WSM_Bodenschicht* s, Pruefung& pr) {
  if (!Read_Text(fp, s->Name, SCHICHT_NAME)) return false;
  if (std::fscanf(fp, "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d", &s->Dicke, &s->Unterkante, &s->Phi,
                  &s->Gamma, &s->Gamma_Auftrieb, &s->Kohaesion, &s->Reserve_Schicht, &s->Delta_a, &s->Delta_p,
                  &s->K_agh, &s->K_pgh, &s->K_ch, &s->Vorgaben) != 13)
    return false;
  if (v >= 2) {
    if (std::fscanf(fp, "%lf", &s->Es) != 1) return false;
  } else {
    s->Es = 10000.0;
  }
  Pad_Blanks(s->Name, NAME_PADDING);
  pr.zeile();
  pr.wert(WF_DICKE, &s->Dicke);
  pr.wert(WF_UNTERKANTE, &s->Unterkante);
  pr.wert(WF_PHI, &s->Phi);
  pr.wert(WF_GAMMA, &s->Gamma);
  pr.wert(WF_GAMMA_AUFTRIEB, &s->Gamma_Auftrieb);
  pr.wert(WF_KOHAESION, &s->Kohaesion);
  pr.wert(WF_RESERVE, &s->Reserve_Schicht);
  // A coefficient the wall analysis determines itself is only carried.
  // A given wall-friction angle is an angle from 0 to the layer's friction
  // angle (DIN 4085); the earth-pressure computation takes a negative one as
  // not given, so such a value is noted as what it computes: automatic.
  const int bits = s->Vorgaben;
  pr.wert_wenn(bits & (1 << 0), WF_DELTA, &s->Delta_a);
  pr.wert_wenn(bits & (1 << 6), WF_DELTA, &s->Delta_p);
  for (const auto& [bit, delta] : {std::pair{0, &s->Delta_a}, std::pair{6, &s->Delta_p}}) {
    if (!(bits & (1 << bit))) continue;
    if (*delta < 0.0) {
      pr.notiz_zeile(std::string(Wertebereich_Von(WF_DELTA).name) + " = " + Wert_Text(*delta) + " -> autom.");
      s->Vorgaben &= ~(1 << bit);
    } else {
      pr.bereich(Wertebereich_Von(WF_DELTA).name, 0.0, s->Phi, delta);
    }
  }
  pr.wert_wenn(bits & (1 << 1), WF_K_AGH, &s->K_agh);
  pr.wert_wenn(bits & (1 << 5), WF_K_PGH, &s->K_pgh);
  pr.wert_wenn(bits & (1 << 2), WF_K_CH, &s->K_ch);
  pr.wert(WF_ES, &s->Es);
  return true;
}

// The codes of an area load within the lists the loads sheet offers: its
// place (the toe, the crest, a berm of the project), its type (of the list
// of the project's concrete code; compaction not in front of the toe), its
// earth-pressure shape (1 trapezoid, 2 rectangle; 0, the default of a new
// record, has always been computed as the rectangle and stays) and layer
// rule. A load in front of the wall runs on without a length, as the sheet
// gives it; its start, anywhere in front, is where it lies (the checks take
// it there). A horizontal force acts only on a load of a given length.
void Flaechenlast_Pruefen(const WSM_Projekt* p, WSM_Flaechenlast* l, Pruefung& pr) {
  pr.bereich("Der Ort der Flächenlast", 0.0, 1.0 + std::max(p->Anzahl_Bermen, 0), &l->Ort);
  const int typen = Anzahl_Lasttypen(p->Stahlbetonnorm);
  if (typen > 0) pr.bereich("Der Lasttyp", 0.0, typen - (l->Ort == 0 ? 2.0 : 1.0), &l->Lasttyp);
  pr.bereich("Die Erddruckform", 0.0, 2.0, &l->Erddruckform);
  pr.bereich("Die Schichtregel", 0.0, 1.0, &l->Schichtregel);
  if (l->Ort == 0 && l->Laenge_gegeben) {
    // The note names the length that is dropped, not the flag that gave it.
    pr.notiz_zeile("Die Lastlänge vor dem Sporn = " + Wert_Text(l->l) + " -> ohne Ende");
    l->Laenge_gegeben = 0;
    l->l = -1.0;
  }
  if (!l->Laenge_gegeben) pr.bereich("Die Horizontallast ohne Lastlänge", 0.0, 0.0, &l->H);
}

bool Read_Flaechenlast(FILE* fp, int v, const WSM_Projekt* p, WSM_Flaechenlast* l, Pruefung& pr) {
  if (!Read_Text(fp, l->Name, LAST_NAME) || !Read_Text(fp, l->Lasttyp_Name, LASTTYP_NAME) ||
      !Read_Text(fp, l->Ort_Name, ORT_NAME))
    return false;
  if (std::fscanf(fp, "%d %d %d %d %d %d %d %lf %lf %lf %lf %lf %lf", &l->Lasttyp, &l->Lastoptionen, &l->Ort,
                  &l->Laenge_gegeben, &l->Blocklast_gegeben, &l->Schichtregel, &l->Erddruckform, &l->ya, &l->Tiefe,
                  &l->l, &l->b, &l->q, &l->H) != 13)
    return false;
  if (v < 5) {
    // Older files carry a zero in its place; every load was layer by layer.
    if (l->Schichtregel != 0) return false;
    l->Schichtregel = 1;
  }
  Pad_Blanks(l->Name, NAME_PADDING);
  pr.zeile();
  pr.wert(WF_LAST_YA, &l->ya);
  pr.wert(WF_LAST_TIEFE, &l->Tiefe);
  // Length and width hold -1 while they are not given.
  pr.wert_wenn(l->Laenge_gegeben || l->l != -1.0, WF_LAST_LAENGE, &l->l);
  pr.wert_wenn(l->Blocklast_gegeben || l->b != -1.0, WF_LAST_BREITE, &l->b);
  pr.wert(WF_LAST_Q, &l->q);
  pr.wert(WF_LAST_H, &l->H);
  Flaechenlast_Pruefen(p, l, pr);
  return true;
}

bool Read_Linienlast(FILE* fp, WSM_Linienlast* l, Pruefung& pr) {
  if (!Read_Text(fp, l->Name, LAST_NAME) || !Read_Text(fp, l->Lasttyp_Name, LASTTYP_NAME) ||
      !Read_Text(fp, l->Ort_Name, ORT_NAME) ||
      std::fscanf(fp, "%d %d %d %lf %lf %lf %lf", &l->Lasttyp, &l->Lastoptionen, &l->Reserve_Linienlast, &l->Py,
                  &l->Pz, &l->M, &l->z) != 7)
    return false;
  pr.zeile();
  pr.wert(WF_LINIE_PY, &l->Py);
  pr.wert(WF_LINIE_PZ, &l->Pz);
  pr.wert(WF_LINIE_M, &l->M);
  pr.wert(WF_LINIE_Z, &l->z);
  return true;
}

bool Read_Triple(FILE* fp, double* row) { return std::fscanf(fp, "%lf %lf %lf", &row[0], &row[1], &row[2]) == 3; }

bool Read_Faktoren_2005(FILE* fp, int v, WSM_Projekt* p, Pruefung& pr) {
  for (int r = 0; r < 13; ++r) {
    if (v < 7 && r == 7) {
      p->Einwirkungsbeiwerte_2005[7][0] = p->Einwirkungsbeiwerte_2005[7][1] = p->Einwirkungsbeiwerte_2005[7][2] = 1.0;
      continue;
    }
    if (!Read_Triple(fp, p->Einwirkungsbeiwerte_2005[r])) return false;
  }
  // The serviceability rows use only their first value.
  for (int r = 11; r <= 12; ++r)
    p->Einwirkungsbeiwerte_2005[r][1] = p->Einwirkungsbeiwerte_2005[r][2] = p->Einwirkungsbeiwerte_2005[r][0];
  for (int r = 0; r < 12; ++r)
    if (!Read_Triple(fp, p->Widerstandsbeiwerte_2005[r])) return false;
  // The tables count under DIN 1054:2005 only; a project of another code may
  // carry them empty (0), as a new record has them.
  pr.zeile();
  const bool gilt = p->Grundbaunorm == 1;
  for (auto& row : p->Einwirkungsbeiwerte_2005)
    for (double& f : row) pr.wert_wenn(gilt, WF_TEILSICHERHEITSBEIWERT, &f);
  for (auto& row : p->Widerstandsbeiwerte_2005)
    for (double& f : row) pr.wert_wenn(gilt, WF_TEILSICHERHEITSBEIWERT, &f);
  return true;
}

bool Read_Gleitkreis(FILE* fp, int v, WSM_Gleitkreis_Vorgaben* g, Pruefung& pr) {
  int reserviert[2];
  if (std::fscanf(fp, "%d %lf %d %d %lf %lf %lf %lf %lf %d %d %d %lf %lf %lf %lf %lf", &g->Gleitkreis_Optionen,
                  &g->Lamellenbreite_max, &reserviert[0], &reserviert[1], &g->y_von, &g->z_von, &g->y_bis, &g->z_bis,
                  &g->Reserve_Gleitkreis, &g->Raster_y, &g->Raster_z, &g->Radiusvariation, &g->Z1_y, &g->Z2_y,
                  &g->Z1_z, &g->Z2_z, &g->dr_min) != 17)
    return false;
  pr.zeile();
  pr.wert(WF_LAMELLENBREITE, &g->Lamellenbreite_max);
  for (double* c : {&g->y_von, &g->z_von, &g->y_bis, &g->z_bis, &g->Z1_y, &g->Z2_y, &g->Z1_z, &g->Z2_z})
    pr.wert(WF_GLEITKREIS_KOORDINATE, c);
  pr.wert(WF_RESERVE, &g->Reserve_Gleitkreis);
  pr.anzahl(WF_RASTERPUNKTE, &g->Raster_y);
  pr.anzahl(WF_RASTERPUNKTE, &g->Raster_z);
  pr.wert(WF_DR_MIN, &g->dr_min);
  return v < 11 || std::fscanf(fp, "%d", &g->Z1_Quelle) == 1;
}

// Lines 2 to 15 and the member design options; false at the first short line.
bool Read_Lines(FILE* fp, int v, WSM_Projekt* p, Pruefung& pr) {
  if (std::fscanf(fp, "%d %d %d %d %d %d", &p->Ausgabe_Allgemein, &p->Ausgabe_Flaechenlasten,
                  &p->Ausgabe_Linienlasten, &p->Ausgabe_Schichtnummern, &p->Ausgabe_Hoehenkoten,
                  &p->Ausgabe_Ergebnisse) != 6)
    return false;
  if (v >= 12 && std::fscanf(fp, "%d", &p->Momentenbezugspunkt) != 1) return false;

  if (std::fscanf(fp, "%d %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %d %lf %d %d %d %d %d %d %d %d %d %d",
                  &p->Stahlbetonnorm, &p->Grundbaunorm, &p->Zusatzoptionen, &p->Reserve_Wort,
                  &p->Erddruckansatz_innen, &p->Erddruck_Optionen, &p->Materialwichte, &p->Reserve_Wert_1,
                  &p->Reserve_Wert_2, &p->Bettungsmodul, &p->Faktor_F_innen, &p->Ausbreitungswinkel_Blocklast,
                  &p->Mindesterddruckbeiwert, &p->Passiv_Optionen, &p->f_red_Bemessung, &p->Passiv_Verfahren,
                  &p->Wandbeschaffenheit, &p->Bemessung_Bauteile, &p->Nachweis_Schalter, &p->Bemessung_Bauteile,
                  &p->Berechnungsschalter, &p->Rissnachweis_Verfahren, &p->Schub_Hebelarm,
                  &p->Verformungen_berechnen, &p->Gleitflaechen_Aussen) != 25)
    return false;
  pr.zeile();
  pr.wert(WF_MATERIALWICHTE, &p->Materialwichte);
  pr.wert(WF_RESERVE, &p->Reserve_Wert_1);
  pr.wert(WF_RESERVE, &p->Reserve_Wert_2);
  // A modulus computed from the settlement (bit 1) is computed anew before
  // each use and may lie below what the sheet lets a user give.
  if (p->Berechnungsschalter & 2)
    pr.bereich(Wertebereich_Von(WF_BETTUNGSMODUL).name, 1.0, Wertebereich_Von(WF_BETTUNGSMODUL).upper, &p->Bettungsmodul);
  else
    pr.wert(WF_BETTUNGSMODUL, &p->Bettungsmodul);
  pr.wert(WF_FAKTOR_F, &p->Faktor_F_innen);
  pr.wert(WF_AUSBREITUNGSWINKEL, &p->Ausbreitungswinkel_Blocklast);
  pr.wert(WF_MINDESTERDDRUCKBEIWERT, &p->Mindesterddruckbeiwert);
  pr.wert(WF_ABMINDERUNG, &p->f_red_Bemessung);
  pr.anzahl(WF_ERDWIDERSTAND_VERFAHREN, &p->Passiv_Verfahren);
  pr.anzahl(WF_RISSNACHWEIS_VERFAHREN, &p->Rissnachweis_Verfahren);
  pr.anzahl(WF_SCHUB_HEBELARM, &p->Schub_Hebelarm);
  if (v >= 5 && std::fscanf(fp, "%d", &p->Lagerposition) != 1) return false;
  if (v < 10) {
    // Codes counted from 1; the external earth-pressure assumption came later.
    --p->Stahlbetonnorm;
    --p->Grundbaunorm;
    p->Erddruckansatz_aussen = 1;
    p->f_red_Kippen = 0.0;
    p->Faktor_F_aussen = 1.0;
  }
  Normen_Pruefen(p, pr);

  if (v >= 4) {
    if (std::fscanf(fp, "%lf %lf %lf %lf %lf", &p->f_red_Gleiten, &p->f_red_Ausmitte, &p->f_red_Regelfall,
                    &p->f_red_Grundbruch, &p->f_red_Setzung) != 5)
      return false;
    pr.zeile();
    for (double* f : {&p->f_red_Gleiten, &p->f_red_Ausmitte, &p->f_red_Regelfall, &p->f_red_Grundbruch,
                      &p->f_red_Setzung})
      pr.wert(WF_ABMINDERUNG, f);
  } else {
    p->f_red_Gleiten = p->f_red_Ausmitte = p->f_red_Regelfall = p->f_red_Grundbruch = p->f_red_Setzung =
        p->f_red_Bemessung;
  }

  if (std::fscanf(fp, "%d %d %d %d %d %d", &p->Betonklasse_DIN1045, &p->Stahlsorte_DIN1045, &p->Betonklasse,
                  &p->Stahlsorte, &p->Betonklasse_Kopie, &p->Stahlsorte_Kopie) != 6)
    return false;
  pr.zeile();
  pr.anzahl(WF_BETONKLASSE_DIN1045, &p->Betonklasse_DIN1045);
  pr.anzahl(WF_STAHLSORTE_DIN1045, &p->Stahlsorte_DIN1045);
  for (int* klasse : {&p->Betonklasse, &p->Betonklasse_Kopie}) pr.anzahl(WF_BETONKLASSE, klasse);
  for (int* sorte : {&p->Stahlsorte, &p->Stahlsorte_Kopie}) pr.anzahl(WF_STAHLSORTE, sorte);
  Betonklasse_Der_Norm(p, &pr);

  WSM_Geometrie& g = p->Geometrie;
  if (std::fscanf(fp, "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d %lf", &g.d1, &g.d2,
                  &g.d3, &g.d4, &g.d5, &g.d6, &g.d7, &g.d8, &g.d9, &g.d10, &g.d11, &g.d12, &g.d13, &g.d14, &g.d15,
                  &g.d16, &p->Grundwasser_Optionen, &g.d17) != 18)
    return false;
  pr.zeile();
  double* d[] = {&g.d1, &g.d2,  &g.d3,  &g.d4,  &g.d5,  &g.d6,  &g.d7,  &g.d8, &g.d9,
                 &g.d10, &g.d11, &g.d12, &g.d13, &g.d14, &g.d15, &g.d16, &g.d17};
  for (int i = 0; i < 16; ++i) pr.wert(static_cast<Wert_Feld>(WF_D1 + i), d[i]);
  // The excavation lies above the base's underside: the note gives the
  // depth the wall is computed with.
  Wertebereich aushub = Wertebereich_Von(WF_D17);
  aushub.upper = std::min(aushub.upper, g.d1 + g.d2 + g.d3);
  aushub.standard = std::min(aushub.standard, aushub.upper);
  pr.bereich(aushub, &g.d17);

  double verworfen[3];
  if (std::fscanf(fp, "%lf %lf %lf %lf", &p->Erddruck_Einstellungen.z_fuss, &verworfen[0], &verworfen[1],
                  &verworfen[2]) != 4)
    return false;
  pr.zeile();
  pr.wert(WF_ERDDRUCK_FUSS, &p->Erddruck_Einstellungen.z_fuss);
  p->Erddruck_Einstellungen_Arbeit = p->Erddruck_Einstellungen;

  if (std::fscanf(fp, "%lf %lf %lf %lf %lf %lf %lf %lf", &p->Frei_fck, &p->Frei_eps_c2, &p->Frei_eps_cu, &p->Frei_n,
                  &p->Frei_fyk, &p->Frei_ftk, &p->Frei_eps_uk, &p->Frei_Es) != 8)
    return false;
  if (v >= 6 && std::fscanf(fp, "%lf", &p->Frei_alpha) != 1) return false;
  pr.zeile();
  pr.wert(WF_FREI_FCK, &p->Frei_fck);
  pr.wert(WF_FREI_EPS_C2, &p->Frei_eps_c2);
  pr.wert(WF_FREI_EPS_CU, &p->Frei_eps_cu);
  pr.wert(WF_FREI_N, &p->Frei_n);
  pr.wert(WF_FREI_FYK, &p->Frei_fyk);
  pr.wert(WF_FREI_FTK, &p->Frei_ftk);
  pr.wert(WF_FREI_EPS_UK, &p->Frei_eps_uk);
  pr.wert(WF_FREI_ES, &p->Frei_Es);
  pr.wert(WF_FREI_ALPHA, &p->Frei_alpha);

  int n[5];
  for (int& c : n)
    if (!Read_Count(fp, &c)) return false;
  p->Anzahl_Bodenschichten = n[0];
  p->Reserve_Anzahl = n[1];
  p->Anzahl_Bermen = n[2];
  p->Anzahl_Flaechenlasten = n[3];
  p->Anzahl_Linienlasten = n[4];
  Prepare_Arrays(p);

  for (int i = 0; i < p->Anzahl_Bodenschichten; ++i)
    if (!Read_Schicht(fp, v, &p->Bodenschichten[i], pr)) return false;
  for (int i = 0; i < p->Anzahl_Bermen; ++i) {
    WSM_Berme& b = p->Bermen[i];
    if (std::fscanf(fp, "%lf %lf %lf %lf %lf", &b.Bermenbreite, &b.Boeschungsbreite, &b.Boeschungshoehe, &b.Wichte,
                    &b.Reibungswinkel) != 5)
      return false;
    pr.zeile();
    pr.wert(WF_BERMENBREITE, &b.Bermenbreite);
    pr.wert(WF_BOESCHUNGSBREITE, &b.Boeschungsbreite);
    pr.wert(WF_BOESCHUNGSHOEHE, &b.Boeschungshoehe);
    pr.wert(WF_BERME_WICHTE, &b.Wichte);
    pr.wert(WF_BERME_REIBUNGSWINKEL, &b.Reibungswinkel);
  }
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i)
    if (!Read_Flaechenlast(fp, v, p, &p->Flaechenlasten[i], pr)) return false;
  for (int i = 0; i < p->Anzahl_Linienlasten; ++i)
    if (!Read_Linienlast(fp, &p->Linienlasten[i], pr)) return false;
  if (!Read_Faktoren_2005(fp, v, p, pr)) return false;

  if (std::fscanf(fp, "%d %d %lf %d %lf %d %d %d %d %d %d %lf %d %d %lf %lf %lf", &p->Nachweisfuehrung,
                  &p->Sohldruck_Quelle, &p->Sohldruck_zul, &p->Baugrundart, &p->Reserve_Sohle,
                  &p->Setzungsempfindlich, &p->Bodenzusammensetzung, &p->Bodenkonsistenz, &p->Lagerungszustand,
                  &p->Gesteinszustand, &p->Grundbruch_Bezugsgroesse, &p->Sohlreibungswinkel, &p->Reserve_Sohle_2,
                  &p->Grenztiefe_vorgeben, &p->Grenztiefe, &p->Setzung_zul, &p->Schiefstellung_zul) != 17)
    return false;
  pr.zeile();
  pr.wert(WF_SOHLDRUCK_ZUL, &p->Sohldruck_zul);
  pr.wert(WF_RESERVE, &p->Reserve_Sohle);
  pr.wert(WF_SOHLREIBUNGSWINKEL, &p->Sohlreibungswinkel);
  pr.wert(WF_GRENZTIEFE, &p->Grenztiefe);
  // Files before version 10 hold the settlement in m (see Convert_Before_10).
  const double je_cm = v < 10 ? 100.0 : 1.0;
  double setzung = p->Setzung_zul * je_cm;
  if (!Wert_Pruefen(WF_SETZUNG_ZUL, &setzung, 0, nullptr)) {
    pr.wert(WF_SETZUNG_ZUL, &p->Setzung_zul);
    p->Setzung_zul = setzung / je_cm;
  }
  pr.wert(WF_SCHIEFSTELLUNG_ZUL, &p->Schiefstellung_zul);
  if (p->Grundbaunorm == 1 && p->Grundbruch_Bezugsgroesse != 1) {
    p->Grundbruch_Bezugsgroesse = 1;
    Show_Text_Box(
        "Nach DIN 1054 2005-1 ist beim Grundbruchnachweis\n grundsätzlich als Bezugsgröße die Last zu wählen!\n"
        " Die Eingabe wird entsprechend korrigiert");
  }

  // The member blocks are read under the settings of the code just read. A
  // block that yields nothing leaves the file inside it: reading on would
  // misread the rest, so it ends the reading (the member gets the defaults).
  Set_Stbem_Settings_For_Code(p->Stahlbetonnorm);
  p->Stbem_Wand = Read_Stbem_Data(nullptr, fp);
  if (!p->Stbem_Wand) return false;
  pr.zeile();
  pr.bauteil(p->Stbem_Wand, "Wand");
  p->Stbem_Sohlplatte = Read_Stbem_Data(nullptr, fp);
  if (!p->Stbem_Sohlplatte) return false;
  pr.zeile();
  pr.bauteil(p->Stbem_Sohlplatte, "Fundament");

  return Read_Gleitkreis(fp, v, &p->Gleitkreis, pr);
}

// Files before version 10 chose the checks by the kind of verification.
void Convert_Before_10(WSM_Projekt* p) {
  p->Sohlflaeche = 2;
  p->Setzung_zul *= 100.0;
  Derive_Nachweis_Schalter(p);
}

// The values the layout lacks; missing block: the defaults stay.
bool Read_Zusatzwerte(FILE* fp, WSM_Projekt* p, Pruefung& pr) {
  if (!Seek_Keyword_Int(ZUSATZ_SCHLUESSEL, fp, nullptr)) return true;
  double ecm, faktor;
  if (std::fscanf(fp, "%lf %lf", &ecm, &faktor) != 2) return false;
  pr.zeile();
  pr.wert(WF_FREI_ECM, &ecm);
  pr.wert(WF_ERHOEHUNGSFAKTOR, &faktor);
  p->Frei_Ecm = ecm;
  p->Erhoehungsfaktor_Sohldruck = faktor;
  return true;
}

// ---- writing ----------------------------------------------------------------

// A text as one word: white space encoded, an empty text as one blank.
std::string Encoded(const char* text, int size) {
  std::vector<char> buffer(static_cast<size_t>(size) + 1, 0);
  for (int i = 0; i < size && text[i]; ++i) buffer[i] = text[i];
  if (!buffer[0]) buffer[0] = ' ';
  Encode_Blank_Codes(buffer.data());
  // Other white space would split the word as well.
  for (char& c : buffer)
    if (c && std::isspace(static_cast<unsigned char>(c))) c = '\xFE';
  return std::string(buffer.data());
}

bool Write_Lines(FILE* fp, WSM_Projekt* p) {
  const WSM_Geometrie& g = p->Geometrie;
  bool ok =
      std::fprintf(fp, "%d %d %d %d %d %d %d\n", p->Ausgabe_Allgemein, p->Ausgabe_Flaechenlasten,
                   p->Ausgabe_Linienlasten, p->Ausgabe_Schichtnummern, p->Ausgabe_Hoehenkoten, p->Ausgabe_Ergebnisse,
                   p->Momentenbezugspunkt) >= 0 &&
      std::fprintf(fp,
                   "%d %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %d %lf %d %d %d %d %d %d %d %d %d %d %d\n",
                   p->Stahlbetonnorm, p->Grundbaunorm, p->Zusatzoptionen, p->Reserve_Wort, p->Erddruckansatz_innen,
                   p->Erddruck_Optionen, p->Materialwichte, p->Reserve_Wert_1, p->Reserve_Wert_2, p->Bettungsmodul,
                   p->Faktor_F_innen, p->Ausbreitungswinkel_Blocklast, p->Mindesterddruckbeiwert, p->Passiv_Optionen,
                   p->f_red_Bemessung, p->Passiv_Verfahren, p->Wandbeschaffenheit, p->Bemessung_Bauteile,
                   p->Nachweis_Schalter, p->Bemessung_Bauteile, p->Berechnungsschalter, p->Rissnachweis_Verfahren,
                   p->Schub_Hebelarm, p->Verformungen_berechnen, p->Gleitflaechen_Aussen, p->Lagerposition) >= 0 &&
      std::fprintf(fp, "%lf %lf %lf %lf %lf\n", p->f_red_Gleiten, p->f_red_Ausmitte, p->f_red_Regelfall,
                   p->f_red_Grundbruch, p->f_red_Setzung) >= 0 &&
      std::fprintf(fp, "%d %d %d %d %d %d\n", p->Betonklasse_DIN1045, p->Stahlsorte_DIN1045, p->Betonklasse,
                   p->Stahlsorte, p->Betonklasse_Kopie, p->Stahlsorte_Kopie) >= 0 &&
      std::fprintf(fp, "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d %lf\n", g.d1, g.d2, g.d3,
                   g.d4, g.d5, g.d6, g.d7, g.d8, g.d9, g.d10, g.d11, g.d12, g.d13, g.d14, g.d15, g.d16,
                   p->Grundwasser_Optionen, g.d17) >= 0 &&
      std::fprintf(fp, "%lf %lf %lf %lf\n", p->Erddruck_Einstellungen.z_fuss, 0.0, 0.0, 0.0) >= 0 &&
      std::fprintf(fp, "%lf %lf %lf %lf %lf %lf %lf %lf %lf\n", p->Frei_fck, p->Frei_eps_c2, p->Frei_eps_cu, p->Frei_n,
                   p->Frei_fyk, p->Frei_ftk, p->Frei_eps_uk, p->Frei_Es, p->Frei_alpha) >= 0 &&
      std::fprintf(fp, "%d %d %d %d %d\n", p->Anzahl_Bodenschichten, p->Reserve_Anzahl, p->Anzahl_Bermen,
                   p->Anzahl_Flaechenlasten, p->Anzahl_Linienlasten) >= 0;
  for (int i = 0; ok && i < p->Anzahl_Bodenschichten; ++i) {
    WSM_Bodenschicht& s = p->Bodenschichten[i];
    s.Reserve_Schicht = 0.0;
    ok = std::fprintf(fp, " %s %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d %lf\n",
                      Encoded(s.Name, SCHICHT_NAME).c_str(), s.Dicke, s.Unterkante, s.Phi, s.Gamma, s.Gamma_Auftrieb,
                      s.Kohaesion, 0.0, s.Delta_a, s.Delta_p, s.K_agh, s.K_pgh, s.K_ch, s.Vorgaben, s.Es) >= 0;
  }
  for (int i = 0; ok && i < p->Anzahl_Bermen; ++i) {
    const WSM_Berme& b = p->Bermen[i];
    ok = std::fprintf(fp, " %lf %lf %lf %lf %lf\n", b.Bermenbreite, b.Boeschungsbreite, b.Boeschungshoehe, b.Wichte,
                      b.Reibungswinkel) >= 0;
  }
  for (int i = 0; ok && i < p->Anzahl_Flaechenlasten; ++i) {
    const WSM_Flaechenlast& l = p->Flaechenlasten[i];
    ok = std::fprintf(fp, " %s %s %s %d %d %d %d %d %d %d %lf %lf %lf %lf %lf %lf\n",
                      Encoded(l.Name, LAST_NAME).c_str(), Encoded(l.Lasttyp_Name, LASTTYP_NAME).c_str(),
                      Encoded(l.Ort_Name, ORT_NAME).c_str(), l.Lasttyp, l.Lastoptionen, l.Ort, l.Laenge_gegeben,
                      l.Blocklast_gegeben, l.Schichtregel, l.Erddruckform, l.ya, l.Tiefe, l.l, l.b, l.q, l.H) >= 0;
  }
  for (int i = 0; ok && i < p->Anzahl_Linienlasten; ++i) {
    const WSM_Linienlast& l = p->Linienlasten[i];
    ok = std::fprintf(fp, " %s %s %s %d %d %d %lf %lf %lf %lf\n", Encoded(l.Name, LAST_NAME).c_str(),
                      Encoded(l.Lasttyp_Name, LASTTYP_NAME).c_str(), Encoded(l.Ort_Name, ORT_NAME).c_str(), l.Lasttyp,
                      l.Lastoptionen, l.Reserve_Linienlast, l.Py, l.Pz, l.M, l.z) >= 0;
  }
  for (int r = 0; ok && r < 13; ++r) {
    const double* row = p->Einwirkungsbeiwerte_2005[r];
    ok = std::fprintf(fp, " %lf %lf %lf", row[0], row[1], row[2]) >= 0;
  }
  for (int r = 0; ok && r < 12; ++r) {
    const double* row = p->Widerstandsbeiwerte_2005[r];
    ok = std::fprintf(fp, " %lf %lf %lf", row[0], row[1], row[2]) >= 0;
  }
  ok = ok && std::fprintf(fp, "\n %d %d %lf %d %lf %d %d %d %d %d %d %lf %d %d %lf %lf %lf\n", p->Nachweisfuehrung,
                          p->Sohldruck_Quelle, p->Sohldruck_zul, p->Baugrundart, p->Reserve_Sohle,
                          p->Setzungsempfindlich, p->Bodenzusammensetzung, p->Bodenkonsistenz, p->Lagerungszustand,
                          p->Gesteinszustand, p->Grundbruch_Bezugsgroesse, p->Sohlreibungswinkel, p->Reserve_Sohle_2,
                          p->Grenztiefe_vorgeben, p->Grenztiefe, p->Setzung_zul, p->Schiefstellung_zul) >= 0;
  Set_Stbem_Settings_For_Code(p->Stahlbetonnorm);
  ok = ok && Save_Stbem_Data(p->Stbem_Wand, 0, fp) >= 0 && Save_Stbem_Data(p->Stbem_Sohlplatte, 0, fp) >= 0;
  const WSM_Gleitkreis_Vorgaben& k = p->Gleitkreis;
  ok = ok && std::fprintf(fp, "%d %lf %d %d %lf %lf %lf %lf %lf %d %d %d %lf %lf %lf %lf %lf   %d\n",
                          k.Gleitkreis_Optionen, k.Lamellenbreite_max, p->Anzahl_Flaechenlasten,
                          p->Anzahl_Flaechenlasten, k.y_von, k.z_von, k.y_bis, k.z_bis, k.Reserve_Gleitkreis,
                          k.Raster_y, k.Raster_z, k.Radiusvariation, k.Z1_y, k.Z2_y, k.Z1_z, k.Z2_z, k.dr_min,
                          k.Z1_Quelle) >= 0;
  ok = ok && Write_SPECIAL_POINTS(fp) == 0 && Write_Teilsicherheitsbeiwerte(fp, &p->Teilsicherheitsbeiwerte) == 0;
  ok = ok && std::fprintf(fp, "%d %d    %d %d\n", p->Sohldruck_ausweisen_Kopie, p->Sohldruck_ausweisen, p->Sohlflaeche,
                          p->Hohe_Bodenfestigkeit) >= 0 &&
       std::fprintf(fp, "  %lf %d  %lf\n", p->f_red_Kippen, p->Erddruckansatz_aussen, p->Faktor_F_aussen) >= 0;
  ok = ok && Write_Activ_NADNAME(fp) >= 0;
  ok = ok && std::fprintf(fp, "\n%s %d\n %lf %lf\n", ZUSATZ_SCHLUESSEL, ZUSATZ_VERSION, p->Frei_Ecm,
                          p->Erhoehungsfaktor_Sohldruck) >= 0;
  return ok && std::fflush(fp) == 0 && !std::ferror(fp);
}

// Every member point on its member, once the geometry is known.
void Detailpunkte_Pruefen(WSM_Projekt* p, Pruefung& pr) {
  double laenge[2];
  Bauteil_Laengen(p, laenge);
  for (const Punkt_Korrektur& k : Stabpunkte_Auf_Bauteil(laenge)) {
    char text[160];
    std::snprintf(text, sizeof text, "Detailnachweispunkt %d: Abstand = %g m -> %g m", k.index + 1, k.vorher,
                  k.nachher);
    pr.notiz(text);
  }
}

// Every line load on the stem: from its crown down to its foot.
void Linienlasten_Pruefen(WSM_Projekt* p, Pruefung& pr) {
  if (p->Anzahl_Linienlasten <= 0 || !p->Linienlasten) return;
  const double hoehe = Stielhoehe(p);
  for (int i = 0; i < p->Anzahl_Linienlasten; ++i) {
    double& z = p->Linienlasten[i].z;
    if (z <= hoehe) continue;
    pr.notiz("Linienlast " + std::to_string(i + 1) + ": z = " + Wert_Text(z) + " cm -> " + Wert_Text(hoehe) + " cm");
    z = hoehe;
  }
}

// Reads a project into a record whose arrays are released first.
int Read_Projekt(FILE* fp, WSM_Projekt* p, Pruefung& pr) {
  std::rewind(fp);
  Free_Projekt(p);
  Init_Projekt(p);
  // A file before the block had no points: nothing of an earlier project stays.
  Clear_Detailnachweispunkte();

  int v = 0;
  if (std::fscanf(fp, "%d", &v) != 1) return Show_Read_Error();
  if (v < 1) return 0;
  if (v > PROJEKT_VERSION) {
    Show_Text_Box("Alte Programmversion -> kann Daten nicht lesen!");
    return PROJEKT_VERSION_NEUER;
  }
  bool ok = Read_Lines(fp, v, p, pr);
  Update_Werkstoffe(p);
  if (!ok) return Show_Read_Error();

  if (v >= 3 && Read_SPECIAL_POINTS(fp) != 0) return ERROR_READ;
  Detailpunkte_Pruefen(p, pr);
  Linienlasten_Pruefen(p, pr);
  if (v >= 10) {
    int r = Read_Teilsicherheitsbeiwerte(fp, &p->Teilsicherheitsbeiwerte);
    p->Teilsicherheitsbeiwerte.Anzeige_Maske = TSB_MASKE_PROJEKT;
    pr.zeile();
    pr.teilsicherheiten(&p->Teilsicherheitsbeiwerte);
    if (r != 0 ||
        std::fscanf(fp, "%d %d %d %d", &p->Sohldruck_ausweisen_Kopie, &p->Sohldruck_ausweisen, &p->Sohlflaeche,
                    &p->Hohe_Bodenfestigkeit) != 4 ||
        std::fscanf(fp, "%lf %d %lf", &p->f_red_Kippen, &p->Erddruckansatz_aussen, &p->Faktor_F_aussen) != 3)
      return Show_Read_Error();
    pr.zeile();
    pr.wert(WF_ABMINDERUNG, &p->f_red_Kippen);
    pr.wert(WF_FAKTOR_F, &p->Faktor_F_aussen);
    Read_Activ_NADNAME(fp);
  } else {
    Convert_Before_10(p);
  }
  if (!Read_Zusatzwerte(fp, p, pr)) return Show_Read_Error();
  Update_Werkstoffe(p);
  return 0;
}

// The record of the save files' reader and writer (the project of the run).
WSM_Projekt* save_record = nullptr;

int Projekt_Save_Writer(FILE* fp) { return save_record ? Write_Projekt_INP(fp, save_record) : 1; }
int Projekt_Save_Reader(FILE* fp) { return save_record ? Read_Projekt_INP(fp, save_record) : 1; }

}  // namespace


void Free_Projekt(WSM_Projekt* p) {
  Free_Projekt_Listen(p);
  Free_Stbem_Data(p->Stbem_Wand);
  Free_Stbem_Data(p->Stbem_Sohlplatte);
  p->Stbem_Wand = p->Stbem_Sohlplatte = nullptr;
}

int Read_Projekt_INP(FILE* fp, WSM_Projekt* p) {
  Pruefung pr(fp);
  int r = Read_Projekt(fp, p, pr);
  pr.melden();
  // Every project has the member design options of both members, so that a
  // save writes both blocks whatever the reading met.
  if (!p->Stbem_Wand) p->Stbem_Wand = Create_Stbem_Data();
  if (!p->Stbem_Sohlplatte) p->Stbem_Sohlplatte = Create_Stbem_Data();
  // Members whose blocks disagree with the project's grade design with it.
  if (r == 0) Gleiche_Bauteil_Werkstoffe_An(p);
  return r;
}

int Write_Projekt_INP(FILE* fp, WSM_Projekt* p) {
  if (!fp || std::fprintf(fp, " %d\n", PROJEKT_VERSION) < 0) return 1;
  if (!Write_Lines(fp, p)) return Show_Write_Error();
  return 0;
}

int Save_Projekt_INP(WSM_Projekt* p, const char* base) {
  save_record = p;
  Init_Save_Files_Suffixed(Projekt_Save_Reader, Projekt_Save_Writer, base, "", "_00.INP", nullptr);
  std::string path = std::string(base) + "_00.INP";
  return Write_Save_To(path.c_str());
}

int Load_Projekt_INP(WSM_Projekt* p, const char* base) {
  std::string path = std::string(base) + "_00.INP";
  FILE* fp = rt::fopen(path.c_str(), "rb");
  if (!fp) return 1;
  int r = Read_Projekt_INP(fp, p);
  std::fclose(fp);
  return r;
}
