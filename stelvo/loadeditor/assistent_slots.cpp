// The schemes of the build assistant's slots 0 ... 7.
#include "stelvo/loadeditor/assistent_slots.h"

#include <cstdio>

#include "stelvo/loadeditor/schema_bruecken.h"
#include "stelvo/loadeditor/schema_hochbau.h"
#include "stelvo/loadeditor/schema_stahlbau.h"

namespace {

// Supplies the assistant's registry with its first eight schemes. A constant table holds one row
// per scheme, and the fill function copies each row into the registry slot of the same index, so a
// row's position is its slot number. A flag per slot, kept for the run, makes later calls pass
// over what is already filled.
const char* const HOCHBAU_TEXT[] = {"Für Stahlbetonbauten oder gemischte Systeme",
                                    "mit Stahlbetonanteilen, die nach DIN 1055-100",
                                    "oder Eurocode überlagert werden müssen. Auch",
                                    "für Stahlbaukonstruktionen gemäß DIN 18800,",
                                    "die nach DIN 1055-100 überlagert werden sollen.", nullptr};
// The closing nullptr must stay last: the row carries a bare pointer without a count, so nothing
// else marks the end of the lines.
const char* const STAHLBAU_TEXT[] = {"Für Stahlkonstruktionen gemäß DIN 18800, die",
                                     "nach den Regeln der DIN 18800 überlagert wer-",
                                     "den sollen. Auch für Holzbauten und gemischte",
                                     "Systeme ohne Stahlbetontragglieder.", nullptr};

// Which of the slots 0 ... 7 have had their row.
bool filled[ASSISTENT_FILLED_SLOTS] = {};

}  // namespace

const Assistent_Slot_Row ASSISTENT_SLOT_ROWS[ASSISTENT_FILLED_SLOTS] = {
    {"DIN 1055-100 / Eurocode", Page_Schema_Hochbau, Generate_Schema_Hochbau, HOCHBAU_TEXT},
    {"Straßenbrücken (EC1/FB101)", Page_Schema_Strassenbruecke_EC1, Generate_Schema_Strassenbruecke_EC1, nullptr},
    {"Stahlbau nach DIN 18800", Page_Schema_Stahlbau, Generate_Schema_Stahlbau, STAHLBAU_TEXT},
    {"Eisenbahnbrücken (EC1/FB101)", Page_Schema_Eisenbahnbruecke_EC1, Generate_Schema_Eisenbahnbruecke_EC1, nullptr},
    {"Straßenbrücken (DIN 1072)", Page_Schema_Strassenbruecke_DIN1072, Generate_Schema_Strassenbruecke_DIN1072, nullptr},
    {"Gehwegbrücken (DIN 1072)", Page_Schema_Gehwegbruecke_DIN1072, Generate_Schema_Gehwegbruecke_DIN1072, nullptr},
    {"Gehwegbrücken (EC1/FB101)", Page_Schema_Gehwegbruecke_EC1, Generate_Schema_Gehwegbruecke_EC1, nullptr},
    {"Eisenbahnbrücken (DIN 1072)", Page_Schema_Eisenbahnbruecke_DIN1072, Generate_Schema_Eisenbahnbruecke_DIN1072,
     nullptr},
};

void Fill_Assistent_Slots() {
  for (int k = 0; k < ASSISTENT_FILLED_SLOTS; ++k) {
    // A slot filled once is not written again, so later changes to it in the registry survive
    // another call.
    if (filled[k]) continue;
    const Assistent_Slot_Row& row = ASSISTENT_SLOT_ROWS[k];
    Assistent_Schema* slot = Get_Assistent_Schema(k);
    // Copies the text into the slot's own buffer, cut to its size; a null name gives an empty one.
    std::snprintf(slot->name, sizeof slot->name, "%s", row.name ? row.name : "");
    // From here on only pointers are stored. The description lines have static storage, so they
    // outlive the call.
    slot->page = row.page;
    slot->generator = row.generator;
    slot->description = row.description;
    filled[k] = true;
  }
}
