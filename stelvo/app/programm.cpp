// Start-up and end of STELVO and the shell services of the main screen.
#include "stelvo/app/programm.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/desktop/qmu.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "platform/window/zelkwin.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/app/knopfbilder.h"
#include "stelvo/app/signale.h"
#include "stelvo/core/prefix.h"
#include "stelvo/core/report.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/dialogs/core_screens.h"
#include "stelvo/frame/nachweis_details.h"
#include "stelvo/frame_dialoge/frame_screens_fenster.h"
#include "stelvo/list_viewers/list_desktop.h"
#include "stelvo/loadeditor/load_structure_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nad_ec0_apply.h"
#include "stelvo/nachweise_dialoge/nachweis_fortschritt_fenster.h"
#include "stelvo/nachweise_dialoge/nachweis_installation.h"
#include "stelvo/nachweise_dialoge/nachweis_screens.h"
#include "stelvo/nachweise_dialoge/object_pages.h"
#include "stelvo/nad_dialoge/nad_select.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

constexpr int SCREEN_W = 860;
constexpr int SCREEN_H = 635;

Programm_Zustand zustand{};
Programm_Zustand& Z() { return zustand; }

struct Bar_Button {
  int x, id;
  const char* tooltip;
};
// x of the right group counted from the screen's right edge. Each tooltip
// names what its button opens.
const Bar_Button kBar[] = {
    {8, 2, "Bodenschichten eingeben"},
    {53, 3, "Bermen eingeben"},
    {98, 5, "Lastangaben"},
    {143, 6, "Bemessungsoptionen"},
    {188, 7, "Systemvorschau"},
    {233, 10, "Berechnung\näußere Standsicherheit"},
    {278, 15, "Berechnung\ninnere Standsicherheit"},
    {323, 16, "Ergebnisvisualisierung\ninnere Standsicherheit"},
    {SCREEN_W - 228, 18, "Detailnachweispunkte\ndefinieren"},
    {SCREEN_W - 183, 1, "Ausgabeoptionen"},
    {SCREEN_W - 138, 11, "Ergebnisse drucken"},
    {SCREEN_W - 93, 12, "Hilfe"},
    {SCREEN_W - 48, 99, "Ende"},
};

void copy_bounded(char* target, const char* source) {
  std::snprintf(target, BASISNAME_MAX + 1, "%s", source ? source : "");
}

// The colour from the environment variable ("r g b"), else the default.
void desktop_colour(const char* variable, int index, int* role, int r, int g, int b) {
  const char* text = QMUGetEnv(variable);
  int vr, vg, vb;
  if (text && std::sscanf(text, "%d%d%d", &vr, &vg, &vb) == 3) r = vr, g = vg, b = vb;
  pxSCR(index, r, g, b);
  *role = index;
}

int desktop_int(const char* variable, int fallback) {
  const char* text = QMUGetEnv(variable);
  int v;
  return text && std::sscanf(text, "%d", &v) == 1 ? v : fallback;
}

void build_main_window() {
  pxBgc(MENUE_CI);
  pxCls();
  Define_Prop_Sheet(0, 0, SCREEN_W - 1, SCREEN_H - 1, 0, 0, nullptr, 20, -2);
  pxDrawTransparentDIB("80\\mainbuts2.bmp", 7, 3, 850, 43, 201, -1, 192, 192, 192);
  for (const Bar_Button& b : kBar) {
    const PS_RASTER* picture = Main_Bar_Picture(b.id);
    int handle = Add_Single_Button_to_PS(b.x, 4, 1, b.id, nullptr, picture, 0);
    // The face is snapped from the screen: the picture goes onto the bar first.
    pxMask(b.x, 4, b.x + picture->width - 1, 4 + picture->height - 1, picture->bits, picture->bytes_per_row, BLACK_CI);
    Reset_Button_State(handle, 1, b.tooltip);
  }
  pxFgc(MENUE_CI);
  pxRect(363, 3, 853, 40);
}

// The files of a session that no later one reads: check markers, plot
// templates and their copies, the engine's second input.
void Remove_Run_Files() {
  Set_Project_Prefix(Z().Projekt_Basisname);
  Remove_Prefixed_Files("*.tmp");
  Remove_Prefixed_Files("*.qtv");
  Remove_Prefixed_Files("*.psl");
  Remove_Prefixed_File("BRESKA.EIN");
}

