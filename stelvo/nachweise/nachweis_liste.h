// The project's list of design checks as far as other modules ask about it:
// each check with its check type (the id of its check definition) and its
// flags word, whose bit 0 marks an active check. It stands in for the check
// module's own list until that module keeps the checks; its counts answer
// the same way.
#pragma once

// Appends a check; a check list without room keeps what it has (0), else 1.
int Add_Nachweis_Entry(int type, int flags);
// Empties the list.
void Clear_Nachweis_List();
// The number of checks of the type whose active bit is set; 0 for an empty
// list.
int Count_Active_Nachweise_Of_Type(int type);
