// The project's print selection for the print-list generator, made with the
// engine input: the item file (prefix + "L000.PSL") and the choice file
// (prefix + "S000.PSL") from the templates "AAAAL080.PSL" and
// "AAAAS080.PSL" of the program directory. The templates' choices print
// every result set of a category (their items of id 0); a result set that
// would only repeat another one, or that holds a check the engine does not
// design, gets an item of its own that offers the same outputs but is not
// chosen: the user can still choose it in the print selection.
#pragma once

#include <string>
#include <vector>

// Entry keys of the print selection: the categories of the engine's
// result-set codes.
constexpr int DRUCKAUSWAHL_LASTBILDER = 2;  // results of the load pictures
constexpr int DRUCKAUSWAHL_EXTREMWERTE = 7;  // extremes of a check

// A result set offered but not chosen: its category and its number within
// its result file (the load picture, the check's combination group).
struct Druckauswahl_Posten {
  int kategorie;
  int nummer;
  std::string name;  // shown in the selection trees (code page 850)
};

// The item file: the template's item block with one leaf per posten added.
// "" when the template's first line holds no item counts.
std::string Druckauswahl_Positionen(const std::string& vorlage, const std::vector<Druckauswahl_Posten>& posten);

// The choice file: for each posten the template's default choices of its
// category at the top level (item id 0) repeated for its item, the outputs
// printed but the item not chosen, then the template itself. A choice read
// first is the one that holds, so these come before the template's.
// "" when the template does not read as a choice file to its end record.
std::string Druckauswahl_Wahlen(const std::string& vorlage, const std::vector<Druckauswahl_Posten>& posten);

// Writes both files of the project from the templates; "" when done, else
// the message naming the file at fault: a template that cannot be read or
// is damaged, or a file of the project that cannot be written (the old file
// then stays as it was).
std::string Write_Projekt_Druckauswahl(const std::vector<Druckauswahl_Posten>& posten);
