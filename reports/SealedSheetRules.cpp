/*
 * Turns raw visit values into the words, classes and codes of the sheets. The functions share no
 * state, but some depend on the form of another's output: HepatitisVerdict compares Korean result
 * words such as those LooseResultWord returns, so a raw "NEG" would match no row there.
 * LooseResultWord, HazardClassShown and JudgementClassShown hand back a value they do not
 * recognise unchanged, so an unexpected code still reaches the caller.
 */
#include "reports/SealedSheetRules.h"
#include "app/common/Decimal.h"

#include <QRegularExpression>

#include "app/common/Utilities.h"
#include "platform/core/Format.h"
#include "reports/ResultReportRules.h"

namespace sealedsheet {

QString LooseResultWord(const QString& value)
{
    const QString upper = value.toUpper();
    if (upper == u"NEG" || value == u"-")
        return QStringLiteral("음성");
    if (upper == u"POS" || value == u"+")
        return QStringLiteral("양성");
    if (upper == u"TRACE" || value == QStringLiteral("±"))
        return QStringLiteral("약양성");
    return value;
}

QString ExactResultWord(const QString& value)
{
    return resultreport::ResultWord(value, {});
}

QString BodyMassClass(const QString& heightCm, const QString& weightKg)
{
    const auto exact = dec::BodyMassIndex(heightCm, weightKg);
    if (!exact)
        return {};
    // Rounding comes before the comparisons, so the class follows the two-decimal index: 24.995
    // becomes 25.00 and falls in "비만1단계". Each bound belongs to the class above it; 170 cm and
    // 72.25 kg give exactly 25 and the same class.
    const double bmi = exact->rounded(2).toDouble();
    if (bmi < 18.5)
        return QStringLiteral("저체중");
    if (bmi < 25)
        return QStringLiteral("정상체중");
    if (bmi < 30)
        return QStringLiteral("비만1단계");
    if (bmi < 40)
        return QStringLiteral("비만2단계");
    return QStringLiteral("비만3단계");
}

QString HepatitisVerdict(const QString& antigen, const QString& antibody, const QString& current)
{
    const QString neg = QStringLiteral("음성"), pos = QStringLiteral("양성"), trace = QStringLiteral("약양성");
    if (antigen == neg && antibody == neg)
        return QStringLiteral("접종대상자");
    if (antigen == neg && antibody == pos)
        return QStringLiteral("면역자");
    if (antigen == pos && antibody == neg)
        return QStringLiteral("보균자");
    // One trace word is enough, whatever the other word is. Two positives match no row and keep
    // `current`.
    if (antigen == trace || antibody == trace)
        return QStringLiteral("추후검사요");
    return current;
}

QString HazardClassShown(const QString& mappedClass)
{
    if (mappedClass == u"CX")
        return QStringLiteral("C");
    if (mappedClass == u"CY")
        return QStringLiteral("C1");
    if (mappedClass == u"DX")
        return QStringLiteral("D1");
    return mappedClass;
}

QString JudgementClassShown(const QString& jugtyp)
{
    if (!jugtyp.startsWith(u'Z'))
        return jugtyp;
    // Only one character survives the "Z": "ZB" prints "B", "ZC1" prints "C".
    return jugtyp.size() > 1 ? jugtyp.mid(1, 1) : QStringLiteral("A");
}

QString DentalCode(const QString& flags)
{
    // Positions count from 1 and the string from 0; a short string simply ends the search. "NYY"
    // gives "T02", as the first "Y" wins.
    for (int p = 1; p <= 11 && p <= flags.size(); ++p)
        if (flags.at(p - 1) == u'Y')
            return QStringLiteral("T%1").arg(p, 2, 10, QLatin1Char('0'));
    return {};
}

int MemoPair(int itemCount, const ColumnLimits& limits)
{
    // Both bounds are exclusive. With the sealed limits 5 and 13, count 4 gives 0, counts 5 to 12
    // give 1 and 13 gives -1.
    if (itemCount < limits.first)
        return 0;
    if (itemCount < limits.total)
        return 1;
    return -1;
}

ColumnLimits ReexamColumns(Copy copy)
{
    return copy == Copy::Sealed ? ColumnLimits{5, 13} : ColumnLimits{6, 12};
}

QString PatientAddress(const QString& zip, const QString& addr1, const QString& addr2)
{
    if (addr1.isEmpty())
        return {};
    return u'[' + fmt::PostalCode(zip) + QStringLiteral("] ") + addr1 + u' ' + addr2;
}

QString SheetDate(const QString& ymd)
{
    return fmt::Dashed(ymd);
}

QString SheetKindNames(const QString& packageCode, const QHash<QString, QString>& kindNames, Copy copy)
{
    if (copy == Copy::Sealed)
        return resultreport::PackageKindNames(packageCode, kindNames);
    auto strip = [&](const QString& code) { return ReplaceAll(kindNames.value(code), QStringLiteral("검진"), QString()); };
    QString text;
    // For "A0102" `later` is "02" and `first` is "01", so the name of "02" leads. A short code
    // yields empty parts, and a part without a known name is skipped, so no stray "+" appears.
    const QString later = packageCode.mid(3, 2), first = packageCode.mid(1, 2);
    if (!later.isEmpty() && kindNames.contains(later))
        text = strip(later);
    if (!first.isEmpty() && kindNames.contains(first))
        text = text.isEmpty() ? strip(first) : text + u'+' + strip(first);
    return text;
}

KindMasks MasksFor(const QString& packageCode)
{
    using resultreport::HasKind;
    KindMasks m;
    m.kind1 = !HasKind(packageCode, QStringLiteral("01"));
    m.kind2 = !HasKind(packageCode, QStringLiteral("02"));
    m.kind9 = !HasKind(packageCode, QStringLiteral("09")) && !HasKind(packageCode, QStringLiteral("10"));
    return m;
}

QString OneLine(const QString& text)
{
    QStringList parts;
    // A run of breaks splits once, so "\r\n" is one break; blanks inside a line stay.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\\r\\n]+"))))
        if (const QString t = line.trimmed(); !t.isEmpty())
            parts << t;
    return parts.join(u' ');
}

}  // namespace sealedsheet
