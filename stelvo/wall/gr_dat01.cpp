// The project record: defaults, arrays and the material record (see gr_dat01.h).
#include "stelvo/wall/gr_dat01.h"

#include <cmath>

#include <cstring>

#include "stelvo/boden/tsb.h"
#include "stelvo/core/alloc.h"

// One row per factor, one column per load case. The slope-failure check reads rows 9 and 10 for
// permanent and variable loads, so the row order must stay as it is.
const double Standardwerte_Einwirkungen_2005[13][3] = {
    {0.95, 0.95, 0.95}, {1.05, 1.05, 1.00}, {1.35, 1.30, 1.20}, {1.80, 1.60, 1.35}, {1.50, 1.30, 1.20},
    {1.35, 1.20, 1.10}, {1.20, 1.10, 1.00}, {1.00, 1.00, 1.00}, {1.50, 1.30, 1.10}, {1.00, 1.00, 1.00},
    {1.30, 1.20, 1.00}, {1.00, 0.0, 0.0},   {1.00, 0.0, 0.0}};

// Same layout for the resistances; the slope-failure check reads rows 7 and 8.
const double Standardwerte_Widerstaende_2005[12][3] = {
    {1.40, 1.30, 1.20}, {1.10, 1.10, 1.10}, {1.20, 1.20, 1.20}, {1.30, 1.30, 1.30},
    {1.40, 1.40, 1.40}, {1.15, 1.15, 1.15}, {1.10, 1.10, 1.10}, {1.25, 1.15, 1.10},
    {1.25, 1.15, 1.10}, {1.40, 1.30, 1.20}, {1.10, 1.10, 1.10}, {1.40, 1.30, 1.20}};

namespace {

// The free grades sit above the last tabulated index.
constexpr int BETON_FREI_AB = 20;
// Grade indices fall into ranges: below this one an old grade is mapped, from here up to
// BETON_FREI_AB the offset is subtracted, so the default 8 becomes table index 3.
constexpr int BETON_EC_AB = 5;
constexpr int STAHL_FREI_AB = 5;
// Steel works alike: the default 4 becomes B500 index 1, and 5 or more means free values.
constexpr int STAHL_B500_AB = 3;

// A count of 0 or less leaves the array as it is and returns the count unchanged. The block may
// move, so older pointers into it must not be used afterwards, and new elements still need their
// Init function.
template <class T>
int Resize(int n, T** array) {
  if (n <= 0) return n;
  *array = static_cast<T*>(Alloc_Block(*array, static_cast<int>(sizeof(T)) * n, 0));
  return n;
}

// strncpy adds no terminator when the text fills the field, hence the last byte is set by hand.
// The size must be at least 1.
void Set_Text(char* field, int size, const char* text) {
  std::strncpy(field, text, static_cast<size_t>(size) - 1);
  field[size - 1] = 0;
}

}  // namespace

// Fills the DIN 1045 records and the newer ones side by side. The free values are read only if the
// grade index lies in the free range.
void Init_Werkstoffe(WSM_Werkstoffe* w, int beton_din1045, int stahl_din1045, int beton, int stahl,
                     double fck, double eps_c2, double eps_cu, double n, double fyk, double ftk,
                     double eps_uk, double es, double ecm, double alpha) {
  Init_Concrete_88(&w->Beton_DIN1045, beton_din1045);
  Init_Steel_88(&w->Stahl_DIN1045, stahl_din1045);

  w->Betonklasse = beton;
  if (beton < BETON_EC_AB) {
    Map_Old_Concrete_EC(&w->Beton, beton);
  } else if (beton < BETON_FREI_AB) {
    // The density argument counts only for lightweight concrete.
    Init_Concrete_EC(&w->Beton, beton - BETON_EC_AB, 0, 25.0);
  } else {
    // Clearing first keeps values of a previously chosen grade out of the fields not set here.
    std::memset(&w->Beton, 0, sizeof w->Beton);
    Set_Text(w->Beton.name, sizeof w->Beton.name, "Frei");
    w->Beton.fck = fck;
    w->Beton.eps_c2 = eps_c2;
    w->Beton.eps_c2u = eps_cu;
    w->Beton.n = n;
    w->Beton.density = 2200.0;
    w->Beton.Ecm = ecm;
    w->Beton.alpha = alpha;
  }

  w->Stahlsorte = stahl;
  if (stahl < STAHL_B500_AB) {
    Map_Old_Steel_EC(&w->Stahl, stahl);
  } else if (stahl < STAHL_FREI_AB) {
    Init_Steel_B500(&w->Stahl, stahl - STAHL_B500_AB);
  } else {
    std::memset(&w->Stahl, 0, sizeof w->Stahl);
    Set_Text(w->Stahl.name, sizeof w->Stahl.name, "Frei");
    w->Stahl.fyk = fyk;
    w->Stahl.ftk = ftk;
    w->Stahl.eps_uk = eps_uk;
    w->Stahl.Es = es;
  }
}

