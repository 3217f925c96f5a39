#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Preview.h"
#include "platform/report/Printers.h"
#include "reports/ResultReportPrint.h"
#include "reports/TPRN020F1.h"
#include "support/DbFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

using namespace resultreport;

namespace {

// Printers of the test: one printer that takes every job, or none at all.
class prnTestPrinters : public report::PrinterSystem {
public:
    bool none = false;
    QStringList jobs;
    QStringList printers() const override { return none ? QStringList() : QStringList{"TestPrinter"}; }
    QString defaultPrinter() const override { return none ? QString() : QStringLiteral("TestPrinter"); }
    report::PrintJob print(const QString&, const report::Document& doc, const QString& jobName) override
    {
        jobs << jobName;
        return {report::PrintJob::Done, doc.pageCount(), {}};
    }
};

QStringList prnReports(const report::Document& d)
{
    QStringList names;
    for (const report::Page& p : d.pages)
        if (names.isEmpty() || names.back() != p.report)
            names << p.report;
    return names;
}

QStringList prnTexts(const report::Page& p, const QString& name)
{
    QStringList texts;
    for (const report::Item* i : p.find(name))
        texts << i->lines.join(u'|');
    return texts;
}

}  // namespace

class ResultReport : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT",
                "IMPAKGMT", "IMPAKGDT", "IMPAKGNT", "IMJUDGMT", "IMJUDGNT", "IMPITEMT", "IMJUDGPT", "IMJUDG7T"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        report::setPrinterSystem(&printers_);
        qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { messages_ << t; });
        auto code = [](const char* g, const char* c, const char* n, const char* t = "", const char* ty = "") {
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", QString::fromUtf8(n)},
                             {"DTLTXT", QString::fromUtf8(t)}, {"DTLTYP", ty}, {"USETYP", "Y"}});
        };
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
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C2"}, {"CUSTYP", "1"}, {"CUSTNM", "부산상사"}, {"ADDRS1", "부산시"},
                         {"ZIPCOD", "612345"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C3"}, {"CUSTYP", "1"}, {"CUSTNM", "대구상사"}, {"ADDRS1", "대구시"},
                         {"ZIPCOD", "701111"}, {"USETYP", "Y"}});
        put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "홍길동"}, {"RESNO", "8001011234567"}, {"ADDRS1", "서울시"},
                         {"ZIPCOD", "100200"}, {"CUSTCD", "C1"}});
        put("IMPATBAT", {{"PATNUM", "P2"}, {"PATNME", "김영희"}, {"RESNO", "8502022234567"}, {"CUSTCD", "C2"}});
        put("IMPATBAT", {{"PATNUM", "P3"}, {"PATNME", "이순신"}, {"RESNO", "7003031234567"}, {"CUSTCD", "C3"}});
        visit("P1", "20240105", "02", "1", "P9902", "D", "C1", "Y");
        visit("P1", "20240120", "02", "2", "P9902", "D", "C1", "Y", "20240105");
        visit("P2", "20240110", "01", "1", "P0101", "D", "C1", "");
        visit("P3", "20240111", "02", "1", "P9902", "B", "C1", "Y");  // not judged
        item("P1", "20240105", "1", "E1", "G1", "1", "D", "14");
        item("P1", "20240105", "1", "E2", "G1", "2", "D", "+");
        item("P1", "20240105", "1", "HC001", "G2", "1", "D", "");
        item("P1", "20240105", "1", "E3", "G2", "2", "D", "NEG");
    }
    void TearDown() override
    {
        report::setPrinterSystem(nullptr);
        qvs::setMessageSink({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    static void visit(const char* patnum, const char* day, const char* kind, const char* round, const char* pkg,
                      const char* status, const char* cust, const char* agree, const char* exmdat = nullptr)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", exmdat ? exmdat : day}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", kind}, {"EXMSEQ", round}, {"ORDDAT", day}, {"STATUS", status}, {"CUSTCD", cust},
                         {"PKGCOD", pkg}, {"PKGNME", "묶음"}, {"JUGDAT", "20240130"}, {"JUGDOT", "D1"},
                         {"EXAMYY", "2024"}, {"AGRTYP", agree}, {"PKGAMT", "0"}});
    }
    static void item(const char* patnum, const char* day, const char* round, const char* code, const char* group,
                     const char* seq, const char* type, const char* result)
    {
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                         {"EXMSEQ", round}, {"ORDDAT", day}, {"ORDNUM", QString::number(++itemNo_)}, {"EXMCOD", code},
                         {"RSLTYP", type}, {"RESLT1", result}, {"USETYP", "Y"}, {"EXAMYY", "2024"}});
        if (column("QVSOCSD", QStringLiteral("SELECT EXMCOD FROM QVSITEMT WHERE EXMCOD = '%1'").arg(code)).isEmpty())
            put("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", code}, {"EXMNME", QStringLiteral("항목 ") + code},
                             {"EXMNMK", QStringLiteral("항목 ") + code}, {"MALELP", "13"}, {"MALEHP", "17"},
                             {"FELELP", "12"}, {"PRNGRP", group}, {"PRNSEQ", seq}, {"EXMTYP", "Y"}, {"USETYP", "Y"},
                             {"RSLTYP", type}});
    }
    TPRN020F1* open(const char* form = "PRN020F1")
    {
        auto* w = static_cast<TPRN020F1*>(qvs::ScreenRegistry::factory(form)(nullptr));
        w->show();
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
        w->findChild<QDateEdit*>("dtp_prndat")->setDate(QDate(2024, 2, 15));
        return w;
    }
    static void chooseWorkplace(QWidget* w, const char* code, const char* name)
    {
        w->findChild<QLineEdit*>("ed_cst")->setText(code);
        w->findChild<QLabel*>("pn_cst")->setText(QString::fromUtf8(name));
    }
    static StringGrid* grid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
    static int rowOf(StringGrid* g, const QString& patnum, const QString& round)
    {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(2, r) == patnum && g->cells(24, r) == round)
                return r;
        return -1;
    }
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
        g->setSelectionRect({0, first, 15, last});
        QMetaObject::invokeMethod(w, "AdvStringGrid1MouseDown", Q_ARG(int, Qt::LeftButton), Q_ARG(int, 0),
                                  Q_ARG(int, first), Q_ARG(int, 1));
        QMetaObject::invokeMethod(w, "AdvStringGrid1MouseUp", Q_ARG(int, Qt::LeftButton), Q_ARG(int, 0),
                                  Q_ARG(int, last));
    }

    prnTestPrinters printers_;
    QStringList messages_;
    static inline int itemNo_ = 0;
};

