// The day's paperwork: the result report, the insurer's claim with its files,
// the transmission file, the workplace's bill with its tax invoice and ledger,
// the daily closing.
#include "road/FirstDay.h"

#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <iostream>

namespace road {

namespace {

// The files under a folder of the data folder, by name.
QStringList claimFilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

}  // namespace

// 인쇄 > 보관용 결과지: 조회, the examinee's row, 인쇄: without a printer the run
// offers the preview and the PDF; the PDF is written where the clerk names it.
void FirstDay::printReport()
{
    QWidget* s = open(QStringLiteral("qv_PRN080F1"));
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_Select");
    auto* list = drive::get<StringGrid>(s, "AdvStringGrid1");
    // A clerk's click on the examinee's row marks it.
    const int row = drive::rowWith(list, 2, patnum);
    ASSERT_GT(row, 0) << rows(list, {1, 2, 3}).join(" / ").toStdString();
    list->scrollToItem(list->item(row, 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(row, 2)).center());
    QApplication::processEvents();
    EXPECT_FALSE(list->cells(19, row).isEmpty()) << "the row is not marked; current " << list->currentRow();
    const QString pdf = dataFolder + QStringLiteral("/결과지.pdf");
    QStringList windows;
    drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) {
        windows << w->objectName();
        if (auto* files = qobject_cast<QFileDialog*>(w)) {
            drive::chooseFile(pdf)(files);
            return;
        }
        // No printer: the run offers the preview (미리보기); there PDF 저장, then 닫기.
        if (auto* preview = w->findChild<QAbstractButton*>(QStringLiteral("bbt_preview"))) {
            preview->click();
            return;
        }
        if (auto* save = w->findChild<QAbstractButton*>(QStringLiteral("bbt_savepdf"))) {
            save->click();
            if (auto* close = w->findChild<QAbstractButton*>(QStringLiteral("bbt_close")))
                close->click();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w))
            messages << box->text();
        w->close();
    });
    drive::click(s, "bbt_print");
    EXPECT_TRUE(QFileInfo(pdf).size() > 0) << "no PDF written; windows: " << windows.join(" / ").toStdString()
                                           << "; messages: " << messages.join(" / ").toStdString();
    EXPECT_EQ(windows.value(0), QStringLiteral("ReportNoPrinter")) << status(s).toStdString();
    if (qEnvironmentVariableIsSet("QVS_ROAD_SHOTS"))
        QFile::copy(pdf, QDir(qEnvironmentVariable("QVS_ROAD_SHOTS")).filePath(QStringLiteral("10-report.pdf")));
    // Only saved as PDF: the notice date stays unwritten, the run says so, and
    // the status line tells the PDF rather than a print.
    EXPECT_EQ(messages, QStringList{QStringLiteral("다음 자료는 인쇄되지 않아 통보일자를 기록하지 않았습니다.\n1 : ") + patnum +
                                    QStringLiteral(" 홍길동 (PDF로 저장만 함)")});
    EXPECT_EQ(status(s), QString::number(list->rowCount() - 1) + QStringLiteral(" ==> ") + QString::number(row) +
                             QStringLiteral(" : ") + patnum +
                             QStringLiteral(" 홍길동 자료는 인쇄하지 않고 PDF로 저장하였습니다 (결과지.pdf)."));
    messages.clear();
}

// 청구 > 공단 청구: 조회, the doctor's row, 청구; on the second tab the claim's row,
// 생성, then 공단파일: the claim files carry the institution's code.
QStringList FirstDay::writeClaimFiles(QWidget* screen, const QString& statementPdf)
{
    // No printer: the statement goes to its preview, and there to PDF 저장.
    QStringList windows;
    drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) {
        windows << w->objectName();
        if (auto* files = qobject_cast<QFileDialog*>(w)) {
            drive::chooseFile(statementPdf)(files);
        } else if (auto* preview = w->findChild<QAbstractButton*>(QStringLiteral("bbt_preview"))) {
            preview->click();
        } else if (auto* save = w->findChild<QAbstractButton*>(QStringLiteral("bbt_savepdf"))) {
            save->click();
            if (auto* close = w->findChild<QAbstractButton*>(QStringLiteral("bbt_close")))
                close->click();
        } else {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                messages << box->text();
            w->close();
        }
    });
    questions.clear();
    drive::click(screen, "bbt_savins");  // 공단파일
    return windows;
}

