// A run of the transmission file: the stored or a new name of the day's counter,
// the file whole in the day's folder, then the stamps on the visits in one
// transaction; a file that cannot be written stamps nothing, a failing stamp
// leaves every visit as it was; a run without the care code does nothing.
#include "screens/claims/TransmissionRun.h"
#include "screens/claims/InstitutionCode.h"
#include "platform/core/Config.h"
#include "platform/db/Errors.h"
#include "records/visit/RIMRESVOT.h"
#include "platform/db/Transaction.h"
#include "support/DbFixture.h"
#include "support/FullDisk.h"
#include "support/TwoWorkstations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <latch>

// Each test starts from six visits, three patients with two rounds each, all carrying "before.txt"
// and no claim date or amount. A test changes what run() returns, runs it, and compares stamps(),
// counter() and the day's folder with what should be left. P03 is in no run, so a stamp that
// spreads too far shows there.
class TransmissionRun : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMOCODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        qvs::Config::setValue("DataFolder", folder.path());
        for (const char* patnum : {"P01", "P02", "P03"})
            for (const char* exmseq : {"1", "2"})
                put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                 {"EXMKND", "01"}, {"EXMSEQ", exmseq}, {"ORDDAT", "20250310"}, {"STATUS", "D"},
                                 {"EXAMYY", "2025"}, {"NFILNM", "before.txt"}});
    }
    void TearDown() override
    {
        // The setting is static and outlives the fixture object, while the temporary folder is
        // deleted with it; the reset keeps later tests from pointing at a folder that is gone.
        qvs::Config::setValue("DataFolder", {});
        DbTest::TearDown();
    }
    static VisitKey visit(const QString& patnum, const QString& exmseq = "1")
    {
        return {patnum, "20250310", "1", "1", "01", exmseq};
    }
    static trx::InsurerFileRun run()
    {
        trx::InsurerFileRun r;
        r.today = "20260105";
        r.careCode = "H0001";
        r.year = "2025";
        r.subsidised = true;
        // The line is already escaped XML: the run has to write "&amp;" as it stands and not
        // escape it again.
        r.workplaceLines = {"<COM_YEAR>2025</COM_YEAR><COM_NAME>가&amp;나</COM_NAME>"};
        r.visits = {visit("P01"), visit("P02")};
        // The two lists overlap in one visit on purpose. P01 round 1 gets file name and claim, P02
        // only the file name, and P01 round 2 only the claim, so a mix-up of the lists changes the
        // stamps.
        r.claims = {{visit("P01"), "20260105", "15000"}, {visit("P01", "2"), "20260105", "3000"}};
        return r;
    }
    static QStringList stamps()
    {
        // COALESCE is needed because joining a null with || makes the whole text null. An
        // untouched visit reads "P011=before.txt//", and the fixed order lets a test compare the
        // list as a whole.
        return column("QVSOCSD", "SELECT PATNUM || EXMSEQ || '=' || COALESCE(NFILNM, '') || '/' ||"
                                 " COALESCE(NRQDAT, '') || '/' || COALESCE(CAST(NRQAMT AS TEXT), '')"
                                 " FROM IMRESVMT ORDER BY PATNUM, EXMSEQ");
    }
    static QStringList counter()
    {
        // One row for each day, with the last number drawn as its name: "20260105=2" after two new
        // names. Before the first draw the list is empty.
        return column("QVSOCSD", "SELECT DTLCOD || '=' || DTLNME FROM IMOCODMT WHERE GRPCOD = 'IRQ'");
    }
    QTemporaryDir folder;
};

