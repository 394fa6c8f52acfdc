#pragma once
// Anchoring a page item in a story (host-internal; the inline command's work).
#include "base/HostTypes.h"
#include "base/UID.h"
#include "object/UIDRef.h"

namespace host {
namespace text {
// Makes `item` the inline graphic of the U+FFFC at `position`: a new inline
// object (class kInlineBoss) anchored there holds the item as its only child; the
// item leaves its old parent. The inline object's parent is the story's
// column, which does not list it. kFailure when the position holds no free
// anchor character or the item is no page item of the story's database.
ErrorCode MakeInline(const UIDRef& story, int32 position, UID item, UID* inlineOut = nullptr);
}  // namespace text
}  // namespace host
