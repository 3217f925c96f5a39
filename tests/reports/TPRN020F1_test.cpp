/*
 * Drives the result-report screen and ResultReportPrint over a small set of seeded visits and
 * checks what is listed, marked, printed and stamped. SetUp stores the examinees, visits and
 * items; a test then opens the screen and calls its handlers, or builds a row of grid cells by
 * hand and passes it through begin(), readVisit() and fill() to get report pages. Those pages are
 * laid out and read back by item name, while print() takes whole rows and hands each document to a
 * sender set by the test.
 */
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Pdf.h"
#include "platform/report/Preview.h"
#include "platform/report/Printers.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ResultReportPrint.h"
#include "reports/TPRN020F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "PdfPages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace resultreport;

namespace {

// Names the reports of a document in page order, with neighbouring pages of one report counted
// once: pages A, A, B give A, B. A report that comes back after another one is named again, so the
// list also shows a wrong order.
QStringList prnReports(const report::Document& d)
{
    QStringList names;
    for (const report::Page& p : d.pages)
        if (names.isEmpty() || names.back() != p.report)
            names << p.report;
    return names;
}

// Gives one entry for each item of that name on the page, its wrapped lines joined by "|". An item
// that is not on the page gives an empty list, but one printed without text gives an empty string,
// so the two can be told apart; callers that don't care read value(0).
QStringList prnTexts(const report::Page& p, const QString& name)
{
    QStringList texts;
    for (const report::Item* i : p.find(name))
        texts << i->lines.join(u'|');
    return texts;
}

// Cuts by position, so the text must be eight digits: "20240105" becomes "2024-01-05", the form
// the date column of the grid holds.
QString prnDashed(const char* ymd)
{
    const QString s = QString::fromLatin1(ymd);
    return s.left(4) + u'-' + s.mid(4, 2) + u'-' + s.mid(6, 2);
}

}  // namespace

// Seeds three examinees of workplace C1. P1 has a first and a second round with consent, P2 one
// visit without consent, and P3 one visit with status B that the query must leave out. The counts
// in the tests rest on this: three judged visits, two of them with consent.
class ResultReport : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT",
                "IMPAKGMT", "IMPAKGDT", "IMPAKGNT", "IMJUDGMT", "IMJUDGNT", "IMPITEMT", "IMJUDGPT", "IMJUDG7T",
                "IMOHRAMT", "IMRHRAMT", "IMPOL00T", "IMPOLL7T", "IMPOLO7T"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        auto code = [](const char* g, const char* c, const char* n, const char* t = "", const char* ty = "") {
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", QString::fromUtf8(n)},
                             {"DTLTXT", QString::fromUtf8(t)}, {"DTLTYP", ty}, {"USETYP", "Y"}});
        };
        // The codes give the words the tests look for: the HOS name ends up in the institution
        // line, D1 is the doctor of each seeded visit, and the EPG names head the two groups of
        // the result list.
        code("HOS", "H01", "한국병원", "", "11223344");
        code("HOS", "H03", "010-1234", "서울시 중구 1", "100101");
        code("DOT", "D1", "김의사", "면허 123");
        code("KND", "01", "특수검진");
        code("KND", "02", "일반검진");
        code("KND", "06", "채용검진");
        code("SEQ", "1", "1차");
        code("SEQ", "2", "2차");
        code("EPG", "G1", "혈액검사");
        code("EPG", "G2", "소변검사");
        // C1 has no address while C2 and C3 have different ones. P2 and P3 have no address of
        // their own, so a notice must take it from the workplace, and the two differ enough to
        // show a mix-up.
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C2"}, {"CUSTYP", "1"}, {"CUSTNM", "부산상사"}, {"ADDRS1", "부산시"},
                         {"ZIPCOD", "612345"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C3"}, {"CUSTYP", "1"}, {"CUSTNM", "대구상사"}, {"ADDRS1", "대구시"},
                         {"ZIPCOD", "701111"}, {"USETYP", "Y"}});
        // P1 was born on 1980-01-01 and is therefore 44 on both of his examination days in January
        // 2024.
        put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "홍길동"}, {"RESNO", "8001011234567"}, {"ADDRS1", "서울시"},
                         {"ZIPCOD", "100200"}, {"CUSTCD", "C1"}});
        put("IMPATBAT", {{"PATNUM", "P2"}, {"PATNME", "김영희"}, {"RESNO", "8502022234567"}, {"CUSTCD", "C2"}});
        put("IMPATBAT", {{"PATNUM", "P3"}, {"PATNME", "이순신"}, {"RESNO", "7003031234567"}, {"CUSTCD", "C3"}});
        visit("P1", "20240105", "02", "1", "P9902", "D", "C1", "Y");
        // The second round keeps the first round's EXMDAT, 20240105, and has its own ORDDAT,
        // 20240120. The two dates differ only here, which lets a test see which of them a column
        // shows.
        visit("P1", "20240120", "02", "2", "P9902", "D", "C1", "Y", "20240105");
        visit("P2", "20240110", "01", "1", "P0101", "D", "C1", "");
        visit("P3", "20240111", "02", "1", "P9902", "B", "C1", "Y");  // not judged
        // The four results cover a plain number, a sign, no result at all and a word. The empty
        // one must vanish from the printed list, and the sign and the word are printed as 양성 and
        // 음성.
        item("P1", "20240105", "1", "E1", "G1", "1", "D", "14");
        item("P1", "20240105", "1", "E2", "G1", "2", "D", "+");
        item("P1", "20240105", "1", "HC001", "G2", "1", "D", "");
        item("P1", "20240105", "1", "E3", "G2", "2", "D", "NEG");
    }
    void TearDown() override
    {
        // Widgets given to deleteLater() are deleted only when such events are handled, which may
        // not happen between tests. Handling them here lets the widgets go while the database of
        // the fixture is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    // Stores one visit under its seven key columns. Without exmdat both dates are the given day,
    // as for a first round; a second round passes the first round's day. The judgement date is
    // fixed at 20240130, from which the tests derive the notice date 2024-02-01.
    static void visit(const char* patnum, const char* day, const char* kind, const char* round, const char* pkg,
                      const char* status, const char* cust, const char* agree, const char* exmdat = nullptr)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", exmdat ? exmdat : day}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", kind}, {"EXMSEQ", round}, {"ORDDAT", day}, {"STATUS", status}, {"CUSTCD", cust},
                         {"PKGCOD", pkg}, {"PKGNME", "묶음"}, {"JUGDAT", "20240130"}, {"JUGDOT", "D1"},
                         {"EXAMYY", "2024"}, {"AGRTYP", agree}, {"PKGAMT", "0"}});
    }
    // Stores one result under kind "02" with EXMDAT and ORDDAT both set to day. It therefore
    // belongs only to a visit of that kind whose two dates are equal; P1's second round, with its
    // two different dates, can't get items this way.
    static void item(const char* patnum, const char* day, const char* round, const char* code, const char* group,
                     const char* seq, const char* type, const char* result)
    {
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                         {"EXMSEQ", round}, {"ORDDAT", day}, {"ORDNUM", QString::number(++itemNo_)}, {"EXMCOD", code},
                         {"RSLTYP", type}, {"RESLT1", result}, {"USETYP", "Y"}, {"EXAMYY", "2024"}});
        // The item's own row is stored on the first use of a code only. A later call with the same
        // code adds just a result, and its group and sequence are ignored. The limits are the same
        // for each item: 13 to 17 for men, and for women a low limit of 12 without a high one.
        if (column("QVSOCSD", QStringLiteral("SELECT EXMCOD FROM QVSITEMT WHERE EXMCOD = '%1'").arg(code)).isEmpty())
            put("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", code}, {"EXMNME", QStringLiteral("항목 ") + code},
                             {"EXMNMK", QStringLiteral("항목 ") + code}, {"MALELP", "13"}, {"MALEHP", "17"},
                             {"FELELP", "12"}, {"PRNGRP", group}, {"PRNSEQ", seq}, {"EXMTYP", "Y"}, {"USETYP", "Y"},
                             {"RSLTYP", type}});
    }
    // Opens the screen registered under the form name. The cast is unchecked, so the name must
    // belong to a TPRN020F1, as both PRN020F1 and PRN021F1 do here. The caller closes the window.
    TPRN020F1* open(const char* form = "PRN020F1")
    {
        auto* w = static_cast<TPRN020F1*>(qvs::ScreenRegistry::factory(form)(nullptr));
        w->show();
        // The dates are set after show(), so they stand over whatever the screen puts there on
        // opening. Fixed days keep the lists the same whatever today is.
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
        w->findChild<QDateEdit*>("dtp_prndat")->setDate(QDate(2024, 2, 15));
        return w;
    }
    static void chooseWorkplace(QWidget* w, const char* code, const char* name)
    {
        // The code must go in before the name, because a change of the code empties the name. In
        // the other order the query would stop with the message that the name is missing.
        w->findChild<QLineEdit*>("ed_cst")->setText(code);
        w->findChild<QLabel*>("pn_cst")->setText(QString::fromUtf8(name));
    }
    static StringGrid* grid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
    // Finds the list row of an examinee's round, as one examinee can have several rows and sorting
    // moves them. Row 0 is the heading and is skipped; -1 means the visit is not listed.
    static int rowOf(StringGrid* g, const QString& patnum, const QString& round)
    {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(2, r) == patnum && g->cells(24, r) == round)
                return r;
        return -1;
    }
    // Reads the print stamp as "date/user". A visit that was never printed gives "/", and "?"
    // means that no such visit is stored, so a mistyped key can't pass for an unstamped one.
    static QString printed(const char* patnum, const char* round)
    {
        const db::ResultSet r = select(
            "QVSOCSD",
            QStringLiteral("SELECT PRNDAT, PRNTID FROM IMRESVMT WHERE PATNUM = '%1' AND EXMSEQ = '%2'").arg(patnum, round));
        return r.rows ? r.at(0, 0) + u'/' + r.at(1, 0) : QStringLiteral("?");
    }
    // Marks rows as a plain click on the first and a Shift+click on the last would.
    static void markRows(QWidget* w, int first, int last)
    {
        StringGrid* g = grid(w);
        g->setCurrentCell(first, 1);
        // The handlers are called directly and no real mouse event reaches the grid, so the
        // selection that a drag or Shift+click would leave has to be set by hand first.
        g->setSelectionRect({.left = 0, .top = first, .right = 15, .bottom = last});
        // invokeMethod finds the handler by name and argument types when it runs. If either
        // changes, the call does nothing but return false, and since that result is not looked at,
        // the failure shows up only in the checks that follow.
        QMetaObject::invokeMethod(w, "AdvStringGrid1MouseDown", Q_ARG(int, Qt::LeftButton), Q_ARG(int, 0),
                                  Q_ARG(int, first), Q_ARG(int, 1));
        QMetaObject::invokeMethod(w, "AdvStringGrid1MouseUp", Q_ARG(int, Qt::LeftButton), Q_ARG(int, 0),
                                  Q_ARG(int, last));
    }

    // Takes the place of the real printers: it keeps the jobs sent to it, and setting none makes
    // the screen find no printer.
    drive::FakePrinters printers_;
    QStringList messages_;
    // The sink holds a pointer to messages_, so the list has to be declared before it; members are
    // built in that order and destroyed in reverse, which keeps the list alive for as long as the
    // sink.
    drive::MessageSink messageSink_{&messages_};
    // Shared by the whole run and never reset, so each stored item gets an order number of its
    // own. The numbers depend on which tests ran before, so no check may rely on their value.
    static inline int itemNo_ = 0;
};

