// Any bytes: the parameter file reader either refuses them or stages a
// design, which written again and read back writes the same bytes.

#include "files/parameter_file.h"

#include <cstdlib>

namespace {

QByteArray writtenAfterReading(QByteArrayView bytes, tesmo::SealDocument& doc)
{
    auto staged = tesmo::stageParameters(bytes);
    if (!std::holds_alternative<tesmo::StagedParameters>(staged))
        return {};
    tesmo::applyParameters(std::get<tesmo::StagedParameters>(std::move(staged)), doc);
    return tesmo::parameterFileBytes(doc);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tesmo::SealDocument doc; // made once: a design is slow to build
    const QByteArray once
        = writtenAfterReading(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), doc);
    if (once.isEmpty())
        return 0;
    const QByteArray twice = writtenAfterReading(once, doc);
    if (twice != once)
        std::abort();
    return 0;
}
