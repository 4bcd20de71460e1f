/*
 * Turns class indices, design code and partial factors into the full set of concrete and steel
 * values. A set is initialised, allocated and given its classes or free values;
 * Material_Set_Derive then settles the annex block, normalises the input and fills first the
 * concretes, then the steels, which may need the concrete strain. Material_Set_Structural_Values
 * changes a derived set in place for a structural analysis, and Material_Set_Restore takes that
 * back. These two share g_saved, a single store for the whole program, so a switch has to be
 * restored on the same set before another set is switched.
 */
#include "stelvo/material/material_set.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/material/stbmat.h"
#include "stelvo/nad/nad.h"

namespace {

const char* const kModule = "stbmat";

// Values put aside by Material_Set_Structural_Values until Material_Set_Restore.
struct Saved_Steel {
  int cls;
  double fyk, fy, ftk, eps_uk, eps_s, Es, fyd;
};
// The store does not record which set its values came from. While held is true it contains the
// state before the first switch.
struct Saved_Values {
  bool held = false;
  int cls = 0;
  double fck = 0, eps_a = 0, eps_b = 0, n = 0, E = 0, fcm = 0, alpha = 0;
  int nonlinear_curve = 0;
  double gamma_c = 0, gamma_s = 0;
  int diagram = 0;
  std::vector<Saved_Steel> steels;
};
Saved_Values g_saved;

// strncpy writes no terminator when the source fills the field, so the last byte is set by hand;
// longer names are cut to 23 characters.
void copy_name(char (&dst)[24], const char* src) {
  std::strncpy(dst, src, sizeof dst - 1);
  dst[sizeof dst - 1] = 0;
}

void clear_concrete(Material_Concrete_Record& c) { c = Material_Concrete_Record{}; }
void clear_steel(Material_Steel_Record& s) { s = Material_Steel_Record{}; }

bool eurocode(const Material_Set& s) { return s.ec2 || s.ec2_bridge; }

// Valid only after the concretes have been derived. Without a concrete the result is 0, and a
// steel strain formed from xi becomes 0 as well.
double first_eps_b(const Material_Set& s) {
  return s.concrete_count > 0 && s.concretes ? s.concretes[0].eps_b : 0.0;
}

// Properties of a concrete record of the newer codes, classes 5 and above.
void derive_newer_concrete(Material_Set& s, Material_Concrete_Record& c, int variant) {
  // A library class has its values overwritten. A free class keeps what the caller gave, and only
  // the values tested by needs are filled in when they are below 0.001; fck and the two strains
  // must come from the caller.
  bool free_class = c.cls >= kLibraryFreeConcrete;
  if (!c.lightweight || s.austrian || s.restrict_flag) {
    c.eta1 = 1.0;
    c.lightweight = 0;
  } else {
    // Linear in the density: 2200 gives 1.0 and 1600 gives 0.836.
    c.eta1 = 0.4 + 0.00027272727272727274 * c.density;
  }
  if (!free_class) {
    copy_name(c.name, Concrete_Class_Name(c.cls));
    c.fck = Concrete_Fck(1, c.cls);
    // Needs the fck set just above and writes the ultimate strain through the last argument.
    c.eps_a = Concrete_Eps_C2(variant, c.cls, c.fck, c.density, &c.eps_b);
  } else {
    copy_name(c.name, " frei");
  }
  auto needs = [&](double v) { return !free_class || v < 0.001; };
  // The order counts: fcd is formed from fck, and Material_Set_Normalise has already made sure
  // that gamma_c is not zero.
  if (needs(c.fcd)) c.fcd = c.alpha * c.fck / s.gamma_c;
  if (needs(c.n)) c.n = Concrete_N(variant, c.cls, c.fck);
  if (needs(c.E)) c.E = Concrete_E_Modulus(variant, c.cls, c.fck, c.density, nullptr);
  if (needs(c.fcm)) c.fcm = Concrete_Fcm(variant, c.fck, c.density);
  if (needs(c.fctm)) c.fctm = Concrete_Fctm(variant, c.cls, c.fck, c.density, c.fctm);
  c.fctk = 0.7 * c.fctm;
}

void derive_old_concrete(Material_Set& s, Material_Concrete_Record& c, int variant) {
  copy_name(c.name, Concrete_Class_Name(c.cls));
  // Under code 0 the two strength fields hold beta_WN and beta_R from the library, and no partial
  // factor is applied. Under the newer codes the same old classes get a characteristic strength
  // and the usual division by gamma_c.
  if (s.code == 0) {
    c.fck = Library_Beta_WN(c.cls);
    c.fcd = Library_Beta_R(c.cls);
  } else {
    c.fck = Concrete_Fck(1, c.cls);
    c.fcd = c.alpha * c.fck / s.gamma_c;
  }
  c.lightweight = 0;
  c.eps_a = -2.0;
  c.eps_b = -3.5;
  c.n = 2.0;
  c.density = 2200;
  c.eta1 = 1.0;
  c.E = Library_E_88(c.cls);
  // A strength of 25 gives a mean of 30 under code 0 and of 33 otherwise; below 12 nothing is
  // added.
  c.fcm = c.fck < 12 ? c.fck : c.fck + (s.code == 0 ? 5 : 8);
  if (s.code == 0) {
    c.fctm = c.fctk = 0.25 * std::pow(c.fck, 2.0 / 3.0);
  } else {
    c.fctm = Concrete_Fctm(variant, c.cls, c.fck, 2200, c.fctm);
    c.fctk = 0.7 * c.fctm;
  }
}

void derive_steel(const Material_Set& s, Material_Steel_Record& t) {
  // These classes have no hardening: tensile strength equals yield strength.
  if (t.cls >= 0 && t.cls <= 2) {
    copy_name(t.name, Steel_Class_Name(t.cls));
    t.fyk = t.fy = t.ftk = Steel_Fyk(t.cls);
    t.fyd = t.ftd = t.fyk / s.gamma_s;
    t.Es = 210000;
    t.eps_uk = 5;
  } else if (t.cls >= 3 && t.cls < kLibrarySteelClasses) {
    copy_name(t.name, Steel_Class_Name(t.cls));
    t.fyk = t.fy = Steel_Fyk(t.cls);
    t.fyd = t.fyk / s.gamma_s;
    t.Es = Steel_Es(t.cls);
    if (t.cls == 5) {
      t.ftk = t.fyk;
      // The ultimate strain is the elastic strain at fyd, so this bar has no yield plateau and its
      // limit moves with gamma_s.
      t.eps_uk = t.fyd * 1000 / t.Es;
    } else if (t.cls == 6) {
      t.ftk = t.fyk;
      t.eps_uk = 25;
    } else if (t.cls == 11 || t.cls == 12) {
      t.ftk = Steel_Ftk(t.cls, t.fyk, &t.eps_uk);
    } else {
      t.ftk = 1.05 * t.fyk;
      t.eps_uk = 25;
    }
  } else {
    copy_name(t.name, " frei");
    if (t.Es < 0.001) t.Es = 200000;
    // A missing fyk, or one above fy, is set to fy: with fy 500 a given fyk of 550 becomes 500.
    // The design value below is formed from fy.
    if (t.fyk < 0.001 || t.fyk > t.fy) t.fyk = t.fy;
    if (t.ftk < 0.001) t.ftk = t.fy;
    t.eps_uk = std::max(t.eps_uk, t.eps_s);
    t.fyd = t.fy / s.gamma_s;
  }
  t.ftd = t.ftk / s.gamma_s;
}

}  // namespace

