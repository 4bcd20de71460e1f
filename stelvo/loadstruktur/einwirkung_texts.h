// Names of the codes of the load structure: action types and categories as
// described and as labelled on the action page under each display standard,
// the buttons each standard offers, folder kinds and types, load-case modes,
// duration classes and the display standards themselves.
//
// Descriptions, labels and folder texts live in static buffers that every
// call overwrites; callers copy what they keep.
#pragma once

struct LastfallordnerNode;

constexpr int NORM_COUNT = 6;              // display standards 0 ... 5
constexpr int EINWIRKUNG_TYPEN = 7;        // action types 1 ... 7
constexpr int EINWIRKUNG_SUBTYPEN = 11;    // categories 1 ... 11
constexpr int ORDNER_ARTEN = 27;           // kinds 0 ... 26 of a typed folder
constexpr int KLED_KLASSEN = 5;
// Buttons of the action page: 0 ... 6 the types 1 ... 7, 7 ... 17 the
// categories 1 ... 11.
constexpr int EINWIRKUNG_TYP_BUTTONS = EINWIRKUNG_TYPEN + EINWIRKUNG_SUBTYPEN;
constexpr int EINWIRKUNG_LABEL_SIZE = 50;
inline int Typ_Button(int type) { return type - 1; }
inline int Subtyp_Button(int subtype) { return EINWIRKUNG_TYPEN + subtype - 1; }

// The description of an action's type and category under the current
// display standard; "????????" for combinations the standard does not name.
// Under standard 5 and unknown standards the buffer keeps the text of the
// previous call ("" before the first).
const char* Get_Einwirkung_Typ_Text(int type, int subtype);

// Rewrites the eighteen button labels for the current display standard (a
// single blank hides a button's meaning; unknown standards leave them as
// they are). With `attach` 1 each label is also handed to the label hook,
// through which the action page connects it to its button.
void Set_Einwirkung_Typ_Labels(int attach);
const char* Get_Einwirkung_Typ_Label(int button);  // "" outside 0 ... 17
using Einwirkung_Label_Hook = void (*)(int button, const char* label);
void Set_Einwirkung_Label_Hook(Einwirkung_Label_Hook hook);  // null: none

// 1 when the display standard offers the button for an action of type
// `action_type` (types 1 and 2 always), else 0.
int Einwirkung_Typ_Button_Offered(int norm, int button, int action_type);

// "Brückenbau: " and the kind of a typed folder; "Brückenbau:  ??? " for a
// kind outside 0 ... 26.
const char* Get_Typed_Ordner_Text(const LastfallordnerNode* folder);
// How the elements of the folder are superposed (static buffer).
const char* Ordner_Mode_Text(const LastfallordnerNode* folder);
const char* Get_Ordner_Art_Text(int kind);  // null outside 0 ... 26

const char* Get_Norm_Name(int norm);        // "?????" for unknown standards
const char* Get_Norm_Short_Name(int norm);  // null for standard 5 and unknown ones
const char* Get_Lastfall_Mode_Text(int mode);  // "?????" for unknown modes
const char* Get_Ordner_Type_Text(int type);    // "?????" for unknown types
const char* Get_KLED_Text(int kled);           // null outside 0 ... 4
char Get_Gruppe_Letter(int group);             // 'A' ... 'J' for 1 ... 10, '?' else
