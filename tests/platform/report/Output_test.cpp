#include "platform/report/Output.h"
#include "Support.h"
#include "support/ScreenDriver.h"
#include "platform/core/Config.h"
#include "platform/core/LocalSettings.h"
#include "platform/report/Layout.h"
#include "platform/report/Preview.h"
#include "support/KoreanSession.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

using namespace report;
using drive::click;
using drive::FakePrinters;

namespace {

Document sample(int rows, const QString& logo = {})
{
    auto form = samples::makeResultList();
    auto header = reporttest::sampleHeader();
    header.logo = logo;
    samples::fillResultList(*form, header, RowSource::fromRows(reporttest::resultRows(rows, 3)));
    return layout(*form);
}

Document specimenLabel()
{
    Form f("TIMD019F1");
    Report& r = f.addReport("QuickRep1", PageSetup::custom(52.9, 24.9).margins(0, 2, 0, 2), Unit::Mm);
    Band& b = r.addTitle("QRBand1", 21.2);
    b.addLabel("ql_spcnum", {2.6, 0.5, 30, 4}, "24050210001", Font::pt("굴림체", 9));
    b.addBarcode("ql_barcod", {2.9, 4.0, 45.0, 9}, 23).setAlign(Align::Center).setText("*24050210001*");
    return layout(r);
}

class ReportOutput : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(qvs::localSettingsPath()); }
    void TearDown() override
    {
        QFile::remove(qvs::localSettingsPath());
        qvs::Config::reset();
    }
    FakePrinters printers{{"HP LaserJet 4250", "ZDesigner GK420t (ZEBRA)", "Microsoft Print to PDF"},
                          "HP LaserJet 4250"};
};

}  // namespace

TEST(PrinterChoiceRule, DefaultOrTheFirstWhoseNameHoldsTheSetting)
{
    FakePrinters printers({"HP LaserJet 4250", "ZDesigner GK420t", "Zebra ZT230"}, "HP LaserJet 4250");
    const struct {
        const char* setting;
        PrinterChoice::Status status;
        const char* printer;
    } cases[] = {
        {"zdesigner", PrinterChoice::Chosen, "ZDesigner GK420t"},  // other letter case
        {"Z", PrinterChoice::Chosen, "ZDesigner GK420t"},          // the first of two in the system's order
        {" zt230 ", PrinterChoice::Chosen, "Zebra ZT230"},
        {"NA", PrinterChoice::NotSet, ""},
        {"", PrinterChoice::NotSet, ""},
        {"Brother", PrinterChoice::NoMatch, ""},
    };
    for (const auto& c : cases) {
        const PrinterChoice choice = choosePrinterByPart(printers, c.setting);
        EXPECT_EQ(choice.status, c.status) << c.setting;
        EXPECT_EQ(choice.printer, QString::fromUtf8(c.printer)) << c.setting;
    }
    EXPECT_TRUE(choosePrinterByPart(printers, "NA").message().startsWith("프린터 설정을 하시기 바랍니다.\n"));
    EXPECT_TRUE(choosePrinterByPart(printers, "NA").message().contains("전산 담당자"));
    EXPECT_EQ(choosePrinterByPart(printers, "Brother").message(),
              "프린터가 연결되지 않았거나 설정이 잘못되었습니다.\n프린터의 설정이 올바른지 확인하세요");
    EXPECT_EQ(chooseDefaultPrinter(printers).printer, "HP LaserJet 4250");
    FakePrinters none({}, {});
    EXPECT_EQ(chooseDefaultPrinter(none).status, PrinterChoice::NoPrinter);
    EXPECT_TRUE(chooseDefaultPrinter(none).message().startsWith("프린터가 연결되지 않았거나"));
    // Installed, none the default: not "not connected", but which setting is missing.
    FakePrinters noDefault({"HP LaserJet 4250"}, "");
    const PrinterChoice unset = chooseDefaultPrinter(noDefault);
    EXPECT_EQ(unset.status, PrinterChoice::NoDefault);
    EXPECT_TRUE(unset.message().startsWith("이 컴퓨터에 기본 프린터가 정해져 있지 않습니다.\n"))
        << unset.message().toStdString();
}

