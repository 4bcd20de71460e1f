// Where the editor's pages plug in: the dialogs and the tree call these to
// show a page again after a change; each does nothing until a page installs
// its function.
#pragma once

struct EinwirkungNode;
struct LastfallordnerNode;
struct LastfallNode;
struct ImperfektionNode;

struct Editor_Page_Hooks {
  // The action page, if shown, is left and shown again (new labels).
  void (*redisplay_einwirkung)();
  // The load-case page, if shown, is shown again (new group names).
  void (*redisplay_lastfall)();
  // The page of a node chosen in the tree.
  void (*show_einwirkung)(EinwirkungNode* node);
  void (*show_ordner)(LastfallordnerNode* node);
  void (*show_lastfall)(LastfallNode* node);
  void (*show_imperfektion)(ImperfektionNode* node);
  // The information pages of the load cases without action and of the root.
  void (*show_ohne_nachweis_info)();
  void (*show_root_info)();
  // The main sheet's property pages: their controls are made once per
  // opening of the sheet; the shown page is left (each control has written
  // its value into its node, the controls are off, the area cleared) before
  // the model loses a node; the empty page shows nothing; the page events of
  // the sheet (19 to 47) go to the pages; the name field of the shown page
  // takes the input focus; at the end the controls and the page state go.
  void (*create_pages)();
  void (*leave_page)();
  void (*show_empty)();
  void (*handle_page_event)(int event);
  void (*focus_name)();
  void (*release_pages)();
};

// The installed hooks (never null; missing functions do nothing).
const Editor_Page_Hooks* Get_Editor_Page_Hooks();
// Installs a set (null: none); answers the previous one.
const Editor_Page_Hooks* Set_Editor_Page_Hooks(const Editor_Page_Hooks* hooks);
void Redisplay_Einwirkung_Page();
void Redisplay_Lastfall_Page();
