/*
 * Stores life-transition visits in a test database, prints the second notice from them and
 * compares the captured pages with expected texts. visit() and putRow() write rows under one fixed
 * visit key, request() builds a print request for that same key, and print() catches the document
 * before it reaches a printer. Rows therefore have to be stored before print() is called.
 * lsnTexts() then flattens named items into a single string, so a whole row of boxes can be
 * checked at once. Refusals are checked through the error text and an empty document.
 */
#include "platform/core/Settings.h"
#include "reports/LifeSecondNotice.h"
#include "support/DbFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Unlike a first-match lookup, this gathers a name from all pages: repeats are joined by commas,
// and the names by spaces. A name that is not printed adds an empty string, so a missing last item
// leaves a trailing space, as in the expected texts for 2010. An absent item and one with empty
// text look the same here.
QString lsnTexts(const report::Document& d, const QStringList& names)
{
    QStringList out;
    for (const QString& n : names) {
        QStringList texts;
        for (const report::Page& p : d.pages)
            for (const report::Item* i : p.find(n))
                texts << i->lines.join(u'|');
        out << texts.join(u',');
    }
    return out.join(u' ');
}

struct lsnVisit {
    const char* patnum;
    const char* year;
    const char* age;
    // Null in this field or the two pressures means that no result row is stored, which differs
    // from a stored "0".
    const char* glucose;
    const char* systolic;
    const char* diastolic;
};

}  // namespace

