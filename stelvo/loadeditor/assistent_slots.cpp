// The schemes of the build assistant's slots 0 ... 7. A row without a page
// names a scheme that this program does not offer yet.
#include "stelvo/loadeditor/assistent_registry.h"
#include "stelvo/loadeditor/schema_hochbau.h"

const Assistent_Slot_Row ASSISTENT_SLOT_ROWS[ASSISTENT_FILLED_SLOTS] = {
    {"DIN 1055-100 / Eurocode", Page_Schema_Hochbau, Generate_Schema_Hochbau},
    {"Straßenbrücken (EC1/FB101)", nullptr, nullptr},
    {"Stahlbau nach DIN 18800", nullptr, nullptr},
    {"Eisenbahnbrücken (EC1/FB101)", nullptr, nullptr},
    {"Straßenbrücken (DIN 1072)", nullptr, nullptr},
    {"Gehwegbrücken (DIN 1072)", nullptr, nullptr},
    {"Gehwegbrücken (EC1/FB101)", nullptr, nullptr},
    {"Eisenbahnbrücken (DIN 1072)", nullptr, nullptr},
};
