/*
 * Builds, for each result set, the text shown when a user asks about it, and stores these texts in
 * a key file. Info_Texts first writes one block per load picture that balanced, then one or two
 * per check group, then one summary naming the designed checks. Results and checks are matched to
 * the input by picture number and by list position, so the check results must come in the order of
 * the input's check list. Write_Info_Texts puts the finished list into a fresh file that replaces
 * the old one as its last step.
 */
#include "tools/run_rofa/rofa_info_texts.h"

#include <cstdio>
#include <map>
#include <vector>

#include "platform/desktop/keyfile.h"
#include "platform/runtime/paths.h"
#include "tools/run_rofa/rofa_check_files.h"
#include "tools/run_rofa/rofa_error.h"

namespace rofa {

namespace {

constexpr int PICTURE_CODE = 2;  // the load pictures' result-set code (rofa_view_files)

// Formats up to four numbers; a format that uses fewer simply ignores the rest. Output longer than
// 199 characters is cut off, not overrun, so the buffer must grow with the formats.
std::string Format(const char* format, double a, double b = 0, double c = 0, double d = 0) {
  char line[200];
  std::snprintf(line, sizeof line, format, a, b, c, d);
  return line;
}

// A "#SHOWTABLE" block of one title line, one heading line and the body.
std::string Table_Block(const std::string& title, const std::string& heading, const std::vector<std::string>& body) {
  std::string out = "#SHOWTABLE\n1 0 0\n " + title + "\n1 0 -1 0\n " + heading + "\n";
  for (const std::string& line : body) out += " " + line + "\n";
  return out + "#END_OF_TEXT\n";
}

std::string Load_Line(const Load& l) {
  const std::string bar = "Stab " + std::to_string(l.bar) + ", " + (l.direction == 'W' ? "längs" : "quer") + ": ";
  switch (l.kind) {
    case LOAD_POINT:
      return bar + Format("Einzellast %.2f kN bei a = %.2f m", l.q1, l.a);
    case LOAD_MOMENT:
      return bar + Format("Einzelmoment %.2f kNm bei a = %.2f m", l.q1, l.a);
    case LOAD_UNIFORM:
      return bar + Format("Gleichlast %.2f kN/m", l.q1);
    case LOAD_TRAPEZ:
      return bar + Format("Trapezlast %.2f bis %.2f kN/m von a = %.2f m über %.2f m", l.q1, l.q2, l.a, l.length);
    case LOAD_SELF:
      return "Stab " + std::to_string(l.bar) + ": " + Format("Eigengewicht %.2f kN/m3", l.q1);
  }
  // Reached only for a kind without a case above; the line then still names the bar and direction.
  return bar;
}

// `loads`: the picture's load records in input order.
std::string Picture_Text(const Input& input, int picture, const std::vector<const Load*>& loads) {
  std::vector<std::string> body;
  for (const Load* l : loads) body.push_back(Load_Line(*l));
  if (body.empty()) body.push_back("keine Belastungen");
  return Table_Block(input.picture_title(picture), "Belastungen", body);
}

// Finds the group by name within its check and takes the first match. Its combinations are listed
// by picture title, and flag 256 adds the mark for an exceptional one. An unknown name or an empty
// group gives the "keine Kombinationen" line, so the block has a body either way.
std::string Group_Text(const Input& input, const Check_Info& info, const Group_States& g) {
  std::vector<std::string> body;
  for (const Check_Group& group : info.groups) {
    if (group.name != g.name) continue;
    for (size_t c = 0; c < group.pictures.size(); ++c)
      body.push_back(input.picture_title(group.pictures[c]) +
                     (c < group.flags.size() && group.flags[c] == 256 ? " (außergewöhnlich)" : ""));
    break;
  }
  if (body.empty()) body.push_back("keine Kombinationen");
  return Table_Block(Group_Title(info.name, g.name), "Kombinationen", body);
}

}  // namespace

std::vector<Info_Text> Info_Texts(const Input& input, const std::vector<Picture_Result>& results,
                                  const std::vector<Check_Result>& checks) {
  std::vector<Info_Text> texts;
  // Each picture's load records, gathered in one pass over all of them.
  std::map<int, std::vector<const Load*>> loads_of;
  // The map holds pointers into input.loads, so that vector must not change while the texts are
  // built.
  for (const Load& l : input.loads) loads_of[l.picture].push_back(&l);
  static const std::vector<const Load*> none;
  for (const Picture_Result& r : results) {
    if (r.unbalanced.number != 0) continue;  // no set in the view files
    const auto it = loads_of.find(r.picture);
    // Both branches are existing vectors, so the reference binds without a copy; a picture without
    // loads uses the shared empty one.
    const std::vector<const Load*>& loads = it == loads_of.end() ? none : it->second;
    texts.push_back({PICTURE_CODE + INFO_KEY_OFFSET, r.picture, Picture_Text(input, r.picture, loads)});
  }
  std::vector<std::string> designed;
  // Result k belongs to check_info[k]; the double bound stops at the shorter of the two lists.
  for (size_t k = 0; k < checks.size() && k < input.check_info.size(); ++k) {
    const Check_Result& c = checks[k];
    const Check_Info& info = input.check_info[k];
    const Check_Layout layout = Check_Set_Layout(c.type);
    for (const Group_States& g : c.groups) {
      const std::string text = Group_Text(input, info, g);
      texts.push_back({layout.extremes.code + INFO_KEY_OFFSET, g.number, text});
      // A layout whose values code is 0 has no second set; otherwise the same text is filed under
      // both codes.
      if (layout.values.code) texts.push_back({layout.values.code + INFO_KEY_OFFSET, g.number, text});
    }
    if (!c.groups.empty() && Design_Family(c.type) != 0) designed.push_back(info.name);
  }
  // The design summary is the one set numbered 1 of its file.
  if (!designed.empty())
    texts.push_back({Design_Summary_Layout().code + INFO_KEY_OFFSET, 1, Table_Block("Bemessung", "Nachweise", designed)});
  return texts;
}

void Write_Info_Texts(const std::string& base, const std::vector<Info_Text>& texts) {
  const std::string target = base + INFO_FILE, fresh = target + ".NEW";
  // A leftover from an interrupted run would otherwise mix its entries with the new ones.
  rt::remove(fresh.c_str());
  const int handle = QMUKeyFileOpen(fresh.c_str());
  bool ok = handle >= 0;
  for (const Info_Text& t : texts) {
    if (!ok) break;
    char key[16];
    // The number is right-aligned with blanks: set 7 becomes nine blanks and "7".
    std::snprintf(key, sizeof key, "%10d", t.number);
    QMU_KEYDATA cursor;
    const int size = static_cast<int>(t.text.size());
    // A set written twice (two checks of one type and group number) keeps its first text.
    if (QMUKeyFileSearch(handle, t.type, key, &cursor) == 0) continue;
    ok = QMUKeyFileNew(handle, t.type, key, &cursor) == 0 && QMUKeyFileWrite(&cursor, t.text.data(), size) == size;
  }
  // The close comes first in the condition so that it also runs after a failed write; a failed
  // close counts as a failure too.
  if (handle >= 0) ok = QMUKeyFileClose(handle) == 0 && ok;
  if (ok) ok = rt::rename(fresh.c_str(), target.c_str()) == 0;
  if (!ok) {
    rt::remove(fresh.c_str());
    Fail(MSG_WRITE, {rt::base_of(target)});
  }
}

}  // namespace rofa
