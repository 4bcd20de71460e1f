// Number fields of a sheet bounded to the range of their step arrows.
#pragma once

// Bounds a number field with step arrows to their range: a typed value
// beyond it is refused, the field keeps its value and the status line says
// "NAME darf den Wert MIN nicht unterschreiten, der Wert KEPT bleibt" (or
// "überschreiten" with MAX), at the decimals of the field's format. (A text
// that is no number is refused in every number field, and said so too.)
void Bound_Float_of_PS(int field, const char* name);
