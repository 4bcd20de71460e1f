// Printing the concrete and steel tables of a material set into a list.
#include <cstdio>
#include <string>

#include "platform/listfile/oli_layout.h"
#include "stelvo/material/material_set.h"
#include "stelvo/material/stbmat.h"

namespace {

// A table block with one header line, one unit line and one tab position.
void table_head(FILE* f, const char* tab, const std::string& header, const std::string& units) {
  // The block stays open here: the caller writes the rows and has to end it with #END_OF_TEXT. The
  // blank before header and units is part of the line and not of any cell width.
  std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n%s\n %s\n %s\n", tab, header.c_str(), units.c_str());
}

// The first cell is set flush left and the others flush right, each padded to its width. A text
// longer than its width is not cut to it but pushes the following cells to the right; only the
// buffer limits it, to 63 bytes.
std::string cells(std::initializer_list<std::pair<const char*, int>> list) {
  std::string out;
  char buf[64];
  bool first = true;
  for (const auto& [text, width] : list) {
    std::snprintf(buf, sizeof buf, first ? "%-*s" : "%*s", width, text);
    out += buf;
    first = false;
  }
  return out;
}

void print_concrete_newer(FILE* f, const Material_Set& s, const Material_Concrete_Record& c, int nonlinear) {
  const bool density = c.lightweight || c.cls == kLibraryFreeConcrete;
  // In the linear table this flag turns the third column from alpha into the shear stress. Header,
  // unit and row must follow the same flag, otherwise the number stands under the wrong heading.
  const bool tau = s.austrian && !nonlinear;
  // Symbols of the list font: 0xBE epsilon, 0xBA alpha, 0xD6 tau, 0xCB rho, 0x89 per mille,
  // 0xBB beta, 0xC0 gamma, 0xCC sigma.
  std::string header = nonlinear ? cells({{"Beton", 7}, {"fck", 6}, {"fcm", 6}, {"\xBE" "c1", 6}, {"\xBE" "c1u", 6}, {"n", 6}})
                                 : cells({{"Beton", 7}, {"fck", 6}, {tau ? "\xD6" "d" : "\xBA", 6}, {"\xBE" "c2", 6},
                                          {"\xBE" "c2u", 6}, {"n", 6}});
  std::string units = nonlinear ? cells({{"", 7}, {"MN/m²", 6}, {"MN/m²", 6}, {"\x89", 6}, {"\x89", 6}, {"-", 6}})
                                : cells({{"", 7}, {"MN/m²", 6}, {tau ? "MN/m²" : "-", 6}, {"\x89", 6}, {"\x89", 6}, {"-", 6}});
  if (density) {
    // The empty cell of width 0 takes the flush-left place in cells, so that the density heading
    // is set flush right like the number below it.
    header += cells({{"", 0}, {"\xCB", 5}});
    units += cells({{"", 0}, {"kg/m³", 5}});
  }
  header += cells({{"", 0}, {"Ecm", 9}, {"fctm", 6}});
  units += cells({{"", 0}, {"MN/m²", 9}, {"MN/m²", 6}});
  table_head(f, "8.5", header, units);
  const char* name = c.name;
  // A lightweight class without a name of its own keeps the name stored in the record.
  if (c.lightweight && Lightweight_Class_Name(c.cls)) name = Lightweight_Class_Name(c.cls);
  if (nonlinear)
    std::fprintf(f, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", name, c.fck, c.fcm, c.eps_a, c.eps_b, Format_Exponent(c.n));
  else
    std::fprintf(f, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", name, c.fck, tau ? Concrete_Tau_D(c.cls, c.fck) : c.alpha,
                 c.eps_a, c.eps_b, Format_Exponent(c.n));
  if (density) std::fprintf(f, "%5.0lf", c.density);
  std::fprintf(f, "%9.1lf%6.3lf\n#END_OF_TEXT\n", c.E, c.fctm);
}

void print_concrete_legend(FILE* f, const Material_Set& s, const Material_Concrete_Record& c, int nonlinear) {
  const bool tau = s.austrian && !nonlinear;
  // The last number counts the text lines that follow: four, and a fifth one for tau. A line added
  // to the legend has to be added here too; the closing row of zeros is not counted.
  std::fprintf(f, "#SHOWTABLE\n0 0 %d\n", tau ? 5 : 4);
  if (nonlinear)
    std::fprintf(f, " f\xCE\\ck\xCEr, f\xCE\\cm\xCEr: charakteristische und mittlere Zylinderdruckfestigkeit\n");
  else
    std::fprintf(f, " f\xCE\\ck\xCEr: charakteristische Zylinderdruckfestigkeit, f\xCE\\cd\xCEr = \xBA f\xCE\\ck\xCEr / \xC0\xCE\\c\xCEr\n");
  std::fprintf(f, " \xBE\xCE\\c2\xCEr, \xBE\xCE\\c2u\xCEr: Dehnungsgrenzen der Spannungs-Dehnungs-Linie\n");
  std::fprintf(f, " \xCC\xCE\\c\xCEr = f\xCE\\cd\xCEr (1 - (1 - \xBE\xCE\\c\xCEr / \xBE\xCE\\c2\xCEr)\xCE^n\xCEr)\n");
  std::fprintf(f, " E\xCE\\cm\xCEr: Elastizitätsmodul, f\xCE\\ctm\xCEr: mittlere Zugfestigkeit%s\n",
               c.lightweight ? ", \xCB: Trockenrohdichte" : "");
  if (tau) std::fprintf(f, " \xD6\xCE\\d\xCEr: Bemessungswert der Schubspannung\n");
  std::fprintf(f, " 0 0 0 0\n");
}

// Under code 0 derive_old_concrete puts beta_WN into fck and beta_R into fcd, so these two fields
// stand under those headings.
void print_concrete_88(FILE* f, const Material_Concrete_Record& c) {
  table_head(f, "5.5", cells({{"Beton", 5}, {"\xBB" "WN", 6}, {"\xBB" "R", 7}, {"\xBE" "b1", 6}, {"n", 8}, {"Eb", 9}}),
             cells({{"", 5}, {"MN/m²", 6}, {"MN/m²", 7}, {"\x89", 6}, {"-", 8}, {"MN/m²", 9}}));
  std::fprintf(f, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n#END_OF_TEXT\n", c.name, c.fck, c.fcd, c.eps_a, c.n, c.E);
}

void steel_row(FILE* f, const Material_Set& s, const Material_Steel_Record& t) {
  if (s.code == 0)
    std::fprintf(f, "%-13s%6.1lf%9.1lf\n", t.name, t.fyk, t.Es);
  else
    std::fprintf(f, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", t.name, t.fyk, t.ftk, t.eps_uk, t.Es);
}

}  // namespace

void Material_Set_Print(FILE* f, const Material_Set* set, int steel_index, int second_steel, int nonlinear,
                        int legend, double margin_cm, int margin_chars) {
  if (!f || !set) return;
  const Material_Set& s = *set;
  // The return for missing arguments stands before this push, so that push and pop stay paired on
  // every path.
  OLI_pushMargins(f);
  if (margin_cm > 0) OLI_setMarginsCM(f, 1, margin_cm, 0);
  if (margin_chars > 0) OLI_setMarginsChar(f, 1, margin_chars, 0);
  OLI_reserveSpaceCM(f, 2.0);
  if (s.concretes && s.concrete_count > 0) {
    const Material_Concrete_Record& c = s.concretes[0];
    if (s.code == 0) {
      print_concrete_88(f, c);
    } else {
      print_concrete_newer(f, s, c, nonlinear);
      if (legend) print_concrete_legend(f, s, c, nonlinear);
    }
  }
  OLI_resetMaxMargin(f);
  if (s.steels && s.steel_count > 0) {
    // An index outside the steel records falls back to record 0.
    const int first = steel_index >= 0 && steel_index < s.steel_count ? steel_index : 0;
    const Material_Steel_Record& a = s.steels[first];
    if (s.code == 0)
      table_head(f, "12.5", cells({{"Betonstahl", 12}, {"\xBB" "S", 6}, {"Es", 9}}),
                 cells({{"", 12}, {"MN/m²", 6}, {"MN/m²", 9}}));
    else
      table_head(f, "12.5", cells({{"Betonstahl", 12}, {"fyk", 6}, {"ftk", 7}, {"\xBE" "su", 6}, {"Es", 9}}),
                 cells({{"", 12}, {"MN/m²", 6}, {"MN/m²", 7}, {"\x89", 6}, {"MN/m²", 9}}));
    steel_row(f, s, a);
    bool glass = a.cls == 5, lattice = a.cls == 6;
    if (second_steel && s.steel_count > 1) {
      // The partner is record 0, or record 1 if record 0 was printed first. With three steels and
      // steel_index 2 the rows are records 2 and 0.
      const Material_Steel_Record& b = s.steels[first == 0 ? 1 : 0];
      // derive_steel gives two library steels of one class the same values, so a second row would
      // only repeat the first. Free steels share class 13 but can hold different values.
      if (b.cls != a.cls || b.cls == 13) {
        steel_row(f, s, b);
        glass = glass || b.cls == 5;
        lattice = lattice || b.cls == 6;
      }
    }
    // The notes follow the rows inside the still open block and depend on the classes of the
    // printed steels.
    if (glass) std::fprintf(f, " ComBAR GFK: Glasfaserbewehrung nach allgemeiner bauaufsichtlicher Zulassung\n");
    if (lattice) std::fprintf(f, " Gitterträger: Bewehrung mit fyk = 420 N/mm²\n");
    std::fprintf(f, "#END_OF_TEXT\n");
  }
  OLI_popMargins(f);
}
