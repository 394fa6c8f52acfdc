#pragma once
// Documents described in JSON. Lengths are points; item bounds are in the
// coordinates of their spread (the first page's left-top is 0, 0; pages lie
// side by side) or, inside a group, of the group's parent; y grows downward.
//   { "name": "Catalogue",
//     "pageSize": [612, 792],                 // default for pages
//     "bleed": [9, 9, 9, 9], "slug": [18, 18, 18, 18],   // left, top, right, bottom
//     "layers": [ { "name": "Pictures", "visible": true, "locked": false } ],
//                                             // bottom to top, above the hidden layer 0;
//                                             // none given: one layer "Layer 1"
//     "masters": [ { "name": "A-Master", "pages": [ {} ], "items": [ ... ] } ],
//     "spreads": [ { "pages": [ { "name": "1", "master": "A-Master", "masterPage": 0,
//                                 "size": [612, 792] } ],
//                    "items": [ ... ] } ] }
// An item: { "type": "frame" | "text" | "group", "layer": "Pictures" (top-level
// items; default the topmost layer), "bounds": [l, t, r, b], "rotate": degrees,
// "scale": [sx, sy], "locked": false, "wrap": 0,
//   frame: "image": { "file": "img/a.png" (relative to the JSON file),
//                     "pixelSize": [w, h], "resolution": [x, y] } (both read
//                     from the file's header when not given),
//   text: "text": "plain text" (paragraphs separated by "\n"),
//         "story": "name" (optional): text frames naming the same story show
//         one threaded story, flowing through them in the order they are
//         described (master spreads first, then spreads; depth first); at
//         most one of them gives "text",
//         "inlines": [ ... ] (optional, with "text"): items anchored in the
//         text as inline graphics, one at each U+FFFC of the text in order
//         (their bounds give their size; they nest like groups),
//   group: "items": [ ... ] (groups nest at most 100 deep), "scale": [sx, sy]
//          (optional: the group and its items scaled about the group's left-top) }
// An error refuses the whole description with one message
// "<file>: at <place>: <what>" (or "<file>:<line>:<column>: <what>" for bad JSON).
#include <string>
#include <nlohmann/json.hpp>

class IDocument;

namespace host {
// The new document (announced with the new-document signal), or nil with `error` set.
IDocument* LoadDocumentJson(const std::string& path, std::string* error);
// The same for the text of a description named `file`, its images relative to `folder`.
IDocument* LoadDocumentJsonText(const std::string& text, const std::string& file, const std::string& folder,
                                std::string* error);
// Parses the text of a description: JSON whose items nest deeper than a
// document may is refused here, with the builder's message and place, before
// anything walks the items by recursion. False with the message.
[[nodiscard]] bool ParseDocumentJsonText(const std::string& text, const std::string& file, nlohmann::json* out,
                                         std::string* error);
// The same from parsed JSON; `file` names it in messages, `folder` resolves image paths.
IDocument* BuildDocumentJson(const nlohmann::json& description, const std::string& file, const std::string& folder,
                             std::string* error);
}  // namespace host
