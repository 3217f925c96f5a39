/*
 * Checks the radiation worker's sheet from the database rows through the TPRN190F1 screen to the
 * printed page, and the load, save and text functions of radsheet beneath it. The fixture seeds
 * four visits that differ mainly in package, results and findings; a test opens the screen with a
 * user level that may or may not enter results, chooses a visit and compares widgets, rows and
 * print jobs. User, level and logo folder are globals shared with the code under test, so they are
 * set for each test and put back afterwards. The text test at the top needs neither database nor
 * screen.
 */
#include "PdfPages.h"
#include "app/kit/Codes.h"
#include "app/login/MenuRights.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Pdf.h"
#include "platform/report/Preview.h"
#include "reports/RadiationSheet.h"
#include "reports/TPRN190F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTimer>

namespace rs = radsheet;

// Each input goes through both formatters. IssueDate rewrites the eight-digit date and returns the
// other inputs as they are. ResidentNo puts a dash after the sixth character without asking what
// the digits mean, so 20250402 becomes 202504-02, while 123 is too short and stays.
TEST(RadiationSheetTexts, DatesAndResidentNumbers)
{
    const struct {
        const char* in;
        const char* issue;
        const char* resident;
    } cases[] = {
        {"20250402", "2025 년  04 월  02 일", "202504-02"},
        {"8001011234567", "8001011234567", "800101-1234567"},
        {"123", "123", "123"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        // The input is streamed into the failure text, since all cases share these two lines.
        EXPECT_EQ(rs::IssueDate(QString::fromUtf8(c.in)), QString::fromUtf8(c.issue)) << c.in;
        EXPECT_EQ(rs::ResidentNo(QString::fromUtf8(c.in)), QString::fromUtf8(c.resident)) << c.in;
    }
}

// The radiation-worker screen: the visits with the radiation package, the
// interview, results and judgement of one, their correction and the sheet.
class RadiationScreen : public DbTest {
protected:
    // IMPOLXRT holds the saved forms and is not seeded, so each test can count them from zero.
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT",
                "QVSITEMT", "IMJUDGMT", "IMJUDGNT", "IMPOLXRT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "16"}, {"DTLNME", "방사선"}, {"USETYP", "Y"}});
        // D2 is the judging doctor of the seeded visits and D1 is chosen by hand in the print
        // test, which shows whether the sheet follows the visit or the combo box. DTLTXT is
        // printed as the licence number.
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "김의사"}, {"DTLTXT", "제1234호"},
                         {"USETYP", "Y"}, {"DTLSEQ", "1"}});
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D2"}, {"DTLNME", "이의사"}, {"DTLTXT", "제5678호"},
                         {"USETYP", "Y"}, {"DTLSEQ", "2"}});
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한국병원"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "W1"}, {"CUSTYP", "1"}, {"CUSTNM", "원자력발전"}, {"USETYP", "Y"}});
        // P1..P3 have the radiation package, P4 another.
        const char* people[][4] = {{"P1", "가나다", "8001011234567", "09"},
                                   {"P2", "라마바", "8102022234567", "09"},
                                   {"P3", "사아자", "8203031234567", "09"},
                                   {"P4", "차카타", "8304041234567", "01"}};
        for (const auto& p : people) {
            put("IMPATBAT", {{"PATNUM", p[0]}, {"PATNME", QString::fromUtf8(p[1])}, {"RESNO", p[2]}});
            // All four visits have kind 16, the same day and the same customer, so none of these
            // can be what keeps P4 off the list.
            put("IMRESVMT", {{"PATNUM", p[0]}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "16"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "D"},
                             {"CUSTCD", "W1"}, {"JUGDOT", "D2"}, {"AGRTYP", "Y"}, {"PKGNME", "방사선검진"},
                             {"PKGAMT", "0"}});
            // The package code is what separates them: 09 for P1 to P3, 01 for P4. The package
            // name is the same for all and decides nothing.
            put("IMRESVPT", {{"PATNUM", p[0]}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "16"}, {"EXMSEQ", "1"}, {"PKGCOD", p[3]}, {"PKGNME", "방사선검진"},
                             {"ORDDAT", "20250310"}, {"PKGAMT", "0"}});
        }
        item("P1", "L13B1010", "D", "14.2");
        item("P1", "L19B1060", "D", "");  // no result: not listed
        item("P1", "B1100", "T", "정상 형태");
        item("P1", "OY016", "W", "정상");
        item("P1", "C4802", "W", "NEG");  // not an item of the sheet
        item("P2", "L13B1010", "D", "11.0");
        // P2's finding against the radiation agent.
        put("IMJUDGMT", {{"PATNUM", "P2"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "16"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"JUGCOD", "J1"},
                         {"JUGNME", "빈혈"}, {"JUGTYP", "C"}});
        // A finding takes two rows joined by JUGCOD: J1 has its name in IMJUDGMT, and this row
        // ties it to agent 09. P2's proposed judgement is that name.
        put("IMJUDGNT", {{"PATNUM", "P2"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "16"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"JUGCOD", "J1"},
                         {"NOXTYP", "1"}, {"NOXCOD", "09"}, {"NOXNME", "전리방사선"}});
        // The seeded results carry EDITID "OLD", so a row that bears this user name must have been
        // written by the save under test.
        G_UserId = QStringLiteral("NURSE1");
    }
    void TearDown() override
    {
        // The globals outlive the fixture; left changed, they would reach the tests that run after
        // this one.
        G_UserLevel = savedLevel_;
        G_UserId = savedUser_;
        G_LogoDir = savedLogos_;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    void item(const char* patnum, const char* code, const char* type, const char* value)
    {
        ++order_;
        // Text results are kept in RESLT2 and the others in RESLT1, with the unused column left
        // empty. B1100 of type T puts "정상 형태" in RESLT2; L13B1010 of type D puts 14.2 in RESLT1.
        const bool text = QByteArray(type) == "T";
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "16"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"ORDNUM", QString::number(order_)},
                         {"EXMCOD", code}, {"RSLTYP", type}, {"RESLT1", text ? QString() : QString::fromUtf8(value)},
                         {"RESLT2", text ? QString::fromUtf8(value) : QString()}, {"USETYP", "Y"},
                         {"EXAMYY", "2025"}, {"EDITID", "OLD"}});
        // P2's L13B1010 finds the master row made for P1 and adds none.
        if (column("QVSOCSD", QStringLiteral("SELECT EXMCOD FROM QVSITEMT WHERE EXMCOD = '%1'").arg(code)).isEmpty())
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNME", code}, {"EXMNMK", code},
                             {"PRNGRP", "G1"}, {"PRNSEQ", QString::number(order_)}, {"EXMTYP", "Y"},
                             {"USETYP", "Y"}, {"RSLTYP", type}});
    }
    // Finds a user level by asking the menu rights themselves, so the tests depend on no fixed
    // level number. It tries 1 to 9 and returns the first whose right to qv_RLT011F1 equals
    // mayEnter. When no level fits it returns an empty string, which a caller has to check.
    static QString levelThat(bool mayEnter)
    {
        for (const char* l : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
            if (qvs::itemShownTo(QStringLiteral("qv_RLT011F1"), QLatin1String(l), false) == mayEnter)
                return QLatin1String(l);
        return {};
    }
    TPRN190F1* open(bool mayEnter)
    {
        // Set before the screen is built, so that it sees this level from its constructor on.
        G_UserLevel = levelThat(mayEnter);
        auto* w = static_cast<TPRN190F1*>(qvs::ScreenRegistry::factory("PRN190F1")(nullptr));
        w->show();
        // Both ends are the visits' own day: the period has to include its first and its last
        // date.
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 10));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 10));
        w->findChild<QDateEdit*>("dtp_prndat")->setDate(QDate(2025, 4, 2));
        w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
        // The list is read here already, so a test can go straight on to choose a visit.
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        return w;
    }
    static StringGrid* grid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
    static void choose(QWidget* w, const char* patnum)
    {
        // Moving the current cell loads the visit. A patient who is not listed has row -1, so pass
        // only P1, P2 or P3.
        grid(w)->setCurrentCell(grid(w)->findRow(rs::RadPatnum, patnum), 1);
    }
    static QLineEdit* edit(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }
    // Sends the key straight to the widget, so it needs neither focus nor an active window.
    // sendEvent returns after the handlers have run and does not take the event over, which is why
    // it can live on the stack.
    static void enter(QWidget* target)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
    // Reads one column of one result. Patient and code are enough to find it, because no patient
    // is seeded with the same code twice.
    static QString stored(const char* patnum, const char* code, const char* col)
    {
        return select("QVSOCSD", QStringLiteral("SELECT %1 FROM IMEXAMMT WHERE PATNUM = '%2' AND EXMCOD = '%3'")
                                     .arg(QLatin1String(col), QLatin1String(patnum), QLatin1String(code)))
            .at(0, 0)
            .trimmed();
    }
    // Reads the patient's saved form. There is no row before the first save, so the tests check
    // the count of IMPOLXRT first.
    static QString form(const char* patnum, const char* col)
    {
        return select("QVSOCSD", QStringLiteral("SELECT %1 FROM IMPOLXRT WHERE PATNUM = '%2'")
                                     .arg(QLatin1String(col), QLatin1String(patnum)))
            .at(0, 0)
            .trimmed();
    }
    static QString visit(const char* patnum, const char* col)
    {
        return select("QVSOCSD", QStringLiteral("SELECT %1 FROM IMRESVMT WHERE PATNUM = '%2'")
                                     .arg(QLatin1String(col), QLatin1String(patnum)))
            .at(0, 0)
            .trimmed();
    }
    // Returns an empty string both for an item without text and for a name no page has; an unset
    // mark is expected as "".
    static QString textOf(const drive::FakePrinters::Job& job, const char* name)
    {
        for (const report::Page& p : job.doc.pages)
            if (const report::Item* it = p.first(QLatin1String(name)))
                return it->lines.join(u'\n');
        return {};
    }
    // The values are given by position and must match the key the visits were seeded with:
    // patient, examination date, EXMSBK, EXMTYP, EXMKND, EXMSEQ and order date.
    static VisitDay dayOf(const char* patnum)
    {
        return {QLatin1String(patnum), "20250310", "1", "A", "16", "1", "20250310"};
    }

    // Member initialisers run before SetUp, so these keep the values from before the fixture
    // changed anything.
    QString savedLevel_ = G_UserLevel, savedUser_ = G_UserId, savedLogos_ = G_LogoDir;
    int order_ = 0;
    QStringList messages_;
    drive::MessageSink messageSink_{&messages_};
    drive::FakePrinters printers_;
};

