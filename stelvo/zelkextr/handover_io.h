// Checks read from a stream and regenerated, and listings printed by the
// check module and the load-structure editor, through the hand-over file.
#pragma once

#include <cstdio>

// Reads checks from the stream into the current check list (a new one when
// there is none), then regenerates them. 1 when the checks were read; a
// failed read leaves the list as it was.
int Update_Nachweise_From(FILE* stream);
// The same after freeing the current check list.
[[nodiscard]] int Read_Nachweise_And_Regenerate(FILE* stream);

// The load model and the checks go to the module, which prints its checks
// into the stream. 1 when the hand-over succeeded and the stream shows no
// error.
int Print_Nachweise_To(FILE* stream);
// The load model goes to the load-structure editor, which prints it into the
// stream; its structure is freed afterwards. 1 when the load section was
// handed over.
int Print_Einwirkungen_To(FILE* stream);
