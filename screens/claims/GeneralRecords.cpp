/*
 * Builds the 900-byte records "1" to "4" of a claim: the unit header, the first round, the second
 * round and the questionnaire. Each record has a layout, which fixes the byte positions, and a
 * record method, which fills a hash under the layout's keys and passes it to the layout's write.
 * In between stand small value rules that turn stored results and answers into the codes of the
 * record. The layouts are the only shared state: each is built on first use and not changed
 * afterwards, so the records can be made in any order. A stored value that must be a number or
 * date and is not one ends the record with a FieldError that names the item.
 */
#include "screens/claims/GeneralRecords.h"

#include "platform/text/Cp949.h"
#include "platform/text/FixedRecord.h"

#include <QDate>
#include <cmath>

namespace insclaim {

using cp949::Field;
using cp949::FieldError;
using cp949::Missing;
using cp949::Pad;

namespace {

const QString kNotNumber = QStringLiteral("숫자가 아닙니다.");

QString digitsOf(qint64 n)
{
    return QString::number(n);
}

// Byte k (1-based) of an ASCII answer; empty beyond its end.
QString byteAt(const QString& s, int k)
{
    return cp949::midBytes(s, k, 1);
}

// Compares the whole text, without trimming or case folding, so callers that accept other
// spellings must list them or fold first, as hepatitisCode does with toUpper.
bool isOneOf(const QString& v, std::initializer_list<const char16_t*> words)
{
    for (const char16_t* w : words)
        if (v == QStringView(w))
            return true;
    return false;
}

// The fields every examinee record begins with.
void headFields(std::vector<Field>& f, const QString& type)
{
    // These four fields fill bytes 1 to 29 (19 + 11 = 30), so the layouts of records "2", "3" and
    // "4" go on at byte 30. A change of width here moves the start of all three.
    f.push_back(Field::fixed(1, type));
    f.push_back(Field::code(2, 4, "YEAR", QStringLiteral("사업연도"), Pad::Exact));
    f.push_back(Field::code(6, 13, "RESNO", QStringLiteral("주민등록번호"), Pad::Exact));
    f.push_back(Field::code(19, 11, "INSUNO", QStringLiteral("보험증번호"), Pad::BlankLeft, Missing::Padded));
}

// Supplies the values for the keys set in headFields, so the key names in the two methods must
// stay the same. The card number loses its hyphens here, before it meets its 11-byte field.
void headValues(QHash<QString, QString>& v, const RecordHead& h)
{
    v.insert("YEAR", h.businessYear);
    v.insert("RESNO", h.resno);
    v.insert("INSUNO", cardNumber(h.insuno));
}

// A number field whose fit is set to Cut instead of what Field::number gives. The first-round
// record uses it for the AST, ALT and gamma-GTP results, which it passes on as stored.
Field cutCode(int pos, int width, const QString& key, const QString& label)
{
    Field f = Field::number(pos, width, key, label);
    f.fit = cp949::Fit::Cut;
    return f;
}

// Works on its own copy of the field, so it can wrap a Field::code call directly inside push_back.
// It changes the handling of a missing value only; width and padding stay as they were.
Field blanksIfMissing(Field f)
{
    f.missing = Missing::Padded;
    return f;
}

}  // namespace

// ---- value rules --------------------------------------------------------------

double claimNumber(const QString& item, const QString& value)
{
    // Empty text fails the conversion too, so callers for which a missing result is normal test
    // for empty before they call this.
    bool ok = false;
    const double d = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        throw FieldError(item, value, kNotNumber);
    return d;
}

// Writes a value in tenths as three digits without the point. "13.5" gives "135", "13" gives "130"
// and "0.9" gives "009"; empty stays empty.
QString oneDecimal(const QString& v)
{
    if (v.isEmpty())
        return {};
    const int dot = v.indexOf(u'.');
    QString taken;
    // More than three bytes may mean more than one decimal, so the text is cut before the point
    // goes. The cut drops digits and does not round: "1.25" is taken as "1.2" and gives "012",
    // "13.58" is taken as "13.5" and gives "135".
    if (cp949::byteLength(v) > 3) {
        if (dot < 0 || v.size() - dot - 1 <= 1)
            taken = v.left(4);
        else
            taken = dot < 2 ? v.left(3) : v.left(4);
        return cp949::padLeft(taken.remove(u'.'), 3, u'0');
    }
    // A whole number, with or without a trailing point, gets a zero for the missing tenth: both
    // "9" and "9." give "090".
    if (dot < 0 || dot == v.size() - 1)
        return cp949::padLeft(QString(v).remove(u'.') + u'0', 3, u'0');
    return cp949::padLeft(QString(v).remove(u'.'), 3, u'0');
}

// The second value counts only when the first is empty. The point is dropped without padding, so
// "1.2" becomes "12".
QString eyesight(const QString& first, const QString& second)
{
    return QString(first.isEmpty() ? second : first).remove(u'.');
}

// Takes either the two result words or a measured number. Below 29 is "1" and 29 itself is already
// "2"; other text reaches claimNumber and is refused under the item's name.
QString hearingCode(const QString& item, const QString& v)
{
    if (v.isEmpty())
        return {};
    if (v == u"정상")
        return QStringLiteral("1");
    if (v == u"비정상")
        return QStringLiteral("2");
    return claimNumber(item, v) < 29 ? QStringLiteral("1") : QStringLiteral("2");
}

// Cuts toward zero without rounding, so "84.7" gives "84". An empty result stays empty and is not
// turned into 0.
QString integerPart(const QString& item, const QString& v)
{
    if (v.isEmpty())
        return {};
    return digitsOf(qint64(std::trunc(claimNumber(item, v))));
}

// Maps the spellings of a strip result to steps "1" to "6". Text that is not listed, empty
// included, becomes "N" and raises no error, unlike the rules that go through claimNumber.
QString urineCode(const QString& v)
{
    if (v == u"-")
        return QStringLiteral("1");
    if (isOneOf(v, {u"±", u"+/-", u"+-", u"-/+", u"-+"}))
        return QStringLiteral("2");
    if (isOneOf(v, {u"+", u"1+", u"+1"}))
        return QStringLiteral("3");
    if (isOneOf(v, {u"2+", u"+2"}))
        return QStringLiteral("4");
    if (isOneOf(v, {u"3+", u"+3"}))
        return QStringLiteral("5");
    if (isOneOf(v, {u"4+", u"+4"}))
        return QStringLiteral("6");
    return QStringLiteral("N");
}

namespace {

// Both hepatitis tests share this rule and differ only in the limit. Words are matched first, in
// any letter case; what remains must be a number, and a number equal to the limit is already "2".
QString hepatitisCode(const QString& item, const QString& v, double limit)
{
    if (v.isEmpty())
        return {};
    const QString u = v.toUpper();
    if (isOneOf(u, {u"NEG", u"-", u"음성"}))
        return QStringLiteral("1");
    if (isOneOf(u, {u"POS", u"+", u"양성"}))
        return QStringLiteral("2");
    return claimNumber(item, v) < limit ? QStringLiteral("1") : QStringLiteral("2");
}

}  // namespace

QString antigenCode(const QString& v)
{
    // With the limit 1.0, "0.99" gives "1" and "1.0" gives "2".
    return hepatitisCode(QStringLiteral("B형간염 항원"), v, 1.0);
}

QString antibodyCode(const QString& v)
{
    // With the limit 10.0, "9.9" gives "1" and "10" gives "2".
    return hepatitisCode(QStringLiteral("B형간염 항체"), v, 10.0);
}

// Keeps a measured zero from being written as zero. It affects only the value field; antibodyCode
// is given the stored text, and 0 and 0.1 both lie below its limit.
QString antibodyValue(const QString& v)
{
    return v == u"0" || v == u"0.0" ? QStringLiteral("0.1") : v;
}

// Reads the codes of antigenCode and antibodyCode as a pair, antigen first. Both "1" gives "3",
// only the antibody "2" gives "2", only the antigen "2" gives "1". Both "2", or one of them empty,
// ends at "N".
QString hepatitisClass(const QString& antigen, const QString& antibody)
{
    const QString pair = antigen + antibody;
    if (pair == u"11")
        return QStringLiteral("3");
    if (pair == u"12")
        return QStringLiteral("2");
    if (pair == u"21")
        return QStringLiteral("1");
    return QStringLiteral("N");
}

// The upper limit belongs to class "1" and the lower one to class "3": -1.0 gives "1", -1.1 to
// -2.4 give "2", and -2.5 gives "3". No result gives "N".
QString boneClass(const QString& v)
{
    if (v.isEmpty())
        return QStringLiteral("N");
    const double d = claimNumber(QStringLiteral("골밀도"), v);
    if (d >= -1.0)
        return QStringLiteral("1");
    return d > -2.5 ? QStringLiteral("2") : QStringLiteral("3");
}

QString drinkingCode(const QString& sex, int age, const QString& que051, const QString& que052)
{
    // A missing or zero answer to either question settles the code before the numbers are read, so
    // the other answer is not checked in that case.
    if (que051.isEmpty() || que052.isEmpty() || que051 == u"0" || que052 == u"0")
        return QStringLiteral("1");
    const double days = claimNumber(QStringLiteral("음주 횟수"), que051);
    const double glasses = claimNumber(QStringLiteral("음주량"), que052);
    const double p = days * glasses;
    // The lower limits hold for everyone whose sex is not "M", which includes an empty sex, and
    // for men from 66 on.
    const bool strict = sex != u"M" || age >= 66;
    // Either the product or the glasses alone can make it heavy. A man of 50 with 4 days of 4
    // glasses has 16, over 15, and gets "2"; with 3 days of 4 glasses he has 12 and gets "1". A
    // woman with 3 days of 3 glasses has 9, over 8, and gets "2".
    const bool heavy = strict ? (p > 8 || glasses >= 4) : (p > 15 || glasses >= 5);
    return heavy ? QStringLiteral("2") : QStringLiteral("1");
}

QString activityCode(const QString& que061)
{
    if (que061.isEmpty())
        return QStringLiteral("1");
    // One weight for each byte of QUE061, in byte order; the loop reads the weight at k - 1
    // because byteAt counts from 1.
    static const int weights[3] = {160, 120, 99};
    int total = 0;
    for (int k = 1; k <= 3; ++k) {
        const QString b = byteAt(que061, k);
        // A byte "0" or a missing byte must be skipped: the sum takes the digit less one, so a
        // zero would subtract a whole weight.
        if (b.isEmpty() || b == u"0")
            continue;
        // "222" adds 160 + 120 + 99 = 379 and gives "1"; "221" adds only 280, below 360, and gives
        // "2".
        total += (int(claimNumber(QStringLiteral("신체활동"), b)) - 1) * weights[k - 1];
    }
    return total < 360 ? QStringLiteral("2") : QStringLiteral("1");
}

// The age decides which questionnaire answer is read: QUE081 at 40, QUE093 at 66, 70 and 74. At
// other ages the result is "N" and neither answer is looked at.
QString ageAnswer(int age, const QString& que081, const QString& que093)
{
    if (age == 40) {
        for (int k = 1; k <= 4; ++k) {
            const QString b = byteAt(que081, k);
            // One byte of 3 or more is enough for "2": "1131" gives "2", "1222" gives "1". Missing
            // bytes are passed over; a byte that is no digit is refused.
            if (!b.isEmpty() && claimNumber(QStringLiteral("인지기능"), b) >= 3)
                return QStringLiteral("2");
        }
        return QStringLiteral("1");
    }
    if (age == 66 || age == 70 || age == 74) {
        for (int k = 1; k <= 3; ++k)
            if (byteAt(que093, k) == u"1")
                return QStringLiteral("2");
        return QStringLiteral("1");
    }
    return QStringLiteral("N");
}

QString ageCount(int age, const QString& que071)
{
    if (age != 66 && age != 70 && age != 74)
        return QStringLiteral("N");
    // All zeros counts as not answered and gives "N", the same as for the other ages.
    if (que071 == u"00000")
        return QStringLiteral("N");
    return cp949::leftBytes(que071, 5).contains(u'2') ? QStringLiteral("2") : QStringLiteral("1");
}

// Gives seven flags in a fixed order, one byte per group of judgement types. "A" and "R2" together
// give "1001000". With no type at all the first flag is set, as if "A" had been judged.
QString judgementTypeFlags(const QStringList& types, const QString& instp1)
{
    if (types.isEmpty())
        return QStringLiteral("1000000");
    auto has = [&](std::initializer_list<const char*> any) {
        for (const char* t : any)
            if (types.contains(QLatin1String(t)))
                return QStringLiteral("1");
        return QStringLiteral("0");
    };
    // The last two flags, for "D1" and "D2", can be set only when instp1 is "1"; otherwise they
    // are "0" even if the types are in the list.
    const bool worker = instp1 == u"1";
    return has({"A"}) + has({"B"}) + has({"C", "R1"}) + has({"R2"}) + has({"D", "D3"}) +
           (worker ? has({"D1"}) : QStringLiteral("0")) + (worker ? has({"D2"}) : QStringLiteral("0"));
}

// Sets flags in the caller's hash and does not clear one. Several codes may share a flag, as
// "REL08" and "REL09" do, and a code outside the table raises ETCVR1. Blank codes are skipped
// first, or they would raise ETCVR1 too.
void raiseRelationFlags(QHash<QString, QString>& flags, const QStringList& relationCodes)
{
    static const QHash<QString, QString> flagOf{
        {"REL01", "TBAVR1"}, {"REL15", "TBAVR1"}, {"REL02", "XRAVR1"}, {"REL04", "COLVR1"},
        {"REL05", "HEPVR1"}, {"REL08", "URNVR1"}, {"REL09", "URNVR1"}, {"REL12", "HEMVR1"},
        {"REL32", "BONVR1"}};
    for (const QString& code : relationCodes) {
        const QString c = code.trimmed();
        if (c.isEmpty())
            continue;
        const QString flag = flagOf.value(c, QStringLiteral("ETCVR1"));
        if (flags.value(flag) != u"1")
            flags.insert(flag, QStringLiteral("1"));
    }
}

// Turns the answer "2" into "0" at every position and leaves other characters, "N" included, as
// they are. It works on a copy, so the stored answer stays untouched.
QString twoAsZero(const QString& s)
{
    return QString(s).replace(u'2', u'0');
}

// Makes the 12 bytes of three groups of four. From 11 bytes on, one zero in front is enough:
// "01012345678" gives "001012345678". Shorter numbers are split 3-3-4 and each group is padded:
// "0311234567" gives "0031", "0123", "4567".
QString phoneField(const QString& phone)
{
    const int bytes = cp949::byteLength(phone);
    if (bytes >= 11)
        return cp949::padLeft(phone, 12, u'0');
    return cp949::padLeft(cp949::midBytes(phone, 1, 3), 4, u'0') + cp949::padLeft(cp949::midBytes(phone, 4, 3), 4, u'0') +
           cp949::padLeft(cp949::midBytes(phone, 7, 4), 4, u'0');
}

QString daysAfter(const QString& item, const QString& ymd, int days)
{
    // Only eight digits that form a real calendar date pass; "20250230" or an empty date is
    // refused under the item's name, so no invalid date reaches a record.
    const QDate d = QDate::fromString(ymd, QStringLiteral("yyyyMMdd"));
    if (!d.isValid())
        throw FieldError(item, ymd, QStringLiteral("날짜가 아닙니다."));
    return d.addDays(days).toString(QStringLiteral("yyyyMMdd"));
}

// Gives the two-byte judgement of a second round outside the transition package. Below 100 is
// "11", from 100 to below 126 is "22", and 126 itself is "33".
QString glucoseClass(const QString& bolvl2)
{
    if (bolvl2.isEmpty())
        return QStringLiteral("NN");
    const double g = claimNumber(QStringLiteral("공복혈당"), bolvl2);
    if (g < 100)
        return QStringLiteral("11");
    return g < 126 ? QStringLiteral("22") : QStringLiteral("33");
}

QString pressureClass(const QString& pulvl1, const QString& pulvl2)
{
    // Both values are needed: if either one is missing the judgement is "NN", however high the
    // other is.
    if (pulvl1.isEmpty() || pulvl2.isEmpty())
        return QStringLiteral("NN");
    // Half-open bands: "120 to 129" is 120 to below 130.
    auto band = [](double v, std::initializer_list<double> lower) {
        // Counts the lower bounds that the value reaches, from 0 to 5. The bounds must stand in
        // the same order of severity in both lists, because the two counts are compared.
        int c = 0;
        for (double l : lower)
            if (v >= l)
                ++c;
        return c;
    };
    const int s = band(claimNumber(QStringLiteral("수축기혈압"), pulvl1), {120, 130, 140, 160, 180});
    const int d = band(claimNumber(QStringLiteral("이완기혈압"), pulvl2), {80, 85, 90, 100, 110});
    // The worse of the two readings decides. 118 over 92 has the bands 0 and 3 and gives "22";
    // only band 5, from 180 or from 110, gives "33".
    const int c = std::max(s, d);
    if (c == 0)
        return QStringLiteral("11");
    return c == 5 ? QStringLiteral("33") : QStringLiteral("22");
}

// mid counts from 0, so this looks at characters 2 and 3, then at 4 and 5. A shorter code yields
// shorter pieces, which do not match.
bool isTransitionPackage(const QString& pkgcod)
{
    return pkgcod.mid(1, 2) == u"07" || pkgcod.mid(3, 2) == u"07";
}

QString cardNumber(const QString& insuno)
{
    return QString(insuno).remove(u'-');
}

// ---- record "1" -----------------------------------------------------------------

namespace {

const cp949::Layout& unitHeaderLayout()
{
    static const cp949::Layout layout = [] {
        std::vector<Field> f;
        auto n = [&](int pos, int width, const QString& key) {
            // Counts and amounts are marked Padded when missing, so a sum that the input does not
            // hold is no error. The key also serves as the label.
            f.push_back(Field::number(pos, width, key, key, Missing::Padded));
        };
        f.push_back(Field::fixed(1, "1"));
        f.push_back(Field::code(2, 4, "YEAR", QStringLiteral("사업연도"), Pad::Exact));
        f.push_back(Field::code(6, 8, "HOS", QStringLiteral("요양기관기호"), Pad::BlankLeft, Missing::Padded));
        f.push_back(Field::fixed(14, "01"));
        f.push_back(Field::code(16, 8, "URQNUM", QStringLiteral("청구단위번호"), Pad::Exact));
        f.push_back(Field::fixed(24, "T"));
        n(25, 4, "COUNT");
        n(29, 10, "AMOUNT");
        f.push_back(Field::code(39, 8, "REQDAT", QStringLiteral("청구일자"), Pad::Exact));
        f.push_back(Field::fixed(47, "2"));
        f.push_back(Field::blanks(48, 8));
        f.push_back(Field::code(56, 8, "CLOSING", QStringLiteral("예약마감일자"), Pad::Exact));
        n(64, 4, "CNT101");
        n(68, 10, "AMT101");
        n(78, 4, "CNT102");
        n(82, 9, "AMT102");
        n(91, 4, "CNT104");
        n(95, 9, "AMT104");
        f.push_back(Field::fixed(104, "0000000000000"));
        f.push_back(Field::fixed(117, "0000000000000"));
        // From here pos runs along by itself, 13 bytes for each pair of a 4-digit count and a
        // 9-digit amount. The lambda below advances it by reference, so the order of these calls
        // decides the positions.
        int pos = 130;
        auto pairs = [&](int from, int to) {
            for (int k = from; k <= to; ++k, pos += 13) {
                n(pos, 4, QStringLiteral("CNT%1").arg(k));
                n(pos + 4, 9, QStringLiteral("AMT%1").arg(k));
            }
        };
        // Eleven pairs bring pos from 130 to 273, where a fixed block of 13 zeros follows.
        pairs(105, 115);
        f.push_back(Field::fixed(pos, "0000000000000"));
        pos += 13;
        // Items 116 and 117 take 286 to 311, between two fixed zero blocks; each block is stepped
        // over by hand, because only pairs moves pos.
        pairs(116, 117);
        f.push_back(Field::fixed(pos, "0000000000000"));
        pos += 13;
        // Seven pairs end at byte 415, directly before CNT201. A pair added or removed above would
        // collide with the absolute positions that follow.
        pairs(118, 124);
        n(416, 4, "CNT201");
        n(420, 10, "AMT201");
        // Item 201 has a 10-digit amount and so does not fit the 13-byte step; pos is set again
        // behind it. Twelve pairs then run from 430 to 585.
        pos = 430;
        pairs(202, 213);
        f.push_back(Field::blanks(586, 314));
        f.push_back(Field::fixed(900, "E"));
        return cp949::Layout(std::move(f), 900);
    }();
    return layout;
}

}  // namespace

QString unitHeaderRecord(const UnitHeaderInput& in)
{
    // The sums come first, so the values set below replace an entry of the same key in the sums.
    QHash<QString, QString> v = in.sums;
    v.insert("YEAR", in.businessYear);
    v.insert("HOS", in.institution);
    v.insert("URQNUM", in.urqnum);
    v.insert("COUNT", in.count.trimmed());
    v.insert("AMOUNT", in.amount.trimmed());
    v.insert("REQDAT", in.claimDate);
    v.insert("CLOSING", in.closingDate);
    // Gives every keyed field of the layout an entry, an empty one where the sums have none, so
    // that write finds a value for each key.
    for (const Field& f : unitHeaderLayout().fields())
        if (!f.key.isEmpty() && !v.contains(f.key))
            v.insert(f.key, QString());
    // Trims the numbers only, in place; the dates, the year and the institution go to the layout
    // as they came.
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it.key().startsWith(u"CNT") || it.key().startsWith(u"AMT") || it.key() == u"COUNT" ||
            it.key() == u"AMOUNT")
            *it = it->trimmed();
    return unitHeaderLayout().write(v);
}

