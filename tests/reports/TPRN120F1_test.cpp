/*
 * Drives the training guidance screen from typed entry to printed sheet and checks the stored
 * records behind it. type() fills the panel, bbt_insertClick writes to IMTRANMT, and the list that
 * follows shows the record with counts taken from the seeded visits and judgement lines. Questions
 * are answered through answer_, so a test can refuse or accept a deletion. A second test feeds
 * wrong entries one at a time, and the last one calls the counting functions directly, without a
 * screen.
 */
#include "app/kit/Codes.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/grid/StringGrid.h"
#include "reports/TPRN120F1.h"
#include "reports/TrainingRecords.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace tr = training;

// The resident training guidance: records saved, updated, listed with the counts
// of their checkup period, deleted and printed.
class TrainingScreen : public DbTest {
protected:
    // SetUp leaves IMTRANMT empty, so the record counts in the tests start from 0.
    QStringList tables() const override
    {
        return {"IMTRANMT", "IMCUSTMT", "IMOCODMT", "IMRESVMT", "IMJUDGMT", "IMRESVPT", "IMPAKGMT", "IMPATBAT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        qvs::Config::reset();
        // This setting is the name expected at ql_body on the printed sheet.
        qvs::Config::setValue(QLatin1String(tr::kTrainingBodySetting), QStringLiteral("한국수련협회"));
        // The codes all go into the group DOT and differ by DTLTYP: "2" for the two residents used
        // below, "1" for S1.
        const auto code = [](const char* c, const char* n, const char* type) {
            put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", c}, {"DTLNME", QString::fromUtf8(n)},
                             {"DTLTYP", type}, {"USETYP", "Y"}});
        };
        code("R1", "이전공", "2");
        code("R2", "박전공", "2");
        code("S1", "김전문", "1");
        // The two head counts are kept apart, and the panel is expected to show their sum, 1200 +
        // 34, as "1,234".
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"MANCNT", "1200"},
                         {"WOMCNT", "34"}, {"TELNO1", "02-111-2222"}, {"ADDRS1", "서울시"}, {"ADDRS2", "중구"},
                         {"UPJONM", "제조"}, {"PRODUT", "부품"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C2"}, {"CUSTYP", "1"}, {"CUSTNM", "대한공업"}, {"MANCNT", "많음"},
                         {"USETYP", "Y"}});
        // Visits of C1 in March: two special, one general; C1 and D1 lines.
        const char* visits[][4] = {{"P1", "20250303", "01", "20250310"},
                                   {"P2", "20250304", "01", "20250311"},
                                   {"P3", "20250305", "02", ""}};
        // The third visit has an empty judgement date. It still counts as an examinee, but the
        // judgement period runs from the 10th to the 11th, taken from the other two.
        for (const auto& v : visits) {
            put("IMRESVMT", {{"PATNUM", v[0]}, {"EXMDAT", v[1]}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", v[2]},
                             {"EXMSEQ", "1"}, {"ORDDAT", v[1]}, {"STATUS", "D"}, {"CUSTCD", "C1"},
                             {"JUGDAT", v[3]}, {"PKGAMT", "0"}});
        }
        // The last argument is the JUGTYP of the line. "C1" here is a judgement class and not the
        // workplace of the same spelling.
        line("P1", "20250303", "01", "C1");
        line("P2", "20250304", "01", "D1");
    }
    void TearDown() override
    {
        qvs::Config::reset();
        // Delivers pending deleteLater calls, so that closed screens are gone before the base
        // fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    // The key columns must repeat those of the visit, with the same day for EXMDAT and ORDDAT, or
    // the line is not counted for it.
    static void line(const char* patnum, const char* day, const char* kind, const char* type)
    {
        put("IMJUDGMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", kind},
                         {"EXMSEQ", "1"}, {"ORDDAT", day}, {"JUGCOD", "J1"}, {"JUGTYP", type}, {"RELCOD", "1"}});
    }
    // Opens the screen on the whole of March, with the preview box off so that prints reach the
    // fake printers directly.
    TPRN120F1* open()
    {
        auto* w = static_cast<TPRN120F1*>(qvs::ScreenRegistry::factory("PRN120F1")(nullptr));
        w->show();
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
        return w;
    }
    static QLineEdit* edit(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }
    static QString panel(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }
    static StringGrid* grid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
    static QString status(QWidget* w) { return w->findChild<QStatusBar*>("StatusBar1")->currentMessage(); }
    // A new record typed into the panel: workplace C1, guidance on 2 March.
    static void type(QWidget* w, const char* resident)
    {
        edit(w, "ed_custcd")->setText("C1");
        // The name label is filled by hand beside the code, because a save with an empty workplace
        // name is refused.
        w->findChild<QLabel*>("pn_custnm")->setText("한국상사");
        edit(w, "me_orddat")->setText("20250302");
        kit::SelectCode(w->findChild<QComboBox*>("cbx_doctor"), QString::fromLatin1(resident));
        edit(w, "ed_woknme")->setText("도장");
        edit(w, "me_exedat")->setText("20250301");
        edit(w, "me_exedt2")->setText("20250331");
        edit(w, "ed_remak2")->setText("보호구 착용 지도");
    }
    static QString textOf(const drive::FakePrinters::Job& job, const char* name)
    {
        for (const report::Page& p : job.doc.pages)
            if (const report::Item* it = p.first(QLatin1String(name)))
                return it->lines.join(u'\n');
        return {};
    }

    QStringList messages_;
    drive::MessageSink messageSink_{&messages_};
    // questionSink_ holds the address of this flag, so assigning to it changes the reply to the
    // next question. The sinks are declared after what they point to and are destroyed before it.
    bool answer_ = true;
    QStringList questions_;
    drive::QuestionSink questionSink_{&questions_, &answer_};
    drive::FakePrinters printers_;
};

