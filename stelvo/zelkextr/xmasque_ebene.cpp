// Strain-plane records and the operations the integration and the solvers
// share (see xmasque_ebene.h).
#include "stelvo/zelkextr/xmasque_ebene.h"

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_gesetz.h"
#include "stelvo/zelkextr/xmasque_prepare.h"

namespace {

// Shared by the functions below and kept between calls: a value set for one calculation also acts
// on the next until it is set again or reset.
Ebene_Schalter schalter;

// Angle of a gradient vector in [0, 2 pi); 0 for a vector without length.
double Winkel_Positiv(double ky, double kz) {
  // The negated comparison also sends a NaN component to 0.
  if (!(ky * ky + kz * kz > 0.0)) return 0.0;
  double a = std::atan2(kz, ky);
  return a < 0.0 ? a + 2.0 * std::numbers::pi : a;
}

}  // namespace

int Kartesisch_To_Dehnungsebene(const Dehnungsebene_Kartesisch* k, Dehnungsebene* out) {
  if (!k || !out) return 0;
  // kappa is a length and so not negative. A plane with negative kappa that goes through the
  // Cartesian form and back returns with positive kappa and its angle turned by pi.
  Dehnungsebene e{Winkel_Positiv(k->ky, k->kz), k->eps0, std::sqrt(k->ky * k->ky + k->kz * k->kz), k->t};
  *out = e;
  return 1;
}

int Dehnungsebene_To_Kartesisch(const Dehnungsebene* e, Dehnungsebene_Kartesisch* out) {
  if (!e || !out) return 0;
  Dehnungsebene_Kartesisch k{e->eps0, e->kappa * std::cos(e->alpha), e->kappa * std::sin(e->alpha), e->t};
  *out = k;
  return 1;
}

int Vordehnung_To_Dehnungsebene(const Vordehnungsebene* v, double s, Dehnungsebene* out) {
  if (!v || !out) return 0;
  // The factor -s goes into the vector, not into kappa, so a sign change appears as a turn of the
  // angle by pi while kappa stays a length.
  const double ky = -s * v->ky, kz = -s * v->kz;
  *out = Dehnungsebene{Winkel_Positiv(ky, kz), -s * v->eps0, std::sqrt(ky * ky + kz * kz), 0.0};
  return 1;
}

// Gradients of different directions cannot be added as kappa values, so the sum is formed on
// Cartesian components. out may be a or b, since it is written only after both have been read.
int Add_Dehnungsebenen(const Dehnungsebene* a, const Dehnungsebene* b, Dehnungsebene* out) {
  if (!out) return 0;
  const Dehnungsebene null{};
  const Dehnungsebene& A = a ? *a : null;
  const Dehnungsebene& B = b ? *b : null;
  const double ky = A.kappa * std::cos(A.alpha) + B.kappa * std::cos(B.alpha);
  const double kz = A.kappa * std::sin(A.alpha) + B.kappa * std::sin(B.alpha);
  const double laenge = std::sqrt(ky * ky + kz * kz);
  *out = Dehnungsebene{laenge > 0.0 ? std::atan2(kz, ky) : 0.0, A.eps0 + B.eps0, laenge, A.t + B.t};
  return 1;
}

int Dehnungsebene_To_Local(const Dehnungsebene* e, double y0, double z0, double phi, Dehnungsebene* out,
                           int flags) {
  Bezugssystem system{y0, z0, phi};
  return Dehnungsebene_To_Local_Ref(e, &system, out, flags);
}

int Dehnungsebene_To_Local_Ref(const Dehnungsebene* e, const Bezugssystem* system, Dehnungsebene* out,
                               int flags) {
  if (!e || !system || !out) return 0;
  Bezugssystem s = *system;
  // Inverts the local copy, so the caller's system stays as it is.
  if (flags & 1) Copy_Bezugssystem(&s, &s, 1);
  Dehnungsebene r = *e;
  // The new eps0 is the strain at the new origin: the bracket is that origin's distance along the
  // gradient. With kappa 0.01, alpha 0 and y0 = 0.2 it grows by 0.002. kappa does not depend on
  // the axes, and the angle is not brought back into a fixed range.
  r.eps0 = e->eps0 + e->kappa * (s.y0 * std::cos(e->alpha) + s.z0 * std::sin(e->alpha));
  r.alpha = e->alpha - s.alpha;
  *out = r;
  return 1;
}