TEST_P(RadiationScreen, AVisitLoadsItsInterviewResultsAndProposedJudgement)
{
    TPRN190F1* w = open(true);
    EXPECT_EQ(w->windowTitle(), "방사선 작업종사자 건강진단표 - PRN190F1");
    // The heading and the three visits with package 09.
    ASSERT_EQ(grid(w)->rowCount(), 4);  // P4 has no radiation package
    EXPECT_EQ(grid(w)->findRow(rs::RadPatnum, "P4"), -1);
    EXPECT_EQ(grid(w)->cells(rs::RadPackageName, 0), "묶음명(3)");

    choose(w, "P1");
    // The circle stands for AGRTYP "Y" of the visit.
    EXPECT_EQ(grid(w)->cells(rs::RadAgreed, grid(w)->currentRow()), "○");
    EXPECT_EQ(w->findChild<QLabel*>("pn_orddat")->text(), "2025-03-10");
    EXPECT_EQ(w->findChild<QLabel*>("pn_custnm")->text(), "원자력발전");
    EXPECT_EQ(kit::ComboCode(w->findChild<QComboBox*>("cbx_doctor")), "D2");  // the judging doctor
    EXPECT_EQ(edit(w, "ed_valu02")->text(), "정기");  // no form yet, kind "16"
    EXPECT_EQ(edit(w, "ed_valu10")->text(), "14.2");
    // L19B1060 was ordered but has an empty result, so its field shows nothing.
    EXPECT_EQ(edit(w, "ed_valu11")->text(), "");
    EXPECT_EQ(edit(w, "ed_valu19")->text(), "정상");
    // No finding against the agent: "정상", and the loaded morphology stays.
    EXPECT_EQ(edit(w, "ed_jugnme")->text(), "정상");
    EXPECT_EQ(edit(w, "ed_valu14")->text(), "정상 형태");

    choose(w, "P2");
    EXPECT_EQ(edit(w, "ed_jugnme")->text(), "빈혈");
    EXPECT_EQ(edit(w, "ed_valu14")->text(), "");
    EXPECT_EQ(edit(w, "ed_valu19")->text(), "");  // nothing of P1 stays

    // P3 has neither results nor findings, so both texts are proposed. The three visits cover the
    // cases for ed_valu14: P1 keeps its stored text, P2 has a finding and stays empty, P3 gets the
    // default.
    choose(w, "P3");
    EXPECT_EQ(edit(w, "ed_jugnme")->text(), "정상");
    EXPECT_EQ(edit(w, "ed_valu14")->text(), "특이소견없음");
    w->close();
}

