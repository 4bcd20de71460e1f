// The named-set dialog of the desktop archive (see copy_action.h).
#include "platform/window/copy_action.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/desktop/keyfile.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace {

// Runs a dialog that lets the user choose a settings name and whether to save or load it. The
// stored names are read once, before the sheet is built, and serve both as the list rows and as
// the test for loading. Picking a row copies its name into the edit field, and the field alone
// decides the result. The loop runs until a button yields an answer; the sheet is then removed and
// the name handed back.
enum { ID_LIST = 1, ID_NAME, ID_SAVE, ID_LOAD, ID_CANCEL };
constexpr int kNameChars = COPY_ACTION_NAME_SIZE - 1;
constexpr int kW = 420, kH = 300;

// The keys of the records of one type, in the file's order.
std::vector<std::string> stored_names(int archive, int type) {
  std::vector<std::string> names;
  QMU_KEYDATA cursor;
  if (QMUKeyFileFirst(archive, type, &cursor) != 0) return names;
  do {
    // Ends at the first record of another type, so the records of one type must follow each other
    // in the file's order.
    if (QMUKeyDataType(&cursor) != type) break;
    // "\n\r\t" is the store's key of an entry being replaced, no set's name.
    if (std::strcmp(QMUKeyDataKey(&cursor), "\n\r\t") != 0) names.emplace_back(QMUKeyDataKey(&cursor));
  } while (QMUKeyFileNext(&cursor) == 0);
  return names;
}

}  // namespace

int Edit_CopyAction_of_PS(int archive, int key_type, char* name, const char* program) {
  if (archive < 0 || !name) return 0;
  const std::vector<std::string> names = stored_names(archive, key_type);
  char field[COPY_ACTION_NAME_SIZE] = {};
  // At most 63 bytes go into the zeroed buffer, so the last byte stays NUL even when the caller's
  // text fills its own.
  std::memcpy(field, name, strnlen(name, kNameChars));

  const int x0 = std::max(0, (NPIXEL_X - kW) / 2), y0 = std::max(0, (NPIXEL_Y - kH) / 2);
  const std::string title = std::string("Einstellungen speichern / laden") + (program && *program ? " - " : "") +
                            (program ? program : "");
  Define_Prop_Sheet(x0, y0, x0 + kW - 1, y0 + kH - 1, 1, 0, title.c_str(), 6, 0);
  Draw_Funny_Text_to_PS(x0 + 15, y0 + 45, "Gespeicherte Einstellungen:", 0, 1);
  int chosen = -1;
  // The list gets at least one row even without names; the range check on chosen in the loop
  // rejects that empty row.
  const int list = Add_Stringlist_to_PS(x0 + 15, y0 + 55, 1, ID_LIST, 40, 9, std::max<int>(1, names.size()), &chosen);
  for (const std::string& n : names) Fill_Stringlist_of_PS(list, -1, n.c_str());
  Draw_Funny_Text_to_PS(x0 + 15, y0 + 228, "Name:", 0, 1);
  const int nameField = Add_Text_to_PS(x0 + 70, y0 + 214, 1, ID_NAME, 40, field);
  Set_Text_Button_to_ScrollMode(nameField, COPY_ACTION_NAME_SIZE);
  Add_Single_Button_to_PS(x0 + 15, y0 + kH - 40, 1, ID_SAVE, "Speichern", nullptr, 0);
  Add_Single_Button_to_PS(x0 + 140, y0 + kH - 40, 1, ID_LOAD, "Laden", nullptr, 0);
  Add_Single_Button_to_PS(x0 + kW - 60, y0 + kH - 40, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Set_Windows_Break_Button(ID_CANCEL);
  Activate_Prop_Sheet();

  int answer = -1;
  while (answer < 0) {
    const int id = Edit_Prop_Sheet();
    if (id == ID_LIST && chosen >= 0 && chosen < static_cast<int>(names.size())) {
      // Cleared first, so a short name leaves no tail of a longer one.
      std::memset(field, 0, sizeof field);
      std::memcpy(field, names[chosen].data(), std::min<size_t>(names[chosen].size(), kNameChars));
      Activate_Prop_Sheet();
    } else if (id == ID_SAVE && field[0]) {
      answer = 1;
    } else if (id == ID_LOAD && std::find(names.begin(), names.end(), field) != names.end()) {
      answer = 2;
    } else if (id == ID_CANCEL || id == 0) {
      answer = 0;
    }
  }
  Undefine_Prop_Sheet();
  // Copies all 64 bytes, so the caller's buffer must have that size. After a cancel it is
  // untouched.
  if (answer > 0) std::memcpy(name, field, COPY_ACTION_NAME_SIZE);
  return answer;
}