// What a session killed outright left and no later one reads: saves
// interrupted before their rename, the plan templates' copies and the
// engine's empty second input.
void Remove_Interrupted_Run_Files() {
  Set_Project_Prefix(Z().Projekt_Basisname);
  rt::remove_interrupted_saves(Z().Projekt_Basisname);
  Remove_Prefixed_Files("*.psl");
  char zweite[PREFIX_NAME_MAX + 1];
  FILE* f = Prefixed_Name(zweite, "BRESKA.EIN", sizeof zweite) ? rt::fopen(zweite, "rb") : nullptr;
  if (!f) return;
  const bool leer = std::fgetc(f) == EOF;
  std::fclose(f);
  if (leer) rt::remove(zweite);
}

// The abort of the signal dialog is a failure end; it leaves no more behind
// than a normal end. A request to end that could not save the input keeps
// the code that says so.
void Abort_Program() {
  Remove_Run_Files();
  if (Z().Exit_Code != STELVO_EXIT_INPUT_LOST) Z().Exit_Code = STELVO_EXIT_FAILURE;
  Terminate_Program();
}

}  // namespace

Programm_Zustand& Programm_Zustand_Global() { return zustand; }
void Reset_Programm_Zustand() { zustand = Programm_Zustand{}; }

namespace {
bool projekt_aus_vorlage = false;  // this run made the project file from the template
}  // namespace

bool Project_File_From_Template() { return projekt_aus_vorlage; }

int Provide_Project_File(const char* project_file, const char* program_path) {
  projekt_aus_vorlage = false;
  if (_access(project_file, 0) == 0) return 0;
  char template_name[BASISNAME_MAX + 32];
  std::snprintf(template_name, sizeof template_name, "%s\\TRVO_001.INP", program_path ? program_path : "");
  FILE* in = rt::fopen(template_name, "r");
  if (!in) {
    std::printf("Datei '%s' kann nicht geoeffnet werden.\n", template_name);
    return 1;
  }
  rt::Save_Beside out(project_file);
  bool ok = out.stream() != nullptr;
  char line[100];
  while (ok && std::fgets(line, sizeof line, in)) ok = std::fputs(line, out.stream()) >= 0;
  ok = ok && !std::ferror(in);
  std::fclose(in);
  if (!ok || !out.commit()) {
    std::printf("Datei '%s' kann nicht geoeffnet werden.\n", project_file);
    std::fflush(stdout);
    return 1;
  }
  projekt_aus_vorlage = true;
  return 0;
}

namespace {

// The characters of a file-system name (UTF-8; a byte that is none counts as one).
size_t Zeichen(std::string_view name) {
  size_t n = 0;
  for (size_t pos = 0; pos < name.size(); ++n) rt::next_utf8(name, pos);
  return n;
}

// Refuses a path or name longer than the bytes it may take: on standard
// error for a log and in a message box; the exit code of a failure.
int Refuse_Long_Name(const char* was, std::string_view name, int bytes_max) {
  char zeile[160];
  std::snprintf(zeile, sizeof zeile, "Der %s ist mit %zu Bytes (%zu Zeichen) länger als %d Bytes.", was, name.size(),
                Zeichen(name), bytes_max);
  Write_Error_Output("STELVO: %s\n", zeile);
  // The box as at any other refusal on start; without a screen the line on
  // standard error is all there is.
  if (Init_Grafik_Mode() == 0) {
    Init_RFont();
    Init_Message();
    Fill_Message("ABBRUCH");
    Fill_Message(zeile);
    Fill_Message("Umlaute und andere Sonderzeichen belegen mehr als ein Byte.");
    Draw_Message();
    Exit_Grafik_Mode();
  }
  return STELVO_EXIT_FAILURE;
}

}  // namespace

