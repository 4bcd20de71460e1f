// Benchmark of the example wall under a growing number of area loads: for
// each count the loads are added behind the wall (earth side, persistent
// situation, 5, 6, 7 ... kN/m2), then the external stability, the internal
// stability with the frame-analysis engine and their lists are computed as
// "Ergebnisse drucken" computes them. Prints per count the time of each
// step (wall clock), the combinations of every check (and the checks a
// limit left out), the load pictures and member loads of the engine input,
// and the pages of both lists.
//
//   build/bin/flaechenlasten_bench [counts ..., default 1 3 5 7 10]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/programm_umgebung.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/core/prefix.h"
#include "stelvo/frame/aeussere_liste.h"
#include "stelvo/frame/engine_eingabe.h"
#include "stelvo/frame/innere_liste.h"
#include "stelvo/frame/nachweis_details.h"
#include "stelvo/frame/rahmen_lauf.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/wall/erddruck_innen.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/nachweis_eintraege.h"

namespace {

double Uhr() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string Lesen(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The load pictures and the member loads of the engine input: LOADCASES'
// count and the sum of the record counts heading the load-picture
// sub-blocks.
void Engine_Zaehlen(const std::string& prefix, long* bilder, long* lasten) {
  *bilder = *lasten = -1;
  std::istringstream in(Lesen(prefix + ".EIN"));
  std::string zeile;
  bool lastbilder = false;
  while (std::getline(in, zeile)) {
    if (zeile == "LOADPICTURES") {
      lastbilder = true;
      *lasten = 0;
    } else if (lastbilder && zeile.find(" / ") != std::string::npos) {
      *lasten += std::atol(zeile.c_str());
      if (zeile.find("St\xFCtzensenkungen") != std::string::npos) lastbilder = false;
    } else if (zeile == "LOADCASES" && std::getline(in, zeile)) {
      *bilder = std::atol(zeile.c_str());
    }
  }
}

void Lasten_Setzen(WSM_Projekt* p, int n) {
  p->Anzahl_Flaechenlasten = Resize_Flaechenlasten(n, &p->Flaechenlasten);
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i) {
    WSM_Flaechenlast& l = p->Flaechenlasten[i];
    Init_Flaechenlast(&l);
    l.q = 5.0 + i;
    l.ya = 50.0 * i;
  }
}

void Kombinationen_Zeigen(const WSM_Projekt* p) {
  std::string aussen, innen, ausgelassen;
  char text[96];
  for (const Nachweis_Eintrag& e : p->Nachweise) {
    if (e.typ == 0) continue;
    std::snprintf(text, sizeof text, " %d:%d", static_cast<int>(e.typ), static_cast<int>(e.anzahl));
    aussen += text;
    if (e.ueber_grenze) ausgelassen += " " + std::to_string(e.typ);
  }
  for (const Bemessung_Eintrag& b : p->Bemessung) {
    if (b.code == 0) continue;
    std::snprintf(text, sizeof text, " %d:%d", static_cast<int>(b.code), static_cast<int>(b.anzahl));
    innen += text;
    if (b.ueber_grenze) ausgelassen += " " + std::to_string(b.code);
  }
  std::printf("  Kombinationen je Nachweis (Typ:Anzahl): aeussere%s; innere%s\n", aussen.c_str(), innen.c_str());
  if (!ausgelassen.empty()) std::printf("  durch eine Grenze ausgelassen:%s\n", ausgelassen.c_str());
}

bool Messen(int n, const std::string& ordner) {
  const std::string prefix = ordner + "/WAND" + std::to_string(n);
  WSM_Projekt* p = bench::Beispielwand(prefix);
  if (!p) return false;
  Lasten_Setzen(p, n);
  std::printf("%d Flaechenlasten:\n", n);

  const double t0 = Uhr();
  Oli_Init_Headings(3, 2, 1);
  Calc_Erddruck_Lastfaelle_Standsicherheit(p, &p->Erddruck_Lastfaelle_Aussen, 0);
  Init_Fundament_Daten(p, p->Grundbaunorm);
  const bool modell = Run_Frame_Analysis(p, 0, p->Grundbaunorm) == RAHMEN_OK;
  const double t1 = Uhr();
  Kombinationen_Zeigen(p);
  const bool aeussere = modell && Write_External_Stability_List(p, 1) == 0;
  Free_Erddruck_Lastfaelle(&p->Erddruck_Lastfaelle_Aussen);
  const double t2 = Uhr();

  Reset_Bemessung_Eintraege(p);
  const int lauf = Run_Frame_Analysis(p, 1, p->Grundbaunorm);
  const double t3 = Uhr();
  bool innere = false;
  if (lauf == RAHMEN_OK) {
    Calc_Erddruck_Lastfaelle_Bemessung(p, &p->Erddruck_Lastfaelle_Innen);
    innere = Write_Internal_Stability_List(p, nullptr, 0) == 0;
  }
  const double t4 = Uhr();
  long bilder = 0, lasten = 0;
  Engine_Zaehlen(prefix, &bilder, &lasten);
  if (lauf == RAHMEN_KEINE_EINGABE)
    std::printf("  Rahmenberechnung abgelehnt: %s\n", Frame_Engine_Input_Error());
  else
    std::printf("  Lastbilder %ld, Stablasten %ld\n", bilder, lasten);
  std::printf("  Zeit: Modell %.2f s, aeussere Liste %.2f s, Rahmen %.2f s, innere Liste %.2f s, zusammen %.2f s\n",
              t1 - t0, t2 - t1, t3 - t2, t4 - t3, t4 - t0);
  std::printf("  Seiten: aeussere %zu%s, innere %zu%s\n", bench::Seiten(prefix, "_ash.oli"), aeussere ? "" : " (fehlt)",
              bench::Seiten(prefix, "_ISH.OLI"), innere ? "" : " (fehlt)");
  Free_Erddruck_Lastfaelle(&p->Erddruck_Lastfaelle_Innen);
  Reset_Bemessung_Eintraege(p);
  Free_Projekt(p);
  delete p;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> anzahlen;
  for (int i = 1; i < argc; ++i) {
    char* ende = nullptr;
    const long n = std::strtol(argv[i], &ende, 10);
    if (*ende || n < 0 || n > 1000) {
      std::fprintf(stderr, "Aufruf: %s [Anzahl der Flaechenlasten 0 ... 1000] ...\n", argv[0]);
      return 2;
    }
    anzahlen.push_back(static_cast<int>(n));
  }
  if (anzahlen.empty()) anzahlen = {1, 3, 5, 7, 10};

  const bench::Programm_Umgebung umgebung("flaechenlasten_bench");
  if (umgebung.ordner.empty()) return 1;
  bool ok = true;
  for (int n : anzahlen) ok = Messen(n, umgebung.ordner) && ok;
  return ok ? 0 : 1;
}
