// "BEMS.OLI": the design per check and bar, with the materials, covers and
// partial factors it was done with.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "stelvo/lists/ioliwrt.h"
#include "tools/run_rofa/rofa_crack_limits.h"
#include "tools/run_rofa/rofa_din1045.h"
#include "tools/run_rofa/rofa_lists.h"
#include "tools/run_rofa/rofa_table.h"
#include "tools/run_rofa/rofa_verdicts.h"

namespace rofa {

namespace {

// Strengths and strain limits are taken from the persistent design set; of the accidental set only
// the two partial factors are printed. The caller must have ruled out a null d.props, because it
// is dereferenced below; Write_Bar returns before this call when a bar has none.
void Write_Materials(FILE* list, const Bar_Design& d) {
  // Returning the void call ends the function here, so a bar of this family gets the other
  // writer's lines and none of those below. The rules, shear and fatigue writers branch in the
  // same way.
  if (d.rules.family == FAMILY_DIN1045_88) return Din1045_Write_Materials(list, d);
  const Design_Materials& m = d.persistent;
  Oli_Text(list, "Beton: fck = %.1f N/mm\xFD, \xBA" "cc = %.2f, Parabel-Rechteck mit %.2f / %.2f Promille, n = %.2f",
           m.fck, m.alpha, m.eps_c2, m.eps_c2u, m.n);  // squared, alpha
  Oli_Text(list, "Betonstahl: fyk = %.1f N/mm\xFD, Es = %.0f N/mm\xFD, Grenzdehnung %.1f Promille", m.fyk, m.es,
           m.eps_su);  // squared
  Oli_Text(list,
           "Teilsicherheitsbeiwerte: ständig und vorübergehend \xC0" "c = %.2f, \xC0" "s = %.2f; "
           "außergewöhnlich \xC0" "c = %.2f, \xC0" "s = %.2f",
           m.gamma_c, m.gamma_s, d.accidental.gamma_c, d.accidental.gamma_s);  // gamma
  const Member_Props& p = *d.props;
  // Index 2 is read, so at least three values must exist. With fewer, the line on the bar
  // distances is left out and the rest of the material block stands.
  if (p.reals.size() > 2)
    Oli_Text(list, "Achsabstände der Bewehrung: oben %.1f cm, unten %.1f cm", p.reals[0], p.reals[2]);
}

// The minimum and largest reinforcement the member lines ask for.
void Write_Rules(FILE* list, const Bar_Design& d) {
  // The text below describes a cracking-moment minimum and a largest ratio, which this family does
  // not share, so its own writer takes over completely.
  if (d.rules.family == FAMILY_DIN1045_88) return Din1045_Write_Rules(list, d);
  if (d.rules.minimum)
    Oli_Text(list, "Mindestbewehrung für Platten bzw. Wände je gedehnter Seite (Duktilität): Rissmoment des "
                   "Bruttoquerschnitts Mcr = fctm * b * h\xFD/6, As = Mcr / (fyk * z) mit z = 0.9 d");  // squared
  else
    Oli_Text(list, "Ohne Mindestbewehrung.");
  // max_ratio is a fraction of the concrete area and is scaled for print: 0.08 appears as 8.00 %.
  Oli_Text(list, "Größte Bewehrung beider Seiten: %.2f %% der Betonfläche", 100.0 * d.rules.max_ratio);
}

// Whether statics or the minimum decides a face's reinforcement at a
// station: the minimum when the area required is its value; nothing for an
// area that the list shows as 0.00.
const char* Governs(const Bar_Design& d, size_t station, double as, bool face_o) {
  // The areas are printed with two decimals, so anything below half of the last digit reads as
  // 0.00: 0.004 gets no word, while 0.006 prints as 0.01 and does.
  constexpr double SHOWN_ZERO = 0.005;  // cm2
  if (as < SHOWN_ZERO) return "";
  if (!d.rules.minimum) return "statisch";
  // The minimum is not stored with the design but worked out again for this station's section and
  // face. It has to use the same materials and family as the design did, or the comparison below
  // would stop matching.
  const double minimum = Minimum_Reinforcement(d.sections[station], d.persistent, d.rules.family, face_o);
  // The comparison is relative, so rounding in the two calculations does not hide a match: for a
  // minimum of 3.00 cm2 the areas may differ by 0.000003 cm2. An area clearly above the minimum
  // counts as decided by statics. With a minimum of zero the tolerance is zero too, and an area
  // that got past the first test reads "statisch".
  return std::fabs(as - minimum) <= 1e-6 * minimum ? "Mindestbew." : "statisch";
}

// The rule of the shear design's lever arm z, which the table shows per
// station.
void Write_Lever_Arm(FILE* list, const Shear_Options& o) {
  // Shared by the two lever arm settings that start from the bending design. The bracket names the
  // cases in which 0.9 d replaces the value from bending.
  const char* bending =
      "z aus der Biegebemessung (ohne Bewehrung aus der Biegung, ohne Druckzone oder ohne gedehnte Lage 0.9 d)";
  char limit[120];
  // The larger of two bounds applies. With d = 20 cm and a cover of 4 cm they are 12 cm and 13 cm,
  // so z is at most 13 cm; at a cover of 3 cm both are equal, and below that the first one is
  // larger.
  std::snprintf(limit, sizeof limit,
                "höchstens max(d - 2 c\xCE\\v,l\xCEr; d - c\xCE\\v,l\xCEr - 3 cm) mit c\xCE\\v,l\xCEr = %.1f cm",
                o.cover_d);
  // The limit holds whichever z is taken.
  switch (o.lever_arm) {
    // Both settings print the same sentence, since the limit is stated for either of them. Any
    // other setting falls to the default and is described as 0.9 d.
    case LEVER_FROM_BENDING:
    case LEVER_BENDING_LIMITED: Oli_Text(list, "Innerer Hebelarm: %s, %s.", bending, limit); break;
    default: Oli_Text(list, "Innerer Hebelarm: z = 0.9 d, %s.", limit); break;
  }
}

// The shear of a bar: per station the combination with the largest V_Ed /
// V_Rd,c, its resistances and the largest shear reinforcement required.
void Write_Shear(FILE* list, const Check_Result& c, size_t k, double length) {
  const Bar_Design& d = c.design[k];
  if (d.rules.family == FAMILY_DIN1045_88) return Din1045_Write_Shear(list, c, k, length);
  // With the shear design switched off the list says so in one sentence and prints no table, so
  // that missing figures are not taken for a check that holds.
  if (!d.shear.designed) {
    Oli_Text(list, "Querkraftnachweis: in den Bemessungsvorgaben ausgeschaltet, nicht geführt.");
    return;
  }
  // The two optional parts are empty strings when they do not apply. A strut angle above zero
  // means that it was prescribed, which the text adds behind the cotangent range.
  Oli_Text(list,
           "Querkraftnachweis: V\xCE\\Rd,c\xCEr ohne Schubbewehrung mit v\xCE\\min\xCEr, V\xCE\\Rd,max\xCEr mit "
           "cot \xB0 zwischen %.2f und %.2f%s; Schubbewehrung a\xCE\\sw\xCEr, wo V\xCE\\Ed\xCEr > V\xCE\\Rd,c\xCEr%s.",
           d.shear.cot_min, d.shear.cot_max, d.shear.strut_angle > 0 ? " (vorgegebener Druckstrebenwinkel)" : "",
           d.shear.minimum ? ", mindestens die Mindestschubbewehrung von Platten" : "");  // theta
  if (d.fachbericht)
    Oli_Text(list, "Druckstrebenneigung nach DIN-Fachbericht 102 (II-4.3.2.4.4): 4/7 \xF3 cot \xB0 \xF3 7/4.");  // theta
  Write_Lever_Arm(list, d.shear);
  Table t;
  t.number("x", "m", 7, 3);
  t.number("VEd", "kN/m", 9, 1);
  t.number("VRd,c", "kN/m", 9, 1);
  t.number("VRd,max", "kN/m", 9, 1);
  t.number("z", "cm", 7, 1);
  t.number("asw", "cm\xFD/m\xFD", 9, 2);  // squared
  t.text("Nachweis", 24);
  for (size_t s = 0; s < c.stations[k].size(); ++s) {
    const Station_Extremes& e = c.stations[k][s];
    const double x = Station_X(length, s);
    // A failed bending design blanks the shear row as well, even though the station was computed.
    // A station that carries just DESIGN_LIMIT still gets its shear figures. The row needs one
    // value per number column, hence x and five blanks.
    if (!e.computed || (e.design_flags & DESIGN_FAILED)) {
      t.row({x, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK}, {"nicht berechnet"});
      continue;
    }
    // Where the struts crush no stirrups help: the verdict names them.
    // Stirrups to be avoided stand with the verdict of the section without them.
    const std::string crushed = "VEd/VRd,max = " + Figure_Text(e.vmax[B_MAX_RATIO]) + " > 1";
    // The order of the tests decides the wording. Without the failure flag the text just says
    // whether stirrups are needed. With it, crushed struts come first: at a ratio of 1.25 the text
    // names the struts even if stirrups are to be avoided, because adding stirrups would not help
    // there. An infinite ratio also counts as greater than 1.
    const std::string verdict = !(e.design_flags & CHECK_SHEAR_FAILED) ? (e.design_flags & CHECK_SHEAR_REINFORCED)
                                                                       ? "mit Schubbewehrung"
                                                                       : "ohne Schubbewehrung"
                          : e.vmax[B_MAX_RATIO] > 1 ? crushed
                          : d.shear.avoid           ? "ohne asw nicht erfüllt"
                                                    : "nicht erfüllt";
    // Without struts (no lever arm, V_Rd,max = 0) no stirrups are computed.
    const bool asw = (e.design_flags & CHECK_SHEAR_REINFORCED) && std::isfinite(e.vmax[B_MAX_RATIO]);
    // The shear force, the resistances and z are read from one governing combination, so they
    // belong together in the row. The shear reinforcement is the largest of all combinations and
    // may stem from another one. A z that is not positive is shown as blank.
    t.row({x, e.governing[B_VED], e.governing[B_VRDC], e.governing[B_VRDMAX],
           e.governing[B_Z] > 0 ? e.governing[B_Z] : OLI_BLANK, asw ? e.vmax[B_ASW] : OLI_BLANK},
          {verdict});
  }
  t.write(list);
}

// Where the limiting diameters come from.
const char* Basis_Text(int basis) {
  // Any basis other than BASIS_DIN_1045_1 gets the formula text. As an example of that formula,
  // w_k = 0.3 mm and a steel stress of 240 N/mm2 give 0.3 * 3.48e6 / 57600 = 18.1 mm.
  return basis == BASIS_DIN_1045_1 ? "nach DIN 1045-1 (11.2, Tabelle 20)"
                                   : "nach DIN EN 1992-1-1 mit NA (\x8C\xCE\\s\xCEr* = w\xCE\\k\xCEr 3.48e6 / "
                                     "\xCC\xCE\\s\xCEr\xFD)";  // diameter, sigma, squared
}

// The minimum reinforcement against restraint that the crack check adds.
void Write_Restraint(FILE* list, const Crack_Options& o) {
  // Without restraint there is no minimum, so the lines on its factors and its steel stress would
  // have no meaning and are skipped.
  if (o.restraint == RESTRAINT_NONE) {
    Oli_Text(list, "Mindestbewehrung gegen Zwang: nach den Bemessungsvorgaben kein Nachweis.");
    return;
  }
  // Every restraint other than the central one is described as bending here. For b = 100 cm and h
  // = 20 cm both cases give 1000 cm2 of concrete per face concerned, but the central one uses k_c
  // = 1.0 at both faces and bending 0.4 at the stretched one.
  Oli_Text(list, "Mindestbewehrung aus %s mit k\xCE\\zt\xCEr = %.2f, %s.",
           o.restraint == RESTRAINT_CENTRAL ? "zentrischem Zwang (k\xCE\\c\xCEr = 1.0, A\xCE\\ct\xCEr = b h je zur Hälfte "
                                              "an beiden Rändern)"
                                            : "Biegezwang (k\xCE\\c\xCEr = 0.4, A\xCE\\ct\xCEr = b h / 2 am gedehnten Rand)",
           o.kzt,
           o.induced_outside ? "k = 1.0 (Zwang von außerhalb)"
                             : "k = 0.8 bis h = 30 cm, 0.5 ab 80 cm (Zwang innerhalb des Bauteils)");
  // The reference strength depends on the basis, so text and number are fetched with the same
  // o.basis. In the printed rule, a 12 mm bar with f_ct,0 = 3.0 and f_ct,eff = 2.0 N/mm2 would be
  // looked up with a diameter of 18 mm.
  Oli_Text(list, "Stahlspannung aus dem Grenzdurchmesser %s mit \x8C\xCE\\s\xCEr* = \x8C f\xCE\\ct,0\xCEr / "
                 "f\xCE\\ct,eff\xCEr, f\xCE\\ct,0\xCEr = %.1f N/mm\xFD.",
           Basis_Text(o.basis), Crack_Fct0(o.basis));  // diameter, squared
  if (o.slow_hardening)
    Oli_Text(list, "Langsam erhärtender Beton: Mindestbewehrung mit dem Faktor %.2f verringert.", SLOW_HARDENING_FACTOR);
}

// A bar whose crack width from load is not limited: per face the steel in
// place and the minimum reinforcement against restraint, no crack width.
void Write_Crack_Minimum(FILE* list, const Check_Result& c, size_t k, double length) {
  const Bar_Design& d = c.design[k];
  Oli_Text(list, "Keine Begrenzung der Rissbreite aus Last (nach den Bemessungsvorgaben): kein w\xCE\\k\xCEr, nur "
                 "Mindestbewehrung gegen Zwang.");
  // The options of the upper face stand for both faces in the restraint text. From crack_u this
  // list reads nothing but the bar diameter.
  Write_Restraint(list, d.crack_o);
  Table t;
  t.number("x", "m", 7, 3);
  t.number("As vorh o", "cm\xFD/m", 9, 2);  // squared
  t.number("As min o", "cm\xFD/m", 9, 2);
  t.number("As vorh u", "cm\xFD/m", 9, 2);
  t.number("As min u", "cm\xFD/m", 9, 2);
  t.number("min \xCC" "c", "N/mm\xFD", 8, 2);  // sigma, squared
  t.text("Hinweis", 22);
  for (size_t s = 0; s < c.stations[k].size(); ++s) {
    const Station_Extremes& e = c.stations[k][s];
    const double x = Station_X(length, s);
    if (!e.computed) {
      t.row({x, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK}, {"nicht berechnet"});
      continue;
    }
    // Without steel at a stretched face the section has no cracked state,
    // so no concrete stress.
    const bool solved = !(e.design_flags & CHECK_NOT_SOLVED);
    // An unsolved section loses only its concrete stress; steel in place and minimum are still
    // known and stay in the row. If the check needs more steel than bending, that note takes
    // precedence over the one on a stretched face without steel.
    t.row({x, e.in_place[0], e.vmax[W_MIN_O], e.in_place[1], e.vmax[W_MIN_U], solved ? e.vmin[W_SIGMA_C] : OLI_BLANK},
          {(e.design_flags & CHECK_CRACK_MORE) ? "mehr als aus Biegung" : solved ? "" : "ohne Bewehrung gedehnt"});
  }
  t.write(list);
}

// The note of a crack check's station: why it does not hold (by the
// station verdict every list and set shares), or that it needs more steel
// than the bending design.
const char* Crack_Note(const Check_Result& c, const Bar_Design& d, const Station_Extremes& e) {
  // The first match wins, from the hardest failure to a mere remark. A limit that cannot be kept
  // hides the other notes, and "mehr als aus Biegung" is reached only when none of the failures
  // applies.
  if (e.design_flags & CHECK_CRACK_LIMIT) return "nicht einzuhalten";
  if (e.design_flags & CHECK_NOT_SOLVED) return "ohne Bewehrung gedehnt";
  // The verdict is not judged from the printed widths but asked from Crack_Met, so that the note
  // cannot contradict the verdict of the check.
  if (!Crack_Met(c, d, e.design_flags, e.vmax)) return "wk überschritten";
  if (e.design_flags & CHECK_CRACK_MORE) return "mehr als aus Biegung";
  return "";
}

// The steel a face's crack check requires as the tables show it: where
// its minimum against restraint has no room beside the other face's steel
// the check can place only what fits, yet the requirement stays the
// minimum.
double Required_Shown(const Station_Extremes& e, bool face_o) {
  // If 10.0 cm2/m is the minimum but just 8.0 cm2/m could be placed, the list shows 10.0 as
  // required; the steel in place has its own column, so the shortfall can be seen.
  return std::max(e.vmax[face_o ? W_AS_O : W_AS_U], e.vmax[face_o ? W_MIN_O : W_MIN_U]);
}

// A largest bar diameter or spacing as the list shows it: blank where
// nothing limits it.
double Limit_Shown(double limit) { return limit >= CRACK_NO_LIMIT ? OLI_BLANK : limit; }

// The crack control of a bar by the tables: per face the steel in place,
// the steel the check requires, the steel stress and the largest bar
// diameter and spacing it allows; the least concrete stress.
void Write_Crack_Tables(FILE* list, const Check_Result& c, size_t k, double length) {
  const Bar_Design& d = c.design[k];
  // A list text holds some 250 bytes: the method in three.
  Oli_Text(list,
           "Begrenzung der Rissbreite ohne direkte Berechnung: w\xCE\\k\xCEr = %.2f mm, \x8C oben %.0f mm, \x8C unten "
           "%.0f mm.",
           d.crack_o.wk_limit, d.crack_o.ds, d.crack_u.ds);  // diameter
  Write_Restraint(list, d.crack_o);
  // Read once and printed in two sentences, which describe the same adaptation of the diameter:
  // the stress-based factor and its lower bound f_ct,eff / f_ct,0.
  const double fct0 = Crack_Fct0(d.crack_o.basis);
  Oli_Text(list,
           "Grenzdurchmesser \x8C\xCE\\s\xCEr* %s (\xCC\xCE\\s\xCEr "
           "%.0f bis %.0f N/mm\xFD), angepasst mit \xCC\xCE\\s\xCEr A\xCE\\s\xCEr / (4 (h - d) b %.1f),",
           Basis_Text(d.crack_o.basis), CRACK_TABLE_SIGMA_MIN, CRACK_TABLE_DIAMETER_SIGMA_MAX, fct0);  // diameter, sigma, squared
  Oli_Text(list,
           "mindestens f\xCE\\ct,eff\xCEr / %.1f mit k\xCE\\zt0\xCEr = %.2f; oder Höchstwert der Stababstände "
           "(\xCC\xCE\\s\xCEr bis %.0f N/mm\xFD).",
           fct0, d.crack_o.kzt0, CRACK_TABLE_SPACING_SIGMA_MAX);  // sigma, squared
  // Readers would otherwise expect a table value for the larger width printed above. At exactly
  // the largest table width nothing is adjusted and no line appears.
  if (d.crack_o.wk_limit > CRACK_TABLE_WK_MAX)
    Oli_Text(list, "w\xCE\\k\xCEr über %.1f mm: die Tabellen werden mit %.1f mm gelesen.", CRACK_TABLE_WK_MAX,
             CRACK_TABLE_WK_MAX);
  Table t;
  t.number("x", "m", 7, 3);
  t.number("As vorh o", "cm\xFD/m", 9, 2);  // squared
  t.number("As erf o", "cm\xFD/m", 9, 2);
  t.number("\xCC" "s o", "N/mm\xFD", 8, 1);  // sigma
  t.number("\x8C" "lim o", "mm", 7, 1);       // diameter
  t.number("slim o", "mm", 7, 0);
  t.number("As vorh u", "cm\xFD/m", 9, 2);
  t.number("As erf u", "cm\xFD/m", 9, 2);
  t.number("\xCC" "s u", "N/mm\xFD", 8, 1);
  t.number("\x8C" "lim u", "mm", 7, 1);
  t.number("slim u", "mm", 7, 0);
  t.number("min \xCC" "c", "N/mm\xFD", 8, 2);
  t.text("Hinweis", 22);
  for (size_t s = 0; s < c.stations[k].size(); ++s) {
    const Station_Extremes& e = c.stations[k][s];
    const double x = Station_X(length, s);
    if (!e.computed) {
      // The blanks must fill all eleven number columns behind x, so a change to the columns above
      // has to be made here and in the full row below as well.
      t.row({x, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK,
             OLI_BLANK, OLI_BLANK},
            {"nicht berechnet"});
      continue;
    }
    const char* note = Crack_Note(c, d, e);
    // Stresses are taken from the maxima, permitted diameters and spacings from the minima,
    // because the combination allowing the least decides what may be placed. The two kinds of
    // value in a row can therefore come from different combinations.
    t.row({x, e.in_place[0], Required_Shown(e, true), e.vmax[W_SIGMA_O], Limit_Shown(e.vmin[W_DS_O]),
           Limit_Shown(e.vmin[W_S_O]), e.in_place[1], Required_Shown(e, false), e.vmax[W_SIGMA_U],
           Limit_Shown(e.vmin[W_DS_U]), Limit_Shown(e.vmin[W_S_U]), e.vmin[W_SIGMA_C]},
          {note});
  }
  t.write(list);
}

// The crack width of a bar: the steel in place, the minimum for crack
// control, the steel that the crack check requires and w_k with it.
void Write_Crack(FILE* list, const Check_Result& c, size_t k, double length) {
  const Bar_Design& d = c.design[k];
  // A reason that stops the whole check comes before one that concerns this bar alone. If both are
  // empty the check was carried out and the tables follow.
  const std::string& reason = c.not_done.empty() ? d.refused : c.not_done;
  if (!reason.empty()) {
    Oli_Long_Text(list, "Rissnachweis nicht geführt: " + reason + ".");
    return;
  }
  // This is asked before the method, because without a width limit from load neither the tables
  // nor the direct calculation has a width to report; what remains is the minimum against
  // restraint.
  if (!d.crack_o.from_load) {
    Write_Crack_Minimum(list, c, k, length);
    return;
  }
  // The decision needs the bar as well as the check: a check set to tables can still end up in the
  // direct calculation below for a bar whose steel the tables do not cover.
  if (Crack_By_Tables(c, d)) {
    Write_Crack_Tables(list, c, k, length);
    return;
  }
  // Reaching this point means direct calculation, also for a check that named no method or asked
  // for the tables. In those two cases the heading gives the reason; otherwise nothing is added.
  const char* why = c.crack_method == CRACK_UNSPECIFIED ? " (der Nachweis nennt kein Verfahren)"
                    : c.crack_method == CRACK_BY_TABLES ? " (die Tabellen gelten nur für Betonrippenstahl)"
                                                        : "";
  Oli_Text(list,
           "Rissbreite durch direkte Berechnung%s: w\xCE\\k\xCEr \xF3 %.2f mm, \x8C oben %.0f mm, \x8C unten %.0f mm, "
           "%s Lasteinwirkung, Verbund %s.",
           why, d.crack_o.wk_limit, d.crack_o.ds, d.crack_u.ds, d.crack_o.short_term ? "kurzzeitige" : "langzeitige",
           d.crack_o.poor_bond ? "schlecht (halbe Verbundspannung)" : "gut");  // diameter
  Write_Restraint(list, d.crack_o);
  Table t;
  t.number("x", "m", 7, 3);
  t.number("As vorh o", "cm\xFD/m", 9, 2);  // squared
  t.number("As erf o", "cm\xFD/m", 9, 2);
  t.number("wk o", "mm", 7, 3);
  t.number("As vorh u", "cm\xFD/m", 9, 2);
  t.number("As erf u", "cm\xFD/m", 9, 2);
  t.number("wk u", "mm", 7, 3);
  t.number("min \xCC" "c", "N/mm\xFD", 8, 2);  // sigma, squared
  t.text("Hinweis", 22);
  for (size_t s = 0; s < c.stations[k].size(); ++s) {
    const Station_Extremes& e = c.stations[k][s];
    const double x = Station_X(length, s);
    if (!e.computed) {
      t.row({x, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK}, {"nicht berechnet"});
      continue;
    }
    const char* note = Crack_Note(c, d, e);
    // The largest width of each face is shown beside the steel the check requires, while the
    // concrete stress is the smallest value, so the three need not belong to one combination.
    t.row({x, e.in_place[0], Required_Shown(e, true), e.vmax[W_WK_O], e.in_place[1], Required_Shown(e, false),
           e.vmax[W_WK_U], e.vmin[W_SIGMA_C]},
          {note});
  }
  t.write(list);
}

// States the limits first and then gives, per station, the extreme stresses found with the steel
// in place. The verdict word comes from Stress_Met and not from comparing the rounded figures, so
// a value printed equal to the limit can still fail.
void Write_Stress(FILE* list, const Check_Result& c, size_t k, double length) {
  const Bar_Design& d = c.design[k];
  Oli_Text(list,
           "Spannungen im gerissenen Zustand mit der vorhandenen Bewehrung: zul \xCC\xCE\\c\xCEr = %.2f N/mm\xFD, "
           "zul \xCC\xCE\\s\xCEr = %.1f N/mm\xFD.",
           d.sigma_c_limit, d.sigma_s_limit);  // sigma, squared
  // The limits printed above are those in force. These two sentences show where they come from:
  // the share of the material strength and the value given for the design, of which the stricter
  // one holds. With a share of 0.6 and f_ck = 30 N/mm2 the first is 18 N/mm2, so a given 15 N/mm2
  // would govern.
  if (d.fachbericht) {
    Oli_Text(list,
             "Grenzen nach DIN-Fachbericht 102 (II-4.4.1) unter der seltenen Kombination in jedem Fall: "
             "|\xCC\xCE\\c\xCEr| \xF3 %.2f f\xCE\\ck\xCEr = %.2f N/mm\xFD, \xCC\xCE\\s\xCEr \xF3 %.2f f\xCE\\yk\xCEr = "
             "%.1f N/mm\xFD;",
             FACHBERICHT_SIGMA_C_SHARE, FACHBERICHT_SIGMA_C_SHARE * d.persistent.fck, FACHBERICHT_SIGMA_S_SHARE,
             FACHBERICHT_SIGMA_S_SHARE * d.persistent.fyk);  // sigma, squared
    Oli_Text(list,
             "Vorgaben der Bemessung zul \xCC\xCE\\c\xCEr = %.2f N/mm\xFD, zul \xCC\xCE\\s\xCEr = %.1f N/mm\xFD: es "
             "gilt jeweils der strengere Wert.",
             d.sigma_c_given, d.sigma_s_given);  // sigma, squared
  }
  Table t;
  t.number("x", "m", 7, 3);
  t.number("min \xCC" "c", "N/mm\xFD", 9, 2);  // sigma, squared
  t.number("max \xCC" "s o", "N/mm\xFD", 9, 1);
  t.number("max \xCC" "s u", "N/mm\xFD", 9, 1);
  t.text("Nachweis", 16);
  for (size_t s = 0; s < c.stations[k].size(); ++s) {
    const Station_Extremes& e = c.stations[k][s];
    const double x = Station_X(length, s);
    // Both cases lack stresses but differ in meaning: a computed station whose cracked section
    // found no solution counts as not met, a station never computed is merely reported as such.
    if (!e.computed || (e.design_flags & CHECK_NOT_SOLVED)) {
      t.row({x, OLI_BLANK, OLI_BLANK, OLI_BLANK}, {e.computed ? "nicht erfüllt" : "nicht berechnet"});
      continue;
    }
    t.row({x, e.vmin[S_SIGMA_C], e.vmax[S_SIGMA_S_O], e.vmax[S_SIGMA_S_U]},
          {Stress_Met(d, e) ? "erfüllt" : "nicht erfüllt"});
  }
  t.write(list);
}

// Prints the permitted ranges, then per station the steel stress ranges, the utilisations Uc and
// Uv and a common verdict. The steel columns are stresses to be held against the limit in the
// heading, whereas Uc and Uv are ratios.
void Write_Fatigue(FILE* list, const Check_Result& c, size_t k, double length) {
  const Bar_Design& d = c.design[k];
  if (d.rules.family == FAMILY_DIN1045_88) return Din1045_Write_Fatigue(list, c, k, length);
  // The characteristic range is divided by the partial factor for fatigue: 175 N/mm2 with a factor
  // of 1.15 would leave 152.2 N/mm2.
  const double limit = d.fatigue_range / GAMMA_S_FAT;
  Oli_Text(list,
           "Schwingbreite des Betonstahls im gerissenen Zustand gegen \xA3\xCC\xCE\\Rsk\xCEr / \xC0\xCE\\s,fat\xCEr = "
           "%.1f / %.2f = %.1f N/mm\xFD; Beton: |\xCC\xCE\\max\xCEr| / f\xCE\\cd,fat\xCEr \xF3 0.5 + 0.45 "
           "|\xCC\xCE\\min\xCEr| / f\xCE\\cd,fat\xCEr \xF3 %.1f mit f\xCE\\cd,fat\xCEr = %.2f N/mm\xFD (t\xCE\\0\xCEr = %.0f d).",
           d.fatigue_range, GAMMA_S_FAT, limit, Fatigue_Cap(d.persistent.fck), Fatigue_Concrete_Strength(d.persistent, d.t0),
           d.t0);
  // The sign of the smaller shear force changes the rule. With a ratio of 0.2 for the minimum, the
  // maximum may reach 0.5 + 0.45 * 0.2 = 0.59 at equal sign, but just 0.5 - 0.2 = 0.3 when the
  // sign changes.
  Oli_Text(list,
           "Querkraft (Uv) ohne Schubbewehrung: |V\xCE\\Ed,max\xCEr| / V\xCE\\Rd,c\xCEr \xF3 0.5 + 0.45 "
           "|V\xCE\\Ed,min\xCEr| / V\xCE\\Rd,c\xCEr \xF3 %.1f bei gleichem Vorzeichen, \xF3 0.5 - "
           "|V\xCE\\Ed,min\xCEr| / V\xCE\\Rd,c\xCEr bei Vorzeichenwechsel;",
           Fatigue_Cap(d.persistent.fck));
  // The square root makes the fatigue strut steeper than the design strut when that one is flatter
  // than 45 degrees: tan = 0.64 becomes 0.8. Fewer stirrups then share the force, which raises
  // their range.
  Oli_Text(list,
           "mit Schubbewehrung deren Schwingbreite mit tan \xB0\xCE\\fat\xCEr = Wurzel(tan \xB0) gegen "
           "\xA3\xCC\xCE\\Rsk,V\xCEr / \xC0\xCE\\s,fat\xCEr = %.1f / %.2f N/mm\xFD.",
           d.fatigue_range_v, GAMMA_S_FAT);  // theta, Delta sigma, gamma, squared
  if (d.fachbericht)
    Oli_Text(list, "Ermüdung nach DIN-Fachbericht 102 (II-4.3.7) mit den Zuständen der DIN 1045-1: ständige Lasten "
                   "allein und mit jeder veränderlichen Last (\xB8 = 1.0); das Ermüdungslastmodell 3 der Brücken "
                   "trägt die Wand nicht.");  // psi
  // One such station is enough for this sentence above the table; the rows concerned are marked
  // one by one below.
  if (Any_One_State(c.stations[k])) Oli_Text(list, "Nicht geführt: %s.", FATIGUE_ONE_STATE);
  Table t;
  t.number("x", "m", 7, 3);
  t.number("\xA3\xCC" "s o", "N/mm\xFD", 9, 1);  // Delta sigma, squared
  t.number("\xA3\xCC" "s u", "N/mm\xFD", 9, 1);
  t.number("Uc", "-", 7, 2);
  t.number("Uv", "-", 7, 2);
  t.text("Nachweis", 16);
  for (size_t s = 0; s < c.stations[k].size(); ++s) {
    const Station_Extremes& e = c.stations[k][s];
    const double x = Station_X(length, s);
    // A shear utilisation not carried out stays blank.
    const double uv = e.computed && !std::isnan(Fatigue_Shear(d, e)) ? Fatigue_Shear(d, e) : OLI_BLANK;
    // Uv is kept in this row because the shear check does not rest on the cracked section that
    // failed to solve. For a station that was not computed it is already blank.
    if (!e.computed || (e.design_flags & CHECK_NOT_SOLVED)) {
      t.row({x, OLI_BLANK, OLI_BLANK, OLI_BLANK, uv}, {e.computed ? "nicht erfüllt" : "nicht berechnet"});
      continue;
    }
    // A range needs at least two states to differ. With a single one a zero would look like a
    // fulfilled check, so all figures stay blank, Uv too, and the verdict says not done.
    if (e.one_state) {
      t.row({x, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK}, {Verdict_Word(VERDICT_NOT_DONE)});
      continue;
    }
    const double ro = Fatigue_Steel_Range(e, true), ru = Fatigue_Steel_Range(e, false), uc = Fatigue_Concrete(d, e);
    t.row({x, ro, ru, uc, uv}, {Verdict_Word(Fatigue_State(d, e))});
  }
  t.write(list);
}

void Write_Bending(FILE* list, const Check_Result& c, size_t k, double length) {
  const Bar_Design& d = c.design[k];
  Write_Rules(list, d);
  Table t;
  t.number("x", "m", 7, 3);
  t.number("h", "cm", 7, 1);
  t.number("As oben", "cm\xFD/m", 9, 2);  // squared
  t.number("As unten", "cm\xFD/m", 9, 2);
  t.text("maßgebend oben", 15);
  t.text("maßgebend unten", 15);
  t.text("Hinweis", 17);
  double top = 0, bottom = 0;
  for (size_t s = 0; s < c.stations[k].size(); ++s) {
    const Station_Extremes& e = c.stations[k][s];
    const double x = Station_X(length, s);
    // Either flag marks the row, yet its areas are still printed. They also enter the maxima below
    // the table, so those can stem from a station marked "nicht bemessbar".
    const bool bad = (e.design_flags & (DESIGN_LIMIT | DESIGN_FAILED)) != 0;
    t.row({x, d.sections[s].h, e.as_o, e.as_u},
          {Governs(d, s, e.as_o, true), Governs(d, s, e.as_u, false), bad ? "nicht bemessbar" : ""});
    top = std::max(top, e.as_o);
    bottom = std::max(bottom, e.as_u);
  }
  t.write(list);
  Oli_Text(list, "Größte erforderliche Bewehrung: oben %.2f cm\xFD/m, unten %.2f cm\xFD/m", top, bottom);
  Write_Shear(list, c, k, length);
}

// Works through the reasons for having no results before it picks the table for the check's role.
// Each reason writes one sentence and returns, so a bar's section shows just the first that
// applies.
void Write_Bar(FILE* list, const Input& input, const Check_Result& c, size_t k) {
  const Bar_Design& d = c.design[k];
  // The design holds the bar's number, while the geometry is in the input. The pointer is used at
  // once for the length, so every designed bar must exist in the input.
  const Bar* bar = input.bar(d.bar);
  const double length = Bar_Length(input, *bar);
  Oli_Heading(list, 4, "%s", Bar_Title(d.bar, length).c_str());
  // A named local lives until the function returns and so covers the tables written by the
  // functions called below. As an unnamed temporary it would end with this statement.
  const Table_Context context(Bar_Title(d.bar, length));
  // This test has to stay ahead of Write_Materials, which reads the member's values through this
  // pointer.
  if (!d.props) {
    Oli_Text(list, "Keine Bemessungsvorgaben: nicht bemessen.");
    return;
  }
  if (d.switched_off) {
    Oli_Text(list, "Die Bemessung dieses Bauteils ist ausgeschaltet: nicht bemessen.");
    return;
  }
  if (!d.possible) {
    Oli_Text(list, "Die Baustoffangaben der Bemessungsvorgaben sind unvollständig: nicht berechnet.");
    return;
  }
  // Written before the next two tests, so the list documents the materials even where the design
  // itself could not be done.
  Write_Materials(list, d);
  if (!c.unbalanced.empty()) {
    // No station takes forces from a picture the bedding cannot balance, so
    // none of the check is designed.
    Oli_Long_Text(list, "\xCE" "bNicht bemessen: " + c.not_done + ".\xCEr");
    return;
  }
  if (!c.superposed) {
    Oli_Text(list, "Keine Kombinationen: nicht berechnet.");
    return;
  }
  // The role selects one table writer. A role without a case here leaves the section at the
  // material lines.
  switch (c.role) {
    case ROLE_BENDING: Write_Bending(list, c, k, length); break;
    case ROLE_CRACK: Write_Crack(list, c, k, length); break;
    case ROLE_STRESS: Write_Stress(list, c, k, length); break;
    case ROLE_FATIGUE: Write_Fatigue(list, c, k, length); break;
    default: break;
  }
}

// The verdicts of a check, one line each.
void Write_Verdicts(FILE* list, const Check_Result& c) {
  for (const Verdict& v : Check_Verdicts(c)) {
    // Only a check that was carried out and failed is set in bold; one not done stays plain. The
    // opening and closing marks depend on the same flag so that they come in pairs, and the reason
    // in brackets stays outside them.
    const bool bold = v.state == VERDICT_NOT_MET;
    Oli_Long_Text(list, (bold ? "\xCE" "b" : "") + v.what + ": " + Verdict_Word(v.state) + (bold ? "\xCEr" : "") + " (" +
                            v.text + ")");
  }
}

// Under a bar's table of the steel to place, where both faces together
// exceed the largest reinforcement: the figures of the station with the
// largest excess, and how many stations exceed it.
void Write_Largest_Exceeded(FILE* list, const std::vector<Station_Steel>& steel, double length) {
  int count = 0;
  size_t worst = 0;
  double excess = 0;
  for (size_t s = 0; s < steel.size(); ++s) {
    const Station_Steel& e = steel[s];
    // The excess is not tested again here: the flag set with the station's steel decides, so this
    // line agrees with the notes in the table.
    if (!e.known || !(e.failed & STEEL_LARGEST)) continue;
    ++count;
    const double over = e.place[0] + e.place[1] - e.largest;
    // The first flagged station is taken whatever its excess, so worst points to a flagged station
    // even if rounding leaves no positive difference. Later ones replace it only with a larger
    // excess; for 30 + 25 cm2/m against 50 cm2/m it is 5 cm2/m.
    if (count == 1 || over > excess) {
      worst = s;
      excess = over;
    }
  }
  if (count == 0) return;
  const Station_Steel& e = steel[worst];
  Oli_Text(list,
           "As > größte Bewehrung beider Seiten an %d %s: bis As o + As u = %.2f cm\xFD/m > %.2f cm\xFD/m "
           "(x = %.3f m).",
           count, count == 1 ? "Stelle" : "Stellen", e.place[0] + e.place[1], e.largest,
           Station_X(length, worst));  // squared
}

// The steel to place per designed bar and station, beside what decides it:
// the bending design (its minimum included) and the crack control (its
// minimum against restraint included); the base reinforcement counts too.
void Write_Steel_To_Place(FILE* list, const Lists& lists) {
  // Set with the first designed bar. If no bar was designed, neither the heading nor the
  // explanation appears.
  bool heading = false;
  for (const Bar& bar : lists.input.bars) {
    std::vector<Station_Steel> steel;
    bool designed = false;
    // The upper bound is included, because a bar divided into n parts has n + 1 stations: ten
    // parts give stations 0 to 10, both ends among them.
    for (size_t s = 0; s <= static_cast<size_t>(STATIONS_PER_BAR); ++s) {
      steel.push_back(Steel_To_Place(lists.checks, bar.id, s));
      // One station with a design is enough to list the bar. The steel is collected before
      // anything is written, since the heading depends on this answer.
      designed = designed || steel.back().design;
    }
    if (!designed) continue;
    if (!heading) {
      Oli_Heading(list, 3, "Zu verlegende Bewehrung");
      Oli_Text(list, "Je Seite die größte aus Biegebemessung (mit Mindestbewehrung), Rissnachweis (mit "
                     "Mindestbewehrung gegen Zwang) und Grundbewehrung.");
      Oli_Long_Text(list, "Wo ein Nachweis scheitert, steht seine Bewehrung mit dem Hinweis: die größte zulässige, "
                          "wo keine ausreicht; Schubbewehrung, die vermieden werden soll, entfällt. Der Hinweis NW "
                          "nennt jeden Nachweis, der an der Stelle scheitert oder offen bleibt (Legende unter der "
                          "Tabelle).");
      heading = true;
    }
    const double length = Bar_Length(lists.input, bar);
    Oli_Heading(list, 4, "%s", Bar_Title(bar.id, length).c_str());
    const Table_Context context("Zu verlegende Bewehrung, " + Bar_Title(bar.id, length));
    Table t;
    t.number("x", "m", 7, 3);
    t.number("Biegung o", "cm\xFD/m", 10, 2);  // squared
    t.number("Riss o", "cm\xFD/m", 9, 2);
    t.number("As o", "cm\xFD/m", 9, 2);
    t.number("Biegung u", "cm\xFD/m", 10, 2);
    t.number("Riss u", "cm\xFD/m", 9, 2);
    t.number("As u", "cm\xFD/m", 9, 2);
    t.text("Hinweis", 24);
    for (size_t s = 0; s < steel.size(); ++s) {
      const Station_Steel& e = steel[s];
      const double x = Station_X(length, s);
      // An unknown station keeps its row with x and its note, so the table still runs over the
      // full length of the bar.
      if (!e.known) {
        t.row({x, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK}, {Steel_Note(e)});
        continue;
      }
      t.row({x, e.bending[0], e.crack[0], e.place[0], e.bending[1], e.crack[1], e.place[1]}, {Steel_Note(e)});
    }
    t.write(list);
    // The legend explains the marks used in this bar's notes; where there is nothing to explain
    // the string is empty and no line is written.
    if (const std::string legend = Steel_Marks_Legend(steel); !legend.empty()) Oli_Long_Text(list, legend + ".");
    Write_Largest_Exceeded(list, steel, length);
  }
}

}  // namespace

// Goes through the checks in order, each with its verdicts, its combinations and one section per
// bar, and closes with the steel to place, which draws on all checks together. Everything is
// written between Open_List and Close_List, and the result of the latter is returned.
bool Write_Design_List(FILE* list, const Lists& lists) {
  Open_List(list);
  Oli_Heading(list, 2, "Bemessung");
  // A single check of this family switches the introduction for the whole list.
  const bool din1045 = std::any_of(lists.checks.begin(), lists.checks.end(),
                                   [](const Check_Result& c) { return c.family == FAMILY_DIN1045_88; });
  if (din1045)
    Oli_Text(list, "Nachweise nach DIN 1045 (7.88) je Kombination unter Gebrauchslasten, die Biegebemessung mit dem "
                   "globalen Sicherheitsbeiwert; Bewehrung je Stabbreite, oben: Seite gegen die Querrichtung des Stabes.");
  else
    Oli_Text(list, "Nachweise je Kombination, die Bemessung mit den Teilsicherheitsbeiwerten ihrer Bemessungssituation; "
                   "Bewehrung je Stabbreite, oben: Seite gegen die Querrichtung des Stabes. Beiwerte des "
                   "deutschen nationalen Anhangs (gleich DIN 1045-1).");
  for (size_t k = 0; k < lists.checks.size(); ++k) {
    const Check_Result& c = lists.checks[k];
    // Results and check descriptions are matched by position, so both lists must keep the same
    // order.
    const Check_Info& info = lists.input.check_info[k];
    Oli_Heading(list, 3, "Nachweis %d %s", c.number, Oli_User_Text(info.name.c_str()).c_str());
    const Table_Context context("Nachweis " + std::to_string(c.number) + " " + Oli_User_Text(info.name.c_str()));
    Write_Verdicts(list, c);
    // Such a check ends with its verdict lines: it has no table of its own, as the switch in
    // Write_Bar shows.
    if (c.role == ROLE_NONE) continue;
    Oli_Long_Text(list, "Kombinationen: " + Combination_Text(info));
    // The index over c.bars is also used for c.design and c.stations in the functions called, so
    // the three must run in parallel.
    for (size_t b = 0; b < c.bars.size(); ++b) Write_Bar(list, lists.input, c, b);
  }
  Write_Steel_To_Place(list, lists);
  return Close_List(list);
}

// Collects the verdicts of the reinforced-concrete checks first, so that the totals can stand
// above the individual lines. Lost balance of a load picture is reported ahead of both, since it
// explains why checks were not done.
bool Write_Verdict_List(FILE* list, const Lists& lists) {
  Open_List(list);
  Oli_Heading(list, 2, "Übersicht der Nachweise");
  std::vector<int> unbalanced;
  for (const Picture_Result& r : lists.results)
    if (r.unbalanced.number != 0) unbalanced.push_back(r.picture);
  if (!unbalanced.empty())
    Oli_Long_Text(list, "\xCE" "bDie innere Standsicherheit ist nicht nachgewiesen: " + Unbalanced_Reason(unbalanced) +
                            "; die Nachweise mit diesen Lastbildern sind nicht geführt.\xCEr");
  // Indexed directly by the verdict's state, so the states must have the values 0 to 2; a further
  // state would need a larger array.
  int counts[3] = {};
  // The verdicts are kept so that the totals and the lines below come from the same evaluation.
  // The pointers refer to elements of lists.checks, which is not changed here and outlives this
  // vector.
  std::vector<std::pair<const Check_Result*, std::vector<Verdict>>> all;
  for (size_t k = 0; k < lists.checks.size() && k < lists.input.check_info.size(); ++k) {
    const Check_Result& c = lists.checks[k];
    if (Code_Family(c.type) == 0) continue;  // not a reinforced-concrete check
    all.emplace_back(&c, Check_Verdicts(c));
    for (const Verdict& v : all.back().second) ++counts[v.state];
  }
  Oli_Text(list, "Geführt und erfüllt: %d, geführt und nicht erfüllt: %d, nicht geführt: %d.", counts[VERDICT_MET],
           counts[VERDICT_NOT_MET], counts[VERDICT_NOT_DONE]);
  if (counts[VERDICT_NOT_MET] > 0) Oli_Text(list, "\xCE" "bNicht alle geführten Nachweise sind erfüllt.\xCEr");
  for (size_t k = 0; k < all.size(); ++k) {
    const Check_Result& c = *all[k].first;
    // Checks of other kinds were skipped, so positions in all no longer match those in check_info
    // and the description is found by number. If a number occurred twice, the last entry would be
    // taken; without a match the name stays empty.
    const Check_Info* info = nullptr;
    for (const Check_Info& i : lists.input.check_info)
      if (i.number == c.number) info = &i;
    Oli_Text(list, "Nachweis %d %s:", c.number, info ? Oli_User_Text(info->name.c_str()).c_str() : "");
    for (const Verdict& v : all[k].second)
      Oli_Long_Text(list, "   " + v.what + ": " + Verdict_Word(v.state) + " (" + v.text + ")");
  }
  return Close_List(list);
}

}  // namespace rofa