// ---- record "2" -----------------------------------------------------------------

namespace {

const cp949::Layout& firstRoundLayout()
{
    static const cp949::Layout layout = [] {
        std::vector<Field> f;
        headFields(f, "2");
        auto num = [&](int pos, int width, const QString& key, const QString& label) {
            f.push_back(Field::number(pos, width, key, label));
        };
        auto code = [&](int pos, int width, const QString& key, const QString& label) {
            f.push_back(Field::code(pos, width, key, label, Pad::Exact));
        };
        num(30, 3, "HEIGHT", QStringLiteral("신장"));
        num(33, 3, "WEIGHT", QStringLiteral("체중"));
        num(36, 2, "EYE1", QStringLiteral("시력(좌)"));
        num(38, 2, "EYE2", QStringLiteral("시력(우)"));
        code(40, 1, "HEA1", QStringLiteral("청력(좌)"));
        code(41, 1, "HEA2", QStringLiteral("청력(우)"));
        num(42, 3, "WAIST", QStringLiteral("허리둘레"));
        // The value arrives without its point, so it is a code padded on the right and not a
        // number.
        f.push_back(Field::code(45, 3, "BMI", QStringLiteral("체질량지수"), Pad::ZeroRight));
        num(48, 3, "PULVL1", QStringLiteral("수축기혈압"));
        num(51, 3, "PULVL2", QStringLiteral("이완기혈압"));
        code(54, 1, "URINE", QStringLiteral("요단백"));
        num(55, 3, "BOLVL1", QStringLiteral("혈색소"));
        num(58, 3, "BOLVL2", QStringLiteral("공복혈당"));
        num(61, 4, "COLVL1", QStringLiteral("총콜레스테롤"));
        num(65, 4, "COLVL2", QStringLiteral("중성지방"));
        num(69, 4, "COLVL3", QStringLiteral("HDL콜레스테롤"));
        num(73, 4, "COLVL4", QStringLiteral("LDL콜레스테롤"));
        num(77, 3, "CREVAL", QStringLiteral("혈청크레아티닌"));
        f.push_back(cutCode(80, 4, "GOTVAL", QStringLiteral("AST")));
        f.push_back(cutCode(84, 4, "GPTVAL", QStringLiteral("ALT")));
        f.push_back(cutCode(88, 3, "GTPVAL", QStringLiteral("감마지티피")));
        f.push_back(Field::fixed(91, "2"));
        code(92, 1, "ANTIGEN", QStringLiteral("B형간염 항원"));
        f.push_back(Field::fixed(93, "2N"));
        num(95, 6, "ANTIBODY", QStringLiteral("B형간염 항체"));
        code(101, 1, "HEPCLASS", QStringLiteral("B형간염"));
        num(102, 2, "LEGVAL", QStringLiteral("하지기능"));
        f.push_back(Field::fixed(104, "22"));
        num(106, 2, "BALVAL", QStringLiteral("평형성"));
        code(108, 1, "XRA", QStringLiteral("흉부방사선 구분"));
        num(109, 2, "XRAY", QStringLiteral("흉부방사선"));
        f.push_back(Field::fixed(111, "1"));
        f.push_back(Field::blanks(112, 8));
        // Twelve one-byte codes, bytes 120 to 131, share one label, so an error in one of them
        // does not say which it was.
        for (auto [pos, key] : std::initializer_list<std::pair<int, const char*>>{
                 {120, "BON"}, {121, "BONE"}, {122, "Q011"}, {123, "Q012"}, {124, "Q041"}, {125, "DRINK"},
                 {126, "ACT"}, {127, "BMILOW"}, {128, "OY071"}, {129, "OY081"}, {130, "AGEANS"}, {131, "AGECNT"}})
            code(pos, 1, key, QStringLiteral("판정 구분"));
        code(132, 7, "JUGTYPES", QStringLiteral("판정구분"));
        code(139, 9, "BFLAGS", QStringLiteral("판정 유소견"));
        code(148, 1, "ETC", QStringLiteral("기타 유소견"));
        code(149, 8, "R1FLAGS", QStringLiteral("질환의심"));
        code(157, 2, "R2FLAGS", QStringLiteral("유질환"));
        code(159, 4, "Q012BYTES", QStringLiteral("약물치료"));
        f.push_back(blanksIfMissing(Field::code(163, 3, "D2", QStringLiteral("직업병 질병코드"))));
        f.push_back(blanksIfMissing(Field::code(166, 9, "D1", QStringLiteral("일반질병 질병코드"))));
        code(175, 1, "HAZARD", QStringLiteral("유해인자"));
        f.push_back(Field::text(176, 600, "NAMES", QStringLiteral("판정명")));
        code(776, 8, "ORDDAT", QStringLiteral("검진일자"));
        code(784, 8, "JUGDAT", QStringLiteral("판정일자"));
        code(792, 2, "EXMTYP", QStringLiteral("검진형태"));
        code(794, 8, "NOTICE", QStringLiteral("통보일자"));
        f.push_back(blanksIfMissing(Field::code(802, 10, "LICENO", QStringLiteral("면허번호"))));
        f.push_back(Field::text(812, 12, "USERNM", QStringLiteral("판정의사")));
        f.push_back(blanksIfMissing(Field::code(824, 13, "DOCRES", QStringLiteral("판정의사 주민등록번호"))));
        f.push_back(Field::fixed(837, "1"));
        // The examination date stands twice in the record, here and at 776. Both fields have the
        // same key, so one inserted value fills both.
        code(838, 8, "ORDDAT", QStringLiteral("검진일자"));
        f.push_back(Field::blanks(846, 54));
        f.push_back(Field::fixed(900, "E"));
        return cp949::Layout(std::move(f), 900);
    }();
    return layout;
}

// Joins one flag per key, and the order of the keys is the byte order in the record. A missing or
// blank flag counts as "0", which keeps the length equal to the number of keys.
QString flagsOf(const QHash<QString, QString>& flags, std::initializer_list<const char*> keys)
{
    QString out;
    for (const char* k : keys) {
        const QString v = flags.value(QLatin1String(k)).trimmed();
        out += v.isEmpty() ? QStringLiteral("0") : v;
    }
    return out;
}

QString flagFrom(const QString& v, const QString& fallback)
{
    return v.isEmpty() ? fallback : v;
}

}  // namespace

