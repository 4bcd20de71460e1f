// Fatigue, stress, plain member-list and fire tables of the check table.
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_haelfte.h"
#include "stelvo/design/stbem_tabellen_pruefung.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_ec2.h"

namespace {

// Material reference for program 33 (M1) or the other programs (M2).
void Material(FILE* l, const Stbem_Check_Class& c) {
  std::fprintf(l, "%s\n", c.p == 33 ? STBEM_MATERIAL_M1 : STBEM_MATERIAL_M2);
}

// Depends on c.cs alone. The callers add the same flag to the line count they give
// Stbem_Check_Title, so condition and count must change together.
void Kriech(FILE* l, const Stbem_Check_Class& c, const char* zeile) {
  if (c.cs) std::fprintf(l, "%s\n", zeile);
}

// With head set, the table head is written before the member's row; without it, only the row. The
// other tables here follow the same pattern.
void Ermuedung_1045(FILE* l, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r) {
  if (head) {
    if (Stbem_Check_Head(l, c, " 0 0 0\n")) {
      // The first number is the count of explanation lines that follow the title, here just the
      // material line; the second format gets one more. A line added below must raise both.
      Stbem_Check_Title(l, c, " 0 0 %d\n", 1, " 0 1 %d\n", 2);
      std::fprintf(l, "%s\n", STBEM_MATERIAL_M3);
    }
    std::fputs(" 1 1 -1 -1 1\n 5.4\n Stab  Schwingbreite\n           N/mm²\n", l);
  }
  if (r->design && r->d88_fatigue) std::fprintf(l, "%5d    %5.1f\n", member, r->d88_fatigue_range);
  else Stbem_Check_Not_Designed(l, member);
}

void Ermuedung(FILE* l, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r) {
  if (head) {
    if (Stbem_Check_Head(l, c, "0 0 0\n")) {
      // Two lines are written in any case, the explanation and the material reference; f2 and cs
      // add one each. With both set to 1, n is 2 and the formats receive 4 and 5. The sum fits
      // only while the flags are 0 or 1.
      const int n = c.f2 + c.cs;
      Stbem_Check_Title(l, c, "0 0 %d\n", n + 2, " 0 1 %d\n", n + 3);
      std::fprintf(l,
                   " ╬HErläuterungen╬r: ú╠╬\\Rsk╬r%s: %sSpannungsschwingbreite für N╬/*╬r Lastzyklen;  t╬\\0╬r: "
                   "Zeitpunkt der Erstbelastung des Betons\n",
                   c.fb ? "/┼╬\\s╬r" : "", c.fb ? "bezogene " : "");
      if (c.f2)
        std::fputs(" Spalte ╬H(Q)╬r: Nachweis der Querkraftbewehrung;  ú╠╬\\Rsk,V╬r: Spannungsschwingbreite der "
                   "Querkraftbewehrung\n",
                   l);
      Material(l, c);
      Kriech(l, c, STBEM_CREEP_LINE_PHI);
    }
    std::fputs(" 1 1 -1 -1 1\n 5.4\n", l);
    // fb changes the symbol in the heading, not the number below it: the row prints the stored
    // range as it is. f2, in contrast, must be tested alike in the heading, the unit line and the
    // row, or the columns no longer match.
    std::fputs(c.fb ? " Stab  ú╠╬\\Rsk╬r/┼╬\\s╬r t╬\\0╬r" : " Stab   ú╠╬\\Rsk╬r   t╬\\0╬r", l);
    std::fputs(c.f2 ? "   ╬H(Q)╬r  ú╠╬\\Rsk,V╬r\n" : "\n", l);
    std::fputs(c.f2 ? "        N/mm²   d          N/mm² \n" : "        N/mm²   d\n", l);
  }
  // Type 43 reads the ec2 fields of the record, other types the d1 fields. The same choice decides
  // whether the member counts as checked and which values are printed.
  const bool ec2 = c.type == 43;
  if (!r->design || !(ec2 ? r->ec2_fatigue : r->d1_fatigue)) {
    Stbem_Check_Not_Designed(l, member);
    return;
  }
  const double v = ec2 ? r->ec2_dsigma_rsk_v : r->d1_dsigma_rsk_v;
  std::fprintf(l, "%5d  %5.1f  %4d", member, ec2 ? r->ec2_dsigma_rsk : r->d1_dsigma_rsk, ec2 ? r->ec2_t0 : r->d1_t0);
  if (c.f2) {
    // A range of 0.01 or less counts as no check of the shear reinforcement and gives "nein" with
    // dashes. Both texts are 15 characters wide, for example "    ja    45.3 " for 45.3, so the
    // column stays aligned.
    if (v > 0.01) std::fprintf(l, "    ja   %5.1f ", v);
    else std::fputs("   nein    --  ", l);
  }
  std::fputs("\n", l);
}

void Spannungen(FILE* l, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r) {
  if (head) {
    if (Stbem_Check_Head(l, c, " 0 0 0\n")) {
      // Explanation and material line make 2, the creep line adds cs; with cs at 1 the formats
      // receive 3 and 4.
      Stbem_Check_Title(l, c, " 0 0 %d\n", c.cs + 2, " 0 1 %d\n", c.cs + 3);
      std::fputs(" ╬HErläuterungen╬r: zul ╠╬\\c╬r = fak╬\\╠c╬r ╬/.╬r f╬\\ck╬r: zulässige Betondruckspannung;  zul "
                 "╠╬\\s╬r = fak╬\\╠s╬r ╬/.╬r f╬\\yk╬r: zulässige Stahlzugspannung\n",
                 l);
      Material(l, c);
      Kriech(l, c, STBEM_CREEP_LINE_PHI);
    }
    std::fputs(" 1 1 -1 -1 1\n 5.4\n Stab   fak╬\\╠c╬r  zul ╠╬\\c╬r   fak╬\\╠s╬r  zul ╠╬\\s╬r\n", l);
    std::fputs("                N/mm²           N/mm²\n", l);
  }
  // As in the fatigue table, one type selects the Eurocode half: here 44 reads the ec2 fields and
  // other types the d1 fields.
  const bool ec2 = c.type == 44;
  if (!r->design || !(ec2 ? r->ec2_stress : r->d1_stress)) {
    Stbem_Check_Not_Designed(l, member);
    return;
  }
  // Factor and limit are printed as stored, nothing is calculated here; Stbem_Stress_Limit_Rule in
  // the validation is what brings the two into agreement. Both branches use the same format, which
  // has to fit the one heading above.
  if (ec2)
    std::fprintf(l, "%5d  %6.3f %6.1f   %6.3f %6.1f\n", member, r->ec2_fak_sigma_c, r->ec2_sigma_c_limit,
                 r->ec2_fak_sigma_s, r->ec2_sigma_s_limit);
  else
    std::fprintf(l, "%5d  %6.3f %6.1f   %6.3f %6.1f\n", member, r->d1_fak_sigma_c, r->d1_sigma_c_limit,
                 r->d1_fak_sigma_s, r->d1_sigma_s_limit);
}

// ---- fire -----------------------------------------------------------------

void Brand_Kopf_1(FILE* l, const Stbem_Check_Class& c, bool ec2) {
  if (Stbem_Check_Head(l, c, " 0 0 0\n")) {
    // Four explanation lines follow, or five with the Eurocode sentence on conductivity, so the
    // condition here must match the one around that sentence.
    Stbem_Check_Title(l, c, " 0 0 %d\n", ec2 ? 5 : 4, " 0 1 %d\n", ec2 ? 6 : 5);
    std::fputs(" ╬HErläuterungen╬r: Brandseite o=oben, u=unten, l=links, r=rechts\n", l);
    std::fputs(" Zonenmethode mit Anzahl Zonen / Isothermenmethode mit einer kritischen Temperatur\n", l);
    if (ec2)
      std::fputs(" Wenn im nationalen Anwendungsdokument nicht anders vereinbart, wird die thermische Leitfähigkeit "
                 "wie folgt angesetzt\n",
                 l);
    std::fputs(" Die Festigkeitsabminderung kann entweder mit dem vereinfachten ('Kalt') oder genauen ('Heiß') "
               "Verfahren erfolgen.\n",
               l);
    Material(l, c);
  }
  std::fputs(" 2 1 -1 -1 1 0 0 0 0 0 0 0 2\n 5.4\n", l);
  std::fputs(" Stab  Temperatur- Brand- Zonen/  Brand-  Beton- Dichte  therm.   Beton-     Stahl-   unwirks.   ╠¥-  "
             " Zuschlag-   Herstell-\n",
             l);
  std::fputs("         profil    dauer  krit.T. seite  feuchte Stbet. Leitfäh temperatur temperatur Bereich   Linie "
             "   stoff     verfahren\n",
             l);
  // A printf format of its own: its "%%" reaches the file as one "%".
  const char* einheiten =
      "                    min    -/°C             %%     kg/m·  Grenze     °C         °C        cm           "
      "   Beton       Stahl  \n";
  // The format holds no conversion besides "%%", so the 0 is a surplus argument that printf
  // evaluates and ignores.
  std::fprintf(l, einheiten, 0);
}

void Brand_Zeile_1(FILE* l, const Stbem_Check_Class& c, bool ec2, int member, const Stbem_Haelfte& h,
                   int section_kind) {
  std::fprintf(l, "%5d  ", member);
  // Without a temperature profile the row shows the stored temperatures and zone width, with
  // dashes for the profile inputs. With a profile it is the other way round, so both branches must
  // fill the same columns.
  if (h.fire_no_profile) {
    std::fputs("   nein      ---    ---     ---     ---         ---    ", l);
    std::fprintf(l, "   %6.0lf     %6.0lf    %6.2lf  ", h.temp_concrete, h.temp_steel, h.fire_az);
  } else {
    // Four sides of two characters and the terminator need 9 bytes, so 16 are enough. Circles and
    // rings have no separate sides, so the side bits are not read for them.
    char seiten[16] = "";
    if (section_kind == STBEM_KREIS || section_kind == STBEM_KREISRING) {
      std::snprintf(seiten, sizeof seiten, "  außen ");
    } else {
      // The bits are 4 for o, 8 for u, 1 for l and 2 for r, and the output order is fixed:
      // fire_sides 5 gives " o l". The row format pads this to eight characters on the left.
      std::snprintf(seiten, sizeof seiten, "%s%s%s%s", h.fire_sides & 4 ? " o" : "", h.fire_sides & 8 ? " u" : "",
                    h.fire_sides & 1 ? " l" : "", h.fire_sides & 2 ? " r" : "");
    }
    std::fprintf(l, "    ja       %3d   %2d/%3.0lf%8s  %4.1lf    ", h.fire_minutes, h.zones, h.theta_crit, seiten,
                 h.moisture);
    // The annex may fix the conductivity; the member's choice then does not apply.
    if (!ec2 || Get_NAD_EC2()->mode_lambda_c == 1)
      std::fprintf(l, "%4.0lf  %s", h.fire_density, h.conductivity == 0 ? " untere" : "  obere");
    else
      std::fputs("    s. NAD   ", l);
    std::fputs("     ---        ---    ", l);
    // A given value below 0.01 counts as not entered and appears as dashes of the same width.
    if (h.fire_az_given >= 0.01) std::fprintf(l, "%6.2lf  ", h.fire_az_given);
    else std::fputs("  ---   ", l);
  }
  // A nonzero fire_method means "Kalt", zero means "Heiß". Program 33 with Eurocode prints "s.o."
  // in place of the method, in the same eight columns.
  if (ec2 && c.p == 33) std::fputs("   s.o. ", l);
  else std::fprintf(l, "  '%s'", h.fire_method ? "Kalt" : "Heiß");
  // Values other than 0 and 1 print dashes rather than a wrong name; the steel column below does
  // the same.
  std::fputs(h.aggregate == 0 ? "   Quarz  " : h.aggregate == 1 ? " Kalkstein" : "    ---   ", l);
  std::fputs(h.fire_steel == 0 ? "  warmgewalzt" : h.fire_steel == 1 ? " kaltverformt" : "      ---    ", l);
  std::fputs("\n", l);
}

void Brand_Kopf_2(FILE* l, const Stbem_Check_Class& c, bool ec2) {
  if (Stbem_Check_Head(l, c, " 0 0 0\n")) {
    Stbem_Check_Title(l, c, " 0 0 %d\n", 2, " 0 1 %d\n", 3);
    // The symbol for the length differs between the families, here and in the column heading
    // below; the value printed under it is l0_fi in both cases.
    std::fprintf(l, " ╬HErläuterungen╬r: FWK = geforderte Feuerwiderstandsklasse;  %s\n",
                 ec2 ? "l╬\\0,fi╬r = Ersatzlänge im Brandfall" : "l╬\\col,fi╬r = Stützenlänge bei Brandbeanspruchung");
    Material(l, c);
  }
  std::fprintf(l, " 1 1 -1 -1 1\n 5.4\n%s\n                 m   \n",
               ec2 ? " Stab   FWK     l╬\\0,fi╬r" : " Stab   FWK   l╬\\col,fi╬r");
}

const char* Klasse(int index, bool ec2) {
  static const char* const din[] = {"F 30-A ", "F 60-A ", "F 90-A ", "F 120-A", "F 180-A"};
  static const char* const ec[] = {" R 30  ", " R 60  ", " R 90  ", " R 120 ", " R 180 ", " R 240 "};
  const int n = ec2 ? 6 : 5;
  if (index < 0 || index >= n) return "???";
  return ec2 ? ec[index] : din[index];
}

void Brand_Tabelle(FILE* l, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r) {
  const bool ec2 = c.type == 81 || c.type == 82;
  // The variant selects one of two tables: up to 1 the one with the temperature inputs, above that
  // the one with resistance class and length. Head and row both test this flag, so they belong to
  // the same table.
  const bool erste = c.variant <= 1;
  if (head) {
    if (erste) Brand_Kopf_1(l, c, ec2);
    else Brand_Kopf_2(l, c, ec2);
  }
  // The half is picked once, so the row code reads the same field names for both families. The
  // section kind is not taken from the half and is passed on from the record.
  const Stbem_Haelfte h = Stbem_Half_Of(*r, ec2);
  if (!h.fire) Stbem_Check_Not_Designed(l, member);
  else if (erste) Brand_Zeile_1(l, c, ec2, member, h, r->section_kind);
  else std::fprintf(l, "%5d  %7s%6.2lf\n", member, Klasse(h.fire_class, ec2), h.l0_fi);
}

}  // namespace

