// The project-file block of the member design options (see stbem_block.h).
#include "stelvo/design/stbem_block.h"

#include <cstddef>
#include <cstdint>

#include "platform/desktop/qmu.h"
#include "stelvo/core/report.h"
#include "stelvo/design/stbem_validierung.h"

namespace {

// Converts one design record to text and back by walking a single table of values in file order.
// The writer validates the record and puts out every entry; the reader starts from a record
// holding the template, overwrites the values that the file's version has, then brings older
// content up to date and validates last. A value the version lacks therefore keeps its default
// unless a later step sets it. The answer to the flange-width question outlives a call and is
// shared by the records read after it.
enum Art : unsigned char { GANZ, MASKE, REELL, GANZ_LEER, REELL_LEER };

// One value of the block: its kind, where it goes, the first format version
// that holds it, whether version 52 holds a word of another kind in its
// place, and whether it ends a line.
struct Wert {
  // Has to fit the type of the field at ort: a wrong kind would read or write the wrong number of
  // bytes in the record.
  Art art;
  // Byte offset in STBEM_DATA. The two LEER kinds do not use it; their 0 is only a filler.
  std::size_t ort;
  // Compared entry by entry, for the numbers do not rise along the table. A version 41 block has
  // no number for base_stirrups (42), so the reader goes from base_reinf_ul straight to beff_delta
  // (3). A new entry needs the version that introduces it, or every value after it is read one
  // place off in older files.
  unsigned char ab;
  // Matters for version 52 alone. max_reinf_ratio shows the effect: its third place is starred, so
  // version 52 keeps the number read at the second, while version 53 takes the one at the third.
  bool stern;
  // Gives the line feed when writing and the line count when reading. Scanning skips white space
  // of any kind, so it does not depend on the breaks in the file.
  bool zeilenende;
};

#define W_I(f, v) {GANZ, offsetof(STBEM_DATA, f), v, false, false}
#define W_IS(f, v) {GANZ, offsetof(STBEM_DATA, f), v, true, false}
#define W_D(f, v) {REELL, offsetof(STBEM_DATA, f), v, false, false}
#define W_DS(f, v) {REELL, offsetof(STBEM_DATA, f), v, true, false}
#define W_I_(f, v) {GANZ, offsetof(STBEM_DATA, f), v, false, true}
#define W_IS_(f, v) {GANZ, offsetof(STBEM_DATA, f), v, true, true}
#define W_D_(f, v) {REELL, offsetof(STBEM_DATA, f), v, false, true}
#define W_DS_(f, v) {REELL, offsetof(STBEM_DATA, f), v, true, true}

// Lines 1 to 47 in order.
const Wert BLOCK[] = {
    W_I(design, 0), W_I(arrangement, 0), W_I(spiral, 0), W_I(d88_concrete, 0), W_I(d88_long_steel, 0),
    W_I(d88_shear_steel, 0), W_I(d88_shear, 0), W_I(d88_staggered, 0), W_I(d88_full_shear_cover, 0),
    W_I(d88_shear_k, 0), W_I(d88_precast, 0), W_I(d88_min_reinf_kind, 0), W_I(d88_slab_strip, 0),
    W_I(d88_crack, 0), W_I_(d88_fatigue, 0),
    W_I(d88_env_row, 0), W_I(d88_bond, 0), W_I(d1_concrete, 0), W_I(d1_long_steel, 0), W_I(d1_shear_steel, 0),
    W_I(d1_shear, 0), W_I(d1_min_reinf, 0), W_I(d1_no_min_shear_reinf, 0), W_I(d1_crack, 0), W_I(d1_fatigue, 0),
    W_I(d1_stress, 0), W_I(d1_crack_class, 0), W_I_(d1_bond, 0),
    W_I(d88_restraint_kind, 3), W_I(d1_restraint_kind, 3), W_I(d1_t0, 3), W_I(d1_avoid_shear_reinf, 7),
    W_I(d1_concrete_from_material, 9), W_I(d1_joint, 12), W_I(d1_joint_surface, 12), W_I(d1_restraint_zone, 10),
    W_I_(d1_stress_limit_kind, 11),
    W_I(ec2_concrete, 13), W_I(ec2_long_steel, 13), W_I(ec2_shear_steel, 13), W_I(ec2_shear, 13),
    W_I(ec2_min_reinf, 13), W_I(ec2_no_min_shear_reinf, 13), W_I(ec2_crack, 13), W_I(ec2_fatigue, 13),
    W_I(ec2_stress, 13), W_I_(ec2_bond, 13),
    W_I(ec2_restraint_kind, 13), W_I(ec2_t0, 13), W_I(ec2_avoid_shear_reinf, 13),
    W_I(ec2_concrete_from_material, 13), W_I(ec2_joint, 13), W_I(ec2_joint_surface, 13),
    W_I(ec2_restraint_zone, 13), W_I_(ec2_stress_limit_kind, 13),
    W_IS(d1_strut_simplified, 14), W_IS(ec2_strut_simplified, 14), W_IS(d1_tension_across_joint, 14),
    W_IS(ec2_tension_across_joint, 14), W_IS(d1_short_term, 14), W_IS(ec2_short_term, 14),
    W_IS(reserved_i1, 14), W_IS_(reserved_i2, 14),
    W_IS(reserved_i3, 14), W_IS(reserved_i4, 14), W_IS(reserved_i5, 14), W_IS(reserved_i6, 14),
    W_IS_(reserved_i7, 14),
    W_I(d88_req_reinf_rules, 15), W_I(d1_crack_from_load, 15), W_I(ec2_crack_from_load, 15),
    W_IS_(reserved_i8, 15),
    W_I(d1_utilisation, 16), W_I_(ec2_utilisation, 16),
    W_I(d1_lever_arm, 20), W_I(d1_crack_method, 20), W_I(ec2_lever_arm, 20), W_I(ec2_crack_method, 20),
    W_IS(reserved_i9, 20), W_IS(reserved_i10, 20), W_I_(d88_crack_method, 21),
    W_I(d1_creep_shrink, 22), W_I(ec2_creep_shrink, 22), {GANZ_LEER, 0, 23, false, false},
    {GANZ_LEER, 0, 23, false, false}, W_I(d1_min_shear, 27), W_I_(ec2_min_shear, 27),
    W_I(d1_fire, 28), W_I(d1_fire_minutes, 28), W_I(d1_aggregate, 28), W_I(d1_zones, 28), W_I_(d1_fire_steel, 28),
    W_I(ec2_fire, 29), W_I(ec2_fire_minutes, 29), W_I(ec2_aggregate, 29), W_I(ec2_zones, 29),
    W_I_(ec2_fire_steel, 29),
    W_I(d1_fire_sides, 30), W_I(ec2_fire_sides, 30), W_I(d1_conductivity, 31), W_I_(ec2_conductivity, 31),
    W_I(d1_fire_accuracy, 32), W_I(ec2_fire_accuracy, 32), W_I(d1_fire_no_profile, 32),
    W_I_(ec2_fire_no_profile, 32),
    W_I(d1_fire_method, 33), W_I(ec2_fire_method, 33), W_I(d1_fire_option, 34), W_I_(ec2_fire_option, 34),
    W_I(d1_keep_min_tensile, 37), W_I(d1_fire_class, 38), W_I_(ec2_fire_class, 38),
    W_I(d1_exp_xc, 39), W_I(d1_exp_xf, 39), W_I(d1_exp_w, 39), W_I(ec2_exp_xc, 39), W_I(ec2_exp_xf, 39),
    W_I_(ec2_exp_w, 39),
    W_I(d1_reduced_options, 40), W_I(ec2_reduced_options, 40), W_I(ec2_keep_min_tensile, 41),
    W_I(d1_slow_hardening, 43), W_I_(ec2_slow_hardening, 43),
    W_I(d1_exposure_flag, 44), W_I(ec2_exposure_flag, 44), W_I(d1_buckling, 45), W_I_(ec2_buckling, 45),
    W_I(d1_base_stirrup_dia, 48), W_I_(ec2_base_stirrup_dia, 48),
    {MASKE, offsetof(STBEM_DATA, select_mask), 8, false, true},
    W_D(axis_dist_o, 0), W_D(axis_dist_l, 0), W_D(axis_dist_u, 0), W_D(axis_dist_r, 0), W_D(transverse_ratio, 0),
    W_D(beff, 0), W_D(base_reinf_or, 0), W_D(base_reinf_ol, 0), W_D(base_reinf_ur, 0), W_D(base_reinf_ul, 0),
    W_D(base_stirrups, 42), W_D_(beff_delta, 3),
    W_D(spiral_dw, 0), W_D(spiral_dsw, 0), W_D(spiral_sw, 0), W_D(column_sk, 0), W_D(d88_ds_1, 0),
    W_D(d88_ds_2, 0), W_D(d88_ds_3, 0), W_D(d88_ds_4, 0), W_D(d88_crack_width, 0), W_D_(d88_fatigue_range, 0),
    W_D(d1_density, 0), W_D(d1_dsigma_rsk, 0), W_D(d1_sigma_c_limit, 0), W_D(d1_sigma_s_limit, 0),
    W_D(d1_crack_width, 0), W_D(d1_ds_1, 0), W_D(d1_ds_2, 0), W_D(d1_ds_3, 0), W_D_(d1_ds_4, 0),
    W_D(d1_fck, 2), W_D(d1_alpha, 2), W_D(d1_eps_c2, 2), W_D(d1_eps_c2u, 2), W_D(d1_n, 2), W_D(d1_fyk, 2),
    W_D(d1_ftk, 2), W_D(d1_eps_su, 2), W_D(d1_es, 2), W_D(d1_fyk_2, 2), W_D(d1_ftk_2, 2), W_D(d1_eps_su_2, 2),
    W_D_(d1_es_2, 2),
    W_D(d88_kzt, 3), W_D(d1_kzt, 3), W_D(d1_strut_angle, 4), W_D(max_reinf_ratio, 5), W_D(d1_ecm, 6),
    W_D_(d1_reinf_angle, 12),
    W_D(ec2_density, 13), W_D(ec2_dsigma_rsk, 13), W_D(ec2_sigma_c_limit, 13), W_D(ec2_sigma_s_limit, 13),
    W_D(ec2_crack_width, 13), W_D(ec2_ds_1, 13), W_D(ec2_ds_2, 13), W_D(ec2_ds_3, 13), W_D_(ec2_ds_4, 13),
    W_D(ec2_fck, 13), W_D(ec2_alpha, 13), W_D(ec2_eps_c2, 13), W_D(ec2_eps_c2u, 13), W_D(ec2_n, 13),
    W_D(ec2_fyk, 13), W_D(ec2_ftk, 13), W_D(ec2_eps_su, 13), W_D(ec2_es, 13), W_D(ec2_fyk_2, 13),
    W_D(ec2_ftk_2, 13), W_D(ec2_eps_su_2, 13), W_D_(ec2_es_2, 13),
    W_D(ec2_kzt, 13), W_D(ec2_strut_angle, 13), W_D(max_reinf_ratio, 13), W_D(ec2_ecm, 13),
    W_D_(ec2_reinf_angle, 13),
    W_DS(d1_kzt0, 14), W_DS(ec2_kzt0, 14), {REELL_LEER, 0, 14, true, false}, W_DS(reserved_d1, 14),
    W_DS_(reserved_d2, 14),
    W_DS(reserved_d3, 14), W_DS(reserved_d4, 14), W_DS(reserved_d5, 14), W_DS(reserved_d6, 14),
    W_DS(reserved_d7, 14), W_DS(reserved_d8, 14), W_DS(reserved_d9, 14), W_DS(reserved_d10, 14),
    W_DS(reserved_d11, 14), W_DS(reserved_d12, 14), W_DS(reserved_d13, 14), W_DS_(reserved_d14, 14),
    W_DS(reserved_d15, 14), W_DS(reserved_d16, 14), W_DS(max_reinf_ratio, 14), W_DS(reserved_d17, 14),
    W_DS_(reserved_d18, 14),
    W_D(d1_joint_width, 17), W_D(ec2_joint_width, 17), W_DS(reserved_d19, 17), W_D(d1_fire_alpha1, 18),
    W_D(d1_fire_alpha_star, 26), W_D_(d1_eta_fi, 26),
    W_D(d1_torsion_wall, 19), W_D(ec2_torsion_wall, 19), W_DS(reserved_d20, 19), W_D(d1_alpha_k, 19),
    W_D(ec2_alpha_k, 19), W_DS_(reserved_d21, 19),
    W_D(d1_cv_d, 20), W_D(d1_creep_coeff, 22), W_D(d1_shrinkage, 22), W_D(ec2_creep_coeff, 22),
    W_D_(ec2_shrinkage, 22),
    W_D(d1_dsigma_rsk_v, 23), W_D_(ec2_dsigma_rsk_v, 23),
    W_D(d1_fctm, 24), W_D(ec2_fctm, 24), W_DS_(reserved_d22, 24),
    W_D(d1_crack_width_outer, 25), W_D(ec2_crack_width_outer, 25), W_DS_(reserved_d23, 25),
    W_D(d1_moisture, 29), W_D(d1_fire_az, 29), W_D(d1_temp_concrete, 29), W_D_(d1_temp_steel, 29),
    W_D(ec2_moisture, 29), W_D(ec2_fire_az, 29), W_D(ec2_temp_concrete, 29), W_D_(ec2_temp_steel, 29),
    W_D(d1_fire_az_given, 33), W_D(ec2_fire_az_given, 33), W_D(d1_m_perm_ratio, 35), W_D_(ec2_m_perm_ratio, 35),
    W_D(d1_theta_crit, 36), W_D(ec2_theta_crit, 36), W_D(d1_l_col_fi, 38), W_D_(ec2_l0_fi, 38),
    W_D(d1_fire_azo, 47), W_D(ec2_fire_azo, 47), W_D(d1_temp_steel_top, 47), W_D_(ec2_temp_steel_top, 47),
    W_D(d1_base_stirrup_area, 48), W_D(ec2_base_stirrup_area, 48), W_D(d1_base_stirrup_spacing, 48),
    W_D_(ec2_base_stirrup_spacing, 48),
    W_D(d1_fire_density, 49), W_D(ec2_fire_density, 49), W_D_(ec2_cv_d, 50),
    W_D(d1_fak_sigma_c, 51), W_D(d1_fak_sigma_s, 51), W_D(ec2_fak_sigma_c, 51), W_D_(ec2_fak_sigma_s, 51),
};

std::int32_t& Ganz(STBEM_DATA* r, const Wert& w) {
  return *reinterpret_cast<std::int32_t*>(reinterpret_cast<char*>(r) + w.ort);
}
double& Reell(STBEM_DATA* r, const Wert& w) {
  return *reinterpret_cast<double*>(reinterpret_cast<char*>(r) + w.ort);
}

// The format version of the blanks-and-words layout that older releases
// wrote in place of the starred values.
constexpr int VERSION_WOERTER = 52;

// Tells whether the value was there. Numbers are scanned into a local first, so a failed read
// leaves the field as it was. The LEER kinds take their number from the file and drop it, which
// keeps the following values in place.
bool Lies_Wert(FILE* fp, STBEM_DATA* r, const Wert& w, int version) {
  if (version == VERSION_WOERTER && w.stern) {
    int n = -1;
    // fscanf does not count the suppressed %*s, so success shows in n, which stays -1 unless a
    // word was consumed. The field keeps its template value.
    return std::fscanf(fp, " %*s%n", &n) != EOF && n > 0;
  }
  int i = 0;
  double d = 0.0;
  long l = 0;
  switch (w.art) {
    case GANZ:
      if (std::fscanf(fp, "%d", &i) != 1) return false;
      Ganz(r, w) = i;
      return true;
    case MASKE:
      // The number must be consumed although it is not kept, or the doubles after it would be read
      // one place off.
      if (std::fscanf(fp, "%ld", &l) != 1) return false;
      Ganz(r, w) = 0;  // a selection never outlives the session that made it
      return true;
    case REELL:
      if (std::fscanf(fp, "%lf", &d) != 1) return false;
      Reell(r, w) = d;
      return true;
    case GANZ_LEER:
      return std::fscanf(fp, "%d", &i) == 1;
    case REELL_LEER:
      return std::fscanf(fp, "%lf", &d) == 1;
  }
  return false;
}

// Passes on fprintf's result, negative on failure, which ends the caller's loop. %lf writes six
// decimals: 0.2 goes out as 0.200000, and finer digits are not kept.
int Schreib_Wert(FILE* fp, STBEM_DATA* r, const Wert& w) {
  const char* sep = w.zeilenende ? "\n" : " ";
  switch (w.art) {
    case GANZ:
      return std::fprintf(fp, "%d%s", Ganz(r, w), sep);
    case MASKE:
      return std::fprintf(fp, "%ld%s", static_cast<long>(Ganz(r, w)), sep);
    case REELL:
      return std::fprintf(fp, "%lf%s", Reell(r, w), sep);
    case GANZ_LEER:
      // No field stands behind this place, but the reader expects a number here from version 23
      // on.
      return std::fprintf(fp, "0%s", sep);
    case REELL_LEER:
      return std::fprintf(fp, "%lf%s", 0.0, sep);
  }
  return -1;
}

// Raises the steel indices from ab upwards by 5. For program 50 index 3 stays and 4 becomes 9; for
// program 32 index 6 stays and 7 becomes 12. It may run only once per record, since a raised index
// is still above ab and would move again.
void Stahl_Verschieben(STBEM_DATA* r, int program) {
  int ab = 0;
  if (program == 32 || program == 56) ab = 7;
  if (program == 50 || program == 58) ab = 4;
  if (!ab) return;
  for (std::int32_t* s : {&r->d1_long_steel, &r->d1_shear_steel, &r->ec2_long_steel, &r->ec2_shear_steel})
    if (*s >= ab) *s += 5;
}

// The steps add up: a version 40 record takes all but the first two, a version 56 record only the
// last. They must follow the reading of the whole block, because they overwrite what the file
// held: base_stirrups is in the file from version 42 on, yet is set to 0 up to version 56.
void Migrieren(STBEM_DATA* r, int v, int program) {
  if (v <= 26) r->transverse_ratio = 0.2;
  if (v >= 43 && v <= 45) r->d1_slow_hardening = r->ec2_slow_hardening = 0;
  if (v <= 51) {
    Clear_Stbem_Reserved(r);
    r->d1_kzt0 = r->ec2_kzt0 = 1.0;
  }
  if (v <= 53) r->d1_strut_simplified = r->ec2_strut_simplified = 0;
  if (v <= 54) Stahl_Verschieben(r, program);
  if (v <= 55) r->d1_tension_across_joint = r->ec2_tension_across_joint = 1;
  if (v <= 56) r->base_stirrups = 0.0;
}

// Held for the run, not per file, so one answer serves every file read until it is reset.
Plattenbreite_Frage frage;

// Treats the start width beff and the end width beff + beff_delta separately; each becomes 100
// when below 0.1. With beff 0 and delta 0 the result is 100 and 0. With beff 0 and delta 80 the
// end stays 80, the start becomes 100 and the delta -20.
void Plattenbreite(STBEM_DATA* r) {
  constexpr double KLEIN = 0.1, ALT = 100.0;
  double anfang = r->beff, ende = r->beff + r->beff_delta;
  if (anfang >= KLEIN && ende >= KLEIN) return;
  if (frage.offen) {
    frage.ja =
        Report_Question({"Werden Stabträger als Unter-/Überzug angeordnet, erfolgt die Bemessung als Plattenbalken.",
                         "Die Breite der Platte ist im DIN-Eigenschaftsblatt als wirksame Plattenbreite beff einzugeben.",
                         "Bei Eingabe von beff = 0 wurde bisher mit einer Plattenbreite von 100 cm gerechnet.",
                         "Nun wird bei beff = 0 die Stegbreite verwendet (Bemessung als Rechteck).",
                         "-------------------------------------------------------",
                         "Soll für alle betroffenen Unter-/Überzüge der Wert von beff = 100 cm beibehalten werden?"},
                        0, 1) != 0;
    // Cleared whichever answer came back, so that a no is remembered as well.
    frage.offen = false;
  }
  if (!frage.ja) return;
  if (anfang < KLEIN) anfang = ALT;
  if (ende < KLEIN) ende = ALT;
  r->beff = anfang;
  r->beff_delta = ende - anfang;
}

}  // namespace

