/*
 * Marks doubtful number results, turns result types into words and works out what Enter changes,
 * without touching a window. EnterResult first compares the two blood pressures and returns with
 * only a message when they contradict each other; otherwise it runs the derivation shared through
 * rlt011 and passes on a fixed selection of its cells.
 */
#include "screens/results/TRLT012F1Rules.h"

namespace rlt012 {

QString DoubtMark(const QString& RSLTYP, const QString& result)
{
    if (RSLTYP.trimmed() != u"D")
        return {};
    return result.contains(u'*') || result.contains(u'-') ? kDoubt : QString();
}

QString TypeWord(const QString& RSLTYP)
{
    const QString t = RSLTYP.trimmed();
    return t == u"D" ? QStringLiteral("숫자") : t == u"W" ? QStringLiteral("문자") : RSLTYP;
}

Entry EnterResult(const rlt011::Items& items, const QString& sex, const QString& age)
{
    Entry e;
    auto pressure = [&](const char* code) -> std::optional<double> {
        const QString v = items.value(QLatin1String(code)).trimmed();
        if (v.isEmpty())
            return 0.0;
        const auto n = rlt011::Number(v);
        if (!n)
            e.notNumbers << QLatin1String(code);
        return n;
    };
    const auto systolic = pressure("HB001"), diastolic = pressure("HB002");
    if (systolic && diastolic && *diastolic > *systolic) {
        e.refused = QStringLiteral("최저혈압(이완기)이 최고혈압(수축기) 보다 클수 없습니다.\r\n\r\n다시 확인해 주세요!!!");
        return e;
    }
    // Any kind but "08": the body-mass class by the fixed bands.
    const rlt011::Derived d = rlt011::Derive(items, sex, age, QString());
    for (const QString& code : kDerivedItems)
        e.cells.insert(code, d.cells.value(code));
    // A pressure that is no number may be named already, so its code is not added twice.
    for (const QString& code : d.notNumbers)
        if (!e.notNumbers.contains(code))
            e.notNumbers << code;
    return e;
}

}  // namespace rlt012
