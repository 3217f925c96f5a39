// The workplace screen offscreen on both engines, controls by object name: codes
// drawn at the save (an offered code another workstation took meanwhile is never
// overwritten), the year's contract packages of the checked kinds, updates that
// keep the second contact, the judgement flag and the amount, the checks of a
// save, and deletes that take everything the workplace owns or, while visits or
// claims name it, nothing.
#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"
#include "platform/db/Transaction.h"
#include "platform/grid/StringGrid.h"
#include "records/claims/RIMREQUMT.h"
#include "records/master/RIMCCODMT.h"
#include "records/master/RIMCITEMT.h"
#include "records/master/RIMCUSTAT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/SystemCodes.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/TIMA060F1.h"
#include "screens/master/TIMA060F1Rules.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "support/PlanCheck.h"
#include "support/TwoWorkstations.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <functional>
#include <memory>

namespace {

// Both values are read once, when the test program loads. The year marks every seeded offer and is
// passed to the direct saves, and the day is the start date expected of new contracts, so a save
// has to fall on that same day for the comparison to hold.
const QString kIma060Year = QString::number(QDate::currentDate().year());
const QString kIma060Today = QDate::currentDate().toString("yyyyMMdd");

// Fixture for the workplace screen. SetUp seeds the codes and the year's offers, a test adds its
// own rows, open() builds the screen, and controls found by object name are then clicked and
// filled. Results are read back with SQL, while message boxes, questions and look-ups land in
// three string lists instead of waiting for a user.
class TIMA060F1Test : public DbTest {
public:
    // QVSZIPMT is listed although the seeding leaves it empty: the screen behaves differently with
    // and without postal codes, and a test that wants them puts a row in before opening.
    QStringList tables() const override
    {
        return {"IMCUSTMT", "IMPAKCMT", "IMPAKCDT", "IMCCODMT", "IMCITEMT", "IMCUSTAT",
                "IMPAKGKT", "IMPAKGMT", "IMOCODMT", "IMRESVMT", "IMREQUMT", "QVSZIPMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Without a ready database nothing may be seeded, so the rest of the set-up is skipped.
        if (!ready())
            return;
        // The size classes must be stored before a screen opens, because their box is filled at
        // that moment. Two are needed: a new workplace takes "1" without anyone choosing it, and
        // the update test loads "2" to tell a stored value from that default.
        for (const char* code : {"1", "2"})
            put("IMOCODMT", {{"GRPCOD", "SIZ"}, {"DTLCOD", code}, {"DTLNME", QString("규모") + code},
                             {"USETYP", "Y"}});
        // The groups whose codes fillRequired types in.
        for (const auto& [group, code] : {std::pair{"IND", "C10"}, std::pair{"UPJ", "U1"}, std::pair{"JBG", "J1"},
                                          std::pair{"JDO", "D1"}})
            put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", code}, {"USETYP", "Y"}});
        // The year offers P0001 (rounds 1 and 2) for kind 01, P0002 for 02, P0003 for 07;
        // P0009 of kind 01 has ended.
        offer("01", "1", "P0001", "소음 1차", 50000);
        // The same package code is offered again in round 2 with its own name and amount, so one
        // checked kind gives two contract rows: 01/1/P0001 at 50000 and 01/2/P0001 at 20000.
        offer("01", "2", "P0001", "소음 2차", 20000);
        offer("02", "1", "P0002", "일반", 30000);
        offer("07", "1", "P0003", "생애", 40000);
        offer("01", "1", "P0009", "지난 묶음", 10000, "20251231");
    }
    void TearDown() override
    {
        // The screen has to go before the database is torn down. It is also the first member
        // declared and would otherwise be destroyed last, after the lists and look-up answers that
        // its callback reaches through this.
        screen.reset();
        DbTest::TearDown();
    }
    // An offer takes two rows: IMPAKGKT ties kind and round to a package code, and IMPAKGMT holds
    // the name, amounts and end date of that round and code without any kind. The default end date
    // 99999999 stands for a package with no end.
    static void offer(const QString& kind, const QString& round, const QString& code, const QString& name,
                      int amount, const QString& end = "99999999")
    {
        put("IMPAKGKT", {{"EXAMYY", kIma060Year}, {"EXMKND", kind}, {"EXMSEQ", round}, {"PKGCOD", code}});
        // IMPAKGMT has no kind, so offering the same round and code under a second kind adds only
        // the IMPAKGKT row, and the name and amount of the first call stand. The year is not
        // compared, which suffices because every offer uses the current one.
        if (count("QVSOCSD", "IMPAKGMT") > 0
            && !rows(QString("SELECT PKGCOD FROM IMPAKGMT WHERE EXMSEQ = '%1' AND PKGCOD = '%2'").arg(round, code))
                    .isEmpty())
            return;
        // Half of the amount goes to each share by integer division, for example 50000 into 25000
        // and 25000. An odd amount would leave the shares one short of the total.
        put("IMPAKGMT", {{"EXAMYY", kIma060Year}, {"EXMSEQ", round}, {"PKGCOD", code}, {"PKGNME", name},
                         {"PKGAMT", QString::number(amount)}, {"CSTAMT", QString::number(amount / 2)},
                         {"INSAMT", QString::number(amount / 2)}, {"PKGTYP", "A"}, {"ENDDAT", end}});
    }
    // Stores a minimal workplace, then sets each extra column with an UPDATE of its own, so an
    // entry in more may also replace one of the basic values. Values are bound as text, but the
    // column name is pasted into the SQL and must be a real column.
    static void workplace(const QString& code, const QString& name, ColumnValues more = {})
    {
        put("IMCUSTMT", {{"CUSTCD", code}, {"CUSTYP", "1"}, {"CUSTNM", name}, {"USETYP", "Y"}, {"CADAMT", "0"}});
        for (const auto& [column, value] : more)
            exec("QVSOCSD", QString("UPDATE IMCUSTMT SET %1 = :V WHERE CUSTCD = :C").arg(column),
                 {{"V", db::Value::fromText(value)}, {"C", db::Value::fromText(code)}});
    }
    TIMA060F1* open()
    {
        return screen.open(QSize(), [this](TIMA060F1* s) {
            s->setLookup([this](int kind, const QString& filter, const QString& text, QString& code, QString& name) {
                lookups << QString("%1|%2|%3").arg(kind).arg(filter, text);
                code = lookupCode;
                name = lookupName;
                return !code.isEmpty();
            });
        });
    }
    template <class T = QWidget>
    T* get(const char* name) const { return screen.get<T>(name); }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
    void click(const char* name) const { screen.click(name); }
    QString status() const { return get<QLabel>("StatusBar1")->text(); }
    StringGrid* grid() const { return get<StringGrid>("AdvStringGrid1"); }
    // The workplace code of a list row, "" for a row without one.
    QString codeAt(int row) const
    {
        // Grid row 0 is the heading, so grid row r shows entry r - 1 of the list. Rows outside 1
        // to size give an empty code rather than reading past the end.
        const auto& rows = screen->listed();
        return row >= 1 && row <= int(rows.size()) ? rows[size_t(row - 1)].code : QString();
    }
    // Sets all five boxes, not only the named ones: kinds({"07"}) also clears 01, 02, 09 and 10,
    // and kinds({}) clears everything. A box is matched by the ending of its object name.
    void kinds(std::initializer_list<const char*> checked) const
    {
        for (const char* box : {"cbx_kndt01", "cbx_kndt02", "cbx_kndt07", "cbx_kndt09", "cbx_kndt10"})
            get<QCheckBox>(box)->setChecked(std::find_if(checked.begin(), checked.end(), [box](const char* c) {
                                                return QString(box).endsWith(c);
                                            }) != checked.end());
    }
    // What a save requires, typed in.
    void fillRequired(const QString& name) const
    {
        // Expects a form that bbt_new1 has already given a code, and leaves the size class at what
        // the form chose. Setting text from code does not emit textEdited, the signal that empties
        // the name beside a code, so codes and names can be filled in either order.
        edit("ed_custnm")->setText(name);
        edit("ed_indcod")->setText("C10");
        get<QLabel>("pn_indnme")->setText("식료품 제조업");
        edit("ed_upjocd")->setText("U1");
        edit("ed_upjonm")->setText("제조");
        edit("ed_jbgscd")->setText("J1");
        get<QLabel>("pn_jbgsnm")->setText("서울청");
        edit("ed_jidocd")->setText("D1");
        get<QLabel>("pn_jidonm")->setText("김지도");
        edit("ed_openno")->setText("OP1");
        edit("ed_manano")->setText("MN1");
        get<TNumEdit>("nd_mancnt")->setValue(12);
    }
    // Results come back as one text per row, which is why the queries join several columns with ||
    // and compare a whole row as a single string.
    static QStringList rows(const QString& sql) { return column("QVSOCSD", sql); }
    // Gives the first row, or an empty string when the query finds none.
    static QString one(const QString& sql) { return rows(sql).value(0); }
    // The contract packages of a workplace: "kind/round/code/name/amount/start".
    static QStringList contracts(const QString& code)
    {
        // The amount is cast to an integer before it becomes text, so that it reads 50000 on
        // either engine with no decimals. The full ordering makes the list comparable entry by
        // entry.
        return rows("SELECT EXMKND || '/' || EXMSEQ || '/' || PKGCOD || '/' || PKGNME || '/' || "
                    "CAST(CAST(PKGAMT AS INTEGER) AS VARCHAR(20)) || '/' || STADAT FROM IMPAKCMT WHERE CUSTCD = '"
                    + code + "' ORDER BY EXMKND, EXMSEQ, PKGCOD");
    }
    // How many rows of each table the workplace has, in one text.
    static QString owned(const QString& code)
    {
        // The text lists the tables in the order of this loop, and tests compare it with literals
        // such as "IMCUSTMT=1 IMPAKCMT=1 ...", so a table added or moved here changes those
        // literals too.
        QStringList parts;
        for (const char* t : {"IMCUSTMT", "IMPAKCMT", "IMPAKCDT", "IMCCODMT", "IMCITEMT", "IMCUSTAT"})
            parts << QString("%1=%2").arg(t, one(QString("SELECT COUNT(*) FROM %1 WHERE CUSTCD = '%2'").arg(t, code)));
        return parts.join(' ');
    }
    // Adds only the dependent rows; the IMCUSTMT row itself comes from workplace(). With that row
    // the counts are 1, 1, 1, 2, 2, 2: two code groups in IMCCODMT, and two years each in IMCITEMT
    // and IMCUSTAT, so that a delete limited to one year would leave rows behind.
    static void ownEverything(const QString& code)
    {
        put("IMPAKCMT", {{"CUSTCD", code}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "P0001"},
                         {"STADAT", "20240101"}, {"ENDDAT", "99999999"}, {"PKGAMT", "1"}, {"CSTAMT", "1"},
                         {"INSAMT", "0"}});
        put("IMPAKCDT", {{"CUSTCD", code}, {"GRPCOD", "P0001"}, {"EXMKND", "01"}, {"EXMSEQ", "1"},
                         {"PKGCOD", "P0001"}});
        put("IMCCODMT", {{"CUSTCD", code}, {"GRPCOD", "PKG"}, {"DTLCOD", "P0001"}, {"DTLNME", "묶음"},
                         {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}});
        put("IMCCODMT", {{"CUSTCD", code}, {"GRPCOD", "PK1"}, {"DTLCOD", "1"}, {"DTLNME", "1"},
                         {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}});
        for (const char* year : {"2024", "2025"}) {
            put("IMCITEMT", {{"EXAMYY", year}, {"CUSTCD", code}, {"EXMKND", "01"}, {"EXMCOD", "I1"}});
            put("IMCUSTAT", {{"EXAMYY", year}, {"CUSTCD", code}, {"EXMKND", "01"}, {"CADAMT", "3000"}});
        }
    }
    // Makes the row current and then calls the click handler directly, so no mouse position is
    // involved. A missing code is recorded as a failure, but the calling test goes on with
    // whatever workplace is loaded.
    void selectRowOf(const QString& code) const
    {
        for (int r = 1; r < grid()->rowCount(); ++r)
            if (codeAt(r) == code) {
                grid()->setCurrentCell(r, 0);
                screen->AdvStringGrid1Click();
                return;
            }
        ADD_FAILURE() << "no row of " << code.toStdString();
    }