TEST_P(TransmissionRun, TheStoredOrANewNameTheFileWholeThenTheStamps)
{
    // The cases share one database and one folder, so their order matters: the first draws 1, the
    // second reuses a name (trimmed of its blanks) and draws nothing, the third draws 2. The first
    // case also shows that a stored name is ignored unless reuseStored is set.
    const struct {
        const char* what;
        bool reuseStored;
        const char* storedName;
        const char* fileName;
        QStringList counterAfter;
    } cases[] = {
        {"first new name of the day", false, "old.txt", "H0001_5H1_260105_01.txt", {"20260105=1"}},
        {"the stored name again", true, " old.txt ", "old.txt", {"20260105=1"}},
        {"no stored name: a new one", true, "", "H0001_5H1_260105_02.txt", {"20260105=2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        trx::InsurerFileRun r = run();
        r.reuseStored = c.reuseStored;
        r.storedName = c.storedName;
        const trx::InsurerFileDone done = trx::RunInsurerFile(r);
        EXPECT_TRUE(done.written);
        EXPECT_EQ(done.fileName, c.fileName);
        EXPECT_EQ(done.path, folder.path() + "/XmlFiles/20260105/" + c.fileName);
        EXPECT_EQ(counter(), c.counterAfter);
        QFile f(done.path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared as raw bytes, since the header promises EUC-KR: B0 A1 is the first Korean
        // letter of the name and B3 AA the second. Lines end in CR LF, the last one too.
        EXPECT_EQ(f.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n"
                                          "<DeclarationOfRelease><NODE_SECTION>\r\n"
                                          "<COM_YEAR>2025</COM_YEAR><COM_NAME>\xB0\xA1&amp;\xB3\xAA</COM_NAME>\r\n"
                                          "</NODE_SECTION></DeclarationOfRelease>\r\n"));
        const QString name = c.fileName;
        // P012 has its claim stamp but keeps "before.txt", as it is in the claims and not in the
        // visits.
        EXPECT_EQ(stamps(), QStringList({"P011=" + name + "/20260105/15000", "P012=before.txt/20260105/3000",
                                         "P021=" + name + "//", "P022=before.txt//", "P031=before.txt//",
                                         "P032=before.txt//"}));
    }
    EXPECT_EQ(QDir(folder.path() + "/XmlFiles/20260105").entryList(QDir::Files).size(), 3);
}

// A failed run takes no number of the day: the run after it writes "_01" (no gap
// in the day's files), and the one after that "_02".
TEST_P(TransmissionRun, AFileThatCannotBeWrittenStampsNothingAndLeavesTheDaysNumberToTheNextRun)
{
    // The day's folder cannot be made where a plain file stands.
    QDir().mkpath(folder.path() + "/XmlFiles");
    QFile blocker(folder.path() + "/XmlFiles/20260105");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    trx::InsurerFileRun r = run();
    r.reuseStored = false;
    // A file error comes back in the result with written false; it is not thrown, unlike the
    // database errors further down.
    const trx::InsurerFileDone failed = trx::RunInsurerFile(r);
    EXPECT_FALSE(failed.written);
    EXPECT_TRUE(counter().isEmpty()) << counter().join(u' ').toStdString();
    EXPECT_EQ(stamps(), QStringList({"P011=before.txt//", "P012=before.txt//", "P021=before.txt//",
                                     "P022=before.txt//", "P031=before.txt//", "P032=before.txt//"}));

    // Taking the plain file away is the one change: the same run object then succeeds twice, and
    // the numbers start at 01.
    ASSERT_TRUE(QFile::remove(blocker.fileName()));
    for (const char* name : {"H0001_5H1_260105_01.txt", "H0001_5H1_260105_02.txt"}) {
        SCOPED_TRACE(name);
        const trx::InsurerFileDone done = trx::RunInsurerFile(r);
        ASSERT_TRUE(done.written);
        EXPECT_EQ(done.fileName, name);
        EXPECT_TRUE(QFile::exists(done.path));
    }
    EXPECT_EQ(counter(), QStringList({"20260105=2"}));
}

// A full disk under a new name: the number stays free as well.
TEST_P(TransmissionRun, ANewFileOnAFullDiskLeavesTheDaysNumberFree)
{
    if (!FullDisk::available())
        GTEST_SKIP() << "the full-disk shim is not loaded";
    trx::InsurerFileRun r = run();
    r.reuseStored = false;
    // The folder is made while there is still room, so that the run fails at writing the file and
    // not at creating the folder.
    ASSERT_TRUE(QDir().mkpath(folder.path() + "/XmlFiles/20260105"));
    trx::InsurerFileDone done;
    {
        // The disk counts as full while this object lives. The inner block ends that before the
        // last run, which has to succeed with number 01.
        FullDisk full(folder.path(), 0);
        done = trx::RunInsurerFile(r);
    }
    EXPECT_FALSE(done.written);
    EXPECT_TRUE(counter().isEmpty()) << counter().join(u' ').toStdString();
    EXPECT_EQ(trx::RunInsurerFile(r).fileName, "H0001_5H1_260105_01.txt");
}

TEST_P(TransmissionRun, WithoutTheCareCodeNoNumberIsDrawnNoFileWrittenAndNothingStamped)
{
    for (const char* code : {"", "  "}) {
        SCOPED_TRACE(code);
        trx::InsurerFileRun r = run();
        r.careCode = code;
        r.reuseStored = false;
        const trx::InsurerFileDone done = trx::RunInsurerFile(r);
        EXPECT_FALSE(done.written);
        EXPECT_EQ(done.message, claims::kNoInstitutionCodeMessage + trx::kNoFileWritten);
        EXPECT_TRUE(done.message.contains("코드 > 기초코드")) << done.message.toStdString();
        // Not even the parent folder exists, so the care code is checked before anything is
        // created on disk.
        EXPECT_FALSE(QDir(folder.path() + "/XmlFiles").exists());
        EXPECT_TRUE(counter().isEmpty());
        EXPECT_EQ(stamps(), QStringList({"P011=before.txt//", "P012=before.txt//", "P021=before.txt//",
                                         "P022=before.txt//", "P031=before.txt//", "P032=before.txt//"}));
    }
}

TEST_P(TransmissionRun, AFailingClaimStampLeavesTheFileNameStampsUndone)
{
    // The trigger fires on updates that set NRQDAT, so the file name stamps pass and the claim
    // stamp is the one refused. Names already written in the transaction must then be rolled back.
    // PostgreSQL needs a separate function for the trigger body, SQLite takes it inline.
    if (engine() == db::Engine::SQLite) {
        exec("QVSOCSD", "CREATE TRIGGER FAILNRQ BEFORE UPDATE OF NRQDAT ON IMRESVMT BEGIN SELECT RAISE(ABORT, "
                        "'refused'); END");
    } else {
        exec("QVSOCSD", "CREATE FUNCTION FAILNRQ() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$"
                        " LANGUAGE plpgsql");
        exec("QVSOCSD", "CREATE TRIGGER FAILNRQ BEFORE UPDATE OF NRQDAT ON IMRESVMT FOR EACH ROW EXECUTE "
                        "FUNCTION FAILNRQ()");
    }
    EXPECT_THROW(trx::RunInsurerFile(run()), db::DbError);
    EXPECT_EQ(stamps(), QStringList({"P011=before.txt//", "P012=before.txt//", "P021=before.txt//",
                                     "P022=before.txt//", "P031=before.txt//", "P032=before.txt//"}));
}

TEST_P(TransmissionRun, AFullDiskSaysSoStampsNothingAndKeepsTheOlderFile)
{
    if (!FullDisk::available())
        GTEST_SKIP() << "the full-disk shim is not loaded";
    const QString day = folder.path() + "/XmlFiles/20260105";
    ASSERT_TRUE(QDir().mkpath(day));
    QFile old(day + "/old.txt");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older transmission\r\n");
    old.close();
    trx::InsurerFileRun r = run();
    r.reuseStored = true;
    r.storedName = "old.txt";
    // 200 lines of 60 letters at two bytes each make 24,000 bytes. With 4096 bytes of room the
    // write therefore breaks off midway, while with 0 it fails from the start; the older file has
    // to survive both.
    r.workplaceLines = QStringList(200, QString(60, u'가'));
    for (const qint64 room : {0, 4096}) {
        SCOPED_TRACE(room);
        trx::InsurerFileDone done;
        {
            FullDisk full(folder.path(), room);
            done = trx::RunInsurerFile(r);
        }
        EXPECT_FALSE(done.written);
        EXPECT_EQ(done.failure.reason, "디스크에 남은 공간이 없습니다.");
        EXPECT_TRUE(done.failure.text().contains("old.txt")) << done.failure.text().toStdString();
        EXPECT_EQ(stamps(), QStringList({"P011=before.txt//", "P012=before.txt//", "P021=before.txt//",
                                         "P022=before.txt//", "P031=before.txt//", "P032=before.txt//"}));
        QFile f(day + "/old.txt");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "older transmission\r\n");
        // Hidden files are listed as well, so a partly written file left under another name would
        // be noticed.
        EXPECT_EQ(QDir(day).entryList(QDir::Files | QDir::Hidden), QStringList({"old.txt"}));
    }
}

// Another workstation holds a visit the run stamps: the stamps wait and time
// out, the run stamps nothing and leaves no new file (an older one of the name
// as it was); the next run, with a new name, writes the only file of the visits.
TEST_P(TransmissionRun, AVisitHeldByAnotherWorkstationLeavesNoFileAndTheOlderOne)
{
    db::ConnectionSpec in = db::Databases::definition("QVSOCSD");
    // The refused run has to sit out the whole lock wait, so 800 ms keeps the test short.
    in.lockTimeoutMs = 800;
    db::Databases::define("QVSOCSD", in);
    const QString day = folder.path() + "/XmlFiles/20260105";
    ASSERT_TRUE(QDir().mkpath(day));
    {
        QFile old(day + "/old.txt");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older transmission\r\n");
    }
    // On SQLite a held write holds the whole file, the day's counter too: the
    // stored name is used there; on PostgreSQL a new name is drawn as well.
    const QList<std::pair<bool, QString>> runs =
        engine() == db::Engine::SQLite ? QList<std::pair<bool, QString>>{{true, "old.txt"}}
                                       : QList<std::pair<bool, QString>>{{true, "old.txt"}, {false, {}}};
    for (const auto& [reuse, stored] : runs) {
        SCOPED_TRACE(reuse ? "the stored name" : "a new name");
        // The first latch opens once the other workstation has written its row, the second once
        // the run has ended. Together they make sure the row is held for the whole run. A latch
        // cannot be reset, so each pass needs a new pair.
        std::latch held(1), tried(1);
        QString error;
        trx::InsurerFileDone done;
        const QString failure = runOnTwoWorkstations([&](int w) {
            if (w == 1) {
                db::TransactionScope tx;
                // No commit follows: the scope ends with the change undone, which is why P02 still
                // shows "before.txt" below and not "held.txt".
                RIMRESVOT().UpdateFileName(visit("P02"), "held.txt");
                held.count_down();
                tried.wait();
                return;
            }
            held.wait();
            trx::InsurerFileRun r = run();
            r.reuseStored = reuse;
            r.storedName = stored;
            // The expected error is caught here so that control reaches the count_down below;
            // otherwise the holder would wait for ever and the test would hang.
            try {
                done = trx::RunInsurerFile(r);
            } catch (const db::DbError& e) {
                error = e.message();
            }
            tried.count_down();
        });
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        EXPECT_TRUE(error.contains("다른 작업장")) << error.toStdString();
        // The run threw before the assignment, so this is still the result as it was declared.
        EXPECT_FALSE(done.written);
        EXPECT_EQ(stamps(), QStringList({"P011=before.txt//", "P012=before.txt//", "P021=before.txt//",
                                         "P022=before.txt//", "P031=before.txt//", "P032=before.txt//"}));
        QFile f(day + "/old.txt");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "older transmission\r\n");
        EXPECT_EQ(QDir(day).entryList(QDir::Files | QDir::Hidden), QStringList({"old.txt"}));
    }
    // Free again: a new name of the day; it is the one file beside the old one.
    trx::InsurerFileRun r = run();
    r.reuseStored = false;
    const trx::InsurerFileDone done = trx::RunInsurerFile(r);
    ASSERT_TRUE(done.written);
    EXPECT_EQ(QDir(day).entryList(QDir::Files | QDir::Hidden), QStringList({done.fileName, "old.txt"}));
    // P01 and P02, round 1 each, carry the new name; P01 round 2 gets just its claim stamp.
    EXPECT_EQ(stamps().filter(done.fileName).size(), 2);
}

// The TEST_P bodies run only through an instantiation such as this one; engine() tells a test
// which database it is on.
QVS_BOTH_ENGINES(TransmissionRun);
