/*
 * Holds the one installed control and lets calls through to it at the linked site only. Connect
 * and Call both ask Active() each time, so a change of site, database or control takes effect at
 * the next call.
 */
#include "app/link/HospitalLink.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"

namespace his {

namespace {
std::unique_ptr<Backend>& hisBackend()
{
    static std::unique_ptr<Backend> b;
    return b;
}
}  // namespace

void InstallBackend(std::unique_ptr<Backend> backend) { hisBackend() = std::move(backend); }

bool Active()
{
    return hisBackend() && G_SiteCode == QLatin1String("vemar") && G_DbName == QLatin1String("QVSOCSD");
}

void Connect()
{
    if (!Active())
        return;
    const QString address = qvs::Config::value(QStringLiteral("HospitalLink/Server"));
    hisBackend()->setServer(QStringLiteral("CN_IPTCP:") + address + QStringLiteral("[1972]"),
                            QStringLiteral("VEMAR"));
}

Result Call(const QString& code, const QStringList& params)
{
    Result r;
    // The untouched Result has ok true and an empty value, so callers cannot tell an inactive link
    // from an empty record.
    if (!Active())
        return r;
    // The control gets exactly nine parameters: five given are followed by four empty ones, and a
    // tenth is dropped.
    QStringList p = params.mid(0, 9);
    while (p.size() < 9)
        p << QString();
    const Backend::Reply reply = hisBackend()->execute(code, p);
    r.value = reply.value;
    r.ok = reply.error == 0;
    r.errorName = reply.errorName;
    return r;
}

QString ErrorMessage(const QString& errorName)
{
    return QStringLiteral("An M ") + errorName + QStringLiteral(" error occurred.") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Press OK to ignore the error or Cancel to terminate.");
}

QString Result::ErrorText() const { return ErrorMessage(errorName); }

QString Field(const QString& record, int n)
{
    const QStringList parts = record.split(QLatin1Char('|'));
    // Field 2 of "A| B |C" is "B"; 0 or 4 gives an empty text.
    return n >= 1 && n <= parts.size() ? parts.at(n - 1).trimmed() : QString();
}

}  // namespace his
