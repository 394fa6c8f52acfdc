#pragma once
// Looking at and removing folders without leaving their file system: a
// mount inside a folder (another file system, or a bind mount of the same
// one) is never moved, walked into or emptied by the job.
#include <string>

// Whether the path is where a file system is mounted.
bool IsMountPoint(const std::string& path);
// Whether two existing paths lie on one mount (a rename between them can work).
bool OnSameMount(const std::string& a, const std::string& b);
// Whether anything below the folder, at any depth, is another mount.
bool HoldsAnotherMount(const std::string& folder);
// Removes the file, or the folder and what it holds, except what lies on
// another mount: that, and the folders on the way to it, stay as they are.
// True when nothing is left.
bool RemoveOnItsMount(const std::string& path);
