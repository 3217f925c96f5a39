// The desk's specimen, added-items and package dialogs: their rules as tables,
// their writes on both engines, the specimen dialog driven offscreen by object
// name with the label printer chosen from the local settings file.
#include "app/shell/Messages.h"
#include "platform/core/LocalSettings.h"
#include "platform/report/Printers.h"
#include "screens/reception/AddedItems.h"
#include "screens/reception/PaymentRules.h"
#include "screens/reception/Reception.h"
#include "screens/reception/SpecimenLabel.h"
#include "screens/reception/TIMD019F1.h"
#include "screens/reception/TIMD050F1.h"
#include "screens/reception/TIMD016F1.h"
#include <QDateEdit>
#include <QLabel>
#include "screens/reception/VisitPackages.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "platform/report/Output.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {

// Replaces the whole local settings file and creates its directory first, since a fresh machine
// may lack it. A failed ASSERT leaves only this helper; the calling test goes on.
void writeLocalSettings(const QString& text)
{
    QDir().mkpath(QFileInfo(qvs::localSettingsPath()).absolutePath());
    QFile f(qvs::localSettingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// Reads one named item from a label's first page: a barcode gives its data, other items give their
// lines joined. A missing item gives an empty text, so a comparison fails instead of crashing.
QString labelText(const report::Document& d, const char* name)
{
    const report::Item* it = d.pages.value(0).first(QLatin1String(name));
    return it ? (it->kind == report::ItemKind::Barcode ? it->data : it->lines.join(QLatin1Char('\n'))) : QString();
}

}  // namespace

// ---- Rules without a database ----

TEST(SpecimenNumbers, CounterCodeStartAndNumber)
{
    struct Case {
        const char *typ, *seq;
        bool special;
        const char *code, *number;
        qint64 start;
    } cases[] = {
        {"A", "1", false, "A202403051", "24030510001", 0},
        {"B", "1", false, "B202403051", "24030543001", 3000},
        {"B", "2", false, "B202403052", "24030545001", 5000},
        {"B", "2", true, "BA02403052", "24030547001", 7000},
    };
    // The start is the value before the first number, hence start + 1. The ranges 3000, 5000 and
    // 7000 keep the three type B series apart, as they share the digit 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typ) + c.seq + (c.special ? " special" : ""));
        EXPECT_EQ(spc::CounterCode(c.typ, "20240305", c.seq, c.special), QString::fromLatin1(c.code));
        EXPECT_EQ(spc::CounterStart(c.typ, c.seq, c.special), c.start);
        EXPECT_EQ(spc::SpecimenNumber("20240305", c.typ, c.start + 1), QString::fromLatin1(c.number));
        EXPECT_EQ(spc::SpecimenNumber("20240305", c.typ, c.start + 1).size(), 11);
    }
}

// Rows with the same SPCNO1 become one label with the names of the first such row; blanks inside
// names are removed and the code follows in brackets. The text passed in is set between the tube's
// name and its code, on the first label only.
TEST(SpecimenLabels, OneLabelPerTubeAndTheMarkerOnTheFirstOnly)
{
    const QList<spc::LabelRow> rows{
        {.marked = true,
         .SPCNO1 = "24030510001",
         .EXMCOD = "L22B1091",
         .roomName = "채혈 실",
         .specimenName = "혈 청",
         .specimenCode = "S1",
         .tubeName = "SST 튜브",
         .tubeCode = "T1"},
        {.marked = true,
         .SPCNO1 = "24030510001",
         .EXMCOD = "L100",
         .roomName = "채혈실",
         .specimenName = "",
         .specimenCode = "",
         .tubeName = "",
         .tubeCode = ""},  // same tube: names kept
        {.marked = true,
         .SPCNO1 = "24030510002",
         .EXMCOD = "L200",
         .roomName = "채혈실",
         .specimenName = "전혈",
         .specimenCode = "S2",
         .tubeName = "EDTA",
         .tubeCode = "T2"},
        {.marked = false,
         .SPCNO1 = "24030510003",
         .EXMCOD = "L300",
         .roomName = "채혈실",
         .specimenName = "소변",
         .specimenCode = "S3",
         .tubeName = "컵",
         .tubeCode = "T3"},  // unmarked
        {.marked = true,
         .SPCNO1 = "",
         .EXMCOD = "L400",
         .roomName = "채혈실",
         .specimenName = "소변",
         .specimenCode = "S3",
         .tubeName = "컵",
         .tubeCode = "T4"},  // not collected
    };
    const QList<spc::Label> labels = spc::Labels(rows, "+D");
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0].barcod, "*24030510001*");
    EXPECT_EQ(labels[0].roomnm, "채혈실");
    EXPECT_EQ(labels[0].spcnme, "혈청(S1)");
    EXPECT_EQ(labels[0].tubnme, "SST튜브+D(T1)");
    EXPECT_EQ(labels[1].spcnum, "24030510002");
    EXPECT_EQ(labels[1].tubnme, "EDTA(T2)");
    // The unmarked row and the row without a number are given alone here, so an empty list shows
    // that neither reason for leaving a row out depends on the rows around it.
    EXPECT_TRUE(spc::Labels({rows[3], rows[4]}, {}).isEmpty());
    EXPECT_TRUE(spc::IsMarkerItem("L101090"));
    EXPECT_FALSE(spc::IsMarkerItem("L100"));
}

// Payer 0 and 2 put the full price on the examinee, and payer 1 makes both amounts 0 except for
// kind 04, where the insurer's price stays. Payer 3 splits 12,345 into 10 and 90 percent, each
// rounded half up by itself: 1,234.5 gives 1,235 and 11,110.5 gives 11,111, one won more together
// than the price. For CUSTCD H2309 even payer 0 gives 0.
TEST(AddedItemAmounts, ByPayer)
{
    struct Case {
        int payer;
        const char *knd, *cust, *exm, *ins;
    } cases[] = {
        {0, "01", "C1", "20000", "0"},   {1, "01", "C1", "0", "0"},     {1, "04", "C1", "0", "12345"},
        {2, "01", "C1", "20000", "0"},   {3, "01", "C1", "1235", "11111"}, {0, "01", "H2309", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payer);
        const addx::ItemAmounts a = addx::AmountsFor(c.payer, c.knd, c.cust, "20000", "12345");
        EXPECT_EQ(a.EXMAMT, QString::fromLatin1(c.exm));
        EXPECT_EQ(a.INSAMT, QString::fromLatin1(c.ins));
    }
}

TEST(BundleCancerRule, StomachTenPercentAndTheBaseOnce)
{
    // Stomach class "3": b(1) 20000 and a 10000; breast's consultation is not counted twice.
    const std::vector<desk::CancerSumRow> rows{
        {"Y1012", "1", 10000}, {"EXMSUM", "1", 20000}, {"Y1012", "2", 10000}};
    // Y1012 stands under organs 1 and 2 but counts once: 10,000 + 20,000 = 30,000. Stomach class 3
    // takes a tenth off the insurance share, which leaves 27,000.
    const vpkg::BundleCancer c = vpkg::BundleCancerAmounts(rows, {{"3", "1", "1", "1", "1"}}, "C1");
    EXPECT_EQ(c.package, 30000);
    EXPECT_EQ(c.insurance, 27000);
    EXPECT_EQ(c.classes[1], "2");  // a class with its consultation row becomes 공단100%
    EXPECT_EQ(c.classes[2], "1");
    // With H2309 the tenth is not charged, so the package equals the insurance share of 27,000.
    // Without rows the amounts are 0.
    EXPECT_EQ(vpkg::BundleCancerAmounts(rows, {{"3", "1", "1", "1", "1"}}, "H2309").package, 27000);
    EXPECT_EQ(vpkg::BundleCancerAmounts({}, {{"1", "1", "1", "1", "1"}}, "C1").package, 0);
}

