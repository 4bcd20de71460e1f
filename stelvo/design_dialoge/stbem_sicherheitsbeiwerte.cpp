// Material safety-factor table and data-set entry (see stbem_sicherheitsbeiwerte.h).
#include "stelvo/design_dialoge/stbem_sicherheitsbeiwerte.h"

#include <cstdint>

#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/dialogs/psc_dialog.h"

// In the list font 0xC0 is gamma; 0xCE starts a style escape ("H" heading,
// "\\" index, "r" back to normal text).
int Print_Stbem_Material_Factors(FILE* list, const double c[4], const double s[4]) {
  std::fputs("#SHOWTABLE\n", list);
  std::fprintf(list, " 1 0 %d\n", 2);
  std::fputs(" Materialsicherheitsbeiwerte für Stahlbetonbauteile\n", list);
  std::fputs(" \n", list);
  // A hex escape swallows all hex digits that follow it; H, the backslash and r end it here, but a
  // letter from a to f straight after the code would change the character.
  std::fputs(" \xCEHErläuterungen\xCEr: \xC0\xCE\\c\xCEr: Sicherheitsbeiwert für den Beton;  \xC0\xCE\\s\xCEr: "
             "Sicherheitsbeiwert für die Bewehrung\n",
             list);
  std::fprintf(list, " 2 0 -1 -1 %d", 3);
  std::fprintf(list, " 0 0 0 0 0 0 0 %d\n", 1);
  std::fputs(" 20.5 35.5 52.5\n", list);
  std::fputs(" ständig+veränderlich   Ermüdung         Erdbeben     außergewöhnlich\n", list);
  std::fputs("       \xC0\xCE\\c\xCEr    \xC0\xCE\\s\xCEr         \xC0\xCE\\c\xCEr    \xC0\xCE\\s\xCEr         "
             "\xC0\xCE\\c\xCEr    \xC0\xCE\\s\xCEr         \xC0\xCE\\c\xCEr    \xC0\xCE\\s\xCEr\n",
             list);
  // Concrete and steel alternate per situation, matching the heading pairs above; 1.5 and 1.15 at
  // index 0 print as 1.50 and 1.15 in the first pair.
  std::fprintf(list, "     %5.2lf %5.2lf      %5.2lf %5.2lf      %5.2lf %5.2lf      %5.2lf %5.2lf  \n", c[0], s[0],
               c[1], s[1], c[2], s[2], c[3], s[3]);
  return std::fputs("#END_OF_TEXT\n", list);
}

int Edit_Stbem_Datasets(int section_kind) {
  // Static, so the address handed to the dialog stays valid after the return; it is set again on
  // each call because an initialiser would run only once.
  static std::int32_t kind;
  kind = section_kind;
  return Edit_PSC_Datasets("STBEM_DATA", "Bemessungsangaben für Stäbe", &kind, Read_Stbem_Dataset,
                           Write_Stbem_Dataset);
}
