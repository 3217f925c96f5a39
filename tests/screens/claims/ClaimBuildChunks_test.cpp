// "생성" over claims of many examinees of every kind the build handles (first and
// later rounds, a life-transition round, examinees with and without findings,
// x-ray and questionnaire, a line there already, a unit filled past its 100 lines,
// cancer sections): the stored lines and unit headers are compared whole with the
// records the build has always given, and the statements a build sends stay a
// small constant however many examinees it has.
#include "ClaimFixture.h"
#include "records/claims/RIMREQUDT.h"
#include "screens/claims/ClaimBuild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace insclaim;

// The small claim is of the same kind as the general one and holds 10 examinees; it serves as the
// yardstick of the statement count and isn't part of the compared records.
const QString kChunkGeneralClaim = "202503100011";
const QString kChunkCancerClaim = "202503100012";
const QString kChunkSmallClaim = "202503100013";

// Padding to three digits makes the text order of PATNUM follow the number, as in G005 before
// G010. The ranges 1 to 130, 201 to 210 and 301 to 312 keep the three claims' examinees apart.
QString chunkPatient(int i)
{
    return QStringLiteral("G%1").arg(i, 3, 10, QLatin1Char('0'));
}

// All data is worked out from the examinee's index i, with no random values or clock, so two runs
// store the same rows and can be compared as text. Changing a remainder, an amount or a text in a
// helper below changes the expected records too.
class ClaimBuildChunksTest : public ClaimScreenData {
protected:
    QStringList tables() const override
    {
        return ClaimScreenData::tables() +
               QStringList{"IMPOL00T", "IMJUDGMT", "IMJUDGPT", "IMJUDGNT", "IMEXRAYT", "IMUSERMT", "IMPOLO7T",
                           "IMPOLL7T", "IMJUDG7T", "IMCANGMT", "IMCANGNT", "IMCANCCT", "IMCANCNT", "IMCANHMT",
                           "IMCANHNT", "IMCANMAT", "IMCANMNT", "IMCANUMT", "IMPOL04T", "IMRESVPT", "IMPAKGMT",
                           "IMEXAMAT"};
    }
    void SetUp() override
    {
        ClaimScreenData::SetUp();
        if (!ready())
            return;
        // The first entry names the tuple type and the braces after it are converted to it, so
        // each entry needs all four strings, empty ones included.
        for (auto [g, c, t, txt] : {std::tuple{"HOS", "H01", "123456", ""}, {"IXR", "XRA", "1", ""},
                                    {"IXR", "BON", "2", ""}, {"XRA", "X1", "", "03 폐결핵 의심"},
                                    {"XRA", "X2", "", "07 늑막 비후"}, {"IXR", "GCJ", "5", ""}, {"GCJ", "A", "1", ""},
                                    {"GC1", "G01", "2", ""}})
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", c}, {"DTLTYP", t}, {"DTLTXT", txt},
                             {"USETYP", "Y"}});
        // The two doctors share a resident number, so a line that mixes them up can be told by
        // user, name or licence number.
        for (auto [id, name, lic] : {std::tuple{"D1", "김의사", "54321"}, {"D2", "이의사", "65432"}})
            put("IMUSERMT", {{"USERID", id}, {"USERNM", name}, {"LICENO", lic}, {"RESNO", "7001011234567"}});
        // J4 has no RELCOD, and J3 and J6 share both REL12 and the name, so two findings of one
        // examinee can fall on the same code.
        for (auto [code, rel, nme] : {std::tuple{"J1", "REL03", "고혈압 의심"}, {"J2", "REL10", "비만"},
                                      {"J3", "REL12", "빈혈"}, {"J4", "", "기타 소견"}, {"J5", "REL19", "간질환"}, {"J6", "REL12", "빈혈"}})
            put("IMJUDGPT", {{"JUGCOD", code}, {"JUGNME", nme}, {"RELCOD", rel}, {"RSLTYP", "R"}, {"USETYP", "Y"}});
        claimOf("1", kChunkGeneralClaim, "02");
        claimOf("1", kChunkSmallClaim, "02");
        claimOf("3", kChunkCancerClaim, "04");
        // 130 general visits: past one unit's 100 lines.
        for (int i = 1; i <= 130; ++i)
            generalVisit(i, kChunkGeneralClaim);
        for (int i = 201; i <= 210; ++i)
            generalVisit(i, kChunkSmallClaim);
        // A line there already (written anew) and a visit keeping its unit.
        put("IMREQUDT", {{"REQKND", "1"}, {"REQNUM", kChunkGeneralClaim}, {"URQNUM", "25033101"}, {"PATNUM", chunkPatient(5)},
                         {"REQAMT", "1"}, {"EXMDAT", kListDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"RESLT1", "old"}, {"RESLT2", "old"}});
        // cancerVisit books G1 for each examinee and G2 for one in three; the two differ in
        // ORDTYP.
        for (auto [pkg, ordtyp] : {std::pair{"G1", "1"}, {"G2", "3"}})
            put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"ORDTYP", ordtyp}});
        for (int i = 301; i <= 312; ++i)
            cancerVisit(i);
    }
    // The fixture's visit with a resident number of its own (ages and sexes vary).
    static void examinee(int i, const QString& doctor, const QString& insamt)
    {
        const QString p = chunkPatient(i);
        // The number is made of a birth year from 60 to 89, January 1st, a sex digit (1 for odd i,
        // 2 for even) and i in six digits. Examinee 5 gets 6501011000005. The last six digits keep
        // the numbers distinct when the years repeat after 30.
        put("IMPATBAT", {{"PATNUM", p}, {"PATNME", "김" + p},
                         {"RESNO", QString::number(60 + i % 30) + (i % 2 ? "01011" : "01012") +
                                       QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))}});
        put("IMRESVMT", {{"PATNUM", p},      {"EXMDAT", kListDay}, {"EXMSBK", "1"},      {"EXMTYP", "1"},
                         {"EXMKND", "01"},   {"EXMSEQ", "1"},      {"ORDDAT", kListDay}, {"STATUS", "D"},
                         {"INSUNO", QStringLiteral("INS-%1").arg(i)}, {"PKGCOD", "0201"}, {"PKGNME", "일반검진"},
                         {"INSAMT", insamt}, {"INSTP1", "1"},      {"INSTP2", "1"},      {"URQAMT", "0"},
                         {"TRQAMT", "0"},    {"CUSTCD", "C001"},   {"CUSTYP", "N"},      {"JUGDAT", kListDay},
                         {"JUGDOT", doctor}, {"EXAMYY", "2025"},   {"AGRTYP", "Y"}});
    }
    static void claimOf(const QString& group, const QString& reqnum, const QString& exmknd)
    {
        put("IMREQUMT", {{"REQGRP", group}, {"REQNUM", reqnum}, {"REQDAT", "20250331"}, {"REQTYP", "1"},
                         {"CSTAMT", "0"}, {"REQAMT", "0"}, {"REQCNT", "0"}, {"EXMKND", exmknd}, {"PKGCOD", "N"},
                         {"TAXTYP", "N"}, {"TOOTYP", "N"}, {"TRQAMT", "0"}, {"DOCTOR", "D1"}});
    }
    // Inserts one row for the visit's day into any of the tables that share this key. more must
    // not name a key column again, since an INSERT refuses a column given twice, and exmseq has to
    // be the visit's own round for the row to belong to it.
    static void day(const QString& table, const QString& patnum, const QString& exmseq, ColumnValues more)
    {
        // put() takes a list of pairs: the day's key first, then the row's own columns.
        std::vector<std::pair<const char*, QString>> cols{{"PATNUM", patnum}, {"EXMDAT", kListDay},
                                                          {"EXMSBK", "1"},    {"EXMTYP", "1"},
                                                          {"EXMKND", "01"},   {"EXMSEQ", exmseq},
                                                          {"ORDDAT", kListDay}};
        cols.insert(cols.end(), more.begin(), more.end());
        // Names, marks and parameters grow in the same loop, and each mark is the column's own
        // name, so a value can't slip to another column.
        QStringList names, marks;
        db::Params params;
        for (const auto& [c, v] : cols) {
            names << QLatin1String(c);
            marks << QStringLiteral(":") + QLatin1String(c);
            // qstrcmp gives 0 for equal texts, so ORDNUM takes the second branch and is bound as a
            // number; the other columns go as text.
            params.push_back({QLatin1String(c), qstrcmp(c, "ORDNUM") ? db::Value::fromText(v)
                                                                     : db::Value::fromNumber(v.toDouble())});
        }
        exec("QVSOCSD", QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
             params);
    }
    // The order number belongs to the item and not to its position: G005 has 1 to 4 and then 7,
    // because the items between don't apply to it.
    static void item(const QString& patnum, const QString& exmseq, int ordnum, const QString& code,
                     const QString& result, const QString& text = {})
    {
        day("IMEXAMMT", patnum, exmseq,
            {{"ORDNUM", QString::number(ordnum)}, {"EXMCOD", code}, {"KNDTYP", "02"}, {"USETYP", "Y"},
             {"EXAMYY", "2025"}, {"RESLT1", result}, {"RESLT2", text}});
    }
    static void finding(const QString& patnum, const QString& exmseq, const QString& code, const QString& jugtyp,
                        const QString& discod, const QString& relcod, const QString& name)
    {
        day("IMJUDGMT", patnum, exmseq,
            {{"JUGCOD", code}, {"JUGNME", name}, {"JUGTYP", jugtyp}, {"DISCOD", discod}, {"RELCOD", relcod},
             {"PKGTYP", "02"}, {"EXAMYY", "2025"}});
    }
    // Which parts an examinee has follows from what divides i, so the parts overlap in many ways.
    // G030 is D2's, a first round, with OY071 as normal, OY081 as a treatment text, a
    // questionnaire and all six findings J1 to J6; G001 has just the four basic items.
    static void generalVisit(int i, const QString& reqnum)
    {
        const QString p = chunkPatient(i);
        // The amounts differ from visit to visit, 10050 for G005 and 10060 for G006, so an amount
        // put on the wrong line shows.
        examinee(i, i % 3 ? "D1" : "D2", QString::number(10000 + i * 10));
        // One in seven a later round, every other of those the life-transition checkup.
        const bool later = i % 7 == 0;
        // In the general claim these are the nine multiples of 14 up to 126. G210 of the small
        // claim is one as well, but the claim number keeps it an ordinary later round.
        const bool transition = later && i % 14 == 0 && reqnum == kChunkGeneralClaim;
        const QString seq = later ? "2" : "1";
        // examinee() has written the visit as round 1 without a claim. This puts it in the claim
        // with its full amount and sets the round that the items and findings below are stored
        // under.
        exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET URQNUM = '%1', URQDAT = '20250331', URQAMT = INSAMT,"
                                       " EXMSEQ = '%2', PKGCOD = '%3' WHERE PATNUM = '%4'")
                            .arg(reqnum, seq, transition ? "P0207" : "0201", p));
        // The remainders keep the four results within 150 to 189, 50 to 79, 110 to 159 and 70 to
        // 89, each with a period of its own, so neighbours differ.
        item(p, seq, 1, "HA001", QString::number(150 + i % 40));
        item(p, seq, 2, "HA002", QString::number(50 + i % 30));
        item(p, seq, 3, "HB001", QString::number(110 + i % 50));
        item(p, seq, 4, "HB002", QString::number(70 + i % 20));
        if (i % 2 == 0)
            item(p, seq, 5, "L0MC3711", QString::number(90 + i % 60));
        if (i % 4 == 0) {
            // The item itself has no result; the reading is in IMEXRAYT. G004 has one reading, X1,
            // while G008 has two that disagree, X2 as type 1 and X1 as type 2.
            item(p, seq, 6, "G2101", "");
            day("IMEXRAYT", p, seq, {{"EXMCOD", "G2101"}, {"JUGCOD", i % 8 ? "X1" : "X2"}, {"JUGTYP", "1"}});
            if (i % 8 == 0)
                day("IMEXRAYT", p, seq, {{"EXMCOD", "G2101"}, {"JUGCOD", "X1"}, {"JUGTYP", "2"}});
        }
        if (i % 5 == 0)
            item(p, seq, 7, "OY071", "", i % 10 ? QStringLiteral("복용약 %1").arg(i) : QStringLiteral("정상"));
        if (i % 6 == 0)
            item(p, seq, 8, "OY081", "", i % 12 ? QStringLiteral("치료중 %1").arg(i) : QStringLiteral("특이소견없음"));
        if (i % 3 == 0)
            day("IMPOL00T", p, seq,
                {{"QUE011", "0000000"}, {"QUE012", "0000000"}, {"QUE021", "11111"}, {"QUE031", "1"},
                 {"QUE041", QString::number(i % 2)}, {"QUE051", "0"}, {"QUE052", "0"}, {"QUE061", "111"}});
        if (i % 2 == 0)
            finding(p, seq, "J1", "B", "", "REL03", "고혈압 의심");
        // J2 carries a disease code and a row of its own in IMJUDGNT, and J3 has neither.
        if (i % 3 == 0) {
            finding(p, seq, "J2", "D2", "ABC123", "REL10", "비만");
            finding(p, seq, "J3", "B", "", "REL12", "빈혈");
            day("IMJUDGNT", p, seq, {{"JUGCOD", "J2"}, {"NOXTYP", "2"}, {"NOXCOD", "NX012345"}, {"EXAMYY", "2025"}});
        }
        // Together with the block above, G015 has both J3 and J6, two findings under REL12, and J4
        // with no related code between them.
        if (i % 5 == 0) {
            finding(p, seq, "J4", "D1", "XY", "", "기타 소견");
            finding(p, seq, "J5", "C", "ZZZ999", "REL19", "간질환");
            finding(p, seq, "J6", "B", "", "REL12", "빈혈");
        }
        // Three answer rows and three score rows per visit, the score types being 1, 2 and 9 with
        // a gap. G014 is the first to have them.
        if (transition) {
            for (const char* t : {"1", "2", "3"})
                day("IMPOLO7T", p, seq, {{"ANSTYP", t}, {"ANS110", "1"}, {"ANS120", "2"}, {"ANS150", "3"}});
            for (const char* t : {"1", "2", "9"})
                day("IMPOLL7T", p, seq, {{"QUETYP", t}, {"QVALUE", "12"}});
            day("IMJUDG7T", p, seq, {{"DOCTOR", "D1"}, {"JUGDAT", kListDay}, {"JUGNME", "정상"}, {"JUGTXT", "소견"}});
        }
    }
    // The round is fixed at 1, which fits because cancerVisit leaves the visits in the round
    // examinee() gave them.
    static void cancerFinding(const char* table, const QString& p, const char* ordtyp, const char* code,
                              const char* lescod, const QString& candat, const QString& name,
                              const QString& lesnme = {})
    {
        day(table, p, "1",
            {{"ORDTYP", ordtyp}, {"JUGCOD", code}, {"LESCOD", lescod}, {"CANDAT", candat}, {"JUGNME", name},
             {"LESNME", lesnme}});
    }
    static void cancerVisit(int i)
    {
        const QString p = chunkPatient(i);
        examinee(i, "D1", "30000");
        const auto flag = [](bool screened) { return screened ? "2" : "1"; };
        // 2 marks a screened organ and 1 one that isn't. The conditions have to match those of the
        // section blocks below, or a visit would claim an organ without a result. G305 has the
        // first and the fourth. G302 has none at all and still counts among the 12 lines.
        exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET PKGCOD = '0104', URQNUM = '%1', URQDAT = '20250331',"
                                       " URQAMT = INSAMT, CANTP1 = '%2', CANTP2 = '%3', CANTP3 = '%4',"
                                       " CANTP4 = '%5', CANTP5 = '%6' WHERE PATNUM = '%7'")
                            .arg(kChunkCancerClaim, flag(i % 2), flag(i % 3 == 0), flag(i % 4 == 0),
                                 flag(i % 5 == 0), flag(i % 6 == 0), p));
        day("IMRESVPT", p, "1", {{"PKGCOD", "G1"}, {"EXAMYY", "2025"}, {"PKGTYP", "04"}});
        if (i % 3 == 0)
            day("IMRESVPT", p, "1", {{"PKGCOD", "G2"}, {"EXAMYY", "2025"}, {"PKGTYP", "05"}});
        const QString before = "20250301";
        // The five section tables differ in the name of their date column, so it is passed in.
        // Multiples of 4 are judged by D2, which puts two doctors into the cancer claim.
        const auto section = [&](const char* table, const char* date) {
            day(table, p, "1",
                {{date, kListDay}, {"JUGTYP", "A"}, {"JUGDAT", kListDay}, {"JUGDOT", i % 4 ? "D1" : "D2"},
                 {"REQTYP", "Y"}, {"JUGTXT", QStringLiteral("판정 %1").arg(i)}});
        };
        // G01 stands twice with different lesion codes, so two rows make one finding. For G301,
        // G305 and G309 the codes G01, G03, G04 and G05 then make four of ORDTYP 1, beside G02 of
        // ORDTYP 2.
        if (i % 2) {
            section("IMCANGMT", "CANDT1");
            cancerFinding("IMCANGNT", p, "1", "G01", "C02", kListDay, "위염");
            cancerFinding("IMCANGNT", p, "1", "G01", "C05", kListDay, "위염");
            cancerFinding("IMCANGNT", p, "2", "G02", "C01", before, "궤양");
            if (i % 4 == 1)  // four findings: the record carries the first three
                for (const char* code : {"G03", "G04", "G05"})
                    cancerFinding("IMCANGNT", p, "1", code, "C03", kListDay, QStringLiteral("소견 ") + code);
        }
        // L02 is there twice, with another lesion code and another date each time, so a build that
        // reads one row per code would lose one of them.
        if (i % 3 == 0) {
            section("IMCANCCT", "COLDT1");
            cancerFinding("IMCANCNT", p, "1", "L01", "C03", kListDay, "용종");
            cancerFinding("IMCANCNT", p, "2", "L02", "C07", kListDay, "게실");
            cancerFinding("IMCANCNT", p, "2", "L02", "C08", before, "게실");
        }
        if (i % 4 == 0) {
            section("IMCANHMT", "HCCDT1");
            cancerFinding("IMCANHNT", p, "1", "H01", "C01", kListDay, "결절");
            cancerFinding("IMCANHNT", p, "1", "H02", "C05", before, "낭종");
        }
        // M01 is in both order types with different lesion codes. C99 comes with a written lesion
        // name, the one place where LESNME is filled.
        if (i % 5 == 0) {
            section("IMCANMAT", "MAMDAT");
            cancerFinding("IMCANMNT", p, "1", "M01", "C99", kListDay, "석회화", "유두 아래");
            cancerFinding("IMCANMNT", p, "2", "M01", "C02", kListDay, "석회화");
        }
        // This section has no findings of its own, just the judgement row.
        if (i % 6 == 0)
            section("IMCANUMT", "UCDAT1");
        if (i % 2 == 0)
            day("IMPOL04T", p, "1", {{"QUE011", "1"}, {"QUE031", "YNNNNN"}});
    }
    // Chunks of 100: the 130 examinees of the general claim cross a chunk's end.
    static BuildChoice choice()
    {
        BuildChoice c{
            .businessYear = "2025", .claimDate = "20250331", .closingDate = "20251215", .corporationCode = "CORP1"};
        c.chunk = 100;
        return c;
    }
    // Builds the row by hand instead of loading it, so number and kind must agree with what
    // claimOf stored: 02 for the two general claims, 04 for the cancer one.
    static ClaimRow claim(const QString& reqnum, const QString& exmknd)
    {
        ClaimRow c;
        c.reqnum = reqnum;
        c.reqtyp = "1";
        c.exmknd = exmknd;
        c.healtp = "N";
        return c;
    }
    // Every line and unit header of the claim, column by column.
    static QString stored(const QString& group, const QString& reqnum)
    {
        QString out;
        // The ORDER BY makes the text independent of the order in which lines were written. Column
        // names go into the text as well, so adding, renaming or moving a column here changes
        // every stored line and calls for new expected records.
        for (const QString& sql :
             {QStringLiteral("SELECT URQNUM, PATNUM, EXMSEQ, REQAMT, EXMDAT, EXMSBK, EXMTYP, EXMKND, RESLT1, RESLT2,"
                             " RESLT3, RESLT4 FROM IMREQUDT WHERE REQKND = :G AND REQNUM = :N"
                             " ORDER BY URQNUM, PATNUM, EXMSEQ"),
              QStringLiteral("SELECT URQNUM, REQAMT, REQCNT, REDAMT, RECAMT, CUSTCD, REQTYP, REMARK, REMAK2"
                             " FROM IMREQUET WHERE REQKND = :G AND REQNUM = :N ORDER BY URQNUM")}) {
            const db::ResultSet r =
                select("QVSOCSD", sql, {{"G", db::Value::fromText(group)}, {"N", db::Value::fromText(reqnum)}});
            for (int i = 0; i < r.rows; ++i) {
                QStringList row;
                for (int c = 0; c < r.names.size(); ++c)
                    row << r.names.at(c) + u'=' + r.at(c, i);
                out += row.join(u'|') + u'\n';
            }
        }
        return out;
    }
    // The folder is taken from the source path given at compile time, so the test needs the source
    // tree when it runs, and a relative path counts from the working directory.
    static QString expected(const QString& name) { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath("data/" + name); }
};

