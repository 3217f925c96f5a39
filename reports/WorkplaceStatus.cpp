/*
 * Turns special-checkup records into rows of display text for a workplace status list,
 * judging-doctor counts with their examinees, and a 17 by 13 submission table, and builds the
 * printed cover sheet around that table. The loaders pass a filter to record classes, read result
 * fields by row index, and format the values into string lists whose positions the column
 * constants fix. The submission figures reach paper through the caller, who puts the loaded table
 * into the cover sheet data; the form builder runs no query. Label texts, column order and query
 * row order must agree across these functions, since figures are placed by position alone.
 */
#include "reports/WorkplaceStatus.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "records/statistics/TIMJUDGMT.h"
#include "records/statistics/TIMRESVMT.h"

#include <QSet>

namespace wstatus {

namespace {

// Used for counts shown in the status list: spaces around the value are dropped and a blank one
// stands as "0" before the separators are added. It works on the text itself, so no number is
// parsed here.
QString wsCount(const QString& v)
{
    return AddThousandsCommas(DefaultIfEmpty(v.trimmed(), QStringLiteral("0")));
}

// Formats a figure of the submission table. It is called just for cells a query has filled; cells
// without a result bypass it and stay empty strings.
QString wsFigure(qint64 v)
{
    return AddThousandsCommas(FloatTextBlankZero(QString::number(v)));
}

// The order is the contract here: name i heads the column that receives COUNT(i+1), so the first
// name goes with COUNT1 and the ninth with COUNT9. Changing the order or the number means changing
// wsGroupCounts and the column constants too.
const QStringList& wsGroups()
{
    static const QStringList g = {"소음", "이상기압", "분진", "유기화합물", "금속", "산알카리가스", "진동", "유해광선", "기타"};
    return g;
}

// The nine factor-group counts of a row of TIMJUDGMT into the row from `at`.
void wsGroupCounts(const TIMJUDGMT& r, QStringList& row, int at)
{
    // Pointers let the loop walk nine separately named fields in order. Index 0 reads the first
    // result row, so callers check that the query returned a row first, and the list must already
    // hold at least `at` + 9 entries because cells are assigned, not appended.
    const db::Field* counts[] = {&r.COUNT1, &r.COUNT2, &r.COUNT3, &r.COUNT4, &r.COUNT5,
                                 &r.COUNT6, &r.COUNT7, &r.COUNT8, &r.COUNT9};
    for (int i = 0; i < 9; ++i)
        row[at + i] = wsCount((*counts[i])[0]);
}

}  // namespace

// Builds the headings by position: 13 fixed ones, then three blocks of nine factor groups, then 8
// more, 48 in all. `count` is the number shown in brackets after the institution heading.
QStringList StatusHeading(int count)
{
    QStringList h = {"순번",         "* 사업장관리번호",  "* 사업개시번호",   "* 특검기관명(0)", "* 특검일자",
                     "* 향후특검주기", "요관찰자발생여부", "총측정대상자수", "실제측정자수",    "2차검진대상자수",
                     "2차검진측정자수", "사업주조치현황",  "조치이행여부"};
    // Only the first column of each block carries the block's name: the first block starts with
    // "수진근로자수-소음" and goes on with plain "이상기압", "분진" and so on.
    for (const char* part : {"수진근로자수-", "직업성요관찰자수-", "직업병유소견자수-"})
        for (int i = 0; i < wsGroups().size(); ++i)
            h << (i == 0 ? QString::fromUtf8(part) + wsGroups()[i] : wsGroups()[i]);
    h << "질병코드" << "사업장명" << "소재지" << "전화번호" << "대표자" << "업종" << "검진의사" << "비고";
    // Replaces the "(0)" placeholder heading set above with the given count, so a count of 12
    // gives "* 특검기관명(12)".
    h[StHospital] = QStringLiteral("* 특검기관명(%1)").arg(count);
    // Columns beyond the named ones get empty headings, which keeps the heading list at least as
    // long as a data row.
    while (h.size() < StColumns)
        h << QString();
    return h;
}

// One header query yields the workplaces, then five further queries run for each of them, so 40
// workplaces cost 200 queries on top of the first. The rows keep the order of the header query,
// and no workplaces gives an empty list.
QList<QStringList> LoadWorkplaceStatus(const StatusFilter& f)
{
    QList<QStringList> out;
    TIMRESVMT head;
    const int n = head.SelectWorkplaceHeader(f.fromDate, f.toDate, f.EXMTYP, f.EXMKND, f.CUSTCD, f.EXAMYY, {});
    if (n <= 0)
        return out;
    // Read once before the loop and only when there are rows, so the doctor names cost no query
    // per workplace.
    const QHash<QString, QString> doctors = kit::CodeNames(QStringLiteral("DOT"));
    for (int i = 0; i < n; ++i) {
        QStringList row(StColumns, QString());
        // The queries below run over this workplace's own two dates from the header row, not over
        // the filter's whole range.
        const QString first = head.ORDDAT[i], last = head.ORDDT2[i], custcd = head.CUSTCD[i];
        row[StNumber] = QString::number(i + 1);
        row[StManano] = head.MANANO[i];
        row[StOpenno] = head.OPENNO[i];
        // The institution and, further down, the cycle come from the filter, so they are the same
        // in every row.
        row[StHospital] = f.hospital.trimmed();
        row[StDate] = fmt::Dashed(first);
        row[StCycle] = f.cycle.trimmed();
        {
            // Each query gets its own record object in its own block, so no result of one can be
            // read as the result of another.
            TIMJUDGMT c;
            // Only whether rows came back matters; their number and content are not used.
            row[StObserved] = c.SelectExamineesWithC(first, last, f.EXMKND, custcd, {}) > 0 ? QStringLiteral("발생")
                                                                                           : QStringLiteral("미발생");
        }
        {
            TIMJUDGMT s;
            // Without a result row the four cells keep the empty text they were created with,
            // whereas a blank field in a row that was found shows as "0". The three factor-group
            // blocks below behave the same way.
            if (s.CountByStatus(first, last, f.EXMKND, custcd, {}) > 0) {
                row[StTargets] = wsCount(s.COUNT1[0]);
                row[StMeasured] = wsCount(s.COUNT3[0]);
                row[StSecondTargets] = wsCount(s.COUNT4[0]);
                row[StSecondMeasured] = wsCount(s.COUNT6[0]);
            }
        }
        // These two columns are fixed texts, the same for every workplace; no query feeds them.
        row[StEmployer] = QStringLiteral("해당무");
        row[StAction] = QStringLiteral("해당없음");
        {
            TIMJUDGMT g;
            if (g.CountByFactorGroup(first, last, f.EXMKND, custcd, {}) > 0)
                wsGroupCounts(g, row, StExamined);
        }
        {
            TIMJUDGMT g;
            if (g.CountByFactorGroupC1(first, last, f.EXMKND, custcd, {}) > 0)
                wsGroupCounts(g, row, StObservation);
        }
        {
            TIMJUDGMT g;
            if (g.CountByFactorGroupD1(first, last, f.EXMKND, custcd, {}) > 0) {
                wsGroupCounts(g, row, StDisease);
                // A single code is shown per workplace, taken from the first row of the same
                // result that supplies the disease counts.
                row[StDiseaseCode] = g.JUGTYP[0];
            }
        }
        const QString zip = head.ZIPCOD[i];
        row[StCustnm] = head.CUSTNM[i];
        // The brackets and spaces are added whatever the parts hold, so an empty part still leaves
        // its separators. The phone cell below does the same with its slash.
        row[StAddress] = u'[' + fmt::PostalCode(zip) + QStringLiteral("] ") + head.ADDRS1[i] + u' '
                         + head.ADDRS2[i];
        row[StPhone] = head.TELNO1[i] + QStringLiteral(" / ") + head.TELNO2[i];
        row[StCeo] = head.CEONME[i];
        row[StIndustry] = head.UPJONM[i];
        // A code missing from the name table gives an empty name, as QHash::value returns a
        // default string.
        row[StDoctor] = doctors.value(head.JUGDOT[i]);
        // The code and both dates are kept here unformatted beside the display cells, so the row
        // still identifies its workplace and period; the date column above holds only the dashed
        // form of the first date.
        row[StCustcd] = custcd;
        row[StFirst] = first;
        row[StLast] = last;
        out << row;
    }
    return out;
}

// Returns one row per result row plus a closing total row, so n results give n + 1 rows; with no
// results there is no total row either.
QList<QStringList> LoadDoctorCounts(const StatusFilter& f)
{
    QList<QStringList> out;
    TIMRESVMT r;
    const int n = r.CountByJudgingDoctor(f.fromDate, f.toDate, f.EXMKND, f.CUSTCD, f.EXAMYY, {});
    if (n <= 0)
        return out;
    const QHash<QString, QString> doctors = kit::CodeNames(QStringLiteral("DOT"));
    qint64 totals[6] = {};
    for (int i = 0; i < n; ++i) {
        QStringList row(DcColumns, QString());
        // The order of these six values must match the six consecutive columns starting at
        // DcWorkplaces, because both loops address them by offset.
        const QString values[6] = {r.CUSTCD[i], r.PATNUM[i], r.TOTCNT[i], r.MANCNT[i], r.WOMCNT[i], r.TOTCN2[i]};
        row[DcNumber] = QString::number(i + 1);
        row[DcName] = doctors.value(r.JUGDOT[i]);
        for (int k = 0; k < 6; ++k) {
            row[DcWorkplaces + k] = AddThousandsCommas(values[k].trimmed());
            // The sum uses the raw value, not the cell text with its separators. Totals are plain
            // sums down the rows: 1200 and 300 give "1,500", and nothing counted under two doctors
            // is taken out.
            totals[k] += fmt::Whole(values[k]);
        }
        row[DcDoctorCode] = r.JUGDOT[i];
        out << row;
    }
    // The total row has no number and no doctor code. Code that goes from a selected row to a
    // doctor's examinees has to expect that empty code here.
    QStringList total(DcColumns, QString());
    total[DcName] = QStringLiteral("계");
    for (int k = 0; k < 6; ++k)
        total[DcWorkplaces + k] = AddThousandsCommas(QString::number(totals[k]));
    out << total;
    return out;
}

// Lists the examinees of one doctor under the same filter, in five cells: number, dashed date,
// patient number, patient name and workplace name. No early return is needed, since the loop does
// not run when n is zero or negative.
QList<QStringList> LoadDoctorExaminees(const StatusFilter& f, const QString& doctor)
{
    QList<QStringList> out;
    TIMRESVMT r;
    const int n = r.SelectExamineesByDoctor(f.fromDate, f.toDate, f.EXMKND, f.CUSTCD, f.EXAMYY, doctor,
                                            QStringLiteral("ORD"), QStringLiteral("D"));
    for (int i = 0; i < n; ++i)
        out << QStringList{QString::number(i + 1), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i], r.CUSTNM[i]};
    return out;
}