// Walks through the query's refusals, its order, the consent filter and the search by examinee on
// one open screen. Each step starts from the state the step before left, so the order of the
// blocks matters.
TEST_P(ResultReport, QueryChecksAndListsJudgedVisitsInOrder)
{
    TPRN020F1* w = open();
    StringGrid* g = grid(w);
    // Queried first with neither code nor name, then with a code alone. Each attempt gives its own
    // message and leaves the list empty.
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    w->findChild<QLineEdit*>("ed_cst")->setText("C1");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(messages_, QStringList({"사업장 정보가 없습니다.", "사업장명이 없습니다."}));
    EXPECT_EQ(g->cells(0, 1), "");

    chooseWorkplace(w, "C1", "한국상사");
    // With the consent box on, P2 would be missing; off, all three judged visits are listed.
    w->findChild<QCheckBox*>("cbx_agrtyp")->setChecked(false);
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    ASSERT_EQ(g->rowCount(), 4);  // the visit that is not judged is left out
    // The heading of this column carries the number of visits found, without the heading row
    // itself.
    EXPECT_EQ(g->cells(7, 0), "묶음명(3)");
    // P1's two rows come before P2's single one, which leaves 김영희 in row 3.
    EXPECT_EQ(g->cells(3, 1), "홍길동");  // by name, descending
    EXPECT_EQ(g->cells(3, 3), "김영희");
    const int second = rowOf(g, "P1", "2"), consentless = rowOf(g, "P2", "1");
    ASSERT_GT(second, 0);
    // The second round shows its EXMDAT here, the day of the first round, and not its own day
    // 20240120.
    EXPECT_EQ(g->cells(31, second), "20240105");
    EXPECT_EQ(g->cells(18, second), "일반");
    EXPECT_EQ(g->cells(10, second), "김의사");
    EXPECT_EQ(g->cells(4, second), "M");
    EXPECT_EQ(g->cells(ColAge, second), "44");  // on the examination day, whatever today is
    EXPECT_EQ(g->cells(6, second), "○");
    EXPECT_EQ(g->cells(6, consentless), "");
    EXPECT_EQ(g->cells(18, consentless), "특수+특수");  // kind "01" at both places

    // Row 0 is the heading, so this is a click to sort by column 1. Ascending, the three days are
    // 01-05, 01-10 and 01-20; a second click on the same heading turns the order round.
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 1));  // date, ascending
    EXPECT_EQ(g->cells(1, 1), "2024-01-05");
    EXPECT_EQ(g->cells(1, 3), "2024-01-20");
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 1));  // descending
    EXPECT_EQ(g->cells(1, 1), "2024-01-20");

    // click() also emits clicked, which setChecked() does not. The list is shorter without another
    // call of bbt_SelectClick: P2 goes and P1's two visits stay.
    w->findChild<QCheckBox*>("cbx_agrtyp")->click();  // consent only, queried at once
    EXPECT_EQ(g->rowCount(), 3);
    EXPECT_EQ(rowOf(g, "P2", "1"), -1);

    // An examinee from a year before the start.
    w->findChild<QLineEdit*>("ed_cst")->clear();
    w->findChild<QLineEdit*>("ed_pat")->setText("P1");
    // Searched by examinee, the list reaches back one year before the start. From 2024-12-01 that
    // is 2023-12-01, so both January visits are found; from 2025-03-01 it is 2024-03-01, so
    // neither is.
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 12, 1));
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 12, 31));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(g->rowCount(), 3);
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    // The count in the heading must follow an empty result too, and not keep the number of the
    // last list.
    EXPECT_EQ(g->cells(7, 0), "묶음명(0)");
    // Listed again, the rows drop what the empty list said.
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 12, 1));
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 12, 31));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(g->rowCount(), 3);
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "");
    w->close();
}

