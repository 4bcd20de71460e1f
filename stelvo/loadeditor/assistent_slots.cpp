// The schemes of the build assistant's slots 0 ... 7.
#include "stelvo/loadeditor/assistent_registry.h"
#include "stelvo/loadeditor/schema_bruecken.h"
#include "stelvo/loadeditor/schema_hochbau.h"
#include "stelvo/loadeditor/schema_stahlbau.h"

const Assistent_Slot_Row ASSISTENT_SLOT_ROWS[ASSISTENT_FILLED_SLOTS] = {
    {"DIN 1055-100 / Eurocode", Page_Schema_Hochbau, Generate_Schema_Hochbau},
    {"Straßenbrücken (EC1/FB101)", Page_Schema_Strassenbruecke_EC1, Generate_Schema_Strassenbruecke_EC1},
    {"Stahlbau nach DIN 18800", Page_Schema_Stahlbau, Generate_Schema_Stahlbau},
    {"Eisenbahnbrücken (EC1/FB101)", Page_Schema_Eisenbahnbruecke_EC1, Generate_Schema_Eisenbahnbruecke_EC1},
    {"Straßenbrücken (DIN 1072)", Page_Schema_Strassenbruecke_DIN1072, Generate_Schema_Strassenbruecke_DIN1072},
    {"Gehwegbrücken (DIN 1072)", Page_Schema_Gehwegbruecke_DIN1072, Generate_Schema_Gehwegbruecke_DIN1072},
    {"Gehwegbrücken (EC1/FB101)", Page_Schema_Gehwegbruecke_EC1, Generate_Schema_Gehwegbruecke_EC1},
    {"Eisenbahnbrücken (DIN 1072)", Page_Schema_Eisenbahnbruecke_DIN1072, Generate_Schema_Eisenbahnbruecke_DIN1072},
};
