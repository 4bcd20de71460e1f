// The two worlds a run starts from, read from the object's result files: the
// structural system of "<prefix>SYST.QTV" and the user's cuts of
// "<prefix>USER.QTI". The visualiser and the print-list generator read them
// alike, each inside its own busy display (kestravo/core/busy_display.h).
#pragma once

#include <streambuf>

namespace feview {
class FEViewWorld;
}

namespace kestravo {

// The system world. A missing or unusable file raises 0x6004, another
// version than 200 raises 0x6001 with "System" and a version, a world that
// cannot be read whole 0x6002 with "System"; all with mode 3, which ends the
// program under the programs' handlers (null when a handler returns). The
// version named is the file's, or 2.00 with namesAcceptedVersion.
[[nodiscard]] feview::FEViewWorld* readSystemWorld(std::streambuf* scratch, bool namesAcceptedVersion = false);

// The user's cuts; null when the file is missing, unusable (another header
// word has been warned about by the layer) or cannot be read whole: then the
// warning 0x6002 names it and what was read of it is dropped (the file stays
// as it is, so that no later save writes the partial set over it).
[[nodiscard]] feview::FEViewWorld* readUserWorld(std::streambuf* scratch);

// The user world (null: a new empty "Schnitte" of number 1) becomes a member
// of the system world; returns it.
feview::FEViewWorld* attachUserWorld(feview::FEViewWorld* system, feview::FEViewWorld* user);

}  // namespace kestravo
