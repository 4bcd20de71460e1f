// The editor's current object and its page: one node of the model is current
// (the others none) while its page is shown, and its tree item is selected.
// The pages themselves come through the editor's page hooks.
#pragma once

struct EinwirkungNode;
struct LastfallordnerNode;
struct LastfallNode;
struct ImperfektionNode;
struct TreeViewItem;

// Makes the node the model's one current object (the others none); the
// pages call it when they show their node.
void Set_Current_Object(EinwirkungNode* e, LastfallordnerNode* o, LastfallNode* l, ImperfektionNode* m);
// Nothing current.
void Clear_Current_Objects();
// The keys of the shown objects (-1: none), which the editor hands back at
// its end.
void Select_Keys(int einwirkung, int lastfall, int imperfektion);
// The node becomes current, its tree item (when it has one) selected and
// scrolled into view, and its page shown.
void Show_Einwirkung_Object(EinwirkungNode* node);
void Show_Ordner_Object(LastfallordnerNode* node);
void Show_Lastfall_Object(LastfallNode* node);
void Show_Imperfektion_Object(ImperfektionNode* node);
// Nothing current, no item selected, the empty page.
void Show_No_Object();
// The item's node becomes current and its page (or the information page of
// the root or of the load cases without action) is shown, as a click on
// the item does.
void Show_Tree_Item_Object(TreeViewItem* item);
