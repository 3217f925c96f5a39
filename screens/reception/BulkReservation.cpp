/*
 * Turns a comma-separated employee file into reserved examination visits, and cancels or amends
 * visits already stored. Lines are split into fields, brought into one shape by
 * NormalizeEmployeeRow, then sorted by CheckRows into new, doubtful, repeated, reserved, received
 * and refused rows. ReserveEmployee books one row in its own transaction and looks at the database
 * again, since another workstation may have acted after the check. Check and booking must pick
 * contract packages alike, so both go through PackageSelector and upper-case the factor codes.
 * Fields are addressed by position from 0 throughout.
 */
#include "screens/reception/BulkReservation.h"

#include "app/common/ConversionError.h"
#include "app/common/ExamineeNumber.h"
#include "app/common/Utilities.h"
#include "app/shell/TQVDATMOD.h"
#include "platform/core/FileRead.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"
#include "platform/text/OutsideText.h"
#include "records/clinical/RIMPOL01T.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/RIMPOL07T.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/master/Counters.h"
#include "records/master/RIMCUSTAT.h"
#include "records/master/RIMPAKCMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/reception/ChargeSplit.h"
#include "screens/reception/VisitPackages.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace bulk {

namespace {

// Runs on fields that are already split, so a comma put back here cannot break a field in two.
QString imd002Comma(const QString& s) { return ReplaceAll(s, QStringLiteral("///"), QStringLiteral(",")); }

// Treats `chars` as a set: each of its characters is removed wherever it stands, not the text as a
// whole.
QString imd002Without(QString s, const QString& chars)
{
    for (const QChar c : chars)
        s.remove(c);
    return s;
}

}  // namespace

// ---- The files ----

namespace {

// One line of a file as read: its fields, whether it ends with a "," (the text
// after its last "," empty and not quoted), and where a quote not closed opened.
struct Imd002Line {
    QStringList fields;
    bool endsWithComma = false;
    int unclosedAt = 0;  // the file line of a quote never closed (0: none)
};

// Reads the line that starts at `at` of `text` (line breaks "\n"), moving `at`
// past it and `line` past the line breaks its quotes hold. A quote not closed
// runs to the end of the text.
Imd002Line imd002ReadLine(const QString& text, qsizetype& at, int& line)
{
    Imd002Line out;
    const qsizetype n = text.size();
    // Declared outside the loop because the tests after it ask whether the last field read was
    // quoted.
    bool quoted = false;
    for (;;) {
        QString value;
        qsizetype p = at;
        // `p` only looks ahead for an opening quote; `at` stays put, so an unquoted field is still
        // taken from its first character and trimmed later.
        while (p < n && (text[p] == u' ' || text[p] == u'\t'))
            ++p;
        quoted = p < n && text[p] == u'"';
        if (quoted) {
            // Kept before the quoted text is counted, so that a quote never closed is reported at
            // the line where it opened and not at the end of the file.
            const int opened = line;
            at = p + 1;
            for (;;) {
                const qsizetype q = text.indexOf(u'"', at);
                QString part = text.mid(at, q < 0 ? n - at : q - at);
                // The breaks are counted before the next line replaces them in `part` itself; the
                // other way round the count would be 0 and later line numbers would be too low.
                line += int(part.count(u'\n'));
                value += part.replace(u'\n', u' ');
                if (q < 0) {
                    out.unclosedAt = opened;
                    at = n;
                    break;
                }
                at = q + 1;
                // A doubled quote stands for one quote inside the field: "a ""b""" is gathered as
                // `a `, a quote, `b`, a quote and an empty rest, giving a "b". A single quote ends
                // the quoted part.
                if (at < n && text[at] == u'"') {
                    value += u'"';
                    ++at;
                    continue;
                }
                break;
            }
        }
        // The text up to the next separator (after a closing quote, whatever stands there).
        qsizetype end = at;
        while (end < n && text[end] != u',' && text[end] != u'\n')
            ++end;
        // Appended rather than assigned, so that "ab"c reads as abc. For an unquoted field `value`
        // is still empty here and this is the whole field.
        value += QStringView(text).mid(at, end - at);
        // Quoted fields are trimmed too, so spaces just inside the quotes do not survive.
        out.fields << value.trimmed();
        at = end;
        // Going round again after a comma means that a comma at the end of the line yields one
        // more, empty field: `a,b,` gives a, b and an empty text.
        if (at < n && text[at] == u',') {
            ++at;
            continue;
        }
        if (at < n) {  // the line break
            ++at;
            ++line;
        }
        break;
    }
    // A line holding nothing but "" is not blank: it keeps its single empty field because that was
    // quoted.
    if (out.fields.size() == 1 && !quoted && out.fields[0].isEmpty())
        out.fields.clear();  // a blank line
    out.endsWithComma = out.fields.size() > 1 && !quoted && out.fields.last().isEmpty();
    return out;
}

// The line's fields: the empty text after a last "," is no field of a line
// whose fields are each ended by ",", but is the last field of a spreadsheet's
// line that holds `fields` fields, its last one empty.
QStringList imd002Fields(Imd002Line l, int fields)
{
    // With `fields` 3, `a,b,c,` is read as four fields and loses the empty last one, while `a,b,`
    // is read as exactly three and keeps it. Without the size test the second line would come out
    // one field short.
    if (l.endsWithComma && l.fields.size() != fields)
        l.fields.removeLast();
    return l.fields;
}

}  // namespace

// Applies the file's own splitting rules to a single line, so that both ways of reading give the
// same fields. The position and line counter are needed by the reader but not by the caller.
QStringList SplitFileLine(const QString& line, int fields)
{
    qsizetype at = 0;
    int n = 1;
    return imd002Fields(imd002ReadLine(line, at, n), fields);
}

FileLines ReadFieldFile(const QString& path, int fields)
{
    QFile f(path);
    return ReadFieldFile(f, fields);
}