// The helpers are static and share the date and examination keys, so visits within a test differ
// by patient number. A test that stores several visits has to give each its own.
class LifeNotice : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "IMJUDG7T", "IMPOL00T", "IMPOLL7T",
                "IMPOLO7T", "IMRESVPT", "IMOHRAMT", "IMRHRAMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The hospital and the doctor both live in the code table, told apart by GRPCOD. The
        // doctor's DTLNME and DTLTXT are what the notice prints as name and licence for the code
        // D1.
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한국병원"}, {"DTLTYP", "11223344"},
                         {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "김의사"}, {"DTLTXT", "면허 123"},
                         {"USETYP", "Y"}});
    }
    // These seven values must agree with the visit row in visit() and with the VisitDay in
    // request(). If one drifts, the notice no longer finds the rows.
    static std::vector<std::pair<const char*, QString>> key(const char* patnum)
    {
        return {{"PATNUM", patnum}, {"EXMDAT", "20241105"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                {"EXMKND", "02"},   {"EXMSEQ", "1"},        {"ORDDAT", "20241105"}};
    }
    // Inserts a row made of the visit key plus the given columns. With QUE011 added, the statement
    // lists PATNUM to ORDDAT and then QUE011, with :PATNUM to :ORDDAT and :QUE011 as placeholders.
    static void putRow(const char* table, const char* patnum, std::initializer_list<std::pair<const char*, QString>> more)
    {
        auto cols = key(patnum);
        cols.insert(cols.end(), more);
        QStringList names, marks;
        db::Params params;
        // Names, placeholders and parameters grow in the same pass, which keeps columns and values
        // aligned. The values are bound, not written into the statement.
        for (const auto& [name, value] : cols) {
            names << name;
            marks << QStringLiteral(":") + name;
            params.push_back({name, db::Value::fromText(value)});
        }
        exec("QVSOCSD", QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
             params);
    }
    // A life-transition visit with its results and a questionnaire marking both histories.
    static void visit(const lsnVisit& v, const char* package = "P0799")
    {
        // Twelve fixed digits plus the last character of the patient number make the 13-digit
        // resident number: P1 gets 6402021234561 and P2 gets 6402021234562. Patient numbers
        // therefore have to end in a digit.
        put("IMPATBAT", {{"PATNUM", v.patnum}, {"PATNME", "최전환"}, {"RESNO", QStringLiteral("640202123456") + QLatin1String(v.patnum).back()}, {"ADDRS1", "서울시"},
                         {"ADDRS2", "중구 1"}, {"DEPTNM", "총무"}});
        put("IMRESVMT", {{"PATNUM", v.patnum}, {"EXMDAT", "20241105"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "02"}, {"EXMSEQ", "1"}, {"ORDDAT", "20241105"}, {"STATUS", "D"},
                         {"PKGCOD", package}, {"PKGNME", "묶음"}, {"EXAMYY", v.year}, {"PKGAMT", "0"}});
        putRow("IMPOL00T", v.patnum, {{"QUE011", "0011"}});
        // Counts only results that are stored, so ORDNUM has no gaps: with a null diastolic value,
        // glucose gets 1 and systolic 2.
        int n = 0;
        for (const auto& [code, value] : {std::pair{"L0MC3711", v.glucose}, std::pair{"HB001", v.systolic},
                                          std::pair{"HB002", v.diastolic}})
            if (value)
                put("IMEXAMMT", {{"PATNUM", v.patnum}, {"EXMDAT", "20241105"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                                 {"EXMKND", "02"}, {"EXMSEQ", "1"}, {"ORDDAT", "20241105"},
                                 {"ORDNUM", QString::number(++n)}, {"EXMCOD", code}, {"RSLTYP", "D"},
                                 {"RESLT1", value}, {"USETYP", "Y"}, {"EXAMYY", v.year}});
    }
    static lifenotice::Request request(const lsnVisit& v)
    {
        lifenotice::Request r;
        // The arguments follow the order of key(). Department and address are not part of the
        // request, so the notice has to take them from the patient row.
        r.day = VisitDay(v.patnum, "20241105", "1", "A", "02", "1", "20241105");
        r.name = QStringLiteral("최전환");
        r.sex = QStringLiteral("여");
        r.age = v.age;
        r.examYear = v.year;
        r.judgeDate = QStringLiteral("2024-11-20");
        r.workplaceName = QStringLiteral("한국상사");
        r.doctorCode = QStringLiteral("D1");
        r.noticeDate = QDate(2024, 12, 2);
        return r;
    }
    static report::Document print(const lifenotice::Request& r, QString* error)
    {
        // Stays without pages when Print refuses the visit, which the refusal test relies on.
        report::Document sent;
        lifenotice::Print(r, error, [&](const report::Document& d) {
            sent = d;
            // Reports a successful print with the true page count, so Print follows its success
            // path although nothing is printed.
            report::OutputResult o;
            o.outcome = report::Outcome::Printed;
            o.pages = d.pageCount();
            return o;
        });
        return sent;
    }
};

TEST_P(LifeNotice, GlucoseAndPressureMarkTheirBoxesAndTheYearChoosesTheHistoryBoxes)
{
    // The glucose cases sit on the edges: 99 is the first class, 100 and 125 the second, 126 the
    // third. For pressure, the worse reading decides: 135/95 is high through the 95, 181/70
    // through the 181, and 0/82 falls in the middle through the 82. With the diastolic value
    // missing, as for P4, no pressure box is marked, not even ql_jugp134, and the value text stays
    // empty.
    struct Case {
        lsnVisit v;
        const char* glucose;   // ql_blot130..133, ql_bloc131..133, ql_jugb131..134
        const char* pressure;  // ql_pult130..133, ql_pulc131..133, ql_jugp131..134
        const char* values;    // ql_blovl13 ql_pulvl13
    };
    const Case cases[] = {
        {{"P1", "2009", "40", "99", "118", "78"}, "□ ■ □ □ ■ □ □ ■ □ □ ■", "□ ■ □ □ ■ □ □ ■ □ □ ■", "99 118/78"},
        {{"P2", "2009", "40", "100", "135", "95"}, "□ □ ■ □ □ ■ □ □ ■ □ ■", "■ □ □ ■ □ □ ■ □ □ ■ ■", "100 135/95"},
        {{"P3", "2009", "40", "125", "0", "82"}, "□ □ ■ □ □ ■ □ □ ■ □ ■", "□ □ ■ □ □ ■ □ □ ■ □ ■", "125 0/82"},
        {{"P4", "2009", "40", "126", "150", nullptr}, "■ □ □ ■ □ □ ■ □ □ ■ ■", "□ □ □ □ □ □ □ □ □ □ □", "126 "},
        // From 2010 the history boxes do not print at all.
        {{"P5", "2010", "40", "126", "181", "70"}, "■ □ □ ■ □ □ ■ □ □ ■ ", "■ □ □ ■ □ □ ■ □ □ ■ ", "126 181/70"},
    };
    for (const Case& c : cases) {
        visit(c.v);
        QString error;
        const report::Document d = print(request(c.v), &error);
        EXPECT_TRUE(error.isEmpty()) << c.v.patnum;
        EXPECT_EQ(d.pageCount(), 2) << c.v.patnum;
        EXPECT_EQ(lsnTexts(d, {"ql_blot130", "ql_blot131", "ql_blot132", "ql_blot133", "ql_bloc131", "ql_bloc132",
                               "ql_bloc133", "ql_jugb131", "ql_jugb132", "ql_jugb133", "ql_jugb134"}),
                  QString::fromUtf8(c.glucose))
            << c.v.patnum;
        EXPECT_EQ(lsnTexts(d, {"ql_pult130", "ql_pult131", "ql_pult132", "ql_pult133", "ql_pulc131", "ql_pulc132",
                               "ql_pulc133", "ql_jugp131", "ql_jugp132", "ql_jugp133", "ql_jugp134"}),
                  QString::fromUtf8(c.pressure))
            << c.v.patnum;
        EXPECT_EQ(lsnTexts(d, {"ql_blovl13", "ql_pulvl13"}), QString::fromUtf8(c.values)) << c.v.patnum;
        // The year also changes the captions: in 2009 the disease names are followed by blank
        // parentheses, from 2010 they stand alone.
        const bool y2009 = QLatin1String(c.v.year) == u"2009";
        EXPECT_EQ(lsnTexts(d, {"ql_jugb1331", "ql_jugp1331"}),
                  y2009 ? QStringLiteral("당뇨병(          ) 고혈압(          )") : QStringLiteral("당뇨병 고혈압"))
            << c.v.patnum;
    }
}

TEST_P(LifeNotice, AMissingLogoOrStampLeavesItsPlaceEmptyWithoutAComplaint)
{
    QTemporaryDir logos;
    ASSERT_TRUE(logos.isValid());
    // The logo settings are global to the process, so the old values are kept and put back at the
    // end, lest later tests look in a folder that has been deleted.
    const QStringList saved = {G_LogoDir, G_LogoImage};
    G_LogoDir = logos.path() + u'/';
    G_LogoImage = G_LogoDir + "logo.jpg";
    const lsnVisit v{"P1", "2024", "50", nullptr, nullptr, nullptr};
    visit(v);
    // True as soon as an item of that name on any page holds a picture; an item with a null
    // picture counts as empty.
    auto picture = [](const report::Document& d, const char* name) {
        for (const report::Page& p : d.pages)
            for (const report::Item* i : p.find(QLatin1String(name)))
                if (!i->picture.isNull())
                    return true;
        return false;
    };
    QString error;
    report::Document d = print(request(v), &error);
    EXPECT_EQ(d.pageCount(), 2);
    // Both the stamp and the logo file are missing here, and the document must still not list a
    // problem.
    EXPECT_TRUE(d.problems.isEmpty()) << d.problemMessage().toStdString();
    EXPECT_FALSE(picture(d, "QRImage10") || picture(d, "QRImage21"));
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // The stamp file is named after the doctor code in the request, D1. The visit stays as it is,
    // so the second print differs from the first in these two files alone.
    ASSERT_TRUE(img.save(G_LogoImage) && img.save(G_LogoDir + "D1.jpg"));
    d = print(request(v), &error);
    EXPECT_TRUE(picture(d, "QRImage10") && picture(d, "QRImage20") && picture(d, "QRImage21"));
    G_LogoDir = saved[0];
    G_LogoImage = saved[1];
}

TEST_P(LifeNotice, HeaderDatesDoctorAndMemosAndNothingWritten)
{
    const lsnVisit v{"P1", "2024", "66", nullptr, nullptr, nullptr};
    visit(v);
    // Page 2's 66-year scales; the 40-year one is not read at 66.
    putRow("IMPOLL7T", "P1", {{"QUETYP", "6"}, {"QUEVAL", "44444444444444444444"}});
    putRow("IMPOLL7T", "P1", {{"QUETYP", "7"}, {"QUEVAL", "211121211112222"}});
    putRow("IMPOLL7T", "P1", {{"QUETYP", "8"}, {"QUEVAL", "111111111111111"}});
    // ANS120 of 3 marks ql_jug1313, the third box. ANS130 is read by position: in "NYNN" the
    // second letter is Y, so ql_ord1312 is marked and ql_ord1311 is not.
    putRow("IMPOLO7T", "P1", {{"ANSTYP", "1"}, {"ANS120", "3"}, {"ANS130", "NYNN"}});
    putRow("IMPOLL7T", "P1", {{"QUETYP", "1"}, {"QUEVAL", "11111111"}});
    QString error;
    const report::Document d = print(request(v), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The resident number 6402021234561 shows its first seven digits, and the other six become
    // stars. Dates come out in two forms, and in the written one day and month keep their leading
    // zero: the noticeDate of 2 December prints as "12월 02일". With no judgement row stored, both
    // memos fall back to "◈ 정상".
    const QList<std::pair<const char*, const char*>> expected = {
        {"ql_patnm13", "최전환"},
        {"ql_resno13", "640202-1******"},
        {"ql_orddt13", "2024년 11월 05일"},
        {"ql_orddt132", "2024-11-05"},
        {"ql_jugdt132", "2024년 11월 20일"},
        {"ql_prndt132", "2024년 12월 02일"},
        {"ql_cstnm13", "한국상사"},
        {"ql_dptnm13", "총무"},
        {"ql_addr131", "서울시"},
        {"ql_docto132", "김의사"},
        {"ql_licen132", "면허 123"},
        {"ql_exmtp31", "■"},
        {"ql_exmtp32", "□"},
        {"ql_valu01", "7"},
        {"ql_jug1313", "■"},
        {"ql_ord1312", "■"},
        {"ql_ord1311", "□"},
        {"ql_valu02", ""},
        // No fixed-code results: no diabetes or pressure mark.
        {"ql_jugb131", "□"},
        {"ql_bra1311", "□"},
        {"ql_bra1322", "■"},
        {"ql_bra1331", "■"},
        // No judgement row.
        {"qm_jugtx13", "◈ 정상"},
        {"qm_jugtx132", "◈ 정상"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(lsnTexts(d, {QLatin1String(name)}), QString::fromUtf8(text)) << name;
    // print() reported success, yet the visit's print date must stay unset: printing the notice
    // does not write it back. COALESCE lets a NULL compare as an empty text.
    EXPECT_EQ(column("QVSOCSD", QStringLiteral("SELECT COALESCE(PRNDAT, '') FROM IMRESVMT WHERE PATNUM = 'P1'")),
              QStringList{""});
}

TEST_P(LifeNotice, VisitsItCannotPrintAreRefusedWithAReason)
{
    // Complete visits, so each has one reason to be refused: P1 has a package other than the
    // default P0799, and P2 has a year before 2009.
    visit({"P1", "2024", "50", "99", "120", "80"}, "P0299");
    visit({"P2", "2008", "50", "99", "120", "80"});
    struct Case {
        const char* patnum;
        const char* year;
        const char* error;
    };
    // P9 is not stored at all. P2 appears twice with the same stored row but different request
    // years: "2008" is a number and too early, while "20O8" holds a letter O and gets its own
    // message, so the year is taken from the request.
    const Case cases[] = {{"P1", "2024", "생애전환기 검진이 아닙니다."},
                          {"P9", "2024", "수검자의 검진 자료가 없습니다."},
                          {"P2", "2008", "2009년 이전 검진의 결과통보서 양식은 아직 준비되지 않았습니다."},
                          {"P2", "20O8", "검진년도가 올바르지 않아 결과통보서를 인쇄할 수 없습니다."}};
    for (const Case& c : cases) {
        QString error;
        const report::Document d = print(request({c.patnum, c.year, "50", nullptr, nullptr, nullptr}), &error);
        EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.patnum << " " << c.year;
        // A refusal must come before any output; the error text alone would not show that no page
        // went out.
        EXPECT_EQ(d.pageCount(), 0) << c.patnum << " " << c.year;
    }
}

QVS_BOTH_ENGINES(LifeNotice);
