// The dialog "Generierung von Lastkollektiven" (stelvo/nachweise/lkom_generation.h).
#pragma once

struct Generierungsvorschrift;

// Runs the dialog for an existing generation rule, or for a new generation
// when rule is null. OK generates and asks how the result is adopted;
// cancel changes neither the check nor its rules.
void Edit_Lkom_Generierung(Generierungsvorschrift* rule);
