/*
 * Drives the cancer result screen through its named widgets and checks what it shows against what
 * it wrote to the tables. TRLT014F1Screen supplies helpers that store visits and items;
 * TRLT014F1Entry adds an editable visit P1, a judged visit P2 and an open window. A typical test
 * chooses a visit, goes to a tab, sets widgets, clicks a button, then compares the status text,
 * the rows and the reloaded widgets. Rows stored behind an open window are seen only after the
 * visit is chosen again or the list is read again, so the order of these steps matters.
 */
#include "ResultScreenKit.h"

#include "app/link/FakeHospitalLink.h"
#include "platform/core/Settings.h"

#include "platform/grid/StringGrid.h"
#include "screens/results/CancerFindings.h"
#include "screens/results/QuestionnaireView.h"
#include "screens/results/TRLT014F1.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rkit;

namespace {

class TRLT014F1Screen : public ScreenTest {
protected:
    QStringList tables() const override
    {
        return ScreenTest::tables() << "QVSITEMT" << "IMRESVPT" << "IMOCODET" << "IMPOLL1T" << "IMPOL04T" << "IMCJUGPT"
                                    << "IMCANGMT" << "IMCANGNT" << "IMPAKGMT" << "IMEXAMAT" << "IMPAKGDT" << "IMCANMAT"
                                    << "IMCANCCT" << "IMCANHMT" << "IMCANUMT" << "IMCANMNT" << "IMCANCNT" << "IMCANHNT"
                                    << "IMOITEMT";
    }
    void cancerVisit(const QString& patnum, const QString& jugtyp, const QString& kind = "04")
    {
        // The package code is built from the kind, so kind "04" gives "P0004", which the list
        // turns into "암". The update matches on PATNUM alone, so a patient number should stand for
        // one visit in a test. EXAMYY is the same year as in the item and package masters written
        // here.
        examinee(patnum, "수진" + patnum);
        visit(patnum, "B", "W1", kind);
        exec("QVSOCSD", "UPDATE IMRESVMT SET JUGTYP = :J, RSLTYP = 'N', EXAMYY = '2025', PKGCOD = :K WHERE PATNUM = :P",
             {{"J", db::Value::fromText(jugtyp)}, {"K", db::Value::fromText("P00" + kind)},
              {"P", db::Value::fromText(patnum)}});
    }
    void entered(const QString& patnum, const QString& code, const QString& result, const QString& type,
                 const QString& low = {}, const QString& high = {})
    {
        // Only the first call for a code writes its master row, with the same bounds for both
        // sexes. In the first test P1's L1 brings the range 1 to 10 and P2's later L1 brings none,
        // so the range stays. Entered the other way round, L1 would have no range at all.
        if (value("SELECT COUNT(*) FROM QVSITEMT WHERE EXMCOD = '" + code + "'") == "0")
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNMK", "항목" + code}, {"RSLTYP", type},
                             {"CHATYP", "Y"}, {"PRNGRP", "G1"}, {"MALELP", low}, {"MALEHP", high},
                             {"FELELP", low}, {"FELEHP", high}});
        item(patnum, code, result, type);
        // Matches on the item code, not the patient, so it touches the rows that other visits hold
        // for the same item as well.
        exec("QVSOCSD", "UPDATE IMEXAMMT SET EXAMYY = '2025', EXMKND = '04' WHERE EXMCOD = :C",
             {{"C", db::Value::fromText(code)}});
    }
};

TEST_P(TRLT014F1Screen, ListsCancerVisitsAndLoadsTheirResults)
{
    if (!ready())
        GTEST_SKIP();
    code("KND", "04", QStringLiteral("암검진"));
    code("KND", "01", QStringLiteral("일반검진"));
    code("EPG", "G1", QStringLiteral("일반"), {}, {}, "1");
    cancerVisit("P1", "Y");
    cancerVisit("P2", "N");
    cancerVisit("P3", "N", "01");
    // L1 is 12 against a range of 1 to 10, which the results tab must show as "High". P2 holds the
    // same item without a result, and that is what earns it the missing mark and the blue text.
    entered("P1", "L1", "12", "D", "1", "10");
    entered("P1", "T1", "", "T");
    entered("P2", "L1", "", "D");
    // T1 has an empty first result and keeps its text in RESLT2. P1 must still be listed with
    // nothing missing. The line break in the text is there for the one-line column checked further
    // down.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT2 = :T WHERE EXMCOD = 'T1'",
         {{"T", db::Value::fromText(QStringLiteral("첫줄\n둘째"))}});

    std::unique_ptr<QWidget> w(open("RLT014F1"));
    auto* list = drive::get<StringGrid>(w.get(), "AdvStringGrid1");
    EXPECT_EQ(drive::get<QComboBox>(w.get(), "cbx_knd")->currentText(), QStringLiteral("암검진"));
    // The header row counts, so three rows mean two visits. The list is already filled here
    // without a click on the select button, which is why the visits are stored before the window
    // is opened.
    ASSERT_EQ(list->rowCount(), 3);  // the general visit is left out
    EXPECT_EQ(list->cells(TRLT014F1::VlOrddat, 0), QStringLiteral("검진일자(2)"));
    const int r1 = drive::rowWith(list, TRLT014F1::VlPatnum, "P1"), r2 = drive::rowWith(list, TRLT014F1::VlPatnum, "P2");
    ASSERT_GT(r1, 0);
    ASSERT_GT(r2, 0);
    EXPECT_EQ(list->cells(TRLT014F1::VlKinds, r1), QStringLiteral("암"));
    EXPECT_EQ(list->cells(TRLT014F1::VlRequested, r1), QStringLiteral("○"));
    EXPECT_EQ(list->cells(TRLT014F1::VlMissing, r1), "");
    EXPECT_EQ(list->cells(TRLT014F1::VlOpen, r1), QStringLiteral("◀"));  // nothing missing
    EXPECT_EQ(list->cells(TRLT014F1::VlMissing, r2), QStringLiteral("◀"));
    EXPECT_EQ(list->cells(TRLT014F1::VlOpen, r2), QStringLiteral("◀"));
    // The visit with missing results is written in blue, the other in the grid's colour.
    const auto colour = [list](int row, int col) {
        return list->model()->data(list->model()->index(row, col), Qt::ForegroundRole).value<QBrush>().color();
    };
    for (int c : {TRLT014F1::VlNumber, TRLT014F1::VlPatnme, TRLT014F1::VlCustnm}) {
        EXPECT_EQ(colour(r2, c), QColor(Qt::blue)) << c;
        EXPECT_NE(colour(r1, c), QColor(Qt::blue)) << c;
    }
    EXPECT_EQ(drive::get<QLabel>(w.get(), "pn_County")->text(), "1");
    EXPECT_EQ(drive::get<QLabel>(w.get(), "pn_Countn")->text(), "1");
    // Listed again, a row written over takes the colour of its new visit.
    drive::click(w.get(), "rg_status_2");
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->cells(TRLT014F1::VlPatnum, 1), "P2");
    EXPECT_EQ(colour(1, TRLT014F1::VlPatnme), QColor(Qt::blue));
    drive::click(w.get(), "rg_status_1");
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->cells(TRLT014F1::VlPatnum, 1), "P1");
    EXPECT_EQ(list->cells(TRLT014F1::VlMissing, 1), "");
    for (int c : {TRLT014F1::VlNumber, TRLT014F1::VlPatnme, TRLT014F1::VlCustnm})
        EXPECT_NE(colour(1, c), QColor(Qt::blue)) << c;
    drive::click(w.get(), "rg_status_0");
    ASSERT_EQ(list->rowCount(), 3);
    // An empty list says so; a list with rows after it no longer does.
    auto* status = drive::get<QStatusBar>(w.get(), "StatusBar1");
    // Going back, the first day is moved before the last; coming forward again, the last day is
    // moved before the first. In both directions the range does not start after it ends at any
    // step.
    drive::get<QDateEdit>(w.get(), "dtp_FromDate")->setDate(QDate::currentDate().addDays(-9));
    drive::get<QDateEdit>(w.get(), "dtp_ToDate")->setDate(QDate::currentDate().addDays(-9));
    drive::click(w.get(), "bbt_Select");
    EXPECT_EQ(status->currentMessage(), QStringLiteral("등록된 자료가 없습니다."));
    drive::get<QDateEdit>(w.get(), "dtp_ToDate")->setDate(QDate::currentDate());
    drive::get<QDateEdit>(w.get(), "dtp_FromDate")->setDate(QDate::currentDate());
    drive::click(w.get(), "bbt_Select");
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(status->currentMessage(), "");

    // r1 was found before the list was read again several times, so this click relies on the same
    // visits being listed in the same order each time.
    drive::clickCell(list, r1, TRLT014F1::VlPatnme);
    EXPECT_EQ(drive::get<QLabel>(w.get(), "pn_patnum")->text(), "P1");
    // A chosen visit opens on its questionnaire; the results come with their tab.
    EXPECT_EQ(drive::get<QTabWidget>(w.get(), "PageControl1")->currentIndex(), TRLT014F1::PgQuestionnaire);
    drive::get<QTabWidget>(w.get(), "PageControl1")->setCurrentIndex(TRLT014F1::PgResults1);
    auto* results = drive::get<StringGrid>(w.get(), "AdvStringGrid2");
    // Unlike the visit list, this grid has no header row: row 0 is already L1. The text item T1 is
    // absent, since it belongs to the grid of the next tab.
    ASSERT_EQ(results->rowCount(), 1);
    EXPECT_EQ(results->cells(TRLT014F1::RsName, 0), QStringLiteral("항목L1"));
    EXPECT_EQ(results->cells(TRLT014F1::RsRange, 0), "1~10");
    EXPECT_EQ(results->cells(TRLT014F1::RsWord, 0), "High");
    EXPECT_EQ(results->cells(TRLT014F1::RsMark, 0), QStringLiteral("▶"));
    EXPECT_EQ(drive::get<QLabel>(w.get(), "Panel16")->text(), QStringLiteral("검사항목(1)"));

    drive::get<QTabWidget>(w.get(), "PageControl1")->setCurrentIndex(1);
    auto* texts = drive::get<StringGrid>(w.get(), "AdvStringGrid3");
    ASSERT_EQ(texts->rowCount(), 1);
    // The grid shows the text on one line with the break written as a slash, while the edit box
    // beside it keeps the real break. The first row is shown there without a click.
    EXPECT_EQ(texts->cells(TRLT014F1::TxOneLine, 0), QStringLiteral("첫줄/둘째"));
    EXPECT_EQ(drive::get<QPlainTextEdit>(w.get(), "mm_result")->toPlainText(), QStringLiteral("첫줄\n둘째"));

    // The list as a workbook: the title in D1, the header row in row 4, the first visit in row 5.
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("cancer.xlsx");
    QStringList said;
    {
        // The replies are used in order: a message, the file chooser, then a closing message whose
        // text is caught. They are set up before the click because modal dialogs run inside it,
        // and the click would not return without them.
        drive::Modals modal({drive::press(QMessageBox::Ok), drive::chooseFile(file), drive::press(QMessageBox::Ok, &said)});
        drive::click(w.get(), "bbt_excel3");
    }
    const QString shown = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QMap<QString, QString> cells = sheetCells(file);
    // The title keeps the blanks of its empty parts. With only the kind given, two empty parts on
    // each side of it make three blanks before "암검진" and three after.
    EXPECT_EQ(cells.value("D1"), shown + "~" + shown + QStringLiteral("   암검진   암검진현황"));
    EXPECT_EQ(cells.value("A4"), QStringLiteral("순번"));
    EXPECT_EQ(cells.value("B4"), QStringLiteral("검진일자(2)"));
    // The header stands in sheet row 4, so list row n is found in sheet row n + 4: row 1 of the
    // list is C5.
    EXPECT_EQ(cells.value("C5"), list->cells(TRLT014F1::VlPatnum, 1));
    // value() would return an empty string for an absent cell as well as for an empty one, so only
    // contains() can show that the column was not written.
    EXPECT_FALSE(cells.contains("M4"));  // the carried columns stay out

    // "대기" lists the visit not yet requested.
    drive::click(w.get(), "rg_status_2");
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->cells(TRLT014F1::VlPatnum, 1), "P2");
}

