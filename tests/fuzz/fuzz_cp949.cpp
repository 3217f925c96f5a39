// Code page 949 decoding and the byte-counted cuts the fixed-width readers use.
#include "FuzzCheck.h"
#include "platform/text/Cp949.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString text = cp949::decode(bytes);
    // Each byte yields at most one character (a pair of bytes one, a bad byte U+FFFD).
    FUZZ_REQUIRE(text.size() <= bytes.size());
    const QByteArray again = cp949::encode(text);
    FUZZ_REQUIRE(again.size() == cp949::byteLength(text));
    const int n = cp949::byteLength(text);
    // Cuts at positions taken from the input itself.
    const int a = size > 0 ? data[0] : 0, b = size > 1 ? data[1] : 0;
    FUZZ_REQUIRE(cp949::byteLength(cp949::leftBytes(text, a)) <= std::max(0, a));
    FUZZ_REQUIRE(cp949::byteLength(cp949::midBytes(text, a, b)) <= b);
    FUZZ_REQUIRE(cp949::byteLength(cp949::midBytes(text, b)) <= n);
    FUZZ_REQUIRE(cp949::byteLength(cp949::padRight(text, a)) >= std::min(n, a - 1));
    cp949::firstUnencodable(text);
    return 0;
}
