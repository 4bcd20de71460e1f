// The worst arrangement of the parts of variable actions that may help: of
// every subset of the parts left out of a combination's base loads, the one
// whose ratio is smallest, found without trying all 2^m subsets.
#pragma once

#include <functional>
#include <vector>

#include "stelvo/boden/fundament_daten.h"

// What leaving a part out takes from the base loads: V, H_y and M_x of the
// design and of the characteristic loads.
struct Anteil_Wirkung {
  double d[3];
  double k[3];
};

// Per part: 1 where the arrangement leaves it out.
using Anordnung = std::vector<char>;

// The check's ratio of one arrangement's design and characteristic base loads.
using Anordnung_Bewertung = std::function<double(const Sohlfugen_Last&, const Sohlfugen_Last&)>;

struct Anordnung_Ergebnis {
  Anordnung ohne;         // the worst arrangement (none left out when nothing is worse)
  double quote = 0.0;     // its ratio
  long bewertungen = 0;   // the ratios computed
};

// The worst arrangement of the parts `w` of the base loads `mit`, `mit_char`
// (every part kept): a ratio smaller by more than 1e-9 than every one found
// before replaces it, so of equals the first found stays and keeping every
// part stays where nothing is worse.
//
// The search branches on the parts (the largest first, each kept before it
// is left out) and prunes a branch where no load its arrangements reach can
// be worse than the worst found: those loads lie in a box, each load
// coordinate between what leaving out every free part that lowers it and
// every one that raises it gives. The ratio of every check is taken to fall
// towards an end of each coordinate's range when the others stay (along V,
// H or M it falls, rises, or rises up to a point and then falls, as the
// effective width, the inclination, the edge pressure and the friction make
// it: a normal force helps and then, in the ratio R/N, hurts; never does a
// load lower it at an inner value and raise it again beyond). The smallest
// ratio over the box is then at one of its corners, and a branch whose
// corners are none worse than the worst found holds nothing worse. A
// descent from every part kept (changing the one part that lowers the
// ratio most, while one does) gives the worst found a start, so that most
// branches are pruned at once.
Anordnung_Ergebnis Schlechteste_Anordnung(const Sohlfugen_Last& mit, const Sohlfugen_Last& mit_char,
                                          const std::vector<Anteil_Wirkung>& w, const Anordnung_Bewertung& bewerten);

// The same by trying every arrangement (up to 24 parts), in the order of
// their bit numbers.
Anordnung_Ergebnis Schlechteste_Anordnung_Alle(const Sohlfugen_Last& mit, const Sohlfugen_Last& mit_char,
                                               const std::vector<Anteil_Wirkung>& w,
                                               const Anordnung_Bewertung& bewerten);

// The loads of an arrangement.
void Anordnung_Lasten(const Sohlfugen_Last& mit, const Sohlfugen_Last& mit_char, const std::vector<Anteil_Wirkung>& w,
                      const Anordnung& a, Sohlfugen_Last* s, Sohlfugen_Last* sk);
