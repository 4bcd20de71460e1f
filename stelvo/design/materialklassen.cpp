// List index <-> library class (see materialklassen.h).
#include "stelvo/design/materialklassen.h"

#include "platform/desktop/qmu.h"

namespace {

// A small lookup: the value for key, else fallback.
struct Paar {
  int von, nach;
};

// N comes from the table itself, so a pair can be added without touching a count. The first match
// wins, and since the calls below pass the key as its own fallback, a table names just the indices
// that change.
template <int N>
int Nachschlagen(const Paar (&tabelle)[N], int key, int fallback) {
  for (const Paar& p : tabelle)
    if (p.von == key) return p.nach;
  return fallback;
}

}  // namespace

// Code that builds or decodes a steel list has to ask this, because the high-strength entries push
// the later ones down: the free entry of longitudinal kind 1 stands at 4 without them and at 7
// with them.
int Is_Steel_List_Program() {
  const int p = CurOb_Application_Number();
  return p == 32 || p == 50 || p == 56 || p == 58;
}

// c starts as i, so an index that no range catches comes back unchanged. The offsets undo the
// separators and blocks in front: in kind 1 index 8 (C20/25) gives 8 - 1 = 7, and 24 (LC20/22)
// gives 24 - 17 = 7 with lightweight 1, so the number alone does not tell the two apart.
int Concrete_Class_To_Material(int i, int kind, int* lightweight) {
  int lw = 0, c = i;
  switch (kind) {
    case 0: c = i < 5 ? i : 1; break;
    case 1:
    case 2:
      if (i >= 6 && i <= 20) c = i - 1;
      else if (i >= 22 && i <= 32) c = i - 17, lw = 1;
      else if (i >= 34) c = 30;
      break;
    case 3:
      // With no old B classes in front, C12/15 stands at 0 and becomes 5; the separator at 15
      // reduces the shift to 4 from 16 on, so Ö-B15 gives 20.
      if (i >= 0 && i <= 14) c = i + 5;
      else if (i >= 16 && i <= 25) c = i + 4;
      else if (i >= 27) c = 30;
      break;
    case 4:
      if (i >= 6 && i <= 20) c = i - 1;
      else if (i >= 22) c = 30;
      break;
    case 5:
      if (i >= 0 && i <= 14) c = i + 5;
      else if (i >= 15) c = -1;
      break;
    case 6:
      if (i >= 0 && i <= 14) c = i + 5;
      else if (i == 16) c = 30;
      break;
    case 7:
      if (i == 5 || i == 21 || i >= 33) c = -1;
      else if (i >= 6 && i <= 20) c = i - 1;
      else if (i >= 22 && i <= 32) c = i - 17, lw = 1;
      break;
    case 10:
      if (i >= 6 && i <= 20) c = i - 1;
      else if (i >= 22 && i <= 32) c = i - 17, lw = 1;
      else if (i >= 34 && i <= 43) c = i - 14;
      else if (i >= 45) c = 30;
      break;
    default: break;
  }
  if (lightweight) *lightweight = lw;
  return c;
}

int Steel_Class_To_Material(int i, int kind) {
  const bool hoch = Is_Steel_List_Program();
  switch (kind) {
    case 0: return i >= 3 ? 2 : i;
    case 1: {
      // The lattice girder needs no pair here: it stands at 6 and its library number is 6 as well.
      static const Paar normal[] = {{2, 3}, {4, 13}};
      static const Paar liste[] = {{2, 3}, {4, 7}, {5, 9}, {7, 13}, {9, 6}};
      return hoch ? Nachschlagen(liste, i, i) : Nachschlagen(normal, i, i);
    }
    case 2: {
      static const Paar normal[] = {{4, 3}, {5, 4}, {7, 13}, {9, 6}};
      // B550A to B600B stand at 7 to 10 and have the same library numbers, so they pass through
      // the fallback.
      static const Paar liste[] = {{4, 3}, {5, 4}, {12, 13}, {14, 6}};
      return hoch ? Nachschlagen(liste, i, i) : Nachschlagen(normal, i, i);
    }
    case 3: {
      static const Paar t[] = {{0, 3}, {2, 11}, {3, 12}, {5, 13}};
      return Nachschlagen(t, i, i);
    }
    case 4: {
      static const Paar t[] = {{2, 3}, {4, 13}};
      return Nachschlagen(t, i, i);
    }
    case 5: return i == 0 ? 4 : -1;
    case 6: {
      static const Paar t[] = {{0, 4}, {2, 13}};
      return Nachschlagen(t, i, i);
    }
    case 7: return i == 2 ? 3 : i >= 3 ? -1 : i;
    case 10: {
      static const Paar normal[] = {{4, 3}, {5, 4}, {7, 11}, {8, 12}, {10, 13}, {12, 6}};
      static const Paar liste[] = {{4, 3}, {5, 4},  {7, 11},  {8, 12}, {10, 7},
                                   {11, 8}, {12, 9}, {13, 10}, {15, 13}, {17, 6}};
      return hoch ? Nachschlagen(liste, i, i) : Nachschlagen(normal, i, i);
    }
    default: return i;
  }
}

