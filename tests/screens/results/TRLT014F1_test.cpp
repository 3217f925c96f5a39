#include "ResultScreenKit.h"

#include "platform/grid/StringGrid.h"
#include "screens/results/TRLT014F1.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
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
                                    << "IMCANGMT" << "IMCANGNT" << "IMPAKGMT";
    }
    void cancerVisit(const QString& patnum, const QString& jugtyp, const QString& kind = "04")
    {
        examinee(patnum, "수진" + patnum);
        visit(patnum, "B", "W1", kind);
        exec("QVSOCSD", "UPDATE IMRESVMT SET JUGTYP = :J, RSLTYP = 'N', EXAMYY = '2025', PKGCOD = :K WHERE PATNUM = :P",
             {{"J", db::Value::fromText(jugtyp)}, {"K", db::Value::fromText("P00" + kind)},
              {"P", db::Value::fromText(patnum)}});
    }
    void entered(const QString& patnum, const QString& code, const QString& result, const QString& type,
                 const QString& low = {}, const QString& high = {})
    {
        if (value("SELECT COUNT(*) FROM QVSITEMT WHERE EXMCOD = '" + code + "'") == "0")
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNMK", "항목" + code}, {"RSLTYP", type},
                             {"CHATYP", "Y"}, {"PRNGRP", "G1"}, {"MALELP", low}, {"MALEHP", high},
                             {"FELELP", low}, {"FELEHP", high}});
        item(patnum, code, result, type);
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
    entered("P1", "L1", "12", "D", "1", "10");
    entered("P1", "T1", "", "T");
    entered("P2", "L1", "", "D");
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT2 = :T WHERE EXMCOD = 'T1'",
         {{"T", db::Value::fromText(QStringLiteral("첫줄\n둘째"))}});

    std::unique_ptr<QWidget> w(open("RLT014F1"));
    auto* list = drive::get<StringGrid>(w.get(), "AdvStringGrid1");
    EXPECT_EQ(drive::get<QComboBox>(w.get(), "cbx_knd")->currentText(), QStringLiteral("암검진"));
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
    EXPECT_EQ(drive::get<QLabel>(w.get(), "pn_County")->text(), "1");
    EXPECT_EQ(drive::get<QLabel>(w.get(), "pn_Countn")->text(), "1");

    drive::clickCell(list, r1, TRLT014F1::VlPatnme);
    EXPECT_EQ(drive::get<QLabel>(w.get(), "pn_patnum")->text(), "P1");
    // A chosen visit opens on its questionnaire; the results come with their tab.
    EXPECT_EQ(drive::get<QTabWidget>(w.get(), "PageControl1")->currentIndex(), TRLT014F1::PgQuestionnaire);
    drive::get<QTabWidget>(w.get(), "PageControl1")->setCurrentIndex(TRLT014F1::PgResults1);
    auto* results = drive::get<StringGrid>(w.get(), "AdvStringGrid2");
    ASSERT_EQ(results->rowCount(), 1);
    EXPECT_EQ(results->cells(TRLT014F1::RsName, 0), QStringLiteral("항목L1"));
    EXPECT_EQ(results->cells(TRLT014F1::RsRange, 0), "1~10");
    EXPECT_EQ(results->cells(TRLT014F1::RsWord, 0), "High");
    EXPECT_EQ(results->cells(TRLT014F1::RsMark, 0), QStringLiteral("▶"));
    EXPECT_EQ(drive::get<QLabel>(w.get(), "Panel16")->text(), QStringLiteral("검사항목(1)"));

    drive::get<QTabWidget>(w.get(), "PageControl1")->setCurrentIndex(1);
    auto* texts = drive::get<StringGrid>(w.get(), "AdvStringGrid3");
    ASSERT_EQ(texts->rowCount(), 1);
    EXPECT_EQ(texts->cells(TRLT014F1::TxOneLine, 0), QStringLiteral("첫줄/둘째"));
    EXPECT_EQ(drive::get<QPlainTextEdit>(w.get(), "mm_result")->toPlainText(), QStringLiteral("첫줄\n둘째"));

    // The list as a workbook: the title in D1, the header row in row 4, the first visit in row 5.
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("cancer.xlsx");
    QStringList said;
    {
        drive::Modals modal({drive::press(QMessageBox::Ok), drive::chooseFile(file), drive::press(QMessageBox::Ok, &said)});
        drive::click(w.get(), "bbt_excel3");
    }
    const QString shown = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QMap<QString, QString> cells = sheetCells(file);
    EXPECT_EQ(cells.value("D1"), shown + "~" + shown + QStringLiteral("   암검진   암검진현황"));
    EXPECT_EQ(cells.value("A4"), QStringLiteral("순번"));
    EXPECT_EQ(cells.value("B4"), QStringLiteral("검진일자(2)"));
    EXPECT_EQ(cells.value("C5"), list->cells(TRLT014F1::VlPatnum, 1));
    EXPECT_FALSE(cells.contains("M4"));  // the carried columns stay out

    // "대기" lists the visit not yet requested.
    drive::click(w.get(), "rg_status_2");
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->cells(TRLT014F1::VlPatnum, 1), "P2");
}

QVS_BOTH_ENGINES(TRLT014F1Screen);

}  // namespace
