/*
 * Reads, corrects and prints the health examination sheet of a radiation worker. A listed visit's
 * key goes to LoadRadiationVisit, which gathers the interview answers, the results and a
 * judgement; SaveRadiationVisit writes the same values back in one transaction. For printing,
 * PrintRadiationSheet builds the form, fills it from SheetValues, lays it out and hands it to the
 * caller's send function, then lets the outcome decide the stamp. The parts are joined by names:
 * an item code leads to an edit "ed_valuNN", and that edit's suffix leads to the place "ql_valuNN"
 * on the page.
 */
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
// Short names for the kinds in the table below; the ql_ places give no kind and keep the default
// of Place. The table's names are what MakeRadiationSheetForm and FillRadiationSheet look places
// up by, so a renamed place must be renamed there too.
constexpr radPlace::Kind RLbl = radPlace::Label, RMem = radPlace::Memo, RImg = radPlace::Image,
                         RBox = radPlace::Box;

// One A4 page, millimetres from the band's top left.
const radPlace kRadiationPlaces[] = {
    {.name = "lb_title", .x = 20, .y = 8, .w = 160, .h = 10, .kind = RLbl, .text = " 방사선 작업종사자 건강진단표"},
    // the worker
    {.name = "bx_worker", .x = 10, .y = 26, .w = 190, .h = 44, .kind = RBox},
    {.name = "lb_worker", .x = 12, .y = 45, .w = 22, .h = 5, .kind = RLbl, .text = "종 사 자"},
    {.name = "lb_custnm", .x = 38, .y = 28, .w = 44, .h = 5, .kind = RLbl, .text = "기 관 명"},
    {.name = "ql_custnm", .x = 85, .y = 28, .w = 112, .h = 5},
    {.name = "lb_valu01", .x = 38, .y = 35, .w = 44, .h = 5, .kind = RLbl, .text = "방사선작업종사기간"},
    {.name = "ql_valu01", .x = 85, .y = 35, .w = 112, .h = 5},
    {.name = "lb_patnme", .x = 38, .y = 42, .w = 44, .h = 5, .kind = RLbl, .text = "성    명"},
    {.name = "ql_patnme", .x = 85, .y = 42, .w = 112, .h = 5},
    {.name = "lb_resnum", .x = 38, .y = 49, .w = 44, .h = 5, .kind = RLbl, .text = "주 민 등 록 번 호"},
    {.name = "ql_resnum", .x = 85, .y = 49, .w = 112, .h = 5},
    {.name = "lb_valu02", .x = 38, .y = 56, .w = 44, .h = 5, .kind = RLbl, .text = "건강진단 구분"},
    {.name = "lb_new1", .x = 85, .y = 56, .w = 10, .h = 5, .kind = RLbl, .text = "신규("},
    {.name = "ql_valu02", .x = 95, .y = 56, .w = 6, .h = 5},
    {.name = "lb_new2", .x = 101, .y = 56, .w = 18, .h = 5, .kind = RLbl, .text = ") / 정기("},
    {.name = "ql_valu021", .x = 119, .y = 56, .w = 6, .h = 5},
    {.name = "lb_new3", .x = 125, .y = 56, .w = 4, .h = 5, .kind = RLbl, .text = ")"},
    {.name = "lb_orddat", .x = 38, .y = 63, .w = 44, .h = 5, .kind = RLbl, .text = "건 강 진 단 일 자"},
    {.name = "ql_orddat", .x = 85, .y = 63, .w = 112, .h = 5},
    // the method
    {.name = "bx_method", .x = 10, .y = 72, .w = 190, .h = 108, .kind = RBox},
    {.name = "lb_method", .x = 12, .y = 74, .w = 186, .h = 5, .kind = RLbl, .text = "건   강   진   단   방   법"},
    {.name = "lb_valu03", .x = 12, .y = 82, .w = 100, .h = 5, .kind = RLbl, .text = "방사선 피폭증의 유·무"},
    {.name = "ql_valu03", .x = 118, .y = 82, .w = 80, .h = 5},
    {.name = "lb_exposed", .x = 12, .y = 98, .w = 40, .h = 5, .kind = RLbl, .text = "피 폭 증 상  있 는  경 우"},
    {.name = "lb_valu04", .x = 55, .y = 88, .w = 60, .h = 5, .kind = RLbl, .text = "피폭방사선 종류"},
    {.name = "ql_valu04", .x = 118, .y = 88, .w = 80, .h = 5},
    {.name = "lb_valu05", .x = 55, .y = 94, .w = 60, .h = 5, .kind = RLbl, .text = "방사선 작업장소"},
    {.name = "ql_valu05", .x = 118, .y = 94, .w = 80, .h = 5},
    {.name = "lb_valu06", .x = 55, .y = 100, .w = 60, .h = 5, .kind = RLbl, .text = "방사선 작업내용"},
    {.name = "ql_valu06", .x = 118, .y = 100, .w = 80, .h = 5},
    {.name = "lb_valu07", .x = 55, .y = 106, .w = 60, .h = 5, .kind = RLbl, .text = "방사선 작업기간"},
    {.name = "ql_valu07", .x = 118, .y = 106, .w = 80, .h = 5},
    {.name = "lb_valu08", .x = 55, .y = 112, .w = 60, .h = 5, .kind = RLbl, .text = "방사선 집적선량"},
    {.name = "ql_valu08", .x = 118, .y = 112, .w = 80, .h = 5},
    {.name = "lb_valu09", .x = 12, .y = 119, .w = 100, .h = 5, .kind = RLbl, .text = "기타 방사선에 의한 피폭증상"},
    {.name = "ql_valu09", .x = 118, .y = 119, .w = 80, .h = 5},
    {.name = "lb_required", .x = 12, .y = 135, .w = 40, .h = 5, .kind = RLbl, .text = "필  수  검  사"},
    {.name = "lb_valu10", .x = 55, .y = 126, .w = 62, .h = 5, .kind = RLbl, .text = "말초혈액중의 혈색소량(12.3-17.0)"},
    {.name = "ql_valu10", .x = 118, .y = 126, .w = 60, .h = 5},
    {.name = "lb_unit10", .x = 180, .y = 126, .w = 16, .h = 5, .kind = RLbl, .text = "g/dl"},
    {.name = "lb_valu12", .x = 55, .y = 132, .w = 62, .h = 5, .kind = RLbl, .text = "적  혈  구  수(4.33-5.48)"},
    {.name = "ql_valu12", .x = 118, .y = 132, .w = 80, .h = 5},
    {.name = "lb_valu13", .x = 55, .y = 138, .w = 62, .h = 5, .kind = RLbl, .text = "백  혈  구  수(4.7-9.6)"},
    {.name = "ql_valu13", .x = 118, .y = 138, .w = 80, .h = 5},
    {.name = "lb_valu11", .x = 55, .y = 144, .w = 62, .h = 5, .kind = RLbl, .text = "혈  소  판  수(144-351)"},
    {.name = "ql_valu11", .x = 118, .y = 144, .w = 80, .h = 5},
    {.name = "lb_doctorneed1", .x = 12, .y = 157, .w = 40, .h = 5, .kind = RLbl, .text = "의 사 가  필 요"},
    {.name = "lb_doctorneed2", .x = 12, .y = 163, .w = 40, .h = 5, .kind = RLbl, .text = "하 다 고  인 정 시"},
    {.name = "lb_valu14", .x = 55, .y = 152, .w = 62, .h = 5, .kind = RLbl, .text = "말초혈액중의 백혈구상"},
    {.name = "ql_valu14", .x = 118, .y = 152, .w = 80, .h = 5},
    {.name = "lb_valu19", .x = 55, .y = 158, .w = 62, .h = 5, .kind = RLbl, .text = "눈"},
    {.name = "ql_valu19", .x = 118, .y = 158, .w = 80, .h = 5},
    {.name = "lb_valu20", .x = 55, .y = 164, .w = 62, .h = 5, .kind = RLbl, .text = "피    부"},
    {.name = "ql_valu20", .x = 118, .y = 164, .w = 80, .h = 5},
    {.name = "lb_valu21", .x = 55, .y = 170, .w = 62, .h = 5, .kind = RLbl, .text = "기    타"},
    {.name = "ql_valu21", .x = 118, .y = 170, .w = 80, .h = 5},
    // the judgement
    {.name = "bx_judgement", .x = 10, .y = 182, .w = 190, .h = 40, .kind = RBox},
    {.name = "lb_jugnme", .x = 12, .y = 198, .w = 40, .h = 5, .kind = RLbl, .text = "건강진단 결과판정"},
    {.name = "qm_jugnme", .x = 55, .y = 184, .w = 143, .h = 36, .kind = RMem},
    {.name = "lb_judged",
     .x = 40,
     .y = 228,
     .w = 130,
     .h = 5,
     .kind = RLbl,
     .text = "상기와 같이 건강진단 결과를 판정함."},
    {.name = "ql_prndat", .x = 70, .y = 236, .w = 70, .h = 5},
    {.name = "lb_doctor", .x = 60, .y = 246, .w = 32, .h = 5, .kind = RLbl, .text = "담당의사(성명) :"},
    {.name = "ql_doctor", .x = 94, .y = 246, .w = 40, .h = 5},
    {.name = "QRImage2", .x = 136, .y = 241, .w = 15, .h = 15, .kind = RImg},
    {.name = "lb_liceno", .x = 60, .y = 253, .w = 32, .h = 5, .kind = RLbl, .text = "면허번호 :"},
    {.name = "ql_liceno", .x = 94, .y = 253, .w = 40, .h = 5},
    {.name = "ql_hosnme", .x = 40, .y = 266, .w = 110, .h = 6},
    {.name = "lb_seal", .x = 152, .y = 266, .w = 10, .h = 6, .kind = RLbl, .text = "(인)"},
    {.name = "QRImage1", .x = 160, .y = 258, .w = 22, .h = 22, .kind = RImg},
};