// Several library steels can share one entry, so a round trip need not return the number it began
// with: in kind 1 both 3 and 4 lead to entry 2, which Steel_Class_To_Material turns into 3.
int Steel_Class_From_Material(int j, int kind) {
  const bool hoch = Is_Steel_List_Program();
  switch (kind) {
    case 0: return j < 0 || j >= 3 ? 2 : j;
    case 1: {
      static const Paar normal[] = {{3, 2}, {4, 2}, {7, 3}, {8, 3}, {9, 3}, {10, 3}, {13, 4}};
      static const Paar liste[] = {{3, 2}, {4, 2}, {6, 9}, {7, 4}, {8, 4}, {9, 5}, {10, 5}, {13, 7}};
      return hoch ? Nachschlagen(liste, j, j) : Nachschlagen(normal, j, j);
    }
    case 2: {
      static const Paar normal[] = {{3, 4}, {4, 5}, {6, 9}, {7, 5}, {8, 6}, {9, 5}, {10, 6}, {13, 7}};
      static const Paar liste[] = {{3, 4}, {4, 5}, {6, 14}, {13, 12}};
      return hoch ? Nachschlagen(liste, j, j) : Nachschlagen(normal, j, j);
    }
    case 3:
      if (j >= 3 && j <= 10) return 0;
      return j == 11 ? 6 : j == 12 ? 7 : j == 13 ? 5 : j;
    case 4: return j == 3 || j == 4 ? 2 : j == 13 ? 4 : j;
    case 5: return j >= 3 && j <= 12 ? 0 : -1;
    case 6: return j >= 3 && j <= 12 ? 0 : j == 13 ? 2 : j;
    case 7: return j == 3 || j == 4 ? 2 : j;
    case 10: {
      static const Paar normal[] = {{3, 4}, {4, 5}, {6, 12}, {7, 5},  {8, 6},
                                    {9, 5}, {10, 6}, {11, 7}, {12, 8}, {13, 10}};
      static const Paar liste[] = {{3, 4},   {4, 5},   {6, 17}, {7, 10}, {8, 11},
                                   {9, 12}, {10, 13}, {11, 7}, {12, 8}, {13, 15}};
      return hoch ? Nachschlagen(liste, j, j) : Nachschlagen(normal, j, j);
    }
    default: return j;
  }
}

int Concrete_Class_From_Material(int j, int kind, int lightweight) {
  switch (kind) {
    case 0: return j < 0 || j >= 5 ? 1 : j;
    case 1:
    case 2:
      // The caller has to hand back the lightweight flag to find the same entry again: class 7
      // gives 8 without it and 24 with it.
      if (j >= 5 && j <= 29) return lightweight ? j + 17 : j + 1;
      return j == 30 ? 34 : j;
    case 3:
      if (j >= 5 && j <= 19) return j - 5;
      // The Austrian classes sit four places below their library classes.
      if (j >= 20 && j <= 29) return j - 4;
      return j == 30 ? 27 : j;
    case 4:
      if (j >= 5 && j <= 29) return j + 1;
      return j == 30 ? 22 : j;
    case 5:
      if (j >= 5 && j <= 29) return j - 5;
      return (j >= 0 && j < 5) || j >= 30 ? -1 : j;
    case 6:
      if (j >= 5 && j <= 29) return j - 5;
      return j == 30 ? 16 : j;
    case 7:
      if (j >= 5 && j <= 19) return lightweight ? j + 17 : j + 1;
      return j >= 20 ? -1 : j;
    case 10:
      if (j >= 5 && j <= 19) return lightweight ? j + 17 : j + 1;
      // Index 34 is the first Austrian entry of the combined list, so class 20 gives 34 and class
      // 29 gives 43.
      if (j >= 20 && j <= 29) return j + 14;
      return j == 30 ? 45 : j;
    default: return j;
  }
}
