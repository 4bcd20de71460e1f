// The envelope-rule, combination and generation-rule pages of the check
// editor, the dialogs that add a combination or an envelope rule, the tree's
// event callback and the deletion of the current object.
#pragma once

struct TreeView;
struct TreeViewItem;
struct Extremierungsvorschrift;
struct LastkollektivNode;
struct Generierungsvorschrift;

void Show_Lastkollektiv_Page(LastkollektivNode* combination);
void Show_Extremierung_Page(Extremierungsvorschrift* rule);
// Shows the page of the editor's current envelope rule again, as after a
// change of the factor tables; 1 when there is one, else 0.
int Show_Current_Extremierung();
void Show_Generierung_Page(Generierungsvorschrift* rule);
// The generation page's count text for the count of the rule's last
// generation (negative: more than its absolute value); 1 when it exceeds
// the rule limit ("zu viele Lastkollektive").
int Generierung_Count_Text(int count, char* text, int size);

// "ein neues Lastkollektiv hinzufügen" / "eine neue Extremierung hinzufügen":
// on OK the new object exists and its page is open.
void New_Lastkollektiv_Dialog();
// Gives an envelope rule the standard lines of its check with the words of
// that table; spare words 2 and 3 take `spare`.
void Set_Standard_Factor_Lines(Extremierungsvorschrift* rule, int spare);
void New_Extremierung_Dialog();

// Opens the page of the object of a selected item; 0 when it handled a
// selection, else the tree's default handling.
int Nachweis_Tree_Callback(TreeView* tree, TreeViewItem* item, int event, void* data);
// Opens the page of the object of a tree item (the empty page without one).
void Show_Page_Of_Tree_Item(const TreeViewItem* item);
// Deletes the current object after a question.
void Delete_Nachweis_Object();
