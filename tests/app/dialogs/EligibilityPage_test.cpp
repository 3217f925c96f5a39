// The eligibility look-up page: the page's values read and mapped, stored on the
// examinee, the workplace and the visit, and handed to the opening screen.
#include "app/dialogs/EligibilityPage.h"
#include "support/ScreenDriver.h"
#include "app/dialogs/TQVSINDF1.h"
#include "app/shell/Messages.h"
#include "app/shell/TQVSIEXMF.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/text/Cp949.h"
#include "support/DbFixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>

namespace {

const QString kResNo = QStringLiteral("8001011234567");
const QString kName = QStringLiteral("홍길동");

// The cells of the eligibility page by what they hold; a cell not given is empty.
using Cells = std::map<QString, QString>;

// An eligibility page of the corporation's layout: the examinee's header, then
// each value's label cell(s) and its cell. The breast value stands in the second
// cell after its label. `lower` writes the tags in lower case.
QString eligibilityPage(const Cells& cells, const QString& name = kName, bool lower = false)
{
    // A key that was not given yields an empty cell and not a missing row, so every page made here
    // has the same labels in the same order.
    const auto v = [&](const char* key) {
        const auto it = cells.find(QString::fromLatin1(key));
        return it == cells.end() ? QString() : it->second;
    };
    QString html = QStringLiteral(
                       "<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\">"
                       "<TITLE>건강검진 대상자 조회</TITLE></HEAD>\n<BODY>\n<TABLE class=\"list\">\n"
                       "<TR><TH>건강보험증번호</TH><TH>성명</TH></TR>\n"
                       "<TR><TD>*</TD><TD>%1</TD></TR></TABLE>\n<TABLE>\n")
                       .arg(name);
    const auto row = [&](const QString& label, const QString& value) {
        html += QStringLiteral("<TR><TD class=\"label\">%1</TD><TD align=\"center\">%2</TD></TR>\n").arg(label, value);
    };
    row("1차검진", v("copayment"));
    row("위암", v("stomach"));
    row("직역구분", v("subscriber"));
    row("보험증번호", v("card"));
    // This row and the others with a fixed value lie between the wanted ones, so a scan that
    // counted cells or rows instead of looking for labels would pick up the wrong value.
    row("심전도", "해당");
    html += QStringLiteral("<TR><TD>유방암</TD><TD>2년주기</TD><TD>%1</TD></TR>\n").arg(v("breast"));
    // Starts with the same word as the label of the management number further down, so a match on
    // that word alone would stop too early.
    row("사업장구분", "소속사업장");
    row("2차검진 간염", "-");
    row("대장암", v("colorectal"));
    row("사업장 시도", "서울");
    row("자격취득일", v("acquired"));
    row("사업장관리번호", v("management"));
    row("간암", v("liver"));
    row("국가검진 처리", "-");
    row("2차검진 대상자", "-");
    row("자궁경부암", v("cervix"));
    html += QStringLiteral("</TABLE>\n</BODY></HTML>\n");
    // The replacement is case-sensitive and covers the whole text, including the FONT tags that
    // come in with the cell values. The cell values used with it contain none of these words, so
    // only markup changes.
    if (lower)
        for (const char* tag : {"TABLE", "TR", "TH", "TD", "FONT", "BODY", "HTML", "HEAD", "TITLE", "META"})
            html.replace(QLatin1String(tag), QString::fromLatin1(tag).toLower());
    return html;
}

QString font(const QString& text)
{
    return QStringLiteral("<FONT color=\"red\">%1</FONT>").arg(text);
}

// The stored values as one text: INSTYP INSTP1 INSUNO IPSADT MANANO | CANTP1..5.
QString stored(const eligibility::Values& v)
{
    // Empty values keep their place between the blanks, so four blanks in a row before the bar
    // mean that the last three values are empty.
    return QStringList{v.INSTYP, v.INSTP1, v.INSUNO, v.IPSADT, v.MANANO}.join(' ') + " | " +
           QStringList{v.CANTP1, v.CANTP2, v.CANTP3, v.CANTP4, v.CANTP5}.join(' ');
}

}  // namespace

