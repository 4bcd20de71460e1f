// The values file of the factor tables ("nachweis.val" in the private data
// path): a line that begins with a table's key and its colon replaces that
// table by the 6 or 11 numbers that follow.
#pragma once

// Reads the file named by the module (Nachweis_Val_File); a missing file
// changes nothing. A line with too few numbers leaves its table alone and
// writes "Formatfehler in NACHWEIS.VAL bei Steuerwort <key>:" to standard
// output.
void Read_Nachweis_Val();
