// Stress resultants and strain-plane operations (see xmasque_operationen.h).
#include "stelvo/zelkextr/xmasque_operationen.h"

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_gesetz.h"
#include "stelvo/zelkextr/xmasque_prepare.h"
#include "stelvo/zelkextr/xmasque_resultanten.h"

namespace {

// Builds checks and conversions on top of the section integration: it integrates a strain plane or
// the plane of a failure state, moves the resulting forces between axis systems, and derives the
// zero-strain line, points of action, stresses and a safety factor. The sign convention is shared
// throughout: a force N at (y, z) gives My = N*z and Mz = -N*y. Most functions work on local
// copies and write their target last. The split into tension and compression is the exception,
// because it temporarily changes the laws stored in the section's lines and has to rebuild them
// before returning.
constexpr double FERN = 1e10;  // distance that stands for "no zero-strain line"

// The triple as the transformations use it: through Copy_Bezugssystem when flags are given.
Bezugssystem Triple(const Bezugssystem& s, int flags) {
  Bezugssystem r = s;
  if (flags) Copy_Bezugssystem(&s, &r, flags);
  return r;
}

}  // namespace

// A null section or plane is handled one level down, where the target is zeroed and 0 comes back;
// a null target alone is caught here.
int Calc_Querschnitt_Resultants(Querschnitt* qs, const Dehnungsebene* ebene, double bewehrungsfaktor,
                                Querschnitt_Schnittgroessen* out) {
  if (!out) return 0;
  return Calc_Querschnitt_Schnittgroessen(qs, ebene, bewehrungsfaktor, out);
}

int Calc_Bruchzustand_Resultants(Querschnitt* qs, const Bruchzustand* b, double bewehrungsfaktor,
                                 Querschnitt_Schnittgroessen* out) {
  if (!qs || !b || !out) return 0;
  Dehnungsebene e;
  // If no plane is found for the failure state, the target keeps its old contents.
  if (!Calc_Bruchzustand_Dehnungsebene(qs, b, &e)) return 0;
  return Calc_Querschnitt_Resultants(qs, &e, bewehrungsfaktor, out);
}

// Shifts first, then turns, because y0 and z0 are measured along the unturned axes. N and T pass
// through unchanged. Source and target may be the same object, since the work is done on a copy.
int Resultants_To_Local_Ref(const Querschnitt_Schnittgroessen* quelle, const Bezugssystem* system,
                            Querschnitt_Schnittgroessen* ziel, int flags) {
  if (!quelle || !system || !ziel) return 0;
  const Bezugssystem s = Triple(*system, flags);
  Querschnitt_Schnittgroessen r = *quelle;
  // Example: N = 10 acting at y = 4, z = 5 has My = 50 and Mz = -40. Seen from (2, 3) this becomes
  // My = 50 - 30 = 20 and Mz = -40 + 20 = -20, matching the remaining lever arms of 2 and 2.
  r.My -= s.z0 * r.N;
  r.Mz += s.y0 * r.N;
  if (s.alpha != 0.0) {
    const double c = std::cos(s.alpha), n = std::sin(s.alpha);
    // Both moments are computed before either is stored, as each needs the old value of the other.
    const double my = r.My * c + r.Mz * n, mz = r.Mz * c - r.My * n;
    r.My = my;
    r.Mz = mz;
  }
  *ziel = r;
  return 1;
}

int Resultants_To_Local(const Querschnitt_Schnittgroessen* quelle, double y0, double z0, double winkel,
                        Querschnitt_Schnittgroessen* ziel, int flags) {
  const Bezugssystem s{y0, z0, winkel};
  return Resultants_To_Local_Ref(quelle, &s, ziel, flags);
}

// Undoes the turn before the shift, the reverse of Resultants_To_Local_Ref; swapping the two steps
// would apply the offset along the wrong axes.
int Resultants_To_Global_Ref(const Querschnitt_Schnittgroessen* quelle, const Bezugssystem* system,
                             Querschnitt_Schnittgroessen* ziel, int flags) {
  if (!quelle || !system || !ziel) return 0;
  const Bezugssystem s = Triple(*system, flags);
  Querschnitt_Schnittgroessen r = *quelle;
  if (s.alpha != 0.0) {
    const double c = std::cos(s.alpha), n = std::sin(s.alpha);
    const double my = r.My * c - r.Mz * n, mz = r.Mz * c + r.My * n;
    r.My = my;
    r.Mz = mz;
  }
  r.My += s.z0 * r.N;
  r.Mz -= s.y0 * r.N;
  *ziel = r;
  return 1;
}

int Resultants_To_Global(const Querschnitt_Schnittgroessen* quelle, double y0, double z0, double winkel,
                         Querschnitt_Schnittgroessen* ziel, int flags) {
  const Bezugssystem s{y0, z0, winkel};
  return Resultants_To_Global_Ref(quelle, &s, ziel, flags);
}

// Null entries are skipped. Without a usable node the box stays unwritten although the result is
// 1, so the caller should preset it. The transformed coordinates are those of the last
// Apply_Bezugssystem.
int Get_Knoten_Extent(const Querschnitt* qs, double box[4], int transformiert) {
  if (!qs || !box) return 0;
  bool erster = true;
  for (int i = 0; i < Ptr_Array_Count(qs->knoten); ++i) {
    const auto* k = static_cast<const Querschnittsknoten*>(qs->knoten->items[i]);
    if (!k) continue;
    const double y = transformiert ? k->yT : k->y, z = transformiert ? k->zT : k->z;
    // The first node seeds both ends of each range, so no artificial start value can end up in the
    // box.
    if (erster) {
      box[0] = box[1] = y;
      box[2] = box[3] = z;
      erster = false;
      continue;
    }
    box[0] = std::fmin(box[0], y);
    box[1] = std::fmax(box[1], y);
    box[2] = std::fmin(box[2], z);
    box[3] = std::fmax(box[3], z);
  }
  return 1;
}

