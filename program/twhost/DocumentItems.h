#pragma once
// The page items of a document as the host program names and draws them.
// A person names an item in an actions file by the "name" its JSON
// description gave it, or by its linked file: the file's name ("chair.png")
// or the end of its path, with "#2" for the second frame linking that file
// (in spread, layer and stacking order, the master spreads after the
// spreads); "label of chair.png" (or "label of NAME") names that image's
// label frame.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/UID.h"
#include "object/UIDList.h"

class IDataBase;
class IDocument;

struct LinkedImage {
    UID frame = kInvalidUID;  // the graphic frame
    UID image = kInvalidUID;  // the placed image inside it
    std::string file;         // the linked file's full name
    UID label = kInvalidUID;  // its label frame, when it has one
    UID master = kInvalidUID; // the master spread it is on, for an image of a master page
    bool overset = false;     // anchored in text that no frame of its story shows
};

// Every linked image of the document: those of the spreads, then those of
// the master spreads, each in spread, layer and stacking order (groups depth
// first; the frames anchored in a text follow the text frame that shows
// them, in text order, and those in its overset text its last frame).
std::vector<LinkedImage> LinkedImages(IDocument* doc);
// Every label frame of the document (as the images' label facts name them).
std::vector<UID> LabelFrames(IDocument* doc);

// Calls `visit` for the items of a spread layer and their children, depth
// first, parents before children; a text frame's anchored frames come after
// its column, one level below it.
void ForEachItem(IDataBase* db, UID spreadLayer, const std::function<void(UID item, int32 depth)>& visit);
// Whether an item hangs in overset text: anchored (maybe through other
// inline graphics) where no frame of its story shows it.
bool InOversetText(IDataBase* db, UID item);
// The same as ForEachItem for an item and everything in it, the item first (at depth 0).
void ForEachItemIn(IDataBase* db, UID item, const std::function<void(UID item, int32 depth)>& visit);

// The item a name stands for. False with a message saying why.
bool FindNamedItem(IDocument* doc, const std::string& name, UID* item, std::string* why);
// The names a description gave its items (kept until the host stops).
void SetItemNames(IDocument* doc, const std::map<std::string, UID>& names);