TEST_F(ReportOutput, PrintingGoesToTheDefaultPrinterAndSaysPrinted)
{
    const Document d = sample(40);
    Output out;
    out.jobName = "결과지";
    out.showMessages = false;
    const OutputResult r = out.run(d);
    EXPECT_EQ(r.outcome, Outcome::Printed);
    EXPECT_TRUE(r.reachedPrinter());
    EXPECT_EQ(r.printer, "HP LaserJet 4250");
    EXPECT_EQ(r.pages, 2);
    EXPECT_EQ(r.summary(), "인쇄 되었습니다 (HP LaserJet 4250, 2 쪽)");
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].name, "결과지");
    EXPECT_EQ(printers.jobs[0].dump(), d.dump());  // the printer gets the very pages of the model
}

TEST_F(ReportOutput, LabelGoesToThePrinterNamedByPartOfItsNameInOtherCase)
{
    qvs::writeLocalSetting("PRINT", "BarcodePrinter", "zebra");
    Output out;
    out.printerSetting = "BarcodePrinter";
    out.showMessages = false;
    const OutputResult r = out.run(specimenLabel());
    EXPECT_EQ(r.outcome, Outcome::Printed);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].printer, "ZDesigner GK420t (ZEBRA)");
    EXPECT_EQ(printers.jobs[0].papers, QList<QSizeF>{QSizeF(52.9, 24.9)});

    // The setting of the local settings file is read again for every output.
    qvs::writeLocalSetting("PRINT", "BarcodePrinter", "microsoft");
    EXPECT_EQ(out.run(specimenLabel()).printer, "Microsoft Print to PDF");
}

