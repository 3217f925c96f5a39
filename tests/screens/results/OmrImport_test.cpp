/*
 * Tests the import of scanned answer sheets from the raw file to the stored rows. A file is
 * decoded and split into records, the check matches each record to a visit and normalises its
 * cells, and the save validates the rows again before writing measurements, questionnaires and
 * consent. The first tests call these steps as plain functions; the screen tests run them through
 * the window or on a real database. Two rules recur throughout: a refused file loads nothing, and
 * a failed save leaves the tables as they were.
 */
#include "app/shell/Messages.h"
#include "support/ScreenDriver.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/OmrImport.h"
#include "support/DbFixture.h"
#include "support/ShortReadFile.h"
#include "platform/text/Cp949.h"

#include <QComboBox>
#include <iostream>
#include <QCoreApplication>
#include <QEvent>
#include <QDate>
#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// Lines come in pairs, a header that is skipped and a record that is read. Field k, counted from
// 1, lands in column k with its outer blanks removed, which leaves column 0 free for the check's
// mark.
TEST(OmrRead, EvenLinesAreRecordsAndTheLastFieldIsKept)
{
    // A header without a record is not an error here; it gives an empty list.
    EXPECT_TRUE(omr::ReadRecords("header only\n").isEmpty());
    QStringList fields(omr::kRecordFields);
    fields[0] = " 123 ";
    fields[1] = "b";
    fields.last() = " last ";
    const QList<omr::Row> rows = omr::ReadRecords("skip\n" + fields.join(u'\t') + "\nskip\n");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][1], "123");
    EXPECT_EQ(rows[0][2], "b");
    EXPECT_EQ(rows[0][omr::kRecordFields], "last");
    // A row is longer than the record, with room for the columns the check fills in itself.
    EXPECT_EQ(rows[0].size(), omr::kColumns);
}

TEST(OmrRead, ARecordCutShortOrHoldingNoTextRefusesTheWholeFile)
{
    const QString full = QStringList(omr::kRecordFields, "1").join(u'\t');
    // Twelve fields in place of 187. The last value alone might pass as a number, so it is the
    // count of fields that gives the cut away.
    QStringList cut = QStringList(12, "1");
    cut.last() = "1.";  // "1.1" cut inside the height
    struct Case {
        QString text;
        const char* message;  // empty: read
    } cases[] = {
        {"skip\n" + full + "\nskip\n" + full + "\n", ""},
        {"skip\n" + full + "\nskip\n" + cut.join(u'\t'), "파일의 4번째 줄의 자료가 12개 항목뿐입니다(187개 항목이어야"},
        {"skip\n" + full + "\nskip\n\n", ""},  // a blank record line is an empty row
        {"주민번호,이름,\n8001011234567,홍길동,\n", "파일의 2번째 줄의 자료가 1개 항목뿐입니다"},
        {"skip\n" + QString(full).replace(5, 1, QChar(0)) + "\n", "파일의 2번째 줄에 글자가 아닌 내용(제어 문자)이 있습니다."},
        {"skip\n" + full + QChar(0xFFFD) + "\n", "파일의 2번째 줄에 글자로 읽을 수 없는 내용이 있습니다."},
    };
    for (const Case& c : cases) {
        // An empty message marks the cases that must be read without an exception.
        if (!*c.message) {
            EXPECT_NO_THROW(omr::ReadRecords(c.text)) << c.text.left(20).toStdString();
            continue;
        }
        try {
            omr::ReadRecords(c.text);
            // Reached only when the reader took a text it should refuse.
            ADD_FAILURE() << "read: " << c.message;
        } catch (const results::FileError& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.message))) << e.message().toStdString();
            // Each refusal ends by telling the user that nothing was loaded, whatever the cause
            // was.
            EXPECT_TRUE(e.message().endsWith("불러온 자료는 없습니다.")) << e.message().toStdString();
        }
    }
}

TEST(ResultFile, AReadThatStopsPartWayIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("batch.rmk");
    QFile w(path);
    ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    // Larger than the 70000 bytes after which the file below stops, so both modes end inside the
    // content.
    w.write(QByteArray(200000, 'x'));
    w.close();
    // The complete read comes first, as proof that the file itself is sound.
    EXPECT_EQ(results::ReadTextFile(path).size(), 200000);
    // One mode looks like an early end of file, the other like a read error. Both must be refused,
    // since a shortened text could otherwise pass for a smaller batch.
    for (ShortReadFile::Mode mode : {ShortReadFile::EndsEarly, ShortReadFile::FailsMidway}) {
        ShortReadFile f(path, 70000, mode);
        try {
            results::ReadTextFile(f);
            ADD_FAILURE() << "a short read was taken, mode " << mode;
        } catch (const results::FileError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith("불러온 자료는 없습니다.")) << e.message().toStdString();
        }
    }
    EXPECT_THROW(results::ReadTextFile(dir.filePath("none.rmk")), results::FileError);
}

