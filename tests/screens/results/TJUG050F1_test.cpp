// The cancer-screening judgement screen: the doctor's work list of requested
// cancer visits with its marks and counts, a visit's selection with its buttons
// and page, the organ tabs without preset answers and with the judgement date's
// default, a judged visit read-only, the text grid's double click, and a request
// on the entry screen reaching the list.
#include "ResultScreenKit.h"

#include "platform/core/Format.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/QuestionnaireView.h"
#include "screens/results/TJUG050F1.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/shell/TQVSIEXMF.h"
#include "platform/core/Settings.h"
#include "app/shell/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Fixture for all tests below, run once per database engine. SetUp seeds the codes and four
// visits, a test adds its own rows, and openScreen() then builds the screen under test and fills
// the widget pointers. Everything a test inserts must be there before openScreen(), because the
// list is read as the screen opens.
class TJUG050F1Screen : public rkit::ScreenTest {
protected:
    // Extends the base list rather than replacing it, so the tables of the shared examinee and
    // visit rows stay in. A table that a test of this screen starts to use belongs in this list
    // too.
    QStringList tables() const override
    {
        return ScreenTest::tables() << "QVSITEMT" << "IMRESVPT" << "IMOCODET" << "IMPOLL1T" << "IMPOL04T" << "IMCJUGPT"
                                    << "IMCANGMT" << "IMCANGNT" << "IMPAKGMT" << "IMEXAMAT" << "IMPAKGDT" << "IMCANMAT"
                                    << "IMCANCCT" << "IMCANHMT" << "IMCANUMT" << "IMCANMNT" << "IMCANCNT" << "IMCANHNT"
                                    << "IMOITEMT" << "IMJUDG7T";
    }
    void SetUp() override
    {
        ScreenTest::SetUp();
        // When the base could not get ready nothing is seeded. Returning here ends only SetUp, so
        // each test body repeats the ready() check and skips itself before it touches the screen
        // or the tables.
        if (!ready())
            return;
        code("KND", "04", QStringLiteral("암검진"));
        code("KND", "01", QStringLiteral("일반검진"));
        code("CDT", "D1", QStringLiteral("김의사"), {}, {}, "1");
        code("DOT", "D1", QStringLiteral("김의사"), {}, {}, "1");
        code("JGC", "A", QStringLiteral("정상"));
        code("UC1", "C01", QStringLiteral("음성"));
        code("UC1", "C02", QStringLiteral("상피세포 이상"));
        code("UCJ", "1", QStringLiteral("정상"), {}, {}, "1");
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "G5"}, {"PKGNM2", QStringLiteral("자궁경부암")},
                         {"ORDTYP", "5"}, {"ENDDAT", "99999999"}});
        // Four visits tell the list's conditions apart. P1 is requested and received, P2 requested
        // and judged, P3 not requested, P4 requested but of kind "01". Only P1 and P2 meet both
        // conditions, so a fresh screen shows two visits and rowCount() is 3 with the header.
        cancerVisit("P1", "Y");
        cancerVisit("P2", "Y", "D");
        cancerVisit("P3", "N");
        cancerVisit("P4", "Y", "B", "01");
        // Runs after cancerVisit() because it changes the row made there. The fixed date 20250131
        // is what later checks read back as "2025-01-31", and its next day falls in another month.
        // The claim number 'C1' makes P2 the one claimed visit, which colours its row and changes
        // the withdrawal questions.
        exec("QVSOCSD", "UPDATE IMRESVMT SET JUGDAT = '20250131', JUGDOT = 'D1', CRQNUM = 'C1' WHERE PATNUM = 'P2'", {});
        // P1 and P2 get the package "G5", whose IMPAKGMT row above carries ORDTYP "5", and with it
        // the cervix tab. Tests of other organs add packages with their own ORDTYP for the
        // examinees they use.
        for (const char* p : {"P1", "P2"})
            put("IMRESVPT", {{"PATNUM", p}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                             {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"PKGCOD", "G5"}, {"ORDDAT", rkit::today()},
                             {"EXAMYY", "2025"}});
    }
    void TearDown() override
    {
        // The screen is destroyed before the base tears down. Left to the member's own destructor
        // it would live on until the fixture object goes, which is after TearDown. list_ and tabs_
        // point into it and must not be used from here on.
        w_.reset();
        ScreenTest::TearDown();
    }
    // Makes one examinee with one visit, named "수진" plus the number, so P1 is "수진P1" in the
    // expected questions. The defaults give a received cancer visit: status "B", kind "04".
    void cancerVisit(const QString& patnum, const QString& jugtyp, const QString& status = "B",
                     const QString& kind = "04")
    {
        examinee(patnum, QStringLiteral("수진") + patnum);
        visit(patnum, status, "W1", kind);
        // The fields that visit() is not given here are set by a second statement. It selects by
        // PATNUM alone, so an examinee made this way should have a single visit. The package code
        // is built from the kind: "04" gives "P0004", "01" gives "P0001".
        exec("QVSOCSD", "UPDATE IMRESVMT SET JUGTYP = :J, EXAMYY = '2025', PKGCOD = :K WHERE PATNUM = :P",
             {{"J", db::Value::fromText(jugtyp)}, {"K", db::Value::fromText("P00" + kind)},
              {"P", db::Value::fromText(patnum)}});
    }
    // Opens the screen and looks up the two widgets that most tests drive. The pointers are
    // borrowed from w_, so a second call replaces the screen and both pointers together.
    void openScreen()
    {
        w_.reset(open("JUG050F1"));
        list_ = drive::get<StringGrid>(w_.get(), "AdvStringGrid1");
        tabs_ = drive::get<QTabWidget>(w_.get(), "PageControl1");
    }
    template <class W>
    W* get(const char* name) const
    {
        return drive::get<W>(w_.get(), QLatin1String(name));
    }
    bool enabled(const char* name) const { return get<QPushButton>(name)->isEnabled(); }
    // Looks the row up by patient number at the moment of the click, so a test need not know the
    // order of the list or whether a filter has just changed it. The click lands in column 3
    // without modifier keys.
    void choose(const QString& patnum) { drive::clickCell(list_, drive::rowWith(list_, TJUG050F1::JlPatnum, patnum), 3); }
    // Reads a list cell by patient number, with the row searched anew on each call. Checks made
    // after a confirmation or withdrawal therefore read the text now in the list, not one
    // remembered from before.
    QString cell(const QString& patnum, int col) const
    {
        return list_->cells(col, drive::rowWith(list_, TJUG050F1::JlPatnum, patnum));
    }

    std::unique_ptr<QWidget> w_;
    StringGrid* list_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    // Questions put by the screen are collected here in order, and each gets answer_, which is yes
    // unless a test sets it to false. Tests clear the list before a new step so that value(0) is
    // that step's first question.
    QStringList asked_;
    bool answer_ = true;
    // Declared after the two members whose addresses it holds. Members are destroyed in reverse
    // order, so the sink goes while the list and the answer still exist.
    drive::QuestionSink questions_{&asked_, &answer_};
};

