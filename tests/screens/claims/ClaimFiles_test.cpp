// Claim file names and the two copies of a claim file.
#include "platform/text/Cp949.h"
#include "screens/claims/ClaimFiles.h"
#include "screens/claims/REQ080Rules.h"
#include "platform/core/SafeFile.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace insclaim;

namespace {

// An unreadable or absent file gives the text "<missing>", so a comparison with expected bytes
// fails visibly instead of passing for an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(ClaimFiles, TheNameCarriesInstitutionYearLetterKindAndUnit)
{
    struct Case {
        Kind kind;
        QString reqtyp, round;
        bool aid;
        QString want;
    };
    // The general rows take the letter from reqtyp (1 gives T, 2 gives X) and end the code with
    // the round: round 2 gives 0112. The cancer rows set reqtyp and aid against each other, so
    // taking their letter from reqtyp would fail both: 2 without aid is T, 1 with aid is X.
    const std::vector<Case> cases = {
        {Kind::General, "1", "2", false, "H0001_801T_0112_081216_02"},
        {Kind::General, "2", "1", false, "H0001_801X_0111_081216_02"},
        {Kind::Cancer, "2", "1", false, "H0001_801T_0430_081216_02"},
        {Kind::Cancer, "1", "1", true, "H0001_801X_0530_081216_02"},
        {Kind::Oral, "1", "2", false, "H0001_801T_0620_081216_02"},
    };
    for (const Case& c : cases) {
        // The eight-digit unit is split in the name: 08121602 becomes 081216_02.
        const FileName n = claimFileName("H0001", "2008", fileKindOf(familyOf(c.kind), c.reqtyp, c.round, c.aid),
                                         "08121602");
        EXPECT_EQ(n.name, c.want) << c.want.toStdString();
    }
}

TEST(ClaimFiles, ANamePartThatCouldLeaveTheFolderIsRefused)
{
    // The kind is valid throughout, so a refusal can only come from one of the other three parts.
    const FileKind kind{"T", "0111"};
    struct Case {
        QString institution, year, unit, expect;
    };
    // Each row spoils one part: a parent path, a backslash, a letter in the year, a slash in the
    // unit, and a unit of seven digits. The last column repeats the spoiled part, which the
    // message must quote.
    const std::vector<Case> cases = {
        {"../H0001", "2008", "08121602", "../H0001"},
        {"H00\\01", "2008", "08121602", "H00\\01"},
        {"H0001", "20a8", "08121602", "20a8"},
        {"H0001", "2008", "0812/602", "0812/602"},
        {"H0001", "2008", "0812160", "0812160"},
    };
    for (const Case& c : cases) {
        const FileName n = claimFileName(c.institution, c.year, kind, c.unit);
        EXPECT_TRUE(n.name.isEmpty()) << c.expect.toStdString();
        EXPECT_TRUE(n.message.contains(c.expect)) << n.message.toStdString();
    }
}

TEST(ClaimFiles, BothCopiesAreByteExactInCodePage949WithCrLf)
{
    QTemporaryDir dir;
    const QString ins = dir.filePath("InsFiles"), back = dir.filePath("BackFiles");
    // Neither folder exists yet, so the write has to make both. The empty middle line must still
    // come out as a bare CR LF.
    const WriteResult r = writeClaimFile(ins, back, "H0001_801T_0111_081216_01", {"1김하나 ", "", "E"});
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    const QByteArray want = cp949::encode("1김하나 ") + "\r\n\r\nE\r\n";
    // The first line is 1 + 6 + 1 = 8 bytes, E is one, and three line ends add 6, making 15. This
    // and the next check do not rely on the encoder that built the expected value.
    EXPECT_EQ(want.size(), 15);
    EXPECT_TRUE(want.startsWith("1\xB1\xE8"));  // 김 in code page 949
    for (const QString& folder : {ins, back}) {
        EXPECT_EQ(fileBytes(folder + "/H0001_801T_0111_081216_01"), want);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"H0001_801T_0111_081216_01"}));
    }
}

// The backup folder cannot be made: neither copy changes and no temporary is left.
TEST(ClaimFiles, AFailedCopyLeavesTheOldFilesAndNoTemporary)
{
    QTemporaryDir dir;
    const QString ins = dir.filePath("InsFiles"), back = dir.filePath("BackFiles");
    ASSERT_TRUE(QDir().mkpath(ins));
    {
        QFile old(ins + "/F");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
        // Opening for writing creates the file, and the end of this block closes both files, so
        // the old content is on disk before the claim write starts.
        QFile blocker(back);  // a plain file where the folder should be
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const WriteResult r = writeClaimFile(ins, back, "F", {"new"});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("BackFiles")) << r.message.toStdString();
    EXPECT_EQ(fileBytes(ins + "/F"), QByteArray("old\r\n"));
    // Hidden entries are listed too, so a leftover temporary with a dot name would also fail this.
    EXPECT_EQ(QDir(ins).entryList(QDir::Files | QDir::Hidden), QStringList({"F"}));
}

// A full disk: the claim copies and the item-result file say which file and
// why; the older files of those names are as they were and nothing is left beside them.
TEST(ClaimFiles, AFullDiskKeepsTheOlderCopiesAndSaysWhy)
{
    if (!FullDisk::available())
        GTEST_SKIP() << "the full-disk shim is not loaded";
    QTemporaryDir dir;
    const QString ins = dir.filePath("InsFiles"), back = dir.filePath("BackFiles");
    for (const QString& folder : {ins, back}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile old(folder + "/F");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    const QStringList lines(20, QString(400, u'1'));
    // Twenty lines of 400 digits plus CR LF make 8040 bytes a copy. Rooms of 0 and 4096 stop the
    // first copy; 12020 holds one copy but not two, so the second fails after the first fitted,
    // and the first must still not replace its old file.
    for (const qint64 room : {0, 4096, 8020 + 4000}) {
        SCOPED_TRACE(room);
        WriteResult r;
        {
            // The shim lives only for the write; the checks below run after it is gone.
            FullDisk full(dir.path(), room);
            r = writeClaimFile(ins, back, "F", lines);
        }
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.startsWith("청구파일을 쓰지 못했습니다: ")) << r.message.toStdString();
        EXPECT_TRUE(r.message.endsWith("디스크에 남은 공간이 없습니다.")) << r.message.toStdString();
        EXPECT_TRUE(r.detail.contains("No space left on device")) << r.detail.toStdString();
        for (const QString& folder : {ins, back}) {
            EXPECT_EQ(fileBytes(folder + "/F"), QByteArray("old\r\n"));
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"F"}));
        }
    }

    const QString excel = dir.filePath("excel");
    qvs::FileWriteFailure failure;
    {
        FullDisk full(dir.path(), 100);
        // An empty return marks the failure, and the reason comes back through the last argument.
        EXPECT_TRUE(req080::WriteResultsFile(excel, "2025", "특수", "한빛", QList<QStringList>(50, {"가", "나"}), &failure)
                        .isEmpty());
    }
    EXPECT_EQ(failure.reason, "디스크에 남은 공간이 없습니다.");
    // A folder that does not exist also lists as empty, so this holds whether or not the folder
    // was made before the write failed.
    EXPECT_EQ(QDir(excel).entryList(QDir::Files | QDir::Hidden), QStringList());
}