// TEST_P cases are instantiated per suite. TRLT014F1Entry derives from this fixture but is a suite
// of its own, so it is registered separately at the end.
QVS_BOTH_ENGINES(TRLT014F1Screen);

// A stomach-screening visit with its package, codes, a doctor and one advice pattern.
class TRLT014F1Entry : public TRLT014F1Screen {
protected:
    void SetUp() override
    {
        TRLT014F1Screen::SetUp();
        if (!ready())
            return;
        code("KND", "04", QStringLiteral("암검진"));
        code("EPG", "G1", QStringLiteral("일반"), {}, {}, "1");
        code("GC1", "C01", QStringLiteral("정상"));
        code("GC1", "C02", QStringLiteral("위염"));
        code("GC1", "C99", QStringLiteral("기타"));
        code("GC3", "C07", QStringLiteral("위암"));
        code("GCJ", "1", QStringLiteral("정상"));
        code("CAN", "GCJ", QStringLiteral("위암"));
        code("CDT", "D1", QStringLiteral("김의사"), {}, {}, "1");
        // One advice pattern of JUGTYP "1". Picking judgement "1" on the stomach tab must list it,
        // and a double click on it must bring over its code J1 and its text.
        put("IMCJUGPT", {{"GRPCOD", "GCJ"}, {"JUGCOD", "J1"}, {"JUGNME", QStringLiteral("이상없음")}, {"JUGTYP", "1"},
                         {"USETYP", "Y"}, {"JUGTXT", QStringLiteral("정기검진 권고")}});
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "G1"}, {"PKGNM2", QStringLiteral("위암")},
                         {"ORDTYP", "1"}, {"ENDDAT", "99999999"}});
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "G5"}, {"PKGNM2", QStringLiteral("자궁경부암")},
                         {"ORDTYP", "5"}, {"ENDDAT", "99999999"}});
        // Only P1 gets the package with ORDTYP "5"; the one with "1" goes to both visits in the
        // loop below. The organ tabs follow these packages, so P1 shows the stomach and cervix
        // tabs, but no breast tab until organs adds "2".
        put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "04"},
                         {"EXMSEQ", "1"}, {"PKGCOD", "G5"}, {"ORDDAT", today()}, {"EXAMYY", "2025"}});
        code("UC1", "C01", QStringLiteral("음성"));
        code("UC1", "C02", QStringLiteral("상피세포 이상"));
        code("UC1", "C99", QStringLiteral("기타"));
        code("UC2", "C01", QStringLiteral("비정형 편평상피세포"));
        code("UC2", "C02", QStringLiteral("저등급"));
        code("UCJ", "1", QStringLiteral("정상"), {}, {}, "1");
        for (const char* g : {"MA1", "CC1", "HC1"}) {
            code(g, "C01", QStringLiteral("정상"));
            code(g, "C02", QStringLiteral("종괴"));
            code(g, "C99", QStringLiteral("기타"));
        }
        code("HC1", "C05", QStringLiteral("양성질환"));
        code("HC1", "C06", QStringLiteral("간암의심"));
        code("MAJ", "C99", QStringLiteral("기타"));
        code("CC3", "C06", QStringLiteral("암"));
        code("CCJ", "1", QStringLiteral("정상"), {}, {}, "1");
        code("HCJ", "C19", QStringLiteral("간질환"), {}, {}, "1");
        for (const char* p : {"P1", "P2"}) {
            cancerVisit(p, "N");
            put("IMRESVPT", {{"PATNUM", p}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "04"},
                             {"EXMSEQ", "1"}, {"PKGCOD", "G1"}, {"ORDDAT", today()}, {"EXAMYY", "2025"}});
        }
        // P2 becomes the judged visit before the window opens, so the list already holds that
        // status when a test chooses it.
        exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'D' WHERE PATNUM = 'P2'", {});
        // These four items have no result, which makes P1 an incomplete visit: it is warned about
        // on the result check and passed over by the bulk request. HA007 starts with a value so
        // that a test can show it survives a save.
        for (const char* c : {"HA001", "HA002", "HA003", "HA006"})
            entered("P1", c, "", "D");
        entered("P1", "HA007", QStringLiteral("기존"), "W");
        // Opening comes last because it fills the list from the rows stored above.
        w_.reset(open("RLT014F1"));
        list_ = drive::get<StringGrid>(w_.get(), "AdvStringGrid1");
        tabs_ = drive::get<QTabWidget>(w_.get(), "PageControl1");
    }
    void TearDown() override
    {
        // The window goes first, so that no widget is left alive when the base fixture tears down.
        // After a SetUp that stopped early the pointer is null and the reset does nothing.
        w_.reset();
        TRLT014F1Screen::TearDown();
    }
    // The visit's packages of the other organs ("2" breast, "3" colorectal, "4" liver).
    void organs(const QString& patnum, const QStringList& kinds)
    {
        // Kind "2" becomes package "G2" with ORDTYP "2", and so on. The master row is shared
        // between patients and written once, while the visit's own row is added on each call. A
        // visit already chosen does not notice the new package.
        for (const QString& k : kinds) {
            const QString pkg = "G" + k;
            if (value("SELECT COUNT(*) FROM IMPAKGMT WHERE PKGCOD = '" + pkg + "'") == "0")
                put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"PKGNM2", pkg}, {"ORDTYP", k},
                                 {"ENDDAT", "99999999"}});
            put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "04"},
                             {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"ORDDAT", today()}, {"EXAMYY", "2025"}});
        }
    }
    // A user's press and release on a widget.
    static void press(QWidget* w)
    {
        // The events go straight to the widget, so labels and drawn markers, which have no click()
        // of their own, can be pressed. sendEvent returns after the handlers have run, and the
        // result can be checked on the next line. The release carries no held button, as Qt
        // reports it for a real one.
        const QPoint at = w->rect().center();
        QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &up);
    }
    // Selects by code without emitting activated, unlike pick. That is enough for a doctor, whose
    // choice is simply read when the tab is saved.
    void doctor(const char* combo) { get<QComboBox>(combo)->setCurrentIndex(get<QComboBox>(combo)->findData("D1")); }
    void choose(const QString& patnum) { drive::clickCell(list_, drive::rowWith(list_, TRLT014F1::VlPatnum, patnum), 3); }
    template <class W>
    W* get(const char* name) const
    {
        return drive::get<W>(w_.get(), QLatin1String(name));
    }
    static void key(QWidget* w, int k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    // Types a result on the row of the item and presses Enter.
    void enter(const QString& code, const QString& value)
    {
        // One edit box serves all rows of the grid, so the item's row has to be current before the
        // value is typed and Enter is sent. The row is looked up by code, so the order of the
        // items does not matter.
        auto* g = get<StringGrid>("AdvStringGrid2");
        g->setCurrentCell(g->findRow(TRLT014F1::RsExmcod, code, 0), TRLT014F1::RsResult);
        auto* e = get<QLineEdit>("ed_result");
        e->setText(value);
        key(e, Qt::Key_Return);
    }
    QString result(const QString& code) const
    {
        auto* g = get<StringGrid>("AdvStringGrid2");
        return g->cells(TRLT014F1::RsResult, g->findRow(TRLT014F1::RsExmcod, code, 0));
    }
    static void pick(QComboBox* c, const QString& code)
    {
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex. It is
        // emitted by hand here so that the tab's rules run, even when the code picked is already
        // the current one.
        const int i = c->findData(code);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Owns the window. list_ and tabs_ point to children of it and are valid only until it is
    // reset.
    std::unique_ptr<QWidget> w_;
    StringGrid* list_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    // The questions the screen asks, in order. It is declared before questions_, which is given
    // its address: members are constructed in this order and destroyed in reverse, so the list
    // outlives the sink.
    QStringList asked_;
    drive::QuestionSink questions_{&asked_};
};

TEST_P(TRLT014F1Entry, QuestionnaireRoundTripsItsCodingAndQuickEntry)
{
    if (!ready())
        GTEST_SKIP();
    choose("P1");
    EXPECT_EQ(tabs_->currentIndex(), TRLT014F1::PgQuestionnaire);
    EXPECT_TRUE(tabs_->isTabVisible(TRLT014F1::PgStomach));
    EXPECT_FALSE(tabs_->isTabVisible(TRLT014F1::PgBreast));
    tabs_->setCurrentIndex(TRLT014F1::PgQuestionnaire);
    EXPECT_TRUE(get<QPushButton>("bbt_update")->isEnabled());

    get<qview::QuestionGroup>("rg_qu6011")->setItemIndex(0);
    get<QLineEdit>("ed_qu6011")->setText(QStringLiteral("두통"));
    get<qview::QuestionGroup>("rg_qu6031")->setItemIndex(2);
    get<QCheckBox>("cbx_qu60311")->setChecked(true);
    get<QCheckBox>("cbx_qu60315")->setChecked(true);
    get<qview::QuestionGroup>("rg_qu6021")->setItemIndex(1);
    get<QLineEdit>("ed_qu6021")->setText("7");
    get<qview::QuestionGroup>("rg_qu6021")->setItemIndex(0);  // the weight text goes with its answer
    // The number typed is the item index itself: "2" selects index 2. The row then stores index +
    // 1, so the same answer appears as the leading 3 of QUE041.
    auto* quick = get<QLineEdit>("ed_an6041");
    quick->setText("2");
    key(quick, Qt::Key_Return);
    EXPECT_EQ(get<qview::QuestionGroup>("rg_qu60411")->itemIndex(), 2);
    get<QLineEdit>("ed_an6051")->setText("x");
    key(get<QLineEdit>("ed_an6051"), Qt::Key_Return);
    EXPECT_TRUE(messages_.contains(QStringLiteral("숫자를 입력하세요.")));

    drive::click(w_.get(), "bbt_update");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("암검진 문진 자료가 저장 되었습니다."));
    // Answers are stored as index + 1 and boxes as Y or N. Index 2 with the first and fifth box
    // ticked gives "3YNNNY" in QUE031. QUE022 is empty because the "7" typed for the weight was
    // dropped with its answer, and COALESCE keeps a null there from turning the whole joined
    // string into null.
    EXPECT_EQ(column("QVSOCSD", "SELECT QUE011 || '/' || QUE012 || '/' || QUE021 || '/' || COALESCE(QUE022, '') || '/' || "
                                "QUE031 || '/' || QUE041 || '/' || QUE051 || '/' || QUE101 FROM IMPOL04T WHERE PATNUM = 'P1'"),
              QStringList{QStringLiteral("1/두통/1//3YNNNY/31/22222/NNNNN")});

    // Shown again from the row, then an empty box replaced from the stored one.
    choose("P1");
    EXPECT_EQ(get<qview::QuestionGroup>("rg_qu6011")->itemIndex(), 0);
    EXPECT_EQ(get<QLineEdit>("ed_qu6011")->text(), QStringLiteral("두통"));
    EXPECT_TRUE(get<QCheckBox>("cbx_qu60315")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("cbx_qu60312")->isChecked());
    EXPECT_EQ(get<qview::QuestionGroup>("rg_qu60411")->itemIndex(), 2);

    // "삭제" comes with a tab chosen by the user.
    tabs_->setCurrentIndex(TRLT014F1::PgResults1);
    tabs_->setCurrentIndex(TRLT014F1::PgQuestionnaire);
    drive::click(w_.get(), "bbt_delete");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("암검진 문진 자료가 삭제 되었습니다."));
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMPOL04T"), "0");
}

