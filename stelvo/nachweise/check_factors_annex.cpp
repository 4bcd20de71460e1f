// The bridge factors over the active annex: partial factors from the EN 1990
// bridge tables, combination factors from the road, footbridge and railway
// rows, prestress factors from the EN 1992 block. The bridge kind and the
// settlement and temperature multipliers stay those of the built-in block.
#include <cmath>

#include "stelvo/nachweise/check_factors_rules.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nad/nad.h"

namespace {

// The first index of bridge_gamma: Annex_Uls picks one of the first three from its mode, while the
// serviceability rules read G_SERVICE. The second index is a row constant from the list below, and
// each row holds the superior factor, then the inferior one.
enum Gamma_Table_Index { G_PERSISTENT = 0, G_ACCIDENTAL = 1, G_EARTHQUAKE = 2, G_SERVICE = 3 };

// Rows of the annex tables that the rules name.
constexpr int G_PERMANENT = 0, G_PRESTRESS = 1, G_SETTLEMENT = 4, G_ROAD_TRAFFIC = 6, G_FOOT_TRAFFIC = 7,
              G_RAIL_TRAFFIC = 8, G_VARIABLE = 10, G_TEMPERATURE = 12, G_ACCIDENTAL_ACTION = 13,
              G_EARTHQUAKE_ACTION = 14;

// The three kinds number their rows differently, so a row is only meaningful together with its
// kind. Any kind other than road or foot reads the railway table. The answer points into the
// active annex at psi0, psi1, psi2 and is not a copy.
const double* Psi_Row(int kind, int row) {
  const NAD_EC0* e = Get_NAD_EC0();
  if (kind == BRIDGE_ROAD) return e->road_bridge_psi[row];
  if (kind == BRIDGE_FOOT) return e->footbridge_psi[row];
  return e->railway_bridge_psi[row];
}
// Temperature sits in row 11 for road bridges, 4 for footbridges and 28 for railway bridges.
const double* Temperature_Psi(int kind) { return Psi_Row(kind, kind == BRIDGE_ROAD ? 11 : kind == BRIDGE_FOOT ? 4 : 28); }
const double* Wind_Psi(int kind) { return Psi_Row(kind, kind == BRIDGE_ROAD ? 8 : kind == BRIDGE_FOOT ? 3 : 26); }

// Turns a row into the dominant and the accompanying combination factor. With a row of 0.8, 0.5,
// 0.2, the rare mode gives (1, 0.8), the frequent mode (0.5, 0.2) and the quasi-permanent mode
// (0.2, 0.2). The partial factors stay 0 until With or Gamma fills them in.
Factors Pair(Psi_Mode mode, const double* psi) {
  switch (mode) {
    case PSI_PERSISTENT: case PSI_RARE: return {1, psi[0], 0, 0};
    case PSI_ACCIDENTAL: case PSI_FREQUENT: return {psi[1], psi[2], 0, 0};
    default: return {psi[2], psi[2], 0, 0};
  }
}

// Keeps both combination factors and replaces the partial factors by the table row. The scale acts
// on both: a row of 1.5 and 1.0 with scale 0.5 gives 0.75 and 0.5.
Factors Gamma(Factors psi, int table, int row, double scale = 1.0) {
  const double* g = Get_NAD_EC0()->bridge_gamma[table][row];
  return psi.With(scale * g[0], scale * g[1]);
}

// The annex rows of a traffic code on a bridge kind: the combination-factor
// row and the row of the partial factors; null psi when the code does not
// apply to the kind.
struct Annex_Traffic {
  // Null is the mark for "does not apply"; callers test it before Pair reads the row and answer
  // ZERO instead.
  const double* psi = nullptr;
  int gamma_row = 0;
};
Annex_Traffic Traffic(int code, int kind) {
  switch (code) {
    case 113: case 115: case 116: case 117:
      return kind == BRIDGE_ROAD ? Annex_Traffic{Psi_Row(kind, 1), G_ROAD_TRAFFIC} : Annex_Traffic{};
    // The one traffic code that applies to every kind. Railway bridges take its partial factors
    // from the general variable row, the other two from the foot traffic row.
    case 114:
      if (kind == BRIDGE_ROAD) return {Psi_Row(kind, 2), G_FOOT_TRAFFIC};
      if (kind == BRIDGE_FOOT) return {Psi_Row(kind, 0), G_FOOT_TRAFFIC};
      return {Psi_Row(kind, 6), G_VARIABLE};
    case 118: return kind == BRIDGE_ROAD ? Annex_Traffic{Psi_Row(kind, 0), G_ROAD_TRAFFIC} : Annex_Traffic{};
    case 123: case 124: case 125:
      // Codes 123, 124 and 125 map to railway rows 0, 1 and 2, so the three codes must stay
      // consecutive.
      return kind == BRIDGE_RAIL ? Annex_Traffic{Psi_Row(kind, code - 123), G_RAIL_TRAFFIC} : Annex_Traffic{};
    default: return {};
  }
}

// The initialiser is positional: superior and inferior alternate, first for pretensioned, then for
// post-tensioned steel.
Prestress Annex_Prestress() {
  const NAD_EC2* e = Get_NAD_EC2();
  return {e->r_sup_immediate, e->r_inf_immediate, e->r_sup_post, e->r_inf_post};
}
// Multiplying by these leaves the annex's prestress row as it is; used by the rules that take
// prestress without scatter.
constexpr Prestress NO_SCATTER = {1, 1, 1, 1};

// Ultimate limit state: persistent and transient, accidental, earthquake.
Factors Annex_Uls(const Bridge_Context& c, int code, Psi_Mode mode) {
  // Modes other than persistent and accidental land in the earthquake table, so callers pass just
  // the three ultimate modes.
  const int t = mode == PSI_PERSISTENT ? G_PERSISTENT : mode == PSI_ACCIDENTAL ? G_ACCIDENTAL : G_EARTHQUAKE;
  const Factors one = {1, 1, 0, 0};
  // An unknown code gets combination factors of 0 but non-zero partial factors, unlike ZERO; the
  // serviceability rules answer UNIT for the same codes.
  if (code < 101 || code > 127) return {0, 0, 1.5, 1.0};
  switch (code) {
    case 101: case 102: case 103: return Gamma(one, t, G_PERMANENT);
    case 104: return Gamma(one, t, G_VARIABLE);
    case 105: case 106: case 126: case 127: return Gamma(one, t, G_PRESTRESS);
    // As soon as load cases of possible settlements exist, they take the place of code 107, which
    // then drops out. Without them 107 shares the rule of 108, including the settlement multiplier
    // of the block.
    case 107: if (c.n_possible > 0) return ZERO; [[fallthrough]];
    case 108: return Gamma(one, t, G_SETTLEMENT, c.block.settlement_factor);
    case 110: case 111:
      // Temperature carries the block's own multiplier on top of the annex factors; wind below
      // does not.
      return Gamma(Pair(mode, Temperature_Psi(c.kind)), t, G_TEMPERATURE, c.block.temperature_factor);
    case 112: return Gamma(Pair(mode, Wind_Psi(c.kind)), t, G_VARIABLE);
    // In the persistent situation just the combination factors become 0; the partial factors are
    // still read from the table. Code 120 works the same way outside the accidental situation.
    case 119: return Gamma(mode == PSI_PERSISTENT ? ZERO : one, t, G_EARTHQUAKE_ACTION);
    case 120: return Gamma(mode == PSI_ACCIDENTAL ? one : ZERO, t, G_ACCIDENTAL_ACTION);
    default: break;
  }
  // Left here are the traffic codes and 109, 121 and 122. Traffic knows no row for the last three,
  // so they end as ZERO.
  const Annex_Traffic a = Traffic(code, c.kind);
  return a.psi ? Gamma(Pair(mode, a.psi), t, a.gamma_row) : ZERO;
}

// The serviceability rows shared by the rare, frequent and quasi-permanent
// rules; prestress factors multiply the prestress row.
Factors Annex_Service_Common(const Bridge_Context& c, int code, Psi_Mode mode, const Prestress& p, bool& done) {
  const Factors one = {1, 1, 0, 0};
  const double* s1 = Get_NAD_EC0()->bridge_gamma[G_SERVICE][G_PRESTRESS];
  // Set before the switch so that each case may return directly. Only the default case takes it
  // back, which tells the caller that the code is a traffic code and that the returned ZERO is not
  // the answer.
  done = true;
  if (code < 101 || code > 127) return UNIT;
  switch (code) {
    case 101: case 102: case 103: return Gamma(one, G_SERVICE, G_PERMANENT);
    case 104: return Gamma(one, G_SERVICE, G_VARIABLE);
    // Scatter multiplies the annex row: a row of 1.0 and 1.0 with factors 1.05 and 0.95 gives 1.05
    // and 0.95. Code 126 follows the pretensioned pair, while 127 below stays without scatter.
    case 105: case 126: return {1, 1, s1[0] * p.sup_pre, s1[1] * p.inf_pre};
    case 106: return {1, 1, s1[0] * p.sup_post, s1[1] * p.inf_post};
    // Here neither the count of possible settlements nor the settlement multiplier plays a part,
    // in contrast to Annex_Uls.
    case 107: return Gamma(one, G_SERVICE, G_SETTLEMENT);
    case 110: case 111: return Gamma(Pair(mode, Temperature_Psi(c.kind)), G_SERVICE, G_TEMPERATURE);
    case 112: return Gamma(Pair(mode, Wind_Psi(c.kind)), G_SERVICE, G_VARIABLE);
    case 127: return Gamma(one, G_SERVICE, G_PRESTRESS);
    case 108: case 109: case 119: case 120: case 121: case 122: return ZERO;
    default: done = false; return ZERO;
  }
}

Factors Annex_Traffic_Service(const Bridge_Context& c, int code, Psi_Mode mode) {
  const Annex_Traffic a = Traffic(code, c.kind);
  return a.psi ? Gamma(Pair(mode, a.psi), G_SERVICE, a.gamma_row) : ZERO;
}

// The caller supplies the prestress factors, so one rule serves checks with scatter (94, 550) and
// without it (561).
Factors Annex_Rare(const Bridge_Context& c, int code, const Prestress& p) {
  bool done = false;
  const Factors f = Annex_Service_Common(c, code, PSI_RARE, p, done);
  return done ? f : Annex_Traffic_Service(c, code, PSI_RARE);
}

Factors Annex_Frequent(const Bridge_Context& c, int code, bool restricted) {
  // The restricted form removes the codes 101 to 103 and all traffic, and fixes the post-tensioned
  // factors at 1.05 and 0.95 whatever the annex says. The remaining codes go on to the normal
  // frequent rule.
  if (restricted) {
    switch (code) {
      case 101: case 102: case 103: case 113: case 114: case 115: case 116: case 117: case 118: case 123:
      case 124: case 125: return ZERO;
      case 106: return {1, 1, 1.05, 0.95};
      default: break;
    }
  }
  bool done = false;
  const Factors f = Annex_Service_Common(c, code, PSI_FREQUENT, Annex_Prestress(), done);
  if (done) return f;
  if (code >= 123 && code <= 125) {
    if (c.kind != BRIDGE_RAIL) return ZERO;
    const double* alpha = Get_NAD_EC0()->railway_alpha;
    // One alternative railway load-case type takes the first alpha, two take the second, and any
    // other count takes the third.
    const double a = c.n_rail == 1 ? alpha[0] : c.n_rail == 2 ? alpha[1] : alpha[2];
    // Alpha stands in for psi1 as the dominant factor; the accompanying factor remains psi2 of the
    // code's row.
    return Gamma({a, Psi_Row(c.kind, code - 123)[2], 0, 0}, G_SERVICE, G_RAIL_TRAFFIC);
  }
  return Annex_Traffic_Service(c, code, PSI_FREQUENT);
}

// Quasi-permanent, variants 0 to 3 (variant 3 is variant 0 with psi 0.5 for
// the traffic loads of road and footbridges).
Factors Annex_Quasi_Permanent(const Bridge_Context& c, int code, const Prestress& p, int variant) {
  const bool traffic = code >= 113 && code <= 118;
  const bool railway_traffic = code >= 123 && code <= 125;
  // Variant 1 drops the codes 101 to 103 and all traffic. The lower bound lets codes below 101
  // pass on to the common rule, which answers UNIT for them.
  if (variant == 1 && (code <= 103 || traffic || railway_traffic) && code >= 101) return ZERO;
  if (variant == 2) {
    // Variant 2 leaves out settlement and temperature on road and footbridges; railway bridges
    // keep both.
    if (code == 107 && c.kind != BRIDGE_RAIL) return ZERO;
    if ((code == 110 || code == 111) && c.kind != BRIDGE_RAIL) return ZERO;
  }
  bool done = false;
  Factors f = Annex_Service_Common(c, code, PSI_QUASI_PERMANENT, p, done);
  if (!done) {
    if (code == 113)  // every bridge kind takes the road row here
      f = Gamma(Pair(PSI_QUASI_PERMANENT, Psi_Row(BRIDGE_ROAD, 1)), G_SERVICE, G_ROAD_TRAFFIC);
    else
      f = Annex_Traffic_Service(c, code, PSI_QUASI_PERMANENT);
  }
  // Runs after the normal rule because it replaces only the combination factors and keeps that
  // rule's partial factors. A traffic code foreign to the kind therefore still has partial factors
  // of 0: code 123 on a road bridge gives (0.2, 0.2, 0, 0).
  if (variant == 2 && (traffic || railway_traffic)) {
    const double psi = railway_traffic ? 0.2 : 0.3;
    if (code == 113) return Gamma({psi, psi, 0, 0}, G_SERVICE, G_ROAD_TRAFFIC);
    return {psi, psi, f.sup, f.inf};
  }
  if (variant == 3 && traffic && c.kind != BRIDGE_RAIL) return {0.5, 0.5, f.sup, f.inf};
  return f;
}

// Check type 93: load model 3 with the block's prestress factors.
Factors Annex_93(const Bridge_Context& c, int code) {
  const Bridge_Factor_Block& b = c.block;
  // Must stay ahead of the switch, since otherwise codes such as 101 would answer UNIT for a
  // footbridge too.
  if (c.kind == BRIDGE_FOOT) return ZERO;
  switch (code) {
    case 101: case 102: case 103: case 104: case 107: case 127: return UNIT;
    case 105: return {1, 1, b.r_sup_pre, b.r_sup_pre};
    case 106: return {1, 1, b.r_sup_post, b.r_sup_post};
    case 110: case 111: {
      const double psi1 = Temperature_Psi(c.kind)[1];
      return {psi1, psi1, 1, 1};
    }
    case 121: case 123: return {1, 1, 1, 0};
    case 126: return {1, 1, b.r_sup_pre, b.r_inf_pre};
    default: return ZERO;
  }
}

// Check type 542; the German annex takes the traffic loads in full.
Factors Annex_542(const Bridge_Context& c, int code) {
  const bool german = Get_NAD_EC2()->na_de != 0;
  const double g = german ? 1.0 : 0.3, h = german ? 1.0 : 0.7;
  const Prestress p = Annex_Prestress();
  // Covers 101 to 104 and 127 as well as codes outside the known range, so the switch below sees
  // only 105 to 126.
  if (code < 105 || code > 126) return UNIT;
  switch (code) {
    case 105: return {1, 1, p.sup_pre, p.sup_pre};
    case 106: return {1, 1, p.sup_post, p.sup_post};
    case 107: return UNIT;
    case 110: case 111: {
      const double psi1 = Temperature_Psi(c.kind)[1];
      return {psi1, psi1, 1, 1};
    }
    case 112: return Pair(PSI_FREQUENT, Wind_Psi(c.kind)).With(1, 0);
    case 126: return {1, 1, p.sup_pre, p.inf_pre};
    case 108: case 109: case 119: case 120: case 121: case 122: return ZERO;
    default: break;
  }
  const Annex_Traffic a = Traffic(code, c.kind);
  if (!a.psi) return ZERO;
  // The later lines override this start value. Outside the German annex, 114 on a road bridge gets
  // 0.15, 118 gets 0.7 and the railway codes get 1; with the German annex these are 0.5, 1 and 1.
  double sup = g;
  if (code == 114 && c.kind == BRIDGE_ROAD) sup = g / 2;
  if (code == 118) sup = h;
  if (code >= 123) sup = 1;
  // An inferior factor of 0 means that traffic acting favourably does not count.
  return Pair(PSI_FREQUENT, a.psi).With(sup, 0);
}

// Check type 564.
Factors Annex_564(const Bridge_Context& c, int code) {
  const double* s1 = Get_NAD_EC0()->bridge_gamma[G_SERVICE][G_PRESTRESS];
  switch (code) {
    case 101: return ZERO;
    case 105: return {1, 1, s1[0], s1[0]};
    case 106: return {1, 1, 0, 0};
    case 126: return Gamma({1, 1, 0, 0}, G_SERVICE, G_PRESTRESS);
    default: break;
  }
  if (code > 126) return UNIT;
  bool done = false;
  // The prestress argument has no effect here, because 105, 106 and 126 have already returned
  // above.
  const Factors f = Annex_Service_Common(c, code, PSI_QUASI_PERMANENT, NO_SCATTER, done);
  return done ? f : Annex_Traffic_Service(c, code, PSI_QUASI_PERMANENT);
}

}  // namespace

