// The main screen and its command dispatcher.
#include "stelvo/app/hauptschirm.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/runtime/crt.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "platform/window/message_name.h"
#include "platform/window/zelkwin.h"
#include "stelvo/app/ausgabeoptionen.h"
#include "stelvo/app/bemessungsoptionen.h"
#include "stelvo/frame/bettungsmodul.h"
#include "stelvo/app/bermen.h"
#include "stelvo/app/bodenschichten.h"
#include "stelvo/app/boeschungen.h"
#include "stelvo/app/detailpunkte_dialog.h"
#include "stelvo/app/lasten.h"
#include "stelvo/app/lasttypen.h"
#include "stelvo/app/programm.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/projekt/wertebereiche.h"
#include "stelvo/app/wandform.h"
#include "stelvo/app/dialog_bereiche.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/core/errorbox.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/prefix.h"
#include "stelvo/core/report.h"
#include "stelvo/core/savefiles.h"
#include "stelvo/dialogs/register_tab.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_area_focus.h"
#include "stelvo/frame/aeussere_liste.h"
#include "stelvo/frame/innere_liste.h"
#include "stelvo/frame/rahmen_lauf.h"
#include "stelvo/frame/system_liste.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad_dialoge/nad_select.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/wall/erddruck_geometrie.h"
#include "stelvo/wall/erddruck_innen.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "stelvo/wall/nachweis_eintraege.h"