// The meaning of a cell depends on its column. In column 14 "32" becomes 81, which is 32 × 2.54 in
// whole numbers, while "50" stays. "N" counts as 0 in "N8", which column 16 reads as 0.8, but
// column 12 drops it, so "1N70" is 170. Blanks can turn into a default, such as "2" in column 84.
TEST(OmrRead, CellRules)
{
    struct Case {
        int col;
        const char* in;
        const char* out;
    } cases[] = {
        {14, "32", "81"},   {14, "50", "50"},     {14, "NNN", "0"},  {16, "NN", ""},    {16, "1.0", "1.0"},
        {16, "N8", "0.8"},  {17, "N", "0.0"},     {16, "12", "1.2"}, {20, "N", "-"},    {20, "3", "2+"},
        {20, "7", "7"},     {12, "1N70", "170"},  {54, "Y", "1"},    {54, "N", "2"},    {73, "0", "3"},
        {74, "N", "1"},     {79, "", "1"},        {84, "", "2"},     {109, "2", "3"},   {109, "", "0"},
        {110, "1", "2"},    {122, "", "NNNNNNNNNN"}, {125, "", "3"}, {167, "", "0"},    {1, "N12", "012"},
    };
    // A refused value would show as "?", since a blank is a proper result for some columns.
    for (const Case& c : cases)
        EXPECT_EQ(omr::NormaliseCell(c.col, QString::fromUtf8(c.in)).value_or("?"), QString::fromUtf8(c.out))
            << "column " << c.col << " value " << c.in;
    // A letter among the digits is refused, not dropped.
    EXPECT_FALSE(omr::NormaliseCell(14, "8x").has_value());
}

TEST(OmrRead, ARefusedValueIsQuotedByItsFirstFortyCharacters)
{
    // A matched row, as the check leaves it.
    omr::Row row(omr::kColumns);
    row[1] = "P1";
    row[omr::kMatched] = QString::fromUtf8("▶");
    row[omr::kExmDat] = row[omr::kOrdDat] = "20240105";
    row[omr::kExmSbk] = row[omr::kExmTyp] = "1";
    // Ten million characters, so a message that carried the whole value would be plainly too long.
    const QString huge(10 * 1024 * 1024, u'x');
    const struct {
        int col;
        QString value;
        const char* start;
    } cases[] = {
        {13, huge, "1번째 줄 13열(체중): \""},       // no number
        {21, huge, "1번째 줄 21열(혈액형): \""},     // no whole number
        {14, "7" + huge, "1번째 줄 14열(허리둘레): \""},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so only one cell is wrong and the first problem
        // reported must be that cell.
        omr::Row r = row;
        r[c.col] = c.value;
        const std::optional<omr::Problem> p = omr::ValidateForSave({r});
        ASSERT_TRUE(p) << c.col;
        EXPECT_TRUE(p->message.startsWith(QString::fromUtf8(c.start))) << p->message.left(80).toStdString();
        // The quotation is exactly the first 40 characters followed by an ellipsis.
        EXPECT_TRUE(p->message.contains('"' + c.value.left(40) + QString::fromUtf8("…\"은(는)")))
            << p->message.left(120).toStdString();
        // Place, column name, quotation and explanation together must stay short enough for a
        // message box.
        EXPECT_LT(p->message.size(), 120) << c.col;
    }
}

