/*
 * Follows a results file from its text to the stored results. The first test calls the parser and
 * the row conversion directly; the rest drive the screen RLT070F1 through the order it needs: load
 * the file, check its rows against the stored visits, choose an item, save. CsvScreen supplies the
 * visits, a good file and helpers for these steps, and the tests judge the outcome by the grid,
 * the captured messages and the RESLT1 values read back from the database. Refused and failing
 * saves must leave those values empty.
 */
#include "ResultScreenKit.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/CsvImport.h"
#include "platform/text/Cp949.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

using rkit::today;

// The title line stays in the list as row 0, so data starts at row 1. Blanks around a field are
// trimmed, which turns " P1 " into "P1", and rows of different lengths can still be read by index.
TEST(CsvConversionFile, TitleLineElevenFieldsAndTheLastFieldKept)
{
    const QList<csvconv::Row> rows =
        csvconv::ReadLines("수진번호,수진자명\n P1 ,a,20240105,1,B,1,1,2024-01-05,1.2,42\nP2,b,,,,,,,,,x,extra\n");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][1], "수진자명");
    EXPECT_EQ(rows[1][0], "P1");
    EXPECT_EQ(rows[1][9], "42");  // ten fields: the chosen item's result is the last
    EXPECT_EQ(rows[2][10], "x");
    EXPECT_EQ(rows[2].size(), csvconv::kFields + 1);  // the twelfth field is not kept
    // ConvertRow changes the row in place, so it is given a copy. A kind of "1" is padded to "01"
    // and the dashes leave the date, which gives both the form the visits are stored in.
    csvconv::Row r = rows[1];
    csvconv::ConvertRow(r);
    EXPECT_EQ(r[5], "01");
    EXPECT_EQ(r[7], "20240105");
}

// P1 and P2 are found; P2's creatinine row is not in use; P3's line names no visit.
class CsvScreen : public rkit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (!ready())
            return;
        // P3 gets a visit and both items like the others. Its line in the file goes unmatched
        // because it carries dates from 1999, not because the patient is unknown.
        for (const char* p : {"P1", "P2", "P3"}) {
            examinee(p, QStringLiteral("이름") + p);
            visit(p);
            item(p, csvconv::kCreatinine);
            item(p, "T100");
        }
        exec("QVSOCSD", "UPDATE IMEXAMMT SET USETYP = 'N' WHERE PATNUM = 'P2' AND EXMCOD = 'C376002C'");
        // P1's line uses dashed dates and the kind "1", while P2's is already in the stored form.
        // Both must be found, so the conversion has to come before the lookup. The lines also
        // differ in length: P1 ends at its tenth field, P2 has a remark, and P3 has an empty one.
        const QString dashed = QDate::currentDate().toString("yyyy-MM-dd");
        file_ = dir_->filePath("convert.csv");
        // The file is closed when f goes out of scope at the end of SetUp, so its content is
        // written out before a test loads it.
        QFile f(file_);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("수진번호,수진자명,예약일자,상하구분,검진형태,검진종류,검진차수,검진일자,크레아티닌,"
                               "검사결과,비고\r\n"
                               "P1,이름P1,%1,1,B,1,1,%1,1.25,42\r\n"
                               "P2,이름P2,%2,1,B,01,1,%2,0.9,17,재검\r\n"
                               "P3,이름P3,19990101,1,B,01,1,19990101,1.1,50,\r\n")
                    .arg(dashed, today())
                    .toUtf8());
    }
    // Patient and item code are enough to find the row, because SetUp gives each patient one
    // visit.
    static QString result(const char* patnum, const char* item)
    {
        return value(QStringLiteral("SELECT RESLT1 FROM IMEXAMMT WHERE PATNUM = '%1' AND EXMCOD = '%2'")
                         .arg(QLatin1String(patnum), QLatin1String(item)));
    }
    // Takes the screen as far as the checked grid, ready for chooseItem and the save button.
    // LoadFile is called by name through Qt's meta-object system, so the screen's own class is not
    // needed here. The caller closes the screen.
    QWidget* loadedAndChecked()
    {
        QWidget* w = open("RLT070F1");
        QMetaObject::invokeMethod(w, "LoadFile", Q_ARG(QString, file_));
        auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
        g->setCurrentCell(1, 0);
        w->findChild<QPushButton*>("bbt_datack")->click();
        return w;
    }
    // Fills the widgets that hold the chosen item directly, without going through a lookup. The
    // save reads them when its button is clicked, so this must come first.
    static void chooseItem(QWidget* w, const char* code, const char* name, const char* type)
    {
        w->findChild<QLineEdit*>("ed_code")->setText(QLatin1String(code));
        w->findChild<QLabel*>("pn_code")->setText(QString::fromUtf8(name));
        w->findChild<QLabel*>("pn_rsltyp")->setText(QLatin1String(type));
    }
    QString file_;
};

