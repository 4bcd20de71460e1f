// Net water pressure between two water levels.
#include "stelvo/boden/erddruck_wasser.h"

#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"

namespace {

}  // namespace

// Walks the layers from the top of the profile down, clips each to the range from z_kopf to z_fuss
// and turns the wetted part into sections of linear pressure. Positive values act from the earth
// side, negative ones from the air side.
int Calc_Wasserueberdruck(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, double z_e,
                          double z_l, double g_e, double g_l, Erddruck_Abschnitt **abschnitte) {
  const int schichten = profil->anzahl_schichten > 0 ? profil->anzahl_schichten : 0;
  const int platz = schichten + 10;
  *abschnitte = static_cast<Erddruck_Abschnitt *>(
      Alloc_Block(*abschnitte, static_cast<int>(sizeof(Erddruck_Abschnitt)) * platz, 0));
  Erddruck_Abschnitt *A = *abschnitte;
  Init_Erddruck_Abschnitte(platz, A);

  // Upper level z_u with the slope s1 down to the lower level z_t, slope s2
  // below it; on equal levels the earth side counts as the upper one.
  const bool erde_oben = z_e <= z_l;
  const double z_u = erde_oben ? z_e : z_l;
  const double z_t = erde_oben ? z_l : z_e;
  const double s1 = erde_oben ? g_e : -g_l;
  const double s2 = g_e - g_l;
  // Net pressure at the lower level, where both slopes meet. With z_e = 2, z_l = 5 and both unit
  // weights 10, s1 is 10, s2 is 0 and p_t is 30, constant below; with the levels swapped p_t is
  // -30.
  const double p_t = (z_t - z_u) * s1;

  int n = 0;
  auto abschnitt = [&](double oben, double unten, double w_oben, double w_unten) {
    if (n >= platz) return;  // at most two sections per layer piece fit
    A[n].z_oben = oben;
    A[n].z_unten = unten;
    A[n].e_w_oben = w_oben;
    A[n].e_w_unten = w_unten;
    ++n;
  };

  double z = profil->z_oben;
  for (int k = 0; k < schichten; ++k) {
    double t = z, b = z + profil->schichten[k].dicke;
    // Advanced before the skips, so layers above the wall head still count towards the depth.
    z = b;
    if (Round_To_Decimals(b - vorgaben->z_kopf, 5) <= 0.0) continue;
    if (Round_To_Decimals(t - vorgaben->z_fuss, 5) >= 0.0) break;
    if (t < vorgaben->z_kopf) t = vorgaben->z_kopf;
    const bool letzte = Round_To_Decimals(b - vorgaben->z_fuss, 5) >= 0.0;
    if (letzte) b = vorgaben->z_fuss;
    // Pieces wholly above the upper level carry no pressure and give no section.
    if (Round_To_Decimals(b - z_u, 5) > 0.0) {
      const double t1 = t > z_u ? t : z_u;
      if (Round_To_Decimals(b - z_t, 5) <= 0.0) {
        abschnitt(t1, b, (t1 - z_u) * s1, (b - z_u) * s1);
      } else if (Round_To_Decimals(t1 - z_t, 5) >= 0.0) {
        const double oben = (t1 - z_t) * s2 + p_t;
        abschnitt(t1, b, oben, (b - t1) * s2 + oben);
      } else {
        // The piece straddles the lower level; cutting it there keeps each section linear.
        abschnitt(t1, z_t, (t1 - z_u) * s1, p_t);
        abschnitt(z_t, b, p_t, (b - z_t) * s2 + p_t);
      }
    }
    if (letzte) break;
  }

  if (n == 0) {
    Free_And_Null(abschnitte);
    return 0;
  }
  // Runs before the array is shrunk, because A is not renewed afterwards.
  for (int i = 0; i < n; ++i)
    A[i].z_resultierende = Calc_Trapez_Schwerpunkt(A[i].z_oben, A[i].z_unten, A[i].e_w_oben, A[i].e_w_unten);
  *abschnitte = static_cast<Erddruck_Abschnitt *>(
      Alloc_Block(*abschnitte, static_cast<int>(sizeof(Erddruck_Abschnitt)) * n, 0));
  // A factor that rounds to 0.00, such as 0.004, leaves the pressures unscaled.
  if (Round_To_Decimals(vorgaben->faktor, 2) > 0.0) Scale_Erddruck_Abschnitte(n, *abschnitte, vorgaben->faktor, -1.0);
  return n;
}