    drive::Screen<TIMA060F1> screen;
    QStringList messages, questions, lookups;
    // The sinks keep pointers to the lists, and so are declared after them: members are destroyed
    // in reverse order, and the sinks go first.
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_{&questions, &answer};
    QString lookupCode, lookupName;
    // The reply given to every question. The sink holds its address, so a test can switch from
    // refusing to agreeing between two clicks.
    bool answer = true;
};

TEST_P(TIMA060F1Test, NewWorkplacesDrawTheirCodeAtTheSaveWithTheYearsContractPackages)
{
    open();
    click("bbt_new1");
    EXPECT_EQ(edit("ed_custcd")->text(), "H0001");  // no "H" code yet
    EXPECT_EQ(count("QVSOCSD", "IMCUSTMT"), 0);      // the offer writes nothing
    // The blanks around the name are deliberate: the stored row and the status text below show it
    // trimmed.
    fillRequired(" 한국상사 ");
    // The three service boxes become one three-letter text in EXMTYP. The first and third checked
    // with the second left alone are stored as "YNY".
    get<QCheckBox>("cbx_exmtyp")->setChecked(true);
    get<QCheckBox>("cbx_exmtp3")->setChecked(true);
    kinds({"01", "02"});
    click("bbt_insert");
    EXPECT_EQ(status(), "H0001 한국상사 자료가 저장 되었습니다.");
    EXPECT_EQ(rows("SELECT CUSTCD || '|' || CUSTNM || '|' || JUGTYP || '|' || CAST(CAST(CADAMT AS INTEGER) AS "
                   "VARCHAR(9)) || '|' || CSTCD2 || '|' || EXMTYP || '|' || MANCNT || '|' || WOMCNT || '|' || "
                   "DISRAT || '|' || SIZTYP FROM IMCUSTMT"),
              QStringList({"H0001|한국상사|N|0|H0001|YNY|12|0|0|1"}));
    // Kind 01 brings both rounds of P0001 and kind 02 brings P0002. P0009 is also of kind 01 but
    // has ended, and P0003 belongs to the unchecked kind 07, so neither appears.
    EXPECT_EQ(contracts("H0001"), QStringList({"01/1/P0001/소음 1차/50000/" + kIma060Today,
                                               "01/2/P0001/소음 2차/20000/" + kIma060Today,
                                               "02/1/P0002/일반/30000/" + kIma060Today}));
    EXPECT_EQ(edit("ed_custcd")->text(), "H0001");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // Another workstation stores a workplace under the code this one offers.
    click("bbt_new1");
    EXPECT_EQ(edit("ed_custcd")->text(), "H0002");
    // This save goes past the open screen, which still shows H0002 as its offer. The empty list of
    // kinds gives the other workplace no packages, so any found under H0002 later would have come
    // from the screen's save.
    IMCUSTMTRow other{.CUSTCD = "H0002", .CUSTNM = "다른 사업장", .MANCNT = "1", .WOMCNT = "0", .USETYP = "Y"};
    EXPECT_EQ(ima060::SaveWorkplace(other, true, kIma060Year, {}).code, "H0002");
    fillRequired("분진공업");
    kinds({"07"});
    // Panel18Click changes nothing while a billing workplace's name is shown, so the name is
    // emptied first.
    get<QLabel>("pn_cstnm2")->clear();
    screen->Panel18Click();  // billed to itself under the offered code
    EXPECT_EQ(edit("ed_cstcd2")->text(), "H0002");
    click("bbt_insert");
    // H0002 keeps its owner's name, and the new workplace moves to H0003. Its billing code has to
    // move as well: left at the offered H0002, it would send the bills of this workplace to the
    // other one.
    EXPECT_EQ(rows("SELECT CUSTCD || '|' || CUSTNM || '|' || CSTCD2 FROM IMCUSTMT ORDER BY CUSTCD"),
              QStringList({"H0001|한국상사|H0001", "H0002|다른 사업장|H0002", "H0003|분진공업|H0003"}));
    EXPECT_EQ(contracts("H0003"), QStringList({"07/1/P0003/생애/40000/" + kIma060Today}));
    EXPECT_TRUE(contracts("H0002").isEmpty());
    EXPECT_EQ(edit("ed_custcd")->text(), "H0003");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "H0002 코드는 이미 쓰였습니다. H0003 코드로 저장했습니다.");

