// The week's results, the doctor's judgement and the second round.
#include "road/FirstWeek.h"

#include "platform/grid/StringGrid.h"
#include "screens/master/PairedGrids.h"
#include "screens/master/TIMA031F1.h"
#include "screens/results/TEXM020F1.h"
#include "screens/results/TRLT050F1.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace road {

namespace {

// The blood pressure of each employee booked, in the file's order: the first high.
const QStringList kWeekPressures = {QStringLiteral("165"), QStringLiteral("118"), QStringLiteral("121")};

// A click with Ctrl on a grid's row, as a clerk adds a row to those marked.
void weekCtrlClick(StringGrid* g, int row, int col)
{
    g->scrollToItem(g->item(row, col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      g->visualRect(g->model()->index(row, col)).center());
    QApplication::processEvents();
}

}  // namespace

// 결과입력 > 검사결과입력 for each employee received: the blood pressure typed,
// 수정, 판정의뢰.
void FirstWeek::enterWeekResults()
{
    for (int i = 0; i < booked.size(); ++i) {
        const Employee& e = booked[i];
        patnum = e.patnum;
        who = {e.name, e.resno, e.number, false, {{QStringLiteral("HB001"), kWeekPressures.value(i)}}};
        enterResults();
        closeScreens();
        if (HasFatalFailure())
            return;
    }
    for (int i = 0; i < booked.size(); ++i) {
        EXPECT_EQ(stored(QStringLiteral("SELECT RESLT1 FROM IMEXAMMT WHERE PATNUM = '%1' AND EXMCOD = 'HB001'")
                             .arg(booked[i].patnum)),
                  QStringList{kWeekPressures.value(i)})
            << booked[i].name.toStdString();
        EXPECT_EQ(stored(QStringLiteral("SELECT JUGTYP FROM IMRESVMT WHERE PATNUM = '%1'").arg(booked[i].patnum)),
                  QStringList{QStringLiteral("Y")})
            << booked[i].name.toStdString() << " not requested";
    }
}

// 코드 > 판정소견정보: a finding that calls a second round (판정코드 R2, its
// package the one of the second round). 판정 > 결과판정: the doctor, 조회, the
// high pressure's visit, 판정추가 (the window 판정등록) with the finding,
// 판정확정. 판정 > 일괄판정확정: 조회, the other two marked, 판정확정.
void FirstWeek::judgeByHand()
{
    QWidget* f = open(QStringLiteral("qv_IMA080F1"));
    ASSERT_NE(f, nullptr);
    drive::click(f, "bbt_newcd1");
    findingCode = drive::get<QLineEdit>(f, "ed_jugcod")->text().trimmed();
    ASSERT_FALSE(findingCode.isEmpty()) << "no code from 신규코드: " << status(f).toStdString();
    drive::type(f, "ed_jugnme", QStringLiteral("고혈압 의심"));
    drive::type(f, "ed_jugtxt", QStringLiteral("2차 검진을 받으십시오"));
    drive::type(f, "ed_pkgcod", QStringLiteral("P0001"));
    choose(f, "cbx_jugtyp", QStringLiteral("질환의심"));
    drive::click(f, "bbt_insert");
    EXPECT_EQ(status(f), findingCode + QStringLiteral(" 고혈압 의심 자료가 저장 되었습니다."));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    EXPECT_EQ(stored(QStringLiteral("SELECT JUGNME || '|' || JUGTYP || '|' || PKGCOD FROM IMJUDGPT WHERE JUGCOD = '%1'")
                         .arg(findingCode)),
              QStringList{QStringLiteral("고혈압 의심|R2|P0001")});
    closeScreens();

    const Employee& high = booked.value(0);
    QWidget* s = open(QStringLiteral("qv_JUG011F1"));
    ASSERT_NE(s, nullptr);
    choose(s, "cbx_doctor", QStringLiteral("김의사"));
    drive::click(s, "bbt_Select");
    auto* list = drive::get<StringGrid>(s, "AdvStringGrid1");
    ASSERT_GT(clickRow(list, 2, high.patnum, 1), 0) << rows(list, {1, 2, 3}).join(" / ").toStdString();
    EXPECT_EQ(drive::get<QLabel>(s, "pn_patnme")->text(), high.name);
    QStringList saved;
    drive::onNextModal([&](QWidget* d) {
        drive::onNextModal([&](QWidget* search) { pickInSearch(search, findingCode); });
        drive::click(d, "bbt_jug");
        EXPECT_EQ(drive::get<QLineEdit>(d, "ed_jugnme")->text(), QStringLiteral("고혈압 의심"));
        choose(d, "cbx_jugtyp", QStringLiteral("질환의심"));
        drive::click(d, "bbt_insert");
        saved << status(d);
        drive::click(d, "bbt_Exit");
    });
    drive::click(s, "bbt_addsav");
    EXPECT_EQ(saved, QStringList{findingCode + QStringLiteral(" 고혈압 의심 자료가 등록되었습니다.")});
    EXPECT_EQ(rows(drive::get<StringGrid>(s, "AdvStringGrid4"), {1, 2, 3}),
              QStringList{QStringLiteral("R2|고혈압 의심|2차 검진을 받으십시오")});
    QStringList asked;
    {
        drive::Modals yes(drive::Modals::Every{}, drive::press(QMessageBox::Yes, &asked));
        drive::click(s, "bbt_reslty");
    }
    EXPECT_EQ(status(s), high.name + QStringLiteral("님의 ") + dashed(QDate::currentDate()) +
                             QStringLiteral(" 자료가 판정확정 되었습니다."));
    EXPECT_EQ(stored(QStringLiteral("SELECT JUGCOD || '|' || JUGTYP FROM IMJUDGMT WHERE PATNUM = '%1'").arg(high.patnum)),
              QStringList{findingCode + QStringLiteral("|R2")});
    shot(QStringLiteral("w04-judgement"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    closeScreens();

    // The other two at once.
    QWidget* b = open(QStringLiteral("qv_JUG030F1"));
    ASSERT_NE(b, nullptr);
    drive::click(b, "bbt_Select");
    auto* visits = drive::get<StringGrid>(b, "AdvStringGrid1");
    QList<int> marked;
    for (int i = 1; i < booked.size(); ++i) {
        const int row = drive::rowWith(visits, 2, booked[i].patnum);
        ASSERT_GT(row, 0) << booked[i].name.toStdString() << " not listed: "
                          << rows(visits, {1, 2, 3, 7}).join(" / ").toStdString();
        marked << row;
    }
    clickRow(visits, 2, booked[1].patnum, 3);
    for (int r : marked.mid(1))
        weekCtrlClick(visits, r, 3);
    {
        drive::Modals yes(drive::Modals::Every{}, drive::press(QMessageBox::Yes, &asked));
        drive::click(b, "bbt_reslty");
    }
    // The status line says what was done, though the list read again is empty of them.
    EXPECT_EQ(status(b), QStringLiteral("%1 건의 자료가 판정확정 되었습니다.").arg(booked.size() - 1));
    // Listed again: confirmed, they are off the received (접수) list.
    for (int i = 1; i < booked.size(); ++i)
        EXPECT_LT(drive::rowWith(visits, 2, booked[i].patnum), 1) << booked[i].name.toStdString();
    for (const Employee& e : booked)
        EXPECT_EQ(stored(QStringLiteral("SELECT STATUS FROM IMRESVMT WHERE PATNUM = '%1'").arg(e.patnum)),
                  QStringList{QStringLiteral("D")})
            << e.name.toStdString() << " not confirmed";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// The second round. 코드 > 검사항목: the second round's item. 코드 > 건진항목묶음,
// tab 묶음별 검사항목: the package, 2차, the item moved up (▲): 2차 sums only its
// own item, the package keeps its first round's price. 예약/접수 > 재검 대상현황:
// 조회 lists the examinee with the finding. 재검 예약: 조회, the examinee, the
// finding's package moved up (▲), 재검예약. At the desk the second round is
// received at the second round's price, the insurer's.
void FirstWeek::secondRound()
{
    QWidget* it = open(QStringLiteral("qv_IMA020F1"));
    ASSERT_NE(it, nullptr);
    drive::click(it, "bbt_newcd1");
    drive::type(it, "ed_exmcod", QStringLiteral("HB002"));
    drive::type(it, "ed_exmnme", QStringLiteral("확진혈압"));
    choose(it, "cbx_prngrp", QStringLiteral("기본검사"));
    drive::click(it, "rg_rsltyp_0");
    drive::type(it, "ne_exmamt", QStringLiteral("6000"));
    drive::type(it, "ne_insamt", QStringLiteral("4000"));
    drive::click(it, "rg_addtyp_1");
    for (const char* yes : {"rg_reqtyp_0", "rg_chatyp_0", "rg_exmtyp_0", "rg_flmtyp_0", "rg_usetyp_0"})
        drive::click(it, QLatin1String(yes));
    drive::click(it, "bbt_insert");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    closeScreens();

    QWidget* pk = open(QStringLiteral("qv_IMA031F1"));
    ASSERT_NE(pk, nullptr);
    drive::get<QTabWidget>(pk, "PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    auto* packages = drive::get<StringGrid>(pk, "AdvStringGrid2");
    clickRow(packages, 1, QStringLiteral("일반건강진단"));
    drive::click(pk, "rg_ordtyp_1");  // 2차
    pickNode(drive::get<QTreeWidget>(pk, "TreeView2"), QStringLiteral("기본검사"));
    auto* items = drive::get<mst::PairedGrids>(pk, "pair_items");
    ASSERT_NE(items, nullptr);
    clickRow(items->choosable(), 1, QStringLiteral("확진혈압"));
    drive::click(pk, "bbt_Pageup");
    const auto sums = [pk] {
        return QStringList{drive::get<QLabel>(pk, "pn_pkgamt")->text(), drive::get<QLabel>(pk, "pn_insamt")->text(),
                           drive::get<QLabel>(pk, "pn_cstamt")->text()};
    };
    EXPECT_EQ(sums(), QStringList({"6,000", "4,000", "2,000"})) << "2차";
    drive::click(pk, "rg_ordtyp_0");  // 1차
    EXPECT_EQ(sums(), QStringList({"5,000", "3,000", "2,000"})) << "1차";
    const int prow = drive::rowWith(packages, 1, QStringLiteral("일반건강진단"));
    EXPECT_EQ(packages->cells(TIMA031F1::SumAmount, prow), QStringLiteral("5,000"));
    EXPECT_EQ(stored(QStringLiteral("SELECT EXMSEQ || '|' || EXMCOD FROM IMPAKGDT WHERE PKGCOD = 'P0001' "
                                    "ORDER BY EXMSEQ, EXMCOD")),
              (QStringList{QStringLiteral("1|HB001"), QStringLiteral("2|HB002")}));
    EXPECT_EQ(stored(QStringLiteral("SELECT PKGAMT || '|' || CSTAMT || '|' || INSAMT FROM IMPAKGMT "
                                    "WHERE PKGCOD = 'P0001' AND EXMSEQ = '1'")),
              QStringList{QStringLiteral("5000|2000|3000")});
    shot(QStringLiteral("w05-package-second-round"));
    closeScreens();

    const Employee& high = booked.value(0);
    QWidget* list = open(QStringLiteral("qv_EXM020F1"));
    ASSERT_NE(list, nullptr);
    drive::click(list, "bbt_Select");
    auto* due = drive::get<StringGrid>(list, "AdvStringGrid1");
    const int drow = drive::rowWith(due, TEXM020F1::VsPatnum, high.patnum);
    ASSERT_GT(drow, 0) << rows(due, {1, 2, 3, 8}).join(" / ").toStdString();
    EXPECT_EQ(due->cells(TEXM020F1::VsPatnme, drow), high.name);
    for (const Employee& e : booked.mid(1))
        EXPECT_LT(drive::rowWith(due, TEXM020F1::VsPatnum, e.patnum), 1) << e.name.toStdString() << " is listed";
    closeScreens();

    QWidget* r = open(QStringLiteral("qv_RLT050F1"));
    ASSERT_NE(r, nullptr);
    drive::click(r, "bbt_Select");
    auto* visits = drive::get<StringGrid>(r, "AdvStringGrid1");
    ASSERT_GT(clickRow(visits, TRLT050F1::VsPatnum, high.patnum, TRLT050F1::VsPatnme), 0)
        << rows(visits, {1, 2, 3, 4}).join(" / ").toStdString();
    auto* findings = drive::get<StringGrid>(r, "AdvStringGrid3");
    EXPECT_EQ(rows(findings, {TRLT050F1::RxJugnme, TRLT050F1::RxPkgnme}),
              QStringList{QStringLiteral("고혈압 의심|일반건강진단")});
    clickRow(findings, TRLT050F1::RxJugnme, QStringLiteral("고혈압 의심"));
    drive::click(r, "bbt_Pageup");
    auto* lines = drive::get<StringGrid>(r, "AdvStringGrid2");
    EXPECT_EQ(rows(lines, {TRLT050F1::LnFinding, TRLT050F1::LnPkgnme}),
              QStringList{QStringLiteral("고혈압 의심|일반건강진단")});
    // The second round's package: its second round's item alone.
    EXPECT_EQ(rows(drive::get<StringGrid>(r, "AdvStringGrid6"), {TRLT050F1::ItExmnme}),
              QStringList{QStringLiteral("확진혈압")});
    EXPECT_EQ(QStringList({drive::get<QLabel>(r, "pn_pkgamt")->text(), drive::get<QLabel>(r, "pn_cstamt")->text(),
                           drive::get<QLabel>(r, "pn_insamt")->text()}),
              QStringList({"4,000", "0", "4,000"}));
    drive::click(r, "bbt_rsvsav");
    const QString today = dashed(QDate::currentDate());
    EXPECT_TRUE(status(r).endsWith(today + QStringLiteral(" 자료가 예약 되었습니다."))) << status(r).toStdString();
    EXPECT_EQ(visits->cells(TRLT050F1::VsSecond, drive::rowWith(visits, TRLT050F1::VsPatnum, high.patnum)),
              QStringLiteral("예약"));
    EXPECT_EQ(stored(QStringLiteral("SELECT PKGCOD || '|' || PKGAMT || '|' || CSTAMT || '|' || INSAMT FROM IMRESVPT "
                                    "WHERE PATNUM = '%1' AND EXMSEQ = '2'")
                         .arg(high.patnum)),
              QStringList{QStringLiteral("P0001|6000|2000|4000")});
    EXPECT_EQ(stored(QStringLiteral("SELECT STATUS || '|' || PKGAMT || '|' || CSTAMT || '|' || INSAMT FROM IMRESVMT "
                                    "WHERE PATNUM = '%1' AND EXMSEQ = '2'")
                         .arg(high.patnum)),
              QStringList{QStringLiteral("A|4000|0|4000")});
    shot(QStringLiteral("w05-reexam-booked"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    closeScreens();

    // At the desk: found by name, the examinee's visits are listed (일별 개인별 현황):
    // a double click on the second round's row loads it.
    QStringList picked;
    drive::onNextModal([&](QWidget* w) {
        auto* g = w->findChild<StringGrid*>();
        ASSERT_NE(g, nullptr);
        picked = rows(g, {1, 5, 6});
        const int row = drive::rowWith(g, 6, QStringLiteral("2차"));
        ASSERT_GT(row, 0) << picked.join(" / ").toStdString();
        drive::clickCell(g, row, 2, true);
        QApplication::processEvents();
    });
    QWidget* d = deskOn(high);
    picked.sort();
    EXPECT_EQ(picked, (QStringList{today + QStringLiteral("|일반|1차"), today + QStringLiteral("|일반|2차")}));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(drive::get<QLabel>(d, "pn_statnm")->text(), QStringLiteral("예약"));
    EXPECT_TRUE(drive::get<QComboBox>(d, "cbx_exmseq")->currentText().contains(QStringLiteral("2차")))
        << drive::get<QComboBox>(d, "cbx_exmseq")->currentText().toStdString();
    receive(d);
    const auto amount = [d](const char* name) { return drive::get<QLineEdit>(d, QLatin1String(name))->text().trimmed(); };
    EXPECT_EQ(QStringList({amount("ned_pkgamt"), amount("ned_cstamt"), amount("ned_insamt"), amount("ned_misamt")}),
              QStringList({"4,000", "0", "4,000", "0"}));
    EXPECT_EQ(stored(QStringLiteral("SELECT EXMCOD FROM IMEXAMMT WHERE PATNUM = '%1' AND EXMSEQ = '2'").arg(high.patnum)),
              QStringList{QStringLiteral("HB002")});
    // The package window lists the package at the first round's price for a first round.
    shot(QStringLiteral("w05-desk-second-round"));
}

}  // namespace road
