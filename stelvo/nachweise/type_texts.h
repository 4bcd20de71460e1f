// The texts that describe a check type on the check page and in the
// new-check dialogs: material, limit state, serviceability combination,
// envelope rules and combinations, combination rule and calculation mode.
#pragma once

struct NachweisTyp;

// Other materials read "alle Materialien" (with replace set the type's
// material becomes 15).
const char* Type_Material_Text(NachweisTyp* type, bool replace);
// Other classes read "Nachweistyp irelevant" and set the class to 0.
const char* Type_Limit_State_Text(NachweisTyp* type);
// Other classes read "für frei wählbare Kombinationen" and set the class to 7.
const char* Type_Service_Text(NachweisTyp* type);
const char* Type_Envelope_Text(const NachweisTyp* type);
const char* Type_Combination_Text(const NachweisTyp* type);
const char* Type_Rule_Text(int rule_class);
const char* Type_Calc_Mode_Text(int calc_mode);
