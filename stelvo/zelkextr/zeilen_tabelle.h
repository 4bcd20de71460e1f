// The line-record table of a check's data: one entry of twelve ints per rule
// and per own combination of the check (in the order of the check section),
// and a shared list of (target, value) pairs that entries point into.
#pragma once

constexpr int kZeileWords = 12;  // key, first-pair index, the ten values r2 ... r11

struct NachweisZeilenTabelle {
  int used;           // used entries
  int capacity;       // allocated entries
  int* entries;       // capacity x kZeileWords ints
  int used_pairs;
  int pair_capacity;
  int* pairs;         // pair_capacity x 2 ints
};

// An empty table; null when it cannot be allocated.
NachweisZeilenTabelle* Create_Zeilen_Tabelle();
void Free_Zeilen_Tabelle(NachweisZeilenTabelle* table);

// Grow the capacity to n, new entries -1 in their first ten words and 0 in
// the last two, new pairs (-1, 1); the used counts stay. 1 when the capacity
// is at least n afterwards.
int Reserve_Zeilen(NachweisZeilenTabelle* table, int n);
int Reserve_Zeilen_Paare(NachweisZeilenTabelle* table, int n);

// Entry i for writing (i >= 0): the capacity grows to i + 10 when needed and
// the used count becomes i + 1. Null for a negative i or a failed growth.
int* Get_Zeile_For_Write(NachweisZeilenTabelle* table, int i);
// As above; when the entry has no pairs yet, n pairs behind the used ones are
// given to it. Answers the entry's first pair (null when it has none).
int* Get_Zeile_Paare_For_Write(NachweisZeilenTabelle* table, int i, int n);
// Entry i when 0 <= i < used, else a shared read-only entry with the values
// of a new entry.
const int* Get_Zeile(const NachweisZeilenTabelle* table, int i);
// The first pair of entry i when its pair index lies within the used pairs,
// else null.
const int* Get_Zeile_Paare(const NachweisZeilenTabelle* table, int i);
