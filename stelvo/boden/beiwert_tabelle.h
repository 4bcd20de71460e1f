// The table that the listings of the DIN 1054 safety factors print: a text
// column, a symbol column and one value column per design situation or load
// case, with every deviating value bold. The rows are collected first and
// the row buffers are sized from them, so no row is ever dropped.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The text column: with the symbol column, four value columns and a
// separator after each, a row takes 50 + 9 + 4 * 6 = 83 of the page's 85
// characters. A row text longer than BEIWERT_TEXT_BREITE - 1 characters goes
// on in further rows without values.
constexpr int BEIWERT_TEXT_BREITE = 49;
constexpr int BEIWERT_TEXT_ZELLE = 71;  // bytes per row text, its end byte included
constexpr int BEIWERT_MAX_SPALTEN = 4;

// The gamma, eta and phi glyphs of the list font.
#define BEIWERT_GAMMA "\300"
#define BEIWERT_ETA "\301"
#define BEIWERT_PHI "\332"

class Beiwert_Tabelle {
 public:
  // columns: 3 or 4 value columns; symbol_cell: bytes per symbol (end byte
  // included).
  Beiwert_Tabelle(int columns, int symbol_cell);

  // A row of values, each bold where it deviates from its default.  A long
  // text goes on in rows of its own.
  void Zeile(const std::string& text, const std::string& symbol, const double* values,
             const double* defaults);
  // A heading or text-only row: blank symbol, the marker in every value cell.
  void Marker_Zeile(const std::string& text, double marker);

  // The serviceability block: its heading and the two factors inside their
  // row texts (three decimals, never bold).
  void Gebrauch(const char* heading, double gamma_g, double gamma_q);

  int Zeilen() const { return static_cast<int>(texte_.size()); }

  // Writes the table (first column headed by first_header, value columns by
  // value_headers) with OliTabelle and frees its buffers.
  void Drucke(FILE* list, const char* first_header, const char* const* value_headers) const;

 private:
  // A row of the text alone, the marker in every value cell.
  void Leere_Zeile(const std::string& text, double marker);

  int spalten_;
  int symbol_zelle_;
  std::vector<std::string> texte_, symbole_;
  std::vector<double> werte_[BEIWERT_MAX_SPALTEN];
  std::vector<int> fett_[BEIWERT_MAX_SPALTEN];
};

// The action rows that the DIN 1054 editions share, in list order; `zeile`
// (text, symbol format, factor row) adds one row.
template <typename Zeile>
void Beanspruchungs_Zeilen(Zeile zeile, int row_g, int row_e0, int row_g_inf, int row_q) {
  zeile("Beanspruchungen aus ständigen Einwirkungen allgemein", "  %s\316\\G\316r  ", row_g);
  zeile("Beanspruchungen aus ständigen Einwirkungen aus Erdruhedruck", " %s\316\\E0g\316r ", row_e0);
  zeile("Beanspruchungen aus günstigen ständigen Einwirkungen", "%s\316\\G,inf\316r  ", row_g_inf);
  zeile("Beanspruchungen aus ungünstigen veränderlichen Einwirkungen", "  %s\316\\Q\316r  ", row_q);
}
template <typename Zeile>
void Gesamtstandsicherheits_Zeilen(Zeile zeile, int row_g, int row_q) {
  zeile("Ständige Einwirkungen", "  %s\316\\G\316r  ", row_g);
  zeile("Ungünstige veränderliche Einwirkungen", "  %s\316\\Q\316r  ", row_q);
}

// The text cut so that it ends inside a cell of `cell` bytes (end byte
// included); a cut text that carries style codes is closed with "\316r".
std::string Beiwert_Zelltext(const std::string& text, int cell);

// The text in lines of at most `zeichen` printed characters (style escapes
// not counted), broken at blanks; a broken styled text closes its style at
// the end of a line and opens its leading style again on the next.
std::vector<std::string> Beiwert_Umbruch(const std::string& text, int zeichen);

// The format with every "%s" replaced by the glyph.
std::string Beiwert_Symbol(const char* format, const char* glyph = BEIWERT_GAMMA);
