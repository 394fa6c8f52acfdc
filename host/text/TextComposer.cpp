/*
 * Lays a story's text out as lines and spreads those lines over the columns of its thread.
 * FlowStory drives the work: it asks LineBreaker for one line at the current column's width, then
 * either places that line or moves to the next column and asks again from the same position.
 * LineBreaker measures through Metric, which resolves font, face and size with AttrResolver and
 * turns them into an advance with GlyphAdvance. ComposeStory is the same flow with a single column
 * of unlimited height. The advance table, the scripted lines and the style stamp are shared by all
 * stories in the process.
 */
#include "text/TextComposer.h"

#include <algorithm>
#include <map>

#include "text/AttrResolver.h"
#include "text/StoryImpl.h"
#include "text/TextStory.h"
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ITextFrame.h"
#include "layout/ITransform.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace host {
namespace text {

namespace {
// Keyed by family and face; the face "*" stands for the faces of a family that have no entry of
// their own.
typedef std::map<std::pair<std::string, std::string>, double> AdvanceTable;

AdvanceTable DefaultAdvances() {
    return {{{"Arial", "*"}, 0.5},     {{"Arial", "Bold"}, 0.55},     {{"Arial", "Bold Italic"}, 0.55},
            {{"Helvetica", "*"}, 0.5}, {{"Helvetica", "Bold"}, 0.55}, {{"Times", "*"}, 0.45},
            {{"Times", "Bold"}, 0.5},  {{"Courier", "*"}, 0.6}};
}
AdvanceTable& Advances() {
    static AdvanceTable t = DefaultAdvances();
    return t;
}
// The database is part of the key because the same UID can occur in two databases.
std::map<std::pair<IDataBase*, UID>, std::vector<ComposedLine>>& Scripted() {
    static std::map<std::pair<IDataBase*, UID>, std::vector<ComposedLine>> m;
    return m;
}
uint64& TheStyleStamp() {
    static uint64 s = 1;
    return s;
}
// The style stamp is not reset with the other two: it only grows, so a value noted earlier does
// not come back for different styles.
host::ShutdownHook gComposerShutdown([] {
    ResetGlyphAdvances();
    Scripted().clear();
});

constexpr double kLineHeightFactor = 1.2;
constexpr double kWideColumn = 1.0e9;
constexpr double kUnboundedHeight = 1.0e300;

bool IsBlank(char16_t c) { return c == 0x20 || c == 0x09; }

struct CharMetric {
    double fAdvance = 0.0;
    double fSize = kDefaultPointSize;
};
}  // namespace

// Looks for the exact face, then the family's "*" entry, then falls back to 0.5. "Arial" with
// "Bold" gives 0.55, while "Times" with "Bold Italic" has no entry and gives the family's 0.45,
// not the 0.5 of its bold.
double GlyphAdvance(const PMString& family, const PMString& face) {
    const std::string fam = family.GetUTF8String(), fc = face.GetUTF8String();
    const AdvanceTable& t = Advances();
    auto it = t.find({fam, fc});
    if (it == t.end()) it = t.find({fam, "*"});
    return it == t.end() ? 0.5 : it->second;
}

void SetGlyphAdvance(const std::string& family, const std::string& face, double fraction) {
    Advances()[{family, face}] = fraction;
}

void ResetGlyphAdvances() { Advances() = DefaultAdvances(); }

const PMString& DefaultFontFamily() {
    static const PMString s("Arial", PMString::kNoTranslate);
    return s;
}
const PMString& DefaultFontFace() {
    static const PMString s("Regular", PMString::kNoTranslate);
    return s;
}

uint64 StyleStamp() { return TheStyleStamp(); }
void BumpStyleStamp() { ++TheStyleStamp(); }

void SetScriptedLines(const UIDRef& story, const std::vector<ComposedLine>& lines) {
    Scripted()[{story.GetDataBase(), story.GetUID()}] = lines;
}
void ClearScriptedLines(const UIDRef& story) { Scripted().erase({story.GetDataBase(), story.GetUID()}); }
// The pointer leads into the shared map: setting the story's lines again changes what it points
// at, and clearing them leaves it dangling.
const std::vector<ComposedLine>* ScriptedLines(const UIDRef& story) {
    auto it = Scripted().find({story.GetDataBase(), story.GetUID()});
    return it == Scripted().end() ? nullptr : &it->second;
}

// The frame itself is tried first, then its direct children in order; the first child with the
// interface wins and deeper levels are not searched.
UID ColumnOfFrame(IDataBase* db, UID frame) {
    InterfacePtr<ITextFrame> tf(db, frame, UseDefaultIID());
    if (tf) return frame;
    InterfacePtr<IHierarchy> h(db, frame, UseDefaultIID());
    for (int32 i = 0; h && i < h->GetChildCount(); ++i) {
        InterfacePtr<ITextFrame> c(db, h->GetChildUID(i), UseDefaultIID());
        if (c) return h->GetChildUID(i);
    }
    return kInvalidUID;
}

int32 ThreadIndexOf(IDataBase* db, const StoryImpl& story, UID frameOrColumn) {
    const std::vector<UID>& frames = story.Frames();
    for (size_t k = 0; k < frames.size(); ++k)
        if (frames[k] == frameOrColumn || ColumnOfFrame(db, frames[k]) == frameOrColumn) return static_cast<int32>(k);
    return -1;
}

// The result has one entry per frame, in thread order, so an index into it is also an index into
// the story's frame list. FlowStory and ThreadIndexOf rely on the two matching.
bool ThreadColumnsOf(IDataBase* db, const StoryImpl& story, std::vector<ThreadColumn>* columns) {
    columns->clear();
    if (story.Frames().empty()) return false;
    const bool threaded = story.Frames().size() > 1;
    for (UID frame : story.Frames()) {
        InterfacePtr<ITextFrame> tf(db, ColumnOfFrame(db, frame), UseDefaultIID());
        ThreadColumn c;
        c.fWidth = tf ? tf->GetColumnWidth() : kWideColumn;
        // Only a thread of two or more frames limits the height. A lone frame therefore never has
        // overset text, and a frame without a text-frame interface takes whatever reaches it.
        c.fHeight = tf && threaded ? tf->GetColumnBounds().Height() : kUnboundedHeight;
        columns->push_back(c);
    }
    return true;
}

bool ColumnWidthOf(IDataBase* db, const StoryImpl& story, PMReal* width) {
    std::vector<ThreadColumn> columns;
    if (!ThreadColumnsOf(db, story, &columns)) return false;
    *width = columns.front().fWidth;
    return true;
}

PMRect InlineFrameBox(IDataBase* db, UID inlineItem) {
    // An anchor that holds no frame yet (while it is being made) takes no room.
    InterfacePtr<IHierarchy> h(db, inlineItem, UseDefaultIID());
    if (!h || h->GetChildCount() == 0) return PMRect();
    const UID frame = h->GetChildUID(0);
    InterfacePtr<IGeometry> g(db, frame, UseDefaultIID());
    if (!g) return PMRect();
    InterfacePtr<ITransform> t(db, frame, UseDefaultIID());
    return t ? g->GetStrokeBoundingBox(t->GetInnerToParentMatrix()) : g->GetStrokeBoundingBox();
}

namespace {
// Breaks and measures a story's lines one at a time, each into the column
// width it is given, so that a thread can give each frame its own.
class LineBreaker {
public:
    // Inline boxes are measured once here, keyed by anchor position, so the breaker is good only
    // while the story's text and its inline frames stay unchanged.
    LineBreaker(IDataBase* db, const StoryImpl& story) : fStory(story), fText(story.Text()), fRes(db) {
        for (const OwnedItemData& d : story.OwnedItems())
            if (d.fClassID == kInlineBoss) fInlines[d.fAt] = InlineFrameBox(db, d.fUID);
    }