// The nine interview columns in answer order. Their number sizes the empty answers of a visit
// without a stored row, and the lists in LoadRadiationVisit and SaveRadiationVisit must follow the
// same order, because an answer is known by its index alone: index 1 is QUE021.
const QStringList& radAnswerColumns()
{
    static const QStringList columns = {"QUE011", "QUE021", "QUE031", "QUE041", "QUE051",
                                        "QUE061", "QUE071", "QUE081", "QUE091"};
    return columns;
}

// Finds the edit of an item by exact code, so "B1100" gives "ed_valu14". An item outside the table
// gives null, and both loading and saving skip it on that. The pointer refers to a string literal
// and stays valid.
const char* radEditOf(const QString& exmcod)
{
    for (const RadEdit& e : RadResultEdits())
        if (exmcod == QLatin1String(e.exmcod))
            return e.edit;
    return nullptr;
}

}  // namespace

// This table drives both directions: loading uses it to put a result into its edit, saving to find
// the edit of a listed result. Codes must stay unique, as the first match wins. The codes do not
// follow the edit numbers: ed_valu11 holds "L19B1060" and ed_valu12 "L12B1040". A new edit also
// needs its suffix in FillRadiationSheet to be printed.
const QList<RadEdit>& RadResultEdits()
{
    static const QList<RadEdit> edits = {
        {"ed_valu10", "L13B1010"}, {"ed_valu11", "L19B1060"}, {"ed_valu12", "L12B1040"}, {"ed_valu13", "L11B1050"},
        {"ed_valu14", "B1100"},    {"ed_valu19", "OY016"},    {"ed_valu20", "OY017"},    {"ed_valu21", "OY0299"}};
    return edits;
}