    // Saved again with every kind: what it holds is kept, the rest added once.
    kinds({"01", "02", "07", "09", "10"});
    click("bbt_insert");
    click("bbt_insert");
    EXPECT_EQ(status(), "H0003 분진공업 자료가 수정 되었습니다.");
    // Four is every open offer of the year: P0001 in rounds 1 and 2, P0002 and P0003. Kinds 09 and
    // 10 offer nothing, and the second click adds no duplicates because all four are already held.
    EXPECT_EQ(contracts("H0003").size(), 4);
    EXPECT_EQ(count("QVSOCSD", "IMCUSTMT"), 3);
}

// Only the name and the first contact are changed on the screen. The loaded row has a distinct
// value in each column to be kept, so a save that blanked one or reset it to the default of a new
// workplace would show in the final comparison.
TEST_P(TIMA060F1Test, AnUpdateKeepsTheSecondContactTheJudgementFlagAndTheAmount)
{
    workplace("H0007", "대한전기",
              {{"CONTA2", "이부장"}, {"CTTEN2", "02-111"}, {"CTHPN2", "010-222"}, {"CTFAX2", "02-333"},
               {"JIKWI2", "부장"}, {"MAJOR2", "안전"}, {"EMAIL2", "B@X.KR"}, {"JUGTYP", "Y"},
               {"INDCOD", "C10"}, {"INDNME", "식료품"}, {"UPJOCD", "U1"}, {"UPJONM", "제조"}, {"JBGSCD", "J1"},
               {"JBGSNM", "서울청"}, {"JIDOCD", "D1"}, {"JIDONM", "김지도"}, {"OPENNO", "OP"}, {"MANANO", "MN"},
               {"SIZTYP", "2"}, {"MANCNT", "3"}, {"WOMCNT", "4"}, {"CONTA1", "김과장"}, {"EXMTYP", "NYN"}});
    // The amount is written as a number in the SQL, since workplace() starts it at 0 and binds its
    // extra values as text.
    exec("QVSOCSD", "UPDATE IMCUSTMT SET CADAMT = 5000");
    open();
    // The search loads its first row into the form at once, so with a single workplace stored no
    // row has to be clicked.
    click("bbt_Select");
    EXPECT_EQ(edit("ed_custcd")->text(), "H0007");
    EXPECT_EQ(get<mst::CodeCombo>("cbx_siztyp")->code(), "2");
    EXPECT_TRUE(get<QCheckBox>("cbx_exmtp2")->isChecked());
    EXPECT_EQ(edit("ed_cstcd2")->text(), "H0007");  // no billing workplace: its own
    EXPECT_TRUE(get<QPushButton>("bbt_delete")->isEnabled());
    edit("ed_custnm")->setText("대한전기공업");
    edit("ed_conta1")->setText("박대리");
    // With no kind checked the save draws no packages, which the count of contract rows at the end
    // confirms.
    kinds({});
    click("bbt_insert");
    EXPECT_EQ(status(), "H0007 대한전기공업 자료가 수정 되었습니다.");
    EXPECT_EQ(rows("SELECT CUSTNM || '|' || CONTA1 || '|' || CONTA2 || '|' || CTTEN2 || '|' || CTHPN2 || '|' || "
                   "CTFAX2 || '|' || JIKWI2 || '|' || MAJOR2 || '|' || EMAIL2 || '|' || JUGTYP || '|' || "
                   "CAST(CAST(CADAMT AS INTEGER) AS VARCHAR(9)) || '|' || MANCNT || '|' || WOMCNT FROM IMCUSTMT"),
              QStringList({"대한전기공업|박대리|이부장|02-111|010-222|02-333|부장|안전|B@X.KR|Y|5000|3|4"}));
    EXPECT_EQ(count("QVSOCSD", "IMPAKCMT"), 0);
}

