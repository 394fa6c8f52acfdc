#pragma once
// A story: its characters, their attributes and the items anchored in them.
// The length counts the final paragraph end, so an empty story has length 1
// and a story holding n inserted characters has length n + 1. Paragraphs are
// separated by U+000D.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IFrameList;

class ITextModel : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTMODEL };
    virtual int32 TotalLength() const = 0;
    // Number of paragraphs (at least 1).
    virtual int32 GetParagraphCount() const = 0;
    // A strand of the story by its class, queried for iid (the owned-item
    // strand: class kOwnedItemStrandBoss, IItemStrand IID_IITEMSTRAND); nil when there is none.
    virtual IPMUnknown* QueryStrand(ClassID strandClass, PMIID iid) const = 0;
    // The frames that show the story, referenced.
    virtual IFrameList* QueryFrameList() const = 0;

protected:
    ~ITextModel() = default;
};
