// The week's desk work: a workplace's employees booked from a file, then received.
#include "road/FirstWeek.h"

#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>

namespace road {

namespace {

// The file's columns, in order, as its header line names them (a name holds no comma).
const QStringList kWeekFileHeader = {
    "주민등록번호", "수진번호", "사원명", "사원번호", "보험증번호", "검진일자", "검진종류", "간염(대상/비대상)",
    "유해인자(0)", "유해인자명", "처리결과", "사무직/비사무직", "부서명", "입사일자", "직급", "직책", "직종",
    "참고사항", "사업장부담", "보험(직장:1/의료:2)", "우편번호", "주소", "동이하주소", "전화번호", "휴대전화",
    "공정코드", "작업공정명", "진료의사", "국고지원"};

QString weekAmount(QWidget* in, const char* name)
{
    auto* e = drive::get<QLineEdit>(in, QLatin1String(name));
    return e ? e->text().trimmed() : QString();
}

}  // namespace

QWidget* FirstWeek::openBookingFile()
{
    QWidget* s = open(QStringLiteral("qv_IMD002F1"));
    if (!s)
        return nullptr;
    drive::onNextModal([this](QWidget* d) { pickInSearch(d, workplace); });
    drive::click(s, "bbt_cst");
    EXPECT_EQ(drive::get<QLabel>(s, "pn_cst")->text(), QStringLiteral("한국전자"));
    choose(s, "cbx_sbk", QStringLiteral("상반기"));
    choose(s, "cbx_typ", QStringLiteral("일반"));
    choose(s, "cbx_seq", QStringLiteral("1차"));
    drive::get<QTabWidget>(s, "PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    drive::onNextModal(drive::chooseFile(bookingFile));
    drive::click(s, "bbt_filopn");
    return s;
}

void FirstWeek::reserveRefusingQuestions(QWidget* s, QStringList* asked)
{
    // The rows in doubt are left out (아니요); any other question is answered 예.
    const auto yes = [](const QString& text) { return !text.contains(QStringLiteral("확인이 필요한")); };
    questionSink.reset();
    qvs::setQuestionSink([asked, yes](const QString& text) {
        *asked << text;
        return yes(text);
    });
    {
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                *asked << box->text();
                if (auto* button = box->button(yes(box->text()) ? QMessageBox::Yes : QMessageBox::No))
                    button->click();
                else
                    box->accept();
                return;
            }
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        });
        drive::click(s, "bbt_insert");
    }
    qvs::setQuestionSink({});
    questionSink = std::make_unique<drive::QuestionSink>(&questions);
}