// The result is all or nothing: `ok` is set only after the last line, and a refusal met while
// lines are being gathered empties `lines` first. The checks run from the whole file inwards:
// reading it, its kind, its characters, then the single lines.
FileLines ReadFieldFile(QFile& f, int fields)
{
    FileLines out;
    const QString head = QStringLiteral("파일을 읽을 수 없습니다.\r\n\r\n") + f.fileName() + QStringLiteral("\r\n");
    QByteArray bytes;
    QString why;
    if (!qvs::readWholeFile(f, &bytes, &why)) {
        out.error = head + why + QStringLiteral("\r\n\r\n불러온 자료는 없습니다.");
        return out;
    }
    // A workbook (zip container or the older compound file) is no text at all.
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        out.error = head + QStringLiteral("엑셀 통합 문서나 압축 파일입니다. ") + ReadableFile() +
                    QStringLiteral("\r\n\r\n불러온 자료는 없습니다.");
        return out;
    }
    QString text = outside::decode(bytes);
    // The line reader knows only "\n" as a line end and counts lines by it, so this has to come
    // before the text is split or read.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The characters are checked over the whole text before any field is split, by physical lines.
    // The line number reported is therefore the one a text editor shows, even inside a quoted
    // field that spans several lines.
    const QStringList physical = text.split(u'\n');
    for (int n = 0; n < physical.size(); ++n) {
        const QString bad = physical[n].trimmed().isEmpty() ? QString() : outside::unreadableCharacter(physical[n]);
        if (!bad.isEmpty()) {
            // Unreadable from its first line on: another kind of file.
            out.error = head + QStringLiteral("파일의 %1번째 줄에 %2").arg(n + 1).arg(bad) +
                        (n == 0 ? QStringLiteral(" ") + ReadableFile() : QString()) +
                        QStringLiteral("\r\n\r\n불러온 자료는 없습니다.");
            return out;
        }
    }
    // The final line break ends the last line; it starts none.
    int line = 1;
    // The reader moves `at` and `line` on, so the loop has no step of its own. An empty text never
    // enters it, and an empty file therefore counts as read, with no lines.
    for (qsizetype at = 0; at < text.size();) {
        const int first = line;
        const Imd002Line l = imd002ReadLine(text, at, line);
        if (l.unclosedAt > 0) {
            out.error = head + QStringLiteral(
                                   "파일의 %1번째 줄에서 연 따옴표(\")가 닫히지 않았습니다. 파일이 잘렸거나 다른 "
                                   "양식입니다.\r\n\r\n불러온 자료는 없습니다.")
                                   .arg(l.unclosedAt);
            out.lines.clear();
            return out;
        }
        const QStringList split = imd002Fields(l, fields);
        // The header line is shown as it is; an employee line needs every field of the layout.
        if (!out.lines.isEmpty() && !l.fields.isEmpty() && split.size() < fields) {
            out.error = head + QStringLiteral(
                                   "파일의 %1번째 줄의 자료가 %2개 항목뿐입니다(%3개 항목이어야 합니다). 파일이 "
                                   "잘렸거나 다른 양식입니다.\r\n\r\n불러온 자료는 없습니다.")
                                   .arg(first)
                                   .arg(split.size())
                                   .arg(fields);
            out.lines.clear();
            return out;
        }
        // Blank lines are kept as empty lists, so callers must expect them. A blank line at the
        // very top also takes the header's place, and the line after it then has to have all its
        // fields.
        out.lines << split;
    }
    out.ok = true;
    return out;
}

QString ReadableFile()
{
    return QStringLiteral("이 화면은 항목마다 쉼표(,)로 끝나는 텍스트 파일을 읽습니다: 엑셀에서는 \"다른 이름으로 "
                          "저장\"의 파일 형식 \"쉼표로 분리\"로 저장한 파일을 여십시오.");
}

// ---- The employee rows ----

QString ResidentNo(const QString& field) { return QString(field).remove(u'-').trimmed(); }

// Returns the day as yyyyMMdd, or an empty text when the field is blank or names no real day. The
// result is the same for 20240305, 2024-3-5 and "2024. 3. 5.", while 2024-2-30 gives an empty
// text.
QString FileDay(const QString& field)
{
    const QString t = field.trimmed();
    static const QRegularExpression digits8(QStringLiteral("^[0-9]{8}$"));
    if (digits8.match(t).hasMatch())
        return QDate::fromString(t, QStringLiteral("yyyyMMdd")).isValid() ? t : QString();
    // A separator may be a run of several characters, which is what lets "2024. 3. 5." through
    // with its dots and spaces.
    static const QRegularExpression parts(
        QStringLiteral("^([0-9]{4}|[0-9]{2})[-/. ]+([0-9]{1,2})[-/. ]+([0-9]{1,2})[. ]*$"));
    const QRegularExpressionMatch m = parts.match(t);
    if (!m.hasMatch())
        return {};
    int year = m.captured(1).toInt();
    // A two-digit year may lie at most 20 years ahead of today, otherwise it falls in the century
    // before. With today in 2025, 45 stays 2045, while 46 would be 2046 and becomes 1946.
    if (m.capturedLength(1) == 2) {
        year += 2000;
        if (year > qvs::today().year() + 20)
            year -= 100;
    }
    // The patterns check only the number of digits; an impossible month or day shows up here as an
    // invalid QDate.
    const QDate day(year, m.captured(2).toInt(), m.captured(3).toInt());
    return day.isValid() ? day.toString(QStringLiteral("yyyyMMdd")) : QString();
}

namespace {

// A date field as its day, or as written when it names none (the refusal quotes it).
QString imd002Day(const QString& field)
{
    const QString day = FileDay(field);
    return day.isEmpty() ? field.trimmed() : day;
}

// A postal code without "-", with the leading zero a spreadsheet drops from a
// five-digit code read as a number.
QString imd002Zip(const QString& field)
{
    QString zip = imd002Without(field, QStringLiteral("-"));
    // Exactly four digits are needed for the zero: 6234 becomes 06234, whereas 123-456 has already
    // become 123456 and stays so.
    static const QRegularExpression digits4(QStringLiteral("^[0-9]{4}$"));
    if (digits4.match(zip).hasMatch())
        zip.prepend(u'0');
    return zip;
}

// The texts in which "///" stands for a comma.
constexpr int kImd002Texts[] = {2, 3, 4, 9, 12, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27};

}  // namespace

