// Consistency checks of the load structure (see load_checks.h).
#include "stelvo/loadeditor/load_checks.h"

#include <cstdio>
#include <initializer_list>

#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/warning_box.h"

namespace {

// The colours of the status and hint texts, looked up for each check.
struct Colours {
  // Both are palette indices, not RGB values. They stay 0 until Choose_Check_Colours has run, so a
  // caller that starts a single check directly must have called it first.
  int status = 0, hint = 0;
};
Colours C;

void Line(int area, int* y, const char* text, int font) {
  // The text is drawn at the old *y and only then is the position moved, so *y is at all times the
  // place of the next free line.
  Add_Text_to_View_Area(area, 10, *y, text, font, BLACK_CI, 0);
  *y += 15;
}
void Warning(int area, int* y, const char* text) { Line(area, y, text, CHECK_FONT_BOLD); }
void Message(int area, int* y, const char* text) { Line(area, y, text, CHECK_FONT); }

// A message that names an object by its number and its trimmed name.
void Object_Message(int area, int* y, const char* format, int number, const char* name) {
  // The format must take an int and then a string, in that order. A name too long for the buffer
  // is cut at 159 characters and cannot overrun it.
  char text[160];
  std::snprintf(text, sizeof text, format, number, Trim_Copy(name));
  Message(area, y, text);
}

void Status(int area, int* y, const char* title) {
  char text[80];
  std::snprintf(text, sizeof text, "%s  %c", title, CHECK_STATUS_MARK);
  Add_Text_to_View_Area(area, 10, *y, text, CHECK_FONT, C.status, 0);
  *y += 20;
}

// Two lines advance the position by 30, three by 40.
void Hint(int area, int* y, std::initializer_list<const char*> lines) {
  // The offset shifts only the drawing; *y itself moves once, after the loop. With three lines the
  // last one stands at *y + 22 and the next block starts at *y + 40; with two it is + 10 and + 30.
  int offset = -2;
  for (const char* line : lines) {
    Add_Text_to_View_Area(area, 25, *y + offset, line, CHECK_FONT_PALE, C.hint, 0);
    offset += 12;
  }
  *y += lines.size() > 2 ? 40 : 30;
}

template <class T>
bool Numbered_From_One(const T* head) {
  // The numbers must match the list order, not just be complete: 1, 2, 4 fails at the third node,
  // and 2, 1 already at the first. Duplicates fail as well, while an empty list passes.
  int expected = 1;
  for (const T* n = head; n; n = n->next, ++expected)
    if (n->number != expected) return false;
  return true;
}

// Searches by number, because the factor table of an imperfection names its load cases that way
// and holds no node pointers. With duplicate numbers the first match is enough.
bool Has_Lastfall_Number(int number) {
  for (const LastfallNode* l = Get_Load_Structure()->lastfaelle.head; l; l = l->next)
    if (l->number == number) return true;
  return false;
}

// Compares node pointers, so two actions that carry the same number are still told apart.
bool Has_Lastfall_Of(const EinwirkungNode* e) {
  for (const LastfallNode* l = Get_Load_Structure()->lastfaelle.head; l; l = l->next)
    if (l->einwirkung == e) return true;
  return false;
}

}  // namespace

void Choose_Check_Colours() {
  C.status = Nearest_Color_Index(0, 120, 0);
  C.hint = Nearest_Color_Index(30, 160, 180);
}
int Check_Status_Colour() { return C.status; }
int Check_Hint_Colour() { return C.hint; }

// All three lists are tested before anything is drawn. Each list gives at most one message however
// many numbers are wrong, so the result lies between 0 and 3.
int Check_Numbering(int area, int* y) {
  const Load_Structure* s = Get_Load_Structure();
  int count = 0;
  const struct {
    bool ok;
    const char* text;
  } lists[] = {
      {Numbered_From_One(s->einwirkungen.head),
       "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert."},
      {Numbered_From_One(s->lastfaelle.head),
       "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert."},
      {Numbered_From_One(s->imperfektionen.head),
       "Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert."},
  };
  for (const auto& list : lists) {
    if (list.ok) continue;
    Message(area, y, list.text);
    ++count;
  }
  // One hint serves all messages above it. The status line appears only when no list failed.
  if (count)
    Hint(area, y,
         {"Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion",
          "(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, daß",
          "insbesondere doppelte Objektnummern zu programminternen Irritationen führen."});
  else
    Status(area, y, "Numerierung der Lastobjekte");
  return count;
}