// The same key under GENERAL must not be taken for the one under PRINT, and the blanks around the
// value are dropped. A missing key and a missing file both give the default passed in.
TEST(LocalSettings, ReadsTheSectionKeyAnyCase)
{
    writeLocalSettings("[GENERAL]\nBarcodePrinter=wrong\n[print]\nbarcodeprinter = Zebra \n");
    EXPECT_EQ(qvs::localSetting("PRINT", "BarcodePrinter", "NA"), "Zebra");
    EXPECT_EQ(qvs::localSetting("PRINT", "BasePrinter", "NA"), "NA");
    QFile::remove(qvs::localSettingsPath());
    EXPECT_EQ(qvs::localSetting("PRINT", "BarcodePrinter", "NA"), "NA");
}

// ---- Writes on both engines ----

class DeskDialogs : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMEXAMMT", "QVSITEMT", "IMOITEMT", "IMHCODMT", "IMOCODMT", "IMEXAMAT",
                "IMMAGAMT", "IMRECEMT", "IMCUSTAT", "IMCUSTMT", "IMCCODMT", "IMPAKGDT", "IMPAKGMT", "IMPATBAT",
                "OSBQUE01", "IMPAKGNT", "IMEXAMDT", "IMPOLL1T", "IMPOL01T", "IMPOL02T", "IMPOL04T", "IMPOL07T",
                "IMPOLTOT", "IMMACAST"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The tests use the real current day, so expected specimen numbers have to be built from
        // today and cannot be literals. If the database is not ready, both texts stay empty.
        today = QDate::currentDate().toString("yyyyMMdd");
        year = today.left(4);
    }
    // The settings file is not part of the database, so it is removed here; otherwise a printer
    // named by one test would still be set in the next.
    void TearDown() override
    {
        QFile::remove(qvs::localSettingsPath());
        DbTest::TearDown();
    }
    // Stores a visit of P1 today with zero amounts and the five cancer classes at 1, and returns
    // its key for the calls that follow. Reception day and examination day are the same. The
    // default status B is a received visit; the package test passes A instead.
    VisitDay visit(const char* typ, const char* knd, const char* seq, const char* status = "B")
    {
        const VisitDay k{"P1", today, "1", typ, knd, seq, today};
        put("IMRESVMT", {{"PATNUM", k.PATNUM}, {"EXMDAT", k.EXMDAT}, {"EXMSBK", k.EXMSBK}, {"EXMTYP", k.EXMTYP},
                         {"EXMKND", k.EXMKND}, {"EXMSEQ", k.EXMSEQ}, {"ORDDAT", k.ORDDAT}, {"STATUS", status},
                         {"EXAMYY", year}, {"CUSTCD", "C1"}, {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"},
                         {"CADAMT", "0"}, {"PADAMT", "0"}, {"IADAMT", "0"}, {"CANTP1", "1"}, {"CANTP2", "1"},
                         {"CANTP3", "1"}, {"CANTP4", "1"}, {"CANTP5", "1"}});
        return k;
    }
    // A laboratory item ordered for the visit with its hospital codes.
    void labItem(const VisitDay& k, int ordnum, const char* code, const char* spctyp, const char* tube,
                 const char* protyp = "")
    {
        // Three rows are needed for an item to be listed: the item master, the hospital's codes
        // with tube and specimen type, and the visit's order line. SPCNO1 is left out, so the item
        // starts as not collected.
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", QStringLiteral("항목") + code},
                         {"SLIPCD", "L10"}, {"USETYP", "Y"}, {"PRNGRP", "01"}, {"PRNSEQ", QString::number(ordnum)}});
        put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", code}, {"SOUCOD", QStringLiteral("H") + code},
                         {"SLIPCD", "L10"}, {"ROOMCD", "R1"}, {"SPCCOD", "S1"}, {"TUBCOD", tube}, {"SPCTYP", spctyp}});
        put("IMEXAMMT", {{"PATNUM", k.PATNUM}, {"EXMDAT", k.EXMDAT}, {"EXMSBK", k.EXMSBK}, {"EXMTYP", k.EXMTYP},
                         {"EXMKND", k.EXMKND}, {"EXMSEQ", k.EXMSEQ}, {"ORDDAT", k.ORDDAT},
                         {"ORDNUM", QString::number(ordnum)}, {"EXMCOD", code}, {"SLIPCD", "L10"}, {"USETYP", "Y"},
                         {"EXAMYY", year}, {"PROTYP", protyp}});
    }
    // The specimen dialog of the visit, shown.
    static void open(TIMD019F1& d, const VisitDay& k)
    {
        // The key is handed over as properties before show(), so the dialog knows its visit when
        // it appears and fills its list.
        const std::pair<const char*, QString> props[] = {{"PatNum", k.PATNUM}, {"ExmDat", k.EXMDAT},
                                                         {"ExmSbk", k.EXMSBK}, {"ExmTyp", k.EXMTYP},
                                                         {"ExmKnd", k.EXMKND}, {"ExmSeq", k.EXMSEQ},
                                                         {"OrdDat", k.ORDDAT}};
        for (const auto& [n, v] : props)
            d.setProperty(n, v);
        d.show();
    }
    // The specimen numbers of P1 in order of ORDNUM, one entry per order line. A line without a
    // number stays in the list as an empty text, so the position tells the item.
    QStringList numbers() const
    {
        return column("QVSOCSD", "SELECT SPCNO1 FROM IMEXAMMT WHERE PATNUM = 'P1' ORDER BY ORDNUM");
    }
    QString today, year;
    QStringList messages;
    // Collects the messages that would otherwise open as boxes. It is declared after the list it
    // points to and is therefore destroyed before it.
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_;
};

