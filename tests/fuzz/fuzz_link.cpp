// The hospital link's replies: "|"-separated queue records and their fields,
// and the check that refuses a reply not in the code page (the bytes taken as
// UTF-8, and one by one as a mis-read reply arrives).
#include "FuzzCheck.h"
#include "app/link/HospitalLink.h"
#include "platform/text/Cp949.h"
#include "screens/exchange/SpecimenExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const specx::QueueRecord q = specx::ParseQueue(value);
    FUZZ_REQUIRE(q.state.size() <= value.size());
    FUZZ_REQUIRE(q.specimen.size() <= value.size());
    FUZZ_REQUIRE(q.specimenDate.size() <= value.size());
    for (int n : {-1, 0, 1, 2, 12, 26, 27, 1000})
        FUZZ_REQUIRE(his::Field(value, n).size() <= value.size());
    his::ErrorMessage(value);
    specx::ReplyRefusal(value);
    const QString singleBytes = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    // Every text the check lets through is one the code page carries.
    if (!specx::ReplyRefusal(singleBytes))
        FUZZ_REQUIRE(cp949::firstUnencodable(singleBytes).isEmpty());
    return 0;
}
