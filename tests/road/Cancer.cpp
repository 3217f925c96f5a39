// A cancer checkup as the README's first day tells a department to set it up,
// through the screens alone: the kind 04 and the cancer code lists registered,
// the stomach items and a package of 암구분 위 taken for that kind, the visit
// received with its class, the stomach results entered and sent to judgement,
// confirmed on 암검진 결과판정 and claimed on 암검진 공단 청구 with its file. The
// general screens leave it to these. Walked after the first day's workplace
// (CancerCheckup) and in the first week.
#include "road/FirstDay.h"

#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "screens/master/PairedGrids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>

namespace road {

namespace {

// The combo item holding `text`, chosen as a clerk's click chooses it.
void cancerPick(QComboBox* c, const QString& text)
{
    const int i = c->findText(text, Qt::MatchContains);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

}  // namespace

// 코드 > 기초코드: the kind the cancer screens take and the codes of the stomach
// result form, each finding and judgement with the insurer's code as 코드타입.
void FirstDay::registerCancerCodes()
{
    QWidget* s = open(QStringLiteral("qv_IMA010F1"));
    ASSERT_NE(s, nullptr);
    addCodes(s, QStringLiteral("검진종류"), {{"04", "암검진", ""}});
    addCodes(s, QStringLiteral("암검진의사"), {{"D01", "김의사", ""}});
    addCodes(s, QStringLiteral("위암 판독소견"), {{"C01", "이상소견없음", "1"}});
    addCodes(s, QStringLiteral("위암 판정"), {{"1", "이상소견없음", "1"}});
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// 코드 > 검사항목: the cancer-screening consultation Y1012 and the gastroscopy HA010,
// the codes the cancer claim prices.
void FirstDay::registerCancerItems()
{
    QWidget* s = open(QStringLiteral("qv_IMA020F1"));
    ASSERT_NE(s, nullptr);
    for (const auto& [code, name, amount] : {std::tuple{"Y1012", "암검진 진찰", "10000"},
                                             std::tuple{"HA010", "위내시경", "40000"}}) {
        drive::click(s, "bbt_newcd1");
        drive::type(s, "ed_exmcod", QString::fromUtf8(code));
        drive::type(s, "ed_exmnme", QString::fromUtf8(name));
        choose(s, "cbx_prngrp", QStringLiteral("기본검사"));
        drive::click(s, "rg_rsltyp_1");  // 문자
        drive::type(s, "ne_exmamt", QString::fromUtf8(amount));
        drive::type(s, "ne_insamt", QString::fromUtf8(amount));
        drive::click(s, "rg_addtyp_1");
        // 결과입력 No: their results are the cancer form's, not the result grid's.
        for (const char* yes : {"rg_reqtyp_0", "rg_chatyp_1", "rg_exmtyp_0", "rg_flmtyp_0", "rg_usetyp_0"})
            drive::click(s, QLatin1String(yes));
        drive::click(s, "bbt_insert");
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// 코드 > 건진항목묶음: the package with 암구분 위, its two items, offered under the
// kind 암검진 (not under 일반).
void FirstDay::registerCancerPackage()
{
    EXPECT_EQ(setUpPackage({QStringLiteral("위암검진"),
                            {QStringLiteral("rg_ordtp1_1")},  // 암구분 위
                            {QStringLiteral("암검진 진찰"), QStringLiteral("위내시경")},
                            "50,000",
                            "50,000",
                            "0",
                            {QStringLiteral("암검진")}}),
              "P0002");
}

// 예약/접수: the examinee registered, the visit of kind 암검진 with 위 공단100%,
// 진료예약 with the package of the tab 전체 묶음명, 진료접수.
void FirstDay::receiveCancerVisit()
{
    who = {QStringLiteral("이영자"), QStringLiteral("700707-2123456"), QStringLiteral("45678901234"), false, {},
           QStringLiteral("암검진")};
    patnum.clear();
    QWidget* d = openDesk();
    ASSERT_NE(d, nullptr);
    registerExaminee(d);
    if (HasFatalFailure())
        return;
    choose(d, "cbx_exmsbk", QStringLiteral("상반기"));
    choose(d, "cbx_exmtyp", QStringLiteral("일반"));
    choose(d, "cbx_exmknd", QStringLiteral("암검진"));
    choose(d, "cbx_exmseq", QStringLiteral("1차"));
    ASSERT_TRUE(drive::get<QWidget>(d, "rg_cantp1")->isVisible()) << "the cancer classes stay hidden";
    EXPECT_FALSE(drive::get<QWidget>(d, "rg_custyp_1")->isEnabled()) << "사부담 is open for a cancer visit";
    drive::click(d, "rg_cantp1_1");  // 위 공단100%
    questions.clear();
    const QStringList offered = reserveWithPackageOfAll(d, QStringLiteral("위암검진"));
    // No health centre chosen: the desk asks first, and 예 books the visit.
    EXPECT_TRUE(questions.contains(QStringLiteral("보건소 정보가 없습니다...예약 하시겠습니까?")))
        << questions.join(" / ").toStdString();
    EXPECT_EQ(offered, QStringList{QStringLiteral("위암검진|50,000|0|50,000")});
    EXPECT_EQ(
        status(d),
        QStringLiteral("%1(%2)님의 %3 자료가 예약 되었습니다.").arg(who.name, patnum, dashed(QDate::currentDate())))
        << questions.join(" / ").toStdString() << messages.join(" / ").toStdString();
    EXPECT_EQ(drive::get<QLabel>(d, "pn_pkgnme")->text(), QStringLiteral("위암검진"));
    EXPECT_EQ(drive::get<QLineEdit>(d, "ned_pkgamt")->text().trimmed(), "50,000");
    EXPECT_EQ(drive::get<QLineEdit>(d, "ned_insamt")->text().trimmed(), "50,000");
    EXPECT_EQ(drive::get<QLineEdit>(d, "ned_cstamt")->text().trimmed(), "0");
    shot(QStringLiteral("c1-cancer-desk"));
    questions.clear();
    receive(d);
    // 진료접수 asks the same in its own words.
    EXPECT_TRUE(questions.contains(QStringLiteral("보건소 정보가 없습니다...접수 하시겠습니까?")))
        << questions.join(" / ").toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// 결과입력 > 검사결과입력-암검진: the visit, tab 위암: the endoscopy's finding added,
// the judgement and the doctor chosen, 저장, 판정의뢰.
void FirstDay::enterStomachResults()
{
    QWidget* s = open(QStringLiteral("qv_RLT014F1"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(drive::get<QComboBox>(s, "cbx_knd")->currentText(), QStringLiteral("암검진"));
    drive::click(s, "bbt_Select");
    auto* list = drive::get<StringGrid>(s, "AdvStringGrid1");
    ASSERT_GT(clickRow(list, 2, patnum), 0) << rows(list, {1, 2, 3}).join(" / ").toStdString();
    auto* pages = drive::get<QTabWidget>(s, "PageControl1");
    int stomach = -1;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->tabText(i) == QStringLiteral("위암") && pages->isTabVisible(i))
            stomach = i;
    ASSERT_GE(stomach, 0) << "no stomach tab for the visit";
    pages->setCurrentIndex(stomach);
    QApplication::processEvents();
    EXPECT_EQ(drive::get<QTabWidget>(s, "PageControl8")->tabText(0), QStringLiteral("위장조영/위내시경"));
    cancerPick(drive::get<QComboBox>(s, "cbx_gcjug2"), QStringLiteral("이상소견없음"));
    drive::click(s, "bbt_save82");
    EXPECT_EQ(rows(drive::get<StringGrid>(s, "AdvStringGrid7"), {2}), QStringList{QStringLiteral("이상소견없음")});
    auto* stomachPages = drive::get<QTabWidget>(s, "PageControl8");
    ASSERT_NE(stomachPages, nullptr);
    EXPECT_EQ(stomachPages->tabText(1), QStringLiteral("조직진단/판정권고"));
    stomachPages->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_TRUE(drive::get<QWidget>(s, "cbx_gcjug5")->isVisible()) << "the judgement is on another page";
    ASSERT_TRUE(drive::get<QWidget>(s, "cbx_docto1")->isVisible()) << "the doctor is on another page";
    cancerPick(drive::get<QComboBox>(s, "cbx_gcjug5"), QStringLiteral("이상소견없음"));
    cancerPick(drive::get<QComboBox>(s, "cbx_docto1"), QStringLiteral("김의사"));
    EXPECT_EQ(drive::get<QAbstractButton>(s, "bbt_update")->text(), QStringLiteral("수정"));
    drive::click(s, "bbt_update");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    shot(QStringLiteral("c2-stomach-results"));
    const QString saved = status(s);
    EXPECT_EQ(saved, QStringLiteral("위암 결과 자료가 저장 되었습니다."));
    // A tab change turns 판정의뢰 off: the visit's row clicked again turns it on.
    clickRow(list, 2, patnum);
    ASSERT_TRUE(drive::get<QWidget>(s, "bbt_jugtpy")->isEnabled())
        << saved.toStdString() << " | " << rows(list, {2, 18, 19, 26, 28, 29}).join(" / ").toStdString();
    drive::click(s, "bbt_jugtpy");
    EXPECT_EQ(status(s), who.name + QStringLiteral("님의 ") + dashed(QDate::currentDate()) +
                             QStringLiteral(" 자료가 판정의뢰 되었습니다."));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// 판정 > 암검진 결과판정: 조회, the visit, 판정확정. The general 결과판정 does not list it.
void FirstDay::judgeCancer()
{
    QWidget* general = open(QStringLiteral("qv_JUG011F1"));
    ASSERT_NE(general, nullptr);
    drive::click(general, "bbt_Select");
    EXPECT_EQ(drive::rowWith(drive::get<StringGrid>(general, "AdvStringGrid1"), 2, patnum), -1);
    closeScreens();

    QWidget* s = open(QStringLiteral("qv_JUG050F1"));
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_Select");
    auto* list = drive::get<StringGrid>(s, "AdvStringGrid1");
    ASSERT_GT(clickRow(list, 2, patnum, 1), 0) << rows(list, {1, 2, 3}).join(" / ").toStdString();
    QStringList asked;
    {
        drive::Modals yes(drive::Modals::Every{}, drive::press(QMessageBox::Yes, &asked));
        drive::click(s, "bbt_reslty");
    }
    shot(QStringLiteral("c3-cancer-judgement"));
    EXPECT_EQ(status(s), who.name + QStringLiteral("님의 ") + dashed(QDate::currentDate()) +
                             QStringLiteral(" 자료가 판정확정 되었습니다."))
        << asked.join(" / ").toStdString() << messages.join(" / ").toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// 청구 > 암검진 공단 청구: 조회, the doctor's row, 청구; on the second tab the claim,
// 생성, 공단파일. The general 공단 청구 does not offer the visit.
void FirstDay::claimCancer()
{
    QWidget* general = open(QStringLiteral("qv_REQ110F1"));
    ASSERT_NE(general, nullptr);
    drive::click(general, "bbt_Select");
    EXPECT_EQ(rows(drive::get<StringGrid>(general, "AdvStringGrid1"), {1, 3, 5}), QStringList{});
    closeScreens();

    QWidget* s = open(QStringLiteral("qv_REQ130F1"));
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_Select");
    auto* doctors = drive::get<StringGrid>(s, "AdvStringGrid1");
    ASSERT_GT(clickRow(doctors, 1, QStringLiteral("김의사")), 0) << rows(doctors, {1, 2, 3, 5}).join(" / ").toStdString();
    const int d = drive::rowWith(doctors, 1, QStringLiteral("김의사"));
    EXPECT_EQ(doctors->cells(3, d), "1");
    EXPECT_EQ(doctors->cells(5, d), "50,000");
    questions.clear();
    drive::click(s, "bbt_insert");
    EXPECT_EQ(questions.value(0), QStringLiteral("암검진 공단 청구를 진행하시겠습니까?"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();

    drive::get<QTabWidget>(s, "PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    auto* claims = drive::get<StringGrid>(s, "AdvStringGrid3");
    ASSERT_GT(clickRow(claims, 1, QStringLiteral("김의사")), 0) << rows(claims, {1, 2, 3, 4}).join(" / ").toStdString();
    EXPECT_EQ(claims->cells(4, drive::rowWith(claims, 1, QStringLiteral("김의사"))), "50,000");
    drive::click(s, "bbt_savrty");  // 생성
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    const QString statementPdf = dataFolder + QStringLiteral("/암검진공단청구내역서.pdf");
    // The claim files of earlier claims stay beside the one this claim writes.
    const QStringList filesBefore = QDir(dataFolder + QStringLiteral("/InsFiles")).entryList(QDir::Files, QDir::Name);
    const QStringList windows = writeClaimFiles(s, statementPdf);
    EXPECT_EQ(questions.value(1), QStringLiteral("암검진 공단파일 생성 작업이 완료되었습니다\n\n암검진 공단청구내역서를 인쇄하시겠습니까?"))
        << questions.join(" / ").toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    EXPECT_GT(QFileInfo(statementPdf).size(), 0) << windows.join(" / ").toStdString();
    // The general claim's statement form: its title, the claim's period under
    // 사업장명, the kind, the amount and the institution once at the foot.
    if (const QString statement = pdfText(statementPdf); !statement.isEmpty()) {
        static const QRegularExpression period(QStringLiteral("\\d{4}-\\d\\d-\\d\\d ~ \\d{4}-\\d\\d-\\d\\d"));
        EXPECT_TRUE(statement.contains(QStringLiteral("공 단 청 구 내 역 서"))) << statement.toStdString();
        EXPECT_TRUE(statement.contains(period)) << "no period under 사업장명: " << statement.toStdString();
        EXPECT_TRUE(statement.contains(QStringLiteral("암검진"))) << statement.toStdString();
        EXPECT_TRUE(statement.contains(QStringLiteral("50,000"))) << statement.toStdString();
        EXPECT_EQ(statement.count(QStringLiteral("산업보건센터")), 1) << statement.toStdString();
    }
    shot(QStringLiteral("c4-cancer-claim"));
    if (qEnvironmentVariableIsSet("QVS_ROAD_SHOTS"))
        QFile::copy(statementPdf, QDir(qEnvironmentVariable("QVS_ROAD_SHOTS")).filePath(QStringLiteral("c4-statement.pdf")));
    QStringList files = QDir(dataFolder + QStringLiteral("/InsFiles")).entryList(QDir::Files, QDir::Name);
    for (const QString& earlier : filesBefore)
        files.removeAll(earlier);
    ASSERT_EQ(files.size(), 1) << files.join(" / ").toStdString();
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("12345678_"))) << files[0].toStdString();
    QFile f(dataFolder + QStringLiteral("/InsFiles/") + files[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = cp949::decode(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("12345678"))) << "the header lacks the code";
    EXPECT_TRUE(text.contains(QStringLiteral("7007072123456"))) << "the examinee's record is missing";
}

}  // namespace road