int Stelvo_Main(int argc, char** argv) {
  if (argc < 2 || !argv[1] || !*argv[1]) {
    Write_Error_Output("STELVO: der Projektpfad fehlt (Aufruf: stelvo PROJEKTPFAD)\n");
    return STELVO_EXIT_FAILURE;
  }
  // Every file of the project is named by the path and a suffix: a path
  // that leaves no room for the longest one is refused before anything runs,
  // and so is a project name that leaves no room for it within the longest
  // name a folder holds (its lists would not be made).
  // The bounds are bytes: the names are held in byte buffers and a folder
  // takes names of 255 bytes, while the path is the file system's UTF-8, in
  // which a character can take more than one byte.
  constexpr int kPfadMax = PREFIX_NAME_MAX - PREFIX_SUFFIX_MAX;
  static_assert(kPfadMax <= BASISNAME_MAX);
  constexpr int kNameMax = PREFIX_FILE_NAME_MAX - PREFIX_SUFFIX_MAX;
  if (std::strlen(argv[1]) > kPfadMax) return Refuse_Long_Name("Projektpfad", argv[1], kPfadMax);
  if (rt::base_of(argv[1]).size() > kNameMax) return Refuse_Long_Name("Projektname", rt::base_of(argv[1]), kNameMax);
  copy_bounded(Z().Projekt_Basisname, argv[1]);
  std::snprintf(Z().Suffix_INP, sizeof Z().Suffix_INP, "_%02d.INP", 0);
  std::snprintf(Z().Suffix_OLI, sizeof Z().Suffix_OLI, "_%02d.OLI", 0);
  std::snprintf(Z().Suffix_TXT, sizeof Z().Suffix_TXT, "_%02d.TXT", 0);
  std::snprintf(Z().Suffix_ERR, sizeof Z().Suffix_ERR, "_%02d.ERR", 0);
  std::snprintf(Z().Suffix_ERG, sizeof Z().Suffix_ERG, "_%02d.ERG", 0);
  std::snprintf(Z().Suffix_LST, sizeof Z().Suffix_LST, "~%02d.LST", 0);
  std::snprintf(Z().Suffix_TMP, sizeof Z().Suffix_TMP, "~%02d.TMP", 0);
  // The precision bounds what the compiler cannot see: copy_bounded kept the
  // names to BASISNAME_MAX characters.
  std::snprintf(Z().Name_EIN, sizeof Z().Name_EIN, "%.*s~%02d.EIN", BASISNAME_MAX, Z().Projekt_Basisname, 0);
  std::snprintf(Z().Name_AUS, sizeof Z().Name_AUS, "%.*s~%02d.AUS", BASISNAME_MAX, Z().Projekt_Basisname, 0);
  // The frame title is a text of the code page; the name is the file system's.
  const char* basis = CurOb_Basicname();
  copy_bounded(Z().Rahmentitel, rt::shown_name(rt::CodePage::Cp850, basis ? basis : "").c_str());

  Remove_Interrupted_Run_Files();
  std::string project_file = std::string(Z().Projekt_Basisname) + Z().Suffix_INP;
  if (Provide_Project_File(project_file.c_str(), CurOb_Programpath()) != 0) return STELVO_EXIT_FAILURE;

  Init_Desktop_Io();
  // The member-design switches that do not follow the project are fixed
  // here, so a save validates the same way whatever was opened first.
  Set_Stbem_Program_Start();
  if (Init_Grafik_Mode() != 0) {
    Write_Error_Output("STELVO: der Grafikmodus kann nicht gestartet werden (kein Bildschirm)\n");
    return STELVO_EXIT_FAILURE;
  }
  Init_Mouse_Move_Restriction(0, 0, SCREEN_W, SCREEN_H);
  Init_Mouse_Position(430, 317);
  Init_RFont();
  Init_Prop_Sheets();
  // Core's services, the check module and the annex catalogue open the
  // windows of the layers above them.
  Register_Core_Screens();
  Register_Nachweis_Screens();
  Register_NAD_Screens();
  Register_Frame_Screens();
  // New annex factors redraw the check editor's envelope-rule page.
  Set_EC0_Page_Redraw(Show_Current_Extremierung);
  Install_Signal_Handling(Abort_Program, Keep_Input_Unasked);
  // Ending from the signal dialog first offers to save the input.
  Set_Signal_End_Question(Keep_Input_Before_Abort);
  Init_Desktop_Settings();
  // The load and check model reaches the check module and the load-structure
  // editor only through the operations they install.
  Install_Nachweis_Module();
  Install_Load_Structure_Module();
  // The check executor writes the detail lists of the governing combinations.
  Install_Nachweis_Listen_Ausgabe();
  // Long check calculations (the slip-circle search) show their progress in
  // the checks' progress window.
  Register_Nachweis_Fortschritt_Fenster();
  if (Check_Environment() != 0) {
    Z().Exit_Code = STELVO_EXIT_FAILURE;
    Terminate_Program();
  }
  Init_Helpview(Z().Private_Data_Path, "TERVO01.HLP");
  QMUSetCloseFct(Query_Close);
  char title[BASISNAME_MAX + 3];
  std::snprintf(title, sizeof title, " %.*s", BASISNAME_MAX, Z().Rahmentitel);
  QMUSetFrameTitle(title);
  build_main_window();
  std::string help = std::string(Z().Private_Data_Path) + "\\TERVO01.hlp";
  Append_Helpfile(help.c_str());

  int r = Run_Main_Screen();
  Remove_Run_Files();
  Z().Exit_Code = r;
  Terminate_Program();
}

