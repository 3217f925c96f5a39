/*
 * Finds what the printed forms show for the institution by trying sources in a fixed order and
 * taking the first that is not blank. The name starts from a database code row and falls back to
 * the configuration; telephone and address come from the configuration alone. Results are not kept
 * here, so each call looks again.
 */
#include "app/kit/Institution.h"

#include "platform/core/Config.h"
#include "records/master/RIMOCODMT.h"

#include <initializer_list>

namespace kit {

namespace {

// The first of the keys with a value, trimmed.
QString institutionSetting(std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (const QString v = qvs::Config::value(QLatin1String(key)).trimmed(); !v.isEmpty())
            return v;
    // With no key set the result is an empty string, not an error.
    return {};
}

}  // namespace

QString InstitutionName()
{
    RIMOCODMT code;
    // A row that exists with a blank name also falls through to the configuration.
    if (code.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0)
        if (const QString name = code.DTLNME.text().trimmed(); !name.isEmpty())
            return name;
    return institutionSetting({"Institution/Name", "REPORT/InstitutionName", "Site/InstitutionName"});
}

QString InstitutionTelephone()
{
    return institutionSetting({"Institution/Telephone", "Institution/Phones", "Site/Telephone",
                               "REPORT/InstitutionPhones", "REPORT/TelephoneLine"});
}

QString InstitutionAddress()
{
    return institutionSetting({"Institution/Address", "REPORT/InstitutionAddress"});
}

QString CentreLine(const QString& institutionName)
{
    static const QString centre = QStringLiteral("산업보건센터");
    const QString name = institutionName.trimmed();
    return name.endsWith(centre) ? name : name + u' ' + centre;
}

}  // namespace kit