TEST_P(RadiationScreen, AnAllowedUsersUpdateStoresTheFormAndEveryListedResultAsShown)
{
    TPRN190F1* w = open(true);
    choose(w, "P1");
    auto* update = w->findChild<QPushButton*>("bbt_update");
    ASSERT_TRUE(update->isEnabled());
    // The spaces around the answer are dropped on saving: the form holds "5년".
    edit(w, "ed_valu01")->setText(" 5년 ");
    // setText does not act like a key press, so the new value is in the widget only. The update
    // has to read the fields themselves and cannot count on each having been confirmed.
    edit(w, "ed_valu10")->setText("13.0");       // changed without Enter
    edit(w, "ed_valu14")->setText("경도 이상");   // a text result
    edit(w, "ed_valu11")->setText("200");        // no result to write back
    edit(w, "ed_jugnme")->setText("정상 (A)");
    update->click();
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "자료가 수정 되었습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPOLXRT"), 1);
    EXPECT_EQ(form("P1", "QUE011"), "5년");
    EXPECT_EQ(form("P1", "QUE021"), "정기");
    EXPECT_EQ(form("P1", "REMARK"), "정상 (A)");
    EXPECT_EQ(stored("P1", "L13B1010", "RESLT1"), "13.0");
    EXPECT_EQ(stored("P1", "B1100", "RESLT2"), "경도 이상");
    // A text result goes back to the column it came from; RESLT1 stays empty.
    EXPECT_EQ(stored("P1", "B1100", "RESLT1"), "");
    // The 200 typed above is not stored, since an item without a result is not listed and only
    // listed ones are written.
    EXPECT_EQ(stored("P1", "L19B1060", "RESLT1"), "");
    // Its value was not changed, yet the row is written again and takes the user's name. C4802 is
    // not on the sheet and keeps "OLD".
    EXPECT_EQ(stored("P1", "OY016", "EDITID"), "NURSE1");  // listed, written as shown
    EXPECT_EQ(stored("P1", "C4802", "EDITID"), "OLD");

    // Enter through the last edit saves again, now over the stored form.
    edit(w, "ed_valu02")->setText("신규");
    edit(w, "ed_jugnme")->setFocus();
    enter(edit(w, "ed_jugnme"));
    // The second save finds a form for the visit and must change it; a second row would make the
    // count 2.
    EXPECT_EQ(count("QVSOCSD", "IMPOLXRT"), 1);
    EXPECT_EQ(form("P1", "QUE021"), "신규");

    // Loaded again, the stored answers and judgement are shown.
    choose(w, "P2");
    choose(w, "P1");
    EXPECT_EQ(edit(w, "ed_valu01")->text(), "5년");
    EXPECT_EQ(edit(w, "ed_valu02")->text(), "신규");
    EXPECT_EQ(edit(w, "ed_jugnme")->text(), "정상 (A)");
    EXPECT_EQ(edit(w, "ed_valu14")->text(), "경도 이상");
    w->close();
}