// Gives a raw row the shape that the check and the booking rely on, so it has to run before both.
// It refuses nothing: a date that cannot be read stays as written, for RefusalReason to find and
// quote.
QStringList NormalizeEmployeeRow(QStringList f, const QString& runDate)
{
    // Short rows are filled up first because the steps below index the list directly, up to
    // position 28.
    while (f.size() < kEmployeeFields)
        f << QString();
    // A blank examination date means the date of the run; a date that is written but unreadable is
    // not replaced by it.
    f[5] = f[5].trimmed().isEmpty() ? runDate : imd002Day(f[5]);
    f[6] = PadLeft(f[6], 2, u'0');
    // Anything other than the two accepted spellings, a blank field included, becomes "2". The
    // same holds for field 11 below.
    f[7] = f[7] == u"대상" || f[7] == u"1" ? QStringLiteral("1") : QStringLiteral("2");
    f[11] = f[11] == u"사무직" || f[11] == u"1" ? QStringLiteral("1") : QStringLiteral("2");
    for (int i : kImd002Texts)
        f[i] = imd002Comma(f[i]);
    f[13] = imd002Day(f[13]);
    f[18] = DefaultIfEmpty(f[18], QStringLiteral("N"));
    f[20] = imd002Zip(f[20]);
    f[28] = DefaultIfEmpty(f[28], QStringLiteral("N"));
    return f;
}

// Splits on "+" and trims: "A1 + B2" gives A1 and B2. A blank field gives one empty code rather
// than an empty list, so the loops over the codes skip empty ones. Upper-casing is left to those
// that look the codes up.
QStringList SplitFactors(const QString& field8)
{
    QStringList codes;
    for (const QString& c : field8.split(u'+'))
        codes << c.trimmed();
    return codes;
}

namespace {

// The employee fields that are stored, with the column each one goes to.
struct Imd002Stored {
    int field;
    const char* title;
    const db::Table* table;
    const char* column;
};
// Serves the length check in RefusalReason. Field 4 is listed twice because it goes into two
// tables, and it has to fit the column of each. A newly stored field needs its entry here to have
// its length checked.
const Imd002Stored kImd002Stored[] = {
    {.field = 2, .title = "사원명", .table = &IMPATBAT, .column = "PATNME"},
    {.field = 3, .title = "사원번호", .table = &IMPATBAT, .column = "EMPNUM"},
    {.field = 4, .title = "보험증번호", .table = &IMPATBAT, .column = "INSUNO"},
    {.field = 4, .title = "보험증번호", .table = &IMRESVMT, .column = "INSUNO"},
    {.field = 6, .title = "검진종류", .table = &IMRESVMT, .column = "EXMKND"},
    {.field = 7, .title = "간염", .table = &IMRESVMT, .column = "HEPTYP"},
    {.field = 11, .title = "사무직/비사무직", .table = &IMPATBAT, .column = "JOBTYP"},
    {.field = 12, .title = "부서명", .table = &IMPATBAT, .column = "DEPTNM"},
    {.field = 13, .title = "입사일자", .table = &IMPATBAT, .column = "IPSADT"},
    {.field = 14, .title = "직급", .table = &IMPATBAT, .column = "JIKJNM"},
    {.field = 18, .title = "사업장부담", .table = &IMRESVMT, .column = "CUSTYP"},
    {.field = 20, .title = "우편번호", .table = &IMPATBAT, .column = "ZIPCOD"},
    {.field = 21, .title = "주소", .table = &IMPATBAT, .column = "ADDRS1"},
    {.field = 22, .title = "동이하주소", .table = &IMPATBAT, .column = "ADDRS2"},
    {.field = 23, .title = "전화번호", .table = &IMPATBAT, .column = "TELNO1"},
    {.field = 24, .title = "휴대전화", .table = &IMPATBAT, .column = "TELNO2"},
    {.field = 25, .title = "공정코드", .table = &IMPATBAT, .column = "PROGCD"},
    {.field = 26, .title = "작업공정명", .table = &IMPATBAT, .column = "PROGNM"},
    {.field = 27, .title = "진료의사", .table = &IMRESVMT, .column = "JUGDOT"},
    {.field = 28, .title = "국고지원", .table = &IMRESVMT, .column = "NATITP"},
};

}  // namespace

// The name is added only when it is present and readable, and is cut to 20 characters, so that a
// damaged field cannot spoil the very message that reports it.
QString RowName(const QStringList& f, int row)
{
    const QString named = f.value(2).isEmpty() || !outside::unreadableCharacter(f.value(2)).isEmpty()
                              ? QString()
                              : QStringLiteral(" (") + f.value(2).left(20) + u')';
    return QString::number(row) + QStringLiteral("번째 자료") + named;
}

