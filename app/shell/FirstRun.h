#pragma once
// The configuration of a fresh workstation.
#include <QString>
#include <QTextStream>

namespace qvs {

// When the configuration file does not exist, writes it with the embedded
// defaults (data folder under the home folder, the three databases on SQLite
// files) and the administrator account: id from $QVS_ADMIN_ID or "admin", the
// password from $QVS_ADMIN_PASSWORD or a generated one, which is printed once
// to `out`. Only the password's hash is stored. True when the file was written.
// Several programs starting at once: exactly one writes the file (under a lock
// file beside it) and prints the password; the others wait and write nothing.
bool createDefaultConfiguration(const QString& file, QTextStream& out);

// A random password of upper-case letters and digits.
QString generatePassword(int length = 16);

}  // namespace qvs
