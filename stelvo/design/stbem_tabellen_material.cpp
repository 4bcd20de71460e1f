// Member material tables and the check counters behind their gate (see
// stbem_tabellen.h).
#include <initializer_list>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/numfmt/numfmt.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_druck.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_haelfte.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/design/stbem_tabellen.h"
#include "stelvo/design/stbem_tabellen_texte.h"
#include "stelvo/design/stbem_validierung.h"
#include "stelvo/nachweise/nachweis_module.h"

namespace {

// VOLL puts concrete and steel values in one table, BETON and STAHL split them over two. The
// values index the second dimension of offen, so they must stay 0 to 2 unless the array changes
// with them.
enum Tafel { VOLL, BETON, STAHL };

// Table-open flags: [Eurocode 2][table].
int offen[2][3];

// Outside the listed programs the result is a constant 1, so the gate is decided by tab_mask
// alone; program 94, for example, gets 1 from each counter. Inside the list it is the real number
// of active checks and may be 0. Callers should therefore compare with zero and not use the result
// as a number of checks.
int Zaehle(std::initializer_list<int> typen) {
  if (!Stbem_Program_One_Of(CurOb_Application_Number(), {103, 104, 105, 114, 115, 121, 220, 242})) return 1;
  return Count_Active_Nachweise_Of_Types(typen);
}

// A table needs its code's bit in tab_mask and at least one check counted for that code. The DIN
// side ignores t and accepts a DIN 1045-1 or a DIN-Fb 102 check for all three tables.
bool Tor(Tafel t, bool ec2) {
  const unsigned tabs = Stbem_Settings().tab_mask;
  if (!ec2) return (tabs & STBEM_TAB_DIN1045_1) && Count_Stbem_DIN1045_1_Checks() + Count_Stbem_DINFb102_Checks() != 0;
  if (!(tabs & STBEM_TAB_EC2)) return false;
  // The steel table counts the EC2 types alone. With nothing but type 91 active in a listed
  // program, the full and the concrete table open and the steel table stays shut.
  return t == STAHL ? Count_Stbem_EC2_Checks() != 0 : Count_Stbem_EC2_Checks() + Count_Stbem_EN1992_2_Checks() != 0;
}

// What the head and the rows of one call have in common. Drucke fills it anew from the settings on
// each call, while a head is written once, so the settings have to stay the same as long as a
// table is open or the rows no longer fit their columns.
struct Lage {
  int p0, kind;
  bool ec2, f2, cs, ex;
};

// Writes the count line, the title and, with the legend on, the explanations. Drucke calls it for
// VOLL and BETON; the steel table gets a plain zero line instead.
void Titelblock(FILE* l, Tafel t, const Lage& g) {
  const bool fb = g.p0 == 114 || g.p0 == 115;
  std::string titel = g.ec2        ? " Materialeigenschaften der Stäbe für Nachweise nach EC 2"
                      : g.p0 == 94 ? " Materialeigenschaften der Stahlbetonstützen"
                                   : std::string(" Materialeigenschaften der Stäbe für Nachweise nach DIN") +
                                         (fb ? "-Fb 102" : " 1045-1");
  // With the legend off the title still appears, and the count is 0 because no line follows it.
  if (!Stbem_Print_Legend()) {
    std::fprintf(l, "1 0 0\n%s\n", titel.c_str());
    return;
  }
  // This is the same condition under which Spalten adds the f_eff column, so the explanation and
  // the column come and go together.
  const bool theorie2 = !g.ec2 && t == BETON && g.f2 && g.cs;
  // n is the number of lines after the title, the blank one included. Family 2 under EC2 with
  // exposure classes gives 6 + 1 + 0 = 7: blank, density, concrete, exponent, tensile strength,
  // exposure and reinforcement. A line added below must be counted here too.
  const int n = g.f2 ? 6 + g.ex + theorie2 : 5;
  std::fprintf(l, "1 0 %d\n%s\n \n", n, titel.c_str());
  std::fprintf(l, " ╬HErläuterungen╬r: ╦╬\\c╬r: Rohdichte des Betons;  BSt╬\\l╬r: Betonstahlgüte für die Längsbewehrung%s\n",
               g.kind == 4 ? " (B500 = B500B)" : g.kind == 7 ? " (B500 = B500A)" : "");
  // EC2 is tested first, so program 94 loses its equation numbers just in the DIN tables.
  const char* gl1 = g.ec2 ? " (Gl. 3.15)" : fb ? " (Gl. 4.4)" : g.p0 == 94 ? "" : " (Gl. 67)";
  const char* gl2 = g.ec2 ? " (Gl. 3.17)" : fb ? " (Gl. 4.2)" : g.p0 == 94 ? "" : " (Gl. 65)";
  std::fprintf(l,
               " Materialdaten des Betons: f╬\\ck╬r: Zylinderdruckfestigkeit;  ║╬\\c╬r: Abminderungsbeiwert%s;  "
               "¥╬\\c2╬r, ¥╬\\c2u╬r: Dehnungen;\n",
               gl1);
  std::fprintf(l,
               " n╬\\c╬r: Exponent zur Beschreibung der Spannungs-Dehnungs-Linie%s;  E╬\\cm╬r: mittlerer "
               "Elastizitätsmodul (Sekantenmodul)\n",
               gl2);
  // The line is written with or without creep; the switch only changes its second half, so the
  // count in n does not depend on it.
  if (g.f2) {
    std::fprintf(l, " f╬\\ctm╬r: Mittelwert der zentrischen Zugfestigkeit; %s\n",
                 g.cs ? " Für Verformungsberechnungen: Endkriechzahl ┌╬\\ý,t0╬r;  Endschwindmaß ¥╬\\cs,ý╬r" : "");
    if (theorie2)
      std::fputs(" Berechnungen nach Theorie II. Ordnung im Zustand 2 erfolgen mit der effektiven Kriechzahl "
                 "┌╬\\eff╬r = f╬\\eff╬r ╬/.╬r ┌╬\\ý,t0╬r\n",
                 l);
  }
  const char* expo =
      " Expositionsklassen für Bewehrungskorrosion XC, Betonangriff XF, Betonkorrosion (Feuchtigkeitsklasse AKR) W\n";
  // The exposure line stands before the reinforcement line in the full table and after it in the
  // concrete table. Either way it is written once, which is what n counts.
  const bool mit_expo = g.f2 && g.ex;
  if (mit_expo && t == VOLL) std::fputs(expo, l);
  std::fputs(" Materialdaten der Bewehrung: f╬\\yk╬r: Streckgrenze;  f╬\\tk╬r: Zugfestigkeit;  ¥╬\\su╬r: "
             "Bruchdehnung;  E╬\\s╬r: Elastizitätsmodul\n",
             l);
  if (mit_expo && t == BETON) std::fputs(expo, l);
}

const char MN[] = " MN/m╬/2╬r";
const char FCK_DIN[] = "  f╬\\ck╬r   ║      ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r    ";
const char FCK_EC2[] = "  f╬\\ck╬r   ║╬\\c╬r     ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r    ";
const char BETON_EINHEIT[] = " MN/m╬/2╬r         ë     ë          MN/m╬/2╬r  ";
// Twelve characters, the same as ZWOELF below it in the unit line and as the three " %3s" fields
// that Expositionen writes in the row.
const char XC_KOPF[] = " XC  XF  W  ";
const char ZWOELF[] = "            ";

// Writes the layout line, the column positions and two heading lines. k1 holds the names and k2
// the units; both grow piece by piece under the same conditions, and Zeile repeats these
// conditions, so a column has to be added in all three.
void Spalten(FILE* l, Tafel t, const Lage& g) {
  // Exposure classes count from code family 2 on, whatever the switch says; Titelblock and
  // Expositionen apply the same pair of conditions.
  const bool ex = g.f2 && g.ex;
  // Both headings are five characters wide, like the %5d of the member number.
  const char* stab = g.ec2 || g.p0 != 94 ? " Stab" : "  Nr.";
  std::string k1 = stab, k2;
  switch (t) {
    case VOLL:
      // The fifth number is the count of positions on the next line: 3, or 4 when the exposure
      // columns add one.
      std::fprintf(l, "1 1 -1 -1 %d 0 0 0 0 0 0 0 %d\n", ex ? 4 : 3, g.f2 ? 2 : 1);
      if (!g.f2) std::fputs("6.3 28.5 68.0\n", l);
      else if (g.cs) std::fprintf(l, "6.3 28.5 87.0 %s\n", ex ? "114.5" : "");
      else std::fprintf(l, "6.3 28.5 74.0 %s\n", ex ? "101.5" : "");
      k1 += "   Beton     ╦╬\\c╬r    BSt╬\\l╬r ";
      k1 += g.ec2 ? FCK_EC2 : FCK_DIN;
      k2 = std::string("                 kg/m╬/3╬r        ") + BETON_EINHEIT;
      if (g.f2) {
        k1 += " f╬\\ctm╬r ";
        k2 += MN;
        // The comma keeps both appends under the one if. As two statements the unit piece would be
        // added without its heading when creep is off.
        if (g.cs) k1 += " ┌╬\\ý,t0╬r  ¥╬\\cs╬r  ", k2 += "         ë   ";
      }
      k1 += "  f╬\\yk╬r   f╬\\tk╬r    ¥╬\\su╬r   E╬\\s╬r    ";
      k2 += " MN/m╬/2╬r MN/m╬/2╬r    ë   MN/m╬/2╬r  ";
      break;
    case BETON:
      std::fprintf(l, "1 1 -1 -1 %d 0 0 0 0 0 0 0 1\n", g.f2 ? 3 : 2);
      std::fputs(g.f2 ? "6.3 21.0 67.0 \n" : "6.3 21.0 61.0\n", l);
      k1 += "   Beton     ╦╬\\c╬r  ";
      k1 += g.ec2 ? FCK_EC2 : FCK_DIN;
      k2 = std::string("                 kg/m╬/3╬r ") + BETON_EINHEIT;
      if (g.f2) {
        k1 += " f╬\\ctm╬r ";
        k2 += MN;
        if (g.cs) {
          // The f_eff column exists for DIN alone; Zeile prints m_perm_ratio under the same test.
          if (!g.ec2) k1 += "  f╬\\eff╬r ", k2 += "       ";
          k1 += " ┌╬\\ý,t0╬r   ¥╬\\cs╬r  ";
          k2 += "          ë   ";
        }
      }
      break;
    case STAHL:
      std::fprintf(l, "1 1 -1 -1 %d 0 0 0 0 0 0 0 1\n", ex ? 3 : 2);
      if (g.f2) std::fprintf(l, "6.3 15.5 %s\n", ex ? "42.5" : "");
      else std::fputs("6.3 15.5\n", l);
      k1 += "      BSt╬\\l╬r  ";
      k1 += "  f╬\\yk╬r   f╬\\tk╬r   ¥╬\\su╬r    E╬\\s╬r    ";
      k2 = "                 ";
      k2 += " MN/m╬/2╬r MN/m╬/2╬r   ë    MN/m╬/2╬r  ";
      break;
  }
  if (ex && t != BETON) k1 += XC_KOPF, k2 += ZWOELF;
  std::fprintf(l, "%s\n%s\n", k1.c_str(), k2.c_str());
}

// The density column: the member's own for a free or not normal-weight
// class, 2200 for a normal-weight class.
double Dichte(const Stbem_Haelfte& h, const Lage& g, bool frei) {
  if (frei) return h.density;
  // Only a state of 0 gives the fixed density, so starting at -1 leaves the member's own value in
  // force should the lookup not set it. The other three results are required by the call and not
  // used here.
  int state = -1;
  double ecm = 0, nu = 0, faktor = 0;
  Concrete_Class_Properties(g.ec2 ? 4 : 1, h.concrete, h.density, &state, &ecm, &nu, &faktor);
  return state == 0 ? 2200.0 : h.density;
}

// For EC2 the text " s.NAD" takes the place of alpha. It has six characters like %6.3lf, so the
// following columns stay in line for both codes.
void Betonwerte(FILE* l, const Stbem_Haelfte& h, bool ec2) {
  const char* n = formatNumber(h.n, 0, 5, 2, 2, nullptr);
  // A null result must not reach the %s below; asterisks fill the column instead.
  if (!n) n = "  ***";
  if (ec2)
    std::fprintf(l, "%6.1lf s.NAD%6.1lf%6.1lf %s%9.1lf", h.fck, h.eps_c2, h.eps_c2u, n, h.ecm);
  else
    std::fprintf(l, "%6.1lf%6.3lf%6.1lf%6.1lf %s%9.1lf", h.fck, h.alpha, h.eps_c2, h.eps_c2u, n, h.ecm);
}

// The format has to hold exactly four double conversions, in the order fyk, ftk, eps_su, es. The
// callers differ in the widths and blanks around them.
void Stahlwerte(FILE* l, const Stbem_Haelfte& h, const char* format) {
  std::fprintf(l, format, h.fyk, h.ftk, h.eps_su, h.es);
}

void Expositionen(FILE* l, const Stbem_Haelfte& h, const Lage& g) {
  // A member without an XC class leaves the columns empty and the row simply ends earlier. The XF
  // name depends on the code, the other two do not.
  if (g.f2 && g.ex && h.exp_xc > 0)
    std::fprintf(l, " %3s %3s %3s", Stbem_Exposure_XC(h.exp_xc), Stbem_Exposure_XF(h.exp_xf, g.ec2),
                 Stbem_Exposure_W(h.exp_w));
}

// Writes one row whose fields follow the order in Spalten. The steel table branches off early,
// since it needs no concrete values.
void Zeile(FILE* l, Tafel t, const Lage& g, int member, const STBEM_DATA* r) {
  // The record carries values for both codes; this picks the set of the table's code, and all the
  // values below come from it.
  const Stbem_Haelfte h = Stbem_Half_Of(*r, g.ec2);
  const int lattice = g.p0 == 220 && g.f2;
  const std::string stahl = Stbem_Steel_Cell(Long_Steel_Name(h.long_steel, g.kind, lattice));
  if (t == STAHL) {
    std::fprintf(l, "%5d   %s", member, stahl.c_str());
    Stahlwerte(l, h, "%6.1lf%6.1lf%6.1lf%9.1lf ");
    Expositionen(l, h, g);
    std::fputs("\n", l);
    return;
  }
  bool frei = false;
  // This call also sets frei, so it has to come before Dichte, which prints the member's own
  // density for a free class.
  const std::string beton = Stbem_Concrete_Cell(h.concrete, g.kind, &frei);
  std::fprintf(l, "%5d   %s", member, beton.c_str());
  std::fprintf(l, t == VOLL ? "%5.0f" : "%5.0f ", Dichte(h, g, frei));
  if (t == VOLL) std::fputs(stahl.c_str(), l);
  Betonwerte(l, h, g.ec2);
  if (g.f2) {
    std::fprintf(l, "%6.2lf", h.fctm);
    // With the member's creep switch off the columns still exist, because g.cs is a setting of the
    // whole table, so dashes hold their place.
    if (g.cs && !h.creep_shrink) {
      std::fputs(t == VOLL ? "  ---    --- " : "   ---    --- ", l);
    } else if (g.cs && t == VOLL) {
      // Values within 0.001 of zero count as not given. Shrinkage is negative, hence the reversed
      // test: -0.300 is printed, -0.0005 gives dashes. In the full table the dashes are as wide as
      // the numbers, which keeps the steel values aligned.
      if (h.creep_coeff > 0.001) std::fprintf(l, "%6.3lf ", h.creep_coeff);
      else std::fputs("  ---  ", l);
      if (h.shrinkage < -0.001) std::fprintf(l, "%6.3lf", h.shrinkage);
      else std::fputs("  --- ", l);
    } else if (g.cs) {
      if (h.creep_coeff > 0.001) {
        if (!g.ec2) std::fprintf(l, " %6.3lf", h.m_perm_ratio);
        std::fprintf(l, " %6.3lf ", h.creep_coeff);
      } else {
        std::fputs(g.ec2 ? "   ---  " : "   ---     ---  ", l);
      }
      if (h.shrinkage < -0.001) std::fprintf(l, " %6.3lf", h.shrinkage);
      else std::fputs("   --- ", l);
    }
  }
  if (t == VOLL) {
    Stahlwerte(l, h, " %6.1lf%6.1lf%6.1lf%9.1lf");
    Expositionen(l, h, g);
  }
  std::fputs("\n", l);
}

// Common path of the six print functions: gate, closing call, skip of members without design, head
// before the first row, then the row. As the head waits for a designed member, a list without one
// prints nothing at all.
void Drucke(Tafel t, bool ec2, FILE* l, int member, int kind, STBEM_DATA* r) {
  // The gate also stands before the closing call, so the tab mask and the active checks must not
  // change between the first row and the close, or the table stays open.
  if (!Tor(t, ec2)) return;
  const Stbem_Einstellungen& s = Stbem_Settings();
  const int p0 = CurOb_Application_Number();
  const Lage g{p0, Stbem_Code_Kind(p0), ec2, s.code_family >= 2, s.creep_shrinkage != 0, s.exposure_classes != 0};
  // One flag for each code and table, so the six tables open and close independently. The bool
  // serves as index 0 or 1.
  int& auf = offen[ec2][t];
  // A null record is the closing call. Clearing the flag lets the next list write its head again;
  // a second close writes nothing.
  if (!r) {
    if (auf) std::fputs(STBEM_TABELLE_ZU, l);
    auf = 0;
    return;
  }
  if (!r->design) return;
  if (!auf) {
    std::fputs("#SHOWTABLE\n", l);
    if (t == STAHL) std::fputs("0 0 0\n", l);
    else Titelblock(l, t, g);
    Spalten(l, t, g);
    auf = 1;
  }
  // This changes the caller's record: a negative section kind is replaced by the kind passed in
  // and stays so for later users of the record.
  if (r->section_kind < 0) r->section_kind = kind;
  Zeile(l, t, g, member, r);
}

}  // namespace

