#pragma once
// Stories for the layout model. A text frame's creation makes its story with
// CreateStory; deleting the frame deletes the story with DeleteStory (which
// also deletes the inline graphics anchored in it and their items).
#include <string>
#include "base/UID.h"

class IDataBase;

namespace host {
// A new empty story (length 1) shown by `frame` (the object carrying the
// text-frame interface, or the frame whose child carries it; kInvalidUID:
// none yet). kInvalidUID when the database is nil.
UID CreateStory(IDataBase* db, UID frame = kInvalidUID);
// Adds or removes a frame from a story's frame list.
void AddFrameToStory(IDataBase* db, UID story, UID frame);
void RemoveFrameFromStory(IDataBase* db, UID story, UID frame);
// Deletes the story with everything anchored in it. Nothing for a UID that is not a story.
void DeleteStory(IDataBase* db, UID story);
// Replaces the story's text (not a command: for building documents). U+000D
// separates paragraphs; the final paragraph end stays.
void SetPlainText(IDataBase* db, UID story, const std::u16string& text);
// Deletes an inline graphic with its items, as removing its anchor does.
void DeleteInlineGraphic(IDataBase* db, UID inlineItem);
}  // namespace host
