/*
 * Holds a story's characters beside two index arrays of the same length, which point into one
 * shared table of attribute sets, plus the anchored items and the frames. An edit checks its
 * arguments, calls Changing, and only then alters the data, keeping text and indices in step.
 * Edits that can split or join paragraphs then run NormaliseParagraphs, and those that can leave a
 * set without users end with Compact. StoryOf leads from an interface or a UID to this object, and
 * the story's other interfaces reach the data that way.
 */
#include "text/StoryImpl.h"

#include <algorithm>

#include "text/IFrameList.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/Boss.h"
#include "object/DataBase.h"
#include "object/Factory.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"
#include "streams/IPMStream.h"
#include "streams/StreamXfer.h"

namespace host {
namespace text {

namespace {
// Returned by reference for positions outside the story, so it has to outlive the call.
const AttrSet kEmptySet;
constexpr int32 kStoryFormat = 1;
}  // namespace

StoryImpl::StoryImpl(IPMUnknown* boss) : CPMUnknown<ITextModel>(boss) {
    // Even a new story holds its final paragraph end. ParagraphEnd has no other bound on its
    // search, so the text must never be without one.
    fText.assign(1, static_cast<char16_t>(0x0D));
    fSets.assign(1, AttrSet());
    fCharSet.assign(1, 0);
    fParaSet.assign(1, 0);
}

int32 StoryImpl::GetParagraphCount() const {
    // The last character is a paragraph end, so counting the ends counts the paragraphs: "ab",
    // end, "cd", end gives 2, and an empty story gives 1.
    return static_cast<int32>(std::count(fText.begin(), fText.end(), static_cast<char16_t>(0x0D)));
}

IPMUnknown* StoryImpl::QueryStrand(ClassID strandClass, PMIID iid) const {
    // The owned-item strand is an interface on this same object; a request for another strand gets
    // null.
    if (strandClass != kOwnedItemStrandBoss) return nullptr;
    return QueryInterface(iid);
}

IFrameList* StoryImpl::QueryFrameList() const { return static_cast<IFrameList*>(QueryInterface(IID_IFRAMELIST)); }

const AttrSet& StoryImpl::CharSetAt(int32 pos) const {
    if (pos < 0 || pos >= TotalLength()) return kEmptySet;
    return fSets[fCharSet[static_cast<size_t>(pos)]];
}

const AttrSet& StoryImpl::ParaSetAt(int32 pos) const {
    if (pos < 0 || pos >= TotalLength()) return kEmptySet;
    return fSets[fParaSet[static_cast<size_t>(pos)]];
}

int32 StoryImpl::ParagraphStart(int32 pos) const {
    // A position outside the story is moved to the nearest character. A paragraph end belongs to
    // the paragraph it closes, so the search looks at the character before pos, not at pos itself.
    pos = std::max(0, std::min(pos, TotalLength() - 1));
    while (pos > 0 && fText[static_cast<size_t>(pos - 1)] != 0x0D) --pos;
    return pos;
}

int32 StoryImpl::ParagraphEnd(int32 pos) const {
    pos = std::max(0, std::min(pos, TotalLength() - 1));
    while (fText[static_cast<size_t>(pos)] != 0x0D) ++pos;  // the story ends with one
    // With "ab", end, "cd", end and pos 1, the search stops at 2 and returns 3, the start of the
    // next paragraph.
    return pos + 1;
}

int32 StoryImpl::CountCharRuns() const {
    int32 runs = 0;
    // Compares indices, not sets, which works because Intern gives an equal set the index it
    // already has. Indices 0 0 2 2 0 make 3 runs.
    for (size_t i = 0; i < fCharSet.size(); ++i)
        if (i == 0 || fCharSet[i] != fCharSet[i - 1]) ++runs;
    return runs;
}

// Call this after the checks and before touching the data: a refused edit must neither dirty the
// object nor move the stamp. The new stamp is what makes a kept composition out of date.
void StoryImpl::Changing() {
    ::Dirty(this, kTextStoryImpl);
    ++fStamp;
}

// Returns the index of an equal set when the table has one, otherwise appends it. An index holds
// only until the next Compact, which renumbers the table.
uint16 StoryImpl::Intern(const AttrSet& set) {
    for (size_t i = 0; i < fSets.size(); ++i)
        if (fSets[i] == set) return static_cast<uint16>(i);
    if (fSets.size() >= 0xFFFF) {
        Compact();
        for (size_t i = 0; i < fSets.size(); ++i)
            if (fSets[i] == set) return static_cast<uint16>(i);
        if (fSets.size() >= 0xFFFF) return 0;  // more distinct sets than characters can use: cannot happen
    }
    fSets.push_back(set);
    return static_cast<uint16>(fSets.size() - 1);
}

// Drops sets no character uses and renumbers the rest in order of first use. With character
// indices 3 3 1 and paragraph indices all 0, old 3 becomes 1 and old 1 becomes 2, giving 1 1 2.
void StoryImpl::Compact() {
    std::vector<int32> map(fSets.size(), -1);
    std::vector<AttrSet> kept(1, AttrSet());
    // The empty set keeps index 0 even when nothing uses it.
    map[0] = 0;
    auto remap = [&](std::vector<uint16>& v) {
        for (uint16& x : v) {
            if (map[x] < 0) {
                map[x] = static_cast<int32>(kept.size());
                kept.push_back(fSets[x]);
            }
            x = static_cast<uint16>(map[x]);
        }
    };
    remap(fCharSet);
    remap(fParaSet);
    // The old table must stay in place until both arrays are remapped, since remap still copies
    // sets from it.
    fSets.swap(kept);
}

// Gives each paragraph the set of its first character. When the end between a paragraph with set 4
// and one with set 7 is deleted, the joined paragraph has 4 throughout.
void StoryImpl::NormaliseParagraphs() {
    uint16 current = fParaSet.empty() ? 0 : fParaSet[0];
    bool atStart = true;
    for (size_t i = 0; i < fText.size(); ++i) {
        if (atStart) current = fParaSet[i];
        fParaSet[i] = current;
        atStart = fText[i] == 0x0D;
    }
}

bool StoryImpl::Insert(int32 pos, const std::u16string& text) {
    // The position after the final paragraph end is refused, as text there would follow the end;
    // text is appended at TotalLength() - 1.
    if (pos < 0 || pos >= TotalLength()) return false;
    if (text.empty()) return true;
    Changing();
    const size_t at = static_cast<size_t>(pos);
    // New text continues the formatting of the character before it; at position 0 there is none,
    // so it takes that of the character it pushes back.
    const uint16 cs = fCharSet[pos > 0 ? at - 1 : at];
    const uint16 ps = fParaSet[at];
    fText.insert(at, text);
    fCharSet.insert(fCharSet.begin() + pos, text.size(), cs);
    fParaSet.insert(fParaSet.begin() + pos, text.size(), ps);
    // An anchor moves along with its character: inserting 3 characters at 5 takes an item from 5
    // to 8 and leaves one at 4 alone.
    for (OwnedItemData& d : fOwned)
        if (d.fAt >= pos) d.fAt += static_cast<int32>(text.size());
    NormaliseParagraphs();
    return true;
}

bool StoryImpl::Delete(int32 start, int32 length, std::vector<UID>* removed) {
    // The bound is one short of the length to keep the final paragraph end: a story of 3
    // characters accepts start 0 with length 2, but not 3.
    if (start < 0 || length < 0 || start + length > TotalLength() - 1) return false;
    if (length == 0) return true;
    Changing();
    fText.erase(static_cast<size_t>(start), static_cast<size_t>(length));
    fCharSet.erase(fCharSet.begin() + start, fCharSet.begin() + start + length);
    fParaSet.erase(fParaSet.begin() + start, fParaSet.begin() + start + length);
    OwnedItemDataList kept;
    for (const OwnedItemData& d : fOwned) {
        // Deleting 3 characters from 2 drops an item at 3 and moves one from 5 to 2. The survivors
        // keep their order, so the list stays sorted.
        if (d.fAt >= start && d.fAt < start + length) {
            if (removed) removed->push_back(d.fUID);
            continue;
        }
        OwnedItemData e = d;
        if (e.fAt >= start + length) e.fAt -= length;
        kept.push_back(e);
    }
    fOwned.swap(kept);
    NormaliseParagraphs();
    Compact();
    return true;
}

bool StoryImpl::ApplyAttributes(int32 start, int32 length, const AttrSet& attrs, PMIID kind, bool clearOverrides) {
    // Unlike Delete, this accepts the final paragraph end, since it carries attributes too. With
    // length 0 a character kind changes nothing, while a paragraph kind still covers the paragraph
    // at start.
    if (start < 0 || length < 0 || start + length > TotalLength()) return false;
    const bool para = kind == IID_IPARAATTRIBUTES;
    if (!para && length == 0) return true;
    Changing();
    int32 from = start, to = start + length;
    std::vector<uint16>& target = para ? fParaSet : fCharSet;
    if (para) {
        from = ParagraphStart(start);
        // Asks for the paragraph of the last character in the range, not of the position after it.
        // With "ab", end, "cd", end and the range 0 to 3, that gives 3; asking at 3 would take in
        // the second paragraph.
        to = ParagraphEnd(length > 0 ? start + length - 1 : start);
    }
    // Characters with the same set before get the same set after.
    std::vector<std::pair<uint16, uint16>> done;
    for (int32 i = from; i < to; ++i) {
        uint16& idx = target[static_cast<size_t>(i)];
        auto hit = std::find_if(done.begin(), done.end(), [idx](const std::pair<uint16, uint16>& p) { return p.first == idx; });
        if (hit != done.end()) {
            idx = hit->second;
            continue;
        }
        AttrSet s = clearOverrides ? AttrSet() : fSets[idx];
        s.Merge(attrs);
        uint16 n = Intern(s);
        done.emplace_back(idx, n);
        idx = n;
    }
    Compact();
    return true;
}

bool StoryImpl::AddOwnedItem(int32 pos, UID item, ClassID cls) {
    if (pos < 0 || pos >= TotalLength() || item == kInvalidUID) return false;
    Changing();
    OwnedItemData d;
    d.fAt = pos;
    d.fUID = item;
    d.fClassID = cls;
    // Goes in before the first item further on, so the list stays in text order and items at one
    // position keep the order they were added in.
    auto it = std::find_if(fOwned.begin(), fOwned.end(), [pos](const OwnedItemData& o) { return o.fAt > pos; });
    fOwned.insert(it, d);
    return true;
}

void StoryImpl::AddFrame(UID frame) {
    // A frame already listed is left where it is, without marking a change.
    if (frame == kInvalidUID || std::find(fFrames.begin(), fFrames.end(), frame) != fFrames.end()) return;
    Changing();
    fFrames.push_back(frame);
}

void StoryImpl::RemoveFrame(UID frame) {
    auto it = std::find(fFrames.begin(), fFrames.end(), frame);
    if (it == fFrames.end()) return;
    Changing();
    fFrames.erase(it);
}

namespace {
// Runs of equal indices: int32 run count, then (int32 length, int16 index).
void WriteRuns(IPMStream* s, const std::vector<uint16>& v) {
    // Indices 0 0 0 5 are written as 2, then (3, 0) and (1, 5).
    std::vector<std::pair<int32, uint16>> runs;
    for (uint16 x : v) {
        if (!runs.empty() && runs.back().second == x)
            ++runs.back().first;
        else
            runs.emplace_back(1, x);
    }
    int32 n = static_cast<int32>(runs.size());
    s->XferInt32(n);
    for (auto& r : runs) {
        int32 len = r.first;
        // Only the bits matter: 40000 is written as -25536, and ReadRuns casts it back to 40000.
        int16 idx = static_cast<int16>(r.second);
        s->XferInt32(len);
        s->XferInt16(idx);
    }
}

bool ReadRuns(IPMStream* s, size_t count, size_t sets, std::vector<uint16>* out) {
    int32 n = 0;
    s->XferInt32(n);
    // A run takes 6 bytes, 4 for the length and 2 for the index, so a count the stream cannot hold
    // is refused before the loop.
    if (n < 0 || static_cast<uint64>(n) * 6 > s->BytesLeft()) return false;
    out->clear();
    for (int32 i = 0; i < n; ++i) {
        int32 len = 0;
        int16 idx = 0;
        s->XferInt32(len);
        s->XferInt16(idx);
        const uint16 u = static_cast<uint16>(idx);
        // Checked before growing the array, so it never exceeds count, and every index accepted
        // lies within the table.
        if (len <= 0 || u >= sets || out->size() + static_cast<size_t>(len) > count) return false;
        out->insert(out->end(), static_cast<size_t>(len), u);
    }
    return out->size() == count;
}
}  // namespace

// One method serves both directions, so the reading half must take the fields in exactly the order
// the writing half puts them.
void StoryImpl::ReadWrite(IPMStream* s, ImplementationID) {
    int32 format = kStoryFormat;
    s->XferInt32(format);
    if (s->IsWriting()) {
        int32 n = TotalLength();
        s->XferInt32(n);
        host::XferUTF16Chars(s, fText);
        int32 sets = static_cast<int32>(fSets.size());
        s->XferInt32(sets);
        for (AttrSet& a : fSets) a.ReadWrite(s);
        WriteRuns(s, fCharSet);
        WriteRuns(s, fParaSet);
        int32 owned = fOwned.Length();
        s->XferInt32(owned);
        for (OwnedItemData& d : fOwned) {
            int32 cls = static_cast<int32>(d.fClassID);
            s->XferInt32(d.fAt);
            s->XferReference(d.fUID);
            s->XferInt32(cls);
        }
        int32 frames = static_cast<int32>(fFrames.size());
        s->XferInt32(frames);
        if (frames > 0) s->XferReferenceArray(fFrames.data(), frames);
        return;
    }

    // Reading replaces the contents without calling Changing, so the stamp is moved here.
    ++fStamp;
    // Anything inconsistent leaves an empty story and marks the stream damaged.
    auto damaged = [&] {
        fText.assign(1, static_cast<char16_t>(0x0D));
        fSets.assign(1, AttrSet());
        fCharSet.assign(1, 0);
        fParaSet.assign(1, 0);
        fOwned.clear();
        fFrames.clear();
        s->SetFailed();
    };
    // Everything is read into locals and swapped in at the end, so a stream that fails halfway
    // never leaves a mixture of old and new data.
    int32 n = 0;
    s->XferInt32(n);
    if (format != kStoryFormat || n < 1 || static_cast<uint64>(n) * 2 > s->BytesLeft()) return damaged();
    std::u16string text(static_cast<size_t>(n), u'\0');
    host::XferUTF16Chars(s, text);
    if (text.back() != 0x0D) return damaged();
    int32 sets = 0;
    s->XferInt32(sets);
    if (sets < 1 || static_cast<uint64>(sets) * 4 > s->BytesLeft() || sets > 0xFFFF) return damaged();
    std::vector<AttrSet> table(static_cast<size_t>(sets));
    for (AttrSet& a : table) a.ReadWrite(s);
    std::vector<uint16> cs, ps;
    if (s->GetStreamState() != kStreamStateGood || !ReadRuns(s, text.size(), table.size(), &cs) ||
        !ReadRuns(s, text.size(), table.size(), &ps))
        return damaged();
    int32 owned = 0;
    s->XferInt32(owned);
    // An item takes 12 bytes: position, reference and class.
    if (owned < 0 || static_cast<uint64>(owned) * 12 > s->BytesLeft()) return damaged();
    OwnedItemDataList items;
    for (int32 i = 0; i < owned; ++i) {
        OwnedItemData d;
        int32 cls = 0;
        s->XferInt32(d.fAt);
        s->XferReference(d.fUID);
        s->XferInt32(cls);
        d.fClassID = static_cast<ClassID>(cls);
        if (d.fAt < 0 || d.fAt >= n) return damaged();
        items.push_back(d);
    }
    int32 frames = 0;
    s->XferInt32(frames);
    if (frames < 0 || static_cast<uint64>(frames) * 4 > s->BytesLeft()) return damaged();
    std::vector<UID> f(static_cast<size_t>(frames));
    if (frames > 0) s->XferReferenceArray(f.data(), frames);
    if (s->GetStreamState() == kStreamStateFailure) return damaged();
    // Index 0 must mean the empty set whatever the stream held, because Compact keeps that entry
    // without looking at it.
    table[0] = AttrSet();
    fText.swap(text);
    fSets.swap(table);
    fCharSet.swap(cs);
    fParaSet.swap(ps);
    fOwned.swap(items);
    fFrames.swap(f);
    NormaliseParagraphs();
}

CREATE_PERSIST_PMINTERFACE(StoryImpl, kTextStoryImpl);

StoryImpl* StoryOf(const IPMUnknown* obj) {
    host::Boss* b = host::Boss::Of(obj);
    if (!b || !host::ObjectModel::Get().IsKindOf(b->GetClass(), kTextStoryBoss)) return nullptr;
    IPMUnknown* m = b->QueryInterface(IID_ITEXTMODEL);
    if (!m) return nullptr;
    // The cast down to StoryImpl relies on the class check above.
    auto* story = static_cast<StoryImpl*>(static_cast<ITextModel*>(m));
    // The object stays alive while its database keeps it (or the caller holds it).
    m->Release();
    return story;
}

StoryImpl* StoryOf(IDataBase* db, UID story) {
    if (!db || !db->IsValidUID(story)) return nullptr;
    auto* db2 = static_cast<host::DataBase*>(db);
    return StoryOf(db2->FindBoss(story));
}

}  // namespace text
}  // namespace host