TEST_P(ResultReport, QueryChecksAndListsJudgedVisitsInOrder)
{
    TPRN020F1* w = open();
    StringGrid* g = grid(w);
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    w->findChild<QLineEdit*>("ed_cst")->setText("C1");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(messages_, QStringList({"사업장 정보가 없습니다.", "사업장명이 없습니다."}));
    EXPECT_EQ(g->cells(0, 1), "");

    chooseWorkplace(w, "C1", "한국상사");
    w->findChild<QCheckBox*>("cbx_agrtyp")->setChecked(false);
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    ASSERT_EQ(g->rowCount(), 4);  // the visit that is not judged is left out
    EXPECT_EQ(g->cells(7, 0), "묶음명(3)");
    EXPECT_EQ(g->cells(3, 1), "홍길동");  // by name, descending
    EXPECT_EQ(g->cells(3, 3), "김영희");
    const int second = rowOf(g, "P1", "2"), consentless = rowOf(g, "P2", "1");
    ASSERT_GT(second, 0);
    EXPECT_EQ(g->cells(31, second), "20240105");
    EXPECT_EQ(g->cells(18, second), "일반");
    EXPECT_EQ(g->cells(10, second), "김의사");
    EXPECT_EQ(g->cells(4, second), "M");
    EXPECT_EQ(g->cells(6, second), "○");
    EXPECT_EQ(g->cells(6, consentless), "");
    EXPECT_EQ(g->cells(18, consentless), "특수+특수");  // kind "01" at both places

    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 1));  // date, ascending
    EXPECT_EQ(g->cells(1, 1), "2024-01-05");
    EXPECT_EQ(g->cells(1, 3), "2024-01-20");
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 1));  // descending
    EXPECT_EQ(g->cells(1, 1), "2024-01-20");

    w->findChild<QCheckBox*>("cbx_agrtyp")->click();  // consent only, queried at once
    EXPECT_EQ(g->rowCount(), 3);
    EXPECT_EQ(rowOf(g, "P2", "1"), -1);

    // An examinee from a year before the start.
    w->findChild<QLineEdit*>("ed_cst")->clear();
    w->findChild<QLineEdit*>("ed_pat")->setText("P1");
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 12, 1));
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 12, 31));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(g->rowCount(), 3);
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    EXPECT_EQ(g->cells(7, 0), "묶음명(0)");
    w->close();
}