// Starts from the list as opened, then narrows it with the status buttons and last with the kind.
// The steps build on each other: the colour check after "대기" only has meaning because row 1 held
// the claimed P2 just before.
TEST_P(TJUG050F1Screen, ListsRequestedCancerVisitsWithTheirMarksAndCounts)
{
    if (!ready())
        GTEST_SKIP();
    openScreen();
    EXPECT_EQ(w_->windowTitle(), QStringLiteral("암검진 결과판정 - JUG050F1"));
    EXPECT_EQ(get<QTabWidget>("PageControl11")->tabText(0), QStringLiteral("간암질환(의료급여수급권자)"));
    ASSERT_EQ(list_->rowCount(), 3);  // neither the unrequested nor the general visit
    // Row 0 is the header, and its date title carries the number of visits listed: two here, while
    // rowCount() is 3.
    EXPECT_EQ(list_->cells(TJUG050F1::JlOrddat, 0), QStringLiteral("검진일자(2)"));
    EXPECT_EQ(cell("P2", TJUG050F1::JlJudged), QStringLiteral("○"));
    EXPECT_EQ(cell("P2", TJUG050F1::JlWorkplace), QStringLiteral("○"));
    EXPECT_EQ(cell("P2", TJUG050F1::JlInsurer), "");
    EXPECT_EQ(cell("P2", TJUG050F1::JlJugdat), "2025-01-31");
    EXPECT_EQ(cell("P1", TJUG050F1::JlJudged), "");
    EXPECT_EQ(cell("P1", TJUG050F1::JlKinds), QStringLiteral("암"));
    EXPECT_EQ(cell("P1", TJUG050F1::JlExamyy), "2025");
    // Yellow marks a claimed visit, here P2 with CRQNUM 'C1'. The colour is read from the item in
    // column 0 of its row.
    EXPECT_EQ(list_->item(drive::rowWith(list_, TJUG050F1::JlPatnum, "P2"), 0)->background().color(), QColor(Qt::yellow));
    // Of the two visits listed one is judged and one is not, so each count is 1. P3 and P4 are not
    // listed and add to neither.
    EXPECT_EQ(get<QLabel>("pn_County")->text(), "1");
    EXPECT_EQ(get<QLabel>("pn_Countn")->text(), "1");
    EXPECT_EQ(get<QDateEdit>("dtp_jugdat")->date(), QDate::currentDate());

    // "확정" the visits with a judgement date, "대기" the others.
    drive::click(w_.get(), "rg_status_1");
    // The header plus one visit. Row 1 is read by position on purpose, as the filtered list has to
    // close up with no gap where P1 was.
    ASSERT_EQ(list_->rowCount(), 2);
    EXPECT_EQ(list_->cells(TJUG050F1::JlPatnum, 1), "P2");
    drive::click(w_.get(), "rg_status_2");
    ASSERT_EQ(list_->rowCount(), 2);
    EXPECT_EQ(list_->cells(TJUG050F1::JlPatnum, 1), "P1");
    // The row written over is plain again: its visit is not claimed.
    EXPECT_FALSE(list_->model()->data(list_->model()->index(1, 0), Qt::BackgroundRole).isValid());
    // Another kind than "04" finds nothing.
    drive::click(w_.get(), "rg_status_0");
    auto* kind = get<QComboBox>("cbx_knd");
    // The choice is made by the code stored with the entry, not by its position or caption. "01"
    // is in the combo because SetUp seeds it under "KND".
    kind->setCurrentIndex(kind->findData("01"));
    drive::click(w_.get(), "bbt_Select");
    // P4 is a requested visit of kind "01", so the empty result does not come from a lack of such
    // a visit: this screen does not list it even when its own kind is chosen.
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("등록된 자료가 없습니다."));
    EXPECT_TRUE(list_->cells(TJUG050F1::JlNumber, 1).isEmpty());
}

// Two visits go through the same pages, first the judged P2 and then the received P1, so each
// check of an enabled button has its opposite on the other visit. The saving part then goes on
// with P1 on the cervix tab.
TEST_P(TJUG050F1Screen, AJudgedVisitIsReadOnlyAndAReceivedOneSavesItsTabWithoutPresetAnswers)
{
    if (!ready())
        GTEST_SKIP();
    openScreen();
    // A judged visit: confirmation withdrawable, nothing writable on any page.
    tabs_->setCurrentIndex(TJUG050F1::PgResults2);
    choose("P2");
    EXPECT_EQ(tabs_->currentIndex(), TJUG050F1::PgResults2);  // the page left stays
    EXPECT_TRUE(enabled("bbt_resltn"));
    EXPECT_FALSE(enabled("bbt_reslty"));
    EXPECT_TRUE(enabled("bbt_history"));
    // The buttons are shared by the pages and set again on a page change, so the read-only state
    // has to hold after each switch and not only right after the visit was chosen.
    for (int page : {TJUG050F1::PgQuestionnaire, TJUG050F1::PgCervix, TJUG050F1::PgResults1}) {
        tabs_->setCurrentIndex(page);
        EXPECT_FALSE(enabled("bbt_update")) << page;
        EXPECT_FALSE(enabled("bbt_delete")) << page;
    }
    // Its cervix tab defaults its notification date to the day after the judgement.
    tabs_->setCurrentIndex(TJUG050F1::PgCervix);
    // P2 was judged on 20250131, so the day after is 20250201, which also crosses the end of a
    // month. remove() works on the copy that text() returns: only the digits are compared and the
    // edit keeps its dashes.
    EXPECT_EQ(get<QLineEdit>("ed_ucdat2")->text().remove('-'), "20250201");
    EXPECT_EQ(get<QLineEdit>("ed_ucdat3")->text().remove('-'), "20250131");

    // A received visit opened on an organ page goes to its first organ.
    choose("P1");
    // P1's only organ package is "G5" with ORDTYP "5", so its first organ is the cervix.
    EXPECT_EQ(tabs_->currentIndex(), TJUG050F1::PgCervix);
    EXPECT_TRUE(enabled("bbt_reslty"));
    EXPECT_FALSE(enabled("bbt_resltn"));
    EXPECT_TRUE(enabled("bbt_update"));
    // No preset answers: no adequacy or type choice, the placeholder code.
    EXPECT_EQ(get<qview::QuestionGroup>("rg_uctyp1")->itemIndex(), -1);
    // A group with nothing chosen reports -1, whereas the combo below has a placeholder entry and
    // reports 0. The two kinds of control therefore show "no answer" by different numbers.
    EXPECT_EQ(get<qview::QuestionGroup>("rg_uctyp2")->itemIndex(), -1);
    EXPECT_EQ(get<QComboBox>("cbx_ucjug1")->currentIndex(), 0);
    // The answers are kept without the cytology date.
    get<qview::QuestionGroup>("rg_uctyp1")->setItemIndex(1);
    auto* type = get<QComboBox>("cbx_ucjug1");
    // findData() returns -1 for a code that is not in the combo, and the combo would then be left
    // with no choice. "C02" is found because SetUp seeds it under "UC1"; the doctor "D1" below
    // rests on the seeded doctor codes in the same way.
    type->setCurrentIndex(type->findData("C02"));
    get<QComboBox>("cbx_docto5")->setCurrentIndex(get<QComboBox>("cbx_docto5")->findData("D1"));
    drive::click(w_.get(), "bbt_update");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("자궁경부암 결과 자료가 저장 되었습니다."));
    // The expected "/2/C02" reads as an empty date, answer "2" and code "C02". The group's items
    // count from 0 and the stored answers from 1, so item 1 is saved as "2". COALESCE is needed
    // because joining a NULL date would make the whole text NULL.
    EXPECT_EQ(value("SELECT COALESCE(UCDAT1, '') || '/' || UCTYP1 || '/' || UCJUG1 FROM IMCANUMT WHERE PATNUM = 'P1'"),
              "/2/C02");
    // Stored from the judgement screen, the visit's list is left as it was.
    EXPECT_EQ(list_->rowCount(), 3);
    // A click on the laboratory panel's title dates the hepatitis tests.
    auto* title = get<QLabel>("pn_titnme");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), title->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers the event before it returns, so the edit can be read on the next line.
    // Only the release is sent, which is enough for this title to act.
    QCoreApplication::sendEvent(title, &release);
    EXPECT_EQ(get<QLineEdit>("ed_hcdat1")->text().remove('-'), rkit::today());
}

// The double click works on all text items of the visit at once. The three items seeded cover an
// empty text that gets the default, a text already written, and an empty one of a code that gets
// no default.
TEST_P(TJUG050F1Screen, ADoubleClickOnTheTextGridStoresDefaultTextsExceptReadingsAndScores)
{
    if (!ready())
        GTEST_SKIP();
    // T1 is empty and should be filled. T2 has two lines and must come through unchanged, line
    // break included. OY116 is empty as well but is one of the exceptions, so it must stay empty.
    for (const auto& [code, text] : std::vector<std::pair<QString, QString>>{
             {"T1", ""}, {"T2", QStringLiteral("첫줄\n둘째")}, {"OY116", ""}}) {
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNMK", QStringLiteral("항목") + code},
                         {"RSLTYP", "T"}, {"CHATYP", "Y"}, {"PRNGRP", "G1"}});
        item("P1", code, {}, "T");
        // Selects by item code alone, which is enough because only P1 has these three codes. The
        // year and the kind are set to match P1's visit.
        exec("QVSOCSD", "UPDATE IMEXAMMT SET EXAMYY = '2025', EXMKND = '04', RESLT2 = :T WHERE EXMCOD = :C",
             {{"T", db::Value::fromText(text)}, {"C", db::Value::fromText(code)}});
    }
    code("EPG", "G1", QStringLiteral("일반"), {}, {}, "1");
    openScreen();
    tabs_->setCurrentIndex(TJUG050F1::PgResults2);
    choose("P1");
    auto* texts = get<StringGrid>("AdvStringGrid3");
    // At least one item row under the header is needed before the click; without it the checks on
    // the stored texts would fail for a reason that has nothing to do with the default.
    ASSERT_GE(texts->rowCount(), 2);
    // Row 0 is the header, so the double click falls on the title of the column and not on the
    // text of one item. The last argument makes it a double click.
    drive::clickCell(texts, 0, TRLT014F1::TxOneLine, true);
    EXPECT_EQ(value("SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'T1'"), QStringLiteral("특이소견없음"));
    EXPECT_EQ(value("SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'T2'"), QStringLiteral("첫줄\n둘째"));
    // NULL and an empty string both count as no text here, so COALESCE folds them together before
    // the comparison.
    EXPECT_EQ(value("SELECT COALESCE(RESLT2, '') FROM IMEXAMMT WHERE EXMCOD = 'OY116'"), "");
    EXPECT_TRUE(get<QStatusBar>("StatusBar1")->currentMessage().endsWith(QStringLiteral(" 자료가 저장 되었습니다.")));
}