// Returns the first reason found, or an empty text when the row can be reserved. It expects a row
// from NormalizeEmployeeRow, with dates as yyyyMMdd. Unreadable characters are looked for first,
// because the later messages quote the field's contents.
QString RefusalReason(const QStringList& f)
{
    const QString resno = ResidentNo(f.value(0));
    static const QRegularExpression digits13(QStringLiteral("^[0-9]{13}$"));
    // Columns beyond the layout are ignored, so whatever a file carries after them does not refuse
    // the row.
    for (int i = 0; i < f.size() && i < kEmployeeFields; ++i)
        if (!outside::unreadableCharacter(f[i]).isEmpty())
            return QStringLiteral("%1번째 항목에 글자가 아닌 내용이 있습니다.").arg(i + 1);
    // The desk takes no examinee without a name.
    if (f.value(2).trimmed().isEmpty())
        return QStringLiteral("사원명이 없습니다.");
    if (!digits13.match(resno).hasMatch())
        return QStringLiteral("주민등록번호가 13자리 숫자가 아닙니다.");
    const QString date = f.value(5);
    if (date.size() != 8 || !QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid())
        return QStringLiteral("검진일자가 올바르지 않습니다: ") + fmt::Quoted(date);
    // Unlike the examination date, this date may be blank; only one that is filled in has to be a
    // real day.
    const QString hired = f.value(13);
    if (!hired.isEmpty() && (hired.size() != 8 || !QDate::fromString(hired, QStringLiteral("yyyyMMdd")).isValid()))
        return QStringLiteral("입사일자가 올바르지 않습니다: ") + fmt::Quoted(hired);
    // Called for its exception alone; the value is dropped. Thirteen digits are not enough for the
    // conversion to succeed, and CheckRows works out ages only for rows that got past this point.
    try {
        SexAgeFromResidentNo(resno, 1);
    } catch (const ConversionError&) {
        return QStringLiteral("주민등록번호가 올바르지 않습니다.");
    }
    for (const Imd002Stored& s : kImd002Stored) {
        const QString& v = f.value(s.field);
        const db::ColumnDef* col = s.table->column(QLatin1String(s.column));
        // Lengths are compared in CP949 bytes, not characters: a Hangul syllable takes two, so a
        // column of 20 bytes holds ten of them. A column without a definition or a positive length
        // is not checked.
        if (col && col->length > 0 && cp949::byteLength(v) > col->length)
            return QStringLiteral("%1이(가) 너무 깁니다(%2바이트까지, %3바이트): ")
                       .arg(QString::fromUtf8(s.title))
                       .arg(col->length)
                       .arg(cp949::byteLength(v)) +
                   fmt::Quoted(v);
    }
    return {};
}

QString RowRefusal(const QStringList& f, int row)
{
    const QString why = RefusalReason(f);
    return why.isEmpty() ? QString() : RowName(f, row) + QStringLiteral("의 ") + why;
}

// Chooses the contract's package group by the age on the examination day, not today: 40 and 66
// give "07", so an examinee of 39 or 41 gets "02". An examination date that crosses a birthday can
// therefore change which packages are found.
QString PackageSelector(const QString& resno, const QString& examDate)
{
    const QString age = SexAgeFromResidentNoOn(ResidentNo(resno), 1, ExaminationDay(examDate));
    return age == u"40" || age == u"66" ? QStringLiteral("07") : QStringLiteral("02");
}

// ---- The contract's packages ----

ContractCodes ContractCodes::Read(const QString& CUSTCD, const QString& SEQ, const QString& EXAMYY,
                                  const QList<QStringList>& rows)
{
    // Many rows share the same kind and selector, so the contract is queried once per distinct
    // pair and not once per row.
    ContractCodes c;
    for (const QStringList& f : rows) {
        const QString selector = PackageSelector(f.value(0), f.value(5));
        // The control character between the two parts keeps pairs apart whose joined texts would
        // otherwise be equal. Offers builds its key the same way; a change to one needs the same
        // change in the other.
        const QString key = f.value(6) + u'\x1f' + selector;
        if (c.codes_.contains(key))
            continue;
        RIMPAKCMT r;
        QSet<QString> codes;
        for (int i = 0, n = r.ListCodesForReservation(CUSTCD, f.value(6), SEQ, selector, EXAMYY); i < n; ++i)
            codes.insert(r.PKGCOD[i]);
        // Stored even when the set is empty, so that a pair without packages is not queried again
        // for the next row.
        c.codes_.insert(key, codes);
    }
    return c;
}

// One contracted code is enough; the booking skips the others. The answer rests on what Read was
// given: for a kind and selector not among its rows the set is empty and the result is false.
bool ContractCodes::Offers(const QStringList& f, const QStringList& factorCodes) const
{
    const QSet<QString> contracted = codes_.value(f.value(6) + u'\x1f' + PackageSelector(f.value(0), f.value(5)));
    for (const QString& raw : factorCodes) {
        const QString code = raw.trimmed().toUpper();
        if (!code.isEmpty() && contracted.contains(code))
            return true;
    }
    return false;
}

// Collects every doubt instead of stopping at the first, since a doubtful row is not refused and
// the user should see all that speaks against it. An empty list means the row is plainly new.
QStringList RowDoubts(const QStringList& f, const QStringList& factorCodes, bool offered)
{
    QStringList doubts;
    if (!IsValidResidentNo(ResidentNo(f.value(0))))
        doubts << QStringLiteral("주민등록번호를 잘못 입력하셨습니다.");
    // Two different texts: no factor code was given at all, or codes were given and none of them
    // is in the contract. The second quotes the codes as the file wrote them.
    if (!offered) {
        QStringList codes;
        for (const QString& c : factorCodes)
            if (!c.trimmed().isEmpty())
                codes << c.trimmed();
        doubts << (codes.isEmpty() ? QStringLiteral("유해인자 코드가 없어 예약할 묶음이 없습니다.")
                                   : QStringLiteral("유해인자 코드 %1은(는) 사업장 계약 묶음에 없어 예약할 묶음이 "
                                                    "없습니다.")
                                         .arg(fmt::Quoted(codes.join(u'+'))));
    }
    return doubts;
}

// ---- The check ----

QString ReservedVerdict() { return QStringLiteral("이미 예약된 자료"); }
QString ReceivedVerdict() { return QStringLiteral("이미 접수된 자료"); }
QString RefusedVerdict(const QString& reason) { return QStringLiteral("예약할 수 없는 자료: ") + reason; }
QString DoubtVerdict(const QStringList& doubts) { return QStringLiteral("확인 필요: ") + doubts.join(u' '); }
QString RepeatedVerdict(const QString& earlierRowName)
{
    return earlierRowName + QStringLiteral("와 같은 사원, 같은 검진종류의 자료라 예약하지 않습니다.");
}

// Writes the result as its number, for CheckedAs to read back. Renumbering the results changes
// what a code already written means.
QString CheckCode(RowCheck::Result result) { return QString::number(int(result)); }

// Text that is no number, an empty one included, gives nothing rather than a default result. The
// range test relies on New being the lowest and Repeated the highest value, so a result added
// outside them would be turned away here.
std::optional<RowCheck::Result> CheckedAs(const QString& code)
{
    bool ok = false;
    const int n = code.toInt(&ok);
    if (!ok || n < RowCheck::New || n > RowCheck::Repeated)
        return std::nullopt;
    return RowCheck::Result(n);
}

