// Reference system, limit strains and the preparation of a section before a
// calculation (see xmasque_prepare.h).
#include "stelvo/zelkextr/xmasque_prepare.h"

#include <cmath>
#include <cstring>

#include "stelvo/zelkextr/xmasque_ebene.h"
#include "stelvo/zelkextr/xmasque_gesetz.h"

namespace {

// The flags that Invalidate_Querschnitt and a mask of Prepare_Querschnitt may clear.
constexpr unsigned ABLEITBARE_FLAGS = QS_BEZUG_ANGEWANDT | QS_GRENZEN_GUELTIG | QS_GESETZE_BEREIT |
                                      QS_GRUPPEN_GEPRUEFT;

// One record shared by the whole process. It borrows the section pointer, so the section has to
// outlive its registration here.
Aktueller_Querschnitt aktuell = {nullptr, 0, 1};

// The entry may be null, and the index is not checked here.
Spannungsdehnungslinie* Linie(const Querschnitt* qs, int i) {
  return static_cast<Spannungsdehnungslinie*>(qs->linien->items[i]);
}

// Prepares every line's law; a missing line fails the step, the others are
// still prepared. Notes whether a line carries a pre-strain.
int Gesetze_Vorbereiten(Querschnitt* qs) {
  int ok = 1;
  qs->zustand &= ~QS_LINIEN_VORDEHNUNG;
  for (int i = 0; i < Ptr_Array_Count(qs->linien); ++i) {
    Spannungsdehnungslinie* l = Linie(qs, i);
    if (!Prepare_Spannungsdehnungslinie(l, &qs->optionen)) {
      ok = 0;
      continue;
    }
    if (ok && (l->vordehnung.eps0 != 0.0 || l->vordehnung.kappa != 0.0)) qs->zustand |= QS_LINIEN_VORDEHNUNG;
  }
  // Set even if a line failed: the flag says that preparation has run, not that it succeeded. A
  // later Prepare_Querschnitt therefore does not repeat the failure until the flag is cleared.
  qs->zustand |= QS_GESETZE_BEREIT;
  return ok;
}

}  // namespace

// Returning the previous state lets a caller switch the limits temporarily and put them back.
int Set_Querschnitt_Hullgrenzen(Querschnitt* qs, int an) {
  if (!qs) return 0;
  int vorher = (qs->zustand & QS_HUELLGRENZEN) ? 1 : 0;
  if (an) qs->zustand |= QS_HUELLGRENZEN;
  else qs->zustand &= ~QS_HUELLGRENZEN;
  qs->zustand &= ~QS_HUELLE_GUELTIG;
  return vorher;
}

int Invalidate_Querschnitt(Querschnitt* qs, unsigned mask) {
  if (!qs) return 0;
  // Bits outside the derivable flags are ignored, so a mask of all ones cannot switch off a
  // setting such as QS_HUELLGRENZEN.
  qs->zustand &= ~(mask & ABLEITBARE_FLAGS);
  return 1;
}

// Each step runs only if its result is stale, which makes repeated calls cheap. A failed step does
// not stop the later ones; it just turns the result to 0.
int Prepare_Querschnitt(Querschnitt* qs, unsigned mask) {
  if (!qs) return 0;
  qs->zustand &= ~(mask & ABLEITBARE_FLAGS);
  int ok = 1;
  // Comparing the wanted system with the one last applied detects a change by itself, so the
  // setters need not clear a flag. A merely bitwise difference, such as -0.0 against 0.0, costs
  // one extra transformation.
  if ((qs->zustand & QS_BEZUG_ANGEWANDT) &&
      std::memcmp(&qs->bezugssystem, &qs->angewandt, sizeof(Bezugssystem)) == 0) {
    qs->zustand |= QS_BEZUG_ANGEWANDT;
  } else if (!Apply_Bezugssystem(qs)) {
    ok = 0;
  }
  if (!(qs->zustand & QS_GRENZEN_GUELTIG) && !Calc_Dehnungsgrenzen(qs)) ok = 0;
  if (!(qs->zustand & QS_GESETZE_BEREIT)) {
    // The hull was derived from the old laws and must not outlive them.
    qs->zustand &= ~QS_HUELLE_GUELTIG;
    if (!Gesetze_Vorbereiten(qs)) ok = 0;
  }
  if (!(qs->zustand & QS_GRUPPEN_GEPRUEFT)) Check_Gruppen_Vordehnung(qs);
  return ok;
}