// Follows one visit from collection to labels. Items 1 and 2 share specimen type and tube and so
// share a number, item 3 gets the next one. Three items therefore use up two numbers and give two
// labels.
TEST_P(DeskDialogs, SpecimenDialogCollectsSkipsNumberedRowsAndPrintsOneLabelPerTube)
{
    const VisitDay k = visit("B", "01", "2");
    labItem(k, 1, "L22B1091", "1", "T1");
    labItem(k, 2, "L200", "1", "T1");
    labItem(k, 3, "L300", "2", "T2");
    // Only T1 gets a name. T2 has none, so its label falls back to the code and reads T2(T2).
    put("IMHCODMT", {{"HOSCOD", "H01"}, {"GRPCOD", "TUB"}, {"DTLCOD", "T1"}, {"DTLNME", "SST"}});
    writeLocalSettings("[PRINT]\nBarcodePrinter=zebra\n");
    // The setting says zebra and the installed printer is ZDesigner ZEBRA GK420: a part of the
    // name is enough, in either case, and the laser printer listed first must not be chosen.
    drive::FakePrinters printers({"Office Laser", "ZDesigner ZEBRA GK420"});

    TIMD019F1 d;
    open(d, k);
    auto* grid = d.findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 4);
    d.findChild<QCheckBox*>("cbx_spctyp")->setChecked(true);
    // Without this, collecting would print labels at once, and the count of two jobs below would
    // not come from the print button alone.
    d.findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
    grid->setCurrentCell(1, 1);
    d.findChild<QPushButton*>("bbt_acpsav")->click();

    // Form "B", round "2", special series: the counter row with "A" after the form.
    const QString code = QStringLiteral("BA") + today.right(7) + "2";
    EXPECT_EQ(column("QVSOCSD", "SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'SPN' AND DTLCOD = '" + code + "'"),
              QStringList{"7002"});
    // The special series starts at 7000, so the two tubes get 47001 and 47002 after the day, and
    // the stored counter ends at 7002.
    const QString first = today.mid(2, 6) + "47001", second = today.mid(2, 6) + "47002";
    EXPECT_EQ(numbers(), (QStringList{first, first, second}));

    // A second collection leaves numbered rows alone.
    d.findChild<QPushButton*>("bbt_acpsav")->click();
    EXPECT_EQ(numbers(), (QStringList{first, first, second}));

    // The label run: three numbered rows in two tubes, "+D" on the first label only.
    d.findChild<QPushButton*>("bbt_print")->click();
    ASSERT_EQ(printers.jobs.size(), 2u);
    EXPECT_EQ(printers.printersUsed(), (QStringList{"ZDesigner ZEBRA GK420", "ZDesigner ZEBRA GK420"}));
    EXPECT_EQ(labelText(printers.jobs[0].doc, "ql_tubnme"), "SST+D(T1)");
    EXPECT_EQ(labelText(printers.jobs[1].doc, "ql_tubnme"), "T2(T2)");
    // The barcode item carries the bare number, although the label's barcod text has an asterisk
    // on both sides.
    EXPECT_EQ(labelText(printers.jobs[0].doc, "ql_barcod"), first);
    EXPECT_NEAR(printers.jobs[0].doc.pages[0].paperMm.width(), 52.9, 0.01);
    EXPECT_NEAR(printers.jobs[0].doc.pages[0].paperMm.height(), 24.9, 0.01);
}

// The microbiology sheet is offered when the visit has a collected microbiology
// item, whether or not the laboratory list shows any row.
TEST_P(DeskDialogs, SpecimenDialogOffersTheMicrobiologySheetForACollectedItem)
{
    struct Case {
        const char* name;
        bool labItems, microbiology;
        const char* flag;
    };
    const Case cases[] = {
        {"listed items and a collected microbiology item", true, true, "Y"},
        {"listed items only", true, false, "N"},
        {"a collected microbiology item only, nothing listed", false, true, "Y"},
        {"nothing", false, false, "N"},
    };
    for (const Case& c : cases) {
        // The cases reuse the same patient, day and item keys, so the rows of the case before have
        // to go first; they would also keep the flag at Y.
        emptyTables({"IMRESVMT", "IMEXAMMT", "QVSITEMT", "IMOITEMT", "IMHCODMT"});
        const VisitDay k = visit("A", "01", "1");
        if (c.labItems)
            labItem(k, 1, "L100", "1", "T1");
        if (c.microbiology) {
            // Collected, on the hospital's microbiology slip; no item master row, so not listed.
            put("IMEXAMMT", {{"PATNUM", k.PATNUM}, {"EXMDAT", k.EXMDAT}, {"EXMSBK", k.EXMSBK}, {"EXMTYP", k.EXMTYP},
                             {"EXMKND", k.EXMKND}, {"EXMSEQ", k.EXMSEQ}, {"ORDDAT", k.ORDDAT}, {"ORDNUM", "9"},
                             {"EXMCOD", "B4051A"}, {"SPCNO1", "24030510009"}, {"USETYP", "Y"}, {"EXAMYY", year}});
            put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", "B4051A"}, {"SOUCOD", "HB4051A"}, {"SLIPCD", "L40"},
                             {"TUBCOD", "TM"}});
            put("IMHCODMT", {{"HOSCOD", "H01"}, {"GRPCOD", "TUB"}, {"DTLCOD", "TM"}, {"DTLNME", "멸균 용기"}});
        }
        TIMD019F1 d;
        open(d, k);
        // The grid keeps a blank row when nothing is listed, so the test looks at a cell and not
        // at the row count.
        EXPECT_EQ(d.findChild<StringGrid*>("AdvStringGrid1")->cells(1, 1).isEmpty(), !c.labItems) << c.name;
        EXPECT_EQ(d.findChild<QLabel*>("pn_mictyp")->text(), c.flag) << c.name;
        EXPECT_EQ(d.findChild<QPushButton*>("bbt_print2")->isEnabled(), c.microbiology) << c.name;
        // The list asked again keeps the flag.
        d.findChild<QPushButton*>("bbt_Select")->click();
        EXPECT_EQ(d.findChild<QLabel*>("pn_mictyp")->text(), c.flag) << c.name;
        EXPECT_EQ(d.findChild<QPushButton*>("bbt_print2")->isEnabled(), c.microbiology) << c.name;
    }
}

// Cancelling a collection clears the item's number but does not turn the counter back. The next
// collection takes 0002, so a label already stuck on a tube never shares its number with a later
// one.
TEST_P(DeskDialogs, CancelledRowGetsAHigherNumberAndAFullCounterWritesNothing)
{
    const VisitDay k = visit("A", "01", "1");
    labItem(k, 1, "L100", "1", "T1");
    // The row as the list shows it before collection, with no number. It is reused for the later
    // collections because the cancel in between brings the order line back to that state.
    const QList<spc::ItemRow> row{{.ORDNUM = "1", .SPCTYP = "1", .SPCNO1 = "", .PROTYP = "", .marked = true}};
    const spc::CollectResult a = spc::Collect(k, today, "20240305 101010", false, row);
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(numbers(), QStringList{today.mid(2, 6) + "10001"});
    spc::CancelCollection(k, {{.ORDNUM = "1", .SPCTYP = "1", .SPCNO1 = a.numbers[0], .PROTYP = "", .marked = true}},
                          {});
    EXPECT_EQ(numbers(), QStringList{QString()});
    spc::Collect(k, today, "20240305 101010", false, row);
    EXPECT_EQ(numbers(), QStringList{today.mid(2, 6) + "10002"});

    // Past 9999 the number would grow to 12 characters: refused, nothing written.
    spc::CancelCollection(k, {{.ORDNUM = "1", .SPCTYP = "1", .SPCNO1 = numbers()[0], .PROTYP = "", .marked = true}},
                          {});
    // Sets the counter directly to its last value; the next number would be 10000, one digit more
    // than the four the specimen number has for it.
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLNME = '9999' WHERE GRPCOD = 'SPN'");
    const spc::CollectResult full = spc::Collect(k, today, "20240305 101010", false, row);
    EXPECT_FALSE(full.ok);
    EXPECT_FALSE(full.message.isEmpty());
    EXPECT_EQ(numbers(), QStringList{QString()});
    // The counter must stay at 9999 as well. Had it moved without a number being written, the
    // counter and the order lines would no longer agree.
    EXPECT_EQ(column("QVSOCSD", "SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'SPN'"), QStringList{"9999"});
}

