// The input of the frame-analysis engine: one text file, the project prefix
// with ".EIN", that describes the wall as a plane frame (nodes, bars, bar
// groups, iteration settings), one factored load picture per design
// combination of the reinforced-concrete checks, the member design options
// of stem and base slab, the detail points and the checks with their
// combinations. The engine reads it by position, so every record's format is
// fixed. Beside it the second engine file (prefix + "BRESKA.EIN") is created
// empty, and the project's print selection (prefix + "L000.PSL", "S000.PSL")
// is made from the plot-layout templates of the program directory
// (druckauswahl.h).
//
// Load directions: 'G' acts across a bar (positive turning the bar's
// direction as +y turns to +z: down on the base slab, towards the backfill on
// the stem), 'W' along it (positive towards its start node), per metre of
// the bar. Weights on the base slab (soil, surcharges, the ground water's
// pressures, the self weight of the stiff bars) act vertically: on a bar
// whose axis slopes they are written as their two shares, across and along.
// The ground water presses where it acts: under the base, on the toe's and
// the heel's tops and on battered faces of the stem, never vertically on a
// vertical face; its loads sum to the wall's uplift of the external checks.
#pragma once

struct Rahmen_Lauf;

// What the engine takes at most: load pictures (one per combination), load
// records of all pictures together, and detail points.
constexpr int ENGINE_MAX_LASTBILDER = 10000;
constexpr int ENGINE_MAX_STABLASTEN = 100000;
constexpr int ENGINE_MAX_DETAILPUNKTE = 1000;

// Writes the input from the run's project, outline, frame (built before by
// Prepare_Frame_Model) and check list (made before by
// Build_Load_And_Check_Model), after the earth-pressure sections of every
// reinforced-concrete combination were computed. 1 when the file is complete
// and the print selection was made; 0 otherwise (no project, no frame, more
// combinations, load records or detail points than the engine takes, found
// before any file is written, a file that cannot be created or written, a
// concrete bar without option record, no check list, a missing template),
// with the reason in Frame_Engine_Input_Error().
[[nodiscard]] int Write_Frame_Engine_Input(const Rahmen_Lauf& lauf);

// Why the last Write_Frame_Engine_Input answered 0 (a text for a message
// line); "" after a complete input.
const char* Frame_Engine_Input_Error();
