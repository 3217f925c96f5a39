// The specimen exchange with a scripted hospital system: orders sent once and
// marked, results mapped into the item rows with the panel's verdict, failed
// commands leaving their item untouched, the item delete and the hand correction.
#include "app/link/FakeHospitalLink.h"
#include "platform/core/Settings.h"
#include "platform/db/Schema.h"
#include "screens/exchange/SpecimenExchange.h"
#include "app/common/SqlScript.h"
#include "support/DbFixture.h"
#include "support/FullDisk.h"
#include "support/ScreenDriver.h"
#include "platform/core/Config.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "screens/exchange/TCHL020F1.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTabWidget>

using namespace specx;

namespace {

// Runs the specimen exchange functions and the screen TCHL020F1 against test tables and a hospital
// link that answers from a script. A test stores item rows, fills the scripted replies, runs an
// upload, download, delete or save, and reads the rows back. The replies form a chain: an order
// number leads to a queue record, and the whole record text leads to the result. The script is
// read at call time, so a test may fill it after the fixture is set up. The rules at the end need
// no exchange tables and run as plain tests.
const QString kSpecDay = QStringLiteral("20240105");

// The columns in which the test items differ; item() fills the rest with fixed values. The order
// number also serves as the key of the scripted replies.
struct SpecItem {
    const char* ordnum;
    const char* code;
    const char* slip;
    const char* type;  // RSLTYP
    const char* specimen;
};

}  // namespace

