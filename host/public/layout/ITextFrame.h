#pragma once
// The text-frame interface of a text frame's column (the one child of a text
// frame): the story it shows. Stories belong to the text model.
#include "base/PMRect.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITextFrame : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTFRAME };
    virtual UID GetTextModelUID() const = 0;
    virtual void SetTextModelUID(UID story) = 0;
    // The frame (spline) that holds this column.
    virtual UID GetFrameUID() const = 0;
    virtual int32 GetColumnCount() const = 0;
    virtual void SetColumnCount(int32 n) = 0;
    // The frame's inner bounds less its text insets, in the frame's inner coordinates.
    virtual PMRect GetColumnBounds() const = 0;
    // Width available to a line: the frame's width less its left and right insets.
    virtual PMReal GetColumnWidth() const = 0;
    // The part of the story this column shows, composing first when needed:
    // its first position and the number of characters from there. A frame
    // of a thread shows the lines that fit in it; one the text does not
    // reach shows none (a span of 0), and text past the last frame of the
    // thread (overset) shows in no frame.
    virtual int32 TextStart() const = 0;
    virtual int32 TextSpan() const = 0;

protected:
    ~ITextFrame() = default;
};