// Returns one check per row, at the same index. The order of the steps matters: refused rows drop
// out first, then the stored visits are looked up, then repeats within the file, and only what is
// still New is held against the contract. The steps rely on a fresh RowCheck counting as New.
QList<RowCheck> CheckRows(const QList<FileRow>& rows, const CheckSetup& s)
{
    QList<RowCheck> out(rows.size());
    QList<int> open;  // the rows whose examinee and visits are read
    for (int i = 0; i < rows.size(); ++i) {
        const QString why = RefusalReason(rows[i].fields);
        if (why.isEmpty()) {
            open << i;
            continue;
        }
        out[i].result = RowCheck::Refused;
        out[i].verdict = RefusedVerdict(why);
        out[i].reasons = {why};
    }
    // A row's examinee and kind, as the round's visits are found by.
    const auto roundKey = [&rows](int i) {
        // Built from the digits-only resident number and the kind, which must match the RESNO and
        // EXMKND the query returns; otherwise an existing visit would go unnoticed.
        return ResidentNo(rows[i].fields.value(0)) + u'\x1f' + rows[i].fields.value(6);
    };
    // The examinees and their visits of the round, a chunk of rows per statement.
    for (qsizetype from = 0; from < open.size(); from += kKeyRowsPerStatement) {
        // `mid` stops at the end of the list, so the last chunk may be shorter.
        const QList<int> chunk = open.mid(from, kKeyRowsPerStatement);
        QList<QStringList> keys;
        for (int i : chunk)
            keys.append({ResidentNo(rows[i].fields.value(0)), rows[i].fields.value(6)});
        RIMRESVMT r;
        QHash<QString, int> found;
        // Maps each examinee and kind to the index of its result row, so the rows of the chunk can
        // be matched whatever order the query returns them in.
        for (int k = 0, n = r.ListRoundsOfResidents(keys, s.SBK, s.TYP, s.SEQ, s.EXAMYY); k < n; ++k)
            found.insert(r.RESNO[k] + u'\x1f' + r.EXMKND[k], k);
        for (int i : chunk) {
            const auto at = found.constFind(roundKey(i));
            if (at == found.constEnd())
                continue;
            // Filled in for every match, even when both counts are 0 and the row stays New.
            out[i].PATNUM = r.PATNUM[*at];
            // Tested before COUNT1 so that a round with both counts above 0 is reported as
            // received, the stronger of the two.
            if (r.COUNT2[*at].toInt() > 0)
                out[i].result = RowCheck::Received;
            else if (r.COUNT1[*at].toInt() > 0)
                out[i].result = RowCheck::Reserved;
        }
    }
    // A later row of an employee and kind the file already holds would book the
    // same visit again: the first row books it.
    QHash<QString, int> first;
    for (int i : open) {
        // Rows already found reserved or received keep that verdict, which tells the user more
        // than being a repeat would.
        if (out[i].result != RowCheck::New)
            continue;
        const QString key = roundKey(i);
        const auto earlier = first.constFind(key);
        if (earlier == first.constEnd()) {
            // Later repeats never replace this entry: with the same employee and kind in rows 3, 7
            // and 9, both 7 and 9 are reported as repeats of row 3.
            first.insert(key, i);
            continue;
        }
        out[i].result = RowCheck::Repeated;
        const int at = *earlier;
        // Uses the row's own number when it has one, else its position counted from 1.
        out[i].verdict = RepeatedVerdict(RowName(rows[at].fields, rows[at].row > 0 ? rows[at].row : at + 1));
    }
    // Gathers the rows whose packages still matter, so that the contract is not queried for kinds
    // found only in rows that will not be booked.
    QList<QStringList> wanted;
    for (int i : open)
        if (out[i].result == RowCheck::New)
            wanted << rows[i].fields;
    const ContractCodes contract = ContractCodes::Read(s.CUSTCD, s.SEQ, s.EXAMYY, wanted);
    for (int i : open) {
        RowCheck& c = out[i];
        if (c.result == RowCheck::Received) {
            c.verdict = ReceivedVerdict();
            continue;
        }
        if (c.result == RowCheck::Reserved) {
            c.verdict = ReservedVerdict();
            continue;
        }
        // Its verdict was written when the repeat was found.
        if (c.result == RowCheck::Repeated)
            continue;
        c.reasons = RowDoubts(rows[i].fields, rows[i].codes, contract.Offers(rows[i].fields, rows[i].codes));
        c.result = c.reasons.isEmpty() ? RowCheck::New : RowCheck::Doubtful;
        c.verdict = c.reasons.isEmpty() ? QStringLiteral("신규") : DoubtVerdict(c.reasons);
    }
    return out;
}

// ---- Examinee numbers ----

QString CounterKey(const QString& runDate, const QString& formCode) { return runDate.left(4) + formCode; }

// "A" takes the lower start and every other form code the higher one, with a separate pair for one
// site. reserveEmployee hands the value to IssueNumber together with a key made by CounterKey.
qint64 CounterStart(const QString& siteCode, const QString& formCode)
{
    const bool formA = formCode == QLatin1String("A");
    if (siteCode == QLatin1String("vemar"))
        return formA ? 21000 : 75000;
    return formA ? 0 : 50000;
}

// ---- Package name, code and amounts ----

QString VisitPackageName(const QStringList& lineNames)
{
    // Joins at most the first 21 names, with their spaces removed: "Basic A" and "Lung" give
    // BasicA+Lung. Further names are dropped without a mark, and no names give an empty text.
    QStringList names;
    for (int i = 0; i < lineNames.size() && i < 21; ++i)
        names << QString(lineNames[i]).remove(u' ');
    return names.join(u'+');
}

// With no package types the code falls back on the kind: kind 01 gives P01, while the types 02 and
// 07 give P0207. The booking uses the first form until the package lines are stored, then builds
// the code again from them.
QString VisitPackageCode(const QStringList& packageTypes, const QString& EXMKND)
{
    if (packageTypes.isEmpty())
        return QLatin1Char('P') + EXMKND;
    return QLatin1Char('P') + packageTypes.join(QString());
}