// P3 starts as not requested and is missing from the work list in the other tests. Nothing but the
// button on the entry screen changes that here, so its row in the list shows that the two screens
// agree on how a request is stored.
TEST_P(TJUG050F1Screen, ARequestOnTheEntryScreenPutsTheVisitOnTheWorkList)
{
    if (!ready())
        GTEST_SKIP();
    std::unique_ptr<QWidget> entry(open("RLT014F1"));
    auto* entryList = drive::get<StringGrid>(entry.get(), "AdvStringGrid1");
    // The entry screen has its own column numbers, so the row is looked up with TRLT014F1's
    // constant. The judgement screen's constants apply to list_ only.
    drive::clickCell(entryList, drive::rowWith(entryList, TRLT014F1::VlPatnum, "P3"), 3);
    drive::click(entry.get(), "bbt_jugtpy");
    // The entry screen is gone before the work list opens, so what the list shows can come only
    // from the database.
    entry.reset();
    openScreen();
    EXPECT_GT(drive::rowWith(list_, TJUG050F1::JlPatnum, "P3"), 0);
    // The header plus P1, P2 and P3. P4 is still left out for its kind.
    EXPECT_EQ(list_->rowCount(), 4);
}

TEST_P(TJUG050F1Screen, RowsAreMarkedByClicksAndTheHeaderSwitchesToTheExamineeSearch)
{
    if (!ready())
        GTEST_SKIP();
    openScreen();
    // Used in place of choose() because the modifier keys matter here. The events go to the
    // viewport, which is where an item view takes its mouse input, and visualRect() gives the
    // cell's place in that viewport's coordinates.
    auto click = [&](const QString& patnum, Qt::KeyboardModifiers keys) {
        const int row = drive::rowWith(list_, TJUG050F1::JlPatnum, patnum);
        const QPoint at = list_->visualRect(list_->model()->index(row, TJUG050F1::JlPatnme)).center();
        const QPoint global = list_->viewport()->mapToGlobal(at);
        QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(list_->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, keys);
        QCoreApplication::sendEvent(list_->viewport(), &up);
    };
    // Collects the patient numbers of the rows that carry the mark, skipping the header. The
    // result is sorted so that the checks depend on which rows are marked and not on the order of
    // the list.
    auto marked = [&] {
        QStringList m;
        for (int r = 1; r < list_->rowCount(); ++r)
            if (list_->cells(TJUG050F1::JlMark, r) == QStringLiteral("◀"))
                m << list_->cells(TJUG050F1::JlPatnum, r);
        m.sort();
        return m;
    };
    // The clicks run as one sequence. A plain click leaves its row as the only one marked, a Ctrl
    // click turns one row's mark on or off, and a Ctrl click on the only marked row changes
    // nothing, so a mark is left after each step.
    click("P1", Qt::NoModifier);
    EXPECT_EQ(marked(), QStringList{"P1"});
    click("P2", Qt::ControlModifier);
    EXPECT_EQ(marked(), (QStringList{"P1", "P2"}));
    click("P2", Qt::ControlModifier);
    EXPECT_EQ(marked(), QStringList{"P1"});
    click("P1", Qt::ControlModifier);  // the last mark stays
    EXPECT_EQ(marked(), QStringList{"P1"});
    click("P2", Qt::NoModifier);
    EXPECT_EQ(marked(), QStringList{"P2"});

    auto* filters = get<QWidget>("pn_jugfilters");
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents.
    // isVisible() would also be false when a parent is not shown.
    EXPECT_FALSE(filters->isHidden());
    EXPECT_TRUE(get<QWidget>("ed_pat")->isHidden());
    // The header's handler is called directly, without a mouse event. Each call swaps the filters
    // for the examinee edit or back, so two calls return to the first state.
    qobject_cast<TJUG050F1*>(w_.get())->Panel20Click();
    EXPECT_TRUE(filters->isHidden());
    EXPECT_FALSE(get<QWidget>("ed_pat")->isHidden());
    qobject_cast<TJUG050F1*>(w_.get())->Panel20Click();
    EXPECT_FALSE(filters->isHidden());
}

// A page change turns the confirmation off; one click on the current row, even
// one reached by the arrow keys, turns it on again.
TEST_P(TJUG050F1Screen, AfterAPageChangeOneClickOnTheCurrentRowLoadsIt)
{
    if (!ready())
        GTEST_SKIP();
    openScreen();
    choose("P1");
    // Down and then Up leave the current row where it began, but it has now been reached by the
    // keys and not by a click. The two assertions below make sure of the starting point: P1 is
    // current and can be confirmed.
    for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Up}) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(list_, &press);
    }
    const int p1 = drive::rowWith(list_, TJUG050F1::JlPatnum, "P1");
    ASSERT_EQ(list_->currentRow(), p1);
    ASSERT_TRUE(enabled("bbt_reslty"));
    tabs_->setCurrentIndex(TJUG050F1::PgQuestionnaire);
    ASSERT_FALSE(enabled("bbt_reslty"));
    // The row is already the current one, so this click brings no change of current row. Loading
    // the visit must therefore follow from the click itself, or the confirmation would stay off.
    choose("P1");
    EXPECT_TRUE(enabled("bbt_reslty"));
}

// One visit goes through refusal, confirmation and withdrawal in turn, each step starting from
// what the one before stored. Then come the claimed P2 and a visit that another place has
// confirmed in the meantime.
TEST_P(TJUG050F1Screen, ConfirmsAndWithdrawsTheCurrentVisitWithItsOrganStamps)
{
    if (!ready())
        GTEST_SKIP();
    // An organ row for P1 without a judgement date. The confirmation is to stamp its date on this
    // row, and without the row the stamp could not be seen.
    put("IMCANUMT", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"ORDDAT", rkit::today()}});
    openScreen();
    // A fixed day, unlike today's default, so that the stored 20250315 can only come from this
    // edit.
    get<QDateEdit>("dtp_jugdat")->setDate(QDate(2025, 3, 15));
    const QString orddat = fmt::Dashed(rkit::today());
    choose("P1");
    // No answered: nothing written.
    answer_ = false;
    drive::click(w_.get(), "bbt_reslty");
    // value(0) gives an empty string when nothing was asked, so a missing question fails this
    // comparison and does not stop the run with an index error.
    EXPECT_EQ(asked_.value(0), QStringLiteral("수진P1님의 판정확정을 하시겠습니까?."));
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P1'"), "B");
    answer_ = true;
    drive::click(w_.get(), "bbt_reslty");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(),
              QStringLiteral("수진P1님의 ") + orddat + QStringLiteral(" 자료가 판정확정 되었습니다."));
    EXPECT_EQ(cell("P1", TJUG050F1::JlJudged), QStringLiteral("○"));
    EXPECT_EQ(cell("P1", TJUG050F1::JlJugdat), "2025-03-15");
    EXPECT_EQ(cell("P1", TJUG050F1::JlStatus), "D");
    // The status and the date are joined to check both at once: "D" and "20250315" give
    // "D20250315".
    EXPECT_EQ(value("SELECT STATUS || JUGDAT FROM IMRESVMT WHERE PATNUM = 'P1'"), "D20250315");
    EXPECT_EQ(value("SELECT JUGDAT FROM IMCANUMT WHERE PATNUM = 'P1'"), "20250315");
    EXPECT_FALSE(enabled("bbt_reslty"));
    EXPECT_TRUE(enabled("bbt_resltn"));
    EXPECT_FALSE(enabled("bbt_update"));  // judged: read-only

    asked_.clear();
    drive::click(w_.get(), "bbt_resltn");
    EXPECT_EQ(asked_.value(0), QStringLiteral("수진P1님의 판정확정을 취소하시겠습니까?"));
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(),
              QStringLiteral("수진P1님의 ") + orddat + QStringLiteral(" 자료가 판정확정취소 되었습니다."));
    EXPECT_EQ(cell("P1", TJUG050F1::JlJudged), "");
    EXPECT_EQ(cell("P1", TJUG050F1::JlJugdat), "");
    EXPECT_EQ(cell("P1", TJUG050F1::JlStatus), "B");
    // The withdrawal leaves the date empty, and joining a NULL would make the whole text NULL.
    // COALESCE turns it into "", so "B" alone means received again and without a date.
    EXPECT_EQ(value("SELECT STATUS || COALESCE(JUGDAT, '') FROM IMRESVMT WHERE PATNUM = 'P1'"), "B");
    EXPECT_EQ(value("SELECT JUGDAT FROM IMCANUMT WHERE PATNUM = 'P1'"), "20250315");  // the stamp stays
    EXPECT_TRUE(enabled("bbt_reslty"));
    EXPECT_TRUE(enabled("bbt_update"));

    // A claimed visit warns before its withdrawal, by the claim number stored.
    asked_.clear();
    choose("P2");
    drive::click(w_.get(), "bbt_resltn");
    EXPECT_EQ(asked_.value(0), QStringLiteral("이미 청구가 완료된 자료입니다.\r\n\r\n그래도 수진P2님의 판정확정을 "
                                              "취소하시겠습니까?반드시 청구 담당자에게 통보바랍니다."));
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P2'"), "B");
    // The withdrawal puts the status back to "B" but leaves the judging doctor on the visit.
    EXPECT_EQ(value("SELECT JUGDOT FROM IMRESVMT WHERE PATNUM = 'P2'"), "D1");

    // Confirmed elsewhere meanwhile: not confirmed again, the list shows the stored date.
    choose("P1");
    // The row changes after P1 was loaded, so the screen still holds it as received and its
    // confirm button is on. The date differs from the one in the edit, 2025-03-15, so a second
    // confirmation would show in the stored value.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'D', JUGDAT = '20250101' WHERE PATNUM = 'P1'");
    drive::click(w_.get(), "bbt_reslty");
    EXPECT_EQ(value("SELECT JUGDAT FROM IMRESVMT WHERE PATNUM = 'P1'"), "20250101");
    EXPECT_EQ(cell("P1", TJUG050F1::JlJugdat), "2025-01-01");
    EXPECT_TRUE(enabled("bbt_resltn"));
}