QString firstRoundRecord(const FirstRoundInput& in)
{
    // Results are trimmed here, so a result of blanks counts as missing in all the tests below.
    // The answers, read by the lambda a, are not trimmed.
    auto r = [&](const char* key) { return in.results.value(QLatin1String(key)).trimmed(); };
    QHash<QString, QString> v;
    headValues(v, in.head);
    v.insert("HEIGHT", r("HEIGHT"));
    v.insert("WEIGHT", r("WEIGHT"));
    v.insert("EYE1", eyesight(r("EYEVL1"), r("EYEVL3")));
    v.insert("EYE2", eyesight(r("EYEVL2"), r("EYEVL4")));
    v.insert("HEA1", hearingCode(QStringLiteral("청력(좌)"), r("HEAVL1")));
    v.insert("HEA2", hearingCode(QStringLiteral("청력(우)"), r("HEAVL2")));
    v.insert("WAIST", integerPart(QStringLiteral("허리둘레"), r("WAIVAL")));
    const QString bmi = r("BMIVAL");
    // Called only for its check; the number itself is not used. It must come before the point is
    // removed, since text with a stray point could pass for a number afterwards.
    if (!bmi.isEmpty())
        claimNumber(QStringLiteral("체질량지수"), bmi);
    v.insert("BMI", QString(bmi).remove(u'.'));
    v.insert("PULVL1", r("PULVL1"));
    v.insert("PULVL2", r("PULVL2"));
    v.insert("URINE", urineCode(r("URNVL2")));
    v.insert("BOLVL1", oneDecimal(r("BOLVL1")));
    QString glucose = r("BOLVL2");
    // A glucose below 61 is written as 61: "55" becomes "61", while "98" goes out as stored.
    if (!glucose.isEmpty() && claimNumber(QStringLiteral("공복혈당"), glucose) < 61)
        glucose = QStringLiteral("61");
    v.insert("BOLVL2", glucose);
    // Cholesterol: limits first, then the integer part.
    auto limited = [](const QString& item, const QString& s, double low, double high) -> QString {
        if (s.isEmpty())
            return {};
        // Limiting comes before cutting: a total cholesterol of "95.5" is raised to 101, and
        // triglycerides of "1200.4" are lowered to 999. In the other cases only the decimals go,
        // "187.6" giving "187".
        double d = claimNumber(item, s);
        d = std::clamp(d, low, high);
        return QString::number(qint64(std::trunc(d)));
    };
    // Bounds wide enough to switch off one side of the limit, so that one lambda serves all four
    // values.
    const double none = -1e300, all = 1e300;
    v.insert("COLVL1", limited(QStringLiteral("총콜레스테롤"), r("COLVL1"), 101, all));
    const QString tg = limited(QStringLiteral("중성지방"), r("COLVL2"), none, 999);
    v.insert("COLVL2", tg);
    v.insert("COLVL3", limited(QStringLiteral("HDL콜레스테롤"), r("COLVL3"), none, all));
    // With triglycerides missing or at 400 and above, LDL is written as "0000" and the stored LDL
    // is not even read. The earlier limit of 999 does not disturb this test, as it lies above 400.
    if (tg.isEmpty() || tg.toLongLong() >= 400)
        v.insert("COLVL4", QStringLiteral("0000"));
    else
        v.insert("COLVL4", limited(QStringLiteral("LDL콜레스테롤"), r("COLVL4"), none, all));
    v.insert("CREVAL", oneDecimal(r("CREVAL")));
    v.insert("GOTVAL", r("GOTVAL"));
    v.insert("GPTVAL", r("GPTVAL"));
    v.insert("GTPVAL", r("GTPVAL"));
    // The first pair of hepatitis fields goes before the second, for antigen and antibody each on
    // its own, so the two may come from different pairs.
    const QString antigen = antigenCode(r("HEPVL1").isEmpty() ? r("HEPVL3") : r("HEPVL1"));
    const QString antibodyText = r("HEPVL2").isEmpty() ? r("HEPVL4") : r("HEPVL2");
    const QString antibody = antibodyCode(antibodyText);
    v.insert("ANTIGEN", antigen);
    // Takes the text as stored, not the code. A stored "0" gives the code "1" above and the value
    // "0.1" here.
    v.insert("ANTIBODY", antibodyValue(antibodyText));
    v.insert("HEPCLASS", hepatitisClass(antigen, antibody));
    v.insert("LEGVAL", r("LEGVAL"));
    v.insert("BALVAL", r("BALVAL"));
    v.insert("XRA", flagFrom(in.xrayCode.trimmed(), QStringLiteral("2")));
    // No X-ray result gives "11" and a result without a finding "01"; with a finding the first two
    // bytes of its text are written.
    if (r("XRAVAL").isEmpty())
        v.insert("XRAY", QStringLiteral("11"));
    else
        v.insert("XRAY", in.xrayFinding ? cp949::leftBytes(in.xrayFindingText, 2) : QStringLiteral("01"));
    v.insert("BON", flagFrom(in.boneCode.trimmed(), QStringLiteral("1")));
    v.insert("BONE", boneClass(r("BONVL1")));
    auto a = [&](const char* key) { return in.answers.value(QLatin1String(key)); };
    // Padding to seven zeros makes an empty or short answer read as "no" at the missing places.
    // Q012BYTES below also relies on the bytes being there.
    const QString q011 = cp949::padRight(a("QUE011"), 7, u'0'), q012 = cp949::padRight(a("QUE012"), 7, u'0');
    // "1" needs both a questionnaire and seven zeros. Without a questionnaire the padded answer
    // would be all zeros too, so the flag in.questionnaire must be tested as well.
    v.insert("Q011", in.questionnaire && q011 == u"0000000" ? QStringLiteral("1") : QStringLiteral("2"));
    v.insert("Q012", in.questionnaire && q012 == u"0000000" ? QStringLiteral("1") : QStringLiteral("2"));
    const QString q041 = a("QUE041");
    // An answer below 2 gives "1". A missing answer falls to "2" and is not read as a number,
    // which would refuse the record.
    v.insert("Q041", !q041.isEmpty() && claimNumber(QStringLiteral("흡연"), q041) < 2 ? QStringLiteral("1")
                                                                                      : QStringLiteral("2"));
    v.insert("DRINK", drinkingCode(in.sex, in.age, a("QUE051"), a("QUE052")));
    v.insert("ACT", activityCode(a("QUE061")));
    v.insert("BMILOW", bmi.isEmpty() || claimNumber(QStringLiteral("체질량지수"), bmi) < 18.5 ? QStringLiteral("1")
                                                                                              : QStringLiteral("2"));
    // The mark decides first: without one the code is "1", whatever the text says. With a mark,
    // only the two normal phrases give "1", and an empty text gives "2".
    auto medical = [&](const char* mark, const QString& text) {
        if (r(mark).isEmpty())
            return QStringLiteral("1");
        return text.trimmed() == u"정상" || text.trimmed() == u"특이소견없음" ? QStringLiteral("1")
                                                                              : QStringLiteral("2");
    };
    v.insert("OY071", medical("MEDVL3", in.oy071Text));
    v.insert("OY081", medical("MEDVL4", in.oy081Text));
    v.insert("AGEANS", ageAnswer(in.age, a("QUE081"), a("QUE093")));
    v.insert("AGECNT", ageCount(in.age, a("QUE071")));
    v.insert("JUGTYPES", judgementTypeFlags(in.judgeTypes, in.instp1));
    // Reads the flags as entered. The relation codes are applied only further down, to a copy, and
    // so do not show in this block.
    v.insert("BFLAGS", flagsOf(in.flags, {"BMIVAL", "PULVAL", "COLVAL", "HEPVAL", "BSTVAL", "URNVAL", "HEMVAL",
                                          "BONVAL", "ETCVAL"}));
    // The first of the four fields that is neither blank nor "0" wins, in the order listed; "5"
    // stands when none is set.
    QString etc = QStringLiteral("5");
    for (const char* k : {"ETCVL1", "ETCVL2", "ETCVL3", "ETCVL4"}) {
        const QString e = in.flags.value(QLatin1String(k)).trimmed();
        if (!e.isEmpty() && e != u"0") {
            etc = e;
            break;
        }
    }
    v.insert("ETC", etc);
    // A copy, because the input is const. Only the flags for R1FLAGS and R2FLAGS are read from it.
    QHash<QString, QString> flags = in.flags;
    raiseRelationFlags(flags, in.relationCodes);
    v.insert("R1FLAGS", flagsOf(flags, {"TBAVR1", "XRAVR1", "COLVR1", "HEPVR1", "URNVR1", "HEMVR1", "BONVR1",
                                        "ETCVR1"}));
    v.insert("R2FLAGS", flagsOf(flags, {"PULVR2", "BSTVR2"}));
    if (in.questionnaire)
        v.insert("Q012BYTES", twoAsZero(byteAt(q012, 3) + byteAt(q012, 4) + byteAt(q012, 5) + byteAt(q012, 7)));
    else
        v.insert("Q012BYTES", QStringLiteral("NNNN"));
    v.insert("D2", in.d2Codes.join(QString()));
    v.insert("D1", in.d1Codes.join(QString()));
    v.insert("HAZARD", flagFrom(in.hazardDigit, QStringLiteral("N")));
    QStringList names;
    // Blanks go first, so the phrase to be removed is also found when it was written with spaces
    // inside.
    for (const QString& n : in.judgementNames)
        names << QString(n).remove(u' ').remove(QStringLiteral("생활습관검사"));
    v.insert("NAMES", names.isEmpty() ? QStringLiteral("정상") : names.join(u'/'));
    v.insert("ORDDAT", in.orddat);
    // Without a judgement date the examination date plus 7 days stands in, and the notice follows
    // 7 days after that. An examination on 20250310 gives 20250317 and 20250324. Both dates are
    // computed from jugdat, not from the input, so the fallback carries through.
    const QString jugdat = in.jugdat.isEmpty() ? daysAfter(QStringLiteral("검진일자"), in.orddat, 7) : in.jugdat;
    v.insert("JUGDAT", jugdat);
    const QString t = in.exmtyp == u"A" ? QStringLiteral("2") : QStringLiteral("1");
    // The field has two bytes, and both carry the same digit: "22" for type "A", "11" for the
    // others.
    v.insert("EXMTYP", t + t);
    v.insert("NOTICE", daysAfter(QStringLiteral("판정일자"), jugdat, 7));
    v.insert("LICENO", in.liceno);
    v.insert("USERNM", in.usernm);
    v.insert("DOCRES", in.doctorResno);
    return firstRoundLayout().write(v);
}