void FirstDay::claimInsurer()
{
    // The next examinee of the workplace, reserved without 사부담 so that the insurer
    // shares the package: received, the result typed, judged and confirmed.
    who = {QStringLiteral("김영희"), QStringLiteral("850505-2345678"), QStringLiteral("23456789012"), false,
           {{QStringLiteral("HB001"), QStringLiteral("118")}}};
    patnum.clear();
    for (const auto& step : {std::function<void()>([this] { reserveAndReceive(); }), std::function<void()>([this] { enterResults(); }),
                             std::function<void()>([this] { judge(); })}) {
        step();
        closeScreens();
        if (HasFatalFailure())
            return;
    }

    QWidget* s = open(QStringLiteral("qv_REQ110F1"));
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_Select");
    auto* doctors = drive::get<StringGrid>(s, "AdvStringGrid1");
    ASSERT_GT(clickRow(doctors, 1, QStringLiteral("김의사")), 0) << rows(doctors, {1, 2, 3, 5}).join(" / ").toStdString();
    const int d = drive::rowWith(doctors, 1, QStringLiteral("김의사"));
    EXPECT_EQ(doctors->cells(3, d), "1");
    EXPECT_EQ(doctors->cells(5, d), "3,000");
    drive::click(s, "bbt_insert");
    EXPECT_TRUE(questions.contains(QStringLiteral("공단 청구를 진행하시겠습니까?")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();

    drive::get<QTabWidget>(s, "PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    auto* claims = drive::get<StringGrid>(s, "AdvStringGrid3");
    ASSERT_GT(clickRow(claims, 1, QStringLiteral("김의사")), 0);
    EXPECT_EQ(claims->cells(4, drive::rowWith(claims, 1, QStringLiteral("김의사"))), "3,000");
    drive::click(s, "bbt_savrty");  // 생성
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    // 공단파일: the files, then (예) the claim statement; no printer, so its preview
    // and there PDF 저장.
    const QString statementPdf = dataFolder + QStringLiteral("/공단청구내역서.pdf");
    const QStringList windows = writeClaimFiles(s, statementPdf);
    EXPECT_EQ(questions.value(0), QStringLiteral("공단파일 자료를 생성하시겠습니까?"));
    EXPECT_EQ(windows.value(0), QStringLiteral("ReportNoPrinter")) << windows.join(" / ").toStdString();
    EXPECT_TRUE(QFileInfo(statementPdf).size() > 0) << "no statement written; windows: " << windows.join(" / ").toStdString()
                                                    << "; messages: " << messages.join(" / ").toStdString();
    EXPECT_EQ(questions.value(1), QStringLiteral("공단파일 생성 작업이 완료되었습니다\n\n공단청구내역서를 인쇄하시겠습니까?"));
    EXPECT_EQ(status(s), "PDF로 저장하였습니다 (" + QFileInfo(statementPdf).fileName() + ')');
    if (qEnvironmentVariableIsSet("QVS_ROAD_SHOTS"))
        QFile::copy(statementPdf, QDir(qEnvironmentVariable("QVS_ROAD_SHOTS")).filePath(QStringLiteral("13-statement.pdf")));
    shot(QStringLiteral("13-insurer-claim"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    const QStringList files = claimFilesIn(dataFolder + QStringLiteral("/InsFiles"));
    ASSERT_EQ(files.size(), 1) << files.join(" / ").toStdString();
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("12345678_"))) << files[0].toStdString();
    QFile f(dataFolder + QStringLiteral("/InsFiles/") + files[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cp949::decode(f.readAll()).contains(QStringLiteral("12345678"))) << "the header lacks the code";
}

// 청구 > 공단전송자료생성: the transmission file holds special checkups, so an
// examinee of the workplace is received for 특수; then 조회, the workplace's row
// clicked, 공단파일 and 예: the file is named after the institution's code and
// carries it in COM_HOS_CODE.
void FirstDay::writeTransmission()
{
    who = {QStringLiteral("박민수"), QStringLiteral("900303-1456789"), QStringLiteral("34567890123"), false, {},
           QStringLiteral("특수")};
    patnum.clear();
    reserveAndReceive();
    closeScreens();
    if (HasFatalFailure())
        return;

    QWidget* s = open(QStringLiteral("qv_REQ120F1"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(drive::get<QLineEdit>(s, "ed_curryy")->text(), year);
    drive::click(s, "rg_natitp_0");  // 국고미지원, as the desk received it
    drive::click(s, "bbt_Select");
    auto* workplaces = drive::get<StringGrid>(s, "AdvStringGrid1");
    ASSERT_GT(clickRow(workplaces, 9, QStringLiteral("한국전자")), 0)
        << status(s).toStdString() << ": " << rows(workplaces, {1, 2, 9}).join(" / ").toStdString();
    EXPECT_EQ(drive::get<QLineEdit>(s, "ed_cst")->text(), workplace);
    questions.clear();
    drive::click(s, "bbt_savins");  // 공단파일
    EXPECT_EQ(questions, QStringList{QStringLiteral("한국전자\n\n공단 EDI 청구 자료를 생성하시겠습니까?")});
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    EXPECT_EQ(status(s), QStringLiteral("1 ==> 1 %1 한국전자 1 박민수(%2) 님의%3 자료가 처리 되었습니다.")
                             .arg(workplace, patnum, dashed(QDate::currentDate())));
    const QString folder = dataFolder + QStringLiteral("/XmlFiles/") + today;
    const QStringList files = claimFilesIn(folder);
    ASSERT_EQ(files.size(), 1) << files.join(" / ").toStdString();
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("12345678_"))) << files[0].toStdString();
    EXPECT_EQ(workplaces->cells(25, drive::rowWith(workplaces, 9, QStringLiteral("한국전자"))), files[0]);
    QFile f(folder + u'/' + files[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = cp949::decode(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<COM_HOS_CODE>12345678</COM_HOS_CODE>"))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("박민수"))) << text.left(400).toStdString();
    shot(QStringLiteral("14-transmission"));
    // The day's databases beside the pictures, for the program to be opened on them.
    if (qEnvironmentVariableIsSet("QVS_ROAD_SHOTS")) {
        const QDir into(qEnvironmentVariable("QVS_ROAD_SHOTS") + QStringLiteral("/db"));
        into.mkpath(QStringLiteral("."));
        for (const QFileInfo& f : QDir(dir_->path()).entryInfoList({QStringLiteral("*.sqlite*")}, QDir::Files))
            QFile::copy(f.filePath(), into.filePath(f.fileName()));
    }
}

// 청구 > 사업장 청구: 조회, the examinee's row marked, 적용, 저장, 청구 (each 예);
// 청구 > 세금계산서 발행: 조회, the claim's row, ▼, 전표생성; 청구 > 기간별 매출대장: 조회.
void FirstDay::billWorkplace()
{
    const QString day = dashed(QDate::currentDate());
    QWidget* s = open(QStringLiteral("qv_REQ010F1"));
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_Select");
    // The workplace's visit: 사업장금액 5,000, nothing claimed yet.
    EXPECT_EQ(rows(drive::get<StringGrid>(s, "AdvStringGrid1"), {1, 2, 3, 4, 5}),
              QStringList{QStringLiteral("일반|한국전자|1|5,000|0")});
    auto* visits = drive::get<StringGrid>(s, "AdvStringGrid2");
    ASSERT_GT(clickRow(visits, 3, QStringLiteral("홍길동")), 0) << rows(visits, {1, 2, 3}).join(" / ").toStdString();
    questions.clear();
    for (const char* b : {"bbt_jugall", "bbt_insert2", "bbt_insert"}) {
        ASSERT_TRUE(drive::get<QWidget>(s, QLatin1String(b))->isEnabled()) << b << " disabled";
        drive::click(s, QLatin1String(b));
        if (QLatin1String(b) == QLatin1String("bbt_jugall")) {
            EXPECT_EQ(status(s), QStringLiteral("1 ==> 1 : 홍길동님의 %1 자료가 처리 되었습니다.").arg(day));
        }
    }
    shot(QStringLiteral("11-workplace-claim"));
    EXPECT_EQ(questions, (QStringList{QStringLiteral("사업장금액을 청구금액으로 일괄적용 하시겠습니까?."),
                                      QStringLiteral("사업장 청구금액을 저장 하시겠습니까?"),
                                      QStringLiteral("사업장 청구를 진행하시겠습니까?")}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    closeScreens();

    QWidget* t = open(QStringLiteral("qv_REQ050F1"));
    ASSERT_NE(t, nullptr);
    drive::click(t, "bbt_Select");
    const QString claim = today + QStringLiteral("0001");
    auto* claims = drive::get<StringGrid>(t, "AdvStringGrid1");
    EXPECT_EQ(rows(claims, {1, 2, 3, 4, 5}), QStringList{claim + QStringLiteral("|1|5,000|5,000|일반")});
    ASSERT_GT(clickRow(claims, 1, claim), 0);
    drive::click(t, "bbt_Pagedn");
    EXPECT_EQ(rows(drive::get<StringGrid>(t, "AdvStringGrid2"), {1, 3}), QStringList{claim + QStringLiteral("|5,000")});
    drive::click(t, "bbt_insert");
    EXPECT_EQ(status(t), QStringLiteral("한국전자 %1 0001 자료가 전표생성 되었습니다.").arg(today));
    shot(QStringLiteral("11-tax-invoice"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    closeScreens();

    QWidget* l = open(QStringLiteral("qv_REQ060F1"));
    ASSERT_NE(l, nullptr);
    drive::click(l, "bbt_Select");
    const QStringList ledger = rows(drive::get<StringGrid>(l, "AdvStringGrid1"), {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(ledger.value(0), QStringLiteral("%1|104-82-12345|한국전자|%1 ~ %1|건강진단|5,000").arg(day))
        << ledger.join(" / ").toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    shot(QStringLiteral("11-ledger"));
}

// 마감 > 일일마감: today's receipts, 처리.
void FirstDay::closeDay()
{
    QWidget* s = open(QStringLiteral("qv_CLO010F1"));
    ASSERT_NE(s, nullptr);
    // It opens on 일일수납마감; then the deposits and the claims.
    auto* tabs = drive::get<QTabWidget>(s, "PageControl1");
    // The first day has no receipt against an invoice yet: that tab says there is nothing to close.
    const QString done = QStringLiteral(" 마감 자료가 처리 되었습니다.!!!");
    const std::pair<QString, QString> tabs_[] = {{QStringLiteral("일일수납마감"), done},
                                                 {QStringLiteral("기간별매출대장 입금일자별 마감"),
                                                  QStringLiteral(" 마감할 자료가 없습니다.")},
                                                 {QStringLiteral("사업장 및 공단청구 마감"), done}};
    for (const auto& [tab, told] : tabs_) {
        SCOPED_TRACE(tab.toStdString());
        if (tabs->tabText(tabs->currentIndex()) != tab)
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == tab)
                    tabs->setCurrentIndex(i);
        QApplication::processEvents();
        ASSERT_EQ(tabs->tabText(tabs->currentIndex()), tab);
        drive::click(s, "bbt_Select");
        messages.clear();
        ASSERT_TRUE(drive::get<QWidget>(s, "bbt_insert")->isEnabled()) << "마감 is off";
        drive::click(s, "bbt_insert");
        EXPECT_EQ(messages, QStringList{dashed(QDate::currentDate()) + told});
    }
    messages.clear();
}

}  // namespace road
