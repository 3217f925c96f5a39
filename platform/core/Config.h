#pragma once
// The workstation's configuration file (INI): data folder, database connections,
// accounts and addresses. Nothing of it is kept in the program text.
#include <QString>
#include <QStringList>

namespace qvs {

class Config {
public:
    // Path of the configuration file: $QVS_CONFIG, else ~/.config/qvs/qvs.conf.
    static QString path();
    // Loads the file (missing file: every value at its default).
    static void load(const QString& file = path());
    static bool loaded();
    // The file the values were loaded from (path() before any load), for a
    // message that names where a value is set.
    static QString file();
    // Why a configuration file cannot be used: it cannot be read whole, is no UTF-8
    // text, or a line is neither a comment, a [section] nor key=value. Empty
    // when the file is fine or does not exist.
    static QString problem(const QString& file = path());
    // "Section/Key" or "Key" (section General).
    static QString value(const QString& key, const QString& fallback = {});
    static void setValue(const QString& key, const QString& value);  // in memory only
    static QStringList childGroups();
    static void reset();
};

// Workplace codes whose visits the workplace status counts leave out: setting
// ExcludedStatisticsWorkplaces, codes separated by commas or blanks; shipped empty.
QStringList excludedStatisticsWorkplaces();
// The competent labour office of the workplace status: setting LabourOfficeCode, default "3020".
QString labourOfficeCode();

// The data folder (the original C:\QVS\), setting General/DataFolder, default ~/QVS.
QString dataFolder();
// A path under the data folder; `relative` uses "/" ("logo/", "excel", "LOADUP").
QString dataPath(const QString& relative);

}  // namespace qvs