// Selects the table in the Concrete_ functions. The Eurocode flags win over the Austrian one when
// both are set.
int Material_Code_Variant(const Material_Set* set) {
  if (!set || set->code == 0) return 0;
  if (set->ec2 || set->ec2_bridge) return 4;
  return set->austrian ? 3 : 1;
}

// Needed once before the first Material_Set_Alloc, which frees the pointers it finds. They are
// cleared before the reset because that walks through the arrays of a set with non-null pointers.
void Material_Set_Init(Material_Set* set) {
  if (!set) return;
  set->concrete_count = set->steel_count = 0;
  set->concretes = nullptr;
  set->steels = nullptr;
  set->code_block = nullptr;
  Material_Set_Reset(set);
}

// Returns 0 on success and 1 on failure; after a failure the parts that were obtained stay in the
// set until Material_Set_Free. Former arrays are released first and negative counts become 0.
int Material_Set_Alloc(Material_Set* set, int concrete_count, int steel_count) {
  if (!set) return 1;
  Material_Set_Free(set);
  set->concrete_count = std::max(concrete_count, 0);
  set->steel_count = std::max(steel_count, 0);
  // At least one record is requested even for a count of 0, so that a null pointer can be read as
  // a failed allocation below.
  set->concretes = static_cast<Material_Concrete_Record*>(
      QMUCalloc(kModule, __LINE__, "concretes", std::max(set->concrete_count, 1), sizeof(Material_Concrete_Record)));
  set->steels = static_cast<Material_Steel_Record*>(
      QMUCalloc(kModule, __LINE__, "steels", std::max(set->steel_count, 1), sizeof(Material_Steel_Record)));
  set->code_block = static_cast<NAD_EC2*>(QMUCalloc(kModule, __LINE__, "code_block", 1, sizeof(NAD_EC2)));
  if (!set->concretes || !set->steels || !set->code_block) return 1;
  Init_NAD_EC2(1, set->code_block);
  Material_Set_Reset(set);
  return 0;
}