// The strip answers the keyboard and the mouse as its own handlers would.
TEST_P(ResultReport, FilterStripKeysPanelsAndGridRelease)
{
    TPRN020F1* w = open();
    StringGrid* g = grid(w);
    auto* cst = w->findChild<QLineEdit*>("ed_cst");
    auto* pat = w->findChild<QLineEdit*>("ed_pat");

    auto* doctor = w->findChild<QComboBox*>("cbx_doctor");
    // The combo holds its prompt and the one DOT code. Entry 1 carries the doctor's code as its
    // plain data, and the name and licence text under roles of their own.
    ASSERT_EQ(doctor->count(), 2);
    EXPECT_EQ(doctor->currentIndex(), 0);
    EXPECT_EQ(doctor->itemData(1).toString(), "D1");
    EXPECT_EQ(doctor->itemData(1, filterstrip::DoctorNameRole).toString(), "김의사");
    EXPECT_EQ(doctor->itemData(1, filterstrip::DoctorTextRole).toString(), "면허 123");
    EXPECT_EQ(w->findChild<QComboBox*>("cbx_knd")->itemText(0), "선택하세요!!!");
    // Filled once the window is shown, the combo still widens to show its whole prompt.
    QApplication::processEvents();
    // The size is right only once the pending layout events have run, which is why they are
    // processed before this check.
    EXPECT_GE(doctor->width(), doctor->sizeHint().width())
        << "판정의사 shows its prompt cut off";

    // Typed codes turn to capitals; a new code empties the workplace name.
    cst->setFocus();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    QApplication::sendEvent(cst, &typed);
    EXPECT_EQ(cst->text(), "C");
    // Set after the typed letter, since that change of the code would have emptied it again. Going
    // from "C" to "C1" is then the change under test.
    w->findChild<QLabel*>("pn_cst")->setText("한국상사");
    cst->setText("C1");
    EXPECT_EQ(w->findChild<QLabel*>("pn_cst")->text(), "");

    // Emptying the examinee (blanks count as empty) clears its panels.
    pat->setText("P1");
    w->findChild<QLabel*>("pn_pat")->setText("홍길동");
    w->findChild<QLabel*>("pn_age")->setText("44");
    // Shortening the number to "P" leaves the panels as they are; only a field that is empty or
    // blank clears them.
    pat->setText("P");
    EXPECT_EQ(w->findChild<QLabel*>("pn_pat")->text(), "홍길동");
    pat->setText("  ");
    EXPECT_EQ(w->findChild<QLabel*>("pn_pat")->text(), "");
    EXPECT_EQ(w->findChild<QLabel*>("pn_age")->text(), "");
    pat->clear();

    // F5 in a field of the strip runs the query.
    chooseWorkplace(w, "C1", "한국상사");
    w->findChild<QCheckBox*>("cbx_agrtyp")->setChecked(false);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(cst, &f5);
    // The heading and the three judged visits, so F5 ran the same query as the button.
    ASSERT_EQ(g->rowCount(), 4);

    // A release over the grid marks the rows selected, after the grid's own handling.
    g->setCurrentCell(1, 1);
    g->setSelectionRect({.left = 0, .top = 1, .right = 15, .bottom = 3});
    // Two pixels below the top of row 3 lies well inside it. The position is in viewport
    // coordinates, because the event goes to the viewport and not to the grid.
    const QPointF at(5, g->rowViewportPosition(3) + 2);
    QMouseEvent release(QEvent::MouseButtonRelease, at, g->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &release);
    // Straight after the release nothing is marked yet. The marking waits in the event queue, and
    // processEvents() in the next step runs it.
    EXPECT_EQ(g->cells(ColMark, 2), "");
    QCoreApplication::processEvents();
    for (int r = 1; r <= 3; ++r)
        EXPECT_FALSE(g->cells(ColMark, r).isEmpty()) << r;
    // Marked rows in the screen's colours, the current one apart; unmarked rows as the grid paints them.
    g->setCells(ColMark, 3, {});
    const QImage shot = g->viewport()->grab().toImage();
    auto colourAt = [&](int row) {
        // Samples column 4 close to its right edge, where the single letter of the sex column does
        // not reach, so the pixel shows the background and not a piece of text.
        const QRect cell = g->visualRect(g->model()->index(row, 4));
        return QColor(shot.pixel(cell.right() - 2, cell.center().y()));
    };
    EXPECT_EQ(colourAt(1), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(colourAt(2), QColor(0xFE, 0xF4, 0xE2));
    EXPECT_NE(colourAt(3), QColor(0xFE, 0xF4, 0xE2));

    // A double click on the lower panel shows the hidden fields, a second hides them.
    auto* days = w->findChild<QLineEdit*>("ed_prndat");
    auto* panel = w->findChild<QWidget*>("Panel2");
    // isVisibleTo() asks whether the field would show if the window did, so the answer depends
    // only on the fields and panels themselves.
    ASSERT_FALSE(days->isVisibleTo(w));
    const QPointF inside(2, 2);
    for (bool shown : {true, false}) {
        QMouseEvent dbl(QEvent::MouseButtonDblClick, inside, panel->mapToGlobal(inside), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &dbl);
        EXPECT_EQ(days->isVisibleTo(w), shown);
        EXPECT_EQ(w->findChild<QLineEdit*>("ed_custcd")->isVisibleTo(w), shown);
    }
    w->close();
}

// Follows the marks through a series of clicks, where each click starts from the marks the one
// before left. The handlers are called by hand, with button, modifiers and row.
TEST_P(ResultReport, MarksFollowTheMouseRules)
{
    TPRN020F1* w = open();
    StringGrid* g = grid(w);
    g->setCurrentCell(1, 1);
    // A right click marks every row of a filled list, as seen further down. Here the list still
    // has its one blank row, which must not count as a visit.
    QMetaObject::invokeMethod(w, "AdvStringGrid1MouseDown", Q_ARG(int, Qt::RightButton), Q_ARG(int, 0),
                              Q_ARG(int, 1), Q_ARG(int, 1));
    EXPECT_EQ(g->cells(19, 1), "");  // an empty list marks nothing

    chooseWorkplace(w, "C1", "한국상사");
    w->findChild<QCheckBox*>("cbx_agrtyp")->setChecked(false);
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    // Writes the marks as one character for each visit, "x" for marked and "." for not, so ".x."
    // means that only row 2 is marked.
    auto marks = [&] {
        QString m;
        for (int r = 1; r < g->rowCount(); ++r)
            m += g->cells(19, r).isEmpty() ? u'.' : u'x';
        return m;
    };
    EXPECT_EQ(marks(), "...");
    auto down = [&](int button, int mods, int row) {
        QMetaObject::invokeMethod(w, "AdvStringGrid1MouseDown", Q_ARG(int, button), Q_ARG(int, mods), Q_ARG(int, row),
                                  Q_ARG(int, 1));
    };
    auto up = [&](int mods, int row) {
        QMetaObject::invokeMethod(w, "AdvStringGrid1MouseUp", Q_ARG(int, Qt::LeftButton), Q_ARG(int, mods),
                                  Q_ARG(int, row));
    };
    g->setCurrentCell(2, 1);
    down(Qt::LeftButton, 0, 2);
    EXPECT_EQ(marks(), ".x.");  // a plain click marks the clicked row alone
    // Ctrl takes a mark away as a rule, but not here, as row 2 is the only one marked.
    down(Qt::LeftButton, Qt::ControlModifier, 2);
    EXPECT_EQ(marks(), ".x.");  // the last mark stays
    down(Qt::LeftButton, Qt::ControlModifier, 3);
    EXPECT_EQ(marks(), ".xx");
    down(Qt::LeftButton, Qt::ControlModifier, 2);
    // Ctrl on row 2 works now because row 3 is marked as well. The release is needed too: the
    // check of the current row comes after it.
    up(Qt::ControlModifier, 2);
    EXPECT_EQ(marks(), "..x");
    EXPECT_EQ(g->currentRow(), 3);  // the remaining marked row becomes current
    down(Qt::RightButton, 0, 1);
    EXPECT_EQ(marks(), "xxx");
    // A plain click and a Shift+click replace the three marks of the right click: rows 1 and 2
    // stay marked, row 3 does not.
    markRows(w, 1, 2);
    EXPECT_EQ(marks(), "xx.");
    w->close();
}

// Prints the same list four ways: as a closed preview, on a printer, without a printer, and with a
// bad day offset. Only the second may stamp a visit, so the later parts also check that the other
// visit stays unstamped and that the job count stays at one.
TEST_P(ResultReport, PrintStampsOnlyVisitsThatReachedThePrinter)
{
    TPRN020F1* w = open();
    chooseWorkplace(w, "C1", "한국상사");
    w->findChild<QCheckBox*>("cbx_agrtyp")->setChecked(false);
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    StringGrid* g = grid(w);
    auto* printButton = w->findChild<QPushButton*>("bbt_print");
    g->setCurrentCell(1, 1);
    // The click on a listed row is sent before the print button is checked, as a query alone does
    // not show that the button follows the row.
    QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    EXPECT_TRUE(printButton->isEnabled());

    // A preview, closed without printing: nothing stamped, the rows named, and
    // each row's status line says it was only previewed.
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(true);
    markRows(w, 1, 3);
    auto* statusBar = w->findChild<QStatusBar*>("StatusBar1");
    QStringList lines;
    // The connection is kept so that it can be cut further down: lines is local to this test, and
    // the status bar may live on until TearDown.
    const QMetaObject::Connection tell =
        QObject::connect(statusBar, &QStatusBar::messageChanged, [&](const QString& m) { lines << m; });
    int previews = 0;
    // The preview is modal, so bbt_printClick does not return while one is open. The timer still
    // fires in the preview's own event loop and closes whatever preview is on top; it has to
    // repeat, because one opens for each of the three marked rows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* p = qobject_cast<report::ReportPreview*>(QApplication::activeModalWidget())) {
            ++previews;
            p->findChild<QPushButton*>("bbt_close")->click();
        }
    });
    closer.start(20);
    QMetaObject::invokeMethod(w, "bbt_printClick");
    closer.stop();
    EXPECT_EQ(previews, 3);
    EXPECT_EQ(printed("P1", "1"), "/");
    EXPECT_EQ(printed("P2", "1"), "/");
    // One message names all the rows that were not printed, rather than one message for each.
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("P2 김영희 (미리보기만 함)")) << messages_[0].toStdString();
    QStringList previewed;
    for (int r = 1; r <= 3; ++r)
        previewed << QStringLiteral("3 ==> %1 : %2 %3 자료는 미리보기만 하고 인쇄하지 않았습니다.")
                         .arg(r)
                         .arg(g->cells(2, r), g->cells(3, r));
    EXPECT_EQ(lines, previewed);

    // Printed: stamped with the judgement date plus two days and the user; progress line.
    messages_.clear();
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
    // Where the two visits stand depends on the sort order, so the tests take the upper and the
    // lower row and work out from that which examinee was printed.
    const int p1 = rowOf(g, "P1", "1"), p2 = rowOf(g, "P2", "1");
    markRows(w, std::min(p1, p2), std::min(p1, p2));
    QMetaObject::invokeMethod(w, "bbt_printClick");
    const int first = std::min(p1, p2);
    // The number before the arrow counts the listed rows and the one after it is the row in the
    // list. With a single row marked it still reads 3, and not 1.
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              QStringLiteral("3 ==> %1 : %2 %3 자료가 인쇄 되었습니다.")
                  .arg(first)
                  .arg(g->cells(2, first), g->cells(3, first)));
    // The judgement date 20240130 plus two days is 20240201. The date 2024-02-15 that open() puts
    // in dtp_prndat plays no part here.
    EXPECT_EQ(printed(first == p1 ? "P1" : "P2", "1"), "20240201/TESTER");
    EXPECT_EQ(printed(first == p1 ? "P2" : "P1", "1"), "/");
    EXPECT_EQ(printers_.jobs.size(), 1u);

    // No printer: the preview is offered; declined, nothing is stamped and the rows are named.
    messages_.clear();
    // Makes the screen find no printer, so the print has to stop at a question instead of sending
    // a job.
    printers_.none = true;
    markRows(w, std::max(p1, p2), std::max(p1, p2));
    QStringList asked;
    {
        // Answers each box that comes up while it is in scope. It is needed around the call
        // because the box is modal and the click would otherwise wait for an answer; the braces
        // end it straight after.
        drive::Modals cancel(drive::Modals::Every{}, [&](QWidget* box) {
            asked << box->objectName();
            drive::click(box, "bbt_cancel");
        });
        QMetaObject::invokeMethod(w, "bbt_printClick");
    }
    EXPECT_EQ(asked, QStringList{"ReportNoPrinter"});
    EXPECT_EQ(printed(first == p1 ? "P2" : "P1", "1"), "/");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("(인쇄 취소)")) << messages_[0].toStdString();
    const int second = std::max(p1, p2);
    // Only this row is marked, yet the line gives its place in the list, as for the printed one.
    EXPECT_EQ(statusBar->currentMessage(), QStringLiteral("3 ==> %1 : %2 %3 자료는 인쇄가 취소 되었습니다.")
                                               .arg(second)
                                               .arg(g->cells(2, second), g->cells(3, second)));
    QObject::disconnect(tell);

    // A notice-day offset that is no whole number prints nothing.
    printers_.none = false;
    messages_.clear();
    // The printers are back before this, so the refusal can only come from the offset. The text
    // starts with a digit but is not a whole number, and the job count stays as it was.
    w->findChild<QLineEdit*>("ed_prndat")->setText("2일");
    QMetaObject::invokeMethod(w, "bbt_printClick");
    EXPECT_EQ(messages_, QStringList{"통보일자 가산일수는 숫자로 입력하십시오."});
    EXPECT_EQ(printers_.jobs.size(), 1u);
    w->close();
}

