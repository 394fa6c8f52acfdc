#pragma once
// The story's persistent data (host-internal): characters with the final
// paragraph end, per character an index into a table of character attribute
// sets and one into paragraph attribute sets (equal within a paragraph),
// the anchored items and the frames. Every change marks the object dirty
// before it happens, so undo can keep the state before it.
#include <string>
#include <vector>
#include "text/IItemStrand.h"
#include "text/ITextModel.h"
#include "text/TextAttrValue.h"
#include "object/CPMUnknown.h"

class IPMStream;
class IDataBase;

namespace host {
namespace text {

class StoryImpl : public CPMUnknown<ITextModel> {
public:
    explicit StoryImpl(IPMUnknown* boss);

    int32 TotalLength() const override { return static_cast<int32>(fText.size()); }
    int32 GetParagraphCount() const override;
    IPMUnknown* QueryStrand(ClassID strandClass, PMIID iid) const override;
    IFrameList* QueryFrameList() const override;

    const std::u16string& Text() const { return fText; }
    const AttrSet& CharSetAt(int32 pos) const;
    const AttrSet& ParaSetAt(int32 pos) const;
    // Start of the paragraph holding pos, and the position just after its end.
    int32 ParagraphStart(int32 pos) const;
    int32 ParagraphEnd(int32 pos) const;
    int32 CountCharRuns() const;

    // Edits; false (nothing changed) for a range outside the story.
    bool Insert(int32 pos, const std::u16string& text);
    // The final paragraph end never goes. Items anchored in the range are
    // listed in `removed` and dropped from the strand (the caller deletes them).
    bool Delete(int32 start, int32 length, std::vector<UID>* removed);
    // Sets (or, for clear, removes first) attributes over the range. A
    // paragraph kind widens the range to whole paragraphs.
    bool ApplyAttributes(int32 start, int32 length, const AttrSet& attrs, PMIID kind, bool clearOverrides);

    const OwnedItemDataList& OwnedItems() const { return fOwned; }
    bool AddOwnedItem(int32 pos, UID item, ClassID cls);

    const std::vector<UID>& Frames() const { return fFrames; }
    void AddFrame(UID frame);
    void RemoveFrame(UID frame);

    // Grows with every change (not stored): composition compares it.
    uint64 ChangeStamp() const { return fStamp; }

    void ReadWrite(IPMStream* s, ImplementationID impl);

private:
    void Changing();
    uint16 Intern(const AttrSet& set);
    void Compact();
    void NormaliseParagraphs();

    std::u16string fText;
    std::vector<AttrSet> fSets;     // fSets[0] is the empty set
    std::vector<uint16> fCharSet;   // one per character
    std::vector<uint16> fParaSet;   // one per character
    OwnedItemDataList fOwned;       // in text order
    std::vector<UID> fFrames;
    uint64 fStamp = 1;
};

// The story behind any interface of a story object; nil for other objects.
StoryImpl* StoryOf(const IPMUnknown* obj);
StoryImpl* StoryOf(IDataBase* db, UID story);

}  // namespace text
}  // namespace host