// ---- record "3" -----------------------------------------------------------------

namespace {

const cp949::Layout& secondRoundLayout()
{
    static const cp949::Layout layout = [] {
        std::vector<Field> f;
        headFields(f, "3");
        auto code = [&](int pos, int width, const QString& key, const QString& label) {
            f.push_back(Field::code(pos, width, key, label, Pad::Exact));
        };
        // transitionBlock has to deliver exactly these 39 bytes; it joins its parts without
        // checking the total.
        code(30, 39, "BLOCK", QStringLiteral("생애전환 문진"));
        f.push_back(Field::fixed(69, "1"));
        f.push_back(Field::number(70, 3, "BOLVL2", QStringLiteral("공복혈당")));
        code(73, 2, "GLUCOSE", QStringLiteral("공복혈당 판정"));
        f.push_back(Field::number(75, 3, "PULVL1", QStringLiteral("수축기혈압")));
        f.push_back(Field::number(78, 3, "PULVL2", QStringLiteral("이완기혈압")));
        code(81, 2, "PRESSURE", QStringLiteral("혈압 판정"));
        code(83, 3, "SCORES", QStringLiteral("생애전환 점수"));
        f.push_back(Field::text(86, 300, "JUGTXT", QStringLiteral("생애전환 판정")));
        f.push_back(Field::text(386, 200, "NAMES", QStringLiteral("판정명")));
        code(586, 8, "ORDDAT", QStringLiteral("검진일자"));
        code(594, 8, "JUGDAT", QStringLiteral("판정일자"));
        f.push_back(Field::fixed(602, "2"));
        code(603, 1, "EXMTYP", QStringLiteral("검진형태"));
        code(604, 8, "NOTICE", QStringLiteral("통보일자"));
        f.push_back(blanksIfMissing(Field::code(612, 10, "LICENO", QStringLiteral("면허번호"))));
        f.push_back(Field::text(622, 12, "USERNM", QStringLiteral("판정의사")));
        f.push_back(blanksIfMissing(Field::code(634, 13, "DOCRES", QStringLiteral("판정의사 주민등록번호"))));
        f.push_back(Field::blanks(647, 253));
        f.push_back(Field::fixed(900, "E"));
        return cp949::Layout(std::move(f), 900);
    }();
    return layout;
}

QString yesByte(const QString& s, int k)
{
    return byteAt(s, k) == u"Y" ? QStringLiteral("1") : QStringLiteral("0");
}

// "3", "2" or "1" by the highest of the three bytes that is "Y"; "N" when none.
QString highestYes(const QString& s)
{
    // Runs from the highest byte down, so "YNY" gives "3" and not "1".
    for (int k = 3; k >= 1; --k)
        if (byteAt(s, k) == u"Y")
            return QString::number(k);
    return QStringLiteral("N");
}

// A score takes three bytes: "12" gives "012" and a missing score "NNN". A score of "0" is raised
// to 1 and written as "001".
QString scoreField(const QHash<QString, QString>& scores, const QString& type)
{
    const QString s = scores.value(type).trimmed();
    if (s.isEmpty())
        return QStringLiteral("NNN");
    return cp949::padLeft(s == u"0" ? QStringLiteral("1") : s, 3, u'0');
}

QString orN(const QString& s)
{
    return s.isEmpty() ? QStringLiteral("N") : s;
}

// Compares as text, not as a number: empty, "0" and texts that sort before it become "N", while
// "2" is passed on unchanged.
QString aboveZero(const QString& s)
{
    return !s.isEmpty() && s > u"0" ? s : QStringLiteral("N");
}

// Joins the answers and scores of the transition package into one text of 39 bytes: 2 + 3 for type
// "1", 2 + 3 for "2", 4 + 3 for "3", 10 + 3 for "4" and 9 for "5". A type that is not present is
// filled with as many "N" as its answers take, so that the later parts keep their places.
QString transitionBlock(const SecondRoundInput& in)
{
    QString b;
    auto row = [&](const char* t) { return in.ans.value(QLatin1String(t)); };
    // Answer type "1".
    if (const TransitionAnswer a = row("1"); !a.present) {
        b += "NN";
    } else {
        // Going through a number drops leading zeros, so "05" is written as "5" and takes one
        // byte.
        b += !a.ans120.isEmpty() && a.ans120 > u"0"
                 ? QString::number(qint64(claimNumber(QStringLiteral("생애전환 문진"), a.ans120)))
                 : QStringLiteral("N");
        // The bytes are tested from the most severe down: "YNYNN" has bytes 1 and 3 set and gives
        // "2".
        if (byteAt(a.ans130, 4) == u"Y" || byteAt(a.ans130, 5) == u"Y")
            b += u'3';
        else if (byteAt(a.ans130, 3) == u"Y" || byteAt(a.ans130, 2) == u"Y")
            b += u'2';
        else
            b += byteAt(a.ans130, 1) == u"Y" ? u'1' : u'N';
    }
    b += scoreField(in.scores, "1");
    if (const TransitionAnswer a = row("2"); !a.present) {
        b += "NN";
    } else {
        b += a.ans110.isEmpty() ? QStringLiteral("N")
             : a.ans110 == u"1" ? QStringLiteral("1")
             : a.ans110 == u"3" ? QStringLiteral("2")
                                : QStringLiteral("3");
        // The first source that holds an answer decides, and free text goes before both answer
        // fields. "NN" and "NNNNN" are the texts of fields with nothing chosen.
        b += !a.freeText.isEmpty()   ? u'3'
             : a.ans125 != u"NN"     ? u'2'
             : a.ans120 != u"NNNNN" ? u'1'
                                     : u'N';
    }
    b += scoreField(in.scores, "2");
    if (const TransitionAnswer a = row("3"); !a.present) {
        b += "NNNN";
    } else {
        b += orN(a.ans110);
        QString pick = QStringLiteral("N");
        if (!a.freeText.isEmpty()) {
            pick = QStringLiteral("8");
        } else {
            // Eleven choices are reduced to seven codes, one entry per byte of ans120. Only the
            // first "Y" counts: "NNNYNNNNNYN" stops at byte 4 and gives "2".
            static const char* codes[11] = {"1", "1", "3", "2", "2", "4", "4", "4", "5", "6", "7"};
            for (int k = 1; k <= 11; ++k)
                if (byteAt(a.ans120, k) == u"Y") {
                    pick = QLatin1String(codes[k - 1]);
                    break;
                }
        }
        b += pick + aboveZero(a.ans121) + aboveZero(a.ans122);
    }
    b += scoreField(in.scores, "3");
    if (const TransitionAnswer a = row("4"); !a.present) {
        b += QString(10, u'N');
    } else {
        b += orN(a.ans110) + yesByte(a.ans120, 1) + yesByte(a.ans120, 2);
        // Bytes 3 and 4, and then 5 and 6, are folded into one flag each, set as soon as the pair
        // is not "NN". Ten bytes of answers thus give eight flags, which with ans110 and the
        // free-text flag fill the ten places.
        b += cp949::midBytes(a.ans120, 3, 2) != u"NN" ? u'1' : u'0';
        b += cp949::midBytes(a.ans120, 5, 2) != u"NN" ? u'1' : u'0';
        for (int k = 7; k <= 10; ++k)
            b += yesByte(a.ans120, k);
        b += a.freeText.isEmpty() ? u'0' : u'1';
    }
    // The score that goes with answer type "4" is kept under the key "9". The scores "6", "7" and
    // "8" are not part of this block; secondRoundRecord writes them as classes.
    b += scoreField(in.scores, "9");
    if (const TransitionAnswer a = row("5"); !a.present) {
        b += QString(9, u'N');
    } else {
        b += orN(a.ans110) + orN(a.ans120);
        // The order of the record differs from that of the answer: byte 5 comes before bytes 3 and
        // 6. Byte 9 follows only after the free-text flag.
        for (int k : {1, 2, 5, 3, 6})
            b += yesByte(a.ans150, k);
        b += a.freeText.isEmpty() ? u'0' : u'1';
        b += yesByte(a.ans150, 9);
    }
    return b;
}

// The limits must rise, and each belongs to its class. With {20, 24} a score of 20 gives "1", 24
// gives "2" and 25 gives "3"; with {5} only "1" and "2" are possible.
QString scoreClass(const QHash<QString, QString>& scores, const QString& type, std::initializer_list<double> upper)
{
    const QString s = scores.value(type).trimmed();
    if (s.isEmpty())
        return QStringLiteral("N");
    const double d = claimNumber(QStringLiteral("생애전환 점수"), s);
    int c = 1;
    for (double u : upper) {
        if (d <= u)
            return QString::number(c);
        ++c;
    }
    return QString::number(c);
}

}  // namespace