    // An inline graphic of a line: its anchor, its left edge from the line's
    // left and its frame's height.
    struct Anchored {
        int32 fAt;
        double fX, fHeight;
    };
    // The line starting at `pos`: false at the end of the text. `next` is
    // where the next line starts.
    bool Line(int32 pos, PMReal columnWidth, ComposedLine* line, std::vector<Anchored>* anchored, int32* next) {
        const int32 n = static_cast<int32>(fText.size());
        anchored->clear();
        const int32 lineStart = pos;
        double width = 0.0, blanks = 0.0, maxSize = 0.0, minHeight = 0.0;
        bool content = false;
        int32 i = pos;
        while (i < n) {
            const char16_t c = fText[static_cast<size_t>(i)];
            // The paragraph end adds its size but no advance, which gives an empty paragraph its
            // height: at 12 points, 1.2 * 12 = 14.4. Blanks pending before it count in the line's
            // length but not in its width.
            if (c == 0x0D) {
                maxSize = std::max(maxSize, Metric(i).fSize);
                *line = ComposedLine(lineStart, i + 1 - lineStart, width, std::max(kLineHeightFactor * maxSize, minHeight));
                *next = i + 1;
                return true;
            }
            // Blanks are held back in their own sum and join the width only when a word follows
            // them on the same line.
            if (IsBlank(c)) {
                CharMetric m = Metric(i);
                blanks += m.fAdvance;
                maxSize = std::max(maxSize, m.fSize);
                ++i;
                continue;
            }
            // A word: up to the next blank or paragraph end.
            double wordWidth = 0.0, wordSize = 0.0, wordHeight = 0.0;
            int32 j = i;
            fInWord.clear();
            for (; j < n && !IsBlank(fText[static_cast<size_t>(j)]) && fText[static_cast<size_t>(j)] != 0x0D; ++j) {
                CharMetric m = Metric(j);
                wordSize = std::max(wordSize, m.fSize);
                // An anchor character with no inline graphic recorded at its position is measured
                // as an ordinary glyph.
                auto in = fText[static_cast<size_t>(j)] == 0xFFFC ? fInlines.find(j) : fInlines.end();
                if (in != fInlines.end()) {
                    fInWord.emplace_back(j, wordWidth);
                    wordWidth += in->second.Width();
                    wordHeight = std::max(wordHeight, in->second.Height());
                } else {
                    wordWidth += m.fAdvance;
                }
            }
            // The first word of a line is accepted whatever its width, so a line always moves
            // forward and the caller's loop ends. Example: with 12 point Arial Regular each glyph
            // advances 6, so in a column of 30 "ab cd" takes 12 + 6 + 12 = 30 and fits. A further
            // " ef" would need 48, so the line ends before "ef" with 6 characters and a width of
            // 30.
            if (content && width + blanks + wordWidth > columnWidth + kPMRealTolerance) {
                *line = ComposedLine(lineStart, i - lineStart, width, std::max(kLineHeightFactor * maxSize, minHeight));
                *next = i;
                return true;
            }
            // Anchors are reported only once their word is accepted; a word pushed to the next
            // line is measured again there and reported then. Each position in fInWord was found
            // in fInlines, so this lookup adds no entry.
            for (const auto& a : fInWord) anchored->push_back({a.first, width + blanks + a.second, fInlines[a.first].Height()});
            width += blanks + wordWidth;
            blanks = 0.0;
            content = true;
            maxSize = std::max(maxSize, wordSize);
            minHeight = std::max(minHeight, wordHeight);
            i = j;
        }
        // The story always ends with a paragraph end; text after the last one makes no line.
        *next = n;
        return false;
    }

private:
    // The cache key is the addresses of the two attribute sets, not their contents, so characters
    // sharing both sets are resolved once. Changing the story's attributes while a breaker lives
    // would make the cached metrics wrong.
    CharMetric Metric(int32 i) {
        const AttrSet& cs = fStory.CharSetAt(i);
        const AttrSet& ps = fStory.ParaSetAt(i);
        auto key = std::make_pair(&cs, &ps);
        auto it = fCache.find(key);
        if (it != fCache.end()) return it->second;
        CharMetric m;
        AttrValue v;
        // Whatever does not resolve, or resolves to an empty name, keeps its default, so a
        // character always has a size and an advance.
        if (fRes.Resolve(cs, ps, kTextAttrPointSizeBoss, &v)) m.fSize = v.fReal;
        PMString family = DefaultFontFamily(), face = DefaultFontFace();
        if (fRes.Resolve(cs, ps, kTextAttrFontUIDBoss, &v)) {
            PMString f = fRes.FamilyName(v.fUID);
            if (!f.IsEmpty()) family = f;
        }
        if (fRes.Resolve(cs, ps, kTextAttrFontStyleBoss, &v) && !v.fString.IsEmpty()) face = v.fString;
        m.fAdvance = GlyphAdvance(family, face) * m.fSize;
        fCache.emplace(key, m);
        return m;
    }

