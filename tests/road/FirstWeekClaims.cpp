// The week's claims and books: the insurer's claim with its file and statement,
// the workplace's bill, its tax invoice and its payment in the ledger.
#include "road/FirstWeek.h"

#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "reports/PdfPages.h"
#include "screens/claims/TREQ060F1.h"
#include "screens/claims/TREQ110F1.h"
#include "screens/exchange/TCLO010F1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <algorithm>
#include <iostream>
#include <memory>

namespace road {

QString FirstDay::pdfText(const QString& pdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        // poppler-utils (scripts/install-deps.sh): required under CI, else the text goes unchecked.
        if (!qEnvironmentVariableIsEmpty("CI"))
            ADD_FAILURE() << "pdftotext is not installed";
        else
            std::cerr << "pdftotext is not installed: " << pdf.toStdString() << " is not read\n";
        return {};
    }
    const QString text = pdfpages::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf,
                                                                        QStringLiteral("-")});
    EXPECT_FALSE(text.isEmpty()) << "pdftotext read nothing of " << pdf.toStdString();
    return text;
}

// 청구 > 공단 청구: 조회, the doctor's row (the week's three first-round visits,
// 9,000), listed on a second workstation too; 청구 and 예 here, then there: refused
// in words, nothing claimed, its list read again; on the second tab the new claim, 생성, 공단파일 and 예, and
// 예 to print the claim statement (미리보기, PDF 저장).
void FirstWeek::claimWeekInsurer()
{
    QWidget* s = open(QStringLiteral("qv_REQ110F1"));
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_Select");
    auto* doctors = drive::get<StringGrid>(s, "AdvStringGrid1");
    const int d = clickRow(doctors, TREQ110F1::DcDoctor, QStringLiteral("김의사"));
    ASSERT_GT(d, 0) << rows(doctors, {1, 2, 3, 5}).join(" / ").toStdString();
    EXPECT_EQ(doctors->cells(TREQ110F1::DcVisits, d), "3") << rows(doctors, {1, 2, 3, 4, 5}).join(" / ").toStdString();
    EXPECT_EQ(doctors->cells(TREQ110F1::DcInsamt, d), "9,000");
    const QStringList claimed = rows(drive::get<StringGrid>(s, "AdvStringGrid2"),
                                     {TREQ110F1::VcPatnme, TREQ110F1::VcNet, TREQ110F1::VcExmseq});
    for (const Employee& e : booked)
        EXPECT_TRUE(claimed.join(u' ').contains(e.name)) << e.name.toStdString() << " not among "
                                                         << claimed.join(" / ").toStdString();
    // A second workstation lists the same row before this one claims it.
    std::unique_ptr<QWidget> other(qvs::ScreenRegistry::factory(QStringLiteral("REQ110F1"))(nullptr));
    ASSERT_NE(other, nullptr);
    other->show();
    QApplication::processEvents();
    drive::click(other.get(), "bbt_Select");
    auto* otherDoctors = drive::get<StringGrid>(other.get(), "AdvStringGrid1");
    ASSERT_GT(clickRow(otherDoctors, TREQ110F1::DcDoctor, QStringLiteral("김의사")), 0);
    drive::click(s, "bbt_insert");
    EXPECT_TRUE(questions.contains(QStringLiteral("공단 청구를 진행하시겠습니까?")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM IMRESVMT WHERE EXMSEQ = '1' AND URQNUM > ' ' AND PATNUM IN "
                                    "(SELECT PATNUM FROM IMPATBAT WHERE EMPNUM LIKE 'E%')")),
              QStringList{QStringLiteral("3")});
    // Its 청구 and 예 then claim nothing: it says which rows changed and lists again.
    const QStringList claimsBefore = stored(QStringLiteral("SELECT COUNT(*) FROM IMREQUMT"));
    drive::click(other.get(), "bbt_insert");
    shot(QStringLiteral("w06-second-workstation-refused"));
    ASSERT_EQ(messages.size(), 1) << messages.join(" / ").toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("조회한 뒤에 다른 곳에서 목록의 자료가 바뀌었습니다.")))
        << messages[0].toStdString();
    for (const Employee& e : booked)
        EXPECT_TRUE(messages[0].contains(e.name + QStringLiteral(": 목록에서 빠짐"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("청구된 자료는 없습니다."))) << messages[0].toStdString();
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM IMREQUMT")), claimsBefore);
    EXPECT_EQ(drive::rowWith(otherDoctors, TREQ110F1::DcDoctor, QStringLiteral("김의사")), -1)
        << "the second workstation's list was not read again";
    other.reset();
    messages.clear();

    drive::get<QTabWidget>(s, "PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    auto* claims = drive::get<StringGrid>(s, "AdvStringGrid3");
    const int c = drive::rowWith(claims, TREQ110F1::CcReqamt, QStringLiteral("9,000"));
    ASSERT_GT(c, 0) << rows(claims, {1, 2, 3, 4, 5}).join(" / ").toStdString();
    clickRow(claims, TREQ110F1::CcReqamt, QStringLiteral("9,000"), TREQ110F1::CcDoctor);
    drive::click(s, "bbt_savrty");  // 생성
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    const QString statementPdf = dataFolder + QStringLiteral("/공단청구내역서-주간.pdf");
    Answers a{statementPdf, {}, {}};
    {
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, a); });
        questions.clear();
        drive::click(s, "bbt_savins");  // 공단파일
    }
    EXPECT_EQ(questions.value(0), QStringLiteral("공단파일 자료를 생성하시겠습니까?"));
    ASSERT_TRUE(QFileInfo(statementPdf).size() > 0) << "no statement written; windows: "
                                                    << a.windows.join(" / ").toStdString();
    if (qEnvironmentVariableIsSet("QVS_ROAD_SHOTS"))
        QFile::copy(statementPdf, QDir(qEnvironmentVariable("QVS_ROAD_SHOTS")).filePath(QStringLiteral("w06-statement.pdf")));
    shot(QStringLiteral("w06-insurer-claim"));
    // Two claim files now: the first day's and the week's, the week's with the three.
    const QString folder = dataFolder + QStringLiteral("/InsFiles");
    QStringList files = QDir(folder).entryList(QDir::Files, QDir::Time);
    ASSERT_EQ(files.size(), 2) << files.join(" / ").toStdString();
    QFile f(folder + u'/' + files[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QString file = cp949::decode(bytes);
    EXPECT_TRUE(file.contains(QStringLiteral("12345678")));
    for (const Employee& e : booked)
        EXPECT_TRUE(file.contains(QString(e.resno).remove(u'-'))) << e.name.toStdString() << " not in the week's claim file";
    for (const QByteArray& line : bytes.split('\n'))
        if (!line.trimmed().isEmpty()) {
            EXPECT_EQ(QByteArray(line).replace("\r", "").size(), 900) << "a line of the claim file is not 900 bytes";
        }
    // The statement: the claim's period under 사업장명, the kind under 검진종류, the sum.
    const QString text = pdfText(statementPdf);
    if (!text.isEmpty()) {
        static const QRegularExpression period(QStringLiteral("\\d{4}-\\d\\d-\\d\\d ~ \\d{4}-\\d\\d-\\d\\d"));
        EXPECT_TRUE(text.contains(period)) << "no period under 사업장명: " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("9,000"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("일반"))) << "검진종류 empty: " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("한빛병원"))) << text.toStdString();
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

}  // namespace road