QString secondRoundRecord(const SecondRoundInput& in)
{
    QHash<QString, QString> v;
    headValues(v, in.head);
    v.insert("BOLVL2", in.bolvl2.trimmed());
    v.insert("PULVL1", in.pulvl1.trimmed());
    v.insert("PULVL2", in.pulvl2.trimmed());
    // Both branches must set the same five keys in the same widths. In the transition package the
    // judgements come from answer type "6"; otherwise they are worked out from the measured
    // values.
    if (in.transition) {
        v.insert("BLOCK", transitionBlock(in));
        const TransitionAnswer six = in.ans.value("6");
        v.insert("GLUCOSE", six.present ? orN(six.ans110) + highestYes(six.ans120) : QStringLiteral("NN"));
        v.insert("PRESSURE", six.present ? orN(six.ans121) + highestYes(six.ans122) : QStringLiteral("NN"));
        v.insert("SCORES", scoreClass(in.scores, "6", {20, 24}) + scoreClass(in.scores, "7", {9, 11}) +
                               scoreClass(in.scores, "8", {5}));
        v.insert("JUGTXT", in.judgementText);
    } else {
        // One "N" and 38 blanks fill the 39 bytes of the block; SCORES below is filled the same
        // way, with 3 bytes.
        v.insert("BLOCK", QStringLiteral("N") + QString(38, u' '));
        v.insert("GLUCOSE", glucoseClass(in.bolvl2.trimmed()));
        v.insert("PRESSURE", pressureClass(in.pulvl1.trimmed(), in.pulvl2.trimmed()));
        v.insert("SCORES", QStringLiteral("N  "));
        v.insert("JUGTXT", QString());
    }
    QStringList names = in.judgementNames;
    // The transition judgement goes behind the other names, and only when the package is a
    // transition one and the judgement is marked as made.
    if (in.transition && in.transitionJudgement)
        names << in.transitionName;
    v.insert("NAMES", names.join(u'/'));
    v.insert("ORDDAT", in.orddat);
    // The second round allows 14 days where the first allows 7. An examination on 20250310 without
    // a judgement date gives 20250324, and the notice date becomes 20250331.
    const QString jugdat = in.jugdat.isEmpty() ? daysAfter(QStringLiteral("검진일자"), in.orddat, 14) : in.jugdat;
    v.insert("JUGDAT", jugdat);
    v.insert("EXMTYP", in.exmtyp == u"A" ? QStringLiteral("2") : QStringLiteral("1"));
    v.insert("NOTICE", daysAfter(QStringLiteral("판정일자"), jugdat, 7));
    v.insert("LICENO", in.liceno);
    v.insert("USERNM", in.usernm);
    v.insert("DOCRES", in.doctorResno);
    return secondRoundLayout().write(v);
}