// The marked rows mix two visits still to be confirmed, P1 and P5, with P2, which is judged and
// claimed already. The confirmation has to pass over P2, while the withdrawal takes all three.
TEST_P(TJUG050F1Screen, BulkConfirmationAndWithdrawalOfTheMarkedRows)
{
    if (!ready())
        GTEST_SKIP();
    // P5 is added so that the bulk run has more than one visit to write. Only P5 has an organ row,
    // and through it the test sees that the bulk run stamps organ rows as well.
    cancerVisit("P5", "Y");
    put("IMCANUMT", {{"PATNUM", "P5"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"ORDDAT", rkit::today()}});
    openScreen();
    ASSERT_EQ(list_->rowCount(), 4);
    get<QDateEdit>("dtp_jugdat")->setDate(QDate(2025, 3, 15));
    auto* all = get<QPushButton>("bbt_jugall");
    auto* allOff = get<QPushButton>("bbt_jugalc");
    EXPECT_FALSE(all->isHidden());
    EXPECT_FALSE(allOff->isHidden());
    choose("P1");
    EXPECT_TRUE(all->isEnabled());
    EXPECT_TRUE(allOff->isEnabled());
    // A right press on the bulk button does not start the confirmation; it marks all rows or
    // clears all marks. Only the press is sent, since that is what the button reacts to.
    auto rightClick = [&] {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(2, 2), all->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                         Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(all, &down);
    };
    // Joins the mark column row by row with "|" between. Three marked rows give "◀|◀|◀" and three
    // unmarked ones "||", so the text also shows how many visits were looked at.
    auto marks = [&] {
        QStringList m;
        for (int r = 1; r < list_->rowCount(); ++r)
            m << list_->cells(TJUG050F1::JlMark, r);
        return m.join('|');
    };
    rightClick();
    EXPECT_EQ(marks(), QStringLiteral("◀|◀|◀"));
    EXPECT_EQ(get<QLabel>("pn_seltyp")->text(), "Y");
    rightClick();
    EXPECT_EQ(marks(), "||");
    EXPECT_EQ(get<QLabel>("pn_seltyp")->text(), "N");
    // The third press marks all rows once more, because the bulk confirmation works on the marked
    // rows and the second press had cleared them.
    rightClick();

    drive::click(w_.get(), "bbt_jugall");
    EXPECT_EQ(asked_.value(0), QStringLiteral("판정을 일괄확정 하시겠습니까?."));
    for (const char* p : {"P1", "P5"}) {
        EXPECT_EQ(cell(p, TJUG050F1::JlJudged), QStringLiteral("○")) << p;
        EXPECT_EQ(cell(p, TJUG050F1::JlJugdat), "2025-03-15") << p;
        EXPECT_EQ(value(QStringLiteral("SELECT STATUS || JUGDAT FROM IMRESVMT WHERE PATNUM = '%1'").arg(p)),
                  "D20250315")
            << p;
    }
    EXPECT_EQ(value("SELECT JUGDAT FROM IMCANUMT WHERE PATNUM = 'P5'"), "20250315");  // stamped in bulk too
    EXPECT_EQ(value("SELECT JUGDAT FROM IMRESVMT WHERE PATNUM = 'P2'"), "20250131");  // already confirmed: kept
    const QString line = get<QStatusBar>("StatusBar1")->currentMessage();
    // The line starts with 3, the number of marked rows, although P2 was confirmed before and kept
    // its date. The middle of the line is checked only for the visit date, so its full wording
    // stays open.
    EXPECT_TRUE(line.startsWith("3 ==> ")) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral(" 자료가 판정확정 되었습니다."))) << line.toStdString();
    EXPECT_TRUE(line.contains(fmt::Dashed(rkit::today()))) << line.toStdString();
    EXPECT_FALSE(enabled("bbt_reslty"));  // the current visit is confirmed now

    // Withdrawal: the claimed visits of the whole list are counted.
    asked_.clear();
    drive::click(w_.get(), "bbt_jugalc");
    // Only P2 has a claim number, hence the "1건" at the start. With a claim present the question
    // changes from the short one to this warning.
    EXPECT_EQ(asked_.value(0), QStringLiteral("1건의 청구가 완료된 자료가 있습니다.\r\n\r\n그래도 판정을 일괄취소 "
                                              "하시겠습니까?반드시 청구 담당자에게 통보바랍니다."));
    for (const char* p : {"P1", "P2", "P5"}) {
        EXPECT_EQ(cell(p, TJUG050F1::JlJudged), "") << p;
        EXPECT_EQ(value(QStringLiteral("SELECT STATUS FROM IMRESVMT WHERE PATNUM = '%1'").arg(p)), "B") << p;
    }
    // As with a single withdrawal, the date stamped on the organ row stays after the visit has
    // gone back to "B".
    EXPECT_EQ(value("SELECT JUGDAT FROM IMCANUMT WHERE PATNUM = 'P5'"), "20250315");
    EXPECT_TRUE(get<QStatusBar>("StatusBar1")->currentMessage().endsWith(QStringLiteral(" 자료가 판정취소 되었습니다.")));
    // Without claims the short question.
    exec("QVSOCSD", "UPDATE IMRESVMT SET CRQNUM = NULL");
    asked_.clear();
    drive::click(w_.get(), "bbt_jugalc");
    EXPECT_EQ(asked_.value(0), QStringLiteral("판정을 일괄취소 하시겠습니까?"));
}