TEST_P(ResultReport, MarksFollowTheMouseRules)
{
    TPRN020F1* w = open();
    StringGrid* g = grid(w);
    g->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid1MouseDown", Q_ARG(int, Qt::RightButton), Q_ARG(int, 0),
                              Q_ARG(int, 1), Q_ARG(int, 1));
    EXPECT_EQ(g->cells(19, 1), "");  // an empty list marks nothing

    chooseWorkplace(w, "C1", "한국상사");
    w->findChild<QCheckBox*>("cbx_agrtyp")->setChecked(false);
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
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
    down(Qt::LeftButton, Qt::ControlModifier, 2);
    EXPECT_EQ(marks(), ".x.");  // the last mark stays
    down(Qt::LeftButton, Qt::ControlModifier, 3);
    EXPECT_EQ(marks(), ".xx");
    down(Qt::LeftButton, Qt::ControlModifier, 2);
    up(Qt::ControlModifier, 2);
    EXPECT_EQ(marks(), "..x");
    EXPECT_EQ(g->currentRow(), 3);  // the remaining marked row becomes current
    down(Qt::RightButton, 0, 1);
    EXPECT_EQ(marks(), "xxx");
    markRows(w, 1, 2);
    EXPECT_EQ(marks(), "xx.");
    w->close();
}

TEST_P(ResultReport, PrintStampsOnlyVisitsThatReachedThePrinter)
{
    TPRN020F1* w = open();
    chooseWorkplace(w, "C1", "한국상사");
    w->findChild<QCheckBox*>("cbx_agrtyp")->setChecked(false);
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    StringGrid* g = grid(w);
    auto* printButton = w->findChild<QPushButton*>("bbt_print");
    g->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    EXPECT_TRUE(printButton->isEnabled());

    // A preview, closed without printing: nothing stamped, the rows named.
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(true);
    markRows(w, 1, 3);
    int previews = 0;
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
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("P2 김영희 (미리보기만 함)")) << messages_[0].toStdString();

    // Printed: stamped with the judgement date plus two days and the user; progress line.
    messages_.clear();
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
    const int p1 = rowOf(g, "P1", "1"), p2 = rowOf(g, "P2", "1");
    markRows(w, std::min(p1, p2), std::min(p1, p2));
    QMetaObject::invokeMethod(w, "bbt_printClick");
    const int first = std::min(p1, p2);
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              QStringLiteral("3 ==> %1 : %2 %3 자료가 인쇄 되었습니다.")
                  .arg(first)
                  .arg(g->cells(2, first), g->cells(3, first)));
    EXPECT_EQ(printed(first == p1 ? "P1" : "P2", "1"), "20240201/TESTER");
    EXPECT_EQ(printed(first == p1 ? "P2" : "P1", "1"), "/");
    EXPECT_EQ(printers_.jobs.size(), 1);

    // No printer: nothing stamped, the failure told and the rows named.
    printers_.none = true;
    markRows(w, std::max(p1, p2), std::max(p1, p2));
    QMetaObject::invokeMethod(w, "bbt_printClick");
    EXPECT_EQ(printed(first == p1 ? "P2" : "P1", "1"), "/");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("(인쇄 실패)")) << messages_[0].toStdString();

    // A notice-day offset that is no whole number prints nothing.
    printers_.none = false;
    messages_.clear();
    w->findChild<QLineEdit*>("ed_prndat")->setText("2일");
    QMetaObject::invokeMethod(w, "bbt_printClick");
    EXPECT_EQ(messages_, QStringList{"통보일자 가산일수는 숫자로 입력하십시오."});
    EXPECT_EQ(printers_.jobs.size(), 1);
    w->close();
}