// Grid row 0 holds the sums over the factors, row 1 the persons, and rows 2 to 16 fifteen factors.
// Columns 0 to 2 are those examined and 3 to 12 the findings. Four queries each fill their own
// region through `put`.
Submission LoadSubmission(const StatusFilter& f)
{
    // The year passed to the queries is the first four characters of the start date; the filter's
    // EXAMYY is not used here, unlike in the other loaders.
    const QString year = f.fromDate.left(4);
    QList<QList<qint64>> figures(17, QList<qint64>(13, 0));
    // Keeps apart a figure of 0 that a query returned and a cell no query reached, which must come
    // out as empty text.
    QList<QList<bool>> given(17, QList<bool>(13, false));
    const auto put = [&](int row, int col, qint64 v) {
        figures[row][col] = v;
        given[row][col] = true;
    };
    {
        TIMRESVMT r;
        if (r.CountByKindSexSpecial(f.fromDate, f.toDate, f.EXMTYP, f.EXMKND, f.CUSTCD, year, {}) > 0) {
            // Persons come from their own query and are not derived from the factor rows, where
            // someone exposed to two factors can appear twice.
            put(1, 0, fmt::Whole(r.TOTCN2[0]));
            put(1, 1, fmt::Whole(r.MANCN2[0]));
            put(1, 2, fmt::Whole(r.WOMCN2[0]));
        }
    }
    // C1, C2, D1, D2 by total, men, women: the ten figures of the table's columns 4-13.
    const auto gradeFigures = [](const TIMRESVMT& r, int i) {
        const auto v = [&](const db::Field& fld) { return fmt::Whole(fld[i]); };
        // The order follows the sheet's heads: D1 and D2 together, then D2 by sex, D1 by sex, and
        // C1. With 3 men in D1 and 2 in D2, the men's sum is 5, the D2 cell 2 and the D1 cell 3.
        return QList<qint64>{v(r.CNTTD1) + v(r.CNTTD2), v(r.CNTMD1) + v(r.CNTMD2), v(r.CNTWD1) + v(r.CNTWD2),
                             v(r.CNTMD2),               v(r.CNTWD2),               v(r.CNTMD1),
                             v(r.CNTWD1),               v(r.CNTTC1),               v(r.CNTMC1),
                             v(r.CNTWC1)};
    };
    {
        TIMRESVMT r;
        if (r.CountByJudgementGradePatient(f.fromDate, f.toDate, f.EXMTYP, f.EXMKND, f.CUSTCD, year, {}) > 0) {
            const QList<qint64> g = gradeFigures(r, 0);
            for (int k = 0; k < g.size(); ++k)
                put(1, 3 + k, g[k]);
        }
    }
    {
        TIMRESVMT r;
        const int n = r.CountByHarmfulFactorSex(f.fromDate, f.toDate, f.EXMTYP, f.EXMKND, f.CUSTCD, year, {});
        qint64 sums[3] = {};
        for (int i = 0; i < n; ++i) {
            const qint64 v[3] = {fmt::Whole(r.TOTCN2[i]), fmt::Whole(r.MANCN2[i]), fmt::Whole(r.WOMCN2[i])};
            for (int k = 0; k < 3; ++k) {
                sums[k] += v[k];
                // Result row 14 lands on table row 16, the last one; a further row would fall
                // outside the grid. Such rows still count in the sums, which are taken before this
                // test. Since i alone picks the table row, the query must return the factors in
                // the order of the labels.
                if (i < 15)
                    put(2 + i, k, v[k]);
            }
        }
        // Row 0 is written only when factors came back, so an empty result leaves its cells blank
        // instead of showing zeros.
        if (n > 0)
            for (int k = 0; k < 3; ++k)
                put(0, k, sums[k]);
    }
    {
        TIMRESVMT r;
        const int n = r.CountByHarmfulFactorGrade2(f.fromDate, f.toDate, f.EXMTYP, f.EXMKND, f.CUSTCD, year, {});
        QList<qint64> sums(10, 0);
        for (int i = 0; i < n; ++i) {
            const QList<qint64> g = gradeFigures(r, i);
            for (int k = 0; k < g.size(); ++k) {
                sums[k] += g[k];
                if (i < 15)
                    put(2 + i, 3 + k, g[k]);
            }
        }
        if (n > 0)
            for (int k = 0; k < sums.size(); ++k)
                put(0, 3 + k, sums[k]);
    }
    Submission out;
    for (int r = 0; r < 17; ++r) {
        QStringList row;
        for (int c = 0; c < 13; ++c)
            row << (given[r][c] ? wsFigure(figures[r][c]) : QString());
        out << row;
    }
    return out;
}