    const StoryImpl& fStory;
    const std::u16string& fText;
    AttrResolver fRes;
    std::map<std::pair<const AttrSet*, const AttrSet*>, CharMetric> fCache;
    std::map<int32, PMRect> fInlines;
    std::vector<std::pair<int32, double>> fInWord;  // anchors of the word being measured: position, offset
};
}  // namespace

// Each pass either places a line and advances `pos`, or gives up on a frame and advances `frame`,
// so the loop ends even when a line is taller than every column. The ranges come out one per
// column and adjoin each other, starting at 0 and ending at fOversetAt. Without columns nothing is
// placed and the overset text starts at 0.
StoryFlow FlowStory(IDataBase* db, const StoryImpl& story, const std::vector<ThreadColumn>& columns) {
    StoryFlow flow;
    LineBreaker breaker(db, story);
    std::vector<LineBreaker::Anchored> anchored;
    int32 pos = 0;
    size_t frame = 0;
    double top = 0.0;
    int32 frameStart = 0;
    const int32 n = story.TotalLength();
    while (frame < columns.size() && pos < n) {
        ComposedLine line;
        int32 next = pos;
        // No further line means the rest is not overset: it is counted in the current frame's
        // range.
        if (!breaker.Line(pos, columns[frame].fWidth, &line, &anchored, &next)) {
            pos = n;
            break;
        }
        // A line that does not fit below the frame's lines goes to the next
        // frame, broken again to its width; past the last one it is overset.
        if (top + line.GetHeight() > columns[frame].fHeight + kPMRealTolerance) {
            // With a column height of 30 and lines of 14.4, two lines reach 28.8 and the third
            // would reach 43.2, so the range closes before the third. A frame too low for even one
            // line gets an empty range.
            flow.fRanges.emplace_back(frameStart, pos - frameStart);
            frameStart = pos;
            ++frame;
            top = 0.0;
            continue;
        }
        for (const LineBreaker::Anchored& a : anchored)
            flow.fInlines[a.fAt] = {static_cast<int32>(frame), PMPoint(a.fX, top + line.GetHeight() - a.fHeight)};
        flow.fLines.push_back({line, static_cast<int32>(frame), top});
        top += line.GetHeight();
        pos = next;
    }
    // Equals the story's length when everything was placed.
    flow.fOversetAt = pos;
    // The frames the text did not reach show nothing, from where it stopped.
    if (frame < columns.size()) flow.fRanges.emplace_back(frameStart, pos - frameStart);
    while (flow.fRanges.size() < columns.size()) flow.fRanges.emplace_back(pos, 0);
    return flow;
}

// The height is unlimited, so no line is lost as overset and dropping the frame index and top of
// each line loses nothing a caller needs for one column. Scripted lines are not consulted here.
std::vector<ComposedLine> ComposeStory(IDataBase* db, const StoryImpl& story, PMReal columnWidth,
                                       std::map<int32, PMPoint>* inlinePlaces) {
    ThreadColumn column;
    column.fWidth = columnWidth;
    column.fHeight = kUnboundedHeight;
    StoryFlow flow = FlowStory(db, story, {column});
    if (inlinePlaces) {
        inlinePlaces->clear();
        for (const auto& p : flow.fInlines) (*inlinePlaces)[p.first] = p.second.fLeftTop;
    }
    std::vector<ComposedLine> lines;
    lines.reserve(flow.fLines.size());
    for (const FlowedLine& l : flow.fLines) lines.push_back(l.fLine);
    return lines;
}

// The text holds two paragraph ends and the story brings its own final one, so each story gives at
// least three lines; ten stories in a wide column give 30.
int64 ComposeSmallStories(IDataBase* db, int32 count, PMReal columnWidth) {
    int64 total = 0;
    AttrSet size;
    AttrValue v;
    v.fClass = kTextAttrPointSizeBoss;
    v.fReal = 9.0;
    size.Set(v);
    for (int32 k = 0; k < count; ++k) {
        UID uid = CreateStory(db);
        StoryImpl* story = StoryOf(db, uid);
        if (!story) continue;
        std::u16string t = u"IMG_" + UTF8ToUTF16(std::to_string(k)) + u".tif\rPpi: 300x300 (300x300)\rScale: 100% x 100%";
        story->Insert(0, t);
        // The length is read after the insertion, so the size also covers the new text and the
        // final paragraph end, which counts in the last line's height.
        story->ApplyAttributes(0, story->TotalLength(), size, IID_ICHARATTRIBUTES, false);
        total += static_cast<int64>(ComposeStory(db, *story, columnWidth).size());
        // Each story goes before the next is made, so they do not pile up in the database.
        DeleteStory(db, uid);
    }
    return total;
}

}  // namespace text
}  // namespace host