// Checks the result list from stored items to printed texts. The row is built by hand, so the sex
// given in it decides which limits are used, not the resident number.
TEST_P(ResultReport, ResultListPageRowsGroupsRangesAndWords)
{
    PrintOptions o;
    o.printKind = 2;  // this visit's results only
    o.noticeDate = QDate(2024, 2, 15);
    ResultReportPrint print(o);
    print.begin();
    // Makes one empty text for each grid column, so cells that are not set below read as empty and
    // not as out of range.
    QStringList cells(GridColumns);
    cells[ColExamDate] = "2024-01-05";
    cells[ColPatnum] = "P1";
    cells[ColName] = "홍길동";
    cells[ColSex] = "F";
    cells[ColAge] = "44";
    cells[ColMark] = "◀";
    cells[ColExmdat] = "20240105";
    cells[ColExmsbk] = "1";
    cells[ColExmtyp] = "A";
    cells[ColExmknd] = "02";
    cells[ColExmseq] = "1";
    cells[ColOrddat] = "20240105";
    cells[ColJudgeDate] = "20240130";
    cells[ColDoctor] = "D1";
    cells[ColVisitPackage] = "P9902";
    cells[ColExamYear] = "2024";
    const VisitValues v = print.readVisit(cells, 1);
    // Comes from the judgement date plus the default offset of two days, and not from the
    // noticeDate of the options.
    EXPECT_EQ(v.noticeDate, "2024-02-01");
    EXPECT_EQ(v.doctorName, "김의사");
    VisitPages pages = print.fill(v);
    // The notice, then the appraisal, then the results: fill() names the pages in the order in
    // which they are to be printed.
    EXPECT_EQ(pages.pages, QStringList({"QuickRep9", "QuickRep12", "QuickRep4"}));
    // One masking rule on every page: the notice, the appraisal and the results.
    for (const auto& [rep, label] : {std::pair{"QuickRep9", "ql_resno9"}, std::pair{"QuickRep12", "ql_resno12"},
                                     std::pair{"QuickRep4", "ql_resno4"}}) {
        const report::Document d = report::layout(pages.form->report(rep));
        ASSERT_GE(d.pageCount(), 1) << rep;
        EXPECT_EQ(prnTexts(d.pages[0], label), QStringList{"800101-1******"}) << rep;
    }
    const report::Document doc = report::layout(pages.form->report("QuickRep4"));
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.pages[0];
    // HC001 was stored without a result, so its group 소변검사 is left with E3 alone.
    EXPECT_EQ(prnTexts(page, "ql_exmnm4"), QStringList({"항목 E1", "항목 E2", "항목 E3"}));  // empty eyesight left out
    // E1 and E2 share a group, so the name stands beside E1 only; E3 starts the next group and
    // brings its name.
    EXPECT_EQ(prnTexts(page, "ql_grpnm4"), QStringList({"혈액검사", "소변검사"}));  // an empty name prints nothing
    EXPECT_EQ(prnTexts(page, "ql_rslt41"), QStringList({"14", "양성", "음성"}));
    EXPECT_EQ(prnTexts(page, "ql_refere"), QStringList({"12", "12", "12"}));  // a woman's low bound alone
    // Three rows in two groups: each group starts with a solid line, and the one row that follows
    // another in its group, E2, gets a dotted line.
    EXPECT_EQ(page.find("ql_hortop").size(), 2);
    EXPECT_EQ(page.find("ql_dotlin").size(), 1);
    EXPECT_EQ(page.find("ql_horbot").size(), 1);  // only under the last row
    EXPECT_EQ(prnTexts(page, "ql_Locatenm4"), QStringList{"한국병원 산업보건센터"});
    EXPECT_EQ(prnTexts(page, "ql_patnm4"), QStringList{"홍길동"});
}

// No questionnaire: no appraisal, and the page says so rather than calling the examinee healthy.
TEST_P(ResultReport, AppraisalOfAVisitWithoutAQuestionnaireSaysItHasNone)
{
    PrintOptions o;
    o.printKind = 2;
    o.noticeDate = QDate(2024, 2, 15);
    ResultReportPrint print(o);
    // SetUp stores no IMPOL00T row, so this visit has no questionnaire at all. A test that adds
    // one gets the real appraisal instead.
    print.begin();
    QStringList cells(GridColumns);
    cells[ColExamDate] = "2024-01-05";
    cells[ColPatnum] = "P1";
    cells[ColName] = "홍길동";
    cells[ColSex] = "M";
    cells[ColAge] = "44";
    cells[ColExmdat] = "20240105";
    cells[ColExmsbk] = "1";
    cells[ColExmtyp] = "A";
    cells[ColExmknd] = "02";
    cells[ColExmseq] = "1";
    cells[ColOrddat] = "20240105";
    cells[ColJudgeDate] = "20240130";
    cells[ColDoctor] = "D1";
    cells[ColVisitPackage] = "P9902";
    cells[ColExamYear] = "2024";
    VisitPages pages = print.fill(print.readVisit(cells, 1));
    // Checked first, since the next step asks the form for this report by name and the page
    // matters only if the visit prints it.
    ASSERT_TRUE(pages.pages.contains("QuickRep12"));
    const report::Document doc = report::layout(pages.form->report("QuickRep12"));
    ASSERT_GE(doc.pageCount(), 1);
    QStringList texts;
    // Collects the three texts over all pages of the report, so that advice printed further down
    // or on a second page would also make the list longer.
    for (const report::Page& page : doc.pages)
        for (const char* name : {"ql_titl31", "ql_titl32", "ql_titl33"})
            texts << prnTexts(page, name);
    // Advice and action sentence stay empty, so only the headline prints.
    EXPECT_EQ(texts, QStringList({"홍길동 님은 입력된 문진표가 없어 건강위험을 평가하지 않았습니다."}));
}

// Gives the package P0601 and round 2 by hand, which P1's stored visit does not have. The package
// decides the title of the notice, the kind "02" the word on the personal table, and the type "B"
// the box for a visiting examination.
TEST_P(ResultReport, SecondRoundHeaderAndPersonalTable)
{
    PrintOptions o;
    o.noticeDate = QDate(2024, 2, 15);
    o.workplaceCode = "C1";
    ResultReportPrint print(o);
    print.begin();
    QStringList cells(GridColumns);
    cells[ColExamDate] = "2024-01-20";
    cells[ColPatnum] = "P1";
    cells[ColName] = "홍길동";
    cells[ColSex] = "M";
    cells[ColAge] = "44";
    cells[ColExmdat] = "20240105";
    cells[ColExmsbk] = "1";
    cells[ColExmtyp] = "B";
    cells[ColExmknd] = "02";
    cells[ColExmseq] = "2";
    cells[ColOrddat] = "20240120";
    cells[ColJudgeDate] = "20240130";
    cells[ColDoctor] = "D1";
    cells[ColVisitPackage] = "P0601";
    cells[ColExamYear] = "2024";
    VisitPages pages = print.fill(print.readVisit(cells, 1));
    EXPECT_EQ(pages.pages, QStringList({"QuickRep8", "QuickRep10", "QuickRep4"}));
    // The reports are laid out in the order given here and not in that of pages.pages: the notice
    // comes first, which makes it page 0 and the table page 1.
    const report::Document doc = report::layout({&pages.form->report("QuickRep10"), &pages.form->report("QuickRep8")});
    const report::Page& notice = doc.pages[0];
    EXPECT_EQ(prnTexts(notice, "ql_title10"), QStringList{"채용건강검진 결과통보서(2차 검진)"});
    // No judgement is stored for the visit, and both pages then print the normal grade A.
    EXPECT_EQ(prnTexts(notice, "qm_jugtx10"), QStringList{"▶ A : 정상"});
    EXPECT_EQ(prnTexts(notice, "ql_exmtp11"), QStringList{"□"});
    EXPECT_EQ(prnTexts(notice, "ql_exmtp12"), QStringList{"■"});  // 출장
    EXPECT_EQ(prnTexts(notice, "ql_resno10"), QStringList{"800101-1******"});
    EXPECT_EQ(prnTexts(notice, "ql_prndt10"), QStringList{"2024년 02월 01일"});
    // Printed from P1's own post code 100200, cut after the third digit.
    EXPECT_EQ(prnTexts(notice, "ql_zipcd10"), QStringList{"100-200"});
    const report::Page& table = doc.pages[1];
    EXPECT_EQ(prnTexts(table, "qm_jugt82"), QStringList{"◈ A - 정상|   건강검진결과 특이소견은 없습니다."});
    EXPECT_EQ(prnTexts(table, "ql_title8"), QStringList{"일반"});
    EXPECT_EQ(prnTexts(table, "ql_exmse8"), QStringList{"2차"});
}