// Maps a check type, and for 571 and 572 also the first data word, to one of the rules above. On
// false f has not been written, so the caller's values must remain in force.
bool Dispatch_Annex(const Bridge_Context& c, int type, int code, Factors& f) {
  const Prestress annex = Annex_Prestress();
  const int word = c.data[0];
  switch (type) {
    case 91: {
      // Type 91 carries no situation of its own and asks the current selection: 1 is accidental, 2
      // earthquake, everything else persistent.
      const int s = Selection_Situation();
      f = Annex_Uls(c, code, s == 1 ? PSI_ACCIDENTAL : s == 2 ? PSI_EARTHQUAKE : PSI_PERSISTENT);
      return true;
    }
    case 531: case 536: f = Annex_Uls(c, code, PSI_PERSISTENT); return true;
    case 532: case 537: f = Annex_Uls(c, code, PSI_ACCIDENTAL); return true;
    case 533: case 538: f = Annex_Uls(c, code, PSI_EARTHQUAKE); return true;
    case 92: case 551: f = Annex_Frequent(c, code, false); return true;
    case 93: f = Annex_93(c, code); return true;
    case 94: case 550: f = Annex_Rare(c, code, annex); return true;
    case 542: f = Annex_542(c, code); return true;
    case 564: f = Annex_564(c, code); return true;
    case 561: f = Annex_Rare(c, code, NO_SCATTER); return true;
    case 562: f = Annex_Quasi_Permanent(c, code, NO_SCATTER, 0); return true;
    case 571:
      switch (word) {
        case 1: f = Annex_Quasi_Permanent(c, code, annex, 2); return true;
        case 2: f = Annex_Quasi_Permanent(c, code, annex, 1); return true;
        case 3: f = Annex_Rare(c, code, annex); return true;
        case 4:
          // Word 4 differs by kind: railway bridges take quasi-permanent variant 2, the others the
          // rare rule.
          f = c.kind == BRIDGE_RAIL ? Annex_Quasi_Permanent(c, code, annex, 2) : Annex_Rare(c, code, annex);
          return true;
        default: return false;
      }
    case 572:
      // Railway bridges read the same word by another list. Word 3, for example, means the
      // restricted frequent rule here but quasi-permanent variant 1 for road and footbridges.
      if (c.kind == BRIDGE_RAIL) {
        switch (word) {
          case 1: case 2: f = Annex_Frequent(c, code, false); return true;
          case 3: f = Annex_Frequent(c, code, true); return true;
          case 4: f = Annex_Rare(c, code, annex); return true;
          case 5: f = Annex_Quasi_Permanent(c, code, annex, 2); return true;
          default: return false;
        }
      }
      switch (word) {
        case 1: f = Annex_Quasi_Permanent(c, code, annex, 0); return true;
        case 2: case 5: f = Annex_Quasi_Permanent(c, code, annex, 3); return true;
        case 3: f = Annex_Quasi_Permanent(c, code, annex, 1); return true;
        case 4: f = Annex_Rare(c, code, annex); return true;
        default: return false;
      }
    // An unknown type still counts as answered, so f is overwritten with these values.
    default: f = {1, 1, 1, 0}; return true;
  }
}