// Recasts the receipt's charge groups as the billing lines that the desk's calculation takes, so a
// bulk reservation is split by the same rules as one made there. Only an exact "Y" in CUSTYP sets
// the last flag.
Split SplitAmounts(const std::vector<rcpt::ChargeGroup>& groups, const QString& EXMSEQ, const QString& CUSTYP,
                   double DISRAT)
{
    std::vector<desk::BillingLine> lines;
    lines.reserve(groups.size());
    for (const rcpt::ChargeGroup& g : groups)
        lines.push_back({g.code, g.EXMAMT, g.INSAMT});
    const desk::ChargeShares s =
        desk::SplitChargesWithoutSecondScreening(std::move(lines), EXMSEQ, DISRAT, CUSTYP == QLatin1String("Y"));
    return {s.workplace, s.insurance, s.package()};
}

// ---- One employee reserved ----

QString NotReservedVerdict() { return QStringLiteral("예약상태가 아니어서 제외"); }
QString ReservedSinceVerdict() { return QStringLiteral("검사한 뒤에 다른 곳에서 예약된 자료"); }
QString RegisteredSinceVerdict() { return QStringLiteral("검사한 뒤에 다른 곳에서 등록된 수진자: 다시 검사하십시오."); }
QString CrossedVerdict()
{
    return QStringLiteral("다른 곳에서 같은 사원의 자료를 저장하고 있어 예약하지 못한 자료: 다시 예약하십시오.");
}

