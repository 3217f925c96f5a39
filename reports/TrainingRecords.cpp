/*
 * Keeps the training records of residents at workplaces: lists, checks, saves, deletes and prints
 * them. A listed record is a flat string list indexed by the Train constants, holding display
 * texts beside raw codes and dates, and FillTrainingRecord prints from that same list. The
 * examinee and judgement figures are not part of the saved row; CountPeriod works them out from
 * visits and judgements whenever records are listed. Saving does not validate, so CheckEntry has
 * to be called before SaveTraining.
 */
#include "reports/TrainingRecords.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/db/Transaction.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/report/Places.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMTRANMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "reports/ResultReportRules.h"
#include "reports/StampPicture.h"

#include <algorithm>

namespace training {

namespace {

// Turns a blank count into "0", so lists and forms show a figure; other text is only trimmed.
QString trainCount(const QString& n)
{
    const QString t = n.trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// Reads a count for adding up. Blank or non-numeric text gives 0, and so does "1,200", because
// toInt accepts no thousands separator.
int trainWhole(const QString& n)
{
    bool ok = false;
    const int v = n.trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool trainDate(const QString& ymd)
{
    // Wants exactly eight characters and a real day: 20240229 passes, 20230229 does not. Nothing
    // is trimmed, so a trailing space fails too.
    return ymd.size() == 8 && QDate::fromString(ymd, QStringLiteral("yyyyMMdd")).isValid();
}

using trainPlace = report::Place;
constexpr trainPlace::Kind TLbl = trainPlace::Label, TMem = trainPlace::Memo, TImg = trainPlace::Image,
                           TBox = trainPlace::Box;
constexpr unsigned char TFix = trainPlace::Fixed;

// Positions are in millimetres, as the report is made with Unit::Mm. The names are the keys by
// which MakeTrainingForm and FillTrainingRecord find the fields, so a rename has to be made there
// too. Some labels, such as lb_old3 and lb_exmcnx, are one long text with gaps, and separate count
// fields lie over the gaps; changing the text, its spaces or its font size means moving those
// fields as well.
const trainPlace kTrainingPlaces[] = {
    {.name = "QRImage1", .x = 10, .y = 6, .w = 30, .h = 14, .kind = TImg},
    {.name = "lb_title",
     .x = 40,
     .y = 8,
     .w = 130,
     .h = 9,
     .kind = TLbl,
     .text = "산업의학전공의 특수건강진단업무 수련지도"},
    {.name = "lb_step1", .x = 10, .y = 22, .w = 60, .h = 6, .kind = TLbl, .text = "1. 사전지도"},
    {.name = "bx_step1", .x = 10, .y = 28, .w = 190, .h = 92, .kind = TBox},
    {.name = "lb_custcd", .x = 12, .y = 30, .w = 22, .h = 5, .kind = TLbl, .text = "사업장명"},
    {.name = "ql_custcd", .x = 36, .y = 30, .w = 60, .h = 5, .kind = TLbl, .font = nullptr, .align = {}, .flags = TFix},
    {.name = "lb_empcnt", .x = 100, .y = 30, .w = 22, .h = 5, .kind = TLbl, .text = "근로자수"},
    {.name = "ql_empcnt", .x = 124, .y = 30, .w = 25, .h = 5},
    {.name = "lb_orddat", .x = 150, .y = 30, .w = 20, .h = 5, .kind = TLbl, .text = "지도일자"},
    {.name = "ql_orddat", .x = 172, .y = 30, .w = 26, .h = 5},
    {.name = "lb_addres", .x = 12, .y = 36, .w = 22, .h = 5, .kind = TLbl, .text = "소 재 지"},
    {.name = "ql_addres",
     .x = 36,
     .y = 36,
     .w = 110,
     .h = 5,
     .kind = TLbl,
     .font = nullptr,
     .align = {},
     .flags = TFix},
    {.name = "lb_telno1", .x = 150, .y = 36, .w = 20, .h = 5, .kind = TLbl, .text = "전화번호"},
    {.name = "ql_telno1", .x = 172, .y = 36, .w = 26, .h = 5},
    {.name = "lb_produt", .x = 12, .y = 42, .w = 22, .h = 5, .kind = TLbl, .text = "주생산품"},
    {.name = "ql_produt", .x = 36, .y = 42, .w = 60, .h = 5, .kind = TLbl, .font = nullptr, .align = {}, .flags = TFix},
    {.name = "lb_upjonm", .x = 100, .y = 42, .w = 22, .h = 5, .kind = TLbl, .text = "업    종"},
    {.name = "ql_upjonm",
     .x = 124,
     .y = 42,
     .w = 74,
     .h = 5,
     .kind = TLbl,
     .font = nullptr,
     .align = {},
     .flags = TFix},
    {.name = "lb_old1", .x = 12, .y = 48, .w = 22, .h = 5, .kind = TLbl, .text = "전년도 정기"},
    {.name = "lb_old2", .x = 12, .y = 53, .w = 22, .h = 5, .kind = TLbl, .text = "건강진단결과"},
    {.name = "lb_old3",
     .x = 36,
     .y = 50,
     .w = 160,
     .h = 5,
     .kind = TLbl,
     .text = "총 수검인원 (          )명, D1 (       )명, C1 (       )명, D2 (       )명, C2 (       )명"},
    {.name = "ql_oldcnt", .x = 60, .y = 50, .w = 12, .h = 5},
    {.name = "ql_oldcn2", .x = 92, .y = 50, .w = 10, .h = 5},
    {.name = "ql_oldcn3", .x = 117, .y = 50, .w = 10, .h = 5},
    {.name = "ql_oldcn4", .x = 142, .y = 50, .w = 10, .h = 5},
    {.name = "ql_oldcn5", .x = 167, .y = 50, .w = 10, .h = 5},
    {.name = "lb_woknme", .x = 12, .y = 59, .w = 22, .h = 5, .kind = TLbl, .text = "작업공정"},
    {.name = "qm_woknme", .x = 36, .y = 59, .w = 162, .h = 10, .kind = TMem},
    {.name = "lb_nox1", .x = 12, .y = 71, .w = 22, .h = 5, .kind = TLbl, .text = "특수건강진단"},
    {.name = "lb_nox2", .x = 12, .y = 76, .w = 22, .h = 5, .kind = TLbl, .text = "대상유해인자"},
    {.name = "lb_nox3", .x = 12, .y = 81, .w = 22, .h = 5, .kind = TLbl, .text = "& 작업환경"},
    {.name = "lb_nox4", .x = 12, .y = 86, .w = 22, .h = 5, .kind = TLbl, .text = "측정결과"},
    {.name = "lb_noxh1", .x = 36, .y = 70, .w = 40, .h = 5, .kind = TLbl, .text = "유해인자"},
    {.name = "lb_noxh2", .x = 78, .y = 70, .w = 30, .h = 5, .kind = TLbl, .text = "측정최고치"},
    {.name = "lb_noxh3", .x = 110, .y = 70, .w = 25, .h = 5, .kind = TLbl, .text = "노출기준"},
    {.name = "lb_noxh4", .x = 137, .y = 70, .w = 60, .h = 5, .kind = TLbl, .text = "주요 표적장기 및 건강장해"},
    {.name = "ql_noxnme", .x = 36, .y = 76, .w = 40, .h = 5, .kind = TLbl, .font = nullptr, .align = {}, .flags = TFix},
    {.name = "ql_noxnm2", .x = 36, .y = 81, .w = 40, .h = 5, .kind = TLbl, .font = nullptr, .align = {}, .flags = TFix},
    {.name = "ql_noxnm3", .x = 36, .y = 86, .w = 40, .h = 5, .kind = TLbl, .font = nullptr, .align = {}, .flags = TFix},
    {.name = "ql_noxnm4", .x = 36, .y = 91, .w = 40, .h = 5, .kind = TLbl, .font = nullptr, .align = {}, .flags = TFix},
    {.name = "lb_comtxt", .x = 12, .y = 98, .w = 22, .h = 5, .kind = TLbl, .text = "지도사항"},
    {.name = "qm_comtxt", .x = 36, .y = 98, .w = 162, .h = 20, .kind = TMem},
    {.name = "lb_step2", .x = 10, .y = 123, .w = 60, .h = 6, .kind = TLbl, .text = "2. 현장지도"},
    {.name = "bx_step2", .x = 10, .y = 129, .w = 190, .h = 50, .kind = TBox},
    {.name = "lb_exmcnt", .x = 12, .y = 131, .w = 22, .h = 5, .kind = TLbl, .text = "문진인원"},
    {.name = "lb_exmcnx",
     .x = 36,
     .y = 131,
     .w = 150,
     .h = 5,
     .kind = TLbl,
     .text = "총        명 (특수검진: 총        명,  일반검진: 총        명)"},
    {.name = "ql_exmcnt", .x = 41, .y = 131, .w = 10, .h = 5},
    {.name = "ql_exmcn2", .x = 80, .y = 131, .w = 10, .h = 5},
    {.name = "ql_exmcn3", .x = 121, .y = 131, .w = 10, .h = 5},
    {.name = "lb_exmdat", .x = 12, .y = 137, .w = 22, .h = 5, .kind = TLbl, .text = "검진기간"},
    {.name = "ql_exmdat", .x = 36, .y = 137, .w = 60, .h = 5},
    {.name = "lb_remak2", .x = 12, .y = 143, .w = 22, .h = 5, .kind = TLbl, .text = "지도내용"},
    {.name = "qm_remak2", .x = 36, .y = 143, .w = 162, .h = 18, .kind = TMem},
    {.name = "lb_remak3", .x = 12, .y = 163, .w = 22, .h = 5, .kind = TLbl, .text = "특이사항"},
    {.name = "qm_remak3", .x = 36, .y = 163, .w = 162, .h = 14, .kind = TMem},
    {.name = "lb_step3", .x = 10, .y = 182, .w = 60, .h = 6, .kind = TLbl, .text = "3. 사후지도"},
    {.name = "bx_step3", .x = 10, .y = 188, .w = 190, .h = 78, .kind = TBox},
    {.name = "lb_jugdat", .x = 12, .y = 190, .w = 22, .h = 5, .kind = TLbl, .text = "판정기간"},
    {.name = "ql_jugdat", .x = 36, .y = 190, .w = 60, .h = 5},
    {.name = "lb_action", .x = 12, .y = 197, .w = 22, .h = 5, .kind = TLbl, .text = "조  치  사  항"},
    {.name = "lb_jugc1", .x = 36, .y = 197, .w = 28, .h = 5, .kind = TLbl, .text = "요주의자(C1)"},
    {.name = "ql_jugcnt", .x = 65, .y = 197, .w = 10, .h = 5},
    {.name = "qm_distxt", .x = 78, .y = 197, .w = 120, .h = 9, .kind = TMem},
    {.name = "lb_jugd1", .x = 36, .y = 203, .w = 28, .h = 5, .kind = TLbl, .text = "유소견자(D1)"},
    {.name = "ql_jugcn2", .x = 65, .y = 203, .w = 10, .h = 5},
    {.name = "lb_jugc2", .x = 36, .y = 209, .w = 28, .h = 5, .kind = TLbl, .text = "요주의자(C2)"},
    {.name = "ql_jugcn3", .x = 65, .y = 209, .w = 10, .h = 5},
    {.name = "qm_woktxt", .x = 78, .y = 209, .w = 120, .h = 9, .kind = TMem},
    {.name = "lb_jugd2", .x = 36, .y = 215, .w = 28, .h = 5, .kind = TLbl, .text = "유소견자(D2)"},
    {.name = "ql_jugcn4", .x = 65, .y = 215, .w = 10, .h = 5},
    {.name = "lb_remark1", .x = 12, .y = 222, .w = 30, .h = 5, .kind = TLbl, .text = "판정 & 사후관리,"},
    {.name = "lb_remark2", .x = 12, .y = 227, .w = 30, .h = 5, .kind = TLbl, .text = "업무적합성 평가시"},
    {.name = "lb_remark3", .x = 12, .y = 232, .w = 30, .h = 5, .kind = TLbl, .text = "문제점"},
    {.name = "qm_remark", .x = 44, .y = 222, .w = 154, .h = 14, .kind = TMem},
    {.name = "lb_distx2", .x = 12, .y = 239, .w = 30, .h = 5, .kind = TLbl, .text = "사후관리계획"},
    {.name = "qm_distx2", .x = 44, .y = 239, .w = 154, .h = 12, .kind = TMem},
    {.name = "lb_comtx2", .x = 12, .y = 252, .w = 30, .h = 5, .kind = TLbl, .text = "지도내용"},
    {.name = "qm_comtx2", .x = 44, .y = 252, .w = 154, .h = 12, .kind = TMem},
    {.name = "lb_resino", .x = 40, .y = 270, .w = 15, .h = 5, .kind = TLbl, .text = "전공의"},
    {.name = "ql_resino", .x = 56, .y = 270, .w = 30, .h = 5},
    {.name = "lb_doctor", .x = 95, .y = 270, .w = 22, .h = 5, .kind = TLbl, .text = "지도전문의"},
    {.name = "ql_doctor", .x = 118, .y = 270, .w = 30, .h = 5},
    {.name = "lb_sign", .x = 150, .y = 270, .w = 30, .h = 5, .kind = TLbl, .text = "서명 또는 인"},
    {.name = "QRImage2", .x = 180, .y = 266, .w = 14, .h = 14, .kind = TImg},
    {.name = "ql_body", .x = 40, .y = 279, .w = 130, .h = 5},
};

}  // namespace

// Makes two separate reads, one over visits and one over judgements, each giving its totals in
// element 0. A period can have visits but no judgements yet, and then only the judgement part
// keeps its defaults.
PeriodCounts CountPeriod(const QString& custcd, const QString& from, const QString& to)
{
    PeriodCounts c;
    // Without a workplace and both dates there is nothing to count, so the defaults come back and
    // the database is not asked.
    if (custcd.trimmed().isEmpty() || from.trimmed().isEmpty() || to.trimmed().isEmpty())
        return c;
    RIMRESVMT visits;
    if (visits.CountByKindGroup(from, to, custcd) > 0) {
        c.examinees = trainCount(visits.COUNT1[0]);
        c.special = trainCount(visits.COUNT2[0]);
        c.general = trainCount(visits.COUNT3[0]);
    }
    RIMJUDGMT judged;
    if (judged.CountByJudgeClass(from, to, custcd) > 0) {
        c.judgedFrom = judged.JUGDAT[0].trimmed();
        c.judgedTo = judged.JUGDT2[0].trimmed();
        c.c1 = trainCount(judged.CONTC1[0]);
        c.d1 = trainCount(judged.CONTD1[0]);
        c.c2 = trainCount(judged.CONTC2[0]);
        c.d2 = trainCount(judged.CONTD2[0]);
    }
    return c;
}

// Adds men and women from the workplace master: "1150" and "84" make 1234, shown with a thousands
// comma. When the sum is 0, because both are blank, zero or unreadable, the number of people
// examined this calendar year stands in.
QString WorkerCount(const QString& custcd, const QString& mancnt, const QString& womcnt)
{
    const int workers = trainWhole(mancnt) + trainWhole(womcnt);
    if (workers != 0)
        return AddThousandsCommas(QString::number(workers));
    const QString year = QString::number(qvs::today().year());
    // The year runs from 0101 to 1231 of today's year, so this figure can change from day to day,
    // and so can a reprint.
    return AddThousandsCommas(CountPeriod(custcd, year + QStringLiteral("0101"), year + QStringLiteral("1231")).examinees);
}

QString PeriodText(const QString& from, const QString& to)
{
    // The separator is added even if one or both dates are empty.
    return resultreport::DashedDate(from) + QStringLiteral(" ~ ") + resultreport::DashedDate(to);
}

QList<QStringList> ListTrainingRecords(const QDate& from, const QDate& to, const QString& custcd)
{
    RIMTRANMT r;
    const int n = r.ListWithWorkplace(from.toString(QStringLiteral("yyyyMMdd")), to.toString(QStringLiteral("yyyyMMdd")),
                                      custcd.trimmed());
    QList<QStringList> rows;
    if (n <= 0)
        return rows;
    // Read once for the whole list, and only when there are records. A code missing from it gives
    // an empty name for the resident or specialist.
    const QHash<QString, QString> doctors = kit::CodeNames(QStringLiteral("DOT"));
    for (int i = 0; i < n; ++i) {
        // Creates all the columns at once as empty strings, which allows the assignments by index
        // below in any order.
        QStringList c(TrainColumns);
        c[TrainResident] = doctors.value(r.RESINO[i]);
        c[TrainDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[TrainWorkplace] = r.CUSTNM[i];
        c[TrainPeriod] = PeriodText(r.EXEDAT[i], r.EXEDT2[i]);
        c[TrainSpecialist] = doctors.value(r.DOCTOR[i]);
        // The raw key parts are kept beside the readable name and dashed date, because reading,
        // deleting and counting work with the stored form.
        c[TrainCustcd] = r.CUSTCD[i];
        c[TrainOrddat] = r.ORDDAT[i];
        c[TrainResino] = r.RESINO[i];
        // The nine texts go into neighbouring columns by position, so this order must match the
        // Train constants from TrainWoknme on. For example r.REMAK2 is at index 2 and lands in
        // TrainWoknme + 2, which FillTrainingRecord reads as TrainRemak2.
        const QString texts[] = {r.WOKNME[i], r.COMTXT[i], r.REMAK2[i], r.REMAK3[i], r.DISTXT[i],
                                 r.WOKTXT[i], r.REMARK[i], r.DISTX2[i], r.COMTX2[i]};
        for (int t = 0; t < 9; ++t)
            c[TrainWoknme + t] = texts[t];
        c[TrainDoctor] = r.DOCTOR[i];
        c[TrainExedat] = r.EXEDAT[i];
        c[TrainExedt2] = r.EXEDT2[i];
        // Runs the count queries again for each record, so the time to list grows with the number
        // of records.
        const PeriodCounts counts = CountPeriod(r.CUSTCD[i], r.EXEDAT[i], r.EXEDT2[i]);
        // The version with commas is for the list; the raw counts after it go to the printed form.
        c[TrainExaminees] = AddThousandsCommas(counts.examinees);
        c[TrainCountAll] = counts.examinees;
        c[TrainCountSpecial] = counts.special;
        c[TrainCountGeneral] = counts.general;
        c[TrainJudgedFrom] = counts.judgedFrom;
        c[TrainJudgedTo] = counts.judgedTo;
        c[TrainC1] = counts.c1;
        c[TrainD1] = counts.d1;
        c[TrainC2] = counts.c2;
        c[TrainD2] = counts.d2;
        c[TrainMancnt] = r.MANCNT[i];
        c[TrainWomcnt] = r.WOMCNT[i];
        c[TrainAddrs1] = r.ADDRS1[i];
        c[TrainAddrs2] = r.ADDRS2[i];
        c[TrainTelno1] = r.TELNO1[i];
        c[TrainUpjonm] = r.UPJONM[i];
        c[TrainProdut] = r.PRODUT[i];
        rows << c;
    }
    // Sorts by the raw date, since yyyyMMdd text orders like the dates themselves, then by
    // workplace name and resident code. Records equal in all three keep the order in which they
    // were read.
    std::stable_sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) {
        return std::tie(a[TrainOrddat], a[TrainWorkplace], a[TrainResino]) <
               std::tie(b[TrainOrddat], b[TrainWorkplace], b[TrainResino]);
    });
    // Numbering has to follow the sort; numbers given in the loop above would be out of sequence
    // afterwards.
    for (int i = 0; i < rows.size(); ++i)
        rows[i][TrainNumber] = QString::number(i + 1);
    return rows;
}

Workplace ReadWorkplace(const QString& custcd)
{
    Workplace w;
    RIMCUSTMT c;
    // A blank code or one without a master row returns the empty Workplace, whose found flag tells
    // the caller.
    if (custcd.trimmed().isEmpty() || c.SelectByKey(custcd.trimmed(), QStringLiteral("1")) <= 0)
        return w;
    w.found = true;
    w.name = c.CUSTNM;
    // May run the count queries of CountPeriod when the master holds no worker numbers.
    w.workers = WorkerCount(custcd.trimmed(), c.MANCNT, c.WOMCNT);
    w.phone = c.TELNO1;
    w.address = c.ADDRS1.text() + u' ' + c.ADDRS2.text();
    return w;
}

// Stops at the first problem and returns its message with the name of the input it belongs to;
// nullopt means the entry may be saved. The guidance date is required, while the two examination
// dates may each be left empty.
std::optional<qvs::Refused> CheckEntry(const Entry& e)
{
    // The name is tested as well as the code, so a code typed without a workplace found for it is
    // refused.
    if (e.CUSTCD.trimmed().isEmpty() || e.workplaceName.trimmed().isEmpty())
        return qvs::Refused(QStringLiteral("사업장명이 없습니다."), QStringLiteral("ed_custcd"));
    if (!trainDate(e.ORDDAT))
        return qvs::Refused(QStringLiteral("사전지도일자를 바르게 입력하십시오."), QStringLiteral("me_orddat"));
    if (e.RESINO.trimmed().isEmpty())
        return qvs::Refused(QStringLiteral("전공의를 선택하십시오."), QStringLiteral("cbx_doctor"));
    if (!e.EXEDAT.isEmpty() && !trainDate(e.EXEDAT))
        return qvs::Refused(QStringLiteral("검진기간을 바르게 입력하십시오."), QStringLiteral("me_exedat"));
    if (!e.EXEDT2.isEmpty() && !trainDate(e.EXEDT2))
        return qvs::Refused(QStringLiteral("검진기간을 바르게 입력하십시오."), QStringLiteral("me_exedt2"));
    // Comparing as text is enough here, because both dates have passed trainDate and have the form
    // yyyyMMdd: 20240331 sorts before 20240401. Equal dates are accepted as a one-day period.
    if (!e.EXEDAT.isEmpty() && !e.EXEDT2.isEmpty() && e.EXEDT2 < e.EXEDAT)
        return qvs::Refused(QStringLiteral("검진기간을 바르게 입력하십시오."), QStringLiteral("me_exedt2"));
    return std::nullopt;
}

// Writes one record under the key of workplace, guidance date and resident. If one of these three
// is changed in the entry, the save adds a new record and leaves the one under the old key as it
// was.
Saved SaveTraining(const Entry& e)
{
    IMTRANMTRow row;
    // The code is trimmed here and in DeleteTraining, so both address the same key.
    row.CUSTCD = e.CUSTCD.trimmed();
    row.ORDDAT = e.ORDDAT;
    row.RESINO = e.RESINO;
    row.WOKNME = e.WOKNME.trimmed();
    row.COMTXT = e.COMTXT.trimmed();
    row.EXEDAT = e.EXEDAT;
    row.EXEDT2 = e.EXEDT2;
    row.REMAK2 = e.REMAK2.trimmed();
    row.REMAK3 = e.REMAK3.trimmed();
    row.DISTXT = e.DISTXT.trimmed();
    row.WOKTXT = e.WOKTXT.trimmed();
    row.REMARK = e.REMARK.trimmed();
    row.DISTX2 = e.DISTX2.trimmed();
    row.COMTX2 = e.COMTX2.trimmed();
    row.DOCTOR = e.DOCTOR;
    // Spans the existence check and the write, so both belong to one transaction; an exception
    // from either leaves before the commit.
    db::TransactionScope tx;
    // Decides between update and insert, and afterwards tells the caller which of them happened.
    const bool exists = RIMTRANMT().SelectByKey(row.CUSTCD, row.ORDDAT, row.RESINO) > 0;
    if (exists)
        RIMTRANMT().Update(row);
    else
        RIMTRANMT().Insert(row);
    tx.commit();
    return exists ? Saved::Updated : Saved::Inserted;
}

void DeleteTraining(const QString& custcd, const QString& orddat, const QString& resino)
{
    // Takes the raw key values, as kept in TrainCustcd, TrainOrddat and TrainResino. The caller is
    // not told whether a record was there.
    RIMTRANMT().Delete(custcd.trimmed(), orddat, resino);
}

// Returns the names of at most four different hazard groups in the order read, because the form
// has four lines for them. Repeats are found by code, not by name: codes A, A, B give two names,
// while two codes with the same name give that name twice.
QStringList HazardGroups(const QString& custcd, const QString& from, const QString& to)
{
    QStringList names;
    RIMRESVPT groups;
    const int n = groups.ListNoxGroupsOfCompany(from, to, custcd);
    QStringList seen;
    for (int i = 0; i < n && names.size() < 4; ++i) {
        if (seen.contains(groups.GRPCOD[i]))
            continue;
        seen << groups.GRPCOD[i];
        names << groups.GRPNME[i];
    }
    return names;
}

// Builds the empty one-page form; the record's own values come later from FillTrainingRecord. The
// places must be put on the band before the label calls, which look fields up by name.
std::unique_ptr<report::Form> MakeTrainingForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN120F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(5), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 9);
    // The band holds the whole page. The lowest field, ql_body, starts at 279 and is 5 high, so it
    // ends at 284 and fits in the 287.
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 287);
    report::placeAll(band, std::begin(kTrainingPlaces), std::end(kTrainingPlaces));
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 15).setBold())
        .setAlign(report::Align::Center)
        .setAutoSize(false);
    for (const char* step : {"lb_step1", "lb_step2", "lb_step3"})
        form->label(QLatin1String(step)).setFont(report::Font::pt(QStringLiteral("굴림체"), 11).setBold());
    // The line at the foot comes from the configuration, so it can change without touching the
    // layout table.
    form->setText(QStringLiteral("ql_body"), qvs::Config::value(QLatin1String(kTrainingBodySetting)));
    form->label(QStringLiteral("ql_body")).setAlign(report::Align::Center).setAutoSize(false);
    // The logo is looked up when the report is about to print, not when the form is built. The
    // handler reaches the form through its argument and captures nothing, so it stays valid after
    // the form is returned to the caller.
    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
    return form;
}

