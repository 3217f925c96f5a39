#include "reports/RadiationSheet.h"

#include "app/common/Utilities.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/report/Places.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/clinical/RIMPOLXRT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "reports/ResultReportRules.h"
#include "reports/StampPicture.h"
#include <tuple>

namespace radsheet {

namespace {

using radPlace = report::Place;
constexpr radPlace::Kind RLbl = radPlace::Label, RMem = radPlace::Memo, RImg = radPlace::Image,
                         RBox = radPlace::Box;

// One A4 page, millimetres from the band's top left.
const radPlace kRadiationPlaces[] = {
    {"lb_title", 20, 8, 160, 10, RLbl, 0, " 방사선 작업종사자 건강진단표"},
    // the worker
    {"bx_worker", 10, 26, 190, 44, RBox},
    {"lb_worker", 12, 45, 22, 5, RLbl, 0, "종 사 자"},
    {"lb_custnm", 38, 28, 44, 5, RLbl, 0, "기 관 명"},             {"ql_custnm", 85, 28, 112, 5},
    {"lb_valu01", 38, 35, 44, 5, RLbl, 0, "방사선작업종사기간"},   {"ql_valu01", 85, 35, 112, 5},
    {"lb_patnme", 38, 42, 44, 5, RLbl, 0, "성    명"},             {"ql_patnme", 85, 42, 112, 5},
    {"lb_resnum", 38, 49, 44, 5, RLbl, 0, "주 민 등 록 번 호"},    {"ql_resnum", 85, 49, 112, 5},
    {"lb_valu02", 38, 56, 44, 5, RLbl, 0, "건강진단 구분"},
    {"lb_new1", 85, 56, 10, 5, RLbl, 0, "신규("},                  {"ql_valu02", 95, 56, 6, 5},
    {"lb_new2", 101, 56, 18, 5, RLbl, 0, ") / 정기("},             {"ql_valu021", 119, 56, 6, 5},
    {"lb_new3", 125, 56, 4, 5, RLbl, 0, ")"},
    {"lb_orddat", 38, 63, 44, 5, RLbl, 0, "건 강 진 단 일 자"},    {"ql_orddat", 85, 63, 112, 5},
    // the method
    {"bx_method", 10, 72, 190, 108, RBox},
    {"lb_method", 12, 74, 186, 5, RLbl, 0, "건   강   진   단   방   법"},
    {"lb_valu03", 12, 82, 100, 5, RLbl, 0, "방사선 피폭증의 유·무"},      {"ql_valu03", 118, 82, 80, 5},
    {"lb_exposed", 12, 98, 40, 5, RLbl, 0, "피 폭 증 상  있 는  경 우"},
    {"lb_valu04", 55, 88, 60, 5, RLbl, 0, "피폭방사선 종류"},             {"ql_valu04", 118, 88, 80, 5},
    {"lb_valu05", 55, 94, 60, 5, RLbl, 0, "방사선 작업장소"},             {"ql_valu05", 118, 94, 80, 5},
    {"lb_valu06", 55, 100, 60, 5, RLbl, 0, "방사선 작업내용"},            {"ql_valu06", 118, 100, 80, 5},
    {"lb_valu07", 55, 106, 60, 5, RLbl, 0, "방사선 작업기간"},            {"ql_valu07", 118, 106, 80, 5},
    {"lb_valu08", 55, 112, 60, 5, RLbl, 0, "방사선 집적선량"},            {"ql_valu08", 118, 112, 80, 5},
    {"lb_valu09", 12, 119, 100, 5, RLbl, 0, "기타 방사선에 의한 피폭증상"}, {"ql_valu09", 118, 119, 80, 5},
    {"lb_required", 12, 135, 40, 5, RLbl, 0, "필  수  검  사"},
    {"lb_valu10", 55, 126, 62, 5, RLbl, 0, "말초혈액중의 혈색소량(12.3-17.0)"}, {"ql_valu10", 118, 126, 60, 5},
    {"lb_unit10", 180, 126, 16, 5, RLbl, 0, "g/dl"},
    {"lb_valu12", 55, 132, 62, 5, RLbl, 0, "적  혈  구  수(4.33-5.48)"},  {"ql_valu12", 118, 132, 80, 5},
    {"lb_valu13", 55, 138, 62, 5, RLbl, 0, "백  혈  구  수(4.7-9.6)"},    {"ql_valu13", 118, 138, 80, 5},
    {"lb_valu11", 55, 144, 62, 5, RLbl, 0, "혈  소  판  수(144-351)"},    {"ql_valu11", 118, 144, 80, 5},
    {"lb_doctorneed1", 12, 157, 40, 5, RLbl, 0, "의 사 가  필 요"},
    {"lb_doctorneed2", 12, 163, 40, 5, RLbl, 0, "하 다 고  인 정 시"},
    {"lb_valu14", 55, 152, 62, 5, RLbl, 0, "말초혈액중의 백혈구상"},      {"ql_valu14", 118, 152, 80, 5},
    {"lb_valu19", 55, 158, 62, 5, RLbl, 0, "눈"},                         {"ql_valu19", 118, 158, 80, 5},
    {"lb_valu20", 55, 164, 62, 5, RLbl, 0, "피    부"},                   {"ql_valu20", 118, 164, 80, 5},
    {"lb_valu21", 55, 170, 62, 5, RLbl, 0, "기    타"},                   {"ql_valu21", 118, 170, 80, 5},
    // the judgement
    {"bx_judgement", 10, 182, 190, 40, RBox},
    {"lb_jugnme", 12, 198, 40, 5, RLbl, 0, "건강진단 결과판정"},          {"qm_jugnme", 55, 184, 143, 36, RMem},
    {"lb_judged", 40, 228, 130, 5, RLbl, 0, "상기와 같이 건강진단 결과를 판정함."},
    {"ql_prndat", 70, 236, 70, 5},
    {"lb_doctor", 60, 246, 32, 5, RLbl, 0, "담당의사(성명) :"},          {"ql_doctor", 94, 246, 40, 5},
    {"QRImage2", 136, 241, 15, 15, RImg},
    {"lb_liceno", 60, 253, 32, 5, RLbl, 0, "면허번호 :"},                 {"ql_liceno", 94, 253, 40, 5},
    {"ql_hosnme", 40, 266, 110, 6},
    {"lb_seal", 152, 266, 10, 6, RLbl, 0, "(인)"},
    {"QRImage1", 160, 258, 22, 22, RImg},
};

const QStringList& radAnswerColumns()
{
    static const QStringList columns = {"QUE011", "QUE021", "QUE031", "QUE041", "QUE051",
                                        "QUE061", "QUE071", "QUE081", "QUE091"};
    return columns;
}

const char* radEditOf(const QString& exmcod)
{
    for (const RadEdit& e : RadResultEdits())
        if (exmcod == QLatin1String(e.exmcod))
            return e.edit;
    return nullptr;
}

}  // namespace

const QList<RadEdit>& RadResultEdits()
{
    static const QList<RadEdit> edits = {
        {"ed_valu10", "L13B1010"}, {"ed_valu11", "L19B1060"}, {"ed_valu12", "L12B1040"}, {"ed_valu13", "L11B1050"},
        {"ed_valu14", "B1100"},    {"ed_valu19", "OY016"},    {"ed_valu20", "OY017"},    {"ed_valu21", "OY0299"}};
    return edits;
}

QList<RadRow> ListRadiationVisits(const schoolsheet::CivilFilter& f)
{
    const QDate from = f.PATNUM.isEmpty() ? f.from : f.from.addDays(-365);
    RIMRESVMT r;
    const int n = r.ListByPackage(from.toString(QStringLiteral("yyyyMMdd")), f.to.toString(QStringLiteral("yyyyMMdd")),
                                  f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, QStringLiteral("D"), f.CUSTCD, f.PATNUM,
                                  QStringLiteral("09"), f.sortKey, f.direction);
    QList<RadRow> rows;
    rows.reserve(qMax(n, 0));
    for (int i = 0; i < n; ++i) {
        RadRow row;
        QStringList& c = row.cells;
        c.resize(RadColumns);
        c[RadNumber] = QString::number(i + 1);
        c[RadExamDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[RadPatnum] = r.PATNUM[i];
        c[RadName] = r.PATNME[i];
        std::tie(c[RadSex], c[RadAge]) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        c[RadAgreed] = r.AGRTYP[i] == u"Y" ? QStringLiteral("○") : QString();
        c[RadPackageName] = r.PKGNME[i];
        c[RadWorkplace] = r.CUSTNM[i];
        row.visit = VisitDay(r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i]);
        row.residentNo = r.RESNO[i];
        row.doctor = r.JUGDOT[i];
        rows << row;
    }
    return rows;
}

RadVisit LoadRadiationVisit(const VisitDay& day)
{
    RadVisit v;
    v.answers = QStringList(radAnswerColumns().size());
    RIMPOLXRT form;
    if (form.SelectByKey(day) > 0) {
        v.stored = true;
        v.answers = {form.QUE011, form.QUE021, form.QUE031, form.QUE041, form.QUE051,
                     form.QUE061, form.QUE071, form.QUE081, form.QUE091};
        v.judgement = form.REMARK;
    } else {
        v.answers[1] = day.EXMKND == u"09" ? QStringLiteral("신규") : QStringLiteral("정기");
    }

    RIMEXAMMT items;
    const int n = items.ListFilledResults(day, QStringLiteral("190"));
    for (int i = 0; i < n; ++i) {
        RadResult r;
        r.exmcod = items.EXMCOD[i];
        r.text = items.RSLTYP[i] == u"T";
        r.value = r.text ? ReadTextIMEXAMMT(day, {}, r.exmcod, QStringLiteral("TXT2")) : items.RESLT1[i];
        const char* edit = radEditOf(r.exmcod);
        if (r.value.isEmpty() || !edit)
            continue;
        v.edits.insert(QLatin1String(edit), r.value);
        v.listed << r;
    }

    if (v.judgement.trimmed().isEmpty()) {
        RIMJUDGNT lines;
        const int m = lines.ListJudgeNamesByNox(day, QStringLiteral("09"), QStringLiteral("1"));
        QStringList names;
        for (int i = 0; i < m; ++i)
            if (!names.contains(lines.JUGNME[i]))
                names << lines.JUGNME[i];
        if (!names.isEmpty()) {
            v.judgement = names.join(QStringLiteral(", "));
        } else {
            v.judgement = QStringLiteral("정상");
            // A loaded morphology result stays as it is.
            if (v.edits.value(QStringLiteral("ed_valu14")).trimmed().isEmpty())
                v.edits.insert(QStringLiteral("ed_valu14"), QStringLiteral("특이소견없음"));
        }
    }
    return v;
}

void SaveRadiationVisit(const VisitDay& day, const QStringList& answers, const QString& judgement,
                        const QList<RadResult>& listed, const QHash<QString, QString>& edits)
{
    IMPOLXRTRow row;
    day.into(row);
    row.ORDDAT = day.ORDDAT;
    QString* const columns[] = {&row.QUE011, &row.QUE021, &row.QUE031, &row.QUE041, &row.QUE051,
                                &row.QUE061, &row.QUE071, &row.QUE081, &row.QUE091};
    for (int i = 0; i < 9; ++i)
        *columns[i] = answers.value(i).trimmed();
    row.REMARK = judgement.trimmed();

    db::TransactionScope tx;
    if (RIMPOLXRT().SelectByKey(day) == -1)
        RIMPOLXRT().Insert(row);
    else
        RIMPOLXRT().Update(row);
    for (const RadResult& r : listed) {
        const char* edit = radEditOf(r.exmcod);
        if (!edit)
            continue;
        const QString value = edits.value(QLatin1String(edit)).trimmed();
        if (r.text)
            RIMEXAMMT().UpdateTextResultByItem(day, r.exmcod, value);
        else
            RIMEXAMMT().UpdateResultByItem(day, r.exmcod, value);
    }
    tx.commit();
}

QString IssueDate(const QString& ymd)
{
    if (ymd.size() != 8)
        return ymd;
    return ymd.left(4) + QStringLiteral(" 년  ") + ymd.mid(4, 2) + QStringLiteral(" 월  ") + ymd.mid(6, 2) +
           QStringLiteral(" 일");
}

QString ResidentNo(const QString& resno)
{
    const QString r = resno.trimmed();
    if (r.size() < 7)
        return r;
    return r.left(6) + u'-' + r.mid(6, 7);
}

std::unique_ptr<report::Form> MakeRadiationSheetForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN190F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(5), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 9);
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 287);
    report::placeAll(band, std::begin(kRadiationPlaces), std::end(kRadiationPlaces));
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 18).setBold())
        .setAlign(report::Align::Center);
    for (const char* centred : {"lb_method", "lb_judged", "ql_prndat"})
        form->label(QLatin1String(centred)).setAlign(report::Align::Center);
    // The seal: a file of the logo folder, its name without any folder part.
    const QString seal = qvs::Config::value(QLatin1String(kSealSetting)).trimmed();
    if (!seal.isEmpty() && !seal.contains(u'/') && !seal.contains(u'\\') && !seal.contains(QStringLiteral("..")))
        form->setPicture(QStringLiteral("QRImage1"), G_LogoDir + seal);
    return form;
}