namespace {

// Does the whole booking in one transaction; every return before the commit leaves the database as
// it was. The row must have passed RefusalReason. `checkedNone` says that the check had found no
// visit, so one that turns up now is reported as made since then.
ReserveOutcome reserveEmployee(const RunSetup& run, const QStringList& f, const QStringList& factorCodes,
                               bool checkedNone)
{
    ReserveOutcome out;
    const QString resno = ResidentNo(f.value(0));
    const QString KND = f.value(6);
    out.EXMKND = KND;
    // Sex and age on the visit's examination day, the row's date.
    const QDate examined = ExaminationDay(f.value(5));
    const QString sex = SexAgeFromResidentNoOn(resno, 0, examined);
    const QString age = SexAgeFromResidentNoOn(resno, 1, examined);
    // Without a yearly record for the workplace and kind, or with its amount blank, "0" is stored.
    RIMCUSTAT yearly;
    const QString CADAMT = yearly.SelectByKey(run.EXAMYY, run.CUSTCD, KND) > 0 && !yearly.CADAMT.text().isEmpty()
                               ? yearly.CADAMT.text()
                               : QStringLiteral("0");
    const QString EKGTYP = age.toInt() >= 40 ? QStringLiteral("1") : QStringLiteral("2");
    const QString PAPTYP = sex == u"M" ? QStringLiteral("2") : QStringLiteral("1");
    // Indexing position 6 needs the full resident number, which RefusalReason has made sure of.
    const QChar century = resno.at(6);
    const QString BITDAT = (century == u'3' || century == u'4' ? QStringLiteral("20") : QStringLiteral("19")) +
                           resno.left(6);
    // Anything but an exact "Y" is stored as "N", so a stray value in the file does not reach the
    // column or the split of the amounts.
    const QString CUSTYP = f.value(18) == u"Y" ? QStringLiteral("Y") : QStringLiteral("N");

    // PATNUM is left out on purpose: it is either the number already on record or a newly issued
    // one, and both branches below fill it in before the row is written.
    RIMPATBAT::Row examinee{.RESNO = resno,
                            .PATNME = f.value(2),
                            .SEXTYP = sex,
                            .BITDAT = BITDAT,
                            .INSUNO = f.value(4),
                            .ZIPCOD = f.value(20),
                            .ADDRS1 = f.value(21),
                            .ADDRS2 = f.value(22),
                            .TELNO1 = f.value(23),
                            .TELNO2 = f.value(24),
                            .CUSTCD = run.CUSTCD,
                            .CUSTNM = run.CUSTNM,
                            .EMPNUM = f.value(3),
                            .DEPTNM = f.value(12),
                            .IPSADT = f.value(13),
                            .JIKJNM = f.value(14),
                            .JOBTYP = f.value(11),
                            .PRESNO = resno,
                            .PROGCD = f.value(25),
                            .PROGNM = f.value(26),
                            .POCKET = QStringLiteral("2")};

    // Opened before the first lookup, so that what is read and held below still stands when the
    // visit is written.
    db::TransactionScope tx;
    RIMPATBAT known;
    bool stored = false;  // a visit of the run's key, reserved or cancelled
    if (known.SelectByKey(resno, QStringLiteral("1")) > 0) {
        // The master's number is the examinee's identity, whatever the file says.
        out.PATNUM = known.PATNUM.text();
        if (out.PATNUM.isEmpty())
            return out;
        // The round's visits in key order, then the run's own key (mostly among them).
        RIMRESVMT round;
        const int n = round.HoldRoundVisits(out.PATNUM, run.SBK, run.TYP, KND, run.SEQ, run.EXAMYY);
        RIMRESVMT held;
        if (held.HoldByKey({.PATNUM = out.PATNUM,
                            .EXMDAT = run.runDate,
                            .EXMSBK = run.SBK,
                            .EXMTYP = run.TYP,
                            .EXMKND = KND,
                            .EXMSEQ = run.SEQ}) > 0) {
            // Read with spaces trimmed, so that padding in the column does not hide an "A" or "C".
            const QString status = held.STATUS.text().trimmed();
            // A cancelled reservation is taken up again, as the desk does.
            if (status != QLatin1String("A") && status != QLatin1String("C")) {
                // Found none by the check: reserved (and received) elsewhere since.
                out.result = checkedNone ? Reserved::ReservedSince : Reserved::NotReserved;
                return out;
            }
            // Remembered for the write below: this key already has a row, which must be updated
            // and not inserted a second time.
            stored = true;
        }
        // A round received or judged in the year would be examined and claimed twice.
        for (int i = 0; i < n; ++i) {
            // If the check found no visit, any visit of the round is news to the user, whatever
            // its status. If the user did know of one, a round that is merely reserved may be
            // booked over, and only a status beyond "A" stops it.
            if (checkedNone) {
                out.result = Reserved::ReservedSince;
                return out;
            }
            if (round.STATUS[i] != u"A") {
                out.result = Reserved::Received;
                return out;
            }
        }
        // The file refreshes the details of a known examinee, but the number stays the one on
        // record.
        examinee.PATNUM = out.PATNUM;
        RIMPATBAT().UpdateFromEmployeeFile(examinee);
    } else {
        // The counter runs per year and form: a run on 20240305 with form A counts under "2024A",
        // and starts afresh in the next year.
        const QString key = CounterKey(run.runDate, run.TYP);
        const qint64 n = IssueNumber(QStringLiteral("PNO"), key, CounterStart(run.siteCode, run.TYP));
        out.PATNUM = desk::ExamineeNumberText(run.siteCode, key, n);
        // Leaving without commit puts the counter back.
        if (RIMPATBAT().SelectByKey(out.PATNUM, QStringLiteral("3")) > 0) {
            out.result = Reserved::Duplicate;
            return out;
        }
        examinee.PATNUM = out.PATNUM;
        // The lookup by resident number found nobody, yet another workstation may have registered
        // the same person in the meantime. In that case nothing is inserted and the row has to be
        // checked again, because its visits were never looked at.
        if (RIMPATBAT().InsertIfMissing(examinee) == 0) {
            out.result = Reserved::RegisteredSince;
            return out;
        }
        out.newExaminee = true;
    }
    // The visit is keyed by the date of the run; the row's own examination date travels along as
    // the last member and may differ from it.
    const VisitDay k{out.PATNUM, run.runDate, run.SBK, run.TYP, KND, run.SEQ, f.value(5)};

    const QString zero = QStringLiteral("0"), one = QStringLiteral("1"), no = QStringLiteral("N");
    // The amounts start at zero and the package code is provisional, because they depend on
    // package lines that are not stored yet. The same `visit` object is completed and written
    // again at the end.
    IMRESVMTRow visit = dayKeyed(k, IMRESVMTRow{.STATUS = QStringLiteral("A"),
                                                .INSUNO = f.value(4),
                                                .PKGCOD = VisitPackageCode({}, KND),
                                                .PKGAMT = zero,
                                                .CSTAMT = zero,
                                                .INSAMT = zero,
                                                .CADAMT = CADAMT,
                                                .PADAMT = zero,
                                                .HEPTYP = f.value(7),
                                                .EKGTYP = EKGTYP,
                                                .PAPTYP = PAPTYP,
                                                .PAPTP2 = zero,
                                                .INSTP1 = one,
                                                .INSTP2 = one,
                                                .CRQAMT = zero,
                                                .URQAMT = zero,
                                                .CUSTCD = run.CUSTCD,
                                                .JUGTYP = no,
                                                .JUGDOT = f.value(27),
                                                .CONTYP = no,
                                                .CUSTYP = CUSTYP,
                                                .RSLTYP = no,
                                                .RCPTYP = no,
                                                .CANTP1 = one,
                                                .CANTP2 = one,
                                                .CANTP3 = one,
                                                .CANTP4 = one,
                                                .CANTP5 = one,
                                                .EXAMYY = run.EXAMYY,
                                                .AGRTYP = no,
                                                .EXMSB2 = run.SBK,
                                                .EXMTY2 = run.TYP,
                                                .NATITP = f.value(28),
                                                .IADAMT = zero});
    // The visit is claimed before its lines: of two workstations reserving it at
    // once the second waits here for the first's commit and finds it taken.
    if (stored) {
        // Also brings a cancelled visit back, since the row written carries status "A".
        RIMRESVMT().Update(visit);
    } else if (RIMRESVMT().InsertIfMissing(visit) == 0) {
        out.result = Reserved::ReservedSince;
        return out;
    }

    // Same call as in the check, so a code that Offers accepted is looked up here in the same
    // package group.
    const QString selector = PackageSelector(resno, f.value(5));
    for (const QString& raw : factorCodes) {
        const QString code = raw.trimmed().toUpper();
        if (code.isEmpty())
            continue;
        RIMPAKCMT contract;
        // A code that the contract does not have is passed over without failing the row. If none
        // is found, the visit is still reserved, without a new package line.
        if (contract.ListForReservation(run.CUSTCD, KND, run.SEQ, code, selector, run.EXAMYY) <= 0)
            continue;
        const IMRESVPTRow line = keyed(k, IMRESVPTRow{.PKGCOD = contract.PKGCOD[0],
                                                      .PKGNME = contract.PKGNME[0],
                                                      .PKGTYP = contract.EXMKND[0],
                                                      .PKGAMT = DefaultIfEmpty(contract.PKGAMT[0], QStringLiteral("0")),
                                                      .CSTAMT = DefaultIfEmpty(contract.CSTAMT[0], QStringLiteral("0")),
                                                      .INSAMT = DefaultIfEmpty(contract.INSAMT[0], QStringLiteral("0")),
                                                      .EXAMYY = run.EXAMYY});
        // The line may exist already, when two factor codes lead to the same package or when the
        // visit was stored before; updating it then avoids a second line under the same key.
        if (RIMRESVPT().SelectByKey(k, line.PKGCOD) > 0)
            RIMRESVPT().Update(line);
        else
            RIMRESVPT().Insert(line);
    }

    // Names and types are read back from the table instead of being collected in the loop above,
    // so lines that the visit already had are counted too and a package named by two codes is not
    // doubled.
    RIMRESVPT lines;
    QStringList names, types;
    for (int i = 0, n = lines.ListPackages(k, {}); i < n; ++i)
        names << lines.PKGNME[i];
    RIMRESVPT kinds;
    for (int i = 0, n = kinds.ListPackageTypes(k); i < n; ++i)
        if (!kinds.PKGTYP[i].isEmpty())
            types << kinds.PKGTYP[i];
    const QString PKGNME = VisitPackageName(names);
    const QString PKGCOD = VisitPackageCode(types, KND);

    {
        // The remark is written on its own because the row built above does not carry it; the
        // visit must exist by now for the update to find it.
        db::Query q = TQVDATMOD::Query4();
        q.update(IMRESVMT, {{"REMARK", f.value(17)}}, db::Audit::None);
        q.where({{"PATNUM", k.PATNUM},
                 {"EXMDAT", k.EXMDAT},
                 {"EXMSBK", k.EXMSBK},
                 {"EXMTYP", k.EXMTYP},
                 {"EXMKND", k.EXMKND},
                 {"EXMSEQ", k.EXMSEQ}});
        q.exec();
    }

    // Summed after all lines are stored, so the amounts cover exactly the packages that the visit
    // ends up with.
    RIMRESVPT sums;
    std::vector<rcpt::ChargeGroup> groups;
    for (int i = 0, n = sums.SumItemAmounts(k, {}, QStringLiteral("1")); i < n; ++i)
        groups.push_back({sums.EXMCOD[i], fmt::Whole(sums.EXMAMT[i]), fmt::Whole(sums.INSAMT[i])});
    // With nothing to charge the split is skipped and its default amounts are used.
    const Split split = groups.empty() ? Split{} : SplitAmounts(groups, run.SEQ, CUSTYP, run.DISRAT);
    visit.PKGCOD = PKGCOD;
    visit.PKGNME = PKGNME;
    visit.PKGAMT = QString::number(split.PKGAMT);
    visit.CSTAMT = QString::number(split.C);
    visit.INSAMT = QString::number(split.I);
    visit.PKAGRP.clear();
    // Replaces the provisional code and the zero amounts. It has to follow the package lines and
    // come before the commit, or others would see a visit without its price.
    RIMRESVMT().UpdatePackage(visit);

    tx.commit();
    out.result = Reserved::Done;
    return out;
}

}  // namespace