// A confirmation, a withdrawal and a bulk confirmation whose write fails: the box
// says in the clerk's words what was not saved and what to do, the engine's text
// only under its details; the visit stays as it was.
TEST_P(TJUG050F1Screen, AFailedJudgementSaysWhatWasNotSavedWithTheEngineTextUnderDetails)
{
    if (!ready())
        GTEST_SKIP();
    // Makes any change of P2's STATUS fail, in the syntax of each engine. SQLite raises the error
    // inside the trigger, while PostgreSQL needs a trigger function for it. P1's visit row can
    // still be written, so its failure has to come from somewhere else.
    if (engine() == db::Engine::SQLite) {
        exec("QVSOCSD", "CREATE TRIGGER FAILVISIT BEFORE UPDATE OF STATUS ON IMRESVMT WHEN NEW.PATNUM = 'P2' BEGIN "
                        "SELECT RAISE(ABORT, 'refused by trigger'); END");
    } else {
        exec("QVSOCSD", "CREATE FUNCTION FAILVISIT() RETURNS trigger AS $$ BEGIN IF NEW.PATNUM = 'P2' THEN RAISE "
                        "EXCEPTION 'refused by trigger'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        exec("QVSOCSD", "CREATE TRIGGER FAILVISIT BEFORE UPDATE OF STATUS ON IMRESVMT FOR EACH ROW EXECUTE "
                        "FUNCTION FAILVISIT()");
    }
    exec("QVSOCSD", "DROP TABLE IMCANHMT");  // the confirmation's organ stamp fails
    const QString date = fmt::Dashed(rkit::today());
    const QString whatToDo = QStringLiteral("되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.");
    // One failing action: the visit to choose, the button to press, the exact message and the
    // status that must still be stored afterwards. name only labels the trace when a check fails.
    struct Case {
        const char* name;
        const char* patnum;
        const char* button;
        QString text;
        const char* status;  // the visit's, as before
    };
    // P1 fails on the dropped organ table and P2 on the trigger. For P1 the visit row itself could
    // be written, so finding "B" afterwards means that a failed stamp leaves no half-done
    // confirmation behind. The %1 in each text is the visit date with dashes.
    const std::vector<Case> cases = {
        {"판정확정", "P1", "bbt_reslty",
         QStringLiteral("수진P1님의 %1 판정확정을 저장하지 못했습니다. 바뀐 자료는 없습니다.\n").arg(date) + whatToDo, "B"},
        {"확정취소", "P2", "bbt_resltn",
         QStringLiteral("수진P2님의 %1 판정확정취소를 저장하지 못했습니다. 바뀐 자료는 없습니다.\n").arg(date) + whatToDo,
         "D"},
        {"일괄확정", "P1", "bbt_jugall",
         QStringLiteral("수진P1님의 %1 자료에서 일괄판정확정이 중단되었습니다.\r\n\r\n자료를 처리하지 못했습니다. ")
                 .arg(date) +
             whatToDo + QStringLiteral("\r\n\r\n처리된 자료는 없습니다."),
         "B"},
    };
    openScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList texts, details;
        // The sink refers to the two lists of this round of the loop. It is taken out again right
        // after the click, before the lists go out of scope, so no later message can write to
        // them.
        qvs::setDetailedMessageSink([&](qvs::MessageKind, const QString& text, const QString& detail) {
            texts << text;
            details << detail;
        });
        choose(c.patnum);
        // The mark is set directly because the bulk button works on marked rows. It is removed at
        // the end of the round, so a row left from one case cannot join the bulk run of a later
        // one.
        list_->setCells(TJUG050F1::JlMark, drive::rowWith(list_, TJUG050F1::JlPatnum, c.patnum), QStringLiteral("◀"));
        drive::click(w_.get(), c.button);
        qvs::setDetailedMessageSink({});
        // Must stop the test here, because the lines below index the first entry of both lists. It
        // also shows that one failure brings exactly one message.
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0], c.text);
        // Only the presence of a detail is checked, since the wording of the database error
        // differs between the engines.
        EXPECT_FALSE(details[0].isEmpty());
        EXPECT_EQ(value(QStringLiteral("SELECT STATUS FROM IMRESVMT WHERE PATNUM = '%1'").arg(c.patnum)), c.status);
        list_->setCells(TJUG050F1::JlMark, drive::rowWith(list_, TJUG050F1::JlPatnum, c.patnum), QString());
    }
}

TEST_P(TJUG050F1Screen, HistoryOpensOnceAndComesForwardWithTheCurrentExaminee)
{
    if (!ready())
        GTEST_SKIP();
    // This test needs the main window, as the history opens as another window in its area. The
    // screen comes from openChild() and not from openScreen(), so w_, list_ and the helpers built
    // on them are not set and must not be used here.
    TQVSIEXMF main;
    main.show();
    QMdiArea* area = main.mdiArea();
    QWidget* screen = main.openChild("JUG050F1");
    ASSERT_NE(screen, nullptr);
    auto* list = drive::get<StringGrid>(screen, "AdvStringGrid1");
    // Looks through the open windows anew on each call and picks those whose widget is named
    // IMD040F1. A sub-window may hold no widget, so that is tested before the name is read.
    auto histories = [&] {
        QList<QWidget*> out;
        for (QMdiSubWindow* sub : area->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == u"IMD040F1")
                out << sub->widget();
        return out;
    };
    drive::clickCell(list, drive::rowWith(list, TJUG050F1::JlPatnum, "P1"), 3);
    EXPECT_TRUE(drive::get<QPushButton>(screen, "bbt_history")->isEnabled());
    drive::click(screen, "bbt_history");
    ASSERT_EQ(histories().size(), 1);
    EXPECT_EQ(histories()[0]->findChild<QLineEdit*>("ed_patnum")->text(), "P1");
    drive::clickCell(list, drive::rowWith(list, TJUG050F1::JlPatnum, "P2"), 3);
    // The history for P1 is still open, so this click must reuse that window and load P2 into it.
    // The count staying at 1 and the new number in its edit show both.
    drive::click(screen, "bbt_history");
    ASSERT_EQ(histories().size(), 1);
    EXPECT_EQ(histories()[0]->findChild<QLineEdit*>("ed_patnum")->text(), "P2");
    // subWindowList() returns a list of its own, so closing windows inside the loop does not
    // disturb the iteration.
    for (QMdiSubWindow* sub : area->subWindowList())
        sub->close();
}

