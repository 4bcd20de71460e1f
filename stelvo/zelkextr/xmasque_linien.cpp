// Stress-strain lines: creation, copies, references, the 25 built-in standard
// materials and the bilinear steel values.
#include <cmath>
#include <cstring>

#include "stelvo/zelkextr/xmasque_intern.h"

namespace {

// One row of the built-in table. typ 1 is concrete and 2 steel; strengths are in kN/m2, strains in
// per mille.
struct Standard_Zeile {
  const char* name;
  int nummer;
  int typ;
  double betaD, epsD, epsu, exponent;
};

// Concrete rows: betaZ = betaD, epsZ = 0, steigung 0. Steel rows: betaZ =
// betaD, epsZ = -epsD, exponent 1, steigung 0. The C-row strengths are the
// table's values as they stand.
constexpr Standard_Zeile standard_zeilen[] = {
    {"B15", -15, 1, 10500, -2, -3.5, 2},
    {"B25", -25, 1, 17500, -2, -3.5, 2},
    {"B35", -35, 1, 23000, -2, -3.5, 2},
    {"B45", -45, 1, 27000, -2, -3.5, 2},
    {"B55", -55, 1, 30000, -2, -3.5, 2},
    {"BSt 220/340", -220, 2, 220000, -1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, -2, 5, 1},
    {"BSt 500 S", -500, 2, 500000, -2.381, 5, 1},
    {"C12/15", -1215, 1, 10500, -2, -3.5, 2},
    {"C16/20", -1620, 1, 10500, -2, -3.5, 2},
    {"C20/25", -2025, 1, 17500, -2, -3.5, 2},
    {"C25/30", -2530, 1, 17500, -2, -3.5, 2},
    {"C30/37", -3037, 1, 17500, -2, -3.5, 2},
    {"C35/45", -3545, 1, 23000, -2, -3.5, 2},
    {"C40/50", -4050, 1, 23000, -2, -3.5, 2},
    {"C45/55", -4555, 1, 23000, -2, -3.5, 2},
    {"C50/60", -5060, 1, 27000, -2, -3.5, 2},
    {"C55/67", -5567, 1, 27000, -2.03, -3.1, 2},
    {"C60/75", -6075, 1, 30000, -2.06, -2.7, 1.9},
    {"C70/85", -7085, 1, 30000, -2.1, -2.5, 1.8},
    {"C80/95", -8095, 1, 30000, -2.14, -2.4, 1.7},
    {"C90/105", -90105, 1, 30000, -2.17, -2.3, 1.6},
    {"C100/115", -100115, 1, 30000, -2.2, -2.2, 1.55},
    {"BSt 500 SA", -5001, 2, 500000, -2.5, 25, 1},
    {"BSt 500 SB", -5002, 2, 500000, -2.5, 25, 1},
};

// Taken from the table itself, so a new row needs no count to be changed.
constexpr int standard_anzahl = static_cast<int>(sizeof(standard_zeilen) / sizeof(standard_zeilen[0]));

// The built-in lines, built once from the rows. Their refs of 1 and their
// place in this table keep them from ever being freed.
Spannungsdehnungslinie* Standard_Linien() {
  // Static storage gives each built-in line a fixed address, which Ist_Standard_Linie uses to
  // recognise it.
  static Spannungsdehnungslinie linien[standard_anzahl];
  static bool gebaut = false;
  if (!gebaut) {
    for (int i = 0; i < standard_anzahl; ++i) {
      const Standard_Zeile& z = standard_zeilen[i];
      Spannungsdehnungslinie& l = linien[i];
      Init_Objektkopf(&l, &Klasse_Spannungsdehnungslinie, z.nummer, 1);
      l.flags = static_cast<unsigned>(z.typ) | LINIE_EXTERN;
      // The name points at the literal in the row. Free_Linie_Speicher turns table lines away
      // before it gets to the name.
      l.name = const_cast<char*>(z.name);
      bool beton = z.typ == 1;
      // Steel gets mirrored yield strains: BSt 500 S has epsD -2.381 and so epsZ 2.381. Concrete
      // gets epsZ 0 and its own exponent.
      l.werte = Gesetzwerte{z.betaD, z.betaD, z.epsD, beton ? 0.0 : -z.epsD, z.epsu, 0.0,
                            beton ? z.exponent : 1.0, 0.0, 0.0, 0.0};
      l.bezugsfaktor = -1.0;
    }
    gebaut = true;
  }
  return linien;
}

// Compares addresses, not names or numbers, so a clone of a built-in line is an ordinary line with
// memory of its own.
bool Ist_Standard_Linie(const Spannungsdehnungslinie* l) {
  const Spannungsdehnungslinie* tabelle = Standard_Linien();
  for (int i = 0; i < standard_anzahl; ++i)
    if (l == &tabelle[i]) return true;
  return false;
}

}  // namespace

