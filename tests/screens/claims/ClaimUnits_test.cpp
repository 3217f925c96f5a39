// The second tab of the claim screens without a window: units and examinees of
// a claim, disagreeing units, the cancel of one unit and the claim files.
#include "ClaimUnitData.h"
#include "screens/claims/ClaimFiles.h"
#include "screens/claims/ClaimUnits.h"

#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <functional>

using namespace insclaim;

namespace {

QByteArray unitFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

class ClaimUnitsTest : public ClaimUnitData {
protected:
    // A cancer claim of its own beside the general one: P4 in its unit 25033101.
    static ClaimRow cancerClaim()
    {
        put("IMREQUMT", {{"REQGRP", "3"},
                         {"REQNUM", "202503100002"},
                         {"REQDAT", "20250331"},
                         {"REQTYP", "1"},
                         {"CSTAMT", "20000"},
                         {"REQAMT", "20000"},
                         {"REQCNT", "1"},
                         {"EXMKND", "04"},
                         {"TAXTYP", "N"},
                         {"TOOTYP", "N"},
                         {"TRQAMT", "0"},
                         {"DOCTOR", "D1"}});
        unit("3", "25033101", "20000", "1", record('1', 1018), "202503100002");
        line("3", "25033101", "P4", "20000", record('2', 1910), "", "202503100002");
        ClaimRow cancer;
        cancer.reqnum = "202503100002";
        return cancer;
    }
};

TEST_P(ClaimUnitsTest, AClaimsUnitsAndExamineesWithTheirRecordsAndTotals)
{
    const UnitsTab tab = loadUnitsTab(familyOf(Kind::General), generalClaim(), false);
    ASSERT_EQ(tab.units.size(), 2u);
    EXPECT_EQ(tab.units[0].urqnum, "25033101");
    EXPECT_EQ(tab.units[0].reqcnt, 1);
    EXPECT_EQ(tab.units[0].reqamt, 20000);
    EXPECT_EQ(tab.units[0].remark, record('1', 900));
    // No item rows: nothing examined, so the units disagree.
    EXPECT_EQ(tab.units[1].examinedCount, 0);
    EXPECT_FALSE(tab.units[1].agrees());
    ASSERT_EQ(tab.examinees.size(), 2u);
    EXPECT_EQ(tab.count, 2);
    EXPECT_EQ(tab.amount, 35000);
    for (const ExamineeRow& e : tab.examinees) {
        EXPECT_EQ(e.result, record('2', 900)) << e.key.PATNUM.toStdString();
        EXPECT_EQ(e.questionnaire, record('4', 900));
        EXPECT_EQ(e.unit, e.key.PATNUM == "P1" ? "25033101" : "25033102");
        EXPECT_FALSE(e.recordMissing());
    }
    // A cancelled unit is not listed.
    exec("QVSOCSD", "UPDATE IMREQUET SET DELDAT = '20250401 101010' WHERE URQNUM = '25033102'");
    EXPECT_EQ(loadUnitsTab(familyOf(Kind::General), generalClaim(), false).units.size(), 1u);
}

TEST(ClaimUnitRules, DisagreeingUnitsAreNamedWithBothFigures)
{
    std::vector<UnitRow> units(3);
    units[0] = {.urqnum = "25033101", .reqcnt = 2, .reqamt = 35000, .examinedCount = 2, .examinedAmount = 35000};
    units[1] = {.urqnum = "25033102", .reqcnt = 3, .reqamt = 1234567, .examinedCount = 2, .examinedAmount = 1234567};
    units[2] = {.urqnum = "25033103", .reqcnt = 1, .reqamt = 9000, .examinedCount = 1, .examinedAmount = 8990};
    EXPECT_EQ(unitDisagreements(units), QStringList({"청구단위 25033102: 청구 3명 1,234,567원, 검사 2명 1,234,567원",
                                                     "청구단위 25033103: 청구 1명 9,000원, 검사 1명 8,990원"}));
    EXPECT_TRUE(unitDisagreements({units[0]}).isEmpty());
    EXPECT_TRUE(disagreementQuestion({"A"}).contains("\n\nA\n\n"));
}

TEST_P(ClaimUnitsTest, AUnitCancelClearsItsVisitsAndSumsTheClaimAnewInOneStep)
{
    const Outcome o = cancelUnit(familyOf(Kind::General), kUnitClaim, "25033102");
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || '|' || COALESCE(URQNUM, '') || '|' || CAST(URQAMT AS INTEGER) FROM IMRESVMT "
                                "WHERE PATNUM IN ('P1', 'P2') ORDER BY PATNUM"),
              QStringList({"P1|" + kUnitClaim + "|20000", "P2||0"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT URQNUM FROM IMREQUET WHERE DELDAT > ' ' ORDER BY URQNUM"),
              QStringList({"25033102"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT URQNUM FROM IMREQUDT ORDER BY URQNUM"), QStringList({"25033101"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(CSTAMT AS INTEGER) || '|' || CAST(REQAMT AS INTEGER) || '|' || REQCNT "
                                "FROM IMREQUMT"),
              QStringList({"20000|20000|1"}));
}

// The head is what the remaining unit claims, not what the visits still stamped
// with the claim sum: P3, stamped but left out of the units when its judgement
// was withdrawn, and P1's second round, on P1's line of the same unit, count
// once in the unit (25,000 / 1) where the visits would give 34,000 / 3.
TEST_P(ClaimUnitsTest, AfterAUnitCancelTheHeadIsWhatTheRemainingUnitsClaim)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET URQNUM = '" + kUnitClaim +
                        "', URQDAT = '20250331', URQAMT = INSAMT, STATUS = 'B' WHERE PATNUM = 'P3'");
    put("IMRESVMT", {{"PATNUM", "P1"},
                     {"EXMDAT", "20250320"},
                     {"EXMSBK", "1"},
                     {"EXMTYP", "1"},
                     {"EXMKND", "01"},
                     {"EXMSEQ", "2"},
                     {"ORDDAT", "20250320"},
                     {"STATUS", "D"},
                     {"INSUNO", "INS-1"},
                     {"PKGCOD", "0201"},
                     {"INSAMT", "5000"},
                     {"URQNUM", kUnitClaim},
                     {"URQDAT", "20250331"},
                     {"URQAMT", "5000"},
                     {"TRQAMT", "0"},
                     {"CUSTCD", "C001"},
                     {"JUGDAT", "20250320"},
                     {"JUGDOT", "D1"},
                     {"EXAMYY", "2025"}});
    put("IMREQUDT", {{"REQKND", "1"},
                     {"REQNUM", kUnitClaim},
                     {"URQNUM", "25033101"},
                     {"PATNUM", "P1"},
                     {"REQAMT", "5000"},
                     {"EXMDAT", "20250320"},
                     {"EXMSBK", "1"},
                     {"EXMTYP", "1"},
                     {"EXMKND", "01"},
                     {"EXMSEQ", "2"},
                     {"RESLT1", record('3', 900)},
                     {"RESLT2", ""}});
    exec("QVSOCSD", "UPDATE IMREQUET SET REQAMT = 25000 WHERE URQNUM = '25033101'");

