/*
 * Stands in for the hospital control in tests: install hands ownership to the link and keeps a raw
 * pointer for the test, valid until another backend is installed.
 */
#include "app/link/FakeHospitalLink.h"

namespace his {

FakeHospitalLink* FakeHospitalLink::install(Script script)
{
    auto fake = std::make_unique<FakeHospitalLink>();
    fake->script = std::move(script);
    FakeHospitalLink* raw = fake.get();
    InstallBackend(std::move(fake));
    return raw;
}

void FakeHospitalLink::setServer(const QString& s, const QString& ns)
{
    server = s;
    nameSpace = ns;
}

Backend::Reply FakeHospitalLink::execute(const QString& code, const QStringList& params)
{
    // Recorded before the script runs, so a script that looks at calls finds the current one last.
    calls.push_back({code, params});
    return script ? script(code, params) : Reply{};
}

std::vector<FakeHospitalLink::CallRecord> FakeHospitalLink::callsOf(const QString& code) const
{
    std::vector<CallRecord> out;
    for (const CallRecord& c : calls)
        if (c.code == code)
            out.push_back(c);
    return out;
}

}  // namespace his
