#pragma once
// The host's composer. It is deterministic, so that tests can state exact
// line sizes:
// - A glyph advances by a fraction of its point size, taken from a small
//   per-font table (GlyphAdvance); unknown fonts use 0.5. Font, face and
//   size are the values in force at the character (IStoryAttributes).
// - A line is 1.2 times the largest point size among its characters high
//   (its paragraph end included).
// - Lines break only at blanks (U+0020, U+0009) and at paragraph ends. A
//   word that does not fit in what is left of the column starts a new line;
//   a word wider than the whole column stays on a line of its own, which is
//   then wider than the column. Blanks at the end of a line take no width.
// - A story of one frame is composed into that frame's column width
//   (ITextFrame::GetColumnWidth), all of it, however far its lines reach
//   below the frame's bottom.
// - A story threaded through several frames flows through them in thread
//   order: each frame takes lines broken to its own column width while they
//   fit in its column's height; a line that does not fit goes to the next
//   frame, broken again. Text that fits in no frame (past the last one) is
//   overset: no frame shows it, and its inline graphics have no place.
// - An inline graphic (an anchor with an owned item) advances by its
//   frame's width and raises the line to at least its frame's height; it
//   breaks like a word. Its frame stands on the line's bottom, its left
//   edge where the line's text before the anchor ends.
// - A line counts its characters: its blanks and, on a paragraph's last
//   line, the paragraph end. An empty story has one line of one character.
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "text/IComposedText.h"
#include "base/PMPoint.h"
#include "base/PMRect.h"
#include "base/PMString.h"
#include "base/UID.h"
#include "object/UIDRef.h"

class IDataBase;

namespace host {
namespace text {
class StoryImpl;

// Advance of one glyph as a fraction of its point size.
double GlyphAdvance(const PMString& family, const PMString& face);
// Tests change the table; ResetGlyphAdvances restores it (also at shutdown).
void SetGlyphAdvance(const std::string& family, const std::string& face, double fraction);
void ResetGlyphAdvances();

// Point size, family and face of a story without attributes.
constexpr double kDefaultPointSize = 12.0;
const PMString& DefaultFontFamily();
const PMString& DefaultFontFace();

// The object carrying the text-frame interface of a frame of a thread (the
// frame itself, or its child); kInvalidUID when neither does.
UID ColumnOfFrame(IDataBase* db, UID frame);
// The index in the story's thread of a frame or its column; -1 when the story does not flow through it.
int32 ThreadIndexOf(IDataBase* db, const StoryImpl& story, UID frameOrColumn);

// What a frame of a thread gives the composer: its column's width and height.
struct ThreadColumn {
    PMReal fWidth = 0.0;
    PMReal fHeight = 0.0;
};
// The columns of the story's thread, in order (the lone frame of a story
// without a height limit; a very wide column for a frame that cannot tell).
// False when the story has no frame.
bool ThreadColumnsOf(IDataBase* db, const StoryImpl& story, std::vector<ThreadColumn>* columns);
// The column width of a story: its first frame's. False when the story has no frame.
bool ColumnWidthOf(IDataBase* db, const StoryImpl& story, PMReal* width);

// The box of the frame an inline graphic holds, under the frame's own transform.
PMRect InlineFrameBox(IDataBase* db, UID inlineItem);

// A composed line in the frame of the thread that shows it, its top measured
// from that frame's column top.
struct FlowedLine {
    ComposedLine fLine;
    int32 fFrame = 0;
    PMReal fTop = 0.0;
};
// Where an inline graphic went: the frame that shows it and the left-top its
// frame's box takes from that frame's column left-top (it stands on its
// line's bottom).
struct InlinePlace {
    int32 fFrame = 0;
    PMPoint fLeftTop;
};
// A story laid out in its thread.
struct StoryFlow {
    std::vector<FlowedLine> fLines;                 // the lines the frames show, in text order
    std::vector<std::pair<int32, int32>> fRanges;   // per frame: the text it shows, start and length
    int32 fOversetAt = 0;                           // where the overset text starts (the story's length: none)
    std::map<int32, InlinePlace> fInlines;          // per anchor position, the graphics the frames show
};
StoryFlow FlowStory(IDataBase* db, const StoryImpl& story, const std::vector<ThreadColumn>& columns);

// Composes the story into one column of that width, without a height limit.
// With `inlinePlaces`, also where each inline graphic went (as InlinePlace's
// left-top).
std::vector<ComposedLine> ComposeStory(IDataBase* db, const StoryImpl& story, PMReal columnWidth,
                                       std::map<int32, PMPoint>* inlinePlaces = nullptr);

// The story as composition last laid it out in its thread (composing first
// when needed); nil when the story has no frame. Valid until the next change.
const StoryFlow* ComposedFlow(IDataBase* db, UID story);
// Where the story's composition put the inline graphic anchored at
// `position`, and in which frame of the thread. False when the story has no
// frame or no shown graphic is anchored there.
bool ComposedInlinePlace(IDataBase* db, UID story, int32 position, PMPoint* leftTop, int32* frame = nullptr);

// Tests may give a story lines of their own choosing; they replace composing
// until cleared (and go at shutdown or when the story is deleted).
void SetScriptedLines(const UIDRef& story, const std::vector<ComposedLine>& lines);
void ClearScriptedLines(const UIDRef& story);
const std::vector<ComposedLine>* ScriptedLines(const UIDRef& story);

// Grows whenever a style's attributes change, so stories recompose.
uint64 StyleStamp();
void BumpStyleStamp();

// For benchmarks: makes `count` small stories (a few words, a point size)
// in the database, composes each into a column of `columnWidth`, deletes
// them again and answers the number of lines composed.
int64 ComposeSmallStories(IDataBase* db, int32 count, PMReal columnWidth);

}  // namespace text
}  // namespace host
