// The names of the reinforced-concrete check kinds and of their load
// combinations. A combination is one load picture of the engine; its name
// ("Rissnachweis LK 1") travels with the engine input into the result files,
// so the visualiser and the print lists show the words under which the
// factorisation protocol lists it (the kind's heading, the row "LK 1").
// Every output takes both from here, so that they cannot part.
#pragma once

#include <cstddef>
#include <string>

// The visualiser keeps a result set's title for its selection rows in 40
// bytes; every name made here fits, the longest kind with the most load
// pictures the engine takes.
constexpr std::size_t KOMBINATIONSNAME_MAX = 39;

// The heading of a kind's protocol: code and check ("DIN EN 1992-1-1
// Rissnachweis"); "" for a code that is no reinforced-concrete kind.
std::string Bemessungsart_Ueberschrift(int code);

// The name of the kind's combination at `index` (from 0): the check and the
// combination's number in the kind's protocol ("Rissnachweis LK 1"); "" for
// a code that is no reinforced-concrete kind.
std::string Kombinationsname(int code, int index);