// Runs once per database engine. The hospital's own table lives in a second database, so an
// order's path from the item rows to the hospital can be checked at both ends.
class SpecimenExchange : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMEXAMMT", "QVSITEMT", "IMOITEMT", "IMPATBAT", "IMEXRAYT", "IMRESVMT", "IMCUSTMT", "IMCITEMT", "IMOCODMT"};
    }
    void SetUp() override
    {
        // The base has to prepare the databases first. If it is not ready, nothing below runs and
        // the fake link is not installed.
        DbTest::SetUp();
        if (!ready())
            return;
        resetTestSettings();
        // The hospital's database starts as a copy of an existing definition, so it inherits the
        // connection and needs just its own place to store tables.
        db::ConnectionSpec site = db::Databases::definition("QVSOCSC");
        // SQLite separates the databases by file, the other engine by schema. The comma in the
        // else branch keeps two actions in one statement: the schema is named and also added to
        // the fixture's list.
        if (engine() == db::Engine::SQLite)
            site.file = dir_->filePath("vemar.sqlite");
        else
            site.schema = schemas_[0] + "_his", schemas_ << site.schema;
        db::Databases::define("vemar", site);
        // The session is looked up by name, so the definition above must come first. OSBQUE01 is
        // created here and not in tables() because it belongs to the hospital's side.
        db::Schema::create(db::Databases::session("vemar"), {"OSBQUE01"});
        // The site code equals the name of the database defined above, which is where the upload
        // test later finds its patient row.
        G_SiteCode = "vemar";
        G_DbName = "QVSOCSD";
        // The function captures the fixture by pointer and looks at its members on every call, so
        // the script can change between two runs within a test.
        fake = his::FakeHospitalLink::install([this](const QString& code, const QStringList& p) {
            his::Backend::Reply r;
            // A failure is scripted as command, slash, order number. The number is compared with
            // the fifth and the second parameter; value() gives an empty string for a parameter
            // that is not there, so short lists do no harm.
            if (failing.contains(code + u'/' + p.value(4)) || failing.contains(code + u'/' + p.value(1))) {
                r.error = 1;
                r.errorName = "<UNDEFINED>";
                return r;
            }
            // First step of the chain: the fifth parameter is the order number. A number that the
            // test did not script gives an empty record without an error, which an upload takes as
            // not yet queued.
            if (code == his::kOrderRecord)
                r.value = queue.value(p.value(4));
            else if (code == QLatin1String("S VALUE=$P(P0,\"|\",P1)"))
                r.value = results.value(p.value(0));
            else if (code == QLatin1String("S VALUE=$$SETF^vBSBBACK(P0,P1,P2,P3,P4)"))
                r.value = "taken " + p.value(4);
            return r;
        });
        // The address and telephone parts are stored apart, so the upload test can see how they
        // are joined: "서울" and "1번지" become "서울 1번지", and the second number goes before the first
        // as "02$010".
        put("IMPATBAT", {{"PATNUM", "P1"}, {"RESNO", "8001011234567"}, {"PATNME", "김검체"}, {"ADDRS1", "서울"},
                         {"ADDRS2", "1번지"}, {"TELNO1", "010"}, {"TELNO2", "02"}});
    }
    void TearDown() override
    {
        // The installed function points into this fixture, so it is removed before the fixture
        // goes away.
        his::InstallBackend(nullptr);
        G_SiteCode.clear();
        DbTest::TearDown();
    }
    // Writes one examination item with its two code table rows. Use a code once per test: cell()
    // finds the item by its code alone.
    static void item(const SpecItem& i, const char* exmtyp = "A", const char* patnum = "P1")
    {
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", kSpecDay}, {"EXMSBK", "1"}, {"EXMTYP", exmtyp},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", kSpecDay}, {"ORDNUM", i.ordnum},
                         {"EXMCOD", i.code}, {"SLIPCD", i.slip}, {"RSLTYP", i.type}, {"SPCNO1", i.specimen}, {"USETYP", "Y"},
                         {"EXAMYY", "2024"}});
        put("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", i.code}, {"EXMNMK", QStringLiteral("검사 ") + i.code},
                         {"SLIPCD", i.slip}, {"RSLTYP", i.type}, {"USETYP", "Y"}});
        // The hospital's view of the same code: L1 becomes HL1. The slip S3 differs on purpose
        // from the item's L10, so a posted order shows which table its slip was read from.
        put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", i.code}, {"SOUCOD", QStringLiteral("H") + i.code},
                         {"SOUNME", "병원검사"}, {"SLIPCD", "S3"}, {"ROOMCD", "R3"}, {"SPCCOD", "C3"}});
    }
    // The key has to match the rows that item() wrote. A test that stores items with type "B" must
    // therefore ask for visits of type "B" too.
    static std::vector<SpecimenVisit> visits(const char* exmtyp = "A")
    {
        return {{.day = {"P1", kSpecDay, "1", exmtyp, "01", "1", kSpecDay},
                 .PATNME = "김검체",
                 .RESNO = "8001011234567",
                 .EXAMYY = "2024",
                 .row = 1}};
    }
    // COALESCE turns a NULL column into an empty string, so "" means the row is there without a
    // value, while "(none)" means there is no such row.
    static QString cell(const char* code, const char* col)
    {
        const db::ResultSet r = select("QVSOCSD", QStringLiteral("SELECT COALESCE(%1, '') FROM IMEXAMMT WHERE EXMCOD = '%2'")
                                                      .arg(QLatin1String(col), QLatin1String(code)));
        return r.rows > 0 ? r.at(0, 0) : QStringLiteral("(none)");
    }
    // A queue record with state, specimen number and date in their fields.
    static QString record(const QString& state, const QString& specimen = "S9")
    {
        // Indexes count from 0, so f[11] is the twelfth field. The 26 fields plus the closing bar
        // leave a 27th place: a number appended by a test lands there, which makes records
        // distinct without changing the fields that are read.
        QStringList f(26);
        f[11] = state;
        f[13] = specimen;
        f[15] = "20240106";
        f[16] = "0910";
        return f.join(u'|') + u'|';
    }

    his::FakeHospitalLink* fake = nullptr;
    QHash<QString, QString> queue;    // ORDNUM -> the order read's VALUE
    QHash<QString, QString> results;  // VALUE -> field 21
    QStringList failing;              // "command/ORDNUM" answered with an M error
};

// Covers four outcomes in one upload: sent, skipped, failed and already queued. Marked means that
// PROTYP becomes "A".
TEST_P(SpecimenExchange, OrdersGoOnceALaboratoryItemOnlyWithItsSpecimenAndAFailedOneStaysUnmarked)
{
    // An inpatient visit ("B"): field 5 "I".
    item({"1", "L1", "L10", "N", "SP1"}, "B");
    item({"2", "L2", "L10", "N", ""}, "B");   // laboratory without specimen number: not sent
    item({"3", "R1", "R10", "N", ""}, "B");   // radiology: sent without one, but its read fails
    item({"4", "L3", "L10", "N", "SP4"}, "B");
    queue["4"] = "1|2|3|4|5|6|7|8|Q|";        // already queued: not sent again, still marked
    failing << QStringLiteral("S VALUE=$G(^OSBQUEUE(P0,P1,P2,P3,P4))/3");
    // The day and the clock are passed in, so the posted record can be compared as a whole.
    const RunOutcome out = UploadOrders(visits("B"), "AL", 1, "20240107", [] { return QStringLiteral("09:05"); });

    // L1 was sent and L3 was found in the queue, which makes two. L2 is skipped without being
    // counted or reported, and R1 appears under the failures.
    EXPECT_EQ(out.items, 2);
    ASSERT_EQ(out.failed.size(), 1);
    EXPECT_TRUE(out.failed[0].startsWith("P1 김검체 HR1: An M <UNDEFINED> error")) << out.failed[0].toStdString();
    const auto posted = fake->callsOf(his::kPostRecord);
    ASSERT_EQ(posted.size(), 1u);
    // The "I" follows from visit type "B"; type "A" gives "O" in the file tests below. HL1, S3, R3
    // and C3 come from the hospital code row, SP1 from the item.
    EXPECT_EQ(posted[0].params[0], "P1|20240105||01|I|20240105|1|1|HL1|S3|R3|A|SP1|C3|20240107|09:05|||||||");
    EXPECT_EQ(cell("L1", "PROTYP"), "A");
    EXPECT_EQ(cell("L2", "PROTYP"), "");
    EXPECT_EQ(cell("R1", "PROTYP"), "");  // its command failed
    EXPECT_EQ(cell("L3", "PROTYP"), "A");
    // The patient is written once, although two items of the visit were handled.
    EXPECT_EQ(column("vemar", "SELECT p1_IDNO || '/' || p1_JUSO || '/' || p1_TELNO FROM OSBQUE01"),
              QStringList{"P1/서울 1번지/02$010"});
}

