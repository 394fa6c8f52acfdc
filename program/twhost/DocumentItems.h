#pragma once
// The page items of a document as the host program names and draws them.
// A person names an item in an actions file by the "name" its JSON
// description gave it, or by its linked file: the file's name ("chair.png")
// or the end of its path, with "#2" for the second frame linking that file
// (in spread, layer and stacking order); "label of chair.png" (or "label of
// NAME") names that image's label frame.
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
};

// Every linked image of the spreads (master spreads not included), in spread,
// layer and stacking order (groups depth first; the frames anchored in a
// text follow its text frame, in text order).
std::vector<LinkedImage> LinkedImages(IDocument* doc);
// Every label frame of the document (as the images' label facts name them).
std::vector<UID> LabelFrames(IDocument* doc);

// Calls `visit` for the items of a spread layer and their children, depth
// first, parents before children; a text frame's anchored frames come after
// its column, one level below it.
void ForEachItem(IDataBase* db, UID spreadLayer, const std::function<void(UID item, int32 depth)>& visit);

// The item a name stands for. False with a message saying why.
bool FindNamedItem(IDocument* doc, const std::string& name, UID* item, std::string* why);
// The names a description gave its items (kept until the host stops).
void SetItemNames(IDocument* doc, const std::map<std::string, UID>& names);
