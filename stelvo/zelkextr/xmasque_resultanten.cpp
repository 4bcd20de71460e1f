// Stress resultants and tangent of a cross section (see xmasque_resultanten.h).
#include "stelvo/zelkextr/xmasque_resultanten.h"

#include <cmath>

#include "stelvo/zelkextr/xmasque_integration.h"
#include "stelvo/zelkextr/xmasque_prepare.h"

namespace {

// Integrates stresses over all groups of a section for one strain plane and yields N, My, Mz and T
// with their derivatives by the plane's parameters. The section is first turned so that the strain
// gradient lies along yT; a group with its own pre-strain may be turned further, and its share is
// turned back before it is added. The finished sums are turned back to the section's axes and then
// weighted. The section and its lines serve as working storage during this, so their reference
// system, node coordinates and working planes change, and one section cannot be evaluated from two
// threads at once.
constexpr double WINKEL_SCHWELLE = 1e-10;
// D[p][r] is the derivative of resultant r by plane parameter p; these constants index it
// throughout.
enum { E0 = 0, KY = 1, KZ = 2, TP = 3 };  // rows: the plane parameters
enum { RN = 0, RMY = 1, RMZ = 2, RT = 3 };  // columns: the resultants

// Lets the resultants be indexed by RN to RT, which requires N, My, Mz and T to lie one after
// another as doubles in exactly this order.
double* Werte(Querschnitt_Schnittgroessen& r) { return &r.N; }

// Turns the pair (a, b) as (My, Mz) back by the angle with cosine c and sine s.
void Paar(double& a, double& b, double c, double s) {
  // Both results are formed before a is overwritten, since y still needs the old a.
  const double x = a * c - b * s, y = b * c + a * s;
  a = x;
  b = y;
}

// The strain plane is not an argument: it travels in the line's arbeitsebene, which has to be set
// before the call.
int Integrieren(const Querschnittsgruppe* g, const Spannungsdehnungslinie* gesetz, double f,
                Querschnitt_Tangente* out, unsigned mask) {
  switch (g->art) {
    case Punktgruppe:
      return Integrate_Punktgruppe(nullptr, gesetz, g->glieder, f, out, mask);
    case Flaeche:
      return Integrate_Flaeche(nullptr, gesetz, g->glieder, f, out, mask);
    case Kreis:
      return Integrate_Kreis(gesetz, g->mittelpunkt, g->radius, f, out, mask);
    case Liniengruppe:
      return Integrate_Liniengruppe(gesetz, g->glieder, f, out, mask);
    default:
      return 0;
  }
}

// The fourth resultant and its derivatives from the first three, for the
// group's pre-strain plane g = c0 + cy*v + cz*w in the system of the integration.
void Vierte_Komponente(Querschnitt_Tangente* t, const Vordehnungsebene& g, unsigned mask) {
  // T is the sum of stress times g, expressed through the other resultants. For N = 10 at y = 2, z
  // = 3 with g = 1 + 0.5y + 2z = 8, My = 30 and Mz = -20 give 10 + 60 + 10 = 80.
  if (mask & INTEGRATION_RESULTANTEN) t->R.T = g.eps0 * t->R.N + g.kz * t->R.My - g.ky * t->R.Mz;
  if (!(mask & INTEGRATION_ABLEITUNGEN)) return;
  for (int p = E0; p <= KZ; ++p) t->D[p][RT] = g.eps0 * t->D[p][RN] + g.kz * t->D[p][RMY] - g.ky * t->D[p][RMZ];
  // The row for t reuses the T column just filled, so the order matters. The signs are those of a
  // strain that falls by t times g; Mz gets the opposite one because it carries -y.
  t->D[TP][RN] = -t->D[E0][RT];
  t->D[TP][RMY] = -t->D[KZ][RT];
  t->D[TP][RMZ] = t->D[KY][RT];
  t->D[TP][RT] = -(g.eps0 * t->D[E0][RT] + g.ky * t->D[KY][RT] + g.kz * t->D[KZ][RT]);
}

// The per-group procedure: integrates the group with the line under its
// effective plane and adds what the mask asks for to the sums.
int Gruppe_Beitrag(Querschnitt* qs, Spannungsdehnungslinie* linie, const Dehnungsebene& ebene, double drehung,
                   Querschnittsgruppe* g, double f, Querschnitt_Tangente* summe, unsigned mask) {
  if (g->art < Punktgruppe || g->art > Liniengruppe) return 0;
  Gruppen_Ebene ge;
  Gruppen_Ebene_Bilden(qs, linie, g, ebene, drehung, true, &ge);
  // The angle is 0 because the section now lies along the gradient, and t is 0 because its effect
  // is already in eps0 and kappa.
  linie->arbeitsebene = Dehnungsebene{0.0, ge.eps0, ge.kappa, 0.0};
  Querschnitt_Tangente lokal{};
  Integrieren(g, linie, f, &lokal, mask);
  // Must come before turning back, as ge.g is expressed in the turned system of the integration.
  if (ge.gruppe) Vierte_Komponente(&lokal, ge.g, mask);
  if (ge.gedreht) {
    Tangente_Zurueckdrehen(&lokal, ge.winkel, true);
    // The next group expects the section in the system of the plane again.
    Gruppen_Ebene_Zurueck(qs, ge);
  }
  if (mask & INTEGRATION_RESULTANTEN) Add_Schnittgroessen(&summe->R, &lokal.R, &summe->R);
  if (mask & INTEGRATION_ABLEITUNGEN)
    for (int p = 0; p < 4; ++p)
      for (int r = 0; r < 4; ++r) summe->D[p][r] += lokal.D[p][r];
  return 1;
}

// Multiplies by the component weights when they are on. A row whose conjugate
// weight is 0 keeps 1e-6 on its diagonal so that the system stays regular and
// that parameter does not move.
void Gewichte_Anwenden(Querschnitt_Tangente* t) {
  const Querschnitt_Schnittgroessen* gw = Get_Komponenten_Gewichte(nullptr);
  if (!gw) return;
  const double w[4] = {gw->N, gw->My, gw->Mz, gw->T};
  constexpr int konjugiert[4] = {RN, RMZ, RMY, RT};  // e0-N, ky-Mz, kz-My, t-T
  double* R = Werte(t->R);
  for (int r = 0; r < 4; ++r) R[r] *= w[r];
  for (int p = 0; p < 4; ++p) {
    const double wp = w[konjugiert[p]];
    // A weight acts on the column of its resultant and on the row of the conjugate parameter,
    // which keeps the matrix pattern symmetric. A weight of 0 for My clears column RMY and row KZ,
    // and then D[KZ][RMY] becomes 1e-6.
    for (int r = 0; r < 4; ++r) t->D[p][r] *= w[r] * wp;
    if (wp == 0.0) t->D[p][konjugiert[p]] = 1e-6;
  }
}

// Both section operations: the sums of all groups in the system of the plane.
int Querschnitt_Summen(Querschnitt* qs, const Dehnungsebene& ebene, double x, Querschnitt_Tangente* summe,
                       unsigned mask) {
  const Bezugssystem vorher = qs->bezugssystem;
  // After this turn the gradient runs along yT, so the integration needs just eps0 and kappa.
  if (ebene.alpha != 0.0) Set_Bezugssystem(qs, vorher.y0, vorher.z0, vorher.alpha + ebene.alpha, 0);
  Prepare_Querschnitt(qs, 0);
  int ok = 1;
  for (int i = 0; i < Ptr_Array_Count(qs->gruppen); ++i) {
    auto* g = static_cast<Querschnittsgruppe*>(qs->gruppen->items[i]);
    Spannungsdehnungslinie* m = g ? g->werkstoff : nullptr;
    if (!m) continue;
    const double f = Gruppen_Faktor(g, x);
    // A factor of 0 skips the integration and is no failure; a group that fails does not get its
    // reference line evaluated either.
    if (f != 0.0 && !Gruppe_Beitrag(qs, m, ebene, ebene.alpha, g, f, summe, mask)) {
      ok = 0;
      continue;
    }
    // The reference line is integrated over the same group with its own factor: bezugsfaktor -1
    // and f = 2 subtract its contribution twice. A line that refers to itself is not counted
    // again.
    const double fb = m->bezugsfaktor * f;
    if (m->bezug && m->bezug != m && fb != 0.0 &&
        !Gruppe_Beitrag(qs, m->bezug, ebene, ebene.alpha, g, fb, summe, mask))
      ok = 0;
  }
  if (ebene.alpha != 0.0) {
    Tangente_Zurueckdrehen(summe, ebene.alpha, qs->optionen.flags & GESETZ_GRUPPEN_VORDEHNUNG);
    // Stores the old system without moving the nodes back; yT and zT follow at the next
    // Prepare_Querschnitt.
    Set_Bezugssystem_From(qs, &vorher, 0);
  }
  // Comes after turning back, because the weights belong to the section's own axes and not to
  // those of the plane.
  Gewichte_Anwenden(summe);
  return ok;
}

}  // namespace

