#pragma once
// The preferences of the front document, or the application preferences
// when no document is in front; referenced, nil when there are none.
#include "ITWTGPrefs.h"
#include "TWTGUtils.h"
#include "application/UtilsBoss.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"
#include "ui/ILayoutUIUtils.h"

namespace twtg {
inline IDocument* FrontDocument() {
    InterfacePtr<ILayoutUIUtils> layout(static_cast<ILayoutUIUtils*>(UtilsBoss::QueryUtils(IID_ILAYOUTUIUTILS)));
    return layout ? layout->GetFrontDocument() : nullptr;
}
inline ITWTGPrefs* QueryFrontPrefs() { return TWTGUtils::QueryPrefs(FrontDocument()); }
}  // namespace twtg
