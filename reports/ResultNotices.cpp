/*
 * Fills the pages of a printed result notice from a visit's stored records: the second-round
 * blocks, the first-round notice and the health risk appraisal. beginRun must come before the
 * appraisals of a run, because it loads the band table they calculate with. The page methods write
 * through a Form, addressing labels, memos and bands by names that are often put together from a
 * prefix, a page number and a row, so those pieces must keep matching the form. The appraisal also
 * writes to the database: it stores its totals and then draws its graphs from the rows it selects
 * back.
 */
#include "reports/ResultNotices.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include <optional>

#include "app/common/Utilities.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMJUDG7T.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGOT.h"
#include "records/clinical/RIMOHRAMT.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOLL7T.h"
#include "records/clinical/RIMPOLO7T.h"
#include "records/clinical/RIMRHRAMT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "reports/NoticeForms.h"
#include "reports/NoticeRules.h"
#include "reports/StampPicture.h"

#include <QCursor>
#include <QGuiApplication>

namespace resultreport {

using report::Form;

namespace {

// A tick box on these forms is a label whose text is one of these two characters, so unticking
// means setting the empty one.
const QString kNoticeEmpty = QStringLiteral("□");
const QString kNoticeFull = QStringLiteral("■");

void noticeMark(const Form& f, const QString& name)
{
    f.setText(name, kNoticeFull);
}

// The stamp: cleared, then loaded when the screen asks for it; a picture that cannot
// be read stays empty and is named with the run's problems.
void noticeStamp(const Form& f, const QString& image, const VisitValues& v, const PrintOptions& opt)
{
    // Clearing comes before the option is looked at, so the image ends up empty when stamps are
    // off or the doctor has no file, and cannot keep an earlier picture.
    f.image(image).clearPicture();
    if (opt.doctorStamp) {
        const QString file = stamppicture::PathOf(v.rowDoctorCode);
        if (!file.isEmpty())
            f.setPicture(image, file);
    }
}

// Looks the kind up in the visit's package code. Kind "07" is the one titled 생애전환기 here, and it
// switches most blocks of this code to their life-transition form.
bool noticeKind(const VisitValues& v, const char* kind)
{
    return HasKind(v.visitPackageCode, QLatin1String(kind));
}

// Blank or non-numeric text gives 0, which takes the branches for the young in every age test
// below.
int noticeAge(const VisitValues& v)
{
    return v.ageText.trimmed().toInt();
}

// `found` tells a visit without a questionnaire from one whose answers are blank.
struct noticeQuestionnaire {
    bool found = false;
    QString QUE011, QUE012, QUE071;
};

noticeQuestionnaire noticeReadQuestionnaire(const VisitValues& v)
{
    noticeQuestionnaire q;
    RIMPOL00T row;
    q.found = row.SelectByKey(v.day()) > 0;
    if (q.found) {
        q.QUE011 = row.QUE011.text();
        q.QUE012 = row.QUE012.text();
        q.QUE071 = row.QUE071.text();
    }
    return q;
}

// "-" stands for no row, and callers must test for it before scoring. An existing row with blank
// answers returns an empty string instead, which they do score. `bmi` is left untouched when there
// is no row.
QString noticeAnswer(const VisitValues& v, const QString& type, QString* bmi = nullptr)
{
    RIMPOLL7T a;
    if (a.SelectByKey(v.day(), type) <= 0)
        return QStringLiteral("-");  // no row
    if (bmi)
        *bmi = a.BMIVAL.text();
    return a.QUEVAL.text();
}

}  // namespace

hra::BandTable ReadBandTable()
{
    RIMOHRAMT r;
    // A count of zero or less skips the loop and gives a table without bands.
    const int n = r.ListForLookup();
    QList<hra::Band> bands;
    for (int i = 0; i < n; ++i)
        bands.append({.GRPCOD = r.GRPCOD[i],
                      .HRACOD = r.HRACOD[i],
                      .HRASEQ = r.HRASEQ[i],
                      .HRATYP = r.HRATYP[i],
                      .VALUE1 = r.VALUE1[i],
                      .VALUE2 = r.VALUE2[i],
                      .VALUE3 = r.VALUE3[i],
                      .VALUE4 = r.VALUE4[i],
                      .VALUE5 = r.VALUE5[i]});
    return hra::BandTable(bands);
}

// Stops after sex, age and kind when there is no questionnaire: the exam results are then not read
// either, and both `questionnaire` and `results` tell the caller so.
hra::Input ReadAppraisalInput(const VisitValues& v)
{
    hra::Input in;
    in.sex = v.sexText;
    in.age = noticeAge(v);
    in.lifeTransition = noticeKind(v, "07");
    RIMPOL00T q;
    in.questionnaire = q.SelectByKey(v.day()) > 0;
    if (!in.questionnaire)
        return in;
    in.answers = {.QUE012 = q.QUE012.text(),
                  .QUE041 = q.QUE041.text(),
                  .QUE045 = q.QUE045.text(),
                  .QUE051 = q.QUE051.text(),
                  .QUE052 = q.QUE052.text(),
                  .QUE061 = q.QUE061.text(),
                  .QUE071 = q.QUE071.text(),
                  .QUE081 = q.QUE081.text(),
                  .QUE091 = q.QUE091.text(),
                  .QUE092 = q.QUE092.text(),
                  .QUE093 = q.QUE093.text(),
                  .QUE094 = q.QUE094.text(),
                  .QUE095 = q.QUE095.text()};
    RIMEXAMMT r;
    in.results = r.SelectFixedResultsRow(v.day()) > 0;
    if (in.results) {
        // The query returns the results side by side in one row, and this list says which exam
        // code each field holds. It has to stay in step with the fields SelectFixedResultsRow
        // fills; a code paired with the wrong field would be appraised under another test's name.
        const QList<QPair<const char*, db::Field*>> fields = {
            {"L0KC2411", &r.RESLT1}, {"L0LC2443", &r.RESLT2}, {"L0VC2420", &r.RESLT3}, {"L0UC2430", &r.RESLT4},
            {"HB001", &r.RESLT5},    {"HB002", &r.RESLT6},    {"L0MC3711", &r.RESLT7}, {"LCC3711B", &r.RESL71},
            {"CIRABD", &r.RESLT8},   {"HA003", &r.RESLT9},    {"OY102", &r.RESL10},    {"C4801", &r.RESL11},
            {"HC341", &r.RESL31},    {"LT001", &r.RESL32},    {"LT0011", &r.RESL33},   {"HC001", &r.RESL41},
            {"HC002", &r.RESL42},    {"HC003", &r.RESL43},    {"HC004", &r.RESL44},    {"OHA04", &r.RESL51},
            {"OHA54", &r.RESL52},    {"HA001", &r.RESL98},    {"HA002", &r.RESL99}};
        // Index 0 is the single row that was selected. Without a row the map stays empty.
        for (const auto& [code, field] : fields)
            in.fixed.insert(QLatin1String(code), (*field)[0]);
    }
    return in;
}

void StoreAppraisal(const VisitValues& v, const hra::StoredValues& s)
{
    // The hourglass while the rows are written, where there is a screen.
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    // Optional, because an override cursor needs a QGuiApplication and this can also run without
    // one. Being declared before the transaction, it is destroyed after it, so the hourglass
    // covers the commit.
    std::optional<kit::BusyCursor> busy;
    if (gui)
        busy.emplace();
    // The three rows describe one appraisal, so they are written under one transaction and
    // committed after the last.
    db::TransactionScope tx;
    // The position fixes the stored HRATYP: risks under "1", cardiovascular shares under "2",
    // cancer shares under "3". The appraisal selects its rows back by these numbers, so the order
    // must not change.
    const std::array<const std::array<QString, 10>*, 3> rows = {{&s.risks, &s.cvShares, &s.cancerShares}};
    for (int t = 0; t < 3; ++t) {
        const QString type = QString::number(t + 1);
        const std::array<QString, 10>& x = *rows[t];
        const IMRHRAMTRow row = keyed(v.key, IMRHRAMTRow{.ORDDAT = v.ORDDAT,
                                                         .HRATYP = type,
                                                         .VALU01 = x[0],
                                                         .VALU02 = x[1],
                                                         .VALU03 = x[2],
                                                         .VALU04 = x[3],
                                                         .VALU05 = x[4],
                                                         .VALU06 = x[5],
                                                         .VALU07 = x[6],
                                                         .VALU08 = x[7],
                                                         .VALU09 = x[8],
                                                         .VALU10 = x[9]});
        RIMRHRAMT key;
        // Printing the same visit again updates its rows, so there is no second set for the day.
        if (key.SelectByKey(v.day(), type) <= 0)
            RIMRHRAMT().Insert(row);
        else
            RIMRHRAMT().Update(row);
    }
    tx.commit();
}

// Read once a run, since the bands do not depend on the visit.
void ResultNotices::beginRun(const PrintOptions&)
{
    bands_ = ReadBandTable();
}

// ---- Second round ----

void ResultNotices::secondRoundBlocks(Form& f, const VisitValues& v, const PrintOptions& opt, const RunValues&)
{
    // Decides which set of controls is used: the lifestyle part is filled for this kind only, and
    // the glucose and pressure part goes to differently named labels.
    const bool life = noticeKind(v, "07");
    if (life) {
        static const char* const scoreLabels[] = {"ql_valu01", "ql_valu02", "ql_valu03", "ql_valu04", "ql_valu05"};
        for (int t = 1; t <= 5; ++t) {
            const QString topic = QString::number(t);
            RIMPOLO7T e;
            // A topic without a sheet is left out whole, its score included.
            if (e.SelectByKey(v.day(), topic) <= 0)
                continue;
            notice::TopicSheet sheet{.ANS110 = e.ANS110.text(),
                                     .ANS120 = e.ANS120.text(),
                                     .ANS121 = e.ANS121.text(),
                                     .ANS122 = e.ANS122.text(),
                                     .ANS125 = e.ANS125.text(),
                                     .ANS126 = e.ANS126.text(),
                                     .ANS130 = e.ANS130.text(),
                                     .ANS150 = e.ANS150.text(),
                                     .ANS151 = e.ANS151.text(),
                                     .text = {}};
            // Topic 1 has no free text to read; its `text` stays empty.
            if (t >= 2)
                sheet.text = ReadTextIMPOLO7T(v.day(), topic, QStringLiteral("TXT2"));
            const notice::TopicMarks m = notice::LifestyleMarks(topic, sheet);
            for (const QString& box : m.boxes)
                noticeMark(f, box);
            for (const auto& [label, text] : m.texts)
                f.setText(label, text);
            // The answers are stored under the topic's own number, except for nutrition, whose
            // type depends on the exam year.
            const QString type = t == 4 ? notice::NutritionAnswerType(v.examYear) : topic;
            QString bmi;
            const QString answers = noticeAnswer(v, type, &bmi);
            if (answers == u"-")
                continue;
            // Topic 5 prints the body mass index stored with the answers where the other topics
            // print a score.
            f.setText(QLatin1String(scoreLabels[t - 1]),
                      t == 5 ? bmi : QString::number(notice::TopicScore(type, answers)));
        }
        RIMJUDG7T j;
        // Without a judgement row both memos get the line for a normal result. With one, each part
        // is added only if it has text.
        if (j.SelectByKey(v.day()) <= 0) {
            f.addLine(QStringLiteral("qm_jugtx13"), QStringLiteral("◈ 정상"));
            f.addLine(QStringLiteral("qm_jugtx132"), QStringLiteral("◈ 정상"));
        } else {
            const QString t1 = ReadTextIMJUDG7T(v.day(), QStringLiteral("TXT1"));
            if (!t1.isEmpty())
                f.addLine(QStringLiteral("qm_jugtx13"), t1);
            // Type "B" with the name "X" prints as "◈ B-X", followed by an empty line that sets it
            // off from the longer text below.
            if (!j.JUGTYP.text().isEmpty()) {
                f.addLine(QStringLiteral("qm_jugtx132"), QStringLiteral("◈ ") + j.JUGTYP.text() + u'-' + j.JUGNME.text());
                f.addLine(QStringLiteral("qm_jugtx132"), QString());
            }
            const QString t2 = ReadTextIMJUDG7T(v.day(), QStringLiteral("TXT2"));
            if (!t2.isEmpty())
                f.addLine(QStringLiteral("qm_jugtx132"), t2);
        }
    }

    // Glucose and blood pressure.
    RIMEXAMMT fixed;
    const int n = fixed.ListResultsOfFixedCodes(v.day());
    // Picks the control name for the page: the first for an ordinary second round, the second for
    // a life-transition one.
    const auto L = [life](const char* p10, const char* p13) { return QLatin1String(life ? p13 : p10); };
    if (n > 0) {
        QString glucose, systolic, diastolic;
        // Two codes feed each pressure value, so where both are listed the later row is the one
        // kept.
        for (int i = 0; i < n; ++i) {
            const QString code = fixed.EXMCOD[i];
            if (code == u"L0MC3711")
                glucose = fixed.RESLT1[i];
            else if (code == u"HB001" || code == u"HB004")
                systolic = fixed.RESLT1[i];
            else if (code == u"HB002" || code == u"HB005")
                diastolic = fixed.RESLT1[i];
        }
        const noticeQuestionnaire q = noticeReadQuestionnaire(v);
        const QString history = q.found ? q.QUE011 : QString();
        // The history answer is read by position: third character for blood pressure, fourth for
        // diabetes. "0010" gives '1' and '0'. A shorter answer gives a null character, which never
        // equals '1', so the size test also keeps at() within range.
        const QChar pressureHistory = history.size() >= 3 ? history.at(2) : QChar();
        const QChar diabetesHistory = history.size() >= 4 ? history.at(3) : QChar();
        f.setText(L("ql_blovl10", "ql_blovl13"), glucose);
        // The class must be 1 to 3, as it indexes the tables less one. Class 2 marks ql_blotp12,
        // ql_blotp22 and ql_jugbl12, or on the life-transition page ql_blot132, ql_bloc132 and
        // ql_jugb132. A value without a class is printed but marks nothing.
        if (const std::optional<int> g = notice::GlucoseClass(glucose)) {
            static const char* const rows10[3][3] = {{"ql_blotp11", "ql_blotp21", "ql_jugbl11"},
                                                     {"ql_blotp12", "ql_blotp22", "ql_jugbl12"},
                                                     {"ql_blotp13", "ql_blotp23", "ql_jugbl13"}};
            static const char* const rows13[3][3] = {{"ql_blot131", "ql_bloc131", "ql_jugb131"},
                                                     {"ql_blot132", "ql_bloc132", "ql_jugb132"},
                                                     {"ql_blot133", "ql_bloc133", "ql_jugb133"}};
            for (int k = 0; k < 3; ++k)
                noticeMark(f, QLatin1String(life ? rows13[*g - 1][k] : rows10[*g - 1][k]));
            // Class 3 marks one box more than the three of its row.
            if (*g == 3)
                noticeMark(f, L("ql_blotp10", "ql_blot130"));
            // The history box comes on top of the class's boxes, and only when the glucose value
            // could be classed.
            if (diabetesHistory == u'1')
                noticeMark(f, L("ql_jugbl14", "ql_jugb134"));
        }
        // Printed only as a pair, such as "130/85"; one value alone leaves the label as it was.
        if (!systolic.isEmpty() && !diastolic.isEmpty())
            f.setText(L("ql_pulvl10", "ql_pulvl13"), systolic + u'/' + diastolic);
        // Works as for glucose, with boxes 1 to 3 as table rows, but the limit between boxes also
        // depends on the hypertension threshold chosen for the run.
        if (const std::optional<int> box = notice::PressureBox(systolic, diastolic, opt.hypertensionFrom)) {
            static const char* const rows10[3][3] = {{"ql_pultp11", "ql_pultp21", "ql_jugpu11"},
                                                     {"ql_pultp12", "ql_pultp22", "ql_jugpu12"},
                                                     {"ql_pultp13", "ql_pultp23", "ql_jugpu13"}};
            static const char* const rows13[3][3] = {{"ql_pult131", "ql_pulc131", "ql_jugp131"},
                                                     {"ql_pult132", "ql_pulc132", "ql_jugp132"},
                                                     {"ql_pult133", "ql_pulc133", "ql_jugp133"}};
            for (int k = 0; k < 3; ++k)
                noticeMark(f, QLatin1String(life ? rows13[*box - 1][k] : rows10[*box - 1][k]));
            if (*box == 3)
                noticeMark(f, L("ql_pultp10", "ql_pult130"));
            if (pressureHistory == u'1')
                noticeMark(f, L("ql_jugpu14", "ql_jugp134"));
        }
    }

    // Mental health.
    const int age = noticeAge(v);
    // Three groups get a mark here: life-transition visits under 66 from answer type 6, those of
    // 66 and over from types 7 and 8, and other visits from age 70 from the questionnaire. An
    // ordinary visit at 68 gets none.
    if (life && age < 66) {
        const QString a = noticeAnswer(v, QStringLiteral("6"));
        if (a != u"-")
            noticeMark(f, QStringLiteral("ql_bra131%1").arg(notice::Depression20Box(notice::Depression20Score(a))));
    } else if (life) {
        const QString a = noticeAnswer(v, QStringLiteral("7"));
        // The box number completes the label's name, so box 2 marks ql_bra1322.
        if (a != u"-")
            noticeMark(f, QStringLiteral("ql_bra132%1").arg(notice::Depression15Box(notice::Depression15Score(a))));
        const QString c = noticeAnswer(v, QStringLiteral("8"));
        // A sum of 5 still marks ql_bra1331; 6 marks ql_bra1332.
        if (c != u"-")
            noticeMark(f, notice::DigitSum(c, 15) <= 5 ? QStringLiteral("ql_bra1331") : QStringLiteral("ql_bra1332"));
    } else if (age > 69) {
        const noticeQuestionnaire q = noticeReadQuestionnaire(v);
        const QString a = q.found ? q.QUE071 : QString();
        // "00000" is passed over like a blank answer, so neither box is marked. Otherwise a sum of
        // 5 marks ql_undtp11 and 6 marks ql_undtp12.
        if (q.found && !a.isEmpty() && a != u"00000")
            noticeMark(f, notice::DigitSum(a, 5) > 5 ? QStringLiteral("ql_undtp12") : QStringLiteral("ql_undtp11"));
    }
}

// ---- First round ----

void ResultNotices::firstRoundNotice(Form& f, const VisitValues& v, const PrintOptions& opt, const RunValues& run)
{
    const bool older = opt.layout == Layout::Older;
    const QString& masked = v.residentNoMasked;
    const QString zip = fmt::PostalCode(v.patientZip);
    // Each entry holds the control names of one copy of the notice in this layout. The loops below
    // write the same values into every copy, and an empty name means that copy lacks the field.
    const QList<NoticeColumn> columns = NoticeColumns(opt.layout);
    // Decides between two pages: the table page with its "9" labels, or the columns with the
    // mailing part. The judgement lines at the end are written in both cases.
    const bool table = opt.printKind > 1;
    // The grade boxes of the columns differ by layout: the older one splits r into r1 and r2 and
    // has no d3.
    const QStringList grades = older ? QStringList{"a", "b", "c", "r1", "r2", "d1", "d2"}
                                     : QStringList{"a", "b", "c", "r", "d1", "d2", "d3"};
    if (table) {
        const QList<QPair<const char*, QString>> labels = {
            {"ql_patno9", v.key.PATNUM},          {"ql_patnm9", v.patientName},     {"ql_resno9", masked},
            {"ql_cstnm9", v.workplaceName},   {"ql_cstnm91", v.workplaceName},  {"ql_dptnm9", v.patientDept},
            {"ql_dptnm91", v.patientDept},    {"ql_orddt9", v.examDateLong},    {"ql_jugdt9", v.judgeDateLong},
            {"ql_prndt9", v.noticeDateLong},  {"ql_hosnm9", run.institutionName}, {"ql_hosno9", run.institutionCareCode},
            {"ql_zipcd9", zip},               {"ql_addr91", v.patientAddr1},    {"ql_addr92", v.patientAddr2},
            {"ql_licen9", v.doctorText},      {"ql_docto9", v.doctorName}};
        for (const auto& [name, text] : labels)
            f.setText(QLatin1String(name), text);
        // The two boxes are set as opposites, so exactly one is full: the first for type A, the
        // second for any other type.
        f.setText(QStringLiteral("ql_exmtp1"), v.key.EXMTYP == u"A" ? kNoticeFull : kNoticeEmpty);
        f.setText(QStringLiteral("ql_exmtp2"), v.key.EXMTYP == u"A" ? kNoticeEmpty : kNoticeFull);
        // Spelled out instead of using `grades`, because this page has the same boxes in both
        // layouts.
        for (const QString& g : QStringList{"a", "b", "c", "r", "d1", "d2", "d3"})
            f.setText("ql_jugt9" + g, kNoticeEmpty);
        // addLine adds to what the memo holds, so it must be emptied before the judgement lines
        // are written.
        f.memo(QStringLiteral("qm_jugt91")).clear();
        const QString note1 = QStringLiteral(
            "※ 1차 건강검진 결과 고혈압 또는 당뇨병 질환의심 판정을 받은 분은 통보일로부터 가급적 30일 이내에 2차 검진");
        const QString note2 = QStringLiteral("(다음 년도 1월말까지)을 받으시기 바랍니다.");
        // The package's own kind names are the title unless one of the kinds below matches, and
        // the two notes then stay empty. The tests run in order, so for a package with several of
        // these kinds the first match decides.
        QString title = v.packageKindNames, m1, m2;
        if (noticeKind(v, "02")) {
            title = QStringLiteral("일반"), m1 = note1, m2 = note2;
        } else if (noticeKind(v, "03")) {
            title = QStringLiteral("성인병"), m1 = note1, m2 = note2;
        } else if (noticeKind(v, "06")) {
            title = QStringLiteral("채용");
        } else if (noticeKind(v, "07")) {
            title = QStringLiteral("생애전환기");
            m1 = QStringLiteral("※ 1차 검진을 받은 분 모두 통보일로부터 가급적 30일 이내에 2차 검진 및 건강위험평가 결과 등을 상담 받으시기");
            m2 = QStringLiteral("바랍니다.");
        }
        f.setText(QStringLiteral("ql_title9"), title);
        f.setText(QStringLiteral("ql_memt01"), m1);
        f.setText(QStringLiteral("ql_memt02"), m2);
        noticeStamp(f, QStringLiteral("QRImage15"), v, opt);
    } else {
        if (!older) {
            const QString word = noticeKind(v, "06") ? QStringLiteral("채용건강진단") : QStringLiteral("일반건강진단");
            f.setText(QStringLiteral("ql_title1"), word);
            f.setText(QStringLiteral("ql_title2"), word);
        }
        for (const NoticeColumn& c : columns) {
            // Besides the visit's values, this puts the fields filled later into their starting
            // state. The diagnosis, medication, general and work fields become empty, and `life`
            // starts as 양호 until an OY061 text replaces it.
            const QList<QPair<QString, QString>> labels = {
                {c.name, v.patientName},     {c.resno, masked},
                {c.cstnm, v.workplaceName},  {c.orddt, v.examDateLong},
                {c.jugdt, v.judgeDateLong},  {c.prndt, v.noticeDateLong},
                {c.hosnm, run.institutionName}, {c.hosno, run.institutionCareCode},
                {c.licen, v.doctorText},     {c.docto, v.doctorName},
                {c.diag, {}},                {c.med, {}},
                {c.life, QStringLiteral("양호")}, {c.general, {}},
                {c.work, {}}};
            for (const auto& [name, text] : labels)
                if (!name.isEmpty())
                    f.setText(name, text);
            // Results are written below only for items the visit has, so all item labels are
            // emptied first.
            for (const QString& item : NoticeItemLabels(c, opt.layout))
                f.setText(item, {});
            for (const QString& memo : {c.past, c.trauma, c.xray, c.judge})
                f.memo(memo).clear();
            // The default for a visit without an OY071 text; that branch clears it before adding
            // its own.
            f.addLine(c.trauma, QStringLiteral("무"));
            for (const QString& g : grades)
                f.setText(c.grades + g, kNoticeEmpty);
            f.setText(c.place1, v.key.EXMTYP == u"A" ? kNoticeFull : kNoticeEmpty);
            f.setText(c.place2, v.key.EXMTYP == u"A" ? kNoticeEmpty : kNoticeFull);
            noticeStamp(f, c.stamp, v, opt);
        }
        const QList<QPair<const char*, QString>> mailing = {
            {"ql_haddrs", run.institutionAddress}, {"ql_hosnme", run.institutionName}, {"ql_htelno", run.institutionPhone},
            {"ql_hzipcd", run.institutionZip},     {"ql_cstnm2", v.workplaceName},     {"ql_dptnm2", v.patientDept},
            {"ql_zipcd2", zip},                    {"ql_addr21", v.patientAddr1},      {"ql_addr22", v.patientAddr2},
            {"ql_patnm21", v.patientName}};
        for (const auto& [name, text] : mailing)
            f.setText(QLatin1String(name), text);

        const noticeQuestionnaire q = noticeReadQuestionnaire(v);
        // Without a questionnaire the two history fields stay empty from the reset above.
        if (q.found)
            for (const NoticeColumn& c : columns) {
                f.setText(c.diag, notice::HistoryFlag(q.QUE011, older));
                f.setText(c.med, notice::HistoryFlag(q.QUE012, older));
            }
        RIMJUDGOT work;
        QString fitness;
        // The work code is turned into its name and text through code group WOK. If there is no
        // code, or the group does not list it, `fitness` stays empty and so does the field.
        if (work.MaxWorkCode(v.day(), QStringLiteral("02")) > 0 && !work.WOKCOD.text().isEmpty()) {
            RIMOCODMT code;
            if (code.SelectByKey(QStringLiteral("WOK"), work.WOKCOD.text()) > 0)
                fitness = code.DTLNME.text() + u'-' + code.DTLTXT.text();
        }
        for (const NoticeColumn& c : columns)
            if (!c.work.isEmpty())
                f.setText(c.work, fitness);

        RIMEXAMMT items;
        const int n = items.ListItemsByKindType(v.day(), QStringLiteral("02"));
        for (int i = 0; i < n; ++i) {
            const QString code = items.EXMCOD[i];
            // Items of type T have long text instead of a value, and only the five codes listed
            // have a place for it. Other text items are skipped, so they never reach the value
            // labels below.
            if (items.RSLTYP[i] == u"T") {
                static const QStringList textCodes = {"OY051", "OY071", "OY061", "OY081", "G2101"};
                if (!textCodes.contains(code))
                    continue;
                // Read once for each item, before the loop over the columns, with the first
                // round's date in the key.
                const QString text =
                    ReadTextIMEXAMMT({v.key, v.firstRoundDate}, {},
                                     code, QStringLiteral("TXT2"));
                for (const NoticeColumn& c : columns) {
                    if (code == u"OY051") {
                        f.addLine(c.past, text);
                    } else if (code == u"OY071") {
                        // Removes the default 무, which would otherwise stand above the text.
                        f.memo(c.trauma).clear();
                        f.addLine(c.trauma, text);
                    } else if (code == u"OY061") {
                        f.setText(c.life, text);
                    } else if (code == u"OY081") {
                        f.setText(c.general, text);
                    } else {
                        // Reached by G2101 alone, the last of the five codes. A code added to
                        // textCodes without a branch of its own would end up in this memo.
                        f.addLine(c.xray, text);
                    }
                }
                continue;
            }
            // These two items give way to a value already in the eye label: HC003 is skipped when
            // ql_eyeval has text, HC004 when ql_eyevar has. The outcome therefore depends on the
            // order of the items, and the one label tested decides for all columns.
            const bool corrected = code == u"HC003" || code == u"HC004";
            if (corrected && !f.label(code == u"HC003" ? QStringLiteral("ql_eyeval") : QStringLiteral("ql_eyevar"))
                                  .text.isEmpty())
                continue;
            for (const NoticeColumn& c : columns) {
                // An empty name means the item has no label in this column.
                const QString label = NoticeItemLabel(c, code, opt.layout);
                if (!label.isEmpty())
                    f.setText(label, items.RESLT1[i]);
            }
        }
    }

    // The judgement lines on every first-round page.
    QStringList memos{QStringLiteral("qm_jugt91")};
    // Starts with the table page's prefix and gains one for each column, in step with `memos`, so
    // the lines and boxes below are the same on whichever page is printed.
    QStringList boxPrefixes{QStringLiteral("ql_jugt9")};
    for (const NoticeColumn& c : columns) {
        memos << c.judge;
        boxPrefixes << c.grades;
    }
    RIMJUDGMT j;
    const int n = j.ListForReport(v.day(), QStringLiteral("02"));
    QList<notice::JudgementLine> lines;
    // The result type is left empty for the older layout, whose lines are put together here
    // without notice::NoticeLine.
    for (int i = 0; i < n; ++i)
        lines.append({.JUGTYP = j.JUGTYP[i],
                      .JUGNME = j.JUGNME[i],
                      .JUGTXT = j.JUGTXT[i],
                      .RSLTYP = older ? QString() : j.RSLTYP[i]});
    QStringList text;
    // With no judgements, or a failed read, the notice states a normal result in two fixed lines.
    if (lines.isEmpty())
        text << QStringLiteral("◈ A - 정상") << QStringLiteral("   건강검진결과 특이소견은 없습니다.");
    // The older form of a line is "[B] ▷ name  ▶ text"; the part from ▶ on is dropped when there
    // is no text.
    for (const notice::JudgementLine& l : lines)
        text << (older ? u'[' + l.JUGTYP + QStringLiteral("] ▷ ") + l.JUGNME +
                             (l.JUGTXT.isEmpty() ? QString() : QStringLiteral("  ▶ ") + l.JUGTXT)
                       : notice::NoticeLine(l));
    for (const QString& memo : memos)
        for (const QString& line : text)
            f.addLine(memo, line);
    // The result is a list of name endings: "d1" after the prefix ql_jugt9 gives ql_jugt9d1. An
    // ending without a box on the form is passed over by the has() test.
    const QStringList marked = older ? notice::OlderGradeBoxes(lines) : notice::GradeBoxes(lines);
    for (const QString& prefix : boxPrefixes)
        for (const QString& g : marked) {
            // QuickRep9 keeps the current boxes in both layouts.
            const QString name = prefix + g;
            if (f.has(name))
                noticeMark(f, name);
        }
}

// ---- Appraisal ----

void ResultNotices::appraisal(Form& f, const VisitValues& v, const PrintOptions&, const RunValues&)
{
    const int age = noticeAge(v);
    const bool life = noticeKind(v, "07");
    const QString& name = v.patientName;
    const QString sexAge = u'(' + v.sexText + u'/' + v.ageText + u')';
    // Headers, resets and sentences of both pages.
    for (const QString& p : {QStringLiteral("12"), QStringLiteral("14")}) {
        // Both pages are filled in and reset whatever the visit's age, so that no text, light or
        // tick stays behind on the one that gets no values.
        f.setText("ql_patno" + p, v.key.PATNUM);
        f.setText("ql_resno" + p, v.residentNoMasked);
        f.setText("ql_sexag" + p, sexAge);
        f.setText("ql_orddt" + p, v.examDateLong);
        f.setText("ql_unt" + p + "12", v.sexText == u"M" ? QStringLiteral("90cm미만)") : QStringLiteral("85cm미만)"));
        for (const QString& l : AppraisalResetLabels(p))
            f.setText(l, {});
        for (const QString& l : AppraisalLights(p))
            f.setEnabled(l, false);
        for (const QString& b : AppraisalBoxes(p))
            f.setText(b, kNoticeEmpty);
        f.setText("ql_jugnm" + p + "1", name + QStringLiteral(" 님은 다음 항목에 대해 생활습관 개선 상담을 받으시기를 권고합니다."));
        f.setText("ql_jugnm" + p + "2", name + QStringLiteral(" 님이 호전될 수 있는 건강의 문제는 다음과 같은 것이 있습니다."));
    }
    for (const char* l : {"ql_patnm12", "ql_patnm121", "ql_patnm122", "ql_patnm123", "ql_patnm1271", "ql_patnm1273",
                          "ql_patnm14", "ql_patnm1471", "ql_patnm1472", "ql_patnm1473"})
        f.setText(QLatin1String(l), name);
    f.memo(QStringLiteral("qm_remak12")).clear();

    const QString marks = age >= 66 ? QStringLiteral("14") : QStringLiteral("12");
    RIMJUDGMT codes;
    const int nc = codes.ListFixedCodeSet(v.day());
    for (int i = 0; i < nc; ++i) {
        const QString c = codes.JUGCOD[i];
        // Only LTS505 to LTS509 count, and the last digit less 4 gives the box: with `marks` "12",
        // LTS507 marks ql_que1293.
        if (c.startsWith(u"LTS50") && c.size() == 6 && c.at(5) >= u'5' && c.at(5) <= u'9')
            noticeMark(f, "ql_que" + marks + "9" + QString(QChar(c.at(5).unicode() - 4)));
    }

    // The appraisal.
    const hra::Input in = ReadAppraisalInput(v);
    // Depends on beginRun having filled bands_; before that the input would be compared with a
    // table that has not been read.
    const hra::Result r = hra::Appraise(in, bands_);
    // Page 14 is for life-transition visits from age 66. Everyone else, an ordinary visit of any
    // age included, uses page 12.
    const QString table = life && age >= 66 ? QStringLiteral("14") : QStringLiteral("12");
    for (int row = 0; row < 7; ++row) {
        const hra::SignalRow& s = r.signalRows[row];
        f.setText(QStringLiteral("ql_rlt%1%2%3").arg(table).arg(row + 1).arg(1), s.state);
        // Only the first row shows two values, so the second goes to a label of its own.
        if (row == 0)
            f.setText("ql_rlt" + table + "12", s.state2);
        // All lights were switched off above, so at most one is lit in a row, and a signal of 0
        // leaves the row dark. Row 3 with signal 2 on page 12 lights ql_hra1232.
        if (s.signal > 0)
            f.setEnabled(QStringLiteral("ql_hra%1%2%3").arg(table).arg(row + 1).arg(s.signal), true);
    }
    for (const QString& m : r.marks)
        noticeMark(f, "ql_que" + marks + m);

    // Disease block, bands and assessment marks.
    const bool general = !life;
    const QStringList lists = {r.factorLists[0], r.factorLists[1], r.factorLists[2]};
    // Start of the factor labels' names. Endings 1 to 3 are the disease lists written next; 4 and
    // 5 are kept for the two cancers further down.
    const QString dantx = general ? QStringLiteral("ql_dantx") : age < 66 ? QStringLiteral("ql_dantx7")
                                                                          : QStringLiteral("ql_dantx8");
    for (int i = 0; i < 3; ++i)
        f.setText(dantx + QString::number(i + 1), lists[i]);
    if (general) {
        // Bands are switched both on and off, so the result does not depend on the visit printed
        // before. Exactly one of bands 21 and 23 is on, divided at age 70.
        f.setEnabled(QStringLiteral("QRStringsBand2"), true);
        f.setEnabled(QStringLiteral("QRStringsBand5"), true);
        f.setEnabled(QStringLiteral("QRStringsBand3"), false);
        f.setEnabled(QStringLiteral("QRStringsBand6"), false);
        f.setEnabled(QStringLiteral("QRStringsBand22"), false);
        f.setEnabled(QStringLiteral("QRStringsBand21"), age >= 70);
        f.setEnabled(QStringLiteral("QRStringsBand23"), age < 70);
        if (age >= 70)
            f.setText(QStringLiteral("ql_titl11"),
                      QStringLiteral("\"혈관성 치매란 중풍으로 인해 생기는 치매의 종류를 말하며 아래의 위험도는 노인이 되었을 때의 위험을 의미합니다.\""));
    } else if (age < 66) {
        // The reverse of an ordinary visit. A life-transition visit from 66 changes no bands here.
        for (const char* b : {"QRStringsBand2", "QRStringsBand5", "QRStringsBand21", "QRStringsBand23"})
            f.setEnabled(QLatin1String(b), false);
        for (const char* b : {"QRStringsBand3", "QRStringsBand6", "QRStringsBand22"})
            f.setEnabled(QLatin1String(b), true);
    }
    for (const QString& box : hra::AssessmentMarks(in))
        noticeMark(f, box);

    // Totals, stored before anything reads them back.
    const hra::StoredValues stored = hra::Totals(r, v.sexText, life);
    // The rows of types 1, 2 and 3 written here are the ones SelectCancerRisks, SelectFactorRisks
    // and SelectSixFactorRisks return below. Drawing first would show the values of an earlier
    // print, or none.
    StoreAppraisal(v, stored);
    const QString page = general || age < 66 ? QStringLiteral("12") : QStringLiteral("14");
    if (general) {
        for (int i = 0; i < 3; ++i)
            f.setWidth(QStringLiteral("ql_hra120%1").arg(i + 1), hra::BarWidth(stored.riskValues[i]));
    } else {
        RIMRHRAMT c;
        const int n = c.SelectCancerRisks(v.day(), QStringLiteral("1"));
        if (n > 0) {
            // Bars 701 to 705 are set to zero first, because the last two are drawn only if that
            // many cancer rows come back.
            for (int i = 1; i <= 5; ++i)
                f.setWidth(QStringLiteral("ql_hra%1%2").arg(page).arg(700 + i), 0);
            // The first three bars use the totals in memory; only the cancers need the selected
            // rows, which bring their names and types.
            for (int i = 0; i < 3; ++i)
                f.setWidth(QStringLiteral("ql_hra%1%2").arg(page).arg(701 + i), hra::BarWidth(stored.riskValues[i]));
            // The page has room for two cancers. On page 12 the second (k = 1) uses ql_tit1272,
            // the factor label ending in 5 and bar ql_hra12705.
            for (int k = 0; k < std::min(n, 2); ++k) {
                f.setText(QStringLiteral("ql_tit%1%2").arg(page).arg(71 + k), c.HRANME[k]);
                f.setText(QStringLiteral("%1%2").arg(dantx).arg(4 + k), hra::CancerFactorList(r, c.HRATYP[k]));
                // A stored value that does not read as a number is drawn as 0.
                f.setWidth(QStringLiteral("ql_hra%1%2").arg(page).arg(704 + k),
                           hra::BarWidth(hra::Number(c.VALU01[k]).value_or(0)));
            }
        }
    }

    // Copies the selected rows into the form the graph functions take; text that is not a number
    // counts as 0.
    auto rowsOf = [](RIMRHRAMT& x, int n) {
        QList<hra::RiskRow> rows;
        for (int i = 0; i < n; ++i)
            rows.append({x.HRANME[i], hra::Number(x.VALU01[i]).value_or(0), x.HRATYP[i]});
        return rows;
    };
    const QString grap = general ? QStringLiteral("ql_grap1") : age < 66 ? QStringLiteral("ql_grap71")
                                                                         : QStringLiteral("ql_grap81");
    const QString titl = general ? QStringLiteral("ql_titl3") : age < 66 ? QStringLiteral("ql_titl73")
                                                                         : QStringLiteral("ql_titl83");
    // Writes the five bars of one graph into labels named by `base` and 1 to 5, so ql_grap71 gives
    // ql_grap711 to ql_grap715.
    auto drawGraph = [&](const QString& base, const hra::Graph& g) {
        for (int i = 0; i < 5; ++i) {
            const QString l = base + QString::number(i + 1);
            f.setText(l, g.captions[i]);
            f.setWidth(l, g.widths[i]);
            // A first bar without width keeps the position it has on the form. Every other bar is
            // moved, and a left of 0 or less falls back to kGraphLeft, so an unset position does
            // not put it at the page's edge.
            if (g.widths[i] > 0 || i > 0)
                f.setLeft(l, g.lefts[i] > 0 ? g.lefts[i] : kGraphLeft);
        }
    };
    {
        RIMRHRAMT x;
        const int n = x.SelectFactorRisks(v.day(), QStringLiteral("2"));
        // Without a questionnaire nothing was appraised, so the graph is built from the name
        // alone. std::max turns a negative count from a failed select into an empty list.
        const hra::Graph g = in.questionnaire
                                 ? hra::CardioGraph(rowsOf(x, std::max(n, 0)), name, in.answers.QUE041, kGraphLeft)
                                 : hra::UnappraisedGraph(name);
        drawGraph(grap, g);
        f.setText(titl + u'1', g.headline);
        f.setText(titl + u'2', g.advice);
        f.setText(titl + u'3', g.action);
        // Added to the memo emptied near the top of this method.
        for (const QString& line : g.adviceLines)
            f.addLine(QStringLiteral("qm_remak12"), line);
    }
    if (life) {
        RIMRHRAMT x;
        const int n = x.SelectSixFactorRisks(v.day(), QStringLiteral("3"));
        // Drawn even without a questionnaire; QUE041 is then empty. Only the bars of this graph
        // are used, as the headline and advice labels belong to the cardiovascular one.
        const hra::Graph g = hra::CancerGraph(rowsOf(x, std::max(n, 0)), in.answers.QUE041, kGraphLeft);
        drawGraph(age < 66 ? QStringLiteral("ql_grap72") : QStringLiteral("ql_grap82"), g);
    }
}

}  // namespace resultreport
