#pragma once
#include <QHostAddress>
#include <QList>
#include <QString>

// The workstation's IPv4 address as dotted decimal text, from its host name;
// the empty text when the name or an address cannot be found.
QString GetLocalIp();

namespace qvs {
// The address GetLocalIp reports, given what the host name resolved to and the
// addresses of the network interfaces. A host name that resolves only to the
// loopback (Debian maps it to 127.0.1.1) stands for the first interface address
// that is not a loopback one.
QString pickLocalIpv4(const QList<QHostAddress>& resolved, const QList<QHostAddress>& interfaces);
}  // namespace qvs
