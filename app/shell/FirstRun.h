#pragma once
// The configuration of a fresh workstation.
#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>

namespace qvs {

// When the configuration file does not exist, writes it with the embedded
// defaults (data folder under the home folder, the three databases on SQLite
// files), the card terminal's keys commented out (card::SettingsTemplate) and
// the administrator account: id from $QVS_ADMIN_ID or "admin", the
// password from $QVS_ADMIN_PASSWORD or a generated one, which is printed once
// to `out`. Only the password's hash is stored. True when the file was written;
// a file that cannot be written whole raises FileWriteError (nothing is left
// in its place and no password is printed).
// Several programs starting at once: exactly one writes the file (under a lock
// file beside it) and prints the password; the others wait and write nothing.
bool createDefaultConfiguration(const QString& file, QTextStream& out);

// The administrator put into a configuration that had none.
struct AddedAdministrator {
    QString id;
    bool generated = false;  // the password was generated (and printed), not taken from $QVS_ADMIN_PASSWORD
};

// A configuration file written before the first start, without a usable
// administrator (AdministratorId or AdministratorPasswordHash empty or absent),
// gets one when `noUsers` says the user table is empty: the id kept from the
// file or taken as above, a new password as above, printed once to `out` when
// generated, only its hash stored. The file's other lines stay as they were.
// Several programs starting at once: one adds it (under the lock file of
// createDefaultConfiguration), the others find it added and add nothing.
// Nothing when the file has an administrator, or users; a std::runtime_error
// when the id given is unusable or the file cannot be read whole, a
// qvs::FileWriteError (the file left as it was, no password printed) when it
// cannot be rewritten.
std::optional<AddedAdministrator> addAdministratorIfNone(const QString& file, const std::function<bool()>& noUsers,
                                                         QTextStream& out);

// A configuration file written before the first start without a [Card] section
// gets the card terminal's keys commented out (card::SettingsTemplate) at its
// end; its own lines stay as they were. True when they were added. Under the
// lock file of createDefaultConfiguration. A file that cannot be rewritten stays
// as it was: the reason is returned in `why` (the keys are only a help).
bool addCardKeysIfNone(const QString& file, QString* why = nullptr);

// A random password of upper-case letters and digits.
QString generatePassword(int length = 16);

}  // namespace qvs
