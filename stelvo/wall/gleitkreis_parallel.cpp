// Slip-circle search on several threads (see gleitkreis_parallel.h).
#include "stelvo/wall/gleitkreis_parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/wall/gleitkreis_aufbau.h"
#include "stelvo/wall/gleitkreis_zustand.h"
#include "stelvo/wall/lamellen.h"

namespace {

// Below this many circles a thread would take longer to start than to help.
constexpr long KREISE_JE_FADEN = 2000;
constexpr int FAEDEN_MAX = 64;

std::atomic<int> vorgabe_faeden{0};

// The tasks done so far; the calling thread waits on it for the helpers'
// last tasks and wakes at each one done, to report it.
class Erledigt {
 public:
  explicit Erledigt(long n) : n_(n) {}
  long Eine() {
    long jetzt;
    {
      const std::lock_guard<std::mutex> g(m_);
      jetzt = ++n_;
    }
    cv_.notify_one();
    return jetzt;
  }
  // Waits until the count differs from `gemeldet`, and answers it.
  long Warten(long gemeldet) {
    std::unique_lock<std::mutex> g(m_);
    cv_.wait(g, [&] { return n_ != gemeldet; });
    return n_;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  long n_;
};

// A helper thread: its own state, tasks until none is left.
void Helfen(Gleitkreis_Zustand& eigen, std::atomic<long>& naechste, Erledigt& erledigt, long n,
            const std::function<void(long)>& aufgabe) {
  const Gleitkreis_Zustand_Wahl wahl(eigen);
  eigen.Erste_Auswertung = 1;
  eigen.Letzte_Auswertung = 0;
  eigen.Meldung_Sammeln = 1;
  for (long k; (k = naechste++) < n;) {
    aufgabe(k);
    erledigt.Eine();
  }
  Free_Gleitkreis_Zustand();
  Free_Erddruck_Modul_Faden();
}

}  // namespace

void Set_Gleitkreis_Faeden(int faeden) { vorgabe_faeden = std::clamp(faeden, 0, FAEDEN_MAX); }

int Gleitkreis_Faeden(long kreise, long aufgaben) {
  const int vorgabe = vorgabe_faeden;
  long f = vorgabe;
  if (vorgabe < 1) {
    const long maschine = std::max(1u, std::thread::hardware_concurrency());
    f = std::min({maschine, static_cast<long>(FAEDEN_MAX), kreise / KREISE_JE_FADEN});
  }
  return static_cast<int>(std::max(1L, std::min(f, aufgaben)));
}

void Gleitkreis_Parallel(long n, int faeden, const std::function<void(long)>& aufgabe,
                         const std::function<void(long)>& fortschritt) {
  if (n < 1) return;
  if (faeden <= 1 || n == 1) {
    for (long k = 0; k < n; ++k) {
      aufgabe(k);
      fortschritt(k + 1);
    }
    return;
  }
  // Task 0 first: the program's state is built before any helper starts,
  // with the combination a run on one thread builds it with.
  aufgabe(0);
  fortschritt(1);
  std::atomic<long> naechste{1};
  Erledigt erledigt(1);
  const int helfer = static_cast<int>(std::min<long>(faeden, n) - 1);
  std::vector<std::unique_ptr<Gleitkreis_Zustand>> zustaende;
  std::vector<std::thread> threads;
  for (int i = 0; i < helfer; ++i) {
    zustaende.push_back(std::make_unique<Gleitkreis_Zustand>());
    try {
      threads.emplace_back(Helfen, std::ref(*zustaende.back()), std::ref(naechste), std::ref(erledigt), n,
                           std::cref(aufgabe));
    } catch (const std::system_error&) {
      break;  // no more threads to be had: those running take the tasks
    }
  }
  long gemeldet = 1;
  for (long k; (k = naechste++) < n;) {
    aufgabe(k);
    fortschritt(gemeldet = erledigt.Eine());
  }
  // While the helpers finish their last tasks the calling thread goes on
  // reporting, and so goes on asking whether to stop, up to the last task:
  // otherwise a user could not stop a search whose tasks the helpers took.
  // It wakes as each task is done, so the search ends with its last task.
  while (gemeldet < n) fortschritt(gemeldet = erledigt.Warten(gemeldet));
  for (std::thread& t : threads) t.join();
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  for (const auto& e : zustaende) {
    z.Mit_Auflast = z.Mit_Auflast || e->Mit_Auflast;
    z.Mit_Horizontallast = z.Mit_Horizontallast || e->Mit_Horizontallast;
    z.Mit_Momentenlast = z.Mit_Momentenlast || e->Mit_Momentenlast;
    if (e->Meldung_Gesammelt) Melde_Lamellenzahl();
  }
}