// Values worked out from cells give a blank when an input is missing or unreadable. Height 150 and
// weight 90 give 90 / 1.5² = 40.
TEST(OmrRead, DerivedValues)
{
    EXPECT_EQ(omr::BodyMassIndex("170", "65"), "22.5");
    EXPECT_EQ(omr::ObesityClass("22.5"), "정상체중");
    EXPECT_EQ(omr::BodyMassIndex("150", "90"), "40");
    EXPECT_EQ(omr::BodyMassIndex("160", "60.8"), "23.8");  // 23.75 exactly
    EXPECT_EQ(omr::ObesityClass("40"), "비만3단계");
    EXPECT_EQ(omr::BodyMassIndex("*", "65"), "");
    EXPECT_EQ(omr::BodyMassIndex("", "65"), "");
    // One digit codes both group and sign: "5" is B negative, "3" AB positive. "9" has no group
    // but still a sign.
    const char* blood[][3] = {{"5", "B", "-"}, {"3", "AB", "+"}, {"9", "", "-"}, {"0", "A", "+"}};
    for (auto& b : blood) {
        EXPECT_EQ(omr::BloodGroupAbo(b[0]), QString::fromUtf8(b[1])) << b[0];
        EXPECT_EQ(omr::BloodGroupRh(b[0]), QString::fromUtf8(b[2])) << b[0];
    }
    // (10 + 20 + 25) / 3 = 18.33, shown with one decimal. With one of the three values missing
    // there is no average over the other two.
    EXPECT_EQ(omr::HearingAverage("10", "20", "25"), "18.3");
    EXPECT_EQ(omr::HearingAverage("10", "", "25"), "");
    EXPECT_EQ(omr::ColourVision("2"), "색각이상[적녹]");
    EXPECT_EQ(omr::ColourVision(""), "");
}

// The oral advice has ten flags, and each "Y" adds the sentence of its position, joined by a
// comma. The special answers count the other way round from the sheet, so "3" becomes "1" while
// "2" stays.
TEST(OmrRead, AdviceAnswersAndSummaries)
{
    EXPECT_EQ(omr::OralAdvice("NNNNNNNNNN"), "");
    EXPECT_EQ(omr::OralAdvice("YYNNNNNNNN"), "정상");
    EXPECT_EQ(omr::OralAdvice("NYYNNNNNNN"), "바르게 이 닦는 방법을 교육받아야 합니다., 치아우식증(충치) 치료가 필요합니다.");
    EXPECT_EQ(omr::SpecialAnswerValue(""), "3");
    EXPECT_EQ(omr::SpecialAnswerValue("3"), "1");
    EXPECT_EQ(omr::SpecialAnswerValue("2"), "2");
    // Each entry is a name, the highest score and the score reached: 9 of 12 is 75% and 3 of 8 is
    // 37.5%.
    EXPECT_EQ(omr::ScoreSummary({{"소음", "12", "9"}, {"분진", "8", "3"}}), "소음(75%), 분진(37.5%)");

    omr::Row row(omr::kColumns);
    row[75] = "4";
    row[76] = "4";
    row[77] = "6";
    row[79] = "1";
    row[80] = "3";
    row[74] = "2";
    // Answers are turned into the values the table stores, not copied: the "4" in column 75
    // becomes "25" in QUE042.
    const IMPOL00TRow q = omr::GeneralQuestionnaire(row, {});
    EXPECT_EQ(q.QUE042, "25");
    EXPECT_EQ(q.QUE043, "40");
    EXPECT_EQ(q.QUE044, "6");
    EXPECT_EQ(q.QUE045, "0");
    EXPECT_EQ(q.QUE052, "0");  // drinking "1" forces the amount
    EXPECT_EQ(q.QUE041, "3");
    EXPECT_EQ(q.QUE061, "111");
}

// A record line: field k in column k.
QString omrLine(const QMap<int, QString>& cells)
{
    // The list has as many fields as the reader demands, so unset cells are present but blank.
    // Keys must lie between 1 and 187, because the index is the key less one.
    QStringList f(187);
    for (auto it = cells.begin(); it != cells.end(); ++it)
        f[it.key() - 1] = it.value();
    return f.join(u'\t');
}