TEST_P(ResultReport, ResultListPageRowsGroupsRangesAndWords)
{
    PrintOptions o;
    o.printKind = 2;  // this visit's results only
    o.noticeDate = QDate(2024, 2, 15);
    ResultReportPrint print(o);
    print.begin();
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
    EXPECT_EQ(v.noticeDate, "2024-02-01");
    EXPECT_EQ(v.residentNoShort, "800101-1");
    EXPECT_EQ(v.doctorName, "김의사");
    VisitPages pages = print.fill(v);
    EXPECT_EQ(pages.pages, QStringList({"QuickRep9", "QuickRep12", "QuickRep4"}));
    const report::Document doc = report::layout(pages.form->report("QuickRep4"));
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.pages[0];
    EXPECT_EQ(prnTexts(page, "ql_exmnm4"), QStringList({"항목 E1", "항목 E2", "항목 E3"}));  // empty eyesight left out
    EXPECT_EQ(prnTexts(page, "ql_grpnm4"), QStringList({"혈액검사", "소변검사"}));  // an empty name prints nothing
    EXPECT_EQ(prnTexts(page, "ql_rslt41"), QStringList({"14", "양성", "음성"}));
    EXPECT_EQ(prnTexts(page, "ql_refere"), QStringList({"12", "12", "12"}));  // a woman's low bound alone
    EXPECT_EQ(page.find("ql_hortop").size(), 2);
    EXPECT_EQ(page.find("ql_dotlin").size(), 1);
    EXPECT_EQ(page.find("ql_horbot").size(), 1);  // only under the last row
    EXPECT_EQ(prnTexts(page, "ql_Locatenm4"), QStringList{"한국병원 산업보건센터"});
    EXPECT_EQ(prnTexts(page, "ql_patnm4"), QStringList{"홍길동"});
}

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
    const report::Document doc = report::layout({&pages.form->report("QuickRep10"), &pages.form->report("QuickRep8")});
    const report::Page& notice = doc.pages[0];
    EXPECT_EQ(prnTexts(notice, "ql_title10"), QStringList{"채용건강검진 결과통보서(2차 검진)"});
    EXPECT_EQ(prnTexts(notice, "qm_jugtx10"), QStringList{"▶ A : 정상"});
    EXPECT_EQ(prnTexts(notice, "ql_exmtp11"), QStringList{"□"});
    EXPECT_EQ(prnTexts(notice, "ql_exmtp12"), QStringList{"■"});  // 출장
    EXPECT_EQ(prnTexts(notice, "ql_resno10"), QStringList{"800101-1******"});
    EXPECT_EQ(prnTexts(notice, "ql_prndt10"), QStringList{"2024년 02월 01일"});
    EXPECT_EQ(prnTexts(notice, "ql_zipcd10"), QStringList{"100-200"});
    const report::Page& table = doc.pages[1];
    EXPECT_EQ(prnTexts(table, "qm_jugt82"), QStringList{"◈ A - 정상|   건강검진결과 특이소견은 없습니다."});
    EXPECT_EQ(prnTexts(table, "ql_title8"), QStringList{"일반"});
    EXPECT_EQ(prnTexts(table, "ql_exmse8"), QStringList{"2차"});
}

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
    const VisitValues first = print.readVisit(a, 1), second = print.readVisit(b, 2);
    EXPECT_EQ(first.patientAddr1, "부산시");
    EXPECT_EQ(second.patientAddr1, "대구시");
    EXPECT_EQ(second.patientZip, "701111");
}

TEST_P(ResultReport, OlderScreenPrintsTheResultTableBefore2009)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET EXAMYY = '2008' WHERE PATNUM = 'P1'");
    TPRN020F1* w = open("PRN021F1");
    EXPECT_EQ(w->windowTitle(), "사업장 결과지(이전) - PRN020F1");
    chooseWorkplace(w, "C1", "한국상사");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(w->ExcelList().shownColumns().size(), 15);

    PrintOptions o;
    o.layout = Layout::Older;
    o.noticeDate = QDate(2024, 2, 15);
    ResultReportPrint print(o);
    print.begin();
    StringGrid* g = grid(w);
    const int row = rowOf(g, "P1", "1");
    QStringList cells;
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

TEST_P(ResultReport, CurrentScreenExcelListHasSixteenColumns)
{
    TPRN020F1* w = open();
    chooseWorkplace(w, "C1", "한국상사");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    const report::RowSource rows = w->ExcelList();
    EXPECT_EQ(rows.shownColumns().size(), 16);
    EXPECT_EQ(rows.heading().value(15), "통보일자");
    EXPECT_EQ(rows.count(), 2);
    EXPECT_EQ(w->ExcelTitle(), "2024-01-01~2024-01-31     한국상사 검진현황 ");
    w->close();
}

QVS_BOTH_ENGINES(ResultReport);