// Positions and spans count cells of a sheet 17 columns wide and 21 rows high. The labels leave
// rows 4 to 20 and columns 4 to 16 free, exactly the 17 by 13 figures, so figure (r, c) belongs at
// row r + 4, column c + 4.
const QList<SubmissionSpan>& SubmissionLayout()
{
    static const QList<SubmissionSpan> spans = {
        // The title row stands over the whole table (the sheet's caption).
        {.col = 0, .row = 0, .cols = 17, .rows = 1, .text = "특 수 건 강 진 단  전 산 자 료  송 부 현 황"},
        {.col = 0, .row = 1, .cols = 4, .rows = 3, .text = "구분"},
        {.col = 0, .row = 4, .cols = 1, .rows = 2, .text = "계"},
        {.col = 1, .row = 4, .cols = 3, .rows = 1, .text = "건수"},
        {.col = 1, .row = 5, .cols = 3, .rows = 1, .text = "실인원"},
        {.col = 0, .row = 6, .cols = 4, .rows = 1, .text = "소음"},
        {.col = 0, .row = 7, .cols = 4, .rows = 1, .text = "이상기압"},
        {.col = 0, .row = 8, .cols = 1, .rows = 3, .text = "분진"},
        {.col = 1, .row = 8, .cols = 3, .rows = 1, .text = "광물성"},
        {.col = 1, .row = 9, .cols = 3, .rows = 1, .text = "석면"},
        {.col = 1, .row = 10, .cols = 3, .rows = 1, .text = "기타분진"},
        {.col = 0, .row = 11, .cols = 4, .rows = 1, .text = "유기화합물"},
        {.col = 0, .row = 12, .cols = 1, .rows = 5, .text = "금속"},
        {.col = 1, .row = 12, .cols = 3, .rows = 1, .text = "연"},
        {.col = 1, .row = 13, .cols = 3, .rows = 1, .text = "수은"},
        {.col = 1, .row = 14, .cols = 3, .rows = 1, .text = "크롬"},
        {.col = 1, .row = 15, .cols = 3, .rows = 1, .text = "카드뮴"},
        {.col = 1, .row = 16, .cols = 3, .rows = 1, .text = "기타금속"},
        {.col = 0, .row = 17, .cols = 4, .rows = 1, .text = "산.알카리.가스"},
        {.col = 0, .row = 18, .cols = 4, .rows = 1, .text = "진동"},
        {.col = 0, .row = 19, .cols = 4, .rows = 1, .text = "유해광선"},
        {.col = 0, .row = 20, .cols = 4, .rows = 1, .text = "기타"},
        {.col = 4, .row = 1, .cols = 3, .rows = 2, .text = "수진근로자"},
        {.col = 4, .row = 3, .cols = 1, .rows = 1, .text = "계"},
        {.col = 5, .row = 3, .cols = 1, .rows = 1, .text = "남"},
        {.col = 6, .row = 3, .cols = 1, .rows = 1, .text = "여"},
        {.col = 7, .row = 1, .cols = 7, .rows = 1, .text = "질병유소견자"},
        {.col = 7, .row = 2, .cols = 3, .rows = 1, .text = "계"},
        {.col = 7, .row = 3, .cols = 1, .rows = 1, .text = "계"},
        {.col = 8, .row = 3, .cols = 1, .rows = 1, .text = "남"},
        {.col = 9, .row = 3, .cols = 1, .rows = 1, .text = "여"},
        {.col = 10, .row = 2, .cols = 2, .rows = 1, .text = "일반질병"},
        {.col = 10, .row = 3, .cols = 1, .rows = 1, .text = "남"},
        {.col = 11, .row = 3, .cols = 1, .rows = 1, .text = "여"},
        {.col = 12, .row = 2, .cols = 2, .rows = 1, .text = "직업병"},
        {.col = 12, .row = 3, .cols = 1, .rows = 1, .text = "남"},
        {.col = 13, .row = 3, .cols = 1, .rows = 1, .text = "여"},
        {.col = 14, .row = 1, .cols = 3, .rows = 2, .text = "직업성요관찰자"},
        {.col = 14, .row = 3, .cols = 1, .rows = 1, .text = "계"},
        {.col = 15, .row = 3, .cols = 1, .rows = 1, .text = "남"},
        {.col = 16, .row = 3, .cols = 1, .rows = 1, .text = "여"},
    };
    return spans;
}