// P1 has one visit with the items the sheet can fill; P2 is seeded so that no visit can be chosen
// for it. Windows report through messages_, so a test can tell silence from a refusal.
class OmrImportScreen : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMEXAMMT", "IMPOL00T", "IMPOLTOT", "IMPOLL1T", "IMOCODMT", "IMRESVPT",
                "IMPAKGMT", "IMOCODET", "IMCUSTMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The visits carry the current year in EXAMYY although their dates are fixed, so the tests
        // do not age.
        year_ = QString::number(QDate::currentDate().year());
        put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "홍길동"}, {"RESNO", "9001011234567"}});
        put("IMPATBAT", {{"PATNUM", "P2"}, {"PATNME", "김철수"}, {"RESNO", "8001011234567"}});
        visit("P1", "20240105", "01");
        visit("P2", "20240106", "02");
        visit("P2", "20240306", "01");  // two round-one visits: not matched
        // Only these items exist for P1, so a sheet value for some other item has no row to go to.
        for (const char* item : {"HA001", "HA002", "HA003", "HA006", "CIRABD", "HC001", "HC002", "HB001", "HB002",
                                 "B003018", "B20101", "B20212", "OY007", "OHA02", "OHA50"})
            put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"},
                             {"ORDNUM", QString::number(order_++)}, {"EXMCOD", item}, {"USETYP", "Y"}});
    }
    // Runs deletions still pending from closed windows while the database is available, then lets
    // the base fixture clean up.
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    void visit(const char* patnum, const char* day, const char* kind)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", kind},
                         {"EXMSEQ", "1"}, {"ORDDAT", day}, {"STATUS", "B"}, {"EXAMYY", year_}});
    }
    // Puts a header line before each record, since the reader skips every other line. The name is
    // always the same, so a second call in one test overwrites the first file.
    QString file(const QStringList& records)
    {
        const QString path = dir_->filePath("batch.rmk");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        for (const QString& r : records)
            f.write("scan header\r\n" + r.toUtf8() + "\r\n");
        return path;
    }
    QString result(const char* item)
    {
        return column("QVSOCSD", QStringLiteral("SELECT RESLT1 FROM IMEXAMMT WHERE PATNUM = 'P1' AND EXMCOD = '%1'")
                                     .arg(QString::fromUtf8(item)))
            .value(0);
    }
    // The window has no parent, so each test closes what it opens.
    QWidget* open()
    {
        QWidget* w = qvs::ScreenRegistry::factory("RLT020F1")(nullptr);
        w->show();
        return w;
    }
    QString year_;
    int order_ = 1;
    QStringList messages_;
    // Points to messages_ and must therefore be declared after it.
    drive::MessageSink messageSink_{&messages_};
};

// Follows one good sheet and one that cannot be matched through load, check and save. The good one
// must reach its tables, and the other must neither block it nor leave anything behind.
TEST_P(OmrImportScreen, ChecksAndSavesMeasurementsQuestionnairesAndConsent)
{
    QWidget* w = open();
    // The column numbers are those of the sheet; the values are raw, so "32", "12" and "N8" have
    // yet to be normalised.
    const QString good = omrLine({{1, "P1"}, {12, "170"}, {13, "65"}, {14, "32"}, {15, "2"}, {16, "12"}, {17, "N8"},
                                  {18, "120"}, {19, "80"}, {20, "2"}, {21, "5"}, {26, "10"}, {27, "20"}, {28, "25"},
                                  {75, "4"}, {84, "1"}, {109, "2"}, {122, "NYNNNNNNNN"}});
    const QString twice = omrLine({{1, "P2"}, {12, "160"}});
    QMetaObject::invokeMethod(w, "LoadFile", Q_ARG(QString, file({good, twice})));
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->cells(0, 0), "확인(2)");
    auto* save = w->findChild<QPushButton*>("bbt_insert");
    // The check is called as a slot without a position, so the current cell is set beforehand.
    g->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(w, "bbt_datackClick");
    EXPECT_TRUE(save->isEnabled()) << messages_.join("; ").toStdString();
    EXPECT_EQ(g->cells(0, 1), "▶ 홍길동(1)");
    EXPECT_EQ(g->cells(14, 1), "81");
    EXPECT_EQ(g->cells(109, 1), "3");
    EXPECT_EQ(g->cells(1, 2), "");  // two round-one visits: left out
    EXPECT_EQ(g->cells(omr::kUnmatched, 2), "◀");
    // A second check starts from the loaded values again.
    g->setCurrentCell(1, 1);
    // Without going back to the loaded text, the rules would be applied to their own output, for
    // example to the "3" that column 109 got from "2".
    QMetaObject::invokeMethod(w, "bbt_datackClick");
    EXPECT_EQ(g->cells(109, 1), "3");
    EXPECT_EQ(g->cells(14, 1), "81");

    g->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("; ").toStdString();
    EXPECT_EQ(result("HA001"), "170");
    // Not on the sheet but worked out from it: 65 / 1.7² = 22.5, which also decides the class
    // stored next.
    EXPECT_EQ(result("HA003"), "22.5");
    EXPECT_EQ(result("HA006"), "정상체중");
    EXPECT_EQ(result("CIRABD"), "81");
    EXPECT_EQ(result("HC001"), "1.2");
    // The raw "N8": N is read as 0 and the last digit is the decimal.
    EXPECT_EQ(result("HC002"), "0.8");
    EXPECT_EQ(result("B003018"), "1+");
    // Blood code "5" is split over two items, the group here and the sign in the next.
    EXPECT_EQ(result("B20101"), "B");
    EXPECT_EQ(result("B20212"), "-");
    EXPECT_EQ(result("OHA50"), "18.3");
    EXPECT_EQ(column("QVSOCSD", "SELECT PROTYP FROM IMEXAMMT WHERE EXMCOD = 'B20101'").value(0), "F");
    // Column 84 holds the consent; "1" is stored as "Y".
    EXPECT_EQ(column("QVSOCSD", "SELECT AGRTYP FROM IMRESVMT WHERE PATNUM = 'P1'").value(0), "Y");
    EXPECT_EQ(column("QVSOCSD", "SELECT QUE042 FROM IMPOL00T WHERE PATNUM = 'P1'").value(0), "25");
    EXPECT_EQ(column("QVSOCSD", "SELECT QUE211 FROM IMPOLTOT WHERE PATNUM = 'P1'").value(0), "00000300000");
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'OY007'").value(0),
              "바르게 이 닦는 방법을 교육받아야 합니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPOL00T"), 1);  // the unmatched examinee gets nothing
    w->close();
}

