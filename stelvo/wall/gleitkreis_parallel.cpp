// Slip-circle search on several threads (see gleitkreis_parallel.h).
#include "stelvo/wall/gleitkreis_parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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

// Below this many circles a thread would take longer to wake than to help.
constexpr long KREISE_JE_FADEN = 2000;
constexpr int FAEDEN_MAX = 64;

std::atomic<int> vorgabe_faeden{0};

// How long a helper stays awake after a search for the next one.
constexpr std::chrono::microseconds WACH{200};

// One search handed to the helper threads: its tasks, the next one to take
// and the count of those done, which the calling thread waits on to report.
struct Suche {
  const std::function<void(long)>* aufgabe = nullptr;
  long n = 0;
  std::atomic<long> naechste{0};
  std::atomic<long> erledigt{0};
  // Gathered from the helpers' states as each one leaves the search.
  bool mit_auflast = false, mit_horizontallast = false, mit_momentenlast = false;
  bool meldung = false;
};

// The helper threads, made when a search first needs them and kept for
// the searches after it, so that a search of a few milliseconds does not
// spend them on starting and ending threads. Each helper keeps its working
// state (and its share of the earth-pressure module) for its life; every
// search builds the state afresh with its first circle, as on the calling
// thread, and releases what it built from the run data at its end.
class Helfer_Pool {
 public:
  ~Helfer_Pool() {
    {
      const std::lock_guard<std::mutex> g(m_);
      ende_ = true;
    }
    aufhoeren_ = true;
    arbeit_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  // Runs the tasks of `s` from s.naechste on on the calling thread and up to
  // `helfer` helpers, reporting through fortschritt on the calling thread
  // (`eigene` runs before the others' first report: task 0 on the calling
  // thread's state). Returns when every task is done and no helper still
  // works on `s`. False, with nothing done, when another search holds the
  // pool (a search from another thread, or from within a task).
  bool Rechnen(Suche& s, int helfer, const std::function<void()>& eigene,
               const std::function<void(long)>& fortschritt) {
    std::unique_lock<std::mutex> belegt(suche_, std::try_to_lock);
    if (!belegt.owns_lock()) return false;
    {
      const std::lock_guard<std::mutex> g(m_);
      Anlegen(helfer);
      job_ = &s;
      teilnehmer_ = std::min<int>(helfer, static_cast<int>(threads_.size()));
      ++generation_;
    }
    arbeit_.notify_all();
    eigene();
    long gemeldet = 0;
    auto melden = [&] {
      const long jetzt = s.erledigt.load();
      if (jetzt != gemeldet) fortschritt(gemeldet = jetzt);
    };
    melden();
    for (long k; (k = s.naechste++) < s.n;) {
      (*s.aufgabe)(k);
      ++s.erledigt;
      melden();
    }
    // While the helpers finish their last tasks the calling thread goes on
    // reporting, and so goes on asking whether to stop, up to the last task:
    // otherwise a user could not stop a search whose tasks the helpers took.
    // It wakes as each task is done, so the search ends with its last task.
    while (gemeldet < s.n) {
      s.erledigt.wait(gemeldet);
      melden();
    }
    // No helper joins the search any more; those in it have no task left.
    std::unique_lock<std::mutex> g(m_);
    job_ = nullptr;
    fertig_.wait(g, [&] { return im_einsatz_ == 0; });
    return true;
  }

 private:
  // Starts helpers up to `helfer`; one the system refuses leaves the tasks
  // to the threads running. Called with m_ held.
  void Anlegen(int helfer) {
    while (static_cast<int>(threads_.size()) < helfer) {
      try {
        threads_.emplace_back(&Helfer_Pool::Helfen, this, static_cast<int>(threads_.size()));
      } catch (const std::system_error&) {
        break;
      }
    }
  }

  void Helfen(int nummer) {
    Gleitkreis_Zustand eigen{};
    const Gleitkreis_Zustand_Wahl wahl(eigen);
    long gesehen = 0;
    for (;;) {
      // Searches often follow each other closely (a search per combination
      // or per check): a helper looks for the next one for a moment before
      // it sleeps, so that it need not be woken.
      const auto bis = std::chrono::steady_clock::now() + WACH;
      while (generation_.load(std::memory_order_relaxed) == gesehen && !aufhoeren_.load(std::memory_order_relaxed) &&
             std::chrono::steady_clock::now() < bis)
        std::this_thread::yield();
      Suche* s;
      {
        std::unique_lock<std::mutex> g(m_);
        arbeit_.wait(g, [&] { return ende_ || (generation_ != gesehen && job_); });
        if (ende_) break;
        gesehen = generation_;
        // A helper beyond this search's count sits it out.
        if (nummer >= teilnehmer_) continue;
        s = job_;
        ++im_einsatz_;
      }
      eigen.Erste_Auswertung = 1;
      eigen.Letzte_Auswertung = 0;
      eigen.Meldung_Sammeln = 1;
      eigen.Meldung_Gesammelt = 0;
      eigen.Mit_Auflast = eigen.Mit_Horizontallast = eigen.Mit_Momentenlast = 0;
      for (long k; !aufhoeren_.load(std::memory_order_relaxed) && (k = s->naechste++) < s->n;) {
        (*s->aufgabe)(k);
        ++s->erledigt;
        s->erledigt.notify_one();
      }
      Free_Gleitkreis_Zustand();
      {
        const std::lock_guard<std::mutex> g(m_);
        s->mit_auflast = s->mit_auflast || eigen.Mit_Auflast;
        s->mit_horizontallast = s->mit_horizontallast || eigen.Mit_Horizontallast;
        s->mit_momentenlast = s->mit_momentenlast || eigen.Mit_Momentenlast;
        s->meldung = s->meldung || eigen.Meldung_Gesammelt;
        --im_einsatz_;
      }
      fertig_.notify_one();
    }
    Free_Gleitkreis_Zustand();
    Free_Erddruck_Modul_Faden();
  }

  std::mutex suche_;  // held by the search that uses the pool
  std::mutex m_;      // guards what follows
  std::condition_variable arbeit_, fertig_;
  std::vector<std::thread> threads_;
  Suche* job_ = nullptr;
  int teilnehmer_ = 0;
  std::atomic<long> generation_{0};  // written with m_ held
  int im_einsatz_ = 0;
  bool ende_ = false;
  // The program ends: a helper takes no further task of a search still
  // running (one ended from within its progress report).
  std::atomic<bool> aufhoeren_{false};
};

Helfer_Pool& Pool() {
  static Helfer_Pool pool;
  return pool;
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
  auto seriell = [&] {
    for (long k = 0; k < n; ++k) {
      aufgabe(k);
      fortschritt(k + 1);
    }
  };
  if (faeden <= 1 || n == 1) return seriell();
  // The helpers start on tasks 1 ... while the calling thread takes task 0:
  // the program's state is built by the run's first circle, with the
  // combination a run on one thread builds it with.
  Suche s;
  s.aufgabe = &aufgabe;
  s.n = n;
  s.naechste = 1;
  const int helfer = static_cast<int>(std::min<long>(faeden, n) - 1);
  const bool parallel = Pool().Rechnen(
      s, helfer,
      [&] {
        aufgabe(0);
        ++s.erledigt;
      },
      fortschritt);
  if (!parallel) return seriell();
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  z.Mit_Auflast = z.Mit_Auflast || s.mit_auflast;
  z.Mit_Horizontallast = z.Mit_Horizontallast || s.mit_horizontallast;
  z.Mit_Momentenlast = z.Mit_Momentenlast || s.mit_momentenlast;
  if (s.meldung) Melde_Lamellenzahl();
}