// The counts are left as they are, which is why the loops over the records test the pointer before
// the count.
void Material_Set_Free(Material_Set* set) {
  if (!set) return;
  QMUFree(kModule, __LINE__, "concretes", set->concretes);
  QMUFree(kModule, __LINE__, "steels", set->steels);
  QMUFree(kModule, __LINE__, "code_block", set->code_block);
  set->concretes = nullptr;
  set->steels = nullptr;
  set->code_block = nullptr;
}

// Clears the records but keeps the arrays, their counts and the annex block.
void Material_Set_Reset(Material_Set* set) {
  if (!set) return;
  set->code = set->restrict_flag = set->austrian = set->ec2 = set->ec2_bridge = 0;
  set->steel_option = 0;
  set->caller_i[0] = set->caller_i[1] = 0;
  set->gamma_c = set->gamma_s = 0;
  set->nonlinear = 0;
  set->xi = 0;
  for (int i = 0; set->concretes && i < set->concrete_count; ++i) clear_concrete(set->concretes[i]);
  for (int i = 0; set->steels && i < set->steel_count; ++i) clear_steel(set->steels[i]);
}

// Copying a set onto itself must stop here, because the allocation would free the source records.
void Material_Set_Copy(const Material_Set* source, Material_Set* target) {
  if (!source || !target || source == target) return;
  Material_Set_Alloc(target, source->concrete_count, source->steel_count);
  // The target's own arrays are put aside, since the assignment of the whole struct overwrites the
  // pointers with those of the source. Without putting them back both sets would own the same
  // memory.
  Material_Concrete_Record* concretes = target->concretes;
  Material_Steel_Record* steels = target->steels;
  NAD_EC2* block = target->code_block;
  *target = *source;
  target->concretes = concretes;
  target->steels = steels;
  target->code_block = block;
  for (int i = 0; concretes && source->concretes && i < source->concrete_count; ++i)
    concretes[i] = source->concretes[i];
  for (int i = 0; steels && source->steels && i < source->steel_count; ++i)
    Steel_Record_Copy(&source->steels[i], &steels[i]);
  Copy_NAD_EC2(block, source->code_block);
}

void Steel_Record_Copy(const Material_Steel_Record* source, Material_Steel_Record* target) {
  if (source && target) *target = *source;
}