namespace {

Hauptschirm_Zustand zustand{};
Hauptschirm_Zustand& Z() { return zustand; }
// The picture runs with the project read: a save writes what the user typed.
bool g_bild_laeuft = false;

// The load cases of the internal stability built afresh take in the input
// as it stands.
void Eingabe_Uebernommen() { Z().Eingabe_Geaendert = 0; }
[[maybe_unused]] const bool eingabe_hook_gesetzt = (Set_Erddruck_Lastfaelle_Neu_Hook(Eingabe_Uebernommen), true);

enum Command {
  CMD_AUSGABE = 1,
  CMD_SCHICHTEN = 2,
  CMD_BERMEN = 3,
  CMD_LASTEN = 5,
  CMD_OPTIONEN = 6,
  CMD_SYSTEM = 7,
  CMD_AEUSSERE = 10,
  CMD_DRUCKEN = 11,
  CMD_HILFE = 12,
  CMD_INNERE = 15,
  CMD_VISUALISIERUNG = 16,
  CMD_ANHANG = 17,
  CMD_DETAILPUNKTE = 18,
  CMD_BILD = 20,
  CMD_ENDE = 99,
};

// The fourteen dimensions of the picture: the field, its range, place and format.
struct Dimension_Field {
  double WSM_Geometrie::*member;
  Wert_Feld range;
  int x, y;
  const char* format;
};
const Dimension_Field kFields[] = {
    {&WSM_Geometrie::d3, WF_D3, 78, 295, "%6.1f"},   {&WSM_Geometrie::d2, WF_D2, 78, 406, "%6.1f"},
    {&WSM_Geometrie::d1, WF_D1, 78, 437, "%6.1f"},   {&WSM_Geometrie::d7, WF_D7, 198, 521, "%6.1f"},
    {&WSM_Geometrie::d8, WF_D8, 236, 547, "%5.1f"},  {&WSM_Geometrie::d9, WF_D9, 274, 498, "%5.1f"},
    {&WSM_Geometrie::d10, WF_D10, 313, 547, "%5.1f"}, {&WSM_Geometrie::d11, WF_D11, 372, 524, "%6.1f"},
    {&WSM_Geometrie::d5, WF_D5, 536, 406, "%6.1f"},  {&WSM_Geometrie::d4, WF_D4, 536, 437, "%6.1f"},
    {&WSM_Geometrie::d6, WF_D6, 536, 466, "%6.1f"},  {&WSM_Geometrie::d15, WF_D15, 536, 220, "%6.1f"},
    {&WSM_Geometrie::d16, WF_D16, 156, 311, "%6.1f"}, {&WSM_Geometrie::d17, WF_D17, 191, 357, "%6.1f"},
};
constexpr int N_FIELDS = sizeof kFields / sizeof kFields[0];
static_assert(N_FIELDS == HAUPTSCHIRM_MASSE);


void raise_to_10(int, double* number) {
  if (number && *number < 10.0) *number = 10.0;
}

double& display_of(double WSM_Geometrie::*member) {
  for (int i = 0; i < N_FIELDS; ++i)
    if (kFields[i].member == member) return Z().Anzeige[i];
  return Z().Anzeige[0];
}

// The height of the wall as the picture shows it.
double shown_height() {
  return display_of(&WSM_Geometrie::d1) + display_of(&WSM_Geometrie::d2) + display_of(&WSM_Geometrie::d3);
}

// The excavation lies above the underside of the base: a deeper d17 is cut
// to the wall height, with the reason in the status line.
void d17_within_height(int, double* number) {
  const double height = shown_height();
  if (!number || *number <= height) return;
  Send_Hinweis(0, "d17 (Aushubtiefe) darf die Wandhöhe d1 + d2 + d3 = %s nicht überschreiten: %s wurde auf %s gesetzt",
               Hint_Number_Text(height, 1).c_str(), Hint_Number_Text(*number, 1).c_str(),
               Hint_Number_Text(height, 1).c_str());
  *number = height;
}

int build_picture() {
  const int saved = pxBuff(-1);
  Set_RPC_Color(-1, 0xDB | 0x10000000, 0xB6 | 0x10000000, 0xDB | 0x10000000, BLACK_CI, RED_CI, 0xED | 0x10000000);
  for (int i = 0; i < N_FIELDS; ++i) Z().Anzeige[i] = Z().Projekt.Geometrie.*kFields[i].member;
  const int escape = Add_Escape_Area_to_PS(5, 40, 854, 629, 1, CMD_BILD);
  const int area = Define_Scrollable_View_Area(5, 40, 854, 629, 0, 0);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  Set_View_Area_Sheet_Keys(area, escape);
  Set_View_Area_Background(area, Z().Hintergrund);
  Add_Picture_to_View_Area(area, "80\\Edit_WSM_Main.bmp", 68, 31, 68 + 719, 31 + 524, -1);
  for (int i = 0; i < N_FIELDS; ++i) {
    Add_Float_to_View_Area(area, kFields[i].x, kFields[i].y, &Z().Anzeige[i], kFields[i].format, 4096, BLACK_CI,
                           nullptr);
    if (kFields[i].member == &WSM_Geometrie::d1) Set_Last_Change_Callback(area, raise_to_10);
    if (kFields[i].member == &WSM_Geometrie::d17) Set_Last_Change_Callback(area, d17_within_height);
    Bereich_Letztes_Feld(area, kFields[i].range);
  }
  const int hot[3][4] = {{315, 134, 355, 174}, {430, 99, 475, 144}, {555, 74, 600, 119}};
  for (const auto& h : hot) {
    Add_Hot_Area_to_View_Area(area, h[0], h[1], h[2], h[3], &Z().Marke_Lasten, &Z().Treffer);
    Set_Last_Hot_Area_Cursor(area, HOT_AREA_CURSOR);
  }
  const int tab = Nearest_RGB_Color(128, 64, 0);
  Draw_Register_Tab(area, 407, 190, 124, -1, -1, "Bermen eingeben", 4096, tab, 1, &Z().Marke_Bermen, &Z().Treffer);
  Draw_Register_Tab(area, 335, 295, 180, -1, -1, "Bodenschichten eingeben", 4096, tab, 1, &Z().Marke_Schichten,
                    &Z().Treffer);
  Add_Text_to_View_Area(area, 335, 315, "Alle Maßangaben in cm", 4096, BLACK_CI, 0);
  Activate_Prop_Sheet();
  pxBuff(saved);
  Update_Scrollable_View_Area(area);
  return area;
}

// Cuts the excavation depth of the record and its field to the wall height
// (after a smaller height was typed or read), with the reason in the status
// line; true when it was cut.
bool cut_d17() {
  WSM_Geometrie& g = Z().Projekt.Geometrie;
  const double height = g.d1 + g.d2 + g.d3;
  if (g.d17 <= height) return false;
  // A hint of the same edit (a height raised to its least value) stays in
  // front of this one: both changed what was typed.
  const std::string earlier = zw::status_line();
  Send_Hinweis(0, "d17 (Aushubtiefe) wurde von %s auf die Wandhöhe d1 + d2 + d3 = %s gekürzt",
               Hint_Number_Text(g.d17, 1).c_str(), Hint_Number_Text(height, 1).c_str());
  const std::string now = zw::status_line();
  if (!earlier.empty() && now != earlier) PrintMessage((earlier + "  " + now).c_str());
  g.d17 = height;
  display_of(&WSM_Geometrie::d17) = height;
  return true;
}

// Takes the fields over into the record, clamps the excavation depth to the
// wall height and derives the earth-pressure geometry of the full height
// anew, so that every command and the saved file see the current wall.
void take_fields(int area) {
  WSM_Geometrie& g = Z().Projekt.Geometrie;
  for (int i = 0; i < N_FIELDS; ++i) {
    if (Z().Anzeige[i] != g.*kFields[i].member) Z().Eingabe_Geaendert = 1;
    g.*kFields[i].member = Z().Anzeige[i];
  }
  if (cut_d17()) Update_Scrollable_View_Area(area);
  WSM_Projekt& p = Z().Projekt;
  Update_Erddruck_Geometrie(&p, &p.Erddruck_Einstellungen, &p.Bodenschichten[0], p.Anzahl_Bermen, p.Bermen, 1);
  p.Erddruck_Einstellungen_Arbeit = p.Erddruck_Einstellungen;
}

// Saves at "Ende": the original first kept as "_00.INP.bak" after a read
// error; the list file goes only once the project is safely written.
// A project file that nobody may write (its write bits taken away) was
// protected on purpose: it is replaced only when the user says so. True:
// go on with the save.
bool schreibschutz_aufheben(const std::string& inp) {
  struct stat st;
  if (::stat(rt::map_path(inp).c_str(), &st) != 0 || (st.st_mode & 0222) != 0) return true;
  Init_Message();
  Set_Message_Title("SPEICHERN");
  Set_Message_Symbol(2, 0, 0, 0);
  Fill_Message("Die Projektdatei");
  Fill_Message_Name(inp.c_str());
  Fill_Message("ist schreibgeschützt.");
  Fill_Message("Trotzdem überschreiben?");
  return Answer_is_Yes(0) != 0;
}

int save_project(WSM_Projekt& projekt) {
  const Programm_Zustand& prog = Programm_Zustand_Global();
  std::string inp = std::string(prog.Projekt_Basisname) + prog.Suffix_INP;
  if (!schreibschutz_aufheben(inp)) return 1;
  if (Z().Sicherung_Ausstehend) {
    if (Copy_File((inp + ".bak").c_str(), inp.c_str()) != 0) return Show_Write_Error();
    Z().Sicherung_Ausstehend = 0;
  }
  if (Save_Projekt_INP(&projekt, prog.Projekt_Basisname) != 0) return Show_Write_Error();
  Set_Project_Prefix(prog.Projekt_Basisname);
  Remove_Prefixed_File(prog.Suffix_OLI);
  return 0;
}

// The external stability: earth pressures, foundation data, the load and
// check model with its combinations (no engine run), then the list, which
// runs the checks (print_run 1: written, not shown). A failed model build
// writes no list, and a list that cannot be written leaves the earlier one;
// both answer false, and the run or the status line has said why.
bool aeussere_standsicherheit(int print_run) {
  WSM_Projekt& p = Z().Projekt;
  Calc_Erddruck_Lastfaelle_Standsicherheit(&p, &p.Erddruck_Lastfaelle_Aussen, 0);
  Init_Fundament_Daten(&p, p.Grundbaunorm);
  const bool gelaufen = Run_Frame_Analysis(&p, 0, p.Grundbaunorm) == RAHMEN_OK;
  const bool geschrieben = gelaufen && Write_External_Stability_List(&p, print_run) == 0;
  Free_Erddruck_Lastfaelle(&p.Erddruck_Lastfaelle_Aussen);
  return geschrieben;
}

// The internal stability, rebuilt only when its earth-pressure cases are
// missing or the input changed: the check entries emptied, the subgrade
// modulus from the settlement when so chosen, the engine run (with_engine,
// or when the engine has something to do), then the characteristic earth
// pressures of the design, which mark the input as taken. A failed engine
// run answers false and leaves the cases empty, so that the next command
// runs again; the run has said why.
bool innere_vorbereiten(bool with_engine) {
  WSM_Projekt& p = Z().Projekt;
  if (p.Erddruck_Lastfaelle_Innen.n_erde > 0 && !Z().Eingabe_Geaendert) return true;
  Free_Erddruck_Lastfaelle(&p.Erddruck_Lastfaelle_Innen);
  Reset_Bemessung_Eintraege(&p);
  if (p.Berechnungsschalter & 2)
    p.Bettungsmodul = Calc_Bettungsmodul_Setzung(&p, Wertebereich_Von(WF_BETTUNGSMODUL).lower);
  if (with_engine || Designs_Members(&Z().Projekt)) {
    // Load pictures without a balanced state leave the lists to say which
    // checks are not carried out.
    const int lauf = Run_Frame_Analysis(&p, 1, p.Grundbaunorm);
    if (lauf != RAHMEN_OK && lauf != RAHMEN_OHNE_GLEICHGEWICHT) return false;
  }
  Calc_Erddruck_Lastfaelle_Bemessung(&p, &p.Erddruck_Lastfaelle_Innen);
  return true;
}

// A list that cannot be written has been named in the status line; the
// command has nothing more to undo.
void innere_standsicherheit() {
  if (innere_vorbereiten(false)) (void)Write_Internal_Stability_List(&Z().Projekt, nullptr, 1);
}

// A line of a box: a text, or a name of the file system (a path), which
// shows as the code page can.
struct Zeile {
  Zeile(const char* text, bool name = false) : text(text), name(name) {}
  const char* text;
  bool name;
};

// The box of a printed report (bericht) also says when an annex file could
// not be read: the Eurocodes' recommended factors then stand in the report,
// whose lists say so in their head, and no one takes the run for one with
// the annex.
void melden(std::initializer_list<Zeile> zeilen, bool bericht = false) {
  Init_Message();
  for (const Zeile& z : zeilen) z.name ? Fill_Message_Name(z.text) : Fill_Message(z.text);
  if (bericht && NAD_Load_Failed()) {
    const std::string anhang =
        std::string("Die Datei des nationalen Anhangs \"") + Get_Active_NAD_Name() + "\" war nicht lesbar:";
    Fill_Message(anhang.c_str());
    Fill_Message("es gelten die Empfehlungen der Eurocodes.");
  }
  Draw_Message();
}

void ergebnisvisualisierung() {
  if (!Designs_Members(&Z().Projekt) || !innere_vorbereiten(false)) return;
  const int code = Start_Result_Viewer();
  if (code == -1) {
    melden({"Die Ergebnisvisualisierung KESTRAVO", "kann nicht gestartet werden."});
  } else if (code == QMU_PROGRAM_KILLED || code == QMU_PROGRAM_STOPPED) {
    melden({"Die Ergebnisvisualisierung KESTRAVO", "wurde abgebrochen."});
  } else if (code != 0) {
    char zeile[80];
    std::snprintf(zeile, sizeof zeile, "endete mit dem Fehler %d.", code);
    melden({"Die Ergebnisvisualisierung KESTRAVO", zeile});
  }
}

// Every list written without showing it, then the desktop's print program
// with the project's base path, waited for. A failed calculation or a list
// that cannot be written stops before the print program, which would print
// the lists of an earlier run. The report of an earlier run goes first, so
// that the report under the name is this run's or none; only a print
// program that ended with success and left a report has printed.
// The calculations' warnings of all lists (with many loads the same few for
// each list and check) are one box, shown when they are done.
struct Gesammelte_Meldungen {
  Gesammelte_Meldungen() { Begin_Report_Collection(); }
  ~Gesammelte_Meldungen() { End_Report_Collection(); }
  Gesammelte_Meldungen(const Gesammelte_Meldungen&) = delete;
  Gesammelte_Meldungen& operator=(const Gesammelte_Meldungen&) = delete;
};

// Writes every list without showing it; false when a calculation failed or
// a list could not be written (the run has said why), or when load
// pictures without a balanced state leave design checks not carried out
// (said here: the report would read as complete).
bool listen_schreiben() {
  const Gesammelte_Meldungen meldungen;
  WSM_Projekt& p = Z().Projekt;
  if (Show_System_Listing(&p, 0) != 0 || !aeussere_standsicherheit(1) || !innere_vorbereiten(true)) return false;
  if (Write_Internal_Stability_List(&p, nullptr, 0) != 0) return false;
  if (Pictures_Without_Balance(&p)) {
    melden({"Der Bericht wird nicht gedruckt: Lastbilder ohne Gleichgewicht",
            "bei nur gedrückter Bettung lassen Nachweise",
            "der inneren Standsicherheit ungeführt (siehe ihre Liste)."});
    return false;
  }
  return true;
}

void ergebnisse_drucken() {
  if (!listen_schreiben()) return;
  const std::string bericht = std::string(Programm_Zustand_Global().Projekt_Basisname) + "_Bericht.pdf";
  errno = 0;
  if (rt::remove(bericht.c_str()) != 0 && errno != ENOENT) {
    melden({"Der Bericht eines früheren Laufs", {bericht.c_str(), true}, "kann nicht entfernt werden:", std::strerror(errno)});
    return;
  }
  const int code = Start_Print_Program();
  if (code == -1) {
    melden({"Das Druckprogramm VASKORIN", "kann nicht gestartet werden."});
    return;
  }
  if (code == QMU_PROGRAM_KILLED || code == QMU_PROGRAM_STOPPED) {
    melden({"Das Druckprogramm VASKORIN wurde abgebrochen.", "Der Bericht ist nicht geschrieben worden."});
    return;
  }
  // The report printed without the print lists of the results: TABRINO
  // failed, could not start, was refused or had nothing to print. Only the
  // report's title page knows which (a refused run leaves an older log), so
  // the box sends the reader there.
  if (code == QMU_PRINT_WITHOUT_LISTS && _access(bericht.c_str(), 0) == 0) {
    melden({"Die Drucklisten sind nicht erzeugt worden:", "den Grund nennt die Titelseite des Berichts.",
            "Der Bericht ohne sie wurde gedruckt in", {bericht.c_str(), true}},
           true);
    return;
  }
  if (code != 0) {
    char zeile[80];
    std::snprintf(zeile, sizeof zeile, "Das Druckprogramm VASKORIN endete mit dem Fehler %d.", code);
    melden({zeile, "Der Bericht ist nicht geschrieben worden."});
    return;
  }
  if (_access(bericht.c_str(), 0) == 0)
    melden({"Der Bericht wurde gedruckt in", {bericht.c_str(), true}}, true);
  else
    melden({"Das Druckprogramm hat keinen Bericht", {bericht.c_str(), true}, "geschrieben."});
}

// Whether the command computes the wall (and so needs a wall that can be).
bool computes(int id) {
  return id == CMD_SYSTEM || id == CMD_AEUSSERE || id == CMD_DRUCKEN || id == CMD_INNERE || id == CMD_VISUALISIERUNG;
}

// The proportions of the picture's dimensions across each other. A
// calculation of a wall that cannot be stops with the faults named; a save
// names them and asks (the user may keep unfinished input). True: go on.
bool wandform_gilt(bool speichern) {
  const std::vector<std::string> fehler = Wandform_Fehler(Z().Projekt.Geometrie);
  if (fehler.empty()) return true;
  Init_Message();
  Set_Message_Title("WANDGEOMETRIE");
  Set_Message_Symbol(speichern ? 2 : 3, 0, 0, 0);
  Fill_Message(speichern ? "Diese Maße ergeben keine Winkelstützwand:" : "Diese Wand kann nicht berechnet werden:");
  for (const std::string& f : fehler) Fill_Message(("- " + f).c_str());
  if (!speichern) {
    Fill_Message("Bitte die Maße im Hauptbild berichtigen.");
    Draw_Message();
    return false;
  }
  Fill_Message("Trotzdem speichern?");
  return Answer_is_Yes(0) != 0;
}

// Slopes steeper than the friction angle of the soil: a calculation stops
// with them named; after reading a project they are named once. True: every
// slope stands.
bool boeschungen_stehen(bool gelesen) {
  const std::vector<std::string> fehler = Boeschung_Fehler(Z().Projekt);
  if (fehler.empty()) return true;
  Init_Message();
  Set_Message_Title("BÖSCHUNGEN");
  Set_Message_Symbol(3, 0, 0, 0);
  Fill_Message(gelesen ? "Die Projektdatei enthält Böschungen, die nicht stehen:"
                       : "Diese Wand kann nicht berechnet werden:");
  for (const std::string& f : fehler) Fill_Message(("- " + f).c_str());
  Fill_Message("Bitte die Bermen oder die Bodenschichten berichtigen.");
  Draw_Message();
  return false;
}

void run_command(int id) {
  // A hint in the status strip tells about the edit before: it goes now.
  if (!zw::status_line().empty()) PrintMessage(nullptr);
  if (computes(id) && (!wandform_gilt(false) || !boeschungen_stehen(false))) return;
  switch (id) {
    case CMD_AUSGABE: {
      WSM_Projekt& p = Z().Projekt;
      int words[] = {p.Ausgabe_Allgemein,      p.Ausgabe_Flaechenlasten, p.Ausgabe_Linienlasten,
                     p.Ausgabe_Schichtnummern, p.Ausgabe_Hoehenkoten,    p.Ausgabe_Ergebnisse,
                     p.Momentenbezugspunkt};
      Edit_Ausgabeoptionen(words, p.Gleitkreis.Gleitkreis_Optionen);
      p.Ausgabe_Allgemein = words[0], p.Ausgabe_Flaechenlasten = words[1], p.Ausgabe_Linienlasten = words[2];
      p.Ausgabe_Schichtnummern = words[3], p.Ausgabe_Hoehenkoten = words[4], p.Ausgabe_Ergebnisse = words[5];
      p.Momentenbezugspunkt = words[6];
      break;
    }
    case CMD_HILFE: Show_Help_General(); break;
    case CMD_SCHICHTEN: Edit_Bodenschichten(&Z().Projekt.Anzahl_Bodenschichten, &Z().Projekt.Bodenschichten); break;
    case CMD_BERMEN: {
      WSM_Geometrie& g = Z().Projekt.Geometrie;
      Edit_Bermen(&Z().Projekt.Anzahl_Bermen, &Z().Projekt.Bermen, &g.d12, &g.d13, &g.d14,
                  Boeschung_Phi(Z().Projekt));
      break;
    }
    case CMD_LASTEN: Edit_Lasten(&Z().Projekt); break;
    case CMD_OPTIONEN: Edit_Bemessungsoptionen(&Z().Projekt); break;
    case CMD_AEUSSERE: aeussere_standsicherheit(0); break;
    // A list that cannot be written has been named in the status line.
    case CMD_SYSTEM: (void)Show_System_Listing(&Z().Projekt, 1); break;
    case CMD_DRUCKEN: ergebnisse_drucken(); break;
    case CMD_INNERE: innere_standsicherheit(); break;
    case CMD_VISUALISIERUNG: ergebnisvisualisierung(); break;
    case CMD_ANHANG:
      NAD_Hook_Empty();
      Select_NAD();
      break;
    case CMD_DETAILPUNKTE:
      if (Edit_Detailnachweispunkte() != 0) Z().Projekt.Ausgabe_Ergebnisse |= 1 << 14;
      break;
    default: break;
  }
}

}  // namespace

