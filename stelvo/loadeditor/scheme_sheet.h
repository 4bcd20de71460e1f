// The sheet "Import / Export": the load structure saved as a named load
// scheme of the desk, a scheme loaded in its place, schemes renamed and
// deleted (scheme_file.h), on four registers.
#pragma once

// Reads the scheme index and shows the sheet until it is closed or a scheme
// was saved or loaded. After a complete load the actions are sorted by
// number, the editor's tree (when it has one) is built again and the page of
// the whole structure shown through the editor's page hooks.
void Edit_Load_Schemes();
