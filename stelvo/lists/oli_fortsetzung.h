// What a table continues on the pages after its first.
#pragma once

#include <cstdio>
#include <string>

// What the next table continues on the pages after its first (its heading
// and member, e.g. "Zu verlegende Bewehrung, Stab 1"): the viewer shows it
// there with "(Fortsetzung)" above the repeated column heads. Written right
// before the table ("#CONTINUED" and the text); one line, cut at its first
// line break.
void Oli_Table_Continued(FILE* stream, const std::string& title);
