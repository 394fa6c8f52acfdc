#pragma once
// The preferences of the front document, or the application preferences
// when no document is in front; referenced, nil when there are none.
#include "ITWTGPrefs.h"
#include "TWTGFrontDocument.h"
#include "TWTGUtils.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"

namespace twtg {
inline ITWTGPrefs* QueryFrontPrefs() { return TWTGUtils::QueryPrefs(FrontDocument()); }
}  // namespace twtg