TEST_P(DeskDialogs, LabelPrinterNotSetOrNotInstalledIsSaid)
{
    // The message says why and offers the preview; declined, nothing is sent.
    drive::FakePrinters printers({"Office Laser"});
    // One form and one label serve both attempts; only the settings file changes between them, so
    // the different questions come from the printer choice alone.
    auto form = spc::MakeTubeLabel(2.9, true);
    const spc::Label l{.spcnum = "24030510001", .barcod = "*24030510001*", .roomnm = "R", .spcnme = "S", .tubnme = "T"};
    QStringList asked;
    // Makes one step of a dialog script: it notes the text if the window is a message box, then
    // clicks the named button. The button is captured by value because the step runs after this
    // lambda has returned; asked is shared by the steps and captured by reference.
    const auto answer = [&](const char* button) {
        return [&asked, button](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                asked << box->text();
            drive::click(w, QString::fromLatin1(button));
        };
    };
    {
        // No printer is configured yet, so the question is the one for NotSet. Declining is the
        // clerk's choice and not a failure, hence the empty error.
        drive::Modals steps({answer("bbt_cancel")});
        EXPECT_EQ(spc::PrintLabel(*form, "김검체", l).error, "");
    }
    // Now a printer is named, but only Office Laser is installed, so the reason in the question
    // changes to a printer that is not connected or wrongly set.
    writeLocalSettings("[PRINT]\nBarcodePrinter=zebra\n");
    {
        // Taken, the label shows in the preview.
        drive::Modals steps({answer("bbt_preview"), answer("bbt_close")});
        EXPECT_EQ(spc::PrintLabel(*form, "김검체", l).error, "");
        EXPECT_TRUE(steps.done());
    }
    // Three windows were answered but two texts are expected: the preview is no message box and
    // leaves no entry.
    EXPECT_EQ(asked, (QStringList{report::noPrinterQuestion(report::PrinterChoice{.status = report::PrinterChoice::NotSet}.message()),
                                  report::noPrinterQuestion("프린터가 연결되지 않았거나 설정이 잘못되었습니다.\n"
                                                            "프린터의 설정이 올바른지 확인하세요")}));
    EXPECT_TRUE(printers.jobs.empty());
}

// Follows two added items through pricing, two applications and a common cancel. X1 costs 12,345
// and X2 is free, which shows that an item without an amount still gets its own history row but
// opens no second receipt.
TEST_P(DeskDialogs, AddedItemsApplyTwiceThenCancelTheLast)
{
    const VisitDay k = visit("A", "01", "1");
    for (const char* code : {"X1", "X2"})
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", code}, {"SLIPCD", "X10"}, {"USETYP", "Y"},
                         {"ADDTYP", "Y"}, {"EXMAMT", "12345"}, {"INSAMT", "0"}});
    addx::Visit v{.key = k,
                  .CUSTCD = "C1",
                  .PKGCOD = "P01",
                  .EXAMYY = year,
                  .PATNME = "김검체",
                  .RESNO = "8001011234567",
                  .addContract = false};
    // "무료" outside the cancer kinds stores both amounts as 0.
    addx::AddItems(v, 1, 0, {{.EXMCOD = "X2", .name = "X2", .price = "12345", .insurerPrice = "5000"}});
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMAMT FROM IMEXAMAT WHERE EXMCOD = 'X2'"), QStringList{"0"});
    EXPECT_EQ(column("QVSOCSD", "SELECT INSAMT FROM IMEXAMAT WHERE EXMCOD = 'X2'"), QStringList{"0"});
    addx::AddItems(v, 0, 0, {{.EXMCOD = "X1", .name = "X1", .price = "12345", .insurerPrice = "0"}});
    // Builds a row as the dialog would pass it on. USETYP is the part that matters most here: N is
    // an item still to be applied, Y one already applied, which RemoveItems leaves alone and
    // Cancel takes back.
    auto chosen = [](const char* code, const char* amt, const char* use) {
        return addx::Chosen{.EXMCOD = code,
                            .name = code,
                            .ADDTYP = "1",
                            .CELTYP = "0",
                            .EXMAMT = amt,
                            .INSAMT = "0",
                            .USETYP = use,
                            .ROOMCD = "R1",
                            .SLIPCD = "X10",
                            .RSLTYP = "D",
                            .KNDTYP = "01"};
    };
    const addx::Outcome a1 = addx::Apply(v, {chosen("X1", "12345", "N")}, today, "10:00", false);
    ASSERT_TRUE(a1.ok) << a1.message.toStdString();
    // The visit's amounts are kept in tens, so 12,345 becomes 12,350. The history rows use the
    // rounded value too, otherwise they would not add up to the visit.
    EXPECT_EQ(a1.totals.personal, 12350);
    const addx::Outcome a2 = addx::Apply(v, {chosen("X2", "0", "N")}, today, "10:01", false);
    ASSERT_TRUE(a2.ok) << a2.message.toStdString();
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDNUM FROM IMMAGAMT WHERE PATNUM = 'P1' ORDER BY ORDNUM"),
              (QStringList{"1", "2"}));
    EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), 1);
    // An applied row is not removed by the remove action.
    addx::RemoveItems(v, {chosen("X1", "12345", "Y")});
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 2);

    // Both items go back in one call, which writes a single history row with the sum of what is
    // taken off, here -12,350.
    const addx::Outcome c = addx::Cancel(v, {chosen("X1", "12345", "Y"), chosen("X2", "0", "Y")}, today);
    ASSERT_TRUE(c.ok) << c.message.toStdString();
    EXPECT_EQ(column("QVSOCSD", "SELECT CADAMT FROM IMRESVMT"), QStringList{"0"});
    EXPECT_EQ(column("QVSOCSD", "SELECT PADAMT FROM IMRESVMT"), QStringList{"0"});
    EXPECT_EQ(column("QVSOCSD", "SELECT IADAMT FROM IMRESVMT"), QStringList{"0"});
    EXPECT_EQ(column("QVSOCSD", "SELECT REMARK FROM IMMAGAMT ORDER BY ORDNUM"),
              (QStringList{"추가검사 접수자료", "추가검사 접수자료", "추가검사 취소자료"}));
    // Each row carries what its action changed of the visit's amounts (rounded as
    // the visit stores them), so the rows add up to what the visit is charged: 0.
    EXPECT_EQ(column("QVSOCSD", "SELECT PADAMT FROM IMMAGAMT ORDER BY ORDNUM"),
              (QStringList{"12350", "0", "-12350"}));
    // With nothing left to pay the receipt is removed, and so are the order lines that applying
    // had written.
    EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 0);
}