TEST_P(RadiationScreen, AFailedResultLeavesTheFormUnwritten)
{
    // Answers, listed items and edits come from a real load, so the one overlong value is the only
    // reason for the save to fail.
    const rs::RadVisit v = rs::LoadRadiationVisit(dayOf("P1"));
    QHash<QString, QString> edits = v.edits;
    edits.insert("ed_valu10", QString(101, u'9'));  // wider than RESLT1
    EXPECT_THROW(rs::SaveRadiationVisit(dayOf("P1"), v.answers, "정상", v.listed, edits), db::DbError);
    // Neither the form nor another listed result may remain from the failed save: B1100 would
    // carry NURSE1 had it been kept.
    EXPECT_EQ(count("QVSOCSD", "IMPOLXRT"), 0);
    EXPECT_EQ(stored("P1", "B1100", "EDITID"), "OLD");

    // On the screen the refusal is told and the status stays.
    TPRN190F1* w = open(true);
    choose(w, "P1");
    edit(w, "ed_valu10")->setText(QString(101, u'9'));
    w->findChild<QPushButton*>("bbt_update")->click();
    EXPECT_TRUE(messages_.join(u'\n').contains("건강진단표 자료를 저장하지 못했습니다. 바뀐 자료는 없습니다."))
        << messages_.join(u'\n').toStdString();
    // The success text appears only after a save that went through, so the bar is still empty
    // here.
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "");
    EXPECT_EQ(count("QVSOCSD", "IMPOLXRT"), 0);
    w->close();
}

