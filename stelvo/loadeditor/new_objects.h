// New objects of the load-structure editor: an action, a folder, a load case
// or an imperfection appended with the editor's defaults and placed by what
// is current, and what the editor remembers between them for the run.
#pragma once

struct EinwirkungNode;
struct LastfallordnerNode;
struct LastfallNode;
struct ImperfektionNode;

// Choices the user made on the pages, which new objects take over; they
// last for the program run. The pages write them: the action page the
// category it shows or the user picks, the folder page the type the user
// picks, the load-case page the mode and the group the user picks.
struct Einwirk_Editor_Memory {
  int subtype;      // category of actions (11 at start)
  int ordner_type;  // folder type (-1: none chosen yet)
  int mode;         // load-case mode (-1: none chosen yet)
  int group;        // alternative group 1 ... 10 (1 at start)
};
Einwirk_Editor_Memory* Get_Einwirk_Editor_Memory();
// Back to the start values (tests).
void Reset_Einwirk_Editor_Memory();

// "neue Einwirkung" with the next number and key, open in the tree; type 1
// when it is the only action, else 2; the remembered category.
EinwirkungNode* Editor_New_Einwirkung();
// "Ordner für Lastfälle", open, of the remembered type when it is offered
// (else the first offered type; always type 2 under display standard 5).
// It goes below the current action; else into the current folder; else into
// the current load case's folder, with its action; else below the first
// action. Without any action the message "Erzeugen Sie bitte zunächst eine
// Einwirkung" and null.
LastfallordnerNode* Editor_New_Lastfallordner();
// "neuer Lastfall" with the next number and key: below the current action;
// else with the current load case's action and folder; else into the
// current folder with its action; else without action. The remembered mode
// when it is offered (else the first offered one); the remembered group for
// mode 2, else group 1; mode and group are remembered for the next case.
LastfallNode* Editor_New_Lastfall();
// "neue Imperfektion" with the next number and key: manual, no factors,
// option 1, eigenmode 1, no extra eccentricity, creep coefficient 2.5.
ImperfektionNode* Editor_New_Imperfektion();
