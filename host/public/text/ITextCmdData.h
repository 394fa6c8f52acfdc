#pragma once
// The data of the host's text commands (insert, delete, apply style, apply
// attributes): the story, the range, the text and the style.
#include "text/WideString.h"
#include "object/IPMUnknown.h"
#include "object/UIDRef.h"
#include "ids/HostInterfaceIDs.h"

class ITextCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTCMDDATA };
    virtual void Set(const UIDRef& story, int32 start, int32 length) = 0;
    virtual UIDRef GetStory() const = 0;
    virtual int32 GetStart() const = 0;
    virtual int32 GetLength() const = 0;
    virtual void SetText(const WideStringConstPtr& text) = 0;
    virtual WideStringConstPtr GetText() const = 0;
    virtual void SetStyle(UID style, PMIID kind, bool16 f1, bool16 f2, bool16 f3) = 0;
    virtual UID GetStyle() const = 0;
    virtual PMIID GetKind() const = 0;
    virtual bool16 GetFlag(int32 i) const = 0;
    virtual void SetKind(PMIID kind) = 0;

protected:
    ~ITextCmdData() = default;
};
