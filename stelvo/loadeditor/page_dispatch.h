// The editor's current object and its page: one node of the model is current
// (the others none) while its page is shown, and its tree item is selected.
// The pages themselves come through the editor's page hooks.
#pragma once

struct EinwirkungNode;
struct LastfallordnerNode;
struct LastfallNode;
struct ImperfektionNode;
struct TreeViewItem;

// Nothing current.
void Clear_Current_Objects();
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
// The tree's event function for the editor: the item chosen becomes the
// current object (see Show_Tree_Item_Object); opening and closing as the
// tree's own function does.
int Editor_Tree_Event(struct TreeView* tree, TreeViewItem* item, int event, void* data);
