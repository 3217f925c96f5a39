/*
 * Derives package amounts and offered checkup kinds from the texts passed in alone, with no query
 * and no state between calls.
 */
#include "records/master/PackageRules.h"
#include "platform/db/Value.h"

static double sumOrZero(const QString& s)
{
    return s.trimmed().isEmpty() ? 0.0 : db::toNumber(s);
}

static QString amountText(double d)
{
    return db::Value::fromNumber(d).toText();
}

PackageAmounts AmountsFromSums(const QString& examSum, const QString& insuranceSum)
{
    // Both sums become numbers before the subtraction, so "50000" with an empty insurance sum
    // gives 50000, a share of 50000 and 0.
    const double exam = sumOrZero(examSum);
    const double ins = sumOrZero(insuranceSum);
    return {amountText(exam), amountText(exam - ins), amountText(ins)};
}

QStringList OfferedPackageKinds(const QString& kind, const QString& age, const QString& round)
{
    if (kind != QLatin1String("01"))
        return {kind};
    if (age != QLatin1String("40") && age != QLatin1String("66"))
        return {QStringLiteral("01"), QStringLiteral("02")};
    if (round == QLatin1String("1"))
        return {QStringLiteral("01"), QStringLiteral("07")};
    return {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("07")};
}
