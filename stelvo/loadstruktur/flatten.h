// Flattening of the load structure into the check module's four tables.
#pragma once

// Hands the actions, folders, load cases (those with an action; with
// only_marked set only those with at least one load picture) and
// imperfections to the flat tables and finishes them; the highest group code
// that finishing gave (10 when none).
int Build_Flat_Load_Tables(int only_marked);
