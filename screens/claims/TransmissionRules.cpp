/*
 * Turns stored texts into the codes, amounts and labels that the transmission tabs show and the
 * data file carries. Apart from compiled patterns the functions keep no state, so they can be
 * called in any order. Numbers go through WholeNumber and dates through trxStoredDate, and both
 * throw BadValue with the caller's row label in front, which ends the rule without a partial
 * result. CodeResult is the entry point for an item result: it settles blank and plain results
 * itself and passes the rest to MapResultCode, whose empty answer means that no code was found.
 */
#include "screens/claims/TransmissionRules.h"
#include "app/common/Utilities.h"
#include "platform/core/Format.h"

#include <QDate>

#include <QRegularExpression>

namespace trx {

namespace {

// `row` and `what` serve the message alone. Both the parsed text and the quoted text are trimmed,
// so padding of the stored value is neither an error nor shown to the user.
QDate trxStoredDate(const QString& ymd, const QString& what, const QString& row)
{
    const QDate d = QDate::fromString(YmdToDashed(ymd.trimmed()), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        throw BadValue(QStringLiteral("%1: %2 '%3'은(는) 날짜가 아닙니다.").arg(row, what, ymd.trimmed()));
    return d;
}

}  // namespace

long long WholeNumber(const QString& text, const QString& what, const QString& row)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    // Fifteen digits at most keep the later toLongLong within range and leave room to add several
    // amounts. A plus sign, a decimal point or grouping is refused: "1,000" and "12.0" throw,
    // while "-5" passes.
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]{1,15}$"));
    if (!whole.match(t).hasMatch())
        throw BadValue(QStringLiteral("%1: %2 '%3'은(는) 정수가 아닙니다.").arg(row, what, t));
    return t.toLongLong();
}

QString SizeClass(const QString& men, const QString& women, const QString& row)
{
    const long long workers = WholeNumber(men, QStringLiteral("근로자수(남)"), row) +
                              WholeNumber(women, QStringLiteral("근로자수(여)"), row);
    // The bounds apply to the sum, not to either count: 30 men and 19 women make 49 and give "2",
    // one more worker gives "3".
    return workers < 5 ? QStringLiteral("1")
         : workers < 50 ? QStringLiteral("2")
         : workers < 300 ? QStringLiteral("3")
         : workers < 1000 ? QStringLiteral("4")
                          : QStringLiteral("5");
}

bool Includes(const QString& pkgcod, const QString& kind)
{
    // Offsets count from 0, so the first character is skipped and two fixed pairs are compared.
    // "10207" includes "02" and "07", but not "20", which straddles the pairs. A code too short
    // for a pair yields a shorter text that matches no two-character kind.
    return pkgcod.mid(1, 2) == kind || pkgcod.mid(3, 2) == kind;
}

QString ShownResidentNo(const QString& resnum) { return resnum.left(6) + QLatin1Char('-') + resnum.mid(6, 7); }

QString KindName(const QString& name)
{
    return ReplaceAll(ReplaceAll(name, QStringLiteral("검진"), {}), QStringLiteral("전환기"), {});
}

QString PeriodCode(const QString& kndtyp, const QString& exmtrm)
{
    // Kind type "01" is settled before the months are looked at, so EXMTRM has no influence on it.
    if (kndtyp == QLatin1String("01"))
        return QStringLiteral("3");
    const QString months = exmtrm.trimmed().isEmpty() ? QStringLiteral("12") : exmtrm.trimmed();
    // The months are compared as text after trimming: " 24 " gives "3", but "06" is not "6" and
    // falls to "2".
    return months == QLatin1String("6") ? QStringLiteral("1")
         : months == QLatin1String("24") ? QStringLiteral("3")
                                         : QStringLiteral("2");
}

QString RoundCode(const QString& kndtyp, const QString& jugtyp, const QString& exmseq)
{
    if (kndtyp == QLatin1String("01"))
        return exmseq;
    // Grade "9" is tested before the round, so a first-round finding with that grade gets "6" and
    // not "3".
    if (jugtyp == QLatin1String("9"))
        return QStringLiteral("6");
    return exmseq == QLatin1String("1") ? QStringLiteral("3") : QStringLiteral("6");
}

QString DiseaseCode(const QString& discod, const QString& jugtyp)
{
    // The grade is compared untrimmed. For the remaining grades "ABCD12" gives "D12", and a DISCOD
    // of three characters or fewer gives an empty text.
    if (jugtyp == QLatin1String("1") || jugtyp == QLatin1String("8") || jugtyp == QLatin1String("9"))
        return {};
    return discod.mid(3, 3).trimmed();
}