// Where the pages cannot reach a printer the run says why, in the system's
// words, and offers the preview; declined, nothing is sent and nothing is
// asked again in that run.
TEST_F(ReportOutput, PagesThatCannotReachAPrinterOfferThePreviewOnceARun)
{
    const struct {
        const char* setting;   // [PRINT] BarcodePrinter; null: none written
        PrintJob::Status job;  // how a job on a chosen printer ends
        const char* why;       // the question begins with it
    } cases[] = {
        {nullptr, PrintJob::Done,
         "프린터 설정을 하시기 바랍니다.\n프린터는 코드 > 프린터설정에서 정합니다. 그 메뉴가 없으면 전산 담당자에게 "
         "이 컴퓨터의 프린터 설정을 부탁하십시오."},
        {"Brother", PrintJob::Done,
         "프린터가 연결되지 않았거나 설정이 잘못되었습니다.\n프린터의 설정이 올바른지 확인하세요"},
        {"ZDesigner", PrintJob::Failed, "fake failure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.setting)
            qvs::writeLocalSetting("PRINT", "BarcodePrinter", c.setting);
        printers.next = c.job;
        QStringList asked;
        drive::Modals steps(drive::Modals::Every{}, [&](QWidget* w) {
            asked << w->objectName() + ": " + qobject_cast<QMessageBox*>(w)->text();
            click(w, "bbt_cancel");
        });
        Output out;
        out.printerSetting = "BarcodePrinter";
        OutputResult first, second;
        {
            const PrintRun run;
            first = out.run(specimenLabel());
            second = out.run(specimenLabel());
        }
        EXPECT_EQ(asked, QStringList{"ReportNoPrinter: " + noPrinterQuestion(QString::fromUtf8(c.why))});
        for (const OutputResult& r : {first, second}) {
            EXPECT_EQ(r.outcome, Outcome::Cancelled);
            EXPECT_FALSE(r.reachedPrinter());
            EXPECT_EQ(r.message(), "");
        }
        EXPECT_TRUE(printers.jobs.empty());
    }
    EXPECT_TRUE(noPrinterQuestion("X").endsWith("\n\n미리보기에서 확인하고 PDF로 저장할 수 있습니다. 미리보기로 보시겠습니까?"));

    // A cancel in the printer's own dialog is the clerk's: nothing is offered.
    printers.next = PrintJob::Cancelled;
    Output out;
    out.printerSetting = "BarcodePrinter";
    EXPECT_EQ(out.run(specimenLabel()).outcome, Outcome::Cancelled);
}

// No printer at all: the run's outputs open in the preview once the offer is
// taken, and the pages saved there as PDF are written whole and readable.
TEST_F(ReportOutput, WithoutAnyPrinterARunPreviewsAndSavesAPdf)
{
    for (const char* tool : {"pdfinfo", "pdftotext"})
        if (!reporttest::haveTool(tool)) {
            if (!qEnvironmentVariableIsEmpty("CI"))
                FAIL() << tool << " is not installed (scripts/install-deps.sh)";
            GTEST_SKIP() << tool << " is not installed";
        }
    printers.none = true;
    QTemporaryDir dir;
    qvs::Config::setValue("DataFolder", dir.path());
    QStringList seen;
    drive::Modals steps({
        [&](QWidget* w) {
            seen << w->objectName();
            EXPECT_TRUE(qobject_cast<QMessageBox*>(w)->text().startsWith("프린터가 연결되지 않았거나"));
            click(w, "bbt_preview");
        },
        [&](QWidget* w) {
            seen << w->objectName();
            click(w, "bbt_savepdf");
        },
        [&](QWidget* w) {
            seen << w->objectName();
            auto* save = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(save, nullptr);
            save->findChild<QLineEdit*>("fileNameEdit")->setText("결과지");
            static_cast<QDialog*>(save)->accept();
            QTimer::singleShot(0, [] { click(QApplication::activeModalWidget(), "bbt_close"); });
        },
        [&](QWidget* w) {  // the run's second output: the preview at once
            seen << w->objectName();
            click(w, "bbt_close");
        },
    });
    OutputResult first, second;
    {
        const PrintRun run;
        first = Output{}.run(sample(40));
        second = Output{}.run(sample(5));
    }
    EXPECT_TRUE(steps.done());
    EXPECT_EQ(seen, (QStringList{"ReportNoPrinter", "ReportPreview", "PdfSaveDialog", "ReportPreview"}));
    EXPECT_EQ(first.outcome, Outcome::PreviewedOnly);
    EXPECT_EQ(second.outcome, Outcome::PreviewedOnly);
    EXPECT_TRUE(printers.jobs.empty());
    const QString pdf = QDir(dir.path()).filePath("pdf/결과지.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(60000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(R"(Pages:\s+2\n)")));
    QProcess text;
    text.start("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    text.waitForFinished(60000);
    EXPECT_EQ(text.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("홍길동"));

    // An output outside any run is a run of its own: asked again.
    seen.clear();
    drive::Modals again({[&](QWidget* w) {
                             seen << w->objectName();
                             click(w, "bbt_preview");
                         },
                         [&](QWidget* w) {
                             seen << w->objectName();
                             click(w, "bbt_close");
                         }});
    EXPECT_EQ(Output{}.run(sample(5)).outcome, Outcome::PreviewedOnly);
    EXPECT_EQ(seen, (QStringList{"ReportNoPrinter", "ReportPreview"}));
}

// A picture that did not load is told once a run, and only where pictures are
// configured: its file is there but unreadable, or its folder holds others.
TEST_F(ReportOutput, MissingPictureIsToldOnceARunAndOnlyWherePicturesAreConfigured)
{
    QTemporaryDir dir;
    const QString logo = dir.filePath("logo.jpg");
    QStringList said;
    drive::Modals steps(drive::Modals::Every{}, [&](QWidget* w) {
        said << w->objectName() + ": " + qobject_cast<QMessageBox*>(w)->text();
        qobject_cast<QMessageBox*>(w)->accept();
    });
    const auto printTwice = [&] {
        const PrintRun run;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Output{}.run(sample(5, logo)).outcome, Outcome::Printed);
    };
    // No picture in the folder: none configured, nothing said, the page printed without it.
    printTwice();
    EXPECT_EQ(said, QStringList());
    EXPECT_TRUE(sample(5, logo).problems.isEmpty());
    EXPECT_FALSE(pictureConfigured(logo));
    EXPECT_FALSE(pictureConfigured(dir.filePath("none/logo.jpg")));

    // The folder holds a stamp: the missing logo is said once for both outputs.
    QImage stamp(4, 4, QImage::Format_RGB32);
    stamp.fill(Qt::red);
    ASSERT_TRUE(stamp.save(dir.filePath("D1.jpg")));
    printTwice();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("ReportMessage: "));
    EXPECT_EQ(said[0].count(logo), 1) << qPrintable(said[0]);
    const Document d = sample(5, logo);
    ASSERT_EQ(d.problems.size(), 1);
    EXPECT_EQ(d.problems[0].element, "QRImage1");
    ASSERT_EQ(printers.jobs.size(), 4u);
    EXPECT_TRUE(printers.jobs[0].dump().contains("ql_patnm4"));

    // A file that is there but no picture is told whatever the folder.
    QFile::remove(dir.filePath("D1.jpg"));
    QFile broken(logo);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_EQ(sample(5, logo).problems.size(), 1);
}

// A preview of a form in the Windows families the forms name ends without a
// box, in a Korean session too; a family nothing installed serves is told once,
// with the particle its name takes.
TEST_F(ReportOutput, OnlyAFontTrulyMissingIsToldAfterThePreview)
{
    if (InKoreanSession()) {
        ASSERT_TRUE(FontsListedInKorean());
    }
    const auto preview = [](const QStringList& families) {
        Form f("TFONT");
        Report& r = f.addReport("QuickRep1", PageSetup::a4Portrait(), Unit::Mm);
        Band& t = r.addTitle("T", 200);
        for (int i = 0; i < families.size(); ++i)
            t.addLabel(QStringLiteral("ql_%1").arg(i), {0, 10.0 * i, 80, 8}, "홍길동 12,000원",
                       Font::pt(families[i], 9));
        const PrintRun run;
        EXPECT_EQ((Output{.preview = true}.run(layout(r)).outcome), Outcome::PreviewedOnly);
    };
    QStringList said;
    drive::Modals windows(drive::Modals::Every{}, [&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            said << w->objectName() + ": " + box->text();
            box->accept();
        } else {
            click(w, "bbt_close");
        }
    });
    preview({"굴림체", "돋움체", "굴림", "돋움", "바탕", "바탕체", "궁서", "궁서체", "Arial", "Times New Roman",
             "Courier New"});
    EXPECT_EQ(said, QStringList());
    preview({"굴림체", "HY견고딕", "휴먼옛체", "HY견고딕"});
    EXPECT_EQ(said, QStringList{"ReportMessage: 일부 항목을 양식대로 찍지 못했습니다. 나머지는 그대로 찍었습니다.\n"
                                "글꼴 HY견고딕이 없어 기본 글꼴로 찍었습니다.\n"
                                "글꼴 휴먼옛체가 없어 기본 글꼴로 찍었습니다."});
    if (!InKoreanSession()) {
        EXPECT_EQ(AgainInKoreanSession(), "");
    }
}

