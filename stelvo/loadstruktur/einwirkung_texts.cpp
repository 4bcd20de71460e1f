// Names of the codes of the load structure (see einwirkung_texts.h).
#include "stelvo/loadstruktur/einwirkung_texts.h"

#include <cstdio>
#include <cstring>

#include "stelvo/loadstruktur/load_structure.h"

namespace {

// Turns the numeric codes of the load structure into German display texts and decides which
// buttons of the action page a display standard offers. Descriptions and labels depend on the
// standard currently set in the load structure, while the other functions work from their
// arguments alone. Formed texts are kept in one shared object, and the fixed names are pointers to
// constants. The labels have to be written by Set_Einwirkung_Typ_Labels before they can be
// fetched, and again after a change of standard.
constexpr const char* kUnknown = "????????";
constexpr const char* kListedUnknown = "?????";
constexpr const char* kBlank = " ";

// Categories 1 ... 11 of a variable action (type 2) under standard 0.
const char* const kVariable[EINWIRKUNG_SUBTYPEN] = {
    "veränderliche Nutzlasten in Wohn-, Büroräumen",
    "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen",
    "veränderliche Nutzlasten in Lagerräumen",
    "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN",
    "veränderliche Verkehrslasten - Fahrzeuge bis 160 kN",
    "veränderliche Dachlasten",
    "veränderliche Schneelasten",
    "veränderliche Windlasten",
    "veränderliche Temperaturlasten",
    "veränderliche Baugrundsetzungen",
    "sonstige veränderliche Einwirkungen",
};
constexpr const char* kPermanent = "ständige Lasten";
constexpr const char* kVariableShort = "veränderliche Lasten";
constexpr const char* kAccidental = "Sonderlast für außergewöhnliche Bemessungssituation";
constexpr const char* kOtherVariable = "sonstige veränderliche Einwirkungen";

// Guards the table access with subtype - 1, as the categories count from 1.
bool Is_Subtype(int subtype) { return subtype >= 1 && subtype <= EINWIRKUNG_SUBTYPEN; }

// Only types 2 and 4 look at the category. Type 2 with category 7 takes entry 6, the snow loads;
// type 4 knows the categories 9 to 11 alone.
const char* Description_Norm_0(int type, int subtype) {
  switch (type) {
    case 1: return kPermanent;
    case 2: return Is_Subtype(subtype) ? kVariable[subtype - 1] : kUnknown;
    // \xC0 is the partial-factor sign (gamma) of the program's texts.
    case 3: return "Flüssigkeitsdruck/Maschinenlasten (\xC0=1.35)";
    case 4:
      if (subtype == 9) return "Zwang aus Temperatur";
      if (subtype == 10) return "Zwang aus Baugrundsetzungen";
      if (subtype == 11) return "Zwang aus sonstigen Einwirkungen";
      return kUnknown;
    case 5: return "Vorspannung";
    case 6: return kAccidental;
    case 7: return "Erdbebenlast";
    default: return kUnknown;
  }
}

// Under the Eurocode the types 2 to 5 are named by their category alone.
const char* Description_Norm_1(int type, int subtype) {
  // Types 1 and 6 are answered before the category is checked, so any category will do for them.
  if (type == 1) return kPermanent;
  if (type == 6) return kAccidental;
  if (type < 2 || type > 5 || !Is_Subtype(subtype)) return kUnknown;
  switch (subtype) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 8: return kVariable[subtype - 1];
    // Reached by the categories 4 to 6 and 9 to 11, as others were turned away above.
    default: return kOtherVariable;
  }
}

// Null means that the standard has no descriptions here, which the caller takes as a sign to keep
// its buffer. An unknown type under the standards 0 to 4 gives the question marks instead.
const char* Description(int norm, int type, int subtype) {
  switch (norm) {
    case 0: return Description_Norm_0(type, subtype);
    case 1: return Description_Norm_1(type, subtype);
    case 2:
      if (type == 1) return kPermanent;
      if (type >= 2 && type <= 5) return kVariableShort;
      return type == 6 ? kAccidental : kUnknown;
    case 3:
      if (type == 1) return kPermanent;
      // Must come before the range test below, which also covers type 4.
      if (type == 4) return "Zwangslasten";
      return (type >= 2 && type <= 6) ? kVariableShort : kUnknown;
    case 4:
      if (type == 1) return kPermanent;
      return (type >= 2 && type <= 6) ? kVariableShort : kUnknown;
    default: return nullptr;
  }
}

// The texts last formed (handed out as pointers) and the label hook.
struct Texte {
  char description[64];
  char labels[EINWIRKUNG_TYP_BUTTONS][EINWIRKUNG_LABEL_SIZE];
  Einwirkung_Label_Hook label_hook = nullptr;
  char ordner_text[64];
};
Texte T;

