/*
 * Breaks a story's text into lines by adding up character advances, and finds where its inline
 * graphics stand. ColumnWidthOf supplies the width; ComposeStory then resolves size, family and
 * face for each pair of attribute sets, takes the glyph fraction from GlyphAdvance and closes
 * lines at blanks and paragraph ends. Graphics are placed in a second pass, once the line heights
 * are known. The advance table, the scripted lines and the style stamp are shared by the whole
 * process. ComposeStory consults neither scripted lines nor the stamp, so a caller that honours
 * them must check them before composing.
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
// Maps family and face to the advance as a fraction of the point size. The face "*" stands for
// every face of the family that has no entry of its own.
typedef std::map<std::pair<std::string, std::string>, double> AdvanceTable;

AdvanceTable DefaultAdvances() {
    return {{{"Arial", "*"}, 0.5},     {{"Arial", "Bold"}, 0.55},     {{"Arial", "Bold Italic"}, 0.55},
            {{"Helvetica", "*"}, 0.5}, {{"Helvetica", "Bold"}, 0.55}, {{"Times", "*"}, 0.45},
            {{"Times", "Bold"}, 0.5},  {{"Courier", "*"}, 0.6}};
}
// Built on first use, so it is ready no matter in which order static objects are initialised.
AdvanceTable& Advances() {
    static AdvanceTable t = DefaultAdvances();
    return t;
}
// The database is part of the key because two databases can use the same UID.
std::map<std::pair<IDataBase*, UID>, std::vector<ComposedLine>>& Scripted() {
    static std::map<std::pair<IDataBase*, UID>, std::vector<ComposedLine>> m;
    return m;
}
uint64& TheStyleStamp() {
    static uint64 s = 1;
    return s;
}
// Puts the advance table back and drops all scripted lines. The style stamp is left as it is.
host::ShutdownHook gComposerShutdown([] {
    ResetGlyphAdvances();
    Scripted().clear();
});

constexpr double kLineHeightFactor = 1.2;
// Stands in when no text frame is found; lines then end in practice only at paragraph ends.
constexpr double kWideColumn = 1.0e9;

// A no-break space is not a blank here, so it stays inside its word and is measured as a glyph.
bool IsBlank(char16_t c) { return c == 0x20 || c == 0x09; }

struct CharMetric {
    double fAdvance = 0.0;
    double fSize = kDefaultPointSize;
};
}  // namespace

double GlyphAdvance(const PMString& family, const PMString& face) {
    const std::string fam = family.GetUTF8String(), fc = face.GetUTF8String();
    const AdvanceTable& t = Advances();
    // The exact face is tried first, then the family's "*" entry, then 0.5. With the default
    // table, Arial Bold gives 0.55, Times Bold Italic falls back to 0.45 and an unlisted family
    // gives 0.5.
    auto it = t.find({fam, fc});
    if (it == t.end()) it = t.find({fam, "*"});
    return it == t.end() ? 0.5 : it->second;
}

void SetGlyphAdvance(const std::string& family, const std::string& face, double fraction) {
    // Adds the entry or overwrites it. The style stamp does not change, so this alone does not
    // tell stories to recompose.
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
// Null means that nothing is scripted, while an empty vector is still a scripted result. The
// pointer leads into the map and is valid until the story's entry is erased; entries for other
// stories don't disturb it.
const std::vector<ComposedLine>* ScriptedLines(const UIDRef& story) {
    auto it = Scripted().find({story.GetDataBase(), story.GetUID()});
    return it == Scripted().end() ? nullptr : &it->second;
}

bool ColumnWidthOf(IDataBase* db, const StoryImpl& story, PMReal* width) {
    // The width is left unset when there is no frame, so callers must check the result.
    if (story.Frames().empty()) return false;
    const UID frame = story.Frames().front();
    InterfacePtr<ITextFrame> tf(db, frame, UseDefaultIID());
    // The story's first frame may be an item that only contains the text frame. In that case the
    // first direct child that is a text frame supplies the width.
    if (!tf) {
        InterfacePtr<IHierarchy> h(db, frame, UseDefaultIID());
        for (int32 i = 0; h && !tf && i < h->GetChildCount(); ++i) tf = InterfacePtr<ITextFrame>(db, h->GetChildUID(i), UseDefaultIID());
    }
    *width = tf ? tf->GetColumnWidth() : kWideColumn;
    return true;
}

PMRect InlineFrameBox(IDataBase* db, UID inlineItem) {
    InterfacePtr<IHierarchy> h(db, inlineItem, UseDefaultIID());
    // The frame is the first child of the inline item, or the item itself when it has no children.
    UID frame = h && h->GetChildCount() > 0 ? h->GetChildUID(0) : inlineItem;
    InterfacePtr<IGeometry> g(db, frame, UseDefaultIID());
    if (!g) return PMRect();
    InterfacePtr<ITransform> t(db, frame, UseDefaultIID());
    // The transform is applied so that a scaled or rotated frame is measured at the size it takes
    // up in the line.
    return t ? g->GetStrokeBoundingBox(t->GetInnerToParentMatrix()) : g->GetStrokeBoundingBox();
}

std::vector<ComposedLine> ComposeStory(IDataBase* db, const StoryImpl& story, PMReal columnWidth,
                                       std::map<int32, PMPoint>* inlinePlaces) {
    std::vector<ComposedLine> lines;
    const std::u16string& text = story.Text();
    const int32 n = static_cast<int32>(text.size());
    AttrResolver res(db);
    // Keyed by the addresses of the two sets, so characters that share them are resolved once.
    // This holds only while the story's sets stay where they are, so the story must not change
    // during composing.
    std::map<std::pair<const AttrSet*, const AttrSet*>, CharMetric> cache;
    auto metric = [&](int32 i) {
        const AttrSet& cs = story.CharSetAt(i);
        const AttrSet& ps = story.ParaSetAt(i);
        auto key = std::make_pair(&cs, &ps);
        auto it = cache.find(key);
        if (it != cache.end()) return it->second;
        CharMetric m;
        AttrValue v;
        // Each value that can't be resolved keeps its default: 12 points, Arial, Regular. An empty
        // family or face name counts as unresolved too.
        if (res.Resolve(cs, ps, kTextAttrPointSizeBoss, &v)) m.fSize = v.fReal;
        PMString family = DefaultFontFamily(), face = DefaultFontFace();
        if (res.Resolve(cs, ps, kTextAttrFontUIDBoss, &v)) {
            PMString f = res.FamilyName(v.fUID);
            if (!f.IsEmpty()) family = f;
        }
        if (res.Resolve(cs, ps, kTextAttrFontStyleBoss, &v) && !v.fString.IsEmpty()) face = v.fString;
        // Arial Bold at 10 points advances 0.55 * 10 = 5.5.
        m.fAdvance = GlyphAdvance(family, face) * m.fSize;
        cache.emplace(key, m);
        return m;
    };
    std::map<int32, PMRect> inlines;
    // Boxes are measured once, before the lines are built. Owned items of other classes are not
    // entered, so their anchors are measured like glyphs.
    for (const OwnedItemData& d : story.OwnedItems())
        if (d.fClassID == kInlineBoss) inlines[d.fAt] = InlineFrameBox(db, d.fUID);
    // Where each inline graphic went: its line and its left edge in that
    // line. Its top follows once the line's height is known.
    struct Placed {
        int32 fAt;
        size_t fLine;
        double fX, fHeight;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<int32, double>> inWord;  // anchors of the word being measured: position, offset

    int32 pos = 0;
    // A line is added only at a break or at a paragraph end, so the text has to end in 0x0D for
    // its last line to appear. Each line starts where the one before it ended.
    while (pos < n) {
        int32 lineStart = pos;
        // Blanks are kept apart from the width until a word follows them, so blanks at a line's
        // end add no width.
        double width = 0.0, blanks = 0.0, maxSize = 0.0, minHeight = 0.0;
        bool content = false;
        int32 i = pos;
        while (i < n) {
            const char16_t c = text[static_cast<size_t>(i)];
            if (c == 0x0D) {
                // The paragraph end's own size counts, which gives an empty paragraph its height:
                // at 12 points, 1.2 * 12 = 14.4.
                maxSize = std::max(maxSize, metric(i).fSize);
                lines.emplace_back(lineStart, i + 1 - lineStart, width, std::max(kLineHeightFactor * maxSize, minHeight));
                ++i;
                break;
            }
            if (IsBlank(c)) {
                CharMetric m = metric(i);
                blanks += m.fAdvance;
                // Blanks count towards the line's height even where they add no width.
                maxSize = std::max(maxSize, m.fSize);
                ++i;
                continue;
            }
            // A word: up to the next blank or paragraph end.
            double wordWidth = 0.0, wordSize = 0.0, wordHeight = 0.0;
            int32 j = i;
            inWord.clear();
            // The word is measured in full before it is placed, since it moves to the next line as
            // a whole.
            for (; j < n && !IsBlank(text[static_cast<size_t>(j)]) && text[static_cast<size_t>(j)] != 0x0D; ++j) {
                CharMetric m = metric(j);
                wordSize = std::max(wordSize, m.fSize);
                auto in = text[static_cast<size_t>(j)] == 0xFFFC ? inlines.find(j) : inlines.end();
                if (in != inlines.end()) {
                    inWord.emplace_back(j, wordWidth);
                    wordWidth += in->second.Width();
                    wordHeight = std::max(wordHeight, in->second.Height());
                } else {
                    wordWidth += m.fAdvance;
                }
            }
            // In a column of 100, with width 60, blanks 5 and a word of 40, the sum 105 is too
            // wide: the line closes at width 60 and the word begins the next one. The tolerance
            // lets a word that fits exactly stay despite rounding. The first word is never moved,
            // so a word wider than the column doesn't leave an empty line before it.
            if (content && width + blanks + wordWidth > columnWidth + kPMRealTolerance) {
                // The closed line counts the blanks before the word among its characters. Its
                // height leaves out the word, whose size is added only after this test.
                lines.emplace_back(lineStart, i - lineStart, width, std::max(kLineHeightFactor * maxSize, minHeight));
                lineStart = i;
                width = blanks = maxSize = minHeight = 0.0;
            }
            // Recorded after the break test, so that the line number and left edge belong to the
            // line the word ended up on. The number of finished lines is the index of the line
            // being built.
            for (const auto& a : inWord)
                placed.push_back({a.first, lines.size(), width + blanks + a.second, inlines[a.first].Height()});
            width += blanks + wordWidth;
            blanks = 0.0;
            content = true;
            maxSize = std::max(maxSize, wordSize);
            minHeight = std::max(minHeight, wordHeight);
            i = j;
        }
        pos = i;
    }
    if (inlinePlaces) {
        // A graphic stands on its line's bottom.
        inlinePlaces->clear();
        // Running sum of heights: entry l is the top of line l and entry l + 1 its bottom. Heights
        // of 14.4 and 20 give 0, 14.4 and 34.4, so a graphic 15 high on the second line has its
        // top at 19.4.
        std::vector<double> tops(lines.size() + 1, 0.0);
        for (size_t l = 0; l < lines.size(); ++l) tops[l + 1] = tops[l] + lines[l].GetHeight();
        for (const Placed& p : placed) {
            // An anchor behind the last paragraph end has no finished line, so it takes the bottom
            // of the last line there is.
            const double bottom = p.fLine < lines.size() ? tops[p.fLine + 1] : tops[lines.size()];
            (*inlinePlaces)[p.fAt] = PMPoint(p.fX, bottom - p.fHeight);
        }
    }
    return lines;
}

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
        // A story that can't be found after creation is skipped and adds no lines.
        if (!story) continue;
        std::u16string t = u"IMG_" + UTF8ToUTF16(std::to_string(k)) + u".tif\rPpi: 300x300 (300x300)\rScale: 100% x 100%";
        // The text goes in before the story's own paragraph end, so two inner paragraph ends make
        // three paragraphs, and a wide column gives three lines per story.
        story->Insert(0, t);
        story->ApplyAttributes(0, story->TotalLength(), size, IID_ICHARATTRIBUTES, false);
        total += static_cast<int64>(ComposeStory(db, *story, columnWidth).size());
        // Deleted within the loop, so the database holds no more than one of these stories at a
        // time.
        DeleteStory(db, uid);
    }
    return total;
}

}  // namespace text
}  // namespace host