TEST_P(ClaimBuildChunksTest, TheRecordsOfEveryKindOfExamineeAreTheOnesTheBuildHasAlwaysStored)
{
    const BuildRun general = buildGeneralClaim(claim(kChunkGeneralClaim, "02"), choice());
    ASSERT_TRUE(general.ok) << general.message.toStdString();
    EXPECT_EQ(general.lines, 130);
    EXPECT_EQ(general.newUnits.size(), 2);  // past one unit's 100 lines
    const BuildRun cancer = buildCancerClaim(claim(kChunkCancerClaim, "04"), choice());
    ASSERT_TRUE(cancer.ok) << cancer.message.toStdString();
    EXPECT_EQ(cancer.lines, 12);
    // The new unit numbers come first, then the general claim, then the cancer claim; the recorded
    // file has the same order, so it can't change on one side alone.
    const QString got = "new units " + general.newUnits.join(u' ') + " and " + cancer.newUnits.join(u' ') + u'\n' +
                        stored("1", kChunkGeneralClaim) + stored("3", kChunkCancerClaim);
    QFile want(expected("ClaimBuildRecords.txt"));
    // A missing file is written and the test fails on purpose, so that a run that compared nothing
    // never passes. The name holds no engine: the engine that runs next is compared with what the
    // first one recorded. Deleting the file therefore accepts whatever the present build stores.
    if (!want.exists()) {  // a first run records what the build stored
        ASSERT_TRUE(want.open(QIODevice::WriteOnly));
        want.write(got.toUtf8());
        FAIL() << "recorded " << want.fileName().toStdString();
    }
    ASSERT_TRUE(want.open(QIODevice::ReadOnly));
    const QStringList wantLines = QString::fromUtf8(want.readAll()).split(u'\n');
    const QStringList gotLines = got.split(u'\n');
    // The loop below indexes both lists by the same i, so a different length has to end the test
    // first.
    ASSERT_EQ(gotLines.size(), wantLines.size());
    // Comparing line by line names the differing record; the number printed is the line in the
    // recorded file, counted from 1.
    for (int i = 0; i < gotLines.size(); ++i)
        EXPECT_EQ(gotLines[i].toStdString(), wantLines[i].toStdString()) << "line " << i + 1;
}

