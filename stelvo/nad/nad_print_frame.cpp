/*
 * Writes the shared opening text of the annex prints into the list file: page set-up, title tables
 * and clause tables. A table starts with #SHOWTABLE and stays open until #END_OF_TEXT, so after
 * Print_NAD_Clause_Table_Head the caller writes its rows and then calls Print_NAD_Table_End. The
 * annex heading passes through Print_NAD_Heading to Print_NAD_Title_Table, whose tail decides
 * whether the table is closed.
 */
#include "stelvo/nad/nad_print_frame.h"

#include "platform/listfile/oli_layout.h"
#include "stelvo/nad/nad_catalogue.h"
#include "stelvo/nad/standard_titles.h"

const char* const kNadLoadFailedLine =
    " Anhang nicht vollständig lesbar: es gelten die Empfehlungen der Eurocodes\n";

void Print_NAD_Page_Setup(FILE* stream, int with_margins) {
  OLI_setFlags(stream, 896);
  if (with_margins) OLI_setMarginsCM(stream, 1, 0.0, 0.0);
  OLI_reserveSpaceCM(stream, 6.0);
}

void Print_NAD_Title_Table(FILE* stream, const char* title, std::initializer_list<const char*> more,
                           const char* tail) {
  // The title group counts the added line.
  const int failed = NAD_Load_Failed();
  // The count leaves out the title itself: with a failed load (1) and two further lines it is 1 +
  // 1 + 2 = 4. Each entry of `more` must therefore be exactly one line and bring its own line
  // break.
  std::fprintf(stream, "#SHOWTABLE\n1 %d 0\n", 1 + failed + static_cast<int>(more.size()));
  std::fprintf(stream, " %s\n", title);
  std::fprintf(stream, " %s\n", Get_Active_NAD_Name());
  if (failed) std::fputs(kNadLoadFailedLine, stream);
  for (const char* line : more) std::fputs(line, stream);
  std::fputs(tail, stream);
}

void Print_NAD_Heading(FILE* stream, const char* title) {
  Print_NAD_Title_Table(stream, title, {}, "0 0 -1 -1\n#END_OF_TEXT\n");
  OLI_setYPositionCM(stream, 1, -0.5);
}

void Print_NAD_Annex_Heading(FILE* stream) {
  Print_NAD_Heading(stream, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
}

void Print_NAD_Standard_Heading(FILE* stream, int number, int with_annex) {
  std::fprintf(stream, "#SHOWTABLE\n0 0 1\n");
  std::fprintf(stream, " %s", Get_Standard_Name(number, 0, 0));
  if (with_annex) std::fprintf(stream, ", NA %s", Get_Active_NAD_Name());
  std::fprintf(stream, "\n");
  std::fprintf(stream, "0 0 -1 -1\n");
  Print_NAD_Table_End(stream);
  OLI_setYPositionCM(stream, 1, -0.5);
}

void Print_NAD_Clause_Table_Head(FILE* stream) {
  std::fprintf(stream, "#SHOWTABLE\n0 0 0\n");
  std::fprintf(stream, "1 0 -1 -1 2\n 12 42\n");
  std::fprintf(stream, " Kapitel      Wert                          Bedeutung\n");
}

void Print_NAD_Table_End(FILE* stream) { std::fprintf(stream, "#END_OF_TEXT\n"); }

// A symbol longer than 11 characters is cut, so the value keeps its column.
void Print_NAD_Factor_Row(FILE* stream, const char* symbol, double value, const char* meaning) {
  std::fprintf(stream, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value, meaning);
}