QString ResultAmount(const ItemAmount& item, const QString& row)
{
    // This case comes before the kind type test, so for such a visit the item's own INSAMT and
    // KNDTYP play no part. EXMCOD is compared exactly, so callers pass it trimmed.
    if (item.EXMCOD == QLatin1String("G2101") && item.inMaster &&
        (Includes(item.PKGCOD, QStringLiteral("02")) || Includes(item.PKGCOD, QStringLiteral("07")))) {
        // With a master NATAMT of 10000 and INSAMT of 7000 the amount is "3000"; with the two
        // swapped it would be -3000 and becomes "0".
        const long long rest = WholeNumber(item.masterNATAMT, QStringLiteral("공단금액"), row) -
                               WholeNumber(item.masterINSAMT, QStringLiteral("특수금액"), row);
        return QString::number(rest < 0 ? 0 : rest);
    }
    // INSAMT is handed on as stored text here, without the number check that the master amounts
    // get.
    if (item.KNDTYP == QLatin1String("01") || item.KNDTYP == QLatin1String("11"))
        return item.INSAMT.trimmed().isEmpty() ? QStringLiteral("0") : item.INSAMT.trimmed();
    return QStringLiteral("0");
}

ClaimAmountCells ClaimAmounts(const QString& exmamt, const QString& pkgamt, const QString& orddt2,
                              const QString& exmam2, const QString& pkgam2, const QString& row)
{
    const long long exam = WholeNumber(exmamt, QStringLiteral("1차검진 진찰금액"), row);
    const long long tests = WholeNumber(pkgamt, QStringLiteral("1차검진 검사금액"), row);
    ClaimAmountCells out{.exam = fmt::Money(exam), .tests = fmt::Money(tests), .exam2 = {}, .tests2 = {}, .total = {}};
    long long total = exam + tests;
    // The second round's amounts are read only under this test, so a malformed one on a visit
    // without a second date does not throw, and exam2 and tests2 stay empty instead of showing a
    // zero.
    if (!orddt2.trimmed().isEmpty()) {
        const long long exam2 = WholeNumber(exmam2, QStringLiteral("2차검진 진찰금액"), row);
        const long long tests2 = WholeNumber(pkgam2, QStringLiteral("2차검진 검사금액"), row);
        out.exam2 = fmt::Money(exam2);
        out.tests2 = fmt::Money(tests2);
        total += exam2 + tests2;
    }
    out.total = fmt::Money(total);
    return out;
}

QString YearsOfService(const QString& ipsadt, const QString& orddat, const QString& row)
{
    // A blank hire date ends the rule before the examination date is read, so a bad ORDDAT is
    // reported only for people who have a hire date.
    if (ipsadt.trimmed().isEmpty())
        return {};
    const QDate hired = trxStoredDate(ipsadt, QStringLiteral("입사일자"), row);
    const QDate examined = trxStoredDate(orddat, QStringLiteral("검진일자"), row);
    return QString::number(YearsBetween(hired, examined));
}

QString ServiceClass(const QString& years)
{
    if (years.isEmpty())
        return {};
    // The "-1" of YearsOfService for a hire after the examination lands in class "1" together with
    // 0 years.
    const int y = years.toInt();
    return y < 1 ? QStringLiteral("1")
         : y < 5 ? QStringLiteral("2")
         : y < 10 ? QStringLiteral("3")
         : y < 15 ? QStringLiteral("4")
                  : QStringLiteral("5");
}

namespace {

// The code of `text` in a table of (texts, code); "" when none holds it.
QString trxCodeIn(const QString& text, std::initializer_list<std::pair<QStringList, const char*>> table)
{
    for (const auto& [texts, code] : table)
        if (texts.contains(text))
            return QString::fromLatin1(code);
    return {};
}

}  // namespace

