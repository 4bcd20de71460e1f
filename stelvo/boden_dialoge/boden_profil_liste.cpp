// A soil profile in the list: one table row per layer with the columns the
// profile uses, and a legend of their symbols.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "stelvo/boden_dialoge/boden_tabelle.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"

namespace {

using Schicht = Boden_Profil_Schicht;

// Gathers the listing column by column: Zahl and Text evaluate their function for the n_ layers at
// once and store the cells here, and Neu adds a heading that points to them. The order of the
// calls is the order of the columns. Schreiben comes last, while the object still holds the cells.
class Profil_Tabelle {
 public:
  explicit Profil_Tabelle(int n) : n_(n) {}

  // A column of one double per layer.
  template <typename F>
  void Zahl(const std::string &kopf, const char *einheit, int breite, int stellen, double faktor, F wert,
            const char *legende) {
    std::vector<double> &w = zahlen_.emplace_back(n_);
    for (int i = 0; i < n_; ++i) w[i] = wert(i);
    // Neu presets the factor 1.0, which suits texts; a number column replaces it here with its own
    // factor.
    Oli_Column &s = Neu(kopf, einheit, breite, stellen, w.data());
    s.factor = faktor;
    // The legend grows in the order of the columns. A null text leaves the column without an
    // entry, as for the thickness d.
    if (legende) Oli_Legend_Add_Text(kopf.c_str(), legende);
  }
  // A column of fixed-size texts.
  template <typename F>
  void Text(const char *kopf, int breite, int groesse, F text) {
    // One zeroed block holds the texts at a fixed stride: with groesse 13 the text of layer 2
    // (counted from 0) starts at byte 26. snprintf cuts a longer text to groesse - 1 characters.
    std::vector<char> &t = texte_.emplace_back(static_cast<size_t>(n_) * groesse, '\0');
    for (int i = 0; i < n_; ++i) std::snprintf(&t[static_cast<size_t>(i) * groesse], groesse, "%s", text(i));
    // For a text column the decimals field carries the stride of the cells instead of a number of
    // decimals.
    Neu(kopf, "TXT", breite, groesse, t.data());
  }
  void Schreiben(FILE *liste) {
    Oli_Column *spalten = nullptr;
    Oli_Alloc_Columns(static_cast<int>(koepfe_.size()), &spalten);
    // The headings are copied into the list module's block, but their values still point into
    // zahlen_ and texte_. Only the block is freed below.
    for (size_t c = 0; c < koepfe_.size(); ++c) spalten[c] = koepfe_[c];
    OliTabelle(liste, static_cast<int>(koepfe_.size()), n_, spalten, nullptr, nullptr, 0, 32, nullptr, nullptr, 0,
               nullptr);
    Free_And_Null(&spalten);
  }

 private:
  Oli_Column &Neu(const std::string &kopf, const char *art, int breite, int stellen, void *werte) {
    Oli_Column s{};
    std::snprintf(s.symbol, sizeof s.symbol, "%s", kopf.c_str());
    std::snprintf(s.kind, sizeof s.kind, "%s", art);
    s.width = breite;
    s.decimals = stellen;
    s.values = werte;
    s.factor = 1.0;
    koepfe_.push_back(s);
    // The reference holds only until the next column is added, since koepfe_ may then reallocate.
    return koepfe_.back();
  }
  int n_;
  std::deque<std::vector<double>> zahlen_;  // deque: the cells stay where they are
  std::deque<std::vector<char>> texte_;
  std::vector<Oli_Column> koepfe_;
};

std::string Index(const char *symbol, const char *index) {
  return std::string(symbol) + "\316\\" + index + "\316r";
}

// An entered value, or the marker of one found automatically.
double Gegeben(int gegeben, double wert) { return gegeben ? wert : OLI_AUTOMATIC; }

}  // namespace