// The same rule is tested twice, first at the check in the window and then at the save when the
// check was passed with good values.
TEST_P(OmrImportScreen, AValueThatIsNoNumberIsReportedAndNothingIsWritten)
{
    QWidget* w = open();
    QMetaObject::invokeMethod(w, "LoadFile",
                              Q_ARG(QString, file({omrLine({{1, "P1"}, {12, "170"}, {13, "6x"}, {14, "80"}})})));
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    g->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(w, "bbt_datackClick");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("1번째 줄 13열(체중)")) << messages_[0].toStdString();
    EXPECT_FALSE(w->findChild<QPushButton*>("bbt_insert")->isEnabled());

    // A save of rows edited after the check validates them all before writing.
    QList<omr::Row> rows = omr::ReadRecords("x\n" + omrLine({{1, "P1"}, {12, "170"}, {14, "80"}}) + "\n");
    // Has to succeed first, since it also matches the rows in place; the save works on those same
    // rows.
    ASSERT_FALSE(omr::Check(rows, year_).problem);
    // Column 21 needs a whole number, so this edit must be caught although the check has already
    // passed.
    rows[0][21] = "B";
    EXPECT_THROW(omr::Save(rows, "20240105", {}), results::FileError);
    // The height was valid, yet it is not written on its own.
    EXPECT_EQ(result("HA001"), "");
    EXPECT_EQ(count("QVSOCSD", "IMPOL00T"), 0);
    w->close();
}