    const Outcome o = cancelUnit(familyOf(Kind::General), kUnitClaim, "25033102");
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(o.total, "25000");
    const auto head = [] { return column("QVSOCSD", "SELECT CAST(REQAMT AS INTEGER) || '/' || REQCNT FROM IMREQUMT"); };
    EXPECT_EQ(head(), QStringList({"25000/1"}));
    const UnitsTab tab = loadUnitsTab(familyOf(Kind::General), generalClaim(), false);
    ASSERT_EQ(tab.units.size(), 1u);
    EXPECT_EQ(QString::number(tab.units[0].reqamt) + "/" + QString::number(tab.units[0].reqcnt), head().value(0));
    // The last unit cancelled: nothing is claimed.
    ASSERT_TRUE(cancelUnit(familyOf(Kind::General), kUnitClaim, "25033101").ok);
    EXPECT_EQ(head(), QStringList({"0/0"}));
}

TEST_P(ClaimUnitsTest, AClaimWithATaxInvoiceKeepsItsUnits)
{
    exec("QVSOCSD", "UPDATE IMREQUMT SET TAXNUM = '202503200001'");
    const Outcome o = cancelUnit(familyOf(Kind::General), kUnitClaim, "25033102");
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, kTaxInvoiceRefusal);
    EXPECT_EQ(count("QVSOCSD", "IMREQUDT"), 2);
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMREQUET WHERE DELDAT > ' '"), QStringList({"0"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMRESVMT WHERE URQNUM = '" + kUnitClaim + "'"),
              QStringList({"2"}));
}