int Calc_Nulllinie(const Querschnitt* qs, const Dehnungsebene* ebene, double out[3]) {
  if (!qs || !ebene || !out) return 0;
  const double pi = std::numbers::pi;
  const double a = ebene->alpha, e0 = ebene->eps0, k = ebene->kappa;
  // The line runs at right angles to the gradient. Below -pi/2 a full turn is added to avoid a
  // negative direction: -0.75 pi gives 1.75 pi instead of -0.25 pi.
  out[0] = a >= -pi / 2.0 ? a + pi / 2.0 : a + 2.5 * pi;
  // A plane without curvature has its zero line far away (also for e0 = 0: no 0/0).
  double d;
  // The distance is counted along the gradient: eps0 = -2 and kappa = 10 give 0.2, where -2 + 10 *
  // 0.2 = 0. The comparison is a multiplication so that a tiny kappa cannot push the quotient
  // beyond FERN.
  if (k != 0.0 && std::fabs(e0) <= FERN * std::fabs(k)) d = -e0 / k;
  else d = e0 * k > 0.0 ? -FERN : FERN;
  out[1] = d * std::cos(a);
  out[2] = d * std::sin(a);
  return 1;
}

int Calc_Dehnung_Punkt(const Querschnitt*, const Dehnungsebene* ebene, double y, double z, double* dehnung) {
  if (ebene && dehnung)
    *dehnung = ebene->eps0 + ebene->kappa * (y * std::cos(ebene->alpha) + z * std::sin(ebene->alpha));
  return 1;
}

int Calc_Zug_Druck_Resultants(Querschnitt* qs, const Dehnungsebene* ebene, double bewehrungsfaktor,
                              double out[6]) {
  if (!qs || !ebene || !out) return 0;
  for (int teil = 1; teil <= 2; ++teil) {
    double* o = out + 3 * (teil - 1);
    // Trimming leaves the laws marked as ready, so the Prepare_Querschnitt inside the integration
    // does not rebuild them and the sums see one sign of strain.
    Prepare_Querschnitt_Gesetze_Teil(qs, teil);
    Querschnitt_Schnittgroessen r{};
    Calc_Querschnitt_Schnittgroessen(qs, ebene, bewehrungsfaktor, &r);
    o[0] = r.N;
    // The lever arms follow from the moment signs: N = -200, My = 50, Mz = 20 act at y = 0.1, z =
    // -0.25.
    o[1] = r.N != 0.0 ? -r.Mz / r.N : 0.0;
    o[2] = r.N != 0.0 ? r.My / r.N : 0.0;
  }
  // Rebuilds the full laws; otherwise later calculations would take the trimmed ones for ready.
  Prepare_Querschnitt_Gesetze_Teil(qs, 0);
  return 1;
}

int Calc_Spannung(const Spannungsdehnungslinie* l, double dehnung, double* spannung) {
  if (spannung) *spannung = 0.0;
  if (!l) return 0;
  // Preparation writes into the line, so a copy protects the law that the section is using.
  Spannungsdehnungslinie kopie = *l;
  const Gesetzoptionen ohne{0, 0.0};
  if (!Prepare_Spannungsdehnungslinie(&kopie, &ohne)) return 0;
  if (spannung) Calc_Gesetz_Spannung(&kopie, dehnung, spannung, nullptr);
  return 1;
}

int Calc_Spannung_Tangente(const Spannungsdehnungslinie* l, double faktor, double dehnung, double* spannung,
                           double* tangente) {
  if (!l) return 1;
  const int n = l->segmentzahl < GESETZ_MAX_ABSCHNITTE ? l->segmentzahl : GESETZ_MAX_ABSCHNITTE;
  const Gesetzabschnitt* s = nullptr;
  // Takes the first segment whose upper bound reaches the strain, which relies on ascending
  // bounds. With bounds -2, 0 and 5, a strain of exactly 0 belongs to the second segment.
  for (int i = 0; i < n && !s; ++i)
    if (l->segmente[i].eps_bis >= dehnung) s = &l->segmente[i];
  if (!s) return 1;  // beyond the last bound: nothing written
  double sigma, et;
  Calc_Abschnitt_Spannung(s, dehnung, &sigma, &et);
  if (spannung) *spannung = sigma * faktor;
  if (tangente) *tangente = et * faktor;
  return 1;
}

int Calc_Sicherheitsbeiwert(Querschnitt* qs, const Dehnungsebene* ebene, double gegeben, double* out,
                            Dehnungsextreme* extreme) {
  if (!qs || !ebene) {
    if (out) *out = gegeben;
    return 0;
  }
  // With a given factor the strain extremes are computed just for a caller who asks for them.
  if (gegeben > 0.0) {
    if (out) *out = gegeben;
    return extreme ? Calc_Querschnitt_Dehnungsextreme(qs, ebene, extreme) : 1;
  }
  Dehnungsextreme eigen;
  Dehnungsextreme* x = extreme ? extreme : &eigen;
  const int ok = Calc_Querschnitt_Dehnungsextreme(qs, ebene, x);
  const double b = x->stahl_max * 0.11666666666666665;  // 7/60: 0.35 at 3 per mille
  // A largest steel strain of 1.5 gives b = 0.175 and a factor of 1.925; above 3 it stays at 1.75,
  // and for negative strain at 2.1.
  if (out) *out = b > 0.35 ? 1.75 : (b < 0.0 ? 2.1 : 2.1 - b);
  return ok;
}