Hauptschirm_Zustand& Hauptschirm_Zustand_Global() { return zustand; }

void Reset_Hauptschirm_Zustand() {
  Free_Projekt(&zustand.Projekt);
  zustand = Hauptschirm_Zustand{};
}

WSM_Projekt* Main_Screen_Project() { return &Z().Projekt; }

namespace {

// The save of a session ended by a signal: the wall's proportions asked
// about first, as at "Ende". A calculation under way may hold the
// earth-pressure geometry of the stem alone: the file gets the whole
// wall's, as at "Ende", from a copy (its arrays stay the record's), so that
// a failed save leaves the run as it was. True: saved.
bool save_before_abort() {
  if (!wandform_gilt(true)) return false;
  WSM_Projekt wand = Z().Projekt;
  Update_Erddruck_Geometrie(&wand, &wand.Erddruck_Einstellungen, &wand.Bodenschichten[0], wand.Anzahl_Bermen,
                            wand.Bermen, 1);
  wand.Erddruck_Einstellungen_Arbeit = wand.Erddruck_Einstellungen;
  return save_project(wand) == 0;
}

// A box nobody sees while the session ends unasked: its text goes to
// standard error, and it answers as Esc would (no, OK).
void box_to_stderr(const char* text) {
  std::fprintf(stderr, "%s\n", text ? text : "");
  std::fflush(stderr);
}

}  // namespace

