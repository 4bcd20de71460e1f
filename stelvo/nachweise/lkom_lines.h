// Combination lines: the combinations of one generation rule for the load
// and check model, and the "#NACHWEISE" block of all active checks with
// their envelope rules, combinations, generated combinations and objects.
// Every record ends with " /".
#pragma once

#include <cstdio>

struct NachweisNode;
struct Extremierungsvorschrift;
struct LastkollektivNode;
struct Generierungsvorschrift;

// Situation flags of a combination.
enum { LKOM_ACCIDENTAL = 256, LKOM_EARTHQUAKE = 512 };
int Lkom_Situation_Flags(const LastkollektivNode* combination);

// The answer of a rule whose combinations exceed the generation limit, and
// of one whose generation the user ended with Esc.
constexpr int LKOM_OVER_LIMIT = -1;
constexpr int LKOM_CANCELLED = -2;

// The combinations of rule `rule_index` of check `check_index` (0-based
// places in the module's lists); the number written, 0 for a null file,
// a negative index or a missing check or rule, LKOM_OVER_LIMIT as below.
[[nodiscard]] int Write_Generated_Lkoms(int check_index, int rule_index, FILE* file);
// Generates the rule's combinations and writes them when the count stored
// in the rule is at least 1; answers the number written (the count line
// gives the same number), else 0. A count stored
// negative (the run stopped at the generation limit) writes nothing, shows
// a message naming check, rule and limit and answers LKOM_OVER_LIMIT, so
// that the caller can tell a check left without its combinations from one
// that has none. A generation ended by Esc writes nothing either (a part of
// the combinations must not pass for all of them) and answers
// LKOM_CANCELLED.
[[nodiscard]] int Write_Lkgruppe_Combinations(const NachweisNode* check, const Generierungsvorschrift* rule, FILE* file);

// The writers of the "#NACHWEISE" block; each answers 1.
struct Nachweis_Block_Writers {
  int (*envelope)(FILE*, const NachweisNode*, const Extremierungsvorschrift*, int flags);
  int (*combination)(FILE*, const NachweisNode*, const LastkollektivNode*, int flags);
  int (*generation)(FILE*, const NachweisNode*, const Generierungsvorschrift*, int flags);
};
[[nodiscard]] int Write_Extremierung_Line(FILE* file, const NachweisNode* check, const Extremierungsvorschrift* rule, int flags);
[[nodiscard]] int Write_Lastkollektiv_Line(FILE* file, const NachweisNode* check, const LastkollektivNode* combination, int flags);
[[nodiscard]] int Write_Generierung_Lines(FILE* file, const NachweisNode* check, const Generierungsvorschrift* rule, int flags);
// The check's data words by field number, " %d" each, then " /".
void Write_Nachweis_Data_Line(const NachweisNode* check, FILE* file);

// Applies the annex's load factors, then writes the block of the checks
// that take part in the linear or non-linear run; null writers: the
// defaults. 1 when the stream shows no error.
[[nodiscard]] int Write_NACHWEISE_Block(FILE* file, int linear, int nonlinear, const Nachweis_Block_Writers* writers);
[[nodiscard]] int Write_NACHWEISE_Block_Default(FILE* file, int linear, int nonlinear);
