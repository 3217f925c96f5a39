#pragma once
// A scripted hospital system for tests: replies chosen by a function of the
// command and its parameters, every call recorded.
#include "app/link/HospitalLink.h"
#include <vector>

namespace his {

class FakeHospitalLink : public Backend {
public:
    struct CallRecord {
        QString code;
        QStringList params;  // P0..P8
    };
    using Script = std::function<Reply(const QString& code, const QStringList& params)>;

    // Installs a fake as the control and returns it (owned by the link).
    static FakeHospitalLink* install(Script script = {});

    void setServer(const QString& server, const QString& nameSpace) override;
    Reply execute(const QString& code, const QStringList& params) override;

    Script script;  // empty: every call returns an empty VALUE
    QString server, nameSpace;
    std::vector<CallRecord> calls;
    // The calls of one command.
    std::vector<CallRecord> callsOf(const QString& code) const;
};

}  // namespace his