int Keep_Input_Before_Abort() {
  if (!g_bild_laeuft) return 1;
  const int answer = Finish_Editing_Dialog();
  if (answer < 0) return 0;
  if (answer != 1) return 1;
  return save_before_abort() ? 1 : 0;
}

void Keep_Input_Unasked() {
  if (!g_bild_laeuft) return;
  // The end question's switch stands on "save"; the questions behind it (a
  // wall that is none, a write-protected file) answer no unseen.
  const Unattended_Box_Fct before = Get_Unattended_Box_Fct();
  Set_Unattended_Box_Fct(box_to_stderr);
  const bool gesichert = save_before_abort();
  Set_Unattended_Box_Fct(before);
  if (gesichert) return;
  // The save leaves the file as it was: the end says the input is lost.
  Programm_Zustand& prog = Programm_Zustand_Global();
  std::fprintf(stderr, "Die Eingabe wurde nicht gespeichert; die Projektdatei %s%s bleibt, wie sie war.\n",
               prog.Projekt_Basisname, prog.Suffix_INP);
  std::fflush(stderr);
  prog.Exit_Code = STELVO_EXIT_INPUT_LOST;
}

void Show_Not_Available(const char* command) {
  Init_Message();
  Fill_Message(command);
  Fill_Message("Dieser Befehl ist noch nicht verfügbar.");
  Draw_Message();
}