TEST_P(TIMA060F1Test, SaveRefusesBadInputNamingItAndWritesNothing)
{
    // Each case spoils one thing in an otherwise complete form, so exactly one message may appear.
    // The focus is the control to correct: a name shown in a label cannot be typed, so its absence
    // leads to the code box beside it.
    struct Case {
        const char* what;
        std::function<void(TIMA060F1Test&)> spoil;
        const char* message;
        const char* focus;
    };
    auto clearEdit = [](const char* name) { return [name](TIMA060F1Test& t) { t.edit(name)->clear(); }; };
    auto clearPanel = [](const char* name) { return [name](TIMA060F1Test& t) { t.get<QLabel>(name)->clear(); }; };
    // Puts raw text into the box, which also gets text into the number fields that setValue could
    // not produce, such as "12명" or "1.5".
    auto typeIn = [](const char* name, const char* text) {
        return [name, text](TIMA060F1Test& t) { t.edit(name)->setText(QString::fromUtf8(text)); };
    };
    const Case cases[] = {
        {"no code", clearEdit("ed_custcd"), "사업장 코드가 없습니다.", "ed_custcd"},
        {"no name", clearEdit("ed_custnm"), "사업장명이 없습니다.", "ed_custnm"},
        {"no industry code", clearEdit("ed_indcod"), "산업분류 코드가 없습니다.", "ed_indcod"},
        {"no industry name", clearPanel("pn_indnme"), "산업분류명이 없습니다.", "ed_indcod"},
        {"no line code", clearEdit("ed_upjocd"), "종목 코드가 없습니다.", "ed_upjocd"},
        {"no line name", clearEdit("ed_upjonm"), "종목명이 없습니다.", "ed_upjonm"},
        {"no office code", clearEdit("ed_jbgscd"), "지방관서 코드가 없습니다.", "ed_jbgscd"},
        {"no office name", clearPanel("pn_jbgsnm"), "지방관서명이 없습니다.", "ed_jbgscd"},
        {"no inspector code", clearEdit("ed_jidocd"), "지도원 코드가 없습니다.", "ed_jidocd"},
        {"no inspector name", clearPanel("pn_jidonm"), "지도원명이 없습니다.", "ed_jidocd"},
        {"no opening number", clearEdit("ed_openno"), "개시번호가 없습니다.", "ed_openno"},
        {"no management number", clearEdit("ed_manano"), "관리번호가 없습니다.", "ed_manano"},
        {"no size class", [](TIMA060F1Test& t) { t.get<mst::CodeCombo>("cbx_siztyp")->setCurrentIndex(-1); },
         "규모구분이 없습니다.", "cbx_siztyp"},
        {"no workers", [](TIMA060F1Test& t) { t.get<TNumEdit>("nd_mancnt")->setValue(0); },
         "남근로수 또는 여근로수가 없습니다.", "nd_mancnt"},
        {"men not a number", typeIn("nd_mancnt", "12명"), "남근로수는 숫자로 입력하십시오.", "nd_mancnt"},
        {"women a fraction", typeIn("nd_womcnt", "1.5"), "여근로수는 숫자로 입력하십시오.", "nd_womcnt"},
        {"rate not a number", typeIn("ed_disrat", "10%"), "할인율은 숫자로 입력하십시오.", "ed_disrat"},
        {"no such founding date", typeIn("me_stadat", "20241301"), "설립일자가 올바른 날짜가 아닙니다.", "me_stadat"},
        {"half a closing date", typeIn("me_enddat", "2024"), "폐업일자가 올바른 날짜가 아닙니다.", "me_enddat"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sink only adds to the list, and bbt_new1 starts a new form, so no case sees the
        // message or the spoiled field of the one before.
        messages.clear();
        click("bbt_new1");
        fillRequired("한국상사");
        c.spoil(*this);
        click("bbt_insert");
        EXPECT_EQ(messages, QStringList({QString::fromUtf8(c.message)}));
        // Stops the test here if nothing has the focus, since the next line reads the name of the
        // focused control.
        ASSERT_NE(screen->focusWidget(), nullptr);
        EXPECT_EQ(screen->focusWidget()->objectName(), c.focus);
        EXPECT_EQ(count("QVSOCSD", "IMCUSTMT"), 0);
        EXPECT_EQ(count("QVSOCSD", "IMPAKCMT"), 0);
    }
    // A count with a thousands separator and women alone are enough.
    click("bbt_new1");
    fillRequired("한국상사");
    // One of the two worker counts may be zero as long as the other is not. The 1200 must be
    // stored as plain digits, without the separator the box shows.
    get<TNumEdit>("nd_mancnt")->setValue(0);
    get<TNumEdit>("nd_womcnt")->setValue(1200);
    messages.clear();
    click("bbt_insert");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(one("SELECT MANCNT || '/' || WOMCNT FROM IMCUSTMT"), "0/1200");
}

TEST_P(TIMA060F1Test, OnAFreshDatabaseEachRefusalNamesTheGroupToFillUntilTheFirstWorkplaceIsTaken)
{
    // Replaces the seeded codes with what FillSystemCodes supplies, which leaves the five groups
    // used here without codes. That is what adds the second line to each refusal, telling the user
    // where to register the group; with codes present the same refusal is the first line alone.
    exec("QVSOCSD", "DELETE FROM IMOCODMT");
    FillSystemCodes(db::Databases::session("QVSOCSD"), {"IMOCODMT"});
    auto registerCode = [](const char* group, const char* code, const char* name) {
        // As the base-code screen's code dialog stores it.
        RIMOCODMT().Insert({.GRPCOD = group, .DTLCOD = code, .DTLNME = QString::fromUtf8(name), .DTLSEQ = "001",
                            .USETYP = "Y"});
    };
    open();
    click("bbt_new1");
    edit("ed_custnm")->setText("한빛정밀");
    edit("ed_openno")->setText("1");
    edit("ed_manano")->setText("1");
    get<TNumEdit>("nd_mancnt")->setValue(12);
    struct Step {
        const char* group;
        const char* refusal;
        const char* button;
        const char* code;
        const char* name;
    };
    // The order follows the checks of a save. Filling one group lets the next click get as far as
    // the following one, so these entries have to stay in the same order as the checks: IND, UPJ,
    // JBG, JDO, and the size class last.
    const Step steps[] = {
        {"IND", "산업분류 코드가 없습니다.\n코드 메뉴의 기초코드에서 표준산업분류(IND) 코드를 등록하세요.", "bbt_indcod",
         "C10", "제조업"},
        {"UPJ", "종목 코드가 없습니다.\n코드 메뉴의 기초코드에서 업종(UPJ) 코드를 등록하세요.", "bbt_upjocd", "A01",
         "기계부품"},
        {"JBG", "지방관서 코드가 없습니다.\n코드 메뉴의 기초코드에서 지방관서(JBG) 코드를 등록하세요.", "bbt_jbgscd",
         "B01", "서울청"},
        {"JDO", "지도원 코드가 없습니다.\n코드 메뉴의 기초코드에서 지도원(JDO) 코드를 등록하세요.", "bbt_jidocd",
         "D01", "김지도"},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.group);
        messages.clear();
        click("bbt_insert");
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(st.refusal)});
        registerCode(st.group, st.code, st.name);
        // The answer has to be in place before the button is clicked. The look-up then fills both
        // code and name, which the save requires together.
        lookupCode = st.code;
        lookupName = QString::fromUtf8(st.name);
        click(st.button);
    }
    // The size classes fill their box when the screen opens.
    messages.clear();
    click("bbt_insert");
    EXPECT_EQ(messages, QStringList{"규모구분이 없습니다.\n코드 메뉴의 기초코드에서 규모구분(SIZ) 코드를 등록하세요."});
    EXPECT_EQ(count("QVSOCSD", "IMCUSTMT"), 0);
    registerCode("SIZ", "1", "50인 미만");
    // The size box is filled only on opening, so the class just registered needs a new screen. The
    // typed form is lost with the old one and is filled in again.
    screen.reset();
    open();
    click("bbt_new1");
    fillRequired("한빛정밀");
    messages.clear();
    click("bbt_insert");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(rows("SELECT CUSTCD || '|' || CUSTNM || '|' || SIZTYP FROM IMCUSTMT"), QStringList{"H0001|한빛정밀|1"});
}

