#pragma once
// The inline graphics a text frame shows: a story threaded through several
// frames shows each of its lines, and so each graphic anchored in it, in one
// frame only; the text past its last frame (overset) shows in none. Both
// document walks (labelling and the report) take a story's graphics frame by
// frame through this, so each graphic is met once, from the frame on the page
// that shows it.
#include "base/HostTypes.h"
#include "text/IItemStrand.h"

class IDataBase;
class ITextFrame;

namespace twtg {
// The inline graphics (class kInlineBoss) anchored in the text the column
// shows, in text order. False when its story has no owned-item strand.
bool16 CollectShownInlines(IDataBase* db, const ITextFrame* column, OwnedItemDataList* inlines);
}  // namespace twtg
