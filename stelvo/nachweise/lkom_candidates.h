// The candidate combinations of the generator: an odometer over the flat
// tables whose first level turns every present load case favourable or
// unfavourable, whose second level selects each member of every
// alternative group in turn, and whose third level (non-linear check types
// only) includes every subset of the imperfections, each included one with
// both signs when asked. The state lives in the generator words of the
// flat tables.
#pragma once

#include <vector>

// With reset set: the first candidate (every present load case favourable,
// no imperfection included), answer 1. Else the next candidate (1), or 0
// when all candidates are done.
int Next_Lkom_Candidate(int reset);
// As above, but steps over the first level: each answer stands on the next
// selection of alternatives and imperfections, every present load case
// favourable.
int Next_Lkom_Selection(int reset);
// The number of alternative groups of the run (the highest group code).
int Lkom_Alternative_Groups();
// Fixes the direction of load cases for the candidates that follow:
// states[i] is 0 when load case i (table order) turns both ways, else the
// state 1 or 2 it always takes when present. Empty: every case turns.
void Fix_Lkom_Directions(std::vector<int> states);
// Ties the directions of load cases for the candidates that follow:
// groups[i] > 0 is the window group whose present tied cases load case i
// turns with (one direction for all of them), 0 a case that turns on its
// own. Only cases that the group's filter holds to one direction may be
// tied: the candidates left out are those the filter would drop, so a group
// of n such cases costs two candidates instead of 2^n. Empty: none tied.
void Tie_Lkom_Directions(std::vector<int> groups);
