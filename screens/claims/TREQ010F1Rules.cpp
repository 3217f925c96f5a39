/*
 * Turns raw codes, dates and charge sums into the texts and amounts of workplace billing.
 * chargeSplit parses the discount rate once through rateHundredths and then stays in whole
 * numbers, rounding through roundHalfAway. statementRow builds one printed line and takes its kind
 * from packageKindText; statementHeader adds up finished rows, so they must be built first. The
 * functions share no state: kind names come from the caller, and only statePayerWorkplaceCode
 * reads a setting.
 */
#include "screens/claims/TREQ010F1Rules.h"

#include "app/common/Utilities.h"
#include "app/kit/Institution.h"
#include "platform/core/Format.h"
#include "platform/core/LocalSettings.h"

namespace req010 {

namespace {

QString shortKindName(const QString& code, const KindNames& kinds)
{
    if (code.trimmed().isEmpty())
        return {};
    const auto it = kinds.constFind(code);
    if (it == kinds.constEnd())
        return {};
    QString name = it.value();
    name.remove(QStringLiteral("검진")).remove(QStringLiteral("전환기"));
    return name;
}

bool isKnownKind(const QString& code, const KindNames& kinds)
{
    return !code.trimmed().isEmpty() && kinds.contains(code);
}

// A percentage as hundredths of a percent: "10" -> 1000, "12.5" -> 1250; no number 0.
qint64 rateHundredths(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return 0;
    // Rounding matters because the product can fall just short in binary: 1.15 * 100 comes out
    // slightly under 115 and would be cut to 114.
    return qRound64(v * 100.0);
}

}  // namespace

// mid counts from 0: with "A0102" the leading name is that of "02" and the second that of "01". A
// code that is too short yields an empty part, which isKnownKind refuses, so the "+" is left out.
// Two equal parts are both shown.
QString packageKindText(const QString& pkgcod, const KindNames& kinds)
{
    const QString first = pkgcod.mid(3, 2);
    const QString second = pkgcod.mid(1, 2);
    const bool hasFirst = isKnownKind(first, kinds);
    const bool hasSecond = isKnownKind(second, kinds);
    if (hasFirst && hasSecond)
        return shortKindName(first, kinds) + QLatin1Char('+') + shortKindName(second, kinds);
    if (hasFirst)
        return shortKindName(first, kinds);
    if (hasSecond)
        return shortKindName(second, kinds);
    return {};
}

qint64 roundHalfAway(qint64 numerator, qint64 denominator)
{
    const bool negative = (numerator < 0) != (denominator < 0);
    const qint64 n = qAbs(numerator), d = qAbs(denominator);
    // Both sides are doubled so that half the denominator stays whole: -25 / 10 gives (50 + 10) /
    // 20 = 3, then -3. The denominator must not be 0.
    const qint64 q = (2 * n + d) / (2 * d);
    return negative ? -q : q;
}

ChargeSplit chargeSplit(const std::vector<ChargeRow>& rows, const QString& exmseq, bool workplacePaysAll,
                        const QString& discountRate)
{
    qint64 w = 0, c = 0, o = 0, j = 0, k = 0;
    bool has211 = false, has0004 = false;
    for (const ChargeRow& r : rows) {
        if (r.group == QLatin1String("EXMSUM") || r.group == QLatin1String("OY007") ||
            r.group == QLatin1String("OY0071")) {
            w += r.listSum;
            c += r.insuranceSum;
        } else if (r.group == QLatin1String("OY001")) {
            o += r.insuranceSum;
        } else if (r.group == QLatin1String("OY211")) {
            j += r.listSum;
            has211 = true;
        } else if (r.group == QLatin1String("OY0004")) {
            k += r.listSum;
            has0004 = true;
        }
    }
    // The corporation bears o, and the workplace the rest of j, except in round "2", where it gets
    // nothing from this pair. With o = 3000 and j = 5000, c grows by 3000 and w by 2000.
    if (o >= 1 && j >= 1) {
        c += o;
        if (exmseq != QLatin1String("2"))
            w += j - o;
    } else if (o >= 1) {
        c += o;
    } else if (j >= 1) {
        w += j;
    }
    // k drops out when both groups occur. The flags record that a row exists, so an OY211 row with
    // sum 0 counts too.
    if (!(has211 && has0004))
        w += k;
    // This has to come before the discount, so that the rate also covers the amount moved over
    // from the corporation.
    if (workplacePaysAll) {
        w += c;
        c = 0;
    }
    const qint64 rate = rateHundredths(discountRate);
    if (rate > 0)
        w = roundHalfAway((10000 - rate) * w, 10000);
    // Both amounts end on a multiple of 10. With w = 12345 and a rate of 12.5, 8750 * 12345 /
    // 10000 rounds to 10802, which becomes 10800 here.
    return {roundHalfAway(w, 10) * 10, roundHalfAway(c, 10) * 10};
}

QString periodText(const QString& from, const QString& to)
{
    return fmt::Dashed(from) + QStringLiteral(" ~ ") + fmt::Dashed(to);
}

QString businessNumberText(const QString& saupno)
{
    return saupno.left(3) + QLatin1Char('-') + saupno.mid(3, 2) + QLatin1Char('-') + saupno.mid(5, 5);
}

QString billedPartyLine(const QString& custnm, const QString& saupno, const QString& telno1)
{
    const QString head = custnm + QLatin1Char('(') + businessNumberText(saupno) + QLatin1Char(')');
    return telno1.trimmed().isEmpty() ? head : head + QStringLiteral("  ☎. ") + telno1;
}

StatementRow statementRow(const QString& orddat, const QString& resno, const QString& patnme, const QString& pkgcod,
                          const QStringList& packageNames, const QString& crqamt, const KindNames& kinds)
{
    StatementRow r;
    r.examDate = fmt::Dashed(orddat);
    r.residentNumber = ResidentNoMasked(resno);
    r.name = patnme;
    r.kindText = packageKindText(pkgcod, kinds);
    r.factors = packageNames.join(QStringLiteral("+ "));
    r.amountValue = fmt::Whole(crqamt);
    // Formatted from amountValue, so the printed amount and the one statementHeader sums are the
    // same number.
    r.amount = fmt::Money(r.amountValue);
    r.PKGCOD = pkgcod;
    r.packageLines = int(packageNames.size());
    return r;
}

StatementHeader statementHeader(const QString& institutionName, const QString& firstDate, const QString& lastDate,
                                const QString& custnm, const QString& saupno, const QString& telno1,
                                const std::vector<StatementRow>& rows)
{
    qint64 total = 0;
    for (const StatementRow& r : rows)
        total += r.amountValue;
    return {.institution = kit::CentreLine(institutionName),
            .period = periodText(firstDate, lastDate),
            .billedParty = billedPartyLine(custnm, saupno, telno1),
            .total = fmt::Money(total)};
}

QString statePayerWorkplaceCode()
{
    // Trimmed before the test, so a setting of blanks falls back to the default as well.
    const QString code =
        qvs::localSetting(QStringLiteral("CLAIM"), QStringLiteral("StatePayerWorkplaceCode")).trimmed();
    return code.isEmpty() ? QStringLiteral("H2347") : code;
}

}  // namespace req010