TEST_P(RadiationScreen, OthersCannotUpdate)
{
    // Where every level has the right there is no user to refuse, and open(false) would run with
    // an empty level.
    if (levelThat(false).isEmpty())
        GTEST_SKIP() << "every level may enter results";
    TPRN190F1* w = open(false);
    choose(w, "P1");
    EXPECT_FALSE(w->findChild<QPushButton*>("bbt_update")->isEnabled());
    EXPECT_TRUE(w->findChild<QPushButton*>("bbt_print")->isEnabled());
    edit(w, "ed_valu10")->setText("99");
    // Calling the slot passes by the disabled button, on which click() would do nothing. The right
    // must therefore be checked on the way to the save as well, and likewise for Enter in the last
    // edit.
    QMetaObject::invokeMethod(w, "bbt_updateClick");
    enter(edit(w, "ed_jugnme"));
    EXPECT_EQ(count("QVSOCSD", "IMPOLXRT"), 0);
    EXPECT_EQ(stored("P1", "L13B1010", "RESLT1"), "14.2");
    w->close();
}

TEST_P(RadiationScreen, TheSheetPrintsWhatTheScreenShowsAndStampsTheVisit)
{
    QTemporaryDir logos;
    G_LogoDir = logos.path() + u'/';  // no stamp or seal picture in it
    ASSERT_TRUE(drive::putPicture(logos.filePath("virizavu.jpg")));  // the logo there: pictures configured
    // This setting is held in the configuration and not in the fixture, so TearDown does not reset
    // it.
    qvs::Config::setValue(QLatin1String(rs::kSealSetting), QStringLiteral("seal.jpg"));
    TPRN190F1* w = open(true);
    choose(w, "P1");
    edit(w, "ed_valu03")->setText("무");
    edit(w, "ed_valu10")->setText("13.9");  // printed as shown, not stored
    // Differs from the visit's own doctor D2: name and licence number on the sheet must follow the
    // combo box.
    kit::SelectCode(w->findChild<QComboBox*>("cbx_doctor"), "D1");
    w->findChild<QCheckBox*>("cbx_signtp")->setChecked(true);
    QMetaObject::invokeMethod(w, "bbt_printClick");
    // Cleared before the next ASSERT, because a failed one ends the test at once and the setting
    // would stay for the tests that follow.
    qvs::Config::setValue(QLatin1String(rs::kSealSetting), QString());
    ASSERT_EQ(printers_.jobs.size(), 1u);
    const auto& job = printers_.jobs[0];
    EXPECT_EQ(textOf(job, "lb_title"), " 방사선 작업종사자 건강진단표");
    EXPECT_EQ(textOf(job, "ql_custnm"), "원자력발전");
    EXPECT_EQ(textOf(job, "ql_patnme"), "가나다");
    EXPECT_EQ(textOf(job, "ql_resnum"), "800101-1234567");
    EXPECT_EQ(textOf(job, "ql_orddat"), "2025-03-10");
    // The text of ed_valu02 becomes one of two marks: "정기" fills ql_valu021 and leaves ql_valu02
    // empty, "신규" does the reverse.
    EXPECT_EQ(textOf(job, "ql_valu02"), "");
    EXPECT_EQ(textOf(job, "ql_valu021"), "●");
    EXPECT_EQ(textOf(job, "ql_valu03"), "무");
    EXPECT_EQ(textOf(job, "ql_valu10"), "13.9");
    EXPECT_EQ(textOf(job, "ql_valu14"), "정상 형태");
    EXPECT_EQ(textOf(job, "ql_valu19"), "정상");
    EXPECT_EQ(textOf(job, "qm_jugnme"), "정상");
    EXPECT_EQ(textOf(job, "ql_doctor"), "김의사");
    EXPECT_EQ(textOf(job, "ql_liceno"), "제1234호");
    EXPECT_EQ(textOf(job, "ql_prndat"), "2025 년  04 월  02 일");
    EXPECT_EQ(textOf(job, "ql_hosnme"), "진단병원기관장 한국병원");
    // The missing stamp and seal leave their places empty; the visit is stamped.
    EXPECT_TRUE(messages_.join(u'\n').contains("그림 파일을 읽을 수 없습니다")) << messages_.join(u'\n').toStdString();
    // The visit takes the date of dtp_prndat and the current user, and the other visits stay
    // unstamped.
    EXPECT_EQ(visit("P1", "PRNDAT"), "20250402");
    EXPECT_EQ(visit("P1", "PRNTID"), "NURSE1");
    EXPECT_EQ(visit("P2", "PRNDAT"), "");
    EXPECT_EQ(stored("P1", "L13B1010", "RESLT1"), "14.2");

    // One page, its texts within the paper and over no other.
    ASSERT_EQ(job.doc.pages.size(), 1);
    const report::Page& page = job.doc.pages[0];
    QList<const report::Item*> texts;
    for (const report::Item& it : page.items)
        if (it.kind == report::ItemKind::Text && !it.lines.join("").trimmed().isEmpty())
            texts << &it;
    for (int i = 0; i < texts.size(); ++i) {
        // The right and lower edges keep at least 4.9 from the end of the paper; on a width of 210
        // a text may reach 205.1 at most.
        EXPECT_LE(texts[i]->rect.right(), page.paper.width() - 4.9) << texts[i]->name.toStdString();
        EXPECT_LE(texts[i]->rect.bottom(), page.paper.height() - 4.9) << texts[i]->name.toStdString();
        // Starting at i + 1 compares each pair once and no text with itself.
        for (int j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i]->rect.adjusted(0.2, 0.2, -0.2, -0.2).intersects(texts[j]->rect))
                << texts[i]->name.toStdString() << " / " << texts[j]->name.toStdString();
    }

    // A new visit marks "신규"; a second print leaves its own date.
    edit(w, "ed_valu02")->setText("신규");
    w->findChild<QDateEdit*>("dtp_prndat")->setDate(QDate(2025, 4, 9));
    // Another job may move the elements of printers_.jobs, so job, page and texts must not be used
    // after this call. The lines below index the list again.
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 2u);
    EXPECT_EQ(textOf(printers_.jobs[1], "ql_valu02"), "●");
    EXPECT_EQ(textOf(printers_.jobs[1], "ql_valu021"), "");
    EXPECT_EQ(visit("P1", "PRNDAT"), "20250409");
    w->close();
}