// One print object reads two rows in turn, as it does for a list of several workplaces. An address
// kept from the first row would show up in the second.
TEST_P(ResultReport, AddressOfExamineeWithoutOneComesFromTheRowsOwnWorkplace)
{
    PrintOptions o;
    o.noticeDate = QDate(2024, 2, 15);
    ResultReportPrint print(o);  // no workplace chosen
    print.begin();
    QStringList a(GridColumns), b(GridColumns);
    a[ColPatnum] = "P2";
    a[ColCustcd] = "C2";
    b[ColPatnum] = "P3";
    b[ColCustcd] = "C3";
    // The order counts: P2 is read first, so a workplace held over from that call would give P3
    // the address 부산시.
    const VisitValues first = print.readVisit(a, 1), second = print.readVisit(b, 2);
    EXPECT_EQ(first.patientAddr1, "부산시");
    EXPECT_EQ(second.patientAddr1, "대구시");
    EXPECT_EQ(second.patientZip, "701111");
}

// Covers the screen registered as PRN021F1 and the older page layout, which prints a single result
// table in place of the notice, appraisal and list.
TEST_P(ResultReport, OlderScreenPrintsTheResultTableBefore2009)
{
    // Moves both of P1's visits to 2008, the year the grid row then hands on to the print.
    exec("QVSOCSD", "UPDATE IMRESVMT SET EXAMYY = '2008' WHERE PATNUM = 'P1'");
    TPRN020F1* w = open("PRN021F1");
    EXPECT_EQ(w->windowTitle(), "사업장 결과지(이전) - PRN020F1");
    chooseWorkplace(w, "C1", "한국상사");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    // One column fewer than on the current screen, whose list has 16.
    EXPECT_EQ(w->ExcelList().shownColumns().size(), 15);

    PrintOptions o;
    o.layout = Layout::Older;
    o.noticeDate = QDate(2024, 2, 15);
    ResultReportPrint print(o);
    print.begin();
    StringGrid* g = grid(w);
    const int row = rowOf(g, "P1", "1");
    QStringList cells;
    // This time the row is copied from the real list, so the test also shows that the grid holds
    // what readVisit() needs in the columns it reads.
    for (int c = 0; c < GridColumns; ++c)
        cells << g->cells(c, row);
    VisitPages pages = print.fill(print.readVisit(cells, row));
    EXPECT_EQ(pages.pages, QStringList{"QuickRep3"});
    const report::Document doc = report::layout(pages.form->report("QuickRep3"));
    EXPECT_EQ(prnTexts(doc.pages[0], "qm_jugt31"), QStringList{"◈ 1차 판정 : A - 정상"});
    EXPECT_EQ(prnTexts(doc.pages[0], "qm_jugt32"), QStringList());  // the special part is off for kind "02"
    EXPECT_EQ(prnTexts(doc.pages[0], "ql_exmse3"), QStringList{"1차"});
    w->close();
}

// The consent box is left as the screen opens it, so P2 is missing and the list holds P1's two
// visits.
TEST_P(ResultReport, CurrentScreenExcelListHasSixteenColumns)
{
    TPRN020F1* w = open();
    chooseWorkplace(w, "C1", "한국상사");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    const report::RowSource rows = w->ExcelList();
    EXPECT_EQ(rows.shownColumns().size(), 16);
    // Index 15 is the last of the 16 columns.
    EXPECT_EQ(rows.heading().value(15), "통보일자");
    EXPECT_EQ(rows.count(), 2);
    // Built from the two dates set by open() and the workplace name, so it needs chooseWorkplace()
    // as well as the query.
    EXPECT_EQ(w->ExcelTitle(), "2024-01-01~2024-01-31     한국상사 검진현황 ");
    w->close();
}

// Writes a whole visit to a PDF, reads the words back from the file and compares their places with
// those of the layout. This catches a text that the layout has but that the file lacks or draws
// elsewhere.
TEST_P(ResultReport, PdfOfAVisitHasItsPagesWithTheTextsWhereTheModelPutThem)
{
    PDFPAGES_REQUIRE_TOOLS();
    PrintOptions o;
    o.printKind = 2;
    o.noticeDate = QDate(2024, 2, 15);
    ResultReportPrint print(o);
    print.begin();
    QStringList cells(GridColumns);
    cells[ColExamDate] = "2024-01-05";
    cells[ColPatnum] = "P1";
    cells[ColName] = "홍길동";
    cells[ColSex] = "M";
    cells[ColAge] = "44";
    cells[ColExmdat] = "20240105";
    cells[ColExmsbk] = "1";
    cells[ColExmtyp] = "A";
    cells[ColExmknd] = "02";
    cells[ColExmseq] = "1";
    cells[ColOrddat] = "20240105";
    cells[ColJudgeDate] = "20240130";
    cells[ColDoctor] = "D1";
    cells[ColVisitPackage] = "P9902";
    cells[ColExamYear] = "2024";
    VisitPages pages = print.fill(print.readVisit(cells, 1));
    // Holds pointers to reports that belong to pages.form, so pages has to stay alive until the
    // layout is done.
    QList<report::Report*> chosen;
    for (const QString& name : pages.pages)
        chosen << &pages.form->report(name);
    const report::Document doc = report::layout(chosen);
    // The directory and the files in it go away when dir leaves scope, so they must be read before
    // the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath("visit.pdf");
    const report::PdfResult written = report::writePdf(doc, path);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_EQ(written.pages, doc.pageCount());

    // The result list: examinee, item names and results at their places, and ink there.
    int listPage = -1;
    for (int i = 0; i < doc.pageCount(); ++i)
        if (doc.pages[i].report == u"QuickRep4")
            listPage = i;
    ASSERT_GE(listPage, 0);
    const report::Page& page = doc.pages[listPage];
    // Pages of the document count from 0 and those of the PDF tools from 1, hence the added one.
    const QList<pdfpages::Word> ws = pdfpages::words(path, listPage + 1);
    const QImage image = pdfpages::render(path, listPage + 1, dir.filePath("list"));
    ASSERT_FALSE(image.isNull());
    int checked = 0;
    for (const char* name : {"ql_patnm4", "ql_exmnm4", "ql_rslt41", "ql_grpnm4", "ql_Locatenm4"})
        for (const report::Item* it : page.find(name)) {
            // An item without text has no word in the file, so searching for it would fail for no
            // reason.
            if (it->lines.value(0).trimmed().isEmpty())
                continue;
            const pdfpages::Word* w = pdfpages::wordOf(ws, page, *it);
            ASSERT_NE(w, nullptr) << name << " " << it->lines.value(0).toStdString();
            const QRectF at = pdfpages::inPoints(page, it->rect);
            // The height must agree within three points. Sideways the word only has to overlap the
            // item's box, because it may be shorter than the box and sit anywhere in it.
            EXPECT_NEAR(w->box.top(), at.top(), 3.0) << name;
            EXPECT_GT(w->box.right(), at.left() - 1) << name;
            EXPECT_LT(w->box.left(), at.right() + 1) << name;
            // A word can be present in the file and still be invisible, so the rendered page is
            // checked for ink at the same place.
            EXPECT_GT(pdfpages::inkIn(image, page, it->rect), 0.01) << name;
            ++checked;
        }
    // Without this the loop could pass having compared nothing, for example if the item names
    // changed.
    EXPECT_GE(checked, 9);  // examinee, three items with results, two groups, institution
}

