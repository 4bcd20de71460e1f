// The editable fields of an input page: text fields, check boxes, radio
// buttons, choice fields and number fields. Each places one view-area
// element in the current area of the sheet context, bound to a variable of
// the caller, and returns the width it takes.
//
// Field state (read when the field is placed): 1 active and editable; -1
// highlighted, shown but not editable; anything else inactive, in grey.
//
// Number fields may show a value in other units than it is stored in: inside
// a register dialog a field with a factor other than 1 multiplies the
// caller's double once and registers it at the dialog's level; committing the
// page divides it again. Outside a register dialog the stored value is shown
// as it is. Integer fields edit a double copy of a registered int, density
// fields are clamped on every change; both are inactive outside a dialog.
#pragma once

#include <string>

int Sheet_Text_Field(int x, int y, char* buffer, int length, const int* state);
// The buffer is rewritten to exactly n characters (cut or padded with blanks);
// it must hold n + 1 bytes.
int Sheet_Padded_Text_Field(int x, int y, char* buffer, int n, const int* state);
// Padded to the larger of length and n, showing n characters; 8 n + 19.
int Sheet_Fixed_Text_Field(int x, int y, char* buffer, int length, int n, const int* state);
int Sheet_Checkbox(int x, int y, const char* text, int* value, const int* state);
int Sheet_Radio_Button(int x, int y, const char* text, int option, int* group, int* enable);
// Invisible radio / check elements under a 12 x 12 picture chosen by
// selection and activity; return the enable value.
int Sheet_Icon_Radio(int area, double x, double y, int option, int* group, const char* selected,
                     const char* unselected, const char* selected_inactive, const char* unselected_inactive,
                     int* enable);
int Sheet_Icon_Checkbox(int area, double x, double y, int* value, const char* on, const char* off,
                        const char* on_inactive, const char* off_inactive, int* enable);
// The texts lie stride bytes apart; colours (optional) per text.
int Sheet_Choice_Field(int x, int y, const char* texts, const int* colours, int stride, int count, int* selection,
                       const int* state);

// 8 * width + 15, or 0 without area or with width <= 0.
int Sheet_Float_Field(int x, int y, double* value, double factor, int width, int decimals, const int* state);
int Sheet_Float_Field_Plain(int x, int y, double* value, int width, int decimals, const int* state);
int Sheet_Labelled_Float(int x, int y, const char* text, double* value, int width, int decimals,
                         const char* trailing, const int* state);
int Sheet_Coloured_Float(int x, int y, double* value, int width, int decimals, int colour, const int* state);
// Limits in display units; a value beyond them is reported (when a name is
// given) and clamped.
// The bound message of a value beyond its limits ("NAME darf den Wert LIMIT
// nicht überschreiten / unterschreiten", compared at `decimals` decimals, sent
// as a hint when a name is given); 1 when the value is beyond them.
int Report_Value_Bound(const char* name, double value, double lower, double upper, int decimals);
// The rule of the bound message a value breaks, with the bound; null within.
const char* Value_Bound_Rule(double value, double lower, double upper, int decimals, double* bound);
// The hints of a typed value (a null or empty name says "Die Eingabe"),
// numbers at `decimals` decimals: a text that is no number ("NAME: "TEXT" ist
// keine Zahl, der Wert KEPT bleibt"); a value beyond its limits (the bound
// message and ", der Wert KEPT bleibt"; 1 when it is beyond them); a value
// a field's rule changed ("NAME: TYPED wurde auf NOW gesetzt").
void Report_Not_A_Number(const char* name, const char* typed, double kept, int decimals);
// A number of such a hint: at `decimals` decimals, in exponent form when it
// is beyond what a field shows (1e308 typed), so that the hint stays short.
std::string Hint_Number_Text(double value, int decimals);
int Report_Refused_Value(const char* name, double value, double kept, double lower, double upper, int decimals);
void Report_Changed_Value(const char* name, double typed, double now, int decimals);
int Sheet_Bounded_Float(int x, int y, double* value, double factor, int width, int decimals, double lower,
                        double upper, const char* name, const int* state);
int Sheet_Labelled_Float_Unit(int x, int y, const char* text, const char* unit, double* value, double factor,
                              int width, int decimals, const char* trailing, const int* state);
// A concrete density between 500 and 2200; 79.
int Sheet_Density_Field(int x, int y, double* value, int* enable);
void Clamp_Registered_Value(int value, double* number);

// The double copy an integer field shows for the int, registered at the open
// dialog's level (the int takes the rounded copy on every later call); null
// outside a register dialog.
double* Register_Int_Field(int* target);
void Set_Int_Field_Value(int* target, int value);
int Int_Field_Value(const int* target);  // -99999999 when not registered

// Registration bookkeeping for the register dialog: the level is the
// nesting depth of the open dialogs less one.
void Undo_Display_Factors(int level);
// Ints take their copies rounded half away from zero; remove drops the entries.
void Write_Back_Int_Fields(int level, bool remove);
void Drop_Clamp_Entries(int level);
int Display_Factor_Count();
int Int_Field_Count();
int Clamp_Entry_Count();