// Hands out the state itself, not a copy: a caller that sets offen to false and ja beforehand
// keeps the reader from asking.
Plattenbreite_Frage& Plattenbreite_Frage_Global() { return frage; }
void Reset_Plattenbreite_Frage() { frage = Plattenbreite_Frage{}; }

int Write_Stbem_Data(STBEM_DATA* record, int index, FILE* file) {
  Validate_Stbem_Data(record, -1);  // a stored record is always a validated one
  int result = std::fprintf(file, "%d %d\n", index, STBEM_FORMAT_VERSION);
  for (const Wert& w : BLOCK) {
    // Tested before each value, so a failed write, the header's included, is returned and not
    // covered by a later success.
    if (result < 0) break;
    result = Schreib_Wert(file, record, w);
  }
  return result;
}

int Save_Stbem_Data(STBEM_DATA* record, int index, FILE* file) {
  return record ? Write_Stbem_Data(record, index, file) : 0;
}

// The caller owns the returned record; the failing exits free it first. The index is stored once
// the header is accepted, so it is set even if a later value is missing and null comes back.
STBEM_DATA* Read_Stbem_Data(int* index, FILE* file) {
  STBEM_DATA* r = Create_Stbem_Data();
  if (!r) return nullptr;
  int block = 0, version = 0;
  if (std::fscanf(file, "%d %d", &block, &version) != 2 || version > STBEM_FORMAT_VERSION) {
    Free_Stbem_Data(r);
    return nullptr;
  }
  if (index) *index = block;
  if (version < 0) {  // nothing more to read: the defaults
    Validate_Stbem_Data(r, -1);
    return r;
  }
  const int program = CurOb_Application_Number();
  int zeile = 1;
  for (const Wert& w : BLOCK) {
    if (w.ab <= version && !Lies_Wert(file, r, w, version)) {
      Free_Stbem_Data(r);
      return nullptr;
    }
    // The count starts at 1 and reaches 3 once, after d1_bond. It counts line ends of the table,
    // including those of entries the version lacks. arrangement and d1_crack_class have been read
    // by then; the class becomes -1 whatever the file held.
    if (w.zeilenende && ++zeile == 3) {  // lines 1 and 2 done
      if (r->arrangement > 3) r->arrangement = 0;
      r->d1_crack_class = -1;
    }
  }
  Migrieren(r, version, program);
  // Version 57 is included; a width of 0 in a version 58 block raises no question. Validation
  // comes after this, so that it sees the final widths.
  if ((program == 105 || program == 115) && version <= 57) Plattenbreite(r);
  Validate_Stbem_Data(r, -1);
  return r;
}