TEST_P(CsvScreen, UpdatesTheCreatinineAndTheChosenItemOfTheFoundVisits)
{
    QWidget* w = loadedAndChecked();
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    // One title row and three data rows. cells() takes the column first, then the row.
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->cells(8, 0), "크레아티닌");
    EXPECT_EQ(g->cells(5, 1), "01");
    EXPECT_EQ(g->cells(2, 1), today());
    EXPECT_EQ(g->cells(csvconv::kMark, 1), "◀");
    // P2 is marked although its creatinine row is not in use: the mark speaks for the visit, not
    // for its items.
    EXPECT_EQ(g->cells(csvconv::kMark, 2), "◀");
    EXPECT_EQ(g->cells(csvconv::kMark, 3), "");
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("; ").toStdString();

    chooseItem(w, "T100", "요중물질", "D");
    w->findChild<QPushButton*>("bbt_insert")->click();
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("; ").toStdString();
    EXPECT_EQ(result("P1", "C376002C"), "1.25");
    EXPECT_EQ(result("P1", "T100"), "42");
    // P2's two values are handled separately. The creatinine is passed over without a message and
    // the chosen item is still stored.
    EXPECT_EQ(result("P2", "T100"), "17");
    EXPECT_EQ(result("P2", "C376002C"), "");  // its row is not in use
    EXPECT_EQ(result("P3", "C376002C"), "");
    EXPECT_EQ(result("P3", "T100"), "");
    w->close();
}

// Each case spoils one of code, name and type and leaves the other two good, so the message can be
// tied to that one. The creatinine needs no chosen item, yet it must stay unwritten too.
TEST_P(CsvScreen, RefusesAnItemItCannotStoreAndWritesNothing)
{
    QWidget* w = loadedAndChecked();
    struct Case {
        const char *code, *name, *type, *message;
    } cases[] = {
        {"", "요중물질", "D", "검사코드가 없습니다."},
        {"T100", "", "D", "검사항목이 없습니다."},
        {"T100", "요중물질", "T", "텍스트 결과는 처리할 수 없습니다."},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that the comparison sees the messages of this click alone.
        messages_.clear();
        chooseItem(w, c.code, c.name, c.type);
        w->findChild<QPushButton*>("bbt_insert")->click();
        EXPECT_EQ(messages_, QStringList{QString::fromUtf8(c.message)}) << c.message;
    }
    EXPECT_EQ(result("P1", "C376002C"), "");
    EXPECT_EQ(result("P1", "T100"), "");
    w->close();
}

TEST_P(CsvScreen, AFailingRowLeavesTheWholeSaveUnwritten)
{
    QWidget* w = loadedAndChecked();
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    // The value goes into the grid after loading, since the load itself refuses a field of more
    // than 100 bytes. Row 2 is P2, so P1's good row comes before the failing one; P1 staying empty
    // shows that the rows are saved together or not at all.
    g->setCells(9, 2, QString(101, u'9'));  // wider than the result column
    chooseItem(w, "T100", "요중물질", "D");
    w->findChild<QPushButton*>("bbt_insert")->click();
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("자료가 등록되지 않았습니다.")) << messages_[0].toStdString();
    EXPECT_EQ(result("P1", "C376002C"), "");
    EXPECT_EQ(result("P1", "T100"), "");
    w->close();
}