TEST(EligibilityScan, ThePagesValuesMapAsStored)
{
    const Cells plain = {{"copayment", "본인부담없음"}, {"stomach", "대상아님"},    {"subscriber", "직장"},
                         {"card", "1234-5678-901"},     {"breast", "본인부담없음"}, {"colorectal", "10%부담"},
                         {"acquired", "2019-03-02"},    {"management", "A1234567"}, {"liver", "비대상"},
                         {"cervix", "본인부담없음"}};
    // The same kinds of value written differently: wrapped in a FONT tag, padded with &nbsp; or
    // with a blank inside "10% 부담". The date has points for dashes, and one FONT tag encloses
    // nothing.
    const Cells wrapped = {{"copayment", font("있음")}, {"stomach", font("본인부담없음")},
                           {"subscriber", "공교"},      {"card", "&nbsp;98765432100&nbsp;"},
                           {"breast", font("비대상")},  {"colorectal", font("대상아님")},
                           {"acquired", "2020.11.05"},  {"management", font("B-77")},
                           {"liver", "10% 부담"},       {"cervix", font("")}};
    // Only the no-charge text gives INSTYP "N"; an empty cell gives "Y". The cancer codes are 1
    // for not eligible, 2 for no charge and 3 for the ten percent share, and an empty cell also
    // gives 3. Kinds 04 and 14 take these codes from the page, while 01 and 11 set all five to 1.
    // Separators are dropped from the date without padding, so "2021-1.2" becomes "202112", but
    // the dash in "B-77" stays.
    const struct {
        const char* name;
        QString page;
        const char* kind;
        QString expected;
    } cases[] = {
        {"plain cells", eligibilityPage(plain), "04", "N 1 12345678901 20190302 A1234567 | 1 2 3 1 2"},
        {"values in FONT, tags in lower case", eligibilityPage(wrapped, kName, true), "14",
         "Y 1 98765432100 20201105 B-77 | 2 1 1 3 3"},
        {"empty cells", eligibilityPage({}), "04", "Y 2    | 3 3 3 3 3"},
        {"a kind without cancer screening", eligibilityPage(plain), "01",
         "N 1 12345678901 20190302 A1234567 | 1 1 1 1 1"},
        {"wrapped values, general checkup", eligibilityPage(wrapped), "11",
         "Y 1 98765432100 20201105 B-77 | 1 1 1 1 1"},
        {"regional subscriber", eligibilityPage({{"subscriber", "지역"}, {"acquired", "2021-1.2"}}), "04",
         "Y 2  202112  | 3 3 3 3 3"},
    };
    for (const auto& c : cases) {
        // The name is passed with blanks around it, which must not keep it from matching the name
        // on the page.
        const eligibility::PageValues page = eligibility::scanPage(c.page, " " + kName + " ");
        EXPECT_TRUE(page.readable) << c.name;
        EXPECT_EQ(stored(eligibility::mapValues(page, c.kind)), c.expected) << c.name;
    }
    // The breast value is the second cell after its label, the others the first.
    const eligibility::PageValues raw = eligibility::scanPage(eligibilityPage(plain), kName);
    EXPECT_EQ(raw.breast, "본인부담없음");
    EXPECT_EQ(raw.stomach, "대상아님");
    EXPECT_EQ(raw.cardNumber, "1234-5678-901");
}