int Is_Vordehnung_Aktiv(const Vordehnungsebene* v) {
  return (schalter.Kontext_Flags & KONTEXT_GRUPPEN_VORDEHNUNG) && v && (v->flags & VORDEHNUNG_AKTIV) &&
         (v->eps0 != 0.0 || v->ky != 0.0 || v->kz != 0.0);
}

double Calc_Vordehnung(const Vordehnungsebene* v, double y, double z) {
  // The test covers a null plane too, so v is read only when present.
  return Is_Vordehnung_Aktiv(v) ? v->eps0 + v->ky * y + v->kz * z : 0.0;
}

// Hands out the record itself: writes through the reference act at once and pass by the setters,
// so whoever changes the weights here must also set Gewichte_An.
Ebene_Schalter& Ebene_Schalter_Global() { return schalter; }
void Reset_Ebene_Schalter() { schalter = Ebene_Schalter{}; }

unsigned Get_Kontext_Flags() { return schalter.Kontext_Flags; }
// Replaces the whole word. To change one bit, read the word first and write it back with the
// others.
int Set_Kontext_Flags(unsigned flags) {
  schalter.Kontext_Flags = flags;
  return 1;
}

// Needs the context flag and the section's own state bit; the planes of the groups are not looked
// at.
int Has_Gruppen_Vordehnung(const Querschnitt* qs) {
  return qs && (schalter.Kontext_Flags & KONTEXT_GRUPPEN_VORDEHNUNG) && (qs->zustand & QS_GRUPPEN_VORDEHNUNG);
}

double Get_Vordehnungs_Skalierung() { return schalter.Vordehnungs_Skalierung; }
// Scales the lines' pre-strain in Calc_Spannung_Punkt; 0 switches it off there. The groups' planes
// are not affected.
int Set_Vordehnungs_Skalierung(double skalierung) {
  schalter.Vordehnungs_Skalierung = skalierung;
  return 1;
}

int Set_Komponenten_Gewichte(const Querschnitt_Schnittgroessen* gewichte) {
  if (gewichte) {
    schalter.Komponenten_Gewichte = *gewichte;
    schalter.Gewichte_An = true;
  } else {
    // Takes the start values from a fresh record, so they are defined only in the struct.
    schalter.Komponenten_Gewichte = Ebene_Schalter{}.Komponenten_Gewichte;
    schalter.Gewichte_An = false;
  }
  return 1;
}

const Querschnitt_Schnittgroessen* Get_Komponenten_Gewichte(Querschnitt_Schnittgroessen* out) {
  // Filled even while the weights are off, so only the return value tells whether they apply.
  if (out) *out = schalter.Komponenten_Gewichte;
  if (!schalter.Gewichte_An) return nullptr;
  return out ? out : &schalter.Komponenten_Gewichte;
}

int Mul_Komponenten(Querschnitt_Schnittgroessen* a, const Querschnitt_Schnittgroessen* b) {
  if (!a || !b) return 0;
  a->N *= b->N;
  a->My *= b->My;
  a->Mz *= b->Mz;
  a->T *= b->T;
  return 1;
}

// Multiplies in place, so a second call on the same record weights it twice. Returns 1 with the
// weights off as well.
int Apply_Komponenten_Gewichte(Querschnitt_Schnittgroessen* r) {
  if (!r) return 0;
  if (schalter.Gewichte_An) Mul_Komponenten(r, &schalter.Komponenten_Gewichte);
  return 1;
}

int Calc_Spannung_Punkt(const Querschnitt*, const Querschnittsgruppe* g, const Dehnungsebene* e, double y,
                        double z, double* dehnung, double* spannung) {
  if (!dehnung && !spannung) return 1;
  const Dehnungsebene null{};
  const Dehnungsebene& E = e ? *e : null;
  // Projects the point on the gradient direction; kappa acts on that distance.
  double eps = E.eps0 + E.kappa * (y * std::cos(E.alpha) + z * std::sin(E.alpha));
  const Spannungsdehnungslinie* l = g ? g->werkstoff : nullptr;
  if (l && (l->vordehnung.eps0 != 0.0 || l->vordehnung.kappa != 0.0)) {
    const Linien_Vordehnung& v = l->vordehnung;
    // The line's pre-strain is added, the group's further down subtracted. A plane strain of
    // 0.001, a line pre-strain of 0.002 at scale 1 and a group value of 0.0005 with t = 1 give
    // 0.0025. Without a plane t is 0, and only the line's part remains.
    eps += schalter.Vordehnungs_Skalierung * (v.eps0 + v.kappa * (y * std::cos(v.alpha) + z * std::sin(v.alpha)));
  }
  // The group's plane enters with t whatever its flag and the context say.
  if (g) eps -= E.t * (g->vordehnung.eps0 + g->vordehnung.ky * y + g->vordehnung.kz * z);
  if (dehnung) *dehnung = eps;
  if (spannung) Calc_Gesetz_Spannung(l, eps, spannung, nullptr);
  return 1;
}

