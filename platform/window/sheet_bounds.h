// Number fields of a sheet bounded to the range of their step arrows, and
// the refusals of typed numbers that the sheets and the programs' own
// fields give alike.
#pragma once

// Bounds a number field with step arrows to their range: a typed value
// beyond it is refused, the field keeps its value and the status line says
// "NAME darf den Wert MIN nicht unterschreiten, der Wert KEPT bleibt" (or
// "überschreiten" with MAX), at the decimals of the field's format. (A text
// that is no number is refused in every number field, and said so too.)
void Bound_Float_of_PS(int field, const char* name);

// Whether a typed value lies within lower ... upper as a field of the
// printf format shows it (100.004 in a field of two decimals is 100.00);
// when it does not, the status line gives the refusal above (a null or
// empty name: "Die Eingabe"), KEPT the value the field keeps.
bool Take_Value_In_Bounds(const char* name, double value, double lower, double upper, const char* format,
                          double kept);
// The status line's refusal of a typed text that is no number:
// "\"TEXT\" ist keine Zahl, der Wert KEPT bleibt".
void Refuse_Typed_Text(const char* typed, const char* format, double kept);
// Takes the last of these refusals off the status line while it still
// shows there: a field took a valid value since, or the sheet turned to
// another page.
void Clear_Typed_Refusal();