// Header, every result, then the first rounds' answers; byte-exact in both folders.
TEST_P(ClaimUnitsTest, EachUnitsFileIsWrittenToBothFoldersAndItsNameStored)
{
    // A unit with a result but no answers: the answers line is left out.
    exec("QVSOCSD", "UPDATE IMREQUDT SET RESLT2 = '' WHERE PATNUM = 'P2'");
    const FilePlan plan = planClaimFiles(familyOf(Kind::General), generalClaim(), "2025");
    ASSERT_TRUE(plan.ok()) << plan.message.toStdString();
    const FileRun run = writeClaimFiles(familyOf(Kind::General), generalClaim(), plan);
    ASSERT_TRUE(run.ok) << run.message.toStdString();
    EXPECT_EQ(run.written, 2);
    const QString first = "12345678_501T_0111_250331_01", second = "12345678_501T_0111_250331_02";
    const QByteArray want1 =
        cp949::encode(record('1', 900) + "\r\n" + record('2', 900) + "\r\n" + record('4', 900) + "\r\n");
    const QByteArray want2 = cp949::encode(record('1', 900) + "\r\n" + record('2', 900) + "\r\n");
    EXPECT_EQ(want1.size(), 3 * 902);
    for (const QString& folder : {insFolder(), backFolder()}) {
        EXPECT_EQ(unitFileBytes(folder + "/" + first), want1) << folder.toStdString();
        EXPECT_EQ(unitFileBytes(folder + "/" + second), want2);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({first, second}));
    }
    EXPECT_EQ(column("QVSOCSD", "SELECT FILENM FROM IMREQUET ORDER BY URQNUM"), QStringList({first, second}));
}