int Run_Main_Screen() {
  Programm_Zustand& prog = Programm_Zustand_Global();
  Z().Eingabe_Geaendert = 1;
  Set_Project_Prefix(prog.Projekt_Basisname);
  std::string inp = std::string(prog.Projekt_Basisname) + prog.Suffix_INP;
  if (_access(inp.c_str(), 0) == 0) {
    FILE* fp = rt::fopen(inp.c_str(), "r");
    if (!fp) {
      // The project is there but cannot be read: going on with an empty
      // record would overwrite it at the next save.
      const std::string grund = std::string("kann nicht geöffnet werden: ") + std::strerror(errno);
      melden({"Die Projektdatei", {inp.c_str(), true}, grund.c_str()});
      return STELVO_EXIT_FAILURE;
    }
    const int r = Read_Projekt_INP(fp, &Z().Projekt);
    std::fclose(fp);
    if (r == ERROR_READ && Project_File_From_Template()) {
      // A damaged template gives no new project: its copy goes again, and
      // nothing of it stays beside the project after "Lesefehler !!!".
      rt::remove(inp.c_str());
      const std::string vorlage = std::string(CurOb_Programpath() ? CurOb_Programpath() : "") + "\\TRVO_001.INP";
      melden({"Die Vorlage", {vorlage.c_str(), true}, "ist fehlerhaft; das Projekt wurde nicht angelegt."});
      return STELVO_EXIT_FAILURE;
    }
    if (r == PROJEKT_VERSION_NEUER) {
      prog.Exit_Code = STELVO_EXIT_FAILURE;
      Terminate_Program();
    }
    Z().Sicherung_Ausstehend = r != 0;
    (void)boeschungen_stehen(true);
  } else {
    Init_Projekt(&Z().Projekt);
  }
  if (Z().Hintergrund < 0) Z().Hintergrund = Nearest_RGB_Color(255, 251, 240);
  cut_d17();  // after the reader corrected the height
  if (const std::string typen = Lasttyp_Namen_Abgleichen(&Z().Projekt); !typen.empty())
    Send_Hinweis(0, "%s", typen.c_str());
  int area = build_picture();
  struct Bild_Laeuft {
    Bild_Laeuft() { g_bild_laeuft = true; }
    ~Bild_Laeuft() { g_bild_laeuft = false; }
  } bild_laeuft;

  for (;;) {
    const int id = Edit_Prop_Sheet();
    take_fields(area);
    if (id == CMD_BILD) {
      if (Handle_View_Area_Event(area) == 0) continue;
      void* hit = Z().Treffer;
      Z().Treffer = nullptr;
      if (hit == &Z().Marke_Bermen)
        run_command(CMD_BERMEN);
      else if (hit == &Z().Marke_Schichten)
        run_command(CMD_SCHICHTEN);
      else if (hit == &Z().Marke_Lasten)
        run_command(CMD_LASTEN);
      take_fields(area);
      continue;
    }
    if (id != CMD_ENDE) {
      run_command(id);
      continue;
    }
    const int answer = Finish_Editing_Dialog();
    if (answer < 0) continue;
    if (answer == 1 && !wandform_gilt(true)) continue;
    if (answer == 1 && save_project(Z().Projekt) != 0) continue;  // the picture stays for another try
    Release_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    return answer == 1 ? 1 : 0;
  }
}
