/*
 * Stores the document's enabled state and label map and moves them to and from the document
 * stream. ReadWrite serves both directions with the same calls, so their order is the record
 * layout. The map is replaced only after both UID arrays have been read in full.
 */
#include "TWTGDocPrefsPrst.h"

#include <vector>

#include "TWTGStreamXfer.h"
#include "object/Factory.h"
#include "object/ObjectUtils.h"

void TWTGDocPrefsPrst::SetEnabled(bool16 enabled) {
    if (enabled == fEnabled) return;
    fEnabled = enabled;
    ::Dirty(this, kTWTGDocPrefsPrstImpl, kTrue);
}

void TWTGDocPrefsPrst::SetLabelMap(const LabelMap& map) {
    fLabelMap = map;
    ::Dirty(this, kTWTGDocPrefsPrstImpl, kTrue);
}

void TWTGDocPrefsPrst::ReadWrite(IPMStream* s, ImplementationID) {
    if (!s) return;
    int16 version = kTWTGDocPrefsDataVersion;
    twtg::XferInt16(s, version);
    // Without a usable version the layout is unknown, so both fields keep their values.
    if (s->IsReading() && (!twtg::StreamGood(s) || version < 0)) return;
    twtg::XferBool(s, fEnabled);
    // Holds a place in the layout: written as kFalse, and discarded on reading.
    bool16 reserved = kFalse;
    s->XferBool(reserved);
    // A version 0 record ends here; reading on would take bytes that belong to whatever follows.
    if (version < 1) return;

    int32 n = fLabelMap.Length();
    // Each pair takes two UIDs of four bytes; a count the stream cannot hold
    // is damage and leaves the map as it was.
    if (!twtg::XferCount(s, n, 8)) return;
    std::vector<UID> keys(static_cast<size_t>(n)), values(static_cast<size_t>(n));
    if (s->IsWriting()) {
        for (int32 i = 0; i < n; ++i) {
            keys[static_cast<size_t>(i)] = fLabelMap[static_cast<size_t>(i)].Key();
            values[static_cast<size_t>(i)] = fLabelMap[static_cast<size_t>(i)].Value();
        }
    }
    // UIDs go through the reference call, not as plain integers, so that the stream knows them as
    // references to objects.
    s->XferReferenceArray(keys.data(), n);
    s->XferReferenceArray(values.data(), n);
    if (s->IsWriting() || !twtg::StreamGood(s)) return;
    LabelMap read;
    read.reserve(static_cast<size_t>(n));
    for (int32 i = 0; i < n; ++i) read.push_back(KeyValuePair<UID, UID>(keys[static_cast<size_t>(i)], values[static_cast<size_t>(i)]));
    fLabelMap = read;
}

CREATE_PERSIST_PMINTERFACE(TWTGDocPrefsPrst, kTWTGDocPrefsPrstImpl);
