// Tables of the design properties of members (see stbem_tabellen.h).
#include <string>

#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_druck.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/design/stbem_tabellen.h"

namespace {

// The three printers; the member table comes in two versions.
enum Drucker { STAB_1, STAB_2, RUND };

// Which printers have a table open, and whether the section picture was
// shown above the open member table.
struct {
  // Indexed by Drucker. As a static object it starts zeroed, so no table is open at program start.
  // The two member table versions have separate open flags but share bild_gezeigt.
  int offen[3];
  int bild_gezeigt;
} tabellen;

// The unit lines end in "%%  " and the picture lines hold "%%FONT%%": they
// are printf formats written without arguments, so each "%%" is one "%".
void Format(FILE* list, const char* format) { std::fprintf(list, format, 0); }

// Writes the legend picture block ahead of the table. Program 94 gets the block without a picture
// file. The shown flag is set in either case, and Drucke reads it to keep the round table from
// repeating the picture.
void Bild(FILE* list, int p) {
  std::fputs("#SHOWGRAFIC\n0 1 0\n Erläuterung zu den Bemessungseigenschaften\n0 0 0\n-1\n0 18.0 3.3 0\n", list);
  if (p == 105 || p == 242) Format(list, "27 0.2 0.4 %%FONT%%\\BEAM_BEM.OCM\n");
  else if (p != 94) Format(list, "27 0.2 0.4 %%FONT%%\\BEAM_BEM_P.OCM\n");
  std::fputs("0\n", list);
  tabellen.bild_gezeigt = 1;
}

const char ZS[] =
    " ╬HErläuterungen╬r: Spalte ╬H(S)╬r = Symmetriebedingung der Bewehrungsanordnung: Z = Zugbewehrung, S = "
    "symmetrisch (oben = unten)\n";
const char CN[] =
    " ╬HErläuterungen╬r: Spalte ╬H(S)╬r = Symmetriebedingung der Bewehrungsanordnung: C = vollsymmetrisch, N = "
    "symmetrisch um die n-Achse,\n";
const char MO[] = " M = symmetrisch um die m-Achse,  O = unsymmetrisch.";
// Starts with two blanks because it continues the line begun by MO. Where it opens a line itself,
// Titel prints it from BEFF + 1 and so drops one of them.
const char BEFF[] = "  Die mitwirkende Breite ist nur bei Unter-/Überzügen relevant (b╬\\eff╬r ‗ b╬\\Steg╬r).";
const char MAX[] = " max %s = maximaler (rechnerischer) Bewehrungsgrad\n";

// Count line, title and explanations (legend on) or "1 0 0" and the title.
void Titel(FILE* list, Drucker d, int p) {
  const char* titel = d == RUND ? " Bemessungseigenschaften der Rundstäbe"
                      : p == 94 ? " Aufbau der Stahlbetonstützen"
                                : " Bemessungseigenschaften der Stäbe";
  // With the legend off the announced count is 0 and nothing but the title may follow; an
  // explanation line written here would be read as part of the table.
  if (!Stbem_Print_Legend()) {
    std::fprintf(list, "1 0 0\n%s\n", titel);
    return;
  }
  const char* rho = d != RUND && p == 94 ? "╦" : "ã";
  // n counts the blank line after the title too. Program 105 has 4: the blank line, the first
  // symmetry line, the second one with the effective width text, and the maximum ratio. Programs
  // 103 and 104 have 3, because there the effective width text and the maximum ratio share a line.
  const int n = d == RUND ? 3 : p == 94 ? 2 : p == 105 ? 4 : 3;
  std::fprintf(list, "1 0 %d\n%s\n \n", n, titel);
  if (d == RUND) {
    std::fputs(
        " ╬HErläuterungen╬r: Spalte ╬H(S)╬r = Symmetriebedingung der Bewehrungsanordnung: Z = Zugbewehrung, S = "
        "symmetrisch (außen = innen),\n",
        list);
    std::fputs(" Wendelbewehrung (nur DIN 1045 (7.88)): sk = Knicklänge der Stütze. ", list);
  } else if (p == 94) {
    std::fputs(" ╬HErläuterungen╬r:", list);
  } else if (p == 105 || p == 242) {
    std::fputs(CN, list);
    std::fputs(MO, list);
    if (p == 105) std::fprintf(list, "%s\n", BEFF);
  } else {
    std::fputs(ZS, list);
    if (p != 220) std::fprintf(list, "%s ", BEFF + 1);
  }
  if (p == 242 && d != RUND) std::fputs(" ", list);
  // MAX is a format string and takes the ratio symbol chosen above, so it must go through fprintf
  // with that argument.
  std::fprintf(list, MAX, rho);
}

// The last number in spalten is the number of positions in stops, for instance 5 for the five
// stops of the round table. zeilen are printf formats in which a percent sign is doubled, so they
// have to be printed through Format.
struct Kopf {
  const char* spalten;
  const char* stops;
  const char* zeilen[3];
};

// Whether the stirrup column applies.
bool Buegel(Drucker d, int p) {
  // Heading and row both ask this function, which keeps the extra column consistent between them.
  // The setting must therefore not change while a table is open. For programs 94 and 103 the
  // member tables never show the column.
  if (!Stbem_Settings().stirrup_input) return false;
  return d == RUND || p == 104 || p == 105 || p == 220 || p == 242;
}

// Returns pointers to string literals, so the result can be copied and kept freely. The column
// widths in these lines are matched by hand to the formats in Zeile_94, Zeile_Stab and Zeile_Rund;
// a change on one side needs the same change on the other.
Kopf Kopf_Von(Drucker d, int p) {
  if (d == RUND)
    return {"2 1 -1 -1 5",
            "6.3 21.3 38.0 42.0 73.0",
            {" Stab   Achsabstände   Grundbewehrung   S   Parameter der Wendelbewehrung  max ╦",
             "        außen  innen    außen  innen           dw    dsw     sw     sk          ",
             "         cm     cm       cm²    cm²     -      cm     mm     cm      m       %%  "}};
  const bool v2 = d == STAB_2;
  switch (p) {
    case 94:
      if (v2)
        return {"2 1 -1 -1 4",
                "5.5 35.5 43.5 61.5",
                {"   Nr.  Quer-   Breite/ Dicke  Höhe   Rand-   Grund-   max ╦",
                 "       schnitt  Durchm.              abstand bewehrung      ",
                 "                  cm     cm     m      cm       cm╬/2╬r      %%  "}};
      return {"2 1 -1 -1 3",
              "5.5 28.5 53.5",
              {"   Nr.  Quer-   Breite/ Dicke  Rand-   Grund-   max ╦",
               "       schnitt  Durchm.       abstand bewehrung      ",
               "                  cm     cm     cm       cm╬/2╬r      %%  "}};
    case 220:
      return {"2 1 -1 -1 6",
              "6.3 21.3 38.0 41.3 56.0 63.0",
              {" Stab   Achsabstände   Grundbewehrung   S   max ╦",
               "        oben   unten    oben   unten             ",
               "         cm     cm       cm²     cm²    -     %%  "}};
    case 105:
      return {"2 1 -1 -1 6",
              "6.3 31.3 56.0 59.3 74.0 81.0",
              {" Stab          Achsabstände          Grundbewehrung       S   mitw. Breite  max ╦",
               "        oben unten links rechts   (1)   (2)   (3)   (4)      Anfang  Ende        ",
               "         cm    cm    cm    cm     cm²   cm²   cm²   cm²   -     cm     cm     %%  "}};
    case 242:
      return {"2 1 -1 -1 5",
              v2 ? "6.3 31.3 56.0 59.3 67.0" : "6.3 31.3 56.0 59.3 67.",
              {" Stab          Achsabstände          Grundbewehrung       S   max ╦",
               "        oben unten links rechts   (1)   (2)   (3)   (4)            ",
               "         cm    cm    cm    cm     cm²   cm²   cm²   cm²   -     %%  "}};
    default:  // 103 and 104
      return {"2 1 -1 -1 6",
              "6.3 21.3 38.0 41.3 56.0 63.0",
              {" Stab   Achsabstände   Grundbewehrung   S   mitw. Breite  max ╦",
               "        oben   unten    oben   unten        Anfang  Ende       ",
               v2 ? "         cm     cm       cm╬/2╬r    cm╬/2╬r     -     cm     cm     %%  "
                  : "         cm     cm       cm²    cm²     -     cm     cm     %%  "}};
  }
}

void Tabellenkopf(FILE* list, Drucker d, int p) {
  std::fputs("#SHOWTABLE\n", list);
  Titel(list, d, p);
  const Kopf k = Kopf_Von(d, p);
  std::fprintf(list, "%s\n%s\n", k.spalten, k.stops);
  const bool buegel = Buegel(d, p);
  // Appended after the fixed heading lines. These texts are nine characters wide, the same as the
  // "   %6.2f" that Drucke adds to the end of a row.
  static const char* const zusatz[3] = {"  Grundb.", "   Bügel ", "   cm²/m "};
  for (int i = 0; i < 3; ++i) {
    Format(list, k.zeilen[i]);
    if (buegel) std::fputs(zusatz[i], list);
    std::fputs("\n", list);
  }
}

// The arrangement comes from the record and may lie outside the texts of the current program; it
// is then shown as a question mark instead of reading past the table.
const char* Zeichen(int wert, const char* const* texte, int n, const char* sonst) {
  return wert >= 0 && wert < n ? texte[wert] : sonst;
}

// Chooses by the kind handed in by the caller, not by the kind in the record. A circle has no
// thickness and gets a dash there. Other kinds show dashes for shape and sizes, with one more for
// the height column of the second version.
void Zeile_94(FILE* list, int member, int kind, const STBEM_DATA* r, bool v2, double r1, double r2, double r3) {
  std::fprintf(list, " %4d  ", member);
  if (kind == STBEM_RECHTECK) {
    std::fprintf(list, "%-9s%5.1f%7.1f", "Rechteck", r1, r2);
    if (v2) std::fprintf(list, "%7.3f", r3);
  } else if (kind == STBEM_KREIS) {
    std::fprintf(list, "%-9s%5.1f    -- ", "Kreis", r1);
    if (v2) std::fprintf(list, "%7.3f", r3);
  } else {
    std::fputs(v2 ? "    --      --     --     --  " : "    --      --     --  ", list);
  }
  std::fprintf(list, "  %5.1f    %6.2f %6.1f", r->axis_dist_o, r->base_reinf_ol, r->max_reinf_ratio);
}

// Effective widths of the flanged kinds, dashes for the others.
void Breiten(FILE* list, const STBEM_DATA* r, double anfang, double ende) {
  // The two numbers and the dashes are both 14 characters wide, so the maximum ratio behind them
  // stays in its column.
  if (r->section_kind == STBEM_PLATTENBALKEN || r->section_kind == STBEM_UEBERZUG)
    std::fprintf(list, "%7.1f%7.1f", anfang, ende);
  else
    std::fputs("   --     --  ", list);
}

void Zeile_Stab(FILE* list, Drucker d, int p, int member, int kind, const STBEM_DATA* r, double r1, double r2,
                double r3) {
  if (p == 94) {
    Zeile_94(list, member, kind, r, d == STAB_2, r1, r2, r3);
  } else if (p == 105 || p == 242) {
    static const char* const s[] = {"  C ", "  N ", "  M ", "  O "};
    std::fprintf(list, " %5d %5.1f %5.1f %5.1f %5.1f ", member, r->axis_dist_o, r->axis_dist_u, r->axis_dist_l,
                 r->axis_dist_r);
    // Both formats fill 25 characters with ordinary values. The second version's has no fixed
    // blank before the numbers, so 123.45 still fits its six places, while in the first version it
    // would push the row one character to the right.
    std::fprintf(list, d == STAB_2 ? "%6.2f%6.2f%6.2f%6.2f " : " %5.2f %5.2f %5.2f %5.2f ", r->base_reinf_ul,
                 r->base_reinf_ur, r->base_reinf_or, r->base_reinf_ol);
    std::fputs(Zeichen(r->arrangement, s, 4, "  ? "), list);
    // Program 105 takes the widths from the record: the start value and start plus change, so 120
    // with a change of 30 prints 120.0 and 150.0. The caller's two reals are not used here, unlike
    // in the branch below.
    if (p == 105) Breiten(list, r, r->beff, r->beff + r->beff_delta);
    std::fprintf(list, "%6.1f", r->max_reinf_ratio);
  } else {
    // These programs know two arrangements, 0 for S and 1 for Z. The values 2 and 3, valid for
    // programs 105 and 242, appear as a question mark.
    static const char* const s[] = {"  S ", "  Z "};
    std::fprintf(list, " %5d %5.1f  %5.1f    %6.2f  %6.2f ", member, r->axis_dist_o, r->axis_dist_u,
                 r->base_reinf_or, r->base_reinf_ur);
    std::fputs(Zeichen(r->arrangement, s, 2, "  ? "), list);
    if (p != 220) Breiten(list, r, r1, r2);
    std::fprintf(list, "%6.1f", r->max_reinf_ratio);
  }
}

void Zeile_Rund(FILE* list, int member, const STBEM_DATA* r) {
  static const char* const s[] = {"  S   ", "  Z   "};
  std::fprintf(list, " %5d %5.1f ", member, r->axis_dist_o);
  // Only a ring has an inner face. For other sections the inner distance and inner reinforcement
  // are dashed.
  if (r->section_kind == STBEM_KREISRING)
    std::fprintf(list, " %5.1f    %5.2f  %5.2f   ", r->axis_dist_u, r->base_reinf_or, r->base_reinf_ur);
  else
    std::fprintf(list, "   --     %5.2f    --    ", r->base_reinf_or);
  std::fputs(Zeichen(r->arrangement, s, 2, "  ?   "), list);
  // Spiral values are shown for a full circle with the spiral switched on. A ring gets dashes even
  // if its record has the spiral set.
  if (r->section_kind == STBEM_KREIS && r->spiral)
    std::fprintf(list, "%6.1f %6.1f %6.1f %6.1f", r->spiral_dw, r->spiral_dsw, r->spiral_sw, r->column_sk);
  else
    std::fputs("   --     --     --     -- ", list);
  std::fprintf(list, "  %6.1f", r->max_reinf_ratio);
}

// The common path of the three printers: leave for programs without this table, close on a null
// record, skip members not to be designed, open the table if needed, then write one row. The
// Drucker value selects the open flag, heading and row layout.
void Drucke(Drucker d, FILE* list, int member, int kind, int picture, STBEM_DATA* r, double r1, double r2,
            double r3) {
  const int p = Stbem_Program(false);
  const bool rund = d == RUND;
  // This comes before the close branch, so under an unsupported program a close call neither
  // writes anything nor changes a flag. Program 94 has member tables but no round table.
  if (!Stbem_Program_One_Of(p, {103, 104, 105, 220, 242}) && (rund || p != 94)) return;
  if (!r) {
    // The end mark is written only for an open table, so closing twice or closing an unused table
    // leaves the list unchanged.
    if (tabellen.offen[d]) std::fputs(STBEM_TABELLE_ZU, list);
    if (!rund && member) tabellen.bild_gezeigt = 0;
    tabellen.offen[d] = 0;
    return;
  }
  // Placed before the table is opened: if no member is to be designed, no empty heading appears
  // and the later close call writes nothing.
  if (!r->design) return;
  if (!tabellen.offen[d]) {
    // The member tables show the picture each time they open with it requested. The round table
    // leaves it out if it has already been shown.
    if (picture && !(rund && tabellen.bild_gezeigt)) Bild(list, p);
    Tabellenkopf(list, d, p);
    tabellen.offen[d] = 1;
  }
  // A negative kind in the record means not yet set and is replaced by the caller's. The change
  // stays in the caller's record and must come before the row functions, which read the kind from
  // there.
  if (r->section_kind < 0) r->section_kind = kind;
  if (rund) Zeile_Rund(list, member, r);
  else Zeile_Stab(list, d, p, member, kind, r, r1, r2, r3);
  if (Buegel(d, p)) std::fprintf(list, "   %6.2f", r->base_stirrups);
  std::fputs("\n", list);
}

}  // namespace

void Print_Stbem_Member_Table(FILE* list, int member, int kind, int picture, STBEM_DATA* record, double real1,
                              double real2) {
  // The first version has no height column, so the 0.0 passed as height is never printed.
  Drucke(STAB_1, list, member, kind, picture, record, real1, real2, 0.0);
}

void Print_Stbem_Member_Table_2(FILE* list, int member, int kind, int picture, STBEM_DATA* record, double real1,
                                double real2, double real3) {
  Drucke(STAB_2, list, member, kind, picture, record, real1, real2, real3);
}

void Print_Stbem_Round_Member_Table(FILE* list, int member, int kind, int picture, STBEM_DATA* record) {
  // The round row takes its values from the record alone, so the three reals are placeholders.
  Drucke(RUND, list, member, kind, picture, record, 0.0, 0.0, 0.0);
}