TEST_P(TIMA060F1Test, AFailedSaveLeavesNeitherTheWorkplaceNorItsPackages)
{
    // Without its contract table the save fails when it stores the packages. The workplace row
    // must then be gone too, which shows that both are written as one unit.
    exec("QVSOCSD", "DROP TABLE IMPAKCMT");
    open();
    click("bbt_new1");
    fillRequired("한국상사");
    kinds({"01"});
    click("bbt_insert");
    ASSERT_EQ(messages.size(), 1);
    // Only the beginning is compared, because the text after it may differ between the engines.
    EXPECT_TRUE(messages[0].startsWith("사업장 자료를 저장하지 못했습니다. 바뀐 자료는 없습니다."));
    EXPECT_EQ(count("QVSOCSD", "IMCUSTMT"), 0);
    EXPECT_EQ(edit("ed_custcd")->text(), "H0001");  // still offered, to save again
}

TEST_P(TIMA060F1Test, DeleteRemovesTheWorkplaceWithEverythingItOwnsOfEveryYear)
{
    workplace("H0001", "한국상사");
    workplace("H0002", "대한전기");
    ownEverything("H0001");
    ownEverything("H0002");
    // The second workplace owns the same set of rows, so a delete that forgot to limit one table
    // to the chosen code would change the counts of H0002.
    const QString whole = "IMCUSTMT=1 IMPAKCMT=1 IMPAKCDT=1 IMCCODMT=2 IMCITEMT=2 IMCUSTAT=2";
    open();
    click("bbt_Select");
    // The list is ordered by name, which puts H0002 (대한전기) ahead of H0001 (한국상사). The search
    // therefore loads H0002 first, and the row to delete has to be picked.
    selectRowOf("H0001");
    answer = false;
    click("bbt_delete");
    EXPECT_EQ(questions, QStringList({"자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(owned("H0001"), whole);

    answer = true;
    click("bbt_delete");
    EXPECT_EQ(owned("H0001"), "IMCUSTMT=0 IMPAKCMT=0 IMPAKCDT=0 IMCCODMT=0 IMCITEMT=0 IMCUSTAT=0");
    EXPECT_EQ(owned("H0002"), whole);
    EXPECT_EQ(status(), "H0001 한국상사 자료가 삭제 되었습니다.");
    EXPECT_EQ(codeAt(1), "H0002");
    // Two rows are the heading and the remaining workplace, so the list was brought up to date
    // after the delete.
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_P(TIMA060F1Test, DeleteIsRefusedWhileVisitsOrClaimsNameTheWorkplace)
{
    struct Case {
        const char* what;
        std::function<void()> refer;
        const char* message;
    };
    // Each case stores one row naming H0001. The claim carries a deletion date, and a cancelled
    // claim must still block the delete.
    const Case cases[] = {
        {"a visit",
         [] {
             put("IMRESVMT", {{"PATNUM", "P0001"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                              {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"CUSTCD", "H0001"}});
         },
         "H0001 사업장은 수진 자료가 있어 삭제할 수 없습니다."},
        {"a cancelled claim",
         [] {
             put("IMREQUMT", {{"REQGRP", "2"}, {"REQNUM", "202401050001"}, {"REQDAT", "20240105"},
                              {"CUSTCD", "H0001"}, {"CSTAMT", "0"}, {"REQAMT", "0"}, {"TRQAMT", "0"},
                              {"DELDAT", "20240106"}});
         },
         "H0001 사업장은 청구 자료가 있어 삭제할 수 없습니다."},
    };
    workplace("H0001", "한국상사");
    ownEverything("H0001");
    const QString whole = owned("H0001");
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are emptied first, so the refusal can only come from the row this case adds.
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        exec("QVSOCSD", "DELETE FROM IMREQUMT");
        c.refer();
        messages.clear();
        click("bbt_Select");
        click("bbt_delete");
        EXPECT_EQ(messages, QStringList({QString::fromUtf8(c.message)}));
        EXPECT_EQ(owned("H0001"), whole);
    }
    // Another workplace's visits are no reason.
    exec("QVSOCSD", "DELETE FROM IMREQUMT");
    exec("QVSOCSD", "UPDATE IMRESVMT SET CUSTCD = 'H0002'");
    EXPECT_NO_THROW(ima060::DeleteWorkplace("H0001"));
    EXPECT_EQ(owned("H0001"), "IMCUSTMT=0 IMPAKCMT=0 IMPAKCDT=0 IMCCODMT=0 IMCITEMT=0 IMCUSTAT=0");
}

TEST_P(TIMA060F1Test, AFailedDeleteLeavesTheWorkplaceWhole)
{
    workplace("H0001", "한국상사");
    ownEverything("H0001");
    exec("QVSOCSD", "DROP TABLE IMCUSTAT");  // the last step fails
    open();
    click("bbt_Select");
    click("bbt_delete");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("사업장 자료를 삭제하지 못했습니다. 바뀐 자료는 없습니다."));
    // owned() cannot be used here because it also counts IMCUSTAT, which was dropped. The five
    // tables left must all still have their rows, including those that the delete had already
    // emptied before the last step failed.
    for (const char* t : {"IMCUSTMT", "IMPAKCMT", "IMPAKCDT", "IMCCODMT", "IMCITEMT"})
        EXPECT_GT(count("QVSOCSD", t), 0) << t;
}

TEST_P(TIMA060F1Test, TwoWorkstationsSavingTheSameOfferedCodeStoreTwoWorkplaces)
{
    constexpr int rounds = 6;
    // Both workers ask for a code and save at about the same time, so they can be given the same
    // offer. The save must then store the later one under another code instead of failing or
    // overwriting.
    const QStringList errors = inLockstep(2, rounds, [](int w, int) {
        IMCUSTMTRow row{.CUSTCD = ima060::ProposedCode(),
                        .CUSTNM = "WS" + QString::number(w),
                        .MANCNT = "1",
                        .WOMCNT = "0",
                        .USETYP = "Y"};
        ima060::SaveWorkplace(row, true, kIma060Year, {"02"});
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList codes = rows("SELECT CUSTCD FROM IMCUSTMT ORDER BY CUSTCD");
    ASSERT_EQ(codes.size(), 2 * rounds);
    EXPECT_EQ(codes.first(), "H0001");
    // Twelve rows running from H0001 to H0012 mean that no code was skipped or lost; the number is
    // padded to four digits, so 12 becomes H0012.
    EXPECT_EQ(codes.last(), QString("H%1").arg(2 * rounds, 4, 10, QChar('0')));
    EXPECT_EQ(one("SELECT COUNT(*) FROM IMCUSTMT WHERE CUSTNM = 'WS0'"), QString::number(rounds));
    // Every workplace is billed to the code it was stored under, not to the offer it started from,
    // and the next check finds the packages under those same codes.
    EXPECT_EQ(one("SELECT COUNT(*) FROM IMCUSTMT WHERE CSTCD2 = CUSTCD"), QString::number(2 * rounds));
    EXPECT_EQ(one("SELECT COUNT(DISTINCT CUSTCD) FROM IMPAKCMT WHERE PKGCOD = 'P0002'"), QString::number(2 * rounds));
}

TEST_P(TIMA060F1Test, SearchListsByTextChiefAndServiceTypeAndLoadsTheBillingWorkplace)
{
    workplace("H0012", "가나상사", {{"SAUPNO", "1234567890"}, {"CEONME", "홍길동"}, {"DISRAT", "5"},
                                    {"EXMTYP", "YNN"}, {"CSTCD2", "H0020"}});
    workplace("H0020", "본사", {{"SAUPNO", "9990000000"}, {"CEONME", "김본사"}, {"EXMTYP", "NYN"}});
    workplace("H0030", "다라12공업", {{"CEONME", "홍길순"}, {"EXMTYP", "YYY"}, {"CSTCD2", "H0099"}});
    open();
    // The service number picks a letter of EXMTYP: 2 wants a Y in second place, which "NYN" and
    // "YYY" have, 3 wants it in third place, and 0 does not filter. The text 12 finds H0012 by its
    // code and H0030 by its name.
    struct Case {
        const char* text;
        const char* ceo;
        int service;
        QStringList codes;
    };
    const Case cases[] = {
        {"", "", 0, {"H0012", "H0030", "H0020"}},  // by name: 가나, 다라, 본사
        {"12", "", 0, {"H0012", "H0030"}},         // code, business number or name
        {"", "홍길", 0, {"H0012", "H0030"}},
        {"", "", 2, {"H0030", "H0020"}},  // 측정
        {"", "", 3, {"H0030"}},           // 대행
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string("/") + c.ceo + "/" + std::to_string(c.service));
        edit("ed_cst")->setText(QString::fromUtf8(c.text));
        edit("ed_ceo")->setText(QString::fromUtf8(c.ceo));
        // The two text boxes must be filled before this click, because the click itself starts the
        // search. Clicking a radio button that is already checked still emits clicked, so
        // consecutive cases with the same service search again.
        get<QRadioButton>(QString("rg_exmtyp_%1").arg(c.service).toLatin1())->click();  // searches at once
        QStringList listed;
        for (int r = 1; r < grid()->rowCount(); ++r)
            listed << codeAt(r);
        EXPECT_EQ(listed, c.codes);
        EXPECT_EQ(grid()->cells(TIMA060F1::LstName, 0), QString("사업장명(%1)").arg(c.codes.size()));
    }
    edit("ed_cst")->setText("없는회사");
    click("bbt_Select");
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");
    EXPECT_FALSE(get<QPushButton>("bbt_delete")->isEnabled());

    edit("ed_cst")->clear();
    get<QRadioButton>("rg_exmtyp_0")->click();
    EXPECT_EQ(status(), "3 건의 자료가 조회되었습니다.");
    EXPECT_EQ(grid()->cells(TIMA060F1::LstSaupno, 1), "123-45-67890");
    EXPECT_EQ(grid()->cells(TIMA060F1::LstDiscount, 1), "5%");
    EXPECT_EQ(edit("ed_cstcd2")->text(), "H0020");  // the first row, billed to the head office
    EXPECT_EQ(get<QLabel>("pn_cstnm2")->text(), "본사");
    screen->Panel18Click();  // a billing workplace is shown: nothing changes
    EXPECT_EQ(edit("ed_cstcd2")->text(), "H0020");
    selectRowOf("H0030");  // billed to a workplace that is gone
    EXPECT_EQ(edit("ed_cstcd2")->text(), "");
    EXPECT_EQ(get<QLabel>("pn_cstnm2")->text(), "");

    // The right button finds a row by the code the search hands back.
    lookupCode = "H0020";
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // The event goes to the viewport, since a scrolling widget receives its mouse events there and
    // not on its frame.
    QCoreApplication::sendEvent(grid()->viewport(), &press);
    EXPECT_EQ(edit("ed_custcd")->text(), "H0020");
    EXPECT_EQ(lookups.last(), "0|1|");
}

TEST_P(TIMA060F1Test, LookUpsFillCodeAndNameAndAClosedSearchChangesNothing)
{
    // Stored before the screen opens, because the address boxes are read-only from the start when
    // postal codes exist.
    put("QVSZIPMT", {{"ZIPCOD", "135080"}, {"SIDO", "서울"}, {"GUGUN", "강남구"}, {"DONG", "역삼동"}});
    open();
    EXPECT_TRUE(edit("pn_addrs1")->isReadOnly());  // postal codes loaded: the look-up writes the address
    EXPECT_TRUE(edit("pn_addrs2")->isReadOnly());
    click("bbt_new1");
    lookupCode = "U7";
    lookupName = "금속가공";
    edit("ed_upjocd")->setText("U");
    click("bbt_upjocd");
    EXPECT_EQ(lookups.last(), "18|UPJ|U");
    EXPECT_EQ(edit("ed_upjocd")->text(), "U7");
    EXPECT_EQ(edit("ed_upjonm")->text(), "금속가공");
    EXPECT_EQ(edit("ed_produt")->text(), "금속가공");  // the product follows the line
    EXPECT_EQ(screen->focusWidget(), edit("ed_indcod"));

    lookupCode = "135-080";
    lookupName = "서울 강남구 역삼동";
    // Pressing Enter in the postal code box starts the same kind of search as a button would. The
    // code comes back with a hyphen, and Digits reduces 135-080 to 135080.
    emit edit("me_zipcod")->returnPressed();
    EXPECT_EQ(lookups.last(), "3||");
    EXPECT_EQ(mst::Digits(edit("me_zipcod")), "135080");
    EXPECT_EQ(edit("pn_addrs1")->text(), "서울 강남구 역삼동");
    EXPECT_EQ(screen->focusWidget(), edit("ed_addrs1"));
    edit("ed_addrs1")->setText("12번지");
    screen->Panel14Click();  // the delivery address copies the workplace's
    EXPECT_EQ(mst::Digits(edit("me_zipcd2")), "135080");
    EXPECT_EQ(edit("pn_addrs2")->text(), "서울 강남구 역삼동");
    // A postal code typed over empties the address the look-up gave.
    edit("me_zipcod")->setText("612020");
    // setText alone does not emit textEdited, so the signal is sent by hand to stand for a user's
    // typing. It clears only the first address; the delivery address copied earlier keeps its
    // detail.
    emit edit("me_zipcod")->textEdited("612020");
    EXPECT_EQ(edit("pn_addrs1")->text(), "");
    EXPECT_EQ(edit("ed_addrs2")->text(), "12번지");

    lookupCode.clear();
    click("bbt_indcod");
    EXPECT_EQ(lookups.last(), "12|IND|");
    EXPECT_EQ(edit("ed_indcod")->text(), "");
    // Typing a code empties the name shown beside it.
    get<QLabel>("pn_indnme")->setText("식료품");
    edit("ed_indcod")->setText("C");
    emit edit("ed_indcod")->textEdited("C");
    EXPECT_EQ(get<QLabel>("pn_indnme")->text(), "");
}

TEST_P(TIMA060F1Test, WithoutPostalCodesBothAddressesAreTypedAndSaved)
{
    open();  // a new database: no postal code was ever loaded
    click("bbt_new1");
    fillRequired("한국상사");
    kinds({"02"});
    // Both addresses go through the same steps, each with its own postal code box, search button,
    // address line and detail line.
    struct Case {
        const char *zip, *button, *address, *detail, *zipText, *addressText;
    } cases[] = {{"me_zipcod", "bbt_zip1", "pn_addrs1", "ed_addrs1", "135080", "서울 강남구 역삼동"},
                 {"me_zipcd2", "bbt_zip2", "pn_addrs2", "ed_addrs2", "612020", "부산 해운대구 우동"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        QLineEdit* address = edit(c.address);
        EXPECT_FALSE(address->isReadOnly());
        // "▼" has nothing to search: the address takes the focus, and the status line says why.
        click(c.button);
        // The button must not even start a search, so the list of look-ups stays empty for both
        // addresses.
        EXPECT_EQ(lookups, QStringList{});
        EXPECT_EQ(status(), "등록된 우편번호가 없어 주소를 직접 입력합니다.");
        EXPECT_EQ(screen->focusWidget(), address);
        address->setText(c.addressText);
        // The postal code typed after the address leaves it.
        edit(c.zip)->setText(c.zipText);
        // With postal codes loaded this same signal empties the address. Here the address was
        // typed by hand and no look-up could restore it, so it has to stay.
        emit edit(c.zip)->textEdited(c.zipText);
        EXPECT_EQ(address->text(), c.addressText);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(address, &enter);
        EXPECT_EQ(screen->focusWidget(), edit(c.detail));
        edit(c.detail)->setText("12번지");
    }
    click("bbt_insert");
    // Column and control numbers differ: the delivery address in pn_addrs2 and ed_addrs2 is stored
    // in ADDRS3 and ADDRS4, while ADDRS2 holds the detail line of the first address.
    EXPECT_EQ(rows("SELECT ZIPCOD || '|' || ADDRS1 || '|' || ADDRS2 || '|' || ZIPCD2 || '|' || ADDRS3 || '|' || "
                   "ADDRS4 FROM IMCUSTMT"),
              QStringList{"135080|서울 강남구 역삼동|12번지|612020|부산 해운대구 우동|12번지"});
    click("bbt_Select");
    selectRowOf("H0001");
    EXPECT_EQ(edit("pn_addrs1")->text(), "서울 강남구 역삼동");
    EXPECT_EQ(edit("pn_addrs2")->text(), "부산 해운대구 우동");
}

TEST_P(TIMA060F1Test, TheChecksAndDeletesOfAWorkplaceFindTheirRowsThroughAnIndex)
{
    {
        // The 1200 rows go in under one transaction, committed before the plans are looked at.
        db::TransactionScope fill;
        // Each of the 300 codes, H0000 to H0299, has one row in each filled table. H0001 is then a
        // small part of each, which makes an index worth using; on a nearly empty table a planner
        // may prefer to read everything.
        for (int i = 0; i < 300; ++i) {
            const QString n = QString::number(i).rightJustified(4, '0');
            put("IMRESVMT", {{"PATNUM", "P" + n}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"CUSTCD", "H" + n}});
            put("IMREQUMT", {{"REQGRP", "2"}, {"REQNUM", "20240105" + n}, {"CUSTCD", "H" + n}, {"CSTAMT", "0"},
                             {"REQAMT", "0"}, {"TRQAMT", "0"}});
            put("IMCITEMT", {{"EXAMYY", "2024"}, {"CUSTCD", "H" + n}, {"EXMKND", "01"}, {"EXMCOD", "I1"}});
            put("IMCUSTAT", {{"EXAMYY", "2024"}, {"CUSTCD", "H" + n}, {"EXMKND", "01"}, {"CADAMT", "0"}});
        }
        fill.commit();
    }
    // PostgreSQL chooses its plans from table statistics, which have to be refreshed after such a
    // bulk fill.
    if (engine() == db::Engine::PostgreSQL)
        analyze("QVSOCSD");
    // Collects the labels of the statements that read a whole table, so an empty list is the pass
    // and a failure names the query at fault.
    const QStringList scans = fullScans(
        "QVSOCSD", {{"a visit of the workplace", [] { RIMRESVMT().SelectAnyOfWorkplace("H0001"); }},
                    {"a claim of the workplace", [] { RIMREQUMT().SelectAnyOfWorkplace("H0001"); }},
                    {"extra items of every year", [] { RIMCITEMT().DeleteWorkplace("H0001"); }},
                    {"yearly amounts of every year", [] { RIMCUSTAT().DeleteWorkplace("H0001"); }},
                    {"package groups", [] { RIMCCODMT().DeleteWorkplace("H0001"); }}});
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

// Parameterised tests run only when they are instantiated; this line does it for each engine.
QVS_BOTH_ENGINES(TIMA060F1Test);

}  // namespace
