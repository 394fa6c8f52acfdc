// The story's further interfaces, all working on its StoryImpl: text access,
// the owned-item strand, the frame list, composition and attribute reading.
#include <algorithm>
#include <map>

#include "text/AttrResolver.h"
#include "text/IComposedText.h"
#include "text/IFrameList.h"
#include "text/IFrameListComposer.h"
#include "text/IItemStrand.h"
#include "text/IStoryAttributes.h"
#include "text/ITextAccess.h"
#include "text/ITextComposeData.h"
#include "text/ITextRecomposer.h"
#include "text/StoryImpl.h"
#include "text/TextComposer.h"
#include "ids/HostImplIDs.h"
#include "object/InterfacePtr.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/ObjectUtils.h"

namespace host {
namespace text {
namespace {

class TextAccessImpl : public CPMUnknown<ITextAccess> {
public:
    explicit TextAccessImpl(IPMUnknown* boss) : CPMUnknown<ITextAccess>(boss) {}
    int32 CopyText(int32 position, int32 count, WideString* out) const override {
        if (!out) return 0;
        // Cleared before the checks, so a call that copies nothing leaves an empty string and not
        // the old contents.
        out->Clear();
        StoryImpl* s = StoryOf(this);
        if (!s || position < 0 || position >= s->TotalLength() || count <= 0) return 0;
        // A count running past the end is cut: in a story of 10 characters, position 8 with count
        // 5 copies 2, the final paragraph end among them.
        const int32 n = std::min(count, s->TotalLength() - position);
        *out = WideString(s->Text().substr(static_cast<size_t>(position), static_cast<size_t>(n)));
        return n;
    }
};
CREATE_PMINTERFACE(TextAccessImpl, kTextAccessImpl);

class ItemStrandImpl : public CPMUnknown<IItemStrand> {
public:
    explicit ItemStrandImpl(IPMUnknown* boss) : CPMUnknown<IItemStrand>(boss) {}
    // Appends to the list without clearing it, so a caller can gather several ranges into one.
    void CollectOwnedItems(int32 start, int32 length, OwnedItemDataList* list) const override {
        StoryImpl* s = StoryOf(this);
        if (!s || !list) return;
        for (const OwnedItemData& d : s->OwnedItems())
            if (d.fAt >= start && d.fAt < start + length) list->push_back(d);
    }
    // kInvalidClass accepts an item of whatever class. When several share the position, the first
    // one in the strand that fits is returned.
    UID GetOwnedUID(int32 position, ClassID cls) const override {
        StoryImpl* s = StoryOf(this);
        if (!s) return kInvalidUID;
        for (const OwnedItemData& d : s->OwnedItems())
            if (d.fAt == position && (cls == kInvalidClass || d.fClassID == cls)) return d.fUID;
        return kInvalidUID;
    }
};
CREATE_PMINTERFACE(ItemStrandImpl, kItemStrandImpl);

class FrameListImpl : public CPMUnknown<IFrameList> {
public:
    explicit FrameListImpl(IPMUnknown* boss) : CPMUnknown<IFrameList>(boss) {}
    int32 GetFrameCount() const override {
        StoryImpl* s = StoryOf(this);
        return s ? static_cast<int32>(s->Frames().size()) : 0;
    }
    // The index is the frame's place in the story's own list, so it can shift when a frame is
    // removed.
    UID GetNthFrameUID(int32 i) const override {
        StoryImpl* s = StoryOf(this);
        if (!s || i < 0 || i >= static_cast<int32>(s->Frames().size())) return kInvalidUID;
        return s->Frames()[static_cast<size_t>(i)];
    }
    // The frame list sits on the same object as the text model, so its own UID is the story's.
    UID GetTextModelUID() const override { return ::GetUID(this); }
};
CREATE_PMINTERFACE(FrameListImpl, kFrameListImpl);

// Keeps the last composition with what it was composed from.
class TextComposeDataImpl : public CPMUnknown<ITextComposeData> {
public:
    explicit TextComposeDataImpl(IPMUnknown* boss) : CPMUnknown<ITextComposeData>(boss) {}
    // Answers 1 when the kept composition no longer fits the story, and 0 otherwise. It only
    // compares and never composes.
    int32 GetRecomposeState() const override { return Current() ? 0 : 1; }
    UIDRef GetComposedTextRef() const override { return ::GetUIDRef(this); }

