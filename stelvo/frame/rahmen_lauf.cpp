// The frame-analysis run (see rahmen_lauf.h).
#include "stelvo/frame/rahmen_lauf.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/desktop/qmu.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/core/desktop_tools.h"
#include "stelvo/core/prefix.h"
#include "stelvo/core/report.h"
#include "stelvo/frame/engine_eingabe.h"
#include "stelvo/frame/engine_fehler.h"
#include "stelvo/frame/frame_model.h"
#include "stelvo/frame/frame_screens.h"
#include "stelvo/frame/rahmen_lauf_daten.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/nachweise/lkom_generator.h"
#include "stelvo/wall/bodenkoerper.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/schnittgroessen.h"
#include "stelvo/wall/wasser_auftrieb.h"
#include "stelvo/zelkextr/nachweis_visitor.h"

namespace {

// The engine's status when it wrote its lists but found load pictures that
// the bedding, pressing only, cannot balance, each named in its error file
// by message 24 (the resultant outside the base) or 25 (the base lifts
// off) with the picture as the first word.
constexpr int ENGINE_OHNE_GLEICHGEWICHT = 3;
constexpr int MELDUNG_RESULTIERENDE_AUSSERHALB = 24, MELDUNG_SOHLE_HEBT_AB = 25;

// The load pictures the engine's error file names without balance, read
// before the file is explained.
std::vector<int> Lastbilder_Ohne_Gleichgewicht() {
  std::vector<int> bilder;
  FILE* f = Open_Prefixed_File(".ERF", "rb");
  if (!f) return bilder;
  char zeile[256];
  while (std::fgets(zeile, sizeof zeile, f)) {
    int nummer = 0, bild = 0;
    if (std::sscanf(zeile, "#NO %d %d", &nummer, &bild) == 2 && bild > 0 &&
        (nummer == MELDUNG_RESULTIERENDE_AUSSERHALB || nummer == MELDUNG_SOHLE_HEBT_AB))
      bilder.push_back(bild);
  }
  std::fclose(f);
  return bilder;
}

// Each design check that holds one of the pictures is marked, and the
// message names the pictures.
void Ohne_Gleichgewicht_Melden(WSM_Projekt* project, const std::vector<int>& bilder) {
  std::string liste;
  for (int bild : bilder) {
    Bemessung_Eintrag* e = nullptr;
    std::int32_t index = -1;
    Find_Bemessung_Lastfall_Erdseite(project, bild - 1, &e, &index);
    if (e) ++e->ohne_gleichgewicht;
    liste += (liste.empty() ? "" : ", ") + std::to_string(bild);
  }
  liste = (bilder.size() == 1 ? "Lastbild " : "Lastbildern ") + liste + ":";
  Report_Box(nullptr, {"Die Rahmenberechnung findet kein Gleichgewicht", "bei nur gedrückter Bettung in", liste.c_str(),
                       "Die innere Standsicherheit ist für sie nicht nachgewiesen."});
}

// The engine's files of an earlier run that must not outlive a new one.
const char* const kAlteErgebnisse[] = {".ERF", "_ERG.OLI", "BEMS.OLI", "NWLB.OLI", "NWUE.OLI"};

void Meldung(std::initializer_list<const char*> zeilen) { Report_Box(nullptr, zeilen); }

// The engine lists what it noted on a successful run (warnings) first in its
// result list, under the bookmark "Hinweise": true when the first bookmark of
// the list is that one.
bool Engine_Notes_Listed() {
  FILE* liste = Open_Prefixed_File("_ERG.OLI", "rb");
  if (!liste) return false;
  const char kMarke[] = "#ZBOOKMARK ";
  char zeile[256];
  bool hinweise = false;
  while (std::fgets(zeile, sizeof zeile, liste)) {
    if (std::strncmp(zeile, kMarke, sizeof kMarke - 1) != 0) continue;
    const char* text = std::strchr(zeile + sizeof kMarke - 1, ' ');
    hinweise = text && std::strncmp(text, " Hinweise", 9) == 0 && std::strchr("\r\n", text[9]);
    break;
  }
  std::fclose(liste);
  return hinweise;
}

// The refused engine input's cause (a limit names itself and the count)
// and the designs it leaves out: every check of the engine that has
// combinations.
void Eingabe_Abgelehnt(const WSM_Projekt* project) {
  std::vector<std::string> zeilen{"Die Rahmenberechnung wird nicht gestartet:", Frame_Engine_Input_Error()};
  for (const Bemessung_Eintrag& e : project->Bemessung) {
    if (e.code == 0 || e.anzahl <= 0) continue;
    if (zeilen.size() == 2) zeilen.push_back("Damit nicht geführt:");
    zeilen.push_back(Nachweis_Name(e.code));
  }
  std::vector<const char*> texte;
  for (const std::string& z : zeilen) texte.push_back(z.c_str());
  Report_Box(nullptr, texte.data(), static_cast<int>(texte.size()));
}

}  // namespace