// A visit-wide download over six items with different rules. L454580 is the panel, and the codes
// that extend it by 01 and 02 are its sub-items.
TEST_P(SpecimenExchange, ResultsAreMappedAndThePanelTakesItsSubItemsVerdict)
{
    item({"1", "L1", "L10", "N", "SP1"});
    item({"2", "L454580", "L10", "N", ""});
    item({"3", "L45458001", "L10", "N", ""});
    item({"4", "L45458002", "L10", "N", ""});
    item({"5", "CY1001SP", "P10", "T", ""});
    item({"6", "B4120A", "L10", "N", ""});
    // State "E" makes the download tell the hospital that the result was taken; state "B" does
    // not. The appended digits keep the records apart, because the results are looked up by the
    // full record text.
    const QString done = record("E"), pending = record("B");
    queue = {{"1", done}, {"2", pending + "2"}, {"3", done + "3"}, {"4", done + "4"}, {"5", done + "5"},
             {"6", done + "6"}};
    // The panel's own reply is "x", so a verdict in its row can only come from its sub-items.
    results = {{done, "pos"}, {pending + "2", "x"}, {done + "3", "0085"}, {done + "4", "0080"},
               {done + "5", "Result: Negative for malignancy"}, {done + "6", "Positive"}};
    const RunOutcome out = DownloadResults(visits(), "AL", 1);
    // Items in state "B" count as well: a stored result is enough.
    EXPECT_EQ(out.items, 6);
    EXPECT_TRUE(out.failed.isEmpty());
    EXPECT_EQ(cell("L1", "RESLT1"), "+");
    EXPECT_EQ(cell("L1", "PROTYP"), "E");
    // The number in the queue record replaces SP1, which the item had before.
    EXPECT_EQ(cell("L1", "SPCNO1"), "S9");
    EXPECT_EQ(cell("L1", "SPCDAT"), "20240106 0910");
    // The hospital's answer to the taken message goes into REMARK. The fake builds it from the
    // order number, hence "taken 1".
    EXPECT_EQ(cell("L1", "REMARK"), "taken 1");
    // One positive sub-item decides: 0085 is above the limit, and the 0080 of the other does not
    // cancel it.
    EXPECT_EQ(cell("L454580", "RESLT1"), "양성");  // 85 above 80
    EXPECT_EQ(cell("L454580", "PROTYP"), "B");
    EXPECT_EQ(cell("L454580", "REMARK"), "");    // state "B": the hospital is not told
    EXPECT_EQ(cell("B4120A", "RESLT1"), "양성");
    // For this code the first result column stays empty; the verdict found in the text goes to the
    // second and the full text to the third.
    EXPECT_EQ(cell("CY1001SP", "RESLT1"), "");
    EXPECT_EQ(cell("CY1001SP", "RESLT2"), "음성");
    EXPECT_EQ(cell("CY1001SP", "RESLT3"), "Result: Negative for malignancy");
    // A second download adds no second finding.
    DownloadResults(visits(), "AL", 1);
    EXPECT_EQ(count("QVSOCSD", "IMEXRAYT"), 1);
}

