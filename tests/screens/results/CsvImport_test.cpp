#include "ResultScreenKit.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/CsvImport.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

using rkit::today;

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
        for (const char* p : {"P1", "P2", "P3"}) {
            examinee(p, QStringLiteral("이름") + p);
            visit(p);
            item(p, csvconv::kCreatinine);
            item(p, "T100");
        }
        exec("QVSOCSD", "UPDATE IMEXAMMT SET USETYP = 'N' WHERE PATNUM = 'P2' AND EXMCOD = 'C376002C'");
        const QString dashed = QDate::currentDate().toString("yyyy-MM-dd");
        file_ = dir_->filePath("convert.csv");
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
    static QString result(const char* patnum, const char* item)
    {
        return value(QStringLiteral("SELECT RESLT1 FROM IMEXAMMT WHERE PATNUM = '%1' AND EXMCOD = '%2'")
                         .arg(QLatin1String(patnum), QLatin1String(item)));
    }
    QWidget* loadedAndChecked()
    {
        QWidget* w = open("RLT070F1");
        QMetaObject::invokeMethod(w, "LoadFile", Q_ARG(QString, file_));
        auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
        g->setCurrentCell(1, 0);
        w->findChild<QPushButton*>("bbt_datack")->click();
        return w;
    }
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
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->cells(8, 0), "크레아티닌");
    EXPECT_EQ(g->cells(5, 1), "01");
    EXPECT_EQ(g->cells(2, 1), today());
    EXPECT_EQ(g->cells(csvconv::kMark, 1), "◀");
    EXPECT_EQ(g->cells(csvconv::kMark, 2), "◀");
    EXPECT_EQ(g->cells(csvconv::kMark, 3), "");
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("; ").toStdString();

    chooseItem(w, "T100", "요중물질", "D");
    w->findChild<QPushButton*>("bbt_insert")->click();
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("; ").toStdString();
    EXPECT_EQ(result("P1", "C376002C"), "1.25");
    EXPECT_EQ(result("P1", "T100"), "42");
    EXPECT_EQ(result("P2", "T100"), "17");
    EXPECT_EQ(result("P2", "C376002C"), "");  // its row is not in use
    EXPECT_EQ(result("P3", "C376002C"), "");
    EXPECT_EQ(result("P3", "T100"), "");
    w->close();
}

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
    g->setCells(9, 2, QString(101, u'9'));  // wider than the result column
    chooseItem(w, "T100", "요중물질", "D");
    w->findChild<QPushButton*>("bbt_insert")->click();
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("ERROR : 자료가 등록되지 않았습니다.")) << messages_[0].toStdString();
    EXPECT_EQ(result("P1", "C376002C"), "");
    EXPECT_EQ(result("P1", "T100"), "");
    w->close();
}

QVS_BOTH_ENGINES(CsvScreen);

}  // namespace