TEST_P(RadiationScreen, TheWrittenSheetShowsItsMarksWhereTheModelPlacedThem)
{
    // Stands before the screen is opened, since the pages can be read back only with the tools it
    // asks for.
    PDFPAGES_REQUIRE_TOOLS();
    TPRN190F1* w = open(true);
    choose(w, "P1");
    QMetaObject::invokeMethod(w, "bbt_printClick");
    // The screen supplies the document model; the PDF is then written and rendered from that same
    // model, so a difference can only come from the writing.
    ASSERT_EQ(printers_.jobs.size(), 1u);
    const report::Document& d = printers_.jobs[0].doc;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    ASSERT_TRUE(report::writePdf(d, pdf).ok);
    const QImage png = pdfpages::render(pdf, 1, dir.filePath("sheet"));
    // A title, a mark, a result, the judgement and the last line stand for the whole sheet.
    // ql_valu021 is the filled mark because P1's proposed kind is "정기".
    for (const char* inked : {"lb_title", "ql_valu021", "ql_valu10", "qm_jugnme", "ql_hosnme"}) {
        const report::Item* at = d.pages[0].first(QLatin1String(inked));
        // first() gives a null pointer for an unknown name, so this must come before the rectangle
        // is read.
        ASSERT_TRUE(at) << inked;
        QRectF firstLine = at->rect;
        // A short text in a wide box would leave most of it white. Only the upper left corner is
        // measured, at most 8 by 5: a box of 60 by 6 is cut to 8 by 5, while a smaller one keeps
        // its size.
        firstLine.setSize({qMin(firstLine.width(), 8.0), qMin(firstLine.height(), 5.0)});  // its first characters
        EXPECT_GT(pdfpages::inkIn(png, d.pages[0], firstLine), 0.02) << inked;
    }
    // The page's words are joined: only the letters are compared.
    static const QRegularExpression spacing(QStringLiteral("\\s"));
    QString words;
    for (const pdfpages::Word& word : pdfpages::words(pdf, 1))
        words += word.text;
    words.remove(spacing);
    // Both sides lose their spaces, so "정상 형태" is sought as "정상형태" wherever the PDF happens to
    // split its words. The licence number is that of D2, as the doctor was not changed here.
    for (const char* word : {"가나다", "800101-1234567", "14.2", "정상 형태", "제5678호", "진단병원기관장 한국병원"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(word).remove(spacing))) << word;
    w->close();
}

TEST_P(RadiationScreen, APreviewClosedWithoutPrintingStampsNothing)
{
    TPRN190F1* w = open(true);
    choose(w, "P2");
    // Has to follow open(), which clears this box for direct printing.
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(true);
    int previews = 0;
    {
        // Must be ticking before the print slot is called, since that call stays inside the modal
        // preview until the lambda closes it. The counter proves that a preview did come up, so
        // the empty stamp below is not due to a print that never started.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* p = qobject_cast<report::ReportPreview*>(QApplication::activeModalWidget())) {
                ++previews;
                p->findChild<QPushButton*>("bbt_close")->click();
            }
        });
        closer.start(20);
        QMetaObject::invokeMethod(w, "bbt_printClick");
    }
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(visit("P2", "PRNDAT"), "");
    // The user is told by name which sheet was only looked at.
    EXPECT_TRUE(messages_.join(u'\n').contains("라마바 (미리보기만 함)")) << messages_.join(u'\n').toStdString();
    w->close();
}

// Runs the RadiationScreen tests only; RadiationSheetTexts is a plain TEST and needs no
// instantiation.
QVS_BOTH_ENGINES(RadiationScreen);
