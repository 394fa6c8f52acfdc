#pragma once
// Anchoring a page item in a story (host-internal; the inline command's work).
#include "base/HostTypes.h"
#include "base/UID.h"
#include "object/UIDRef.h"

class IDataBase;

namespace host {
namespace text {
// Makes `item` the inline graphic of the U+FFFC at `position`: a new inline
// object (class kInlineBoss) anchored there holds the item as its only child; the
// item leaves its old parent. The inline object's parent is the story's
// column, which does not list it. kFailure when the position holds no free
// anchor character or the item is no page item of the story's database.
[[nodiscard]] ErrorCode MakeInline(const UIDRef& story, int32 position, UID item, UID* inlineOut = nullptr);
// The column of the frame of the thread that shows an inline graphic, whose
// anchor is in the story of the column `anchoredIn` (its stored parent);
// kInvalidUID while no frame shows it (its text is overset, or it has no
// story or anchor). The graphic's hierarchy gives it as its parent.
UID ShowingColumn(IDataBase* db, UID inlineItem, UID anchoredIn);
}  // namespace text
}  // namespace host
