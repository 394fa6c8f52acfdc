#pragma once
// Undo restores every byte: the check of the undo-identity tables, one call
// per row.
#include <gtest/gtest.h>

#include <functional>

#include "SavedDocument.h"
#include "commands/CommandProcessor.h"

namespace twtest {

// Makes the change, which must change the saved document. Then Undo of every
// step it added gives back the saved document before it, Redo the one after
// it, and a second Undo the one before again: a redone step undoes as
// cleanly as the first time.
inline void ExpectUndoAndRedoRestoreTheBytes(IDocument* doc, const std::function<void()>& change) {
    auto& processor = host::CommandProcessor::Get();
    const SavedBytes before = SaveToBytes(doc);
    const int32 depth = processor.UndoDepth();
    change();
    const SavedBytes after = SaveToBytes(doc);
    ASSERT_FALSE(SavedDifference(before, after).empty()) << "the change changes the document";
    const int32 steps = processor.UndoDepth() - depth;
    ASSERT_GE(steps, 1);
    for (int32 i = 0; i < steps; ++i) ASSERT_EQ(processor.Undo(), kSuccess);
    EXPECT_EQ(SavedDifference(before, SaveToBytes(doc)), "") << "after Undo";
    for (int32 i = 0; i < steps; ++i) ASSERT_EQ(processor.Redo(), kSuccess);
    EXPECT_EQ(SavedDifference(after, SaveToBytes(doc)), "") << "after Redo";
    for (int32 i = 0; i < steps; ++i) ASSERT_EQ(processor.Undo(), kSuccess);
    EXPECT_EQ(SavedDifference(before, SaveToBytes(doc)), "") << "after a second Undo";
}

}  // namespace twtest
