#pragma once
// The pixel size of a GIF from its own structure, without an image library.
// A GIF keeps no resolution, and its first image's descriptor gives the
// size; the file is walked to its end so that one truncated, with an image
// of no size or a colour table or image data cut short, gives no size.
#include <cstddef>
#include <cstdint>

namespace host {
// The first image's width and height; false when the bytes are not a sound GIF.
bool ReadGifImageSize(const unsigned char* data, size_t size, int32_t* width, int32_t* height);
}  // namespace host