TEST(EligibilityScan, APageWithoutTheCardLabelAndTheNameCannotBeRead)
{
    // To be readable the page must show the card label and, after it, the examinee's name. The
    // last case has both in the wrong order, and the one before it has a complete page for someone
    // else.
    const struct {
        const char* name;
        QString page;
    } cases[] = {
        {"nothing shown", ""},
        {"person not found", "<HTML><BODY><P>조회된 자료가 없습니다.</P></BODY></HTML>"},
        {"another examinee", eligibilityPage({{"copayment", "본인부담없음"}}, "김철수")},
        {"the name before the label", "<BODY>" + kName + "<TABLE><TR><TD>증번호</TD></TR></TABLE></BODY>"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(eligibility::scanPage(c.page, kName).readable) << c.name;
}

TEST(EligibilityScan, TheReceptionScreensChoices)
{
    // The codes are texts counted from 1 and the choices on the screen are counted from 0, so code
    // "3" becomes index 2. Organs are numbered from 1, in the order of CANTP1 to CANTP5.
    eligibility::Values v;
    v.INSTP1 = "2";
    v.CANTP1 = "3";
    v.CANTP2 = "";
    v.CANTP5 = "2";
    v.INSTYP = "N";
    EXPECT_EQ(v.subscriberIndex(), 1);
    EXPECT_EQ(v.cancerIndex(1), 2);
    EXPECT_EQ(v.cancerIndex(2), 0);  // an empty code counts as "1"
    EXPECT_EQ(v.cancerIndex(5), 1);
    EXPECT_FALSE(v.firstStageShown());
    v.INSTYP = "Y";
    EXPECT_TRUE(v.firstStageShown());
}

TEST(EligibilityAddress, QueryValuesInCodePage949)
{
    // The number and the name are trimmed first. The name is then percent-encoded from its code
    // page 949 bytes, two for each syllable, so three syllables give six escapes.
    EXPECT_EQ(eligibility::linkPageAddress("https://portal.example/", "2025", " " + kResNo + " ", " " + kName + " ")
                  .toEncoded(),
              "https://portal.example/jsp/wg/lnk/wgel_0110_r.jsp?url=/wby/wbye/wbye_0100_r.jsp?charset=euc-kr"
              "&CMDYEAR=2025&JUMIN_NO=8001011234567&NM=%C8%AB%B1%E6%B5%BF");
    // The blank and the "&" in the name are escaped as %20 and %26. A bare "&" would end the NM
    // value and start another parameter.
    EXPECT_EQ(eligibility::eligibilityPageAddress("https://site.example/app", "2025", kResNo, "이 & 박").toEncoded(),
              "https://site.example/app/wby/wbye/wbye_0100_r.jsp?charset=euc-kr"
              "&CMDYEAR=2025&JUMIN_NO=8001011234567&NM=%C0%CC%20%26%20%B9%DA");
    // A base address that is empty or blank gives an empty address, which callers can test,
    // instead of a relative one.
    EXPECT_TRUE(eligibility::linkPageAddress("", "2025", kResNo, kName).isEmpty());
    EXPECT_TRUE(eligibility::eligibilityPageAddress("  ", "2025", kResNo, kName).isEmpty());
}

TEST(EligibilityAddress, ThePageBodyAsReceived)
{
    const QString page = eligibilityPage({{"copayment", "본인부담없음"}});
    // The header names the character set and the bytes are decoded by it. Only the part from the
    // opening to the closing BODY tag is kept.
    const QString body = eligibility::pageBody(cp949::encode(page), "text/html; charset=euc-kr");
    EXPECT_TRUE(body.startsWith("<BODY>"));
    EXPECT_TRUE(body.endsWith("</BODY>"));
    EXPECT_TRUE(body.contains(kName));
    // The same page sent as UTF-8 must give the same text, so the charset in the header decides
    // and not the one in the page's META tag, which still says euc-kr.
    EXPECT_EQ(eligibility::pageBody(page.toUtf8(), "text/html; charset=UTF-8"), body);
    // With no content type the bytes are read as code page 949, and a text without a BODY tag is
    // returned whole.
    EXPECT_EQ(eligibility::pageBody(cp949::encode("<p>짧은 글</p>"), ""), "<p>짧은 글</p>");
}

namespace {

// A page server on 127.0.0.1: answers every request with the status and page
// given (in code page 949) and keeps each request's target.
class PageServer {
public:
    PageServer()
    {
        // Port 0 lets the system choose a free port, so base() can only be asked after this call.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request can arrive in several pieces. They are gathered per socket until
                    // the blank line that ends the headers.
                    QByteArray& request = pending[s];
                    request += s->readAll();
                    if (!request.contains("\r\n\r\n"))
                        return;
                    // The target is the second word of the request line, so "GET /path HTTP/1.1"
                    // keeps "/path".
                    targets << QString::fromLatin1(request.split(' ').value(1));
                    // The reference taken above points into this hash and must not be used after
                    // the entry is removed.
                    pending.remove(s);
                    // The page and the status are read when the answer is sent, so a test can
                    // change them between two loads.
                    const QByteArray body = cp949::encode(page);
                    // The length counts encoded bytes, not characters: a Hangul syllable takes
                    // two, and a shorter figure would cut the page off.
                    s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=euc-kr\r\nContent-Length: " +
                             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    // The socket closes only after the written bytes have gone out, so the answer
                    // is not cut short.
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    QTcpServer server;
    QByteArray status = "200 OK";
    QString page;
    QStringList targets;
    QHash<QTcpSocket*, QByteArray> pending;
};

// Stands in for the reception screen: copies what the page hands back into
// controls of the reception screen's names.
class StandInOpener : public QWidget {
public:
    StandInOpener()
    {
        ed_insuno = new QLineEdit(this);
        ed_insuno->setObjectName("ed_insuno");
        pn_instyp = new QWidget(this);
        pn_instyp->setObjectName("pn_instyp");
    }
    void copy(const eligibility::Values& v)
    {
        ed_insuno->setText(v.INSUNO);
        rg_instp1 = v.subscriberIndex();
        for (int organ = 1; organ <= 5; ++organ)
            rg_cantp[organ - 1] = v.cancerIndex(organ);
        pn_instyp->setVisible(v.firstStageShown());
        ++copies;
    }
    QLineEdit* ed_insuno;
    QWidget* pn_instyp;
    // -1 means that nothing was copied yet, as the indexes handed over start at 0.
    int rg_instp1 = -1;
    int rg_cantp[5] = {-1, -1, -1, -1, -1};
    // Counts the hand-overs, so a test can tell one copy from none or from several.
    int copies = 0;
};

// A Qt message handler is a plain function and cannot carry an object with it, so the log texts
// are kept in a global.
QStringList g_logged;
void keepLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_logged << text;
}

}  // namespace

// Gives each test three tables with one examinee, one workplace and one visit, a local page server
// in place of both sites, and lists that collect the messages and the log. Tests usually load a
// page through loadAfter, press buttons by name and compare rows() with the expected state.
class EligibilityPageTest : public DbTest {
protected:
    QStringList tables() const override { return {"IMPATBAT", "IMCUSTMT", "IMRESVMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // Without a ready database nothing below may run; previousHandler then stays null.
        if (!ready())
            return;
        // The old values are unlike anything on the test page, so any write to these columns shows
        // in rows().
        put("IMPATBAT", {{"RESNO", kResNo},
                         {"PATNUM", "P0001"},
                         {"PATNME", kName},
                         {"INSUNO", "OLD-CARD"},
                         {"IPSADT", "20000101"},
                         {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"MANANO", "OLD-MAN"}});
        // The first six columns must match the key built in request(), or storing would not find
        // this visit.
        put("IMRESVMT", {{"PATNUM", "P0001"},
                         {"EXMDAT", "20250310"},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "1"},
                         {"EXMKND", "04"},
                         {"EXMSEQ", "1"},
                         {"INSUNO", "OLD-CARD"},
                         {"INSTP1", "2"},
                         {"CANTP1", "1"},
                         {"CANTP2", "1"},
                         {"CANTP3", "1"},
                         {"CANTP4", "1"},
                         {"CANTP5", "1"},
                         {"INSTYP", "N"}});
        // The two addresses differ in their path, so a recorded target shows which of them was
        // used. The site address ends in a slash, which must not be doubled when the page's path
        // is added.
        qvs::Config::setValue("EligibilityPortalAddress", srv.base() + "/portal");
        qvs::Config::setValue("EligibilitySiteAddress", srv.base() + "/site/");
        // The list is global and still holds the texts of the test before.
        g_logged.clear();
        previousHandler = qInstallMessageHandler(keepLog);
    }
    void TearDown() override
    {
        // If SetUp ended early the handler is null, and installing null brings back Qt's default
        // one.
        qInstallMessageHandler(previousHandler);
        qvs::Config::setValue("EligibilityPortalAddress", "");
        qvs::Config::setValue("EligibilitySiteAddress", "");
        DbTest::TearDown();
    }

    // An empty custcd makes a request without a workplace.
    static eligibility::Request request(const QString& custcd = "C001")
    {
        return {.key = {"P0001", "20250310", "1", "1", "04", "1"},
                .CUSTCD = custcd,
                .year = "2025",
                .name = kName,
                .residentNo = kResNo};
    }
    // The examinee's card number and date | the workplace's number | the visit's
    // card number, subscriber class, five cancer codes and co-payment flag.
    static QString rows()
    {
        // Reads without a condition, which works because SetUp puts exactly one row in each table.
        // The result is addressed by column first, then row.
        const db::ResultSet p = select("QVSOCSD", "SELECT INSUNO, IPSADT FROM IMPATBAT");
        const db::ResultSet c = select("QVSOCSD", "SELECT MANANO FROM IMCUSTMT");
        const db::ResultSet v =
            select("QVSOCSD", "SELECT INSUNO, INSTP1, CANTP1, CANTP2, CANTP3, CANTP4, CANTP5, INSTYP FROM IMRESVMT");
        QStringList visit;
        for (int i = 0; i < 8; ++i)
            visit << v.at(i, 0);
        return p.at(0, 0) + " " + p.at(1, 0) + " | " + c.at(0, 0) + " | " + visit.join(' ');
    }
    // Repeats the values written in SetUp and must be changed together with them.
    static QString kUnchanged() { return "OLD-CARD 20000101 | OLD-MAN | OLD-CARD 2 1 1 1 1 1 N"; }

    // Runs events until the page reports a load (at most 5 s): its outcome, or none.
    static std::optional<bool> loadAfter(TQVSINDF1* page, const std::function<void()>& start)
    {
        // Stays empty when no load is reported, so a timeout can be told apart from a load that
        // failed.
        std::optional<bool> outcome;
        QEventLoop loop;
        // Connected before start runs, so that a load reported during the call itself is not
        // missed.
        const auto c = QObject::connect(page, &TQVSINDF1::pageLoaded, &loop, [&](bool ok) {
            outcome = ok;
            loop.quit();
        });
        start();
        // A quit before exec has no effect, so waiting after an outcome that is already there
        // would last the full five seconds.
        if (!outcome) {
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        QObject::disconnect(c);
        return outcome;
    }
    // A page for the request, its first page loaded (asked for once the window is up).
    static TQVSINDF1* openPage(const eligibility::Request& r = request())
    {
        // The load is asked for only after Open returns, so there is nothing to start here and the
        // wait alone is enough.
        TQVSINDF1* page = TQVSINDF1::Open(r);
        EXPECT_EQ(loadAfter(page, [] {}), true);
        return page;
    }
    // Controls are looked up by object name, and the result is used unchecked. Renaming a button
    // on the page therefore crashes these tests instead of failing an expectation.
    static void click(QWidget* page, const char* button) { page->findChild<QPushButton*>(button)->click(); }
    static QLineEdit* edit(QWidget* page, const char* name) { return page->findChild<QLineEdit*>(name); }
    // "조회" pressed: true when the page arrived.
    static bool reload(TQVSINDF1* page)
    {
        // A failed load and a timeout both come out as false here.
        return loadAfter(page, [page] { click(page, "bbt_Select"); }) == true;
    }

    PageServer srv;
    QStringList messages;
    // Keeps a pointer to messages, so that list must be declared before it: members are built in
    // this order and destroyed in reverse.
    drive::MessageSink messageSink_{&messages};
    QtMessageHandler previousHandler = nullptr;
    // One value is wrapped in a FONT tag and the others are plain. With kind "04" they map to the
    // cancer codes 1 2 3 1 2.
    const Cells cells = {{"copayment", "본인부담없음"}, {"stomach", "대상아님"},    {"subscriber", "직장"},
                         {"card", "1234-5678-901"},     {"breast", "본인부담없음"}, {"colorectal", font("10%부담")},
                         {"acquired", "2019-03-02"},    {"management", "A1234567"}, {"liver", "비대상"},
                         {"cervix", "본인부담없음"}};
};

TEST_P(EligibilityPageTest, StoringWritesTheExamineeTheWorkplaceAndTheVisit)
{
    eligibility::Values v = eligibility::mapValues(eligibility::scanPage(eligibilityPage(cells), kName), "04");
    eligibility::storeValues(request(), kResNo, v);
    EXPECT_EQ(rows(), "12345678901 20190302 | A1234567 | 12345678901 1 1 2 3 1 2 N");

    // No date keeps the examinee's; no workplace code or no management number keeps the workplace's.
    v.IPSADT.clear();
    // The card number changes while other values are cleared, so the expected row shows that the
    // stores did write and left out just the empty parts.
    v.INSUNO = "555";
    // This request has a management number but no workplace code; the next has the code but an
    // empty number. Neither may clear the workplace's value.
    eligibility::storeValues(request(""), kResNo, v);
    v.MANANO.clear();
    eligibility::storeValues(request(), kResNo, v);
    EXPECT_EQ(rows(), "555 20190302 | A1234567 | 555 1 1 2 3 1 2 N");
}

TEST_P(EligibilityPageTest, AFailedStoreLeavesAllThreeAsTheyWere)
{
    const eligibility::Values v = eligibility::mapValues(eligibility::scanPage(eligibilityPage(cells), kName), "04");
    // The visit's write, the last of the three, fails.
    exec("QVSOCSD", "DROP TABLE IMRESVMT");
    // By the time the visit fails, the examinee and the workplace have been written, so all three
    // writes must share one transaction for the old values to return.
    EXPECT_THROW(eligibility::storeValues(request(), kResNo, v), db::DbError);
    // The columns are read one at a time because rows() also reads IMRESVMT, which no longer
    // exists.
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO FROM IMPATBAT"), QStringList{"OLD-CARD"});
    EXPECT_EQ(column("QVSOCSD", "SELECT IPSADT FROM IMPATBAT"), QStringList{"20000101"});
    EXPECT_EQ(column("QVSOCSD", "SELECT MANANO FROM IMCUSTMT"), QStringList{"OLD-MAN"});
}

TEST_P(EligibilityPageTest, ShowsTheLinkPageThenTheEligibilityPageAndAppliesIt)
{
    // The server must have its page before the window opens, since opening already sends the first
    // request.
    srv.page = eligibilityPage(cells);
    TQVSINDF1* page = openPage();
    EXPECT_EQ(page->objectName(), "TQVSINDF1");
    EXPECT_EQ(page->windowTitle(), "공단자료조회 - QVSINDF1");
    EXPECT_EQ(TQVSINDF1::instance(), page);
    // Opening asks for exactly one page. ASSERT is needed because the next line reads that entry.
    ASSERT_EQ(srv.targets.size(), 1);
    // The first page comes from the portal address, while the later look-up goes to the site
    // address.
    EXPECT_EQ(srv.targets[0],
              "/portal/jsp/wg/lnk/wgel_0110_r.jsp?url=/wby/wbye/wbye_0100_r.jsp?charset=euc-kr"
              "&CMDYEAR=2025&JUMIN_NO=8001011234567&NM=%C8%AB%B1%E6%B5%BF");
    EXPECT_TRUE(page->findChild<QTextBrowser*>("WebBrowser1")->toPlainText().contains("자궁경부암"));

    // "조회" reads the eligibility page with what the edits hold now.
    edit(page, "ed_patnme")->setText(" 홍길동 ");
    ASSERT_TRUE(reload(page));
    ASSERT_EQ(srv.targets.size(), 2);
    EXPECT_EQ(srv.targets[1],
              "/site/wby/wbye/wbye_0100_r.jsp?charset=euc-kr"
              "&CMDYEAR=2025&JUMIN_NO=8001011234567&NM=%C8%AB%B1%E6%B5%BF");

    StandInOpener opener;
    // Connected after both loads, as a load alone hands nothing over; only accepting the page
    // does.
    QObject::connect(page, &TQVSINDF1::applied, &opener, &StandInOpener::copy);
    click(page, "bbt_accept");
    EXPECT_EQ(messages, QStringList{"자료가 정상적으로 저장되었습니다."});
    EXPECT_EQ(rows(), "12345678901 20190302 | A1234567 | 12345678901 1 1 2 3 1 2 N");
    EXPECT_EQ(opener.copies, 1);
    EXPECT_EQ(opener.ed_insuno->text(), "12345678901");
    EXPECT_EQ(opener.rg_instp1, 0);
    // The stored codes 1 2 3 1 2, each lowered by one for the screen's choices.
    EXPECT_EQ(QList<int>(std::begin(opener.rg_cantp), std::end(opener.rg_cantp)), QList<int>({0, 1, 2, 0, 1}));
    // isHidden tells the panel's own state; isVisible would be false in any case, as the opener
    // itself is never shown.
    EXPECT_TRUE(opener.pn_instyp->isHidden());

    click(page, "bbt_Exit");
    // The window goes away through posted events, so they must run before the instance is looked
    // at.
    QCoreApplication::processEvents();
    EXPECT_EQ(TQVSINDF1::instance(), nullptr);
}

TEST_P(EligibilityPageTest, MissingEntriesAndUnreadablePagesStoreNothing)
{
    srv.page = eligibilityPage(cells);
    QPointer<TQVSINDF1> page = openPage();
    StandInOpener opener;
    QObject::connect(page, &TQVSINDF1::applied, &opener, &StandInOpener::copy);

    // Blanks alone count as no number. The entries are checked before the page is read, and the
    // focus goes to the field to be filled in.
    edit(page, "ed_resnum")->setText("  ");
    click(page, "bbt_accept");
    EXPECT_EQ(messages, QStringList{"주민등록번호가 없습니다."});
    EXPECT_EQ(page->focusWidget(), edit(page, "ed_resnum"));

    messages.clear();
    edit(page, "ed_resnum")->setText(kResNo);
    edit(page, "ed_patnme")->setText("");
    click(page, "bbt_accept");
    EXPECT_EQ(messages, QStringList{"수진자명이 없습니다."});
    EXPECT_EQ(page->focusWidget(), edit(page, "ed_patnme"));

    // The page shown is not this examinee's: nothing is stored and the user is told.
    messages.clear();
    // The entry is filled in, but the loaded page carries the other name, so the scan finds it
    // unreadable.
    edit(page, "ed_patnme")->setText("김철수");
    click(page, "bbt_accept");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("읽을 수 없습니다")) << messages[0].toStdString();

    messages.clear();
    edit(page, "ed_patnme")->setText(kName);
    srv.page = "<HTML><BODY><P>조회된 자료가 없습니다.</P></BODY></HTML>";
    // The load itself succeeds here; only reading the values afterwards fails.
    ASSERT_TRUE(reload(page));
    click(page, "bbt_accept");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("읽을 수 없습니다"));

    // A page that did not load leaves nothing to read.
    messages.clear();
    srv.page = eligibilityPage(cells);
    srv.status = "404 Not Found";
    EXPECT_FALSE(reload(page));
    // The page loaded before must be gone as well, or the next press would store values from an
    // answer the user no longer sees.
    EXPECT_EQ(page->pageText(), "");
    const QString status = page->findChild<QStatusBar*>("StatusBar1")->currentMessage();
    EXPECT_TRUE(status.contains("404")) << status.toStdString();
    click(page, "bbt_accept");
    EXPECT_EQ(messages.size(), 1);

    // Checked once after all five attempts, so none of them may have written anything or told the
    // opener.
    EXPECT_EQ(rows(), kUnchanged());
    EXPECT_EQ(opener.copies, 0);
    page->close();
}

TEST_P(EligibilityPageTest, ApplyingAfterTheOpenerClosedStillStores)
{
    srv.page = eligibilityPage(cells);
    TQVSINDF1* page = openPage();
    auto* opener = new StandInOpener;
    QObject::connect(page, &TQVSINDF1::applied, opener, &StandInOpener::copy);
    // Qt drops the connection together with the receiver, so the page emits its signal to nobody
    // and storing must not depend on a listener.
    delete opener;
    click(page, "bbt_accept");
    EXPECT_EQ(messages, QStringList{"자료가 정상적으로 저장되었습니다."});
    EXPECT_EQ(rows(), "12345678901 20190302 | A1234567 | 12345678901 1 1 2 3 1 2 N");

    // Every press of the reception screen's button makes another page; the last is the instance.
    TQVSINDF1* second = openPage();
    EXPECT_EQ(TQVSINDF1::instance(), second);
    page->close();
    second->close();
}

TEST_P(EligibilityPageTest, TheResidentNumberIsNeverLoggedOrShown)
{
    srv.page = eligibilityPage(cells);
    TQVSINDF1* page = openPage();
    // Every status text is collected, as one that is soon replaced could show the number just as
    // well.
    QStringList statuses;
    QObject::connect(page->findChild<QStatusBar*>("StatusBar1"), &QStatusBar::messageChanged,
                     [&](const QString& text) { statuses << text; });
    // From here the load fails in three ways: an error answer, a refused connection and no address
    // at all. Each may build its message from a different text, and the request's address contains
    // the number.
    srv.status = "500 Internal Server Error";
    EXPECT_FALSE(reload(page));
    // Nobody listening.
    srv.server.close();
    EXPECT_FALSE(reload(page));
    // No address.
    qvs::Config::setValue("EligibilitySiteAddress", "");
    EXPECT_FALSE(reload(page));
    // With no page to read this adds a message box text to the ones checked.
    click(page, "bbt_accept");
    page->close();
    QCoreApplication::processEvents();

    // Makes sure that there were status texts to look at; with an empty list the loop below would
    // pass without testing them.
    EXPECT_GE(statuses.size(), 5);
    // The parameter's name is looked for as well, which catches an address that was shown with its
    // query even if the number in it was altered.
    for (const QString& text : statuses + messages + g_logged)
        EXPECT_FALSE(text.contains(kResNo) || text.contains("JUMIN_NO")) << text.toStdString();
}

TEST_P(EligibilityPageTest, OpensAsAChildOfTheMainWindowAndItsExitClosesTheFrame)
{
    // The main window must exist before Open is called, so that the page is placed in its MDI
    // area. The other tests open the page without one.
    TQVSIEXMF main;
    QPointer<TQVSINDF1> page = TQVSINDF1::Open(request());
    ASSERT_TRUE(page);
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(page->parentWidget()), main.mdiArea()->subWindowList().value(0));
    click(page, "bbt_Exit");
    // Objects released with deleteLater are destroyed only when this kind of event is delivered.
    // Sending it directly does that without returning to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer is null once the page has been destroyed, and the empty list shows that no
    // frame was left behind.
    EXPECT_FALSE(page);
    EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty());
}

// The tests above are parameterized and run only through this instantiation.
QVS_BOTH_ENGINES(EligibilityPageTest);