TEST_P(CsvScreen, ABadFileShowsAMessageAndStoresNothing)
{
    const QString title = "수진번호,수진자명,예약일자,상하구분,검진형태,검진종류,검진차수,검진일자,크레아티닌,검사결과,비고\r\n";
    const QString p1 = QStringLiteral("P1,이름P1,%1,1,B,01,1,%1,1.25,42\r\n").arg(today());
    QByteArray noise;
    // A fixed seed gives the same 4096 bytes on every run. The unsigned arithmetic wraps at 32
    // bits, and the top byte is taken because the low bits of such a generator repeat after short
    // periods.
    quint32 seed = 7;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise += char(seed >> 24);
    }
    struct Case {
        const char* name;
        QByteArray bytes;  // null: no file
        const char* message;
    } cases[] = {
        {"missing", QByteArray(), "파일을 읽을 수 없습니다"},
        {"empty", "", "파일에 불러올 자료가 없습니다"},
        {"title only", title.toUtf8(), "파일에 불러올 자료가 없습니다"},
        {"random bytes", noise, "파일의 "},
        {"wrong columns", "scan\r\nP1\t170\t65\r\n", "파일의 2번째 줄의 자료가 1개 항목뿐입니다(10개 항목이어야"},
        {"cut in the last record",
         (title + p1 + QStringLiteral("P2,이름P2,%1,1,B,01,1,%1,1.").arg(today())).toUtf8(),
         "파일의 3번째 줄의 자료가 9개 항목뿐입니다"},
        {"over-wide field",
         (title + QStringLiteral("P1,이름P1,%1,1,B,01,1,%1,1.25,%2\r\n").arg(today(), QString(200000, u'9'))).toUtf8(),
         "파일의 2번째 줄의 10번째 항목이 너무 깁니다(100바이트까지, 200000바이트): \"9999999999999999999999999999999999999999…\""},
    };
    for (const Case& c : cases) {
        messages_.clear();
        const QString path = dir_->filePath(QStringLiteral("bad-%1.csv").arg(QString::fromUtf8(c.name)));
        // Null and empty differ here: the "empty" case still creates a file of zero bytes, while
        // "missing" leaves the path without one.
        if (!c.bytes.isNull()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        QWidget* w = open("RLT070F1");
        QMetaObject::invokeMethod(w, "LoadFile", Q_ARG(QString, path));
        w->findChild<StringGrid*>("AdvStringGrid1")->setCurrentCell(1, 0);
        w->findChild<QPushButton*>("bbt_datack")->click();
        chooseItem(w, "T100", "요중물질", "D");
        w->findChild<QPushButton*>("bbt_insert")->click();
        // One message is allowed for load, check and save together, so the clicks that follow a
        // bad file must not add their own.
        ASSERT_EQ(messages_.size(), 1) << c.name << ": " << messages_.join('|').left(300).toStdString();
        EXPECT_TRUE(messages_[0].contains(QString::fromUtf8(c.message))) << c.name << ": " << messages_[0].toStdString();
        EXPECT_EQ(result("P1", "C376002C"), "") << c.name;
        EXPECT_EQ(result("P1", "T100"), "") << c.name;
        w->close();
        // No event loop runs between the cases, so a deletion queued by close() is carried out
        // here; otherwise the old screens would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(CsvScreen, UnicodeAndCodePage949FilesReadAlike)
{
    const QString text = QStringLiteral("수진번호,수진자명\r\nP1,홍길동,%1,1,B,01,1,%1,1.25,42,재검\r\n").arg(today());
    // The same text as plain UTF-8, as UTF-8 with a byte order mark, and in code page 949.
    for (const QByteArray& bytes : {text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8(), cp949::encode(text)}) {
        const QString path = dir_->filePath("coded.csv");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // Closed by hand because f is still in scope while the screen reads the file, and buffered
        // bytes might not be on disk yet.
        f.close();
        QWidget* w = open("RLT070F1");
        QMetaObject::invokeMethod(w, "LoadFile", Q_ARG(QString, path));
        auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
        // A byte order mark that was not removed would show up in this first cell.
        EXPECT_EQ(g->cells(0, 0), "수진번호");
        EXPECT_EQ(g->cells(1, 1), "홍길동");
        EXPECT_EQ(g->cells(10, 1), "재검");
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QVS_BOTH_ENGINES(CsvScreen);

}  // namespace
