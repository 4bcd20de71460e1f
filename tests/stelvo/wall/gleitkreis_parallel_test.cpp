// The slip-circle search on several threads writes the list it writes on
// one: searches over a grid of centres with radii between two points on the
// homogeneous slope and on the two-layer slope (two combinations, anchors,
// water, surcharges, exit wedge), every centre's best circle tabled, the
// governing circles listed in detail with the contours. And the thread
// count: one for short searches.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/gleitkreis_boeschung.h"
#include "stelvo/wall/gleitkreis_parallel.h"
#include "stelvo/wall/gleitkreis_suche.h"
#include "stelvo/wall/gleitkreis_zustand.h"
#include "tests/stelvo/wall/gleitkreis_faeden.h"
#include "tests/stelvo/wall/gleitkreis_zweischichtig.h"

namespace {

using gleitkreis_test::Vergleichen;

// A 12 x 12 grid of centres over the slope, radii from the nearer to the
// farther of two points at 0.5 m steps.
void Raster(WSM_Gleitkreis_Lauf* l) {
  l->raster_art = 1;
  l->raster_y1 = 6, l->raster_y2 = 24, l->raster_z1 = -20, l->raster_z2 = -2;
  l->raster_ny = l->raster_nz = 12;
  l->radius_regel = 2;
  l->p1_y = 5, l->p1_z = 1, l->p2_y = 30, l->p2_z = 0;
  l->radius_schritt = 0.5;
  l->liste_alle_kreise = l->plot_sicherheit = l->liste_detailliert = l->tabelle_momente = 1;
  l->plot_wert = 5.0;
  l->plot_breite = 8.5;
}

TEST(GleitkreisParallel, SlopeSearchesListAsOnOneThread) {
  {
    gleitkreis_bench::Boeschung b;
    Raster(&b.lauf);
    Vergleichen(&b.lauf, "Boeschung");
  }
  for (int poren : {0, 1}) {
    gleitkreis_test::Zweischichtig b;
    Raster(&b.lauf);
    b.lauf.porenwasserdruck = poren;
    Vergleichen(&b.lauf, poren ? "Zweischichtig mit Porenwasserdruck" : "Zweischichtig");
  }
}

// A long search takes the machine's cores, a short one (under 2000 circles
// a thread) one, never more threads than tasks; a count set holds for every
// search.
TEST(GleitkreisFaeden, OneThreadForShortSearches) {
  const int kerne = Gleitkreis_Faeden(1000000, 1000);
  EXPECT_EQ(kerne, static_cast<int>(std::max(1u, std::min(64u, std::thread::hardware_concurrency()))));
  EXPECT_EQ(Gleitkreis_Faeden(1999, 1000), 1);
  EXPECT_EQ(Gleitkreis_Faeden(1000000, 1), 1);
  Set_Gleitkreis_Faeden(3);
  EXPECT_EQ(Gleitkreis_Faeden(10, 1000), 3);
  EXPECT_EQ(Gleitkreis_Faeden(10, 2), 2);
  Set_Gleitkreis_Faeden(0);
  EXPECT_EQ(Gleitkreis_Faeden(1000000, 1000), kerne);
}

// The helper threads are kept from search to search: searches of many sizes
// on 2 to 8 threads, one after the other and one from a second thread at
// the same time (which runs on that thread alone), each run every task
// once; the calling thread reports a growing count that ends at the last.
TEST(GleitkreisFaeden, KeptHelpersRunEveryTaskOnceInEachSearch) {
  auto suche = [](long n, int faeden) {
    std::vector<std::atomic<int>> mal(static_cast<size_t>(n));
    std::vector<long> stand;
    Gleitkreis_Parallel(n, faeden, [&](long k) { ++mal[static_cast<size_t>(k)]; },
                        [&](long e) { stand.push_back(e); });
    for (long k = 0; k < n; ++k) EXPECT_EQ(mal[static_cast<size_t>(k)].load(), 1) << n << " " << faeden << " " << k;
    EXPECT_TRUE(std::is_sorted(stand.begin(), stand.end()));
    EXPECT_TRUE(std::adjacent_find(stand.begin(), stand.end()) == stand.end());
    ASSERT_FALSE(stand.empty());
    EXPECT_EQ(stand.back(), n);
  };
  for (int runde = 0; runde < 40; ++runde) suche(3 + runde * 7, 2 + runde % 7);
  std::thread neben([&] {
    Gleitkreis_Zustand eigen{};
    const Gleitkreis_Zustand_Wahl wahl(eigen);
    for (int runde = 0; runde < 10; ++runde) suche(500, 4);
  });
  for (int runde = 0; runde < 10; ++runde) suche(500, 4);
  neben.join();
}

}  // namespace
