#pragma once
// What the layout asks of the text model when text frames come and go. The
// text model installs these when the host starts (a host::ClassDeclarer);
// unset hooks make frames without stories.
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "base/UID.h"

class IDataBase;

namespace host {
struct StoryHooks {
    // Makes a new empty story for a new text frame; `frame` is the text
    // frame's UID (its column, which carries ITextFrame, is the frame's only
    // child). Returns the story's UID, kInvalidUID on failure. Called inside
    // the creating command, so the story's creation is undone with it.
    std::function<UID(IDataBase* db, UID frame)> fNewStory;
    // The inline graphics (class kInlineBoss) anchored in a story, for deleting
    // them with the frame that shows the story.
    std::function<std::vector<UID>(IDataBase* db, UID story)> fInlinesOfStory;
    // Deletes a story whose last frame is being deleted (through DeleteUID).
    std::function<void(IDataBase* db, UID story)> fDeleteStory;
    // The text frames a story flows through, in thread order (empty when
    // there is no such story).
    std::function<std::vector<UID>(IDataBase* db, UID story)> fFramesOfStory;
    // Appends a text frame to a story's thread, or takes it out.
    std::function<void(IDataBase* db, UID story, UID frame)> fAddFrame;
    std::function<void(IDataBase* db, UID story, UID frame)> fRemoveFrame;
    // Replaces a story's text with plain text (the JSON loader uses it;
    // U+000D separates paragraphs). Not a command: the caller is building.
    std::function<void(IDataBase* db, UID story, const std::u16string& text)> fSetPlainText;
    // Lays a story's text out in its frames (the benchmark composes with it).
    std::function<void(IDataBase* db, UID story)> fComposeStory;
    // The column that shows an inline graphic (class kInlineBoss) whose stored
    // parent is `anchoredIn`: the column of the frame of the thread its anchor
    // was composed into; kInvalidUID when none shows it.
    std::function<UID(IDataBase* db, UID inlineItem, UID anchoredIn)> fInlineColumn;
    // The text a column (the object carrying ITextFrame) shows of its story:
    // start and length.
    std::function<std::pair<int32, int32>(IDataBase* db, UID story, UID column)> fTextRangeOfColumn;
};
StoryHooks& GetStoryHooks();
}  // namespace host