// Follows one stomach tab from findings to judgement, advice and saving, and ends with the
// examinee search. The later parts rely on the tab and the visit chosen at the start.
TEST_P(TJUG050F1Screen, OrganTabStoresFindingsAndTheAdviceTakenAndTheSearchNarrowsTheList)
{
    if (!ready())
        GTEST_SKIP();
    code("GC1", "C01", QStringLiteral("정상"));
    code("GC1", "C02", QStringLiteral("위염"));
    code("GCJ", "1", QStringLiteral("정상"));
    code("CAN", "GCJ", QStringLiteral("위암"));
    // Two advice texts for the same group "GCJ" and judgement "1". They make the advice grid three
    // rows high with its header, and give the code search a row to move to.
    put("IMCJUGPT", {{"GRPCOD", "GCJ"}, {"JUGCOD", "J1"}, {"JUGNME", QStringLiteral("이상없음")}, {"JUGTYP", "1"},
                     {"USETYP", "Y"}, {"JUGTXT", QStringLiteral("정기검진 권고")}});
    put("IMCJUGPT", {{"GRPCOD", "GCJ"}, {"JUGCOD", "J2"}, {"JUGNME", QStringLiteral("위염")}, {"JUGTYP", "1"},
                     {"USETYP", "Y"}, {"JUGTXT", QStringLiteral("추적검사 권고")}});
    // The package with ORDTYP "1" and P1's row for it below bring up the stomach tab, which the
    // assertion after choose() checks before the test goes there.
    put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "G1"}, {"PKGNM2", QStringLiteral("위암")},
                     {"ORDTYP", "1"}, {"ENDDAT", "99999999"}});
    put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"PKGCOD", "G1"}, {"ORDDAT", rkit::today()}, {"EXAMYY", "2025"}});
    openScreen();
    choose("P1");
    ASSERT_TRUE(tabs_->isTabVisible(TJUG050F1::PgStomach));
    tabs_->setCurrentIndex(TJUG050F1::PgStomach);
    // Qt emits activated() only when the user picks an entry, not when setCurrentIndex() is
    // called, so the helper emits it to act like a user. An unknown code would give index -1, an
    // empty combo.
    auto pick = [](QComboBox* c, const QString& code) {
        const int i = c->findData(code);
        c->setCurrentIndex(i);
        emit c->activated(i);
    };
    // Each row is read as the finding code joined with the site code, for example "C02" and "ETC"
    // as "C02ETC". Ordering in the query gives the lists a fixed order to compare with.
    auto rows = [&] { return column("QVSOCSD", "SELECT JUGCOD || LESCOD FROM IMCANGNT ORDER BY JUGCOD, LESCOD"); };

    // A finding without sites is an "ETC" row; with sites, those rows alone.
    pick(get<QComboBox>("cbx_gcjug1"), "C02");
    drive::click(w_.get(), "bbt_save81");
    EXPECT_EQ(rows(), QStringList{"C02ETC"});
    get<QCheckBox>("cbx_gc0201")->setChecked(true);
    get<QCheckBox>("cbx_gc0203")->setChecked(true);
    drive::click(w_.get(), "bbt_save81");
    // Saving the same finding again replaces its rows: the "C02ETC" row of the first save is gone
    // once two sites are ticked.
    EXPECT_EQ(rows(), (QStringList{"C02C01", "C02C03"}));
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("위염 자료가 추가 되었습니다."));
    pick(get<QComboBox>("cbx_gcjug1"), "C01");
    drive::click(w_.get(), "bbt_save81");
    // The "C01" finding adds its one row and leaves those of "C02" alone, so a save touches only
    // the rows of the finding chosen.
    EXPECT_EQ(rows(), (QStringList{"C01NOR", "C02C01", "C02C03"}));
    // Shown back from the grid, then removed.
    for (const char* b : {"cbx_gc0201", "cbx_gc0203"})
        get<QCheckBox>(b)->setChecked(false);
    auto* findings = get<StringGrid>("AdvStringGrid4");
    // Column 10 of this grid holds the finding code. The assertion keeps out the header row and a
    // failed search before the row is used.
    const int stored = findings->findRow(10, "C02");
    ASSERT_GT(stored, 0);
    // Moves to the header first, so the next call is a real change of row. Setting the cell that
    // is already current would send no signal, and the boxes would not be filled from the grid.
    findings->setCurrentCell(0, 0);
    findings->setCurrentCell(stored, 0);
    EXPECT_TRUE(get<QCheckBox>("cbx_gc0201")->isChecked());
    EXPECT_TRUE(get<QCheckBox>("cbx_gc0203")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("cbx_gc0202")->isChecked());
    drive::click(w_.get(), "bbt_dele81");
    EXPECT_EQ(rows(), QStringList{"C01NOR"});
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("위염 자료가 제외 되었습니다."));

    // The advice of the judgement chosen, taken by a double click and saved with the tab.
    pick(get<QComboBox>("cbx_gcjug5"), "1");
    auto* advice = get<StringGrid>("AdvStringGrid8");
    ASSERT_EQ(advice->rowCount(), 3);
    // The advice grid lies on a page of an inner tab control. That page is brought to the front so
    // the grid is laid out, as the clicks below are aimed at the place of its cells.
    auto* pages = get<QTabWidget>("PageControl8");
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(advice))
            pages->setCurrentIndex(i);
    // Found by a right click: the code search of cancer patterns of the group and judgement.
    auto search = [&](const QString& chosen) {
        // Registered before the click, because the click opens a modal dialog and does not return
        // until it is closed. The code to hand back is captured by value.
        drive::onNextModal([&, chosen](QWidget* d) {
            auto* dlg = qobject_cast<TQVSCOMF1*>(d);
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->SearchKind, 16);
            EXPECT_EQ(dlg->SearchCode1, "GCJ");
            EXPECT_EQ(dlg->SearchCode2, "1");
            // The chosen code goes back through the global G_RetCode. The dialog is closed with
            // reject() and the row still moves to "J2", so the screen goes by this code and not by
            // how the dialog ended.
            G_RetCode = chosen;
            dlg->reject();
        });
        const QPoint at = advice->visualRect(advice->model()->index(1, 1)).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, advice->viewport()->mapToGlobal(at), Qt::RightButton,
                         Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(advice->viewport(), &down);
    };
    // Starts on the first advice row, so that reaching "J2" is a real move. Column 11 holds the
    // advice code in this grid.
    advice->setCurrentCell(1, 0);
    search("J2");
    EXPECT_EQ(advice->cells(11, advice->currentRow()), "J2");
    search("J9");  // not in the grid: the row stays
    EXPECT_EQ(advice->cells(11, advice->currentRow()), "J2");
    search("");
    EXPECT_EQ(messages_.value(messages_.size() - 1), QStringLiteral("검색 정보가 없습니다."));
    // Taken by a double click.
    drive::clickCell(advice, advice->findRow(11, "J1"), 2, true);
    EXPECT_EQ(get<QLabel>("pn_gcjugc")->text(), "J1");
    EXPECT_EQ(get<QPlainTextEdit>("mm_gctext")->toPlainText(), QStringLiteral("정기검진 권고"));
    get<QComboBox>("cbx_docto1")->setCurrentIndex(get<QComboBox>("cbx_docto1")->findData("D1"));
    drive::click(w_.get(), "bbt_update");
    // One text shows all three parts saved with the tab: judgement "1", advice code "J1" and the
    // advice text taken over by the double click.
    EXPECT_EQ(value("SELECT JUGTYP || '/' || JUGCOD || '/' || JUGTXT FROM IMCANGMT WHERE PATNUM = 'P1'"),
              QStringLiteral("1/J1/정기검진 권고"));

    // The examinee search: one examinee found is taken at once and narrows the list.
    qobject_cast<TJUG050F1*>(w_.get())->Panel20Click();
    exec("QVSOCSD", "UPDATE IMPATBAT SET CUSTCD = 'W1', USETYP = 'Y'");
    // The search is typed as a name. After one match the edit holds the number P2 instead, and the
    // label beside it the name.
    drive::type(w_.get(), "ed_pat", QStringLiteral("수진P2"));
    drive::click(w_.get(), "bbt_pat");
    EXPECT_EQ(get<QLineEdit>("ed_pat")->text(), "P2");
    EXPECT_EQ(get<QLabel>("pn_pat")->text(), QStringLiteral("수진P2"));
    ASSERT_EQ(list_->rowCount(), 2);
    EXPECT_EQ(list_->cells(TJUG050F1::JlPatnum, 1), "P2");
}

// The stomach, colon and liver sections share one course of steps, so they run from a table. The
// breast differs in having two sides and no "ETC" row, and is tested on its own after the loop.
TEST_P(TJUG050F1Screen, EveryFindingSectionStoresShowsAndRemovesItsLocations)
{
    if (!ready())
        GTEST_SKIP();
    for (const char* g : {"GC1", "CC1", "HC1", "MA1"}) {
        code(g, "C01", QStringLiteral("정상"));
        code(g, "C02", QStringLiteral("종괴"));
        code(g, "C06", QStringLiteral("의심"));
    }
    // Gives P1 one package for each ORDTYP from "1" to "4", so the stomach, breast, colorectal and
    // liver pages can all be used on the same visit.
    for (const char* k : {"1", "2", "3", "4"}) {
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", QStringLiteral("G") + k},
                         {"PKGNM2", QStringLiteral("암") + k}, {"ORDTYP", k}, {"ENDDAT", "99999999"}});
        put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"PKGCOD", QStringLiteral("G") + k},
                         {"ORDDAT", rkit::today()}, {"EXAMYY", "2025"}});
    }
    // A liver row with details already filled in. Removing the "C06" finding has to reset them,
    // which is checked after the loop; starting from empty details would prove nothing.
    put("IMCANHMT", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"ORDDAT", rkit::today()}, {"HCCTP2", "2"}, {"HCCT21", "YYNNNNNN"}});
    openScreen();
    choose("P1");
    auto pick = [](QComboBox* c, const QString& code) {
        const int i = c->findData(code);
        c->setCurrentIndex(i);
        emit c->activated(i);
    };
    // One section of a page. boxes is only the start of the names, to which "01", "02" and so on
    // are added. ORDTYP tells apart two sections that store into the same table, such as the two
    // stomach ones.
    struct Section {
        int page;
        const char *combo, *boxes, *add, *del, *grid, *table, *ORDTYP, *code;
    } sections[] = {
        {TJUG050F1::PgStomach, "cbx_gcjug1", "cbx_gc02", "bbt_save81", "bbt_dele81", "AdvStringGrid4", "IMCANGNT", "1", "C02"},
        {TJUG050F1::PgStomach, "cbx_gcjug2", "cbx_gc04", "bbt_save82", "bbt_dele82", "AdvStringGrid7", "IMCANGNT", "2", "C02"},
        {TJUG050F1::PgColorectal, "cbx_cojug1", "cbx_co03", "bbt_sav101", "bbt_del101", "AdvStringGrid12", "IMCANCNT", "1", "C02"},
        {TJUG050F1::PgColorectal, "cbx_cojug2", "cbx_co05", "bbt_sav102", "bbt_del102", "AdvStringGrid13", "IMCANCNT", "2", "C02"},
        {TJUG050F1::PgLiver, "cbx_hcjug1", "cbx_hc04", "bbt_sav111", "bbt_del111", "AdvStringGrid15", "IMCANHNT", "1", "C06"},
    };
    // Each round ends with its table empty. The next section may use the same table and expects to
    // find only its own rows there, so a round that left rows behind would make the following one
    // fail too.
    for (const Section& c : sections) {
        SCOPED_TRACE(c.add);
        tabs_->setCurrentIndex(c.page);
        const QString box = QLatin1String(c.boxes);
        auto rows = [&] {
            return column("QVSOCSD", QStringLiteral("SELECT ORDTYP || JUGCOD || LESCOD FROM %1 ORDER BY ORDTYP, JUGCOD, "
                                                    "LESCOD").arg(QLatin1String(c.table)));
        };
        // The common start of the expected rows, for instance "1C02" for the first section, so a
        // row without a location reads "1C02ETC" and one with the first location "1C02C01".
        const QString k = QLatin1String(c.ORDTYP) + QLatin1String(c.code);
        // Without a location: one "ETC" row; with two, those two alone.
        pick(get<QComboBox>(c.combo), c.code);
        drive::click(w_.get(), c.add);
        EXPECT_EQ(rows(), QStringList{k + "ETC"});
        get<QCheckBox>(qPrintable(box + "01"))->setChecked(true);
        get<QCheckBox>(qPrintable(box + "03"))->setChecked(true);
        drive::click(w_.get(), c.add);
        EXPECT_EQ(rows(), (QStringList{k + "C01", k + "C03"}));
        // "C01" is one "NOR" row.
        pick(get<QComboBox>(c.combo), "C01");
        drive::click(w_.get(), c.add);
        // The "NOR" row comes first because the query sorts by code and "C01" stands before the
        // section's own code. The two location rows stay as they were.
        EXPECT_EQ(rows(), (QStringList{QLatin1String(c.ORDTYP) + QStringLiteral("C01NOR"), k + "C01", k + "C03"}));
        // Shown back from the grid with its own locations.
        for (const char* n : {"01", "03"})
            get<QCheckBox>(qPrintable(box + n))->setChecked(false);
        auto* g = get<StringGrid>(c.grid);
        g->setCurrentCell(0, 0);
        g->setCurrentCell(g->findRow(10, c.code), 0);
        EXPECT_EQ(get<QComboBox>(c.combo)->currentData().toString(), c.code);
        EXPECT_TRUE(get<QCheckBox>(qPrintable(box + "01"))->isChecked());
        // Box 02 was never ticked. It guards against all boxes being ticked when a finding is
        // shown, which the checks on 01 and 03 alone would miss.
        EXPECT_FALSE(get<QCheckBox>(qPrintable(box + "02"))->isChecked());
        EXPECT_TRUE(get<QCheckBox>(qPrintable(box + "03"))->isChecked());
        drive::click(w_.get(), c.del);
        EXPECT_EQ(rows(), QStringList{QLatin1String(c.ORDTYP) + QStringLiteral("C01NOR")});
        g->setCurrentCell(g->findRow(10, "C01"), 0);
        drive::click(w_.get(), c.del);
        EXPECT_TRUE(rows().isEmpty());
    }
    // The liver's suspected cancer took its details with it.
    EXPECT_EQ(value("SELECT HCCTP2 || '/' || HCCT21 || '/' || HCCT22 FROM IMCANHMT"), "0/NNNNNNNN/0");

    // The breast: both sides, no "ETC" row, "C01" one "NOR" row on the right.
    tabs_->setCurrentIndex(TJUG050F1::PgBreast);
    // ORDTYP stands for the side here: "1" is the right and "2" the left. Box ma0101 becomes
    // "1C02C01" and box ma0204 becomes "2C02C04".
    auto rows = [&] { return column("QVSOCSD", "SELECT ORDTYP || JUGCOD || LESCOD FROM IMCANMNT ORDER BY ORDTYP, LESCOD"); };
    pick(get<QComboBox>("cbx_majug1"), "C02");
    get<QCheckBox>("cbx_ma0101")->setChecked(true);
    get<QCheckBox>("cbx_ma0204")->setChecked(true);
    drive::click(w_.get(), "bbt_save91");
    EXPECT_EQ(rows(), (QStringList{"1C02C01", "2C02C04"}));
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("종괴 자료가 추가 되었습니다."));
    // Left with no location: its rows go, and the line says so.
    get<QCheckBox>("cbx_ma0101")->setChecked(false);
    get<QCheckBox>("cbx_ma0204")->setChecked(false);
    drive::click(w_.get(), "bbt_save91");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("종괴 자료가 제외 되었습니다."));
    get<QCheckBox>("cbx_ma0203")->setChecked(true);
    drive::click(w_.get(), "bbt_save91");
    auto* left = get<StringGrid>("AdvStringGrid10");
    // Steps to the header before the box is cleared. Selecting row 1 afterwards is then a change
    // of row, and the tick must come back from the stored finding.
    left->setCurrentCell(0, 0);
    get<QCheckBox>("cbx_ma0203")->setChecked(false);
    left->setCurrentCell(1, 0);
    EXPECT_TRUE(get<QCheckBox>("cbx_ma0203")->isChecked());
    drive::click(w_.get(), "bbt_dele91");
    EXPECT_TRUE(rows().isEmpty());
    pick(get<QComboBox>("cbx_majug1"), "C01");
    drive::click(w_.get(), "bbt_save91");
    EXPECT_EQ(rows(), QStringList{"1C01NOR"});
}