// An error on reading one order must not end the run. The failing item comes first, so the second
// one shows that the loop goes on.
TEST_P(SpecimenExchange, AFailedReadWritesNothingForItsItemAndTheOthersGoOn)
{
    item({"1", "L1", "L10", "N", "SP1"});
    item({"2", "L2", "L10", "N", "SP2"});
    queue = {{"1", record("E") + "1"}, {"2", record("E") + "2"}};
    results = {{record("E") + "1", "12"}, {record("E") + "2", "13"}};
    failing << QStringLiteral("S VALUE=$G(^OSBQUEUE(P0,P1,P2,P3,P4))/1");
    const RunOutcome out = DownloadResults(visits(), "AL", 1);
    EXPECT_EQ(out.items, 1);
    ASSERT_EQ(out.failed.size(), 1);
    EXPECT_EQ(cell("L1", "RESLT1"), "");
    EXPECT_EQ(cell("L1", "PROTYP"), "");
    EXPECT_EQ(cell("L2", "RESLT1"), "13");
}

// Six replies over three patients, with the refused ones in the middle, show that a refusal ends
// neither the visit nor the run.
TEST_P(SpecimenExchange, ABadReplyIsRefusedAndNamedAndTheRepliesAroundItAreStored)
{
    put("IMPATBAT", {{"PATNUM", "P2"}, {"RESNO", "8102021234567"}, {"PATNME", "이검체"}});
    put("IMPATBAT", {{"PATNUM", "P3"}, {"RESNO", "8203031234567"}, {"PATNME", "박검체"}});
    item({"1", "L1", "L10", "N", "SP1"}, "A", "P1");
    item({"2", "L2", "L10", "N", "SP2"}, "A", "P2");  // wider than its column
    item({"3", "L3", "L10", "N", "SP3"}, "A", "P2");  // code page 949 read byte by byte
    item({"4", "L4", "L10", "N", "SP4"}, "A", "P2");  // a megabyte of noise
    item({"5", "L5", "L10", "N", "SP5"}, "A", "P2");  // a unit's sign: stored
    item({"6", "L6", "L10", "N", "SP6"}, "A", "P3");
    // A fixed seed gives the same megabyte on each run. The unsigned arithmetic wraps at 32 bits
    // by definition, and the top byte of each state is used.
    QByteArray noise(1 << 20, '\0');
    quint32 seed = 7;
    for (char& b : noise)
        b = char((seed = seed * 1103515245u + 12345u) >> 24);
    // 101 characters are one more than the column takes: 50 Korean characters at two bytes each
    // make 100. fromLatin1 turns each byte into a character of its own, as happens when code page
    // 949 text is read byte by byte.
    const QString reply[] = {"12", QString(101, u'X'), QString::fromLatin1(cp949::encode("양성 소견 있음")),
                             QString::fromLatin1(noise), "37.5°C", "13"};
    for (int n = 1; n <= 6; ++n) {
        queue[QString::number(n)] = record("B") + QString::number(n);
        results[record("B") + QString::number(n)] = reply[n - 1];
    }
    std::vector<SpecimenVisit> three;
    // Wrapping the literal in QString makes the comparison one of text; two char pointers would
    // compare addresses. The row is taken from the size before the insertion, so the visits get
    // rows 1, 2 and 3.
    for (const char* p : {"P1", "P2", "P3"})
        three.push_back({.day = {p, kSpecDay, "1", "A", "01", "1", kSpecDay},
                         .PATNME = p == QString("P1")   ? "김검체"
                                   : p == QString("P2") ? "이검체"
                                                        : "박검체",
                         .RESNO = "",
                         .EXAMYY = "2024",
                         .row = int(three.size()) + 1});
    const RunOutcome out = DownloadResults(three, "AL", 3);
    // L1, L5 and L6 are stored. L5 belongs to the same patient as the three refused items and
    // follows them.
    EXPECT_EQ(out.items, 3);
    const QString codePage = "검사실의 응답이 한글 코드(949)로 읽히지 않아 저장하지 않았습니다.";
    // Refusals come in item order, and each names patient, item code and item name, so a user can
    // find the row.
    EXPECT_EQ(out.failed, QStringList({"P2 이검체 L2 검사 L2: 검사결과는 한글 50자까지 입력할 수 있습니다.",
                                       "P2 이검체 L3 검사 L3: " + codePage, "P2 이검체 L4 검사 L4: " + codePage}));
    EXPECT_EQ(cell("L1", "RESLT1"), "12");
    EXPECT_EQ(cell("L5", "RESLT1"), "37.5°C");
    EXPECT_EQ(cell("L6", "RESLT1"), "13");
    EXPECT_EQ(cell("L6", "PROTYP"), "B");
    for (const char* code : {"L2", "L3", "L4"}) {
        EXPECT_EQ(cell(code, "RESLT1"), "") << code;
        EXPECT_EQ(cell(code, "PROTYP"), "") << code;
        // The queue record carried S9, yet the item keeps its own number: a refused reply holds
        // back the specimen fields too, not just the result. code[1] is the digit, so L2 expects
        // SP2.
        EXPECT_EQ(cell(code, "SPCNO1"), QString("SP") + code[1]) << code;
    }
    // The item download refuses alike.
    const RunOutcome one = DownloadItem(three, "L3", 3);
    // The other two visits have no L3, and they add neither an item nor a failure.
    EXPECT_EQ(one.items, 0);
    EXPECT_EQ(one.failed, QStringList{"P2 이검체 L3 검사 L3: " + codePage});
}

