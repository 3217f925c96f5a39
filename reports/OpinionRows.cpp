/*
 * Turns the follow-up examinees of a workplace into the rows of the after-care opinion, and into
 * the examinee and finding lists that go with it. BuildOpinion asks an OpinionSource for targets,
 * lets it read their records in bulk through prepare, then makes one or more rows per target from
 * lines, remarks, after-care names and items. RecordSource answers those calls from the bulk read
 * where it holds the key asked for, and otherwise from the records one query at a time. The keys
 * that prepare stores under must therefore match the keys the getters look up. The bulk read lives
 * for one build only, while code names stay cached for the life of the source.
 */
#include "reports/OpinionRows.h"

#include "app/common/Utilities.h"
#include "records/clinical/RIMJUDG7T.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/clinical/RIMJUDGOT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/statistics/TIMJUDGMT.h"
#include "records/statistics/TIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace opinion {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// A class "B" line is rewritten to this class and the name below in the current layouts, so a
// normal row can come from a stored line as well as from having no lines.
const QString kNormalClass = QStringLiteral("A");
const QString kNormalName = QStringLiteral("정상");
const QString kNoMeasures = QStringLiteral("필요없음");

// A text that is not eight digits of a real date gives an invalid QDate. Callers test IPSADT for
// empty first, so that an unknown start date leaves the work years blank.
QDate opinionDate(const QString& ymd)
{
    return QDate::fromString(ymd, QStringLiteral("yyyyMMdd"));
}

// Copies the first n rows of the arrays that a select filled. An n of zero or less gives an empty
// list, which the builders treat as an examinee without findings.
QList<OpinionLine> opinionLinesOf(const TIMJUDGMT& r, int n)
{
    QList<OpinionLine> out;
    for (int i = 0; i < n; ++i)
        out.append({.GRPTYP = r.GRPTYP[i],
                    .JUGTYP = r.JUGTYP[i],
                    .JUGCOD = r.JUGCOD[i],
                    .JUGNME = r.JUGNME[i],
                    .JUGTXT = r.JUGTXT[i],
                    .WOKCOD = r.WOKCOD[i],
                    .MANCOD = r.MANCOD[i],
                    .JUGTP2 = r.JUGTP2[i],
                    .JUGCD2 = r.JUGCD2[i],
                    .JUGNM2 = r.JUGNM2[i],
                    .JUGTX2 = r.JUGTX2[i],
                    .WOKCD2 = r.WOKCD2[i],
                    .MANCD2 = r.MANCD2[i]});
    return out;
}

// Same visit, other round: only EXMSEQ changes. The copy therefore shares its visitKey5 entry with
// the original but has a visitKey6 entry of its own.
VisitKey opinionRound(const VisitKey& visit, const QString& round)
{
    VisitKey k = visit;
    k.EXMSEQ = round;
    return k;
}

// Rows of one target: the first carries the examinee, the last the mark.
struct TargetRows {
    // The list is shared by all targets and first is its size when this target began, so at(0) is
    // the target's own first row. With 7 rows already there, at(2) appends up to index 9. Growing
    // the list can move it, so a reference from an earlier at() must not be used after a call that
    // appends.
    QList<OpinionRow>& rows;
    int first;
    OpinionRow& at(int j)
    {
        while (rows.size() <= first + j)
            rows.append(OpinionRow{});
        return rows[first + j];
    }
};

// Overwrites the suitability set earlier from the highest work code, so an examinee without
// findings shows the default. The examinee's own columns, factors and exposure are left alone,
// which lets callers fill them before this call. It also sets the end mark, as such an examinee
// has a single row.
void normalRow(OpinionRow& r, const QString& suitability, const QString& lineCount)
{
    r.healthClass = kNormalClass;
    r.finding = kNormalName;
    r.measures = kNoMeasures;
    r.suitability = suitability;
    r.lineCount = lineCount;
    r.afterCare = kNoMeasures;
    r.lastOfExaminee = true;
}

}  // namespace

QStringList OpinionRow::cells() const
{
    // Starts with ColumnCount blank cells, so a column not assigned below stays blank. Each Col
    // value has to be smaller than ColumnCount.
    QStringList c(ColumnCount);
    c[ColPatNum] = PATNUM;
    c[ColPatName] = PATNME;
    c[ColSex] = sex;
    c[ColAge] = age;
    c[ColDepartment] = DEPTNM;
    c[ColWorkYears] = workYears;
    c[ColFactors] = factors;
    c[ColExposure] = exposure;
    c[ColClass] = healthClass;
    c[ColFinding] = finding;
    c[ColMeasures] = measures;
    c[ColSuitability] = suitability;
    c[ColLineCount] = lineCount;
    c[ColSecondDate] = secondDate;
    c[ColRound] = round;
    // The round goes into two columns of the row, so both have to be kept when the columns change.
    c[ColRoundAgain] = round;
    c[ColAbnormalItems] = abnormalItems;
    c[ColAfterCare] = afterCare;
    // Just the last row of an examinee carries the mark; the builders set the flag once per
    // examinee, after the number of rows is known.
    if (lastOfExaminee)
        c[ColLastMark] = QStringLiteral("*");
    return c;
}

// Counts examinees, not rows: three examinees with five rows between them give "부서명(3)".
QString OpinionDocument::departmentHeading() const
{
    return QStringLiteral("부서명(%1)").arg(targetCount);
}

