// The engine's error list of a check run shown in the table sheet.
#pragma once

// Closes the list (Close_Nachweis_Error_List) and shows it when a line was
// written since the reset (1 then), else 0.
int Show_Nachweis_Error_List();