void Terminate_Program() {
  // A request to end that came while no event loop served it (during the
  // save of "Ende") ends the run as it would have at any other time.
  Serve_Pending_Ending_Signal();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  std::fflush(nullptr);
  std::exit(Z().Exit_Code);
}

int Query_Close() {
  Init_Message();
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  if (Answer_is_Yes(1)) {
    Z().Exit_Code = STELVO_EXIT_NOT_SAVED;
    Terminate_Program();
  }
  return 0;
}

void Init_Desktop_Settings() {
  pxSCR(0, 0, 0, 0), BLACK_CI = 0;
  pxSCR(1, 255, 255, 255), WHITE_CI = 1;
  pxSCR(2, 129, 129, 129), DGREY_CI = MGREY_CI = 2;
  pxSCR(3, 129, 0, 0);
  pxSCR(4, 0, 139, 0), GREEN_CI = 4;
  pxSCR(5, 129, 129, 0);
  pxSCR(7, 0, 0, 129), BLUE_CI = 7;
  pxSCR(8, 240, 175, 0);
  pxSCR(9, 194, 194, 194), LGREY_CI = EDIT_BG_CI = 9;
  pxSCR(10, 255, 0, 0), RED_CI = 10;
  pxSCR(12, 255, 255, 0), YELLOW_CI = 12;
  desktop_colour("BUTTON.CI", 14, &BUTTON_CI, 177, 139, 95);
  desktop_colour("MENUE.CI", 13, &MENUE_CI, 148, 116, 79);
  desktop_colour("SHADOW.CI", 11, &MENUE_SHAD_CI, 97, 76, 52);
  desktop_colour("SUNNY.CI", 15, &MENUE_SUN_CI, 229, 175, 113);
  desktop_colour("DARK.CI", 6, &MENUE_LIN_CI, 46, 36, 24);

  const int sw = SCREEN_W - 12, sh = SCREEN_H - 12;
  Set_Menue_Colours(MENUE_CI, MENUE_SHAD_CI, MENUE_SUN_CI, MENUE_LIN_CI, WHITE_CI, BUTTON_CI);
  Set_Menue_Shadow(7, 7, MENUE_LIN_CI, 28);
  Set_Prop_Sheet_Screen_Base(5, 5, sw, sh);
  Set_Prop_Sheet_Colours(MENUE_CI, MENUE_SUN_CI, MENUE_LIN_CI, BUTTON_CI, 0, MENUE_SHAD_CI, 1, LGREY_CI, 0,
                         MENUE_SUN_CI, MENUE_SHAD_CI, 1, 0, 1);
  Set_Prop_Sheet_Shadow(7, 7, MENUE_LIN_CI, 28);
  Set_Calculator_Colours(MENUE_CI, MENUE_LIN_CI, MENUE_SUN_CI, MENUE_LIN_CI, 1, BUTTON_CI, MENUE_SHAD_CI,
                         MENUE_LIN_CI);
  Set_Calculator_Shadow(7, 7, MENUE_LIN_CI, 28);
  Set_Calculator_Position(50, 50);
  Set_Calc_Sheet_Screen_Base(5, 5, sw, sh);
  Set_Busy_Button_Colours(MENUE_CI, MENUE_SUN_CI, MENUE_LIN_CI, BUTTON_CI, MENUE_SHAD_CI, 0, 5);
  Activate_Call_Allways_Function(0);

  // Texts indented 7 pixels, 5 after the longest, 9 for the sub-menu arrows;
  // the user's value spaces the rows.
  Set_Menue_Spaces(7, 5, 9, desktop_int("MENUE.SPACE", 9));
  Set_Menue_Font(desktop_int("MENUE.FONT", 0));
  const int care = desktop_int("SCREENSAVE.FUNC", 1);
  const int delay = desktop_int("SCREENSAVE.DELAY", 120);
  if (care != 0)
    Define_Screen_Care_Function(Play_Balls, delay);
  else
    Define_Screen_Care_Function(nullptr, 0);
  Activate_Screen_Care_Function(1);
  Config_Mouse_Event(desktop_int("MOUSE.DCDT", 3) * 0.1, desktop_int("MOUSE.CKEY", 0));
  Set_Menue_Click_Time(desktop_int("MENUE.CLKT", 2) * 0.1);

  BUTTON_CI = GetQMUColor(-4);
  MENUE_CI = GetQMUColor(-1);
  MENUE_SHAD_CI = GetQMUColor(-15);
  MENUE_LIN_CI = GetQMUColor(-3);
  MENUE_SUN_CI = GetQMUColor(-2);
}

