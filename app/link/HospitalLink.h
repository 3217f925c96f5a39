#pragma once
// The hospital information system link: an M database reached through a control
// of the hospital's (a server, a namespace, parameters P0..P8 and one M command
// that assigns VALUE). Only the site "vemar" on the in-house database "QVSOCSD"
// has it; everywhere else, and in a build without the control, every entry here
// does nothing and Call returns an empty value.
//
// A screen connects at show (Connect) and then calls (Call); an M error comes
// back in the result and the screen shows ErrorText() in a message box.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace his {

// The commands of the reception's order hand-over.
inline const char* kPatientRecord = "S VALUE=$G(^OSBQUEUE(P0))";
inline const char* kOrderRecord = "S VALUE=$G(^OSBQUEUE(P0,P1,P2,P3,P4))";
inline const char* kPostRecord = "S VALUE=$$SETA^vBSBBACK(P0)";
// The result downloads: one piece (P1) of a queue record (P0), and the flag that
// tells the hospital a result was taken (the order's subscripts as kOrderRecord).
inline const char* kResultPiece = "S VALUE=$P(P0,\"|\",P1)";
inline const char* kTakenFlag = "S VALUE=$$SETF^vBSBBACK(P0,P1,P2,P3,P4)";

// The control behind the link. The real one belongs to the hospital; tests use
// FakeHospitalLink.
class Backend {
public:
    virtual ~Backend() = default;
    // server: "CN_IPTCP:" + address + "[1972]".
    virtual void setServer(const QString& server, const QString& nameSpace) = 0;
    struct Reply {
        QString value;
        int error = 0;      // 0: no M error
        QString errorName;  // the control's name of the error
    };
    // Runs code with P0..P8 = params (missing ones empty) before it returns.
    virtual Reply execute(const QString& code, const QStringList& params) = 0;
};

// Installs the control (null removes it). The link is active only with one.
void InstallBackend(std::unique_ptr<Backend> backend);

// True at the linked site: site code "vemar", database name "QVSOCSD", a
// control installed.
bool Active();

// At the linked site: points the control at the configured server
// (setting HospitalLink/Server) in the namespace "VEMAR". Elsewhere nothing.
void Connect();

struct Result {
    QString value;
    bool ok = true;
    QString errorName;
    // The message shown for an M error.
    QString ErrorText() const;
};

// One call at the linked site; elsewhere an empty, successful result and no call.
Result Call(const QString& code, const QStringList& params);

// The message box text of an M error.
QString ErrorMessage(const QString& errorName);

// Field n (1-based) of a "|"-separated record, trimmed; empty past its end.
QString Field(const QString& record, int n);

}  // namespace his