void FillRadiationSheet(report::Form& f, const SheetValues& v, const QString& institution)
{
    const auto edit = [&v](const QString& suffix) { return v.edits.value(QStringLiteral("ed_") + suffix).trimmed(); };
    f.setText(QStringLiteral("ql_custnm"), v.workplace);
    f.setText(QStringLiteral("ql_patnme"), v.name);
    f.setText(QStringLiteral("ql_resnum"), ResidentNo(v.residentNo));
    f.setText(QStringLiteral("ql_orddat"), resultreport::DashedDate(v.visit.ORDDAT));
    f.setText(QStringLiteral("ql_doctor"), v.doctorName);
    f.setText(QStringLiteral("ql_liceno"), v.licence);
    f.image(QStringLiteral("QRImage2")).clearPicture();
    if (v.doctorStamp)
        if (const QString file = stamppicture::PathOf(v.doctorCode); !file.isEmpty())
            f.setPicture(QStringLiteral("QRImage2"), file);
    f.setText(QStringLiteral("ql_prndat"), IssueDate(v.issueDate));
    f.setText(QStringLiteral("ql_hosnme"), QStringLiteral("진단병원기관장 ") + institution);
    for (const char* s : {"valu01", "valu03", "valu04", "valu05", "valu06", "valu07", "valu08", "valu09", "valu10",
                          "valu11", "valu12", "valu13", "valu14", "valu19", "valu20", "valu21"})
        f.setText(QStringLiteral("ql_") + QLatin1String(s), edit(QLatin1String(s)));
    const bool isNew = edit(QStringLiteral("valu02")) == u"신규";
    f.setText(QStringLiteral("ql_valu02"), isNew ? QStringLiteral("●") : QString());
    f.setText(QStringLiteral("ql_valu021"), isNew ? QString() : QStringLiteral("●"));
    f.memo(QStringLiteral("qm_jugnme")).lines.clear();
    f.addLine(QStringLiteral("qm_jugnme"), v.judgement.trimmed());
}

resultreport::RunResult PrintRadiationSheet(const SheetValues& v, const Send& send)
{
    QString institution;
    RIMOCODMT hos;
    if (hos.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0)
        institution = hos.DTLNME;
    std::unique_ptr<report::Form> form = MakeRadiationSheetForm();
    FillRadiationSheet(*form, v, institution);
    const report::OutputResult out = send(report::layout(form->report(QStringLiteral("QuickRep1"))));
    resultreport::RunResult result;
    result.marked = 1;
    resultreport::StampTarget target;
    target.gridRow = v.gridRow;
    target.key = v.visit;
    target.name = v.name;
    target.noticeDate = resultreport::DashedDate(v.issueDate);
    target.ORDDAT = v.visit.ORDDAT;
    QStringList problems;
    resultreport::StampIfPrinted(out, target, result, problems);
    result.problems << problems;
    return result;
}

}  // namespace radsheet
