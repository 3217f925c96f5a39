/*
 * Resolves the machine's own host name and picks one IPv4 address from the answer, turning to the
 * network interfaces when the IPv4 addresses in it are all loopback.
 */
#include "app/shell/LocalIp.h"
#include <QHostInfo>
#include <QNetworkInterface>

namespace qvs {

QString pickLocalIpv4(const QList<QHostAddress>& resolved, const QList<QHostAddress>& interfaces)
{
    const QHostAddress* first = nullptr;
    for (const QHostAddress& a : resolved) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        if (!a.isLoopback())
            return a.toString();
        if (!first)
            first = &a;
    }
    // Interface addresses only replace a loopback answer: a name that resolved to IPv6 alone gives
    // the empty text.
    if (!first)
        return {};
    for (const QHostAddress& a : interfaces)
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            return a.toString();
    return first->toString();
}

}  // namespace qvs

QString GetLocalIp()
{
    const QString host = QHostInfo::localHostName();
    if (host.isEmpty())
        return {};
    const QHostInfo info = QHostInfo::fromName(host);
    if (info.error() != QHostInfo::NoError)
        return {};
    return qvs::pickLocalIpv4(info.addresses(), QNetworkInterface::allAddresses());
}