TEST_P(TRLT014F1Entry, EnterChecksDerivesAndSaveWritesTheResults)
{
    if (!ready())
        GTEST_SKIP();
    choose("P1");
    tabs_->setCurrentIndex(TRLT014F1::PgResults1);
    // 10 lies under the lower limit of 20, so the value is refused and nothing is derived from it.
    // HA003 must stay empty until both the height and a valid weight have been entered.
    enter("HA002", "10");
    EXPECT_TRUE(messages_.contains(QStringLiteral("체중 값을 확인하세요.(20이상 150이하)")));
    EXPECT_EQ(result("HA003"), "");
    enter("HA001", "170");
    enter("HA002", "65");
    // 65 divided by 1.70 squared is 65 / 2.89, about 22.49, shown as 22.5. That value in turn
    // gives the text of HA006.
    EXPECT_EQ(result("HA003"), "22.5");
    EXPECT_EQ(result("HA006"), QStringLiteral("정상체중"));
    EXPECT_EQ(result("HA007"), QStringLiteral("기존"));  // nothing derives it here
    drive::click(w_.get(), "bbt_update");
    // Only the height and the weight were typed. The derived value must reach its own row too,
    // while an item that nothing derives keeps what it had.
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE PATNUM = 'P1' AND EXMCOD = 'HA003'"), "22.5");
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE PATNUM = 'P1' AND EXMCOD = 'HA007'"), QStringLiteral("기존"));
    EXPECT_EQ(result("HA001"), "170");  // reloaded from the rows
}

TEST_P(TRLT014F1Entry, StomachTabSavesReloadsAndDeletesItsRowAndFindings)
{
    if (!ready())
        GTEST_SKIP();
    choose("P1");
    tabs_->setCurrentIndex(TRLT014F1::PgStomach);
    EXPECT_TRUE(get<QFrame>("pn_rltviw")->isVisible());
    {
        // The laboratory panel stands under the visit list, never over it.
        const QFrame* lab = get<QFrame>("pn_rltviw");
        // A widget's position is relative to its own parent, so both rectangles are mapped to the
        // window before they are compared.
        const QRect labAt(lab->mapTo(w_.get(), QPoint()), lab->size());
        const QRect listAt(list_->mapTo(w_.get(), QPoint()), list_->size());
        EXPECT_FALSE(labAt.intersects(listAt));
        EXPECT_GE(labAt.top(), listAt.bottom());
    }
    EXPECT_TRUE(get<QPushButton>("bbt_delete")->isEnabled());

    // A finding with two sites, picked again, then removed.
    pick(get<QComboBox>("cbx_gcjug1"), "C02");
    get<QCheckBox>("cbx_gc0201")->setChecked(true);
    get<QCheckBox>("cbx_gc0206")->setChecked(true);
    drive::click(w_.get(), "bbt_save81");
    // Each ticked site becomes a row of its own under the same reading: boxes 0201 and 0206 give
    // the site codes C01 and C06. The grid shows them as one finding under its header.
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDTYP || JUGCOD || LESCOD FROM IMCANGNT ORDER BY LESCOD"),
              (QStringList{"1C02C01", "1C02C06"}));
    auto* findings = get<StringGrid>("AdvStringGrid4");
    ASSERT_EQ(findings->rowCount(), 2);
    EXPECT_EQ(findings->cells(2, 0), QStringLiteral("판독소견(1)"));
    EXPECT_EQ(findings->cells(3, 1), QStringLiteral("위저부"));
    get<QCheckBox>("cbx_gc0201")->setChecked(false);
    // Making the current row current again is no change of row, so the selection goes to the
    // header first. The box unticked just before must come back from the stored finding.
    findings->setCurrentCell(0, 0);
    findings->setCurrentCell(1, 0);
    EXPECT_TRUE(get<QCheckBox>("cbx_gc0201")->isChecked());
    EXPECT_TRUE(get<QPushButton>("bbt_dele81")->isEnabled());
    drive::click(w_.get(), "bbt_dele81");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMCANGNT"), "0");

    // Rules of the tab.
    pick(get<QComboBox>("cbx_gcjug1"), "C99");
    EXPECT_TRUE(get<QCheckBox>("cbx_gc0101")->isEnabled());
    get<QCheckBox>("cbx_gc0108")->setChecked(true);
    get<QLineEdit>("ed_gc0108")->setText(QStringLiteral("궤양"));
    get<qview::QuestionGroup>("rg_gctyp2")->setItemIndex(0);
    EXPECT_TRUE(get<QComboBox>("cbx_gcjug3")->isEnabled());
    // Picking the judgement fills the advice grid with the patterns of that type: the header and
    // the one pattern stored in SetUp.
    pick(get<QComboBox>("cbx_gcjug5"), "1");
    auto* advice = get<StringGrid>("AdvStringGrid8");
    ASSERT_EQ(advice->rowCount(), 2);
    EXPECT_EQ(advice->cells(3, 0), QStringLiteral("권고사항(1)"));
    drive::clickCell(advice, 1, 2, true);
    EXPECT_EQ(get<QLabel>("pn_gcjugc")->text(), "J1");
    EXPECT_EQ(get<QPlainTextEdit>("mm_gctext")->toPlainText(), QStringLiteral("정기검진 권고"));
    get<QComboBox>("cbx_docto1")->setCurrentIndex(get<QComboBox>("cbx_docto1")->findData("D1"));

    drive::click(w_.get(), "bbt_update");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("위암 결과 자료가 저장 되었습니다."));
    // CANE11 holds one flag for each of the eight boxes, so a tick in 0108 alone gives "NNNNNNNY",
    // with its text in CANE12. CANTP2 is the chosen index 0 stored as 1. REQTYP is set by the save
    // itself; no widget of this test names it.
    EXPECT_EQ(column("QVSOCSD", "SELECT CANE11 || '/' || CANE12 || '/' || CANTP2 || '/' || JUGTYP || '/' || JUGCOD || "
                                "'/' || JUGDOT || '/' || REQTYP || '/' || JUGTXT FROM IMCANGMT WHERE PATNUM = 'P1'"),
              QStringList{QStringLiteral("NNNNNNNY/궤양/1/1/J1/D1/Y/정기검진 권고")});
    // The reading chosen in the combo is stored with the row: "C99" without sites.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD || LESCOD FROM IMCANGNT"), QStringList{"C99ETC"});

    // Shown again on reopening the visit.
    choose("P1");
    tabs_->setCurrentIndex(TRLT014F1::PgStomach);
    EXPECT_EQ(get<QComboBox>("cbx_gcjug5")->currentData().toString(), "1");
    EXPECT_TRUE(get<QCheckBox>("cbx_gc0108")->isChecked());
    EXPECT_EQ(get<QLineEdit>("ed_gc0108")->text(), QStringLiteral("궤양"));
    EXPECT_EQ(get<qview::QuestionGroup>("rg_gctyp2")->itemIndex(), 0);
    EXPECT_EQ(get<QPlainTextEdit>("mm_gctext")->toPlainText(), QStringLiteral("정기검진 권고"));
    EXPECT_EQ(get<StringGrid>("AdvStringGrid4")->cells(2, 1), QStringLiteral("기타(궤양)"));
    // The row exists by now, so the status text speaks of a change instead of a first save. The
    // difference shows that the second save found its row.
    drive::click(w_.get(), "bbt_update");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("위암 결과 자료가 수정 되었습니다."));

    // "삭제" takes the stomach's rows only.
    put("IMPOL04T", {{"PATNUM", "P1"}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"ORDDAT", today()}, {"QUE011", "2"}});
    drive::click(w_.get(), "bbt_delete");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("위암 결과 자료가 삭제 되었습니다."));
    // The counts are strings, so "+" joins them: "00" means that both tables are empty.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMCANGMT") + value("SELECT COUNT(*) FROM IMCANGNT"), "00");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMPOL04T"), "1");
}