// Brings the input into the range the derivation expects; the result is always 0.
int Material_Set_Normalise(Material_Set* set) {
  if (!set) return 0;
  Material_Set& s = *set;
  if (s.code <= 0) {
    s.code = 0;
    s.restrict_flag = s.austrian = s.ec2 = s.ec2_bridge = 0;
    s.gamma_c = s.gamma_s = 1.0;
  } else if (s.code > 1) {
    s.code = 1;
  }
  if (s.code != 0 && s.restrict_flag) Set_NAD_EC2_Variant(0);
  const bool block = eurocode(s) && s.code_block;
  // A factor below 0.001 counts as not given. The replacement also keeps the later divisions away
  // from zero.
  if (s.gamma_c < 0.001) s.gamma_c = block ? s.code_block->gamma_c_sls : 1.0;
  if (s.gamma_s < 0.001) s.gamma_s = block ? s.code_block->gamma_s_sls : 1.0;

  for (int i = 0; s.concretes && i < s.concrete_count; ++i) {
    Material_Concrete_Record& c = s.concretes[i];
    if (s.code == 0) {
      c.lightweight = 0;
      c.density = 2200;
      c.alpha = 1.0;
      // Too high a class falls back to 1 and not to the nearest valid class: 7 becomes 1, while -3
      // becomes 0.
      if (c.cls > 4) c.cls = 1;
      if (c.cls < 0) c.cls = 0;
    } else if (s.austrian) {
      c.lightweight = 0;
      c.density = 2200;
      c.alpha = 1.0;
      if (c.cls > 30) c.cls = 22;
      if (c.cls >= 14 && c.cls <= 19) c.cls = 29;
      if (c.cls < 0) c.cls = 0;
    } else {
      if (c.cls > 30) {
        c.cls = 7;
        c.lightweight = 0;
        c.density = 2200;
      }
      if (c.cls < 0) c.cls = 0;
      // The branches are tried in order: 2300 becomes 2200 and normal weight, 700 becomes 800 and
      // lightweight, 2100 becomes 2000 with the lightweight flag and 2200 without it, and 1800
      // switches the flag on. A density left at 0 therefore ends as lightweight concrete of 800
      // unless the restrict or bridge flag is set.
      if (c.density > 2200 || s.restrict_flag || s.ec2_bridge) {
        c.density = 2200;
        c.lightweight = 0;
      } else if (c.density < 800) {
        c.density = 800;
        c.lightweight = 1;
      } else if (c.lightweight && c.density > 2000) {
        c.density = 2000;
      } else if (c.density < 2001) {
        c.lightweight = 1;
      } else {
        c.lightweight = 0;
        c.density = 2200;
      }
      // Comes after the density, because the Eurocode value depends on the lightweight flag
      // settled there.
      if (c.alpha < 0.001) {
        if (s.ec2)
          c.alpha = s.code_block ? (c.lightweight ? s.code_block->alpha_lcc : s.code_block->alpha_cc) : 0.85;
        else if (s.ec2_bridge)
          c.alpha = s.code_block ? s.code_block->alpha_cc_bridge : 0.85;
        else
          c.alpha = 0.85;
      }
    }
    if (c.n < 1) c.n = 1;
  }

  for (int i = 0; s.steels && i < s.steel_count; ++i) {
    Material_Steel_Record& t = s.steels[i];
    if (s.code == 0) {
      t.cls = std::clamp(t.cls, 0, 2);
      continue;
    }
    if (t.cls < 0) t.cls = 0;
    if (s.austrian) {
      if (t.cls > 13) t.cls = 12;
      if (t.cls == 6) t.cls = 11;
    } else if (t.cls > 13) {
      t.cls = 3;
    }
    // One steel of class 5 raises gamma_s for the whole set. The option value 2 then keeps later
    // passes from overwriting a gamma_s the caller has set since.
    if (t.cls == 5 && s.steel_option <= 1) {
      s.steel_option = 2;
      s.gamma_s = 2.0;
    }
  }
  return 0;
}