// An added item paid 3,000 by card and 5,000 in cash: neither the added items'
// cancel nor the reception cancel goes on while a part is still paid.
TEST_P(DeskDialogs, ASplitPaidAddedItemComesBackOnlyOnceEveryPartIsReversed)
{
    const VisitDay k = visit("A", "01", "1");
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "X1"}, {"EXMNMK", "X1"}, {"SLIPCD", "X10"}, {"USETYP", "Y"},
                     {"ADDTYP", "Y"}, {"EXMAMT", "8000"}, {"INSAMT", "0"}});
    addx::Visit v{.key = k,
                  .CUSTCD = "C1",
                  .PKGCOD = "P01",
                  .EXAMYY = year,
                  .PATNME = "김검체",
                  .RESNO = "",
                  .addContract = false};
    addx::AddItems(v, 0, 0, {{.EXMCOD = "X1", .name = "X1", .price = "8000", .insurerPrice = "0"}});
    const addx::Chosen x1{.EXMCOD = "X1",
                          .name = "X1",
                          .ADDTYP = "1",
                          .CELTYP = "0",
                          .EXMAMT = "8000",
                          .INSAMT = "0",
                          .USETYP = "N",
                          .ROOMCD = "",
                          .SLIPCD = "X10",
                          .RSLTYP = "D",
                          .KNDTYP = "01"};
    ASSERT_TRUE(addx::Apply(v, {x1}, today, "10:00", false).ok);
    // Names the receipt that applying the item opened: the visit, today as its day and 1 as its
    // number. The card part and the cash part are both booked on it.
    const pay::ReceiptKey key{k, today, "1"};
    pay::CardEvent byCard;
    byCard.key = key;
    byCard.date = byCard.today = today;
    byCard.amount = 3000;
    byCard.CARDNO = "9410123456781234";
    card::ReplyFields f;
    f.ANSCOD = "0000";
    f.CARDAP = "30012345";
    // The reply is passed through the real format and parser, so the recorded event has the fields
    // a terminal's answer would give. Only the code 0000 and the approval number are filled in.
    byCard.reply = card::ParseReply(card::FormatReply(f), false);
    ASSERT_TRUE(pay::RecordCardEvent(byCard).ok);
    pay::CashEvent inCash;
    inCash.key = key;
    inCash.STATUS = "B";
    inCash.PKGCOD = "P01";
    inCash.ADDTYP = "Y";
    inCash.CUSTCD = "C1";
    // PADAMT is the whole amount owed, 8,000, while CASAMT is only this payment's part of 5,000.
    // The other 3,000 are already paid by card.
    inCash.PADAMT = 8000;
    inCash.CASAMT = 5000;
    inCash.date = today;
    ASSERT_TRUE(pay::RecordCashPayment(inCash).ok);

    rcpt::CancelInput reception;
    reception.key = k;
    // The status as the screen last read it, passed along with the cancel; the visit was stored
    // with the same B.
    reception.loadedStatus = "B";
    reception.today = today;
    reception.PKGCOD = "P01";
    reception.CUSTCD = "C1";
    reception.RCPTYP = "N";
    // The same item as x1, now with USETYP Y, since it has been applied in the meantime.
    const addx::Chosen applied{.EXMCOD = "X1",
                               .name = "X1",
                               .ADDTYP = "1",
                               .CELTYP = "0",
                               .EXMAMT = "8000",
                               .INSAMT = "0",
                               .USETYP = "Y",
                               .ROOMCD = "",
                               .SLIPCD = "X10",
                               .RSLTYP = "D",
                               .KNDTYP = "01"};
    // Tries both ways of undoing the visit and expects both to refuse. The order line is counted
    // afterwards to show that a refusal deleted nothing on the way. It runs twice, so a refused
    // attempt must leave the data fit for the next one.
    auto bothRefused = [&](const char* state) {
        const addx::Outcome items = addx::Cancel(v, {applied}, today);
        EXPECT_FALSE(items.ok) << state;
        EXPECT_EQ(items.message, "수납내역이 있습니다.\r\n\r\n수납 취소를 하신 후 추가검사를 취소 하실 수 있습니다.")
            << state;
        EXPECT_EQ(rcpt::CancelVisit(reception).result, rcpt::CancelResult::Paid) << state;
        EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 1) << state;
    };
    bothRefused("paid");
    byCard.cancel = true;
    // The reply is parsed anew with the cancel flag, because the approval number has another width
    // in a cancel's reply.
    byCard.reply = card::ParseReply(card::FormatReply(f), true);
    ASSERT_TRUE(pay::RecordCardEvent(byCard).ok);
    bothRefused("the card reversed, the cash kept");
    // The cancel is given no cash amount, and yet the cash sums to 0 below: what is paid back
    // comes from the stored payment and not from this field.
    inCash.CASAMT = 0;
    ASSERT_TRUE(pay::RecordCashCancel(inCash).ok);

    // The order matters: the item goes first, then the visit. Both calls were refused with the
    // same input before, so the reversed payments are what lets them through.
    ASSERT_TRUE(addx::Cancel(v, {applied}, today).ok);
    EXPECT_EQ(rcpt::CancelVisit(reception).result, rcpt::CancelResult::Cancelled);
    // Every won taken was given back, in the form it was taken.
    EXPECT_EQ(column("QVSOCSD", "SELECT SUM(CASAMT) FROM IMMAGAMT"), QStringList{"0"});
    EXPECT_EQ(column("QVSOCSD", "SELECT SUM(CARAMT) FROM IMMAGAMT"), QStringList{"0"});
    // A payment in two forms must be kept as separate rows, so no history row may have a cash and
    // a card amount at once.
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMMAGAMT WHERE CASAMT <> 0 AND CARAMT <> 0"), QStringList{"0"});
    EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), 0);
}

// X1 paid on its receipt, X2 added afterwards on an unpaid receipt of its own:
// X2 goes back with its receipt, X1 stays until its payment is cancelled.
TEST_P(DeskDialogs, AnUnpaidAddedItemGoesBackWhileAnotherIsPaid)
{
    const VisitDay k = visit("A", "01", "1");
    for (const char* code : {"X1", "X2"})
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", code}, {"SLIPCD", "X10"}, {"USETYP", "Y"},
                         {"ADDTYP", "Y"}, {"EXMAMT", "0"}, {"INSAMT", "0"}});
    addx::Visit v{.key = k,
                  .CUSTCD = "C1",
                  .PKGCOD = "P01",
                  .EXAMYY = year,
                  .PATNME = "김검체",
                  .RESNO = "",
                  .addContract = false};
    auto chosen = [](const char* code, const char* amt, const char* use) {
        return addx::Chosen{.EXMCOD = code,
                            .name = code,
                            .ADDTYP = "1",
                            .CELTYP = "0",
                            .EXMAMT = amt,
                            .INSAMT = "0",
                            .USETYP = use,
                            .ROOMCD = "",
                            .SLIPCD = "X10",
                            .RSLTYP = "D",
                            .KNDTYP = "01"};
    };
    addx::AddItems(v, 0, 0, {{.EXMCOD = "X1", .name = "X1", .price = "12000", .insurerPrice = "0"}});
    ASSERT_TRUE(addx::Apply(v, {chosen("X1", "12000", "N")}, today, "10:00", false).ok);
    // Pays X1's receipt in full. This has to happen before X2 is applied: a paid receipt takes no
    // further item, so X2 opens a second one.
    pay::CashEvent inCash;
    inCash.key = {k, today, "1"};
    inCash.STATUS = "B";
    inCash.PKGCOD = "P01";
    inCash.ADDTYP = "Y";
    inCash.CUSTCD = "C1";
    inCash.PADAMT = 12000;
    inCash.CASAMT = 12000;
    inCash.date = today;
    ASSERT_TRUE(pay::RecordCashPayment(inCash).ok);
    addx::AddItems(v, 0, 0, {{.EXMCOD = "X2", .name = "X2", .price = "5000", .insurerPrice = "0"}});
    ASSERT_TRUE(addx::Apply(v, {chosen("X2", "5000", "N")}, today, "10:05", false).ok);
    // Shows the receipts as paid mark and amount, such as Y:12000. The two queries sort by RECNUM
    // alike, so entries with the same index belong to the same receipt.
    const auto receipts = [this] {
        const QStringList paid = column("QVSOCSD", "SELECT RCPTYP FROM IMRECEMT ORDER BY RECNUM");
        const QStringList owed = column("QVSOCSD", "SELECT PADAMT FROM IMRECEMT ORDER BY RECNUM");
        QStringList rows;
        for (int i = 0; i < paid.size(); ++i)
            rows << paid[i] + ':' + owed.value(i);
        return rows;
    };
    ASSERT_EQ(receipts(), (QStringList{"Y:12000", "N:5000"}));

    // The paid item is refused with nothing changed.
    const addx::Outcome x1 = addx::Cancel(v, {chosen("X1", "12000", "Y")}, today);
    EXPECT_FALSE(x1.ok);
    EXPECT_EQ(x1.message, "수납내역이 있습니다.\r\n\r\n수납 취소를 하신 후 추가검사를 취소 하실 수 있습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 2);
    EXPECT_EQ(receipts(), (QStringList{"Y:12000", "N:5000"}));
    // The three rows are X1 applied, X1 paid and X2 applied; the refused cancel must not add a
    // fourth.
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 3);

    // The same call as for X1, with the only difference that X2's receipt is unpaid. A payment
    // elsewhere in the visit does not block it.
    const addx::Outcome x2 = addx::Cancel(v, {chosen("X2", "5000", "Y")}, today);
    ASSERT_TRUE(x2.ok) << x2.message.toStdString();
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD FROM IMEXAMMT"), QStringList{"X1"});
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD FROM IMEXAMAT"), QStringList{"X1"});
    // Its unpaid receipt is gone, the paid one is as it was; the visit owes X1 alone.
    EXPECT_EQ(receipts(), QStringList{"Y:12000"});
    EXPECT_EQ(column("QVSOCSD", "SELECT PADAMT FROM IMRESVMT"), QStringList{"12000"});
    EXPECT_EQ(column("QVSOCSD", "SELECT PADAMT FROM IMMAGAMT WHERE REMARK = '추가검사 취소자료'"),
              QStringList{"-5000"});
    // The pattern takes the rows for applying and for cancelling added items together: 12,000 +
    // 5,000 - 5,000 = 12,000, the same as the visit's own amount.
    EXPECT_EQ(column("QVSOCSD", "SELECT SUM(PADAMT) FROM IMMAGAMT WHERE REMARK LIKE '추가검사%'"),
              QStringList{"12000"});
}