int Calc_Dehnungsgrenzen(Querschnitt* qs) {
  if (!qs) return 0;
  // The ranges start inverted, so a lower end still above the upper one later shows that no line
  // of that kind contributed.
  Dehnungsgrenzen g{XMASQUE_FLTMAX, -XMASQUE_FLTMAX, XMASQUE_FLTMAX, -XMASQUE_FLTMAX};
  for (double& w : qs->weitere) w = 0.0;
  for (int i = 0; i < Ptr_Array_Count(qs->linien); ++i) {
    const Spannungsdehnungslinie* l = Linie(qs, i);
    if (!l) continue;
    const double grenze = std::fabs(l->werte.epsu);
    if (Linie_Druckbegrenzt(l)) {
      g.eps_cu = std::fmin(g.eps_cu, -grenze);
      g.eps_c2 = std::fmax(g.eps_c2, l->werte.epsD);
    } else {
      g.eps_su_druck = std::fmin(g.eps_su_druck, -grenze);
      g.eps_su = std::fmax(g.eps_su, grenze);
    }
  }
  const bool beton = !(g.eps_cu > g.eps_c2);
  const bool stahl = !(g.eps_su_druck > g.eps_su);
  // A kind without lines borrows the range of the other, so both pairs are usable; with no lines
  // at all the limits are reset to their defaults.
  if (!beton && stahl) {
    g.eps_cu = g.eps_su_druck;
    g.eps_c2 = g.eps_su;
  } else if (beton && !stahl) {
    g.eps_su_druck = g.eps_cu;
    g.eps_su = g.eps_c2;
  } else if (!beton && !stahl) {
    g = Dehnungsgrenzen{};
  }
  qs->grenzen = g;
  qs->zustand |= QS_GRENZEN_GUELTIG;
  return 1;
}

int Set_Gesetzoptionen(Querschnitt* qs, const Gesetzoptionen* optionen) {
  if (!qs) return 0;
  const Gesetzoptionen neu = optionen ? *optionen : Gesetzoptionen{};
  // Setting equal options again keeps the laws ready. A change merely marks them stale, and the
  // next Prepare_Querschnitt rebuilds them.
  if (neu.flags != qs->optionen.flags || neu.wert != qs->optionen.wert) {
    qs->optionen = neu;
    qs->zustand &= ~QS_GESETZE_BEREIT;
  }
  return 1;
}

int Get_Gesetzoptionen(const Querschnitt* qs, Gesetzoptionen* out) {
  if (!qs || !out) return 0;
  *out = qs->optionen;
  return 1;
}

// Rebuilds the laws regardless of the ready flag.
int Prepare_Querschnitt_Gesetze(Querschnitt* qs) { return qs ? Gesetze_Vorbereiten(qs) : 0; }

int Prepare_Querschnitt_Gesetze_Teil(Querschnitt* qs, int teil) {
  if (!qs) return 0;
  // Starts from full laws each time, so a part can follow the other directly, and any value other
  // than 1 or 2 restores the complete laws.
  Gesetze_Vorbereiten(qs);
  if (teil != 1 && teil != 2) return 1;
  for (int i = 0; i < Ptr_Array_Count(qs->linien); ++i) {
    Spannungsdehnungslinie* l = Linie(qs, i);
    if (!l) continue;
    const int n = l->segmentzahl;
    if (teil == 1) {  // keep the tension side: empty the leading segments up to 0
      // Relies on ascending bounds. With bounds -3.5, -2, 0 and 25, part 1 empties the first three
      // segments and part 2 the last. A segment straddling 0 has a positive bound and so counts
      // wholly as tension.
      for (int j = 0; j < n && l->segmente[j].eps_bis <= 0.0; ++j) l->segmente[j] = Leerer_Gesetzabschnitt();
    } else {  // keep the compression side: empty the trailing segments above 0
      for (int j = n - 1; j >= 0 && l->segmente[j].eps_bis > 0.0; --j) l->segmente[j] = Leerer_Gesetzabschnitt();
    }
  }
  return 1;
}

int Check_Gruppen_Vordehnung(Querschnitt* qs) {
  if (!qs) return 0;
  qs->zustand &= ~QS_GRUPPEN_VORDEHNUNG;
  // The context flags are shared state: they are saved, replaced for the scan and put back. The
  // loop is left with break rather than return so that the restoring call is always reached.
  const unsigned gemerkt = Get_Kontext_Flags();
  Set_Kontext_Flags(KONTEXT_GRUPPEN_VORDEHNUNG);
  for (int i = 0; i < Ptr_Array_Count(qs->gruppen); ++i) {
    const auto* g = static_cast<const Querschnittsgruppe*>(qs->gruppen->items[i]);
    if (g && Is_Vordehnung_Aktiv(&g->vordehnung)) {
      qs->zustand |= QS_GRUPPEN_VORDEHNUNG;
      break;
    }
  }
  Set_Kontext_Flags(gemerkt);
  qs->zustand |= QS_GRUPPEN_GEPRUEFT;
  return 1;
}