TEST_P(TRLT014F1Entry, CervixTabFollowsItsTypeRuleAndKeepsNoReadingWithoutItsDate)
{
    if (!ready())
        GTEST_SKIP();
    choose("P1");
    EXPECT_TRUE(tabs_->isTabVisible(TRLT014F1::PgCervix));
    tabs_->setCurrentIndex(TRLT014F1::PgCervix);
    auto* type = get<QComboBox>("cbx_ucjug1");
    EXPECT_EQ(type->currentData().toString(), "C01");  // the first code, not the placeholder
    EXPECT_FALSE(get<QComboBox>("cbx_ucjug2")->isEnabled());
    // The fields open in a chain: type C02 opens the second combo, whose C01 opens the group.
    // Switching that combo to C02 closes the group again but keeps its choice, and the closed
    // choice is still stored.
    pick(type, "C02");
    ASSERT_TRUE(get<QComboBox>("cbx_ucjug2")->isEnabled());
    EXPECT_FALSE(get<qview::QuestionGroup>("rg_ucjug2")->isEnabled());
    pick(get<QComboBox>("cbx_ucjug2"), "C01");
    EXPECT_TRUE(get<qview::QuestionGroup>("rg_ucjug2")->isEnabled());
    get<qview::QuestionGroup>("rg_ucjug2")->setItemIndex(1);
    pick(get<QComboBox>("cbx_ucjug2"), "C02");  // closed, its choice kept
    EXPECT_FALSE(get<qview::QuestionGroup>("rg_ucjug2")->isEnabled());
    EXPECT_EQ(get<qview::QuestionGroup>("rg_ucjug2")->itemIndex(), 1);
    get<QLineEdit>("ed_ucdat1")->setText(today());
    get<QComboBox>("cbx_docto5")->setCurrentIndex(get<QComboBox>("cbx_docto5")->findData("D1"));

    drive::click(w_.get(), "bbt_update");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("자궁경부암 결과 자료가 저장 되었습니다."));
    // The columns that may be null are wrapped in COALESCE, since one null would make the whole
    // joined string null. UCTXT2 is the group's index 1 stored as 2.
    const QString sql = "SELECT COALESCE(UCDAT1, '') || '/' || UCTYP1 || '/' || COALESCE(UCJUG1, '') || '/' || "
                        "COALESCE(UCJUG2, '') || '/' || UCTXT2 || '/' || JUGDOT FROM IMCANUMT WHERE PATNUM = 'P1'";
    EXPECT_EQ(value(sql), today() + "/1/C02/C02/2/D1");
    // Shown again from the row; without the date nothing of the reading is kept.
    EXPECT_EQ(get<QComboBox>("cbx_ucjug1")->currentData().toString(), "C02");
    EXPECT_EQ(get<qview::QuestionGroup>("rg_ucjug2")->itemIndex(), 1);
    get<QLineEdit>("ed_ucdat1")->clear();
    drive::click(w_.get(), "bbt_update");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("자궁경부암 결과 자료가 수정 되었습니다."));
    // Without the date the coded answers fall back to 0 and the two readings to nothing. Only the
    // doctor stays, although the widgets still held their choices when the button was clicked.
    EXPECT_EQ(value(sql), "/0///0/D1");
}