// 예약/접수 > 사업장별 일괄예약, tab 사업장별 일괄예약: the workplace with "▼",
// 상하구분, 검진형태 and 검진차수 chosen, 열기 and the employees' file, 검사, 예약.
// Three employees are booked with the general package; a row without a name, one
// whose resident number fails its check and one without a package are not.
void FirstWeek::bookFromFile()
{
    booked = {{QStringLiteral("900315-1234568"), QStringLiteral("최민수"), QStringLiteral("31000000001"),
               QStringLiteral("2"), QStringLiteral("P0001")},
              {QStringLiteral("910720-2234566"), QStringLiteral("강지원"), QStringLiteral("31000000002"),
               QStringLiteral("2"), QStringLiteral("P0001")},
              {QStringLiteral("930101-2234562"), QStringLiteral("윤서연"), QStringLiteral("31000000003"),
               QStringLiteral("2"), QStringLiteral("P0001")}};
    const QList<Employee> refused = {
        {QStringLiteral("870707-1234565"), QString(), QStringLiteral("31000000004"), QStringLiteral("2"),
         QStringLiteral("P0001")},  // no name
        {QStringLiteral("880808-1234562"), QStringLiteral("박오류"), QStringLiteral("31000000005"),
         QStringLiteral("2"), QStringLiteral("P0001")},  // the check digit fails
        {QStringLiteral("860606-2234561"), QStringLiteral("정빈칸"), QStringLiteral("31000000006"),
         QStringLiteral("2"), QString()}};  // no package
    QStringList lines = {kWeekFileHeader.join(u',') + u','};
    int number = 0;
    for (const QList<Employee>* part : {static_cast<const QList<Employee>*>(&booked), &refused})
        for (const Employee& e : *part) {
            QStringList f(int(kWeekFileHeader.size()));
            f[0] = e.resno;
            f[2] = e.name;
            f[3] = QStringLiteral("E%1").arg(++number, 3, 10, QLatin1Char('0'));
            f[4] = e.number;
            f[6] = e.kind;
            f[7] = QStringLiteral("비대상");
            f[8] = e.packages;
            f[11] = QStringLiteral("비사무직");
            f[12] = QStringLiteral("생산1팀");
            f[27] = QStringLiteral("D01");  // 진료의사: the judging doctor
            if (&e == &booked.front()) {  // a five-digit postal code, as they are now
                f[20] = QStringLiteral("04524");
                f[21] = QStringLiteral("서울 중구 세종대로");
                f[22] = QStringLiteral("110");
            }
            lines << f.join(u',') + u',';
        }
    const QString file = dataFolder + QStringLiteral("/사원명단.csv");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(cp949::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    bookingFile = file;
    QWidget* s = openBookingFile();
    ASSERT_NE(s, nullptr);
    auto* g = drive::get<StringGrid>(s, "AdvStringGrid2");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(status(s), QStringLiteral("6건의 자료가 조회되었습니다."));
    EXPECT_EQ(g->cells(8, 0), QStringLiteral("유해인자(6)"));

    // 검사: the new employees "신규", each refused row with its reason.
    drive::click(s, "bbt_search");
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g->cells(10, r), QStringLiteral("신규")) << booked[r - 1].name.toStdString();
    for (int r = 4; r <= 6; ++r) {
        const QString verdict = g->cells(10, r);
        EXPECT_FALSE(verdict.isEmpty() || verdict == QStringLiteral("신규"))
            << "row " << r << " (" << refused[r - 4].resno.toStdString() << ") is not marked: "
            << verdict.toStdString();
    }
    shot(QStringLiteral("w01-bulk-checked"));

    // 예약: the row without a name is left out unasked; the rows the desk would
    // question are asked once, naming them, and left out (아니요).
    QStringList asked;
    reserveRefusingQuestions(s, &asked);
    const QStringList doubted = asked.filter(QStringLiteral("확인이 필요한"));
    EXPECT_EQ(doubted.size(), 1) << "the run does not ask once: " << asked.join(" / ").toStdString();
    EXPECT_EQ(asked, doubted) << "the run asks more than once: " << asked.join(" / ").toStdString();
    for (const QString& name : {QStringLiteral("박오류"), QStringLiteral("정빈칸")})
        EXPECT_TRUE(doubted.join(u' ').contains(name)) << "the question does not name " << name.toStdString();
    // The run ends naming how many it booked and each row it left out.
    const QString told = messages.join(u' ');
    EXPECT_TRUE(told.startsWith(QStringLiteral("3건의 자료가 예약 되었습니다."))) << told.toStdString();
    for (const QString& name : {QStringLiteral("박오류"), QStringLiteral("정빈칸")})
        EXPECT_TRUE(told.contains(name)) << told.toStdString();
    messages.clear();
    shot(QStringLiteral("w01-bulk-booked"));

    // The visits written: the three employees, reserved for today with the package,
    // the insurer's 3,000 each; none of the rows refused.
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QStringList visits =
        stored(QStringLiteral("SELECT B.PATNME || '|' || A.EXMKND || '|' || A.STATUS || '|' || A.PKGNME || '|' || "
                              "A.PKGAMT || '|' || A.CSTAMT || '|' || A.INSAMT FROM IMRESVMT A, IMPATBAT B "
                              "WHERE B.PATNUM = A.PATNUM AND A.EXMDAT = '%1' AND A.CUSTCD = 'H0001' "
                              "AND A.PATNUM IN (SELECT PATNUM FROM IMPATBAT WHERE EMPNUM LIKE 'E%') "
                              "ORDER BY B.EMPNUM")
                   .arg(day));
    EXPECT_EQ(visits, (QStringList{QStringLiteral("최민수|02|A|일반건강진단|3000|0|3000"),
                                   QStringLiteral("강지원|02|A|일반건강진단|3000|0|3000"),
                                   QStringLiteral("윤서연|02|A|일반건강진단|3000|0|3000")}));
    for (Employee& e : booked) {
        e.patnum = stored(QStringLiteral("SELECT PATNUM FROM IMPATBAT WHERE RESNO = '%1'")
                              .arg(QString(e.resno).remove(u'-')))
                       .value(0);
        EXPECT_FALSE(e.patnum.isEmpty()) << e.name.toStdString();
    }
    for (const Employee& e : refused)
        EXPECT_TRUE(stored(QStringLiteral("SELECT PATNUM FROM IMPATBAT WHERE RESNO = '%1'")
                               .arg(QString(e.resno).remove(u'-')))
                        .isEmpty())
            << e.resno.toStdString() << " was written";
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM IMRESVPT WHERE EXMDAT = '%1' AND PKGCOD = 'P0001' "
                                    "AND PATNUM IN (SELECT PATNUM FROM IMPATBAT WHERE EMPNUM LIKE 'E%')")
                         .arg(day)),
              QStringList{QStringLiteral("3")});

    // The run again on the same file books nobody twice.
    drive::click(s, "bbt_search");
    for (int r = 1; r <= 3; ++r)
        EXPECT_NE(g->cells(10, r), QStringLiteral("신규")) << booked[r - 1].name.toStdString();
    reserveRefusingQuestions(s, &asked);
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM IMRESVMT WHERE CUSTCD = 'H0001' AND PATNUM IN "
                                    "(SELECT PATNUM FROM IMPATBAT WHERE EMPNUM LIKE 'E%')")),
              QStringList{QStringLiteral("3")});

    // The tab 사업장별 예약현황 lists them for the day.
    drive::get<QTabWidget>(s, "PageControl1")->setCurrentIndex(0);
    QApplication::processEvents();
    drive::click(s, "bbt_Select");
    const QString listed = rows(drive::get<StringGrid>(s, "AdvStringGrid1"), {1, 2, 3, 4, 5, 6}).join(u' ');
    for (const Employee& e : booked)
        EXPECT_TRUE(listed.contains(e.name)) << e.name.toStdString() << " not in " << listed.toStdString();
}