// Turns the two ways of colliding with another save into an outcome, so that a run can go on with
// the next employee. Any other exception passes through to the caller.
ReserveOutcome ReserveEmployee(const RunSetup& run, const QStringList& f, const QStringList& factorCodes,
                               bool checkedNone)
{
    try {
        return reserveEmployee(run, f, factorCodes, checkedNone);
    } catch (const db::CrossedSaveError&) {
    } catch (const db::LockTimeoutError&) {
    }
    // Rolled back whole, the counter with it.
    ReserveOutcome out;
    // A fresh outcome is returned so that no examinee number issued in the undone attempt reaches
    // the caller. Only the kind is filled in again.
    out.result = Reserved::Crossed;
    out.EXMKND = f.value(6);
    return out;
}

// ---- Cancel ----

Cancelled CancelReservation(const VisitDay& k)
{
    // The status and the payments are tested in the same transaction as the deletes, and both
    // tests come before the first of them, so a refusal leaves everything in place.
    db::TransactionScope tx;
    RIMRESVMT v;
    // Another workstation may have received the visit since the list was read.
    if (v.SelectByKey(k) <= 0 || v.STATUS.text() != QLatin1String("A"))
        return Cancelled::NotReserved;
    if (RIMRECEMT().ListReceipts(k, {}, QStringLiteral("Y"), {}, {}) > 0)
        return Cancelled::Paid;
    RIMRESVMT().Delete(k);
    // Receipts are deleted only for a given ORDDAT; with an empty one this step is left out.
    if (!k.ORDDAT.isEmpty())
        RIMRECEMT().Delete(k, k.ORDDAT, {}, {});
    // The rows that hang on the visit go with it under the same key. A package line left behind
    // would be picked up again by a later reservation with that key, since reserveEmployee reads
    // the stored lines back for the name, code and amounts.
    RIMRESVPT().Delete(k, {});
    RIMEXAMAT().Delete(k, {});
    RIMPOLL1T().Delete(k, {});
    RIMPOL01T().Delete(k, {});
    RIMPOL02T().Delete(k);
    RIMPOL04T().Delete(k);
    RIMPOL07T().Delete(k);
    RIMPOLTOT().Delete(k);
    tx.commit();
    return Cancelled::Done;
}

// ---- Data Conversion ----

QString ConversionRefusal(const QStringList& fields)
{
    // The hire date stands at position 12 in this file, not at 13 as in the employee file. A blank
    // one is accepted; one that is filled in has to be readable by FileDay.
    const QString joined = fields.value(12).trimmed();
    if (joined.isEmpty() || !FileDay(joined).isEmpty())
        return {};
    return QStringLiteral("입사일자가 올바르지 않습니다: \"%1\"").arg(joined);
}

// Writes the contact details to the examinee's master row, found by resident number, and the
// insurance number to the visits between the two dates, found by PATNUM. ConversionRefusal should
// have passed the row first, because an unreadable hire date would be stored here just as it was
// written.
void ConvertContactDetails(const QStringList& f, const QString& PATNUM, const QString& CUSTCD,
                           const QString& fromDate, const QString& toDate)
{
    // These positions belong to the conversion file: 3 is the insurance number here, but the
    // employee number in the employee file. NormalizeEmployeeRow must not be applied to such a
    // row.
    const RIMPATBAT::Row row{.RESNO = ResidentNo(f.value(0)),
                             .INSUNO = f.value(3),
                             .ZIPCOD = imd002Zip(f.value(8)),
                             .ADDRS1 = f.value(9),
                             .ADDRS2 = f.value(10),
                             .TELNO1 = f.value(6),
                             .TELNO2 = f.value(7),
                             .EMPNUM = f.value(4),
                             .DEPTNM = f.value(5),
                             .IPSADT = imd002Day(f.value(12)),
                             .PROGNM = f.value(11)};
    db::TransactionScope tx;
    RIMPATBAT().UpdateContactDetails(row);
    // Shares the transaction with the update before it, so the master row and the visits cannot
    // end up with different insurance numbers if one of the two fails.
    RIMRESVMT().UpdateInsuranceNoByPatient(fromDate, toDate, CUSTCD, PATNUM, row.INSUNO);
    tx.commit();
}

}  // namespace bulk