TEST_P(TRLT014F1Entry, BreastTabMarksRegionsOnTheDiagramAndStoresEachSidesReading)
{
    if (!ready())
        GTEST_SKIP();
    organs("P1", {"2"});
    choose("P2");  // away and back: the packages are read on choosing
    choose("P1");
    ASSERT_TRUE(tabs_->isTabVisible(TRLT014F1::PgBreast));
    tabs_->setCurrentIndex(TRLT014F1::PgBreast);

    // A marker flips its box and is filled while the box is ticked; a box ticked fills its marker.
    auto* marker = get<QWidget>("sh_mamr03");
    // Takes one pixel, ten in from the top left corner of the drawn marker, as the sign of its
    // fill. It looks at what is really painted, not at a property.
    auto red = [](QWidget* m) { return m->grab().toImage().pixelColor(10, 10) == QColor(Qt::red); };
    press(marker);
    EXPECT_TRUE(get<QCheckBox>("cbx_ma0103")->isChecked());
    EXPECT_TRUE(red(marker));
    press(marker);
    EXPECT_FALSE(get<QCheckBox>("cbx_ma0103")->isChecked());
    EXPECT_FALSE(red(marker));
    get<QCheckBox>("cbx_ma0202")->setChecked(true);
    // The diagram works in both directions. Boxes numbered 01xx belong to the right breast and
    // 02xx to the left, each with markers of its own.
    EXPECT_TRUE(red(get<QWidget>("sh_maml02")));
    // "오른쪽" clears the right side only.
    get<QCheckBox>("cbx_ma0101")->setChecked(true);
    get<QCheckBox>("cbx_ma0107")->setChecked(true);
    get<QLineEdit>("ed_ma0107")->setText(QStringLiteral("유륜"));
    press(get<QLabel>("Panel70"));
    EXPECT_FALSE(get<QCheckBox>("cbx_ma0101")->isChecked());
    EXPECT_EQ(get<QLineEdit>("ed_ma0107")->text(), "");
    EXPECT_FALSE(get<QLineEdit>("ed_ma0107")->isEnabled());
    EXPECT_TRUE(get<QCheckBox>("cbx_ma0202")->isChecked());

    // A typed left region left empty stops the add before either side is written.
    pick(get<QComboBox>("cbx_majug1"), "C02");
    get<QCheckBox>("cbx_ma0101")->setChecked(true);
    // Box 07 stands for a region typed by hand, and its text is still empty. The right side is
    // complete, so an add that wrote one side at a time would already have stored a right row
    // before it met the error.
    get<QCheckBox>("cbx_ma0207")->setChecked(true);
    drive::click(w_.get(), "bbt_save91");
    EXPECT_TRUE(messages_.contains(QStringLiteral("직접기입 - 왼쪽 병변위치가 없습니다.")));
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMCANMNT"), "0");
    // ... and so does it "수정": neither the reading nor the row is written.
    messages_.clear();
    // Cleared so that value(0) is the message of this save and not the one left from the refused
    // add. The doctor is chosen beforehand, which leaves the empty region as the first complaint.
    doctor("cbx_docto2");
    drive::click(w_.get(), "bbt_update");
    EXPECT_EQ(messages_.value(0), QStringLiteral("직접기입 - 왼쪽 병변위치가 없습니다."));
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMCANMNT") + value("SELECT COUNT(*) FROM IMCANMAT"), "00");
    get<QLineEdit>("ed_ma0207")->setText(QStringLiteral("겨드랑이"));
    drive::click(w_.get(), "bbt_save91");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("종괴 자료가 추가 되었습니다."));
    // ORDTYP "1" is the right breast and "2" the left. The left C02 comes from the box ticked
    // further up, which clearing the right side did not touch. A typed region is stored as C99
    // with its text as the name.
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDTYP || LESCOD || '/' || LESNME FROM IMCANMNT ORDER BY ORDTYP, LESCOD"),
              (QStringList{QStringLiteral("1C01/①상외측"), QStringLiteral("2C02/②상내측"), QStringLiteral("2C99/겨드랑이")}));
    auto* right = get<StringGrid>("AdvStringGrid9");
    auto* left = get<StringGrid>("AdvStringGrid10");
    EXPECT_EQ(right->cells(0, 0), QStringLiteral("판독소견(1)"));
    EXPECT_EQ(left->cells(0, 0), QStringLiteral("관찰소견(1)"));
    EXPECT_EQ(left->cells(2, 1), QStringLiteral("겨드랑이"));

    // Picking the left row shows its regions and typed text; the right side is left alone.
    get<QCheckBox>("cbx_ma0104")->setChecked(true);
    get<QCheckBox>("cbx_ma0202")->setChecked(false);
    left->setCurrentCell(0, 0);
    left->setCurrentCell(1, 0);
    EXPECT_TRUE(get<QCheckBox>("cbx_ma0202")->isChecked());
    EXPECT_EQ(get<QLineEdit>("ed_ma0207")->text(), QStringLiteral("겨드랑이"));
    EXPECT_TRUE(get<QCheckBox>("cbx_ma0104")->isChecked());
    EXPECT_TRUE(get<QPushButton>("bbt_dele91")->isEnabled());

    // "수정": the class's free text with "C99", the row shown again on reopening.
    get<qview::QuestionGroup>("rg_mamtyp")->setItemIndex(2);
    pick(get<QComboBox>("cbx_majug2"), "C99");
    get<QLineEdit>("ed_majug2")->setText(QStringLiteral("추적"));
    doctor("cbx_docto2");
    drive::click(w_.get(), "bbt_update");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("유방암 결과 자료가 저장 되었습니다."));
    // Index 2 is stored as 3, followed by the class C99, its free text and the doctor.
    EXPECT_EQ(value("SELECT MAMTYP || JUGTYP || JUGETC || JUGDOT FROM IMCANMAT WHERE PATNUM = 'P1'"),
              QStringLiteral("3C99추적D1"));
    choose("P1");
    tabs_->setCurrentIndex(TRLT014F1::PgBreast);
    EXPECT_EQ(get<qview::QuestionGroup>("rg_mamtyp")->itemIndex(), 2);
    EXPECT_EQ(get<QLineEdit>("ed_majug2")->text(), QStringLiteral("추적"));
    EXPECT_EQ(get<StringGrid>("AdvStringGrid10")->cells(0, 1), QStringLiteral("종괴"));
    // The first reading of each side is shown picked.
    EXPECT_EQ(get<QComboBox>("cbx_majug1")->currentData().toString(), "C02");
    EXPECT_TRUE(get<QCheckBox>("cbx_ma0101")->isChecked());
    EXPECT_TRUE(get<QCheckBox>("cbx_ma0207")->isChecked());

    // "제외" takes the reading off both sides.
    pick(get<QComboBox>("cbx_majug1"), "C02");
    // Only a row of the right grid is selected, yet the reading is taken off both breasts.
    get<StringGrid>("AdvStringGrid9")->setCurrentCell(1, 0);
    drive::click(w_.get(), "bbt_dele91");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMCANMNT"), "0");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("종괴 자료가 제외 되었습니다."));

    // A normal reading stores one "NOR" row on each breast, whatever is ticked.
    pick(get<QComboBox>("cbx_majug1"), "C01");
    get<QCheckBox>("cbx_ma0102")->setChecked(true);
    drive::click(w_.get(), "bbt_save91");
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDTYP || JUGCOD || LESCOD FROM IMCANMNT ORDER BY ORDTYP"),
              (QStringList{"1C01NOR", "2C01NOR"}));
}

TEST_P(TRLT014F1Entry, ColorectalTabFollowsItsRulesAndSavesItsRowFindingsAndItemResult)
{
    if (!ready())
        GTEST_SKIP();
    organs("P1", {"3"});
    // Leaving P1 first makes the next choose a real change of visit. The item is stored before
    // that, so it is loaded together with the new package.
    choose("P2");  // away and back: the packages are read on choosing
    entered("P1", "LD15B0651", "", "D");
    choose("P1");
    ASSERT_TRUE(tabs_->isTabVisible(TRLT014F1::PgColorectal));
    tabs_->setCurrentIndex(TRLT014F1::PgColorectal);
    auto* type = get<qview::QuestionGroup>("rg_cotyp1");
    // A visit without a stored row opens on the quantitative type with 40 as its cut-off.
    // Switching to the other type empties both, so the cut-off is typed again before the save.
    EXPECT_EQ(type->itemIndex(), 1);
    EXPECT_EQ(get<QLineEdit>("ed_co0102")->text(), "40");
    type->setItemIndex(0);  // qualitative: no value, no cut-off
    EXPECT_EQ(get<QLineEdit>("ed_co0102")->text(), "");
    EXPECT_FALSE(get<QLineEdit>("ed_co0101")->isEnabled());
    type->setItemIndex(1);
    EXPECT_TRUE(get<QLineEdit>("ed_co0101")->isEnabled());
    get<QLineEdit>("ed_co0102")->setText("40");

    pick(get<QComboBox>("cbx_cojug1"), "C02");
    EXPECT_TRUE(get<QLineEdit>("ed_cojug1")->isEnabled());
    // The number belongs to the reading C02 alone. Changing to C99 must empty it, and opens the
    // observation boxes in its place.
    get<QLineEdit>("ed_cojug1")->setText("5");
    pick(get<QComboBox>("cbx_cojug1"), "C99");
    EXPECT_EQ(get<QLineEdit>("ed_cojug1")->text(), "");
    EXPECT_TRUE(get<QCheckBox>("cbx_co0201")->isEnabled());
    get<QCheckBox>("cbx_co0202")->setChecked(true);
    get<QCheckBox>("cbx_co0210")->setChecked(true);
    get<QLineEdit>("ed_co0210")->setText(QStringLiteral("협착"));
    // Opening the group must not choose anything in it, hence the index of -1.
    pick(get<QComboBox>("cbx_cojug2"), "C02");
    EXPECT_TRUE(get<qview::QuestionGroup>("rg_cojug2")->isEnabled());
    EXPECT_EQ(get<qview::QuestionGroup>("rg_cojug2")->itemIndex(), -1);
    get<qview::QuestionGroup>("rg_cotyp4")->setItemIndex(0);
    EXPECT_TRUE(get<QComboBox>("cbx_cojug3")->isEnabled());
    pick(get<QComboBox>("cbx_cojug3"), "C06");
    EXPECT_TRUE(get<QCheckBox>("cbx_co0611")->isEnabled());
    EXPECT_FALSE(get<QCheckBox>("cbx_co0701")->isEnabled());

    // An observation with the rectum and anus.
    get<QCheckBox>("cbx_co0509")->setChecked(true);
    // Boxes 0509 and 0510 become site codes C09 and C10, each with a row of its own. ORDTYP "2"
    // tells these observations from the readings made in the first combo.
    get<QCheckBox>("cbx_co0510")->setChecked(true);
    drive::click(w_.get(), "bbt_sav102");
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDTYP || JUGCOD || LESCOD FROM IMCANCNT ORDER BY LESCOD"),
              (QStringList{"2C02C09", "2C02C10"}));

    get<QLineEdit>("ed_codat1")->setText(today());
    get<QLineEdit>("ed_co0101")->setText("55");
    doctor("cbx_docto3");
    drive::click(w_.get(), "bbt_update");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("대장암 결과 자료가 저장 되었습니다."));
    // Traced from the widgets: type index 1 is stored as 2, the value and cut-off as typed, boxes
    // 2 and 10 of ten as "NYNNNNNNNY" with the typed text after them, biopsy index 0 as 1, then
    // the histology code and the doctor.
    EXPECT_EQ(value("SELECT COLTYP || '/' || COLRL1 || '/' || COLRL2 || '/' || COLE21 || '/' || COLE22 || '/' || "
                    "COLTP3 || '/' || COLTP4 || '/' || JUGDOT FROM IMCANCCT WHERE PATNUM = 'P1'"),
              QStringLiteral("2/55/40/NYNNNNNNNY/협착/1/C06/D1"));
    // The value typed on the tab is also carried into the visit's laboratory item, which was
    // stored empty at the start.
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'LD15B0651'"), "55");
    // The reading "C99" named in its combo was stored with the row, its details in the name.
    EXPECT_EQ(get<StringGrid>("AdvStringGrid12")->cells(2, 1), QStringLiteral("기타(비특이성 장염, 협착)"));
    EXPECT_EQ(get<QLineEdit>("ed_co0101")->text(), "55");
    EXPECT_TRUE(get<QCheckBox>("cbx_co0210")->isChecked());
    EXPECT_EQ(get<qview::QuestionGroup>("rg_cotyp4")->itemIndex(), 0);
    EXPECT_EQ(get<QComboBox>("cbx_cojug3")->currentData().toString(), "C06");
}

