// Slopes steeper than the friction angle (see boeschungen.h).
#include "stelvo/app/boeschungen.h"

#include <cmath>
#include <cstdio>

#include "platform/runtime/angles.h"
#include "stelvo/wall/gr_dat01.h"

namespace {

// Compares the slope of each berm and the slope d12 at the end of the ground with the friction
// angle of the top soil layer. Bermen_Von reduces the project's berms to width and rise, and
// Boeschung_Winkel turns these into degrees. Boeschung_Zu_Steil then decides for both results, the
// bit mask and the text lines, so the two judge a slope alike.
std::vector<Boeschung> Bermen_Von(const WSM_Projekt& p) {
  std::vector<Boeschung> out;
  for (int i = 0; p.Bermen && i < p.Anzahl_Bermen; ++i)
    out.push_back({p.Bermen[i].Boeschungsbreite, p.Bermen[i].Boeschungshoehe});
  return out;
}

}  // namespace

double Boeschung_Winkel(const Boeschung& b) { return Rad_To_Deg(std::atan2(b.hoehe, b.breite)); }

int Boeschung_Zu_Steil(double beta, double phi) {
  // The negated test also catches a phi that is not a number.
  if (!(phi > 0.0) || !std::isfinite(beta)) return 0;
  // With phi 30, an angle of 30.004 compares 3000 with 3000 and passes, while 30.006 gives 3001
  // and counts as too steep.
  if (std::round(beta * 100.0) > std::round(phi * 100.0)) return 1;
  if (std::round(beta * 100.0) < -std::round(phi * 100.0)) return -1;
  return 0;
}

int Boeschung_Fehler_Bits(const std::vector<Boeschung>& bermen, double d12, double phi) {
  int bits = 0;
  for (const Boeschung& b : bermen) {
    const int s = Boeschung_Zu_Steil(Boeschung_Winkel(b), phi);
    if (s > 0) bits |= 1 << 2;
    if (s < 0) bits |= 1 << 1;
  }
  const int s = Boeschung_Zu_Steil(d12, phi);
  if (s > 0) bits |= 1 << 6;
  if (s < 0) bits |= 1 << 5;
  return bits;
}

double Boeschung_Phi(const WSM_Projekt& p) {
  return p.Bodenschichten && p.Anzahl_Bodenschichten > 0 ? p.Bodenschichten[0].Phi : -1.0;
}

std::vector<std::string> Boeschung_Fehler(const WSM_Projekt& p) {
  std::vector<std::string> out;
  const double phi = Boeschung_Phi(p);
  char text[300];
  const std::vector<Boeschung> bermen = Bermen_Von(p);
  for (size_t i = 0; i < bermen.size(); ++i) {
    const double beta = Boeschung_Winkel(bermen[i]);
    if (Boeschung_Zu_Steil(beta, phi) == 0) continue;
    std::snprintf(text, sizeof text,
                  "Böschung der Berme %zu: Neigung %.2f° ist steiler als der Reibungswinkel %.2f° der obersten "
                  "Bodenschicht",
                  i + 1, std::fabs(beta), phi);
    out.emplace_back(text);
  }
  const double d12 = p.Geometrie.d12;
  if (Boeschung_Zu_Steil(d12, phi) != 0) {
    std::snprintf(text, sizeof text,
                  "Böschung am Geländeabschluss: d12 = %.2f° ist steiler als der Reibungswinkel %.2f° der obersten "
                  "Bodenschicht",
                  std::fabs(d12), phi);
    out.emplace_back(text);
  }
  // The closing sentence follows only after a finding, so callers can take an empty list as no
  // error.
  if (!out.empty()) out.emplace_back("Eine so steile Böschung steht nicht: es gibt keinen endlichen Gleitkeil.");
  return out;
}
