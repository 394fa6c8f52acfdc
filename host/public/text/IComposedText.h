#pragma once
// The composed lines of a story. A line reports its character count (its
// paragraph end included), its width and its height; see TextComposer.h for
// the rules that produce them.
#include <memory>
#include <vector>
#include "base/PMReal.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ComposedLine {
public:
    ComposedLine() = default;
    ComposedLine(int32 start, int32 count, PMReal width, PMReal height)
        : fStart(start), fCount(count), fWidth(width), fHeight(height) {}
    int32 GetTextStart() const { return fStart; }
    int32 GetCharCount() const { return fCount; }
    // The flag chooses nothing here; the width is the line's measured width.
    PMReal GetWidth(int32 flag = 0) const { return fWidth; }
    PMReal GetHeight() const { return fHeight; }

private:
    int32 fStart = 0;
    int32 fCount = 0;
    PMReal fWidth = 0.0;
    PMReal fHeight = 0.0;
};

class ComposedLineIterator {
public:
    explicit ComposedLineIterator(std::vector<ComposedLine> lines) : fLines(std::move(lines)) {}
    // The first line (both arguments are the frame and column, 0 and 0);
    // nil when there are no lines.
    const ComposedLine* GetFirstLine(int32 frame = 0, int32 column = 0);
    // The following line, nil after the last.
    const ComposedLine* GetNextLine();
    int32 LineCount() const { return static_cast<int32>(fLines.size()); }

private:
    std::vector<ComposedLine> fLines;
    size_t fAt = 0;
};

inline const ComposedLine* ComposedLineIterator::GetFirstLine(int32, int32) {
    fAt = 0;
    return fLines.empty() ? nullptr : &fLines[0];
}
inline const ComposedLine* ComposedLineIterator::GetNextLine() {
    if (fAt + 1 >= fLines.size()) {
        fAt = fLines.size();
        return nullptr;
    }
    return &fLines[++fAt];
}

class IComposedText : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ICOMPOSEDTEXT };
    // A new iterator over the story's lines that its frames show, in text
    // order across the frames of a thread (composing first when needed; text
    // past the last frame has none); nil when the story has no frame.
    virtual std::unique_ptr<ComposedLineIterator> NewLineIterator() const = 0;

protected:
    ~IComposedText() = default;
};
