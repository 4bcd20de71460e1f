// List sections of a DIN 1054:2010 or 2021 partial safety factor set: the
// action side and the resistance side. With default values a section is one
// sentence citing DIN 1054; otherwise a sentence and a table of the parts the
// mask switches on, with every deviating value bold. A negative heading
// level writes no heading and the long form of the sentence. With a null
// list nothing is written, but the citation is still registered.
#pragma once

#include <cstdio>

#include "stelvo/boden/tsb_satz.h"

void Print_Teilsicherheitsbeiwerte(FILE* list, int level, const Teilsicherheitsbeiwerte_Satz* set);
void Print_Teilsicherheitsbeiwerte_2021(FILE* list, int level, const Teilsicherheitsbeiwerte_Satz* set);
void Print_Teilsicherheitsbeiwerte_Widerstand(FILE* list, int level, const Teilsicherheitsbeiwerte_Satz* set);
void Print_Teilsicherheitsbeiwerte_Widerstand_2021(FILE* list, int level,
                                                   const Teilsicherheitsbeiwerte_Satz* set);