// Labels of the buttons 2 ... 17 (types 3 ... 7, categories 1 ... 11) under
// the standards 0 and 1; the standards 2 to 5 blank all but a few types.
const char* const kLabelsNorm0[EINWIRKUNG_TYP_BUTTONS - 2] = {
    "Flüssigkeitsdruck/Maschinenlasten", "Zwang", "Vorspannung", "Sonderlast", "Erdbeben",
    "Nutzlast: Wohn-, Büroräume", "Nutzlast: Versammlungs-, Verkaufsräume", "Nutzlast: Lagerräume",
    "Verkehrslast: Fahrzeug bis 30 kN", "Verkehrslast: Fahrzeug bis 160 kN", "Verkehrslast: Dachlasten",
    "Schneelast", "Windlast", "Temperatur", "Baugrundsetzung", "sonstige Einwirkungen",
};
// The position counts from button 2: entries 0 to 4 belong to the types 3 to 7, entries 5 to 15 to
// the categories. The fourth entry is thus type 6. Blanks hold the places of buttons without a
// meaning and cannot be dropped.
const char* const kLabelsNorm1[EINWIRKUNG_TYP_BUTTONS - 2] = {
    kBlank, kBlank, kBlank, "Sonderlast", kBlank,
    "- Wohn-, Büroräume", "- Versammlungs-, Verkaufsräume", "- Lagerräume",
    kBlank, kBlank, kBlank,
    "Schneelasten", "Windlasten", kBlank, kBlank, "sonstige Einwirkungen",
};

// Buttons 0 and 1 are answered first, which keeps the index button - 2 from going negative.
// Category 1 is button 7 and so takes entry 5. The caller must keep the button within 0 ... 17.
const char* Label(int norm, int button) {
  if (button == Typ_Button(1)) return kPermanent;
  if (button == Typ_Button(2)) return kVariableShort;
  if (norm == 0) return kLabelsNorm0[button - 2];
  if (norm == 1) return kLabelsNorm1[button - 2];
  // Only the standards 2 to 5 get here. Standard 4 matches none of the three tests, so all its
  // further buttons are blank.
  if (button == Typ_Button(4) && norm == 3) return "Zwang";
  if (button == Typ_Button(5) && norm == 5) return "Vorspannung";
  if (button == Typ_Button(6) && (norm == 2 || norm == 5)) return "Sonderlast";
  return kBlank;
}

// The position is the kind stored as the folder's subtype, so entries must not be reordered.
const char* const kOrdnerArten[ORDNER_ARTEN] = {
    "Eigengewicht G1",
    "Eigengewicht G2",
    "Eigengewicht G3",
    "horizontaler Erddruck",
    "Vorspannung mit sofortigem Verbund",
    "Vorspannung mit nachträgl. Verbund",
    "wahrscheinliche Stützensenkung",
    "mögliche Stützensenkung",
    "Lagerwechsel",
    "alt. gleichmäßige Temperatur",
    "alt. ungleichmäßige Temperatur",
    "alternative Windlast",
    "Restflächenlast (p=3.0 kN/m2)",
    "Gehwegflächenlast (p=5.0 kN/m2)",
    "alternative Spur",
    "Hauptspur",
    "Flächenüberlast einer Hauptspur",
    "Tandem-Stellung einer Hauptspur",
    "alternative Erdbebenlast",
    "alternative Sonderlast",
    "Fahrzeug LM3",
    "alternative Eisenbahnlasttypen",
    "alternative UIC71-Stellungen",
    "alternative SW/0-Stellungen",
    "alternative SW/2-Stellungen",
    "verbundlose Vorspannung",
    "externe Vorspannung",
};

const char* const kNormNames[NORM_COUNT] = {
    "DIN 1055-100 bzw. Eurocode", "Eurocode", "DIN 18800", "DIN 1045 (1988)", "DIN 1052 (1988)",
    "DIN 1072 bzw. Brückenbau",
};
const char* const kNormShortNames[NORM_COUNT] = {
    "(DIN 1055-100)", "(Eurocode)", "(DIN 18800)", "(DIN 1045 '88)", "(DIN 1052 '88)", nullptr,
};
const char* const kKledNames[KLED_KLASSEN] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};

}  // namespace

const char* Get_Einwirkung_Typ_Text(int type, int subtype) {
  if (const char* text = Description(Get_Load_Structure()->norm, type, subtype))
    std::snprintf(T.description, sizeof T.description, "%s", text);
  return T.description;
}

void Set_Einwirkung_Typ_Labels(int attach) {
  const int norm = Get_Load_Structure()->norm;
  if (norm >= 0 && norm < NORM_COUNT)
    for (int b = 0; b < EINWIRKUNG_TYP_BUTTONS; ++b)
      std::snprintf(T.labels[b], EINWIRKUNG_LABEL_SIZE, "%s", Label(norm, b));
  // The hook gets pointers into the shared label buffers. They stay valid and are rewritten in
  // place, so a later call with `attach` 0 changes the text behind a pointer already handed out.
  if (attach && T.label_hook)
    for (int b = 0; b < EINWIRKUNG_TYP_BUTTONS; ++b) T.label_hook(b, T.labels[b]);
}

