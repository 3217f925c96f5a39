// The card VAN's reply: a fixed-width record counted in code page 949 bytes.
#include "FuzzCheck.h"
#include "app/card/CardRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzzBytes(data + 1, size - 1);
    const card::Reply r = card::ParseReply(bytes, data[0] & 1);
    // Each field is a cut of the reply: never longer than the reply.
    for (const QString* f : {&r.ANSCOD, &r.MEIPCD, &r.MEIPNO, &r.CARDAT, &r.CARDAP, &r.CARDNM, &r.GAMGNO,
                             &r.MEIPNM, &r.ANSMSG, &r.VANSEQ, &r.text})
        FUZZ_REQUIRE(f->size() <= bytes.size() + 2);
    card::MaskCardNumber(r.text);
    card::WorkstationTag(r.text);
    return 0;
}