// A record that is empty or has no field separators counts as a failure, not as an item without a
// result.
TEST_P(SpecimenExchange, AnEmptyReplyOrOneWithoutFieldsIsAFailedReplyAndWritesNothing)
{
    item({"1", "L1", "L10", "N", "SP1"});
    item({"2", "L2", "L10", "N", "SP2"});
    item({"3", "L3", "L10", "N", "SP3"});
    queue = {{"1", ""}, {"2", "no fields"}, {"3", record("E") + "3"}};
    // Results are scripted even for the two bad records. If the record were not checked before the
    // result is used, "12" would turn up in the rows.
    results = {{"", "12"}, {"no fields", "12"}, {record("E") + "3", "13"}};
    // The first run takes the whole visit: two failures and L3 stored. The second asks for L1
    // alone: one failure and nothing stored.
    for (int run = 0; run < 2; ++run) {
        const RunOutcome out = run == 0 ? DownloadResults(visits(), "AL", 1) : DownloadItem(visits(), "L1", 1);
        ASSERT_EQ(out.failed.size(), run == 0 ? 2 : 1) << run;
        EXPECT_EQ(out.items, run == 0 ? 1 : 0) << run;
        EXPECT_TRUE(out.failed[0].endsWith(": 검사실의 응답에 자료가 없어 처리하지 않았습니다.")) << out.failed[0].toStdString();
        for (const char* code : {"L1", "L2"}) {
            EXPECT_EQ(cell(code, "RESLT1"), "") << code;
            EXPECT_EQ(cell(code, "PROTYP"), "") << code;
        }
    }
    EXPECT_EQ(cell("L3", "RESLT1"), "13");
}

// Both items get the reply "pos". The item download turns it into "+" for C4802 but keeps the text
// for L1, where a visit download would map it.
TEST_P(SpecimenExchange, TheItemDownloadMapsOnlyItsOwnCodesAndTheDeleteClearsWithoutTheLink)
{
    item({"1", "C4802", "L10", "N", "SP1"});
    item({"2", "L1", "L10", "N", "SP2"});
    queue = {{"1", record("B") + "1"}, {"2", record("B") + "2"}};
    results = {{record("B") + "1", "pos"}, {record("B") + "2", "pos"}};
    DownloadItem(visits(), "C4802", 1);
    DownloadItem(visits(), "L1", 1);
    EXPECT_EQ(cell("C4802", "RESLT1"), "+");
    EXPECT_EQ(cell("L1", "RESLT1"), "pos");

    // With the link gone, the delete can succeed only if it works on the item rows alone.
    his::InstallBackend(nullptr);
    const RunOutcome out = DeleteItemSpecimens(visits(), "L1", 1);
    EXPECT_EQ(out.items, 1);
    EXPECT_EQ(cell("L1", "SPCNO1"), "");
    EXPECT_EQ(cell("L1", "PROTYP"), "");
    // S9 was written by the download above. It has to survive, since the delete was asked for L1.
    EXPECT_EQ(cell("C4802", "SPCNO1"), "S9");
}

// Of three corrections one is saved: order number 9 has no row, and the last has an empty item
// name. The value stays 7.5, so the last one did not overwrite it.
TEST_P(SpecimenExchange, HandCorrectionsStoreTheRowsThatExist)
{
    item({"1", "L1", "L10", "N", "SP1"});
    const int saved = SaveResults(visits()[0].day, {{"1", "검사 L1", "7.5"}, {"9", "없는 검사", "1"}, {"1", "", "x"}});
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(cell("L1", "RESLT1"), "7.5");
}