TEST_P(ResultReport, PrintedAppraisalStoresItsRowsAndDrawsThemOnEachLayout)
{
    // A man of 45 who smokes, pressure 150/95 and glucose 120, against a small
    // band table: stroke sum 1.0 (smoking 2.0), heart 1.5 (smoking 1.8, pressure
    // 1.4, glucose 1.3), lung 2.0 (smoking 3.0).
    put("IMPOL00T", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"QUE041", "2"}, {"QUE012", "2222222"}});
    // These add to P1's first round, so the appraisal sees 150/95 and 120 next to the four items
    // of SetUp.
    item("P1", "20240105", "1", "HB001", "G1", "8", "D", "150");
    item("P1", "20240105", "1", "HB002", "G1", "9", "D", "95");
    item("P1", "20240105", "1", "L0MC3711", "G1", "10", "D", "120");
    // Each band adds its value less one to the sum of a disease. For the heart that is 0.8 for
    // smoking, 0.4 for pressure in 140 to 159 over 90 to 99, and 0.3 for glucose in 100 to 125,
    // together 1.5. The HRA pressure band ends at 139 over 89 and misses 150/95, which leaves the
    // stroke with smoking alone.
    const char* bands[][9] = {{"HRA", "H05", "1", "1", "1.0", "", "", "", ""},
                              {"HRA", "H05", "2", "2", "1.5", "", "", "", ""},
                              {"HRA", "H05", "3", "3", "2.0", "", "", "", ""},
                              {"HRB", "H05", "1", "3", "1.8", "", "", "", ""},
                              {"HRE", "H05", "1", "3", "3.0", "", "", "", ""},
                              {"HRA", "H02", "1", "1", "1.2", "130", "139", "85", "89"},
                              {"HRB", "H02", "1", "", "1.4", "140", "159", "90", "99"},
                              {"HRB", "H03", "1", "", "1.3", "100", "125", "", ""}};
    for (const auto& b : bands)
        put("IMOHRAMT", {{"GRPCOD", b[0]}, {"HRACOD", b[1]}, {"HRASEQ", b[2]}, {"HRATYP", b[3]}, {"VALUE1", b[4]},
                         {"VALUE2", b[5]}, {"VALUE3", b[6]}, {"VALUE4", b[7]}, {"VALUE5", b[8]}});

    QStringList cells(GridColumns);
    cells[ColNumber] = "1";
    cells[ColExamDate] = "2024-01-05";
    cells[ColPatnum] = "P1";
    cells[ColName] = "홍길동";
    cells[ColSex] = "M";
    cells[ColAge] = "45";
    cells[ColMark] = "◀";
    cells[ColExmdat] = "20240105";
    cells[ColExmsbk] = "1";
    cells[ColExmtyp] = "A";
    cells[ColExmknd] = "02";
    cells[ColExmseq] = "1";
    cells[ColOrddat] = "20240105";
    cells[ColJudgeDate] = "20240130";
    cells[ColDoctor] = "D1";
    cells[ColCustcd] = "C1";
    cells[ColVisitPackage] = "P9902";
    cells[ColExamYear] = "2024";

    // Reads the stored appraisal as one text for each row: the type, then VALU01, 02, 03, 05 and
    // 10. COALESCE is needed because joining a NULL would make the whole text NULL; an empty place
    // between commas is thus a value not set, as opposed to 0.
    auto stored = [] {
        return column("QVSOCSD",
                      "SELECT HRATYP || ':' || COALESCE(VALU01, '') || ',' || COALESCE(VALU02, '') || ',' || "
                      "COALESCE(VALU03, '') || ',' || COALESCE(VALU05, '') || ',' || COALESCE(VALU10, '') "
                      "FROM IMRHRAMT WHERE PATNUM = 'P1' ORDER BY HRATYP");
    };
    // One way of printing the same appraisal, with the item names that differ between the pages.
    // The bars, lists and titles are prefixes to which the test adds a digit.
    struct AppraisalLayout {
        const char* name;
        const char* package;
        const char* age;
        int printKind;
        QStringList pages;
        const char* page;    // the appraisal page
        const char* bars;    // the disease bars: prefix of 1 to 3 (and 4, 5 the top cancers)
        const char* lists;   // the factor lists
        const char* titles;  // headline, advice, action
        // Only the first stored row differs between the layouts, by its lung value; the other two
        // are the same for all.
        const char* stored1;
    };
    // Lung 2.0 / 6.69 = 0.3 with the life-transition kind, 0 without.
    const std::vector<AppraisalLayout> layouts = {
        {"general", "P9902", "45", 0, {"QuickRep1", "QuickRep12"}, "QuickRep12", "ql_hra120", "ql_dantx",
         "ql_titl3", "1:0.12,0.18,0,0,"},
        {"young", "P0799", "40", 0, {"QuickRep3", "QuickRep12"}, "QuickRep12", "ql_hra1270", "ql_dantx7",
         "ql_titl73", "1:0.12,0.18,0,0.3,"},
        {"senior", "P0799", "66", 1, {"QuickRep2", "QuickRep14"}, "QuickRep14", "ql_hra1470", "ql_dantx8",
         "ql_titl83", "1:0.12,0.18,0,0.3,"},
    };
    for (const AppraisalLayout& l : layouts) {
        // Clears what the last layout stored, so each round shows that its own print wrote the
        // rows.
        exec("QVSOCSD", "DELETE FROM IMRHRAMT");
        cells[ColVisitPackage] = l.package;
        cells[ColAge] = l.age;
        // Prints the row with a new print object each time, so a reprint can take nothing from
        // memory and has to work from the database.
        auto printOnce = [&] {
            PrintOptions o;
            o.printKind = l.printKind;
            o.noticeDate = QDate(2024, 2, 15);
            ResultReportPrint print(o);
            report::Document printedDoc;
            // Stands in for the printer and keeps the document. It must answer Printed, since a
            // visit is stamped only when its document got through; the check of run.stamped
            // depends on it.
            print.setSender([&](const report::Document& doc, const VisitValues&) {
                printedDoc = doc;
                report::OutputResult r;
                r.outcome = report::Outcome::Printed;
                r.pages = doc.pageCount();
                return r;
            });
            print.begin();
            const RunResult run = print.print({cells});
            EXPECT_TRUE(run.error.isEmpty()) << l.name << " " << run.error.toStdString();
            EXPECT_EQ(run.stamped, 1) << l.name;
            return printedDoc;
        };
        // Stroke 1.0 / 8.19 = 0.12, heart 1.5 / 8.34 = 0.18, no dementia factor.
        // Shares halved: pressure 0.4 / 1.5 / 2 = 0.13, glucose 0.3 / 1.5 / 2 = 0.1,
        // smoking (1.0 / 1.0 + 0.8 / 1.5) / 2 = 0.77; a man's cancer share of
        // smoking 1.0 / 4 = 0.25.
        const QStringList expected = {l.stored1, "2:0,0.13,0.1,0.77,", "3:,,0,0.25,0"};
        const report::Document doc = printOnce();
        EXPECT_EQ(stored(), expected) << l.name;
        EXPECT_EQ(prnReports(doc), l.pages) << l.name;

        // Both pointers lead into doc.pages, so doc must stay unchanged while they are used. Only
        // the first page of each report is kept, even if one runs over several.
        const report::Page* first = nullptr;
        const report::Page* appraisal = nullptr;
        for (const report::Page& p : doc.pages) {
            if (p.report == l.pages[0] && !first)
                first = &p;
            if (p.report == QLatin1String(l.page) && !appraisal)
                appraisal = &p;
        }
        ASSERT_NE(first, nullptr) << l.name;
        ASSERT_NE(appraisal, nullptr) << l.name;
        // Gives -1 for an item that is not on the page, so a bar of no width and a missing bar
        // both pass the check for at most 0.
        auto width = [&](const QString& name) {
            const report::Item* it = appraisal->first(name);
            return it ? qRound(it->rect.width()) : -1;
        };
        const QString bars = QString::fromLatin1(l.bars), lists = QString::fromLatin1(l.lists),
                      titles = QString::fromLatin1(l.titles);
        EXPECT_EQ(width(bars + "1"), 42) << l.name;  // 0.12 x 350
        EXPECT_EQ(width(bars + "2"), 63) << l.name;  // 0.18 x 350
        EXPECT_LE(width(bars + "3"), 0) << l.name;
        EXPECT_EQ(prnTexts(*appraisal, titles + "1"),
                  QStringList{"홍길동 님의 건강위험을 높이는 요인 중 중요한 위험요인은 현재흡연입니다."})
            << l.name;
        EXPECT_EQ(prnTexts(*appraisal, titles + "3"),
                  QStringList{"위험요인(현재흡연)을 줄이기 위한 실천노력이 필요합니다."})
            << l.name;
        // Smoking comes before pressure, in the order of their shares 0.77 and 0.13. Glucose, with
        // 0.1, is not named in this list.
        EXPECT_EQ(prnTexts(*appraisal, lists + "1"), QStringList{"현재흡연, 혈압"}) << l.name;
        if (l.pages[0] == u"QuickRep1") {
            EXPECT_EQ(prnTexts(*first, "ql_title1"), QStringList{"일반건강진단"});
            EXPECT_EQ(prnTexts(*first, "ql_titlf1"), QStringList{"결과통보서(1차 검진)"});
            EXPECT_TRUE(prnTexts(*appraisal, "qm_remak12")
                            .value(0)
                            .startsWith("1. 현재흡연 : 금연을 하면 뇌졸중, 심근경색, 치매, 암의 위험을 줄일 수 있습니다."))
                << prnTexts(*appraisal, "qm_remak12").value(0).toStdString();
        } else {
            // The top cancer: lung, 0.3 x 350, with its factor list.
            const QString page = QString::fromLatin1(l.page).mid(8);
            // The number of the page is cut from its report name, so "QuickRep14" gives "14" and
            // the item "ql_tit1471".
            EXPECT_EQ(prnTexts(*appraisal, "ql_tit" + page + "71"), QStringList{"폐암"}) << l.name;
            EXPECT_EQ(width(bars + "4"), 105) << l.name;
            EXPECT_EQ(prnTexts(*appraisal, lists + "4"), QStringList{"현재흡연"}) << l.name;
        }

        // A reprint writes the same three rows again.
        exec("QVSOCSD", "UPDATE IMRHRAMT SET VALU01 = '9' WHERE PATNUM = 'P1'");
        printOnce();
        EXPECT_EQ(stored(), expected) << l.name;
    }
}

