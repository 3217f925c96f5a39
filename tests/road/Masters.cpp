// The first day's master data through the code menu's screens.
#include "road/FirstDay.h"

#include "platform/grid/StringGrid.h"
#include "screens/master/PairedGrids.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace road {

// 코드 > 기초코드: every group the road needs, the institution's code among them.
void FirstDay::registerCodes()
{
    QWidget* s = open(QStringLiteral("qv_IMA010F1"));
    ASSERT_NE(s, nullptr);
    addCodes(s, QStringLiteral("검진형태"), {{"A", "일반", ""}});
    addCodes(s, QStringLiteral("검진차수"), {{"1", "1차", ""}, {"2", "2차", ""}});
    addCodes(s, QStringLiteral("상하구분"), {{"1", "상반기", ""}});
    addCodes(s, QStringLiteral("판정의사"), {{"D01", "김의사", ""}});
    // The institution: its name, and its code (요양기관기호) as the code type.
    addCodes(s, QStringLiteral("병원명"), {{"H01", "한빛병원", "12345678"}});
    addCodes(s, QStringLiteral("표준산업분류"), {{"C26", "전자부품 제조업", ""}});
    addCodes(s, QStringLiteral("업종"), {{"U01", "전자", ""}});
    addCodes(s, QStringLiteral("지방관서"), {{"J01", "서울청", ""}});
    addCodes(s, QStringLiteral("지도원"), {{"01", "박지도", ""}});
    addCodes(s, QStringLiteral("규모구분"), {{"1", "50인 미만", ""}});
    addCodes(s, QStringLiteral("검사묶음"), {{"01", "기본검사", ""}});
    addCodes(s, QStringLiteral("판정코드"), {{"A", "정상A", ""}, {"B", "정상B", ""}, {"R2", "질환의심", ""}});
}

