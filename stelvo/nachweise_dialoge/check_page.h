// The check page of the check editor: the check's number, name and active
// switch, its type, the information on the type with the values of the
// check's options, the pick lists of its object lists, and the sheet
// "Nachweisoptionen" in which the options are edited.
#pragma once

struct NachweisNode;
struct NachweisTyp;

// Opens the page of the check and makes it the editor's current check.
void Show_Nachweis_Page(NachweisNode* check);
// (Re)writes the type information of the current check into the page's view
// area; returns the check (null without a current check or type).
NachweisNode* Draw_Nachweis_Type_Info();
// The sheet "Nachweisoptionen" for the current check (nothing without a
// check, a type or properties).
void Edit_Nachweis_Options();

// Which properties of the type are enabled for these property words: a
// property is enabled when it depends on no field, or when the word of the
// property carrying that field is non-zero (an unknown field keeps the
// state of the preceding property). With chain set (the options sheet) a
// disabled carrier also disables the properties that depend on it, in turn.
void Nachweis_Property_Enabled(const NachweisTyp* type, const int* words, int* enabled, bool chain = false);
// The index of the first property of the choice group of property i.
int First_Of_Choice_Group(const NachweisTyp* type, int i);
