// Benchmark of the slip-circle evaluation: the 27,000 circles of the
// homogeneous slope's grid, then the example wall's own search as the
// external-stability list runs it. Prints circles per second and the
// governing circle of each; times are the thread's processor time. The
// slope's grid is then evaluated on the threads a search of it takes, timed
// by the wall clock and by the processor time of all threads.
//
//   build/bin/gleitkreis_bench [seconds per part, default 2] [boeschung|beispielwand] [threads]
//
// threads: the thread count of the parallel part (1 to 64); by default the
// count a search of the grid takes on this machine.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <string>
#include <vector>

#include "bench/gleitkreis_beispielwand.h"
#include "bench/gleitkreis_boeschung.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/gleitkreis_parallel.h"
#include "stelvo/wall/gleitkreis_suche.h"

namespace {

// Processor time of this thread: on a busy machine it counts only the time
// the benchmark ran.
double Rechenzeit() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + 1e-9 * t.tv_nsec;
}

double Prozesszeit() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + 1e-9 * t.tv_nsec;
}

double Wanduhr() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + 1e-9 * t.tv_nsec;
}

void Boeschung_Messen(double dauer) {
  gleitkreis_bench::Boeschung b;
  const gleitkreis_bench::Raster& g = gleitkreis_bench::RASTER;
  double y = 0, z = 0, r = 0, bester = GLEITKREIS_NICHT_SINNVOLL;
  long kreise = 0;
  const double t0 = Rechenzeit();
  do {
    bester = GLEITKREIS_NICHT_SINNVOLL;
    gleitkreis_bench::Auswerten(&b.lauf, 0, g, [&](long, double yk, double zk, double rk, double w) {
      if (w < bester) bester = w, y = yk, z = zk, r = rk;
    });
    kreise += g.Anzahl();
  } while (Rechenzeit() - t0 < dauer);
  const double s = Rechenzeit() - t0;
  std::printf("Boeschung: %ld Kreise in %.3f s Rechenzeit: %.0f Kreise/s\n", kreise, s, kreise / s);
  std::printf("  massgebend: y = %.4f  z = %.4f  r = %.4f  eta = %.6f\n", y, z, r, bester);
}

// The same grid on the threads a search of it takes: circles per second of
// the wall clock and per second of processor time of all threads.
void Boeschung_Parallel_Messen(double dauer) {
  gleitkreis_bench::Boeschung b;
  const gleitkreis_bench::Raster& g = gleitkreis_bench::RASTER;
  const int faeden = Gleitkreis_Faeden(g.Anzahl(), static_cast<long>(g.n) * g.n);
  std::vector<double> werte(static_cast<size_t>(g.Anzahl()));
  long kreise = 0;
  const double t0 = Wanduhr(), c0 = Prozesszeit();
  do {
    gleitkreis_bench::Auswerten_Parallel(&b.lauf, 0, g, faeden,
                                         [&](long k, double, double, double, double w) { werte[k] = w; });
    kreise += g.Anzahl();
  } while (Wanduhr() - t0 < dauer);
  const double s = Wanduhr() - t0, c = Prozesszeit() - c0;
  const size_t k = std::min_element(werte.begin(), werte.end()) - werte.begin();
  std::printf("Boeschung auf %d Faeden: %ld Kreise in %.3f s: %.0f Kreise/s, %.0f Kreise/s je Kern Rechenzeit\n",
              faeden, kreise, s, kreise / s, kreise / c);
  std::printf("  massgebend: Kreis %zu  eta = %.6f\n", k, werte[k]);
}

// The number after `marke` at or after `ab` in the list, NaN when missing;
// ab moves past it.
double Zahl_Nach(const std::string& liste, const char* marke, size_t* ab) {
  const size_t at = liste.find(marke, *ab);
  if (at == std::string::npos) return std::strtod("nan", nullptr);
  *ab = at + std::strlen(marke);
  return std::strtod(liste.c_str() + *ab, nullptr);
}