int Check_Einwirkungen(int area, int* y) {
  int count = 0;
  for (const EinwirkungNode* e = Get_Load_Structure()->einwirkungen.head; e; e = e->next) {
    // Whether the load case lies in a folder plays no part here; its link to the action alone
    // counts.
    if (Has_Lastfall_Of(e)) continue;
    Object_Message(area, y, "Der Einwirkung %d: \"%s\" sind keine Lastfälle zugeordnet.", e->number, e->name);
    ++count;
  }
  if (count)
    Hint(area, y,
         {"Einwirkungen, denen keine Lastfälle zugeordnet sind, haben keinerlei",
          "Bedeutung. Sie sind überflüssig und dienen allein der Verwirrung."});
  else
    Status(area, y, "Einwirkungen");
  return count;
}

// Two independent passes over the load cases. One that has neither action nor load pictures is
// reported by both and adds 2 to the result.
int Check_Lastfaelle(int area, int* y) {
  const Load_Structure* s = Get_Load_Structure();
  int without_action = 0, without_pictures = 0;
  for (const LastfallNode* l = s->lastfaelle.head; l; l = l->next) {
    if (l->einwirkung) continue;
    Object_Message(area, y, "Der Lastfall %d: \"%s\" ist keiner Einwirkung zugeordnet.", l->number, l->name);
    ++without_action;
  }
  if (without_action)
    Hint(area, y,
         {"Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim", "Führen der Nachweise unberücksichtigt."});
  // Load pictures are known only to a host that marks its load cases.
  if (s->mark_callback) {
    for (const LastfallNode* l = s->lastfaelle.head; l; l = l->next) {
      // Check_Load_Structure runs the marking callback before the checks, so the value is fresh
      // there. Called on its own, this check reads whatever was stored last.
      if (l->lastbilder != 0) continue;
      Object_Message(area, y, "Dem Lastfall %d: \"%s\" sind keine Lastbilder zugeordnet.", l->number, l->name);
      ++without_pictures;
    }
    // These messages have no hint to close them, so a small gap sets them off from the next check.
    if (without_pictures) *y += 5;
  }
  if (without_action + without_pictures == 0) Status(area, y, "Lastfälle");
  return without_action + without_pictures;
}

// The first loop gathers per group the number of members and the place of their action; the two
// later loops report from these arrays, which keeps each kind of message together with its hint.
int Check_Alternativgruppen(int area, int* y) {
  const Load_Structure* s = Get_Load_Structure();
  int members[ALTERNATIVGRUPPEN] = {};
  int place[ALTERNATIVGRUPPEN] = {};  // 1-based place of the first member's action
  bool mixed[ALTERNATIVGRUPPEN] = {};
  int count = 0;
  for (const LastfallNode* l = s->lastfaelle.head; l; l = l->next) {
    // Load cases in a folder or without an action are left out before the range test, so they
    // neither count as members nor cause a warning about an undefined group.
    if (l->mode != LASTFALL_ALTERNATIV || l->ordner || !l->einwirkung) continue;
    // Must come before the arrays are indexed: group 0 would give index -1. The valid range is 1
    // to ALTERNATIVGRUPPEN.
    if (l->group < 1 || l->group > ALTERNATIVGRUPPEN) {
      char text[120];
      std::snprintf(text, sizeof text, "Lastfall %d: die alternative Lastgruppe ist nicht definiert.", l->number);
      Warning(area, y, text);
      ++count;
      continue;
    }
    const int g = l->group - 1;
    const int at = Einwirkung_Position(l->einwirkung) + 1;  // 0: not in the list
    // The first member fixes the place and later ones are compared with it: places 2, 2, 3 mark
    // the group as mixed at the third. The test for 0 catches members whose actions are both not
    // in the list, which would otherwise look equal.
    if (members[g]++ == 0)
      place[g] = at;
    else if (at != place[g] || at == 0)
      mixed[g] = true;
  }
  int single = 0, mixed_count = 0;
  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g) {
    // A group with no members is simply unused and gives no message.
    if (members[g] != 1) continue;
    char text[120];
    // Index 0 is group 1 and shows as A, so group 3 shows as C.
    std::snprintf(text, sizeof text, "die alternative Lastgruppe %c enthält nur einen Lastfall.", 'A' + g);
    Message(area, y, text);
    ++single;
  }
  if (single)
    Hint(area, y,
         {"Enthält eine alternative Lastfallgruppe nur einen Lastfall, so verhält",
          "sich dieser (mangels Alternativen) wie ein additiver Lastfall."});
  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g) {
    // A mixed group has at least two members, so no group is counted both here and as a single
    // one.
    if (!mixed[g]) continue;
    char text[120];
    std::snprintf(text, sizeof text, "Lastfälle der alternativen Lastgruppe %c gehören zu unterschiedlichen Einwirkungen.",
                  'A' + g);
    Warning(area, y, text);
    ++mixed_count;
  }
  if (mixed_count)
    Hint(area, y, {"Lastfälle derselben alternativen Lastgruppe müssen immer", "auch derselben Einwirkung zugeordnet sein."});
  // The count already holds the undefined groups, so these suppress the status line too.
  count += single + mixed_count;
  if (count == 0) Status(area, y, "alternative Lastfallgruppen");
  return count;
}