// ---- record "4" -----------------------------------------------------------------

namespace {

const cp949::Layout& questionnaireLayout()
{
    static const cp949::Layout layout = [] {
        std::vector<Field> f;
        headFields(f, "4");
        auto code = [&](int pos, int width, const QString& key, const QString& label) {
            f.push_back(Field::code(pos, width, key, label, Pad::Exact));
        };
        code(30, 12, "TELNO1", QStringLiteral("전화번호"));
        code(42, 12, "TELNO2", QStringLiteral("휴대전화"));
        f.push_back(Field::text(54, 40, "EMAIL", QStringLiteral("전자우편")));
        f.push_back(Field::fixed(94, "1"));
        code(95, 7, "Q011", QStringLiteral("과거병력"));
        code(102, 7, "Q012", QStringLiteral("약물치료"));
        code(109, 5, "QUE021", QStringLiteral("가족력"));
        code(114, 1, "QUE031", QStringLiteral("B형간염"));
        code(115, 11, "SMOKE", QStringLiteral("흡연"));
        code(126, 1, "QUE051", QStringLiteral("음주 횟수"));
        f.push_back(Field::number(127, 3, "QUE052", QStringLiteral("음주량")));
        code(130, 3, "QUE061", QStringLiteral("신체활동"));
        code(133, 5, "QUE071", QStringLiteral("노인기능"));
        code(138, 4, "QUE081", QStringLiteral("인지기능"));
        code(142, 12, "QUE09X", QStringLiteral("노인 문진"));
        f.push_back(Field::blanks(154, 746));
        f.push_back(Field::fixed(900, "E"));
        return cp949::Layout(std::move(f), 900);
    }();
    return layout;
}

}  // namespace

