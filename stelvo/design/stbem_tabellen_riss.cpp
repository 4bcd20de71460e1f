// Crack-width tables of the check table (check types 2, 32, 42, 52) in
// their two layouts: the first takes the crack width from the code's table
// by the member's choice, the second prints the member's own width and the
// bond condition.
#include <string>

#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_haelfte.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/design/stbem_tabellen_pruefung.h"

namespace {

// Holds the class by reference, so it must not outlive the call it was built for.
struct Riss {
  const Stbem_Check_Class& c;
  bool erste;    // first layout
  bool vier;     // four reinforcement layers (242, 105, 33)
  bool kriech;   // the creep line applies
  const char* w; // index of the crack width symbol
};

// A variant of 1 selects the first layout and any other value the second. Type 2 never gets the
// creep line. The index is padded to three characters so that "k" and "cal" leave the heading
// equally wide.
Riss Lage(const Stbem_Check_Class& c) {
  return {c, c.variant == 1, Stbem_Program_One_Of(c.p, {242, 105, 33}), c.cs && c.type != 2,
          c.type == 2 ? "cal" : "k  "};
}

// Has neither full stop nor newline, as the callers may append the kind of load to it; the two
// texts below are complete lines.
const char ERSTRISS[] = " Erstrissbildung aus Biege- oder zentrischem Zwang (Zugzwang)";
const char MINDESTZUG[] = " Mindestzugbewehrung des Betons nur berücksichtigen, wenn k╬\\zt╬r ‗ 1\n";
const char ABKUERZUNG[] =
    " Abkürzungen für Stahllagen: ol = oben links, or = oben rechts, ul = unten links, ur = unten rechts;  "
    "Kreis(ring): ol = außen\n";

// Types other than 32 and 42 show question marks for the code. n is written as given, so the
// caller has to count the lines.
void Titel_94(FILE* l, const Riss& g, int n) {
  std::fprintf(l, "1 0 %d\n Nachweisoptionen der Stahlbetonstützen nach %s (Rissnachweis)\n \n", n,
               g.c.type == 42 ? "EC 2" : g.c.type == 32 ? "DIN 1045-1" : "???");
}

void Kriech(FILE* l, const Riss& g) {
  if (g.kriech) std::fprintf(l, "%s\n", STBEM_CREEP_LINE_PHI);
}

// Explanations of the first layout. Each optional line has its condition both here and in the
// count n, and the two must be changed together.
void Erlaeuterung_1(FILE* l, const Riss& g) {
  const Stbem_Check_Class& c = g.c;
  // For the programs with a title, n + 1 + f2 counts the lines after it. Program 242 in family 2,
  // type 42 with creep, has n = 4 + 1 + 1 = 6 and so 8 lines: blank, heading, first cracking, time
  // factor, minimum tension, material, creep and abbreviations. Below family 2 program 242 lacks
  // the first-cracking line, hence the 3.
  const int n = (c.p == 242 && !c.f2 ? 3 : 4) + g.vier + g.kriech;
  if (c.p == 94) Titel_94(l, g, n - 2);
  else Stbem_Check_Title(l, c, " 0 0 %d\n", n + 1, " 0 1 %d\n", n + 1 + c.f2);
  // Types 2 and 32 name the table the width comes from. The others get the bare heading, as their
  // width is the member's own in this layout too.
  if (c.type == 2)
    std::fputs(" ╬HErläuterungen╬r: w╬\\cal╬r aus Tabelle 10, DIN 1045 oder aus Tabelle 17.6-1, Heft 400, DAfStb\n",
               l);
  else if (c.type == 32)
    std::fprintf(l,
                 " ╬HErläuterungen╬r: w╬\\k  ╬r aus Tabelle %s oder aus 'DIN 1045-1 Kommentierte Kurzfassung, "
                 "Fraunhofer/Beuth'\n",
                 c.fb ? "4.118, DIN-Fb 102" : "19 bzw. 18, DIN 1045-1");
  else
    std::fputs(" ╬HErläuterungen╬r:\n", l);
  if (c.ext_crack) {
    std::fputs(ERSTRISS, l);
    // The addition continues the sentence begun above; the full stop and newline below end it in
    // both cases.
    if (c.type == 32 || c.type == 52)
      std::fputs(" bei direkter (selbst induzierter) oder indirekter (außerhalb induzierter) Belastung", l);
    std::fputs(".\n", l);
  }
  // Program 94 has no time factor columns, so these explanations and the material reference are
  // left out.
  if (c.p == 94) {
    Kriech(l, g);
    return;
  }
  std::fputs(" Faktor zur Erfassung des Betrachtungszeitpunkts (k╬\\zt╬r für den Anteil aus Zwang, k╬\\zt0╬r für den "
             "Anteil aus Last)\n",
             l);
  if (c.f2) std::fputs(MINDESTZUG, l);
  // The explicit std::string in the last branch makes the + a string concatenation; two plain
  // literals could not be added.
  std::string nachweis = c.type == 42   ? "'EC 2 Bemessung'"
                         : c.type == 52 ? "'ÖN B 4700 Bemessung'"
                                        : std::string("'DIN") + (c.fb ? "-Fb 102" : c.type == 32 ? " 1045-1" : " 1045") +
                                              " Bemessung'";
  std::fprintf(l, " Beton-, Stahlgüte der Längsbewehrung siehe Nachweis %s\n", nachweis.c_str());
  Kriech(l, g);
  if (g.vier) std::fputs(ABKUERZUNG, l);
}

// Explanations of the second layout. Here the first-cracking text shares the line of the heading,
// so the base count is one lower than in the first layout.
void Erlaeuterung_2(FILE* l, const Riss& g) {
  const Stbem_Check_Class& c = g.c;
  // Program 104 in family 2, type 32 without creep, has m = 3 and passes 3 + 1 + 1 = 5: blank,
  // heading, time factor, minimum tension and material. Program 242 below family 2 takes the short
  // text further down, one line instead of two, and starts from 2.
  const int m = (c.p == 242 && !c.f2 ? 2 : 3) + g.vier + g.kriech;
  const char* zwang = " bei direkter (selbst induz.) oder indirekter (außerhalb induz.) Belastung";
  if (c.p == 94) {
    Titel_94(l, g, m - 1);
    std::fputs(" ╬HErläuterungen╬r:", l);
    if (c.ext_crack) std::fprintf(l, "%s%s.", ERSTRISS, zwang);
    std::fputs("\n", l);
    Kriech(l, g);
    return;
  }
  Stbem_Check_Title(l, c, " 0 0 %d\n", m + 1, " 0 1 %d\n", m + 1 + c.f2);
  std::fputs(" ╬HErläuterungen╬r:", l);
  // The long format contains a newline of its own and writes two lines, the short one writes one;
  // m allows for this.
  if (c.ext_crack)
    std::fprintf(l,
                 "%s%s.\n Faktor zur Erfassung des Betrachtungszeitpunkts k╬\\zt╬r (Risse aus Zwang und Last: "
                 "k╬\\zt╬r für den Anteil aus Zwang, k╬\\zt0╬r für den Anteil aus Last)\n",
                 ERSTRISS, zwang);
  else
    std::fputs(" Faktor zur Erfassung des Betrachtungszeitpunkts k╬\\zt╬r\n", l);
  if (c.f2) std::fputs(MINDESTZUG, l);
  // Type 2 refers to the DIN 1045 design check, the other types to the material table.
  std::fprintf(l, "%s\n", c.type == 2 ? STBEM_MATERIAL_M3 : STBEM_MATERIAL_M2);
  Kriech(l, g);
  if (g.vier) std::fputs(ABKUERZUNG, l);
}

// Heading pieces; the second line takes the crack width symbol's index.
const char H1_VOLL[] =
    " Stab  î der rissvert.  Rissbreite  Risse       Zeit-         Erstriss-    Mindest-    langsam   Dauer der ";
const char H2_VOLL[] =
    "       Längsbew. in mm     w╬\\%s╬r      aus      faktoren         bildung       zug-    erhärtender   Last-   ";
const char H1_VOLL_V[] =
    " Stab  î der rissvert.  Verbund-  Rissbreite  Risse       Zeit-         Erstriss-    Mindest-    langsam   "
    "Dauer der ";
const char H2_VOLL_V[] =
    "       Längsbew. in mm   eigen-      w╬\\%s╬r      aus      faktoren         bildung       zug-    erhärtender   "
    "Last-   ";
const char L3_VIER[] =
    "        ol  or  ul  ur   in mm      Last     k╬\\zt╬r    k╬\\zt0╬r        aus       festigkeit    Beton    "
    "einwirkung";
const char L3_ZWEI[] =
    "         oben   unten    in mm      Last     k╬\\zt╬r    k╬\\zt0╬r        aus       festigkeit    Beton    "
    "einwirkung";

// b is a printf format and needs exactly one %s for the symbol's index; a percent sign in it would
// have to be doubled. a and c are written as plain text.
void Zeilen(FILE* l, const Riss& g, const char* a, const char* b, const char* c) {
  std::fputs(a, l);
  std::fputs("\n", l);
  std::fprintf(l, b, g.w);
  std::fprintf(l, "\n%s\n", c);
}

// Writes the layout line and three heading lines for the first layout. The choice must agree with
// the fields Zeile writes, which depend on the same program, family and type.
void Spalten_1(FILE* l, const Riss& g) {
  const Stbem_Check_Class& c = g.c;
  if (c.p == 94) {
    std::fputs(" 3 0 -1 -1 2\n 5.5 22.5\n", l);
    Zeilen(l, g, "   Nr. î der rissvert.    Rissbreite  Risse     Erstriss-",
           "       Längsbew. in mm     w╬\\%s╬r      aus       bildung ",
           "        horiz.   vert.   in mm      Last        aus    ");
    return;
  }
  std::fputs(" 3 0 -1 -1 2\n 5.4 22.5\n", l);
  if (c.p == 33 && c.type == 2)
    Zeilen(l, g, " Stab  î der rissvert.  Rissbreite  Risse       Zeit-         Erstriss-    Mindest- ",
           "       Längsbew. in mm     w╬\\%s╬r      aus      faktoren         bildung       zug-   ",
           "        ol  or  ul  ur   in mm      Last     k╬\\zt╬r    k╬\\zt0╬r        aus       festigkeit");
  else if (c.p == 33 || (c.f2 && c.ext_crack))
    Zeilen(l, g, H1_VOLL, H2_VOLL, g.vier ? L3_VIER : L3_ZWEI);
  else if (!c.f2)
    Zeilen(l, g, " Stab  î der rissvert.  Rissbreite  Risse       Zeit-         Erstriss-   ",
           "       Längsbew. in mm     w╬\\%s╬r      aus      faktoren         bildung    ",
           g.vier ? "        ol  or  ul  ur   in mm      Last     k╬\\zt╬r    k╬\\zt0╬r        aus        "
                  : "         oben   unten    in mm      Last     k╬\\zt╬r    k╬\\zt0╬r        aus        ");
  else
    Zeilen(l, g, " Stab  î der rissvert.  Rissbreite      Zeit-    ",
           "       Längsbew. in mm     w╬\\%s╬r       faktoren    ",
           g.vier ? "        ol  or  ul  ur   in mm       k╬\\zt╬r    k╬\\zt0╬r "
                  : "         oben   unten    in mm       k╬\\zt╬r    k╬\\zt0╬r ");
}

// Headings of the second layout, in which the bond column stands between the bar diameters and the
// crack width.
void Spalten_2(FILE* l, const Riss& g) {
  const Stbem_Check_Class& c = g.c;
  if (c.p == 94) {
    std::fputs(" 3 0 -1 -1 2\n 5.5 16.5\n", l);
    Zeilen(l, g, "   Nr.    î der   Verbund-  Rissbreite  Risse     Erstriss-",
           "        Längsbew.  eigen-      w╬\\%s╬r      aus       bildung ",
           "         in mm     schaft    in mm      Last       aus    ");
    return;
  }
  // Program 33 also has four layers but is served by its own branch below, so it is missing here
  // although g.vier includes it.
  const bool vier_lagen = c.p == 242 || c.p == 105;
  if (c.p == 33) {
    std::fputs(" 3 0 -1 -1 2\n 5.4 22.5\n", l);
    if (c.type == 2)
      Zeilen(l, g,
             " Stab  î der rissvert.  Verbund-  Rissbreite  Risse       Zeit-         Erstriss-    Mindest- ",
             "       Längsbew. in mm   eigen-      w╬\\%s╬r      aus      faktoren         bildung       zug-   ",
             "        ol  or  ul  ur   schaft    in mm      Last     k╬\\zt╬r    k╬\\zt0╬r        aus       "
             "festigkeit");
    else
      Zeilen(l, g, H1_VOLL, H2_VOLL, L3_VIER);
  } else if (c.fb) {
    std::fputs(" 3 0 -1 -1 2\n 5.4 22.5\n", l);
    Zeilen(l, g, " Stab  î der rissvert.  Verbund-  Rissbreite  Risse       Zeit-         Erstriss-   ",
           "       Längsbew. in mm   eigen-      w╬\\%s╬r      aus      faktoren         bildung    ",
           c.p0 == 115 ? "        ol  or  ul  ur   schaft    in mm      Last     k╬\\zt╬r    k╬\\zt0╬r        aus       "
                       : "         oben   unten    schaft    in mm      Last     k╬\\zt╬r    k╬\\zt0╬r        aus       ");
  } else if (c.ext_crack) {
    std::fputs(" 3 0 -1 -1 2 0 0 0 0 0 0 0 2\n 5.4 22.5\n", l);
    Zeilen(l, g, H1_VOLL_V, H2_VOLL_V,
           vier_lagen ? "        ol  or  ul  ur   schaft    in mm      Last     k╬\\zt╬r    k╬\\zt0╬r        aus       "
                        "festigkeit    Beton    einwirkung"
                      : "         oben   unten    schaft    in mm      Last     k╬\\zt╬r    k╬\\zt0╬r        aus       "
                        "festigkeit    Beton    einwirkung");
  } else {
    // Reached by program 242 below family 2, whose rows end after the time factors; the columns
    // for load, first cracking and the rest are therefore absent.
    std::fputs(" 3 0 -1 -1 2\n 5.4 22.5\n", l);
    Zeilen(l, g, " Stab  î der rissvert.  Verbund-  Rissbreite      Zeit-    ",
           "       Längsbew. in mm   eigen-      w╬\\%s╬r       faktoren    ",
           vier_lagen ? "        ol  or  ul  ur   schaft    in mm       k╬\\zt╬r    k╬\\zt0╬r"
                      : "         oben   unten    schaft    in mm       k╬\\zt╬r    k╬\\zt0╬r");
  }
}

// The crack options of the check type's family.
struct Optionen {
  // One shape for the option sets of all crack types, so the row code need not know which fields
  // of the record they came from. an tells whether the check is on; ds holds the diameters in the
  // order top left, top right, bottom left, bottom right.
  int an, verbund, last, zwang, zone, min_zug, langsam, kurz;
  double ds[4], breite, kzt, kzt0;
};

// Type 2 reads the d88 fields, the other types the record's set for their code. The crack width is
// the member's own unless the first layout derives it from a table choice.
Optionen Optionen_Von(const STBEM_DATA* r, int type, bool erste) {
  if (type == 2) {
    double w = r->d88_crack_width;
    // Row 0 gives 0.40, row 4 gives 0.20 and row 5 gives 0.15; any other value, an unknown one
    // included, falls to 0.25.
    if (erste) w = r->d88_env_row == 0 ? 0.40 : r->d88_env_row == 4 ? 0.20 : r->d88_env_row == 5 ? 0.15 : 0.25;
    // Type 2 has no zone, minimum tension, hardening or duration option, so these are 0, and the
    // load factor is fixed at 1.0. d88_req_reinf_rules fills the yes/no column for cracks from
    // load.
    return {r->d88_crack, r->d88_bond, r->d88_req_reinf_rules, r->d88_restraint_kind, 0, 0, 0, 0,
            {r->d88_ds_1, r->d88_ds_2, r->d88_ds_3, r->d88_ds_4}, w, r->d88_kzt, 1.0};
  }
  // Type 32 reads the DIN set, and every other type that gets here the EC2 set.
  const Stbem_Haelfte h = Stbem_Half_Of(*r, type != 32);
  double w = h.crack_width;
  const int k = r->d1_crack_class;
  // Class 0 gives 0.4, 3 gives 0.2, 4 gives 0.15, 5 gives 0.1 and the rest 0.3, so class 2 prints
  // 0.30. A negative class means no choice and keeps the member's own width, as type 42 does in
  // both layouts.
  if (type == 32 && erste && k >= 0) w = k == 0 ? 0.4 : k == 3 ? 0.2 : k == 4 ? 0.15 : k == 5 ? 0.1 : 0.3;
  return {h.crack, h.bond, h.crack_from_load, h.restraint_kind, h.restraint_zone, h.keep_min_tensile,
          h.slow_hardening, h.short_term, {h.ds_1, h.ds_2, h.ds_3, h.ds_4}, w, h.kzt, h.kzt0};
}

void Zeitfaktoren(FILE* l, const Optionen& o) { std::fprintf(l, "    %4.2f    %4.2f", o.kzt, o.kzt0); }

// The two texts of each pair have equal length (7, 13 and 11 characters), so the columns do not
// move with the answer.
void Neue_Spalten(FILE* l, const Optionen& o) {
  std::fputs(o.min_zug ? "  ja   " : " nein  ", l);
  std::fputs(o.langsam ? "       ja    " : "      nein   ", l);
  std::fputs(o.kurz ? "kurzfristig" : "langfristig", l);
}

// Writes the first-cracking column and, where they exist, the family 2 columns after it. Each path
// fills 20 characters for the restraint, for instance 12 for " zentr.Zwang" plus 8 for "(direkt)",
// so what follows lines up.
void Zwang(FILE* l, const Riss& g, const Optionen& o) {
  const Stbem_Check_Class& c = g.c;
  const bool neu = c.f2 && c.p != 94;
  // Only centric (1) and bending restraint (2) have a zone. Kind 3 prints dashes, and a value
  // outside 1 to 3 prints question marks instead of reading past the array.
  const bool bz = o.zwang == 1 || o.zwang == 2;
  const char* zone = o.zone == 0 ? "(direkt)" : "(indir.)";
  if (c.type == 2) {
    static const char* const t[] = {"    zentr.Zwang     ", "     Biegezwang     ", "        ---         "};
    std::fputs(o.zwang >= 1 && o.zwang <= 3 ? t[o.zwang - 1] : "        ???         ", l);
    // Type 2 has no such options, so a fixed "nein" fills both columns and no duration is written.
    if (neu) std::fputs("    nein        nein  ", l);
  } else if (c.type == 32) {
    static const char* const t[] = {" zentr.Zwang", "  Biegezwang", "        ---         "};
    std::fputs(o.zwang >= 1 && o.zwang <= 3 ? t[o.zwang - 1] : "        ???         ", l);
    if (bz) std::fputs(zone, l);
    if (neu) Neue_Spalten(l, o);
  } else {
    static const char* const t[] = {" zentr.Zwang", "  Biegezwang", "    ---     "};
    // The first layout never shows the zone for these types. Four blanks on each side then replace
    // its 8 characters and centre the text.
    const bool leer = g.erste || !bz;
    if (leer) std::fputs("    ", l);
    std::fputs(o.zwang >= 1 && o.zwang <= 3 ? t[o.zwang - 1] : "    ???     ", l);
    std::fputs(leer ? "    " : zone, l);
    if (neu) Neue_Spalten(l, o);
  }
}

// One row, with its fields in heading order: member, diameters, bond, crack width, then the crack
// options.
void Zeile(FILE* l, const Riss& g, int member, const STBEM_DATA* r) {
  const Stbem_Check_Class& c = g.c;
  const Optionen o = Optionen_Von(r, c.type, g.erste);
  // Type 52 ends here whatever the member's options are, so it never reaches the value columns.
  if (!r->design || !o.an || c.type == 52) {
    if (c.p == 94) std::fputs("                    ", l);
    Stbem_Check_Not_Designed(l, member);
    return;
  }
  // Program 94 shows one diameter, the programs with four layers all four, the others the left bar
  // of top and bottom: from 14, 16, 20, 25 they print 14 and 20.
  if (c.p == 94) std::fprintf(l, "%5d    %3.0f    ", member, o.ds[0]);
  else if (g.vier) std::fprintf(l, "%5d  %3.0f %3.0f %3.0f %3.0f", member, o.ds[0], o.ds[1], o.ds[2], o.ds[3]);
  else std::fprintf(l, "%5d    %3.0f     %3.0f  ", member, o.ds[0], o.ds[2]);
  // The bond column belongs to the second layout; 0 means good bond and any other value poor. Both
  // texts are ten characters wide.
  if (!g.erste) std::fputs(o.verbund == 0 ? "     gut  " : "  schlecht", l);
  std::fprintf(l, "    %4.2f  ", o.breite);
  // Without the extended options the row keeps just the time factors after the crack width.
  if (c.ext_crack) {
    std::fputs(o.last ? "     ja " : "    nein", l);
    if (c.p != 94) Zeitfaktoren(l, o);
    Zwang(l, g, o);
  } else if (c.p != 94) {
    Zeitfaktoren(l, o);
  }
  std::fputs("\n", l);
}

}  // namespace

// Writes the head when asked, with explanations only if the legend is on but column headings in
// any case, and then the member's row.
void Stbem_Crack_Table(FILE* list, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r) {
  const Riss g = Lage(c);
  if (head) {
    if (Stbem_Check_Head(list, c, g.erste ? "0 0 0\n" : " 0 0 0\n")) {
      if (g.erste) Erlaeuterung_1(list, g);
      else Erlaeuterung_2(list, g);
    }
    if (g.erste) Spalten_1(list, g);
    else Spalten_2(list, g);
    // For program 94 the call that opens the table writes the head alone; the row of a member
    // comes from a call with head unset.
    if (c.p == 94) return;
  }
  Zeile(list, g, member, r);
}