TEST_P(SpecimenExchange, TheScreenListsReceivedVisitsAndSendsTheMarkedOnesOrders)
{
    item({"1", "L1", "L10", "N", "SP1"});
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", kSpecDay}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", kSpecDay}, {"STATUS", "B"}, {"CUSTCD", "C1"}, {"PKGNME", "일반"},
                     {"EXAMYY", "2024"}});
    put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛"}});
    QStringList messages;
    // Declared after the list it fills and before the screen, so the screen is destroyed first and
    // the list last.
    drive::MessageSink sink(&messages);
    drive::Screen<TCHL020F1> screen;
    screen.open([](QWidget*) -> QWidget* { return new TCHL020F1; });
    screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
    screen.click("bbt_Select");
    auto* visits = screen.get<StringGrid>("AdvStringGrid1");
    // Row 0 is the heading, so two rows mean one visit. This is an ASSERT because the checks below
    // read row 1.
    ASSERT_EQ(visits->rowCount(), 2);
    EXPECT_EQ(visits->cells(TCHL020F1::VcPatnum, 1), "P1");
    EXPECT_EQ(visits->cells(TCHL020F1::VcCount, 1), "1");
    EXPECT_EQ(visits->cells(TCHL020F1::VcPkgnme, 0), "묶음명(1)");
    // The order grid is already filled after the query, without a click on the visit.
    EXPECT_EQ(screen.get<StringGrid>("AdvStringGrid2")->cells(TCHL020F1::OcSpecimen, 1), "SP1");

    screen.click("bbt_insert");  // nothing marked: nothing sent
    EXPECT_TRUE(fake->callsOf(his::kPostRecord).empty());
    visits->setCells(TCHL020F1::VcMark, 1, "◀");
    screen.click("bbt_insert");
    EXPECT_EQ(fake->callsOf(his::kPostRecord).size(), 1u);
    EXPECT_EQ(cell("L1", "PROTYP"), "A");

    // On this tab the query needs an item code. The list compared below holds one message, so none
    // of the earlier clicks showed a box.
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(2);
    screen.click("bbt_Select");
    EXPECT_EQ(messages, QStringList{"검사코드가 없습니다."});

    // The hand-over files, whole files byte for byte.
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(0);
    screen.click("bbt_dntxt");
    screen.click("bbt_conver");
    const QString folder = QDir(qvs::dataFolder()).filePath("LOADUP");
    // Gives a missing file a text of its own, so that it cannot pass for an empty one.
    auto bytes = [&](const char* name) {
        QFile f(QDir(folder).filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? cp949::decode(f.readAll()) : QStringLiteral("(missing)");
    };
    // The two queue files close with an END line; the SQL scripts do not.
    EXPECT_EQ(bytes("OSBQUE01.txt"), "P1|김검체|8001011234567||\r\nEND\r\n");
    const QString order = bytes("OSBQUE02.txt");
    // The record holds the day and time of the run after this part, so the start and the end are
    // compared and the middle is left out.
    EXPECT_TRUE(order.startsWith("P1|20240105||01|O|20240105|1|1|HL1|S3|R3|A|SP1|C3|")) << order.toStdString();
    EXPECT_TRUE(order.endsWith("|||||||\r\nEND\r\n")) << order.toStdString();
    EXPECT_EQ(bytes("IMOITEMT.txt"), "INSERT INTO IMOITEMT VALUES('H01','L1','HL1','병원검사','S3','R3','C3','','',"
                                     "'20080514 093235','','20080514 093235','','')\r\n");
    EXPECT_TRUE(bytes("IMEXAMMT.txt").startsWith("INSERT INTO IMEXAMMT VALUES('P1','20240105','1','A','01','1',"));
    // No rows were stored for this table. The file is written all the same, with no content.
    EXPECT_EQ(bytes("IMCITEMT.txt"), "");
}

