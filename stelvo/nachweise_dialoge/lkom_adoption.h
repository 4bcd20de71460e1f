// The sheet "Übernahmemodus" after a generator run of the generation
// dialog: the combinations found are either created at once in the check,
// or the settings are stored as a generation rule of the check, as far as
// the module's combination limits allow; and the adoption itself.
#pragma once

struct NachweisNode;
struct Generierungsvorschrift;

enum { LKOM_ADOPT_NOW = 0, LKOM_ADOPT_RULE = 1, LKOM_ADOPT_NOTHING = 2 };

struct Lkom_Adoption {
  NachweisNode* check;
  Generierungsvorschrift* edited;  // the rule the dialog edits, or null
  int found;                       // combinations of the run
  int choice;                      // LKOM_ADOPT_*
  int delete_existing;             // the check's combinations go first
};

// Whether generation rules may be stored (the check editor's callers may
// forbid it); 1 at program start.
void Set_Lkom_Rule_Storing_Allowed(int allowed);

// What the sheet offers for n combinations under the module's limits.
struct Lkom_Adoption_Offer {
  bool store_offered;  // rules may be stored at all (rule limit above 0, allowed)
  bool now_possible;   // n within the immediate-creation limit
  bool rule_possible;  // n within the rule limit, and offered
  int preselected;     // LKOM_ADOPT_*
};
Lkom_Adoption_Offer Lkom_Adoption_Offer_For(int found, bool editing_rule);
// The count line of the sheet: "%d Lastkollektive.", or "über %d
// Lastkollektive." with the generation limit when n exceeds it.
void Lkom_Adoption_Count_Text(int found, char* text, int size);

// Runs the sheet: 1 after OK with the choice and the tick filled in, 0 after
// cancel (the generation dialog then goes on).
int Ask_Lkom_Adoption(Lkom_Adoption* adoption);

// Adopts the scratch check's candidates by the choice, frees the window
// lists and rebuilds the editor's tree with the new rule or the check as
// its current record.
void Adopt_Generated_Lkoms(const Lkom_Adoption& adoption);

// The editor's opening of the page of the adopted rule (rule set) or
// check; none until the editor installs it.
typedef void (*Lkom_Adoption_Page_Fct)(NachweisNode* check, Generierungsvorschrift* rule);
void Set_Lkom_Adoption_Page_Fct(Lkom_Adoption_Page_Fct fct);
// Storing allowed, no page function, the sheet at the screen centre (for tests).
void Reset_Lkom_Adoption();
