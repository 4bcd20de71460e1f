// The texts hold the list font's single-byte symbols as their code-page 850
// characters: └ gamma, Ó alpha, ┼ lambda, Ã nu, ã mu, ╦ rho, ╗ beta, ┴ eta,
// ░ theta, ú Delta, ¥ epsilon, ‗ greater-or-equal; ╬ followed by "\" starts
// an index, by "/" an exponent, by "r" returns to plain text.
#include "stelvo/nad/nad_ec2_print.h"

#include "platform/listfile/oli_layout.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_ec2_sections.h"
#include "stelvo/nad/nad_print_frame.h"
#include "stelvo/nad/standard_titles.h"

namespace {

// Prints the EC2 block as tables of clause number, value and German description: the building
// table first, then the fire and bridge tables if their sections are shown. Which rows appear
// depends on the section selection, a state shared through this query, so Select_EC2_Sections has
// to run before a row function is called. The row functions follow the order of the clauses and
// write straight to the stream. Many rows are put together from two or more prints, the first with
// symbol and value, the next with the description and the line end. A mode field chooses between a
// format for the plain value and one with the code's formula.
bool On(int section) { return EC2_Section_Shown(section) != 0; }

// The value of a parameter with a mode, or the German annex's reference
// when the annex defers to it: `value` (mode 1), `german` (na_de), `formula`.
void Mode_Row(FILE* s, const NAD_EC2& b, int mode, double v, const char* value, const char* german,
              const char* formula) {
  // Mode 1 takes precedence over the German annex, so a fixed value is printed even when na_de is
  // set. The texts for value and formula serve as print formats and must take exactly one double;
  // the German text is written as it stands. None of them ends the line, the caller adds the
  // description.
  if (mode == 1) std::fprintf(s, value, v);
  else if (b.na_de) std::fputs(german, s);
  else std::fprintf(s, formula, v);
}

void Partial_Factor_Rows(FILE* s, const NAD_EC2& b) {
  const bool building = On(kEC2Building);
  // One set of factors is printed, not both: with the building section shown the bridge factors do
  // not appear, even if the bridge section is shown too.
  const double* gc = building ? b.gamma_c : b.gamma_c_bridge;
  const double* gs = building ? b.gamma_s : b.gamma_s_bridge;
  std::fprintf(s, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n");
  // The left-aligned width of 5 keeps the columns in place: 1.5 is printed as 1.50 and one blank.
  std::fprintf(s, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        ständige und vorübergehende Bemessungssituation\n",
               gc[0], gs[0]);
  if (On(kEC2MoreSituations)) {
    std::fprintf(s, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Bemessungssituation für Ermüdung\n", gc[1], gs[1]);
    std::fprintf(s, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Bemessungssituation für Erdbeben\n", gc[2], gs[2]);
    std::fprintf(s, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        außergewöhnliche Bemessungssituation\n", gc[3],
                 gs[3]);
  }
  // The serviceability factors exist once in the block and so are the same for buildings and
  // bridges.
  std::fprintf(s, " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n",
               b.gamma_c_sls, b.gamma_s_sls);
  // Depends on the bridge section alone, so these rows can also follow the building factors. With
  // 1.05 and 0.95 a mean force of 1000 kN is taken as 1050 kN or 950 kN, whichever is less
  // favourable.
  if (On(kEC2Bridges)) {
    std::fprintf(s, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
    std::fprintf(s, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n",
                 b.r_sup_immediate, b.r_inf_immediate);
    std::fprintf(s, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n", b.r_sup_post,
                 b.r_inf_post);
  }
}

void Cover_Rows(FILE* s, const NAD_EC2& b) {
  std::fprintf(s, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n");
  // The first two classes are printed on their own because their rows also carry the clause
  // numbers and the column texts; the loop below goes on with index 2. A class name has at most
  // four characters and is set flush right in five.
  std::fprintf(s, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n", b.exposure_class[0],
               b.c_min_dur[0], b.dc_dur_gamma[0]);
  std::fprintf(s,
               " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement "
               "úc╬\\dur,└╬r [cm]\n",
               b.exposure_class[1], b.c_min_dur[1], b.dc_dur_gamma[1]);
  for (int i = 2; i < 12; ++i)
    std::fprintf(s, "              %5s      %-5.2lf     %-5.2lf    \n", b.exposure_class[i], b.c_min_dur[i], b.dc_dur_gamma[i]);
  std::fprintf(s, " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n",
               b.dc_dur_st);
  std::fprintf(s, " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n",
               b.dc_dur_add);
  std::fprintf(s, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n", b.dc_dev);
}

void Redistribution_Rows(FILE* s, const NAD_EC2& b) {
  std::fprintf(s, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n",
               b.k1_redistribution);
  // Both formats take the same single double, so the mode can choose between them. In the second
  // form the value is a coefficient: 1.25 with an ultimate strain of 0.0035 gives 1.25 * (0.6 +
  // 0.4) = 1.25. The German annex has no text of its own here.
  std::fprintf(s,
               b.mode_k2 == 1 ? "              k╬\\2╬r = %-5.2lf                    "
                              : "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ",
               b.k2_redistribution);
  std::fprintf(s, "            Umlagerungsverhältnisses\n");
  std::fprintf(s, "              k╬\\3╬r = %-5.2lf                                \n", b.k3_redistribution);
  std::fprintf(s,
               b.mode_k4 == 1 ? "              k╬\\4╬r = %-5.2lf                    "
                              : "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ",
               b.k4_redistribution);
  std::fprintf(s, "            \n");
  std::fprintf(s, "              k╬\\5╬r = %-5.2lf                                \n", b.k5_redistribution);
  std::fprintf(s, "              k╬\\6╬r = %-5.2lf                                \n", b.k6_redistribution);
}

// 6.2.2 and 6.2.3 of the building part and of the bridge part: the same rows
// under their own clause numbers.
void Shear_Resistance_Rows(FILE* s, const char* clause, double c_rd_c, int mode_v_min, double v_min, double k1) {
  // The clause number is padded to 13 characters, so the symbol starts in the same column behind
  // "6.2.2(1)" and behind "6.2.2(101)".
  std::fprintf(s, " %-13sC╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
               clause, c_rd_c);
  // The coefficient needs four decimals, as 0.0525 would lose its last digit with three. With
  // gamma_c 1.5, k = 2 and f_ck = 25 it gives 0.035 * 2.828 * 5 = 0.495.
  std::fprintf(s,
               mode_v_min == 1 ? "              Ã╬\\min╬r = %-5.3lf                  \n"
                               : "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n",
               v_min);
  std::fprintf(s, "              k╬\\1╬r = %-5.2lf                    \n", k1);
}

// The clause of the strut angles is the same in both parts and stands in the text; just the one
// for alpha_cw is handed in.
void Strut_Rows(FILE* s, const char* clause_cw, double cot_min, double cot_max, double alpha_cw, int mode_nu_1,
                double nu_1) {
  std::fprintf(s, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n", cot_min);
  std::fprintf(s, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n", cot_max);
  std::fprintf(s,
               " %-13sÓ╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im "
               "Druckgurt\n",
               clause_cw, alpha_cw);
  // As a coefficient, 0.6 with f_ck = 50 stands for 0.6 * (1 - 50/250) = 0.48; in mode 1 the
  // printed number already is the final value.
  std::fprintf(s,
               mode_nu_1 == 1 ? "              Ã╬\\1╬r = %-5.3lf                    "
                              : "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ",
               nu_1);
  std::fprintf(s, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
}

// The building condition guards those rows that the bridge part repeats with its own values, so
// that they do not appear here for a bridge alone. The other rows have no bridge counterpart and
// depend just on their sections.
void Shear_Rows(FILE* s, const NAD_EC2& b) {
  const bool building = On(kEC2Building);
  if (On(kEC2Shear) && building) Shear_Resistance_Rows(s, "6.2.2(1)", b.C_Rd_c, b.mode_v_min, b.v_min, b.k1_shear);
  if (On(kEC2Shear)) {
    // mode_nu governs this row and the torsion row below; the two values cannot be given in
    // different modes.
    std::fprintf(s,
                 b.mode_nu == 1 ? " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    "
                                : " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ",
                 b.nu_shear);
    std::fprintf(s, "Festigkeitsabminderungsbeiwert für Querkraft\n");
  }
  // Torsion does not need the shear section: its row can appear without the shear rows around it.
  if (On(kEC2Torsion)) {
    std::fprintf(s,
                 b.mode_nu == 1 ? " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    "
                                : " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ",
                 b.nu_torsion);
    std::fprintf(s, "Festigkeitsabminderungsbeiwert für Torsion\n");
  }
  if (On(kEC2Shear) && building)
    Strut_Rows(s, "6.2.3(3)", b.cot_theta_min, b.cot_theta_max, b.alpha_cw, b.mode_nu_1, b.nu_1);
  // Flange and joint rows need two sections at once; without the shear section neither group is
  // printed.
  if (On(kEC2Shear) && On(kEC2Flanges)) {
    std::fprintf(s, " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n",
                 b.cot_theta_f_tension);
    std::fprintf(s, "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n",
                 b.cot_theta_f_compression);
    std::fprintf(s, " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n",
                 b.k_flange);
    std::fprintf(s, "                                                        Anschlussbewehrung\n");
  }
  if (On(kEC2Shear) && On(kEC2Joints)) {
    // The format adds the ending "e" to the stored name, so joint_surface has to hold the
    // uninflected word: "glatt" is printed as "glatte Fugen". The first row stands outside the
    // loop because it carries the clause number.
    std::fprintf(s,
                 " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauigkeitsbeiwerte für %se Fugen\n",
                 b.joint_c[0], b.joint_mu[0], b.joint_nu[0], b.joint_surface[0]);
    for (int i = 1; i < 4; ++i)
      std::fprintf(s, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n", b.joint_c[i],
                   b.joint_mu[i], b.joint_nu[i], b.joint_surface[i]);
  }
}

void Serviceability_Rows(FILE* s, const NAD_EC2& b) {
  if (On(kEC2Fatigue))
    std::fprintf(s, " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n",
                 b.gamma_F_fat);
  // gamma_F_fat above has a single field for both kinds of structure, while this coefficient has a
  // bridge twin that Bridge_Rows prints under 6.8.7(101).
  if (On(kEC2Fatigue) && On(kEC2Building)) {
    std::fprintf(s,
                 " 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit "
                 "des\n",
                 b.k1_fatigue);
    std::fprintf(s, "                                                      Betons\n");
  }
  if (On(kEC2CrackWidth)) {
    std::fprintf(s, " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n",
                 b.k3_crack);
    std::fprintf(s, "                                                   abgeschlossenem Rissbild\n");
    // Three decimals here, against two for k3: a value such as 0.425 would otherwise be rounded.
    std::fprintf(s, "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n",
                 b.k4_crack);
    std::fprintf(s, "                                                   abgeschlossenem Rissbild\n");
  }
  if (On(kEC2Deflection)) {
    // The name is cut or filled to exactly 11 bytes, so a long name cannot push the value out of
    // its column. The first two rows also carry the description, the loop prints the remaining
    // three systems.
    std::fprintf(s, " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n",
                 kEC2StructuralSystemNames[0], b.K_system[0]);
    std::fprintf(s, "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n",
                 kEC2StructuralSystemNames[1], b.K_system[1]);
    for (int i = 2; i < 5; ++i)
      std::fprintf(s, "              K╬\\%-11.11s╬r = %-5.2lf\n", kEC2StructuralSystemNames[i], b.K_system[i]);
  }
}

void Detailing_Rows(FILE* s, const NAD_EC2& b) {
  if (On(kEC2BarSpacing)) {
    std::fprintf(s, " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n",
                 b.k1_bar_spacing);
    std::fprintf(s, "                                                          parallelen Betonstählen oder Stahllagen\n");
  }
  if (On(kEC2BeamMinReinforcement)) {
    // Three forms of one row: a fixed area, a reference to the German annex, or the formula with
    // its lower bound on a second line. With 0.26, f_ctm = 2.6, f_yk = 500, b_t = 1000 mm and d =
    // 500 mm the formula gives 676 mm², just above the bound of 650 mm². The description after the
    // branches completes whichever form was printed.
    if (b.mode_as_min_beam == 1) {
      std::fprintf(s, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ", b.as_min_beam);
    } else if (b.na_de) {
      std::fprintf(s, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ");
    } else {
      std::fprintf(s, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n", b.as_min_beam);
      std::fprintf(s, "                     ‗ 0.0013 b╬\\t╬r d          ");
    }
    std::fprintf(s, "Mindestbewehrung für Balken und Platten [cm²]\n");
  }
  if (On(kEC2SupportMoments)) {
    std::fprintf(s, " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n",
                 b.beta1);
    std::fprintf(s, "                                            Anteil des größten Feldmoments am Stützmoment\n");
  }
  if (On(kEC2Anchorage)) {
    std::fprintf(s, " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n",
                 b.beta2);
    std::fprintf(s, "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n");
  }
  if (On(kEC2ShearReinforcementRatio)) {
    // In the formula form 0.08 with f_ck = 25 and f_yk = 500 stands for a ratio of 0.08 * 5 / 500
    // = 0.0008.
    Mode_Row(s, b, b.mode_rho_w_min, b.rho_w_min, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                ",
             " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               ",
             " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ");
    std::fprintf(s, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
  }
}

// 9.5.2(2) of the building part and of the bridge part.
void Column_Minimum_Rows(FILE* s, int mode, double value, double limit) {
  // Mode 1 prints an area, otherwise the coefficient of N_Ed/f_yd. With 0.10, N_Ed = 2 MN and f_yd
  // = 435 MN/m² that is 4.6 cm²; a limit of 0.002 on a column of 0.16 m² asks for 3.2 cm², so the
  // first governs.
  std::fprintf(s, mode == 1 ? " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        " : " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r",
               value);
  // A limit of zero means that there is no lower bound, and the second line is left out. The test
  // does not look at the mode, so a fixed area can have a bound too.
  if (limit > 0.0001) std::fprintf(s, "\n                     ‗ %-5.3lf A╬\\c╬r     ", limit);
  std::fprintf(s, "        Mindestbewehrung für Stützen [cm²]\n");
}

void Lightweight_Rows(FILE* s, const NAD_EC2& b) {
  if (On(kEC2LightweightStrength)) {
    std::fprintf(s, " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n",
                 b.alpha_lcc);
    std::fprintf(s, " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n",
                 b.alpha_lct);
  }
  // Kept in a variable because the shear rows come in two groups, with the torsion row between
  // them.
  const bool shear = On(kEC2LightweightShear);
  if (shear) {
    std::fprintf(s,
                 " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des "
                 "Querkraftwiderstandes\n",
                 b.C_lRd_c);
    std::fprintf(s,
                 b.mode_v_l_min == 1 ? "              Ã╬\\l,min╬r = %-5.3lf                "
                                     : "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ",
                 b.v_l_min);
    std::fprintf(s, "             \n");
    std::fprintf(s, "              k╬\\l1╬r = %4.2lf                                 \n", b.k_l1);
    // The factor eta_1 stays in both forms, so even in mode 1 the printed number is not the final
    // value. With 0.5, eta_1 = 0.8 and f_lck = 50 the formula form gives 0.5 * 0.8 * 0.8 = 0.32.
    // mode_nu_l holds for the torsion row as well.
    std::fprintf(s,
                 b.mode_nu_l == 1 ? " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "
                                  : " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ",
                 b.nu_l_shear);
    std::fprintf(s, "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n");
  }
  if (On(kEC2LightweightTorsion)) {
    std::fprintf(s,
                 b.mode_nu_l == 1 ? "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "
                                  : "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ",
                 b.nu_l_torsion);
    std::fprintf(s, "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n");
  }
  if (shear) {
    // The strut coefficient has a mode of its own, mode_nu_1l, independent of mode_nu_l above.
    std::fprintf(s,
                 b.mode_nu_1l == 1 ? " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                "
                                   : " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) ",
                 b.nu_1l);
    std::fprintf(s, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
    std::fprintf(s, "                                                         Querkrafttragfähigkeit\n");
  }
}

void Plain_Concrete_Rows(FILE* s, const NAD_EC2& b) {
  if (On(kEC2PlainStrength)) {
    std::fprintf(s,
                 " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die "
                 "Betondruckfestigkeit\n",
                 b.alpha_cc_pl);
    std::fprintf(s,
                 "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die "
                 "Betonzugfestigkeit\n",
                 b.alpha_ct_pl);
  }
  if (On(kEC2PlainShear)) {
    // k_p has no mode field: na_de alone decides, and a block of the German annex prints the
    // reference whatever k_p holds.
    if (b.na_de)
      std::fprintf(s, " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n");
    else
      std::fprintf(s,
                   " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der "
                   "Bemessungsspannung\n",
                   b.k_p);
    std::fprintf(s, "                                                         bei der Querkraftbemessung\n");
  }
}

// Calls the row groups in the order of the clauses, which is why single rows stand between the
// calls. The partial factors choose between building and bridge values themselves; the two
// strength coefficients and the column minimum have bridge twins and so need the building section
// here.
void Building_Rows(FILE* s, const NAD_EC2& b) {
  const bool building = On(kEC2Building);
  if (On(kEC2PartialFactors)) Partial_Factor_Rows(s, b);
  if (On(kEC2AlphaCc) && building)
    std::fprintf(s, " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
                 b.alpha_cc);
  if (On(kEC2AlphaCt) && building)
    std::fprintf(s, " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
                 b.alpha_ct);
  if (On(kEC2Cover)) Cover_Rows(s, b);
  if (On(kEC2Imperfection))
    std::fprintf(s, " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n",
                 b.theta0_denominator);
  if (On(kEC2Redistribution)) Redistribution_Rows(s, b);
  if (On(kEC2SlendernessLimit)) {
    // In the formula form the value is divided by the root of the relative normal force n: 16 with
    // n = 0.64 gives a limit of 16 / 0.8 = 20.
    Mode_Row(s, b, b.mode_lambda_lim, b.lambda_lim, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ",
             " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ",
             " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ");
    std::fprintf(s, "Grenzwert der Schlankheit für Einzeldruckglieder\n");
  }
  if (On(kEC2ModulusFactor)) {
    std::fprintf(s, " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n",
                 b.gamma_cE);
    std::fprintf(s, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
  }
  Shear_Rows(s, b);
  Serviceability_Rows(s, b);
  Detailing_Rows(s, b);
  if (On(kEC2ColumnMinReinforcement) && building)
    Column_Minimum_Rows(s, b.mode_as_min_column, b.as_min_column, b.as_min_column_limit);
  if (On(kEC2WallMinReinforcement)) {
    // The formula form is a share of the concrete area: 0.002 of 2000 cm² asks for 4 cm² of
    // vertical steel.
    Mode_Row(s, b, b.mode_as_vmin_wall, b.as_vmin_wall, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               ",
             " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ", " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            ");
    std::fprintf(s, "Vertikale Mindestbewehrung für Wände [cm²]\n");
  }
  Lightweight_Rows(s, b);
  Plain_Concrete_Rows(s, b);
}

void Fire_Rows(FILE* s, const NAD_EC2& b) {
  // A class other than 1 is printed as class N. Both texts have 16 characters, which keeps the
  // description in its column.
  std::fprintf(s, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
               b.fire_steel_class == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
  std::fprintf(s, "                                            beziehung bei erhöhten Temperaturen\n");
  // With mode 1 the block does not say which limit applies; the row refers to the design options.
  // Otherwise lambda_c_x runs from the lower limit at 0 to the upper one at 1: between 1.3 and 1.9
  // a value of 0.5 gives 1.6.
  if (b.mode_lambda_c == 1) {
    std::fprintf(s, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             ");
    std::fprintf(s, "thermische Leitfähigkeit des Betons\n");
    std::fprintf(s, "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n");
  } else {
    std::fprintf(s, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    ", b.lambda_c_x);
    std::fprintf(s, "thermische Leitfähigkeit des Betons\n");
    std::fprintf(s, "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n");
  }
  std::fprintf(s, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
               b.hsc_class_fire);
  std::fprintf(s, "                                                              Festigkeitsreduktion\n");
  // The classes above are printed with each fire table, the two reduction factors just with the
  // column or beam section.
  if (On(kEC2FireColumns))
    std::fprintf(s, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n",
                 b.k_hsc_fire);
  if (On(kEC2FireBeams)) {
    std::fprintf(s, " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die Momententragfähigkeit\n",
                 b.k_m_hsc_fire);
    std::fprintf(s, "                                                              bei Brandbeanspruchung in der Zugzone\n");
  }
}

// The bridge twins of rows that Building_Rows leaves to the building section, under the clause
// numbers of EN 1992-2. Shear and column rows go through the same functions as there, so a change
// of their format affects both tables.
void Bridge_Rows(FILE* s, const NAD_EC2& b) {
  if (On(kEC2AlphaCc))
    std::fprintf(s, " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
                 b.alpha_cc_bridge);
  if (On(kEC2AlphaCt))
    std::fprintf(s, " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
                 b.alpha_ct_bridge);
  if (On(kEC2Shear)) {
    Shear_Resistance_Rows(s, "6.2.2(101)", b.C_Rd_c_bridge, b.mode_v_min_bridge, b.v_min_bridge, b.k1_shear_bridge);
    Strut_Rows(s, "6.2.3(103)", b.cot_theta_min_bridge, b.cot_theta_max_bridge, b.alpha_cw_bridge, b.mode_nu_1_bridge,
               b.nu_1_bridge);
  }
  if (On(kEC2Fatigue)) {
    std::fprintf(s,
                 " 6.8.7(101)   k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit "
                 "des\n",
                 b.k1_fatigue_bridge);
    std::fprintf(s, "                                                      Betons\n");
  }
  // The stress coefficients have no section of their own and appear together with alpha_cc. Their
  // k1 is k1_stress, not to be confused with the k1 of shear, fatigue, redistribution or bar
  // spacing, which are separate fields with the same symbol.
  if (On(kEC2AlphaCc)) {
    std::fprintf(s, " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n",
                 b.k1_stress);
    std::fprintf(s, " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n",
                 b.k2_stress);
    std::fprintf(s, "                                                        lineares Kriechen\n");
    std::fprintf(s, " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n", b.k3_stress);
    std::fprintf(s, " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n",
                 b.k4_stress);
    std::fprintf(s, "                                                        indirekte Einwirkungen\n");
    std::fprintf(s, " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n",
                 b.k5_stress);
  }
  if (On(kEC2ColumnMinReinforcement))
    Column_Minimum_Rows(s, b.mode_as_min_column_bridge, b.as_min_column_bridge, b.as_min_column_limit_bridge);
}

// Heading and clause-table head of the fire and bridge parts.
void Part_Heading(FILE* s, int standard) {
  // The space is requested before the heading is written, so that the request covers heading,
  // table head and the first rows. The caller prints the rows and closes the table.
  OLI_reserveSpaceCM(s, 4.0);
  Print_NAD_Standard_Heading(s, standard, 0);
  OLI_setMarginsCM(s, 1, 0.0, 0.0);
  Print_NAD_Clause_Table_Head(s);
}

}  // namespace

// Can be called on its own and therefore makes the section selection itself. Without a stream or a
// block it returns before anything is printed or selected.
void Print_NAD_EC2_Table(FILE* stream) {
  const NAD_EC2* block = Get_NAD_EC2();
  if (!stream || !block) return;
  Select_EC2_Sections();
  Print_NAD_Standard_Heading(stream, kStandardEC2, 1);
  Print_NAD_Clause_Table_Head(stream);
  Building_Rows(stream, *block);
  Print_NAD_Table_End(stream);
}

// Returns 1 after a complete run and 0 for a null stream. Without a block the result depends on
// the bridge section: 0 if it is shown, 1 if not; page setup and annex heading have been printed
// by then in both cases.
int Print_NAD_EC2_Parameters(FILE* stream) {
  if (!stream) return 0;
  Print_NAD_Page_Setup(stream, 0);
  Print_NAD_Annex_Heading(stream);
  // Not made superfluous by the selection inside the table function: that one returns early
  // without a block, and the section queries below still need a valid selection.
  Select_EC2_Sections();
  Print_NAD_EC2_Table(stream);
  const NAD_EC2* block = Get_NAD_EC2();
  if (On(kEC2Fire) && block) {
    Part_Heading(stream, 10);
    Fire_Rows(stream, *block);
    Print_NAD_Table_End(stream);
  }
  if (On(kEC2Bridges)) {
    // The fire part is merely skipped without a block, whereas here the print ends with 0.
    if (!block) return 0;
    Part_Heading(stream, kStandardEC2Bridges);
    Bridge_Rows(stream, *block);
    Print_NAD_Table_End(stream);
  }
  return 1;
}
