// The printer settings window and the local settings file: installed printers
// offered without their port, the stored names chosen exactly, both keys written
// back into section PRINT beside whatever else the file holds, and a file that
// cannot be written reported as an error.
#include "app/shell/Messages.h"
#include "platform/core/LocalSettings.h"
#include "platform/report/Printers.h"
#include "support/ScreenDriver.h"
#include "platform/text/Cp949.h"
#include "screens/master/TIMA100F1.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Returns the raw bytes, so line endings and encoding are compared too. The marker keeps a file
// that cannot be opened apart from one that is empty.
QByteArray ima100File()
{
    QFile f(qvs::localSettingsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed ASSERT here leaves only this helper, and the calling test runs on.
void ima100Put(const QByteArray& bytes)
{
    // QFile does not create folders, so the one holding the settings file has to exist first.
    QDir().mkpath(QFileInfo(qvs::localSettingsPath()).absolutePath());
    QFile f(qvs::localSettingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class PrinterSettings : public ::testing::Test {
protected:
    // The path can be left as a file or, by the test of a failing write, as a folder.
    // QFile::remove does not delete a folder, so both kinds of removal are needed.
    void SetUp() override
    {
        QFile::remove(qvs::localSettingsPath());
        QDir(qvs::localSettingsPath()).removeRecursively();
    }
    void TearDown() override
    {
        QDir(qvs::localSettingsPath()).removeRecursively();
        QFile::remove(qvs::localSettingsPath());
    }
    QStringList messages;
    drive::MessageSink messageSink_{&messages};
};

}  // namespace

TEST(PrinterNames, PortIsCutOff)
{
    // The name ends at the first " on ", so "A on B on C" gives "A". "Canon on" has nothing after
    // the word and stays whole.
    EXPECT_EQ(PrinterNames({"Zebra TLP2844 on USB001", "HP LaserJet", "A on B on C", "Canon on"}),
              (QStringList{"Zebra TLP2844", "HP LaserJet", "A", "Canon on"}));
}

TEST_F(PrinterSettings, StoredPrintersAreChosenAndSavedBack)
{
    // Set up before the window, whose two lists are expected to offer exactly these printers.
    drive::FakePrinters installed({"HP LaserJet", "Zebra TLP2844 on USB001", "삼성 SL-M2020"});
    ima100Put("[PRINT]\r\nBasePrinter=삼성 SL-M2020\r\nBarcodePrinter=Zebra TLP2844\r\n");
    TIMA100F1 w;
    w.show();
    auto* base = w.findChild<QComboBox*>("cbx_printer1");
    auto* barcode = w.findChild<QComboBox*>("cbx_printer2");
    ASSERT_TRUE(base && barcode);
    EXPECT_EQ(base->count(), 3);
    EXPECT_EQ(barcode->itemText(1), "Zebra TLP2844");
    EXPECT_EQ(base->currentText(), "삼성 SL-M2020");
    // The stored name has no port, so it can match only because the port was cut from the offered
    // name as well.
    EXPECT_EQ(barcode->currentText(), "Zebra TLP2844");

    base->setCurrentIndex(0);
    w.findChild<QPushButton*>("bbt_save")->click();
    EXPECT_EQ(messages, QStringList{"프린터 설정이 정상적으로 변경되었습니다."});
    // Only the first list was changed, but the save writes both keys, and the file keeps its CRLF
    // line ends.
    EXPECT_EQ(ima100File(), "[PRINT]\r\nBasePrinter=HP LaserJet\r\nBarcodePrinter=Zebra TLP2844\r\n");
    // The label printing reads the same key.
    EXPECT_EQ(qvs::localSetting("PRINT", "BarcodePrinter", "NA"), "Zebra TLP2844");

    // A second window shows that the choice comes back from the file and not from the first
    // window's state.
    TIMA100F1 again;
    again.show();
    EXPECT_EQ(again.findChild<QComboBox*>("cbx_printer1")->currentText(), "HP LaserJet");
}

TEST_F(PrinterSettings, NameInAnotherCaseSelectsNothingAndEmptyChoicesAreWritten)
{
    drive::FakePrinters installed({"HP LaserJet"});
    TIMA100F1 fresh;  // no file yet: nothing chosen, the window still opens
    fresh.show();
    EXPECT_EQ(fresh.findChild<QComboBox*>("cbx_printer1")->currentIndex(), -1);

    ima100Put("[PRINT]\nBasePrinter=hp laserjet\n");
    TIMA100F1 w;
    w.show();
    EXPECT_EQ(w.findChild<QComboBox*>("cbx_printer1")->currentIndex(), -1);
    EXPECT_EQ(w.findChild<QComboBox*>("cbx_printer2")->currentIndex(), -1);
    w.findChild<QPushButton*>("bbt_save")->click();
    // With nothing selected in either list, the save empties the stored "hp laserjet" and adds the
    // key the file lacked. The file's plain LF line ends are kept.
    EXPECT_EQ(ima100File(), "[PRINT]\nBasePrinter=\nBarcodePrinter=\n");
}

TEST_F(PrinterSettings, FileThatCannotBeWrittenIsReported)
{
    drive::FakePrinters installed({"HP LaserJet"});
    // Opening a folder for writing fails on any platform, so the error does not depend on file
    // permissions.
    QDir().mkpath(qvs::localSettingsPath());  // a folder where the file should be
    TIMA100F1 w;
    w.show();
    w.findChild<QComboBox*>("cbx_printer1")->setCurrentIndex(0);
    w.findChild<QPushButton*>("bbt_save")->click();
    // The system's line, then which file and why.
    ASSERT_EQ(messages.size(), 1);
    // Only the start is compared, because the reason after the path is worded by the system.
    EXPECT_TRUE(messages[0].startsWith("프린터 설정 변경 중 에러가 발생했습니다.\n파일을 쓰지 못했습니다: " +
                                       qvs::localSettingsPath() + "\n"))
        << messages[0].toStdString();
}

TEST_F(PrinterSettings, WriterKeepsTheRestOfTheFile)
{
    // Each case writes one key and compares the whole file byte by byte. A new file gets CRLF, and
    // an existing one keeps its own line ends. A section heading keeps its spelling, so "[print]"
    // stays, while the replaced key takes the caller's, so "baseprinter" becomes "BasePrinter".
    // The same key under [Other] is not touched.
    struct Case {
        const char* name;
        QByteArray before;
        const char* key;
        const char* value;
        QByteArray after;
    } cases[] = {
        {"new file", {}, "BasePrinter", "HP", "[PRINT]\r\nBasePrinter=HP\r\n"},
        {"section added after others", "[Other]\nX=1\n", "BarcodePrinter", "Zebra",
         "[Other]\nX=1\n[PRINT]\nBarcodePrinter=Zebra\n"},
        {"key replaced in any letter case, other keys and sections kept",
         "[print]\r\nbaseprinter=Old\r\nBarcodePrinter=Z\r\n\r\n[Other]\r\nBasePrinter=keep\r\n", "BasePrinter", "HP",
         "[print]\r\nBasePrinter=HP\r\nBarcodePrinter=Z\r\n\r\n[Other]\r\nBasePrinter=keep\r\n"},
        {"key added after the section's last key", "[PRINT]\nBasePrinter=HP\n\n[Other]\nY=2\n", "BarcodePrinter",
         "Zebra", "[PRINT]\nBasePrinter=HP\nBarcodePrinter=Zebra\n\n[Other]\nY=2\n"},
        {"a code page 949 file stays in it", cp949::encode("[PRINT]\r\nBasePrinter=삼성\r\n"), "BarcodePrinter",
         "제브라", cp949::encode("[PRINT]\r\nBasePrinter=삼성\r\nBarcodePrinter=제브라\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(qvs::localSettingsPath());
        // An empty before means that no file exists at all, not that an empty one does.
        if (!c.before.isEmpty())
            ima100Put(c.before);
        ASSERT_TRUE(qvs::writeLocalSetting("PRINT", c.key, QString::fromUtf8(c.value)));
        EXPECT_EQ(ima100File(), c.after);
        // Reading the value back shows that reader and writer agree on the encoding, which matters
        // for the code page 949 case.
        EXPECT_EQ(qvs::localSetting("PRINT", c.key), QString::fromUtf8(c.value));
    }
    // A line break in a value would end its line and let the rest be read as a new section, so
    // such a value is refused.
    EXPECT_FALSE(qvs::writeLocalSetting("PRINT", "BasePrinter", "HP\r\n[Evil]"));
}

TEST_F(PrinterSettings, EscClosesTheWindowAsItsCloseIconDoes)
{
    drive::FakePrinters installed({"HP LaserJet"});
    // Created with new because the window deletes itself on closing, which an object on the stack
    // must not do. The QPointer turns null once that has happened.
    auto* w = new TIMA100F1;
    QPointer<TIMA100F1> alive(w);
    w->show();
    auto* base = w->findChild<QComboBox*>("cbx_printer1");
    ASSERT_TRUE(base);
    base->setFocus();
    // Esc on a list reaches the window, which closes and frees itself; nothing is written.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(base, &esc);
    // The deletion is only queued on closing, and no event loop runs here to carry it out, so it
    // is forced before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(ima100File(), "<missing>");
}
