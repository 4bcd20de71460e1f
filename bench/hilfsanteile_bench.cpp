// Benchmark of the search for the worst arrangement of the helping parts:
// the example wall with six variable loads on the stem, once with their
// vertical parts only (6 parts per combination) and once with vertical and
// horizontal parts (12), the same combinations in both. Prints per wall the
// CPU time of the external stability (loads, checks and list, as "Ergebnisse
// drucken" computes them) and the pages of its list, and at the end the
// ratio of the two times; the search keeps the 12-part wall within a few
// times the 6-part one (every arrangement tried took about 46 times).
//
//   build/bin/hilfsanteile_bench
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "bench/programm_umgebung.h"
#include "stelvo/core/prefix.h"
#include "stelvo/frame/aeussere_liste.h"
#include "stelvo/frame/nachweis_details.h"
#include "stelvo/frame/rahmen_lauf.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/nachweis_eintraege.h"

namespace {

constexpr int LASTEN = 6;

double Cpu() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Six loads on the stem, downwards and upwards, at growing depths; with
// `horizontal` each also pushes towards the soil or the air side.
void Lasten_Setzen(WSM_Projekt* p, bool horizontal) {
  p->Anzahl_Flaechenlasten = 0;
  p->Anzahl_Linienlasten = Resize_Linienlasten(LASTEN, &p->Linienlasten);
  for (int i = 0; i < LASTEN; ++i) {
    WSM_Linienlast& l = p->Linienlasten[i];
    Init_Linienlast(&l);
    std::snprintf(l.Name, LAST_NAME, "Kopf %d", i + 1);
    l.Pz = (i % 3 == 1 ? -1.0 : 1.0) * (20.0 + 7.0 * i);
    l.Py = horizontal ? (i % 2 ? 1.0 : -1.0) * (6.0 + 2.0 * i) : 0.0;
    l.z = 40.0 * i;
  }
}

// The CPU seconds of the wall's external stability, or a negative value.
double Messen(bool horizontal, const std::string& ordner) {
  const int teile = horizontal ? 2 * LASTEN : LASTEN;
  const std::string prefix = ordner + "/WAND" + std::to_string(teile);
  WSM_Projekt* p = bench::Beispielwand(prefix);
  if (!p) return -1.0;
  Lasten_Setzen(p, horizontal);

  Oli_Init_Headings(3, 2, 1);
  Calc_Erddruck_Lastfaelle_Standsicherheit(p, &p->Erddruck_Lastfaelle_Aussen, 0);
  Init_Fundament_Daten(p, p->Grundbaunorm);
  const bool modell = Run_Frame_Analysis(p, 0, p->Grundbaunorm) == RAHMEN_OK;
  int kombinationen = 0;
  for (const Nachweis_Eintrag& e : p->Nachweise) kombinationen += e.typ ? e.anzahl : 0;
  const double t0 = Cpu();
  const bool liste = modell && Write_External_Stability_List(p, 1) == 0;
  const double t = Cpu() - t0;
  std::printf("%2d Teile: %d Kombinationen, aeussere Standsicherheit %.2f s CPU, %zu Seiten%s\n", teile,
              kombinationen, t, bench::Seiten(prefix, "_ash.oli"), liste ? "" : " (Liste fehlt)");
  Free_Erddruck_Lastfaelle(&p->Erddruck_Lastfaelle_Aussen);
  Reset_Bemessung_Eintraege(p);
  Free_Projekt(p);
  delete p;
  return liste ? t : -1.0;
}

}  // namespace

int main() {
  double sechs = -1.0, zwoelf = -1.0;
  {
    const bench::Programm_Umgebung umgebung("hilfsanteile_bench");
    if (umgebung.ordner.empty()) return 1;
    sechs = Messen(false, umgebung.ordner);
    zwoelf = Messen(true, umgebung.ordner);
  }
  if (sechs <= 0.0 || zwoelf < 0.0) return 1;
  std::printf("12 Teile / 6 Teile: %.1f\n", zwoelf / sechs);
  return 0;
}
