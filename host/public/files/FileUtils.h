#pragma once
// File services: the host's folders, paths and existence tests. Paths are
// UTF-8 with '/' separators (see IDFile.h).
#include "files/IDFile.h"
#include "base/PMString.h"

namespace FileUtils {
// The recovery folder, with the sub-folder name appended when it is not
// empty (the sub-folder is not created). False, the file untouched, when the
// host has no recovery folder on disk.
[[nodiscard]] bool16 GetRecoveryFolder(IDFile& folder, const PMString& subFolder = kNullString);
[[nodiscard]] inline bool16 GetRecoveryFolder(IDFile* folder, const PMString& subFolder = kNullString) {
    if (!folder) return kFalse;
    return GetRecoveryFolder(*folder, subFolder);
}
// The application data folder, likewise.
[[nodiscard]] bool16 GetAppDataFolder(IDFile& folder, const PMString& subFolder = kNullString);
[[nodiscard]] inline bool16 GetAppDataFolder(IDFile* folder, const PMString& subFolder = kNullString) {
    if (!folder) return kFalse;
    return GetAppDataFolder(*folder, subFolder);
}
// Creates the folder when it is missing (and its parents when asked);
// kSuccess when it exists afterwards.
[[nodiscard]] ErrorCode CreateFolderIfNeeded(const IDFile& folder, bool16 createParents = kFalse);
// Appends one path component.
void AppendPath(IDFile& file, const PMString& name);
inline void AppendPath(IDFile* file, const PMString& name) {
    if (file) AppendPath(*file, name);
}
// True when a file or folder exists at the path; false for an empty path.
bool16 DoesFileExist(const IDFile& file);
// The folder that holds the file; false when the path has none.
[[nodiscard]] bool16 GetParentDirectory(const IDFile& file, IDFile& parent);
IDFile PMStringToIDFile(const PMString& path);
PMString IDFileToPMString(const IDFile& file);
}  // namespace FileUtils