// Writes a listed record, indexed by the Train constants, into the fields of a form from
// MakeTrainingForm. Missing columns print as empty because every read goes through value().
void FillTrainingRecord(report::Form& f, const QStringList& c, const QStringList& hazards)
{
    const auto memo = [&f](const char* name, const QString& text) {
        // addLine appends, so the old lines are removed first; otherwise filling a form twice
        // would print both texts.
        f.memo(QLatin1String(name)).lines.clear();
        f.addLine(QLatin1String(name), text);
    };
    f.setText(QStringLiteral("ql_custcd"), c.value(TrainWorkplace));
    // Worked out again from the raw men and women counts, so it follows the same rule as the
    // workplace entry, including the fall-back to this year's examinees.
    f.setText(QStringLiteral("ql_empcnt"),
              WorkerCount(c.value(TrainCustcd), c.value(TrainMancnt), c.value(TrainWomcnt)));
    f.setText(QStringLiteral("ql_orddat"), c.value(TrainDate));
    f.setText(QStringLiteral("ql_addres"), c.value(TrainAddrs1) + u' ' + c.value(TrainAddrs2));
    f.setText(QStringLiteral("ql_telno1"), c.value(TrainTelno1));
    f.setText(QStringLiteral("ql_produt"), c.value(TrainProdut));
    f.setText(QStringLiteral("ql_upjonm"), c.value(TrainUpjonm));
    // These five fields lie over the gaps in lb_old3; emptied, they leave its brackets blank on
    // paper.
    for (const char* old : {"ql_oldcnt", "ql_oldcn2", "ql_oldcn3", "ql_oldcn4", "ql_oldcn5"})
        f.setText(QLatin1String(old), {});
    memo("qm_woknme", c.value(TrainWoknme));
    memo("qm_comtxt", c.value(TrainComtxt));
    f.setText(QStringLiteral("ql_exmcnt"), c.value(TrainCountAll));
    f.setText(QStringLiteral("ql_exmcn2"), c.value(TrainCountSpecial));
    f.setText(QStringLiteral("ql_exmcn3"), c.value(TrainCountGeneral));
    f.setText(QStringLiteral("ql_exmdat"), PeriodText(c.value(TrainExedat), c.value(TrainExedt2)));
    const char* noxes[] = {"ql_noxnme", "ql_noxnm2", "ql_noxnm3", "ql_noxnm4"};
    // With two hazards the first two lines are filled and the last two are set to empty.
    for (int i = 0; i < 4; ++i)
        f.setText(QLatin1String(noxes[i]), hazards.value(i));
    memo("qm_remak2", c.value(TrainRemak2));
    memo("qm_remak3", c.value(TrainRemak3));
    f.setText(QStringLiteral("ql_jugdat"), PeriodText(c.value(TrainJudgedFrom), c.value(TrainJudgedTo)));
    // The fields run C1, D1, C2, D2 from top to bottom, matching the fixed labels to their left.
    f.setText(QStringLiteral("ql_jugcnt"), c.value(TrainC1));
    f.setText(QStringLiteral("ql_jugcn2"), c.value(TrainD1));
    f.setText(QStringLiteral("ql_jugcn3"), c.value(TrainC2));
    f.setText(QStringLiteral("ql_jugcn4"), c.value(TrainD2));
    memo("qm_distxt", c.value(TrainDistxt));
    memo("qm_woktxt", c.value(TrainWoktxt));
    memo("qm_remark", c.value(TrainRemark));
    memo("qm_distx2", c.value(TrainDistx2));
    memo("qm_comtx2", c.value(TrainComtx2));
    f.setText(QStringLiteral("ql_resino"), c.value(TrainResident));
    f.setText(QStringLiteral("ql_doctor"), c.value(TrainSpecialist));
    // Cleared first, so a specialist without a stamp file prints no stamp instead of one set
    // earlier.
    f.image(QStringLiteral("QRImage2")).clearPicture();
    if (const QString file = stamppicture::PathOf(c.value(TrainDoctor)); !file.isEmpty())
        f.setPicture(QStringLiteral("QRImage2"), file);
}