TEST_P(TRLT014F1Entry, LiverTabShowsDetailsOfAPickedFindingAndResetsThemOnRemoval)
{
    if (!ready())
        GTEST_SKIP();
    organs("P1", {"4"});
    choose("P2");  // away and back: the packages are read on choosing
    entered("P1", "L0GB2580", "", "D");
    // Brings the bounds 0.1 and 1.0, which the tab must show as the reference "0.1~1.0". The item
    // above it has no result yet and is the one that receives the value typed into ed_hcsgpt.
    entered("P1", "C4801", "", "D", "0.1", "1.0");
    choose("P1");
    ASSERT_TRUE(tabs_->isTabVisible(TRLT014F1::PgLiver));
    tabs_->setCurrentIndex(TRLT014F1::PgLiver);

    // Hepatitis B: "일반" closes both edits, "정밀" brings the item's reference.
    auto* kindB = get<qview::QuestionGroup>("rg_hctp11");
    kindB->setItemIndex(0);
    EXPECT_FALSE(get<QLineEdit>("ed_hc0102")->isEnabled());
    kindB->setItemIndex(1);
    EXPECT_EQ(get<QLineEdit>("ed_hc0102")->text(), "0.1~1.0");
    // Choosing this answer opens the group that follows it and drops what belongs to the other
    // answer: the edit is emptied and the third group loses its choice.
    get<qview::QuestionGroup>("rg_hctp51")->setItemIndex(0);
    EXPECT_TRUE(get<qview::QuestionGroup>("rg_hctp52")->isEnabled());
    EXPECT_EQ(get<QLineEdit>("ed_hc0502")->text(), "");
    EXPECT_EQ(get<qview::QuestionGroup>("rg_hctp53")->itemIndex(), -1);

    // A suspected cancer of type "대종괴형" in segment Ⅰ, and another finding typed.
    pick(get<QComboBox>("cbx_hcjug1"), "C06");
    ASSERT_TRUE(get<qview::QuestionGroup>("rg_hctp41")->isEnabled());
    get<qview::QuestionGroup>("rg_hctp41")->setItemIndex(2);
    get<QCheckBox>("cbx_hc0401")->setChecked(true);
    // The suspected cancer is added by its own button, while the C99 picked next is stored by the
    // save of the whole tab. That is why the grid ends up with two findings and its header.
    drive::click(w_.get(), "bbt_sav111");
    pick(get<QComboBox>("cbx_hcjug1"), "C99");
    EXPECT_FALSE(get<QCheckBox>("cbx_hc0401")->isEnabled());
    EXPECT_TRUE(get<QCheckBox>("cbx_hc0401")->isChecked());  // closed, the tick kept
    get<QCheckBox>("cbx_hc0505")->setChecked(true);
    get<QLineEdit>("ed_hc0505")->setText(QStringLiteral("결절"));
    get<QLineEdit>("ed_hcdat1")->setText(today());
    get<QLineEdit>("ed_hcsgpt")->setText("35");
    doctor("cbx_docto4");
    drive::click(w_.get(), "bbt_update");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("간암 결과 자료가 저장 되었습니다."));
    // The type index 2 is stored as 3 and segment 1 as the first of eight flags. Both come from
    // the finding added first and must survive although its fields are closed by now. HCCTP3 has
    // only its fifth box ticked, with the typed text beside it.
    EXPECT_EQ(value("SELECT HCCTP2 || '/' || HCCT21 || '/' || HCCTP3 || '/' || HCCTX3 || '/' || HBSTYP || '/' || "
                    "HBSRL2 FROM IMCANHMT WHERE PATNUM = 'P1'"),
              QStringLiteral("3/YNNNNNNN/NNNNY/결절/2/0.1~1.0"));
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'L0GB2580'"), "35");
    auto* g = get<StringGrid>("AdvStringGrid15");
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->cells(2, 0), QStringLiteral("판독소견(2)"));
    // The rows are looked up by the reading's code, carried in column 10, so the test does not
    // depend on the order of the two findings.
    const int suspected = g->findRow(10, "C06");
    const int other = g->findRow(10, "C99");
    ASSERT_GT(suspected, 0);
    ASSERT_GT(other, 0);
    EXPECT_EQ(g->cells(2, suspected), QStringLiteral("간암의심(대종괴형)"));

    // A picked "C99" keeps its typed text open beside its ticked box.
    g->setCurrentCell(other, 0);
    EXPECT_EQ(get<QLineEdit>("ed_hc0505")->text(), QStringLiteral("결절"));
    EXPECT_TRUE(get<QLineEdit>("ed_hc0505")->isEnabled());
    // The edit shows the date with dashes, so these and any blanks are stripped before it is
    // compared with the plain stored form.
    EXPECT_EQ(get<QLineEdit>("ed_hcdat2")->text().remove('-').trimmed(), today());
    g->setCurrentCell(suspected, 0);
    EXPECT_EQ(get<QComboBox>("cbx_hcjug1")->currentData().toString(), "C06");
    EXPECT_EQ(get<qview::QuestionGroup>("rg_hctp41")->itemIndex(), 2);
    EXPECT_TRUE(get<QCheckBox>("cbx_hc0401")->isChecked());
    EXPECT_TRUE(get<QCheckBox>("cbx_hc0401")->isEnabled());

    // Removing it resets its details in the row and on the tab.
    drive::click(w_.get(), "bbt_del111");
    // Only the details of the suspected cancer go back to their start: type 0, eight times N, and
    // 0 again. HCCTP3 belongs to the other finding and keeps its "NNNNY".
    EXPECT_EQ(value("SELECT HCCTP2 || '/' || HCCT21 || '/' || HCCT22 || '/' || HCCTP3 FROM IMCANHMT"),
              QStringLiteral("0/NNNNNNNN/0/NNNNY"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMCANHNT WHERE JUGCOD = 'C06'"), "0");
    EXPECT_EQ(get<qview::QuestionGroup>("rg_hctp41")->itemIndex(), -1);
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("간암의심(대종괴형) 자료가 제외 되었습니다."));

    // Another visit starts from the reset: nothing typed here is left over.
    choose("P2");
    EXPECT_EQ(get<QLineEdit>("ed_hc0102")->text(), "");
    EXPECT_EQ(get<QLineEdit>("ed_hcsgpt")->text(), "");
    // The reset puts back a default here and does not simply empty the tab: the field that was
    // emptied on P1 shows 12 again.
    EXPECT_EQ(get<QLineEdit>("ed_hc0502")->text(), "12");
}

TEST_P(TRLT014F1Entry, APickedLiverFindingTicksItsOwnSegmentsOnly)
{
    if (!ready())
        GTEST_SKIP();
    organs("P1", {"4"});
    // The findings are stored directly, without the widgets, so the key has to agree field by
    // field with the visit that the fixture stored for P1.
    const VisitDay v{"P1", today(), "1", "B", "04", "1", today()};
    // Two findings with different segments, Ⅰ for C02 and Ⅲ for C05. If picking one gathered the
    // segments of both, box 0401 would be ticked for C05 as well.
    canfind::AddFinding(canfind::Organ::Liver, v, "1", "C02", QStringLiteral("종괴"), today(),
                        {{"C01", QStringLiteral("Ⅰ"), true}}, today());
    canfind::AddFinding(canfind::Organ::Liver, v, "1", "C05", QStringLiteral("양성질환"), today(),
                        {{"C03", QStringLiteral("Ⅲ"), true}}, today());
    choose("P2");
    choose("P1");
    tabs_->setCurrentIndex(TRLT014F1::PgLiver);
    auto* g = get<StringGrid>("AdvStringGrid15");
    g->setCurrentCell(g->findRow(10, "C05"), 0);
    EXPECT_TRUE(get<QCheckBox>("cbx_hc0403")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("cbx_hc0401")->isChecked());
    // "추가" of the picked finding stores nothing under it that the other one holds.
    drive::click(w_.get(), "bbt_sav111");
    // A stray tick from the other finding would be stored here as a second row. The count also
    // shows that adding the same segment again does not duplicate it.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMCANHNT WHERE JUGCOD = 'C05'"), "1");
}

TEST_P(TRLT014F1Entry, APickedSuspectedCancerShowsOnlyATypeOfOneToFour)
{
    if (!ready())
        GTEST_SKIP();
    organs("P1", {"4"});
    const VisitDay v{"P1", today(), "1", "B", "04", "1", today()};
    canfind::AddFinding(canfind::Organ::Liver, v, "1", "C06", QStringLiteral("간암의심"), today(), {}, today());
    // The type is kept in this row and not with the finding, so the row must exist before the loop
    // can update it.
    put("IMCANHMT", {{"PATNUM", "P1"}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"ORDDAT", today()}});
    // The stored digit is one more than the index: "1" selects 0 and "4" selects 3. Anything
    // outside 1 to 4, a letter or an empty value must leave the group without a choice.
    struct Case {
        const char* HCCTP2;
        int item;
    } cases[] = {{"1", 0}, {"4", 3}, {"5", -1}, {"0", -1}, {"x", -1}, {"", -1}};
    for (const Case& c : cases) {
        exec("QVSOCSD", "UPDATE IMCANHMT SET HCCTP2 = :T", {{"T", db::Value::fromText(c.HCCTP2)}});
        // Each round goes to the other visit and back so that the changed row is read again. The
        // header is made current before the finding so that the selection really changes.
        choose("P2");
        choose("P1");
        tabs_->setCurrentIndex(TRLT014F1::PgLiver);
        auto* g = get<StringGrid>("AdvStringGrid15");
        g->setCurrentCell(0, 0);
        g->setCurrentCell(g->findRow(10, "C06"), 0);
        EXPECT_EQ(get<qview::QuestionGroup>("rg_hctp41")->itemIndex(), c.item) << c.HCCTP2;
    }
}

