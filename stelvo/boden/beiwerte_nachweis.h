// Factor hooks of the geotechnical checks: the combination factors psi1,
// psi2 and the partial factors gamma_sup (unfavourable) and gamma_inf
// (favourable; 0 = not counted) of one action in one check. Each answers 1
// when it answers the request (the factors may all be 0), else 0 with all
// four factors 0.
#pragma once

#include "stelvo/boden/tsb2005_satz.h"
#include "stelvo/boden/tsb_satz.h"
#include "stelvo/zelkextr/factor_request.h"

// DIN 1054:2010 checks (types 450-479 and 211) from the project's set; the
// combination factors come from the German national annex, whatever annex
// is active (it is active again afterwards).
int Get_Beiwerte_Nachweis_NA(const FactorRequest* request, const Teilsicherheitsbeiwerte_Satz* set,
                             double* psi1, double* psi2, double* gamma_sup, double* gamma_inf);
// The same for the check codes raised by 1000 (1450 ... 1475; 211 stays).
int Get_Beiwerte_Nachweis_NA_Variante(const FactorRequest* request, const Teilsicherheitsbeiwerte_Satz* set,
                                      double* psi1, double* psi2, double* gamma_sup, double* gamma_inf);
// DIN 1054:1976 checks (types 401-429), global safeties.
int Get_Beiwerte_Nachweis_Global(const FactorRequest* request, double* psi1, double* psi2, double* gamma_sup,
                                 double* gamma_inf);
// DIN 1054:2005 checks (types 430-437) from a 2005 set.
int Get_Beiwerte_Nachweis_2005(const FactorRequest* request, const Teilsicherheitsbeiwerte_2005_Satz* set,
                               double* psi1, double* psi2, double* gamma_sup, double* gamma_inf);