QString questionnaireRecord(const QuestionnaireInput& in)
{
    auto a = [&](const char* key) { return in.answers.value(QLatin1String(key)); };
    QHash<QString, QString> v;
    headValues(v, in.head);
    v.insert("TELNO1", phoneField(in.telno1));
    v.insert("TELNO2", phoneField(in.telno2));
    v.insert("EMAIL", in.email);
    for (const char* key : {"QUE011", "QUE012"}) {
        const QString q = cp949::padRight(a(key), 7, u'0');
        // key + 4 skips "QUE0", so "QUE011" is stored under "Q011". Bytes 6 and 7 change places:
        // "1200021" is put together as "1200012" and then, with 2 as 0, becomes "1000010".
        v.insert(QStringLiteral("Q0") + QLatin1String(key + 4),
                 twoAsZero(cp949::leftBytes(q, 5) + byteAt(q, 7) + byteAt(q, 6)));
    }
    v.insert("QUE021", twoAsZero(a("QUE021")));
    v.insert("QUE031", a("QUE031"));
    const QString q041 = a("QUE041");
    // The codes "2" and "3" are swapped between answer and record, and all branches must give 11
    // bytes. The answer "3" with QUE042 "5" and QUE043 "10" gives "205010NNNNN"; the answer "2"
    // fills the last five places instead. Other answers, none included, give "1" and ten "N".
    if (q041 == u"3")
        v.insert("SMOKE", QStringLiteral("2") + cp949::padLeft(a("QUE042"), 2, u'0') +
                              cp949::padLeft(a("QUE043"), 3, u'0') + QStringLiteral("NNNNN"));
    else if (q041 == u"2")
        v.insert("SMOKE", QStringLiteral("3NNNNN") + cp949::padLeft(a("QUE044"), 2, u'0') +
                              cp949::padLeft(a("QUE045"), 3, u'0'));
    else
        v.insert("SMOKE", QStringLiteral("1") + QString(10, u'N'));
    v.insert("QUE051", a("QUE051"));
    v.insert("QUE052", a("QUE052"));
    v.insert("QUE061", a("QUE061"));
    const bool elder = in.age == 66 || in.age == 70 || in.age == 74;
    // An unanswered "0" is written as "1" for the three ages; for other ages a stored answer is
    // ignored and "N" is written.
    v.insert("QUE071", elder ? QString(a("QUE071")).replace(u'0', u'1') : QStringLiteral("NNNNN"));
    v.insert("QUE081", in.age == 40 ? QString(a("QUE081")).replace(u'0', u'1') : QStringLiteral("NNNN"));
    // Only at 66 are the five answers sent, joined in order, and together they have to fill the 12
    // bytes. Here "0" becomes "2", not "1" as in the two fields above.
    if (in.age == 66)
        v.insert("QUE09X", QString(a("QUE091") + a("QUE092") + a("QUE093") + a("QUE094") + a("QUE095"))
                               .replace(u'0', u'2'));
    else
        v.insert("QUE09X", QString(12, u'N'));
    return questionnaireLayout().write(v);
}

}  // namespace insclaim
