// The week's figures: the labour office's data, the month's performance and the
// workplace's checkups, each agreeing with the week; then a workplace-burden
// correction on a reserved and on a received visit.
#include "road/FirstWeek.h"

#include "platform/grid/StringGrid.h"
#include "reports/ResultReportPrint.h"
#include "screens/tools/THEL010F1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace road {

// 청구 > 노동청자료생성: 조회 lists the workplace with its one special checkup (the
// first day's 박민수). 통계 > 월간실적: 조회 counts the month's visits by kind, the
// week's three first rounds among 일반 and its second round under 2차 건강진단.
// 통계 > 사업장 검진실시현황: 조회 lists the workplace with the seven examinees of
// the two days and the week.
void FirstWeek::weekFigures()
{
    const QString day = dashed(QDate::currentDate());
    labourOfficeCounts();
    closeScreens();
    if (HasFatalFailure())
        return;

    QWidget* month = open(QStringLiteral("qv_TNG050F1"));
    ASSERT_NE(month, nullptr);
    drive::click(month, "bbt_Select");
    // 일반: 홍길동 and 정다은 (사부담 5,000 and the added 8,000 each), 김영희 (3,000)
    // and the week's three (3,000 each); the second round at its own 4,000.
    EXPECT_EQ(rows(drive::get<StringGrid>(month, "AdvStringGrid1"), {1, 2, 3, 4, 5}).mid(1),
              (QStringList{QStringLiteral("특수|1|5,000|1|5,000"), QStringLiteral("일반|6|38,000|6|38,000"),
                           QStringLiteral("2차 건강진단|1|4,000|1|4,000"), QStringLiteral("계|8|47,000|8|47,000")}));
    shot(QStringLiteral("w09-month"));
    closeScreens();

    QWidget* checkups = open(QStringLiteral("qv_TNG010F1"));
    ASSERT_NE(checkups, nullptr);
    drive::click(checkups, "bbt_Select");
    EXPECT_EQ(rows(drive::get<StringGrid>(checkups, "AdvStringGrid1"), {1, 6, 7, 8, 9, 14}),
              QStringList{QStringLiteral("한국전자|7|3|4|104-82-12345|%1 ~ %1").arg(day)});
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

}  // namespace road