// Prints each record as a document of its own and gathers what went wrong. The caller supplies
// send, which delivers the laid-out pages and gets the record's cells along with them.
resultreport::RunResult PrintTrainingRecords(const QList<QPair<int, QStringList>>& rows, const Send& send)
{
    resultreport::RunResult result;
    QStringList problems;
    for (const auto& [gridRow, cells] : rows) {
        ++result.marked;
        // An error text left by the record before ends the run here, before another form is built
        // or sent.
        if (!result.error.isEmpty())
            break;
        // A fresh form for each record, so no text or picture carries over to the next one.
        std::unique_ptr<report::Form> form = MakeTrainingForm();
        // The hazards are read at print time for the record's examination period; they are not
        // among the listed columns.
        FillTrainingRecord(*form, cells,
                           HazardGroups(cells.value(TrainCustcd), cells.value(TrainExedat), cells.value(TrainExedt2)));
        const report::OutputResult out = send(report::layout(form->report(QStringLiteral("QuickRep1"))), cells);
        for (const report::Problem& p : out.problems)
            if (!problems.contains(p.text()))
                problems << p.text();
        // Only a failed output ends the run; after any other outcome the next record is printed.
        if (out.outcome == report::Outcome::Failed)
            result.error = out.error;
    }
    result.problems = problems;
    return result;
}

}  // namespace training
