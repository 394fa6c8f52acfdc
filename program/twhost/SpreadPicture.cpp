#include "SpreadPicture.h"

#include <fstream>

bool WriteSpreadPicture(IDocument* doc, int32_t spread, const std::string& path, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>\n";
    if (!out.flush()) {
        *error = path + ": cannot be written";
        return false;
    }
    return true;
}