int Count_Stbem_DIN1045_1_Checks() { return Zaehle({31, 32, 33, 34, 35, 37, 38, 39, 71, 72}); }
// These types lie 30 above their DIN 1045-1 counterparts; the check tables subtract that again for
// programs 114 and 115, so 62 is handled as 32.
int Count_Stbem_DINFb102_Checks() { return Zaehle({61, 62, 63, 64, 67, 68, 69}); }
int Count_Stbem_EC2_Checks() { return Zaehle({41, 42, 43, 44, 47, 48, 49, 81, 82}); }
// Types 91 to 99 lie 50 above 41 to 49, the offset the check tables take off for programs 114 and
// 115.
int Count_Stbem_EN1992_2_Checks() { return Zaehle({91, 92, 93, 94, 97, 98, 99}); }

// The six functions below differ only in table and code. The unnamed int is not used, and a null
// record closes the table.
void Print_Stbem_Material_Table_DIN1045_1(FILE* list, int member, int kind, int, STBEM_DATA* record) {
  Drucke(VOLL, false, list, member, kind, record);
}
void Print_Stbem_Concrete_Table_DIN1045_1(FILE* list, int member, int kind, int, STBEM_DATA* record) {
  Drucke(BETON, false, list, member, kind, record);
}
void Print_Stbem_Steel_Table_DIN1045_1(FILE* list, int member, int kind, int, STBEM_DATA* record) {
  Drucke(STAHL, false, list, member, kind, record);
}
void Print_Stbem_Material_Table_EC2(FILE* list, int member, int kind, int, STBEM_DATA* record) {
  Drucke(VOLL, true, list, member, kind, record);
}
void Print_Stbem_Concrete_Table_EC2(FILE* list, int member, int kind, int, STBEM_DATA* record) {
  Drucke(BETON, true, list, member, kind, record);
}
void Print_Stbem_Steel_Table_EC2(FILE* list, int member, int kind, int, STBEM_DATA* record) {
  Drucke(STAHL, true, list, member, kind, record);
}
