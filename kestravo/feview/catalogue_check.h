// The run's check of the result sets that catalogue files give. A set's
// type number lays its data out, so a set that does not read under it
// stands under a number its catalogue has wrong: a run that must account
// for every set it was given (the print-list generator) reads each one
// against the system once the catalogue is read, before the set is left
// out or shown under another heading.
#pragma once

namespace feview {

class FEViewLayer;

// True when the set passes.
using CatalogueSetCheck = bool (*)(FEViewLayer* set);

// The check of the current run (none: no check, the default). Once a
// catalogue file is read to its last end marker, every usable set it gave
// is checked in the catalogue's order; the first one refused refuses the
// catalogue (reported once, naming it, and counted), and the sets made stay.
void setCatalogueSetCheck(CatalogueSetCheck check);
CatalogueSetCheck catalogueSetCheck();

}  // namespace feview
