/*
 * Turns a tab-separated file of scanned answer sheets into grid rows, ties each filled row to a
 * visit of the examination year, and stores the matched rows in the results and questionnaire
 * tables. ReadRecords makes the rows, Check normalises them in place and fills in the visit key,
 * and Save takes those same rows, so the calls belong in that order. Fixed column numbers bind the
 * parts together: titles, normalising, validation and questionnaires all index the same layout,
 * and a moved column must be moved in each of them. Save validates again before it writes, and its
 * writes share one transaction.
 */
#include "screens/results/OmrImport.h"
#include "app/common/Decimal.h"

#include "app/common/Utilities.h"
#include "platform/core/Format.h"
#include "platform/db/Databases.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "records/visit/VisitRules.h"

#include <QSet>

namespace omr {

namespace {

// These marks are data as well as display: IsStored compares the kMatched cell with kFound, so
// another text in that cell keeps the row out of the save.
const QString kFound = QStringLiteral("▶");
const QString kNotFound = QStringLiteral("◀");

QString omrCell(const Row& row, int col) { return row.value(col).trimmed(); }

// Replaces every character listed in `from` by the same one: "N0" with '2' turns both N and 0 into
// 2.
QString omrReplaceEach(QString v, QStringView from, QChar to)
{
    for (QChar c : from)
        v.replace(c, to);
    return v;
}

QString omrRemove(QString v, QChar c) { return v.remove(c); }

// Exchanges two characters in a single pass. Two replace calls would merge them: in "23", 2 to 3
// gives "33", and 3 to 2 then gives "22" instead of "32".
QString omrSwap(const QString& v, QChar a, QChar b)
{
    QString out = v;
    for (QChar& c : out)
        c = c == a ? b : c == b ? a : c;
    return out;
}

QString omrDefault(const QString& v, const QString& d) { return v.isEmpty() ? d : v; }

// Reads N as 0 and takes a number below 50 as inches, giving whole centimetres: "32" is 81.28 and
// becomes "81", while "82" stays as it is. When the text is no number, `ok` is false and the text
// comes back unconverted.
QString omrWaist(const QString& value, bool* ok)
{
    const QString v = omrReplaceEach(value, u"N", u'0');
    double n = 0;
    *ok = results::ReadNumber(v, &n);
    if (!*ok)
        return v;
    if (n < 50)
        return QString::number(qint64(RoundHalfUp(0, n * 2.54)));
    return v;
}

// Builds the notice for one cell. `gridRow` counts from 1, unlike the index into the row list.
Problem omrProblem(int gridRow, int col, const QString& value, const char* what)
{
    const QStringList titles = ColumnTitles();
    // The last three texts go into one arg call, which fills their places together; a percent sign
    // in the cell's value is then not taken for a place to fill.
    return {gridRow, col,
            QStringLiteral("%1번째 줄 %2열(%3): %4은(는) %5가 아닙니다. 저장된 자료는 없습니다.")
                .arg(gridRow)
                .arg(col)
                .arg(titles.value(col), fmt::Quoted(value), QString::fromUtf8(what))};
}

// A value with a star passes as it is; BodyMassIndex gives no index for a height or weight that
// has one.
bool omrNumberOrStarOrEmpty(const QString& v)
{
    return v.isEmpty() || v.contains(u'*') || results::ReadNumber(v, nullptr);
}

bool omrInteger(const QString& v)
{
    bool ok = false;
    v.trimmed().toInt(&ok);
    return ok;
}

// The values of a row that the save's rules read as numbers.
std::optional<Problem> omrSaveNumbers(const Row& row, int gridRow)
{
    // Height and weight feed the body-mass index.
    for (int col : {12, 13}) {
        const QString v = omrCell(row, col);
        if (!omrNumberOrStarOrEmpty(v))
            return omrProblem(gridRow, col, v, "숫자");
    }
    const QString waist = omrCell(row, 14);
    if (!waist.isEmpty() && !waist.contains(u'*') && !results::ReadNumber(waist, nullptr))
        return omrProblem(gridRow, 14, waist, "숫자");
    // The three columns from 26 and from 32 are those HearingAverage takes. It gives nothing
    // unless all three are filled, so an incomplete group is passed over here too.
    for (int first : {26, 32}) {
        bool all = true;
        for (int c = first; c < first + 3; ++c)
            all = all && !omrCell(row, c).isEmpty();
        if (!all)
            continue;
        for (int c = first; c < first + 3; ++c)
            if (!results::ReadNumber(omrCell(row, c), nullptr))
                return omrProblem(gridRow, c, omrCell(row, c), "숫자");
    }
    // BloodGroupRh converts with toInt, which gives 0 for a text that is no number and would then
    // read as "+"; such a mark has to be stopped here.
    const QString blood = omrCell(row, 21);
    if (!blood.isEmpty() && !omrInteger(blood))
        return omrProblem(gridRow, 21, blood, "정수");
    return std::nullopt;
}

// Position carries the meaning in the joined text. Without `emptyAs` an empty cell adds nothing
// and the later answers move one place left; with it each empty cell keeps its place.
QString omrJoin(const Row& row, std::initializer_list<int> cols, const QString& emptyAs = {})
{
    QString s;
    for (int c : cols)
        s += omrDefault(omrCell(row, c), emptyAs);
    return s;
}

// Turns a mark of 1 to 5 into a figure, "3" into "15". Another text is kept as it stands and an
// empty one becomes "0".
QString omrYears(const QString& v)
{
    static const QHash<QString, QString> map = {{"1", "3"}, {"2", "7"}, {"3", "15"}, {"4", "25"}, {"5", "30"}};
    return omrDefault(map.value(v, v), QStringLiteral("0"));
}

// Works as omrYears does with its own table: "2" becomes "15", an unlisted text is kept, empty
// becomes "0".
QString omrAmount(const QString& v)
{
    static const QHash<QString, QString> map = {{"1", "5"}, {"2", "15"}, {"3", "30"}, {"4", "40"}};
    return omrDefault(map.value(v, v), QStringLiteral("0"));
}

QList<ScoreGroup> omrScores(const VisitDay& k, const char* group)
{
    RIMRESVPT r;
    const int n = r.SumQuestionScores(k, {}, QLatin1String(group));
    QList<ScoreGroup> groups;
    for (int i = 0; i < n; ++i)
        groups.append({r.PKGNME[i], r.QUECOD[i], r.QVALUE[i]});
    return groups;
}

// The rows of distinct visits, written together: each table's rows in a few
// statements of many rows (a statement a row was a round trip a row to a server).
void omrSaveRows(const QList<const Row*>& part, const QString& today, const QString& dentist,
                 const QString& dentistName, const QString& licence)
{
    // Everything is collected first and written after the loop. The caller sees to it that no
    // visit occurs twice in `part`.
    std::vector<RIMEXAMMT::ItemWrite> results, texts;
    std::vector<std::pair<VisitKey, QString>> agreements;
    std::vector<IMPOL00TRow> general;
    std::vector<IMPOLTOTRow> oral;
    for (const Row* row : part) {
        const VisitDay k = KeyOf(*row);
        for (const ItemWrite& w : ItemWrites(*row))
            results.push_back({.day = k, .EXMCOD = w.code, .value = w.value, .progress = w.progress});
        // Only a mark of "1" counts as agreement; NormaliseCell turns an empty mark into "2",
        // which ends up as "N".
        agreements.emplace_back(k, omrCell(*row, 84) == u"1" ? QStringLiteral("Y") : QStringLiteral("N"));
        general.push_back(GeneralQuestionnaire(*row, k));
        oral.push_back(OralQuestionnaire(*row, k, dentist, dentistName, licence));
        // The advice is derived from the oral row just appended, so this has to follow the
        // push_back. Without advice no OY007 entry is made, and this call leaves that text alone.
        if (const QString advice = OralAdvice(oral.back().QUE311); !advice.isEmpty())
            texts.push_back({.day = k, .EXMCOD = QStringLiteral("OY007"), .value = advice});
    }
    RIMEXAMMT().UpdateResultsByItem(results, QStringLiteral("F"), today);
    RIMRESVMT().UpdateAgreements(agreements);
    RIMPOL00T().SaveRows(general);
    RIMPOLTOT().SaveRows(oral);
    RIMEXAMMT().UpdateTextResultsByItem(texts);
}

// The special examination's answers and their summaries, of a visit that takes them.
void omrSaveSpecial(const Row& row)
{
    const VisitDay k = KeyOf(row);
    // Both conditions are needed: column 124 must be filled on the sheet, and the visit's EXMKND
    // must be one of these four.
    static const QSet<QString> special = {"01", "09", "10", "11"};
    if (omrCell(row, 124).isEmpty() || !special.contains(k.EXMKND))
        return;
    RIMPOLL1T answers;
    // Answers and columns are paired by position: the first listed answer takes column 125, the
    // second 126, and so on. A different order from ListAnswers would put values under the wrong
    // questions.
    const int n = answers.ListAnswers(k, {});
    // Answers after the sheet's columns keep what they hold.
    for (int i = 0; i < n && i < kSpecialColumns; ++i)
        RIMPOLLUT().UpdateValue(k, answers.QUECOD[i], SpecialAnswerValue(row.value(125 + i)));
    // The summaries are worked out after the loop above because omrScores queries the stored
    // answers; earlier it would sum the old ones. The text is written where SelectByItem finds the
    // item for the visit.
    const std::pair<const char*, const char*> summaries[] = {{"NOX", "OY116"}, {"ORG", "OY210"}};
    for (const auto& [group, item] : summaries) {
        const QString text = ScoreSummary(omrScores(k, group));
        if (RIMEXAMOT().SelectByItem(k, QLatin1String(item)) > 0)
            RIMEXAMMT().UpdateTextResultByItem(k, QLatin1String(item), text);
    }
}

}  // namespace

// The titles by column number, also used by omrProblem to name a cell. Columns without a title
// stay empty, and the lists below must keep their lengths or the titles after them slide.
QStringList ColumnTitles()
{
    QStringList t(kTitledColumns);
    t[0] = QStringLiteral("확인(0)");
    t[1] = QStringLiteral("수진번호");
    const QStringList measures = {"신장", "체중", "허리둘레", "시력구분", "시력-좌", "시력-우", "혈압-수축",
                                  "혈압-이완", "요단백", "혈액형", "악력-좌", "악력-우", "손톱-좌", "손톱-우",
                                  "청력-좌05", "청력-좌10", "청력-좌20", "청력-좌30", "청력-좌40", "청력-좌60",
                                  "청력-우05", "청력-우10", "청력-우20", "청력-우30", "청력-우40", "청력-우60",
                                  "색각검사", "구강검사", "비고"};
    // 29 titles fill columns 12 to 40.
    for (int i = 0; i < measures.size(); ++i)
        t[12 + i] = measures[i];
    t[53] = QStringLiteral("근무형태");
    const QStringList history = {
        "1-1-1.뇌졸중진단여부", "1-1-2.심장병진단여부", "1-1-3.고혈압진단여부", "1-1-4.당뇨병진단여부",
        "1-1-5.고지혈증진단여부", "1-1-6.폐결핵진단여부", "1-1-7.기타진단여부", "1-2-1.뇌졸중약물치료",
        "1-2-2.심장병약물치료", "1-2-3.고혈압약물치료", "1-2-4.당뇨병약물치료", "1-2-5.고지혈증약물치료",
        "1-2-6.폐결핵약물치료", "1-2-7.기타약물치료", "2-1.가족력-뇌졸중진단여부", "2-2.가족력-심장병진단여부",
        "2-3.가족력-고혈압진단여부", "2-4.가족력-당뇨병진단여부", "2-5.가족력-기타진단여부", "3.간염",
        "4.흡연", "4-2.과거흡연", "4-2.흡연량", "4-3.현재흡연", "4-3.흡연량", "5-1.음주", "5-2.음주량",
        "6-1.격렬운동", "6-2.중간운동", "6-3.가벼운운동", "활용동의"};
    // 31 titles fill columns 54 to 84, the agreement being the last.
    for (int i = 0; i < history.size(); ++i)
        t[54 + i] = history[i];
    for (int i = 1; i <= 19; ++i)
        t[84 + i] = QStringLiteral("구강%1").arg(i);
    const QStringList oral = {"우식증치관", "우식증치근", "결손치", "마모증", "제3대구치", "치은염증",
                              "치석연상", "치석연하", "보철물상태", "틀니상태", "구강암"};
    for (int i = 0; i < oral.size(); ++i)
        t[104 + i] = oral[i];
    t[122] = QStringLiteral("종합소견");
    t[124] = QStringLiteral("수진번호");
    int c = 125;
    const std::pair<const char*, int> groups[] = {{"일반", 3}, {"피부", 4}, {"눈", 3}, {"귀", 2},
                                                  {"코", 3},   {"입", 2},   {"소화", 3}, {"심혈", 5},
                                                  {"척추", 5}, {"신경", 6}, {"비뇨", 4}};
    // The groups hold 40 symptoms, so they fill 125 to 164; the two titles that follow take 165
    // and 166.
    for (const auto& [name, count] : groups)
        for (int i = 1; i <= count; ++i)
            t[c++] = QStringLiteral("%1-증상%2").arg(QString::fromUtf8(name)).arg(i);
    t[c++] = QStringLiteral("작업중건강문제");
    t[c++] = QStringLiteral("작업중취급물질건강문제");
    const std::tuple<const char*, const char*, int> life[] = {
        {"7", "기분상태", 4}, {"8", "인지기능", 5}, {"10", "일상생활", 6}, {"11", "기분상태", 3}};
    c = 167;
    for (int g = 0; g < 4; ++g) {
        const auto& [no, name, count] = life[g];
        for (int i = 1; i <= count; ++i)
            t[c++] = QStringLiteral("%1-%2.%3%2").arg(QString::fromUtf8(no)).arg(i).arg(QString::fromUtf8(name));
        // The influenza question stands between the second and third group, in column 176, which
        // moves the third group's start to 177.
        if (g == 1)
            t[c++] = QStringLiteral("9.인플루엔자 예방접종");
    }
    t[c++] = QStringLiteral("12.낙상");
    t[c++] = QStringLiteral("13.배뇨장애");
    return t;
}

// Takes every second line as a record and throws FileError at the first bad one, so the caller
// gets all records or none.
QList<Row> ReadRecords(const QString& text)
{
    QList<Row> rows;
    const QStringList lines = results::TextLines(text);
    for (int i = 1; i < lines.size(); i += 2) {  // the second, fourth, ... line
        Row row(kColumns);
        const QString& line = lines[i];
        // A blank record line still adds a row of empty cells, which keeps the later rows in their
        // places; Check passes over it because column 1 is empty.
        if (!line.trimmed().isEmpty()) {
            const QString problem = results::UnreadableCharacter(line);
            if (!problem.isEmpty())
                throw results::FileError(QStringLiteral("파일의 %1번째 줄에 %2 불러온 자료는 없습니다.").arg(i + 1).arg(problem));
            // The line is split untrimmed. Tabs count as white space, so trimming would drop empty
            // fields at either end, shifting the columns or failing the count below.
            const QStringList fields = line.split(u'\t');
            if (fields.size() < kRecordFields)
                throw results::FileError(
                    QStringLiteral("파일의 %1번째 줄의 자료가 %2개 항목뿐입니다(%3개 항목이어야 합니다). OMR 자료 파일이 "
                                   "아니거나 파일이 잘렸습니다. 불러온 자료는 없습니다.")
                        .arg(i + 1)
                        .arg(fields.size())
                        .arg(kRecordFields));
            // Field 0 goes to column 1, since column 0 is kept for the confirmation text Check
            // writes. Fields that would land at kFieldColumns or beyond are dropped.
            for (int k = 0; k < fields.size() && k + 1 < kFieldColumns; ++k)
                row[k + 1] = fields[k].trimmed();
        }
        rows.append(row);
    }
    return rows;
}

// Takes the first two digits as units and tenths: "12" gives "1.2", "8" is padded to "08" and
// gives "0.8", "N8" gives "0.8" as well. "NN" gives an empty text, which ItemWrites does not
// store.
QString VisionValue(const QString& value)
{
    const QString v = PadLeft(omrRemove(value, u'.'), 2, u'0');
    if (v == u"NN")
        return {};
    const QString d = omrReplaceEach(v, u"N", u'0');
    return d.left(1) + u'.' + d.mid(1, 1);
}

// N is read as 0 before the lookup, so both give "-", and "2" gives "1+". A text outside the table
// comes back with its N replaced.
QString UrineProtein(const QString& value)
{
    static const QHash<QString, QString> map = {{"0", "-"},  {"1", "+/-"}, {"2", "1+"},
                                                {"3", "2+"}, {"4", "3+"},  {"5", "4+"}};
    const QString v = omrReplaceEach(value, u"N", u'0');
    return map.value(v, v);
}

// Gives the form in which the rest of the code expects a cell; nothing is returned when a filled
// waist is no number. The result is not meant to be normalised again: the exchanges in columns 109
// to 111 would turn back.
std::optional<QString> NormaliseCell(int col, const QString& value)
{
    const QString& v = value;
    // N becomes 0 so that the digits keep their places, as in "N123" to "0123" for a patient
    // number.
    if (col == 1 || col == 15 || (col >= 75 && col <= 78) || col == 80)
        return omrReplaceEach(v, u"N", u'0');
    // Here N is dropped instead: "N80" becomes "80", and a cell of nothing but N becomes empty and
    // is not stored as a result.
    if (col == 12 || col == 13 || (col >= 18 && col <= 19) || (col >= 21 && col <= 40))
        return omrRemove(v, u'N');
    if (col == 14) {
        if (v.trimmed().isEmpty())  // no waist on the sheet: nothing to store
            return v;
        bool ok = false;
        QString w = omrWaist(v, &ok);
        if (!ok)
            return std::nullopt;
        return w;
    }
    if (col == 16 || col == 17)
        return VisionValue(v);
    if (col == 20)
        return UrineProtein(v);
    if (col == 53 || col == 84)
        return omrDefault(v, QStringLiteral("2"));
    // Y becomes 1, and both N and 0 become 2.
    if (col >= 54 && col <= 72)
        return omrReplaceEach(omrReplaceEach(v, u"Y", u'1'), u"N0", u'2');
    // An empty mark in column 73 or 74 passes through as empty; GeneralQuestionnaire supplies "3"
    // and "1" for them.
    if (col == 73)
        return omrReplaceEach(v, u"N0", u'3');
    if (col == 74)
        return omrReplaceEach(v, u"N0", u'1');
    if (col == 79 || (col >= 81 && col <= 83))
        return omrDefault(v, QStringLiteral("1"));
    if ((col >= 85 && col <= 108) || (col >= 112 && col <= 114) || (col >= 167 && col <= 187))
        return omrDefault(v, QStringLiteral("0"));
    // The default goes in before the exchange, and "0" is not touched by it; a mark of 2 becomes 3
    // and 3 becomes 2.
    if (col == 109)
        return omrSwap(omrDefault(v, QStringLiteral("0")), u'2', u'3');
    if (col == 110 || col == 111)
        return omrSwap(omrDefault(v, QStringLiteral("0")), u'1', u'2');
    if (col == 122)
        return omrDefault(v, QStringLiteral("NNNNNNNNNN"));
    // An empty answer becomes "3" here, which SpecialAnswerValue later turns into "1".
    if (col >= 125 && col <= 166)
        return omrDefault(v, QStringLiteral("3"));
    return v;
}

// Collects the visits under each patient number; a number without a visit has no entry. Several
// visits of one patient are all kept, because Check has to see that the choice is open.
Candidates FindRoundOneVisits(const QStringList& patnums, const QString& examYear)
{
    Candidates found;
    QStringList distinct;
    QSet<QString> seen;
    for (const QString& p : patnums)
        if (!p.isEmpty() && !seen.contains(p)) {
            seen.insert(p);
            distinct << p;
        }
    // The numbers are queried 500 at a time. Duplicates were removed first, as a number falling
    // into two chunks would have its visits listed twice and look ambiguous.
    constexpr int kChunk = 500;
    for (int at = 0; at < distinct.size(); at += kChunk) {
        RIMRESVMT r;
        const int n = r.ListRoundOneByExamYear(distinct.mid(at, kChunk), examYear);
        for (int i = 0; i < n; ++i)
            found[r.PATNUM[i]].append({.EXMDAT = r.EXMDAT[i],
                                       .EXMSBK = r.EXMSBK[i],
                                       .EXMTYP = r.EXMTYP[i],
                                       .EXMKND = r.EXMKND[i],
                                       .ORDDAT = r.ORDDAT[i],
                                       .RESNO = r.RESNO[i],
                                       .PATNME = r.PATNME[i]});
    }
    return found;
}

// Changes the rows in place and stops at the first problem, so the rows before it are already
// normalised and reported to `progress`. The count covers rows with a patient number, matched or
// not.
CheckResult Check(QList<Row>& rows, const QString& examYear, const RowProgress& progress)
{
    CheckResult result;
    QStringList numbers;
    for (const Row& row : rows)
        if (!row.value(1).isEmpty())
            numbers << omrReplaceEach(row.value(1), u"N", u'0');
    const Candidates visits = FindRoundOneVisits(numbers, examYear);
    for (int i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        const int gridRow = i + 1;
        if (row.value(1).isEmpty())
            continue;
        row[1] = omrReplaceEach(row[1], u"N", u'0');
        const QList<Candidate> found = visits.value(row[1]);
        // Two round-one visits of the year leave the choice open: the row is not stored.
        const bool matched = found.size() == 1;
        // Without a single match an empty Candidate is used, so the key columns filled below
        // become empty and an earlier match cannot linger in them.
        const Candidate c = matched ? found.first() : Candidate{};
        QString age;
        if (matched) {
            row[kResNo] = c.RESNO;
            row[kName2] = c.PATNME;
            row[kRowNo] = QString::number(gridRow);
            row[kUnmatched].clear();
            age = SexAgeOnVisitDay(c.RESNO, c.ORDDAT).second;
        } else {
            row[0].clear();
            // Clearing the number takes the row out of the save, and a further Check would skip
            // it.
            row[1].clear();
            row[kUnmatched] = kNotFound;
        }
        // A match in grid row 3 reads "▶ name(3)"; without a match the mark and name are missing
        // and the number remains.
        row[0] = (matched ? kFound : QString()) + u' ' + c.PATNME + u'(' + QString::number(gridRow) + u')';
        row[kMatched] = matched ? kFound : QString();
        row[kAge] = age;
        row[kName] = c.PATNME;
        row[kYear] = examYear;
        row[kExmDat] = c.EXMDAT;
        row[kExmSbk] = c.EXMSBK;
        row[kExmTyp] = c.EXMTYP;
        row[kExmKnd] = c.EXMKND;
        row[kOrdDat] = c.ORDDAT;
        // Column 1 is already normalised, so this starts at 2. Unmatched rows go through it too,
        // and a bad waist in one of them also ends the check.
        for (int col = 2; col < kTitledColumns; ++col) {
            const std::optional<QString> v = NormaliseCell(col, row.value(col));
            if (!v) {
                result.problem = omrProblem(gridRow, col, row.value(col), "숫자");
                return result;
            }
            row[col] = *v;
        }
        // Runs after normalising, because an N still in a cell would fail as a number. Unmatched
        // rows are exempt since they are not stored.
        if (matched)
            if (std::optional<Problem> p = omrSaveNumbers(row, gridRow)) {
                result.problem = p;
                return result;
            }
        ++result.rows;
        if (progress)
            progress(gridRow, row);
    }
    return result;
}

// Tells whether Save takes the row. EXMKND is part of the key but not required here.
bool IsStored(const Row& row)
{
    return row.value(kMatched) == kFound && !row.value(1).isEmpty() && !row.value(kExmDat).isEmpty() &&
           !row.value(kExmSbk).isEmpty() && !row.value(kExmTyp).isEmpty() && !row.value(kOrdDat).isEmpty();
}

// The round is fixed at "1", matching the round-one visits that Check looks up.
VisitDay KeyOf(const Row& row)
{
    return {row.value(1).trimmed(),  row.value(kExmDat), row.value(kExmSbk), row.value(kExmTyp),
            row.value(kExmKnd),      QStringLiteral("1"), row.value(kOrdDat)};
}

// Looks at the rows that would be stored and returns the first problem, so that Save can refuse
// before it writes anything.
std::optional<Problem> ValidateForSave(const QList<Row>& rows)
{
    // The limit is counted in CP949 bytes, where a Hangul syllable takes two, so a text can be too
    // long with far fewer characters than the limit.
    const int width = IMEXAMMT.column(QStringLiteral("RESLT1"))->length;
    for (int i = 0; i < rows.size(); ++i) {
        if (!IsStored(rows[i]))
            continue;
        if (std::optional<Problem> p = omrSaveNumbers(rows[i], i + 1))
            return p;
        for (const ItemWrite& w : ItemWrites(rows[i])) {
            const int bytes = cp949::byteLength(w.value);
            if (bytes <= width)
                continue;
            // Column 0 is given because an item's value may come from several cells. The value is
            // filled in last, so a percent sign in it does no harm.
            return Problem{i + 1, 0,
                           QStringLiteral("%1번째 줄 검사항목 %2의 값이 너무 깁니다(%3바이트까지, %4바이트): %5. "
                                          "저장된 자료는 없습니다.")
                               .arg(i + 1)
                               .arg(w.code)
                               .arg(width)
                               .arg(bytes)
                               .arg(fmt::Quoted(w.value))};
        }
    }
    return std::nullopt;
}

// Gives the index as text with one decimal, or an empty text when a star stands in either value or
// no index can be worked out.
QString BodyMassIndex(const QString& height, const QString& weight)
{
    if (height.contains(u'*') || weight.contains(u'*'))
        return {};
    const auto bmi = dec::BodyMassIndex(height, weight);
    return bmi ? bmi->text(1) : QString();
}

// Judges the one-decimal text that is also stored, so class and index agree: "24.9" is "정상체중",
// "25.0" is already "비만1단계". An unreadable index has no class.
QString ObesityClass(const QString& index)
{
    double v = 0;
    if (!results::ReadNumber(index, &v))
        return {};
    if (v < 18.5)
        return QStringLiteral("저체중");
    if (v < 25)
        return QStringLiteral("정상체중");
    if (v < 30)
        return QStringLiteral("비만1단계");
    if (v < 40)
        return QStringLiteral("비만2단계");
    return QStringLiteral("비만3단계");
}

// Marks 0 to 3 and 4 to 7 run through the same four groups; the half they lie in is the Rh sign.
// Thus "2" is O with "+" and "6" is O with "-". Other marks give an empty text.
QString BloodGroupAbo(const QString& value)
{
    static const QHash<QString, QString> map = {{"0", "A"}, {"4", "A"}, {"1", "B"},  {"5", "B"},
                                                {"2", "O"}, {"6", "O"}, {"3", "AB"}, {"7", "AB"}};
    return map.value(value.trimmed());
}

QString BloodGroupRh(const QString& value)
{
    return value.trimmed().toInt() < 4 ? QStringLiteral("+") : QStringLiteral("-");
}

// Averages three values in exact decimals and gives one decimal: 20, 25 and 25 make 70 / 3, or
// "23.3". A missing or unreadable value leaves no average, rather than one over fewer values.
QString HearingAverage(const QString& a, const QString& b, const QString& c)
{
    if (a.isEmpty() || b.isEmpty() || c.isEmpty())
        return {};
    const auto x = dec::Exact::parse(a), y = dec::Exact::parse(b), z = dec::Exact::parse(c);
    if (!x || !y || !z)
        return {};
    return ((*x + *y + *z) / 3).text(1);
}

QString ColourVision(const QString& value)
{
    static const QHash<QString, QString> map = {
        {"1", "정상"}, {"2", "색각이상[적녹]"}, {"3", "색각[적]"}, {"4", "색각[녹]"}};
    return map.value(value.trimmed());
}

// Lists the item results of a row. ValidateForSave and omrSaveRows both call it, so the lengths
// checked are those of the values written.
QList<ItemWrite> ItemWrites(const Row& row)
{
    QList<ItemWrite> w;
    // An empty value is left out of the list, so an empty cell does not blank a stored result.
    auto put = [&](const char* code, const QString& value, bool progress = false) {
        if (!value.isEmpty())
            w.append({QLatin1String(code), value, progress});
    };
    const QString height = omrCell(row, 12), weight = omrCell(row, 13);
    put("HA001", height);
    put("HA002", weight);
    const QString index = BodyMassIndex(height, weight);
    put("HA003", index);
    put("HA006", index.isEmpty() ? QString() : ObesityClass(index));
    QString waist = omrCell(row, 14);
    double n = 0;
    // A readable waist is written in its shortest form; one with a star or unreadable text goes on
    // unchanged.
    if (!waist.contains(u'*') && results::ReadNumber(waist, &n))
        waist = results::ShortestNumber(n);
    put("CIRABD", waist);
    // The mark in column 15 chooses the pair of items that receives both eyes' values; the other
    // pair gets no entry.
    const bool corrected = omrCell(row, 15) == u"1";
    put(corrected ? "HC003" : "HC001", omrCell(row, 16));
    put(corrected ? "HC004" : "HC002", omrCell(row, 17));
    put("HB001", omrCell(row, 18));
    put("HB002", omrCell(row, 19));
    put("B003018", omrCell(row, 20), true);
    const QString blood = omrCell(row, 21);
    if (!blood.isEmpty()) {
        // Appended directly because `put` would leave out an empty group.
        w.append({QStringLiteral("B20101"), BloodGroupAbo(blood), true});  // an unknown mark empties it
        put("B20212", BloodGroupRh(blood), true);
    }
    put("OHP01", omrCell(row, 22), true);
    put("OHP02", omrCell(row, 23), true);
    put("OHP01", omrCell(row, 24), true);
    put("OHP02", omrCell(row, 25), true);
    const char* left[] = {"OHA02", "OHA04", "OHA06", "OHA08", "OHA10", "OHA12"};
    const char* right[] = {"OHA52", "OHA54", "OHA56", "OHA58", "OHA60", "OHA62"};
    for (int i = 0; i < 6; ++i)
        put(left[i], omrCell(row, 26 + i));
    for (int i = 0; i < 6; ++i)
        put(right[i], omrCell(row, 32 + i));
    // The averages use the first three of the six columns of each side.
    put("OHA50", HearingAverage(omrCell(row, 26), omrCell(row, 27), omrCell(row, 28)));
    put("OHA99", HearingAverage(omrCell(row, 32), omrCell(row, 33), omrCell(row, 34)));
    put("OY100", ColourVision(omrCell(row, 38)));
    put("OY0071", omrCell(row, 39), true);
    return w;
}

// Joins the answers into the digit strings of the table row. The column lists give the order of
// the digits, which differs in places from that of the sheet.
IMPOL00TRow GeneralQuestionnaire(const Row& row, const VisitDay& k)
{
    IMPOL00TRow q = dayKeyed(k, IMPOL00TRow{});
    const QString zero = QStringLiteral("0"), one = QStringLiteral("1");
    q.QUE001 = one;
    // The sheet has tuberculosis in 59 and other illness in 60, while the string holds them the
    // other way round; the treatment columns 66 and 67 below are exchanged likewise.
    q.QUE011 = omrJoin(row, {54, 55, 56, 57, 58, 60, 59});
    q.QUE012 = omrJoin(row, {61, 62, 63, 64, 65, 67, 66});
    q.QUE021 = omrJoin(row, {68, 69, 70, 71, 72});
    q.QUE031 = omrDefault(omrCell(row, 73), QStringLiteral("3"));
    q.QUE041 = omrSwap(omrDefault(omrCell(row, 74), one), u'2', u'3');
    q.QUE042 = omrYears(omrCell(row, 75));
    q.QUE043 = omrAmount(omrCell(row, 76));
    q.QUE044 = omrYears(omrCell(row, 77));
    q.QUE045 = omrAmount(omrCell(row, 78));
    q.QUE051 = omrDefault(omrCell(row, 79), one);
    // The amount is forced to "0" when QUE051 is "0" or "1", whatever column 80 holds. QUE051 must
    // therefore be set first.
    q.QUE052 = q.QUE051 == zero || q.QUE051 == one ? zero : omrCell(row, 80);
    q.QUE061 = omrJoin(row, {81, 82, 83}, one);
    q.QUE071 = omrJoin(row, {171, 172, 173, 174, 175}, zero);
    q.QUE081 = omrJoin(row, {167, 168, 169, 170}, zero);
    q.QUE091 = omrDefault(omrCell(row, 176), zero);
    q.QUE092 = omrJoin(row, {177, 178, 179, 180, 181, 182}, zero);
    q.QUE093 = omrJoin(row, {183, 184, 185}, zero);
    q.QUE094 = omrDefault(omrCell(row, 186), zero);
    q.QUE095 = omrDefault(omrCell(row, 187), zero);
    return q;
}

IMPOLTOTRow OralQuestionnaire(const Row& row, const VisitDay& k, const QString& dentist, const QString& dentistName,
                              const QString& licence)
{
    IMPOLTOTRow q = dayKeyed(k, IMPOLTOTRow{});
    const QString zero = QStringLiteral("0");
    auto cell = [&](int c) { return omrDefault(omrCell(row, c), zero); };
    q.LICENO = licence;
    q.DOCTOR = dentist;
    q.DOCTNM = dentistName;
    QString* answers[] = {&q.QUE011, &q.QUE021, &q.QUE031, &q.QUE041, &q.QUE051, &q.QUE061, &q.QUE071, &q.QUE081,
                          &q.QUE091, &q.QUE101, &q.QUE111, &q.QUE121, &q.QUE131, &q.QUE141, &q.QUE151};
    // Columns 85 to 99 go to the fifteen fields in order; the remaining four of the group, 100 to
    // 103, are assigned singly below.
    for (int i = 0; i < 15; ++i)
        *answers[i] = cell(85 + i);
    q.QUE162 = cell(103);
    q.QUE171 = cell(100);
    q.QUE181 = cell(101);
    q.QUE191 = cell(102);
    // Eleven digits, with column 111 moved to the end. Each empty cell counts as "0", so the
    // length stays fixed.
    q.QUE211 = omrJoin(row, {104, 105, 106, 107, 108, 109, 110, 112, 113, 114, 111}, zero);
    q.QUE311 = cell(122);
    return q;
}

// A Y in the first position gives "정상" and the rest is not looked at. Otherwise positions 2 to 10
// pick the nine sentences: "NYNYNNNNNN" gives the first and the third, joined by a comma. Without
// any Y the text is empty.
QString OralAdvice(const QString& que311)
{
    if (que311.left(1) == u"Y")
        return QStringLiteral("정상");
    static const char* const sentences[] = {
        "바르게 이 닦는 방법을 교육받아야 합니다.", "치아우식증(충치) 치료가 필요합니다.",
        "치석제거(스케일링)를 받아야 합니다.", "치주질환(잇몸병) 치료가 필요합니다.", "이를 빼야 합니다.",
        "이를 해 넣어야(의치보철이 필요)합니다.", "의치보철물을 수리하거나 다시 제작하여야 합니다.",
        "구강 연조직에 대한 정밀한 추가 검사가 필요합니다.", "기타"};
    QStringList parts;
    for (int pos = 2; pos <= 10; ++pos)
        if (que311.mid(pos - 1, 1) == u"Y")
            parts << QString::fromUtf8(sentences[pos - 2]);
    return parts.join(QStringLiteral(", "));
}

// Exchanges 1 and 3 and keeps 2, so a sheet mark of "1" is stored as "3". The default is put in
// before the exchange, which makes an empty text "3" as well.
QString SpecialAnswerValue(const QString& cell)
{
    return omrSwap(omrDefault(cell.trimmed(), QStringLiteral("1")), u'1', u'3');
}

// Writes each group as its name with sum / count as a percentage: a sum of 3 over a count of 4
// gives "(75.0%)". A count that is missing, unreadable or not above zero gives "0", which also
// avoids dividing by zero.
QString ScoreSummary(const QList<ScoreGroup>& groups)
{
    QStringList parts;
    for (const ScoreGroup& g : groups) {
        const auto count = dec::Exact::parse(g.count), sum = dec::Exact::parse(g.sum);
        const dec::Exact zero(0);
        const QString share =
            count && zero < *count ? (sum.value_or(zero) / *count * 100).text(1) : QStringLiteral("0");
        parts << g.name + u'(' + share + QStringLiteral("%)");
    }
    return parts.join(QStringLiteral(", "));
}

// Throws FileError with the notice when validation fails, before the transaction begins. The
// returned count is of rows, so two rows of one visit count twice.
int Save(const QList<Row>& rows, const QString& today, const QString& dentist, const RowProgress& progress)
{
    if (std::optional<Problem> p = ValidateForSave(rows))
        throw results::FileError(p->message);
    QString dentistName, licence;
    RIMOCODMT code;
    // An empty or unknown dentist code does not stop the save: name and licence stay empty and the
    // code itself is still written.
    if (!dentist.isEmpty() && code.SelectByKey(QStringLiteral("DET"), dentist) > 0) {
        dentistName = code.DTLNME;
        licence = code.DTLTXT;
    }
    db::TransactionScope tx;
    int stored = 0;
    // Points into `rows`, which must stay unchanged until the progress calls at the end.
    QList<std::pair<int, const Row*>> done;
    // In parts of distinct visits: a visit's second row is written after its first.
    QList<const Row*> part;
    QSet<VisitDay> days;
    // Writes the part and empties it for the next one. The special answers come after the shared
    // statements, row by row.
    const auto write = [&] {
        omrSaveRows(part, today, dentist, dentistName, licence);
        for (const Row* row : part)
            omrSaveSpecial(*row);
        part.clear();
        days.clear();
    };
    for (int i = 0; i < rows.size(); ++i) {
        if (!IsStored(rows[i]))
            continue;
        const VisitDay k = KeyOf(rows[i]);
        // For visits A, B, A the first two are written when the second A appears, and that A goes
        // into the next part.
        if (days.contains(k))
            write();
        days.insert(k);
        part.append(&rows[i]);
        ++stored;
        done.append({i + 1, &rows[i]});
    }
    // The loop writes a part only when a visit repeats, so the last part, often the whole list, is
    // still waiting here.
    write();
    tx.commit();
    db::Databases::optimizeThreadSessions();
    // Progress is reported after the commit, so a row is not shown as stored while the transaction
    // could still fail.
    if (progress)
        for (const auto& [gridRow, row] : done)
            progress(gridRow, *row);
    return stored;
}

}  // namespace omr