int Check_Environment() {
  struct Item {
    char* target;
    const char* value;
  };
  const Item items[] = {{Z().Private_Data_Path, CurOb_Privat_Datapath()},
                        {Z().Data_Dir, QMUGetEnv("DATA")},
                        {Z().Exec_Dir, QMUGetEnv("EXEC")},
                        {Z().Temp_Dir, QMUGetEnv("TEMP")}};
  for (const Item& item : items) {
    if (!item.value) {
      Init_Message();
      Fill_Message("ABBRUCH");
      Fill_Message("QMU ist nicht korrekt installiert");
      Fill_Message("(DATA, EXEC oder/und TEMP unbekannt)");
      Draw_Message();
      return 1;
    }
    copy_bounded(item.target, item.value);
  }
  return 0;
}

void Show_Help_General() { Helpview("Allgemeines"); }

int Finish_Editing_Dialog() {
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  const int x0 = cx - 115, x1 = cx + 114, y0 = cy - 57, y1 = cy + 57;
  int save = 1;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "BEARBEITUNG BEENDEN", 8, 1);
  Draw_Funny_Text_to_PS(x0 + 24, y0 + 48, "Bearbeitungszustand", 0, 1);
  Draw_Funny_Text_to_PS(x0 + 24, y0 + 64, "speichern", 0, 1);
  Add_Logical_Button_to_PS(x0 + 170, y0 + 42, 1, 4, &save, 0, 0, nullptr, nullptr);
  Add_Single_Button_to_PS(x0 + 14, y1 - 30, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 30, 1, 0, 0, "FINISH_BTN_000");
  int ok = Add_Single_Button_to_PS(x1 - 44, y1 - 30, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
  Activate_Prop_Sheet();
  int id;
  do id = Edit_Prop_Sheet();
  while (id != 1 && id != 3);
  Undefine_Prop_Sheet();
  return id == 3 ? -1 : save != 0;
}

int Start_Print_Program() {
  std::string path = std::string(Z().Exec_Dir) + "\\VASKORIN";
  const char* args[] = {path.c_str(), Z().Projekt_Basisname, nullptr};
  return QMUSpawnv(0, path.c_str(), args);
}

void Draw_Grid_Pattern(int colour) {
  pxFgc(colour);
  for (int i = 0; i < 15; ++i) {
    for (int y = i; y < NPIXEL_Y; y += 15) pxLine(0, y, NPIXEL_X - 1, y);
    for (int x = i; x < NPIXEL_X; x += 15) pxLine(x, 0, x, NPIXEL_Y - 1);
    pxFlsh();
  }
}

void Clear_Screen_Animated() {
  pxFgc(DGREY_CI);
  const int steps_x = NPIXEL_X / 10 / 5, steps_y = NPIXEL_Y / 10 / 5;
  const int steps = steps_x > steps_y ? steps_x : steps_y;
  for (int s = 0; s < steps; ++s) {
    const int dx = s * 5, dy = s * 5;
    if (s < steps_x) {
      pxLine(dx, 0, dx, NPIXEL_Y - 1);
      pxLine(NPIXEL_X / 2 + dx, 0, NPIXEL_X / 2 + dx, NPIXEL_Y - 1);
    }
    if (s < steps_y) {
      pxLine(0, dy, NPIXEL_X - 1, dy);
      pxLine(0, NPIXEL_Y / 2 + dy, NPIXEL_X - 1, NPIXEL_Y / 2 + dy);
    }
    pxFlsh();
  }
  pxBgc(DGREY_CI);
  pxCls();
}

void Empty_Shell_Hook() {}
