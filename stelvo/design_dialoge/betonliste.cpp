// The sheets' concrete list (see betonliste.h).
#include "stelvo/design_dialoge/betonliste.h"

#include "platform/window/sheet.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/materialwahl.h"

void Fill_Concrete_Stringlist(int list, int kind) {
  // Replaced before the list is built, so entries and count belong to the resolved kind.
  if (kind == 1) kind = Concrete_List_Kind_By_Checks(1);
  Init_Material_List_Colours();
  int count = 0;
  const Material_List_Entry* eintraege = Build_Concrete_List(kind, &count);
  // Cut back before the loop, so that a repeated call does not add to the earlier rows.
  Truncate_Stringlist_of_PS(list, 0, 20);
  for (int i = 0; i < count; ++i) Fill_Stringlist_of_PS(list, eintraege[i].colour, eintraege[i].text);
}
