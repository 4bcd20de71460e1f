#include "tabrino/print_file_pass.h"

#include "kestravo/app/result_categories.h"
#include "platform/desktop/qmu.h"

namespace tabrino {

int setupResultCategories(feview::FEViewLayerList& list) {
  const kestravo::CategoryReadRules rules{categoryCountMax, true};
  return kestravo::addResultCategories(list, CurOb_Programpath(), CurOb_Application_Number(), rules) ==
                 kestravo::CategoryFileResult::readError
             ? 0
             : 1;
}

}  // namespace tabrino
