// Load and store of the working copy (see stbem_arbeitskopie.h).
#include "stelvo/design/stbem_arbeitskopie.h"

#include <algorithm>
#include <cstring>

#include "platform/desktop/qmu.h"
#include "stelvo/design/materialklassen.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_block.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/design/stbem_feldtabelle.h"
#include "stelvo/design/stbem_haelfte.h"
#include "stelvo/design/stbem_validierung.h"

// One shared instance: every load overwrites it and every store reads it, so a load discards edits
// that were not stored.
Stbem_Arbeitskopie Stbem_Working_Copy;
Stbem_Berechnung Stbem_Calculation_Requests[2];

namespace {

// What the running program, the code family and the section kind decide;
// worked out afresh on every call.
struct Eigenschaften : Stbem_Profil {
  bool rund;  // circle or annulus
  bool geometrie_laden, geometrie_speichern, vier_ecken, erweiterter_schub, host_klasse_angeboten;
};

// The result depends on the running program and on the code family in the settings at the time of
// the call. A store after a change of family therefore applies the new family's rules, not those
// of the load.
Eigenschaften Eigenschaften_Von(std::int32_t sk) {
  Eigenschaften e{};
  static_cast<Stbem_Profil&>(e) =
      Stbem_Profile(CurOb_Application_Number(), Stbem_Settings().code_family, sk, false);
  e.rund = sk == STBEM_KREIS || sk == STBEM_KREISRING;
  const bool neu = e.familie >= 2;
  const int p = e.p;
  e.geometrie_laden = !Stbem_Program_One_Of(p, {32, 33, 84});
  e.geometrie_speichern = !Stbem_Program_One_Of(p, {33, 84});
  e.vier_ecken = Stbem_Program_One_Of(p, {56, 105, 242});
  e.erweiterter_schub = p == 80 || (p == 32 && neu) || (p == 32 && sk == 7) || (p == 220 && sk == 3 && neu);
  e.host_klasse_angeboten = !Stbem_Program_One_Of(p, {33, 56, 80, 84});
  return e;
}

using Haelfte = Stbem_Haelfte_Bindung;
// The binding holds pointers into the record, which lets one piece of code serve both newer
// halves. Writing through it changes the record, and it must not outlive it.
Haelfte Haelfte_Von(STBEM_DATA* r, bool ec2) { return Stbem_Haelfte_Von(*r, ec2); }

// The page bits of a newer half's groups.
struct Gruppen {
  std::int32_t material, schub, brand, ermuedung, riss, spannung, verformung;
};
// The values are assigned by position, so their order has to follow the members of Gruppen.
constexpr Gruppen D1_GRUPPEN{STBEM_SEL_D1_BENDING, STBEM_SEL_D1_SHEAR,  STBEM_SEL_D1_FIRE,      STBEM_SEL_D1_FATIGUE,
                             STBEM_SEL_D1_CRACK,   STBEM_SEL_D1_STRESS, STBEM_SEL_D1_DEFLECTION};
constexpr Gruppen EC2_GRUPPEN{STBEM_SEL_EC2_BENDING, STBEM_SEL_EC2_SHEAR,  STBEM_SEL_EC2_FIRE,
                              STBEM_SEL_EC2_FATIGUE, STBEM_SEL_EC2_CRACK,  STBEM_SEL_EC2_STRESS,
                              STBEM_SEL_EC2_DEFLECTION};
constexpr std::int32_t alle(const Gruppen& g) {
  return g.material | g.schub | g.brand | g.ermuedung | g.riss | g.spannung | g.verformung;
}
constexpr std::int32_t D88_SEITEN =
    STBEM_SEL_D88_BENDING | STBEM_SEL_D88_SHEAR | STBEM_SEL_D88_CRACK | STBEM_SEL_D88_FATIGUE;

// Copies every field that belongs to one of the pages, except the named ones.
void Kopiere_Seiten(const STBEM_DATA* s, STBEM_DATA* d, std::int32_t seiten,
                    std::initializer_list<const void*> ausser = {}) {
  for (const Stbem_Feld& f : Stbem_Felder()) {
    // One common bit is enough: a field that belongs to several pages is copied with each of them.
    if (!(f.pages & seiten)) continue;
    // Exceptions are matched by their address in the destination. Callers must name fields of the
    // record they write to; an address in the source would match nothing and the field would be
    // overwritten.
    const void* adresse = reinterpret_cast<const unsigned char*>(d) + f.offset;
    if (std::find(ausser.begin(), ausser.end(), adresse) != ausser.end()) continue;
    Stbem_Feld_Copy(f, s, d);
  }
}

int ganz(double wert) { return static_cast<int>(wert + 0.1); }

// ---- loading ---------------------------------------------------------------------

void Lade_Geometrie(const STBEM_DATA* r, const Eigenschaften& e) {
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  STBEM_DATA& w = a.w;
  if (e.sk == STBEM_KREIS) {
    w.axis_dist_o = r->axis_dist_o, w.base_reinf_or = r->base_reinf_or;
    w.spiral = r->spiral, w.spiral_dw = r->spiral_dw, w.spiral_dsw = r->spiral_dsw, w.spiral_sw = r->spiral_sw;
    w.column_sk = r->column_sk;
    // A circle uses the upper values alone; the lower ones are cleared so that nothing remains
    // from a section loaded before.
    w.axis_dist_u = w.base_reinf_ur = 0.0;
    w.arrangement = 1;
  } else if (e.vier_ecken && !e.rund) {
    w.axis_dist_o = r->axis_dist_o, w.axis_dist_u = r->axis_dist_u;
    w.axis_dist_l = r->axis_dist_l, w.axis_dist_r = r->axis_dist_r;
    w.base_reinf_or = r->base_reinf_or, w.base_reinf_ol = r->base_reinf_ol;
    w.base_reinf_ur = r->base_reinf_ur, w.base_reinf_ul = r->base_reinf_ul;
    w.arrangement = r->arrangement, w.spiral = r->spiral, w.transverse_ratio = r->transverse_ratio;
    w.beff = r->beff;
    // The record holds the end width as a difference, the page shows it in full: a width of 120
    // and a difference of 30 give 150. Speichere_Geometrie subtracts the width again.
    a.beff_ende = r->beff + r->beff_delta;
    a.gevoutet = r->beff_delta != 0.0;
  } else {
    w.axis_dist_o = r->axis_dist_o, w.axis_dist_u = r->axis_dist_u;
    w.base_reinf_or = r->base_reinf_or, w.base_reinf_ur = r->base_reinf_ur;
    w.arrangement = r->arrangement;
    w.spiral = 0;
  }
  w.max_reinf_ratio = r->max_reinf_ratio;
  w.base_stirrups = r->base_stirrups;
}

void Lade_DIN1045(const STBEM_DATA* r, const Eigenschaften& e) {
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  STBEM_DATA& w = a.w;
  // The plain copy comes first because the lines after it replace some of the copied values by
  // their shown form.
  Kopiere_Seiten(r, &w, D88_SEITEN);
  w.d88_crack_method = r->d88_crack_method - 1;
  // Kind 3 stands for no restraint. It becomes choice 2 with the switch d88_zwang off, so the page
  // has a valid choice ready when the switch is turned on.
  w.d88_restraint_kind = std::min(r->d88_restraint_kind, 2);
  a.d88_zwang = r->d88_restraint_kind < 3 && e.risslimit;
  a.d88_schubdeckung = r->d88_full_shear_cover == 1 || r->d88_full_shear_cover == 2;
  // The two numberings are crossed: record value 2 is shown as choice 1, record value 1 as choice
  // 2. With 0 the switch is off and the choice rests at 2.
  a.d88_schubdeckung_wahl = r->d88_full_shear_cover == 2 ? 1 : 2;
  if (e.rund) w.d88_precast = 0;
}

// The stress limits and factors of `ziel` brought into agreement with the
// concrete, steel and limit kind of `quelle` (the same half, or the working
// copy's half that a store writes into the record).
void Spannungsregel(Haelfte quelle, Haelfte ziel, int kind) {
  // The limits follow the strengths behind the chosen list entries. On a store the choices come
  // from the working copy, so the limits fit the edited material even if only the stress group is
  // selected and the record keeps its former material.
  const double fck = Concrete_Fck_Of_Index(*quelle.concrete, *quelle.fck, kind);
  const double fyk = Steel_Fyk_Of_Index(*quelle.long_steel, *quelle.fyk, kind);
  Stbem_Stress_Limit_Rule(*quelle.stress_limit_kind, fck, ziel.sigma_c_limit, ziel.fak_sigma_c);
  Stbem_Stress_Limit_Rule(*quelle.stress_limit_kind, fyk, ziel.sigma_s_limit, ziel.fak_sigma_s);
}

// The material choices and values that a change of code family leaves.
struct Material_Stand {
  std::int32_t concrete, long_steel, shear_steel, from_material;
  double density, alpha, fck, eps_c2, eps_c2u, n, ecm, fctm, stahl[4];
  double fire_alpha_star, eta_fi, fire_alpha1;
};

Material_Stand Merke_Material(Haelfte h, const STBEM_DATA& w) {
  // The values are copied, not referenced, since the half is overwritten before they are put back.
  // The three fire values are DIN 1045-1 fields whichever half is bound; Setze_Material uses them
  // for that half alone.
  return {*h.concrete, *h.long_steel, *h.shear_steel, *h.concrete_from_material, *h.density, *h.alpha, *h.fck,
          *h.eps_c2, *h.eps_c2u, *h.n, *h.ecm, *h.fctm, {*h.fyk, *h.ftk, *h.eps_su, *h.es},
          w.d1_fire_alpha_star, w.d1_eta_fi, w.d1_fire_alpha1};
}

void Setze_Material(Haelfte h, STBEM_DATA& w, const Material_Stand& m, bool ec2) {
  *h.concrete = m.concrete, *h.long_steel = m.long_steel, *h.shear_steel = m.shear_steel;
  *h.concrete_from_material = m.from_material, *h.density = m.density, *h.alpha = m.alpha;
  *h.fck = m.fck, *h.eps_c2 = m.eps_c2, *h.eps_c2u = m.eps_c2u, *h.n = m.n, *h.ecm = m.ecm, *h.fctm = m.fctm;
  for (int i = 0; i < 4; ++i) *Stbem_Stahl(h)[i] = m.stahl[i];
  if (!ec2) w.d1_fire_alpha_star = m.fire_alpha_star, w.d1_eta_fi = m.eta_fi, w.d1_fire_alpha1 = m.fire_alpha1;
}

void Lade_Neue_Haelfte(const STBEM_DATA* r, bool ec2, const Eigenschaften& e, bool carry) {
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  STBEM_DATA& w = a.w;
  Stbem_Familie_Werte& f = ec2 ? a.ec2 : a.d1;
  const Haelfte h = Haelfte_Von(&w, ec2);
  const Haelfte q = Haelfte_Von(const_cast<STBEM_DATA*>(r), ec2);
  // Has to be taken before the copy below, which overwrites these fields with the record's.
  const Material_Stand vorher = Merke_Material(h, w);
  Kopiere_Seiten(r, &w, alle(ec2 ? EC2_GRUPPEN : D1_GRUPPEN));
  // Record method 1 is shown as 0 and 4 as 1; Speichere_Riss turns them back. The tests read the
  // record, not the working value, so the second cannot act on the result of the first.
  if (*q.crack_method == 1) *h.crack_method = 0;
  if (*q.crack_method == 4) *h.crack_method = 1;
  *h.restraint_kind = std::min(*q.restraint_kind, 2);
  // As for DIN 1045, kind 3 means that the switch is off. The switch also stays off when the
  // profile does not offer the crack limit.
  f.zwang = *q.restraint_kind < 3 && e.risslimit;
  *h.eps_c2 = -*q.eps_c2, *h.eps_c2u = -*q.eps_c2u;
  *h.flange_share = *q.flange_share * 100.0;
  f.t0 = *q.t0, f.brand_minuten = *q.fire_minutes, f.zonen = *q.zones;
  // These four were copied by the page copy above and are raised in place, so this must run
  // exactly once after each copy. Speichere_Brand takes the 1 off again.
  for (std::int32_t* v : {h.aggregate, h.fire_steel, h.conductivity, h.fire_method}) *v += 1;
  f.ohne_min_v = !*q.min_shear;
  f.profil_ermitteln = !*q.fire_no_profile;
  // One bit for each side: 1 left, 2 right, 4 top, 8 bottom. A value of 13 sets left, top and
  // bottom.
  const std::int32_t seiten = *q.fire_sides;
  f.brand_links = (seiten & 1) != 0, f.brand_rechts = (seiten & 2) != 0;
  f.brand_oben = (seiten & 4) != 0, f.brand_unten = (seiten & 8) != 0;
  // The record counts classes from 1, with 0 for none, while the lists count from 0: class 3
  // becomes index 2. Without a class, exp_xf goes to entry 10 and exp_w to entry 4, which the
  // store maps back to 0.
  f.exposition = *q.exp_xc > 0;
  *h.exp_xc = *q.exp_xc < 1 ? 0 : *q.exp_xc - 1;
  *h.exp_xf = *q.exp_xf < 1 ? 10 : *q.exp_xf - 1;
  *h.exp_w = *q.exp_w < 1 ? 4 : *q.exp_w - 1;
  // An angle of 0 in the record means minimised; the small threshold avoids an exact comparison of
  // doubles. The next two switches are derived from their values in the same way.
  f.minimiert = *q.strut_angle < 0.1;
  f.randzone = *q.fire_az_given > 0.01;
  f.buegel_modus = *q.base_stirrup_spacing > 0.001;
  // Program 80 shows this switch with the opposite sense; Speichere_Schub inverts it again.
  if (e.p == 80) *h.no_min_shear_reinf = !*q.no_min_shear_reinf;
  // For the other programs a load without carry leaves the record's number as copied.
  if (carry || Stbem_Program_One_Of(e.p, {32, 33, 56, 58, 84, 94, 104})) *h.min_reinf = *q.min_reinf > 0 ? 1 : 0;
  if (e.p == 84) *h.fatigue = 0;
  if (!e.rund) *h.alpha_k = 1.0;
  // This and the following resets give neutral values to options the program or section does not
  // have, so that a value left in the record cannot take effect unseen.
  if (!e.erweiterter_schub) *h.avoid_shear_reinf = 0;
  if (!e.plattenschub && e.p != 80) *h.reinf_angle = 90.0;
  if (!e.fugen) *h.joint = 0;
  if (carry) {
    // The saved values are already in the shown form, with positive strains, and go back without
    // conversion. They replace what the copy and the sign change above have just written.
    Setze_Material(h, w, vorher, ec2);
    const Stbem_Berechnung& b = Stbem_Calculation_Requests[ec2 ? 1 : 0];
    f.kriechen_berechnen = b.kriechen, f.schwinden_berechnen = b.schwinden;
  } else {
    // Without carry the limits are recomputed from the loaded material, so the working copy can
    // differ here from the stress values in the record.
    Spannungsregel(h, h, e.stoffart);
    f.kriechen_berechnen = f.schwinden_berechnen = 0;
  }
  // Stands last because the carry branch may just have put back an older shear steel index, which
  // needs the same limit.
  if (!e.plattenschub && *h.shear_steel > Shear_Steel_As_Long_Index(e.stoffart, 0)) *h.shear_steel = 2;
}

void Lade_Host_Klasse(STBEM_DATA* r, const Eigenschaften& e) {
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  a.host_klasse = Ask_Stbem_Host_Class(r, &a.host_dichte);
  // A negative class means that the host has none to offer. The class itself is kept even when the
  // program does not offer it on the pages.
  a.klasse_vom_host = a.host_klasse >= 0 && e.host_klasse_angeboten;
  if (e.bruecke) {
    const int frei = Concrete_Free_Index(4);
    // A host class beyond the free entry has no place in list 4. It is set to the free entry and
    // no longer offered as the host's.
    if (frei < a.host_klasse) {
      a.host_klasse = frei;
      a.klasse_vom_host = 0;
    }
  }
}

// ---- storing ---------------------------------------------------------------------

void Speichere_Geometrie(STBEM_DATA* r, std::int32_t bits, const Eigenschaften& e) {
  const Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  const STBEM_DATA& w = a.w;
  const bool achsen = bits & STBEM_SEL_AXIS, grund = bits & STBEM_SEL_BASE, allgemein = bits & STBEM_SEL_GENERAL;
  if (e.sk == STBEM_KREIS) {
    // Axis distances that the section does not have are written as 0, so none survive from a
    // former section kind. The base reinforcement below is treated alike.
    if (achsen) r->axis_dist_o = w.axis_dist_o, r->axis_dist_l = r->axis_dist_u = r->axis_dist_r = 0.0;
    if (grund) {
      r->base_reinf_or = w.base_reinf_or;
      r->base_reinf_ol = r->base_reinf_ur = r->base_reinf_ul = 0.0;
      r->base_stirrups = w.base_stirrups;
    }
    if (allgemein) {
      r->arrangement = 1, r->spiral = w.spiral;
      r->spiral_dw = w.spiral_dw, r->spiral_dsw = w.spiral_dsw, r->spiral_sw = w.spiral_sw;
      r->column_sk = w.column_sk;
    }
  } else if (e.vier_ecken && !e.rund) {
    if (achsen) {
      r->axis_dist_o = w.axis_dist_o, r->axis_dist_u = w.axis_dist_u;
      r->axis_dist_l = w.axis_dist_l, r->axis_dist_r = w.axis_dist_r;
    }
    if (grund) {
      r->base_reinf_or = w.base_reinf_or, r->base_reinf_ol = w.base_reinf_ol;
      r->base_reinf_ur = w.base_reinf_ur, r->base_reinf_ul = w.base_reinf_ul;
      r->base_stirrups = w.base_stirrups;
    }
    if (allgemein) {
      r->arrangement = w.arrangement;
      r->beff = w.beff;
      // The inverse of the load: 150 at the end and 120 at the start store 30. Without a haunch 0
      // is stored, whatever end width is still in the working copy.
      r->beff_delta = a.gevoutet ? a.beff_ende - w.beff : 0.0;
      // Of the programs with four corners, only 56 writes these two; for the others the record
      // keeps its own values although the load reads them.
      if (e.p == 56) r->spiral = w.spiral, r->transverse_ratio = w.transverse_ratio;
    }
  } else {
    // The side distances become 0, which the range table admits for these two fields only.
    if (achsen) r->axis_dist_o = w.axis_dist_o, r->axis_dist_u = w.axis_dist_u, r->axis_dist_l = r->axis_dist_r = 0.0;
    if (grund) {
      r->base_reinf_or = w.base_reinf_or, r->base_reinf_ur = w.base_reinf_ur;
      r->base_reinf_ol = r->base_reinf_ul = 0.0;
      r->base_stirrups = w.base_stirrups;
    }
    if (allgemein) r->arrangement = w.arrangement;
  }
}

void Speichere_DIN1045(STBEM_DATA* r, std::int32_t bits, const Eigenschaften& e) {
  const Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  const STBEM_DATA& w = a.w;
  if (bits & STBEM_SEL_D88_BENDING) Kopiere_Seiten(&w, r, STBEM_SEL_D88_BENDING);
  if (bits & STBEM_SEL_D88_SHEAR) {
    Kopiere_Seiten(&w, r, STBEM_SEL_D88_SHEAR);
    // Inverse of the load: off gives 0, choice 1 gives 2 and choice 2 gives 1.
    r->d88_full_shear_cover = !a.d88_schubdeckung ? 0 : a.d88_schubdeckung_wahl == 1 ? 2 : 1;
  }
  if (bits & STBEM_SEL_D88_CRACK) {
    Kopiere_Seiten(&w, r, STBEM_SEL_D88_CRACK);
    r->d88_crack_method = w.d88_crack_method + 1;
    // The choice is dropped when the switch is off; 3 is what the next load reads as no restraint.
    r->d88_restraint_kind = a.d88_zwang && e.risslimit ? w.d88_restraint_kind : 3;
    if (e.rund) r->d88_ds_2 = r->d88_ds_3 = r->d88_ds_4 = 0.0;
  }
  if (bits & STBEM_SEL_D88_FATIGUE) Kopiere_Seiten(&w, r, STBEM_SEL_D88_FATIGUE);
}

void Speichere_Material(STBEM_DATA* r, bool ec2, const Eigenschaften& e) {
  STBEM_DATA& w = Stbem_Working_Copy.w;
  const Stbem_Familie_Werte& f = ec2 ? Stbem_Working_Copy.ec2 : Stbem_Working_Copy.d1;
  const Haelfte h = Haelfte_Von(&w, ec2), q = Haelfte_Von(r, ec2);
  const Gruppen& g = ec2 ? EC2_GRUPPEN : D1_GRUPPEN;
  // The excepted material values are written below under conditions, and the exposure classes need
  // conversion. The second steel's values are left to Speichere_Schub, and ec2_alpha keeps the
  // value in the record.
  Kopiere_Seiten(&w, r, g.material,
                 {q.shear_steel, q.fck, q.eps_c2, q.eps_c2u, q.n, q.ecm, q.fctm, q.fyk, q.ftk, q.eps_su, q.es,
                  q.fyk_2, q.ftk_2, q.eps_su_2, q.es_2, q.exp_xc, q.exp_xf, q.exp_w,
                  &r->ec2_alpha});
  // Own concrete values are stored for the free entry only; for a listed class the record's values
  // stay as they are. The strains return to the record's negative sign.
  if (*h.concrete == Concrete_Free_Index(e.stoffart)) {
    *q.fck = *h.fck, *q.eps_c2 = -*h.eps_c2, *q.eps_c2u = -*h.eps_c2u;
    *q.n = *h.n, *q.ecm = *h.ecm, *q.fctm = *h.fctm;
  }
  if (*h.long_steel == Long_Steel_Free_Index(e.stoffart, e.plattenschub ? 1 : 0))
    for (int i = 0; i < 4; ++i) *Stbem_Stahl(q)[i] = *Stbem_Stahl(h)[i];
  // Comes after the page copy and replaces the working value for these programs.
  if (!ec2 && Stbem_Program_One_Of(e.p, {32, 58, 94})) r->d1_alpha = 0.85;
  // When the switch is off only exp_xc is cleared. The load takes the switch from exp_xc alone, so
  // the other two may keep their numbers.
  if (f.exposition) {
    *q.exp_xc = *h.exp_xc + 1;
    *q.exp_xf = *h.exp_xf == 10 ? 0 : *h.exp_xf + 1;
    *q.exp_w = *h.exp_w == 4 ? 0 : *h.exp_w + 1;
  } else {
    *q.exp_xc = 0;
  }
  // The requests are kept outside the record. A later load with carry takes its two calculation
  // flags from here.
  Stbem_Berechnung& b = Stbem_Calculation_Requests[ec2 ? 1 : 0];
  b.kriechen = f.kriechen_berechnen, b.schwinden = f.schwinden_berechnen;
}

void Speichere_Schub(STBEM_DATA* r, bool ec2, const Eigenschaften& e) {
  STBEM_DATA& w = Stbem_Working_Copy.w;
  const Stbem_Familie_Werte& f = ec2 ? Stbem_Working_Copy.ec2 : Stbem_Working_Copy.d1;
  const Haelfte h = Haelfte_Von(&w, ec2), q = Haelfte_Von(r, ec2);
  // The field d1_tension_across_joint is left out for both halves, so the record's value stays.
  Kopiere_Seiten(&w, r, ec2 ? STBEM_SEL_EC2_SHEAR : STBEM_SEL_D1_SHEAR, {&r->d1_tension_across_joint});
  *q.shear_steel = *h.shear_steel;
  *q.flange_share = *h.flange_share * 0.01;
  *q.min_shear = !f.ohne_min_v;
  // Minimised is stored as angle 0, and the simplified switch is kept with it only. A fixed angle
  // clears that switch.
  if (f.minimiert) {
    *q.strut_angle = 0.0, *q.strut_simplified = *h.strut_simplified;
  } else {
    *q.strut_angle = *h.strut_angle, *q.strut_simplified = 0;
  }
  *q.base_stirrup_spacing = f.buegel_modus ? *h.base_stirrup_spacing : 0.0;
  if (e.p == 80) *q.no_min_shear_reinf = !*h.no_min_shear_reinf;
  // Read from the record, after the copy and the inversion for program 80 have set the final
  // value. It decides whether an inclined bar angle and the further steel classes may remain.
  const bool fuge_ohne_mindest = e.plattenschub && *q.no_min_shear_reinf;
  if (!fuge_ohne_mindest && e.p != 80) *q.reinf_angle = 90.0;
  if (!e.fugen) *q.joint = 0;
  // List indices depend on the kind of material list, so the comparison is made on material
  // numbers. A higher number is brought down to the class for 13.
  if (!fuge_ohne_mindest && Steel_Class_To_Material(*q.shear_steel, e.stoffart) > 13)
    *q.shear_steel = Steel_Class_From_Material(13, e.stoffart);
  // Has to follow the limit above, which can itself lead to 13. The second steel then takes the
  // record's values of the longitudinal steel, not those of the working copy.
  if (Steel_Class_To_Material(*q.shear_steel, e.stoffart) == 13)
    for (int i = 0; i < 4; ++i) *Stbem_Stahl_2(q)[i] = *Stbem_Stahl(q)[i];
}

void Speichere_Brand(STBEM_DATA* r, bool ec2, const Eigenschaften& e) {
  STBEM_DATA& w = Stbem_Working_Copy.w;
  const Stbem_Familie_Werte& f = ec2 ? Stbem_Working_Copy.ec2 : Stbem_Working_Copy.d1;
  const Haelfte h = Haelfte_Von(&w, ec2), q = Haelfte_Von(r, ec2);
  Kopiere_Seiten(&w, r, ec2 ? STBEM_SEL_EC2_FIRE : STBEM_SEL_D1_FIRE);
  *q.fire_minutes = ganz(f.brand_minuten), *q.zones = ganz(f.zonen);
  for (auto [ziel, wert] : {std::pair{q.aggregate, h.aggregate}, std::pair{q.fire_steel, h.fire_steel},
                            std::pair{q.conductivity, h.conductivity}, std::pair{q.fire_method, h.fire_method}})
    *ziel = *wert - 1;
  // The sides are packed with the bits the load reads: left and bottom give 1 + 8 = 9. A round
  // section has no separate sides and gets all four or none, depending on the fire switch. Without
  // a profile all four are set.
  if (f.profil_ermitteln) {
    *q.fire_no_profile = 0;
    *q.fire_sides = e.rund ? (*q.fire ? 15 : 0)
                           : (f.brand_links ? 1 : 0) + (f.brand_rechts ? 2 : 0) + (f.brand_oben ? 4 : 0) +
                                 (f.brand_unten ? 8 : 0);
  } else {
    *q.fire_no_profile = 1, *q.fire_sides = 15;
  }
  *q.fire_az_given = f.randzone ? *h.fire_az_given : 0.0;
}

void Speichere_Riss(STBEM_DATA* r, bool ec2, const Eigenschaften& e) {
  STBEM_DATA& w = Stbem_Working_Copy.w;
  const Stbem_Familie_Werte& f = ec2 ? Stbem_Working_Copy.ec2 : Stbem_Working_Copy.d1;
  const Haelfte h = Haelfte_Von(&w, ec2), q = Haelfte_Von(r, ec2);
  Kopiere_Seiten(&w, r, ec2 ? STBEM_SEL_EC2_CRACK : STBEM_SEL_D1_CRACK, {&r->ec2_tension_across_joint});
  *q.crack_method = *h.crack_method == 0 ? 1 : *h.crack_method == 1 ? 4 : *h.crack_method;
  *q.restraint_kind = f.zwang && e.risslimit ? *h.restraint_kind : 3;
  if (!ec2) r->d1_crack_class = -1;
  // Round sections keep the first bar diameter only.
  if (e.rund)
    *q.ds_2 = *q.ds_3 = *q.ds_4 = 0.0;
}

void Speichere_Neue_Haelfte(STBEM_DATA* r, std::int32_t bits, bool ec2, const Eigenschaften& e) {
  const Gruppen& g = ec2 ? EC2_GRUPPEN : D1_GRUPPEN;
  const Stbem_Familie_Werte& f = ec2 ? Stbem_Working_Copy.ec2 : Stbem_Working_Copy.d1;
  // Material goes before shear because Speichere_Schub may copy the longitudinal steel values that
  // this step has just written to the record.
  if (bits & g.material) Speichere_Material(r, ec2, e);
  if (bits & g.schub) Speichere_Schub(r, ec2, e);
  if (bits & g.brand) Speichere_Brand(r, ec2, e);
  if (bits & g.ermuedung) {
    Kopiere_Seiten(&Stbem_Working_Copy.w, r, g.ermuedung);
    *Haelfte_Von(r, ec2).t0 = ganz(f.t0);
  }
  if (bits & g.riss) Speichere_Riss(r, ec2, e);
  if (bits & g.spannung) {
    Kopiere_Seiten(&Stbem_Working_Copy.w, r, g.spannung);
    // Runs after the page copy so that the limits derived from the working material have the last
    // word over the copied ones.
    Spannungsregel(Haelfte_Von(&Stbem_Working_Copy.w, ec2), Haelfte_Von(r, ec2), e.stoffart);
  }
  if (bits & g.verformung) Kopiere_Seiten(&Stbem_Working_Copy.w, r, g.verformung);
}

}  // namespace

