// The selection dialog "Auswahl" of the design-option sheet: which groups of
// options a selective confirmation takes over, composed into the record's
// selection mask.
#pragma once

#include <cstdint>

// The check boxes: four headings and their items.
struct Stbem_Auswahl {
  int allgemein, allgemein_items[3];  // allgemeine Angaben, Achsabstände, Grundbewehrung
  int din1045, din1045_items[4];      // Biege-, Schubbemessung, Riss-, Schwingnachweis
  int din1045_1, din1045_1_items[5];  // Biege-, Schubbemessung, Ermüdungs-, Riss-, Spannungsnachweis
  int ec2, ec2_items[5];
  std::int32_t versteckt;  // the fire-design and deflection bits of the initial state
};

// The initial boxes from a mask (0: every box and hidden bit set).
Stbem_Auswahl Stbem_Selection_From_Mask(std::int32_t mask);
// The mask the boxes compose (the Eurocode 2 group only when shown).
std::int32_t Stbem_Selection_Mask(const Stbem_Auswahl& auswahl, int ec2_shown);

// Runs the dialog near the mouse; 1 and the mask in *mask when confirmed,
// 0 when cancelled.
int Run_Stbem_Selection(std::int32_t* mask, int ec2_shown, const char* d1_label);