void Update_Werkstoffe(WSM_Projekt* p) {
  // Under code 0 the DIN 1045 indices are also passed as the newer ones, so both records describe
  // the same material as long as the indices stay in the mapped range.
  bool din1045 = p->Stahlbetonnorm == 0;
  Init_Werkstoffe(&p->Werkstoffe, p->Betonklasse_DIN1045, p->Stahlsorte_DIN1045,
                  din1045 ? p->Betonklasse_DIN1045 : p->Betonklasse, din1045 ? p->Stahlsorte_DIN1045 : p->Stahlsorte,
                  p->Frei_fck, p->Frei_eps_c2, p->Frei_eps_cu, p->Frei_n, p->Frei_fyk, p->Frei_ftk, p->Frei_eps_uk,
                  p->Frei_Es, p->Frei_Ecm, p->Frei_alpha);
}

double Beton_E_Modul(const WSM_Projekt* p) {
  if (p->Stahlbetonnorm == 0) return p->Werkstoffe.Beton_DIN1045.E_b;
  const bool ec2_klasse = p->Betonklasse >= BETON_EC_AB && p->Betonklasse < BETON_FREI_AB;
  if (p->Stahlbetonnorm == 3 && ec2_klasse) {
    // fck is held in kN/m2. 25000 gives 25 + 8 = 33, then 22000 * 3.3^0.3, about 31500 MN/m2,
    // returned as about 3.15e7 kN/m2.
    const double f_cm = 0.001 * p->Werkstoffe.Beton.fck + 8.0;  // MN/m2
    return 1000.0 * 22000.0 * std::pow(f_cm / 10.0, 0.3);
  }
  // Free grades and the remaining codes use the stored modulus.
  return p->Werkstoffe.Beton.Ecm;
}

int Resize_Bodenschichten(int n, WSM_Bodenschicht** array) { return Resize(n, array); }
int Resize_Bermen(int n, WSM_Berme** array) { return Resize(n, array); }
int Resize_Flaechenlasten(int n, WSM_Flaechenlast** array) { return Resize(n, array); }
int Resize_Linienlasten(int n, WSM_Linienlast** array) { return Resize(n, array); }

void Init_Bodenschicht(WSM_Bodenschicht* s) {
  std::memset(s, 0, sizeof *s);
  Set_Text(s->Name, SCHICHT_NAME, " ");
  s->Vorgaben = 0xFFFF;
  s->Unterkante = 1000.0;
  s->Dicke = 1000.0;
  s->Phi = 30.0;
  s->Gamma = 19.0;
  s->Gamma_Auftrieb = 9.0;
  s->Reserve_Schicht = -1.0;
  s->K_agh = 0.3;
  s->K_pgh = 3.3;
}

void Init_Berme(WSM_Berme* b) {
  std::memset(b, 0, sizeof *b);
  b->Reibungswinkel = 30.0;
  b->Wichte = 19.0;
}

void Init_Flaechenlast(WSM_Flaechenlast* l) {
  // Clearing also wipes the pointers to derived arrays, so a load that still owns some must have
  // them released first.
  std::memset(l, 0, sizeof *l);
  Set_Text(l->Name, LAST_NAME, " ");
  Set_Text(l->Lasttyp_Name, LASTTYP_NAME, " ");
  Set_Text(l->Ort_Name, ORT_NAME, " ");
  l->Lasttyp = 1;
  l->Ort = 1;
  // Bit 1 alone: the load acts in design situation 1.
  l->Lastoptionen = 2;
  l->l = 1.0;
  l->q = 5.0;
  l->b = -1.0;
}

void Init_Linienlast(WSM_Linienlast* l) {
  std::memset(l, 0, sizeof *l);
  Set_Text(l->Name, LAST_NAME, " ");
  Set_Text(l->Lasttyp_Name, LASTTYP_NAME, " ");
  Set_Text(l->Ort_Name, ORT_NAME, " ");
  l->Lasttyp = 1;
  l->Reserve_Linienlast = 1;
  l->Lastoptionen = 2;
}

