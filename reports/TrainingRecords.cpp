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

QString trainCount(const QString& n)
{
    const QString t = n.trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

int trainWhole(const QString& n)
{
    bool ok = false;
    const int v = n.trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool trainDate(const QString& ymd)
{
    return ymd.size() == 8 && QDate::fromString(ymd, QStringLiteral("yyyyMMdd")).isValid();
}

using trainPlace = report::Place;
constexpr trainPlace::Kind TLbl = trainPlace::Label, TMem = trainPlace::Memo, TImg = trainPlace::Image,
                           TBox = trainPlace::Box;
constexpr unsigned char TFix = trainPlace::Fixed;

const trainPlace kTrainingPlaces[] = {
    {"QRImage1", 10, 6, 30, 14, TImg},
    {"lb_title", 40, 8, 130, 9, TLbl, 0, "산업의학전공의 특수건강진단업무 수련지도"},
    {"lb_step1", 10, 22, 60, 6, TLbl, 0, "1. 사전지도"},
    {"bx_step1", 10, 28, 190, 92, TBox},
    {"lb_custcd", 12, 30, 22, 5, TLbl, 0, "사업장명"},   {"ql_custcd", 36, 30, 60, 5, TLbl, 0, nullptr, nullptr, {}, 0, 0, TFix},
    {"lb_empcnt", 100, 30, 22, 5, TLbl, 0, "근로자수"},  {"ql_empcnt", 124, 30, 25, 5},
    {"lb_orddat", 150, 30, 20, 5, TLbl, 0, "지도일자"},  {"ql_orddat", 172, 30, 26, 5},
    {"lb_addres", 12, 36, 22, 5, TLbl, 0, "소 재 지"},   {"ql_addres", 36, 36, 110, 5, TLbl, 0, nullptr, nullptr, {}, 0, 0, TFix},
    {"lb_telno1", 150, 36, 20, 5, TLbl, 0, "전화번호"},  {"ql_telno1", 172, 36, 26, 5},
    {"lb_produt", 12, 42, 22, 5, TLbl, 0, "주생산품"},   {"ql_produt", 36, 42, 60, 5, TLbl, 0, nullptr, nullptr, {}, 0, 0, TFix},
    {"lb_upjonm", 100, 42, 22, 5, TLbl, 0, "업    종"},  {"ql_upjonm", 124, 42, 74, 5, TLbl, 0, nullptr, nullptr, {}, 0, 0, TFix},
    {"lb_old1", 12, 48, 22, 5, TLbl, 0, "전년도 정기"},  {"lb_old2", 12, 53, 22, 5, TLbl, 0, "건강진단결과"},
    {"lb_old3", 36, 50, 160, 5, TLbl, 0,
     "총 수검인원 (          )명, D1 (       )명, C1 (       )명, D2 (       )명, C2 (       )명"},
    {"ql_oldcnt", 60, 50, 12, 5}, {"ql_oldcn2", 92, 50, 10, 5}, {"ql_oldcn3", 117, 50, 10, 5},
    {"ql_oldcn4", 142, 50, 10, 5}, {"ql_oldcn5", 167, 50, 10, 5},
    {"lb_woknme", 12, 59, 22, 5, TLbl, 0, "작업공정"},   {"qm_woknme", 36, 59, 162, 10, TMem},
    {"lb_nox1", 12, 71, 22, 5, TLbl, 0, "특수건강진단"}, {"lb_nox2", 12, 76, 22, 5, TLbl, 0, "대상유해인자"},
    {"lb_nox3", 12, 81, 22, 5, TLbl, 0, "& 작업환경"},   {"lb_nox4", 12, 86, 22, 5, TLbl, 0, "측정결과"},
    {"lb_noxh1", 36, 70, 40, 5, TLbl, 0, "유해인자"},    {"lb_noxh2", 78, 70, 30, 5, TLbl, 0, "측정최고치"},
    {"lb_noxh3", 110, 70, 25, 5, TLbl, 0, "노출기준"},   {"lb_noxh4", 137, 70, 60, 5, TLbl, 0, "주요 표적장기 및 건강장해"},
    {"ql_noxnme", 36, 76, 40, 5, TLbl, 0, nullptr, nullptr, {}, 0, 0, TFix},
    {"ql_noxnm2", 36, 81, 40, 5, TLbl, 0, nullptr, nullptr, {}, 0, 0, TFix},
    {"ql_noxnm3", 36, 86, 40, 5, TLbl, 0, nullptr, nullptr, {}, 0, 0, TFix},
    {"ql_noxnm4", 36, 91, 40, 5, TLbl, 0, nullptr, nullptr, {}, 0, 0, TFix},
    {"lb_comtxt", 12, 98, 22, 5, TLbl, 0, "지도사항"},   {"qm_comtxt", 36, 98, 162, 20, TMem},
    {"lb_step2", 10, 123, 60, 6, TLbl, 0, "2. 현장지도"},
    {"bx_step2", 10, 129, 190, 50, TBox},
    {"lb_exmcnt", 12, 131, 22, 5, TLbl, 0, "문진인원"},
    {"lb_exmcnx", 36, 131, 150, 5, TLbl, 0, "총        명 (특수검진: 총        명,  일반검진: 총        명)"},
    {"ql_exmcnt", 41, 131, 10, 5}, {"ql_exmcn2", 80, 131, 10, 5}, {"ql_exmcn3", 121, 131, 10, 5},
    {"lb_exmdat", 12, 137, 22, 5, TLbl, 0, "검진기간"},  {"ql_exmdat", 36, 137, 60, 5},
    {"lb_remak2", 12, 143, 22, 5, TLbl, 0, "지도내용"},  {"qm_remak2", 36, 143, 162, 18, TMem},
    {"lb_remak3", 12, 163, 22, 5, TLbl, 0, "특이사항"},  {"qm_remak3", 36, 163, 162, 14, TMem},
    {"lb_step3", 10, 182, 60, 6, TLbl, 0, "3. 사후지도"},
    {"bx_step3", 10, 188, 190, 78, TBox},
    {"lb_jugdat", 12, 190, 22, 5, TLbl, 0, "판정기간"},  {"ql_jugdat", 36, 190, 60, 5},
    {"lb_action", 12, 197, 22, 5, TLbl, 0, "조  치  사  항"},
    {"lb_jugc1", 36, 197, 28, 5, TLbl, 0, "요주의자(C1)"}, {"ql_jugcnt", 65, 197, 10, 5},
    {"qm_distxt", 78, 197, 120, 9, TMem},
    {"lb_jugd1", 36, 203, 28, 5, TLbl, 0, "유소견자(D1)"}, {"ql_jugcn2", 65, 203, 10, 5},
    {"lb_jugc2", 36, 209, 28, 5, TLbl, 0, "요주의자(C2)"}, {"ql_jugcn3", 65, 209, 10, 5},
    {"qm_woktxt", 78, 209, 120, 9, TMem},
    {"lb_jugd2", 36, 215, 28, 5, TLbl, 0, "유소견자(D2)"}, {"ql_jugcn4", 65, 215, 10, 5},
    {"lb_remark1", 12, 222, 30, 5, TLbl, 0, "판정 & 사후관리,"},
    {"lb_remark2", 12, 227, 30, 5, TLbl, 0, "업무적합성 평가시"},
    {"lb_remark3", 12, 232, 30, 5, TLbl, 0, "문제점"},  {"qm_remark", 44, 222, 154, 14, TMem},
    {"lb_distx2", 12, 239, 30, 5, TLbl, 0, "사후관리계획"}, {"qm_distx2", 44, 239, 154, 12, TMem},
    {"lb_comtx2", 12, 252, 30, 5, TLbl, 0, "지도내용"},  {"qm_comtx2", 44, 252, 154, 12, TMem},
    {"lb_resino", 40, 270, 15, 5, TLbl, 0, "전공의"},    {"ql_resino", 56, 270, 30, 5},
    {"lb_doctor", 95, 270, 22, 5, TLbl, 0, "지도전문의"}, {"ql_doctor", 118, 270, 30, 5},
    {"lb_sign", 150, 270, 30, 5, TLbl, 0, "서명 또는 인"}, {"QRImage2", 180, 266, 14, 14, TImg},
    {"ql_body", 40, 279, 130, 5},
};

}  // namespace

PeriodCounts CountPeriod(const QString& custcd, const QString& from, const QString& to)
{
    PeriodCounts c;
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

QString WorkerCount(const QString& custcd, const QString& mancnt, const QString& womcnt)
{
    const int workers = trainWhole(mancnt) + trainWhole(womcnt);
    if (workers != 0)
        return AddThousandsCommas(QString::number(workers));
    const QString year = QString::number(qvs::today().year());
    return AddThousandsCommas(CountPeriod(custcd, year + QStringLiteral("0101"), year + QStringLiteral("1231")).examinees);
}

QString PeriodText(const QString& from, const QString& to)
{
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
    const QHash<QString, QString> doctors = kit::CodeNames(QStringLiteral("DOT"));
    for (int i = 0; i < n; ++i) {
        QStringList c(TrainColumns);
        c[TrainResident] = doctors.value(r.RESINO[i]);
        c[TrainDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[TrainWorkplace] = r.CUSTNM[i];
        c[TrainPeriod] = PeriodText(r.EXEDAT[i], r.EXEDT2[i]);
        c[TrainSpecialist] = doctors.value(r.DOCTOR[i]);
        c[TrainCustcd] = r.CUSTCD[i];
        c[TrainOrddat] = r.ORDDAT[i];
        c[TrainResino] = r.RESINO[i];
        const QString texts[] = {r.WOKNME[i], r.COMTXT[i], r.REMAK2[i], r.REMAK3[i], r.DISTXT[i],
                                 r.WOKTXT[i], r.REMARK[i], r.DISTX2[i], r.COMTX2[i]};
        for (int t = 0; t < 9; ++t)
            c[TrainWoknme + t] = texts[t];
        c[TrainDoctor] = r.DOCTOR[i];
        c[TrainExedat] = r.EXEDAT[i];
        c[TrainExedt2] = r.EXEDT2[i];
        const PeriodCounts counts = CountPeriod(r.CUSTCD[i], r.EXEDAT[i], r.EXEDT2[i]);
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
    std::stable_sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) {
        return std::tie(a[TrainOrddat], a[TrainWorkplace], a[TrainResino]) <
               std::tie(b[TrainOrddat], b[TrainWorkplace], b[TrainResino]);
    });
    for (int i = 0; i < rows.size(); ++i)
        rows[i][TrainNumber] = QString::number(i + 1);
    return rows;
}

Workplace ReadWorkplace(const QString& custcd)
{
    Workplace w;
    RIMCUSTMT c;
    if (custcd.trimmed().isEmpty() || c.SelectByKey(custcd.trimmed(), QStringLiteral("1")) <= 0)
        return w;
    w.found = true;
    w.name = c.CUSTNM;
    w.workers = WorkerCount(custcd.trimmed(), c.MANCNT, c.WOMCNT);
    w.phone = c.TELNO1;
    w.address = c.ADDRS1.text() + u' ' + c.ADDRS2.text();
    return w;
}

std::optional<qvs::Refused> CheckEntry(const Entry& e)
{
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
    if (!e.EXEDAT.isEmpty() && !e.EXEDT2.isEmpty() && e.EXEDT2 < e.EXEDAT)
        return qvs::Refused(QStringLiteral("검진기간을 바르게 입력하십시오."), QStringLiteral("me_exedt2"));
    return std::nullopt;
}

Saved SaveTraining(const Entry& e)
{
    IMTRANMTRow row;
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
    db::TransactionScope tx;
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
    RIMTRANMT().Delete(custcd.trimmed(), orddat, resino);
}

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

std::unique_ptr<report::Form> MakeTrainingForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN120F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(5), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 9);
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 287);
    report::placeAll(band, std::begin(kTrainingPlaces), std::end(kTrainingPlaces));
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 15).setBold())
        .setAlign(report::Align::Center)
        .setAutoSize(false);
    for (const char* step : {"lb_step1", "lb_step2", "lb_step3"})
        form->label(QLatin1String(step)).setFont(report::Font::pt(QStringLiteral("굴림체"), 11).setBold());
    form->setText(QStringLiteral("ql_body"), qvs::Config::value(QLatin1String(kTrainingBodySetting)));
    form->label(QStringLiteral("ql_body")).setAlign(report::Align::Center).setAutoSize(false);
    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
    return form;
}