namespace road {

// 청구 > 사업장 청구: 조회 lists what the workplace bears; the special visit (the
// first day's 박민수, 5,000) clicked, 적용, 저장 and 청구 (each 예). 청구 > 세금계산서
// 발행: 조회, the claim, ▼, 전표생성. 청구 > 기간별 매출대장: 조회 lists the invoice
// and the insurer's claims; the invoice clicked, 입금일자 today, 저장: paid.
void FirstWeek::billWeekWorkplace()
{
    const QString day = dashed(QDate::currentDate());
    QWidget* s = open(QStringLiteral("qv_REQ010F1"));
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_Select");
    auto* kinds = drive::get<StringGrid>(s, "AdvStringGrid1");
    EXPECT_EQ(rows(kinds, {1, 2, 3, 4, 5}).value(0), QStringLiteral("특수|한국전자|1|5,000|0"))
        << rows(kinds, {1, 2, 3, 4, 5}).join(" / ").toStdString();
    clickRow(kinds, 1, QStringLiteral("특수"));
    auto* visits = drive::get<StringGrid>(s, "AdvStringGrid2");
    ASSERT_GT(clickRow(visits, 3, QStringLiteral("박민수")), 0) << rows(visits, {1, 2, 3}).join(" / ").toStdString();
    questions.clear();
    for (const char* b : {"bbt_jugall", "bbt_insert2", "bbt_insert"}) {
        ASSERT_TRUE(drive::get<QWidget>(s, QLatin1String(b))->isEnabled()) << b << " disabled";
        drive::click(s, QLatin1String(b));
    }
    EXPECT_EQ(questions, (QStringList{QStringLiteral("사업장금액을 청구금액으로 일괄적용 하시겠습니까?."),
                                      QStringLiteral("사업장 청구금액을 저장 하시겠습니까?"),
                                      QStringLiteral("사업장 청구를 진행하시겠습니까?")}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    const QString claim = today + QStringLiteral("0002");
    EXPECT_EQ(stored(QStringLiteral("SELECT B.PATNME || '|' || A.CRQNUM || '|' || A.CRQAMT FROM IMRESVMT A, IMPATBAT B "
                                    "WHERE B.PATNUM = A.PATNUM AND A.CRQNUM = '%1'")
                         .arg(claim)),
              QStringList{QStringLiteral("박민수|") + claim + QStringLiteral("|5000")});
    closeScreens();

    QWidget* t = open(QStringLiteral("qv_REQ050F1"));
    ASSERT_NE(t, nullptr);
    drive::click(t, "bbt_Select");
    auto* claims = drive::get<StringGrid>(t, "AdvStringGrid1");
    ASSERT_GT(clickRow(claims, 1, claim), 0) << rows(claims, {1, 2, 3, 4, 5}).join(" / ").toStdString();
    EXPECT_EQ(claims->cells(5, drive::rowWith(claims, 1, claim)), QStringLiteral("특수"));
    drive::click(t, "bbt_Pagedn");
    drive::click(t, "bbt_insert");
    EXPECT_EQ(status(t), QStringLiteral("한국전자 %1 0002 자료가 전표생성 되었습니다.").arg(today));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    closeScreens();

    QWidget* l = open(QStringLiteral("qv_REQ060F1"));
    ASSERT_NE(l, nullptr);
    drive::click(l, "bbt_Select");
    auto* ledger = drive::get<StringGrid>(l, "AdvStringGrid1");
    const QList<int> cols = {TREQ060F1::LgName, TREQ060F1::LgKind, TREQ060F1::LgMisamt, TREQ060F1::LgRecamt};
    const QStringList listed = rows(ledger, cols);
    // The two invoices, and the insurer's claims of the first day and of the week.
    for (const QString& amount : {QStringLiteral("3,000"), QStringLiteral("9,000")})
        EXPECT_TRUE(listed.join(u' ').contains(amount)) << "the insurer's claim of " << amount.toStdString()
                                                         << " is not on the ledger: " << listed.join(" / ").toStdString();
    // Both invoices are of today and of 5,000: the week's is the later, listed last.
    int row = -1;
    for (int r = 1; r < ledger->rowCount(); ++r)
        if (ledger->cells(TREQ060F1::LgName, r).trimmed() == QStringLiteral("한국전자") &&
            ledger->cells(TREQ060F1::LgKind, r).contains(QStringLiteral("건강진단")) &&
            ledger->cells(TREQ060F1::LgMisamt, r).trimmed() == QStringLiteral("5,000") &&
            ledger->cells(TREQ060F1::LgTaxdat, r).trimmed() == day &&
            ledger->cells(TREQ060F1::LgRecamt, r).trimmed() != QStringLiteral("5,000"))
            row = r;
    ASSERT_GT(row, 0) << "no open invoice of 5,000: " << rows(ledger, {1, 3, 5, 6, 7}).join(" / ").toStdString();
    ledger->setCurrentCell(row, TREQ060F1::LgName);
    drive::clickCell(ledger, row, TREQ060F1::LgName);
    QApplication::processEvents();
    EXPECT_TRUE(drive::get<QWidget>(l, "bbt_insert")->isEnabled()) << "입금 저장 is off";
    drive::type(l, "me_recdat", QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    questions.clear();
    drive::click(l, "bbt_insert");
    EXPECT_EQ(status(l), QStringLiteral("한국전자 %1 0002 자료가 처리 되었습니다.").arg(today));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    shot(QStringLiteral("w07-ledger-paid"));
    // The invoice reads paid: nothing outstanding, 5,000 received; the first day's still open.
    const QStringList after = rows(ledger, cols);
    EXPECT_TRUE(after.contains(QStringLiteral("한국전자|건강진단|0|5,000"))) << after.join(" / ").toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("한국전자|건강진단|5,000|0"))) << after.join(" / ").toStdString();

    // 입금일자별 매출대장: its own 조회 lists the deposit, saved without a method,
    // under 입금형태 현금,지로, its 입금형태 column empty.
    drive::get<QTabWidget>(l, "PageControl1")->setCurrentIndex(1);
    auto* byDate = drive::get<StringGrid>(l, "AdvStringGrid2");
    const auto deposit = [&] {
        for (int r = 1; r < byDate->rowCount(); ++r)
            if (byDate->cells(TREQ060F1::RcName, r).trimmed() == QStringLiteral("한국전자") &&
                byDate->cells(TREQ060F1::RcRecdat, r) == day &&
                byDate->cells(TREQ060F1::RcRecamt, r) == QStringLiteral("5,000"))
                return r;
        return -1;
    };
    EXPECT_EQ(deposit(), -1);
    EXPECT_TRUE(drive::get<QRadioButton>(l, "rg_cardtp_1")->isChecked());
    drive::click(l, "bbt_Select");
    const int paid = deposit();
    ASSERT_GT(paid, 0) << rows(byDate, {TREQ060F1::RcRecdat, TREQ060F1::RcName, TREQ060F1::RcRecamt})
                              .join(" / ")
                              .toStdString();
    EXPECT_EQ(byDate->cells(TREQ060F1::RcMethod, paid), QString());
}

}  // namespace road

namespace road {

namespace {

// A tab of the closing made current by its caption.
void weekTab(QWidget* s, const QString& caption)
{
    auto* tabs = drive::get<QTabWidget>(s, "PageControl1");
    for (int i = 0; tabs && i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
            tabs->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_EQ(tabs ? tabs->tabText(tabs->currentIndex()) : QString(), caption);
}

}  // namespace

// 마감 > 일일마감, tab 사업장 및 공단청구 마감: 조회 lists one row per invoice or
// claim of the day: 구분 사업장 the workplace's invoice, 공단 the insurer's claim,
// 전체 both; 마감. Tab 기간별매출대장
// 입금일자별 마감: the invoice's payment, listed at once (the 마감 read every tab
// again), its 입금형태 empty; 마감.
void FirstWeek::closeWeekClaims()
{
    QWidget* s = open(QStringLiteral("qv_CLO010F1"));
    ASSERT_NE(s, nullptr);
    const QString day = dashed(QDate::currentDate());
    weekTab(s, QStringLiteral("사업장 및 공단청구 마감"));
    auto* g = drive::get<StringGrid>(s, "AdvStringGrid6");
    const QList<int> cols = {TCLO010F1::ClCustnm, TCLO010F1::ClGroupName, TCLO010F1::ClTaxamt};
    const auto listed = [&](const char* radio) {
        drive::click(s, QLatin1String(radio));
        drive::click(s, "bbt_Select");
        QStringList out = rows(g, cols);
        out.erase(std::remove_if(out.begin(), out.end(), [](const QString& r) { return r.startsWith(u'|'); }),
                  out.end());  // a totals line
        return out;
    };
    const QStringList all = listed("rg_seltyp_0");
    const QStringList workplaceOnly = listed("rg_seltyp_1");
    const QStringList insurerOnly = listed("rg_seltyp_2");
    const auto amounts = [](const QStringList& l) {
        QStringList out;
        for (const QString& r : l)
            out << r.section(u'|', 2);
        out.sort();
        return out;
    };
    // The first day's invoice was closed that day; its insurer's claim, made after
    // that closing, is still open on the walk's one date.
    EXPECT_EQ(amounts(workplaceOnly), QStringList{QStringLiteral("5,000")}) << workplaceOnly.join(" / ").toStdString();
    EXPECT_EQ(amounts(insurerOnly), (QStringList{QStringLiteral("3,000"), QStringLiteral("9,000")}))
        << insurerOnly.join(" / ").toStdString();
    EXPECT_EQ(amounts(all), (QStringList{QStringLiteral("3,000"), QStringLiteral("5,000"), QStringLiteral("9,000")}))
        << all.join(" / ").toStdString();
    shot(QStringLiteral("w08-closing-claims"));
    drive::click(s, "rg_seltyp_0");
    drive::click(s, "bbt_Select");
    messages.clear();
    drive::click(s, "bbt_insert");
    EXPECT_EQ(messages, QStringList{day + QStringLiteral(" 마감 자료가 처리 되었습니다.!!!")});
    messages.clear();

    weekTab(s, QStringLiteral("기간별매출대장 입금일자별 마감"));
    const QStringList deposits = rows(drive::get<StringGrid>(s, "AdvStringGrid4"),
                                      {TCLO010F1::DeCustnm, TCLO010F1::DeRecamt, TCLO010F1::DeMethod});
    EXPECT_TRUE(deposits.contains(QStringLiteral("한국전자|5,000|"))) << deposits.join(" / ").toStdString();
    drive::click(s, "bbt_insert");
    EXPECT_EQ(messages, QStringList{day + QStringLiteral(" 마감 자료가 처리 되었습니다.!!!")});
    messages.clear();
}

}  // namespace road
