#include "reports/WorkplaceStatus.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "records/statistics/TIMJUDGMT.h"
#include "records/statistics/TIMRESVMT.h"

#include <QSet>

namespace wstatus {

namespace {

QString wsCount(const QString& v)
{
    return AddThousandsCommas(DefaultIfEmpty(v.trimmed(), QStringLiteral("0")));
}

QString wsFigure(qint64 v)
{
    return AddThousandsCommas(FloatTextBlankZero(QString::number(v)));
}

const QStringList& wsGroups()
{
    static const QStringList g = {"소음", "이상기압", "분진", "유기화합물", "금속", "산알카리가스", "진동", "유해광선", "기타"};
    return g;
}

// The nine factor-group counts of a row of TIMJUDGMT into the row from `at`.
void wsGroupCounts(const TIMJUDGMT& r, QStringList& row, int at)
{
    const db::Field* counts[] = {&r.COUNT1, &r.COUNT2, &r.COUNT3, &r.COUNT4, &r.COUNT5,
                                 &r.COUNT6, &r.COUNT7, &r.COUNT8, &r.COUNT9};
    for (int i = 0; i < 9; ++i)
        row[at + i] = wsCount((*counts[i])[0]);
}

}  // namespace

QStringList StatusHeading(int count)
{
    QStringList h = {"순번",         "* 사업장관리번호",  "* 사업개시번호",   "* 특검기관명(0)", "* 특검일자",
                     "* 향후특검주기", "요관찰자발생여부", "총측정대상자수", "실제측정자수",    "2차검진대상자수",
                     "2차검진측정자수", "사업주조치현황",  "조치이행여부"};
    for (const char* part : {"수진근로자수-", "직업성요관찰자수-", "직업병유소견자수-"})
        for (int i = 0; i < wsGroups().size(); ++i)
            h << (i == 0 ? QString::fromUtf8(part) + wsGroups()[i] : wsGroups()[i]);
    h << "질병코드" << "사업장명" << "소재지" << "전화번호" << "대표자" << "업종" << "검진의사" << "비고";
    h[StHospital] = QStringLiteral("* 특검기관명(%1)").arg(count);
    while (h.size() < StColumns)
        h << QString();
    return h;
}

QList<QStringList> LoadWorkplaceStatus(const StatusFilter& f)
{
    QList<QStringList> out;
    TIMRESVMT head;
    const int n = head.SelectWorkplaceHeader(f.fromDate, f.toDate, f.EXMTYP, f.EXMKND, f.CUSTCD, f.EXAMYY, {});
    if (n <= 0)
        return out;
    const QHash<QString, QString> doctors = kit::CodeNames(QStringLiteral("DOT"));
    for (int i = 0; i < n; ++i) {
        QStringList row(StColumns, QString());
        const QString first = head.ORDDAT[i], last = head.ORDDT2[i], custcd = head.CUSTCD[i];
        row[StNumber] = QString::number(i + 1);
        row[StManano] = head.MANANO[i];
        row[StOpenno] = head.OPENNO[i];
        row[StHospital] = f.hospital.trimmed();
        row[StDate] = fmt::Dashed(first);
        row[StCycle] = f.cycle.trimmed();
        {
            TIMJUDGMT c;
            row[StObserved] = c.SelectExamineesWithC(first, last, f.EXMKND, custcd, {}) > 0 ? QStringLiteral("발생")
                                                                                           : QStringLiteral("미발생");
        }
        {
            TIMJUDGMT s;
            if (s.CountByStatus(first, last, f.EXMKND, custcd, {}) > 0) {
                row[StTargets] = wsCount(s.COUNT1[0]);
                row[StMeasured] = wsCount(s.COUNT3[0]);
                row[StSecondTargets] = wsCount(s.COUNT4[0]);
                row[StSecondMeasured] = wsCount(s.COUNT6[0]);
            }
        }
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
                row[StDiseaseCode] = g.JUGTYP[0];
            }
        }
        const QString zip = head.ZIPCOD[i];
        row[StCustnm] = head.CUSTNM[i];
        row[StAddress] = u'[' + fmt::PostalCode(zip) + QStringLiteral("] ") + head.ADDRS1[i] + u' '
                         + head.ADDRS2[i];
        row[StPhone] = head.TELNO1[i] + QStringLiteral(" / ") + head.TELNO2[i];
        row[StCeo] = head.CEONME[i];
        row[StIndustry] = head.UPJONM[i];
        row[StDoctor] = doctors.value(head.JUGDOT[i]);
        row[StCustcd] = custcd;
        row[StFirst] = first;
        row[StLast] = last;
        out << row;
    }
    return out;
}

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
        const QString values[6] = {r.CUSTCD[i], r.PATNUM[i], r.TOTCNT[i], r.MANCNT[i], r.WOMCNT[i], r.TOTCN2[i]};
        row[DcNumber] = QString::number(i + 1);
        row[DcName] = doctors.value(r.JUGDOT[i]);
        for (int k = 0; k < 6; ++k) {
            row[DcWorkplaces + k] = AddThousandsCommas(values[k].trimmed());
            totals[k] += fmt::Whole(values[k]);
        }
        row[DcDoctorCode] = r.JUGDOT[i];
        out << row;
    }
    QStringList total(DcColumns, QString());
    total[DcName] = QStringLiteral("계");
    for (int k = 0; k < 6; ++k)
        total[DcWorkplaces + k] = AddThousandsCommas(QString::number(totals[k]));
    out << total;
    return out;
}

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

