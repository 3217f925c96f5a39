// The examinee number file of the examinee master.
#include "FuzzCheck.h"
#include "screens/master/ExamineeMaster.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    ima050::NumberFile file;
    if (const auto error = ima050::ReadNumberFile(bytes, file)) {
        FUZZ_REQUIRE(error->line >= 0);  // 0: the file holds nothing
        FUZZ_REQUIRE(error->message.size() <= 400);
        return 0;
    }
    FUZZ_REQUIRE(file.lines.size() <= bytes.size() + 1);
    return 0;
}