// Cancelling X1 alone would leave 10,000 owed for X2, which needs an open receipt to stand on.
// Since there is none, the call has to refuse before it deletes or books anything.
TEST_P(DeskDialogs, CancelWithAPersonalAmountLeftAndNoOpenReceiptDeletesNothing)
{
    const VisitDay k = visit("A", "01", "1");
    for (const char* code : {"X1", "X2"})
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", code}, {"SLIPCD", "X10"}, {"USETYP", "Y"},
                         {"ADDTYP", "Y"}, {"EXMAMT", "10000"}, {"INSAMT", "0"}});
    addx::Visit v{.key = k,
                  .CUSTCD = "C1",
                  .PKGCOD = "P01",
                  .EXAMYY = year,
                  .PATNME = "김검체",
                  .RESNO = "",
                  .addContract = false};
    addx::AddItems(v, 0, 0,
                   {{.EXMCOD = "X1", .name = "X1", .price = "10000", .insurerPrice = "0"},
                    {.EXMCOD = "X2", .name = "X2", .price = "10000", .insurerPrice = "0"}});
    auto chosen = [](const char* code) {
        return addx::Chosen{.EXMCOD = code,
                            .name = code,
                            .ADDTYP = "1",
                            .CELTYP = "0",
                            .EXMAMT = "10000",
                            .INSAMT = "0",
                            .USETYP = "N",
                            .ROOMCD = "",
                            .SLIPCD = "X10",
                            .RSLTYP = "D",
                            .KNDTYP = "01"};
    };
    ASSERT_TRUE(addx::Apply(v, {chosen("X1"), chosen("X2")}, today, "10:00", false).ok);
    // Takes the receipt away behind the module's back; the order lines, the added items and the
    // visit's amount stay as the application left them.
    exec("QVSOCSD", "DELETE FROM IMRECEMT");
    const addx::Outcome c = addx::Cancel(v, {chosen("X1")}, today);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.message, "수납내역이 없습니다.\r\n\r\n수납내역을 확인해주세요!!!");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 2);
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 2);
    // Both items were applied in one call and so share a single history row. Still one row means
    // that the refused cancel wrote none.
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 1);
}

// The visit keeps a text made of P and the types of its packages, so types 01 and 15 give P0115.
// Adding PK01 a second time must neither store another row nor lengthen that text.
TEST_P(DeskDialogs, AddingPackagesWritesTheTypesTextOnce)
{
    // Status A, unlike the other tests here: the packages are changed on a visit that has not been
    // received.
    const VisitDay k = visit("A", "01", "1", "A");
    vpkg::BundleInput in{
        .key = k, .status = "A", .CUSTCD = "C1", .EXAMYY = year, .classes = {{"1", "1", "1", "1", "1"}}};
    vpkg::AddPackages(in, {{.PKGCOD = "PK01",
                            .PKGNME = "일반 검진",
                            .PKGTYP = "01",
                            .PKGAMT = "1000",
                            .CSTAMT = "1000",
                            .INSAMT = "0",
                            .ORDTYP = {}},
                           {.PKGCOD = "PK15",
                            .PKGNME = "특수",
                            .PKGTYP = "15",
                            .PKGAMT = "2000",
                            .CSTAMT = "2000",
                            .INSAMT = "0",
                            .ORDTYP = {}}});
    vpkg::AddPackages(in, {{.PKGCOD = "PK01",
                            .PKGNME = "일반 검진",
                            .PKGTYP = "01",
                            .PKGAMT = "1000",
                            .CSTAMT = "1000",
                            .INSAMT = "0",
                            .ORDTYP = {}}});  // already there
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 2);
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGCOD FROM IMRESVMT"), QStringList{"P0115"});
    EXPECT_EQ(column("QVSOCSD", "SELECT CUSTYP FROM IMRESVMT"), QStringList{"N"});
    vpkg::RemovePackages(
        in,
        {{.PKGCOD = "PK01",
          .PKGNME = "일반 검진",
          .PKGTYP = {},
          .PKGAMT = {},
          .CSTAMT = {},
          .INSAMT = {},
          .ORDTYP = "1"},
         {.PKGCOD = "PK15", .PKGNME = "특수", .PKGTYP = {}, .PKGAMT = {}, .CSTAMT = {}, .INSAMT = {}, .ORDTYP = "1"}});
    // With both packages removed the text is P01 again and not empty.
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGCOD FROM IMRESVMT"), QStringList{"P01"});
}

