#pragma once
// Where the plug-in's bundle lies, from the path of its image.
#include <string>

// The folder of the image, or, when that folder is named "MacOS" or "A" (in
// any case), the folder two levels above it. Empty when the path has no folder.
std::string BundleFolderCandidate(const std::string& imagePath);
// Two folders above the image's folder ("" when the path is too short).
std::string BundleFolderTwoUp(const std::string& imagePath);
