// Flattening of the load structure into the check module's four tables, and
// the normalisation of the factor columns of the check module's factor-type
// editor.
#pragma once

// Hands the actions, folders, load cases (those with an action; with
// only_marked set only those with at least one load picture) and
// imperfections to the flat tables and finishes them; the highest group code
// that finishing gave (10 when none).
int Build_Flat_Load_Tables(int only_marked);

// Makes F1 x F2 = F hold for every selected flat load case, from F in product
// mode and from F1 and F2 otherwise; returns its argument unchanged.
int Normalize_Lastfall_Factor_Columns(int value);
