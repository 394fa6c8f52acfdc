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
// - The column is the first frame's width less its left and right insets
//   (ITextFrame::GetColumnWidth).
// - An inline graphic (an anchor with an owned item) advances by its
//   frame's width and raises the line to at least its frame's height; it
//   breaks like a word. Its frame stands on the line's bottom, its left
//   edge where the line's text before the anchor ends.
// - A line counts its characters: its blanks and, on a paragraph's last
//   line, the paragraph end. An empty story has one line of one character.
#include <map>
#include <string>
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

// The column width of a story: its first frame's, or a very wide column when
// the frame cannot tell. False when the story has no frame.
bool ColumnWidthOf(IDataBase* db, const StoryImpl& story, PMReal* width);

// The box of the frame an inline graphic holds, under the frame's own transform.
PMRect InlineFrameBox(IDataBase* db, UID inlineItem);

// Composes the story into a column of that width. With `inlinePlaces`, also
// where each inline graphic went: for the position of its anchor, the left-top
// its frame's box takes, from the column's left-top (it stands on its line's
// bottom).
std::vector<ComposedLine> ComposeStory(IDataBase* db, const StoryImpl& story, PMReal columnWidth,
                                       std::map<int32, PMPoint>* inlinePlaces = nullptr);

// Where the story's composition put the inline graphic anchored at
// `position` (as ComposeStory's inline places say). False when the story
// has no frame or no graphic is anchored there.
bool ComposedInlinePlace(IDataBase* db, UID story, int32 position, PMPoint* leftTop);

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