// The disk fills up at the second unit: the run says which file and why, no
// unit's name is stored, the first unit's files are taken back and an older
// file of its name is as it was.
TEST_P(ClaimUnitsTest, AFullDiskStoresNoNameAndLeavesTheOlderFiles)
{
    if (!FullDisk::available())
        GTEST_SKIP() << "the full-disk shim is not loaded";
    const QString first = "12345678_501T_0111_250331_01", second = "12345678_501T_0111_250331_02";
    ASSERT_TRUE(QDir().mkpath(insFolder()));
    {
        QFile old(insFolder() + "/" + first);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older claim file\r\n");
    }
    const FilePlan plan = planClaimFiles(familyOf(Kind::General), generalClaim(), "2025");
    ASSERT_TRUE(plan.ok()) << plan.message.toStdString();
    FileRun run;
    {
        // Room for both copies of the first unit (2,706 bytes each) and part of the second's.
        FullDisk full(QFileInfo(insFolder()).absolutePath(), 2 * 2706 + 1000);
        run = writeClaimFiles(familyOf(Kind::General), generalClaim(), plan);
    }
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.message.contains(second)) << run.message.toStdString();
    EXPECT_TRUE(run.message.contains("디스크에 남은 공간이 없습니다.")) << run.message.toStdString();
    EXPECT_TRUE(run.detail.contains("No space left on device")) << run.detail.toStdString();
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMREQUET WHERE FILENM > ' '"), QStringList({"0"}));
    EXPECT_EQ(unitFileBytes(insFolder() + "/" + first), QByteArray("older claim file\r\n"));
    EXPECT_EQ(QDir(insFolder()).entryList(QDir::Files | QDir::Hidden), QStringList({first}));
    EXPECT_EQ(QDir(backFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

namespace {

const QString kFirstFile = "12345678_501T_0111_250331_01", kSecondFile = "12345678_501T_0111_250331_02";
const QString kCancerFile = "12345678_501T_0430_250331_01";

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

// The folder to send keeps the files of current claims only: a cancelled claim's
// or unit's two copies move, unchanged, into the "Cancelled" folder of each
// folder, beside nothing of the current claims.
TEST_P(ClaimUnitsTest, ACancelledClaimsFilesMoveOutOfTheFoldersIntoTheirCancelledFolders)
{
    // A cancer claim of its own, its file written too.
    const ClaimRow cancer = cancerClaim();
    struct Case {
        const char* name;
        std::function<Outcome()> cancel;
        int setAside;
        QStringList left, moved;
    };
    const std::vector<Case> cases = {
        {"one unit of the general claim", [] { return cancelUnit(familyOf(Kind::General), kUnitClaim, "25033102"); },
         1, {kFirstFile, kCancerFile}, {kSecondFile}},
        {"the general claim", [] { return cancelClaim(familyOf(Kind::General), kUnitClaim); }, 2, {kCancerFile},
         {kFirstFile, kSecondFile}},
        {"the cancer claim", [] { return cancelClaim(familyOf(Kind::Cancer), "202503100002"); }, 1,
         {kFirstFile, kSecondFile}, {kCancerFile}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(insFolder()).removeRecursively();
        QDir(backFolder()).removeRecursively();
        exec("QVSOCSD", "UPDATE IMREQUMT SET DELDAT = NULL, DELEID = NULL");
        exec("QVSOCSD", "UPDATE IMREQUET SET DELDAT = NULL, DELEID = NULL");
        ASSERT_TRUE(writeClaimFiles(familyOf(Kind::General), generalClaim(), "2025", {}).ok);
        ASSERT_TRUE(writeClaimFiles(familyOf(Kind::Cancer), cancer, "2025", {}).ok);
        QHash<QString, QByteArray> written;
        for (const QString& f : filesIn(insFolder()))
            written.insert(f, unitFileBytes(insFolder() + "/" + f));

        const Outcome o = c.cancel();
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(o.filesSetAside, c.setAside);
        EXPECT_EQ(filesSetAsideText(o.filesSetAside),
                  QString("취소된 청구의 공단파일 %1개를 InsFiles, BackFiles 안의 Cancelled 폴더로 옮겼습니다.")
                      .arg(c.setAside));
        for (const QString& folder : {insFolder(), backFolder()}) {
            EXPECT_EQ(filesIn(folder), c.left) << folder.toStdString();
            EXPECT_EQ(filesIn(folder + "/Cancelled"), c.moved) << folder.toStdString();
            for (const QString& f : c.moved)
                EXPECT_EQ(unitFileBytes(folder + "/Cancelled/" + f), written.value(f)) << f.toStdString();
        }
        // Written again, the current claims' files take their place; nothing comes back.
        writeClaimFiles(familyOf(Kind::General), generalClaim(), "2025", {});
        writeClaimFiles(familyOf(Kind::Cancer), cancer, "2025", {});
        EXPECT_EQ(filesIn(insFolder()), c.left);
    }
}

// A claim cancelled at another workstation, whose data folder is its own: its
// files stay here until this workstation sets aside what no current unit names
// (its claim screens opening, or before its own 공단파일 writes), both copies, a
// file of a current claim and every file not named as a claim file left as
// they are.
TEST_P(ClaimUnitsTest, TheFilesOfAClaimCancelledAtAnotherWorkstationAreSetAsideHere)
{
    const ClaimRow cancer = cancerClaim();
    QTemporaryDir elsewhere;
    const ClaimFolders other{elsewhere.filePath("InsFiles"), elsewhere.filePath("BackFiles")};
    const QString unknown = "12345678_401T_0111_240102_01";  // a claim file no unit names
    const QStringList strays = {"12345678_501T_0111_250331_01.txt", "메모.txt"};
    const auto putFile = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    for (const bool byItsOwnFiles : {false, true}) {
        SCOPED_TRACE(byItsOwnFiles ? "before this workstation's 공단파일" : "the screens opening");
        for (const QString& d : {insFolder(), backFolder(), other.submission, other.backup})
            QDir(d).removeRecursively();
        exec("QVSOCSD", "UPDATE IMREQUMT SET DELDAT = NULL, DELEID = NULL");
        exec("QVSOCSD", "UPDATE IMREQUET SET DELDAT = NULL, DELEID = NULL");
        exec("QVSOCSD", "DELETE FROM IMREQUDT WHERE REQKND = '1' AND URQNUM = '25033102'");
        line("1", "25033102", "P2", "15000", record('2', 900), record('4', 900));
        ASSERT_TRUE(writeClaimFiles(familyOf(Kind::General), generalClaim(), "2025", {}).ok);
        ASSERT_TRUE(writeClaimFiles(familyOf(Kind::Cancer), cancer, "2025", {}).ok);
        for (const QString& f : strays + QStringList{unknown})
            putFile(insFolder() + "/" + f);
        // The other workstation cancels one unit and finds no file of it in its own folders.
        const Outcome o = cancelUnit(familyOf(Kind::General), kUnitClaim, "25033102", {}, other);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(o.filesSetAside, 0);
        EXPECT_TRUE(filesIn(insFolder()).contains(kSecondFile));

        int moved = -1;
        if (byItsOwnFiles) {
            const FileRun run = writeClaimFiles(familyOf(Kind::Cancer), cancer, "2025", {});
            ASSERT_TRUE(run.ok) << run.message.toStdString();
            EXPECT_EQ(run.written, 1);
            moved = run.setAside;
        } else {
            moved = 0;
            const WriteResult r = setAsideFilesOfNoCurrentClaim({}, &moved);
            ASSERT_TRUE(r.ok) << r.message.toStdString();
        }
        EXPECT_EQ(moved, 2);
        EXPECT_EQ(filesOfNoCurrentClaimText(moved),
                  "다른 곳에서 취소되었거나 다른 이름으로 다시 만든 청구의 공단파일 2개를 InsFiles, BackFiles 안의 "
                  "Cancelled 폴더로 옮겼습니다.");
        EXPECT_EQ(filesIn(insFolder()), QStringList({kFirstFile, strays[0], kCancerFile, strays[1]}));
        EXPECT_EQ(filesIn(insFolder() + "/Cancelled"), QStringList({unknown, kSecondFile}));
        EXPECT_EQ(filesIn(backFolder()), QStringList({kFirstFile, kCancerFile}));
        EXPECT_EQ(filesIn(backFolder() + "/Cancelled"), QStringList({kSecondFile}));
        // Nothing more to set aside.
        moved = -1;
        ASSERT_TRUE(setAsideFilesOfNoCurrentClaim({}, &moved).ok);
        EXPECT_EQ(moved, 0);
    }
}

// A copy that cannot be moved refuses the cancel, naming it: the claim stays
// current with its lines and stamps, and the copies moved before it go back.
TEST_P(ClaimUnitsTest, ACancelWhoseFileCannotBeMovedAsideChangesNothing)
{
    ASSERT_TRUE(writeClaimFiles(familyOf(Kind::General), generalClaim(), "2025", {}).ok);
    {
        QFile blocker(backFolder() + "/Cancelled");  // a file where the folder would be made
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    for (const bool wholeClaim : {true, false}) {
        SCOPED_TRACE(wholeClaim ? "the claim" : "one unit");
        const Outcome o = wholeClaim ? cancelClaim(familyOf(Kind::General), kUnitClaim)
                                     : cancelUnit(familyOf(Kind::General), kUnitClaim, "25033101");
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.filesSetAside, 0);
        EXPECT_TRUE(o.message.startsWith("취소된 청구의 공단파일을 Cancelled 폴더로 옮기지 못했습니다: " +
                                         backFolder() + "/" + kFirstFile))
            << o.message.toStdString();
        EXPECT_TRUE(o.message.endsWith("취소된 자료는 없습니다.")) << o.message.toStdString();
        EXPECT_TRUE(o.detail.startsWith("mkdir")) << o.detail.toStdString();
        EXPECT_EQ(filesIn(insFolder()), QStringList({kFirstFile, kSecondFile}));
        EXPECT_EQ(filesIn(backFolder()), QStringList({kFirstFile, kSecondFile, "Cancelled"}));
        EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMREQUET WHERE DELDAT > ' '"), QStringList({"0"}));
        EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMREQUMT WHERE DELDAT > ' '"), QStringList({"0"}));
        EXPECT_EQ(count("QVSOCSD", "IMREQUDT"), 2);
        EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMRESVMT WHERE URQNUM = '" + kUnitClaim + "'"),
                  QStringList({"2"}));
    }
}

// Written again under another name (another business year), a unit's earlier
// file is set aside; written again under the same name, it is only replaced.
TEST_P(ClaimUnitsTest, AUnitsFileWrittenUnderAnotherNameSetsItsEarlierFileAside)
{
    ASSERT_TRUE(writeClaimFiles(familyOf(Kind::General), generalClaim(), "2025", {}).ok);
    const FileRun again = writeClaimFiles(familyOf(Kind::General), generalClaim(), "2026", {});
    ASSERT_TRUE(again.ok) << again.message.toStdString();
    const QStringList now = {"12345678_601T_0111_250331_01", "12345678_601T_0111_250331_02"};
    for (const QString& folder : {insFolder(), backFolder()}) {
        EXPECT_EQ(filesIn(folder), now);
        EXPECT_EQ(filesIn(folder + "/Cancelled"), QStringList({kFirstFile, kSecondFile}));
    }
    ASSERT_TRUE(writeClaimFiles(familyOf(Kind::General), generalClaim(), "2026", {}).ok);
    EXPECT_EQ(filesIn(insFolder()), now);
    EXPECT_EQ(filesIn(insFolder() + "/Cancelled"), QStringList({kFirstFile, kSecondFile}));
}

// A record of another length stops the run before any file, naming unit and examinee.
TEST_P(ClaimUnitsTest, ARecordNotOfItsLayoutsLengthStopsBeforeAnyFile)
{
    struct Case {
        const char* name;
        const char* update;
        QStringList named;
    };
    const std::vector<Case> cases = {
        {"a short result", "UPDATE IMREQUDT SET RESLT1 = 'x' WHERE PATNUM = 'P2'", {"25033102", "P2", "김P2"}},
        {"a long header", "UPDATE IMREQUET SET REMARK = REMARK || '김' WHERE URQNUM = '25033101'", {"25033101"}},
    };
    for (const Case& c : cases) {
        exec("QVSOCSD", c.update);
        const FilePlan plan = planClaimFiles(familyOf(Kind::General), generalClaim(), "2025");
        EXPECT_FALSE(plan.ok()) << c.name;
        for (const QString& part : c.named)
            EXPECT_TRUE(plan.message.contains(part)) << c.name << ": " << plan.message.toStdString();
        EXPECT_FALSE(writeClaimFiles(familyOf(Kind::General), generalClaim(), plan).ok) << c.name;
        EXPECT_FALSE(QDir(insFolder()).exists()) << c.name;
        EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMREQUET WHERE FILENM > ' '"), QStringList({"0"}));
        exec("QVSOCSD", "UPDATE IMREQUDT SET RESLT1 = '" + record('2', 900) + "'");
        exec("QVSOCSD", "UPDATE IMREQUET SET REMARK = '" + record('1', 900) + "'");
    }
}

// A cancer unit's lines are 4200 bytes; the health centre's header only for a
// centre's claim that is not medical aid.
TEST_P(ClaimUnitsTest, CancerLinesArePaddedAndTheCentreHeaderWrittenWhereItBelongs)
{
    unit("3", "25033101", "20000", "1", record('1', 1018), "202503100002");
    exec("QVSOCSD", "UPDATE IMREQUET SET REMAK2 = '" + record('5', 450) + "' WHERE REQKND = '3'");
    line("3", "25033101", "P1", "20000", record('2', 1910), "", "202503100002");
    exec("QVSOCSD", "UPDATE IMREQUDT SET RESLT3 = '" + QString(1587, u'y') + "', RESLT4 = '" +
                        QString(702, u'z') + "E' WHERE REQKND = '3'");
    struct Case {
        QString healcd, healtp;
        int lines;
    };
    for (const Case& c : std::vector<Case>{{"HC01", "N", 4}, {"HC01", "Y", 3}, {"", "N", 3}}) {
        ClaimRow claim;
        claim.reqnum = "202503100002";
        claim.healcd = c.healcd;
        claim.healtp = c.healtp;
        const FilePlan plan = planClaimFiles(familyOf(Kind::Cancer), claim, "2025");
        ASSERT_TRUE(plan.ok()) << plan.message.toStdString();
        ASSERT_EQ(plan.files.size(), 1u);
        const QStringList& lines = plan.files[0].lines;
        ASSERT_EQ(lines.size(), c.lines) << c.healcd.toStdString() << c.healtp.toStdString();
        for (const QString& l : lines) {
            EXPECT_EQ(cp949::byteLength(l), 4200);
            EXPECT_TRUE(l.endsWith(u'E'));
        }
        EXPECT_TRUE(lines.first().startsWith(record('1', 1018)));
        EXPECT_TRUE(lines.last().trimmed() == "E");  // the empty answers of round 1
        EXPECT_EQ(plan.files[0].name, c.healtp == "Y" ? "12345678_501X_0530_250331_01" : "12345678_501T_0430_250331_01");
    }
}

QVS_BOTH_ENGINES(ClaimUnitsTest);