TEST_F(ReportOutput, PreviewClosedIsPreviewedOnly)
{
    const Document d = sample(40);
    QString pages;
    drive::Modals steps({[&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "ReportPreview");
        // Never taller than the screen it opens on (the test screen is narrower than its button row).
        const QRect area = w->screen()->availableGeometry();
        EXPECT_GE(w->frameGeometry().top(), area.top());
        EXPECT_LE(w->frameGeometry().bottom(), area.bottom()) << w->width() << "x" << w->height();
        auto* label = w->findChild<QLabel*>("lb_page");
        pages = label->text();
        click(w, "bbt_next");
        pages += "," + label->text();
        click(w, "bbt_next");  // stays on the last page
        pages += "," + label->text();
        click(w, "bbt_first");
        pages += "," + label->text();
        click(w, "bbt_zoomin");
        pages += "," + w->findChild<QLabel*>("lb_zoom")->text();
        click(w, "bbt_close");
    }});
    Output out;
    out.preview = true;
    const OutputResult r = out.run(d);
    EXPECT_TRUE(steps.done());
    EXPECT_EQ(pages, "1 / 2,2 / 2,2 / 2,1 / 2,125%");
    EXPECT_EQ(r.outcome, Outcome::PreviewedOnly);
    EXPECT_FALSE(r.reachedPrinter());
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(ReportOutput, ThePreviewIsTitledWithTheJobThePaperOrElseTheForm)
{
    const Document d = sample(3);
    struct Case {
        QString job, paper, title;
    };
    for (const Case& c : {Case{"S0001 홍길동", "결과지", "S0001 홍길동"}, Case{"", "검진내역서", "검진내역서"},
                          Case{"", "", d.pages.first().form}}) {
        QString title;
        drive::Modals steps({[&](QWidget* w) {
            title = w->windowTitle();
            click(w, "bbt_close");
        }});
        Output out;
        out.preview = true;
        out.jobName = c.job;
        out.paper = c.paper;
        out.run(d);
        EXPECT_TRUE(steps.done());
        EXPECT_EQ(title, c.title);
    }
}