Submission LoadSubmission(const StatusFilter& f)
{
    const QString year = f.fromDate.left(4);
    QList<QList<qint64>> figures(17, QList<qint64>(13, 0));
    QList<QList<bool>> given(17, QList<bool>(13, false));
    const auto put = [&](int row, int col, qint64 v) {
        figures[row][col] = v;
        given[row][col] = true;
    };
    {
        TIMRESVMT r;
        if (r.CountByKindSexSpecial(f.fromDate, f.toDate, f.EXMTYP, f.EXMKND, f.CUSTCD, year, {}) > 0) {
            put(1, 0, fmt::Whole(r.TOTCN2[0]));
            put(1, 1, fmt::Whole(r.MANCN2[0]));
            put(1, 2, fmt::Whole(r.WOMCN2[0]));
        }
    }
    // C1, C2, D1, D2 by total, men, women: the ten figures of the table's columns 4-13.
    const auto gradeFigures = [](const TIMRESVMT& r, int i) {
        const auto v = [&](const db::Field& fld) { return fmt::Whole(fld[i]); };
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
                if (i < 15)
                    put(2 + i, k, v[k]);
            }
        }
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

const QList<SubmissionSpan>& SubmissionLayout()
{
    static const QList<SubmissionSpan> spans = {
        // The title row stands over the whole table (the sheet's caption).
        {0, 0, 17, 1, "특 수 건 강 진 단  전 산 자 료  송 부 현 황"},
        {0, 1, 4, 3, "구분"},
        {0, 4, 1, 2, "계"},           {1, 4, 3, 1, "건수"},     {1, 5, 3, 1, "실인원"},
        {0, 6, 4, 1, "소음"},         {0, 7, 4, 1, "이상기압"},
        {0, 8, 1, 3, "분진"},         {1, 8, 3, 1, "광물성"},   {1, 9, 3, 1, "석면"},   {1, 10, 3, 1, "기타분진"},
        {0, 11, 4, 1, "유기화합물"},
        {0, 12, 1, 5, "금속"},        {1, 12, 3, 1, "연"},      {1, 13, 3, 1, "수은"},  {1, 14, 3, 1, "크롬"},
        {1, 15, 3, 1, "카드뮴"},      {1, 16, 3, 1, "기타금속"},
        {0, 17, 4, 1, "산.알카리.가스"}, {0, 18, 4, 1, "진동"},  {0, 19, 4, 1, "유해광선"}, {0, 20, 4, 1, "기타"},
        {4, 1, 3, 2, "수진근로자"},   {4, 3, 1, 1, "계"},       {5, 3, 1, 1, "남"},     {6, 3, 1, 1, "여"},
        {7, 1, 7, 1, "질병유소견자"}, {7, 2, 3, 1, "계"},       {7, 3, 1, 1, "계"},     {8, 3, 1, 1, "남"},
        {9, 3, 1, 1, "여"},           {10, 2, 2, 1, "일반질병"}, {10, 3, 1, 1, "남"},   {11, 3, 1, 1, "여"},
        {12, 2, 2, 1, "직업병"},      {12, 3, 1, 1, "남"},      {13, 3, 1, 1, "여"},
        {14, 1, 3, 2, "직업성요관찰자"}, {14, 3, 1, 1, "계"},   {15, 3, 1, 1, "남"},    {16, 3, 1, 1, "여"},
    };
    return spans;
}

