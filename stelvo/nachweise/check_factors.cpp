// Factors of the bridge-specific action types (see check_factors.h): the
// dispatch by check type, the rules over the built-in block and the fixed
// rules. The rules over the active annex are in check_factors_annex.cpp.
#include "stelvo/nachweise/check_factors.h"

#include <algorithm>

#include "stelvo/nachweise/check_factors_rules.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nad/nad.h"

namespace {

// Built at compile time. The gamma lists hold pairs of an unfavourable and a favourable factor for
// most actions; the rules address them by entries counted from 1. Bridge kinds index the arrays as
// 0 road, 1 footbridge, 2 railway.
constexpr Bridge_Factor_Block kDefaultBlock = [] {
  Bridge_Factor_Block b = {};
  b.bridge_kind = 0;
  const int ints[22] = {0, 1, 2, 5, 5, 5, 1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
  for (int i = 0; i < 22; ++i) b.unread_ints[i] = ints[i];
  const double doubles[8] = {1.5, 1.3, 1.5, 1.5, 1.15, 1.0, 1.15, 1.15};
  for (int i = 0; i < 8; ++i) b.unread_doubles[i] = doubles[i];
  const double road[12] = {1.35, 1.0, 1.5, 1.0, 1.0, 1.0, 1.5, 0.0, 1.35, 0.0, 1.5, 0.0};
  const double rail[12] = {1.35, 1.0, 1.5, 1.0, 1.0, 1.5, 1.45, 0.0, 1.5, 0.0, 0.0, 0.0};
  const double accidental[12] = {1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0};
  for (int i = 0; i < 12; ++i) {
    // Road and footbridge share one persistent list; the railway has its own, and the accidental
    // list is common to the three kinds.
    b.gamma[0].persistent[i] = b.gamma[1].persistent[i] = road[i];
    b.gamma[2].persistent[i] = rail[i];
    for (int k = 0; k < 3; ++k) b.gamma[k].accidental[i] = accidental[i];
  }
  // (kind, row, psi0, psi1, psi2, psi1 infrequent); the rows not named are 0.
  const struct {
    // Row 11 serves code 112 and row 12 codes 110 and 111; the lower rows belong to traffic, and
    // Builtin_Traffic_Row tells which code uses which.
    int kind, row;
    double p0, p1, p2, p1i;
  } rows[] = {
      {0, 0, 0.75, 0.75, 0.2, 0.8}, {0, 1, 0.4, 0.4, 0.2, 0.8}, {0, 2, 0.0, 0.75, 0.0, 0.8},
      {0, 4, 0.0, 0.0, 0.0, 0.8},   {0, 11, 0.3, 0.5, 0.0, 0.6}, {0, 12, 0.8, 0.6, 0.5, 0.8},
      {1, 0, 0.4, 0.4, 0.2, 0.8},   {1, 2, 0.0, 0.0, 0.0, 1.0},  {1, 4, 0.0, 0.0, 0.0, 0.8},
      {1, 11, 0.0, 0.5, 0.0, 0.6},  {1, 12, 0.0, 0.6, 0.5, 0.8}, {2, 0, 0.8, 0.8, 0.0, 1.0},
      {2, 1, 0.8, 0.8, 0.0, 1.0},   {2, 2, 0.0, 0.8, 0.0, 1.0},  {2, 3, 1.0, 0.0, 0.0, 0.0},
      {2, 4, 1.0, 0.8, 0.0, 1.0},   {2, 5, 0.8, 0.5, 0.0, 0.8},  {2, 6, 0.8, 0.8, 0.0, 1.0},
      {2, 7, 0.8, 0.5, 0.0, 1.0},   {2, 8, 0.8, 0.8, 0.0, 1.0},  {2, 9, 0.8, 0.7, 0.0, 1.0},
      {2, 10, 0.8, 0.6, 0.0, 1.0},  {2, 11, 0.6, 0.5, 0.0, 0.6}, {2, 12, 0.8, 0.6, 0.5, 0.8},
  };
  for (const auto& r : rows) {
    b.psi[r.kind].psi0[r.row] = r.p0;
    b.psi[r.kind].psi1[r.row] = r.p1;
    b.psi[r.kind].psi2[r.row] = r.p2;
    b.psi[r.kind].psi1_infrequent[r.row] = r.p1i;
  }
  for (int k = 0; k < 3; ++k) b.psi_T_uls[k] = 0.8, b.psi_T_rare[k] = 0;
  b.unread_one = 1;
  b.track_factor[0] = 0.8, b.track_factor[1] = 0.7, b.track_factor[2] = 0.6;
  b.r_sup_pre = 1.05, b.r_sup_post = 1.1, b.r_inf_pre = 0.95, b.r_inf_post = 0.9;
  b.unread_four = 4;
  b.settlement_factor = 0.4;
  b.temperature_factor = 0.6;
  b.unread_tail_a = 1.0, b.unread_tail_b = 2, b.unread_tail_c = 1, b.unread_tail_d = 10.0;
  return b;
}();

// The live block that queries start from. Make_Context copies it, so a change through
// Set_Bridge_Factor_Block shows from the next query on.
Bridge_Factor_Block block = kDefaultBlock;

constexpr int FOLDER_POSSIBLE_SETTLEMENT = 108;
constexpr int FOLDER_RAILWAY_TYPES = 122;

// ---- the rules over the built-in block ---------------------------------------

Factors Uls_Builtin(const Bridge_Context& c, int code, Psi_Mode mode) {
  const Bridge_Factor_Block& b = c.block;
  const int k = c.kind;
  const double* list = mode == PSI_PERSISTENT ? b.gamma[k].persistent : b.gamma[k].accidental;
  // Entries count from 1, so G(1) is element 0 of the list.
  auto G = [list](int entry) { return list[entry - 1]; };
  const bool persistent = mode == PSI_PERSISTENT, earthquake = mode == PSI_EARTHQUAKE;
  if (code < 101 || code > 127) return {earthquake ? 1.0 : 0.0, earthquake ? 1.0 : 0.0, 1.5, 1.0};
  switch (code) {
    case 101: case 102: case 103: return {1, 1, G(1), G(2)};
    case 104: return {1, 1, G(3), G(4)};
    case 105: case 106: case 126: case 127: return {1, 1, G(5), G(5)};
    // Code 107 gives way to 108: once the structure has cases of possible settlement it gets
    // zeros, otherwise it shares the factors of 108. With the default block that is 0.4 * 1.0 for
    // a road bridge and 0.4 * 1.5 for a railway.
    case 107: if (c.n_possible > 0) return ZERO; [[fallthrough]];
    case 108: return {1, 1, b.settlement_factor * G(6), 0};
    case 110: case 111: {
      const double tf = b.temperature_factor;
      // The persistent case takes its second factor from psi_T_uls and not from row 12, whose psi0
      // would otherwise apply. The default road values are 0.8 and 0.6 * 1.35 = 0.81.
      if (persistent) return {1, b.psi_T_uls[k], tf * G(9), tf * G(10)};
      return Psi_Pair(c, mode, 12).With(tf * G(9), tf * G(10));
    }
    case 112: return Psi_Pair(c, mode, 11).With(G(11), G(12));
    case 119:
      if (persistent) return {0, 0, G(7), G(8)};
      return {earthquake ? 1.0 : 0.0, earthquake ? 1.0 : 0.0, G(11), G(11)};
    case 120: return {mode == PSI_ACCIDENTAL ? 1.0 : 0.0, mode == PSI_ACCIDENTAL ? 1.0 : 0.0, G(11), G(11)};
    default: break;
  }
  // Code 114 on a road bridge has row 1 and scale 0.5, which gives 0.5 * 1.5 = 0.75 as the
  // unfavourable factor in the persistent case. Codes without a row for this kind get zeros.
  const Traffic_Row t = Builtin_Traffic_Row(code, k);
  if (t.row < 0) return ZERO;
  return Psi_Pair(c, mode, t.row).With(t.gamma_scale * G(7), t.gamma_scale * G(8));
}

// Serviceability: rare, infrequent, frequent and quasi-permanent.
Factors Service_Builtin(const Bridge_Context& c, int code, Psi_Mode mode, const Prestress& p, bool restricted) {
  const Bridge_Factor_Block& b = c.block;
  const bool rare = mode == PSI_RARE;
  // The rare combination ignores the restriction; clearing the flag here spares a test at each
  // later use.
  restricted = restricted && !rare;
  if (code < 102 || code > 126) return UNIT;
  switch (code) {
    case 102: case 103: return restricted ? ZERO : UNIT;
    case 104: return UNIT;
    case 105: case 126: return {1, 1, p.sup_pre, p.inf_pre};
    case 106: return restricted ? Factors{1, 1, 1.1, 0.95} : Factors{1, 1, p.sup_post, p.inf_post};
    case 107: return {1, 1, 1, 0};
    case 108: return ZERO;
    case 109: return rare ? Factors{1, 1, 0, 0} : ZERO;
    case 110: case 111:
      // The rare case reads its second factor from psi_T_rare, 0 in the default block, and
      // bypasses psi0 of row 12.
      if (rare) return {1, b.psi_T_rare[c.kind], 1, 0};
      return Psi_Pair(c, mode, 12).With(1, 0);
    case 112: return Psi_Pair(c, mode, 11).With(1, 0);
    case 119: return mode == PSI_QUASI_PERMANENT ? ZERO : Factors{1, 1, 0, 0};
    case 120: case 121: case 122: return ZERO;
    default: break;
  }
  const Traffic_Row t = Builtin_Traffic_Row(code, c.kind);
  if (t.row < 0 || restricted) return ZERO;
  return Psi_Pair(c, mode, t.row).With(t.gamma_scale, 0);
}

// Type 63 ignores the selection. For the other types data[3] chooses 1.4 or 1.75, and another
// value, such as the 0 of missing data, leaves 1.0.
double Lm3_Factor(int check_type, const int* data) {
  if (check_type == 63) return 1.0;
  return data[3] == 1 ? 1.4 : data[3] == 2 ? 1.75 : 1.0;
}

// ---- the fixed rules -------------------------------------------------------------

// One fixed rule: a result letter per code 101 ... 127 and the bridge kinds
// (bits 1 road, 2 footbridge, 4 railway) for which the code applies.
struct Fixed_Rule {
  const char* results;
  const char* kinds;
};

// Codes 101 ... 127 in order.
constexpr const char* KINDS_STANDARD = "777777777777" "5" "7" "1111" "777" "4444" "77";
// Differs from KINDS_STANDARD only in codes 115 ... 118, which here apply to the railway as well
// as to the road.
constexpr const char* KINDS_NOT_FOOT = "777777777777" "5" "7" "5555" "777" "4444" "77";

// Read by position: letters 5 and 6 are 9, so codes 105 and 106 get 0.9 for both gammas, and
// letter 8 is 4, so code 108 gets 0.4.
constexpr Fixed_Rule RULE_I = {"UUUU99U4WZZVVVVVVVWVZVVVV9U", KINDS_STANDARD};
constexpr Fixed_Rule RULE_L = {"UUUUUUVWWZZWVVVVVVZWZVVVVUU", KINDS_STANDARD};
constexpr Fixed_Rule RULE_P = {"UUUUUUV4ZWVVVVVVVVZVZVVVVUU", KINDS_STANDARD};
constexpr Fixed_Rule RULE_T = {"UUUUUUVWWVVVVVVVVVZWZVVVVUU", KINDS_STANDARD};
constexpr Fixed_Rule RULE_J = {"JJJJUU7SWTTjjjjjjjVjZjjjjUU", KINDS_STANDARD};
constexpr Fixed_Rule RULE_K = {"WWWWUUVWWZZWWWZZZZZZZZZZZUU", KINDS_NOT_FOOT};
constexpr Fixed_Rule RULE_M = {"UWWWUUZZZWWWWWZZWWWWZZZZZUU", KINDS_NOT_FOOT};
constexpr Fixed_Rule RULE_N = {"UUUWUUZZZWWWWWZZZZnWZZZZZUU", KINDS_NOT_FOOT};
constexpr Fixed_Rule RULE_O = {"UUUWUUabZZZWhhggggZVZggggUU", KINDS_STANDARD};

Factors Fixed(const Bridge_Context& c, int code, const Fixed_Rule& rule) {
  if (code < 101 || code > 127) return ZERO;
  const int i = code - 101;
  // The bridge kind becomes a bit by the shift: the railway, kind 2, gives 4 and passes digits 4,
  // 5 and 7 but not 1.
  if (!((rule.kinds[i] - '0') & (1 << c.kind))) return ZERO;
  const Bridge_Factor_Block& b = c.block;
  switch (rule.results[i]) {
    case 'U': return UNIT;
    case 'V': return {1, 1, 1, 0};
    case 'W': return {1, 1, 0, 0};
    case '9': return {1, 1, 0.9, 0.9};
    // A constant 0.4, independent of the block. Only the letters 7, S and T read block values, so
    // changing the settlement factor does not reach the rules that use this letter.
    case '4': return {1, 1, 0.4, 0};
    case 'J': return {1, 1, 1.75, 1};
    case 'j': return {1, 1, 1.75, 0};
    case '7': if (c.n_possible > 0) return ZERO; [[fallthrough]];
    case 'S': return {1, 1, b.settlement_factor, 0};
    case 'T': return {1, 1, b.temperature_factor, 0};
    case 'a': return {1, 0, 1, 0};
    case 'b': return {1, 0, 0.4, 0};
    case 'h': return {1, 1, 0.5, 0};
    case 'g': return {1, 0, 0.5, 0};
    case 'n': return {0, 1, 0, 0};
    // Z has no case of its own and ends here, as would a mistyped letter.
    default: return ZERO;
  }
}

// The three rules that read the block's combination-factor rows directly.
Factors Block_342(const Bridge_Context& c, int code) {
  const Bridge_Factor_Block& b = c.block;
  if (c.kind == BRIDGE_FOOT) return ZERO;
  if (code < 105 || code > 126) return UNIT;
  switch (code) {
    case 105: return {1, 1, b.r_sup_pre, b.r_sup_pre};
    case 106: return {1, 1, b.r_sup_post, b.r_sup_post};
    case 107: return UNIT;
    case 110: case 111: return {b.psi[c.kind].psi1[12], b.psi[c.kind].psi1[12], 1, 1};
    case 112: return Psi_Pair(c, PSI_ACCIDENTAL, 11).With(1, 0);
    // Handled apart from the general path below, which would drop the scale of 0.5 and use 1, and
    // would give the railway row 5 instead of zeros.
    case 114: return c.kind == BRIDGE_ROAD ? Psi_Pair(c, PSI_ACCIDENTAL, 1).With(0.5, 0) : ZERO;
    case 126: return {1, 1, b.r_sup_pre, b.r_inf_pre};
    default: break;
  }
  const Traffic_Row t = Builtin_Traffic_Row(code, c.kind);
  return t.row < 0 ? ZERO : Psi_Pair(c, PSI_ACCIDENTAL, t.row).With(1, 0);
}

// Codes not listed get zeros, whereas the rules for 342 and 364 return UNIT outside their code
// range.
Factors Block_360(const Bridge_Context& c, int code) {
  switch (code) {
    case 101: case 104: case 127: case 105: case 126: case 106: return UNIT;
    case 107: return {1, 1, 1, 0};
    // Both gammas are 0 here, so the psi values are reported without the action contributing; code
    // 112 is the one psi row with a gamma of 1.
    case 110: case 111: return Psi_Pair(c, PSI_INFREQUENT, 12).With(0, 0);
    case 112: return Psi_Pair(c, PSI_INFREQUENT, 11).With(1, 0);
    // The rows are fixed and not taken from Builtin_Traffic_Row, so they do not depend on whether
    // the code suits the bridge kind.
    case 113: case 114: case 115: case 116: case 117: return Psi_Pair(c, PSI_INFREQUENT, 1).With(0, 0);
    case 118: return Psi_Pair(c, PSI_INFREQUENT, 0).With(0, 0);
    case 119: return {1, 1, 0, 0};
    default: return ZERO;
  }
}

Factors Block_364(const Bridge_Context& c, int code) {
  if (code < 101 || code > 126) return UNIT;
  switch (code) {
    case 101: return ZERO;
    case 102: case 103: case 104: case 105: case 126: return UNIT;
    // Keeps the action selected but with both gammas at 0, unlike code 101, which also loses its
    // psi values.
    case 106: return {1, 1, 0, 0};
    case 107: return {1, 1, 1, 0};
    case 110: case 111: return Psi_Pair(c, PSI_QUASI_PERMANENT, 12).With(1, 0);
    case 112: return Psi_Pair(c, PSI_QUASI_PERMANENT, 11).With(1, 0);
    default: break;
  }
  const Traffic_Row t = Builtin_Traffic_Row(code, c.kind);
  return t.row < 0 ? ZERO : Psi_Pair(c, PSI_QUASI_PERMANENT, t.row).With(t.gamma_scale, 0);
}

// Gathers what one query needs: a private copy of the block, the bridge kind, the selection data
// and the two case counts. The counts are taken anew on each call, so they follow changes in the
// folders.
Bridge_Context Make_Context(const int* data) {
  static const int kNoData[20] = {};
  Bridge_Context c = {};
  c.block = block;
  // The kind indexes arrays of three in the block, so a value out of range is pulled to the
  // nearest valid one.
  c.kind = std::clamp(block.bridge_kind, 0, 2);
  // The context keeps the pointer, not a copy. kNoData is static so that it outlives this
  // function, and its zeros mean no restriction and no Lm3 increase.
  c.data = data ? data : kNoData;
  c.n_possible = Count_Flat_Folder_Cases_Of_Type(FOLDER_POSSIBLE_SETTLEMENT);
  c.n_rail = Count_Flat_Folder_Cases_Of_Type(FOLDER_RAILWAY_TYPES);
  // The track factor goes into this query's copy only: the built-in rows
  // come back when the structure loses its railway types.
  if (c.kind == BRIDGE_RAIL && c.n_rail > 0) {
    // One railway type takes the first factor, two the second, three or more the third: 0.8, 0.7
    // and 0.6 by default. It replaces psi1 in rows 0 and 6 only.
    const double a = block.track_factor[std::min(c.n_rail, 3) - 1];
    c.block.psi[BRIDGE_RAIL].psi1[0] = c.block.psi[BRIDGE_RAIL].psi1[6] = a;
  }
  return c;
}

// The factors of one query, or false where the selection leaves them alone.
bool Dispatch(const Bridge_Context& c, int type, int code, Factors& f) {
  const Prestress block_prestress = {c.block.r_sup_pre, c.block.r_inf_pre, c.block.r_sup_post, c.block.r_inf_post};
  const Prestress none = {1, 1, 1, 1};
  const NAD_EC2* ec2 = Get_NAD_EC2();
  // ec2 is read before the type is examined, so it has to be non-null for every check type, not
  // just for 352 and 371.
  const Prestress annex = {ec2->r_sup_immediate, ec2->r_inf_immediate, ec2->r_sup_post, ec2->r_inf_post};
  const bool restricted = c.data[0] == 2;
  switch (type) {
    case 1: case 2: case 3: case 311: f = Fixed(c, code, RULE_I); return true;
    case 61: {
      const int s = Selection_Situation();
      // Type 61 follows the current situation, 1 accidental and 2 earthquake, with persistent for
      // other values; types 331 ... 338 fix the mode instead.
      f = Uls_Builtin(c, code, s == 1 ? PSI_ACCIDENTAL : s == 2 ? PSI_EARTHQUAKE : PSI_PERSISTENT);
      return true;
    }
    case 62: case 353: f = Service_Builtin(c, code, PSI_FREQUENT, block_prestress, false); return true;
    case 63: case 343: case 543: f = Lm3(c, code, Lm3_Factor(type, c.data), c.block.psi[c.kind].psi1[12]); return true;
    case 64: case 341: case 361: case 363: case 541:
      f = Service_Builtin(c, code, PSI_INFREQUENT, none, false);
      return true;
    case 301: case 317: f = Fixed(c, code, RULE_J); return true;
    case 312: f = Fixed(c, code, RULE_K); return true;
    case 316: f = Fixed(c, code, RULE_L); return true;
    case 321: f = Fixed(c, code, RULE_M); return true;
    case 322: f = Fixed(c, code, RULE_N); return true;
    case 323: f = Fixed(c, code, RULE_O); return true;
    case 324: f = Fixed(c, code, RULE_P); return true;
    case 999: f = Fixed(c, code, RULE_T); return true;
    case 331: case 336: f = Uls_Builtin(c, code, PSI_PERSISTENT); return true;
    case 332: case 337: f = Uls_Builtin(c, code, PSI_ACCIDENTAL); return true;
    case 333: case 338: f = Uls_Builtin(c, code, PSI_EARTHQUAKE); return true;
    case 342: f = Block_342(c, code); return true;
    case 360: f = Block_360(c, code); return true;
    case 364: f = Block_364(c, code); return true;
    case 350: case 351: f = Service_Builtin(c, code, PSI_RARE, block_prestress, false); return true;
    // The infrequent rule's index 0 takes the annex's prestress factors.
    case 352: f = Service_Builtin(c, code, PSI_INFREQUENT, annex, false); return true;
    case 355: f = Service_Builtin(c, code, PSI_QUASI_PERMANENT, block_prestress, false); return true;
    case 362: f = Service_Builtin(c, code, PSI_QUASI_PERMANENT, none, false); return true;
    // Only types 371 ... 373 honour data[0] == 2; the other serviceability types pass false.
    case 371: f = Service_Builtin(c, code, PSI_INFREQUENT, annex, restricted); return true;
    case 372: f = Service_Builtin(c, code, PSI_FREQUENT, block_prestress, restricted); return true;
    case 373: f = Service_Builtin(c, code, PSI_QUASI_PERMANENT, block_prestress, restricted); return true;
    case 380: f = Service_Builtin(c, code, PSI_FREQUENT, none, false); return true;
    default: return Dispatch_Annex(c, type, code, f);
  }
}

}  // namespace

// Keeps the two psi values and replaces both gammas in a new object, so it can be chained to
// Psi_Pair.
Factors Factors::With(double sup, double inf) const { return {dom, sub, sup, inf}; }

// Returns the factor as dominant and as accompanying action with both gammas at 0; without a
// following With the action would drop out. Earthquake and quasi-permanent share the last case,
// psi2 in both places.
Factors Psi_Pair(const Bridge_Context& c, Psi_Mode mode, int row) {
  const Bridge_Psi_Rows& p = c.block.psi[c.kind];
  switch (mode) {
    case PSI_PERSISTENT: case PSI_RARE: return {1, p.psi0[row], 0, 0};
    case PSI_ACCIDENTAL: case PSI_FREQUENT: return {p.psi1[row], p.psi2[row], 0, 0};
    case PSI_INFREQUENT: return {p.psi1_infrequent[row], p.psi1[row], 0, 0};
    default: return {p.psi2[row], p.psi2[row], 0, 0};
  }
}

// A negative row tells the callers that the code does not apply to this bridge kind. Code 114 is
// the one that has a row for each kind: 1 with half the load for road, 0 for footbridge and 5 for
// railway.
Traffic_Row Builtin_Traffic_Row(int code, int kind) {
  switch (code) {
    case 113: case 115: case 116: case 117: return kind == BRIDGE_ROAD ? Traffic_Row{1, 1.0} : Traffic_Row{};
    case 114:
      if (kind == BRIDGE_ROAD) return {1, 0.5};
      return kind == BRIDGE_FOOT ? Traffic_Row{0, 1.0} : Traffic_Row{5, 1.0};
    case 118: return kind == BRIDGE_ROAD ? Traffic_Row{0, 1.0} : Traffic_Row{};
    // Codes 123 ... 125 map to rows 0 ... 2, so the track factor written to row 0 acts on code
    // 123.
    case 123: case 124: case 125: return kind == BRIDGE_RAIL ? Traffic_Row{code - 123, 1.0} : Traffic_Row{};
    default: return {};
  }
}

// Of the traffic codes only 121, scaled by f, and 123 take part. temperature_psi1 comes from the
// caller, so the rule does not depend on where that value is kept.
Factors Lm3(const Bridge_Context& c, int code, double f, double temperature_psi1) {
  const Bridge_Factor_Block& b = c.block;
  if (c.kind == BRIDGE_FOOT) return ZERO;
  switch (code) {
    case 101: case 102: case 103: case 104: case 107: case 127: return UNIT;
    case 105: return {1, 1, b.r_sup_pre, b.r_sup_pre};
    case 106: return {1, 1, b.r_sup_post, b.r_sup_post};
    // Both gammas are 1, so the favourable side counts as well, unlike the serviceability rules
    // with 0.
    case 110: case 111: return {temperature_psi1, temperature_psi1, 1, 1};
    case 121: return {1, 1, f, 0};
    case 123: return {1, 1, 1, 0};
    case 126: return {1, 1, b.r_sup_pre, b.r_inf_pre};
    default: return ZERO;
  }
}

// Points to the live block itself: a pointer once fetched also sees later changes by
// Set_Bridge_Factor_Block.
const Bridge_Factor_Block* Get_Bridge_Factor_Block() { return &block; }
const Bridge_Factor_Block* Default_Bridge_Factor_Block() { return &kDefaultBlock; }
// Copies the contents, so the caller's block may go away afterwards; null restores the defaults.
void Set_Bridge_Factor_Block(const Bridge_Factor_Block* b) { block = b ? *b : kDefaultBlock; }

// Stores nothing, since the track factor is worked out again in each query. The count is capped at
// 3 only for a railway bridge; other kinds get it as it is.
int Prepare_Bridge_Factors() {
  const Bridge_Context c = Make_Context(nullptr);
  return c.kind == BRIDGE_RAIL && c.n_rail > 0 ? std::min(c.n_rail, 3) : c.n_rail;
}

// Each output pointer may be null. Where Dispatch returns false, the outputs keep what the caller
// put there, so they need a sensible value beforehand.
void Get_Check_Factors(int check_type, int action_code, const int* data, double* psi_dom, double* psi_sub,
                       double* gamma_sup, double* gamma_inf) {
  const Bridge_Context c = Make_Context(data);
  Factors f = {1, 1, 1, 0};
  if (!Dispatch(c, check_type, action_code, f)) return;
  if (psi_dom) *psi_dom = f.dom;
  if (psi_sub) *psi_sub = f.sub;
  if (gamma_sup) *gamma_sup = f.sup;
  if (gamma_inf) *gamma_inf = f.inf;
}