int Spawn_Program_Dir(const char* name) {
  const std::string pfad = Find_Desktop_Program(name);
  if (pfad.empty()) return -1;
  const char* argv[] = {pfad.c_str(), Get_Project_Prefix(), nullptr};
  return QMUSpawnv(0, pfad.c_str(), argv);
}

int Start_Result_Viewer() { return Spawn_Program_Dir("KESTRAVO.EXE"); }

int Visit_Nachweise_Host(const Rahmen_Lauf& lauf) {
  Visit_Zaehler zaehler{0, 0};
  NachweisVisitor* besucher = Get_Host_Nachweis_Visitor();
  besucher->user_data = &zaehler;
  return Visit_Nachweise(lauf.nachweise, besucher, nullptr, nullptr);
}

int Run_Frame_Analysis(WSM_Projekt* project, int mode, int geotechnical_code) {
  if (!project) return RAHMEN_KEIN_MODELL;
  if (Grundwasser_An_Der_Wand(project->Geometrie) && Anzahl_Aktive_Bodenschichten(project) == 0) {
    Meldung({"Grundwasser steht an der Wand an,", "aber es ist keine Bodenschicht eingegeben.",
             "Bitte eine Bodenschicht eingeben oder", "das Grundwasser unter die Wand legen.",
             "Es wird nichts berechnet."});
    return RAHMEN_OHNE_BODEN;
  }
  Rahmen_Lauf lauf = Init_Rahmen_Lauf(project);
  Calc_Charakteristische_Schnittgroessen(project, mode);
  // The combinations of all checks, generated while the model is built and
  // visited, are one computation: Esc in any of their generations ends the
  // others too.
  Begin_Lkom_Batch();
  if (!Build_Load_And_Check_Model(lauf, geotechnical_code)) {
    End_Lkom_Batch();
    Meldung({"Das Last- und Nachweismodell", "der Wand kann nicht aufgebaut werden."});
    return RAHMEN_KEIN_MODELL;
  }
  Visit_Nachweise_Host(lauf);
  End_Lkom_Batch();
  if (mode != 1) return RAHMEN_OK;

  Prepare_Frame_Model(lauf);
  if (!Write_Frame_Engine_Input(lauf)) {
    Eingabe_Abgelehnt(project);
    return RAHMEN_KEINE_EINGABE;
  }
  for (const char* suffix : kAlteErgebnisse) Remove_Prefixed_File(suffix);
  const int status = Run_Frame_Engine([] { return Spawn_Program_Dir("RUN_ROFA.EXE"); });
  if (status == QMU_PROGRAM_KILLED || status == QMU_PROGRAM_STOPPED) {
    Meldung({"Das Rechenprogramm RUN_ROFA", "wurde abgebrochen."});
    return RAHMEN_ABGEBROCHEN;
  }
  if (status < 0) {
    Meldung({"Das Rechenprogramm RUN_ROFA", "kann nicht gestartet werden."});
    return RAHMEN_NICHT_GESTARTET;
  }
  const std::vector<int> ohne_gleichgewicht =
      status == ENGINE_OHNE_GLEICHGEWICHT ? Lastbilder_Ohne_Gleichgewicht() : std::vector<int>{};
  if (Prefixed_File_Exists(".ERF")) {
    Show_Engine_Errors();
    Show_Frame_Error_File();
  }
  if (!ohne_gleichgewicht.empty()) {
    Ohne_Gleichgewicht_Melden(project, ohne_gleichgewicht);
    return RAHMEN_OHNE_GLEICHGEWICHT;
  }
  if (status != 0) {
    char zeile[80];
    std::snprintf(zeile, sizeof zeile, "ist mit dem Status %d beendet worden.", status);
    Meldung({"Die Rahmenberechnung", zeile});
    return RAHMEN_ABGEBROCHEN;
  }
  if (Engine_Notes_Listed()) {
    const char* voll = Prefixed_Name_Static("_ERG.OLI");
    std::string liste = voll ? voll : "_ERG.OLI";
    liste = "der Ergebnisliste " + liste.substr(liste.find_last_of("\\/") + 1) + ".";
    Meldung({"Die Rahmenberechnung hat Hinweise gegeben.", "Sie stehen unter \"Hinweise\" am Anfang", liste.c_str()});
  }
  return RAHMEN_OK;
}