TEST_P(TJUG050F1Screen, ColonLiverAndCervixControlsOpenByCodeAndHepatitisRangesFollowTheSex)
{
    if (!ready())
        GTEST_SKIP();
    // Adds only the codes not there yet, since SetUp has already put "C01" and "C02" into "UC1".
    // The count comes back as text, hence the comparison with "0".
    for (const char* g : {"CC1", "CC3", "HC1", "UC1", "UC2", "UC3"})
        for (const char* c : {"C01", "C02", "C05", "C06", "C99"})
            if (value(QStringLiteral("SELECT COUNT(*) FROM IMOCODMT WHERE GRPCOD = '%1' AND DTLCOD = '%2'").arg(g, c)) == "0")
                code(g, c, QStringLiteral("코드") + c);
    code("HCJ", "C19", QStringLiteral("간질환"));
    code("HCJ", "C01", QStringLiteral("정상"));
    // The man's range has both limits, 0.1 and 1.0, while the woman's has a low limit only. One
    // item therefore covers the choice by sex as well as the text for a missing high limit.
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "C4872"}, {"EXMNMK", "HCV"}, {"MALELP", "0.1"}, {"MALEHP", "1.0"},
                     {"FELELP", "0.2"}, {"FELEHP", ""}});
    // P1 a man, P5 a woman.
    examinee("P5", QStringLiteral("수진P5"), "9001012000005");
    visit("P5", "B", "W1", "04");
    // Sets the same fields as cancerVisit(), which is not used for P5 because it creates the
    // examinee without the number that makes P5 a woman.
    exec("QVSOCSD", "UPDATE IMRESVMT SET JUGTYP = 'Y', EXAMYY = '2025', PKGCOD = 'P0004' WHERE PATNUM = 'P5'");
    for (const char* p : {"P1", "P5"})
        for (const char* k : {"3", "4"}) {
            // The packages are shared by both examinees, so each is inserted only on the first
            // pass, for P1. The visit's own package row below is needed for each of them.
            if (value(QStringLiteral("SELECT COUNT(*) FROM IMPAKGMT WHERE PKGCOD = 'G%1'").arg(k)) == "0")
                put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", QStringLiteral("G") + k},
                                 {"PKGNM2", QStringLiteral("암") + k}, {"ORDTYP", k}, {"ENDDAT", "99999999"}});
            put("IMRESVPT", {{"PATNUM", p}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                             {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"PKGCOD", QStringLiteral("G") + k},
                             {"ORDDAT", rkit::today()}, {"EXAMYY", "2025"}});
        }
    openScreen();
    choose("P1");
    auto pick = [&](const char* combo, const QString& code) {
        auto* c = get<QComboBox>(combo);
        const int i = c->findData(code);
        c->setCurrentIndex(i);
        emit c->activated(i);
    };
    auto on = [&](const char* name) { return get<QWidget>(name)->isEnabled(); };
    // One code chosen in one combo, with the controls that must then be open and those that must
    // be closed. For a row of boxes usually its first and last stand for the whole row.
    struct Rule {
        const char* combo;
        const char* code;
        std::vector<const char*> open, closed;
    } rules[] = {
        {"cbx_cojug1", "C02", {"ed_cojug1"}, {"cbx_co0201", "cbx_co0210"}},
        {"cbx_cojug1", "C99", {"cbx_co0201", "cbx_co0210"}, {"ed_cojug1"}},
        {"cbx_cojug2", "C02", {"ed_cojug2", "rg_cojug2"}, {"cbx_co0401"}},
        {"cbx_cojug2", "C99", {"cbx_co0401", "cbx_co0410"}, {"ed_cojug2", "rg_cojug2"}},
        {"cbx_cojug3", "C06", {"cbx_co0601", "cbx_co0611"}, {"cbx_co0701"}},
        {"cbx_cojug3", "C99", {"cbx_co0701", "cbx_co0705"}, {"cbx_co0601"}},
        {"cbx_hcjug1", "C05", {"cbx_hctp31", "cbx_hctp33"}, {"rg_hctp41", "cbx_hc0401", "cbx_hc0501"}},
        {"cbx_hcjug1", "C06", {"rg_hctp41", "rg_hctp42", "cbx_hc0401", "cbx_hc0408"}, {"cbx_hctp31", "cbx_hc0501"}},
        {"cbx_hcjug1", "C99", {"cbx_hc0501", "cbx_hc0505"}, {"cbx_hctp31", "rg_hctp41"}},
        {"cbx_hcjug2", "C19", {"ed_hcjug2"}, {}},
        {"cbx_hcjug2", "C01", {}, {"ed_hcjug2"}},
    };
    // The rules run in order on the same screen, so each starts from what the previous one left. A
    // control opened by one code is thus also seen to close again under another code of the same
    // combo.
    for (const Rule& r : rules) {
        pick(r.combo, r.code);
        for (const char* w : r.open)
            EXPECT_TRUE(on(w)) << r.combo << " " << r.code << " " << w;
        for (const char* w : r.closed)
            EXPECT_FALSE(on(w)) << r.combo << " " << r.code << " " << w;
    }
    // A colon reading away from "C99" unticks its boxes; the liver's keeps its ticks.
    pick("cbx_cojug1", "C99");
    get<QCheckBox>("cbx_co0203")->setChecked(true);
    pick("cbx_cojug1", "C02");
    EXPECT_FALSE(get<QCheckBox>("cbx_co0203")->isChecked());
    pick("cbx_hcjug1", "C06");
    get<QCheckBox>("cbx_hc0402")->setChecked(true);
    pick("cbx_hcjug1", "C05");
    EXPECT_TRUE(get<QCheckBox>("cbx_hc0402")->isChecked());
    EXPECT_FALSE(on("cbx_hc0402"));
    // The occult blood test kind opens its values; the qualitative one empties them.
    auto* kind = get<qview::QuestionGroup>("rg_cotyp1");
    // The group has to be switched to item 1 first: its edits are open only then, and the value
    // typed must be there before the switch back can empty it.
    kind->setItemIndex(1);
    EXPECT_TRUE(on("ed_co0101"));
    get<QLineEdit>("ed_co0102")->setText("40");
    kind->setItemIndex(0);
    EXPECT_FALSE(on("ed_co0102"));
    EXPECT_EQ(get<QLineEdit>("ed_co0102")->text(), "");

    // Hepatitis C "정밀": the range of the examinee's sex; "일반" closes both edits.
    tabs_->setCurrentIndex(TJUG050F1::PgLiver);
    auto* hcv = get<qview::QuestionGroup>("rg_hctp21");
    // P1 is a man, so the text is made from MALELP "0.1" and MALEHP "1.0" and reads "0.1~1.0". For
    // P5 below the high limit is empty, and "0.2" stands without the "~".
    hcv->setItemIndex(1);
    EXPECT_EQ(get<QLineEdit>("ed_hc0202")->text(), "0.1~1.0");
    hcv->setItemIndex(0);
    EXPECT_FALSE(on("ed_hc0202"));
    EXPECT_EQ(get<QLineEdit>("ed_hc0202")->text(), "");
    choose("P5");
    tabs_->setCurrentIndex(TJUG050F1::PgLiver);
    get<qview::QuestionGroup>("rg_hctp21")->setItemIndex(1);
    EXPECT_EQ(get<QLineEdit>("ed_hc0202")->text(), "0.2");  // no high limit: the low one alone

    // Cervix: a diagnosis by type opens its abnormality combos; "C01" of the squamous one its group.
    choose("P1");
    tabs_->setCurrentIndex(TJUG050F1::PgCervix);
    pick("cbx_ucjug1", "C02");
    EXPECT_TRUE(on("cbx_ucjug2"));
    EXPECT_TRUE(on("cbx_ucjug3"));
    EXPECT_FALSE(on("ed_ucjug1"));
    // Within the squamous combo the group opens for "C01" only. Choosing "C02" next shows that it
    // closes again and does not just stay open.
    pick("cbx_ucjug2", "C01");
    EXPECT_TRUE(on("rg_ucjug2"));
    pick("cbx_ucjug2", "C02");
    EXPECT_FALSE(on("rg_ucjug2"));
    pick("cbx_ucjug3", "C99");
    EXPECT_TRUE(on("ed_ucjug3"));
    pick("cbx_ucjug1", "C99");
    EXPECT_TRUE(on("ed_ucjug1"));
    EXPECT_FALSE(on("cbx_ucjug2"));
    EXPECT_FALSE(on("ed_ucjug3"));
    // Closing the combo also puts it back on its placeholder. It stood on "C02" before, so index 0
    // shows that the choice was cleared and not merely disabled.
    EXPECT_EQ(get<QComboBox>("cbx_ucjug2")->currentIndex(), 0);
}