QList<RadRow> ListRadiationVisits(const schoolsheet::CivilFilter& f)
{
    // With an examinee given, the search starts 365 days before the chosen day: from 2025-03-05 it
    // starts at 2024-03-05. Without one the period is used as chosen.
    const QDate from = f.PATNUM.isEmpty() ? f.from : f.from.addDays(-365);
    RIMRESVMT r;
    const int n = r.ListByPackage(from.toString(QStringLiteral("yyyyMMdd")), f.to.toString(QStringLiteral("yyyyMMdd")),
                                  f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, QStringLiteral("D"), f.CUSTCD, f.PATNUM,
                                  QStringLiteral("09"), f.sortKey, f.direction);
    QList<RadRow> rows;
    // A negative count reserves nothing and the loop below does not run, so the list comes back
    // empty.
    rows.reserve(qMax(n, 0));
    for (int i = 0; i < n; ++i) {
        RadRow row;
        QStringList& c = row.cells;
        // The cells must exist before they are assigned by index, and the list must not be resized
        // afterwards while std::tie below holds references to two of them.
        c.resize(RadColumns);
        c[RadNumber] = QString::number(i + 1);
        c[RadExamDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[RadPatnum] = r.PATNUM[i];
        c[RadName] = r.PATNME[i];
        std::tie(c[RadSex], c[RadAge]) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        c[RadAgreed] = r.AGRTYP[i] == u"Y" ? QStringLiteral("○") : QString();
        c[RadPackageName] = r.PKGNME[i];
        c[RadWorkplace] = r.CUSTNM[i];
        // The key, resident number and doctor are kept beside the cells as read, since the cells
        // hold text shaped for showing, such as the dashed date.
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
    // Nine empty answers, so that index 1 can be set below even when the visit has no stored row.
    v.answers = QStringList(radAnswerColumns().size());
    RIMPOLXRT form;
    if (form.SelectByKey(day) > 0) {
        v.stored = true;
        v.answers = {form.QUE011, form.QUE021, form.QUE031, form.QUE041, form.QUE051,
                     form.QUE061, form.QUE071, form.QUE081, form.QUE091};
        v.judgement = form.REMARK;
    } else {
        // Without a stored row the kind of examination is proposed from the visit: EXMKND "09"
        // gives "신규", any other "정기". The exact word matters, because FillRadiationSheet compares
        // with "신규" to choose which mark to print.
        v.answers[1] = day.EXMKND == u"09" ? QStringLiteral("신규") : QStringLiteral("정기");
    }

    RIMEXAMMT items;
    const int n = items.ListFilledResults(day, QStringLiteral("190"));
    for (int i = 0; i < n; ++i) {
        RadResult r;
        r.exmcod = items.EXMCOD[i];
        r.text = items.RSLTYP[i] == u"T";
        // A result of type "T" is fetched separately as text, any other is taken from RESLT1. The
        // flag travels with the result, so that saving writes it back to the place it came from.
        r.value = r.text ? ReadTextIMEXAMMT(day, {}, r.exmcod, QStringLiteral("TXT2")) : items.RESLT1[i];
        const char* edit = radEditOf(r.exmcod);
        // An empty result or an item without an edit is neither shown nor listed. Since
        // SaveRadiationVisit goes by the list, such an item is not written, even when something is
        // typed into its edit.
        if (r.value.isEmpty() || !edit)
            continue;
        v.edits.insert(QLatin1String(edit), r.value);
        v.listed << r;
    }

    // A stored judgement is kept as it is; a proposal is made only when it is blank, which also
    // covers a visit without a stored row.
    if (v.judgement.trimmed().isEmpty()) {
        RIMJUDGNT lines;
        const int m = lines.ListJudgeNamesByNox(day, QStringLiteral("09"), QStringLiteral("1"));
        QStringList names;
        // Repeated names are dropped and the first order kept: A, B, A becomes "A, B".
        for (int i = 0; i < m; ++i)
            if (!names.contains(lines.JUGNME[i]))
                names << lines.JUGNME[i];
        if (!names.isEmpty()) {
            v.judgement = names.join(QStringLiteral(", "));
        } else {
            // With no judgement names the visit is proposed as normal, and a blank morphology edit
            // gets a matching default. This fills the edit but adds nothing to the listed results,
            // so the default alone does not make saving write that item.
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
    // Pointers to the row's fields in the same order as the answers, so position i here must match
    // position i in LoadRadiationVisit.
    QString* const columns[] = {&row.QUE011, &row.QUE021, &row.QUE031, &row.QUE041, &row.QUE051,
                                &row.QUE061, &row.QUE071, &row.QUE081, &row.QUE091};
    // A list shorter than nine gives empty text for the missing answers instead of reading past
    // its end.
    for (int i = 0; i < 9; ++i)
        *columns[i] = answers.value(i).trimmed();
    row.REMARK = judgement.trimmed();

    // The interview row and the results belong together: the commit comes last, so an exception
    // from any write leaves before it is reached.
    db::TransactionScope tx;
    if (RIMPOLXRT().SelectByKey(day) == -1)
        RIMPOLXRT().Insert(row);
    else
        RIMPOLXRT().Update(row);
    for (const RadResult& r : listed) {
        const char* edit = radEditOf(r.exmcod);
        if (!edit)
            continue;
        // The value comes from the edits, not from the listed result, which supplies the item and
        // its kind. An edit that was emptied, or is missing from the hash, therefore writes empty
        // text over the stored result.
        const QString value = edits.value(QLatin1String(edit)).trimmed();
        if (r.text)
            RIMEXAMMT().UpdateTextResultByItem(day, r.exmcod, value);
        else
            RIMEXAMMT().UpdateResultByItem(day, r.exmcod, value);
    }
    tx.commit();
}

// "20250305" becomes "2025 년  03 월  05 일". Only the length is tested, so eight characters of any
// sort are cut the same way.
QString IssueDate(const QString& ymd)
{
    if (ymd.size() != 8)
        return ymd;
    return ymd.left(4) + QStringLiteral(" 년  ") + ymd.mid(4, 2) + QStringLiteral(" 월  ") + ymd.mid(6, 2) +
           QStringLiteral(" 일");
}

// Expects the number without a dash: "1234567890123" becomes "123456-7890123". The text is trimmed
// first, and characters after the thirteenth are dropped. Seven characters are the least that get
// a dash, giving "123456-7".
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
    // The places must be on the band before the label calls below can find them by name. All of
    // them have to fit its height of 287; the lowest, the seal, ends at 258 + 22 = 280.
    report::placeAll(band, std::begin(kRadiationPlaces), std::end(kRadiationPlaces));
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 18).setBold())
        .setAlign(report::Align::Center);
    for (const char* centred : {"lb_method", "lb_judged", "ql_prndat"})
        form->label(QLatin1String(centred)).setAlign(report::Align::Center);
    // The seal: a file of the logo folder, its name without any folder part.
    const QString seal = qvs::Config::value(QLatin1String(kSealSetting)).trimmed();
    // A name with a slash, a backslash or ".." is passed over, as is an empty one, and the sheet
    // then has no seal picture. The name is joined to G_LogoDir directly, with no separator added
    // here.
    if (!seal.isEmpty() && !seal.contains(u'/') && !seal.contains(u'\\') && !seal.contains(QStringLiteral("..")))
        form->setPicture(QStringLiteral("QRImage1"), G_LogoDir + seal);
    return form;
}

void FillRadiationSheet(report::Form& f, const SheetValues& v, const QString& institution)
{
    // Looks an edit up by its suffix, so "valu10" reads "ed_valu10"; a missing edit gives empty
    // text and leaves its place blank.
    const auto edit = [&v](const QString& suffix) { return v.edits.value(QStringLiteral("ed_") + suffix).trimmed(); };
    f.setText(QStringLiteral("ql_custnm"), v.workplace);
    f.setText(QStringLiteral("ql_patnme"), v.name);
    f.setText(QStringLiteral("ql_resnum"), ResidentNo(v.residentNo));
    f.setText(QStringLiteral("ql_orddat"), resultreport::DashedDate(v.visit.ORDDAT));
    f.setText(QStringLiteral("ql_doctor"), v.doctorName);
    f.setText(QStringLiteral("ql_liceno"), v.licence);
    // Cleared first, so that a form filled again does not keep the previous doctor's stamp when
    // this one has none or its file is not found.
    f.image(QStringLiteral("QRImage2")).clearPicture();
    if (v.doctorStamp)
        if (const QString file = stamppicture::PathOf(v.doctorCode); !file.isEmpty())
            f.setPicture(QStringLiteral("QRImage2"), file);
    f.setText(QStringLiteral("ql_prndat"), IssueDate(v.issueDate));
    f.setText(QStringLiteral("ql_hosnme"), QStringLiteral("진단병원기관장 ") + institution);
    // Each suffix names both the edit read and the place written. The suffix valu02 is left out
    // because that answer prints as one of two marks, set below.
    for (const char* s : {"valu01", "valu03", "valu04", "valu05", "valu06", "valu07", "valu08", "valu09", "valu10",
                          "valu11", "valu12", "valu13", "valu14", "valu19", "valu20", "valu21"})
        f.setText(QStringLiteral("ql_") + QLatin1String(s), edit(QLatin1String(s)));
    // Exactly one of the two marks is set: "신규" fills the first bracket, and anything else, an
    // empty answer included, fills the second.
    const bool isNew = edit(QStringLiteral("valu02")) == u"신규";
    f.setText(QStringLiteral("ql_valu02"), isNew ? QStringLiteral("●") : QString());
    f.setText(QStringLiteral("ql_valu021"), isNew ? QString() : QStringLiteral("●"));
    // addLine appends, so the memo is emptied first; otherwise a second filling would print both
    // judgements.
    f.memo(QStringLiteral("qm_jugnme")).lines.clear();
    f.addLine(QStringLiteral("qm_jugnme"), v.judgement.trimmed());
}

resultreport::RunResult PrintRadiationSheet(const SheetValues& v, const Send& send)
{
    // Stays empty when the code row is not found; the sheet is still printed, with the institution
    // line showing its fixed words alone.
    QString institution;
    RIMOCODMT hos;
    if (hos.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0)
        institution = hos.DTLNME;
    std::unique_ptr<report::Form> form = MakeRadiationSheetForm();
    FillRadiationSheet(*form, v, institution);
    // The caller's function decides where the sheet goes, and its outcome is kept because the
    // stamping below depends on it.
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
    // Must follow the sending, as it needs the outcome. Problems met while stamping are collected
    // apart and then added to the result, so the caller receives them with the run.
    resultreport::StampIfPrinted(out, target, result, problems);
    result.problems << problems;
    return result;
}

}  // namespace radsheet