TEST_P(TRLT014F1Entry, CaptionClicksTakeBackTheirChoices)
{
    if (!ready())
        GTEST_SKIP();
    organs("P1", {"2", "3", "4"});
    choose("P2");
    choose("P1");
    struct Case {
        const char *caption, *group;
        // An index that differs from -1, so that the click has something to take back.
        int chosen;            // the choice made before the click
        const char* edit;      // an edit the click closes, or none
        // Compared only when an edit is named. The rows are not alike: taking back the choice
        // leaves ed_co0101 and ed_hc0101 open but closes the other three edits.
        bool editOpenAfter;
    } cases[] = {
        {"Panel48", "rg_mamtyp", 2, nullptr, false},
        {"Panel74", "rg_cotyp1", 0, "ed_co0101", true},  // no choice: the quantitative edits open
        {"Panel78", "rg_cotyp3", 0, nullptr, false},
        {"Panel83", "rg_cotyp4", 0, nullptr, false},
        {"Label96", "rg_cojug2", 1, nullptr, false},
        {"Panel105", "rg_hctp51", 1, "ed_hc0501", false},
        {"Panel107", "rg_hctp53", 1, "ed_hc0502", false},
        {"Panel95", "rg_hctp11", 1, "ed_hc0101", true},  // the B label leaves its edits
        {"Panel96", "rg_hctp21", 1, "ed_hc0201", false},
    };
    for (const Case& c : cases) {
        auto* g = get<qview::QuestionGroup>(c.group);
        // Some groups are closed until another answer opens them. Enabling each by hand lets every
        // case start from the same state, and the assertion after it proves that a choice was
        // there to be taken back.
        g->setEnabled(true);
        g->setItemIndex(c.chosen);
        ASSERT_EQ(g->itemIndex(), c.chosen) << c.caption;
        press(get<QLabel>(c.caption));
        EXPECT_EQ(g->itemIndex(), -1) << c.caption;
        if (c.edit) {
            EXPECT_EQ(get<QLineEdit>(c.edit)->isEnabled(), c.editOpenAfter) << c.caption;
        }
    }
    // The histology combos keep their state when the biopsy choice is taken back.
    get<qview::QuestionGroup>("rg_cotyp4")->setItemIndex(0);
    press(get<QLabel>("Panel83"));
    EXPECT_TRUE(get<QComboBox>("cbx_cojug3")->isEnabled());
}

TEST_P(TRLT014F1Entry, ListHeaderSortsAndADoubleClickSetsOrWithdrawsTheResultCheck)
{
    if (!ready())
        GTEST_SKIP();
    // The screen keeps its sort state in two labels, one for the column and one for the direction.
    // The first click on a heading sorts upwards and the second one turns it round; a column
    // without sorting leaves both as they are.
    auto* direction = get<QLabel>("pn_sortp2");
    drive::clickCell(list_, 0, TRLT014F1::VlPatnum);
    EXPECT_EQ(get<QLabel>("pn_sortyp")->text(), "PNO");
    EXPECT_EQ(direction->text(), "A");
    EXPECT_EQ(list_->cells(TRLT014F1::VlPatnum, 1), "P1");
    drive::clickCell(list_, 0, TRLT014F1::VlPatnum);
    EXPECT_EQ(direction->text(), "D");
    EXPECT_EQ(list_->cells(TRLT014F1::VlPatnum, 1), "P2");
    drive::clickCell(list_, 0, TRLT014F1::VlRequested);  // not a sort column
    EXPECT_EQ(direction->text(), "D");

    // Looked up only now, because the descending sort has moved P1 away from row 1.
    const int row = drive::rowWith(list_, TRLT014F1::VlPatnum, "P1");
    // The double click is a toggle on RSLTYP. It turns "N" into "Y" and removes the open mark, and
    // the next one puts both back. The same row number serves twice, so the list must not be
    // rearranged in between.
    drive::clickCell(list_, row, TRLT014F1::VlPatnme, true);
    EXPECT_EQ(value("SELECT RSLTYP FROM IMRESVMT WHERE PATNUM = 'P1'"), "Y");
    EXPECT_EQ(list_->cells(TRLT014F1::VlOpen, row), "");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(),
              QStringLiteral("수진P1님의 ") + QDate::currentDate().toString("yyyy-MM-dd") +
                  QStringLiteral(" 결과확인 자료가 처리 되었습니다."));
    drive::clickCell(list_, row, TRLT014F1::VlPatnme, true);
    EXPECT_EQ(value("SELECT RSLTYP FROM IMRESVMT WHERE PATNUM = 'P1'"), "N");
    EXPECT_EQ(list_->cells(TRLT014F1::VlOpen, row), QStringLiteral("◀"));
    // P1's results are missing: the question warns of them.
    EXPECT_EQ(asked_.value(0), QStringLiteral("아직 결과입력이 되지않은 검사가 있습니다.\r\n\r\n계속 진행하시겠습니까?."));
}

TEST_P(TRLT014F1Entry, AJudgedVisitIsReadOnlyOnEveryTab)
{
    if (!ready())
        GTEST_SKIP();
    choose("P2");
    for (int page : {TRLT014F1::PgResults1, TRLT014F1::PgResults2, TRLT014F1::PgQuestionnaire, TRLT014F1::PgStomach}) {
        // The buttons are checked after each tab change because changing tabs sets their state
        // anew, which must not enable them for a judged visit.
        tabs_->setCurrentIndex(page);
        EXPECT_FALSE(get<QPushButton>("bbt_update")->isEnabled()) << page;
        EXPECT_FALSE(get<QPushButton>("bbt_delete")->isEnabled()) << page;
        EXPECT_FALSE(get<QPushButton>("bbt_quesav")->isEnabled()) << page;
        EXPECT_FALSE(get<QPushButton>("bbt_insert")->isEnabled()) << page;
    }
    for (const char* add : {"bbt_save81", "bbt_save82", "bbt_save91", "bbt_sav101", "bbt_sav102", "bbt_sav111"})
        EXPECT_FALSE(get<QPushButton>(add)->isEnabled()) << add;
    // Run anyway, the writes are refused and nothing is stored.
    qobject_cast<TRLT014F1*>(w_.get())->bbt_updateClick();
    tabs_->setCurrentIndex(TRLT014F1::PgQuestionnaire);
    qobject_cast<TRLT014F1*>(w_.get())->bbt_updateClick();
    qobject_cast<TRLT014F1*>(w_.get())->bbt_quesavClick();
    EXPECT_TRUE(messages_.contains(QStringLiteral("판정 완료된 자료는 수정할 수 없습니다.")));
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMPOL04T") + value("SELECT COUNT(*) FROM IMCANGMT"), "00");

    // After an empty row no tab enables a write.
    choose("P1");
    const QDate before = QDate::currentDate().addDays(-1);
    get<QDateEdit>("dtp_FromDate")->setDate(before);
    get<QDateEdit>("dtp_ToDate")->setDate(before);
    drive::click(w_.get(), "bbt_Select");
    // With no visit in the period, the current row has an empty number cell. P1 was chosen just
    // before, so buttons left enabled here would still act on a visit that is no longer listed.
    ASSERT_TRUE(list_->cells(TRLT014F1::VlNumber, list_->currentRow()).isEmpty());
    for (int page : {TRLT014F1::PgQuestionnaire, TRLT014F1::PgResults2}) {
        tabs_->setCurrentIndex(page);
        EXPECT_FALSE(get<QPushButton>("bbt_update")->isEnabled()) << page;
        EXPECT_FALSE(get<QPushButton>("bbt_delete")->isEnabled()) << page;
    }
}