// The example wall's own search, as its external-stability list runs it,
// listed in detail so that the governing circle can be read from the list.
bool Beispielwand_Messen(double dauer, const std::string& ordner) {
  WSM_Projekt* p = gleitkreis_bench::Beispielwand_Laden(ZK_SOURCE_DIR, ordner + "/WAND1", true);
  if (!p) {
    std::fprintf(stderr, "%s/examples/WAND1_00.INP kann nicht gelesen werden\n", ZK_SOURCE_DIR);
    return false;
  }
  WSM_Gleitkreis_Lauf& l = p->Gleitkreis_Lauf;
  // Every centre and combination takes one circle, the governing circle of
  // each combination one more.
  const long je_suche = (static_cast<long>(l.raster_ny) * l.raster_nz + 1) * l.anzahl_kombinationen;
  long suchen = 0;
  std::string text;
  const double t0 = Rechenzeit();
  do {
    FILE* liste = std::tmpfile();
    Calc_Gleitkreise(liste, 1, 2, &l);
    if (suchen == 0) {
      std::rewind(liste);
      for (int c; (c = std::fgetc(liste)) != EOF;) text.push_back(static_cast<char>(c));
    }
    std::fclose(liste);
    ++suchen;
  } while (Rechenzeit() - t0 < dauer);
  const double s = Rechenzeit() - t0;
  std::printf("Beispielwand: %ld Suchen zu %ld Kreisen in %.3f s: %.0f Kreise/s\n", suchen, je_suche, s,
              suchen * je_suche / s);
  // The first governing circle listed (the first combination's).
  size_t ab = text.find("Maßgebende Gleitkreise");
  if (ab == std::string::npos) ab = 0;
  const double y = Zahl_Nach(text, "y\316\\m\316r = ", &ab);
  const double z = Zahl_Nach(text, "z\316\\m\316r = ", &ab);
  const double r = Zahl_Nach(text, "r = ", &ab);
  std::printf("  massgebend (%s): y = %.2f m  z = %.2f m  r = %.2f m\n", l.kombinationen[0].name, y, z, r);
  gleitkreis_bench::Beispielwand_Freigeben(p);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const double dauer = argc > 1 ? std::atof(argv[1]) : 2.0;
  const std::string teil = argc > 2 ? argv[2] : "";
  const int faeden = argc > 3 ? std::atoi(argv[3]) : 0;
  if (!(dauer > 0) || argc > 4 || (teil != "" && teil != "boeschung" && teil != "beispielwand") ||
      (argc > 3 && (faeden < 1 || faeden > 64))) {
    std::fprintf(stderr, "Aufruf: %s [Sekunden je Teil > 0] [boeschung|beispielwand] [Fäden 1-64]\n", argv[0]);
    return 2;
  }
  Set_Gleitkreis_Faeden(faeden);
  // The desktop's places as the launcher gives them, unless set: the
  // desktop data and program directories of the tree (the national annexes
  // among their data); the example's DRAM folder is the run's own below.
  ::setenv("DATA", ZK_SOURCE_DIR "/data/program", 0);
  ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 0);
  ::setenv("QMU_CUROB_PRIVAT_DATAPATH", ZK_SOURCE_DIR "/data/user", 0);
  if (teil != "beispielwand") {
    Boeschung_Messen(dauer);
    Boeschung_Parallel_Messen(dauer);
  }
  if (teil == "boeschung") return 0;
  // A folder of the run's own (a fixed name in /tmp could be another
  // user's, or a link) holds the project's files and the DRAM folder.
  const char* tmp = std::getenv("TMPDIR");
  std::string ordner = std::string(tmp && *tmp ? tmp : "/tmp") + "/gleitkreis_bench.XXXXXX";
  if (!::mkdtemp(ordner.data())) {
    std::perror("gleitkreis_bench");
    return 1;
  }
  ::setenv("DRAM", ordner.c_str(), 0);
  // The search opens its progress window: a headless screen takes it.
  ::setenv("QMU_SCREEN", "860x635", 1);
  zw::set_front_end("headless");
  bool ok = Init_Grafik_Mode() == 0;
  if (ok) {
    ok = Beispielwand_Messen(dauer, ordner);
    Exit_Grafik_Mode();
  }
  std::error_code ignored;
  std::filesystem::remove_all(ordner, ignored);
  return ok ? 0 : 1;
}