TEST_P(OmrImportScreen, ABadFileShowsAMessageAndStoresNothing)
{
    const QString good = omrLine({{1, "P1"}, {12, "170"}, {13, "65"}, {14, "80"}});
    QStringList cut = good.split(u'\t').mid(0, 12);
    cut.last() = "1.";
    QByteArray noise;
    // A fixed seed and a simple generator give the same noise on each run. The unsigned arithmetic
    // wraps by definition, and the highest byte of each step is taken.
    quint32 seed = 49;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise += char(seed >> 24);
    }
    // The over-wide case holds 300000 digits, which still is a number; only the length limit of
    // its item can refuse it. That message gives the limit, the size and the first 40 digits.
    struct Case {
        const char* name;
        QByteArray bytes;  // null: no file
        const char* message;
    } cases[] = {
        {"missing", QByteArray(), "파일을 읽을 수 없습니다"},
        {"empty", "", "파일에 불러올 자료가 없습니다"},
        {"header only", "scan header\r\n", "파일에 불러올 자료가 없습니다"},
        {"random bytes", noise, "파일의 "},
        {"wrong columns", "수진번호,수진자명,예약일자\r\nP1,홍길동,20240105\r\n", "파일의 2번째 줄의 자료가 1개 항목뿐입니다"},
        {"cut in the last record", ("scan\r\n" + good + "\r\nscan\r\n" + cut.join(u'\t')).toUtf8(),
         "파일의 4번째 줄의 자료가 12개 항목뿐입니다"},
        {"over-wide field", ("scan\r\n" + omrLine({{1, "P1"}, {12, "170"}, {14, "80"}, {18, QString(300000, u'1')}})).toUtf8(),
         "1번째 줄 검사항목 HB001의 값이 너무 깁니다(100바이트까지, 300000바이트): \"1111111111111111111111111111111111111111…\""},
    };
    for (const Case& c : cases) {
        messages_.clear();
        const QString path = dir_->filePath(QStringLiteral("bad-%1.rmk").arg(QString::fromUtf8(c.name)));
        // A null array means that no file is made, while an empty one makes a file of no bytes;
        // isNull tells them apart and isEmpty would not.
        if (!c.bytes.isNull()) {
            // Local to this block, so the file is closed and fully written before the window loads
            // it.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        QWidget* w = open();
        QMetaObject::invokeMethod(w, "LoadFile", Q_ARG(QString, path));
        auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
        g->setCurrentCell(1, 1);
        QMetaObject::invokeMethod(w, "bbt_datackClick");
        // Called directly, so a disabled button does not protect the tables; the slot itself has
        // to hold back.
        QMetaObject::invokeMethod(w, "bbt_insertClick");
        ASSERT_FALSE(messages_.isEmpty()) << c.name;
        // Loading, checking and saving may each add a message, so the expected text is looked for
        // in all of them together.
        EXPECT_TRUE(messages_.join('|').contains(QString::fromUtf8(c.message)))
            << c.name << ": " << messages_.join('|').left(300).toStdString();
        // Keeps huge or random content from being poured into a message.
        EXPECT_LT(messages_.join('|').size(), 1000) << c.name;
        EXPECT_EQ(result("HA001"), "") << c.name;
        EXPECT_EQ(count("QVSOCSD", "IMPOL00T"), 0) << c.name;
        w->close();
        // The old window is gone before the next case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The same line is written as UTF-8, as UTF-8 with a byte order mark and in code page 949. The
// Korean cell must read the same each time, without a message asking about or reporting the
// encoding.
TEST_P(OmrImportScreen, UnicodeAndCodePage949FilesReadAlike)
{
    const QString line = omrLine({{1, "P1"}, {12, "170"}, {40, "왼쪽 난청"}});
    const QByteArray files[] = {"scan\r\n" + line.toUtf8() + "\r\n", "\xEF\xBB\xBFscan\r\n" + line.toUtf8() + "\r\n",
                                cp949::encode("scan\r\n" + line + "\r\n")};
    for (const QByteArray& bytes : files) {
        const QString path = dir_->filePath("coded.rmk");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // Closed here so that the bytes are on disk before LoadFile opens the path.
        f.close();
        QWidget* w = open();
        QMetaObject::invokeMethod(w, "LoadFile", Q_ARG(QString, path));
        auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
        EXPECT_EQ(g->cells(40, 1), "왼쪽 난청");
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(OmrImportScreen, OnlyTheFirst42SpecialAnswersTakeTheSheetColumns)
{
    // 44 answer rows of one organ group; the 43rd and 44th keep what they hold.
    put("IMOCODMT", {{"GRPCOD", "ORG"}, {"DTLCOD", "O1"}, {"DTLNME", "신경계"}, {"DTLSEQ", "1"}});
    // Each answer starts as "9", a value this sheet never supplies, so an untouched row can be
    // recognised. The sequence is padded to three digits so that sorting it as text keeps the
    // numeric order.
    for (int k = 1; k <= 44; ++k) {
        const QString code = QStringLiteral("Q%1").arg(k, 2, 10, QLatin1Char('0'));
        put("IMOCODMT", {{"GRPCOD", "QUS"}, {"DTLCOD", code}, {"DTLNME", "O1"},
                         {"DTLSEQ", QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0'))}});
        put("IMPOLL1T", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"QUECOD", code},
                         {"QUENME", "문항" + code}, {"QUEVAL", "9"}});
    }
    QMap<int, QString> cells = {{1, "P1"}, {12, "170"}, {13, "65"}, {14, "80"}, {124, "P1"}};
    // Columns 125 to 166 are exactly 42 cells. The first differs from the rest, so a shift by one
    // column would show.
    for (int c = 125; c <= 166; ++c)
        cells[c] = c == 125 ? "1" : "2";
    cells[167] = "1";  // the first life-style column, after the special ones
    cells[168] = "1";
    QWidget* w = open();
    QMetaObject::invokeMethod(w, "LoadFile", Q_ARG(QString, file({omrLine(cells)})));
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    g->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(w, "bbt_datackClick");
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("; ").toStdString();
    // Sorted by code, so values[k] belongs to question k + 1.
    const QStringList values = column("QVSOCSD", "SELECT QUEVAL FROM IMPOLL1T ORDER BY QUECOD");
    ASSERT_EQ(values.size(), 44);
    EXPECT_EQ(values[0], "3");  // "1" and "3" swap
    EXPECT_EQ(values[1], "2");
    EXPECT_EQ(values[41], "2");
    // Question 43 would take column 167 if the special answers ran on; that cell is set to "1", so
    // "9" proves that they stop.
    EXPECT_EQ(values[42], "9");
    EXPECT_EQ(values[43], "9");
    w->close();
}

TEST_P(OmrImportScreen, ABadFileWritesNothing)
{
    QWidget* w = open();
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    auto* save = w->findChild<QPushButton*>("bbt_insert");
    // A file that cannot be read is said and loads nothing.
    QMetaObject::invokeMethod(w, "LoadFile", Q_ARG(QString, dir_->filePath("missing.rmk")));
    // Has to be exactly one message before its text is read.
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("missing.rmk")) << messages_[0].toStdString();
    EXPECT_FALSE(save->isEnabled());

    // A later record with a value that is no number: the check says where and
    // the save, even when called, writes none of the rows.
    messages_.clear();
    const QString good = omrLine({{1, "P1"}, {12, "170"}, {13, "65"}, {14, "80"}, {84, "1"}});
    // The height ends in the letter O, so it looks like 170 but is no number.
    const QString bad = omrLine({{1, "P1"}, {12, "17O"}, {13, "65"}, {14, "80"}});
    QMetaObject::invokeMethod(w, "LoadFile", Q_ARG(QString, file({good, bad})));
    g->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(w, "bbt_datackClick");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("2번째 줄 12열(신장)")) << messages_[0].toStdString();
    EXPECT_FALSE(save->isEnabled());
    g->setCurrentCell(1, 1);
    // Skips the disabled button on purpose, to see that the save refuses by itself.
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    EXPECT_EQ(result("HA001"), "");
    // The first record was good, so an empty weight shows that one bad row holds back the others
    // as well.
    EXPECT_EQ(result("HA002"), "");
    EXPECT_EQ(count("QVSOCSD", "IMPOL00T"), 0);
    EXPECT_EQ(column("QVSOCSD", "SELECT AGRTYP FROM IMRESVMT WHERE PATNUM = 'P1'").value(0), "");
    w->close();
}

// Here the values pass the validation and it is the database that refuses a write. The special
// answer seeded below gives that write a row to fail on.
TEST_P(OmrImportScreen, AFailingWriteLeavesTheWholeSaveUnwritten)
{
    put("IMOCODMT", {{"GRPCOD", "ORG"}, {"DTLCOD", "O1"}, {"DTLNME", "신경계"}, {"DTLSEQ", "1"}});
    put("IMOCODMT", {{"GRPCOD", "QUS"}, {"DTLCOD", "Q01"}, {"DTLNME", "O1"}, {"DTLSEQ", "001"}});
    put("IMPOLL1T", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"QUECOD", "Q01"}, {"QUEVAL", "9"}});
    QWidget* w = open();
    QMetaObject::invokeMethod(
        w, "LoadFile",
        Q_ARG(QString, file({omrLine({{1, "P1"}, {12, "170"}, {13, "65"}, {14, "80"}, {84, "1"}, {124, "P1"}})})));
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    g->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(w, "bbt_datackClick");
    // The save must be open at this point, so that the failure can come only from the edit that
    // follows.
    ASSERT_TRUE(w->findChild<QPushButton*>("bbt_insert")->isEnabled()) << messages_.join("; ").toStdString();
    g->setCells(125, 1, "22");  // edited after the check: wider than the answer column
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    ASSERT_EQ(messages_.size(), 1);
    // The opening tells the user that nothing was stored, in contrast to the messages of the
    // check, which name a row and column.
    EXPECT_TRUE(messages_[0].startsWith("자료가 등록되지 않았습니다.")) << messages_[0].toStdString();
    EXPECT_EQ(result("HA001"), "");
    EXPECT_EQ(result("HA003"), "");
    EXPECT_EQ(count("QVSOCSD", "IMPOL00T"), 0);
    // Measurements, questionnaires and consent are looked at one by one, since a save split into
    // several transactions would leave some of them behind.
    EXPECT_EQ(count("QVSOCSD", "IMPOLTOT"), 0);
    EXPECT_EQ(column("QVSOCSD", "SELECT AGRTYP FROM IMRESVMT WHERE PATNUM = 'P1'").value(0), "");
    // The answer still has its seeded value.
    EXPECT_EQ(column("QVSOCSD", "SELECT QUEVAL FROM IMPOLL1T").value(0), "9");
    w->close();
}

// A file of many examinees is saved in a few statements of many rows each, not a
// statement a row (each a round trip to a server); saved again, every row is
// updated in place; a visit a file holds twice keeps its later row's values.
TEST_P(OmrImportScreen, ManyRowsAreSavedInAFewStatementsAndSavedAgainInPlace)
{
    QString text;
    for (int p = 0; p < 40; ++p) {
        const QString patnum = QString("Q%1").arg(p, 3, 10, QLatin1Char('0'));
        put("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", "수검자"}, {"RESNO", QString("900101%1").arg(p, 7, 10, QLatin1Char('0'))}});
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20240110"}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", "20240110"}, {"STATUS", "B"}, {"EXAMYY", year_}});
        for (const char* item : {"HA001", "HA002", "OHP01"})
            put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", "20240110"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240110"},
                             {"ORDNUM", QString::number(order_++)}, {"EXMCOD", item}, {"USETYP", "Y"}});
        // Heights run from 150 upwards, so a value names its examinee: Q005 has 155. Columns 22
        // and 24 both belong to item OHP01 and differ, to show which of them wins.
        text += "scan\n" + omrLine({{1, patnum}, {12, QString::number(150 + p)}, {13, "60"}, {22, "1"}, {24, "2"}, {84, "1"}}) + "\n";
    }
    // A 41st record for the first examinee, with another height and no consent.
    text += "scan\n" + omrLine({{1, "Q000"}, {12, "199"}, {13, "60"}}) + "\n";
    QList<omr::Row> rows = omr::ReadRecords(text);
    const omr::CheckResult checked = omr::Check(rows, year_);
    ASSERT_FALSE(checked.problem) << checked.problem->message.toStdString();
    // The session the save uses, so its statement counter can be read before and after.
    const db::Session& s = db::Databases::session("QVSOCSD");
    const auto save = [&] {
        const long long before = s.statementCount();
        // The count returned is of rows handed in, 41 with the repeated one, not of examinees.
        EXPECT_EQ(omr::Save(rows, "20240110", {}), 41);
        return s.statementCount() - before;
    };
    const auto of = [&](const char* patnum, const char* sql) {
        return column("QVSOCSD", QString(sql).arg(patnum)).value(0);
    };
    const char* const ha001 = "SELECT RESLT1 FROM IMEXAMMT WHERE PATNUM = '%1' AND EXMCOD = 'HA001'";
    // Integer division gives 20, so the save needs fewer than 20 statements for 41 rows; even one
    // statement a row would fail this.
    EXPECT_LT(save(), 41 / 2);
    EXPECT_EQ(of("Q005", ha001), "155");
    EXPECT_EQ(of("Q000", ha001), "199");  // its later row
    // Result, type and date are joined into one text; the date is the one passed to the save.
    EXPECT_EQ(of("Q001", "SELECT RESLT1 || PROTYP || RLTDAT FROM IMEXAMMT WHERE PATNUM = '%1' AND EXMCOD = 'OHP01'"),
              "2F20240110");  // the later of the sheet's two columns of the item
    EXPECT_EQ(of("Q001", "SELECT AGRTYP FROM IMRESVMT WHERE PATNUM = '%1'"), "Y");
    // The repeated record left column 84 blank, which is stored as "N", so the later row replaces
    // the earlier consent too and does not merely fill gaps.
    EXPECT_EQ(of("Q000", "SELECT AGRTYP FROM IMRESVMT WHERE PATNUM = '%1'"), "N");
    // 40, not 41: the repeated visit shares one row.
    EXPECT_EQ(count("QVSOCSD", "IMPOL00T"), 40);
    EXPECT_EQ(count("QVSOCSD", "IMPOLTOT"), 40);

    // Row 5 is Q005, as the list starts with Q000. The rows are not checked again, so the edited
    // values must already be in their normalised form.
    rows[5][12] = "181";
    rows[5][75] = "4";
    EXPECT_LT(save(), 41 / 2);
    EXPECT_EQ(of("Q005", ha001), "181");
    EXPECT_EQ(of("Q005", "SELECT QUE042 FROM IMPOL00T WHERE PATNUM = '%1'"), "25");
    // The same counts as before the second save, so its rows were updated and none was added.
    EXPECT_EQ(count("QVSOCSD", "IMPOL00T"), 40);
    EXPECT_EQ(count("QVSOCSD", "IMPOLTOT"), 40);
}

QVS_BOTH_ENGINES(OmrImportScreen);

}  // namespace
