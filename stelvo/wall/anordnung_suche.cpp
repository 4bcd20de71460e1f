// The search for the worst arrangement of the helping parts (see anordnung_suche.h).
#include "stelvo/wall/anordnung_suche.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>

namespace {

// A ratio replaces the worst found only where it is smaller by more than this.
constexpr double GLEICH = 1e-9;

// The load coordinates a part changes: V, H_y, M_x.
double& Koordinate(Sohlfugen_Last& s, int c) { return c == 0 ? s.V : c == 1 ? s.H_y : s.M_x; }

// One axis of the box: the values its coordinate (design c, or
// characteristic c, or both where they move in proportion) takes at the
// box's two ends, or at one where no free part moves it.
struct Achse {
  int c;
  bool entwurf, charakteristisch;
  double wert[2][2];  // [end][design, characteristic]
  int enden;
};

class Suche {
 public:
  Suche(const std::vector<Anteil_Wirkung>& w, const Anordnung_Bewertung& bewerten) : w_(w), bewerten_(bewerten) {
    folge_.resize(w.size());
    std::iota(folge_.begin(), folge_.end(), size_t{0});
    // The parts whose characteristic effect stands in a proportion to the
    // design one that fewer parts share first: once they are decided, the
    // free parts move the design and characteristic loads along one line,
    // and the box has fewer corners. Then the largest first: their branches
    // part the loads most.
    const auto anteil = [&](size_t j) {
      for (int c = 0; c < 3; ++c)
        if (w[j].d[c] != 0.0) return w[j].k[c] / w[j].d[c];
      return 0.0;
    };
    const auto gleich = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(a)); };
    const auto verbreitung = [&](size_t j) {
      return std::count_if(folge_.begin(), folge_.end(), [&](size_t i) { return gleich(anteil(i), anteil(j)); });
    };
    const auto groesse = [&](size_t j) {
      double g = 0.0;
      for (int c = 0; c < 3; ++c) g += std::fabs(w[j].d[c]) + std::fabs(w[j].k[c]);
      return g;
    };
    std::vector<long> haeufig(w.size());
    std::vector<double> gross(w.size());
    for (size_t j = 0; j < w.size(); ++j) haeufig[j] = verbreitung(j), gross[j] = groesse(j);
    std::stable_sort(folge_.begin(), folge_.end(), [&](size_t a, size_t b) {
      return haeufig[a] != haeufig[b] ? haeufig[a] < haeufig[b] : gross[a] > gross[b];
    });
    a_.assign(w.size(), 0);
  }

  Anordnung_Ergebnis Lauf(const Sohlfugen_Last& mit, const Sohlfugen_Last& mit_char) {
    best_.ohne.assign(w_.size(), 0);
    best_.quote = Quote(mit, mit_char);
    Abstieg(mit, mit_char);
    Zweig(0, mit, mit_char);
    return best_;
  }

 private:
  const std::vector<Anteil_Wirkung>& w_;
  const Anordnung_Bewertung& bewerten_;
  std::vector<size_t> folge_;
  Anordnung a_;
  Anordnung_Ergebnis best_;
  std::map<std::array<double, 6>, double> gesehen_;

  // The ratio of a load state; a state met before (a corner that boxes
  // share, a leaf that is a corner) is not computed again.
  double Quote(Sohlfugen_Last s, Sohlfugen_Last sk) {
    const std::array<double, 6> schluessel = {s.V, s.H_y, s.M_x, sk.V, sk.H_y, sk.M_x};
    const auto it = gesehen_.find(schluessel);
    if (it != gesehen_.end()) return it->second;
    ++best_.bewertungen;
    const double r = bewerten_(s, sk);
    gesehen_.emplace(schluessel, r);
    return r;
  }

  bool Nehmen(const Anordnung& a, double r) {
    if (!(r < best_.quote - GLEICH)) return false;
    best_.quote = r;
    best_.ohne = a;
    return true;
  }

  void Ohne(size_t j, Sohlfugen_Last* s, Sohlfugen_Last* sk, double vorzeichen) const {
    for (int c = 0; c < 3; ++c) {
      Koordinate(*s, c) -= vorzeichen * w_[j].d[c];
      Koordinate(*sk, c) -= vorzeichen * w_[j].k[c];
    }
  }

  // A start for the worst found: from every part kept, the one part whose
  // change (left out or taken back) lowers the ratio most, as long as one
  // does.
  void Abstieg(Sohlfugen_Last s, Sohlfugen_Last sk) {
    Anordnung a(w_.size(), 0);
    double r = best_.quote;
    for (size_t schritt = 0; schritt < w_.size(); ++schritt) {
      size_t beste = w_.size();
      double beste_r = r;
      for (size_t j = 0; j < w_.size(); ++j) {
        Sohlfugen_Last t = s, tk = sk;
        Ohne(j, &t, &tk, a[j] ? -1.0 : 1.0);
        const double q = Quote(t, tk);
        if (q < beste_r - GLEICH) beste = j, beste_r = q;
      }
      if (beste == w_.size()) break;
      Ohne(beste, &s, &sk, a[beste] ? -1.0 : 1.0);
      a[beste] = !a[beste];
      r = beste_r;
      Nehmen(a, r);
    }
  }

  // The box of the loads reachable from (s, sk) with the parts folge_[t..]
  // free.
  std::vector<Achse> Box(size_t t, const Sohlfugen_Last& s, const Sohlfugen_Last& sk) const {
    std::vector<Achse> achsen;
    for (int c = 0; c < 3; ++c) {
      double d_lo = 0.0, d_hi = 0.0, k_lo = 0.0, k_hi = 0.0;
      // Whether every free part moves the characteristic coordinate by one
      // proportion of the design one: then both move along one line.
      bool proportional = true, bekannt = false;
      double rho = 0.0;
      for (size_t i = t; i < folge_.size(); ++i) {
        const Anteil_Wirkung& x = w_[folge_[i]];
        const double d = -x.d[c], k = -x.k[c];
        d_lo += std::min(d, 0.0), d_hi += std::max(d, 0.0);
        k_lo += std::min(k, 0.0), k_hi += std::max(k, 0.0);
        if (d == 0.0 && k == 0.0) continue;
        if (d == 0.0) {
          proportional = false;
          continue;
        }
        const double q = k / d;
        if (!bekannt) rho = q, bekannt = true;
        else if (std::fabs(q - rho) > 1e-12 * std::max(1.0, std::fabs(rho))) proportional = false;
      }
      Sohlfugen_Last s0 = s, k0 = sk;
      const double d0 = Koordinate(s0, c), c0 = Koordinate(k0, c);
      if (d_lo == 0.0 && d_hi == 0.0 && k_lo == 0.0 && k_hi == 0.0) continue;
      if (proportional && bekannt) {
        achsen.push_back({c, true, true, {{d0 + d_lo, c0 + rho * d_lo}, {d0 + d_hi, c0 + rho * d_hi}}, 2});
        continue;
      }
      if (d_lo != 0.0 || d_hi != 0.0) achsen.push_back({c, true, false, {{d0 + d_lo, 0.0}, {d0 + d_hi, 0.0}}, 2});
      if (k_lo != 0.0 || k_hi != 0.0) achsen.push_back({c, false, true, {{0.0, c0 + k_lo}, {0.0, c0 + k_hi}}, 2});
    }
    return achsen;
  }

  // True when a corner of the box is worse than the worst found (the
  // corners are tried until one is).
  bool Offen(const std::vector<Achse>& achsen, size_t i, Sohlfugen_Last& s, Sohlfugen_Last& sk) {
    if (i == achsen.size()) return Quote(s, sk) < best_.quote - GLEICH;
    const Achse& x = achsen[i];
    for (int ende = 0; ende < x.enden; ++ende) {
      double& d = Koordinate(s, x.c);
      double& k = Koordinate(sk, x.c);
      const double d_alt = d, k_alt = k;
      if (x.entwurf) d = x.wert[ende][0];
      if (x.charakteristisch) k = x.wert[ende][1];
      const bool offen = Offen(achsen, i + 1, s, sk);
      d = d_alt, k = k_alt;
      if (offen) return true;
    }
    return false;
  }

  void Zweig(size_t t, Sohlfugen_Last s, Sohlfugen_Last sk) {
    if (t == folge_.size()) {
      Nehmen(a_, Quote(s, sk));
      return;
    }
    {
      // Where the branch has no more arrangements than the box has corners,
      // its arrangements are tried as they come.
      const std::vector<Achse> achsen = Box(t, s, sk);
      const size_t frei = folge_.size() - t;
      if (frei >= achsen.size() || frei >= 8) {
        Sohlfugen_Last e = s, ek = sk;
        if (!Offen(achsen, 0, e, ek)) return;
      }
    }
    const size_t j = folge_[t];
    Zweig(t + 1, s, sk);
    a_[j] = 1;
    Ohne(j, &s, &sk, 1.0);
    Zweig(t + 1, s, sk);
    a_[j] = 0;
  }
};

}  // namespace

