// What a host program of the load layer asks of the load structure: lookups
// by key, number and position, pick lists, texts, folder counts, load cases
// of its own and two pictures. Lists are walked from the head; nothing is
// cached.
//
// Operations with a list kind take 1 for the load cases and 2 for the
// imperfections; any other kind gives the operation's "not found" answer.
#pragma once

#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/einwirkung_texts.h"

#include "platform/widgets/treeview.h"

struct LastfallordnerNode;

enum { HOST_LASTFAELLE = 1, HOST_IMPERFEKTIONEN = 2 };
constexpr int HOST_TEXT_SIZE = 64;  // buffers of Lastfall_Info's texts

// Pick lists of a sheet: emptied, then one entry per node ("%3d" numbers, or
// "%d: %s" labels kept in the node's short_label / label) in black, and with
// `add_new` a last entry "neu" in red; the list's activity is set. The count
// of the kind; an unknown kind touches nothing and gives 0.
int Fill_Lastfall_Number_List(int kind, int list, int activity, int add_new);
int Fill_Lastfall_Label_List(int kind, int list, int activity);

int Lastfall_Index_Of_Key(int kind, int key);    // 0-based position, -1
int Lastfall_Key_At(int kind, int position);     // key, -1
int Lastfall_Key_Of_Number(int kind, int number);  // key of the first match, 0
int Lastfall_Number_Of_Key(int kind, int key);   // number, 0
void* Lastfall_Node_Of_Key(int kind, int key);   // LastfallNode* or ImperfektionNode*, null
void* Lastfall_Extension_Of_Key(int key);
void* Imperfektion_Extension_Of_Key(int key);

// Number, stored name, placement (kind, value: a load case in a folder gives
// the folder's type + 1 and 99, else its mode and group), and its action's
// number, stored name and type text; "keine Zuordnung" without action. Not
// found: zeros and empty texts. Text buffers hold HOST_TEXT_SIZE bytes.
void Lastfall_Info(int key, int* number, char* name, int* placement, int* value, int* action_number,
                   char* action_name, char* type_text);
// Label "%d: %s" (the node's own buffer), number and placement (a load case
// in a folder: the folder's type and, for typed folders, its kind, else 0;
// otherwise mode and group). 1 when found; else the outputs stay as they were.
int Lastfall_Label_Of_Key(int key, const char** label, int* number, int* placement, int* value);
// Number, label and type of an imperfection; number 0, type 0 and " ??? "
// when not found. Answers the type.
int Imperfektion_Label_Of_Key(int key, const char** label, int* number, int* type);

void Get_Load_Structure_Counts(int* actions, int* load_cases, int* imperfections);
int Count_Of_Kind(int kind);
int Get_Ordner_Index(const LastfallordnerNode* folder);  // 0 for null
LastfallordnerNode* Get_Ordner_By_Index(int n);          // null for 0 or no match
int Count_Lastfallordner_Of_Type(int type_code);
// Load cases lying in a folder of the type code (loose ones do not count).
int Count_Ordner_Lastfaelle_Of_Type(int type_code);

const char* Get_Einwirkung_Comment(int key);
const char* Get_Lastfall_Comment(int key);
const char* Get_Imperfektion_Comment(int key);
int Get_Lastfall_Einwirkung_Key(int key);  // 0: unknown load case or no action
int Get_Einwirkung_Data(int key, int* number, int* type, int* subtype);  // 1 found, 0 not

// A load case of the host's, appended: the next key, the largest number + 1,
// the name cut or padded to 24 characters, the action at that 0-based
// position (none beyond the list), mode 1, group 1, in use. Its key; 0 when
// it cannot be made (after the allocation message; the key counter has
// advanced all the same).
int Create_Host_Lastfall(int action_position, const char* name, int lastbilder);
// keep 1: only no longer in use; else the load case is deleted. Unknown keys
// are ignored.
void Release_Host_Lastfall(int key, int keep);
void Mark_Host_Lastfall(int key);


// The folder page's small reference picture and the tree's picture of a load
// case in use, their colour tables filled on first use.
const TreeViewPicture* Get_Folder_Reference_Picture();
const TreeViewPicture* Get_Lastfall_In_Use_Picture();
