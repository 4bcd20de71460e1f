// Bending-and-shear tables of the check table: DIN 1045 (7.88) and the
// newer codes (DIN 1045-1, Eurocode 2, ÖNORM B 4700).
#include <string>

#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_haelfte.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/design/stbem_tabellen_pruefung.h"
#include "stelvo/design/stbem_tabellen_texte.h"
#include "stelvo/material/stbmat.h"
#include "stelvo/nad/nad.h"

namespace {

const char* Text(int wert, const char* const* texte, int n, const char* sonst) {
  return wert >= 0 && wert < n ? texte[wert] : sonst;
}

// Both texts are five characters wide, so a row keeps its alignment whichever is printed.
const char* Ja(bool ja) { return ja ? "  ja " : " nein"; }

// ---- DIN 1045 (7.88), check types 1 and 9 ---------------------------------

void Kopf_1045(FILE* l, const Stbem_Check_Class& c) {
  // The explanations appear only when the head call asks for them, while the column line further
  // down is written for each new table. The counts 3 and 4 go with the three explanation lines
  // below, so adding or removing a line means changing both.
  if (Stbem_Check_Head(l, c, "0 0 0\n")) {
    Stbem_Check_Title(l, c, "0 0 %d\n", 3, "0 1 %d\n", 4);
    std::fputs(" ╬HErläuterungen╬r: Spalte ╬H(M)╬r: Mindestbewehrung: -B-=Biegeglied, -D-=Druckglied;   Spalte "
               "╬H(S)╬r: gestaffelte Bewehrung;\n",
               l);
    std::fputs(" Spalte ╬H(D)╬r: volle Schubdeckung: B╬\\2╬r=im Schubbereich 2; B╬\\1+2╬r=in allen "
               "Schubbereichen;   Spalte ╬H(F)╬r: Fertigteil mit Ortbetonergänzung;\n",
               l);
    std::fputs(" Spalte ╬H(K)╬r: Schubbewehrung für Í╬\\0╬r = k? * Í╬\\011╬r;  a╬\\s,l╬r, a╬\\s,q╬r: "
               "Betonstahlgüte für die Längs-, Schubbewehrung\n",
               l);
  }
  // The last number of the first line, 2, is the number of positions in the second line. The two
  // have to change together.
  std::fputs("1 0 -1 -1 2\n6.0 34.5\n", l);
  std::fputs(" Stab   Beton   a╬\\s,l╬r        a╬\\s,q╬r    (M)  (S)  (D)  (F)  (K)\n", l);
}

void Zeile_1045(FILE* l, int member, const STBEM_DATA* r) {
  static const char* const beton[] = {"    B15", "    B25", "    B35", "    B45", "    B55"};
  static const char* const laengs[] = {" BSt220/340", "   BSt420  ", "   BSt500  "};
  static const char* const quer[] = {"  BSt220/340", "    BSt420  ", "    BSt500  "};
  std::fprintf(l, "%5d%s%s", member, Text(r->d88_concrete, beton, 5, "    ???"),
               Text(r->d88_long_steel, laengs, 3, "    ???    "));
  // The stored shear steel is shown only with shear design on; otherwise the cell is dashed, even
  // if the record still holds a steel.
  std::fputs(r->d88_shear ? Text(r->d88_shear_steel, quer, 3, "     ???    ") : "     ---    ", l);
  std::fputs(r->d88_min_reinf_kind == 1 ? " -B- " : " -D- ", l);
  // Without shear design the columns (S), (D), (F) and (K) have no meaning. They are dashed in one
  // go and the row ends here.
  if (!r->d88_shear) {
    std::fputs("  --   --   --   --\n", l);
    return;
  }
  // Staggering, and the k factor further down, count only for slab strips. For other members the
  // stored values are hidden behind dashes.
  std::fputs(!r->d88_slab_strip ? "  -- " : Ja(r->d88_staggered), l);
  std::fputs(r->d88_full_shear_cover == 1 ? " B╬\\1+2╬r" : r->d88_full_shear_cover == 2 ? "  B╬\\2╬r " : " nein", l);
  std::fputs(Ja(r->d88_precast), l);
  std::fputs(!r->d88_slab_strip ? "  -- " : r->d88_shear_k == 1 ? "  k╬\\1╬r " : "  k╬\\2╬r ", l);
  std::fputs("\n", l);
}

// ---- DIN 1045-1, Eurocode 2, ÖNORM B 4700 ------------------------------------

// What a call of the newer codes' bending table shows.
struct Biegung {
  // Held by reference: a Biegung must not outlive the check class it was made from.
  // Stbem_Bending_Table builds one per call and drops it on return.
  const Stbem_Check_Class& c;
  bool ec2;       // check types 41 and 49
  bool cvd;       // c_v,D column
  bool p_spalte;  // program 80 or lattice girders: (P) and alpha_q columns
  bool teff;      // t_eff column (33, 242, 104, 105)
  int b;          // explanation count of the x_d/d sentence
  bool xd;        // the x_d/d sentence is printed
};

// Settles once which optional columns and sentences apply, so that heading and rows test the same
// flags and stay aligned. The x_d/d sentence is left out only for Eurocode 2 with a NAD header
// flag of 0; the base count b is then 5 instead of 6. The braces fill the struct by position, so
// their order must follow its fields.
Biegung Lage(const Stbem_Check_Class& c) {
  const bool ec2 = c.type == 41 || c.type == 49;
  const bool xd = !(ec2 && Get_NAD_Header_Flag() == 0);
  return {c,
          ec2,
          c.f2 && (c.type == 31 || c.type == 39 || ec2),
          c.p == 80 || c.lattice,
          Stbem_Program_One_Of(c.p, {33, 242, 104, 105}),
          xd ? 6 : 5,
          xd};
}

const char THETA_B[] = "░";  // strut angle theta
const char MATERIAL_STAEBE[] = " Beschreibung des Materials siehe 'Materialeigenschaften der Stäbe'";
// Contains a line break and therefore adds two lines to the explanations, which matters for the
// announced line count.
const char FUGE[] =
    " Spalte ╬H(F)╬r: Fuge;  Spalte ╬H(O)╬r: Oberflächenbeschaffenheit der Fuge;  b╬\\j╬r: Fugenbreite (0 = "
    "Stegbreite)\n Spalte ╬H(Z)╬r: Zugspannung senkrecht zur Fuge. Bei angehängten Lasten ist die "
    "Aufhängebewehrung separat zu ermitteln.\n";
const char W_SPALTE[] = " Spalte ╬H(W)╬r: Wirksamkeitsfaktor der Rundbügel (nur Kreisquerschnitte)";
const char CVD[] = " c╬\\v,D╬r: Betondeckung der Druckbewehrung; ";
const char MT_MS[] = " Spalte ╬H(M╬\\T╬r╬H)╬r, ╬H(M╬\\S╬r╬H)╬r: Mindestbewehrung für Träger und/oder Stützen";

// Programs 33, 80, 220 and 242.
void Erlaeuterung_A(FILE* l, const Biegung& g) {
  const Stbem_Check_Class& c = g.c;
  int n;
  // n announces the explanation lines that follow. For program 33 without f2 and with the x_d/d
  // sentence these are 6: steel grades, minimum reinforcement, strut angle, an empty line,
  // material and the sentence. With f2 and no joints, the (W) text fills the empty line and the
  // t_eff line is added, which gives 7.
  switch (c.p) {
    case 33: n = g.b + c.f2; break;
    case 242: n = g.b + 1 + c.f2; break;
    case 80: n = g.b + 2; break;
    default: n = g.b + (c.f2 ? 5 : 2);
  }
  Stbem_Check_Title(l, c, "0 0 %d\n", n, "0 1 %d\n", n);
  std::fputs(" ╬HErläuterungen╬r: BSt╬\\l╬r, BSt╬\\q╬r: Betonstahlgüte für die Längs-, Schubbewehrung", l);
  if (c.note) std::fprintf(l, " (%s)", c.note);
  std::fprintf(l, "\n%s; %s\n", MT_MS,
               c.p == 220 ? " Spalte ╬H(S)╬r: Schubbemessung ('ohne', 'mit' Schubmindestbewehrung bzw. als 'Plat'te)"
                          : " Spalte ╬H(S)╬r: Schubbemessung ('ohne' bzw. 'mit' Schubmindestbewehrung)");
  if (g.cvd) std::fputs(CVD, l);
  std::fprintf(l, " %s: Druckstrebenwinkel (0 = minimal, * = vereinfachte Annahme); ", THETA_B);
  if (g.p_spalte) std::fputs(" ║╬\\q╬r: Winkel der Querkraftbew.; ", l);
  std::fputs("\n", l);
  if (c.p == 220 || c.p == 80)
    std::fputs(" Spalte ╬H(P)╬r: Schubbewehrung möglichst vermeiden (Erhöhung der Längsbewehrung);\n", l);
  if (c.f2 && c.joints) std::fputs(FUGE, l);
  if (c.f2) {
    // Ends without a line break, because the program-specific text may continue it. The break
    // comes from the start of the material line below.
    std::fputs(W_SPALTE, l);
    if (c.p == 33 || c.p == 242) std::fputs("\n t╬\\eff╬r: Torsion, effektive Wanddicke (0 = nach Norm)", l);
    if (c.p == 33)
      std::fputs(";  a╬\\sw0╬r: Grundbügelbewehrung, î╬\\w0╬r,s╬\\w0╬r: Bügeldurchmesser, Bügelabstand", l);
  }
  std::fprintf(l, "\n%s\n", MATERIAL_STAEBE);
  if (g.xd)
    std::fputs(" Die bezogene Druckzonenhöhe beträgt bei Normalbeton ¾ C50/60 x╬\\d╬r/d = 0.45, sonst x╬\\d╬r/d = "
               "0.35.\n",
               l);
}

// Every other program.
void Erlaeuterung_B(FILE* l, const Biegung& g) {
  const Stbem_Check_Class& c = g.c;
  // Program 94 has its own title and two fixed explanation lines. It leaves here, so none of the
  // joint, torsion or shear texts below reach it.
  if (c.p == 94) {
    std::fprintf(l, "1 0 3\n Nachweisoptionen der Stahlbetonstützen nach %s (Bemessung)\n \n",
                 c.type == 41 ? "EC 2" : c.type == 31 ? "DIN 1045-1" : "???");
    std::fputs(" ╬HErläuterungen╬r: Spalte ╬H(M)╬r: Mindestbewehrung für Stützen;  Spalte ╬H(K)╬r: vereinfachter "
               "Knicknachweis (Modellstützenverfahren)\n",
               l);
    std::fputs(" Beschreibung des Materials siehe 'Materialeigenschaften der Stahlbetonstützen'\n", l);
    return;
  }
  // Outside program 103 the count starts at 5. The (W) line under f2 makes it 6 and the two lines
  // of FUGE make it 8. A new explanation line has to be added to this choice as well.
  const int n = c.p == 103 ? 3 + c.f2 : !c.f2 ? 5 : c.joints ? 8 : 6;
  Stbem_Check_Title(l, c, "0 1 %d\n", n, "0 1 %d\n", n);
  std::fprintf(l, " ╬HErläuterungen╬r:%s\n", c.p == 104 ? " Spalte ╬H(M)╬r: Mindestbewehrung für Träger" : MT_MS);
  if (c.p != 103) {
    std::fputs(" Spalte ╬H(S)╬r: Schubbemessung ('ohne' bzw. 'mit' Schubmindestbew.); ", l);
    std::fprintf(l, " BSt╬\\l╬r, BSt╬\\q╬r: Betonstahlgüte für die Längs-, Schubbewehrung%s\n",
                 c.kind == 4 ? " (B500 = B500B)" : c.kind == 7 ? " (B500 = B500A)" : "");
    if (g.cvd) std::fputs(CVD, l);
    std::fprintf(l, " %s: Druckstrebenwinkel (0 = minimal, * = vereinf. Annahme)\n", THETA_B);
  }
  if (c.f2) {
    if (c.joints) std::fputs(FUGE, l);
    std::fputs(W_SPALTE, l);
    if (c.p == 104 || c.p == 105) std::fputs("; t╬\\eff╬r: Torsion, effektive Wanddicke (0 = nach Norm)", l);
    std::fputs(" \n", l);
  }
  std::fprintf(l, " weitere Erläuterungen s. Flächenpositionen; %s\n", MATERIAL_STAEBE);
}

// Writes the explanations on request, then the layout lines and the two heading lines. The order
// of the optional columns here is the one Schub_Spalten and Striche_Ab_P follow; a column added in
// one place has to be added in the others.
void Kopf(FILE* l, const Biegung& g) {
  const Stbem_Check_Class& c = g.c;
  const bool gruppe_a = Stbem_Program_One_Of(c.p, {33, 80, 220, 242});
  if (Stbem_Check_Head(l, c, " 0 0 0\n")) {
    if (gruppe_a) Erlaeuterung_A(l, g);
    else Erlaeuterung_B(l, g);
  }
  std::fputs("1 1 -1 -1 2\n", l);
  std::fprintf(l, "6.0 %s\n", gruppe_a ? "35.5" : c.p == 104 ? "30.0" : "36.0");
  if (c.p == 94) {
    std::fputs("   Nr.  Beton      BSt╬\\l╬r   (M)   (K) \n\n", l);
    return;
  }
  // k1 collects the column names and k2 the units. Both grow under the same conditions, so that
  // each unit stands below its name. The markup characters inside the names take up source text
  // but no printed width, so the two strings differ in length.
  std::string k1 = " Stab   Beton      BSt╬\\l╬r  ";
  k1 += c.p == 104 ? " (M)" : "(M╬\\T╬r)  (M╬\\S╬r)";
  k1 += std::string("   (S)  BSt╬\\q╬r  ") + (g.cvd ? " c╬\\v,D╬r" : "") + "  " + THETA_B + "  ";
  std::string k2 = c.p == 104 ? "" : "      ";
  k2 += std::string("                                           ") + (g.cvd ? "  cm " : "") + "  °  ";
  if (g.p_spalte) k1 += " (P)  ║╬\\q╬r  ", k2 += "      °   ";
  if (c.joints) k1 += " (F)    (O)       b╬\\j╬r   (Z) ", k2 += "                  cm       ";
  // t_eff and the base stirrup columns lie inside the f2 block. Schub_Spalten matches this by
  // returning early when f2 is off.
  if (c.f2) {
    k1 += "  (W)  ";
    k2 += "   -   ";
    if (g.teff) k1 += "  t╬\\eff╬r", k2 += "  cm  ";
    if (c.p == 33) k1 += "  a╬\\sw0╬r î╬\\w0╬r/s╬\\w0╬r", k2 += " cm²/m  mm/cm ";
  }
  std::fprintf(l, "%s\n%s\n", k1.c_str(), k2.c_str());
}

// The dashes of the columns from (P) on, in the DIN 1045-1 widths.
void Striche_Ab_P(FILE* l, const Biegung& g) {
  if (g.p_spalte) std::fputs("  --   -- ", l);
  if (g.c.joints) std::fputs("  --     ---       --         ", l);
  if (g.c.f2) {
    std::fputs("    -- ", l);
    if (g.teff) std::fputs("   -- ", l);
  }
}

void Quer_Stahl(FILE* l, const Biegung& g, const Stbem_Haelfte& h) {
  // Where "same as longitudinal steel" stands in the list of shear steels depends on kind and
  // lattice, so the index is asked for. That entry and the one two places later get a fixed text
  // instead of a steel name and must be tested before the name lookup.
  const int wie = Shear_Steel_As_Long_Index(g.c.kind, g.c.lattice);
  if (h.shear_steel == wie) std::fputs("  s.BSt╬\\l╬r", l);
  else if (h.shear_steel == wie + 2) std::fputs(" Gitter ", l);
  else std::fputs(Stbem_Steel_Cell(Shear_Steel_Name(h.shear_steel, g.c.kind, g.c.lattice)).c_str(), l);
}

// Fills the columns from the shear steel to the end of the row. It is called only with shear
// design on and without reduced options, and leaves the line break to Zeile.
void Schub_Spalten(FILE* l, const Biegung& g, const Stbem_Haelfte& h, const STBEM_DATA* r) {
  const Stbem_Check_Class& c = g.c;
  Quer_Stahl(l, g, h);
  if (g.cvd) std::fprintf(l, "%5.1f", h.cv_d);
  std::fprintf(l, "%3.0f%s", h.strut_angle, h.strut_simplified ? "*" : " ");
  // "ja" needs both settings: the wish to avoid shear reinforcement is shown as "nein" while
  // minimum shear reinforcement is still demanded.
  if (g.p_spalte) std::fprintf(l, "%s %4.1f", Ja(h.no_min_shear_reinf == 1 && h.avoid_shear_reinf), h.reinf_angle);
  if (c.joints) {
    // Without a joint, surface, width and tension are dashed, whatever the record holds for them.
    // An unknown surface index leaves its cell blank and keeps the width of eleven characters.
    if (!h.joint) {
      std::fputs(" nein    ---       --   -- ", l);
    } else {
      static const char* const flaeche[] = {"  verzahnt ", "    rau    ", "   glatt   ", " sehr glatt"};
      std::fprintf(l, "  ja %s %5.1f%s", Text(h.joint_surface, flaeche, 4, "           "), h.joint_width,
                   Ja(h.tension_across_joint));
    }
  }
  if (!c.f2) return;
  // The effectiveness factor belongs to round stirrups, so it appears for circles and rings and is
  // dashed for other sections.
  if (r->section_kind == STBEM_KREIS || r->section_kind == STBEM_KREISRING) std::fprintf(l, " %6.2f", h.alpha_k);
  else std::fputs("    -- ", l);
  if (g.teff) std::fprintf(l, " %5.1f", h.torsion_wall);
  if (c.p == 33) {
    // A spacing of 0.001 or less means no base stirrups, and the diameter cell becomes eight
    // blanks. That equals the printed form: diameter text "10" and spacing 15 give "  10/15 ",
    // also eight characters.
    std::fprintf(l, " %6.2f", h.base_stirrup_area);
    // The library's last diameter, 0, is no bar.
    if (h.base_stirrup_spacing <= 0.001) std::fputs("        ", l);
    else if (h.base_stirrup_dia >= 0 && h.base_stirrup_dia < kLibraryBarDiameters - 1)
      std::fprintf(l, "  %2s/%-3.0f", Bar_Diameter_Text(h.base_stirrup_dia, 1), h.base_stirrup_spacing);
    else
      std::fprintf(l, "  %2s/%-3.0f", "??", h.base_stirrup_spacing);  // an index outside the diameters
  }
}

void Zeile(FILE* l, const Biegung& g, int member, const STBEM_DATA* r) {
  const Stbem_Check_Class& c = g.c;
  // Picks the record's Eurocode 2 options or its DIN 1045-1 options once. Everything after this
  // reads h; the record itself is needed further on just for the section kind.
  const Stbem_Haelfte h = Stbem_Half_Of(*r, g.ec2);
  std::fprintf(l, "%5d   %s", member, Stbem_Concrete_Cell(h.concrete, c.kind).c_str());
  // Reduced options mean an unreinforced member: one text replaces the steel and both minimum
  // reinforcement cells.
  if (h.reduced_options) {
    std::fputs("unbewehrt --    --  ", l);
  } else {
    std::fputs(Stbem_Steel_Cell(Long_Steel_Name(h.long_steel, c.kind, c.lattice)).c_str(), l);
    // min_reinf is a combined choice: 1 sets beams and columns, 2 beams alone, 3 columns alone. A
    // value of 3 therefore prints "nein" under M_T and "ja" under M_S; any value outside 1 to 3
    // prints "nein" twice.
    const char* mt = h.min_reinf == 1 || h.min_reinf == 2 ? "  ja  " : " nein ";
    const char* ms = h.min_reinf == 1 || h.min_reinf == 3 ? "  ja  " : " nein ";
    if (c.p == 104) std::fputs(mt, l);
    else if (c.p == 94 && !g.ec2) std::fprintf(l, "%s%s", ms, h.buckling ? "  ja  " : " nein ");
    else std::fprintf(l, "%s%s", mt, ms);
  }
  // Shear design off: the remaining columns are dashed and the row ends. Program 94 gets no dashes
  // because its heading has no shear columns.
  if (!h.shear) {
    if (c.p != 94) {
      std::fputs(" nein  ---   -- ", l);
      // The dash cells of the Eurocode 2 table have widths of their own, so Striche_Ab_P, made for
      // the DIN 1045-1 widths, is not used for it.
      if (!g.ec2) {
        Striche_Ab_P(l, g);
      } else {
        if (g.p_spalte) std::fputs("  -- ", l);
        if (c.joints) std::fputs("  --     ---     ---         ", l);
        if (c.f2) {
          std::fputs("    -- ", l);
          if (g.teff) std::fputs("  --- ", l);
        }
      }
    }
    std::fputs("\n", l);
    return;
  }
  const bool ohne = h.no_min_shear_reinf == 1;
  // For program 220 a rectangle without minimum shear reinforcement is labelled as a slab; other
  // sections with the same setting read "ohne".
  std::fputs(c.p == 220 && r->section_kind == STBEM_RECHTECK && ohne ? " Plat" : ohne ? " ohne" : "  mit", l);
  if (h.reduced_options) {
    std::fputs(" unbewehrt", l);
    if (!g.ec2 && c.f2) std::fputs("     ", l);
    std::fputs(" ", l);
    Striche_Ab_P(l, g);
  } else {
    Schub_Spalten(l, g, h, r);
  }
  std::fputs("\n", l);
}

}  // namespace

// Chooses the table family by check type and writes the heading first if the caller asks for it.
// Types 1 and 9 go to the DIN 1045 (7.88) layout, the rest share the Biegung description. A member
// not to be designed still gets a line, and since the heading comes before that test, such a
// member can also be the first of a table.
void Stbem_Bending_Table(FILE* list, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r) {
  if (c.type == 1 || c.type == 9) {
    if (head) Kopf_1045(list, c);
    if (r->design) Zeile_1045(list, member, r);
    else Stbem_Check_Not_Designed(list, member);
    return;
  }
  const Biegung g = Lage(c);
  if (head) {
    Kopf(list, g);
    if (c.p == 94) return;
  }
  if (!r->design) Stbem_Check_Not_Designed(list, member);
  else if (c.type != 51 && c.type != 59) Zeile(list, g, member, r);
}