// Returns 1 if the strain limit of a steel had to be cut to its ultimate strain, otherwise 0.
int Material_Set_Derive(Material_Set* set, int refresh) {
  if (!set) return 0;
  Material_Set& s = *set;
  // The block is settled before Material_Set_Normalise, which reads factors and alpha from it.
  if (s.code_block) {
    // A Eurocode set of the newer codes takes the active annex on request
    // and otherwise keeps its block; every other set gets the DIN 1045-1 set.
    if (s.code >= 1 && eurocode(s) && refresh)
      Copy_NAD_EC2(s.code_block, Get_NAD_EC2());
    else if (!(eurocode(s) && !refresh))
      Init_NAD_EC2(1, s.code_block);
  }
  Material_Set_Normalise(set);
  // Asked after normalising, which may change the code and clear its flags.
  const int variant = Material_Code_Variant(set);

  for (int i = 0; s.concretes && i < s.concrete_count; ++i) {
    Material_Concrete_Record& c = s.concretes[i];
    if (c.cls >= 0 && c.cls <= 4)
      derive_old_concrete(s, c, variant);
    else
      derive_newer_concrete(s, c, variant);
    c.cleared[0] = c.cleared[1] = 0;
    c.nonlinear_curve = 0;
  }

  int reduced = 0;
  for (int i = 0; s.steels && i < s.steel_count; ++i) {
    Material_Steel_Record& t = s.steels[i];
    derive_steel(s, t);
    // For a given xi the limit follows from a straight strain line through the concrete edge
    // strain: eps_b -3.5 and xi 0.5 give (1 - 2) * -3.5 = 3.5 per mille. Without xi it is the
    // strain at fyd: 434.8 * 1000 / 200000 = 2.17.
    if (s.code == 0)
      t.eps_s = 3.0;
    else if (s.xi >= 0.001 && s.xi <= 0.999)
      t.eps_s = (1 - 1 / s.xi) * first_eps_b(s);
    else if (s.xi > 0.999)
      t.eps_s = 0;
    else
      t.eps_s = t.fyd * 1000 / t.Es;
    if (t.eps_s > t.eps_uk) {
      // Differences up to 0.001 per mille are cut without being reported.
      if (t.eps_s > t.eps_uk + 0.001) reduced = 1;
      t.eps_s = t.eps_uk;
    }
    t.cleared = 0;
  }

  if (s.code == 0) {
    s.xi = 0;
  } else if (s.concrete_count > 0 && s.steel_count > 0 && s.concretes && s.steels) {
    const Material_Steel_Record& t = s.steels[0];
    double eps_b = s.concretes[0].eps_b;
    // The inverse of the relation above, for the first steel and first concrete: -3.5 / (-3.5 -
    // 3.5) = 0.5. It also replaces a given xi when the steel strain stands at its ultimate value,
    // since the limit may have been cut.
    if ((s.xi < 0.001 || t.eps_uk == t.eps_s) && eps_b - t.eps_s != 0) s.xi = eps_b / (eps_b - t.eps_s);
    if (s.xi > 0.999) s.xi = 1.0;
  }

  // Strengths are rescaled to one common factor g without moving the design strength. With gamma_c
  // 1.5 and g 1.3 an fck of 30 becomes 26, and 26 / 1.3 equals 30 / 1.5. Sets with a factor of
  // about 1 are left alone.
  if (s.nonlinear && s.gamma_c > 1.01) {
    const double g = s.steel_option == 0 ? 1.3 : 1.1;
    const double rc = g / s.gamma_c, rs = g / s.gamma_s;
    for (int i = 0; s.concretes && i < s.concrete_count; ++i) {
      Material_Concrete_Record& c = s.concretes[i];
      c.fck *= rc;
      // Uses the fck already rescaled above.
      c.eps_a = Concrete_Eps_C1(variant, c.cls, c.fck, c.density, &c.eps_b);
      c.fctm *= rc;
      c.fcm *= rc;
      c.E *= rc;
      c.fcd = c.alpha * c.fck / g;
    }
    for (int i = 0; s.steels && i < s.steel_count; ++i) {
      Material_Steel_Record& t = s.steels[i];
      t.fy *= rs;
      t.ftk *= rs;
      t.fyd = t.fy / g;
      t.ftd = t.ftk / g;
    }
    s.gamma_c = s.gamma_s = g;
  }
  return reduced;
}

