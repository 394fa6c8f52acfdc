/*
 * Stores the label marker and saves it with the page item. ReadWrite leaves fChanged alone, so
 * loading does not look like a change.
 */
#include "TWTGLabelPrst.h"

#include "TWTGStreamXfer.h"
#include "object/Factory.h"
#include "object/ObjectUtils.h"

void TWTGLabelPrst::setIsLabel(bool16 isLabel) {
    fIsLabel = isLabel;
    fChanged = kTrue;
    ::Dirty(this, kTWTGLabelPrstImpl, kTrue);
}

void TWTGLabelPrst::ReadWrite(IPMStream* s, ImplementationID) {
    if (!s) return;
    int16 version = kTWTGLabelDataVersion;
    twtg::XferInt16(s, version);
    if (s->IsReading() && !twtg::StreamGood(s)) return;
    // Records below version 2 carry no marker to read, so the current one stays.
    if (version < 2) return;
    twtg::XferBool(s, fIsLabel);
}

CREATE_PERSIST_PMINTERFACE(TWTGLabelPrst, kTWTGLabelPrstImpl);
