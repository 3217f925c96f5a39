// An oral checkup as the README tells a department to set it up, through the
// screens alone: the dentist registered as a user and under 구강검진의사, the item
// OY007 in a package taken for 일반, the visit received as 일반, its oral
// questionnaire on 검사결과입력, confirmed on 결과판정 and claimed on 구강 청구 with
// its file. The general claim leaves it to that one. Walked after the first
// day's workplace (OralCheckup) and in the first week.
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
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace road {

namespace {

QString oralDeskAmount(QWidget* desk, const char* name)
{
    return drive::get<QLineEdit>(desk, name)->text().trimmed();
}

}  // namespace

// 코드 > 기초코드: under 구강검진의사 the dentist, coded with his user id, and the
// level of the doctors (권한구분 2); 코드 > 사용자정보: the dentist's department
// and the dentist himself, with his licence number.
void FirstDay::registerOralCodes()
{
    QWidget* s = open(QStringLiteral("qv_IMA010F1"));
    ASSERT_NE(s, nullptr);
    addCodes(s, QStringLiteral("구강검진의사"), {{"T01", "이치과", ""}});
    addCodes(s, QStringLiteral("권한구분"), {{"2", "의사", ""}});
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    closeScreens();
    if (HasFatalFailure())
        return;

    // The form shows the first user listed: the dentist is typed over it.
    QWidget* u = registerUser({QStringLiteral("02"), QStringLiteral("치과"), QStringLiteral("T01"),
                               QStringLiteral("이치과"), QStringLiteral("7505051234567"), QStringLiteral("tooth2027"),
                               QStringLiteral("의사"), QStringLiteral("54321")});
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(rows(drive::get<StringGrid>(u, "AdvStringGrid1"), {1, 2}).contains(QStringLiteral("T01|이치과")))
        << rows(drive::get<StringGrid>(u, "AdvStringGrid1"), {1, 2}).join(" / ").toStdString()
        << messages.join(" / ").toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// 코드 > 검사항목: the oral examination OY007, the code the oral claim prices.
void FirstDay::registerOralItems()
{
    QWidget* s = open(QStringLiteral("qv_IMA020F1"));
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_newcd1");
    drive::type(s, "ed_exmcod", QStringLiteral("OY007"));
    drive::type(s, "ed_exmnme", QStringLiteral("구강검진"));
    choose(s, "cbx_prngrp", QStringLiteral("기본검사"));
    drive::click(s, "rg_rsltyp_1");  // 문자
    drive::type(s, "ne_exmamt", QStringLiteral("12000"));
    drive::type(s, "ne_insamt", QStringLiteral("12000"));
    drive::click(s, "rg_addtyp_1");
    // 결과입력 No: its result is the dentist's opinion of the tab 구강.
    for (const char* yes : {"rg_reqtyp_0", "rg_chatyp_1", "rg_exmtyp_0", "rg_flmtyp_0", "rg_usetyp_0"})
        drive::click(s, QLatin1String(yes));
    drive::click(s, "bbt_insert");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// 코드 > 건진항목묶음: the package 구강검진 with OY007, offered under 일반.
void FirstDay::registerOralPackage()
{
    oralPackage = setUpPackage({QStringLiteral("구강검진"),
                                {},
                                {QStringLiteral("구강검진")},
                                "12,000",
                                "12,000",
                                "0",
                                {QStringLiteral("일반")}});
}

// 예약/접수: the examinee registered, the visit of kind 일반 with the package
// 구강검진 of "전체 묶음명", 진료접수: the insurer's at the item's 공단금액.
void FirstDay::receiveOralVisit()
{
    who = {QStringLiteral("한지민"), QStringLiteral("820404-2123456"), QStringLiteral("56789012345"), false, {},
           QStringLiteral("일반")};
    patnum.clear();
    QWidget* d = openDesk();
    ASSERT_NE(d, nullptr);
    registerExaminee(d);
    if (HasFatalFailure())
        return;
    choose(d, "cbx_exmsbk", QStringLiteral("상반기"));
    choose(d, "cbx_exmtyp", QStringLiteral("일반"));
    choose(d, "cbx_exmknd", QStringLiteral("일반"));
    choose(d, "cbx_exmseq", QStringLiteral("1차"));
    // The package registered after the workplace is on the tab "전체 묶음명".
    const QStringList offered = reserveWithPackageOfAll(d, QStringLiteral("구강검진"));
    EXPECT_TRUE(offered.contains(QStringLiteral("구강검진|12,000|0|12,000"))) << offered.join(" / ").toStdString();
    EXPECT_EQ(
        status(d),
        QStringLiteral("%1(%2)님의 %3 자료가 예약 되었습니다.").arg(who.name, patnum, dashed(QDate::currentDate())))
        << questions.join(" / ").toStdString() << messages.join(" / ").toStdString();
    EXPECT_EQ(drive::get<QLabel>(d, "pn_pkgnme")->text(), QStringLiteral("구강검진"));
    EXPECT_EQ(oralDeskAmount(d, "ned_pkgamt"), "12,000");
    EXPECT_EQ(oralDeskAmount(d, "ned_cstamt"), "0");
    EXPECT_EQ(oralDeskAmount(d, "ned_insamt"), "12,000");
    shot(QStringLiteral("o1-oral-desk"));
    receive(d);
    EXPECT_EQ(oralDeskAmount(d, "ned_insamt"), "12,000");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// 결과입력 > 검사결과입력: the visit, tab 구강: 기본문진, the dentist chosen on
// 종합소견, 수정 (the questionnaire and the dentist's opinion), 판정의뢰.
void FirstDay::enterOralResults()
{
    QWidget* s = open(QStringLiteral("qv_RLT011F1"));
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_Select");
    auto* list = drive::get<StringGrid>(s, "AdvStringGrid1");
    ASSERT_GT(clickRow(list, 2, patnum), 0) << rows(list, {1, 2, 3}).join(" / ").toStdString();
    auto* pages = drive::get<QTabWidget>(s, "PageControl1");
    QWidget* oral = drive::get<QWidget>(s, "TabSheet5");
    const int at = pages->indexOf(oral);
    ASSERT_TRUE(at >= 0 && pages->isTabVisible(at)) << "no oral tab for the visit";
    EXPECT_EQ(pages->tabText(at), QStringLiteral("구강"));
    pages->setCurrentIndex(at);
    QApplication::processEvents();
    drive::click(s, "bbt_quesav");  // 기본문진
    EXPECT_EQ(status(s), QStringLiteral("구강문진 자료가 저장 되었습니다."));
    auto* inner = drive::get<QTabWidget>(s, "PageControl3");
    QWidget* opinion = drive::get<QWidget>(s, "TabSheet37");
    ASSERT_GE(inner->indexOf(opinion), 0);
    EXPECT_EQ(inner->tabText(inner->indexOf(opinion)), QStringLiteral("종합소견"));
    inner->setCurrentWidget(opinion);
    QApplication::processEvents();
    auto* dentist = drive::get<QComboBox>(s, "cbx_dentor2");
    ASSERT_TRUE(dentist->isVisible()) << "the dentist is on another page";
    choose(dentist, QStringLiteral("이치과"));
    drive::click(s, "bbt_update");  // 수정
    EXPECT_EQ(status(s), QStringLiteral("구강검진 문진 자료가 수정 되었습니다."));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    shot(QStringLiteral("o2-oral-results"));
    clickRow(list, 2, patnum);
    // A page change turns 판정의뢰 off: the visit's row clicked again turns it on.
    ASSERT_TRUE(drive::get<QWidget>(s, "bbt_jugtpy")->isEnabled())
        << rows(list, {2, 18, 19, 26, 28}).join(" / ").toStdString();
    drive::click(s, "bbt_jugtpy");
    EXPECT_EQ(status(s), who.name + QStringLiteral("님의 ") + dashed(QDate::currentDate()) +
                             QStringLiteral(" 자료가 판정의뢰 되었습니다."));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// 판정 > 결과판정: the doctor chosen, the visit, 판정확정.
void FirstDay::judgeOral()
{
    QWidget* s = open(QStringLiteral("qv_JUG011F1"));
    ASSERT_NE(s, nullptr);
    choose(s, "cbx_doctor", QStringLiteral("김의사"));
    drive::click(s, "bbt_Select");
    auto* list = drive::get<StringGrid>(s, "AdvStringGrid1");
    ASSERT_GT(clickRow(list, 2, patnum, 1), 0) << rows(list, {1, 2, 3}).join(" / ").toStdString();
    QStringList asked;
    {
        drive::Modals yes(drive::Modals::Every{}, drive::press(QMessageBox::Yes, &asked));
        drive::click(s, "bbt_reslty");
    }
    EXPECT_EQ(asked, QStringList{who.name + QStringLiteral("님의 판정확정을 하시겠습니까?.")});
    EXPECT_EQ(status(s), who.name + QStringLiteral("님의 ") + dashed(QDate::currentDate()) +
                             QStringLiteral(" 자료가 판정확정 되었습니다."));
    shot(QStringLiteral("o3-oral-judgement"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// 청구 > 구강 청구: 조회, the dentist's row, 청구; on the second tab the claim, 생성,
// 공단파일: the file's three records in code page 949. The general 공단 청구 does
// not offer the visit.
void FirstDay::claimOral()
{
    QWidget* general = open(QStringLiteral("qv_REQ110F1"));
    ASSERT_NE(general, nullptr);
    drive::click(general, "bbt_Select");
    EXPECT_EQ(rows(drive::get<StringGrid>(general, "AdvStringGrid1"), {1, 3, 5}), QStringList{});
    closeScreens();

    QWidget* s = open(QStringLiteral("qv_REQ070F1"));
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_Select");
    auto* doctors = drive::get<StringGrid>(s, "AdvStringGrid1");
    ASSERT_GT(clickRow(doctors, 1, QStringLiteral("이치과")), 0)
        << rows(doctors, {1, 2, 3, 5}).join(" / ").toStdString() << status(s).toStdString();
    const int d = drive::rowWith(doctors, 1, QStringLiteral("이치과"));
    EXPECT_EQ(doctors->cells(2, d), QStringLiteral("구강검진"));
    EXPECT_EQ(doctors->cells(3, d), "1");
    EXPECT_EQ(doctors->cells(5, d), "12,000");
    auto* visits = drive::get<StringGrid>(s, "AdvStringGrid2");
    EXPECT_EQ(rows(visits, {2, 4}), QStringList{who.name + QStringLiteral("|12,000")});
    questions.clear();
    drive::click(s, "bbt_insert");
    EXPECT_EQ(questions.value(0), QStringLiteral("구강 청구를 진행하시겠습니까?"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();

    drive::get<QTabWidget>(s, "PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    auto* claims = drive::get<StringGrid>(s, "AdvStringGrid3");
    ASSERT_GT(clickRow(claims, 1, QStringLiteral("이치과")), 0) << rows(claims, {1, 2, 3, 4}).join(" / ").toStdString();
    const int c = drive::rowWith(claims, 1, QStringLiteral("이치과"));
    EXPECT_EQ(claims->cells(2, c), QStringLiteral("구강검진"));
    EXPECT_EQ(claims->cells(4, c), "12,000");
    questions.clear();
    drive::click(s, "bbt_savrty");  // 생성
    EXPECT_EQ(questions.value(0), QStringLiteral("공단청구자료를 생성하시겠습니까?"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    const QString statementPdf = dataFolder + QStringLiteral("/구강공단청구내역서.pdf");
    const QStringList filesBefore = QDir(dataFolder + QStringLiteral("/InsFiles")).entryList(QDir::Files, QDir::Name);
    const QStringList windows = writeClaimFiles(s, statementPdf);
    EXPECT_EQ(questions.value(1), QStringLiteral("구강 공단파일 생성 작업이 완료되었습니다\n\n공단청구내역서를 인쇄하시겠습니까?"))
        << questions.join(" / ").toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    EXPECT_GT(QFileInfo(statementPdf).size(), 0) << windows.join(" / ").toStdString();
    shot(QStringLiteral("o4-oral-claim"));
    if (qEnvironmentVariableIsSet("QVS_ROAD_SHOTS"))
        QFile::copy(statementPdf, QDir(qEnvironmentVariable("QVS_ROAD_SHOTS")).filePath(QStringLiteral("o4-statement.pdf")));

    QStringList files = QDir(dataFolder + QStringLiteral("/InsFiles")).entryList(QDir::Files, QDir::Name);
    for (const QString& earlier : filesBefore)
        files.removeAll(earlier);
    ASSERT_EQ(files.size(), 1) << files.join(" / ").toStdString();
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("12345678_"))) << files[0].toStdString();
    QFile f(dataFolder + QStringLiteral("/InsFiles/") + files[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    lines.removeAll(QByteArray());
    // The unit's header, the examinee's result and his questionnaire, their widths
    // counted in code-page-949 bytes.
    ASSERT_EQ(lines.size(), 3) << QString::fromLatin1(lines.join(" / ")).toStdString();
    const QByteArray header = lines[0], result = lines[1], answers = lines[2];
    EXPECT_EQ(header.size(), 500);
    EXPECT_EQ(result.size(), 491);
    EXPECT_EQ(answers.size(), 500);
    EXPECT_EQ(header.mid(0, 1), "1");
    EXPECT_EQ(header.mid(1, 4), year.toLatin1());
    EXPECT_EQ(header.mid(5, 8), "12345678");
    EXPECT_EQ(header.mid(13, 3), "06T");
    EXPECT_EQ(header.mid(32, 4), "0001");        // one examinee
    EXPECT_EQ(header.mid(36, 10), "0000012000");  // the unit's amount
    EXPECT_EQ(header.mid(55, 4), "0001");         // with OY007
    EXPECT_EQ(header.mid(59, 9), "000012000");
    EXPECT_EQ(header.right(1), "E");
    EXPECT_EQ(result.mid(0, 1), "2");
    EXPECT_EQ(result.mid(5, 13), "8204042123456");
    EXPECT_EQ(result.mid(18, 11), QByteArray("56789012345"));
    EXPECT_EQ(result.mid(393, 8), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toLatin1());
    // The dentist from his user row: licence, name (two bytes a syllable), resident number.
    EXPECT_EQ(result.mid(402, 10), QByteArray("54321     "));
    EXPECT_EQ(cp949::decode(result.mid(412, 12)), QStringLiteral("이치과      "));
    EXPECT_EQ(result.mid(424, 13), "7505051234567");
    EXPECT_EQ(result.right(1), "E");
    EXPECT_EQ(answers.mid(0, 1), "4");
    EXPECT_EQ(answers.mid(5, 13), "8204042123456");
    EXPECT_EQ(answers.right(1), "E");
}

}  // namespace road
