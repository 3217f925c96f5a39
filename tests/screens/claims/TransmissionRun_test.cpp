// A run of the transmission file: the stored or a new name of the day's counter,
// the file whole in the day's folder, then the stamps on the visits in one
// transaction; a file that cannot be written stamps nothing, a failing stamp
// leaves every visit as it was; a run without the care code does nothing.
#include "screens/claims/TransmissionRun.h"
#include "screens/claims/InstitutionCode.h"
#include "platform/core/Config.h"
#include "platform/db/Errors.h"
#include "support/DbFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
        r.workplaceLines = {"<COM_YEAR>2025</COM_YEAR><COM_NAME>가&amp;나</COM_NAME>"};
        r.visits = {visit("P01"), visit("P02")};
        r.claims = {{visit("P01"), "20260105", "15000"}, {visit("P01", "2"), "20260105", "3000"}};
        return r;
    }
    static QStringList stamps()
    {
        return column("QVSOCSD", "SELECT PATNUM || EXMSEQ || '=' || COALESCE(NFILNM, '') || '/' ||"
                                 " COALESCE(NRQDAT, '') || '/' || COALESCE(CAST(NRQAMT AS TEXT), '')"
                                 " FROM IMRESVMT ORDER BY PATNUM, EXMSEQ");
    }
    static QStringList counter()
    {
        return column("QVSOCSD", "SELECT DTLCOD || '=' || DTLNME FROM IMOCODMT WHERE GRPCOD = 'IRQ'");
    }
    QTemporaryDir folder;
};

TEST_P(TransmissionRun, TheStoredOrANewNameTheFileWholeThenTheStamps)
{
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
        EXPECT_EQ(f.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n"
                                          "<DeclarationOfRelease><NODE_SECTION>\r\n"
                                          "<COM_YEAR>2025</COM_YEAR><COM_NAME>\xB0\xA1&amp;\xB3\xAA</COM_NAME>\r\n"
                                          "</NODE_SECTION></DeclarationOfRelease>\r\n"));
        const QString name = c.fileName;
        EXPECT_EQ(stamps(), QStringList({"P011=" + name + "/20260105/15000", "P012=before.txt/20260105/3000",
                                         "P021=" + name + "//", "P022=before.txt//", "P031=before.txt//",
                                         "P032=before.txt//"}));
    }
    EXPECT_EQ(QDir(folder.path() + "/XmlFiles/20260105").entryList(QDir::Files).size(), 3);
}

TEST_P(TransmissionRun, AFileThatCannotBeWrittenStampsNothingAndKeepsItsNumberTaken)
{
    // The day's folder cannot be made where a plain file stands.
    QDir().mkpath(folder.path() + "/XmlFiles");
    QFile blocker(folder.path() + "/XmlFiles/20260105");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    trx::InsurerFileRun r = run();
    r.reuseStored = false;
    const trx::InsurerFileDone done = trx::RunInsurerFile(r);
    EXPECT_FALSE(done.written);
    EXPECT_EQ(counter(), QStringList({"20260105=1"}));
    EXPECT_EQ(stamps(), QStringList({"P011=before.txt//", "P012=before.txt//", "P021=before.txt//",
                                     "P022=before.txt//", "P031=before.txt//", "P032=before.txt//"}));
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
        EXPECT_FALSE(QDir(folder.path() + "/XmlFiles").exists());
        EXPECT_TRUE(counter().isEmpty());
        EXPECT_EQ(stamps(), QStringList({"P011=before.txt//", "P012=before.txt//", "P021=before.txt//",
                                         "P022=before.txt//", "P031=before.txt//", "P032=before.txt//"}));
    }
}

TEST_P(TransmissionRun, AFailingClaimStampLeavesTheFileNameStampsUndone)
{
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

QVS_BOTH_ENGINES(TransmissionRun);
