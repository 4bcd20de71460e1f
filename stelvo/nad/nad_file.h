// The file of one national annex: a version line, a header line (number,
// name between 0xAE and 0xAF, header flag) and one block per Eurocode part
// after its keyword ("#EC0", "#EC2", ...), found by keyword in any order.
//
// Built-in sets lie in the NAD folder of the DATA directory (Standard.NAD,
// Deutschland.NAD), the user's sets in DRAM\NADS as 1.NAD, 2.NAD, ...
#pragma once

#include <cstdio>
#include <string>

#include "platform/runtime/status.h"

struct NAD;

// Null when the name can be an annex name, else a message saying why the
// files cannot hold it: empty, longer than kNadNameMax characters, with the
// quote bytes of the header or a line break (the snow and wind entries hold
// the name as a line).
const char* NAD_Name_Refusal(const char* name);
// The whole file of a record; the result of the last block writer (negative
// on a write error, or -1 at once when the record's name is refused).
[[nodiscard]] int Write_NAD_File(FILE* stream, NAD* record);
// Reads a whole file into the record: a failure when the version line is
// missing (the record is untouched). *blocks_ok (when given) becomes 0 when
// a block that is there cannot be read or ends early (a file cut short); a
// missing block, or one without any lines, keeps its values.
rt::Status Read_NAD_File(FILE* stream, NAD* record, int* blocks_ok = nullptr);
// The path of user set k (k > 0) or of the built-in set of the name; "" when
// DRAM or DATA is not set.
std::string NAD_File_Path(int k, const char* builtin_name);
// Opens, reads and completes the record (user flag, the blocks' header
// flags). 1 when the file was read, 0 when the directory variable is not set,
// the file does not open or its version line is missing. *blocks_ok as above.
[[nodiscard]] int Load_NAD_File(int k, const char* builtin_name, NAD* record, int* blocks_ok = nullptr);
// Writes the record as user set k, by the safe save; with no record deletes
// set k, moving the sets behind it down by one. 0 when DRAM is not set or the
// file cannot be written.
[[nodiscard]] int Save_User_NAD_File(int k, NAD* record);
// Writes the record as a whole annex file under the given path, by the safe
// save; 1 when written, 0 otherwise.
[[nodiscard]] int Save_NAD_File_As(const char* path, NAD* record);
// Creates DRAM\NADS and, once, converts the old collective file NADs-EC2.DEF
// into numbered user sets. An entry that cannot be read (ERROR 4) or whose
// set cannot be written (ERROR 5) is named on standard output and left out;
// the numbers of the sets stay without gaps.
void Safeguard_Proper_Version();
// The number and the quoted name of an entry of the old collective file,
// from its "#NAD" line (after the first four characters) or, where that line
// lacks them, from the stream that follows it. The name holds 99 characters.
void Read_Old_Entry_Header(FILE* stream, const char* line, int* number, char name[100]);
// Searches forward for a line that begins with key: 1 when found (out, when
// given, receives an int read behind key), 2 when a line beginning with the
// stop key comes first, 0 at the end of the file; with 2 and 0 the stream is
// set back to where the search began.
int Seek_Old_Section_Line(FILE* stream, const char* key, const char* stop_key, int* out);