// An empty result means the year is accepted. The text is trimmed for the test only, so " 2010 "
// passes while the caller still holds the blanks.
std::optional<qvs::Refused> YearRefusal(const QString& year)
{
    const QString y = year.trimmed();
    // Compares with '0' to '9' directly, since QChar::isDigit would also take digits of other
    // scripts.
    const bool digits = y.size() == 4 && std::all_of(y.begin(), y.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (digits)
        return std::nullopt;
    return QStringLiteral("적용년도를 네 자리 숫자로 입력하십시오.");
}

// These four kinds get the layouts with factors and exposure. RecordSource::maxWorkCode holds the
// same four codes in a list of its own, so a change here has to be made there too.
bool IsSpecialKind(const QString& kind)
{
    return kind == QLatin1String("01") || kind == QLatin1String("09") || kind == QLatin1String("10")
        || kind == QLatin1String("11");
}

// A first-round "R" or "R2" is shown as "U"; the same class from round "2" or "3" stays as it is.
// The round must thus be settled before this is called, and later tests on the class see "U", not
// "R".
QString ShownClass(const QString& round, const QString& JUGTYP)
{
    if (round == QLatin1String("1") && (JUGTYP == QLatin1String("R") || JUGTYP == QLatin1String("R2")))
        return QStringLiteral("U");
    return JUGTYP;
}

QString AllNormalMessage(int count)
{
    return QStringLiteral("검진 실시자 ") + QString::number(count) + QStringLiteral("명 전원 정상입니다.");
}

// Each item takes two lines: name and result on the first, the note in brackets on the second. Two
// items give four lines, with no line break after the last.
QString ExposureText(const QList<ExposureItem>& items)
{
    QStringList parts;
    for (const ExposureItem& e : items)
        parts << e.EXMNME + QStringLiteral(": ") + e.RESLT1 + kCrLf + QLatin1Char('(') + e.DTLTXT + QLatin1Char(')');
    return parts.join(kCrLf);
}

namespace {

// Per item: name, ": ", result, "(", note, ")", joined with ", ".
QString opinionExposureList(const QList<ExposureItem>& items)
{
    // The one-line form for the per-examinee sheet; ExposureText breaks the same parts over lines
    // for the other builds.
    QStringList parts;
    for (const ExposureItem& e : items)
        parts << e.EXMNME + QStringLiteral(": ") + e.RESLT1 + u'(' + e.DTLTXT + u')';
    return parts.join(QStringLiteral(", "));
}

// What a source read for the targets holds for the build that asked: dropped
// when it ends, so that a later read (after a stored remark) reads the records.
struct PreparedForThisBuild {
    OpinionSource& source;
    const OpinionFilter& f;
    // An empty target list is the request to drop: RecordSource::prepare resets its data and
    // returns before it looks at the build, so the Build value passed here has no effect. As a
    // destructor it runs however the build is left.
    ~PreparedForThisBuild() { source.prepare(f, {}, Build::Print); }
};

// The workbook's "일괄": one row per first round of the workplace, each with the
// visit's own kind; classes and names of its lines joined on that row.
OpinionDocument buildOpinionPerExaminee(const OpinionFilter& f, OpinionSource& source)
{
    OpinionDocument doc;
    const auto [first, last] = source.examDates(f);
    doc.firstDate = YmdToDashed(first);
    doc.lastDate = YmdToDashed(last);
    // No list at all, as opposed to an empty one, means that nobody needs follow-up. The document
    // then has one row with "N" as its number and the all-normal message, and findings is not set.
    const auto examinees = source.workplaceExaminees(f);
    if (!examinees) {
        OpinionRow r;
        r.PATNUM = QStringLiteral("N");
        r.PATNME = AllNormalMessage(source.examinedCount(f));
        doc.rows.append(r);
        return doc;
    }
    doc.findings = true;
    doc.targetCount = int(examinees->size());
    // Must come before the loop: the calls per examinee below then find their answers in memory
    // instead of running several queries for each.
    source.prepare(f, *examinees, Build::SheetAll);
    const PreparedForThisBuild prepared{source, f};
    const QString comma = QStringLiteral(", ");
    for (const OpinionTarget& t : *examinees) {
        const VisitKey& v = t.visit;
        const bool special = IsSpecialKind(v.EXMKND);
        OpinionRow r;
        r.PATNUM = v.PATNUM;
        r.PATNME = t.PATNME;
        // A mistyped number leaves its cells blank instead of stopping the whole document.
        std::tie(r.sex, r.age) = SexAgeOnVisitDay(t.RESNO, t.ORDDAT);
        // The work years run from IPSADT to the day of the examination, not to today, so a later
        // print gives the same figure.
        r.DEPTNM = t.DEPTNM;
        if (!t.IPSADT.isEmpty())
            r.workYears = ElapsedYearsMonths(opinionDate(t.IPSADT), opinionDate(t.ORDDAT));
        if (!f.before2010) {
            // Two different blanks meet here: no code at all means "가", while a code that has no
            // name in the "WOK" group leaves the cell empty. The empty selector takes in the lines
            // of every package type.
            if (const auto code = source.maxWorkCode(t, {}))
                r.suitability = source.codeName(QStringLiteral("WOK"), *code).value_or(QString());
            else
                r.suitability = QStringLiteral("가");
        }
        r.lastOfExaminee = true;
        const QList<OpinionLine> lines = source.visitLines(t);
        // No lines means a normal examinee. Factors and exposure are still shown for special kinds
        // in the current layouts, and have to be set by hand here because normalRow leaves them
        // alone.
        if (lines.isEmpty()) {
            if (!f.before2010 && special) {
                // The filter chooses where the factors come from: the package names of the first
                // round, or the harmful-factor groups of the visit with its own round.
                r.factors = (f.factorsByPackage ? source.mainPackageNames(opinionRound(v, QStringLiteral("1")))
                                                : source.noxGroupNames(v))
                                .join(comma);
                r.exposure = opinionExposureList(source.exposureItems(opinionRound(v, QStringLiteral("1"))));
            }
            normalRow(r, f.before2010 ? QString() : QStringLiteral("가"), {});
            doc.rows.append(r);
            continue;
        }
        QStringList classes, names;
        for (const OpinionLine& l : lines) {
            // A group type other than "2" or "3" counts as the first round, and this decides
            // whether ShownClass turns "R" into "U".
            const QString round = l.GRPTYP == QLatin1String("3") || l.GRPTYP == QLatin1String("2") ? l.GRPTYP
                                                                                                   : QStringLiteral("1");
            // The second set of fields wins wherever it is filled. A line with JUGTYP "R", empty
            // JUGTP2 and group "1" next to a group "2" line with JUGTP2 "D1" gives the cell "U,
            // D1".
            QString cls = l.JUGTP2.isEmpty() ? l.JUGTYP : l.JUGTP2;
            const QString work = l.WOKCD2.isEmpty() ? l.WOKCOD : l.WOKCD2;
            classes << ShownClass(round, cls);
            names << (l.JUGNM2.isEmpty() ? l.JUGNME : l.JUGNM2);
            // All lines share one row, so the last line whose work code has a name decides the
            // suitability; codes without a name do not blank it.
            if (f.before2010)
                if (const auto wok = source.codeName(QStringLiteral("WOK"), work))
                    r.suitability = *wok;
        }
        r.healthClass = classes.join(comma);
        r.finding = names.join(comma);
        r.measures = source.visitAfterCare(v).join(comma);
        // Unlike the branch without lines, this does not depend on before2010 and takes the
        // factors from the packages whatever factorsByPackage says.
        if (special) {
            r.factors = source.mainPackageNames(v).join(comma);
            r.exposure = opinionExposureList(source.exposureItems(opinionRound(v, QStringLiteral("1"))));
        }
        doc.rows.append(r);
    }
    return doc;
}

}  // namespace

OpinionDocument BuildOpinion(const OpinionFilter& f, OpinionSource& source, Build build)
{
    // Kind "07" is kept out of the per-examinee sheet and goes through the common path below even
    // for SheetAll.
    if (build == Build::SheetAll && f.EXMKND != QLatin1String("07"))
        return buildOpinionPerExaminee(f, source);
    // Both sheet builds leave the line count blank, because it serves only to size the bands of
    // the print.
    const bool sheet = build != Build::Print;
    OpinionDocument doc;
    const auto [first, last] = source.examDates(f);
    doc.firstDate = YmdToDashed(first);
    doc.lastDate = YmdToDashed(last);

    const bool is7 = f.EXMKND == QLatin1String("07");
    // An empty optional ends the build with the all-normal row, before anything is prepared.
    const auto targets = source.targets(f);
    if (!targets) {
        OpinionRow r;
        r.PATNUM = QStringLiteral("N");
        r.PATNME = AllNormalMessage(source.examinedCount(f));
        doc.rows.append(r);
        return doc;
    }
    doc.findings = true;
    doc.targetCount = int(targets->size());
    // The source picks its queries by the same filter and build, so both must be passed on
    // unchanged; otherwise the lookups below miss the prepared keys.
    source.prepare(f, *targets, build);
    const PreparedForThisBuild prepared{source, f};
    const QString defaultSuitability = f.before2010 ? QString() : QStringLiteral("가");
    auto codeName = [&](const QString& group, const QString& code) { return source.codeName(group, code); };

    for (const OpinionTarget& t : *targets) {
        // Takes the current size as the start of this target's rows, so it must be made before the
        // first row of the target is added.
        TargetRows rows{doc.rows, int(doc.rows.size())};
        // After placement, each visit counts by its own kind; otherwise the filter's kind holds
        // for all targets. RecordSource::prepare repeats this rule for its keys, so both have to
        // change together.
        const QString kind = f.afterPlacement ? t.visit.EXMKND : f.EXMKND;
        const bool special = IsSpecialKind(kind);

        // Valid only until rows.at appends another row. The code below uses head in the branches
        // that end with one row, and takes rows by index where several may follow.
        OpinionRow& head = rows.at(0);
        head.PATNUM = t.visit.PATNUM;
        head.PATNME = t.PATNME;
        std::tie(head.sex, head.age) = SexAgeOnVisitDay(t.RESNO, t.ORDDAT);
        head.DEPTNM = t.DEPTNM;
        if (!t.IPSADT.isEmpty())
            head.workYears = ElapsedYearsMonths(opinionDate(t.IPSADT), opinionDate(t.ORDDAT));
        if (!f.before2010) {
            // A code found but without a name leaves the suitability blank; "가" is only for no
            // code at all. For an examinee without lines normalRow replaces either result.
            if (const auto code = source.maxWorkCode(t, kind)) {
                if (const auto name = codeName(QStringLiteral("WOK"), *code))
                    head.suitability = *name;
            } else {
                head.suitability = QStringLiteral("가");
            }
        }
        // Without a second examination the column shows the first date. The branch for second
        // results of kind "07" uses ORDDT2 itself.
        const QString secondDate = t.ORDDT2.isEmpty() ? t.ORDDAT : t.ORDDT2;
        // The workplace that gets "나" for abnormal rows does so in the print only; the sheets keep
        // the suitability from the records.
        const bool specialWorkplace = !sheet && !f.specialSuitabilityWorkplace.isEmpty()
            && f.CUSTCD == f.specialSuitabilityWorkplace;
        const VisitKey& v = t.visit;

        // secondClassCount is filled for kind "07" alone. When it is above zero, the rows come
        // from the second-round judgements instead of the joined lines further down.
        const bool second7 = is7 && t.secondClassCount > 0;
        // One text holds for the whole second round, so it is read once per target and used for
        // each of its lines. It is empty when there is no second date.
        const QString secondText =
            is7 ? source.secondText7(VisitDay(opinionRound(v, QStringLiteral("2")), t.ORDDT2)) : QString();
        if (second7) {
            const QList<OpinionLine> lines = source.secondLines7(t, kind);
            if (lines.isEmpty()) {
                normalRow(head, defaultSuitability, sheet ? QString() : QStringLiteral("9"));
                continue;
            }
            for (int j = 0; j < lines.size(); ++j) {
                const OpinionLine& l = lines[j];
                OpinionRow& r = rows.at(j);
                QString cls = l.JUGTYP, name = l.JUGNME, measures = secondText;
                // "B" becomes normal before the workplace test below, so such a row does not get
                // "나" from it.
                if (cls == QLatin1String("B")) {
                    cls = kNormalClass;
                    name = kNormalName;
                    measures = kNoMeasures;
                }
                if (specialWorkplace && cls != QLatin1String("A") && cls != QLatin1String("U"))
                    r.suitability = QStringLiteral("나");
                r.healthClass = cls;
                r.finding = name;
                r.measures = measures;
                // Rows of kind "07" use a fixed count of 9, which BandHeightsFor turns into a memo
                // of 12 * 9 + 12 = 120 and a band of 127 in layouts 2 and 4.
                r.lineCount = sheet ? QString() : QStringLiteral("9");
                r.secondDate = t.ORDDT2;
                r.round = QStringLiteral("1");
                if (!sheet)
                    r.afterCare = codeName(QStringLiteral("MAN"), l.MANCOD).value_or(kNoMeasures);
            }
            // The list is not empty here, so the index is at least 0 and the row already exists.
            rows.at(int(lines.size()) - 1).lastOfExaminee = true;
            continue;
        }

        const QList<OpinionLine> lines = is7 ? source.abnormalLines7(t, kind) : source.abnormalLines(t, kind);
        if (lines.isEmpty() && is7) {
            normalRow(head, defaultSuitability, sheet ? QString() : QStringLiteral("9"));
            continue;
        }
        // A normal examinee of another kind still needs room for factors and exposure. With 2
        // factors and 3 exposure items the count is max(2, 3) = 3; without the special block it
        // stays 1.
        if (lines.isEmpty()) {
            int count = 1;
            if (!f.before2010 && special) {
                const QStringList factors = f.factorsByPackage
                    ? source.mainPackageNames(opinionRound(v, QStringLiteral("1")))
                    : source.noxGroupNames(v);
                head.factors = factors.join(kCrLf);
                count = int(factors.size());
                const QList<ExposureItem> items = source.exposureItems(opinionRound(v, QStringLiteral("1")));
                head.exposure = ExposureText(items);
                count = std::max(count, int(items.size()));
            }
            normalRow(head, defaultSuitability, sheet ? QString() : QString::number(count));
            continue;
        }
        for (int j = 0; j < lines.size(); ++j) {
            const OpinionLine& l = lines[j];
            OpinionRow& r = rows.at(j);
            // Round, date and code together name the judgement record that remark, after-care
            // names and items are read from. They start as the first round and must change as a
            // set.
            QString round = QStringLiteral("1"), date = t.ORDDAT, code = l.JUGCOD;
            if (is7) {
                // Kind "07" tells the second round by a filled JUGCD2; the other kinds tell the
                // round by GRPTYP. Group "3" and group "2" both use JUGCD2, with ORDDT3 and ORDDT2
                // as their dates.
                if (!l.JUGCD2.isEmpty()) {
                    round = QStringLiteral("2");
                    date = t.ORDDT2;
                    code = l.JUGCD2;
                }
            } else if (l.GRPTYP == QLatin1String("3")) {
                round = QStringLiteral("3");
                date = t.ORDDT3;
                code = l.JUGCD2;
            } else if (l.GRPTYP == QLatin1String("2")) {
                round = QStringLiteral("2");
                date = t.ORDDT2;
                code = l.JUGCD2;
            }
            QString cls = l.JUGTYP, name = l.JUGNME, measures = JoinLines(l.JUGTXT), work = l.WOKCOD;
            // Each later-round value replaces the first-round one only when it is filled, so a
            // line may show a second class next to a first-round name or measure.
            if (!l.JUGTP2.isEmpty())
                cls = l.JUGTP2;
            if (!l.JUGNM2.isEmpty())
                name = l.JUGNM2;
            if (!JoinLines(l.JUGTX2).isEmpty())
                measures = JoinLines(l.JUGTX2);
            if (!l.WOKCD2.isEmpty())
                work = l.WOKCD2;
            // Kind "07" ignores JUGTX2: the measures return to the first-round text, and the text
            // of the whole second round takes over only when the line has a second class and that
            // text is not empty.
            if (is7) {
                measures = JoinLines(l.JUGTXT);
                if (!l.JUGTP2.isEmpty() && !secondText.isEmpty())
                    measures = secondText;
            }
            int count = 0;
            // Factors and exposure belong to the examinee, so they stand on the first row alone.
            // The packages are those of the visit's own round, the exposure that of round "1".
            if (j == 0 && special && !is7) {
                const QStringList packages = source.mainPackageNames(v);
                r.factors = packages.join(kCrLf);
                count = int(packages.size());
                const QList<ExposureItem> items = source.exposureItems(opinionRound(v, QStringLiteral("1")));
                r.exposure = ExposureText(items);
                count = std::max(count, int(items.size()));
            }
            const VisitDay day(opinionRound(v, round), date);
            const QString remark = source.remark(day, code);
            // Comes before the tests on the class below, so a first-round "R" is already "U" there
            // and escapes the "나" of the special workplace.
            cls = ShownClass(round, cls);
            if (f.before2010) {
                // In the print before July 2010 only classes starting with "C" or "D" take a
                // suitability from their line; the sheets take it for any class.
                if (sheet || cls.startsWith(QLatin1Char('C')) || cls.startsWith(QLatin1Char('D'))) {
                    if (const auto wok = codeName(QStringLiteral("WOK"), work))
                        r.suitability = *wok;
                }
                // Placed after the lookup so that "나" wins over the name found from the work code.
                if (specialWorkplace && cls != QLatin1String("A") && cls != QLatin1String("U"))
                    r.suitability = QStringLiteral("나");
            } else {
                // Only the current layouts show "B" as normal. A remark is still added to the name
                // further down, giving "정상 (remark)".
                if (cls == QLatin1String("B")) {
                    cls = kNormalClass;
                    name = kNormalName;
                    measures = kNoMeasures;
                }
                const QStringList care = source.afterCareNames(day, code);
                r.afterCare = care.isEmpty() ? kNoMeasures : care.join(QStringLiteral(", "));
                const QList<AbnormalItem> items = source.abnormalItems(day, code);
                QStringList parts;
                for (const AbnormalItem& a : items) {
                    // Items of result type "T" keep their result as long text elsewhere, so RESLT1
                    // is not what is shown for them.
                    const QString result =
                        a.RSLTYP == QLatin1String("T") ? source.itemLongText(day, a.EXMCOD) : a.RESLT1;
                    parts << a.EXMNME + QStringLiteral(": ") + result;
                }
                r.abnormalItems = parts.join(kCrLf);
                // No items adds one line. More items than the count so far makes it items + 2, and
                // one more when there is after-care: count 0, 4 items and some after-care give 4 +
                // 2 + 1 = 7. With 5 packages and 4 items the count stays 5.
                if (items.isEmpty())
                    count += 1;
                if (count < items.size())
                    count = int(items.size()) + 2 + (care.isEmpty() ? 0 : 1);
            }
            // The least count is 9 for kind "07" and 3 for the others, so the 7 above prints as 9
            // for "07" and as 7 elsewhere.
            count = std::max(count, is7 ? 9 : 3);
            r.healthClass = cls;
            r.finding = remark.isEmpty() ? name : name + QStringLiteral(" (") + remark + QLatin1Char(')');
            r.measures = measures;
            r.lineCount = sheet ? QString() : QString::number(count);
            r.secondDate = secondDate;
            r.round = round;
        }
        // Marked after the loop, once all rows of the examinee exist; the branch without lines has
        // already gone on to the next target.
        rows.at(int(lines.size()) - 1).lastOfExaminee = true;
    }
    return doc;
}

// Puts the line's round into the visit, which gives the same record key that LoadFindingLines read
// the remark with. StoreRemark thus writes to the record whose remark was shown.
VisitDay FindingLineKey::day() const
{
    return VisitDay(opinionRound(visit, round), ORDDAT);
}

// Returns false without writing when a part of the key is empty or the judgement is not in the
// records. Rows made for a normal examinee get no key and end here. The remark is stored trimmed,
// as RecordSource::remark also returns it.
bool StoreRemark(const FindingLineKey& line, const QString& remark)
{
    if (line.JUGCOD.isEmpty() || line.round.isEmpty() || line.ORDDAT.isEmpty())
        return false;
    RIMJUDGMT r;
    if (r.SelectByKey(line.day(), line.JUGCOD) <= 0)
        return false;
    RIMJUDGMT().UpdateRemark(line.day(), line.JUGCOD, remark.trimmed(), QStringLiteral("RM1"));
    return true;
}

// Lists the findings of one examinee with the fields as recorded. It asks for all lines, not only
// the abnormal ones, by passing false; RecordSource then goes to the records, as its prepared
// lines cover abnormal ones alone. Unlike the document it keeps class "B" and shows the names of
// both rounds side by side.
FindingList LoadFindingLines(const OpinionTarget& t, const QString& kind, OpinionSource& source)
{
    FindingList out;
    const bool is7 = kind == QLatin1String("07");
    const bool second7 = is7 && t.secondClassCount > 0;
    const QList<OpinionLine> lines = second7 ? source.secondLines7(t, kind)
                                   : is7     ? source.abnormalLines7(t, kind, false)
                                             : source.abnormalLines(t, kind, false);
    // The list is never left empty: a normal examinee gets one row without a key, and the heading
    // counts that row as 1.
    if (lines.isEmpty()) {
        FindingRow r;
        r.no = QStringLiteral("1");
        r.type = kNormalClass;
        r.name1 = QStringLiteral("정상자");
        r.measures = kNoMeasures;
        out.rows.append(r);
        out.heading = QStringLiteral("1차소견명(1)");
        return out;
    }
    out.heading = QStringLiteral("1차소견명(%1)").arg(lines.size());
    const QString secondText =
        is7 ? source.secondText7(VisitDay(opinionRound(t.visit, QStringLiteral("2")), t.ORDDT2)) : QString();
    const auto name = [&](const QString& group, const QString& code) {
        return source.codeName(group, code).value_or(QString());
    };
    for (int i = 0; i < lines.size(); ++i) {
        const OpinionLine& l = lines[i];
        FindingRow r;
        r.no = QString::number(i + 1);
        // Second results of kind "07" get class, second name, measures and after-care only. Their
        // key is not filled in and no remark is read for them.
        if (second7) {
            r.type = l.JUGTYP;
            r.name2 = l.JUGNME;
            r.measures = secondText;
            r.afterCare = name(QStringLiteral("MAN"), l.MANCOD);
            out.rows.append(r);
            continue;
        }
        QString code = l.JUGCOD, round = QStringLiteral("1"), date = t.ORDDAT;
        QString type = l.JUGTYP, measures = JoinLines(l.JUGTXT), work = l.WOKCOD, care = l.MANCOD;
        if (is7) {
            // The same choice of round, date and code as in BuildOpinion. The two must agree, or a
            // remark stored from this list would not turn up on the printed line.
            if (!l.JUGCD2.isEmpty()) {
                code = l.JUGCD2;
                round = QStringLiteral("2");
                date = t.ORDDT2;
            }
            if (!l.MANCD2.isEmpty())
                care = l.MANCD2;
            // The text of the second round replaces the measures only for a line that has a second
            // class; a line judged in the first round alone keeps its own text.
            if (!l.JUGTP2.isEmpty() && !secondText.isEmpty())
                measures = secondText;
        } else {
            if (l.GRPTYP == QLatin1String("3") || l.GRPTYP == QLatin1String("2")) {
                code = l.JUGCD2;
                round = l.GRPTYP;
                date = l.GRPTYP == QLatin1String("3") ? t.ORDDT3 : t.ORDDT2;
            }
            if (!l.JUGTX2.isEmpty())
                measures = JoinLines(l.JUGTX2);
        }
        if (!l.JUGTP2.isEmpty())
            type = l.JUGTP2;
        if (!l.WOKCD2.isEmpty())
            work = l.WOKCD2;
        // The key is built from the values chosen above, so it has to come after them; the remark
        // and the after-care names below are read through it.
        r.key = {.visit = t.visit, .round = round, .ORDDAT = date, .JUGCOD = code};
        r.remark = source.remark(r.key.day(), code);
        // Uses the round settled above, so "R" turns into "U" for first-round lines only.
        r.type = ShownClass(round, type);
        r.name1 = l.JUGNME;
        r.name2 = l.JUGNM2;
        r.measures = measures;
        // Type "1" names are factors, asked for with the target's own visit and first date. The
        // type "2" names further down are after-care and are asked for with the line's own round
        // and date.
        r.factors = source.lineCodeNames(VisitDay(t.visit, t.ORDDAT), code, QStringLiteral("1")).join(u'+');
        if (is7) {
            r.afterCare = name(QStringLiteral("MAN"), care);
        } else {
            // Blanks inside each name are removed before joining, so that "+" is the only divider
            // in the cell.
            QStringList names = source.lineCodeNames(r.key.day(), code, QStringLiteral("2"));
            for (QString& n : names)
                n.remove(u' ');
            r.afterCare = names.join(u'+');
        }
        r.suitability = name(QStringLiteral("WOK"), work);
        out.rows.append(r);
    }
    return out;
}

// Reads two-character kind codes at positions 3 and 1 of the package code and joins their names,
// the one at 3 first. "A0109" looks up "09", then "01". A code too short for a pair, or a pair
// without a name, is passed over, so the result can be empty. The word "검진" is cut from each name.
QString PackageKinds(const QString& PKGCOD, const std::function<std::optional<QString>(const QString&)>& kindName)
{
    QStringList parts;
    for (const int at : {3, 1}) {
        if (PKGCOD.size() < at + 2)
            continue;
        if (const auto name = kindName(PKGCOD.mid(at, 2))) {
            QString n = *name;
            n.remove(QStringLiteral("검진"));
            parts << n;
        }
    }
    return parts.join(u'+');
}

// The heading starts at 0, so a source without targets returns a finished, empty list.
TargetList LoadTargets(const OpinionFilter& f, OpinionSource& source)
{
    TargetList out;
    out.heading = QStringLiteral("수진자명(0)");
    const auto targets = source.targets(f);
    if (!targets)
        return out;
    // Keeps misses as well as hits, so an unknown kind code is asked of the source once and not
    // again for each examinee.
    QHash<QString, std::optional<QString>> kinds;
    const auto kindName = [&](const QString& code) {
        auto it = kinds.find(code);
        if (it == kinds.end())
            it = kinds.insert(code, source.codeName(QStringLiteral("KND"), code));
        return *it;
    };
    for (const OpinionTarget& t : *targets) {
        TargetRow r;
        r.target = t;
        // Shows the first six characters and the seventh after a hyphen, leaving out the rest. The
        // target kept in the row still has the full number.
        r.resident = t.RESNO.left(6) + u'-' + t.RESNO.mid(6, 1);
        std::tie(r.sex, r.age) = SexAgeOnVisitDay(t.RESNO, t.ORDDAT);
        if (!t.IPSADT.isEmpty())
            r.workYears = WorkYearsLabel(ElapsedYearsMonths(opinionDate(t.IPSADT), opinionDate(t.ORDDAT)));
        r.kinds = PackageKinds(t.PKGCOD, kindName);
        out.rows.append(r);
    }
    out.heading = QStringLiteral("수진자명(%1)").arg(out.rows.size());
    return out;
}

// Before July 2010 gives 1 for special kinds and 2 for others; the current rules give 3 and 4. So
// odd layouts are the special ones, which BandHeightsFor relies on.
int LayoutFor(bool before2010, const QString& kind)
{
    const bool special = IsSpecialKind(kind);
    if (before2010)
        return special ? 1 : 2;
    return special ? 3 : 4;
}

// Layouts 1 and 3: count "3" gives n = 4, below 5, so memo 48 and band 55; "4" gives n = 5, memo
// 60, band 67. Layouts 2 and 4: "1" gives memo 24 with the least band of 35, "3" gives 48 and 55.
// An empty count takes 48 or 28 for the memo. The value must be a number, since toInt turns other
// text into 0.
BandHeights BandHeightsFor(int layout, const QString& lineCount)
{
    BandHeights b;
    if (layout == 1 || layout == 3) {
        const int n = lineCount.isEmpty() ? 0 : lineCount.toInt() + 1;
        b.memo = n < 5 ? 48 : 12 * n;
        b.band = b.memo < 56 ? 55 : b.memo + 7;
    } else {
        b.memo = lineCount.isEmpty() ? 28 : 12 * lineCount.toInt() + 12;
        b.band = b.memo < 36 ? 35 : b.memo + 7;
    }
    return b;
}

// Takes the first two and last two characters, so "0307" becomes "03년 07개월" with its zeros kept.
// Empty input stays empty instead of giving the bare units.
QString WorkYearsLabel(const QString& yymm)
{
    if (yymm.isEmpty())
        return {};
    return yymm.left(2) + QStringLiteral("년 ") + yymm.right(2) + QStringLiteral("개월");
}

// ---- The records behind the reads ----

namespace {

// The unit separator is not expected in the fields, so it keeps neighbours apart: "1" with "23"
// and "12" with "3" give different keys.
const QChar kKeySep = QChar(0x1f);

// Leaves out EXMSEQ, so all rounds of a visit share one entry; the getters then pick the round
// from the rows.
QString visitKey5(const VisitKey& k)
{
    return QStringList{k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND}.join(kKeySep);
}

// Includes the round, for what is read per round: packages, factor groups, exposure and
// second-round texts.
QString visitKey6(const VisitKey& k)
{
    return QStringList{k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ}.join(kKeySep);
}

// A key with an empty part does not name one visit. Such keys are not prepared, and the getters
// send them to the records instead.
bool wholeKey(const VisitKey& k)
{
    return !k.PATNUM.isEmpty() && !k.EXMDAT.isEmpty() && !k.EXMSBK.isEmpty() && !k.EXMTYP.isEmpty()
        && !k.EXMKND.isEmpty() && !k.EXMSEQ.isEmpty();
}

// The form is part of the key, so lines of one examinee read by different queries do not mix.
enum class LinesForm { Kind, Kind7, AnyKind, Second7 };

// Made of the patient, the kind and the three dates. Targets that agree in all of these share one
// entry and are read once.
QString linesKey(LinesForm form, const OpinionTarget& t, const QString& kind)
{
    return QStringList{QString::number(int(form)), t.visit.PATNUM, kind, t.ORDDAT, t.ORDDT2, t.ORDDT3}.join(kKeySep);
}

// Rows of a read in chunks a statement takes.
template <class T, class Read>
void inChunks(const QList<T>& all, Read read)
{
    // The start index goes along with each chunk so that the reader can reach lists that run
    // parallel to the whole one. With 100 rows per statement, 250 entries would give starts 0, 100
    // and 200, the last with 50. An empty list runs no statement.
    for (qsizetype at = 0; at < all.size(); at += kKeyRowsPerStatement)
        read(all.mid(at, kKeyRowsPerStatement), int(at));
}

}  // namespace

// The rule behind these tables: an entry that exists but is empty means "read, nothing there", and
// a missing entry means "not read". Getters return the first as the answer and go to the records
// for the second, so prepare has to insert an entry for each key before it reads.
struct RecordSource::Prepared {
    struct Line {
        QString EXMSEQ, ORDDAT, JUGCOD, REMARK, WOKCOD, PKGTYP;
    };
    struct Code {
        QString EXMSEQ, ORDDAT, JUGCOD, NOXCOD, NOXNME;
    };
    struct Item {
        QString EXMSEQ, ORDDAT, JUGCOD;
        AbnormalItem item;
    };
    struct Text {
        QString EXMSEQ, ORDDAT, EXMCOD, RESLT2;
    };
    // What was read of a visit (PATNUM to EXMKND), any round and date.
    struct Visit {
        QList<Line> lines;
        QList<Code> care;
        QList<Item> items;
        QList<Text> texts;
    };
    QHash<QString, Visit> visits;               // by visitKey5
    QHash<QString, QList<OpinionLine>> lines;   // by linesKey
    QHash<QString, QStringList> mainPackages, noxGroups;  // by visitKey6
    QHash<QString, QList<ExposureItem>> exposure;
    QHash<QString, QString> secondTexts;  // by visitKey6 and ORDDAT

    // The visit of a day read whole, when every part of the day is given.
    const Visit* visitOf(const VisitDay& day) const
    {
        // A null result sends the caller to the records. The pointer leads into the table and is
        // good only while this prepared data lives.
        if (!wholeKey(day) || day.ORDDAT.isEmpty())
            return nullptr;
        const auto it = visits.constFind(visitKey5(day));
        return it == visits.cend() ? nullptr : &*it;
    }
    template <class Row>
    static bool onLine(const Row& r, const VisitDay& day, const QString& JUGCOD)
    {
        // Rows are kept for a whole visit, so round, date and judgement code all have to match to
        // pick those of one line.
        return r.EXMSEQ == day.EXMSEQ && r.ORDDAT == day.ORDDAT && r.JUGCOD == JUGCOD;
    }
};

RecordSource::RecordSource(bool oneByOne) : oneByOne_(oneByOne) {}

// Defined here because Prepared is complete only in this file, and the smart pointer needs the
// complete type to delete it.
RecordSource::~RecordSource() = default;

// Reads all that a build will ask for, a group of keys per statement. The new data is built aside
// and put in place at the end, so the getters never see it half filled. It must cover the same
// choices of kind, round and date that BuildOpinion makes.
void RecordSource::prepare(const OpinionFilter& f, const QList<OpinionTarget>& targets, Build build)
{
    // Drops the old data first, also when nothing new is read. A source set to read one by one
    // therefore has no prepared data and takes each answer from the records.
    prepared_.reset();
    if (oneByOne_ || targets.isEmpty())
        return;
    auto p = std::make_unique<Prepared>();
    const bool is7 = f.EXMKND == QLatin1String("07");
    const bool perExaminee = build == Build::SheetAll && !is7;
    const LinesForm form = perExaminee ? LinesForm::AnyKind : is7 ? LinesForm::Kind7 : LinesForm::Kind;

    // The lines of each target of the form; a second examination of kind "07" has
    // its own, and the text of its second round.
    QList<const OpinionTarget*> lineTargets, secondTargets;
    // Runs parallel to lineTargets: entry i is the kind used for target i, so both must be
    // appended together.
    QList<QString> lineKinds;
    QList<VisitDay> secondDays;
    for (const OpinionTarget& t : targets) {
        if (is7 && !perExaminee) {
            const VisitDay second(opinionRound(t.visit, QStringLiteral("2")), t.ORDDT2);
            const QString dayKey = visitKey6(second) + kKeySep + second.ORDDAT;
            // The empty entry both marks the day as read and keeps a second target with the same
            // day from asking again.
            if (wholeKey(second) && !second.ORDDAT.isEmpty() && !p->secondTexts.contains(dayKey)) {
                p->secondTexts.insert(dayKey, {});
                secondDays << second;
            }
        }
        // BuildOpinion takes only second lines for these targets, so their joined lines are not
        // read.
        if (is7 && !perExaminee && t.secondClassCount > 0) {
            if (!p->lines.contains(linesKey(LinesForm::Second7, t, {}))) {
                p->lines.insert(linesKey(LinesForm::Second7, t, {}), {});
                secondTargets << &t;
            }
            continue;
        }
        // Must give the kind that the getter will look up: empty for visitLines, otherwise the
        // kind chosen in BuildOpinion.
        const QString kind = perExaminee ? QString() : f.afterPlacement ? t.visit.EXMKND : f.EXMKND;
        if (p->lines.contains(linesKey(form, t, kind)))
            continue;
        p->lines.insert(linesKey(form, t, kind), {});
        // Keeps a pointer into targets, which is not changed while prepare runs.
        lineTargets << &t;
        lineKinds << kind;
    }
    inChunks(lineTargets, [&](const QList<const OpinionTarget*>& chunk, int at) {
        QList<TIMJUDGMT::ExamineeRounds> keys;
        // The kinds list covers all chunks, so the index within the chunk is shifted by at.
        for (int i = 0; i < chunk.size(); ++i)
            keys.append({.PATNUM = chunk[i]->visit.PATNUM,
                         .EXMKND = lineKinds[at + i],
                         .ORDDAT = chunk[i]->ORDDAT,
                         .ORDDT2 = chunk[i]->ORDDT2,
                         .ORDDT3 = chunk[i]->ORDDT3});
        TIMJUDGMT r;
        const TIMJUDGMT::LinesOf of = form == LinesForm::AnyKind ? TIMJUDGMT::LinesOf::AnyKind
                                    : form == LinesForm::Kind7   ? TIMJUDGMT::LinesOf::Kind7
                                                                 : TIMJUDGMT::LinesOf::Kind;
        const int n = r.SelectJudgementsOfExaminees(keys, of, QStringLiteral("R"));
        for (int i = 0; i < n; ++i) {
            // KEYNUM is the place of the row's key within this chunk, counted from 0, and leads
            // back to the target that the row belongs to.
            const int k = r.KEYNUM[i].toInt();
            p->lines[linesKey(form, *chunk[k], lineKinds[at + k])].append({.GRPTYP = r.GRPTYP[i],
                                                                           .JUGTYP = r.JUGTYP[i],
                                                                           .JUGCOD = r.JUGCOD[i],
                                                                           .JUGNME = r.JUGNME[i],
                                                                           .JUGTXT = r.JUGTXT[i],
                                                                           .WOKCOD = r.WOKCOD[i],
                                                                           .MANCOD = r.MANCOD[i],
                                                                           .JUGTP2 = r.JUGTP2[i],
                                                                           .JUGCD2 = r.JUGCD2[i],
                                                                           .JUGNM2 = r.JUGNM2[i],
                                                                           .JUGTX2 = r.JUGTX2[i],
                                                                           .WOKCD2 = r.WOKCD2[i],
                                                                           .MANCD2 = r.MANCD2[i]});
        }
    });

    inChunks(secondTargets, [&](const QList<const OpinionTarget*>& chunk, int) {
        QList<TIMJUDGMT::ExamineeRounds> keys;
        for (const OpinionTarget* t : chunk)
            keys.append(
                {.PATNUM = t->visit.PATNUM, .EXMKND = {}, .ORDDAT = t->ORDDAT, .ORDDT2 = t->ORDDT2, .ORDDT3 = {}});
        TIMJUDGMT r;
        const int n = r.SelectSecondJudgementsOfExaminees7(keys);
        for (int i = 0; i < n; ++i) {
            // Only the three fields that the second-result branches of BuildOpinion and
            // LoadFindingLines use are filled. A branch that needs another field has to have it
            // read here as well.
            OpinionLine l;
            l.JUGTYP = r.JUGTYP[i];
            l.JUGNME = r.JUGNME[i];
            l.MANCOD = r.MANCOD[i];
            p->lines[linesKey(LinesForm::Second7, *chunk[r.KEYNUM[i].toInt()], {})].append(l);
        }
    });
    inChunks(secondDays, [&](const QList<VisitDay>& chunk, int) {
        RIMJUDG7T r;
        const int n = r.ListTextsOfDays(chunk, QStringLiteral("TXT2"));
        for (int i = 0; i < n; ++i) {
            const VisitDay& d = chunk[r.KEYNUM[i].toInt()];
            p->secondTexts[visitKey6(d) + kKeySep + d.ORDDAT] = r.JUGTX2[i];
        }
    });

    // Every line, after-care code and abnormal item of the targets' visits.
    QList<VisitKey> visits;
    for (const OpinionTarget& t : targets)
        if (wholeKey(t.visit) && !p->visits.contains(visitKey5(t.visit))) {
            // Targets that differ only in the round lead to one read, as the visit's rows of all
            // rounds are kept together.
            p->visits.insert(visitKey5(t.visit), {});
            visits << t.visit;
        }
    bool longTexts = false;
    inChunks(visits, [&](const QList<VisitKey>& chunk, int) {
        // Pointers into the hash stay good because all visits were inserted before this and none
        // is added while the chunks are read.
        QList<Prepared::Visit*> of;
        for (const VisitKey& v : chunk)
            of << &p->visits[visitKey5(v)];
        {
            RIMJUDGMT r;
            const int n = r.ListLinesOfVisits(chunk);
            for (int i = 0; i < n; ++i)
                of[r.KEYNUM[i].toInt()]->lines.append({.EXMSEQ = r.EXMSEQ[i],
                                                       .ORDDAT = r.ORDDAT[i],
                                                       .JUGCOD = r.JUGCOD[i],
                                                       .REMARK = r.REMARK[i],
                                                       .WOKCOD = r.WOKCOD[i],
                                                       .PKGTYP = r.PKGTYP[i]});
        }
        {
            RIMJUDGNT r;
            const int n = r.ListNoxOfVisits(chunk);
            for (int i = 0; i < n; ++i)
                if (r.NOXTYP[i] == QLatin1String("2"))
                    of[r.KEYNUM[i].toInt()]->care.append({.EXMSEQ = r.EXMSEQ[i],
                                                          .ORDDAT = r.ORDDAT[i],
                                                          .JUGCOD = r.JUGCOD[i],
                                                          .NOXCOD = r.NOXCOD[i],
                                                          .NOXNME = r.NOXNME[i]});
        }
        // Only the current layouts outside the per-examinee sheet show abnormal items. In other
        // builds the items list of a prepared visit stays empty and abnormalItems would answer
        // "none", so a build that starts to use items must be let in here.
        if (!perExaminee && !f.before2010) {
            RIMEXAMMT r;
            const int n = r.ListAbnormalItemsOfVisits(chunk);
            for (int i = 0; i < n; ++i) {
                of[r.KEYNUM[i].toInt()]->items.append(
                    {.EXMSEQ = r.EXMSEQ[i],
                     .ORDDAT = r.ORDDAT[i],
                     .JUGCOD = r.JUGCOD[i],
                     .item = {
                         .EXMCOD = r.EXMCOD[i], .RESLT1 = r.RESLT1[i], .RSLTYP = r.RSLTYP[i], .EXMNME = r.EXMNME[i]}});
                longTexts = longTexts || r.RSLTYP[i] == QLatin1String("T");
            }
        }
    });
    // Long texts are fetched in a second pass, and only when some item of the visits has type "T".
    if (longTexts)
        inChunks(visits, [&](const QList<VisitKey>& chunk, int) {
            RIMEXAMMT r;
            const int n = r.ListLongTextsOfVisits(chunk);
            for (int i = 0; i < n; ++i)
                p->visits[visitKey5(chunk[r.KEYNUM[i].toInt()])].texts.append(
                    {.EXMSEQ = r.EXMSEQ[i], .ORDDAT = r.ORDDAT[i], .EXMCOD = r.EXMCOD[i], .RESLT2 = r.RESLT2[i]});
        });

    // Package names, harmful-factor groups and noted items of the special kinds'
    // visits, as each visit and as its first round.
    QList<VisitKey> special;
    for (const OpinionTarget& t : targets) {
        const QString kind = perExaminee || f.afterPlacement ? t.visit.EXMKND : f.EXMKND;
        if (is7 || !IsSpecialKind(kind))
            continue;
        // BuildOpinion asks for packages by the visit's own round but for exposure by round "1",
        // so both keys are prepared. When the visit is round "1" itself, the second is skipped as
        // already there.
        for (const VisitKey& k : {t.visit, opinionRound(t.visit, QStringLiteral("1"))})
            if (wholeKey(k) && !p->mainPackages.contains(visitKey6(k))) {
                // The three tables get their entries together, which is why testing mainPackages
                // alone is enough above.
                p->mainPackages.insert(visitKey6(k), {});
                p->noxGroups.insert(visitKey6(k), {});
                p->exposure.insert(visitKey6(k), {});
                special << k;
            }
    }
    inChunks(special, [&](const QList<VisitKey>& chunk, int) {
        {
            RIMRESVPT r;
            const int n = r.ListMainPackagesOfVisits(chunk);
            for (int i = 0; i < n; ++i)
                p->mainPackages[visitKey6(chunk[r.KEYNUM[i].toInt()])] << r.PKGNME[i];
        }
        {
            RIMRESVPT r;
            const int n = r.ListNoxGroupsOfVisits(chunk);
            for (int i = 0; i < n; ++i)
                p->noxGroups[visitKey6(chunk[r.KEYNUM[i].toInt()])] << r.NOXNME[i];
        }
        {
            RIMEXAMMT r;
            const int n = r.ListPackageItemNotesOfVisits(chunk);
            for (int i = 0; i < n; ++i)
                p->exposure[visitKey6(chunk[r.KEYNUM[i].toInt()])].append({r.EXMNME[i], r.RESLT1[i], r.DTLTXT[i]});
        }
    });
    prepared_ = std::move(p);
}

namespace {

// No rows becomes an empty optional, which the callers read as "nobody to follow up". ORDDT3 is
// left blank for kind "07", and only that kind takes its number of second classes from RELCOD,
// where text that is not a number counts as 0.
std::optional<QList<OpinionTarget>> opinionTargetsOf(const TIMRESVMT& r, int n, bool is7)
{
    if (n <= 0)
        return std::nullopt;
    QList<OpinionTarget> out;
    for (int i = 0; i < n; ++i) {
        OpinionTarget t;
        t.visit = {.PATNUM = r.PATNUM[i],
                   .EXMDAT = r.EXMDAT[i],
                   .EXMSBK = r.EXMSBK[i],
                   .EXMTYP = r.EXMTYP[i],
                   .EXMKND = r.EXMKND[i],
                   .EXMSEQ = r.EXMSEQ[i]};
        t.ORDDAT = r.ORDDAT[i];
        t.ORDDT2 = r.ORDDT2[i];
        t.ORDDT3 = is7 ? QString() : r.ORDDT3[i];
        t.PATNME = r.PATNME[i];
        t.RESNO = r.RESNO[i];
        t.DEPTNM = r.DEPTNM[i];
        t.IPSADT = r.IPSADT[i];
        t.PKGCOD = r.PKGCOD[i];
        t.EMPNUM = r.EMPNUM[i];
        t.EXAMYY = r.EXAMYY[i];
        t.secondClassCount = is7 ? r.RELCOD[i].trimmed().toInt() : 0;
        out.append(t);
    }
    return out;
}

}  // namespace

std::optional<QList<OpinionTarget>> RecordSource::targets(const OpinionFilter& f)
{
    TIMRESVMT r;
    const bool is7 = f.EXMKND == QLatin1String("07");
    // Kind "07" has its own query; opinionTargetsOf has to get the same flag, as it decides which
    // of the columns are used.
    const int n = is7 ? r.SelectFollowUpExaminees7(f.fromDate, f.toDate, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ,
                                                    f.CUSTCD, f.placementFlag(), f.EXAMYY, {})
                      : r.SelectFollowUpExaminees(f.fromDate, f.toDate, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ,
                                                   f.CUSTCD, f.placementFlag(), f.EXAMYY, {});
    return opinionTargetsOf(r, n, is7);
}

std::optional<QList<OpinionTarget>> RecordSource::workplaceExaminees(const OpinionFilter& f)
{
    TIMRESVMT r;
    const int n = r.SelectExamineesOfWorkplace(f.fromDate, f.toDate, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ,
                                               f.CUSTCD, f.placementFlag(), f.EXAMYY, {});
    return opinionTargetsOf(r, n, false);
}

// Looks up with an empty kind, as prepare stored it for the per-examinee sheet. An empty list
// found there is the answer and causes no further read.
QList<OpinionLine> RecordSource::visitLines(const OpinionTarget& t)
{
    if (prepared_)
        if (const auto it = prepared_->lines.constFind(linesKey(LinesForm::AnyKind, t, {}));
            it != prepared_->lines.cend())
            return *it;
    TIMJUDGMT r;
    const int n = r.SelectJudgementsOfExaminee3(t.visit.PATNUM, t.ORDDAT, t.ORDDT2, t.ORDDT3, QStringLiteral("R"));
    return opinionLinesOf(r, n);
}

QStringList RecordSource::visitAfterCare(const VisitKey& key)
{
    if (prepared_ && wholeKey(key))
        if (const auto it = prepared_->visits.constFind(visitKey5(key)); it != prepared_->visits.cend()) {
            // Each code and name once, by name and code, an empty one last.
            QList<std::pair<QString, QString>> codes;  // name, code
            // Takes the codes of the visit's round over all its dates and lines. A pair of name
            // and code is kept once, so one name under two codes still appears twice.
            for (const Prepared::Code& c : it->care)
                if (c.EXMSEQ == key.EXMSEQ && !codes.contains(std::pair{c.NOXNME, c.NOXCOD}))
                    codes.append({c.NOXNME, c.NOXCOD});
            // A plain comparison would put empty text first; this turns that round, so "", "B",
            // "A" sort to "A", "B", "".
            const auto emptyLast = [](const QString& a, const QString& b) {
                return a.isEmpty() != b.isEmpty() ? b.isEmpty() : a < b;
            };
            std::stable_sort(codes.begin(), codes.end(), [&](const auto& a, const auto& b) {
                return a.first != b.first ? emptyLast(a.first, b.first) : emptyLast(a.second, b.second);
            });
            QStringList out;
            for (const auto& c : codes)
                out << c.first;
            return out;
        }
    RIMJUDGNT r;
    const int n = r.ListNoxByJudgement(VisitDay(key, {}), {}, QStringLiteral("2"));
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << r.NOXNME[i];
    return out;
}


int RecordSource::examinedCount(const OpinionFilter& f)
{
    TIMRESVMT r;
    const int n = r.CountByKindSexLike(f.fromDate, f.toDate, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD,
                                       f.placementFlag(), {});
    // Kind "10" is counted under "01" in these totals, so it has to be looked up there. A kind
    // without a row gives 0.
    const QString kind = f.EXMKND == QLatin1String("10") ? QStringLiteral("01") : f.EXMKND;
    for (int i = 0; i < n; ++i)
        if (r.EXMKND[i] == kind)
            return r.TOTCN2[i].toInt();
    return 0;
}

// No dates found gives two empty texts rather than an error, and the document is built all the
// same.
std::pair<QString, QString> RecordSource::examDates(const OpinionFilter& f)
{
    TIMRESVMT r;
    if (r.SelectExamDates(f.fromDate, f.toDate, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD, f.placementFlag(),
                          f.EXAMYY, {}) <= 0)
        return {};
    return {r.ORDDAT.text(), r.ORDDT2.text()};
}

QList<OpinionLine> RecordSource::abnormalLines(const OpinionTarget& t, const QString& kind, bool abnormalOnly)
{
    // The prepared lines were read with the "R" choice, so they answer only when abnormal lines
    // alone are wanted; a request for all lines goes to the records.
    if (prepared_ && abnormalOnly)
        if (const auto it = prepared_->lines.constFind(linesKey(LinesForm::Kind, t, kind)); it != prepared_->lines.cend())
            return *it;
    TIMJUDGMT r;
    const int n = r.SelectJudgementsOfExaminee(t.visit.PATNUM, kind, t.visit.EXMSEQ, t.ORDDAT, t.ORDDT2, t.ORDDT3,
                                               abnormalOnly ? QStringLiteral("R") : QString());
    return opinionLinesOf(r, n);
}

QList<OpinionLine> RecordSource::abnormalLines7(const OpinionTarget& t, const QString& kind, bool abnormalOnly)
{
    if (prepared_ && abnormalOnly)
        if (const auto it = prepared_->lines.constFind(linesKey(LinesForm::Kind7, t, kind));
            it != prepared_->lines.cend())
            return *it;
    TIMJUDGMT r;
    const int n = r.SelectJudgementsOfExaminee7(t.visit.PATNUM, kind, t.visit.EXMSEQ, t.ORDDAT, t.ORDDT2,
                                                abnormalOnly ? QStringLiteral("R") : QString());
    return opinionLinesOf(r, n);
}

QList<OpinionLine> RecordSource::secondLines7(const OpinionTarget& t, const QString& kind)
{
    // The key has an empty kind here, as in prepare; the kind argument serves only the direct
    // read.
    if (prepared_)
        if (const auto it = prepared_->lines.constFind(linesKey(LinesForm::Second7, t, {}));
            it != prepared_->lines.cend())
            return *it;
    TIMJUDGMT r;
    const int n = r.SelectSecondJudgements7(t.visit.PATNUM, kind, t.visit.EXMSEQ, t.ORDDAT, t.ORDDT2, {});
    return opinionLinesOf(r, n);
}

// Finds the highest work code over all rounds of the visit. Selector "01" counts only lines of the
// four special package types, "02" only the others, and any other selector counts all.
std::optional<QString> RecordSource::maxWorkCode(const OpinionTarget& t, const QString& selector)
{
    if (prepared_ && wholeKey(t.visit))
        if (const auto it = prepared_->visits.constFind(visitKey5(t.visit)); it != prepared_->visits.cend()) {
            static const QStringList rowTypes{QStringLiteral("01"), QStringLiteral("09"), QStringLiteral("10"),
                                              QStringLiteral("11")};
            QString most;
            for (const Prepared::Line& l : it->lines) {
                if (selector == QLatin1String("01") && !rowTypes.contains(l.PKGTYP))
                    continue;
                if (selector == QLatin1String("02") && rowTypes.contains(l.PKGTYP))
                    continue;
                // Codes are compared as text, so "9" ranks above "10"; the order holds for codes
                // of equal length. With no matching line the result is an empty code and not an
                // empty optional, which leaves the suitability blank.
                if (most < l.WOKCOD)
                    most = l.WOKCOD;
            }
            return most;
        }
    RIMJUDGOT r;
    VisitDay day(t.visit, {});
    // The round is cleared so that the direct read, like the prepared one, is not tied to the
    // target's round.
    day.EXMSEQ.clear();
    if (r.MaxWorkCode(day, selector) <= 0)
        return std::nullopt;
    return r.WOKCOD[0];
}

QString RecordSource::remark(const VisitDay& line, const QString& JUGCOD)
{
    if (JUGCOD.isEmpty() || line.ORDDAT.isEmpty())
        return {};
    // When the visit was prepared, a line that is not in it has no remark, and the records are not
    // asked again.
    if (const Prepared::Visit* v = prepared_ ? prepared_->visitOf(line) : nullptr) {
        for (const Prepared::Line& l : v->lines)
            if (Prepared::onLine(l, line, JUGCOD))
                return l.REMARK.trimmed();
        return {};
    }
    RIMJUDGMT r;
    if (r.SelectByKey(line, JUGCOD) <= 0)
        return {};
    return r.REMARK.text().trimmed();
}

QStringList RecordSource::afterCareNames(const VisitDay& line, const QString& JUGCOD)
{
    // An empty judgement code is not matched against prepared rows but passed on to the query.
    if (const Prepared::Visit* v = prepared_ && !JUGCOD.isEmpty() ? prepared_->visitOf(line) : nullptr) {
        QStringList out;
        for (const Prepared::Code& c : v->care)
            if (Prepared::onLine(c, line, JUGCOD))
                out << c.NOXNME;
        return out;
    }
    RIMJUDGNT r;
    const int n = r.ListNoxByJudgement(line, JUGCOD, QStringLiteral("2"));
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << r.NOXNME[i];
    return out;
}

QStringList RecordSource::lineCodeNames(const VisitDay& line, const QString& JUGCOD, const QString& NOXTYP)
{
    // Read from the records on each call, since the prepared data has no type "1" names;
    // LoadFindingLines is what uses it.
    RIMJUDGNT r;
    const int n = r.ListNoxCodes(line, JUGCOD, NOXTYP, {});
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << r.NOXNME[i];
    return out;
}

QList<AbnormalItem> RecordSource::abnormalItems(const VisitDay& line, const QString& JUGCOD)
{
    if (const Prepared::Visit* v = prepared_ && !JUGCOD.isEmpty() ? prepared_->visitOf(line) : nullptr) {
        QList<AbnormalItem> out;
        for (const Prepared::Item& i : v->items)
            if (Prepared::onLine(i, line, JUGCOD))
                out.append(i.item);
        return out;
    }
    RIMEXAMMT r;
    const int n = r.ListAbnormalItemsForJudgement(line, JUGCOD);
    QList<AbnormalItem> out;
    for (int i = 0; i < n; ++i)
        out.append({.EXMCOD = r.EXMCOD[i], .RESLT1 = r.RESLT1[i], .RSLTYP = r.RSLTYP[i], .EXMNME = r.EXMNME[i]});
    return out;
}

QString RecordSource::itemLongText(const VisitDay& line, const QString& EXMCOD)
{
    // Unlike the getters above, a miss here falls through to the records, because the long texts
    // may not have been prepared at all.
    if (const Prepared::Visit* v = prepared_ && !EXMCOD.isEmpty() ? prepared_->visitOf(line) : nullptr)
        for (const Prepared::Text& t : v->texts)
            if (t.EXMSEQ == line.EXMSEQ && t.ORDDAT == line.ORDDAT && t.EXMCOD == EXMCOD)
                return t.RESLT2;
    return ReadTextIMEXAMMT(line, {}, EXMCOD, QStringLiteral("TXT2"));
}

QStringList RecordSource::mainPackageNames(const VisitKey& key)
{
    // The key includes the round, so asking for the visit and for its first round can give
    // different names.
    if (prepared_)
        if (const auto it = prepared_->mainPackages.constFind(visitKey6(key)); it != prepared_->mainPackages.cend())
            return *it;
    RIMRESVPT r;
    const int n = r.ListMainPackages(key);
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << r.PKGNME[i];
    return out;
}

QStringList RecordSource::noxGroupNames(const VisitKey& key)
{
    if (prepared_)
        if (const auto it = prepared_->noxGroups.constFind(visitKey6(key)); it != prepared_->noxGroups.cend())
            return *it;
    RIMRESVPT r;
    const int n = r.ListNoxGroups(key);
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << r.NOXNME[i];
    return out;
}

QList<ExposureItem> RecordSource::exposureItems(const VisitKey& key)
{
    if (prepared_)
        if (const auto it = prepared_->exposure.constFind(visitKey6(key)); it != prepared_->exposure.cend())
            return *it;
    RIMEXAMMT r;
    const int n = r.ListPackageItemNotes(key, {});
    QList<ExposureItem> out;
    for (int i = 0; i < n; ++i)
        out.append({r.EXMNME[i], r.RESLT1[i], r.DTLTXT[i]});
    return out;
}

QString RecordSource::secondText7(const VisitDay& second)
{
    // Without a second date there is no second round to read, and the callers then keep the
    // first-round text.
    if (second.ORDDAT.isEmpty())
        return {};
    if (prepared_)
        if (const auto it = prepared_->secondTexts.constFind(visitKey6(second) + kKeySep + second.ORDDAT);
            it != prepared_->secondTexts.cend())
            return *it;
    return ReadTextIMJUDG7T(second, QStringLiteral("TXT2"));
}

// An empty code, or one that the group does not have, gives an empty optional; each caller chooses
// its own fallback, blank or "필요없음".
std::optional<QString> RecordSource::codeName(const QString& group, const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    // A group's names are read once per source, at its first code.
    auto names = codeNames_.find(group);
    if (names == codeNames_.end()) {
        QHash<QString, QString> read;
        RIMOCODMT r;
        const int n = r.ListCodes(group, {}, QStringLiteral("COD"));
        for (int i = 0; i < n; ++i)
            read.insert(r.DTLCOD[i], r.DTLNME[i]);
        // A group without codes is stored too and not read again. prepare does not clear this
        // cache, so a changed name shows only with a new source.
        names = codeNames_.insert(group, read);
    }
    const auto it = names->find(code);
    if (it == names->end())
        return std::nullopt;
    return *it;
}

}  // namespace opinion