// The type sits in the masked bits of flags and Linie_Fkt reads those from LINIE_FKT_SHIFT up.
// Null gives 0, which is neither concrete nor steel.
int Linie_Typ(const Spannungsdehnungslinie* l) { return l ? static_cast<int>(l->flags & LINIE_TYP_MASKE) : 0; }

int Linie_Fkt(const Spannungsdehnungslinie* l) { return l ? static_cast<int>(l->flags >> LINIE_FKT_SHIFT) : 0; }

// Concrete counts as limited in compression only and steel as limited on both sides; for other
// types a negative epsu decides.
bool Linie_Druckbegrenzt(const Spannungsdehnungslinie* l) {
  if (!l) return false;
  int typ = Linie_Typ(l);
  if (typ == 1) return true;
  if (typ == 2) return false;
  return l->werte.epsu < 0.0;
}

// The line starts with no references and owns a copy of the name. Returns null without values or
// when memory runs out, and then leaves nothing allocated.
Spannungsdehnungslinie* Create_Spannungsdehnungslinie(int nummer, unsigned flags, const char* name,
                                                      const Gesetzwerte* werte) {
  if (!werte) return nullptr;
  auto* l = static_cast<Spannungsdehnungslinie*>(
      QMUCalloc(XM_TAG, 1, static_cast<int>(sizeof(Spannungsdehnungslinie))));
  if (!l) return nullptr;
  if (name) {
    l->name = QMUStrdup(XM_TAG, name);
    if (!l->name) {
      QMUFree(XM_TAG, l);
      return nullptr;
    }
  }
  Init_Objektkopf(l, &Klasse_Spannungsdehnungslinie, nummer, 0);
  l->flags = flags;
  l->werte = *werte;
  l->bezugsfaktor = -1.0;
  return l;
}

// Leaves bezug alone; a caller that also wants to give up that reference uses
// Free_Spannungsdehnungslinie.
void Free_Linie_Speicher(Spannungsdehnungslinie* l) {
  if (!l || Ist_Standard_Linie(l)) return;
  QMUFree(XM_TAG, l->name);
  QMUFree(XM_TAG, l);
}

int Free_Spannungsdehnungslinie(Spannungsdehnungslinie* l) {
  if (!l || Ist_Standard_Linie(l)) return 0;
  // Has to come first, as bezug can no longer be read once the record is freed.
  Release_Ref(l->bezug);
  Free_Linie_Speicher(l);
  return 1;
}

Spannungsdehnungslinie* Clone_Spannungsdehnungslinie(const Spannungsdehnungslinie* l) {
  if (!l) return nullptr;
  auto* kopie = static_cast<Spannungsdehnungslinie*>(
      QMUCalloc(XM_TAG, 1, static_cast<int>(sizeof(Spannungsdehnungslinie))));
  if (!kopie) return nullptr;
  *kopie = *l;
  // After the plain copy both records share one name pointer, so the clone needs its own before
  // either is freed.
  if (l->name) {
    kopie->name = QMUStrdup(XM_TAG, l->name);
    if (!kopie->name) {
      QMUFree(XM_TAG, kopie);
      return nullptr;
    }
  }
  // Taken last, so the failure exits above have no reference to give back.
  Add_Ref(kopie->bezug);
  return kopie;
}

// Hands out the table entry itself, not a copy. The name must match exactly, including case and
// spaces.
Spannungsdehnungslinie* Find_Standard_Spannungsdehnungslinie(const char* name) {
  if (!name) return nullptr;
  Spannungsdehnungslinie* tabelle = Standard_Linien();
  for (int i = 0; i < standard_anzahl; ++i)
    if (std::strcmp(tabelle[i].name, name) == 0) return &tabelle[i];
  return nullptr;
}

