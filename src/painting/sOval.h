// An oval (tool "OVAL") spanned from the press point to the latest drag position; what it
// records and how it keeps the drag's box are BoxItem's.
#pragma once

#include "painting/BoxItem.h"

namespace pd {

class sOval : public BoxItem {
 public:
  sOval();
};

}  // namespace pd