// Kind 0 fills the first concrete whatever the index, kind 1 the steel at index. The class is not
// touched, and Material_Set_Derive keeps these strengths and strains only for a free class.
void Material_Set_Put(Material_Set* set, int kind, int index, double a, double b, double c, double d,
                      double e, double f, double g) {
  if (!set) return;
  if (kind == 0 && set->concretes && set->concrete_count > 0) {
    Material_Concrete_Record& r = set->concretes[0];
    r.fck = a;
    r.alpha = a != 0 ? b / a : 0.0;  // a zero strength carries no ratio
    r.eps_a = c;
    r.eps_b = d;
    r.n = e;
    r.E = f;
    r.fctm = g;
    // Zero marks the values as missing, so that derive_newer_concrete computes them.
    r.fcd = r.fcm = 0;
  } else if (kind == 1 && set->steels && index >= 0 && index < set->steel_count) {
    Material_Steel_Record& t = set->steels[index];
    t.fyk = t.fy = a;
    t.ftk = b;
    t.eps_uk = c;
    t.Es = d;
    t.cleared = t.fyd = t.ftd = 0;
  }
}

// Returns 0 and leaves the set unchanged if there is no concrete or no memory for the saved
// steels.
int Material_Set_Structural_Values(Material_Set* set, double gamma_c, double gamma_s, int mode) {
  if (!set || !set->concretes || set->concrete_count < 1) return 0;
  Material_Set& s = *set;
  Material_Concrete_Record& c = s.concretes[0];
  // A repeated switch keeps the first saved state, so that the restore leads back to the values
  // before the first one.
  if (!g_saved.held) {
    try {
      // The only step here that can throw stands first, and held is set last, so a failure leaves
      // no half-filled store marked as valid.
      g_saved.steels.assign(s.steels ? s.steel_count : 0, Saved_Steel{});
    } catch (const std::bad_alloc&) {
      return 0;
    }
    g_saved.cls = c.cls;
    g_saved.fck = c.fck;
    g_saved.eps_a = c.eps_a;
    g_saved.eps_b = c.eps_b;
    g_saved.n = c.n;
    g_saved.E = c.E;
    g_saved.fcm = c.fcm;
    g_saved.alpha = c.alpha;
    g_saved.nonlinear_curve = c.nonlinear_curve;
    g_saved.gamma_c = s.gamma_c;
    g_saved.gamma_s = s.gamma_s;
    g_saved.diagram = s.diagram;
    for (size_t i = 0; i < g_saved.steels.size(); ++i) {
      const Material_Steel_Record& t = s.steels[i];
      g_saved.steels[i] = {t.cls, t.fyk, t.fy, t.ftk, t.eps_uk, t.eps_s, t.Es, t.fyd};
    }
    g_saved.held = true;
  }
  const int variant = Material_Code_Variant(set);
  // As a free class the record keeps its changed values if it is derived again.
  c.cls = kLibraryFreeConcrete;
  // Mode 1 ignores the factors passed in and takes the serviceability values; in other modes the
  // caller must pass factors that are not zero.
  if (mode == 1) {
    const bool block = eurocode(s) && s.code_block;
    gamma_c = block ? s.code_block->gamma_c_sls : 1.0;
    gamma_s = block ? s.code_block->gamma_s_sls : 1.0;
    c.alpha = 1.0;
  }
  for (int i = 0; s.steels && i < s.steel_count; ++i) {
    Material_Steel_Record& t = s.steels[i];
    t.fyd = t.fy / gamma_s;
    t.ftd = t.ftk / gamma_s;
    t.eps_s = t.Es != 0 ? t.fyd * 1000 / t.Es : 0.0;
    if (t.cls == 4) {  // B500B
      t.ftk = 1.08 * t.fy;
      t.eps_uk = 50;
    }
  }
  c.fctm /= gamma_c;
  if (s.diagram == 2 || s.diagram == 3) {
    c.fcd = c.alpha * c.fck / gamma_c;
    c.n = 1.0;
    double e = 0;
    // Diagram 3 takes E from the modular ratio: 200000 / (15 * 1.0) = 13333.
    if (s.diagram == 3 && s.modular_ratio > 0.001 && s.steels && s.steel_count > 0)
      e = s.steels[0].Es / (s.modular_ratio * gamma_c);
    else if (c.E > 0.001)
      e = c.E / gamma_c;
    if (e > 0.001) {
      c.E = e;
      // Strains are negative, so max stops the elastic limit at the ultimate strain: fcd 17 with e
      // 4000 gives -4.25 and is held at -3.5, while e 13333 gives -1.28.
      c.eps_a = std::max(-c.fcd / e * 1000, c.eps_b);
    } else {
      c.eps_a = Concrete_Eps_C3(variant, c.cls, c.fck, c.density, &c.eps_b);
      c.E = c.eps_a != 0 ? -c.fcd / c.eps_a * 1000 : 0.0;
    }
  } else if (s.diagram == 1) {
    c.fcd = c.fcm / gamma_c;
    c.E /= gamma_c;
    c.eps_a = Concrete_Eps_C1(variant, c.cls, c.fck, c.density, &c.eps_b);
    // Needs the fcd, E and eps_a formed just above.
    c.n = Concrete_K_Factor(variant, c.fcd, c.E, c.eps_a);
    c.nonlinear_curve = 1;
  } else {
    c.fcd = c.alpha * c.fck / gamma_c;
    c.E /= gamma_c;
  }
  const double phi = c.caller_b[3], shrinkage = c.caller_b[4];
  // Creep stretches the strains and softens E: with phi 2 a strain of -2 becomes -6 and E 30000
  // becomes 10000. Shrinkage is added afterwards so that creep does not multiply it; a positive
  // value is ignored.
  if (phi > 0.001) {
    c.eps_a *= 1 + phi;
    c.eps_b *= 1 + phi;
    c.E /= 1 + phi;
  }
  if (shrinkage < -0.001) {
    c.eps_a += shrinkage;
    c.eps_b += shrinkage;
  }
  s.gamma_c = gamma_c;
  s.gamma_s = gamma_s;
  return 1;
}