TEST_P(TrainingScreen, RecordIsSavedUpdatedListedWithItsCountsDeletedAndPrinted)
{
    TPRN120F1* w = open();
    // The date field keeps its separators when empty, so "--" means that nothing has been entered.
    EXPECT_EQ(edit(w, "me_orddat")->text(), "--");  // opening on today types no date
    // Picking a date writes it over what was typed.
    edit(w, "me_exedat")->setText("20250101");
    w->findChild<QDateEdit*>("dtp_exedat")->setDate(QDate(2025, 2, 3));
    EXPECT_EQ(edit(w, "me_exedat")->text(), "2025-02-03");
    // Overwrites the dates left by the picker check, so the record is saved with March as its
    // checkup period.
    type(w, "R1");
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    EXPECT_EQ(count("QVSOCSD", "IMTRANMT"), 1);
    EXPECT_EQ(status(w), "자료가 저장 되었습니다. - IMTRANMT");
    // The list of the saved day, with the counts of the checkup period.
    EXPECT_EQ(w->findChild<QDateEdit*>("dtp_FromDate")->date(), QDate(2025, 3, 2));
    ASSERT_EQ(grid(w)->rowCount(), 2);
    EXPECT_EQ(grid(w)->cells(tr::TrainResident, 1), "이전공");
    EXPECT_EQ(grid(w)->cells(tr::TrainDate, 1), "2025-03-02");
    EXPECT_EQ(grid(w)->cells(tr::TrainPeriod, 1), "2025-03-01 ~ 2025-03-31");
    // The visits of 3, 4 and 5 March fall inside the record's period of 1 to 31 March, though none
    // of them is on the guidance day itself.
    EXPECT_EQ(grid(w)->cells(tr::TrainExaminees, 1), "3");
    EXPECT_EQ(grid(w)->cells(tr::TrainWorkplace, 0), "사업장명(1)");
    EXPECT_EQ(panel(w, "pn_empcnt"), "1,234");
    // The kind of the visits decides: two have EXMKND "01" and count as special, one has "02" and
    // counts as general.
    EXPECT_EQ(panel(w, "pn_exmcn2"), "특수: 2 / 일반: 1");
    EXPECT_EQ(panel(w, "pn_jugdat"), "2025-03-10 ~ 2025-03-11");
    EXPECT_EQ(panel(w, "pn_jugtc1"), "1");
    EXPECT_EQ(panel(w, "pn_jugtd1"), "1");
    EXPECT_EQ(panel(w, "pn_jugtc2"), "0");
    EXPECT_EQ(edit(w, "ed_woknme")->text(), "도장");

    // The same key again updates; another resident makes a second record.
    edit(w, "ed_remak2")->setText("청력 보호 지도");
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    EXPECT_EQ(status(w), "자료가 수정 되었습니다. - IMTRANMT");
    // The count stays at 1, which tells an update from a second insert; the status text alone
    // would not prove it.
    EXPECT_EQ(count("QVSOCSD", "IMTRANMT"), 1);
    EXPECT_EQ(column("QVSOCSD", "SELECT REMAK2 FROM IMTRANMT").value(0), "청력 보호 지도");
    type(w, "R2");
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    EXPECT_EQ(count("QVSOCSD", "IMTRANMT"), 2);
    ASSERT_EQ(grid(w)->rowCount(), 3);
    EXPECT_EQ(status(w), "자료가 저장 되었습니다. - IMTRANMT");

    // The marked record prints.
    const int r1 = grid(w)->findRow(tr::TrainResino, "R1");
    grid(w)->setCurrentCell(r1, 1);
    grid(w)->setCells(tr::TrainMark, r1, "◀");
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 1u);
    const auto& job = printers_.jobs[0];
    EXPECT_EQ(textOf(job, "ql_custcd"), "한국상사");
    EXPECT_EQ(textOf(job, "ql_empcnt"), "1,234");
    EXPECT_EQ(textOf(job, "ql_addres"), "서울시 중구");
    EXPECT_EQ(textOf(job, "ql_exmcnt"), "3");
    EXPECT_EQ(textOf(job, "ql_exmcn2"), "2");
    EXPECT_EQ(textOf(job, "ql_exmcn3"), "1");
    EXPECT_EQ(textOf(job, "ql_jugcn2"), "1");
    EXPECT_EQ(textOf(job, "qm_remak2"), "청력 보호 지도");
    EXPECT_EQ(textOf(job, "ql_resino"), "이전공");
    EXPECT_EQ(textOf(job, "ql_body"), "한국수련협회");

    // Deleting removes exactly the loaded record.
    grid(w)->setCurrentCell(grid(w)->findRow(tr::TrainResino, "R2"), 1);
    // Answering no must leave both records, which shows that the question is asked before anything
    // is removed.
    answer_ = false;
    QMetaObject::invokeMethod(w, "bbt_deleteClick");
    EXPECT_EQ(count("QVSOCSD", "IMTRANMT"), 2);
    answer_ = true;
    QMetaObject::invokeMethod(w, "bbt_deleteClick");
    EXPECT_EQ(status(w), "자료가 삭제 되었습니다. - IMTRANMT");
    EXPECT_EQ(column("QVSOCSD", "SELECT RESINO FROM IMTRANMT"), QStringList({"R1"}));
    w->close();
}