// The visit holds a stomach and a breast package that both contain the consultation Y1012. It
// costs 10,000 once plus 20,000 for each organ's item, 50,000 in all. Taking the breast package
// out must leave the consultation in place for the stomach package.
TEST_P(DeskDialogs, RemovingTheBreastPackageOfAReceivedCancerVisit)
{
    const VisitDay k = visit("A", "04", "1");
    exec("QVSOCSD", "UPDATE IMRESVMT SET CANTP1 = '2', CANTP2 = '2', PKGAMT = 50000, INSAMT = 50000");
    for (const auto& [code, amount] : std::vector<std::pair<const char*, const char*>>{
             {"Y1012", "10000"}, {"G1", "20000"}, {"M1", "20000"}})
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", code}, {"SLIPCD", "C10"}, {"USETYP", "Y"},
                         {"EXMAMT", amount}, {"INSAMT", amount}});
    for (const auto& [pkg, organ, item] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"PKS", "1", "G1"}, {"PKB", "2", "M1"}}) {
        put("IMPAKGMT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"PKGNME", pkg}, {"ORDTYP", organ}});
        put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", k.EXMDAT}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "04"},
                         {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"PKGNME", pkg}, {"PKGTYP", "04"}, {"PKGAMT", "0"},
                         {"CSTAMT", "0"}, {"INSAMT", "0"}, {"ORDDAT", k.ORDDAT}, {"EXAMYY", year}});
        // Both packages list Y1012 at 10,000 and their own item at 20,000. ORDNUM is taken from
        // the rows stored so far, so the four order lines get the numbers 1 to 4 across the
        // packages.
        for (const char* code : {"Y1012", item}) {
            put("IMPAKGDT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"EXMCOD", code},
                             {"EXMAMT", code == QLatin1String("Y1012") ? "10000" : "20000"},
                             {"INSAMT", code == QLatin1String("Y1012") ? "10000" : "20000"}, {"ORDTYP", organ},
                             {"USETYP", "Y"}});
            put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", k.EXMDAT}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", k.ORDDAT},
                             {"ORDNUM", QString::number(count("QVSOCSD", "IMEXAMMT") + 1)}, {"EXMCOD", code},
                             {"PKGCOD", pkg}, {"USETYP", "Y"}, {"EXAMYY", year}});
        }
    }
    // Nothing is paid yet, so there is no reason to refuse. The removal itself comes only after
    // this check.
    EXPECT_FALSE(vpkg::RemovalRefusal(k, "PKB"));
    vpkg::RemoveCancerPackage(k, today, "PKB", "2");
    EXPECT_EQ(column("QVSOCSD", "SELECT CANTP2 FROM IMRESVMT"), QStringList{"1"});
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGCOD FROM IMRESVPT"), QStringList{"PKS"});
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD FROM IMEXAMMT WHERE EXMCOD <> 'Y1012' ORDER BY EXMCOD"),
              QStringList{"G1"});
    EXPECT_EQ(column("QVSOCSD", "SELECT REMARK FROM IMMAGAMT ORDER BY ORDNUM"),
              (QStringList{"접수취소자료", "접수자료"}));
    // The change is booked as a full reversal and a new charge and not as a difference: -50,000
    // and then 30,000, the consultation with the stomach item.
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGAMT FROM IMMAGAMT ORDER BY ORDNUM"), (QStringList{"-50000", "30000"}));

    // A paid receipt of the examination date refuses the change, as does the bundle dialog.
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", k.EXMDAT}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"RECDAT", k.ORDDAT}, {"RECNUM", "1"}, {"RCPTYP", "Y"}});
    EXPECT_EQ(vpkg::RemovalRefusal(k, "PKS"),
              "수납내역이 있습니다.\n\n수납 취소를 하신 후 PKS를 취소를 하실 수 있습니다.");
    // The bundle dialog's way to the same package is tried as well. It has to meet the same paid
    // receipt and leave the PKS row, the only one still stored.
    const vpkg::BundleResult r = vpkg::RemovePackages(
        {.key = k, .status = "B", .CUSTCD = "C1", .EXAMYY = year, .classes = {{"2", "1", "1", "1", "1"}}},
        {{.PKGCOD = "PKS", .PKGNME = "PKS", .PKGTYP = {}, .PKGAMT = {}, .CSTAMT = {}, .INSAMT = {}, .ORDTYP = "1"}});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 1);
}