TEST_P(ClaimBuildChunksTest, TheStatementsOfABuildStayASmallConstantAsItsExamineesGrow)
{
    const db::Session& s = db::Databases::session("QVSOCSD");
    // Takes the session's counter before and after one build, so the inserts of SetUp don't count.
    // EXPECT is used because ASSERT returns without a value, which a lambda returning a pair can't
    // do.
    const auto statementsOf = [&](const QString& reqnum) {
        const long long before = s.statementCount();
        const BuildRun run = buildGeneralClaim(claim(reqnum, "02"), choice());
        EXPECT_TRUE(run.ok) << run.message.toStdString();
        return std::pair{s.statementCount() - before, run.lines};
    };
    // Without the life-transition rounds, whose answers are read visit by visit.
    exec("QVSOCSD", "UPDATE IMRESVMT SET PKGCOD = '0201'");
    // Both builds run on the same data, each on its own claim, so neither meets lines the other
    // has written.
    const auto [small, few] = statementsOf(kChunkSmallClaim);
    const auto [large, many] = statementsOf(kChunkGeneralClaim);
    // The line counts are checked first because both bounds rest on them; a build that passed over
    // examinees would look cheap.
    ASSERT_EQ(few, 10);
    ASSERT_EQ(many, 130);
    // 13 times the examinees, two units instead of one and two chunks of reads
    // instead of one: at most about twice the statements.
    EXPECT_LE(large, 2 * small + 4) << small << " statements for 10 examinees, " << large << " for 130";
    // The bound above is relative and would let both counts grow together. This one is absolute:
    // 130 examinees have to cost fewer than 65 statements.
    EXPECT_LT(double(large) / many, 0.5) << large << " statements for " << many << " examinees";
}

// Stands inside the unnamed namespace because the fixture's name is visible there.
QVS_BOTH_ENGINES(ClaimBuildChunksTest);

}  // namespace