namespace road {

// Help > 예약/접수 자료수정, tab 사업장부담: the workplace with "▼", 조회일자 to
// tomorrow, 조회; a visit's row clicked, 사업장부담 ticked or not, 저장 and 예. The
// reserved 이순신 (사부담, booked for tomorrow) taken off: the insurer's 3,000 as
// the desk prices it. The received second round of 최민수 put on: the list price,
// 6,000, the workplace's, and its money rows agreeing.
void FirstWeek::correctBurden()
{
    QWidget* s = open(QStringLiteral("qv_HEL010F1"));
    ASSERT_NE(s, nullptr);
    drive::onNextModal([this](QWidget* d) { pickInSearch(d, workplace); });
    drive::click(s, "bbt_cst");
    typeDate(drive::get<QDateEdit>(s, "dtp_ToDate"), QDate::currentDate().addDays(1));
    drive::click(s, "bbt_Select");
    auto* g = drive::get<StringGrid>(s, "AdvStringGrid1");
    const QList<int> cols = {THEL010F1::BuPatnme, THEL010F1::BuCustyp, THEL010F1::BuStatus, THEL010F1::BuPkgamt,
                             THEL010F1::BuCstamt, THEL010F1::BuInsamt};
    const auto rowOf = [&](const QString& name, const QString& amount) {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(THEL010F1::BuPatnme, r).trimmed() == name &&
                g->cells(THEL010F1::BuPkgamt, r).trimmed() == amount)
                return r;
        ADD_FAILURE() << "no row of " << name.toStdString() << " at " << amount.toStdString() << ": "
                      << rows(g, cols).join(" / ").toStdString();
        return -1;
    };
    const auto correct = [&](const QString& name, const QString& amount, bool bears) {
        const int r = rowOf(name, amount);
        if (r < 0)
            return;
        clickRow(g, THEL010F1::BuPatnme, name, THEL010F1::BuPatnme);
        g->setCurrentCell(r, THEL010F1::BuPatnme);
        drive::clickCell(g, r, THEL010F1::BuPatnme);
        QApplication::processEvents();
        auto* box = drive::get<QCheckBox>(s, "cbx_custp2");
        if (box->isChecked() != bears)
            box->click();
        questions.clear();
        drive::click(s, "bbt_insert");
        EXPECT_EQ(questions.size(), 1) << questions.join(" / ").toStdString();
    };
    const QString soon = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyyMMdd"));
    correct(QStringLiteral("이순신"), QStringLiteral("5,000"), false);
    EXPECT_EQ(stored(QStringLiteral("SELECT A.STATUS || '|' || A.CUSTYP || '|' || A.PKGAMT || '|' || A.CSTAMT || '|' || "
                                    "A.INSAMT FROM IMRESVMT A, IMPATBAT B WHERE B.PATNUM = A.PATNUM AND "
                                    "B.PATNME = '이순신' AND A.ORDDAT = '%1'")
                         .arg(soon)),
              QStringList{QStringLiteral("A|N|3000|0|3000")});
    const Employee& high = booked.value(0);
    correct(high.name, QStringLiteral("4,000"), true);
    EXPECT_EQ(stored(QStringLiteral("SELECT STATUS || '|' || CUSTYP || '|' || PKGAMT || '|' || CSTAMT || '|' || INSAMT "
                                    "FROM IMRESVMT WHERE PATNUM = '%1' AND EXMSEQ = '2'")
                         .arg(high.patnum)),
              QStringList{QStringLiteral("B|Y|6000|6000|0")});
    // The visit's money rows add up to what the visit now says.
    EXPECT_EQ(stored(QStringLiteral("SELECT SUM(PKGAMT) || '|' || SUM(CSTAMT) || '|' || SUM(INSAMT) FROM IMMAGAMT "
                                    "WHERE PATNUM = '%1' AND EXMSEQ = '2'")
                         .arg(high.patnum)),
              QStringList{QStringLiteral("6000|6000|0")});
    shot(QStringLiteral("w10-burden"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

}  // namespace road

namespace road {

// 인쇄 > 봉합용 결과지 and 인쇄 > 사업장 결과지: the workplace with "▼", 조회,
// 최민수's row clicked (marked),
// 인쇄, 미리보기, PDF 저장. The sealed sheet prints his five-digit postal code as it
// is; the workplace's result report ticks the box of his R2.
void FirstWeek::printWeekPapers()
{
    const Employee& high = booked.value(0);
    struct Paper {
        const char* item;
        QString pdf;
    };
    QStringList texts;
    for (const Paper& p : {Paper{"qv_PRN060F1", dataFolder + QStringLiteral("/봉합용결과지.pdf")},
                           Paper{"qv_PRN020F1", dataFolder + QStringLiteral("/사업장결과지.pdf")}}) {
        SCOPED_TRACE(p.item);
        QWidget* s = open(QLatin1String(p.item));
        ASSERT_NE(s, nullptr);
        drive::onNextModal([this](QWidget* d) { pickInSearch(d, workplace); });
        drive::click(s, "bbt_cst");
        // The workplace's report lists only the visits whose use is agreed (활용동의)
        // while its box is ticked: the booked employees' is not.
        if (auto* agreed = s->findChild<QCheckBox*>(QStringLiteral("cbx_agrtyp")); agreed && agreed->isChecked())
            agreed->click();
        drive::click(s, "bbt_Select");
        auto* list = drive::get<StringGrid>(s, "AdvStringGrid1");
        ASSERT_NE(list, nullptr);
        const int row = drive::rowWith(list, resultreport::ColPatnum, high.patnum);
        ASSERT_GT(row, 0) << status(s).toStdString() << ": " << rows(list, {1, 2, 3}).join(" / ").toStdString();
        list->scrollToItem(list->item(row, resultreport::ColPatnum));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(row, resultreport::ColPatnum)).center());
        QApplication::processEvents();
        Answers a{p.pdf, {}, {}};
        {
            drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, a); });
            drive::click(s, "bbt_print");
        }
        ASSERT_TRUE(QFileInfo(p.pdf).size() > 0) << "no PDF written; windows: " << a.windows.join(" / ").toStdString()
                                                 << "; " << status(s).toStdString();
        if (qEnvironmentVariableIsSet("QVS_ROAD_SHOTS"))
            QFile::copy(p.pdf, QDir(qEnvironmentVariable("QVS_ROAD_SHOTS")).filePath(QFileInfo(p.pdf).fileName()));
        texts << pdfText(p.pdf);
        messages.clear();
        closeScreens();
    }
    const QString sealed = texts.value(0), workplaceReport = texts.value(1);
    if (!sealed.isEmpty()) {
        EXPECT_TRUE(sealed.contains(high.name)) << sealed.toStdString();
        EXPECT_TRUE(sealed.contains(QStringLiteral("04524"))) << "the postal code: " << sealed.toStdString();
        EXPECT_FALSE(sealed.contains(QStringLiteral("045-24"))) << sealed.toStdString();
    }
    if (!workplaceReport.isEmpty()) {
        EXPECT_TRUE(workplaceReport.contains(high.name)) << workplaceReport.toStdString();
        // The form's 검진형태 box and the judgement box of his R2.
        EXPECT_EQ(workplaceReport.count(QStringLiteral("■")), 2) << workplaceReport.toStdString();
        static const QRegularExpression ticked(QStringLiteral("■\\s*고혈압.{0,3}또는"));
        EXPECT_TRUE(workplaceReport.contains(ticked))
            << "his R2 box is not ticked: " << workplaceReport.toStdString();
    }
}

}  // namespace road
