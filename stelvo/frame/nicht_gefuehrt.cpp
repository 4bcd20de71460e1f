// The line of a check left out over the combination limit (see nicht_gefuehrt.h).
#include "stelvo/frame/nicht_gefuehrt.h"

#include "stelvo/frame/wall_load_model.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/nachweise/lkom_limits.h"

void Print_Nicht_Gefuehrt(FILE* list, int check_type, int kept, int grund) {
  const char* wie = kept > 0 ? "nur teilweise geführt" : "nicht geführt";
  if (grund == 2) {
    Oli_Text(list, "%s: %s, da die Generierung der Lastkollektive abgebrochen wurde", Nachweis_Name(check_type), wie);
    return;
  }
  int grenze = 0;
  Get_Lkom_Limits(nullptr, &grenze, nullptr, nullptr);
  Oli_Text(list, "%s: %s, da mehr als %d Lastkollektive entstehen", Nachweis_Name(check_type), wie, grenze);
}