// 예약/접수 > 예약/접수: each employee found by name (수진자명 and Enter) on the
// day, 진료접수; the desk shows the insurer's 3,000 and nothing to pay.
void FirstWeek::receiveBooked()
{
    for (const Employee& e : booked) {
        QWidget* d = deskOn(e);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(drive::get<QLabel>(d, "pn_patnme")->text(), e.name);
        EXPECT_EQ(drive::get<QLabel>(d, "pn_statnm")->text(), QStringLiteral("예약")) << e.name.toStdString();
        EXPECT_EQ(drive::get<QLabel>(d, "pn_pkgnme")->text(), QStringLiteral("일반건강진단"));
        receive(d);
        EXPECT_EQ(QStringList({weekAmount(d, "ned_pkgamt"), weekAmount(d, "ned_cstamt"), weekAmount(d, "ned_insamt"),
                               weekAmount(d, "ned_misamt")}),
                  QStringList({"3,000", "0", "3,000", "0"}))
            << e.name.toStdString();
        closeScreens();
        if (HasFatalFailure())
            return;
    }
    // The file booked again once they are received: nobody gets a second visit.
    closeScreens();
    QWidget* s = openBookingFile();
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_search");
    auto* g = drive::get<StringGrid>(s, "AdvStringGrid2");
    for (int r = 1; r <= 3; ++r)
        EXPECT_NE(g->cells(10, r), QStringLiteral("신규")) << booked[r - 1].name.toStdString() << " received";
    QStringList asked;
    reserveRefusingQuestions(s, &asked);
    for (const Employee& e : booked)
        EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM IMRESVMT WHERE PATNUM = '%1'").arg(e.patnum)),
                  QStringList{QStringLiteral("1")})
            << e.name.toStdString() << " booked again after the reception";

    // Received, each visit has its item row and the reception's money row (the insurer's).
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    for (const Employee& e : booked) {
        EXPECT_EQ(stored(QStringLiteral("SELECT STATUS || '|' || ORDDAT FROM IMRESVMT WHERE PATNUM = '%1'").arg(e.patnum)),
                  QStringList{QStringLiteral("B|") + day})
            << e.name.toStdString();
        EXPECT_EQ(stored(QStringLiteral("SELECT EXMCOD FROM IMEXAMMT WHERE PATNUM = '%1' ORDER BY EXMCOD").arg(e.patnum)),
                  QStringList{QStringLiteral("HB001")})
            << e.name.toStdString();
    }
}

}  // namespace road