// Returns 0 if nothing is held.
int Material_Set_Restore(Material_Set* set) {
  if (!set || !g_saved.held) return 0;
  Material_Set& s = *set;
  if (s.concretes && s.concrete_count > 0) {
    Material_Concrete_Record& c = s.concretes[0];
    c.cls = g_saved.cls;
    c.fck = g_saved.fck;
    c.eps_a = g_saved.eps_a;
    c.eps_b = g_saved.eps_b;
    c.n = g_saved.n;
    c.E = g_saved.E;
    c.fcm = g_saved.fcm;
    c.alpha = g_saved.alpha;
    c.nonlinear_curve = g_saved.nonlinear_curve;
  }
  s.gamma_c = g_saved.gamma_c;
  s.gamma_s = g_saved.gamma_s;
  s.diagram = g_saved.diagram;
  // Bounded by both counts, in case the set has another number of steels than when it was saved.
  for (int i = 0; s.steels && i < s.steel_count && i < static_cast<int>(g_saved.steels.size()); ++i) {
    Material_Steel_Record& t = s.steels[i];
    const Saved_Steel& v = g_saved.steels[i];
    t.cls = v.cls;
    t.fyk = v.fyk;
    t.fy = v.fy;
    t.ftk = v.ftk;
    t.eps_uk = v.eps_uk;
    t.eps_s = v.eps_s;
    t.Es = v.Es;
    t.fyd = v.fyd;
  }
  // Runs after the factors are back, because it rebuilds values outside the store, such as ftd,
  // from them. With refresh 0 a Eurocode set keeps its own annex block.
  Material_Set_Derive(set, 0);
  g_saved.steels.clear();
  g_saved.steels.shrink_to_fit();
  g_saved.held = false;
  return 1;
}

// Each result is six characters wide to fit the table column. A formatted number lives in the
// static buffer until the next call and must be used before that.
const char* Format_Exponent(double n) {
  static char text[16];
  if (n < 0) return "  --- ";
  if (n >= 100) return " Block";
  std::snprintf(text, sizeof text, "%6.2lf", n);
  return text;
}
