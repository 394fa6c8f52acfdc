#pragma once
// Making styles in a workspace's tables (the host and tests; the plug-in
// only reads the tables).
#include "text/TextAttrValue.h"
#include "base/UID.h"
#include "object/UIDRef.h"

namespace host {
namespace text {
// Root style names.
extern const char* const kRootCharStyleName;
extern const char* const kRootParaStyleName;
// A new style in the workspace's character (IID_ICHARSTYLENAMETABLE) or
// paragraph (IID_IPARASTYLENAMETABLE) table; kInvalidUID without the table.
UID AddStyle(const UIDRef& workspace, PMIID table, const PMString& name, const AttrSet& attrs);
}  // namespace text
}  // namespace host