const char* Get_Einwirkung_Typ_Label(int button) {
  return (button >= 0 && button < EINWIRKUNG_TYP_BUTTONS) ? T.labels[button] : "";
}

// Setting the hook hands over no labels; that takes a following Set_Einwirkung_Typ_Labels call
// with `attach` set.
void Set_Einwirkung_Label_Hook(Einwirkung_Label_Hook hook) { T.label_hook = hook; }

int Einwirkung_Typ_Button_Offered(int norm, int button, int action_type) {
  if (button == Typ_Button(1) || button == Typ_Button(2)) return 1;
  if (button >= Typ_Button(3) && button <= Typ_Button(7)) {
    // The reverse of Typ_Button. The standards tested below are those under which Label gives the
    // type a text, so the two must change together.
    const int type = button + 1;
    switch (type) {
      case 3:
      case 7: return norm == 0;
      case 4: return norm == 0 || norm == 3;
      case 5: return norm == 0 || norm == 5;
      default: return (norm >= 0 && norm <= 2) || norm == 5;  // type 6
    }
  }
  if (button < Subtyp_Button(1) || button > Subtyp_Button(EINWIRKUNG_SUBTYPEN)) return 0;
  // Button 15 gives 15 - 7 + 1 = category 9.
  const int subtype = button - Subtyp_Button(1) + 1;
  // Type 2 offers all categories, type 4 only 9 to 11, the same ones that Description_Norm_0 can
  // name.
  if (norm == 0) return action_type == 2 || (action_type == 4 && subtype >= 9);
  if (norm == 1) {
    if (action_type == 1 || action_type == 6) return 0;
    // These are the categories with a label other than a blank in kLabelsNorm1.
    return subtype <= 3 || subtype == 7 || subtype == 8 || subtype == 11;
  }
  // The standards 2 to 5 have no category buttons, whatever the action's type.
  return 0;
}

const char* Get_Ordner_Art_Text(int kind) { return (kind >= 0 && kind < ORDNER_ARTEN) ? kOrdnerArten[kind] : nullptr; }

// The folder must not be null. An unknown kind comes back as null and is replaced before
// formatting, as a null pointer must not reach %s.
const char* Get_Typed_Ordner_Text(const LastfallordnerNode* folder) {
  const char* kind = Get_Ordner_Art_Text(folder->subtype);
  std::snprintf(T.ordner_text, sizeof T.ordner_text, "Brückenbau: %s", kind ? kind : " ??? ");
  return T.ordner_text;
}

const char* Get_Norm_Name(int norm) { return (norm >= 0 && norm < NORM_COUNT) ? kNormNames[norm] : kListedUnknown; }

const char* Get_Norm_Short_Name(int norm) {
  return (norm >= 0 && norm < NORM_COUNT) ? kNormShortNames[norm] : nullptr;
}

const char* Get_Lastfall_Mode_Text(int mode) {
  switch (mode) {
    case LASTFALL_ADDITIV: return "additiv";
    case LASTFALL_ALTERNATIV: return "alternativ";
    case LASTFALL_AUFTEILEN: return "aufteilen";
    default: return kListedUnknown;
  }
}

const char* Get_Ordner_Type_Text(int type) {
  switch (type) {
    case ORDNER_ADDITIV: return "allgemein additiv";
    case ORDNER_ALTERNATIV: return "allgemein alternativ";
    case ORDNER_TYPISIERT: return "brückenbauspezifisch";
    case ORDNER_AUFTEILEN: return "aufteilen";
    default: return kListedUnknown;
  }
}

const char* Get_KLED_Text(int kled) { return (kled >= 0 && kled < KLED_KLASSEN) ? kKledNames[kled] : nullptr; }

// Group 3 gives 'A' + 2 = 'C'.
char Get_Gruppe_Letter(int group) {
  return (group >= 1 && group <= ALTERNATIVGRUPPEN) ? static_cast<char>('A' + group - 1) : '?';
}

// A null folder is accepted and counts as additive. Only the typed case answers with the shared
// buffer, which the next such call overwrites; the other texts are constants.
const char* Ordner_Mode_Text(const LastfallordnerNode* folder) {
  if (!folder) return "additiv";
  switch (folder->type) {
    case ORDNER_ADDITIV: return "allgemein additiv";
    case ORDNER_ALTERNATIV: return "allgemein alternativ";
    case ORDNER_TYPISIERT: return Get_Typed_Ordner_Text(folder);
    case ORDNER_AUFTEILEN: return "additiv (abschnittsweise aufzuteilen)";
    default: return "?????";
  }
}