TEST_F(ReportOutput, PrintFromThePreviewReachesThePrinter)
{
    drive::Modals steps({[&](QWidget* w) {
        click(w, "bbt_print");
        click(w, "bbt_close");
    }});
    Output out;
    out.preview = true;
    const OutputResult r = out.run(sample(40));
    EXPECT_EQ(r.outcome, Outcome::PrintedFromPreview);
    EXPECT_TRUE(r.reachedPrinter());
    EXPECT_EQ(r.printer, "HP LaserJet 4250");
    EXPECT_EQ(r.pages, 2);
    ASSERT_EQ(printers.jobs.size(), 1u);
}

TEST_F(ReportOutput, PreviewSavesAsPdf)
{
    QTemporaryDir dir;
    qvs::Config::setValue("DataFolder", dir.path());
    drive::Modals steps({
        [&](QWidget* w) { click(w, "bbt_savepdf"); },
        [&](QWidget* w) {
            auto* save = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(save, nullptr);
            EXPECT_EQ(save->directory().absolutePath(), QDir(dir.path()).filePath("pdf"));
            // A name is offered: the title (the form without a job name) and today.
            EXPECT_EQ(save->findChild<QLineEdit*>("fileNameEdit")->text(),
                      "TRESLIST_" + QDate::currentDate().toString("yyyyMMdd") + ".pdf");
            save->findChild<QLineEdit*>("fileNameEdit")->setText("list");
            static_cast<QDialog*>(save)->accept();
            QTimer::singleShot(0, [] { click(QApplication::activeModalWidget(), "bbt_close"); });
        },
    });
    Output out;
    out.preview = true;
    const OutputResult r = out.run(sample(5));
    EXPECT_TRUE(steps.done());
    EXPECT_EQ(r.outcome, Outcome::PreviewedOnly);
    EXPECT_EQ(QFileInfo(r.pdfFile).fileName(), "list.pdf");
    EXPECT_EQ(r.summary(), "PDF로 저장하였습니다 (list.pdf)");
    QFile pdf(QDir(dir.path()).filePath("pdf/list.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
}

// The PDF name offered: title, the examinee the pages are about, the day; a
// name without a subject, or with pages of several, leaves it out.
TEST(ReportPdfName, TitleSubjectAndDay)
{
    Form f("TIMD015F2");
    Report& r = f.addReport("QuickRep3", PageSetup::a4Portrait(10), Unit::Mm);
    r.addTitle("QRBand3", 20).addLabel("ql_patno5", {0, 0, 30, 5}, "P0001");
    const QDate day(2024, 1, 5);
    EXPECT_EQ(proposedPdfName(layout(r), "영수증", day), "영수증_20240105.pdf");
    f.setSubject(" P0001 ");
    Document one = layout(r);
    EXPECT_EQ(proposedPdfName(one, "영수증", day), "영수증_P0001_20240105.pdf");
    EXPECT_EQ(proposedPdfName(one, "", day), "P0001_20240105.pdf");
    EXPECT_EQ(proposedPdfName(one, "결과지 1/2: \"보관\"", day), "결과지 1_2_ _보관__P0001_20240105.pdf");
    one.append(layout(r));
    EXPECT_EQ(proposedPdfName(one, "영수증", day), "영수증_P0001_20240105.pdf");  // the same examinee twice
    f.setSubject("P0002");
    one.append(layout(r));
    EXPECT_EQ(proposedPdfName(one, "영수증", day), "영수증_20240105.pdf");

    // One file per paper: a name taken in the folder (the day's first receipt of
    // the examinee) gives the next one its number.
    QTemporaryDir dir;
    f.setSubject("P0001");
    const Document receipt = layout(r);
    EXPECT_EQ(proposedPdfName(receipt, "영수증", day, dir.path()), "영수증_P0001_20240105.pdf");
    for (const char* taken : {"영수증_P0001_20240105.pdf", "영수증_P0001_20240105_2.pdf"}) {
        QFile file(QDir(dir.path()).filePath(QString::fromUtf8(taken)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(proposedPdfName(receipt, "영수증", day, dir.path()), "영수증_P0001_20240105_3.pdf");
}

// A print run's status line says what came of a row's outputs; only pages that
// reached a printer are told as printed.
TEST(ReportStatusLine, SaysWhatCameOfTheRowsOutputs)
{
    const auto result = [](Outcome o, const QString& pdf = {}) {
        OutputResult r;
        r.outcome = o;
        r.pdfFile = pdf;
        return r;
    };
    const OutputResult printed = result(Outcome::Printed), fromPreview = result(Outcome::PrintedFromPreview),
                       previewed = result(Outcome::PreviewedOnly),
                       saved = result(Outcome::PreviewedOnly, "/tmp/pdf/결과지.pdf"),
                       savedAndPrinted = result(Outcome::PrintedFromPreview, "/tmp/pdf/결과지.pdf"),
                       cancelled = result(Outcome::Cancelled), failed = result(Outcome::Failed);
    const struct {
        QList<OutputResult> outputs;
        QString ending;
    } cases[] = {
        {{printed}, " 자료가 인쇄 되었습니다."},
        {{fromPreview, printed}, " 자료가 인쇄 되었습니다."},
        {{savedAndPrinted}, " 자료가 인쇄 되었습니다."},
        {{previewed}, " 자료는 미리보기만 하고 인쇄하지 않았습니다."},
        {{saved, previewed}, " 자료는 인쇄하지 않고 PDF로 저장하였습니다 (결과지.pdf)."},
        {{printed, previewed}, " 자료는 일부만 인쇄 되었습니다."},
        {{cancelled}, " 자료는 인쇄가 취소 되었습니다."},
        {{previewed, cancelled}, " 자료는 미리보기만 하고 인쇄하지 않았습니다."},
        {{failed}, " 자료를 인쇄하지 못했습니다."},
        {{}, " 자료는 인쇄할 내용이 없어 인쇄하지 않았습니다."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(statusLine("3 ==> 2 : P1 홍길동", c.outputs), "3 ==> 2 : P1 홍길동" + c.ending);
    EXPECT_EQ(statusLine("1 ==> 1 : P1 홍길동", previewed), "1 ==> 1 : P1 홍길동 자료는 미리보기만 하고 인쇄하지 않았습니다.");
}