int Calc_Gruppe_Bereich(const Querschnittsgruppe* g, double* unten, double* oben) {
  if (!g || !unten || !oben) return 0;
  // Starts as an inverted range, so the first node sets both ends and a range without nodes is
  // detected at the end.
  double lo = XMASQUE_FLTMAX, hi = -XMASQUE_FLTMAX;
  auto nimm = [&](const Querschnittsknoten* k) {
    if (!k) return;
    lo = std::fmin(lo, k->yT);
    hi = std::fmax(hi, k->yT);
  };
  // These three kinds keep members in glieder, but of different types: entries with a node, edges
  // directly, or entries with an edge. The casts below must follow art.
  if (g->art == Punktgruppe || g->art == Flaeche || g->art == Liniengruppe) {
    const int n = Ptr_Array_Count(g->glieder);
    if (n == 0) return 0;
    for (int i = 0; i < n; ++i) {
      const void* glied = g->glieder->items[i];
      if (!glied) continue;
      if (g->art == Punktgruppe) {
        nimm(static_cast<const Gruppeneintrag*>(glied)->knoten);
        continue;
      }
      const Querschnittskante* kante = g->art == Flaeche ? static_cast<const Querschnittskante*>(glied)
                                                          : static_cast<const Gruppeneintrag*>(glied)->kante;
      if (kante) {
        nimm(kante->anf);
        // Both end nodes are enough, as a straight edge has its extremes there.
        nimm(kante->end);
      }
    }
  } else if (g->art == Kreis && g->mittelpunkt) {
    lo = g->mittelpunkt->yT - g->radius;
    hi = g->mittelpunkt->yT + g->radius;
  }
  // Still inverted if every member was null, the kind is not handled or a circle has no centre; a
  // negative radius ends here too.
  if (!(lo <= hi)) return 0;
  *unten = lo;
  *oben = hi;
  return 1;
}

// The sum is complete before out is written, so out may be a or b, as a running total needs.
int Add_Schnittgroessen(const Querschnitt_Schnittgroessen* a, const Querschnitt_Schnittgroessen* b,
                        Querschnitt_Schnittgroessen* out) {
  if (!out) return 0;
  const Querschnitt_Schnittgroessen null{};
  const Querschnitt_Schnittgroessen& A = a ? *a : null;
  const Querschnitt_Schnittgroessen& B = b ? *b : null;
  *out = Querschnitt_Schnittgroessen{A.N + B.N, A.My + B.My, A.Mz + B.Mz, A.T + B.T};
  return 1;
}

int Add_Tangente(const Querschnitt_Tangente* a, const Querschnitt_Tangente* b, Querschnitt_Tangente* out) {
  if (!out) return 0;
  const Querschnitt_Tangente null{};
  const Querschnitt_Tangente& A = a ? *a : null;
  const Querschnitt_Tangente& B = b ? *b : null;
  // Collected in a local record, because out may be one of the summands still being read.
  Querschnitt_Tangente r;
  Add_Schnittgroessen(&A.R, &B.R, &r.R);
  for (int p = 0; p < 4; ++p)
    for (int q = 0; q < 4; ++q) r.D[p][q] = A.D[p][q] + B.D[p][q];
  *out = r;
  return 1;
}

int Set_Gruppe_Vordehnung(Querschnittsgruppe* g, const Vordehnungsebene* ebene) {
  if (!g) return 0;
  // The test is made now, with the present context flag: an inactive plane is stored as zeros, and
  // setting the flag later does not bring it back. Set the context first. Calc_Spannung_Punkt
  // relies on the zeros, since it subtracts the stored plane without asking for the flag.
  g->vordehnung = Is_Vordehnung_Aktiv(ebene) ? *ebene : Vordehnungsebene{};
  return 1;
}