// 5 March 2024 gives "2024 년  03 월  05 일", with the zeros kept. An invalid date formats to an
// empty string, which leaves just the three unit words.
QString CoverDateText(const QDate& d)
{
    const QString ymd = d.toString(QStringLiteral("yyyyMMdd"));
    return ymd.mid(0, 4) + QStringLiteral(" 년  ") + ymd.mid(4, 2) + QStringLiteral(" 월  ") + ymd.mid(6, 2)
           + QStringLiteral(" 일");
}

// Lays out the whole page by fixed pixel coordinates in a single title band 1025 high. The caller
// owns the returned form; `r` and `b` only refer to parts inside it.
std::unique_ptr<report::Form> MakeCoverSheet(const CoverSheet& sheet)
{
    using report::Align;
    using report::Font;
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN070F2"));
    report::Report& r = form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(10), report::Unit::Px);
    r.font = Font::px(QStringLiteral("굴림체"), 12);
    report::Band& b = r.addTitle(QStringLiteral("QRBand1"), 1025);
    const Font title = Font::px(QStringLiteral("굴림체"), 21).setBold();
    const Font text13 = Font::px(QStringLiteral("굴림체"), 13).setBold();
    const auto centred = [&](const QString& name, const QRectF& rect, const QString& text) {
        b.addLabel(name, rect, text).setAlign(Align::Center).setAutoSize(false);
    };

    b.addBox(QStringLiteral("QRShape121"), {110, 10, 498, 40});
    b.addLabel(QStringLiteral("ql_title"), {110, 19, 498, 24}, QStringLiteral("특 수 건 강 진 단  전 산 자 료  송 부 현 황"), title)
        .setAlign(Align::Center)
        .setAutoSize(false);
    b.addLabel(QStringLiteral("ql_hosnme"), {318, 92, 400, 20}, sheet.institution,
               Font::px(QStringLiteral("굴림체"), 16).setBold().setUnderline())
        .setAlign(Align::Right)
        .setAutoSize(false);

    // The table: the heads over 120-211, eighteen rows of 30 below.
    const double top = 120, headBottom = 211, rowH = 30;
    // The 14 edges of the 13 value columns: column c runs from cols[c - 1] to cols[c], and the
    // label area takes the 100 pixels to the left.
    const double cols[] = {100, 147, 195, 242, 290, 337, 385, 432, 480, 527, 575, 622, 670, 718};
    // The height 631 is the 91 of the heads plus 18 rows of 30, so the frame ends at 751, just
    // above the notes at 765. Adding a row means changing this and moving what follows.
    b.addBox(QStringLiteral("QRShape4"), {0, top, 718, 631});
    centred(QStringLiteral("lb_head"), {0, top, 100, headBottom - top}, QStringLiteral("구    분"));
    struct Head {
        const char* name;
        int from, to;  // value columns, 1-based
        double y, h;
        const char* text;
    };
    const Head heads[] = {
        {.name = "lb_exam", .from = 1, .to = 3, .y = top, .h = 61, .text = "수진근로자"},
        {.name = "lb_found", .from = 4, .to = 10, .y = top, .h = 31, .text = "질병유소견자"},
        {.name = "lb_foundsum", .from = 4, .to = 6, .y = 151, .h = 30, .text = "계"},
        {.name = "lb_general", .from = 7, .to = 8, .y = 151, .h = 30, .text = "일반질병"},
        {.name = "lb_work", .from = 9, .to = 10, .y = 151, .h = 30, .text = "직업병"},
        {.name = "lb_observe", .from = 11, .to = 13, .y = top, .h = 61, .text = "직업성요관찰자"},
        {.name = "lb_h01", .from = 1, .to = 1, .y = 181, .h = 30, .text = "계"},
        {.name = "lb_h02", .from = 2, .to = 2, .y = 181, .h = 30, .text = "남"},
        {.name = "lb_h03", .from = 3, .to = 3, .y = 181, .h = 30, .text = "여"},
        {.name = "lb_h04", .from = 4, .to = 4, .y = 181, .h = 30, .text = "계"},
        {.name = "lb_h05", .from = 5, .to = 5, .y = 181, .h = 30, .text = "남"},
        {.name = "lb_h06", .from = 6, .to = 6, .y = 181, .h = 30, .text = "여"},
        {.name = "lb_h07", .from = 7, .to = 7, .y = 181, .h = 30, .text = "남"},
        {.name = "lb_h08", .from = 8, .to = 8, .y = 181, .h = 30, .text = "여"},
        {.name = "lb_h09", .from = 9, .to = 9, .y = 181, .h = 30, .text = "남"},
        {.name = "lb_h10", .from = 10, .to = 10, .y = 181, .h = 30, .text = "여"},
        {.name = "lb_h11", .from = 11, .to = 11, .y = 181, .h = 30, .text = "계"},
        {.name = "lb_h12", .from = 12, .to = 12, .y = 181, .h = 30, .text = "남"},
        {.name = "lb_h13", .from = 13, .to = 13, .y = 181, .h = 30, .text = "여"},
    };
    for (const Head& h : heads) {
        // `from` and `to` are inclusive. The head over columns 4 to 10 starts at cols[3] = 242 and
        // is cols[10] - 242 = 333 wide.
        const double x = cols[h.from - 1], w = cols[h.to] - x;
        b.addBox(QStringLiteral("bx_") + QLatin1String(h.name), {x, h.y, w, h.h});
        centred(QLatin1String(h.name), {x, h.y + (h.h - 14) / 2, w, 14}, QString::fromUtf8(h.text));
    }
    b.addBox(QStringLiteral("bx_head"), {0, top, 100, headBottom - top});

    struct RowLabel {
        int row, rows;  // 1-based table rows
        bool grouped;   // the right part of a grouped label (from 40)
        const char* text;
    };
    const RowLabel labels[] = {
        {.row = 1, .rows = 2, .grouped = false, .text = "계"},
        {.row = 1, .rows = 1, .grouped = true, .text = "건  수"},
        {.row = 2, .rows = 1, .grouped = true, .text = "실인원"},
        {.row = 3, .rows = 1, .grouped = false, .text = "소    음"},
        {.row = 4, .rows = 1, .grouped = false, .text = "이상기압"},
        {.row = 5, .rows = 3, .grouped = false, .text = "분진"},
        {.row = 5, .rows = 1, .grouped = true, .text = "광물성"},
        {.row = 6, .rows = 1, .grouped = true, .text = "석  면"},
        {.row = 7, .rows = 1, .grouped = true, .text = "기타분진"},
        {.row = 8, .rows = 1, .grouped = false, .text = "유기화합물"},
        {.row = 9, .rows = 5, .grouped = false, .text = "금속"},
        {.row = 9, .rows = 1, .grouped = true, .text = "연"},
        {.row = 10, .rows = 1, .grouped = true, .text = "수  은"},
        {.row = 11, .rows = 1, .grouped = true, .text = "크  롬"},
        {.row = 12, .rows = 1, .grouped = true, .text = "카드뮴"},
        {.row = 13, .rows = 1, .grouped = true, .text = "기타금속"},
        {.row = 14, .rows = 1, .grouped = false, .text = "산 알카리 가스"},
        {.row = 15, .rows = 1, .grouped = false, .text = "진    동"},
        {.row = 16, .rows = 1, .grouped = false, .text = "유해광선"},
        {.row = 17, .rows = 1, .grouped = false, .text = "기    타"},
        {.row = 18, .rows = 1, .grouped = false, .text = "일반질병"},
    };
    // The rows where a group starts. Their left label is cut to 40 pixels to leave 60 for the
    // members beside it; a new group needs its first row here, or its box would cover the members.
    const QSet<int> groupedRows = {1, 5, 9};
    for (int i = 0; i < int(std::size(labels)); ++i) {
        const RowLabel& l = labels[i];
        // The metal group starts at row 9, so y = 211 + 8 * 30 = 451, and its five rows make the
        // box 150 high.
        const double y = headBottom + (l.row - 1) * rowH;
        const bool narrow = !l.grouped && groupedRows.contains(l.row);
        const double x = l.grouped ? 40 : 0, w = l.grouped ? 60 : (narrow ? 40 : 100);
        b.addBox(QStringLiteral("bx_row%1").arg(i), {x, y, w, l.rows * rowH});
        centred(QStringLiteral("lb_row%1").arg(i), {x, y + (l.rows * rowH - 14) / 2, w, 14}, QString::fromUtf8(l.text));
    }
    for (int row = 1; row <= 18; ++row) {
        const double y = headBottom + (row - 1) * rowH;
        for (int c = 1; c <= 13; ++c) {
            // Both numbers are padded to two digits, so row 2, column 5 is "ql_va0205" and no two
            // cells share a name.
            const QString name = QStringLiteral("ql_va%1%2").arg(row, 2, 10, QLatin1Char('0')).arg(c, 2, 10, QLatin1Char('0'));
            b.addBox(QStringLiteral("bx_va%1%2").arg(row, 2, 10, QLatin1Char('0')).arg(c, 2, 10, QLatin1Char('0')),
                     {cols[c - 1], y, cols[c] - cols[c - 1], rowH});
            // Row 18 has no figure of the screen: its cells print empty.
            const QString text = row <= 17 ? sheet.table.value(row - 1).value(c - 1) : QString();
            // The text starts 2 pixels inside the cell and ends 4 before its right edge, which
            // keeps right-aligned figures off the line.
            b.addLabel(name, {cols[c - 1] + 2, y + 8, cols[c] - cols[c - 1] - 6, 14}, text)
                .setAlign(Align::Right)
                .setAutoSize(false);
        }
    }

    b.addLabel(QStringLiteral("ql_note1"), {0, 765, 718, 16},
               QStringLiteral("※ 송부하신 특수건강진단 전산자료가 위의 내용과 일치하는지 확인하신후 아래 사항을 작성하여"), text13)
        .setAutoSize(false);
    // The fax number is set into the middle of the sentence as given; an empty one leaves empty
    // brackets on the page.
    b.addLabel(QStringLiteral("ql_note2"), {0, 785, 718, 16},
               QStringLiteral("공문과 함께 팩스(") + sheet.faxNumber + QStringLiteral(")로 보내주시기 바랍니다."), text13)
        .setAutoSize(false);
    b.addLabel(QStringLiteral("ql_prndat"), {418, 830, 300, 16}, CoverDateText(sheet.issueDate), text13)
        .setAlign(Align::Right)
        .setAutoSize(false);
    b.addLabel(QStringLiteral("lb_hosnm2"), {330, 870, 70, 16}, QStringLiteral("기관명 :"), Font::px(QStringLiteral("굴림체"), 13));
    b.addLabel(QStringLiteral("ql_hosnm2"), {402, 870, 316, 16}, sheet.institution, Font::px(QStringLiteral("굴림체"), 13));
    b.addLabel(QStringLiteral("lb_doctor"), {330, 895, 70, 16}, QStringLiteral("담당자 :"), Font::px(QStringLiteral("굴림체"), 13));
    b.addLabel(QStringLiteral("ql_doctor"), {402, 895, 316, 16}, sheet.person, Font::px(QStringLiteral("굴림체"), 13));
    b.addLabel(QStringLiteral("ql_address"), {0, 975, 718, 26},
               QStringLiteral("한국산업안전보건공단 산업안전보건연구원 재해통계분석팀"), title)
        .setAlign(Align::Center)
        .setAutoSize(false);
    return form;
}

}  // namespace wstatus