// Rules tied to an item code come first and return, so RLTCOD counts only for items without a rule
// of their own. An empty return means "no code", and CodeResult then sends the result text itself.
// Only the HA003 rule throws, because it has to compare a number.
QString MapResultCode(const QString& exmcod, const QString& result, const QString& rltcod, const QString& jugtyp,
                      const QString& row)
{
    const QString r = result.trimmed();
    if (exmcod == QLatin1String("HA006")) {
        if (r == QStringLiteral("정상체중") || r == QStringLiteral("저체중"))
            return QStringLiteral("01");
        return r == QStringLiteral("비만1단계") ? QStringLiteral("02") : QStringLiteral("03");
    }
    if (exmcod == QLatin1String("HA003")) {
        bool ok = false;
        const double v = r.toDouble(&ok);
        if (!ok)
            throw BadValue(QStringLiteral("%1: HA003 검사결과 '%2'은(는) 숫자가 아닙니다.").arg(row, r));
        // The bounds belong to the upper class: 24.9 gives "01", 25 gives "02" and 30 gives "03".
        return v < 25 ? QStringLiteral("01") : v < 30 ? QStringLiteral("02") : QStringLiteral("03");
    }
    if (exmcod == QLatin1String("NC4212")) {
        // This item is coded from the grade; the result text is not consulted.
        const QString f = jugtyp.trimmed();
        return f.isEmpty() ? QString() : f == QLatin1String("1") ? QStringLiteral("01") : QStringLiteral("02");
    }
    if (exmcod == QLatin1String("G2101")) {
        const QString code = trxCodeIn(r, {{{"A"}, "00"},
                                        {{"B"}, "15"},
                                        {{"C"}, "17"},
                                        {{"D-A", "D-B", "D-C"}, "02"},
                                        {{"E"}, "01"},
                                        {{"F"}, "08"}});
        return code.isEmpty() ? QStringLiteral("00") : code;
    }
    if (exmcod == QLatin1String("OY007")) {
        if (!r.contains(QLatin1Char('2')))
            return QStringLiteral("01");
        // The position of the first '2' picks the code: "1121" has it at index 2 and gives "04".
        // The first and fifth positions share "02". A '2' that first appears after the fifth
        // character leaves the loop without a code.
        const char* const byPosition[] = {"02", "03", "04", "05", "02"};
        for (int i = 0; i < 5 && i < r.size(); ++i)
            if (r.at(i) == QLatin1Char('2'))
                return QString::fromLatin1(byPosition[i]);
        return {};
    }
    if (exmcod == QLatin1String("E6541") || exmcod == QLatin1String("HE002") || exmcod == QLatin1String("HE003"))
        return QStringLiteral("0") + r;
    const QString k = rltcod.trimmed();
    if (k == QLatin1String("003"))
        return trxCodeIn(r, {{{"음성", "-"}, "01"},
                          {{"+-", "+/-", "-/+"}, "02"},
                          {{"+1", "1+"}, "03"},
                          {{"+2", "2+"}, "04"},
                          {{"+3", "3+"}, "05"},
                          {{"+4", "4+"}, "06"}});
    if (k == QLatin1String("004") || k == QLatin1String("005") || k == QLatin1String("010")) {
        // Upper-casing lets "neg" and "Neg" match as well; the Korean words and the signs are
        // compared as they stand.
        const QString upper = r.toUpper();
        if (r == QStringLiteral("음성") || r == QLatin1String("-") || upper == QLatin1String("NEG") ||
            upper == QLatin1String("NEGATIVE"))
            return QStringLiteral("01");
        if (r == QStringLiteral("양성") || r == QLatin1String("+") || upper == QLatin1String("POS") ||
            upper == QLatin1String("POSITIVE"))
            return QStringLiteral("02");
        return {};
    }
    if (k == QLatin1String("022"))
        return trxCodeIn(r, {{{"A형"}, "01"},
                          {{"As형"}, "02"},
                          {{"Ad형"}, "03"},
                          {{"B형"}, "04"},
                          {{"C형"}, "05"},
                          {{"D형"}, "06"},
                          {{"E형"}, "07"}});
    return {};
}

ResultCells CodeResult(const QString& exmcod, const QString& rsltyp, const QString& result, const QString& rltcod,
                       const QString& jugtyp, const QString& row)
{
    QString r = result.trimmed();
    // An empty G2101 must not take the blank exit below. "00" is not in that item's table, so
    // MapResultCode returns its default "00" and a classified row ends with flag "2".
    if (exmcod == QLatin1String("G2101") && r.isEmpty())
        r = QStringLiteral("00");
    if (r.isEmpty())
        return {{}, rltcod, {}};
    // A plain result keeps its text and leaves the classification empty; the grade becomes the
    // flag only when it is "1" or "2".
    if (rsltyp == QLatin1String("1")) {
        const QString f = jugtyp.trimmed();
        return {r, {}, f == QLatin1String("1") || f == QLatin1String("2") ? f : QString()};
    }
    // A classified result without a classification yields three empty cells, so even its text is
    // dropped.
    if (rltcod.trimmed().isEmpty())
        return {};
    QString code = MapResultCode(exmcod, r, rltcod, jugtyp, row);
    // The fallback text also decides the flag below: unless it happens to read "01", the row gets
    // "2".
    if (code.isEmpty())
        code = r;
    return {code, rltcod, code == QLatin1String("01") ? QStringLiteral("1") : QStringLiteral("2")};
}

QString WorkplaceNumber(const QString& custcd) { return custcd.mid(1, 4); }

QString CsvLine(const QStringList& cells)
{
    QStringList out;
    for (QString c : cells) {
        if (c.isEmpty())
            out << QStringLiteral("\"\"");
        else if (c.contains(QLatin1Char(','))) {
            c.remove(QLatin1Char('\r'));
            c.remove(QLatin1Char('\n'));
            out << QLatin1Char('"') + c + QLatin1Char('"');
        } else
            out << c;
    }
    return out.join(QLatin1Char(','));
}

QString CsvFileName(const QString& year, const QString& kindName, const QString& workplaceName)
{
    QString name = year + QStringLiteral("년 ") + kindName + QLatin1Char(' ') + workplaceName;
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    name.replace(unsafe, QStringLiteral("_"));
    // The name holds the literal after the year, so it is not empty and index 0 exists. The test
    // follows the replacement, which leaves dots alone.
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return name + QStringLiteral(".csv");
}

}  // namespace trx