void Init_Projekt(WSM_Projekt* p) {
  // Overwrites all list pointers without releasing them; a project in use has to go through
  // Free_Projekt_Listen beforehand.
  std::memset(p, 0, sizeof *p);
  p->Geometrie = {50, 10, 350, 50, 10, 0, 100, 10, 50, 10, 180, 0, 0, 19, 100, 100, 360};
  p->Stahlbetonnorm = 3;
  p->Grundbaunorm = 1;
  p->Zusatzoptionen = 0x2;
  p->Betonklasse_DIN1045 = 1;
  p->Betonklasse = p->Betonklasse_Kopie = 8;
  p->Stahlsorte_DIN1045 = 2;
  p->Stahlsorte = p->Stahlsorte_Kopie = 4;
  p->Frei_fck = 25000.0;
  p->Frei_eps_c2 = -0.002;
  p->Frei_eps_cu = -0.0035;
  p->Frei_n = 2.0;
  p->Frei_fyk = 500000.0;
  p->Frei_ftk = 525000.0;
  p->Frei_eps_uk = 0.025;
  p->Frei_Es = 2e8;
  p->Frei_Ecm = 3e7;
  p->Frei_alpha = 0.85;
  p->Lagerposition = 2;
  p->Materialwichte = 25.0;
  p->Reserve_Wert_2 = 20.0;
  p->Bettungsmodul = 7500.0;
  p->Faktor_F_innen = 1.0;
  p->Ausbreitungswinkel_Blocklast = 45.0;
  p->Mindesterddruckbeiwert = 0.2;
  p->Erddruckansatz_innen = 3;
  p->Passiv_Optionen = 1;
  p->Passiv_Verfahren = 2;
  p->Bemessung_Bauteile = 1;
  p->Rissnachweis_Verfahren = 1;
  p->Schub_Hebelarm = 1;
  p->Wandbeschaffenheit = 1;
  // 1 + p/100 with p = 0: the permissible base pressure unchanged.
  p->Erhoehungsfaktor_Sohldruck = 1.0;
  p->Erddruck_Einstellungen.z_kopf = 0.0;
  p->Erddruck_Einstellungen.z_fuss = 410.0;
  // Copied after both depths are set, so the working copy starts out equal.
  p->Erddruck_Einstellungen_Arbeit = p->Erddruck_Einstellungen;
  p->Anzahl_Bodenschichten = 1;
  p->Reserve_Anzahl = 3;
  p->Bodenschichten = nullptr;
  // The pointer must be null at this point, as Resize hands it on as the block to enlarge.
  Resize_Bodenschichten(1, &p->Bodenschichten);
  Init_Bodenschicht(&p->Bodenschichten[0]);
  Init_Teilsicherheitsbeiwerte(&p->Teilsicherheitsbeiwerte, 1, 1, TSB_MASKE_PROJEKT);
  // The default geotechnical code is DIN 1054:2005: its checks need the
  // code's factors, as the program's template project holds them.
  std::memcpy(p->Einwirkungsbeiwerte_2005, Standardwerte_Einwirkungen_2005, sizeof p->Einwirkungsbeiwerte_2005);
  std::memcpy(p->Widerstandsbeiwerte_2005, Standardwerte_Widerstaende_2005, sizeof p->Widerstandsbeiwerte_2005);
  // Needs the grades, the free values and the concrete code set above.
  Update_Werkstoffe(p);
  // A new project checks what its way of checking selects.
  Derive_Nachweis_Schalter(p);
}

void Derive_Nachweis_Schalter(WSM_Projekt* p) {
  int& s = p->Nachweis_Schalter;
  // Sets and clears only the bits it governs; the others keep their state. Starting from 0, mode 0
  // gives 0x78, or 0xFC with a Sohldruck_Quelle, and mode 1 gives 0xBF. Any other mode leaves the
  // switches alone.
  if (p->Nachweisfuehrung == 0) {
    s |= (1 << 3) | (1 << 4) | (1 << 5) | (1 << 6);
    s &= ~((1 << 0) | (1 << 1) | (1 << 2));
    if (p->Sohldruck_Quelle) s |= 1 << 2;
  } else if (p->Nachweisfuehrung == 1) {
    s |= 0x3F;
    s &= ~(1 << 6);
  } else {
    return;
  }
  // Bit 7 follows bit 2, so this has to run after both branches have settled bit 2.
  s = (s & ~(1 << 7)) | (((s >> 2) & 1) << 7);
}

void Free_Projekt_Listen(WSM_Projekt* p) {
  // Arrays derived from the loads go with them.
  for (int i = 0; p->Flaechenlasten && i < p->Anzahl_Flaechenlasten; ++i)
    for (double*& a : p->Flaechenlasten[i].Abgeleitet) Free_And_Null(&a);
  for (int i = 0; p->Linienlasten && i < p->Anzahl_Linienlasten; ++i)
    for (double*& a : p->Linienlasten[i].Segment) Free_And_Null(&a);
  // The lists go only now, because the loops above reach the derived arrays through them.
  Free_And_Null(&p->Bodenschichten);
  Free_And_Null(&p->Bermen);
  Free_And_Null(&p->Flaechenlasten);
  Free_And_Null(&p->Linienlasten);
  Free_Erddruck_Lastfaelle(&p->Erddruck_Lastfaelle_Innen);
  Free_Erddruck_Lastfaelle(&p->Erddruck_Lastfaelle_Aussen);
}