// Prints the same visit under several packages, as the package alone decides the kind word and the
// reminder of the notice.
TEST_P(ResultReport, FirstRoundNoticesByKindAndPrintKind)
{
    // Taking no medicine, a diagnosis answered: the flags of the result column.
    put("IMPOL00T", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"QUE011", "1222222"}, {"QUE012", "2222222"}});
    QStringList cells(GridColumns);
    cells[ColExamDate] = "2024-01-05";
    cells[ColPatnum] = "P1";
    cells[ColName] = "홍길동";
    cells[ColSex] = "M";
    cells[ColAge] = "45";
    cells[ColExmdat] = "20240105";
    cells[ColExmsbk] = "1";
    cells[ColExmtyp] = "A";
    cells[ColExmknd] = "02";
    cells[ColExmseq] = "1";
    cells[ColOrddat] = "20240105";
    cells[ColJudgeDate] = "20240130";
    cells[ColDoctor] = "D1";
    cells[ColExamYear] = "2024";
    // Fills the visit under the given package and print kind and returns the first page of one
    // report. An empty layout gives a blank page, so the checks fail on missing texts instead of
    // reading past the end. The cells are shared, so each call leaves its package in them.
    auto pageOf = [&](const char* package, int printKind, const char* report, report::Document& keep) {
        PrintOptions o;
        o.printKind = printKind;
        o.noticeDate = QDate(2024, 2, 15);
        ResultReportPrint print(o);
        print.begin();
        cells[ColVisitPackage] = package;
        VisitPages pages = print.fill(print.readVisit(cells, 1));
        keep = report::layout(pages.form->report(report));
        return keep.pages.value(0);
    };

    const QString second = "※ 1차 건강검진 결과 고혈압 또는 당뇨병 질환의심 판정을 받은 분은 통보일로부터 가급적 30일 "
                           "이내에 2차 검진";
    struct Kind {
        const char* package;
        QString title, memo1, memo2;
    };
    // P9902 and P0399 carry the same reminder of a second round, the life-transition package P0799
    // one of its own, and the hiring package P0699 none.
    const std::vector<Kind> kinds = {
        {"P9902", "일반", second, "(다음 년도 1월말까지)을 받으시기 바랍니다."},
        {"P0399", "성인병", second, "(다음 년도 1월말까지)을 받으시기 바랍니다."},
        {"P0699", "채용", "", ""},
        {"P0799", "생애전환기",
         "※ 1차 검진을 받은 분 모두 통보일로부터 가급적 30일 이내에 2차 검진 및 건강위험평가 결과 등을 상담 받으시기",
         "바랍니다."},
    };
    for (const Kind& k : kinds) {
        report::Document doc;
        const report::Page page = pageOf(k.package, 2, "QuickRep9", doc);
        EXPECT_EQ(prnTexts(page, "ql_title9"), QStringList{k.title}) << k.package;
        // value(0) makes a missing line and an empty one equal, which is what P0699 needs.
        EXPECT_EQ(prnTexts(page, "ql_memt01").value(0), k.memo1) << k.package;
        EXPECT_EQ(prnTexts(page, "ql_memt02").value(0), k.memo2) << k.package;
        // The type "A" in the row marks the first box; the second-round test gives "B" and finds
        // the other one marked.
        EXPECT_EQ(prnTexts(page, "ql_exmtp1"), QStringList{"■"}) << k.package;  // 내원
        EXPECT_EQ(prnTexts(page, "ql_exmtp2"), QStringList{"□"}) << k.package;
    }

    // Print kind 0: the general notice with its kind word, flags, place and, without
    // judgement lines, the normal grade.
    for (const auto& [package, word] : {std::pair{"P9902", "일반건강진단"}, std::pair{"P0699", "채용건강진단"}}) {
        report::Document doc;
        const report::Page page = pageOf(package, 0, "QuickRep1", doc);
        EXPECT_EQ(prnTexts(page, "ql_title1"), QStringList{word}) << package;
        // The one "1" in QUE011 gives 유, and QUE012 without any gives 무.
        EXPECT_EQ(prnTexts(page, "ql_reslt1"), QStringList{"유"}) << package;
        EXPECT_EQ(prnTexts(page, "ql_reslt2"), QStringList{"무"}) << package;
        EXPECT_EQ(prnTexts(page, "ql_reslt3"), QStringList{"양호"}) << package;
        EXPECT_EQ(prnTexts(page, "ql_exmt01"), QStringList{"■"}) << package;
        EXPECT_EQ(prnTexts(page, "ql_exmt02"), QStringList{"□"}) << package;
        // No judgement is stored for the visit, so the box of the normal grade is marked and the
        // other one stays empty.
        EXPECT_EQ(prnTexts(page, "ql_jugt1a"), QStringList{"■"}) << package;
        EXPECT_EQ(prnTexts(page, "ql_jugt1r"), QStringList{"□"}) << package;
    }
}