void Stbem_Fatigue_Table(FILE* list, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r) {
  // Type 3 has its own table because it reads the d88 fields; Ermuedung chooses between the d1 and
  // ec2 fields itself.
  if (c.type == 3) Ermuedung_1045(list, c, head, member, r);
  else Ermuedung(list, c, head, member, r);
}

void Stbem_Stress_Table(FILE* list, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r) {
  Spannungen(list, c, head, member, r);
}

// The record stays unnamed because no value of it is printed, so a member gets its row whether it
// is designed or not.
void Stbem_Member_List_Table(FILE* list, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA*) {
  const bool alt = c.type == 7 || c.type == 8;
  if (head) {
    // The creep line is left out for types 7 and 8 even with cs set. k serves both as the line
    // count and as the condition for writing it, which keeps the two in step.
    const int k = c.cs && !alt;
    if (Stbem_Check_Head(list, c, " 0 0 0\n")) {
      Stbem_Check_Title(list, c, " 0 0 %d\n", k + 1, " 0 1 %d\n", k + 2);
      std::fprintf(list, "%s\n", c.p == 33 ? STBEM_MATERIAL_M1 : alt ? STBEM_MATERIAL_M3 : STBEM_MATERIAL_M2);
      if (k) std::fprintf(list, "%s\n", STBEM_CREEP_LINE_EFF);
    }
    // Program 33 gets no column heading here and no member row below, so its output ends with the
    // explanations and this layout line.
    std::fputs(c.p == 33 ? " 0 0 -1 -1\n" : " 1 0 -1 -1 1\n 5.4\n Stab   \n", list);
  }
  if (c.p != 33) std::fprintf(list, "%5d  \n", member);
}

void Stbem_Fire_Table(FILE* list, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r) {
  Brand_Tabelle(list, c, head, member, r);
}