QString CoverDateText(const QDate& d)
{
    const QString ymd = d.toString(QStringLiteral("yyyyMMdd"));
    return ymd.mid(0, 4) + QStringLiteral(" 년  ") + ymd.mid(4, 2) + QStringLiteral(" 월  ") + ymd.mid(6, 2)
           + QStringLiteral(" 일");
}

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
    const double cols[] = {100, 147, 195, 242, 290, 337, 385, 432, 480, 527, 575, 622, 670, 718};
    b.addBox(QStringLiteral("QRShape4"), {0, top, 718, 631});
    centred(QStringLiteral("lb_head"), {0, top, 100, headBottom - top}, QStringLiteral("구    분"));
    struct Head {
        const char* name;
        int from, to;  // value columns, 1-based
        double y, h;
        const char* text;
    };
    const Head heads[] = {
        {"lb_exam", 1, 3, top, 61, "수진근로자"},      {"lb_found", 4, 10, top, 31, "질병유소견자"},
        {"lb_foundsum", 4, 6, 151, 30, "계"},           {"lb_general", 7, 8, 151, 30, "일반질병"},
        {"lb_work", 9, 10, 151, 30, "직업병"},           {"lb_observe", 11, 13, top, 61, "직업성요관찰자"},
        {"lb_h01", 1, 1, 181, 30, "계"},  {"lb_h02", 2, 2, 181, 30, "남"},  {"lb_h03", 3, 3, 181, 30, "여"},
        {"lb_h04", 4, 4, 181, 30, "계"},  {"lb_h05", 5, 5, 181, 30, "남"},  {"lb_h06", 6, 6, 181, 30, "여"},
        {"lb_h07", 7, 7, 181, 30, "남"},  {"lb_h08", 8, 8, 181, 30, "여"},  {"lb_h09", 9, 9, 181, 30, "남"},
        {"lb_h10", 10, 10, 181, 30, "여"}, {"lb_h11", 11, 11, 181, 30, "계"}, {"lb_h12", 12, 12, 181, 30, "남"},
        {"lb_h13", 13, 13, 181, 30, "여"},
    };
    for (const Head& h : heads) {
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
        {1, 2, false, "계"}, {1, 1, true, "건  수"}, {2, 1, true, "실인원"}, {3, 1, false, "소    음"},
        {4, 1, false, "이상기압"}, {5, 3, false, "분진"}, {5, 1, true, "광물성"}, {6, 1, true, "석  면"},
        {7, 1, true, "기타분진"}, {8, 1, false, "유기화합물"}, {9, 5, false, "금속"}, {9, 1, true, "연"},
        {10, 1, true, "수  은"}, {11, 1, true, "크  롬"}, {12, 1, true, "카드뮴"}, {13, 1, true, "기타금속"},
        {14, 1, false, "산 알카리 가스"}, {15, 1, false, "진    동"}, {16, 1, false, "유해광선"},
        {17, 1, false, "기    타"}, {18, 1, false, "일반질병"},
    };
    const QSet<int> groupedRows = {1, 5, 9};
    for (int i = 0; i < int(std::size(labels)); ++i) {
        const RowLabel& l = labels[i];
        const double y = headBottom + (l.row - 1) * rowH;
        const bool narrow = !l.grouped && groupedRows.contains(l.row);
        const double x = l.grouped ? 40 : 0, w = l.grouped ? 60 : (narrow ? 40 : 100);
        b.addBox(QStringLiteral("bx_row%1").arg(i), {x, y, w, l.rows * rowH});
        centred(QStringLiteral("lb_row%1").arg(i), {x, y + (l.rows * rowH - 14) / 2, w, 14}, QString::fromUtf8(l.text));
    }
    for (int row = 1; row <= 18; ++row) {
        const double y = headBottom + (row - 1) * rowH;
        for (int c = 1; c <= 13; ++c) {
            const QString name = QStringLiteral("ql_va%1%2").arg(row, 2, 10, QLatin1Char('0')).arg(c, 2, 10, QLatin1Char('0'));
            b.addBox(QStringLiteral("bx_va%1%2").arg(row, 2, 10, QLatin1Char('0')).arg(c, 2, 10, QLatin1Char('0')),
                     {cols[c - 1], y, cols[c] - cols[c - 1], rowH});
            // Row 18 has no figure of the screen: its cells print empty.
            const QString text = row <= 17 ? sheet.table.value(row - 1).value(c - 1) : QString();
            b.addLabel(name, {cols[c - 1] + 2, y + 8, cols[c] - cols[c - 1] - 6, 14}, text)
                .setAlign(Align::Right)
                .setAutoSize(false);
        }
    }

    b.addLabel(QStringLiteral("ql_note1"), {0, 765, 718, 16},
               QStringLiteral("※ 송부하신 특수건강진단 전산자료가 위의 내용과 일치하는지 확인하신후 아래 사항을 작성하여"), text13)
        .setAutoSize(false);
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