double Gruppen_Faktor(const Querschnittsgruppe* g, double bewehrungsfaktor) {
  if (!g) return 0.0;
  // The reinforcement factor scales variable groups with a line of type 2. With faktor 4 and a
  // factor of 1.5 such a group counts 6, any other group 4.
  const bool variabel = g->variabel.variabel && Linie_Typ(g->werkstoff) == 2;
  return g->variabel.faktor * (variabel ? bewehrungsfaktor : 1.0);
}

// Turns the moments, then the moment columns of each row and the curvature rows of each column, so
// the matrix is turned from both sides. With mit_t false, row TP and column RT stay as they are;
// R.T does not depend on the axes.
void Tangente_Zurueckdrehen(Querschnitt_Tangente* t, double winkel, bool mit_t) {
  const double c = std::cos(winkel), s = std::sin(winkel);
  Paar(t->R.My, t->R.Mz, c, s);
  for (int p = E0; p <= TP; ++p)
    if (p != TP || mit_t) Paar(t->D[p][RMY], t->D[p][RMZ], c, s);
  for (int r = RN; r <= RT; ++r)
    if (r != RT || mit_t) Paar(t->D[KY][r], t->D[KZ][r], c, s);
}

// Combines the section's plane with the pre-strains of line and group into one plane, and turns
// the section if the combined gradient points elsewhere. The angle of the incoming plane is not
// read: its kappa is taken along the current yT. A call that sets gedreht needs a matching
// Gruppen_Ebene_Zurueck.
void Gruppen_Ebene_Bilden(Querschnitt* qs, const Spannungsdehnungslinie* linie, const Querschnittsgruppe* g,
                          const Dehnungsebene& ebene, double drehung, bool mit_linie, Gruppen_Ebene* out) {
  Gruppen_Ebene& ge = *out;
  ge = Gruppen_Ebene{ebene.eps0, ebene.kappa, 0.0, false, false, Vordehnungsebene{}, qs->bezugssystem};
  const bool mit_vordehnung =
      mit_linie && linie && (linie->vordehnung.eps0 != 0.0 || linie->vordehnung.kappa != 0.0);
  const Bezugssystem& bz = qs->bezugssystem;
  ge.gruppe = (qs->optionen.flags & GESETZ_GRUPPEN_VORDEHNUNG) && g && Is_Vordehnung_Aktiv(&g->vordehnung);
  if (ge.gruppe) Transform_Vordehnungsebene(&g->vordehnung, bz.y0, bz.z0, bz.alpha, &ge.g);
  // A plane without pre-strains whose gradient already lies along yT is used as it is.
  if (!mit_vordehnung && !ge.gruppe && ebene.kappa >= 0.0) return;

  Dehnungsebene e{0.0, ebene.eps0, ebene.kappa, 0.0};
  if (mit_vordehnung) {
    const double s = Get_Vordehnungs_Skalierung();
    const Linien_Vordehnung& v = linie->vordehnung;
    // The line's angle refers to the axes before the turn by drehung: 30 degrees with a turn of 20
    // leaves 10 in the current system.
    const Dehnungsebene teil{v.alpha - drehung, s * v.eps0, s * v.kappa, 0.0};
    Add_Dehnungsebenen(&e, &teil, &e);
  }
  // With t = 0 the group's plane adds no strain, but ge.gruppe stays set so that T is still
  // computed.
  if (ge.gruppe && ebene.t != 0.0) {
    Dehnungsebene teil;
    Vordehnung_To_Dehnungsebene(&ge.g, ebene.t, &teil);
    Add_Dehnungsebenen(&e, &teil, &e);
  }
  ge.eps0 = e.eps0;
  ge.kappa = e.kappa;
  // Without a gradient there is no direction to turn to, and angles within rounding noise are not
  // worth moving all nodes.
  if (e.kappa != 0.0 && std::fabs(e.alpha) > WINKEL_SCHWELLE) {
    Set_Bezugssystem(qs, bz.y0, bz.z0, bz.alpha + e.alpha, 0);
    Prepare_Querschnitt(qs, 0);
    // The origin stays the same, so the group's plane is turned without a shift.
    Transform_Vordehnungsebene(&ge.g, 0.0, 0.0, e.alpha, &ge.g);
    ge.gedreht = true;
    ge.winkel = e.alpha;
  }
}

