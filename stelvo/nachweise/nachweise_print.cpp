// ╬ with a letter switches the list text's style (H bold, r plain, _
// underline, T subscript, "\" an index); the list font shows © as psi and
// └ as gamma. A table block's title counts name the title lines that follow.
#include "stelvo/nachweise/nachweise_print.h"

#include <cstring>
#include <string>

#include "platform/listfile/oli_layout.h"
#include "stelvo/core/desktop_tools.h"
#include "stelvo/core/texttool.h"
#include "stelvo/lists/user_comment.h"
#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/gen_factor_rows.h"
#include "stelvo/nachweise/gen_rules.h"
#include "stelvo/nachweise/lkom_generator.h"
#include "stelvo/nachweise/lkom_tables_print.h"
#include "stelvo/nachweise/lkom_tree.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise/nad_ec0_apply.h"
#include "stelvo/nachweise/refresh.h"
#include "stelvo/nachweise/timber_lines.h"
#include "stelvo/nachweise/timber_rule_print.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_print_frame.h"

namespace {

// Stays null until Set_Nachweis_Print_Object_Hook is called; Objects writes nothing while it is
// null.
Nachweis_Print_Object_Hook g_object_hook = nullptr;

// Equals 0.45 / 19: Options_Sheet_Size gives a property row 19 units and Options_Picture gives it
// 0.45 cm, so a property's extra_space keeps its proportion to the rows on paper.
constexpr double kExtraSpaceCm = 0.02368421052631579;
// 30 units of indent make 1 cm.
constexpr double kIndentCm = 0.03333333333333333;

// For comparison only, not an index: gamma_m is ordered persistent, earthquake, accidental, and
// the din1045 pairs have fatigue between accidental and earthquake.
enum Situation { PERSISTENT, ACCIDENTAL, EARTHQUAKE };

// The types whose check opens with the building's service class line (see Check); 121 to 125 are a
// full range, while 223 is not among the others.
bool Is_Timber_Class_Type(int type) {
  return (type >= 121 && type <= 125) || type == 221 || type == 222 || type == 224 || type == 225;
}

// The material factors of DIN 1045-1 held by the module: persistent,
// accidental, fatigue and earthquake pairs.
void Material_Line(FILE* f, int pair, const char* situation) {
  // The pair picks two neighbouring entries, so pair 3 reads g[6] and g[7]; with eight entries it
  // must stay within 0 to 3.
  const double* g = Nachweis_Module_Params()->din1045;
  std::fprintf(f, " Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f%s\n", g[2 * pair], g[2 * pair + 1],
               situation);
}

// Writes exactly one line in every situation, which the title counts of the callers rely on. The
// fatigue pair 2 is not chosen here; Check prints it for type 33.
void Type31_Material_Line(FILE* f, Situation s) {
  if (s == ACCIDENTAL) Material_Line(f, 1, " (außergewöhnliche Bemessungssituation)");
  else if (s == EARTHQUAKE) Material_Line(f, 3, " (Erdbeben-Bemessungssituation)");
  else Material_Line(f, 0, "");
}

// Takes the rule as a single bit value; a sum of bits such as 3 ends in the question-mark text.
// The newline is part of the text, and callers use it to finish a line they began themselves.
const char* Rule_Line(int rule) {
  switch (rule) {
    case 1: return "Überlagerungsregel: DIN1055-100\n";
    case 2: return "Überlagerungsregel: Eurocode\n";
    case 4: return "Überlagerungsregel: DIN 18800\n";
    case 8: return "Überlagerungsregel: charakteristisch\n";
    case 16: return "Überlagerungsregel: DIN 1072\n";
    case 32: return "Überlagerungsregel: Brückenbau\n";
    default: return "Überlagerungsregel: ?????????\n";
  }
}

// For bookmarks inside a check or before the first one; nothing is written while the bookmark
// switch is off.
void Bookmark(FILE* f, int code, const char* text) {
  if (Nachweis_Print_Settings()->bookmarks) OLI_setBookmark(f, code, text);
}

void Symbol_Explanations(FILE* f) {
  std::fputs("\n#SHOWTABLE\n", f);
  std::fputs(" 0 1 0\n", f);
  std::fputs(" Bei Anwendung der Überlagerungsregeln nach Eurocode bedeuten:\n", f);
  std::fputs(" 0 0 -1 -1 0\n", f);
  std::fputs("  ©╬H╬Tdom╬r   Kombinationsbeiwert für eine  führende       Verkehrslasteinwirkung    (Leiteinwirkung)\n", f);
  std::fputs("  ©╬H╬Tsub╬r   Kombinationsbeiwert für eine  nichtführende  Verkehrslasteinwirkung    (Begleiteinwirkung)\n",
             f);
  std::fputs("  └╬H╬Tsup╬r   Teilsicherheitsbeiwert für    ungünstig      wirkende Laststellungen\n", f);
  std::fputs("  └╬H╬Tinf╬r   Teilsicherheitsbeiwert für    günstig        wirkende Laststellungen\n", f);
  std::fputs("#END_OF_TEXT\n\n", f);
}

// The combination rules and the active annex; the annex always answers a
// name (it loads "Deutschland" when none is active).
void Rules_And_Annex(FILE* f) {
  // The name is fetched first because this call may load the annex; asked earlier, the failure
  // flag would not yet cover that load.
  const char* name = Get_Active_NAD_Name();
  const int failed = NAD_Load_Failed();
  std::fputs("\n#SHOWTABLE\n", f);
  // Four fixed lines and one of the three annex sentences make 5 title lines; a failed load adds
  // kNadLoadFailedLine as the sixth. A line added or removed below must change this count too.
  std::fprintf(f, " 0 %d 0\n", 5 + failed);
  std::fputs("  Überlagerungsregeln Brückenbau und DIN 1055-100 verhalten sich wie Eurocode.\n", f);
  std::fputs("  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften unberücksichtigt\n", f);
  std::fputs("  \n", f);
  std::fputs("  Werden nachfolgend Nachweise nach Eurocode aufgeführt, so gilt:\n", f);
  if (!std::strcmp(name, "Deutschland"))
    std::fputs("  Der nationale Anhang \"Deutschland\" wird berücksichtigt.\n", f);
  else if (!std::strcmp(name, "EC-Standardparameter"))
    std::fputs("  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug berücksichtigt.\n", f);
  else
    std::fprintf(f, "  Der nationale Anhang \"%s (benutzerdefiniert)\" wird berücksichtigt.\n", name);
  if (failed) std::fputs(kNadLoadFailedLine, f);
  std::fputs(" 0 0 0 0 0\n", f);
}

// Both branches announce 1 + 2 title lines: the check's name, a blank line and the type's line.
// The running number and the prefix appear only when bookmarks are on.
void Heading(FILE* f, const NachweisNode* c, int running) {
  const Nachweis_Print_Switches& sw = *Nachweis_Print_Settings();
  if (sw.bookmarks) {
    char text[200];
    // Text beyond 199 characters is cut, in the bookmark and in the printed title alike.
    std::snprintf(text, sizeof text, "%s%d Nachweis %d: %s", sw.bookmark_prefix, running, c->number, c->name);
    OLI_reserveSpaceCM(f, 5.0);
    // Code 16 has its counterpart in the code 17 that Check writes at its end under the same
    // switch, so the two come in pairs.
    OLI_setBookmark(f, 16, text);
    std::fputs("#SHOWTABLE\n", f);
    std::fputs(" 1 2 0\n", f);
    std::fprintf(f, " %s\n", text);
  } else {
    std::fputs("#SHOWTABLE\n", f);
    std::fputs(" 1 2 0\n", f);
    std::fprintf(f, " Nachweis %d: %s\n", c->number, c->name);
  }
  std::fputs(" \n", f);
  const NachweisTyp* t = c->type;
  // A check without a type still gets this line, with empty texts, so the title count holds. The
  // name is trimmed because Read_Type pads it with blanks to 50 characters.
  std::fprintf(f, " ╬H╬_%s:╬r %s\n", t ? Trim_Copy(t->name) : "", t ? t->line2 : "");
  std::fputs(" 0 0 0 0 0\n", f);
}

// Draws the type's properties as a graphic of boxes and labels. The caller must have made sure
// that the check has a type.
void Options_Picture(FILE* f, const NachweisNode* c) {
  const NachweisTyp* t = c->type;
  const int n = t->n_props < NACHWEIS_PROPERTIES ? t->n_props : NACHWEIS_PROPERTIES;
  double height = 0.25;
  if (n > 0) {
    height = 0.5;
    // The height is worked out before drawing because it stands in the graphic's head. Three
    // properties without extra space give 0.5 + 3 * 0.45 - 0.25 = 1.6 cm, and the last of them
    // sits at 0.5 + 2 * 0.45 = 1.4 cm.
    for (int i = 0; i < n; ++i) height += 0.45 + t->props[i].extra_space * kExtraSpaceCm;
    height -= 0.25;
  }
  std::fputs("#SETFLAGS\n", f);
  std::fputs("0\n", f);
  Bookmark(f, 0, "Nachweisoptionen");
  std::fputs("#SHOWGRAFIC\n", f);
  std::fputs(" 0 1 0\n", f);
  std::fprintf(f, " ╬H╬_Nachweisoptionen zum Nachweis %d:╬r\n", c->number);
  std::fputs(" 0 0 0\n", f);
  std::fputs(" -1\n", f);
  std::fprintf(f, " 0 16.3 %f 0\n", height);
  std::fputs(" 7 4\n", f);
  double above = 0.5;  // the entries before this one
  for (int i = 0; i < n; ++i) {
    const Nachweis_Property& p = t->props[i];
    // An entry's extra space lies above it, so it shifts this entry and, through the sum kept in
    // above, those that follow. An entry of kind 0 draws nothing but still takes up its row.
    const double y = above + p.extra_space * kExtraSpaceCm;
    const double x = p.indent * kIndentCm + 0.1;
    above += 0.45 + p.extra_space * kExtraSpaceCm;
    bool ticked = false;
    if (p.kind == 1) {
      // The data word is found by the property's position in the type's list.
      ticked = c->data[i] != 0;
    } else if (p.kind == 2) {
      // A group of alternatives shares one data word, that of its first member, which holds the
      // chosen value. With members at positions 3, 4 and 5, values 0, 1 and 2 and data[3] equal to
      // 1, each looks back to position 3 and only the one at 4 is ticked.
      int first = i;
      for (int j = 0; j < i; ++j)
        if (t->props[j].kind == 2 && t->props[j].group == p.group) {
          first = j;
          break;
        }
      ticked = p.value == c->data[first];
    }
    if (p.kind == 1 || p.kind == 2) {
      std::fprintf(f, "34 %f %f %s\n", x, y, ticked ? "Okay_Box" : "Empty_Box");
      std::fprintf(f, "2 %f %f «%s»\n", p.indent * kIndentCm + 0.7, y - 0.1, p.label);
    } else if (p.kind == 3) {
      std::fprintf(f, "2 %f %f «%s»\n", x, y - 0.1, p.label);
    }
  }
  std::fputs("0\n", f);
}

// Writes the column heads for the rows in Envelope_Rule. Rule 8 has no psi columns, so head and
// row format must change together.
void Factor_Table_Head(FILE* f, const Extremierungsvorschrift* r) {
  // The last number agrees with how many values the next line holds: 2 here for 6.0 and 18.5,
  // while Single_Combination writes 1 and then 6.0 alone.
  std::fputs("1 0 -1 -1 2\n", f);
  std::fputs("6.0 18.5\n", f);
  // The basis decides whether the object numbers in the first column are headed as load cases (LF)
  // or as actions (Einw.).
  std::fputs(r->basis ? "  LF  " : " Einw.", f);
  std::fputs(r->rule == 8 ? "   └╬Tsup╬r  └╬Tinf╬r" : "  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r", f);
  std::fputs("\n", f);
}

void Envelope_Rule(FILE* f, const NachweisNode* c, const Extremierungsvorschrift* r) {
  const int type = c->type_number;
  // These three types have printers of their own and skip everything below, including the block's
  // head.
  if (type == 122) return Print_Deflection_Parts(f, r, c->number);
  if (type == 123) return Print_Creep_Deflection(f, r, c->number);
  if (type == 222) return Print_Deflection_Parts_EC5(f, r, c->number, c->data + 1);
  // The kmod lookups leave the kmod of the situation's first action.
  const Situation s = Find_Accidental_Kmod(r) ? ACCIDENTAL : Find_Earthquake_Kmod(r) ? EARTHQUAKE : PERSISTENT;
  std::fputs("#SHOWTABLE\n", f);
  // The title has 1 + 2 lines: name, blank line and the line with kind and rule. Types 31 and 121
  // add a material line, hence 3; type 221 prints none here.
  std::fprintf(f, "0 1 %d\n", type == 31 || type == 121 ? 3 : 2);
  std::fprintf(f, " ╬H%d: %s╬r\n", r->number, r->name);
  std::fputs(" \n", f);
  std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d╬r, ", c->number);
  std::fputs(r->kind == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ", f);
  // Ends the line begun two statements above, since Rule_Line's text brings the newline.
  std::fputs(Rule_Line(r->rule), f);
  if (type == 31) Type31_Material_Line(f, s);
  if (type == 121) {
    const double* g = Nachweis_Module_Params()->gamma_m;
    // Accidental_Kmod and Earthquake_Kmod return what the lookup for s left behind, so no other
    // kmod lookup may come between it and these prints.
    if (s == ACCIDENTAL)
      std::fprintf(f, " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f, kmod = %.2f (außergewöhnliche Bemessungssituation)\n",
                   g[2], Accidental_Kmod());
    else if (s == EARTHQUAKE)
      std::fprintf(f, " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f, kmod = %.2f (Erdbeben-Bemessungssituation)\n", g[1],
                   Earthquake_Kmod());
    else
      std::fprintf(f,
                   " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f - Die aufgeführten Gruppen werden einzeln extremiert "
                   "und mit dem zugeordneten k╬\\mod╬r-Wert nachgewiesen.\n",
                   g[0]);
  }
  Factor_Table_Head(f, r);
  // In the persistent situation the kmod groups take the place of the plain rows. The end mark at
  // the bottom of this function is not reached on this path or on the one for type 221.
  if (s == PERSISTENT && type == 121) return Print_Kmod_Groups(f, r);
  if (s == PERSISTENT && type == 221) return Print_Kmod_Groups_EC5(f, r);
  for (int i = 0; i < r->line_count; ++i) {
    const Extremierungsfaktor& x = r->lines[i];
    if (r->rule == 8) std::fprintf(f, "%4d   %5.2f %5.2f\n", x.object, x.t_sup, x.t_inf);
    else std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", x.object, x.t_dom, x.t_sub, x.t_sup, x.t_inf);
  }
  std::fputs("#END_OF_TEXT\n\n", f);
}

// A combination with both an accidental and an earthquake action counts as accidental.
Situation Combination_Situation(const LastkollektivNode* k) {
  return Lkom_Has_Accidental_Action(k) ? ACCIDENTAL : Lkom_Has_Earthquake_Action(k) ? EARTHQUAKE : PERSISTENT;
}

// gammaM and kmod of a timber combination: the module's, or after EC5 the
// annex's solid timber factor (the accidental one in accidental situations).
void Timber_Combination_Line(FILE* f, int type, const LastkollektivNode* k, Situation s) {
  double gamma_m, kmod;
  if (type == 221) {
    const NAD_EC5* b = Get_NAD_EC5();
    // After EC5 an earthquake combination gets the same solid timber factor as a persistent one;
    // only the text names the situation.
    gamma_m = s == ACCIDENTAL ? b->gamma_m_accidental : b->gamma_m_solid;
    kmod = Max_Kmod_Of_Lines_EC5(k->line_count, k->lines);
  } else {
    const double* g = Nachweis_Module_Params()->gamma_m;
    gamma_m = s == ACCIDENTAL ? g[2] : s == EARTHQUAKE ? g[1] : g[0];
    kmod = Max_Kmod_Of_Lines(k->line_count, k->lines);
  }
  // The three texts share one argument list, so each must keep gammaM before kmod.
  const char* format =
      s == ACCIDENTAL   ? " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f (außergewöhnliche Bemessungssituation);  kmod = %.2f\n"
      : s == EARTHQUAKE ? " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f (Erdbeben-Bemessungssituation);  kmod = %.2f\n"
                        : " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f (ständige und vorübergehende "
                          "Bemessungssituation);  kmod = %.2f\n";
  std::fprintf(f, format, gamma_m, kmod);
}

// A combination on its own; the title counts the material line of the
// types that print one.
void Single_Combination(FILE* f, const NachweisNode* c, const LastkollektivNode* k) {
  const int type = c->type_number;
  const bool material = type == 31 || type == 121 || type == 221;
  std::fputs("#SHOWTABLE\n", f);
  // Name and description make 1 + 1 title lines; the material line of types 31, 121 and 221 makes
  // it 1 + 2.
  std::fprintf(f, "0 1 %d\n", material ? 2 : 1);
  std::fprintf(f, " ╬H%d: %s╬r \n", k->number, k->name);
  std::fprintf(f, " Lastkollektiv zum Nachweis %d   -  negative Lastfallnummern beziehen sich auf Imperfektionen\n",
               c->number);
  const Situation s = Combination_Situation(k);
  if (type == 31) Type31_Material_Line(f, s);
  if (type == 121 || type == 221) Timber_Combination_Line(f, type, k, s);
  // A characteristic combination prints just its factor; the others show psi, gamma and their
  // product. Head and rows both follow this flag.
  const bool characteristic = k->rule == 8;
  std::fputs("1 0 -1 -1 1\n", f);
  std::fputs("6.0\n", f);
  std::fputs("  LF  ", f);
  std::fputs(characteristic ? "      \n" : "   ©  *  └ = Faktor\n", f);
  for (int i = 0; i < k->line_count; ++i) {
    const Lastkollektivfaktor& x = k->lines[i];
    if (characteristic) std::fprintf(f, "%4d   %5.2f\n", x.lastfall, x.factor);
    else std::fprintf(f, "%4d   %5.2f %5.2f %5.2f\n", x.lastfall, x.psi, x.gamma, x.factor);
  }
  std::fputs("#END_OF_TEXT\n\n", f);
}

// Generation rules store an index where envelope rules and combinations store the bit value: index
// 3 becomes 8, "charakteristisch". An index outside 0 to 5 becomes 0 and gives the question-mark
// text.
const char* Rule_Index_Line(int index) {
  static const int kRules[6] = {1, 2, 4, 8, 16, 32};
  return Rule_Line(index >= 0 && index < 6 ? kRules[index] : 0);
}

// The rule's heading, then its combinations as the generator makes them,
// printed under the check's number.
void Generation_Rule(FILE* f, const NachweisNode* c, const Generierungsvorschrift* g) {
  const int type = c->type_number;
  std::fputs("#SHOWTABLE\n", f);
  std::fprintf(f, "0 1 %d\n", type == 31 ? 3 : 2);
  std::fprintf(f, " ╬H%d: %s╬r\n", g->number, g->name);
  std::fputs(" \n", f);
  std::fprintf(f, " Generierungsvorschrift zum Nachweis %d╬r, ", c->number);
  std::fputs(g->kind == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ", f);
  std::fputs(Rule_Index_Line(g->rule_index), f);
  // The situation is not known before the combinations exist, so the persistent pair is printed.
  if (type == 31) Material_Line(f, 0, "");
  std::fputs("0 0 0 0 0\n\n", f);
  // The order matters: the rule is loaded, the factor rows are set up, the rule's own rows are
  // applied to them, and only then are the combinations generated. All of this works on the
  // generator's shared state, not on the check c.
  Load_Generierungsvorschrift(g);
  Init_Lkom_Factor_Rows();
  Apply_Rule_Factor_Rows(g);
  Generate_Lkoms_Keeping_Leading_Flags();
  NachweisNode* scratch = Generated_Lkom_Check();
  const int number = scratch->number;
  // The generator's check is only borrowed: it carries the number of c while the table is printed,
  // gets its own back afterwards, and is then emptied so that the next rule does not print these
  // combinations again.
  scratch->number = c->number;
  Print_Check_Lkoms_Table(scratch, g, f);
  scratch->number = number;
  Clear_Generated_Lkoms();
}

// Passes the objects of each list to the hook. It reads the check's type without a test, so Check
// calls it only when there is one.
void Objects(FILE* f, const NachweisNode* c) {
  if (!g_object_hook) return;
  const int type = c->type_number;
  const int passes = type == 124 || type == 214 || type == 224 ? 2 : 1;
  const int lists = c->type->n_lists < NACHWEIS_OBJECT_LISTS ? c->type->n_lists : NACHWEIS_OBJECT_LISTS;
  for (int pass = 0; pass < passes; ++pass) {
    // Types 124, 214 and 224 go through their lists twice; the second pass hands over the negative
    // type, such as -124, so that the hook can tell the passes apart.
    const int as_type = pass ? -type : type;
    for (int l = 0; l < lists; ++l) {
      const int kind = c->type->object_kind[l];
      const int* list = c->explicit_list[l];
      // The first word of an explicit list is its length: {3, 10, 20, 30} gives calls for 10, 20
      // and 30. It is read only when the selection is 2.
      if (c->selection[l] == 2 && list)
        for (int i = 1; i <= list[0]; ++i) g_object_hook(f, as_type, c->number, c->data, kind, list[i], 0);
      // The closing call, with object 0 and last argument 1, follows every list, including one for
      // which no single object was passed.
      g_object_hook(f, as_type, c->number, c->data, kind, 0, 1);
    }
  }
}

// Prints one check: heading, comment, material line or remark, then options, envelopes,
// combinations, generation rules and objects as far as the switches allow.
void Check(FILE* f, const NachweisNode* c, int running) {
  const Nachweis_Print_Switches& sw = *Nachweis_Print_Settings();
  const NachweisTyp* t = c->type;
  const int type = c->type_number;
  Heading(f, c, running);
  if (Is_Timber_Class_Type(type)) {
    std::fputs("#SHOWTABLE\n", f);
    std::fputs(" 0 1 0\n", f);
    std::fprintf(f, " Das gesamte Bauwerk ist der Nutzungsklasse %d zugeordnet\n",
                 Nachweis_Module_Params()->service_class + 1);
    std::fputs(" 0 0 0 0 0\n", f);
  }
  if (c->comment) Oli_User_Comment(f, c->comment);
  // Envelopes that are switched off count as absent, so a check that has nothing else gets the
  // remark below, worded without mentioning them.
  const bool envelopes = c->n_extr > 0 && sw.envelopes;
  const bool content = envelopes || c->n_lkom > 0 || c->n_gen > 0;
  // Type 33 gets the fatigue factors once for the whole check; its combinations and rules do not
  // repeat them.
  if (content && type == 33) {
    std::fputs("#SHOWTABLE\n", f);
    std::fputs(" 0 1 0\n", f);
    Material_Line(f, 2, "");
    std::fputs(" 0 0 0 0 0\n", f);
  } else if (!content) {
    // The remark does not end the check; options and objects can still follow.
    std::fputs("#SHOWTEXT\n", f);
    std::fputs(" Bemerkung:\n", f);
    if (sw.envelopes) {
      std::fputs(" der Nachweis wird nicht geführt, da ihm weder Extremalbildungsvorschriften\n", f);
      std::fputs(" noch Lastkollektive zugeordnet sind.\n", f);
    } else {
      std::fputs(" der Nachweis wird nicht geführt, da ihm keine Lastkollektive zugeordnet sind.\n", f);
    }
    std::fputs("#END_OF_TEXT\n\n", f);
  }
  if (sw.options && t && t->n_props > 0) Options_Picture(f, c);
  if (envelopes) {
    Bookmark(f, 0, "Extremalbildungsvorschriften");
    int n = 0;
    // Stops at the end of the list or at the stored count, whichever comes first.
    for (const Extremierungsvorschrift* r = c->extr_head; r && n < c->n_extr; r = r->next, ++n) Envelope_Rule(f, c, r);
  }
  // The switch only chooses the form, one common table or a block for each combination. The null
  // stands where Generation_Rule passes its rule.
  if (c->n_lkom > 0 && sw.lkoms) {
    Print_Check_Lkoms_Table(c, nullptr, f);
  } else if (c->n_lkom > 0) {
    Bookmark(f, 0, "Lastkollektive");
    for (const LastkollektivNode* k = c->lkom_head; k; k = k->next) Single_Combination(f, c, k);
  }
  if (c->n_gen > 0) {
    Bookmark(f, 0, "Generierungsvorschriften");
    for (const Generierungsvorschrift* g = c->gen_head; g; g = g->next) Generation_Rule(f, c, g);
  }
  if (sw.objects && t && t->n_lists > 0) {
    Bookmark(f, 0, "nachzuweisende Objekte");
    Objects(f, c);
  }
  if (sw.bookmarks) OLI_setBookmark(f, 17, "");
}

}  // namespace

// Null is allowed and turns the object output off again.
void Set_Nachweis_Print_Object_Hook(Nachweis_Print_Object_Hook hook) { g_object_hook = hook; }

void Print_Nachweise(FILE* f) {
  const Nachweis_Print_Switches& sw = *Nachweis_Print_Settings();
  // The combination switch is not asked here: it selects a form of output, and alone it does not
  // start a printout.
  if (!f || !First_Nachweis() || (!sw.options && !sw.envelopes && !sw.objects)) return;
  // Comes before any output so that the factors printed below already follow the active annex.
  Apply_NAD_EC0_Factors();
  Bookmark(f, 0, "Erläuterungen");
  std::fputs("#SETFLAGS\n", f);
  std::fputs("80\n\n", f);
  Symbol_Explanations(f);
  Rules_And_Annex(f);
  int running = 0;
  // Only active checks are numbered: with the second of three inactive, the first and third run as
  // 1 and 2 but keep their own numbers in the heading.
  for (const NachweisNode* c = First_Nachweis(); c; c = c->next)
    if (c->flags & NACHWEIS_AKTIV) Check(f, c, ++running);
}
