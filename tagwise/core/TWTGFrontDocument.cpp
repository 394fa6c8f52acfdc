#include "TWTGFrontDocument.h"

#include "application/UtilsBoss.h"
#include "object/InterfacePtr.h"
#include "ui/ILayoutUIUtils.h"

namespace twtg {
IDocument* FrontDocument() {
    InterfacePtr<ILayoutUIUtils> layoutUtils(QueryUtils<ILayoutUIUtils>());
    return layoutUtils ? layoutUtils->GetFrontDocument() : nullptr;
}
}  // namespace twtg