void Anordnung_Lasten(const Sohlfugen_Last& mit, const Sohlfugen_Last& mit_char, const std::vector<Anteil_Wirkung>& w,
                      const Anordnung& a, Sohlfugen_Last* s, Sohlfugen_Last* sk) {
  *s = mit, *sk = mit_char;
  for (size_t j = 0; j < w.size() && j < a.size(); ++j)
    if (a[j])
      for (int c = 0; c < 3; ++c) {
        Koordinate(*s, c) -= w[j].d[c];
        Koordinate(*sk, c) -= w[j].k[c];
      }
}

Anordnung_Ergebnis Schlechteste_Anordnung(const Sohlfugen_Last& mit, const Sohlfugen_Last& mit_char,
                                          const std::vector<Anteil_Wirkung>& w, const Anordnung_Bewertung& bewerten) {
  return Suche(w, bewerten).Lauf(mit, mit_char);
}

Anordnung_Ergebnis Schlechteste_Anordnung_Alle(const Sohlfugen_Last& mit, const Sohlfugen_Last& mit_char,
                                               const std::vector<Anteil_Wirkung>& w,
                                               const Anordnung_Bewertung& bewerten) {
  Anordnung_Ergebnis r;
  const size_t m = std::min<size_t>(w.size(), 24);
  r.ohne.assign(w.size(), 0);
  r.quote = bewerten(mit, mit_char);
  r.bewertungen = 1;
  for (std::uint32_t wahl = 1; wahl < (std::uint32_t{1} << m); ++wahl) {
    Anordnung a(w.size(), 0);
    for (size_t j = 0; j < m; ++j) a[j] = wahl >> j & 1;
    Sohlfugen_Last s, sk;
    Anordnung_Lasten(mit, mit_char, w, a, &s, &sk);
    const double q = bewerten(s, sk);
    ++r.bewertungen;
    if (q < r.quote - GLEICH) r.quote = q, r.ohne = a;
  }
  return r;
}
