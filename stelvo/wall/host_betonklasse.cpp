// The wall names no host concrete class (see host_betonklasse.h).
#include "stelvo/wall/host_betonklasse.h"

int Get_Host_Betonklasse(const STBEM_DATA*, double* density) {
  if (density) *density = 0.0;
  return -1;
}
