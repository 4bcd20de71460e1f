// The lines of checks not carried out (see nicht_gefuehrt.h).
#include "stelvo/frame/nicht_gefuehrt.h"

#include "stelvo/frame/wall_load_model.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/nachweise/lkom_limits.h"

void Print_Nicht_Gefuehrt(FILE* list, int check_type, int kept, int grund) {
  const char* wie = kept > 0 ? "nur teilweise geführt" : "nicht geführt";
  // Any grund other than 2 falls through to the limit wording, so a further reason needs its own
  // branch here.
  if (grund == 2) {
    Oli_Text(list, "%s: %s, da die Generierung der Lastkollektive abgebrochen wurde", Nachweis_Name(check_type), wie);
    return;
  }
  int grenze = 0;
  // Only the limit is wanted here; the other three outputs are passed as null.
  Get_Lkom_Limits(nullptr, &grenze, nullptr, nullptr);
  Oli_Text(list, "%s: %s, da mehr als %d Lastkollektive entstehen", Nachweis_Name(check_type), wie, grenze);
}

void Print_Ohne_Gleichgewicht(FILE* list, int check_type, int bilder) {
  // The count picks noun and verb together: 1 gives "1 Lastbild ... hat", 2 gives "2 Lastbilder
  // ... haben".
  Oli_Text(list,
           "%s: nicht geführt, da %d %s bei nur gedrückter Bettung kein Gleichgewicht %s (Übersicht der Nachweise)",
           Nachweis_Name(check_type), bilder, bilder == 1 ? "Lastbild" : "Lastbilder", bilder == 1 ? "hat" : "haben");
}