int Copy_Bezugssystem(const Bezugssystem* quelle, Bezugssystem* ziel, int flags) {
  if (!quelle || !ziel) return 0;
  Bezugssystem s = *quelle;
  // The inverse has the old origin as seen from the new system, and the opposite angle. (2, 3, 90
  // degrees) becomes (-3, 2, -90 degrees). Without an offset, flipping the angle is enough.
  if (flags & 1) {
    if (s.y0 == 0.0 && s.z0 == 0.0) {
      s.alpha = -s.alpha;
    } else {
      const double c = std::cos(s.alpha), n = std::sin(s.alpha);
      s = Bezugssystem{-(s.y0 * c + s.z0 * n), s.y0 * n - s.z0 * c, -s.alpha};
    }
  }
  *ziel = s;
  return 1;
}

int Set_Bezugssystem(Querschnitt* qs, double y0, double z0, double alpha, int flags) {
  Bezugssystem s{y0, z0, alpha};
  return Set_Bezugssystem_From(qs, &s, flags);
}

// Stores the system only; yT and zT keep their old values until Apply_Bezugssystem or
// Prepare_Querschnitt runs.
int Set_Bezugssystem_From(Querschnitt* qs, const Bezugssystem* system, int flags) {
  if (!qs || !system) return 0;
  return Copy_Bezugssystem(system, &qs->bezugssystem, flags);
}

int Apply_Bezugssystem(Querschnitt* qs) {
  if (!qs) return 0;
  const Bezugssystem& s = qs->bezugssystem;
  const double c = std::cos(s.alpha), n = std::sin(s.alpha);
  for (int i = 0; i < Ptr_Array_Count(qs->knoten); ++i) {
    auto* k = static_cast<Querschnittsknoten*>(qs->knoten->items[i]);
    if (!k) continue;
    // Shift first, then turn: the node (5, 3) in the system (2, 3, 90 degrees) gets yT = 0 and zT
    // = -3.
    k->yT = c * (k->y - s.y0) + n * (k->z - s.z0);
    k->zT = c * (k->z - s.z0) - n * (k->y - s.y0);
  }
  qs->zustand |= QS_BEZUG_ANGEWANDT;
  // Remembered so that Prepare_Querschnitt can tell whether the node coordinates still fit.
  qs->angewandt = s;
  return 1;
}

int Transform_Vordehnungsebene(const Vordehnungsebene* quelle, double y0, double z0, double alpha,
                               Vordehnungsebene* ziel) {
  if (!ziel) return 0;
  if (!quelle) {
    *ziel = Vordehnungsebene{};
    return 0;
  }
  const double c = std::cos(alpha), n = std::sin(alpha);
  Vordehnungsebene v = *quelle;
  // The constant becomes the plane's value at the new origin, and the gradient turns like a
  // coordinate pair. With eps0 = 1, ky = 2, kz = 0, y0 = 3, z0 = 0 and 90 degrees the result is 7,
  // 0 and -2. Source and target may coincide.
  v.eps0 = quelle->eps0 + y0 * quelle->ky + z0 * quelle->kz;
  v.ky = c * quelle->ky + n * quelle->kz;
  v.kz = c * quelle->kz - n * quelle->ky;
  *ziel = v;
  return 1;
}

// The section must not be null and has to outlive this object. It is brought up to date even for
// an angle of 0.
Bezugsdrehung::Bezugsdrehung(Querschnitt* qs, double winkel, bool zurueck_vorbereiten)
    : qs_(qs), vorher_(qs->bezugssystem), gedreht_(winkel != 0.0), vorbereiten_(zurueck_vorbereiten) {
  if (gedreht_) Set_Bezugssystem(qs_, vorher_.y0, vorher_.z0, vorher_.alpha + winkel, 0);
  Prepare_Querschnitt(qs_, 0);
}

Bezugsdrehung::~Bezugsdrehung() {
  if (!gedreht_) return;
  // Restores the saved system instead of turning by the negative angle, which avoids rounding
  // drift. Without the preparation that may follow, the nodes stay in the turned system until the
  // next one.
  Set_Bezugssystem_From(qs_, &vorher_, 0);
  if (vorbereiten_) Prepare_Querschnitt(qs_, 0);
}

int Set_Aktueller_Querschnitt(void*, void*, void*, Querschnitt* qs, int modus, int ersetzen) {
  // The clearing comes before the null check, so a null section with ersetzen set forgets the
  // current one, while without it the current one stays.
  if (aktuell.gesetzt && ersetzen) Clear_Aktueller_Querschnitt();
  if (!qs) return 0;
  aktuell.querschnitt = qs;
  aktuell.gesetzt = 1;
  aktuell.koordinaten_direkt = modus == 1 ? 1 : 0;
  return 1;
}

int Clear_Aktueller_Querschnitt() {
  const int war = aktuell.gesetzt;
  aktuell.querschnitt = nullptr;
  aktuell.gesetzt = 0;
  return war;
}

// Points to the live record, so a held pointer sees later changes.
const Aktueller_Querschnitt* Get_Aktueller_Querschnitt() { return &aktuell; }