TEST_P(TJUG050F1Screen, BreastMarkersShowTheirBoxes)
{
    if (!ready())
        GTEST_SKIP();
    put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "G2"}, {"PKGNM2", QStringLiteral("유방암")},
                     {"ORDTYP", "2"}, {"ENDDAT", "99999999"}});
    put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"PKGCOD", "G2"}, {"ORDDAT", rkit::today()}, {"EXAMYY", "2025"}});
    openScreen();
    choose("P1");
    tabs_->setCurrentIndex(TJUG050F1::PgBreast);
    // Reads the colour from a picture of the marker at pixel (10,10), so the marker must be larger
    // than ten pixels each way and be painted at that spot.
    auto red = [](QWidget* m) { return m->grab().toImage().pixelColor(10, 10) == QColor(Qt::red); };
    auto press = [](QWidget* w) {
        const QPointF at = QRectF(w->rect()).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(w, &up);
    };
    // Goes through six markers on each side. The press has to tick the box and redden the marker,
    // and unticking the box from code has to take the colour away, so the marker follows its box
    // however that box is changed.
    for (const char* side : {"r", "l"})
        for (int n = 1; n <= 6; ++n) {
            const QString marker = QStringLiteral("sh_mam%1%2").arg(QLatin1String(side)).arg(n, 2, 10, QLatin1Char('0'));
            // The side becomes a digit and the number is padded to two places: marker "sh_mamr01"
            // belongs to box "cbx_ma0101", and "sh_maml06" to "cbx_ma0206".
            const QString box = QStringLiteral("cbx_ma0%1%2").arg(side == QLatin1String("r") ? 1 : 2).arg(n, 2, 10, QLatin1Char('0'));
            auto* m = get<QWidget>(qPrintable(marker));
            press(m);
            EXPECT_TRUE(get<QCheckBox>(qPrintable(box))->isChecked()) << marker.toStdString();
            EXPECT_TRUE(red(m)) << marker.toStdString();
            get<QCheckBox>(qPrintable(box))->setChecked(false);
            EXPECT_FALSE(red(m)) << marker.toStdString();
        }
}

// The panel belongs to the organ tabs, so the test shows it on the cervix page, folds and unfolds
// it there, and then leaves for a results page, where it must disappear.
TEST_P(TJUG050F1Screen, TheSummaryPanelShowsBesideAnOrganTabAndFoldsByItsToggle)
{
    if (!ready())
        GTEST_SKIP();
    openScreen();
    choose("P1");
    tabs_->setCurrentIndex(TJUG050F1::PgCervix);
    auto* panel = get<QFrame>("pn_rltviw");
    EXPECT_TRUE(panel->isVisible());
    auto* toggle = get<QLabel>("pn_cantyp");
    auto release = [&] {
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), toggle->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(toggle, &up);
    };
    release();
    EXPECT_EQ(toggle->text(), QStringLiteral("◀"));
    // Folding hides the grid inside while the toggle stays usable, otherwise the next release
    // could not unfold the panel again.
    EXPECT_FALSE(get<QWidget>("AdvStringGrid18")->isVisible());
    release();
    EXPECT_EQ(toggle->text(), QStringLiteral("▶"));
    // Unfolded again at its height, under the visit list rather than over it.
    EXPECT_EQ(panel->height(), 300);
    // The panel and the list have different parents, so both positions are mapped into the
    // screen's coordinates first. The panel's top must be at or below the list's bottom edge.
    EXPECT_GE(panel->mapTo(w_.get(), QPoint()).y(), list_->mapTo(w_.get(), QPoint()).y() + list_->height());
    EXPECT_TRUE(get<QWidget>("AdvStringGrid18")->isVisible());
    tabs_->setCurrentIndex(TJUG050F1::PgResults1);
    EXPECT_FALSE(panel->isVisible());
}

// The height is read from maximumHeight(), the limit that the toggle changes between 30 and 55.
// The second double click must bring back the first value, so the two states really alternate.
TEST_P(TJUG050F1Screen, ADoubleClickUnderTheListTogglesThePickPanelHeight)
{
    if (!ready())
        GTEST_SKIP();
    openScreen();
    auto* panel = get<QWidget>("pn_viwtp2");
    EXPECT_EQ(panel->maximumHeight(), 30);
    // The double click is sent to the count label, a widget below the list, and not to the panel
    // that changes its height.
    auto* counts = get<QLabel>("pn_County");
    auto dbl = [&] {
        const QPointF at(2, 2);
        QMouseEvent e(QEvent::MouseButtonDblClick, at, counts->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(counts, &e);
    };
    dbl();
    EXPECT_EQ(panel->maximumHeight(), 55);
    dbl();
    EXPECT_EQ(panel->maximumHeight(), 30);
}

// Runs the whole suite on each engine. Tests written with TEST_P have no parameter until they are
// instantiated, so without this line none of them would run.
QVS_BOTH_ENGINES(TJUG050F1Screen);

}  // namespace
