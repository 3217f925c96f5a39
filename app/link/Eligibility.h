#pragma once
// The insurance corporation's eligibility service: for one examinee, the
// insurance-card number. A look-up adds six parameters in a fixed order, sends
// them to the configured endpoint, reads field "asylmSym" of every answer row
// (the last row's value is the number) and is closed on every path.
//
// Resident numbers go to the service only: no message, status text or log here
// holds one.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace elig {

// The service behind the look-up. The real one speaks SOAP over HTTPS; tests
// use FakeEligibility.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void addParam(const QString& name, const QString& value) = 0;
    // Sends the request; the number of answer rows, 0 or less on failure.
    virtual int qualify(const QString& endpoint) = 0;
    // The field of answer row `row` (from 1); empty when missing.
    virtual QString value(int row, const QString& field) = 0;
    // Ends the look-up; the next one starts without parameters.
    virtual void close() = 0;
};

// Installs the service (null: the SOAP service again).
void install(std::unique_ptr<Backend> backend);

// The endpoint setting (key Eligibility/ServiceAddress).
QString endpoint();

struct Request {
    QString resno;          // 13 digits, no hyphen
    QString name;           // the examinee's
    QString careCode;       // the institution's care code
    QString clientInfo;     // the workstation's address
    QString operatorResno;  // the logged-in user's, empty without a user row
};

struct Answer {
    bool ok = false;
    QString number;   // empty when the answer has none
    QString message;  // a failure's message
};

inline const QString kSendError = QStringLiteral("Error : 송신에러 입니다.\r\n\r\n다시 확인하세요");

// One look-up.
Answer lookUp(const Request& request);

// The request of an examinee from the stored rows: the care code of code row
// "HOS"/"H01", the workstation address and the login user's resident number.
Request requestFor(const QString& resno, const QString& name);

// A scripted service for tests: answers chosen by a function of the request,
// every request recorded with its parameters in order.
class FakeEligibility : public Backend {
public:
    struct Param {
        QString name, value;
    };
    struct Call {
        std::vector<Param> params;
        QString endpoint;
        bool closed = false;
    };
    // The answer rows' "asylmSym" values; empty with ok false: a send failure.
    struct Reply {
        bool ok = true;
        std::vector<QString> rows;
    };
    using Script = std::function<Reply(const Call& call)>;

    // Installs a fake as the service and returns it (owned by the layer).
    static FakeEligibility* install(Script script = {});

    void addParam(const QString& name, const QString& value) override;
    int qualify(const QString& endpoint) override;
    QString value(int row, const QString& field) override;
    void close() override;

    Script script;  // empty: every look-up answers no row
    std::vector<Call> calls;
    bool open = false;  // a look-up begun and not closed

private:
    Reply reply_;
};

}  // namespace elig