// The same refusal as seen by a user: one box that gives both counts and then names the refused
// item.
TEST_P(SpecimenExchange, TheDownloadsBoxCountsWhatWasStoredAndNamesEachRefusedReply)
{
    item({"1", "L1", "L10", "N", "SP1"});
    item({"2", "L2", "L10", "N", "SP2"});
    item({"3", "L3", "L10", "N", "SP3"});
    queue = {{"1", record("E") + "1"}, {"2", record("E") + "2"}, {"3", record("E") + "3"}};
    // 101 digits are one character too many for the result column.
    results = {{record("E") + "1", "12"}, {record("E") + "2", QString(101, u'9')}, {record("E") + "3", "13"}};
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", kSpecDay}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", kSpecDay}, {"STATUS", "B"}, {"CUSTCD", "C1"}, {"PKGNME", "일반"},
                     {"EXAMYY", "2024"}});
    put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛"}});
    QStringList messages;
    drive::MessageSink sink(&messages);
    drive::Screen<TCHL020F1> screen;
    screen.open([](QWidget*) -> QWidget* { return new TCHL020F1; });
    screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
    // The download tab has grids of its own: the visits are in the third and the results in the
    // fourth.
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    screen.click("bbt_Select");
    auto* visits = screen.get<StringGrid>("AdvStringGrid3");
    ASSERT_EQ(visits->rowCount(), 2);
    visits->setCells(TCHL020F1::VcMark, 1, "◀");
    screen.click("bbt_insert");
    EXPECT_EQ(messages, QStringList{"처리된 자료 2건, 처리되지 않은 자료 1건:\r\n"
                                    "P1 김검체 L2 검사 L2: 검사결과는 한글 50자까지 입력할 수 있습니다."});
    EXPECT_EQ(cell("L1", "RESLT1"), "12");
    EXPECT_EQ(cell("L2", "RESLT1"), "");
    EXPECT_EQ(cell("L3", "RESLT1"), "13");
    // The result grid shows what was stored.
    auto* results = screen.get<StringGrid>("AdvStringGrid4");
    // The heading and three items; the refused one keeps its row, with an empty result.
    ASSERT_EQ(results->rowCount(), 4);
    EXPECT_EQ(results->cells(TCHL020F1::RcResult1, 1), "12");
    EXPECT_EQ(results->cells(TCHL020F1::RcResult1, 2), "");
    EXPECT_EQ(results->cells(TCHL020F1::RcResult1, 3), "13");
}

