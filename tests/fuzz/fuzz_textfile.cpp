// The outside text files the result imports read: decoding, lines, unreadable characters.
#include "FuzzCheck.h"
#include "screens/results/ResultFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString text = results::DecodeText(bytes);
    FUZZ_REQUIRE(text.size() <= bytes.size());
    const QStringList lines = results::TextLines(text);
    FUZZ_REQUIRE(lines.size() <= text.size() + 1);
    for (const QString& l : lines)
        results::UnreadableCharacter(l);
    double v = 0;
    results::ReadNumber(text, &v);
    return 0;
}