void Load_Stbem_Half(const STBEM_DATA* record, int ec2, std::int32_t section_kind, int carry) {
  // Unlike the full load, this neither validates the record nor touches geometry, DIN 1045 values
  // or the host class.
  Lade_Neue_Haelfte(record, ec2 != 0, Eigenschaften_Von(section_kind), carry != 0);
}

std::int32_t Load_Stbem_Working_Copy(STBEM_DATA* record, std::int32_t section_kind) {
  // Comes first, since the conversions below read the record as validated. The caller's record may
  // be changed by it.
  Validate_Stbem_Data(record, section_kind);
  const Eigenschaften e = Eigenschaften_Von(section_kind);
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  a.w.design = record->design;
  // Programs 32, 33 and 84 skip this, so the geometry in the working copy stays as it was.
  if (e.geometrie_laden) Lade_Geometrie(record, e);
  Lade_DIN1045(record, e);
  Lade_Neue_Haelfte(record, false, e, false);
  Lade_Neue_Haelfte(record, true, e, false);
  Lade_Host_Klasse(record, e);
  return e.bruecke ? Concrete_Free_Index(4) : a.klasse_vom_host;
}

std::int32_t Store_Stbem_Working_Copy(STBEM_DATA* record, std::int32_t section_kind) {
  const Eigenschaften e = Eigenschaften_Von(section_kind);
  const STBEM_DATA& w = Stbem_Working_Copy.w;
  std::int32_t bits = record->select_mask;
  // An empty mask selects the general groups and the code halves whose tabs are switched on; the
  // other halves of the record are left alone.
  if (bits == 0) {
    const unsigned tabs = Stbem_Settings().tab_mask;
    bits = STBEM_SEL_GENERAL | STBEM_SEL_AXIS | STBEM_SEL_BASE;
    if (tabs & STBEM_TAB_DIN1045) bits |= D88_SEITEN;
    if (tabs & STBEM_TAB_DIN1045_1) bits |= alle(D1_GRUPPEN);
    if (tabs & STBEM_TAB_EC2) bits |= alle(EC2_GRUPPEN);
  }
  if (bits & STBEM_SEL_GENERAL) record->design = w.design, record->max_reinf_ratio = w.max_reinf_ratio;
  // Not the same condition as for loading: program 32 stores the geometry although it does not
  // load it.
  if (e.geometrie_speichern) Speichere_Geometrie(record, bits, e);
  Speichere_DIN1045(record, bits, e);
  Speichere_Neue_Haelfte(record, bits, false, e);
  Speichere_Neue_Haelfte(record, bits, true, e);
  return Validate_Stbem_Data(record, section_kind);
}

void Read_Stbem_Dataset(FILE* file, void* user_data) {
  int index = 0;
  STBEM_DATA* r = Read_Stbem_Data(&index, file);
  // Without a record the working copy keeps its values.
  if (!r) return;
  Load_Stbem_Working_Copy(r, *static_cast<std::int32_t*>(user_data));
  Free_Stbem_Data(r);
}

void Write_Stbem_Dataset(FILE* file, void* user_data) {
  // The store starts from a new record, so fields it does not write go to the file with their
  // initial values. The mask set at creation decides which groups are stored.
  STBEM_DATA* r = Create_Stbem_Data();
  if (!r) return;
  Store_Stbem_Working_Copy(r, *static_cast<std::int32_t*>(user_data));
  // A failed write stays in the stream's error flag, which the dataset
  // file's writer checks before it replaces the file.
  (void)Write_Stbem_Data(r, 0, file);
  Free_Stbem_Data(r);
}