void FillTrainingRecord(report::Form& f, const QStringList& c, const QStringList& hazards)
{
    const auto memo = [&f](const char* name, const QString& text) {
        f.memo(QLatin1String(name)).lines.clear();
        f.addLine(QLatin1String(name), text);
    };
    f.setText(QStringLiteral("ql_custcd"), c.value(TrainWorkplace));
    f.setText(QStringLiteral("ql_empcnt"),
              WorkerCount(c.value(TrainCustcd), c.value(TrainMancnt), c.value(TrainWomcnt)));
    f.setText(QStringLiteral("ql_orddat"), c.value(TrainDate));
    f.setText(QStringLiteral("ql_addres"), c.value(TrainAddrs1) + u' ' + c.value(TrainAddrs2));
    f.setText(QStringLiteral("ql_telno1"), c.value(TrainTelno1));
    f.setText(QStringLiteral("ql_produt"), c.value(TrainProdut));
    f.setText(QStringLiteral("ql_upjonm"), c.value(TrainUpjonm));
    for (const char* old : {"ql_oldcnt", "ql_oldcn2", "ql_oldcn3", "ql_oldcn4", "ql_oldcn5"})
        f.setText(QLatin1String(old), {});
    memo("qm_woknme", c.value(TrainWoknme));
    memo("qm_comtxt", c.value(TrainComtxt));
    f.setText(QStringLiteral("ql_exmcnt"), c.value(TrainCountAll));
    f.setText(QStringLiteral("ql_exmcn2"), c.value(TrainCountSpecial));
    f.setText(QStringLiteral("ql_exmcn3"), c.value(TrainCountGeneral));
    f.setText(QStringLiteral("ql_exmdat"), PeriodText(c.value(TrainExedat), c.value(TrainExedt2)));
    const char* noxes[] = {"ql_noxnme", "ql_noxnm2", "ql_noxnm3", "ql_noxnm4"};
    for (int i = 0; i < 4; ++i)
        f.setText(QLatin1String(noxes[i]), hazards.value(i));
    memo("qm_remak2", c.value(TrainRemak2));
    memo("qm_remak3", c.value(TrainRemak3));
    f.setText(QStringLiteral("ql_jugdat"), PeriodText(c.value(TrainJudgedFrom), c.value(TrainJudgedTo)));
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
    f.image(QStringLiteral("QRImage2")).clearPicture();
    if (const QString file = stamppicture::PathOf(c.value(TrainDoctor)); !file.isEmpty())
        f.setPicture(QStringLiteral("QRImage2"), file);
}

resultreport::RunResult PrintTrainingRecords(const QList<QPair<int, QStringList>>& rows, const Send& send)
{
    resultreport::RunResult result;
    QStringList problems;
    for (const auto& [gridRow, cells] : rows) {
        ++result.marked;
        if (!result.error.isEmpty())
            break;
        std::unique_ptr<report::Form> form = MakeTrainingForm();
        FillTrainingRecord(*form, cells,
                           HazardGroups(cells.value(TrainCustcd), cells.value(TrainExedat), cells.value(TrainExedt2)));
        const report::OutputResult out = send(report::layout(form->report(QStringLiteral("QuickRep1"))), cells);
        for (const report::Problem& p : out.problems)
            if (!problems.contains(p.text()))
                problems << p.text();
        if (out.outcome == report::Outcome::Failed)
            result.error = out.error;
    }
    result.problems = problems;
    return result;
}

}  // namespace training