// Runs the list screen over two visits of one day. They draw from the same counter, so their
// numbers must follow each other and not both start at 1.
TEST_P(DeskDialogs, SpecimenScreenNumbersMarkedVisitsFromOneCounterAndRefusesStartedOnes)
{
    for (const char* pat : {"P1", "P2"}) {
        const VisitDay k{pat, today, "1", "A", "01", "1", today};
        put("IMRESVMT", {{"PATNUM", pat}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", today}, {"STATUS", "B"}, {"EXAMYY", year}, {"ORDTIM", "0900"}});
        put("IMPATBAT", {{"PATNUM", pat}, {"PATNME", QStringLiteral("김") + pat},
                         {"RESNO", QStringLiteral("800101123456") + QLatin1Char(pat[1])}});
        // labItem also writes the item master and the hospital's codes, which the two visits
        // share. It is therefore used once, and P2 gets only its order line.
        if (QLatin1String(pat) == QLatin1String("P1"))
            labItem(k, 1, "L100", "1", "T1");
        else
            put("IMEXAMMT", {{"PATNUM", pat}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                             {"EXMSEQ", "1"}, {"ORDDAT", today}, {"ORDNUM", "1"}, {"EXMCOD", "L100"},
                             {"SLIPCD", "L10"}, {"USETYP", "Y"}, {"EXAMYY", year}});
    }
    put("IMOCODMT", {{"GRPCOD", "TYP"}, {"DTLCOD", "0"}, {"DTLNME", "-"}, {"USETYP", "Y"}});
    put("IMOCODMT", {{"GRPCOD", "TYP"}, {"DTLCOD", "A"}, {"DTLNME", "내원"}, {"USETYP", "Y"}});
    // The screen reads its list while it is being built, without show(), so the rows above have to
    // be stored first.
    TIMD050F1 w;
    w.findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
    auto* grid = w.findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(grid->rowCount(), 3);
    w.findChild<QPushButton*>("bbt_acpsav")->click();
    auto spcno = [](const char* pat) {
        return column("QVSOCSD", QStringLiteral("SELECT SPCNO1 FROM IMEXAMMT WHERE PATNUM = '%1'").arg(pat)).value(0);
    };
    const QStringList numbers{spcno("P1"), spcno("P2")};
    // Takes the day and the type digit off both numbers, which leaves the plain counter values and
    // also shows that P1 comes before P2.
    EXPECT_EQ(QStringList(numbers).replaceInStrings(today.mid(2, 6) + "1", "").join(","), "0001,0002")
        << numbers.join(",").toStdString();
    // A second collection leaves numbered items alone.
    w.findChild<QPushButton*>("bbt_acpsav")->click();
    EXPECT_EQ((QStringList{spcno("P1"), spcno("P2")}), numbers);
    // The labels: the status line tells the last row's outcome. A tube without a
    // name gives no label: nothing printed, and nothing told as printed; without a
    // printer the run asks once, and declined, the labels are told cancelled.
    auto* statusLine = w.findChild<QLabel*>("StatusBar1");
    // The start of the status text for the second and last row, with number and name read from the
    // grid so that the order of the list does not matter.
    const QString last = "2 ==> 2 : " + grid->item(2, 2)->text() + ' ' + grid->item(2, 3)->text();
    writeLocalSettings("[PRINT]\nBarcodePrinter=zebra\n");
    {
        drive::FakePrinters printers({"zebra"});
        w.findChild<QPushButton*>("bbt_print")->click();
        EXPECT_TRUE(printers.jobs.empty());
        EXPECT_EQ(statusLine->text(), last + " 자료는 인쇄할 내용이 없어 인쇄하지 않았습니다.");
        // The one thing missing was the tube's name. With it in place the same button prints a
        // label for each of the two visits.
        put("IMHCODMT", {{"HOSCOD", "H01"}, {"GRPCOD", "TUB"}, {"DTLCOD", "T1"}, {"DTLNME", "혈액"}});
        w.findChild<QPushButton*>("bbt_print")->click();
        EXPECT_EQ(printers.jobs.size(), 2u);
        EXPECT_EQ(statusLine->text(), last + " 자료가 인쇄 되었습니다.");
        printers.none = true;
        QStringList asked;
        // Answers whatever box opens, with no fixed number of steps. A question per label would
        // show up as a second entry in asked.
        drive::Modals decline(drive::Modals::Every{}, [&](QWidget* box) {
            asked << box->objectName();
            drive::click(box, "bbt_cancel");
        });
        w.findChild<QPushButton*>("bbt_print")->click();
        EXPECT_EQ(asked, QStringList{"ReportNoPrinter"});
        EXPECT_EQ(statusLine->text(), last + " 자료는 인쇄가 취소 되었습니다.");
    }
    // A started visit is refused in its row; the other loses its number.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET PROTYP = 'A' WHERE PATNUM = 'P1'");
    w.findChild<QPushButton*>("bbt_cancel")->click();
    // Looks the row up, so the check does not rely on the order in which the screen lists the
    // visits.
    int p1Row = grid->item(1, 2)->text() == "P1" ? 1 : 2;
    EXPECT_EQ(grid->item(p1Row, 7)->text(), "[취소불가] 이미 검사가 진행되었습니다.");
    EXPECT_EQ(spcno("P1"), numbers[0]);
    // P2 is cancelled although P1 was refused in the same run: a refusal concerns its own row and
    // does not stop the others.
    EXPECT_EQ(spcno("P2"), QString());
}

// Drives the dialog as a clerk would: two waiting items are applied one at a time and then
// cancelled one at a time. The visit's amounts have to rise to 20,000 and come back to 0 exactly.
TEST_P(DeskDialogs, AddedItemsDialogAppliesRowByRowAndTheLastCancelZeroesTheAmounts)
{
    const VisitDay k = visit("A", "01", "1");
    for (const char* code : {"X1", "X2"}) {
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNME", code}, {"SLIPCD", "X10"}, {"USETYP", "Y"},
                         {"ADDTYP", "Y"}, {"EXMAMT", "10000"}, {"INSAMT", "0"}});
        // The items are stored as already added but not applied, USETYP N, so the dialog has two
        // rows to start with.
        put("IMEXAMAT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"EXMCOD", code}, {"ORDDAT", today}, {"ADDTYP", "1"}, {"CELTYP", "0"},
                         {"EXMAMT", "10000"}, {"INSAMT", "0"}, {"KNDTYP", "01"}, {"USETYP", "N"}, {"EXAMYY", year}});
    }
    TIMD016F1 d;
    const std::pair<const char*, QString> props[] = {
        {"PatNum", "P1"}, {"ExmDat", today}, {"ExmSbk", "1"}, {"ExmTyp", "A"}, {"ExmKnd", "01"}, {"ExmSeq", "1"},
        {"VisitStatus", "B"}, {"CustCd", "C1"}, {"PkgCod", "P01"}, {"ExamYear", year}};
    for (const auto& [n, v] : props)
        d.setProperty(n, v);
    d.findChild<QDateEdit*>("dtp_seldat")->setDate(QDate::currentDate());
    d.findChild<QLabel*>("pn_patnum")->setText("P1");
    d.findChild<QLabel*>("pn_patnme")->setText("김추가");
    d.show();
    auto* grid = d.findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(grid->rowCount(), 3);
    // 추가금액: the sums of the listed rows, applied or not, with separators.
    EXPECT_EQ(d.findChild<QLabel*>("pn_exmamt")->text(), "20,000");
    EXPECT_EQ(d.findChild<QLabel*>("pn_insamt")->text(), "0");
    ASSERT_TRUE(d.findChild<QPushButton*>("bbt_insert")->isEnabled());
    // Moving the current cell does not count as a click, so the signal is sent by hand to let the
    // dialog take over the chosen row.
    auto pick = [grid](int row) {
        grid->setCurrentCell(row, 0);
        emit grid->cellClicked(row, 0);
    };
    for (int row : {1, 2}) {
        pick(row);
        d.findChild<QPushButton*>("bbt_insert")->click();
    }
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDNUM FROM IMMAGAMT ORDER BY ORDNUM"), (QStringList{"1", "2"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT PADAMT FROM IMRESVMT"), QStringList{"20000"});
    // The status line tells what was applied, not the list's count read after it.
    auto* statusLine = d.findChild<QLabel*>("StatusBar1");
    EXPECT_TRUE(statusLine->text().startsWith("X2 ")) << statusLine->text().toStdString();
    EXPECT_TRUE(statusLine->text().endsWith(" 자료가 적용 되었습니다.")) << statusLine->text().toStdString();
    EXPECT_FALSE(statusLine->text().contains("IMEXAMMT"));
    QStringList asked;
    {
        // Takes the dialog's questions and keeps their texts. It stays inside this block so that
        // the fixture's own sink is the one left afterwards.
        drive::QuestionSink questions(&asked);
        for (int left = 2; left > 0; --left) {
            // It is row 1 both times: a cancelled item leaves the list, and the remaining one
            // moves up.
            pick(1);
            d.findChild<QPushButton*>("bbt_delete")->click();
        }
    }
    // The question names the examinee, whichever item is chosen.
    EXPECT_EQ(asked, QStringList(2, "김추가(P1)님의 추가검사 자료를 취소하시겠습니까?."));
    EXPECT_TRUE(statusLine->text().endsWith(" 자료가 삭제되었습니다.")) << statusLine->text().toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 0);
    for (const char* col : {"CADAMT", "PADAMT", "IADAMT"})
        EXPECT_EQ(column("QVSOCSD", QStringLiteral("SELECT %1 FROM IMRESVMT").arg(col)), QStringList{"0"}) << col;
    // Two applications and two cancels make four history rows, so index 3 is the last cancel.
    EXPECT_EQ(column("QVSOCSD", "SELECT REMARK FROM IMMAGAMT ORDER BY ORDNUM").value(3), "추가검사 취소자료");
    // A refused write would have been told in a message, so an empty list confirms that the four
    // clicks went through.
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

// Opened without the opener's reading (as the calendar opens it), the window
// checks its writes against the visit as it read it: a cancel made elsewhere
// after it opened refuses the added item and writes nothing.
TEST_P(DeskDialogs, AddedItemsOpenedWithoutAReadingRefuseAVisitCancelledSince)
{
    visit("A", "01", "1");
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "X1"}, {"EXMNME", "X1"}, {"SLIPCD", "X10"}, {"USETYP", "Y"},
                     {"ADDTYP", "Y"}, {"EXMAMT", "10000"}, {"INSAMT", "0"}});
    put("IMEXAMAT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"EXMCOD", "X1"}, {"ORDDAT", today}, {"ADDTYP", "1"}, {"CELTYP", "0"},
                     {"EXMAMT", "10000"}, {"INSAMT", "0"}, {"KNDTYP", "01"}, {"USETYP", "N"}, {"EXAMYY", year}});
    TIMD016F1 d;
    const std::pair<const char*, QString> props[] = {
        {"PatNum", "P1"}, {"ExmDat", today}, {"ExmSbk", "1"}, {"ExmTyp", "A"}, {"ExmKnd", "01"}, {"ExmSeq", "1"},
        {"VisitStatus", "B"}, {"CustCd", "C1"}, {"PkgCod", "P01"}, {"ExamYear", year}};
    for (const auto& [n, v] : props)
        d.setProperty(n, v);
    d.findChild<QDateEdit*>("dtp_seldat")->setDate(QDate::currentDate());
    d.findChild<QLabel*>("pn_patnum")->setText("P1");
    d.findChild<QLabel*>("pn_patnme")->setText("김추가");
    d.show();
    auto* grid = d.findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(grid->rowCount(), 2);
    // Changes the visit after the dialog has read it, as another desk would. The dialog still
    // holds B, and only a check against the stored row at the time of writing can notice the
    // difference.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'C'");
    grid->setCurrentCell(1, 0);
    emit grid->cellClicked(1, 0);
    d.findChild<QPushButton*>("bbt_insert")->click();
    // Neither a history row nor an amount may be left behind: the check has to come before the
    // first write or undo it.
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
    EXPECT_EQ(column("QVSOCSD", "SELECT PADAMT FROM IMRESVMT"), QStringList{"0"});
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.join("|").contains("다른 곳에서")) << messages.join("|").toStdString();
}

QVS_BOTH_ENGINES(DeskDialogs);