int Count_Standard_Spannungsdehnungslinien() { return standard_anzahl; }

int Set_Spannungsdehnungslinie_Werte(Querschnitt* qs, Spannungsdehnungslinie* l, const Gesetzwerte* werte) {
  if (!l || !werte) return 0;
  l->werte = *werte;
  // Laws prepared from the old values no longer fit, so the ready bit is cleared. With a null qs
  // no section is marked.
  if (qs) qs->zustand &= ~QS_GESETZE_BEREIT;
  return 1;
}

int Copy_Spannungsdehnungslinie_Werte(Spannungsdehnungslinie* ziel, const Spannungsdehnungslinie* quelle) {
  if (!ziel || !quelle) return 0;
  if (ziel == quelle) return 1;
  // The name is duplicated before the target changes, so running out of memory leaves the target
  // as it was.
  char* name = nullptr;
  if (quelle->name) {
    name = QMUStrdup(XM_TAG, quelle->name);
    if (!name) return 0;
  }
  QMUFree(XM_TAG, ziel->name);
  ziel->name = name;
  ziel->flags = quelle->flags;
  ziel->werte = quelle->werte;
  // Added before the old one is released: if both lines share the same bezug, its count cannot
  // drop to zero in between.
  Add_Ref(quelle->bezug);
  Release_Ref(ziel->bezug);
  ziel->bezug = quelle->bezug;
  ziel->bezugsfaktor = quelle->bezugsfaktor;
  ziel->bezugsnummer = quelle->bezugsnummer;
  return 1;
}

// The factor is stored in either case. A null bezug ends the reference, and bezugsnummer then
// keeps its last value.
int Set_Spannungsdehnungslinie_Bezug(Spannungsdehnungslinie* l, Spannungsdehnungslinie* bezug, double faktor) {
  if (!l) return 0;
  Release_Ref(l->bezug);
  l->bezug = nullptr;
  l->bezugsfaktor = faktor;
  if (bezug) {
    l->bezug = static_cast<Spannungsdehnungslinie*>(Add_Ref(bezug));
    l->bezugsnummer = bezug->kopf.intern;
  }
  return 1;
}

// Returns how many sides are limited, or 0 for a null argument. B25 with epsu -3.5 gives -3.5 and
// XMASQUE_FLTMAX and returns 1; BSt 500 S with epsu 5 gives -5 and 5 and returns 2.
int Get_Spannungsdehnungslinie_Grenzen(const Spannungsdehnungslinie* l, double* unten, double* oben) {
  if (!l || !unten || !oben) return 0;
  *unten = -std::fabs(l->werte.epsu);
  if (Linie_Druckbegrenzt(l)) {
    *oben = XMASQUE_FLTMAX;
    return 1;
  }
  *oben = std::fabs(l->werte.epsu);
  return 2;
}

// Builds a bilinear law that reaches festigkeit at the limit strain, not at yield. e_modul is
// stress in kN/m2 per unit of strain as counted here. A modulus of 200000, strength 500, limit 25
// and slope 0 give a yield strain of 2.5 and a yield stress of 500000.
int Make_Stahl_Werte(double e_modul, double festigkeit, double grenzdehnung, double steigung, Gesetzwerte* out) {
  if (!out) return 0;
  double e = grenzdehnung > 0.0 ? grenzdehnung : 150.0;
  double f = festigkeit * 1000.0;  // MN/m2 to kN/m2
  double g = e_modul;
  // A modulus too low to reach the strength by the limit strain is raised until it just does.
  if (f > g * e) g = f / e;
  double l = 0.0;
  // The second slope stays below the first, or the divisor g - l would become zero. A negative
  // slope counts as 0.
  if (steigung >= g * 0.9999) l = g * 0.9999;
  else if (steigung >= 0.0) l = steigung;
  // Where the two branches meet: g*ey = f - l*(e - ey). With a slope of 1000 in the example above,
  // ey is 475000 / 199000, about 2.387.
  double ey = (f - e * l) / (g - l);
  *out = Gesetzwerte{};
  out->betaD = out->betaZ = g * ey;
  out->epsD = -ey;
  out->epsZ = ey;
  out->epsu = e;
  out->exponent = 1.0;
  out->steigung = l;
  return 1;
}
