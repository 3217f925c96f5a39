/*
 * Asks the eligibility service for an examinee's card number through a replaceable Backend kept in
 * one process-wide slot. requestFor gathers the request from stored rows and settings; lookUp adds
 * the parameters, calls qualify and then reads the answer through value, which depends on the rows
 * qualify stored. Parameters pile up in the backend until close, so lookUp closes it on every way
 * out. FakeEligibility goes through the same cycle but records it instead of sending.
 */
#include "app/link/Eligibility.h"

#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMUSERMT.h"

#include <QEventLoop>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace elig {

namespace {

// SOAP 1.1 over HTTPS: the parameters as elements of one request element, the
// answer's elements read by name, one row per occurrence.
class SoapEligibility : public Backend {
public:
    void addParam(const QString& name, const QString& value) override { params_.push_back({name, value}); }

    // Returns how many asylmSym elements the answer held. 0 stands alike for a refused address, a
    // network error, broken XML and an answer without that element, so the caller cannot tell them
    // apart.
    int qualify(const QString& endpoint) override
    {
        fields_.clear();
        QUrl url(endpoint.trimmed());
        if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
            return 0;
        url.setQuery(QString());  // the description's address; the service answers at its path
        QByteArray body;
        QXmlStreamWriter w(&body);
        w.writeStartDocument();
        w.writeNamespace(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("soapenv"));
        w.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Envelope"));
        w.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Body"));
        w.writeStartElement(QStringLiteral("qualify"));
        for (const auto& [name, value] : params_)
            w.writeTextElement(name, value);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();

        QNetworkAccessManager net;
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
        request.setRawHeader("SOAPAction", "\"\"");
        // A transfer that stalls for 30 seconds is aborted, and the abort also emits finished;
        // without it the wait below might not end.
        request.setTransferTimeout(30000);
        QNetworkReply* reply = net.post(request, body);
        QEventLoop wait;
        QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
        // Blocks the caller while other events still run. Holding back user input keeps a click or
        // key from starting another action, such as a second look-up on this backend, before this
        // one ends.
        wait.exec(QEventLoop::ExcludeUserInputEvents);
        const bool sent = reply->error() == QNetworkReply::NoError;
        const QByteArray answer = sent ? reply->readAll() : QByteArray();
        reply->deleteLater();
        if (!sent)
            return 0;
        QXmlStreamReader r(answer);
        QString text;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement())
                text.clear();
            else if (r.isCharacters())
                text += r.text();
            else if (r.isEndElement()) {
                // Text is cleared at each tag, so a leaf element yields its own text and an
                // enclosing one just what follows its last child. name() carries no namespace
                // prefix, so a prefixed asylmSym is found too.
                fields_[r.name().toString()].push_back(text.trimmed());
                text.clear();
            }
        }
        // Rows read before the XML broke off do not count: half an answer is a failure.
        if (r.hasError())
            return 0;
        int rows = 0;
        for (const auto& [name, values] : fields_.asKeyValueRange())
            if (name == QLatin1String("asylmSym"))
                rows = int(values.size());
        return rows;
    }

    QString value(int row, const QString& field) override
    {
        const std::vector<QString>& values = fields_.value(field);
        // With two values stored, rows 1 and 2 read indexes 0 and 1; row 0 or 3 gives an empty
        // text.
        return row >= 1 && row <= int(values.size()) ? values[size_t(row - 1)] : QString();
    }

    void close() override
    {
        params_.clear();
        fields_.clear();
    }

private:
    std::vector<std::pair<QString, QString>> params_;
    QHash<QString, std::vector<QString>> fields_;
};

std::unique_ptr<Backend>& eligBackend()
{
    static std::unique_ptr<Backend> b;
    return b;
}

Backend& service()
{
    // The SOAP backend is made at first use, and again after install was given null.
    if (!eligBackend())
        eligBackend() = std::make_unique<SoapEligibility>();
    return *eligBackend();
}

// Closes the look-up when it goes out of scope, whatever path it took.
struct ClosedOnExit {
    Backend& b;
    ~ClosedOnExit() { b.close(); }
};

}  // namespace

void install(std::unique_ptr<Backend> backend)
{
    // The backend held until now is destroyed here, so references from service() and pointers from
    // FakeEligibility::install to it end with this line.
    eligBackend() = std::move(backend);
}

QString endpoint()
{
    return qvs::Config::value(QStringLiteral("Eligibility/ServiceAddress"));
}

Answer lookUp(const Request& request)
{
    Backend& b = service();
    ClosedOnExit closing{b};
    b.addParam(QStringLiteral("sujinjaJuminNo"), request.resno);
    b.addParam(QStringLiteral("sujinjaJuminNm"), request.name);
    b.addParam(QStringLiteral("msgType"), QStringLiteral("M1"));
    b.addParam(QStringLiteral("ykiho"), request.careCode);
    b.addParam(QStringLiteral("clientInfo"), request.clientInfo);
    b.addParam(QStringLiteral("operatorJuminNo"), request.operatorResno);
    Answer a;
    const int rows = b.qualify(endpoint());
    if (rows <= 0) {
        a.message = kSendError;
        return a;
    }
    // Each row overwrites the one before: "111" then "222" gives "222". An empty last value leaves
    // the number empty while ok still becomes true.
    for (int row = 1; row <= rows; ++row)
        a.number = b.value(row, QStringLiteral("asylmSym"));
    a.number = a.number.trimmed();
    a.ok = true;
    return a;
}

Request requestFor(const QString& resno, const QString& name)
{
    Request r;
    r.resno = resno.trimmed();
    r.name = name.trimmed();
    RIMOCODMT code;
    r.careCode = code.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0 ? code.DTLTYP.text() : QString();
    r.clientInfo = G_EditIp;
    RIMUSERMT user;
    r.operatorResno = user.SelectByKey(G_UserId) > 0 ? user.RESNO.text() : QString();
    return r;
}

FakeEligibility* FakeEligibility::install(Script script)
{
    auto fake = std::make_unique<FakeEligibility>();
    fake->script = std::move(script);
    FakeEligibility* raw = fake.get();
    elig::install(std::move(fake));
    return raw;
}

void FakeEligibility::addParam(const QString& name, const QString& value)
{
    // The first parameter after a close begins a new record; the following ones join it.
    if (!open) {
        calls.push_back({});
        open = true;
    }
    calls.back().params.push_back({name, value});
}

int FakeEligibility::qualify(const QString& endpoint)
{
    if (!open) {
        calls.push_back({});
        open = true;
    }
    calls.back().endpoint = endpoint;
    reply_ = script ? script(calls.back()) : Reply{};
    // Without a script the reply is ok with no rows, so this gives 0, and lookUp reports
    // kSendError just as for -1.
    return reply_.ok ? int(reply_.rows.size()) : -1;
}

QString FakeEligibility::value(int row, const QString& field)
{
    if (field != QLatin1String("asylmSym") || row < 1 || row > int(reply_.rows.size()))
        return {};
    return reply_.rows[size_t(row - 1)];
}

void FakeEligibility::close()
{
    if (open)
        calls.back().closed = true;
    open = false;
    reply_ = {};
}

}  // namespace elig