TEST_P(SpecimenExchange, TheOrderAndItemFilesByteForByte)
{
    item({"1", "L1", "L10", "N", "SP1"});
    item({"2", "L2", "L10", "N", ""});  // written too: the files take every listed item
    // Unlike UploadOrders, which skips a laboratory item without a specimen number, OrderLines
    // lists it with that field empty. It also supplies the closing END line, as WriteHandOverFile
    // adds nothing but line ends.
    WriteHandOverFile("OSBQUE02.txt", OrderLines(visits(), "", "20240107", [] { return QStringLiteral("09:05"); }));
    WriteHandOverFile("IMEXAMMT.txt", ItemRowScript(visits()));
    const QString folder = QDir(qvs::dataFolder()).filePath("LOADUP");
    auto bytes = [&](const char* name) {
        QFile f(QDir(folder).filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    };
    EXPECT_EQ(bytes("OSBQUE02.txt"),
              cp949::encode("P1|20240105||01|O|20240105|1|1|HL1|S3|R3|A|SP1|C3|20240107|09:05|||||||\r\n"
                            "P1|20240105||01|O|20240105|1|2|HL2|S3|R3|A||C3|20240107|09:05|||||||\r\nEND\r\n"));
    // Builds the expected statement: 18 leading values, 21 empty ones and 6 closing ones make 45.
    // Columns without a value are written as '' and not as NULL, and the time stamp is a fixed
    // text.
    auto row = [](const char* ordnum, const char* code, const char* specimen) {
        QStringList v = {"P1", "20240105", "1", "A", "01", "1", "20240105", ordnum, "", "", code, "", "L10", "N",
                         "", "", "", specimen};
        for (int i = 0; i < 21; ++i)
            v << "";
        v << "" << "20080514 093235" << "" << "20080514 093235" << "" << "";
        QStringList quoted;
        for (const QString& x : v)
            quoted << u'\'' + x + u'\'';
        return "INSERT INTO IMEXAMMT VALUES(" + quoted.join(u',') + ")\r\n";
    };
    EXPECT_EQ(bytes("IMEXAMMT.txt"), cp949::encode(row("1", "L1", "SP1") + row("2", "L2", "")));
}

TEST(SpecimenRules, HandOverFilesDoubleQuotesAndRefuseWhatTheCodePageLacks)
{
    // The doubled quote must reach the file as it was passed in, and every line ends with CR LF.
    specx::WriteHandOverFile("T.txt", {"INSERT INTO X VALUES('O''Brien')", "END"});
    QFile f(QDir(QDir(qvs::dataFolder()).filePath("LOADUP")).filePath("T.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("INSERT INTO X VALUES('O''Brien')\r\nEND\r\n"));
    // The four bytes are one emoji, which code page 949 does not have. The writer throws instead
    // of putting a replacement character into the file.
    EXPECT_THROW(specx::WriteHandOverFile("T.txt", {QString::fromUtf8("\xF0\x9F\x98\x80")}), sqlscript::ScriptError);
    f.seek(0);
    // 32 characters and 3 characters, with two bytes of line end each, make 39.
    EXPECT_EQ(f.readAll().size(), 39);  // the old file stays whole
}

TEST(SpecimenRules, AHandOverFileOnAFullDiskSaysSoAndKeepsTheOlderOne)
{
    // The test depends on a helper loaded into the process, so it is skipped where that is absent.
    if (!FullDisk::available())
        GTEST_SKIP() << "the full-disk shim is not loaded";
    specx::WriteHandOverFile("F.txt", {"OLD"});
    const QString folder = QDir(qvs::dataFolder()).filePath("LOADUP");
    {
        // The inner block limits how long the disk counts as full, so the checks after it read
        // under normal conditions.
        FullDisk full(folder, 1000);
        try {
            // 100 lines of 40 characters and a line end come to 4200 bytes, well past the 1000
            // given above.
            specx::WriteHandOverFile("F.txt", QStringList(100, QString(40, u'A')), true);
            ADD_FAILURE() << "a full disk was reported written";
        } catch (const sqlscript::ScriptError& e) {
            EXPECT_TRUE(e.text().contains("F.txt")) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains("디스크에 남은 공간이 없습니다.")) << e.text().toStdString();
        }
    }
    QFile f(QDir(folder).filePath("F.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "OLD\r\n");
    // The wildcards and the hidden flag would also find a temporary file named after F.txt, so a
    // failed write has to clean up after itself.
    EXPECT_EQ(QDir(folder).entryList({"*F.txt*"}, QDir::Files | QDir::Hidden), QStringList({"F.txt"}));
}

TEST(SpecimenRules, QueueRecordsAndMappings)
{
    QStringList f(30);
    f[11] = "E";
    f[13] = "S1";
    // The blanks around the date are cut before date and time are joined with one space.
    f[15] = " 20240106 ";
    f[16] = "0910";
    const QueueRecord q = ParseQueue(f.join(u'|'));
    EXPECT_EQ(q.state, "E");
    EXPECT_EQ(q.specimen, "S1");
    EXPECT_EQ(q.specimenDate, "20240106 0910");
    // A record with too few fields gives an empty state and no access beyond its end.
    EXPECT_EQ(ParseQueue("a|b").state, "");

    // The same reply can map differently by download kind: "pos" for L1 is "+" in a visit download
    // and stays "pos" in an item download. Upper and lower case are treated alike, and a reply
    // that no rule fits, such as 12.5, passes unchanged.
    struct Case {
        Mapping m;
        const char* code;
        const char* in;
        const char* out;
    } cases[] = {{Mapping::Visit, "L1", "pos", "+"},         {Mapping::Visit, "L1", "NEG", "-"},
                 {Mapping::Item, "L1", "pos", "pos"},        {Mapping::Item, "C4812", "neg", "-"},
                 {Mapping::Item, "B4120A", "negative", "음성"}, {Mapping::Visit, "CY1001SP", "a Negative b", "음성"},
                 {Mapping::Item, "CY1001SP", "negative", "negative"}, {Mapping::Visit, "L1", "12.5", "12.5"}};
    for (const Case& c : cases)
        EXPECT_EQ(MappedResult(c.m, c.code, c.in), c.out) << c.code << ' ' << c.in;
    // Replies the code page carries are stored; others, or its bytes read one by one, are not.
    const struct {
        // The degree and plus-minus signs exist in code page 949, while "é" does not. Line ends
        // and tabs pass, other control characters do not. The bytes ff fe 80 are not valid UTF-8
        // and arrive as replacement characters, which are refused.
        QString reply;
        bool refused;
    } replies[] = {{"12.5", false},
                   {"양성 소견 있음", false},
                   {"37.5°C ±0.2", false},
                   {"line one\r\nline two\tend", false},
                   {QString::fromLatin1(cp949::encode("양성 소견 있음")), true},
                   {QString::fromLatin1(cp949::encode("음성")), true},
                   {QString::fromUtf8("\xff\xfe\x80"), true},
                   {"a\x01b", true},
                   {"é", true}};
    for (const auto& r : replies)
        EXPECT_EQ(ReplyRefusal(r.reply).has_value(), r.refused) << r.reply.toStdString();
    // The reply is read as a number and must be above 80: 85 passes, 80 itself does not. Text with
    // a letter in it is not a number and counts as not positive.
    EXPECT_TRUE(SubItemPositive("0085"));
    EXPECT_FALSE(SubItemPositive("0080"));
    EXPECT_FALSE(SubItemPositive("00x9"));
    EXPECT_FALSE(SubItemPositive("009"));
    EXPECT_EQ(SlipGroup(0), "AL");
    EXPECT_EQ(SlipClass(2), "R");
}

// Repeats the tests of the fixture on both engines. The SpecimenRules tests stand outside it.
QVS_BOTH_ENGINES(SpecimenExchange);
