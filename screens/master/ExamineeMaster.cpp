/*
 * Checks, saves, deletes and exports examinees, and reads and stores a file of employee and
 * insurance numbers. SaveExaminee decides between insert and update by whether the resident number
 * is stored, and reports refusals as an outcome rather than an exception. CheckEntries opens no
 * transaction and is not called by the save, so a caller has to run it first. For the number file,
 * ReadNumberFile validates the whole content, FindExaminees looks up who the lines belong to, and
 * StoreNumbers writes them together.
 */
#include "screens/master/ExamineeMaster.h"

#include "app/common/ExamineeNumber.h"
#include "app/common/Utilities.h"
#include "app/login/TZORLOGIN.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"
#include "platform/text/OutsideText.h"
#include "records/visit/RIMRESVMT.h"

#include <QDate>

namespace ima050 {

namespace {

constexpr int ima050NumberWidth = 20;     // INSUNO and EMPNUM, bytes
// Bounds how many numbers go into one statement of FindExaminees.
constexpr qsizetype ima050ReadBatch = 500;  // resident numbers per read

QString ima050Digits(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

// Empty, or eight digits that make a calendar date.
bool ima050IsDateOrEmpty(const QString& digits)
{
    if (digits.isEmpty())
        return true;
    return digits.size() == 8 && QDate::fromString(digits, QStringLiteral("yyyyMMdd")).isValid();
}

// Thirteen digits whose first seven make a birth date the sex and age rules read.
bool ima050IsResidentNo(const QString& resno)
{
    if (resno.size() != 13 || !IsAllDigits(resno))
        return false;
    // The sex and age are thrown away; the call serves only as a test, since it throws
    // ConversionError when the first seven digits make no usable birth date.
    try {
        SexAgeFromResidentNo(resno, 0);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

}  // namespace

QString BirthDateFromResidentNo(const QString& residentNo)
{
    // Works on a number still being typed, as seven digits are enough: "050315-3" becomes
    // "0503153", whose seventh digit 3 gives "20050315". The result is not checked against the
    // calendar.
    const QString d = ima050Digits(residentNo);
    if (d.size() < 7)
        return {};
    const QChar c = d.at(6);
    return (c == u'3' || c == u'4' ? QStringLiteral("20") : QStringLiteral("19")) + d.left(6);
}

bool IsAdministrator()
{
    const QString admin = qvs::administratorId();
    // Without the empty test, an unset administrator id would match an empty login. Only the login
    // is trimmed and upper-cased; the configured id is compared as it is returned.
    return !admin.isEmpty() && G_UserId.trimmed().toUpper() == admin;
}

std::optional<qvs::Refused> CheckEntries(const IMPATBATRow& row, const QString& newResno)
{
    if (row.PATNME.isEmpty())
        return qvs::Refused(QStringLiteral("수진자명이 없습니다."), QStringLiteral("ed_patnme"));
    if (row.RESNO.isEmpty())
        return qvs::Refused(QStringLiteral("주민등록번호가 없습니다."), QStringLiteral("me_resno"));
    if (row.CUSTCD.isEmpty() || row.CUSTNM.isEmpty())
        return qvs::Refused(QStringLiteral("사업장명이 없습니다."), QStringLiteral("ed_custcd"));
    // The format is tested after the empty checks, so a number left out is reported as missing and
    // not as wrongly entered.
    if (!ima050IsResidentNo(row.RESNO))
        return qvs::Refused(QStringLiteral("주민등록번호를 잘못 입력하셨습니다"), QStringLiteral("me_resno"));
    if (!newResno.isEmpty() && !ima050IsResidentNo(newResno))
        return qvs::Refused(QStringLiteral("주민등록번호를 잘못 입력하셨습니다"), QStringLiteral("me_resno2"));
    if (!ima050IsDateOrEmpty(row.BITDAT))
        return qvs::Refused(QStringLiteral("생년월일을 잘못 입력하셨습니다"), QStringLiteral("me_bitdat"));
    if (!ima050IsDateOrEmpty(row.IPSADT))
        return qvs::Refused(QStringLiteral("입사일자를 잘못 입력하셨습니다"), QStringLiteral("me_ipsadt"));
    if (!ima050IsDateOrEmpty(row.JNIPDT))
        return qvs::Refused(QStringLiteral("전입일자를 잘못 입력하셨습니다"), QStringLiteral("me_jnipdt"));
    return std::nullopt;
}

SaveOutcome SaveExaminee(const IMPATBATRow& row, const QString& newResno, const Numbering& n)
{
    // This lookup runs before the update's transaction is opened, so the insert is not nested in
    // it.
    if (RIMPATBAT().SelectByKey(row.RESNO, QStringLiteral("1")) <= 0) {
        // Its own transaction: a refused number leaves the counter as it was.
        const desk::NewExamineeOutcome out =
            desk::InsertNewExaminee(row, n.formCode, n.year, n.mobileTeam, n.siteCode);
        return {out.saved ? Saved::Inserted : Saved::DuplicateNumber, out.PATNUM};
    }
    if (row.PATNUM.isEmpty())
        return {Saved::NoNumber, {}};
    db::TransactionScope tx;
    // The number as shown must not be another examinee's.
    RIMPATBAT holder;
    // Finding the number on the examinee's own row is normal, as a plain save keeps it; only a
    // holder with a different resident number is a conflict.
    if (holder.SelectByKey(row.PATNUM, QStringLiteral("3")) > 0 && holder.RESNO.text() != row.RESNO)
        return {Saved::DuplicateNumber, row.PATNUM};
    // Entering the current number again is no change. Without this test the lookup below would
    // find the examinee itself and refuse the save.
    const bool rekey = !newResno.isEmpty() && newResno != row.RESNO;
    if (rekey && RIMPATBAT().SelectByKey(newResno, QStringLiteral("1")) > 0)
        return {Saved::ResidentNumberTaken, row.PATNUM};
    // The row still carries the old resident number, so its fields are written first and the
    // number is changed after that. Both share the commit, so a failure in the second step also
    // undoes the first.
    RIMPATBAT().Update(row);
    if (rekey)
        RIMPATBAT().UpdateResidentNumber(row.RESNO, newResno);
    tx.commit();
    return {Saved::Updated, row.PATNUM};
}

Deleted DeleteExaminee(const QString& resno)
{
    // The visit check and the delete share one transaction, and both refusals return before the
    // commit.
    db::TransactionScope tx;
    RIMPATBAT stored;
    if (resno.isEmpty() || stored.SelectByKey(resno, QStringLiteral("1")) <= 0)
        return Deleted::Missing;
    const QString patnum = stored.PATNUM.text().trimmed();
    // Visits are looked up by examinee number, so an examinee stored without one has nothing to
    // look up and is deleted directly.
    if (!patnum.isEmpty() && RIMRESVMT().AnyVisitOfExaminee(patnum) > 0)
        return Deleted::HasVisits;
    RIMPATBAT().Delete(resno);
    tx.commit();
    return Deleted::Deleted;
}

QString DeleteRefusalText()
{
    return QStringLiteral("수진 내역이 있는 수진자는 삭제할 수 없습니다.");
}

QString ResidentNumberTakenText(const QString& resno)
{
    return QStringLiteral("주민번호: ") + resno + QStringLiteral("는 다른 수진자의 번호입니다.") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("확인 후 다시 작업하세요!!!");
}

QString DuplicateNumberText(const QString& patnum)
{
    return QStringLiteral("수진자번호: ") + patnum + QStringLiteral("는 중복됩니다.") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("확인 후 다시 작업하세요!!!");
}

std::optional<NumberFileError> ReadNumberFile(const QByteArray& bytes, NumberFile& out)
{
    // Clears what an earlier read left. After a refusal, the heading and the lines before the bad
    // one may remain in out, so it is to be used only when no error is returned.
    out = {};
    QStringList lines = outside::decode(bytes).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // Only blank lines at the end go; one in the middle is kept, so that the later lines do not
    // shift.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return NumberFileError{0, QStringLiteral("읽을 자료가 없는 파일입니다.")};
    const auto fields = [](const QString& line) {
        QStringList f = line.split(QLatin1Char(','));
        for (QString& v : f)
            v = v.trimmed();
        return f;
    };
    if (const QString bad = outside::unreadableCharacter(lines.first()); !bad.isEmpty())
        return NumberFileError{1, QStringLiteral("1번째 줄: ") + bad +
                                      QStringLiteral(" CSV 텍스트 파일이 아니거나 다른 코드로 저장된 파일입니다.")};
    out.heading = fields(lines.first());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        const QStringList f = fields(lines[i]);
        const auto refuse = [lineNo](const QString& why) {
            return NumberFileError{lineNo, QString::number(lineNo) + QStringLiteral("번째 줄: ") + why};
        };
        if (const QString bad = outside::unreadableCharacter(lines[i]); !bad.isEmpty())
            return refuse(bad + QStringLiteral(" CSV 텍스트 파일이 아니거나 다른 코드로 저장된 파일입니다."));
        // Tested before the field count, so neither an empty line nor one like ",,,," is refused.
        // The blank entry keeps the positions: out.lines[k] is line k + 2 of the file.
        if (f.join(QString()).isEmpty()) {
            out.lines.append(NumberLine{});
            continue;
        }
        if (f.size() < 5)
            return refuse(QStringLiteral("항목이 5개보다 적습니다."));
        // Fields after the fifth are ignored.
        const NumberLine line{.resno = f[0], .empnum = f[1], .patnme = f[2], .patnum = f[3], .insuno = f[4]};
        const QString resno = LineResidentNumber(line);
        // Only length and digits are tested here; unlike CheckEntries, the birth date within the
        // number is not.
        if (resno.size() != 13 || !IsAllDigits(resno))
            return refuse(QStringLiteral("주민번호가 13자리 숫자가 아닙니다."));
        // The limit counts code page 949 bytes, not characters: a Hangul syllable takes two, so
        // ten of them fill the 20 bytes.
        if (cp949::byteLength(line.empnum) > ima050NumberWidth)
            return refuse(QStringLiteral("사원번호가 너무 깁니다."));
        if (cp949::byteLength(line.insuno) > ima050NumberWidth)
            return refuse(QStringLiteral("보험증번호가 너무 깁니다."));
        out.lines.append(line);
    }
    return std::nullopt;
}

QString LineResidentNumber(const NumberLine& line)
{
    return ReplaceChar(line.resno.trimmed(), QStringLiteral("-"), {});
}

QHash<QString, StoredExaminee> FindExaminees(const QStringList& resnos)
{
    QHash<QString, StoredExaminee> found;
    QStringList wanted;
    // Blank lines and repeated numbers are dropped, so each number is asked for once. The numbers
    // are compared as given, which is why dashes must already be gone.
    for (const QString& r : resnos)
        if (!r.isEmpty() && !wanted.contains(r))
            wanted << r;
    // 1200 distinct numbers take three reads, of 500, 500 and 200; mid() cuts the last batch at
    // the end of the list.
    for (qsizetype from = 0; from < wanted.size(); from += ima050ReadBatch) {
        RIMPATBAT r;
        const int n = r.ListByResidentNumbers(wanted.mid(from, ima050ReadBatch));
        for (int i = 0; i < n; ++i)
            found.insert(r.RESNO[i], {r.PATNME[i], r.PATNUM[i]});
    }
    return found;
}

int StoreNumbers(const QList<NumberLine>& lines)
{
    db::TransactionScope tx;
    int written = 0;
    for (const NumberLine& l : lines) {
        // The file's number may hold dashes, so it goes through LineResidentNumber, the same form
        // the reader checked.
        RIMPATBAT().UpdateInsuranceAndEmployeeNo(LineResidentNumber(l), l.insuno.trimmed(), l.empnum.trimmed());
        // Counts the lines handed to the update, so a normal return equals the size of the list.
        ++written;
    }
    tx.commit();
    return written;
}

sqlscript::Table ExamineeScript()
{
    sqlscript::Table t{.name = QStringLiteral("IMPATBAT"), .keyColumns = {QStringLiteral("RESNO")}, .keyFields = {0}};
    // The rows hold resident numbers, addresses and telephone numbers, hence the restriction to
    // the owner.
    t.ownerOnly = true;
    RIMPATBAT r;
    const int n = r.ListByNameOrNumber({}, {});
    for (int i = 0; i < n; ++i) {
        // The values are matched by place alone. RESNO has to stay first, as keyFields names place
        // 0 for the DELETE; columns that are not exported keep an empty text so that later ones do
        // not move.
        t.rows.append({r.RESNO[i],  r.PATNUM[i], r.PATNME[i], r.SEXTYP[i], r.PATTYP[i], r.BITDAT[i], QString(),
                       r.INSUNO[i], r.ZIPCOD[i], r.ADDRS1[i], r.ADDRS2[i], r.TELNO1[i], r.TELNO2[i], r.EMAIL[i],
                       r.CUSTCD[i], r.CUSTNM[i], r.EMPNUM[i], r.DEPTNM[i], r.TELNO3[i], r.TELNO4[i], r.IPSADT[i],
                       r.JNIPDT[i], r.JIKJNM[i], r.JIKGNM[i], r.JIKWNM[i], QStringLiteral("Y"), r.JOBTYP[i],
                       r.PRESNO[i], QString(), QString(), QString(), QString(), QString()});
    }
    return t;
}

}  // namespace ima050
