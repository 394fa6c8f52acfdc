#pragma once
// Building and taking apart the layout of a document. Commands and the JSON
// loader use these; each change goes through the persistent implementations
// (marked dirty) and DataBase::NewUID/DeleteUID, so a command that calls them
// is undone by the command processor's snapshots.
#include <string>
#include "base/PMMatrix.h"
#include "base/PMRect.h"
#include "base/PMString.h"
#include "object/UIDRef.h"

class IDocument;
class IDataBase;

namespace host {
namespace layout {

// Spreads are stacked down the pasteboard with this gap between their boxes;
// a spread's box reaches this far beyond its pages on every side.
constexpr double kSpreadGap = 100;
constexpr double kPasteboardMargin = 144;

struct LayerOptions {
    bool visible = true;
    bool locked = false;
    bool guidesVisible = true;
    bool guidesLocked = false;
    int16 flagA = 0, flagB = 0;
};

// A document layer at the top of the list, with a spread layer on every
// spread and master spread. Returns its UID.
UID NewLayer(IDocument* doc, const PMString& name, const LayerOptions& options = LayerOptions());
// Deletes the layer, its spread layers and everything on them.
void DeleteLayer(IDocument* doc, UID layer);

// A spread (or master spread named `masterName`) at the end of its list,
// with spread layers for every document layer and no pages. It goes below
// the spreads already there on the pasteboard.
UID NewSpread(IDocument* doc, bool master = false, const PMString& masterName = PMString());
// A page of the given size to the right of the spread's pages (the spreads
// below move down so that none overlap).
UID NewPage(IDataBase* db, UID spread, PMReal width, PMReal height, const PMString& name = PMString());
void ApplyMaster(IDataBase* db, UID page, UID masterSpread, int32 masterPageIndex);
// Re-lays all spreads of the document down the pasteboard: spreads, then master spreads.
void ArrangeSpreads(IDocument* doc);

// Page items. `parent` is a spread layer, group or frame; bounds are inner
// bounds, `toParent` the inner-to-parent matrix.
UID NewFrame(IDataBase* db, UID parent, const PMRect& bounds, const PMMatrix& toParent = PMMatrix());
UID NewGroup(IDataBase* db, UID parent);
// A text frame with its column and (through the text model's hook) a new story.
UID NewTextFrame(IDataBase* db, UID parent, const PMRect& bounds, const PMMatrix& toParent = PMMatrix(),
                 UID* story = nullptr);
// A linked image in a frame, fitted to the frame at the image's resolution.
// Pixel size and resolution: as given when positive, else read from the file.
// Returns the image item; its link is made too (kInvalidUID for an empty path).
UID NewImage(IDataBase* db, UID frame, const std::string& path, int32 pixelWidth = 0, int32 pixelHeight = 0,
             double xppi = 0, double yppi = 0);
// Threads a text frame onto a story: the frame shows the story after the
// story's last frame (a threaded story flows through several frames, each of
// which names it). The frame's own story goes when no other frame shows it.
// False when `frame` is no text frame or `story` no story.
[[nodiscard]] bool ThreadTextFrame(IDataBase* db, UID story, UID frame);
// The column (ITextFrame) of a text frame, kInvalidUID when it is none.
UID TextColumnOf(IDataBase* db, UID frame);
// The story a text frame shows.
UID StoryOf(IDataBase* db, UID frame);
// Grows a group's bounds to hold its children (after children were added).
void FitGroup(IDataBase* db, UID group);

// Deletes an item with its children, the stories of its text frames with the
// inline graphics anchored in them, and the links of its images. A threaded
// story that other frames still show stays (with its inline graphics); the
// frame only leaves its thread.
void DeletePageItem(IDataBase* db, UID item);
// Removes the image's link (kept embedded): make-independent.
void Unlink(IDataBase* db, UID image);

// Moves an item so its pasteboard box's left-top lands on `leftTop`.
void MoveTo(IDataBase* db, UID item, const PMPoint& leftTop);
void MoveBy(IDataBase* db, UID item, PMReal dx, PMReal dy);
// Sets the pasteboard width or height of an item, keeping its pasteboard left-top.
void Resize(IDataBase* db, UID item, PMReal width, PMReal height);

}  // namespace layout
}  // namespace host
