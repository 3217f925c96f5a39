#include "platform/report/Output.h"
#include "Support.h"
#include "support/ScreenDriver.h"
#include "platform/core/Config.h"
#include "platform/core/LocalSettings.h"
#include "platform/report/Layout.h"
#include "platform/report/Preview.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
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
    EXPECT_EQ(choosePrinterByPart(printers, "NA").message(), "프린터 설정을 하시기 바랍니다.");
    EXPECT_EQ(choosePrinterByPart(printers, "Brother").message(),
              "프린터가 연결되지 않았거나 설정이 잘못되었습니다.\n프린터의 설정이 올바른지 확인하세요");
    EXPECT_EQ(chooseDefaultPrinter(printers).printer, "HP LaserJet 4250");
    FakePrinters none({}, {});
    EXPECT_EQ(chooseDefaultPrinter(none).status, PrinterChoice::NoPrinter);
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
    EXPECT_EQ(r.summary(), "printed (HP LaserJet 4250, 2 pages)");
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

TEST_F(ReportOutput, FailuresAndCancelsReachNoPrinterAndSaySo)
{
    Output out;
    out.printerSetting = "BarcodePrinter";
    out.showMessages = false;
    OutputResult r = out.run(specimenLabel());  // no setting
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_FALSE(r.reachedPrinter());
    EXPECT_EQ(r.message(), "프린터 설정을 하시기 바랍니다.");

    qvs::writeLocalSetting("PRINT", "BarcodePrinter", "Brother");
    r = out.run(specimenLabel());
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_TRUE(r.message().startsWith("프린터가 연결되지 않았거나"));

    qvs::writeLocalSetting("PRINT", "BarcodePrinter", "ZDesigner");
    printers.next = PrintJob::Cancelled;
    r = out.run(specimenLabel());
    EXPECT_EQ(r.outcome, Outcome::Cancelled);
    EXPECT_FALSE(r.reachedPrinter());
    printers.next = PrintJob::Failed;
    r = out.run(specimenLabel());
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.error, "fake failure");
    EXPECT_TRUE(printers.jobs.empty());

    // The one message box names what failed.
    QString said;
    drive::Modals steps({[&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "ReportMessage");
        said = qobject_cast<QMessageBox*>(w)->text();
        qobject_cast<QMessageBox*>(w)->accept();
    }});
    out.showMessages = true;
    out.run(specimenLabel());
    EXPECT_TRUE(steps.done());
    EXPECT_EQ(said, "fake failure");
}

TEST_F(ReportOutput, MissingLogoPrintsThePageWithAMessage)
{
    QTemporaryDir dir;
    const QString logo = dir.filePath("logo.jpg");
    QString said;
    drive::Modals steps({[&](QWidget* w) {
        said = qobject_cast<QMessageBox*>(w)->text();
        qobject_cast<QMessageBox*>(w)->accept();
    }});
    Output out;
    const OutputResult r = out.run(sample(5, logo));
    EXPECT_EQ(r.outcome, Outcome::Printed);
    EXPECT_EQ(r.pages, 1);
    ASSERT_EQ(r.problems.size(), 1);
    EXPECT_EQ(r.problems[0].element, "QRImage1");
    EXPECT_TRUE(steps.done());
    EXPECT_TRUE(said.contains(logo)) << qPrintable(said);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.jobs[0].dump().contains("ql_patnm4"));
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
    QFile pdf(QDir(dir.path()).filePath("pdf/list.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
}