int Check_Imperfektionen(int area, int* y) {
  const Load_Structure* s = Get_Load_Structure();
  // Without imperfection types nothing is written, not even a status line, and *y stays where it
  // was.
  if (s->imperfektion_types == 0) return 0;
  int count = 0, missing_cases = 0;
  for (const ImperfektionNode* m = s->imperfektionen.head; m; m = m->next) {
    if (m->type != 2) continue;
    char text[120];
    // Tested before the loop below reads the table. Such an imperfection gives one warning and is
    // then skipped.
    if (!m->factors || m->factor_count <= 0) {
      std::snprintf(text, sizeof text, "Imperfektion %d: Angaben zum Lastkollektiv fehlen.", m->number);
      Warning(area, y, text);
      ++count;
      continue;
    }
    for (int k = 0; k < m->factor_count; ++k) {
      // Each entry is judged alone, so a missing number that is entered twice gives two warnings.
      if (Has_Lastfall_Number(m->factors[k].lastfall)) continue;
      std::snprintf(text, sizeof text, "Imperfektion %d: Der im Lastkollektiv angegebene Lastfall %d existiert nicht.",
                    m->number, m->factors[k].lastfall);
      Warning(area, y, text);
      ++missing_cases;
    }
  }
  // The hint explains missing load cases only; an absent table is reported without one.
  if (missing_cases)
    Hint(area, y,
         {"Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert",
          "müssen die dort angegebenen Lastfallnummern auch tatsächlich existieren."});
  count += missing_cases;
  if (count == 0) Status(area, y, "Imperfektionen");
  return count;
}

int Run_Consistency_Checks(int area, int* y) {
  int sum = 0;
  // The order here is the order on the screen, since each check starts at the *y its predecessor
  // left.
  for (auto check : {Check_Numbering, Check_Einwirkungen, Check_Lastfaelle, Check_Alternativgruppen, Check_Imperfektionen})
    sum += check(area, y);
  return sum;
}

int Warn_Lastfall_Limit() {
  const Load_Structure* s = Get_Load_Structure();
  // A negative limit means none, while 0 is a real limit. With a limit of 20, 20 load cases pass
  // and 21 bring up the box.
  if (s->lastfall_limit < 0 || s->lastfaelle.count <= s->lastfall_limit) return 0;
  char line1[160], line2[160];
  std::snprintf(line1, sizeof line1, "Das Programm %s beschränkt die mögliche Anzahl der", s->program_name);
  std::snprintf(line2, sizeof line2, "Lastfälle auf maximal %d. Es sind aktuell %d Lastfälle definiert.",
                s->lastfall_limit, s->lastfaelle.count);
  Show_Warning({line1, line2, "Bitte reduzieren Sie die Anzahl der Lastfälle, um einen",
                "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."});
  return 1;
}

int Check_Load_Structure(int area, int* y) {
  // The callback must run first because Check_Lastfaelle reads the load pictures, and the colours
  // must be chosen before the first status line or hint is drawn.
  Apply_Lastfall_Mark_Callback();
  Choose_Check_Colours();
  const int sum = Run_Consistency_Checks(area, y);
  // The answer is dropped on purpose of the count: the sum holds only lines written to the view
  // area.
  Warn_Lastfall_Limit();
  return sum;
}