TEST_P(TrainingScreen, BadEntriesAreRefusedBeforeAnythingIsWritten)
{
    TPRN120F1* w = open();
    // The cases name a field, a bad value and the message expected for it. 20250230 is well formed
    // but no calendar day, and 20250228 is a valid day that lies before the period's start.
    const struct {
        const char *field, *value, *message;
    } cases[] = {
        {"pn_custnm", "", "사업장명이 없습니다."},
        {"me_orddat", "20251399", "사전지도일자를 바르게 입력하십시오."},
        {"me_orddat", "", "사전지도일자를 바르게 입력하십시오."},
        {"me_exedat", "20250230", "검진기간을 바르게 입력하십시오."},
        {"me_exedt2", "20250228", "검진기간을 바르게 입력하십시오."},  // before the first day
    };
    for (const auto& c : cases) {
        // Typing the whole record again restores the field spoiled by the previous case, so one
        // entry is wrong at a time.
        type(w, "R1");
        // findChild gives null when the name belongs to no label. That is how the label pn_custnm
        // is told from the line edits, and both kinds can share one table.
        if (auto* l = w->findChild<QLabel*>(c.field))
            l->setText(QString::fromUtf8(c.value));
        else
            edit(w, c.field)->setText(QString::fromUtf8(c.value));
        messages_.clear();
        QMetaObject::invokeMethod(w, "bbt_insertClick");
        EXPECT_EQ(messages_.value(0), QString::fromUtf8(c.message)) << c.field << " " << c.value;
        EXPECT_EQ(count("QVSOCSD", "IMTRANMT"), 0) << c.field;
    }
    w->close();
}

TEST_P(TrainingScreen, WorkersCountAsWholeNumbersOrThisYearsExaminees)
{
    EXPECT_EQ(tr::WorkerCount("C1", "1200", "34"), "1,234");
    // A head count that is no number adds nothing, so the other one stands alone.
    EXPECT_EQ(tr::WorkerCount("C1", "많음", "34"), "34");
    // No workers: this year's examinees of the workplace (none here).
    EXPECT_EQ(tr::WorkerCount("C2", "많음", ""), "0");
    // Taken from the clock, because the fallback counts the current year; a fixed date would stop
    // matching when the year changes.
    const QString today = QDate::currentDate().toString("yyyyMMdd");
    put("IMRESVMT", {{"PATNUM", "P9"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"ORDDAT", today}, {"STATUS", "B"}, {"CUSTCD", "C2"}, {"PKGAMT", "0"}});
    // The visit has status "B" and is still counted, so the fallback does not need a finished
    // checkup.
    EXPECT_EQ(tr::WorkerCount("C2", "", ""), "1");
    // A period without a workplace counts nothing.
    const tr::PeriodCounts none = tr::CountPeriod("", "20250301", "20250331");
    // C1 has three visits in this period, so the 0 comes from the empty workplace and not from a
    // lack of data.
    EXPECT_EQ(none.examinees, "0");
    EXPECT_EQ(none.judgedFrom, "");
}

// Gives the parameterised tests above their parameters; a TEST_P suite runs nothing without it.
QVS_BOTH_ENGINES(TrainingScreen);
