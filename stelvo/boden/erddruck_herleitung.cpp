/*
 * Prints how a pressure distribution was derived: a table of depths, coefficients and ordinates,
 * optionally with a symbol legend and closing lines for the resultant. The constructor fixes
 * subscripts, units and the column groups that are on; Schreibe then collects the rows, builds the
 * columns from them and prints. Rows must come before columns, because the row scan also finds out
 * which optional columns have anything to show. Legend entries and literature numbers are gathered
 * while the columns are built, so the legend can be printed only after that step, even when it
 * stands above the table.
 */
#include "stelvo/boden/erddruck_herleitung.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/oli_legend.h"

namespace {

// Rounds the difference, not the two values: at 3 decimals 1.0004 and 1.0006 count as equal,
// although each rounded alone would give 1.000 and 1.001.
bool Gleich(double a, double b, int n) { return Round_To_Decimals(a - b, n) == 0.0; }

// Column groups in the order of their bit pairs in the first flag word,
// then the three of the second word.
enum Gruppe {
  // The position is part of the flag layout: group k owns bits 2k and 2k+1 of the first word, so
  // G_SCHLUSS (14) ends at bit 29 and bits 30 and 31 stay free for the legend. A group inserted in
  // the middle would shift the meaning of the callers' flags.
  G_NR, G_Z, G_SIGMA, G_CCAL, G_KGH, G_KC, G_KPH, G_LG, G_LC, G_LP, G_EH, G_EV, G_ERES, G_EW, G_SCHLUSS,
  G_DELTA, G_DELTA0, G_THETA, G_ANZAHL
};

const char *const DIN_4085_2017 = "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017";

// Sigma symbols: sigma(gamma_i h) and, for water, sigma(gamma_w h) as the
// list fonts show these bytes.
const char *const SYMBOL_SIGMA = "\xB2(\xC0\xCE/.\xCEr" "h)";
const char *const SYMBOL_SIGMA_WASSER = "\xB2(\xC0\xCE\\w\xCEr\xCE/.\xCEr" "h)";
const char *const GRAD = "\xF8";  // degree sign

// A row only points at one end of a section; the values are fetched through S and W when the
// columns are filled.
struct Zeile {
  int i;      // section
  bool oben;  // top row, else bottom row
};

struct Spalte {
  std::string symbol, einheit;
  int breite, dezimalen;
  // One value per entry of zeilen_, in the same order; empty for the number column.
  std::vector<double> werte;
  // Cells carry the minimum-pressure mark in rows whose section has mindesterddruck set.
  bool marken;
  bool nummer;
};

// Fills up to three %s; arguments the format does not use are ignored. The result is cut at 199
// characters.
std::string Format(const char *format, const char *a = "", const char *b = "", const char *c = "") {
  char text[200];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// Holds the caller's section and extra-column arrays by pointer without copying them, so an object
// must not outlive the call that created it.
class Herleitung {
 public:
  Herleitung(int art, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, int n,
             const Erddruck_Abschnitt *a, double z_bezug, int n_extra, const Oli_Column *extra, int typ,
             unsigned schalter, unsigned schalter_2)
      : n_(n), a_(a), z_bezug_(z_bezug), n_extra_(n_extra), extra_(extra), typ_(typ), schalter_(schalter),
        schalter_2_(schalter_2) {
    // Any other value leaves k_ empty: the symbols then have no such subscript letter and the
    // passive sign rule is off.
    if (art == '0') k_ = "0";
    else if (art == 'a' || art == 'A') k_ = "a";
    else if (art == 'p' || art == 'P') k_ = "p";
    passiv_ = k_ == "p";
    // Without a profile the pressure counts as fully active, which rules out the delta_0 column in
    // Spalten.
    aktivanteil_ = profil ? profil->aktivanteil : 1.0;
    // A clear spacing or a factor above zero (to 2 decimals) turns ordinates per area into
    // ordinates per metre, so the resultant changes from kN/m to kN along with them.
    const bool je_meter =
        vorgaben && (Round_To_Decimals(vorgaben->lichter_abstand, 2) > 0 || Round_To_Decimals(vorgaben->faktor, 2) > 0);
    einheit_ = je_meter ? "kN/m" : "kN/m\xFD";  // kN/m2
    kraft_ = je_meter ? "kN" : "kN/m";
    praefix_ = typ == HERLEITUNG_ORDINATEN_PRAEFIX ? "\xA3" : "";
    // Bit 30 prints the legend with its optional entries; bit 31 alone prints it without them.
    legende_bit_ = schalter & 0x40000000u;
    Gruppen();
  }

  void Schreibe(FILE *list) {
    // The legend is shared state of the list module, so entries left by an earlier table have to
    // go before Spalten adds new ones.
    Oli_Legend_Reset();
    Zeilen();
    Spalten();
    const bool legende = schalter_ & 0xC0000000u;
    const bool danach = schalter_2_ & 0x1u;
    if (legende && !danach) {
      // The entry count is final here because Spalten has already run; the 5 further lines are
      // asked for on top of the legend.
      Oli_Keep_Lines(list, Oli_Legend_Count() + 5);
      Oli_Legend_Print_Para(list);
      Oli_Advance_Lines(list, 0.3);
    }
    // Number 1 is the key that Tabelle puts into marked rows, so the two must stay equal. The
    // registration has to precede the table and is released right after it.
    if (mindest_) Oli_Register_Abbreviation(1, "*", "Mindesterddruck maßgebend");
    Tabelle(list);
    Oli_Free_Abbreviations();
    if (legende && danach) {
      Oli_Advance_Lines(list, -0.5);
      Oli_Legend_Print_Para(list);
      if (!on_[G_SCHLUSS]) {
        Oli_Advance_Lines(list, 0.8);
        return;
      }
      Oli_Advance_Lines(list, 0.5);
    }
    if (on_[G_SCHLUSS]) Schlusszeilen(list);
  }

 private:
  // Default columns of the kind of distribution, then the flag words.
  void Gruppen() {
    bool *g = on_;
    g[G_Z] = true;
    auto ordinaten = [g] { g[G_EH] = g[G_EV] = g[G_ERES] = g[G_SCHLUSS] = true; };
    switch (typ_) {
      case HERLEITUNG_RUHEDRUCK:
        g[G_SIGMA] = g[G_KGH] = g[G_DELTA0] = true;
        ordinaten();
        break;
      case HERLEITUNG_AUFLAST_BREITEN:
        g[G_LG] = true;
        [[fallthrough]];
      case HERLEITUNG_AUFLAST:
        g[G_SIGMA] = g[G_KPH] = true;
        ordinaten();
        break;
      case HERLEITUNG_WASSER:
        g[G_EW] = g[G_SCHLUSS] = true;
        break;
      case HERLEITUNG_ORDINATEN:
      case HERLEITUNG_ORDINATEN_PRAEFIX:
      case 8:
        ordinaten();
        break;
      case HERLEITUNG_ERSATZBREITEN:
        g[G_LG] = g[G_LC] = true;
        [[fallthrough]];
      default:
        g[G_SIGMA] = g[G_CCAL] = g[G_KGH] = g[G_KC] = true;
        ordinaten();
        break;
    }
    // With both words zero the defaults of the kind stand unchanged.
    if (!schalter_ && !schalter_2_) return;
    // Example: G_SIGMA is 2, so 0x10 switches it on and 0x20 switches it off.
    for (int k = G_NR; k <= G_SCHLUSS; ++k) Schalte(k, schalter_, 1u << (2 * k), 1u << (2 * k + 1));
    for (int k = G_DELTA; k <= G_THETA; ++k) {
      const int j = k - G_DELTA;
      // Shifted by one bit because bit 0 of the second word places the legend after the table.
      // G_DELTA0 (j = 1) thus has 0x8 for on and 0x10 for off.
      Schalte(k, schalter_2_, 1u << (2 * j + 1), 1u << (2 * j + 2));
    }
  }
  void Schalte(int k, unsigned wort, unsigned ein, unsigned aus) {
    // On wins when both bits are set; with neither set the default stays.
    if (wort & ein) on_[k] = true;
    else if (wort & aus) on_[k] = false;
  }

  const Erddruck_Abschnitt &S(const Zeile &z) const { return a_[z.i]; }
  static double W(const Zeile &z, double o, double u) { return z.oben ? o : u; }
  // Extra columns carry two doubles per section, top then bottom: section 3 reads elements 6 and
  // 7. The cast holds only for value columns, so callers test Oli_Is_Value_Column first.
  double Extra(int c, const Zeile &z) const {
    const double *v = static_cast<const double *>(extra_[c].values);
    return v ? v[2 * z.i + (z.oben ? 0 : 1)] : OLI_MISSING;
  }

  // The printed rows: top and bottom of every section thicker than 0.5 mm,
  // a top row left out where it continues the row above.
  void Zeilen() {
    // Last section that was printed, not simply i - 1: across a skipped thin section the
    // comparison runs between its two printed neighbours.
    int vorher = -1;
    for (int i = 0; i < n_; ++i) {
      const Erddruck_Abschnitt &s = a_[i];
      if (Round_To_Decimals(s.z_unten - s.z_oben, 3) <= 0) continue;
      // The top row is dropped when e_h continues to 3 decimals, and sigma_b too if its column is
      // on. With 12.3401 at the bottom above and 12.3403 at the top below, the difference rounds
      // to 0 and one row serves both.
      bool weiter = vorher >= 0 && Gleich(a_[vorher].e_h_unten, s.e_h_oben, 3) &&
                    (!on_[G_SIGMA] || Gleich(a_[vorher].sigma_b_unten, s.sigma_b_oben, 3));
      // A jump in one of the caller's value columns also brings the top row back, as its second
      // value would otherwise be lost.
      for (int c = 0; weiter && c < n_extra_; ++c)
        if (Oli_Is_Value_Column(&extra_[c]) &&
            !Gleich(Extra(c, {vorher, false}), Extra(c, {i, true}), 3))
          weiter = false;
      if (!weiter) zeilen_.push_back({i, true});
      zeilen_.push_back({i, false});
      vorher = i;
    }
    // Only printed rows are examined, so a value that occurs solely in a skipped thin section does
    // not open a column.
    for (const Zeile &z : zeilen_) {
      const Erddruck_Abschnitt &s = S(z);
      if (!Gleich(W(z, s.sigma_b_oben, s.sigma_b_unten), W(z, s.sigma_oben, s.sigma_unten), 3)) sigma_cal_ = true;
      if (Round_To_Decimals(W(z, s.h_oben, s.h_unten), 2) != 0) h_ = true;
      if (Round_To_Decimals(s.c_cal, 3) > 0) kohaesion_ = true;
      if (Round_To_Decimals(s.k_min, 2) > 0) k_min_ = true;
      if (s.mindesterddruck) mindest_ = true;
      Grenze(gruppe_[0], s.k_cal, s.k_grenz, s.k_0);
      Grenze(gruppe_[1], s.k_q_cal, s.k_q_grenz, s.k_q_0);
      Grenze(gruppe_[2], s.k_hl_cal, s.k_hl_grenz, s.k_hl_0);
    }
  }
  // The two flags together choose the columns in Beiwerte; a single section is enough to set them
  // for the whole table.
  struct Beiwertgruppe {
    bool ueber = false;  // some used value above the limit value
    bool gemischt = false;  // some used value differs from the at-rest value
  };
  // The parameter null is the at-rest coefficient, not a pointer.
  static void Grenze(Beiwertgruppe &g, double cal, double grenz, double null) {
    if (Round_To_Decimals(cal - grenz, 3) > 0) g.ueber = true;
    if (!Gleich(cal, null, 3)) g.gemischt = true;
  }

  template <class F>
  void Spalte_Neu(const std::string &symbol, const std::string &einheit, int breite, int dezimalen, F wert,
                  bool marken = false) {
    // Values are computed at once for the rows known now, so Zeilen must have run. The mark
    // request is dropped when no row has minimum pressure.
    Spalte s{symbol, einheit, breite, dezimalen, {}, marken && mindest_, false};
    for (const Zeile &z : zeilen_) s.werte.push_back(wert(z, S(z)));
    spalten_.push_back(std::move(s));
  }
  void Legende(const std::string &symbol, const char *bedeutung, bool nur_mit_bit = false) {
    if (nur_mit_bit && !legende_bit_) return;
    Add_Erddruck_Legende(symbol.c_str(), bedeutung);
  }
  // One entry per section with a complete citation in slot: its source
  // registered with the literature list, its number and equation filling
  // "[%d] %s" of the meaning; the legend keeps the first entry of a symbol.
  void Zitate(int slot, const std::string &symbol, const char *bedeutung, bool nur_mit_bit = false) {
    // Leaving here also keeps the source out of the literature list, not just the entry out of the
    // legend.
    if (nur_mit_bit && !legende_bit_) return;
    for (int i = 0; i < n_; ++i) {
      // Equations sit in slots 0 to 4 and their sources five places further on: slot 4 pairs with
      // slot 9.
      const char *gleichung = a_[i].quellen[slot], *quelle = a_[i].quellen[slot + 5];
      if (!gleichung || !quelle || !*gleichung || !*quelle) continue;
      char text[OLI_LEGEND_MEANING_SIZE];
      // The meaning serves as the format string, so it must hold %d and then %s, in that order.
      std::snprintf(text, sizeof text, bedeutung, Oli_Literature_Add(quelle), gleichung);
      Add_Erddruck_Legende(symbol.c_str(), text);
    }
  }

  // A coefficient group: the limit, at-rest and computed columns by the
  // group's state, with their citations (soil weight 'g', surcharge 'p',
  // horizontal load 'H').
  void Beiwerte(char c, const Beiwertgruppe &g, int slot_0, int slot_1, bool rest_mit_bit,
                double Erddruck_Abschnitt::*cal, double Erddruck_Abschnitt::*grenz, double Erddruck_Abschnitt::*null) {
    // The member pointers let one routine serve the three sets of coefficient fields. Example with
    // limit 0.30 and at-rest 0.50: a computed 0.40 is above the limit and differs from the at-rest
    // value, giving all three columns; a computed 0.50 throughout gives the at-rest column alone.
    const std::string grenz_symbol = "K\316\\" + k_ + c + "h\316r";
    const std::string null_symbol = std::string("K\316\\0") + c + "h\316r";
    const std::string cal_symbol = std::string("K\316\\") + c + "h,cal\316r";
    auto spalte = [&](const std::string &symbol, double Erddruck_Abschnitt::*feld) {
      Spalte_Neu(symbol, "-", 6, 3, [feld](const Zeile &, const Erddruck_Abschnitt &s) { return s.*feld; });
    };
    // No computed value exceeds its limit value: one column is enough, with the computed values
    // under the limit symbol.
    if (!g.ueber) {
      Zitate(slot_0, grenz_symbol, "Erddruckbeiwert entspr. [%d] %s");
      spalte(grenz_symbol, cal);
      return;
    }
    if (g.gemischt) {
      Zitate(slot_0, grenz_symbol, "Erddruckbeiwert entspr. [%d] %s");
      spalte(grenz_symbol, grenz);
    }
    Zitate(slot_1, null_symbol, "Erdruhedruckbeiwert entspr. [%d] %s", rest_mit_bit);
    spalte(null_symbol, null);
    if (g.gemischt) {
      Legende(cal_symbol, "rechn. Erddruckbeiwert entspr. Aktiv- und Ruhedruckanteil", rest_mit_bit);
      spalte(cal_symbol, cal);
    }
  }

  // The order of the calls is the order of the columns from left to right and of the new legend
  // entries.
  void Spalten() {
    const char *k = k_.c_str();
    const bool auflast = typ_ == HERLEITUNG_AUFLAST || typ_ == HERLEITUNG_AUFLAST_BREITEN;
    if (on_[G_NR]) spalten_.push_back({"Nr.", "ZZ", 3, 0, {}, false, true});
    if (on_[G_Z])
      Spalte_Neu("z", "m", 7, 2, [this](const Zeile &z, const Erddruck_Abschnitt &s) {
        // Depths are shown relative to z_bezug: 3.00 with a datum of 1.00 prints as 2.00.
        // Schlusszeilen applies the same shift to the point of action.
        return W(z, s.z_oben, s.z_unten) - z_bezug_;
      });
    if (on_[G_SIGMA]) {
      std::string sigma = SYMBOL_SIGMA;
      if (auflast) {
        sigma = "p(z)";
        Legende(sigma, "Wirksamer Anteil Auflast in der betrachteten Tiefe", true);
      } else if (typ_ == HERLEITUNG_WASSER) {
        sigma = SYMBOL_SIGMA_WASSER;
      } else {
        Legende(sigma, "Summe Bodengewicht in der betrachteten Tiefe", true);
      }
      Spalte_Neu(sigma, einheit_, 6, 2,
                 [](const Zeile &z, const Erddruck_Abschnitt &s) { return W(z, s.sigma_oben, s.sigma_unten); });
      // The second sigma column appears only if sigma_b differs from sigma in some printed row;
      // otherwise it would repeat the first.
      if (sigma_cal_) {
        const std::string cal = sigma + "\316\\cal\316r";
        Legende(cal, "Summe Bodengewicht in der betrachteten Tiefe zuzüglich Böschungseinfluss", true);
        Spalte_Neu(cal, einheit_, 6, 2,
                   [](const Zeile &z, const Erddruck_Abschnitt &s) { return W(z, s.sigma_b_oben, s.sigma_b_unten); });
      }
    }
    // The horizontal-load columns have no bits in the flag words; they depend on the kind of
    // distribution and on a load that is non-zero to 2 decimals.
    if (auflast && h_) {
      Legende("h(z)", "Wirksamer Anteil Horizontallast in der betrachteten Tiefe", true);
      Spalte_Neu("h(z)", einheit_, 6, 2,
                 [](const Zeile &z, const Erddruck_Abschnitt &s) { return W(z, s.h_oben, s.h_unten); });
    }
    if (on_[G_THETA]) {
      Legende("\xA9", "Gleitflächenwinkel");  // theta in the list fonts
      Spalte_Neu(Format("\xA9\316\\%s\316r", k), GRAD, 6, 2,
                 [](const Zeile &, const Erddruck_Abschnitt &s) { return s.theta; });
    }
    if (on_[G_KGH])
      Beiwerte('g', gruppe_[0], 0, 1, false, &Erddruck_Abschnitt::k_cal, &Erddruck_Abschnitt::k_grenz,
               &Erddruck_Abschnitt::k_0);
    if (on_[G_CCAL] && kohaesion_) {
      Legende("c\316\\cal\316r", "rechn. wirksame Kohäsion");
      Spalte_Neu("c\316\\cal\316r", einheit_, 6, 2,
                 [](const Zeile &, const Erddruck_Abschnitt &s) { return C_Zelle(s); });
    }
    if (on_[G_KC] && kohaesion_) {
      const std::string symbol = Format("K\316\\%sch\316r", k);
      Zitate(4, symbol, "Erddruckbeiwert infolge Kohäsion entspr. [%d] %s");
      Spalte_Neu(symbol, "-", 6, 3, [](const Zeile&, const Erddruck_Abschnitt& s) {
        // k_c is shown only beside a cohesion value. The test on C_Zelle works only as long as
        // OLI_MISSING is not a positive number.
        return Round_To_Decimals(s.k_c, 3) > 0 && C_Zelle(s) > 0 ? s.k_c : OLI_MISSING;
      });
    }
    if (on_[G_KGH] && k_min_) {
      // Registered only when the column is printed, so the standard takes no literature number
      // otherwise.
      const int nr = Oli_Literature_Add(DIN_4085_2017);
      const std::string symbol = "K\316\\" + k_ + "gh,min\316r";
      char text[OLI_LEGEND_MEANING_SIZE];
      std::snprintf(text, sizeof text,
                    "Erddruckbeiwert zur Berücksichtigung des Mindesterddruckes nach [%d] Abschn. 6.2.5", nr);
      Add_Erddruck_Legende(symbol.c_str(), text);
      Spalte_Neu(symbol, "-", 6, 3, [](const Zeile&, const Erddruck_Abschnitt& s) {
        // The column needs one value above zero, but then a zero in another section is printed as
        // a value; only negative ones are left out.
        return Round_To_Decimals(s.k_min, 3) >= 0 ? s.k_min : OLI_MISSING;
      });
    }
    if (on_[G_KPH])
      Beiwerte('p', gruppe_[1], 0, 1, true, &Erddruck_Abschnitt::k_q_cal, &Erddruck_Abschnitt::k_q_grenz,
               &Erddruck_Abschnitt::k_q_0);
    if (auflast && h_)
      Beiwerte('H', gruppe_[2], 2, 3, true, &Erddruck_Abschnitt::k_hl_cal, &Erddruck_Abschnitt::k_hl_grenz,
               &Erddruck_Abschnitt::k_hl_0);
    // The sections hold one pair of lengths only: l_p shows l_g as well.
    auto l_g = [](const Zeile &z, const Erddruck_Abschnitt &s) { return W(z, s.l_g_oben, s.l_g_unten); };
    if (on_[G_LG]) Spalte_Neu("l\316\\g\316r", "m", 6, 2, l_g);
    if (on_[G_LC])
      Spalte_Neu("l\316\\c\316r", "m", 6, 2,
                 [](const Zeile &z, const Erddruck_Abschnitt &s) { return W(z, s.l_c_oben, s.l_c_unten); });
    if (on_[G_LP]) Spalte_Neu("l\316\\p\316r", "m", 6, 2, l_g);
    const char *p = praefix_.c_str();
    if (on_[G_EH]) {
      // With both ordinates on, one legend entry covers e_h and e_v together.
      if (on_[G_EV])
        Legende(Format("%se\316\\%sh\316r/e\316\\%sv\316r", p, k, k), "horiz. und vertikale Erddruckordinate", true);
      else
        Legende(Format("%se\316\\%sh\316r", p, k), "horiz. Erddruckordinate", true);
      Spalte_Neu(Format("%se\316\\%sh\316r", p, k), einheit_, 8, 2,
                 [](const Zeile &z, const Erddruck_Abschnitt &s) { return W(z, s.e_h_oben, s.e_h_unten); }, true);
    }
    if (on_[G_EV]) {
      // The angle columns belong to the vertical ordinate and follow the active share: 1.0 allows
      // delta only, 0.5 both angles, 0 only delta_0.
      if (on_[G_DELTA] && Round_To_Decimals(aktivanteil_, 2) > 0) {
        const std::string symbol = Format("\xBD\316\\%s\316r", k);  // delta in the list fonts
        Legende(symbol, "Neigungswinkel des Erddrucks bezüglich der Wandnormalen");
        const bool passiv = passiv_;
        Spalte_Neu(symbol, GRAD, 6, 2, [passiv](const Zeile &, const Erddruck_Abschnitt &s) {
          // Passive pressure shows the angle as negative whatever sign is stored: 20 and -20 both
          // print as -20.00.
          return passiv ? -std::fabs(s.delta) : s.delta;
        });
      }
      if (on_[G_DELTA0] && Round_To_Decimals(aktivanteil_ - 1, 2) < 0) {
        Legende("\xBD\316\\0\316r", "Neigungswinkel des Erdruhedrucks bezüglich der Wandnormalen");
        Spalte_Neu("\xBD\316\\0\316r", GRAD, 6, 2,
                   [](const Zeile &, const Erddruck_Abschnitt &s) { return s.delta_0; });
      }
      Spalte_Neu(Format("%se\316\\%sv\316r", p, k), einheit_, 8, 2,
                 [](const Zeile &z, const Erddruck_Abschnitt &s) { return W(z, s.e_v_oben, s.e_v_unten); }, true);
    }
    if (on_[G_ERES]) {
      const std::string symbol = Format("%se\316\\%sres\316r", p, k);
      Legende(symbol, "res. Erddruckordinate aus horizontal und vertikal Anteil", true);
      Spalte_Neu(symbol, einheit_, 8, 2, [](const Zeile &z, const Erddruck_Abschnitt &s) {
        // Formed from the two ordinates of the same row, so it carries no sign: 3 and 4 give 5, as
        // do -3 and 4.
        return std::hypot(W(z, s.e_h_oben, s.e_h_unten), W(z, s.e_v_oben, s.e_v_unten));
      }, true);
    }
    if (on_[G_EW]) {
      Legende("e\316\\w\316r", "Wasserdruckordinate");
      Spalte_Neu(Format("e\316\\%sw\316r", k), einheit_, 8, 2,
                 [](const Zeile &z, const Erddruck_Abschnitt &s) { return W(z, s.e_w_oben, s.e_w_unten); });
    }
  }
  // Used by the cohesion column and by the test for k_c, so both cells go blank in the same
  // sections.
  static double C_Zelle(const Erddruck_Abschnitt& s) {
    return Round_To_Decimals(s.c_cal, 3) > 0 ? s.c_cal : OLI_MISSING;
  }

  void Tabelle(FILE *list) {
    std::vector<int> extra;
    for (int c = 0; c < n_extra_; ++c)
      if (Oli_Is_Value_Column(&extra_[c])) extra.push_back(c);
    const int anzahl = static_cast<int>(spalten_.size() + extra.size());
    const int zeilen = static_cast<int>(zeilen_.size());
    // One key per printed row, shared by all marked columns; 0 stands in rows without minimum
    // pressure.
    std::vector<int> marken(zeilen_.size());
    for (size_t r = 0; r < zeilen_.size(); ++r) marken[r] = S(zeilen_[r]).mindesterddruck ? 1 : 0;
    // Sized before the loop and kept until after OliTabelle, because the columns point into these
    // vectors instead of owning values.
    std::vector<std::vector<double>> extra_werte(extra.size());
    Oli_Column *cols = nullptr;
    Oli_Alloc_Columns(anzahl, &cols);
    int c = 0;
    for (Spalte &s : spalten_) {
      Oli_Column &col = cols[c++];
      col.header[0] = 0;
      std::snprintf(col.symbol, sizeof col.symbol, "%s", s.symbol.c_str());
      std::snprintf(col.kind, sizeof col.kind, "%s", s.einheit.c_str());
      col.width = s.breite;
      col.decimals = s.dezimalen;
      col.values = s.nummer ? nullptr : s.werte.data();
      col.keys = s.marken ? marken.data() : nullptr;
    }
    for (size_t e = 0; e < extra.size(); ++e) {
      Oli_Column &col = cols[c++];
      // Takes over the caller's heading and format, but the values are replaced by a copy in row
      // order: the source has two per section, while the table may leave out top rows and thin
      // sections.
      col = extra_[extra[e]];
      for (const Zeile &z : zeilen_) extra_werte[e].push_back(Extra(extra[e], z));
      col.values = extra_werte[e].data();
      col.stride = -1;
    }
    OliTabelle(list, anzahl, zeilen, cols, nullptr, nullptr, 0, 0x20, nullptr, nullptr, 0, nullptr);
    // Releases the column array only; the values belong to the vectors, which free themselves.
    Free_And_Null(&cols);
  }

  void Schlusszeilen(FILE *list) {
    const bool res = on_[G_ERES] && typ_ != HERLEITUNG_WASSER;
    Oli_Set_Tab_Font(3);
    Oli_Advance_Lines(list, -0.3);
    // The labels with "Anteil" are longer, so the symbol and value stops move 4 places to the
    // right.
    if (res) Oli_Tab_Three_Columns(4, 32, 34);
    else Oli_Tab_Three_Columns(4, 28, 30);
    auto zeile = [list](const char *text, const char *symbol, double wert, const char *einheit) {
      Oli_Tab_Printf(list, "%s", text);
      Oli_Tab_Printf(list, "%s", symbol);
      Oli_Tab_Printf(list, "= %.2lf %s", wert, einheit);
    };
    if (typ_ == HERLEITUNG_WASSER) {
      double w = 0, z = 0;
      // The integration runs over all sections, including thin ones that have no row in the table,
      // so the force does not depend on what was printed.
      Integrate_Wasserdruck_Abschnitte(&w, &z, n_, a_);
      zeile("Horizontale Wasserdruckkraft", "E\316\\h\316r", w, kraft_.c_str());
      zeile("Angriffspunkt der Wasserdruckkraft", "z\316\\E\316r", z - z_bezug_, "m");
    } else {
      double e_h = 0, e_v = 0, x_v = 0, z_h = 0;
      Integrate_Erddruck_Abschnitte(&e_h, &e_v, &x_v, &z_h, n_, a_);
      // The point of action is printed only if at least one force line stands above it.
      const bool ergebnis = on_[G_EH] || on_[G_EV] || res;
      if (on_[G_EH])
        zeile(res ? "Horizontaler Anteil der Erddruckkraft" : "Horizontale Erddruckkraft", "E\316\\h\316r", e_h,
              kraft_.c_str());
      if (on_[G_EV])
        zeile(res ? "Vertikaler Anteil der Erddruckkraft" : "Vertikale Erddruckkraft", "E\316\\v\316r", e_v,
              kraft_.c_str());
      if (res) zeile("Erddruckkraft", "E", std::hypot(e_h, e_v), kraft_.c_str());
      // The point of action in the datum of the table's depth column.
      if (ergebnis) zeile("Angriffspunkt der Erddruckkraft", "z\316\\E\316r", z_h - z_bezug_, "m");
    }
    Oli_Tab_End(list);
    Oli_Advance_Lines(list, 0.75);
  }

  int n_;
  // Borrowed from the caller, never released here.
  const Erddruck_Abschnitt *a_;
  double z_bezug_;
  int n_extra_;
  const Oli_Column *extra_;
  int typ_;
  unsigned schalter_, schalter_2_;
  std::string k_, einheit_, kraft_, praefix_;
  bool passiv_ = false;
  double aktivanteil_;
  bool legende_bit_;
  // Indexed by Gruppe. All groups start off and are set by Gruppen in the constructor body, after
  // this initializer has run.
  bool on_[G_ANZAHL] = {};
  std::vector<Zeile> zeilen_;
  std::vector<Spalte> spalten_;
  // Set by Zeilen and read by Spalten, Spalte_Neu and Schreibe; before the row scan they are
  // false.
  bool sigma_cal_ = false, h_ = false, kohaesion_ = false, k_min_ = false, mindest_ = false;
  // 0 soil weight, 1 surcharge, 2 horizontal load.
  Beiwertgruppe gruppe_[3];
};

}  // namespace

// Doubles single percent signs and leaves pairs as they are, so the text survives one pass as a
// printf format: "50 %" and "50 %%" both become "50 %%". Neither argument may be null, as both are
// read up to their terminator.
void Add_Erddruck_Legende(const char *symbol, const char *bedeutung) {
  auto sicher = [](const char *text) {
    std::string out;
    for (const char *c = text; *c; ++c) {
      out += *c;
      if (*c != '%') continue;
      if (c[1] == '%') ++c;
      out += '%';
    }
    return out;
  };
  Oli_Legend_Add(sicher(symbol).c_str(), sicher(bedeutung).c_str());
}

void Print_Erddruck_Herleitung(FILE *list, int art, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben,
                               int n, const Erddruck_Abschnitt *abschnitte, double z_bezug, int n_extra,
                               const Oli_Column *extra_spalten, int typ, unsigned schalter, unsigned schalter_2) {
  // Without sections nothing is printed and the legend of the previous table is left untouched.
  if (n < 1 || !abschnitte) return;
  // Count and array are only used together; if either is missing the table has no extra columns.
  if (n_extra < 0 || !extra_spalten) n_extra = 0;
  Herleitung(art, profil, vorgaben, n, abschnitte, z_bezug, n_extra, extra_spalten, typ, schalter, schalter_2)
      .Schreibe(list);
}

void Print_Erddruck_Herleitung_Winkel(FILE *list, int art, const Erddruck_Profil *profil,
                                      const Erddruck_Vorgaben *vorgaben, int n, const Erddruck_Abschnitt *abschnitte,
                                      double z_bezug, int n_extra, const Oli_Column *extra_spalten, int typ,
                                      unsigned schalter, unsigned schalter_2, int mit_delta, int mit_theta) {
  // 0x2 and 0x20 are the on bits of G_DELTA and G_THETA and win over an off bit passed in. The
  // other groups keep their state. The delta column still needs the e_v group and an active share
  // above zero.
  if (mit_delta) schalter_2 |= 0x2u;
  if (mit_theta) schalter_2 |= 0x20u;
  Print_Erddruck_Herleitung(list, static_cast<unsigned char>(art), profil, vorgaben, n, abschnitte, z_bezug, n_extra,
                            extra_spalten, typ, schalter, schalter_2);
}