// Also moves the nodes back, so the caller can integrate at once; without a turn there is nothing
// to undo.
void Gruppen_Ebene_Zurueck(Querschnitt* qs, const Gruppen_Ebene& ge) {
  if (!ge.gedreht) return;
  Set_Bezugssystem_From(qs, &ge.vorher, 0);
  Prepare_Querschnitt(qs, 0);
}

int Calc_Querschnitt_Tangente(Querschnitt* qs, const Dehnungsebene* ebene, double bewehrungsfaktor,
                              Querschnitt_Tangente* out) {
  if (!out) return 0;
  *out = Querschnitt_Tangente{};
  if (!qs || !ebene) return 0;
  return Querschnitt_Summen(qs, *ebene, bewehrungsfaktor, out, 0xff);
}

int Calc_Querschnitt_Schnittgroessen(Querschnitt* qs, const Dehnungsebene* ebene, double bewehrungsfaktor,
                                     Querschnitt_Schnittgroessen* out) {
  if (!out) return 0;
  Querschnitt_Tangente summe{};
  // On null input the sums stay zero, so the target is overwritten with zeros and the result is 0.
  int ok = qs && ebene ? Querschnitt_Summen(qs, *ebene, bewehrungsfaktor, &summe, INTEGRATION_RESULTANTEN) : 0;
  *out = summe.R;
  return ok;
}

// Adds to the target without clearing it, so the caller must initialise it. No component weights
// or reference line are applied, and the section has to be prepared beforehand. A null plane means
// zero strain, leaving just the line's pre-strain.
int Integrate_Gruppe_Material(Querschnitt* qs, Spannungsdehnungslinie* linie, const Dehnungsebene* ebene,
                              Querschnittsgruppe* g, double faktor, Querschnitt_Tangente* out, unsigned mask) {
  if (!qs || !linie || !g || !out) return 0;
  if (faktor == 0.0) return 1;
  const Dehnungsebene null{};
  return Gruppe_Beitrag(qs, linie, ebene ? *ebene : null, 0.0, g, faktor, out, mask);
}
