/*
 * Supplies the tip from string data on the tip's own boss, which the selection observer fills with
 * the unshortened comment.
 */
#include "TWTGTip.h"

#include "TWTGID.h"
#include "commands/IStringData.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"

TWTGTip::~TWTGTip() = default;

PMString TWTGTip::GetTipText(const PMPoint&, TipWindowPlacementAdvice*) {
    InterfacePtr<IStringData> data(this, IID_ISTRINGDATA);
    if (!data) return PMString("No string", PMString::kNoTranslate);
    PMString tip = data->GetString();
    tip.SetTranslatable(kFalse);
    return tip;
}

CREATE_PMINTERFACE(TWTGTip, kTWTGTipImpl);