TEST_P(ResultReport, SecondRoundBlocksOfAdultDiseaseAndLifeTransitionVisitsPrinted)
{
    // P4: adult-disease second round aged 72 with both histories and a lowered
    // cognition; P5: life-transition second round aged 66.
    put("IMPATBAT", {{"PATNUM", "P4"}, {"PATNME", "박성인"}, {"RESNO", "5201011234567"}, {"CUSTCD", "C1"}});
    put("IMPATBAT", {{"PATNUM", "P5"}, {"PATNME", "최전환"}, {"RESNO", "5802021234567"}, {"CUSTCD", "C1"}});
    // No separate EXMDAT is given, so both dates are the visit's own day. The items and the
    // questionnaires below are stored under the same two dates and would not be found otherwise.
    visit("P4", "20240120", "02", "2", "P0399", "D", "C1", "Y");
    visit("P5", "20240121", "02", "2", "P0799", "D", "C1", "Y");
    // P6: adult-disease second round aged 70 whose results are no numbers.
    put("IMPATBAT", {{"PATNUM", "P6"}, {"PATNME", "정미검"}, {"RESNO", "5403031234567"}, {"CUSTCD", "C1"}});
    visit("P6", "20240119", "02", "2", "P0399", "D", "C1", "Y");
    // The seven key columns of a second-round visit of kind "02", for the questionnaire tables.
    // They have to agree with what visit() stores.
    auto key = [](const char* patnum, const char* day) -> std::vector<std::pair<const char*, QString>> {
        return {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                {"EXMKND", "02"},   {"EXMSEQ", "2"}, {"ORDDAT", day}};
    };
    // Stores a row made of the visit key and further columns. The two lists are joined while the
    // test runs, so the INSERT is put together here, with the column names in its text and the
    // values bound under the same names.
    auto putRow = [&](const char* table, const char* patnum, const char* day,
                      std::initializer_list<std::pair<const char*, QString>> more) {
        auto cols = key(patnum, day);
        cols.insert(cols.end(), more);
        QStringList names, marks;
        db::Params params;
        for (const auto& [name, value] : cols) {
            names << name;
            marks << QStringLiteral(":") + name;
            params.push_back({name, db::Value::fromText(value)});
        }
        exec("QVSOCSD", QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
             params);
    };
    // Systolic 150 then 165 (the later code wins), diastolic 85: class 4; glucose 125.9.
    item("P4", "20240120", "2", "HB001", "G1", "1", "D", "150");
    item("P4", "20240120", "2", "HB004", "G1", "2", "D", "165");
    item("P4", "20240120", "2", "HB002", "G1", "3", "D", "85");
    // Just below 126, the value that P5 has further down. The pair pins the limit: 125.9 counts as
    // impaired fasting glucose and 126 as diabetes.
    item("P4", "20240120", "2", "L0MC3711", "G1", "4", "D", "125.9");
    // Each answer counts one less than its digit, so "33322" gives 2+2+2+1+1 = 8, which the page
    // marks as lowered cognition.
    putRow("IMPOL00T", "P4", "20240120", {{"QUE011", "2211"}, {"QUE071", "33322"}});
    // P6's glucose is a word and the upper pressure has a letter in it, while the lower one, 80,
    // is a good number. One half that can be read must not be enough to mark a pressure class.
    item("P6", "20240119", "2", "L0MC3711", "G1", "4", "D", "미검");
    item("P6", "20240119", "2", "HB001", "G1", "1", "D", "1a0");
    item("P6", "20240119", "2", "HB002", "G1", "3", "D", "80");
    putRow("IMPOL00T", "P6", "20240119", {{"QUE011", "2211"}, {"QUE071", "00000"}});
    // Glucose 126, pressure 119/79.
    item("P5", "20240121", "2", "L0MC3711", "G1", "4", "D", "126");
    // 119 and 79 are one below 120 and 80 and still count as normal.
    item("P5", "20240121", "2", "HB001", "G1", "1", "D", "119");
    item("P5", "20240121", "2", "HB002", "G1", "3", "D", "79");
    // Each topic has its evaluation in IMPOLO7T and its answers in IMPOLL7T, matched by ANSTYP and
    // QUETYP. A score is printed only where the evaluation is there.
    putRow("IMPOLO7T", "P5", "20240121", {{"ANSTYP", "1"}, {"ANS120", "2"}, {"ANS130", "YNNY"}});
    putRow("IMPOLL7T", "P5", "20240121", {{"QUETYP", "1"}, {"QUEVAL", "31111111"}});
    putRow("IMPOLO7T", "P5", "20240121", {{"ANSTYP", "2"}, {"ANS110", "4"}, {"ANS120", "NNNNN"}, {"ANS125", ""}});
    putRow("IMPOLL7T", "P5", "20240121", {{"QUETYP", "2"}, {"QUEVAL", "5555555555"}});
    putRow("IMPOLL7T", "P5", "20240121", {{"QUETYP", "3"}, {"QUEVAL", "888"}});  // no evaluation: no score
    putRow("IMPOLO7T", "P5", "20240121", {{"ANSTYP", "4"}, {"ANS110", "3"}, {"ANS120", "NNYNNNNNNN"}});
    putRow("IMPOLL7T", "P5", "20240121", {{"QUETYP", "4"}, {"QUEVAL", "33333333333"}});  // the 2008 version
    // Type 9 holds the answers of the later nutrition version. Both versions are stored, and the
    // score has to come from this one.
    putRow("IMPOLL7T", "P5", "20240121", {{"QUETYP", "9"}, {"QUEVAL", "1111111111"}});
    putRow("IMPOLO7T", "P5", "20240121", {{"ANSTYP", "5"}, {"ANS110", "3"}, {"ANS120", "1"}});
    putRow("IMPOLL7T", "P5", "20240121", {{"QUETYP", "5"}, {"BMIVAL", "27.5"}});
    putRow("IMPOLL7T", "P5", "20240121", {{"QUETYP", "6"}, {"QUEVAL", "11111111111111111111"}});  // under 66 only
    putRow("IMPOLL7T", "P5", "20240121", {{"QUETYP", "7"}, {"QUEVAL", "211121211112222"}});
    putRow("IMPOLL7T", "P5", "20240121", {{"QUETYP", "8"}, {"QUEVAL", "222222111111111"}});

    // Builds the row the screen would pass for a second-round visit. The age is taken as given
    // here, and it decides which questionnaires the second sheet uses.
    auto row = [](const char* patnum, const char* name, const char* age, const char* day, const char* package) {
        QStringList cells(GridColumns);
        cells[ColNumber] = "1";
        cells[ColExamDate] = prnDashed(day);
        cells[ColPatnum] = patnum;
        cells[ColName] = name;
        cells[ColSex] = "M";
        cells[ColAge] = age;
        cells[ColMark] = "◀";
        cells[ColExmdat] = day;
        cells[ColExmsbk] = "1";
        cells[ColExmtyp] = "A";
        cells[ColExmknd] = "02";
        cells[ColExmseq] = "2";
        cells[ColOrddat] = day;
        cells[ColJudgeDate] = "20240130";
        cells[ColDoctor] = "D1";
        cells[ColCustcd] = "C1";
        cells[ColVisitPackage] = package;
        cells[ColExamYear] = "2024";
        return cells;
    };
    PrintOptions o;
    o.noticeDate = QDate(2024, 2, 15);
    ResultReportPrint print(o);
    QList<report::Document> sent;
    // Keeps each document in the order in which it was sent and answers Printed, so that the visit
    // counts as stamped.
    print.setSender([&](const report::Document& doc, const VisitValues&) {
        sent << doc;
        report::OutputResult r;
        r.outcome = report::Outcome::Printed;
        r.pages = doc.pageCount();
        return r;
    });
    print.begin();
    // P6, whose results can't be read, goes first on purpose of order: an error there would stop
    // the run before P4 and P5, and the three stamps show that it did not.
    const RunResult run = print.print({row("P6", "정미검", "70", "20240119", "P0399"),
                                       row("P4", "박성인", "72", "20240120", "P0399"),
                                       row("P5", "최전환", "66", "20240121", "P0799")});
    ASSERT_TRUE(run.error.isEmpty()) << run.error.toStdString();
    EXPECT_EQ(run.stamped, 3);
    ASSERT_EQ(sent.size(), 3);
    // Takes P6's document off the front, after which sent[0] is P4 and sent[1] is P5.
    const report::Document unreadDoc = sent.takeFirst();
    // Returns a pointer into the document's own pages, or null if the report was not printed. The
    // document must outlive the pointer, so a temporary must not be passed.
    auto pageOf = [](const report::Document& d, const char* name) -> const report::Page* {
        for (const report::Page& p : d.pages)
            if (p.report == QLatin1String(name))
                return &p;
        return nullptr;
    };
    // Joins the texts of the named items with blanks, in the order of the names. An item that
    // prints nothing still leaves its blank, so two blanks in a row stand for an empty place.
    auto boxes = [](const report::Page& p, const QStringList& names) {
        QString out;
        for (const QString& n : names)
            out += prnTexts(p, n).join(u',') + u' ';
        return out.trimmed();
    };

    // Results that are no numbers mark nothing, the history boxes included, and the run goes on.
    const report::Page* unread = pageOf(unreadDoc, "QuickRep10");
    ASSERT_TRUE(unread);
    EXPECT_EQ(prnTexts(*unread, "ql_blovl10"), QStringList{"미검"});
    // The values are printed as they were stored, even though no class can be derived from them.
    EXPECT_EQ(prnTexts(*unread, "ql_pulvl10"), QStringList{"1a0/80"});
    EXPECT_EQ(boxes(*unread, {"ql_blotp10", "ql_blotp11", "ql_blotp12", "ql_blotp13", "ql_jugbl14", "ql_pultp10",
                              "ql_pultp11", "ql_pultp12", "ql_pultp13", "ql_jugpu14", "ql_undtp11", "ql_undtp12"}),
              "□ □ □ □ □ □ □ □ □ □ □ □");

    const report::Page* adult = pageOf(sent[0], "QuickRep10");
    ASSERT_TRUE(adult);
    // An adult-disease visit gets QuickRep10 and a life-transition visit QuickRep13, and neither
    // may get the other's page.
    EXPECT_EQ(pageOf(sent[0], "QuickRep13"), nullptr);
    EXPECT_EQ(prnTexts(*adult, "ql_blovl10"), QStringList{"125.9"});
    EXPECT_EQ(prnTexts(*adult, "ql_pulvl10"), QStringList{"165/85"});
    // Impaired fasting glucose with the history box; hypertension with its heading and history.
    EXPECT_EQ(boxes(*adult, {"ql_blotp10", "ql_blotp11", "ql_blotp12", "ql_blotp13", "ql_blotp21", "ql_blotp22",
                             "ql_blotp23", "ql_jugbl11", "ql_jugbl12", "ql_jugbl13", "ql_jugbl14"}),
              "□ □ ■ □ □ ■ □ □ ■ □ ■");
    // For 165/85 the upper value decides: the marks are the heading ql_pultp10, then ql_pultp13,
    // ql_pultp23 and ql_jugpu13, and the history in ql_jugpu14.
    EXPECT_EQ(boxes(*adult, {"ql_pultp10", "ql_pultp11", "ql_pultp12", "ql_pultp13", "ql_pultp21", "ql_pultp22",
                             "ql_pultp23", "ql_jugpu11", "ql_jugpu12", "ql_jugpu13", "ql_jugpu14"}),
              "■ □ □ ■ □ □ ■ □ □ ■ ■");
    EXPECT_EQ(boxes(*adult, {"ql_undtp11", "ql_undtp12"}), "□ ■");  // 2+2+2+1+1 = 8

    const report::Page* life = pageOf(sent[1], "QuickRep13");
    ASSERT_TRUE(life);
    EXPECT_EQ(pageOf(sent[1], "QuickRep10"), nullptr);
    EXPECT_EQ(prnTexts(*life, "ql_title13").value(0), "생애전환기 건강검진 결과통보서(2차 검진)");
    // Scores as the evaluation tool counts them: smoking 7, drinking 23 (a 5 to the three-answer
    // injury questions scores nothing), exercise unscored, nutrition of the later version 34, the stored BMI.
    EXPECT_EQ(boxes(*life, {"ql_valu01", "ql_valu02", "ql_valu03", "ql_valu04", "ql_valu05"}), "7 23  34 27.5");
    EXPECT_EQ(boxes(*life, {"ql_jug1311", "ql_jug1312", "ql_jug1313", "ql_ord1311", "ql_ord1312", "ql_ord1313"}),
              "□ ■ □ ■ □ ■");
    // High-risk drinking; an empty drug answer is "not NN" and marks the drug box.
    EXPECT_EQ(boxes(*life, {"ql_jug1321", "ql_jug1322", "ql_jug1323", "ql_ord1321", "ql_ord1322", "ql_ord1323"}),
              "□ □ ■ □ ■ □");
    // Without an evaluation no exercise box is marked, although the answers "888" are there.
    EXPECT_EQ(boxes(*life, {"ql_jug1331", "ql_jug1332", "ql_jug1333"}), "□ □ □");
    EXPECT_EQ(boxes(*life, {"ql_jug1343", "ql_ord1341", "ql_ord13411", "ql_ord13413", "ql_ord1342"}), "■ ■ □ ■ □");
    EXPECT_EQ(boxes(*life, {"ql_jug1353", "ql_jug1354", "ql_jug1355"}), "■ □ ■");
    // Diabetes with its heading, normal pressure (the history boxes print only before 2010).
    EXPECT_EQ(prnTexts(*life, "ql_blovl13"), QStringList{"126"});
    EXPECT_EQ(prnTexts(*life, "ql_pulvl13"), QStringList{"119/79"});
    // 126 marks the heading and the third class, where P4's 125.9 stayed in the second.
    EXPECT_EQ(boxes(*life, {"ql_blot130", "ql_blot131", "ql_blot132", "ql_blot133", "ql_bloc133", "ql_jugb133"}),
              "■ □ □ ■ ■ ■");
    EXPECT_EQ(boxes(*life, {"ql_pult130", "ql_pult131", "ql_pulc131", "ql_jugp131", "ql_pult132"}),
              "□ ■ ■ ■ □");
    // The second sheet: aged 66, the 15-question depression (11, borderline) and cognition (6, lowered),
    // not the 20-question row.
    const report::Page* sheet2 = life + 1;
    ASSERT_LT(sheet2 - sent[1].pages.data(), sent[1].pageCount());
    ASSERT_EQ(sheet2->report, "QuickRep13");
    // These are the boxes of the 20-question depression sheet, which stay empty at 66 although its
    // answers are stored.
    EXPECT_EQ(boxes(*sheet2, {"ql_bra1311", "ql_bra1312", "ql_bra1313"}), "□ □ □");
    EXPECT_EQ(boxes(*sheet2, {"ql_bra1321", "ql_bra1322", "ql_bra1323", "ql_bra1331", "ql_bra1332"}), "□ ■ □ □ ■");
    // Both sheets carry the judgement text, and without a stored judgement each says normal.
    EXPECT_EQ(prnTexts(*life, "qm_jugtx13"), QStringList{"◈ 정상"});
    EXPECT_EQ(prnTexts(*sheet2, "qm_jugtx132"), QStringList{"◈ 정상"});
}

// TEST_P only describes a test; this line supplies the parameters it runs with, so it is needed
// for each such test of the fixture above.
QVS_BOTH_ENGINES(ResultReport);
