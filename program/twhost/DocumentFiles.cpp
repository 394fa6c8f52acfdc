#include "DocumentFiles.h"

#include "document/DocumentManager.h"
#include "json/DocumentJson.h"

IDocument* OpenDocumentFile(const std::string& path, std::string* error, std::string* warning) {
    bool json = path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0;
    return json ? host::LoadDocumentJson(path, error) : host::DocumentManager::Get().Open(path, error, warning);
}
