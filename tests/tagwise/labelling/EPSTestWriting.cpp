/*
 * Hands the writer a memory stream, lets the callback draw, closes the writer and copies the
 * collected bytes into a string.
 */
#include "EPSTestWriting.h"

#include "object/InterfacePtr.h"
#include "streams/BufferStream.h"
#include "streams/StreamUtil.h"
#include "labelling/IEPSFileWriter.h"

namespace twtest {
std::string WriteEPS(IEPSFileWriter* writer, const std::function<void(IEPSFileWriter*)>& draw) {
    InterfacePtr<IPMStream> stream(StreamUtil::CreateMemoryStreamWrite());
    writer->SetStream(stream);
    draw(writer);
    writer->Close();
    // The cast relies on CreateMemoryStreamWrite returning a BufferStream.
    const auto& bytes = static_cast<host::BufferStream*>(stream.get())->Bytes();
    return std::string(bytes.begin(), bytes.end());
}
}  // namespace twtest
