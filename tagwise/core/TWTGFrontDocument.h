#pragma once
// The document the user works in, as the host's layout utilities tell it.
class IDocument;

namespace twtg {
// The host's front document, not referenced; nil when none is open.
IDocument* FrontDocument();
}  // namespace twtg