TEST_P(TRLT014F1Entry, RequestsWithdrawalsAndTheBulkRequestWriteTheVisitByItsStoredState)
{
    if (!ready())
        GTEST_SKIP();
    // P3 has no items at all, so nothing is missing and it can be requested. Its CONTYP of "N" is
    // the value that a withdrawal has to bring back.
    cancerVisit("P3", "N");
    exec("QVSOCSD", "UPDATE IMRESVMT SET CONTYP = 'N' WHERE PATNUM = 'P3'", {});
    auto* self = qobject_cast<TRLT014F1*>(w_.get());
    drive::click(w_.get(), "bbt_Select");
    ASSERT_EQ(list_->rowCount(), 4);

    // A tab change turns the request off; a click on the visit's row, already
    // chosen, chooses it again and turns it back on.
    choose("P3");
    ASSERT_TRUE(get<QPushButton>("bbt_jugtpy")->isEnabled());
    auto* pages = get<QTabWidget>("PageControl1");
    // Goes to whichever of the first two tabs is not current, so that the index really changes and
    // the tab handler runs.
    pages->setCurrentIndex(pages->currentIndex() == 0 ? 1 : 0);
    EXPECT_FALSE(get<QPushButton>("bbt_jugtpy")->isEnabled());
    choose("P3");

    // One visit: requested, then withdrawn; its CONTYP back as listed, RSLTYP untouched.
    ASSERT_TRUE(get<QPushButton>("bbt_jugtpy")->isEnabled());
    drive::click(w_.get(), "bbt_jugtpy");
    const QString today = QDate::currentDate().toString("yyyyMMdd");
    // A request sets JUGTYP, the date of the day and CONTYP, but leaves RSLTYP at "N". The bulk
    // request further down differs here, since it also sets RSLTYP.
    EXPECT_EQ(value("SELECT JUGTYP || '/' || REQDAT || '/' || CONTYP || '/' || RSLTYP FROM IMRESVMT WHERE PATNUM = 'P3'"),
              "Y/" + today + "/Y/N");
    const int row = drive::rowWith(list_, TRLT014F1::VlPatnum, "P3");
    EXPECT_EQ(list_->cells(TRLT014F1::VlRequested, row), QStringLiteral("○"));
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(),
              QStringLiteral("수진P3님의 ") + QDate::currentDate().toString("yyyy-MM-dd") +
                  QStringLiteral(" 자료가 판정의뢰 되었습니다."));
    EXPECT_FALSE(get<QPushButton>("bbt_jugtpy")->isEnabled());
    ASSERT_TRUE(get<QPushButton>("bbt_jugtpn")->isEnabled());
    drive::click(w_.get(), "bbt_jugtpn");
    EXPECT_EQ(value("SELECT JUGTYP || '/' || COALESCE(REQDAT, '') || '/' || CONTYP || '/' || RSLTYP FROM IMRESVMT "
                    "WHERE PATNUM = 'P3'"),
              "N//N/N");
    EXPECT_EQ(list_->cells(TRLT014F1::VlRequested, row), "");
    // The second question asked in this test; the first one, at index 0, belongs to the request.
    EXPECT_EQ(asked_.value(1), QStringLiteral("수진P3님의 판정의뢰를 취소하시겠습니까?."));

    // A withdrawal reads the stored status: a visit judged since the list was read keeps its request.
    drive::click(w_.get(), "bbt_jugtpy");
    // Changed behind the screen's back: the list still shows P3 as not judged, so the refusal can
    // only come from a fresh read of the row.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'D' WHERE PATNUM = 'P3'", {});
    messages_.clear();
    self->bbt_jugtpnClick();
    EXPECT_EQ(messages_.value(0), QStringLiteral("판정의뢰 취소를 할 수 없습니다.\r\n\r\n이미 판정 완료된 자료입니다."));
    EXPECT_EQ(value("SELECT JUGTYP FROM IMRESVMT WHERE PATNUM = 'P3'"), "Y");
    // ... and so is one listed as judged, before any question.
    choose("P2");
    // P2 has been judged since the window opened and is now made to look requested in the table.
    // The number of questions is kept to show that the refusal comes at once, with one message and
    // nothing to answer.
    exec("QVSOCSD", "UPDATE IMRESVMT SET JUGTYP = 'Y' WHERE PATNUM = 'P2'", {});
    messages_.clear();
    const qsizetype questions = asked_.size();
    self->bbt_jugtpnClick();
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_EQ(asked_.size(), questions);
    EXPECT_EQ(value("SELECT JUGTYP FROM IMRESVMT WHERE PATNUM = 'P2'"), "Y");

    // The bulk request takes received, complete, unrequested visits only, and sets their result check.
    cancerVisit("P4", "N");
    // P3 goes back from judged to received and loses its request, which makes it eligible again.
    // The list is then read anew so that it holds these states and the new P4.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B' WHERE PATNUM = 'P3'", {});
    exec("QVSOCSD", "UPDATE IMRESVMT SET JUGTYP = 'N' WHERE PATNUM IN ('P2', 'P3')", {});
    drive::click(w_.get(), "bbt_Select");
    ASSERT_EQ(list_->rowCount(), 5);
    choose("P4");
    drive::click(w_.get(), "bbt_jugall");
    EXPECT_EQ(asked_.last(), QStringLiteral("일괄판정의뢰를 하시겠습니까?."));
    // P1 is passed over for its empty results and P2 because it is judged, so both keep "NN". P3
    // and P4 have nothing missing and get the request and the result check together, "YY".
    for (const auto& [p, stored] : std::vector<std::pair<QString, QString>>{
             {"P1", "NN"}, {"P2", "NN"}, {"P3", "YY"}, {"P4", "YY"}})
        EXPECT_EQ(value("SELECT JUGTYP || RSLTYP FROM IMRESVMT WHERE PATNUM = '" + p + "'"), stored) << p.toStdString();
    for (const char* p : {"P3", "P4"}) {
        const int r = drive::rowWith(list_, TRLT014F1::VlPatnum, p);
        EXPECT_EQ(list_->cells(TRLT014F1::VlRequested, r), QStringLiteral("○")) << p;
        EXPECT_EQ(list_->cells(TRLT014F1::VlOpen, r), "") << p;
    }
    EXPECT_TRUE(get<QStatusBar>("StatusBar1")->currentMessage().startsWith("4 ==> "));
    // P4 was chosen before the bulk request, so the buttons must follow its new state: it is now
    // requested and can be withdrawn.
    EXPECT_TRUE(get<QPushButton>("bbt_jugtpn")->isEnabled());
}

TEST_P(TRLT014F1Entry, TheHiddenConverButtonImportsTheListsLaboratoryResultsAtTheLinkedSite)
{
    if (!ready())
        GTEST_SKIP();
    auto* conver = get<QPushButton>("bbt_conver");
    EXPECT_TRUE(conver->isHidden());
    // A double click on the button strip, beside its buttons, shows it and a second one hides it.
    QPoint at;
    // Searches the gap between two buttons for a point that no child widget covers, level with the
    // middle of the buttons. A double click there belongs to the window itself; on a button it
    // would not count.
    const int from = get<QPushButton>("bbt_jugtpn")->geometry().right() + 1,
              to = get<QPushButton>("bbt_excel3")->geometry().left();
    for (int x = from; x < to && at.isNull(); ++x) {
        const QPoint p(x, get<QPushButton>("bbt_excel3")->geometry().center().y());
        if (!w_->childAt(p))
            at = p;
    }
    ASSERT_FALSE(at.isNull());
    auto doubleClick = [&] {
        QMouseEvent e(QEvent::MouseButtonDblClick, at, w_->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w_.get(), &e);
    };
    doubleClick();
    EXPECT_FALSE(conver->isHidden());

    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "L9"}, {"EXMNMK", QStringLiteral("잠혈")}, {"SLIPCD", "L10"},
                     {"RSLTYP", "N"}, {"USETYP", "Y"}});
    // Links the item L9 to the code HL9 used on the other side. Both visits then get the item
    // without a result and with PROTYP "A", so that any import shows as a change.
    put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", "L9"}, {"SOUCOD", "HL9"}, {"SOUNME", "병원"}});
    for (const char* p : {"P1", "P2"}) {
        item(p, "L9", "", "N");
        exec("QVSOCSD", "UPDATE IMEXAMMT SET EXAMYY = '2025', EXMKND = '04', PROTYP = 'A' WHERE PATNUM = :P AND EXMCOD = 'L9'",
             {{"P", db::Value::fromText(p)}});
    }
    // Nothing runs away from the linked site.
    drive::click(w_.get(), "bbt_conver");
    // The button is visible and clicked, but the site code is not set yet, so PROTYP must still be
    // "A".
    EXPECT_EQ(value("SELECT PROTYP FROM IMEXAMMT WHERE PATNUM = 'P1' AND EXMCOD = 'L9'"), "A");

    G_SiteCode = "vemar";
    G_DbName = "QVSOCSD";
    // Stands in for the hospital's system. The order record of P2 answers with an error and that
    // of P1 with state "E"; the result is "pos". The handlers of the screen run unchanged against
    // these replies.
    his::FakeHospitalLink* fake = his::FakeHospitalLink::install([](const QString& code, const QStringList& p) {
        his::Backend::Reply r;
        if (code == his::kOrderRecord && p.value(0) == "P2") {
            r.error = 1;
            r.errorName = "<UNDEFINED>";
        } else if (code == his::kOrderRecord) {
            r.value = "|||||||||||E|";  // piece 12 "E"
        } else if (code == his::kResultPiece) {
            r.value = "pos";
        }
        return r;
    });
    drive::click(w_.get(), "bbt_conver");
    // PROTYP takes the "E" found in piece 12 of the order record, and "pos" is stored as "+".
    EXPECT_EQ(value("SELECT PROTYP || RESLT1 FROM IMEXAMMT WHERE PATNUM = 'P1' AND EXMCOD = 'L9'"), "E+");
    EXPECT_EQ(value("SELECT PROTYP FROM IMEXAMMT WHERE PATNUM = 'P2' AND EXMCOD = 'L9'"), "A");  // OK skipped it
    EXPECT_TRUE(asked_.contains(his::ErrorMessage("<UNDEFINED>")));
    // The taken flag is sent once, for P1. P2 failed at its order record, so its result must not
    // be reported as taken.
    EXPECT_EQ(fake->callsOf(his::kTakenFlag).size(), 1u) << fake->calls.size() << list_->rowCount();
    EXPECT_TRUE(get<QWidget>("pn_progrs")->isHidden());
    // The backend and the site code are global and would carry over into later tests, so they are
    // put back here, after the recorded calls have been checked.
    his::InstallBackend(nullptr);
    G_SiteCode.clear();
    doubleClick();
    EXPECT_TRUE(conver->isHidden());
}

QVS_BOTH_ENGINES(TRLT014F1Entry);

}  // namespace