    // Composes only when the key built from the present state differs from the one kept, so
    // callers can ask before each use at the price of building a key. It is const, hence the
    // mutable fields.
    void Recompose() const {
        // What composing asks of the frames never comes back here; should it,
        // the composition in hand answers.
        if (fComposing) return;
        // Clears the flag on each way out, the early returns included; a flag left on would block
        // later compositions.
        struct Composing {
            bool& fOn;
            explicit Composing(bool& on) : fOn(on) { fOn = true; }
            ~Composing() { fOn = false; }
        } composing(fComposing);
        Key k;
        StoryImpl* s = StoryOf(this);
        // Without a story or columns the old result is emptied. The blank key has stamp 0 while a
        // story's stamp starts at 1, so the next call that finds columns composes again.
        if (!s || !MakeKey(*s, &k)) {
            fLines.clear();
            fFlow = StoryFlow();
            fKey = Key();
            return;
        }
        if (fKey == k && fComposed) return;
        fFlow = FlowStory(::GetDataBase(this), *s, k.fColumns);
        fLines.clear();
        for (const FlowedLine& l : fFlow.fLines) fLines.push_back(l.fLine);
        // The key was taken before the text was flowed, so a change to the story made meanwhile
        // still shows as a difference at the next call.
        fKey = k;
        fComposed = true;
    }
    bool HasFrame() const {
        StoryImpl* s = StoryOf(this);
        return s && !s->Frames().empty();
    }
    // The lines the frames show (none of the overset text), in text order.
    const std::vector<ComposedLine>& Lines() const { return fLines; }
    // Refers to the kept flow itself, which a later Recompose overwrites in place.
    const StoryFlow& Flow() const { return fFlow; }

private:
    // What the composition depended on: the story's stamp, the style stamp, the column sizes and
    // the inline boxes. An input missing here would leave old lines standing after it changed.
    struct Key {
        uint64 fStamp = 0, fStyles = 0;
        std::vector<ThreadColumn> fColumns;
        std::vector<PMReal> fInlines;
        bool operator==(const Key& o) const {
            // Only width and height count, so other differences between columns do not cause a new
            // composition.
            auto same = [](const ThreadColumn& a, const ThreadColumn& b) {
                return a.fWidth == b.fWidth && a.fHeight == b.fHeight;
            };
            // With both ends given for each list, std::equal also answers false when the number of
            // columns differs.
            return fStamp == o.fStamp && fStyles == o.fStyles && fInlines == o.fInlines &&
                   std::equal(fColumns.begin(), fColumns.end(), o.fColumns.begin(), o.fColumns.end(), same);
        }
    };
    bool MakeKey(const StoryImpl& s, Key* k) const {
        IDataBase* db = ::GetDataBase(this);
        if (!ThreadColumnsOf(db, s, &k->fColumns)) return false;
        k->fStamp = s.ChangeStamp();
        k->fStyles = StyleStamp();
        // Inline frames change size through their own commands.
        for (const OwnedItemData& d : s.OwnedItems()) {
            // Each item adds three numbers: item 210 with a box 30 wide and 12 high adds 210, 30,
            // 12. With the UID among them, swapping in another item of equal size still changes
            // the key.
            PMRect r = InlineFrameBox(db, d.fUID);
            k->fInlines.push_back(static_cast<PMReal>(d.fUID));
            k->fInlines.push_back(r.Width());
            k->fInlines.push_back(r.Height());
        }
        return true;
    }
    bool Current() const {
        StoryImpl* s = StoryOf(this);
        Key k;
        // Counts as current, so GetRecomposeState answers 0 for a story without columns.
        if (!s || !MakeKey(*s, &k)) return true;  // nothing to compose
        return fComposed && fKey == k;
    }
    mutable Key fKey;
    // Tells a key that belongs to a finished flow from the initial blank one.
    mutable bool fComposed = false;
    mutable bool fComposing = false;
    mutable StoryFlow fFlow;
    mutable std::vector<ComposedLine> fLines;
};
CREATE_PMINTERFACE(TextComposeDataImpl, kTextComposeDataImpl);

// The reference is released on return, so the pointer is good only while the object lives; do not
// release it. The cast expects this interface to be implemented by TextComposeDataImpl.
TextComposeDataImpl* ComposeDataOf(const IPMUnknown* obj) {
    InterfacePtr<ITextComposeData> c(obj, IID_ITEXTCOMPOSEDATA);
    return static_cast<TextComposeDataImpl*>(c.get());  // lives as long as its object
}

}  // namespace

// Brings the composition up to date before handing it out. Null means there is no compose data or
// the story has no frame; frames whose columns cannot be had give an empty flow instead. Use the
// pointer before anything can recompose the story.
const StoryFlow* ComposedFlow(IDataBase* db, UID story) {
    InterfacePtr<ITextComposeData> data(db, story, IID_ITEXTCOMPOSEDATA);
    TextComposeDataImpl* c = data ? ComposeDataOf(data.get()) : nullptr;
    if (!c || !c->HasFrame()) return nullptr;
    c->Recompose();
    return &c->Flow();
}

// Looks the place up by the anchor's position in the text. An anchor the flow did not place gives
// false and leaves both outputs untouched; either output may be null.
bool ComposedInlinePlace(IDataBase* db, UID story, int32 position, PMPoint* leftTop, int32* frame) {
    const StoryFlow* flow = ComposedFlow(db, story);
    if (!flow) return false;
    auto it = flow->fInlines.find(position);
    if (it == flow->fInlines.end()) return false;
    if (leftTop) *leftTop = it->second.fLeftTop;
    if (frame) *frame = it->second.fFrame;
    return true;
}

namespace {

class FrameListComposerImpl : public CPMUnknown<IFrameListComposer> {
public:
    explicit FrameListComposerImpl(IPMUnknown* boss) : CPMUnknown<IFrameListComposer>(boss) {}
    // The frame index is ignored: the thread is composed as a whole.
    void RecomposeThruNthFrame(int32) override {
        if (TextComposeDataImpl* c = ComposeDataOf(this)) c->Recompose();
    }
};
CREATE_PMINTERFACE(FrameListComposerImpl, kFrameListComposerImpl);

class TextRecomposerImpl : public CPMUnknown<ITextRecomposer> {
public:
    explicit TextRecomposerImpl(IPMUnknown* boss) : CPMUnknown<ITextRecomposer>(boss) {}
    // Works on the same kept composition as the frame list composer, so calling one after the
    // other does not flow the text twice while nothing changes.
    void RecomposeThruFrameIndex(int32) override {
        if (TextComposeDataImpl* c = ComposeDataOf(this)) c->Recompose();
    }
};
CREATE_PMINTERFACE(TextRecomposerImpl, kTextRecomposerImpl);

class ComposedTextImpl : public CPMUnknown<IComposedText> {
public:
    explicit ComposedTextImpl(IPMUnknown* boss) : CPMUnknown<IComposedText>(boss) {}
    std::unique_ptr<ComposedLineIterator> NewLineIterator() const override {
        // Scripted lines come first and are used even when the story has no frame.
        if (const std::vector<ComposedLine>* scripted = ScriptedLines(::GetUIDRef(this)))
            return std::make_unique<ComposedLineIterator>(*scripted);
        TextComposeDataImpl* c = ComposeDataOf(this);
        // No frame gives null, while a story with frames but no lines gives an iterator over an
        // empty list.
        if (!c || !c->HasFrame()) return nullptr;
        c->Recompose();
        return std::make_unique<ComposedLineIterator>(c->Lines());
    }
};
CREATE_PMINTERFACE(ComposedTextImpl, kComposedTextImpl);

class StoryAttributesImpl : public CPMUnknown<IStoryAttributes> {
public:
    explicit StoryAttributesImpl(IPMUnknown* boss) : CPMUnknown<IStoryAttributes>(boss) {}
    const AttrSet& GetLocalAttributes(int32 position, PMIID kind) const override {
        // The result is a reference, so the answer for a missing story must be an object that
        // lasts.
        static const AttrSet kNone;
        StoryImpl* s = StoryOf(this);
        if (!s) return kNone;
        return kind == IID_IPARAATTRIBUTES ? s->ParaSetAt(position) : s->CharSetAt(position);
    }
    UID GetCharStyle(int32 position) const override {
        StoryImpl* s = StoryOf(this);
        // The position needs no check here: outside the story CharSetAt gives the empty set, and
        // the resolver works from that.
        return s ? AttrResolver(::GetDataBase(this)).CharStyleOf(s->CharSetAt(position)) : kInvalidUID;
    }
    UID GetParaStyle(int32 position) const override {
        StoryImpl* s = StoryOf(this);
        return s ? AttrResolver(::GetDataBase(this)).ParaStyleOf(s->ParaSetAt(position)) : kInvalidUID;
    }
    bool16 GetEffective(int32 position, ClassID cls, AttrValue* out) const override {
        StoryImpl* s = StoryOf(this);
        // A position outside the story fails here, unlike in the style getters above, which go on
        // with the empty set.
        if (!s || position < 0 || position >= s->TotalLength()) return kFalse;
        return AttrResolver(::GetDataBase(this)).Resolve(s->CharSetAt(position), s->ParaSetAt(position), cls, out) ? kTrue
                                                                                                                    : kFalse;
    }
    int32 CountCharRuns() const override {
        StoryImpl* s = StoryOf(this);
        return s ? s->CountCharRuns() : 0;
    }
};
CREATE_PMINTERFACE(StoryAttributesImpl, kStoryAttributesImpl);

}  // namespace
}  // namespace text
}  // namespace host