// Returns 0 without touching the column state when there is no list or no layer; p itself must not
// be null. Otherwise it sets the active columns of the module, which the editing table shares, so
// the table needs its own Set_Boden_Spalten_Aktiv afterwards. A null auswahl leaves the profile's
// flags alone in force.
int Print_Boden_Profil(FILE *liste, const BODEN_PROFIL *p, const int *auswahl) {
  if (!liste || !p->schichten || p->n < 1) return 0;
  const int n = p->n;
  const Schicht *s = p->schichten;
  Set_Boden_Spalten_Aktiv(p->spalten, auswahl);
  Init_Boden_Parameter_Tabelle(p->spalten);
  auto an = [](int k) { return Boden_Spalte_Aktiv(k) != 0; };
  auto beide = [&](int a, int b) { return an(a) && an(b); };
  bool bindig = false, nicht_bindig = false, felsig = false;
  std::vector<double> oben(n);
  double z = p->z0;
  // Notes which soil types occur, since some columns are listed only for their type, and sums the
  // thicknesses to levels: z0 = 0 with layers of 2 and 3 m gives the tops 0 and 2.
  for (int i = 0; i < n; ++i) {
    bindig |= s[i].typ == BODEN_BINDIG;
    nicht_bindig |= s[i].typ == BODEN_NICHT_BINDIG;
    felsig |= s[i].typ == BODEN_FELSIG;
    oben[i] = z;
    z += s[i].d;
  }
  // Must precede the first column, because Zahl adds the legend entries that are printed at the
  // end.
  Oli_Legend_Reset();
  Oli_Keep_Lines(liste, 5.0);
  Profil_Tabelle t(n);
  const char *KNM2 = "kN/m\316/2", *MNM2 = "MN/m\316/2";
  if (an(BP_NAME)) {
    // The column is one character wider than the longest name, at most 21: a longest name of 12
    // gives 13, one of 30 gives 21.
    size_t laengste = 0;
    for (int i = 0; i < n; ++i) laengste = std::max(laengste, std::strlen(s[i].name));
    t.Text("-Schicht", std::min(static_cast<int>(laengste) + 1, 21), BODEN_NAME_MAX,
           [&](int i) { return s[i].name; });
  }
  if (an(BP_KURZNAME)) t.Text("Kurzb.", 5, BODEN_KURZNAME_MAX, [&](int i) { return s[i].kurzname; });
  if (an(BP_BODENTYP)) t.Text("Typ", 13, BODEN_TYP_TEXT, [&](int i) { return Boden_Typ_Text(s[i].typ); });
  // A single layer of constant compression modulus needs no thickness.
  const bool em_gleich = Round_To_Decimals(s[n - 1].e_m_o - s[n - 1].e_m_u, 4) == 0.0;
  // With several layers only the last one can lose its thickness, when its compression modulus is
  // equal at top and bottom to 4 decimals. With one such layer the whole column is dropped.
  if (an(BP_DICKE) && (n > 1 || !em_gleich))
    t.Zahl("d", "m", 6, 2, 1.0, [&](int i) { return i == n - 1 && em_gleich ? OLI_MISSING : s[i].d; }, nullptr);
  // The index o is needed only to tell the top from the bottom level; listed alone, the top level
  // is plain z.
  if (an(BP_Z_OBEN))
    t.Zahl(an(BP_Z_UNTEN) ? Index("z", "o") : "z", "m", 6, 2, 1.0, [&](int i) { return oben[i]; },
           "Kote an Oberkante der Schicht");
  if (an(BP_Z_UNTEN))
    t.Zahl(Index("z", "u"), "m", 6, 2, 1.0, [&](int i) { return oben[i] + s[i].d; },
           "Kote an Unterkante der Schicht");
  if (an(BP_WICHTE))
    t.Zahl("\300", "kN/m\316/3", 5, 2, 1.0, [&](int i) { return s[i].gamma; }, "Wichte");  // gamma
  if (an(BP_WICHTE_AUFTRIEB))
    t.Zahl("\300'", "kN/m\316/3", 5, 2, 1.0, [&](int i) { return s[i].gamma_a; }, "Wichte unter Auftrieb");
  if (an(BP_PHI)) t.Zahl("\332", "°", 5, 1, 1.0, [&](int i) { return s[i].phi; }, "Reibungswinkel");  // phi
  // Keeps a value only in layers of the given type, so in a mixed profile the other rows show it
  // as missing.
  auto von = [&](int typ, double wert, int i) { return s[i].typ == typ ? wert : OLI_MISSING; };
  // A cohesion that rounds to 0 at 4 decimals, such as 0.00004, is also listed as missing.
  if (an(BP_KOHAESION) && bindig)
    t.Zahl(Index("c", "k"), KNM2, 4, 1, 1.0,
           [&](int i) { return Round_To_Decimals(s[i].c, 4) > 0 ? von(BODEN_BINDIG, s[i].c, i) : OLI_MISSING; },
           "char. Kohäsion des dränierten Bodens");
  if (an(BP_CU) && bindig)
    t.Zahl(Index("c", "u,k"), KNM2, 4, 1, 1.0, [&](int i) { return von(BODEN_BINDIG, s[i].c_u, i); },
           "char. Kohäsion bzw. Scherfestigkeit des undränierten Bodens");
  if (an(BP_QC) && nicht_bindig)
    t.Zahl(Index("q", "c"), MNM2, 5, 2, 0.001, [&](int i) { return von(BODEN_NICHT_BINDIG, s[i].q_c, i); },
           "mittl. Spitzenwiederstand der Drucksonde (nichtbindig)");
  if (an(BP_QU) && felsig)
    t.Zahl(Index("q", "u,k"), MNM2, 5, 2, 0.001, [&](int i) { return von(BODEN_FELSIG, s[i].q_u, i); },
           "Einaxiale Druckfestigkeit (Fels)");
  // The distance from BP_QBK1 is the index into q_bk, so BP_QBK1 to BP_QBK3 must stay consecutive
  // and below the two q_sk columns.
  auto pfahl = [&](int i, int k) {
    return k <= BP_QBK3 ? s[i].q_bk[k - BP_QBK1] : k == BP_QSK_STERN ? s[i].q_sk_stern : s[i].q_sk;
  };
  // Symbol, unit and text come from the description that the editing table's head also uses.
  for (int k = BP_QBK1; k <= BP_QSK; ++k) {
    if (!an(k)) continue;
    const Boden_Parameter_Spalte *d = Get_Boden_Parameter_Spalte(k);
    t.Zahl(Index(d->symbol, d->index), d->einheit, Boden_Zeichen(k), 1, 1.0, [&](int i) { return pfahl(i, k); },
           d->text);
  }
  // The moduli are kept in kN/m2 and kN/m3 and listed in MN; top and bottom
  // are told apart only when both are listed.
  auto modul = [&](int k_o, int k_u, const char *index, const std::string &text, double Schicht::*o,
                   double Schicht::*u) {
    // With both columns listed the symbols get the indices s,o and s,u and the texts "(oben)" and
    // "(unten)"; a single one is just E with index s.
    const bool paar = beide(k_o, k_u);
    const std::string io = std::string(index) + (paar ? ",o" : ""), iu = std::string(index) + (paar ? ",u" : "");
    if (an(k_o))
      t.Zahl(Index("E", io.c_str()), MNM2, 5, 2, 0.001, [&](int i) { return s[i].*o; },
             (text + (paar ? " (oben)" : "")).c_str());
    if (an(k_u))
      t.Zahl(Index("E", iu.c_str()), MNM2, 5, 2, 0.001, [&](int i) { return s[i].*u; },
             (text + (paar ? " (unten)" : "")).c_str());
  };
  modul(BP_ES_OBEN, BP_ES_UNTEN, "s", "Steifemodul", &Schicht::e_s_o, &Schicht::e_s_u);
  if (an(BP_KAPPA))
    t.Zahl("\325", "-", 5, 2, 1.0, [&](int i) { return s[i].kappa; },  // kappa
           "Quotient aus Steifemodul und Zusammendrückungsmodul");
  modul(BP_EM_OBEN, BP_EM_UNTEN, "m", "mittl. Zusammendrückungsmodul", &Schicht::e_m_o, &Schicht::e_m_u);
  if (an(BP_KS_OBEN))
    t.Zahl(Index("k", "s,o"), "MN/m\316/3", 5, 2, 0.001, [&](int i) { return s[i].k_s_o; },
           "Bettungsmodul an Schichtoberkante");
  if (an(BP_KS_UNTEN))
    t.Zahl(Index("k", "s,u"), "MN/m\316/3", 5, 2, 0.001, [&](int i) { return s[i].k_s_u; },
           "Bettungsmodul an Schichtunterkante");
  // Wall friction: the side is named only when both sides are listed.
  const bool delta2 = beide(BP_DELTA_A, BP_DELTA_P), f2 = beide(BP_FA, BP_FP);
  auto seite = [&](int k_delta, int k_f, char c, const char *name, int Schicht::*gegeben, double Schicht::*delta,
                   double Schicht::*f) {
    char symbol[24], text[160];
    if (an(k_delta)) {
      // Without the second side the format has no %c, and the extra argument is ignored.
      std::snprintf(symbol, sizeof symbol, delta2 ? "\275\316\\%c\316r" : "\275", c);  // delta
      std::snprintf(text, sizeof text, delta2 ? "Wandreibungswinkel auf der %s Seite" : "Wandreibungswinkel", name);
      t.Zahl(symbol, "°", 5, 1, 1.0, [&](int i) { return Gegeben(s[i].*gegeben, s[i].*delta); }, text);
    }
    if (an(k_f)) {
      std::snprintf(symbol, sizeof symbol, f2 ? "f\316\\\275,%c\316r" : "f\316\\\275\316r", c);
      if (f2)
        std::snprintf(text, sizeof text,
                      "Faktor zur Berechnung des Wandreibungswinkels auf der %s Seite(\275\316\\%c\316r = "
                      "f\316/.\316r\332)",
                      name, c);
      else
        std::snprintf(text, sizeof text, "Faktor zur Berechnung des Wandreibungswinkels (\275 = f\316/.\316r\332)");
      t.Zahl(symbol, "-", 6, 3, 1.0, [&](int i) { return s[i].*f; }, text);
    }
  };
  seite(BP_DELTA_A, BP_FA, 'a', "aktiven", &Schicht::delta_a_gegeben, &Schicht::delta_a, &Schicht::f_a);
  seite(BP_DELTA_P, BP_FP, 'p', "passiven", &Schicht::delta_p_gegeben, &Schicht::delta_p, &Schicht::f_p);
  // The member pointers let one loop list the four coefficients; the flag decides between the
  // entered value and the marker for automatic.
  struct Beiwert {
    int k;
    const char *index, *text;
    int Schicht::*gegeben;
    double Schicht::*wert;
  } beiwerte[] = {
      {BP_KAGH, "agh", "horiz. aktiver Erddruckbeiwert", &Schicht::k_agh_gegeben, &Schicht::k_agh},
      {BP_KACH, "ach", "horiz. aktiver Kohäsionsbeiwert", &Schicht::k_ach_gegeben, &Schicht::k_ach},
      {BP_KPGH, "pgh", "horiz. passiver Erddruckbeiwert", &Schicht::k_pgh_gegeben, &Schicht::k_pgh},
      {BP_KPCH, "pch", "horiz. passiver Kohäsionsbeiwert", &Schicht::k_pch_gegeben, &Schicht::k_pch},
  };
  for (const Beiwert &b : beiwerte)
    if (an(b.k))
      t.Zahl(Index("K", b.index), "-", 6, 3, 1.0, [&](int i) { return Gegeben(s[i].*b.gegeben, s[i].*b.wert); },
             b.text);
  t.Schreiben(liste);
  Oli_Advance_Lines(liste, -0.5);
  Oli_Legend_Print(liste);
  return 0;
}