// 코드 > 검사항목: 신규코드, code and name, its 검사묶음, 결과형태, the prices, 저장.
void FirstDay::registerItems()
{
    QWidget* s = open(QStringLiteral("qv_IMA020F1"));
    ASSERT_NE(s, nullptr);
    struct Item {
        const char *code, *name, *amount, *insurer;
        bool added;  // 추가검사: an examinee may add it to a visit
    };
    // The package's item, shared by the insurer; the one an examinee adds and pays for.
    for (const Item& i : {Item{"HB001", "수축기혈압", "5000", "3000", false}, Item{"L3001", "골밀도", "8000", "0", true}}) {
        drive::click(s, "bbt_newcd1");
        drive::type(s, "ed_exmcod", QString::fromUtf8(i.code));
        drive::type(s, "ed_exmnme", QString::fromUtf8(i.name));
        choose(s, "cbx_prngrp", QStringLiteral("기본검사"));
        drive::click(s, "rg_rsltyp_0");  // 숫자
        drive::type(s, "ne_exmamt", QString::fromUtf8(i.amount));
        drive::type(s, "ne_insamt", QString::fromUtf8(i.insurer));
        // 추가검사, then 청구유무, 결과입력, 인쇄유무, 자동판정 and 사용 all Yes.
        drive::click(s, i.added ? "rg_addtyp_0" : "rg_addtyp_1");
        for (const char* yes : {"rg_reqtyp_0", "rg_chatyp_0", "rg_exmtyp_0", "rg_flmtyp_0", "rg_usetyp_0"})
            drive::click(s, QLatin1String(yes));
        drive::click(s, "bbt_insert");
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    // 조회 lists both under their group with their prices.
    drive::click(s, "bbt_Select");
    EXPECT_EQ(status(s), QStringLiteral("2 건의 자료가 조회되었습니다."));
    EXPECT_EQ(rows(drive::get<StringGrid>(s, "AdvStringGrid1"), {1, 2, 3, 5, 6, 12}),
              (QStringList{"기본검사|HB001|수축기혈압|5,000|3,000|숫자", "기본검사|L3001|골밀도|8,000|0|숫자"}));
}

// 코드 > 건진항목묶음: the package (its code from 신규코드), its items on the second
// tab, the checkup kind that offers it on the third.
void FirstDay::registerPackage()
{
    // Offered for the general checkup and for the special one (the transmission's).
    EXPECT_EQ(setUpPackage({QStringLiteral("일반건강진단"),
                            {},
                            {QStringLiteral("수축기혈압")},
                            "5,000",
                            "3,000",
                            "2,000",
                            {QStringLiteral("일반"), QStringLiteral("특수")}}),
              "P0001");
}

QWidget* FirstDay::registerUser(const UserSetUp& user)
{
    QWidget* u = open(QStringLiteral("qv_IMA130F1"));
    if (!u) {
        ADD_FAILURE() << "no user screen";
        return nullptr;
    }
    auto* tabs = drive::get<QTabWidget>(u, "PageControl1");
    tabs->setCurrentWidget(drive::get<QWidget>(u, "TabSheet2"));  // 부서정보
    QApplication::processEvents();
    drive::type(u, "ed_dptcd2", user.department);
    drive::type(u, "ed_dptnm2", user.departmentName);
    drive::click(u, "bbt_insert");
    tabs->setCurrentWidget(drive::get<QWidget>(u, "TabSheet1"));  // 사용자정보
    QApplication::processEvents();
    drive::type(u, "ed_userid", user.id);
    drive::type(u, "ed_usernm", user.name);
    // Keys as a clerk types them: the resident number's mask and the password's echo.
    for (const auto& [field, text] : {std::pair{"me_resno", user.resno}, std::pair{"ed_passwd", user.password}}) {
        auto* edit = drive::get<QLineEdit>(u, QLatin1String(field));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    drive::type(u, "ed_deptcd", user.department);
    // The search window: 조회, a click on the department's row takes it.
    drive::onNextModal([&](QWidget* search) {
        drive::click(search, "bbt_Select");
        auto* found = drive::get<StringGrid>(search, "AdvStringGrid1");
        const int row = drive::rowWith(found, 0, user.department);
        EXPECT_GT(row, 0) << rows(found, {0, 1}).join(" / ").toStdString();
        if (row > 0)
            drive::clickCell(found, row, 1);
        if (search->isVisible())
            drive::click(search, "bbt_exit");
    });
    drive::click(u, "bbt_deptcd");
    EXPECT_EQ(drive::get<QLabel>(u, "pn_deptnm")->text(), user.departmentName);
    choose(u, "cbx_userlv", user.level);
    if (!user.licence.isEmpty())
        drive::type(u, "ed_liceno", user.licence);
    drive::click(u, "bbt_insert");
    return u;
}

QString FirstDay::setUpPackage(const PackageSetUp& p)
{
    QWidget* s = open(QStringLiteral("qv_IMA031F1"));
    if (!s) {
        ADD_FAILURE() << "no package screen";
        return {};
    }
    drive::click(s, "bbt_newcd1");
    const QString code = drive::get<QLineEdit>(s, "ed_pkgcod")->text();
    drive::type(s, "ed_pkgnme", p.name);
    for (const QString& mark : p.marks)
        drive::click(s, mark);
    drive::click(s, "bbt_insert");
    EXPECT_EQ(status(s), code + u' ' + p.name + QStringLiteral(" 자료가 저장 되었습니다."));

    auto* tabs = drive::get<QTabWidget>(s, "PageControl1");
    tabs->setCurrentIndex(1);  // 묶음별 검사항목
    QApplication::processEvents();
    clickRow(drive::get<StringGrid>(s, "AdvStringGrid2"), 1, p.name);
    pickNode(drive::get<QTreeWidget>(s, "TreeView2"), QStringLiteral("기본검사"));
    auto* items = drive::get<mst::PairedGrids>(s, "pair_items");
    EXPECT_NE(items, nullptr);
    for (const QString& item : items ? p.items : QStringList{}) {
        clickRow(items->choosable(), 1, item);
        drive::click(s, "bbt_Pageup");
    }
    EXPECT_EQ(drive::get<QLabel>(s, "pn_pkgamt")->text(), p.pkgamt);
    EXPECT_EQ(drive::get<QLabel>(s, "pn_insamt")->text(), p.insamt);
    EXPECT_EQ(drive::get<QLabel>(s, "pn_cstamt")->text(), p.cstamt);

    tabs->setCurrentIndex(2);  // 검진종류별 건진항목묶음
    QApplication::processEvents();
    for (const QString& kind : p.kinds) {
        pickNode(drive::get<QTreeWidget>(s, "TreeView1"), kind);
        auto* kinds = drive::get<mst::PairedGrids>(s, "pair_kinds");
        EXPECT_NE(kinds, nullptr);
        if (!kinds)
            break;
        clickRow(kinds->choosable(), 1, p.name);
        drive::click(s, "bbt_Pagup2");
        EXPECT_EQ(status(s), code + u' ' + p.name + QStringLiteral(" 자료가 등록되었습니다.")) << kind.toStdString();
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    return code;
}
// 코드 > 사업장정보: a new code from the button beside 사업장명, the name and the
// numbers typed, 종목, 산업분류, 지방관서 and 지도원 from their search windows, 규모구분
// chosen, the checkup kind ticked, 저장.
void FirstDay::registerWorkplace()
{
    QWidget* s = open(QStringLiteral("qv_IMA060F1"));
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_new1");
    workplace = drive::get<QLineEdit>(s, "ed_custcd")->text();
    EXPECT_EQ(workplace, "H0001");
    drive::type(s, "ed_custnm", QStringLiteral("한국전자"));
    drive::type(s, "ed_saupno", QStringLiteral("1048212345"));
    drive::type(s, "ed_ceonme", QStringLiteral("이대표"));
    drive::type(s, "ed_telno1", QStringLiteral("02-123-4567"));
    // No postal codes on a new database: "▼" leads to the address, which is typed.
    drive::type(s, "me_zipcod", QStringLiteral("135080"));
    drive::click(s, "bbt_zip1");
    EXPECT_EQ(status(s), QStringLiteral("등록된 우편번호가 없어 주소를 직접 입력합니다."));
    drive::type(s, "pn_addrs1", QStringLiteral("서울 강남구 역삼동"));
    drive::type(s, "ed_addrs1", QStringLiteral("1"));
    for (const auto& [button, code] : {std::pair{"bbt_upjocd", "U01"}, std::pair{"bbt_indcod", "C26"},
                                       std::pair{"bbt_jbgscd", "J01"}, std::pair{"bbt_jidocd", "01"}}) {
        drive::onNextModal([code = QString::fromLatin1(code)](QWidget* d) { pickInSearch(d, code); });
        drive::click(s, QString::fromLatin1(button));
    }
    EXPECT_EQ(drive::get<QLineEdit>(s, "ed_upjocd")->text(), "U01");
    EXPECT_EQ(drive::get<QLineEdit>(s, "ed_upjonm")->text(), "전자");
    EXPECT_EQ(drive::get<QLineEdit>(s, "ed_indcod")->text(), "C26");
    EXPECT_EQ(drive::get<QLineEdit>(s, "ed_jbgscd")->text(), "J01");
    EXPECT_EQ(drive::get<QLineEdit>(s, "ed_jidocd")->text(), "01");
    choose(s, "cbx_siztyp", QStringLiteral("50인 미만"));
    drive::type(s, "ed_openno", QStringLiteral("12345678"));
    drive::type(s, "ed_manano", QStringLiteral("M0001"));
    drive::type(s, "nd_mancnt", QStringLiteral("12"));
    drive::type(s, "nd_womcnt", QStringLiteral("8"));
    // Only 특수 and 일반 ticked.
    for (const char* kind : {"cbx_kndt01", "cbx_kndt02", "cbx_kndt07", "cbx_kndt09", "cbx_kndt10"}) {
        auto* box = drive::get<QCheckBox>(s, QLatin1String(kind));
        const bool taken = QLatin1String(kind) == QLatin1String("cbx_kndt01") ||
                           QLatin1String(kind) == QLatin1String("cbx_kndt02");
        if (box->isChecked() != taken)
            box->click();
    }
    drive::click(s, "bbt_insert");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    EXPECT_EQ(status(s), QStringLiteral("H0001 한국전자 자료가 저장 되었습니다."));
    // The list shows the workplace, the general package its contract.
    EXPECT_EQ(rows(drive::get<StringGrid>(s, "AdvStringGrid1"), {1, 2}), QStringList{"한국전자|104-82-12345"});
    // Loaded again from the list, the typed address is the stored one.
    clickRow(drive::get<StringGrid>(s, "AdvStringGrid1"), 1, QStringLiteral("한국전자"));
    EXPECT_EQ(drive::get<QLineEdit>(s, "me_zipcod")->text(), QStringLiteral("135-080"));
    EXPECT_EQ(drive::get<QLineEdit>(s, "pn_addrs1")->text(), QStringLiteral("서울 강남구 역삼동"));
    EXPECT_EQ(drive::get<QLineEdit>(s, "ed_addrs1")->text(), QStringLiteral("1"));
}
void FirstDay::registerFindings() {}

}  // namespace road
