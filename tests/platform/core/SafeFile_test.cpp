// The one writer of outside files on a disk that fills up (the preloaded full
// disk of support/FullDisk.h): every failure names the file and why, leaves an
// older file of the name byte for byte and no temporary file beside it.
#include "platform/core/LocalSettings.h"
#include "platform/core/SafeFile.h"
#include "platform/core/Config.h"
#include "platform/grid/StringGrid.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT returns from this helper only; the test that called it is marked failed but
    // runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Hidden files are listed too, so a leftover temporary file whose name starts with a dot is also
// caught. Folders are not listed, and a folder that does not exist gives an empty list.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

}  // namespace

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also skips the test body, so no test of this fixture runs with path
        // unset.
        if (!FullDisk::available())
            GTEST_SKIP() << "the full-disk shim is not loaded";
        path = dir.filePath("list.csv");
        put(path, "older file\r\n");
    }
    // The fixture is built anew for each test, so each one starts with an empty folder of its own,
    // holding just the older list.csv once SetUp is done.
    QTemporaryDir dir;
    QString path;
    // Twice the 4096 bytes some tests leave free, so a write of it there must stop partway.
    const QByteArray bytes = QByteArray(8192, 'x');
};

TEST_F(SafeFileTest, AFullDiskFailsTheWriteNamesTheFileAndKeepsTheOlderOne)
{
    const struct {
        const char* what;
        qint64 freeBytes;
        // With 1 << 20 bytes free, the 8192 bytes fit and only the sync fails. The write must
        // still be reported as failed and the older file kept, so success may not be claimed
        // before the sync.
        bool syncFails;
    } cases[] = {
        {"no room at all", 0, false},
        {"room for half the file", 4096, false},
        {"room, but the sync fails", 1 << 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qvs::FileWriteFailure f;
        {
            // The shortage lasts only for this block; f is declared outside so that the result can
            // be checked after the disk is back to normal.
            FullDisk full(dir.path(), c.freeBytes, c.syncFails);
            f = qvs::writeFileWhole(path, bytes);
        }
        ASSERT_TRUE(f.failed());
        EXPECT_EQ(f.path, QFileInfo(path).absoluteFilePath());
        // The reason is the Korean sentence for the user, while the system's own English text goes
        // into detail.
        EXPECT_EQ(f.reason, "디스크에 남은 공간이 없습니다.");
        EXPECT_EQ(f.text(), "파일을 쓰지 못했습니다: " + QFileInfo(path).absoluteFilePath() + "\n디스크에 남은 공간이 없습니다.");
        EXPECT_TRUE(f.detail.contains("No space left on device")) << f.detail.toStdString();
        EXPECT_EQ(bytesOf(path), "older file\r\n");
        EXPECT_EQ(filesIn(dir.path()), QStringList({"list.csv"}));
    }
    // With room again the same write goes through whole.
    EXPECT_FALSE(qvs::writeFileWhole(path, bytes).failed());
    EXPECT_EQ(bytesOf(path), bytes);
    EXPECT_EQ(filesIn(dir.path()), QStringList({"list.csv"}));
}

TEST_F(SafeFileTest, TheNewFileKeepsTheOlderOnesPermissionsOrTakesTheGivenOnes)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_FALSE(qvs::writeFileWhole(path, "a").failed());
    struct stat old {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &old), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(old.st_mode & 0777, 0640u);
    const QString fresh = dir.filePath("private.sql");
    ASSERT_FALSE(qvs::writeFileWhole(fresh, "b", QFileDevice::ReadOwner | QFileDevice::WriteOwner).failed());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SafeFileTest, APlacementNotKeptPutsTheOlderFileBack)
{
    const QString other = dir.filePath("new.txt");
    {
        // The two files differ in what undoing means: path has an older file to bring back, while
        // new.txt had none and must disappear.
        qvs::SafeFile a(path), b(other);
        // Each file is opened, written and finished before it is placed; && stops at the first
        // step that fails.
        ASSERT_TRUE(a.open() && a.writeBytes("new a") && a.finish());
        ASSERT_TRUE(b.open() && b.writeBytes("new b") && b.finish());
        // Declared after a and b, so it is destroyed first and undoes the placement while both of
        // them still exist.
        qvs::FilePlacement placed;
        ASSERT_TRUE(placed.place(a));
        ASSERT_TRUE(placed.place(b));
        EXPECT_EQ(bytesOf(path), "new a");
        // The transaction it belongs to did not commit: no keep().
    }
    EXPECT_EQ(bytesOf(path), "older file\r\n");
    EXPECT_EQ(filesIn(dir.path()), QStringList({"list.csv"}));
    {
        qvs::SafeFile a(path);
        ASSERT_TRUE(a.open() && a.writeBytes("kept") && a.finish());
        qvs::FilePlacement placed;
        ASSERT_TRUE(placed.place(a));
        // After keep() the destructor leaves the new file in place, and the listing below shows
        // that no copy of the older one remains beside it.
        placed.keep();
    }
    EXPECT_EQ(bytesOf(path), "kept");
    EXPECT_EQ(filesIn(dir.path()), QStringList({"list.csv"}));
}

// Set aside into a folder made for it, beside a file of the same name there
// under a name of its own; a missing file is nothing to move; not kept, every
// file goes back where it was.
TEST(FileSetAside, MovesFilesIntoTheFolderKeepingEveryNameAndNotKeptMovesThemBack)
{
    QTemporaryDir dir;
    // The test does not create this folder; the first move has to.
    const QString aside = dir.filePath("Cancelled");
    put(dir.filePath("a"), "first a");
    put(dir.filePath("b"), "b");
    {
        qvs::FileSetAside moved;
        ASSERT_TRUE(moved.move(dir.filePath("a"), aside));
        ASSERT_TRUE(moved.move(dir.filePath("b"), aside));
        // No file "gone" was ever written: the move reports success and adds nothing to the
        // folder.
        ASSERT_TRUE(moved.move(dir.filePath("gone"), aside));
        EXPECT_EQ(filesIn(dir.path()), QStringList());
        EXPECT_EQ(filesIn(aside), QStringList({"a", "b"}));
    }
    EXPECT_EQ(filesIn(dir.path()), QStringList({"a", "b"}));
    // This holds whether the emptied folder is still there or was removed, as both give an empty
    // list.
    EXPECT_EQ(filesIn(aside), QStringList());
    {
        qvs::FileSetAside moved;
        ASSERT_TRUE(moved.move(dir.filePath("a"), aside));
        moved.keep();
    }
    put(dir.filePath("a"), "second a");
    {
        qvs::FileSetAside moved;
        ASSERT_TRUE(moved.move(dir.filePath("a"), aside));
        // The first "a" was kept in the folder, so the second takes the name "a~2" and does not
        // overwrite it; movedTo() gives the path really used.
        EXPECT_EQ(moved.movedTo(), QStringList({QDir(aside).filePath("a~2")}));
        moved.keep();
    }
    EXPECT_EQ(filesIn(dir.path()), QStringList({"b"}));
    EXPECT_EQ(bytesOf(QDir(aside).filePath("a")), "first a");
    EXPECT_EQ(bytesOf(QDir(aside).filePath("a~2")), "second a");
}

TEST(FileSetAside, AFileThatCannotBeMovedStaysAndSaysWhy)
{
    QTemporaryDir dir;
    put(dir.filePath("a"), "a");
    put(dir.filePath("Cancelled"), "a file where the folder would be");
    qvs::FileSetAside moved;
    EXPECT_FALSE(moved.move(dir.filePath("a"), dir.filePath("Cancelled")));
    // The failure names the file that was to be moved, not the folder that could not be made.
    EXPECT_EQ(moved.failure().path, dir.filePath("a"));
    EXPECT_TRUE(moved.failure().reason.contains("폴더를 만들 수 없습니다")) << moved.failure().reason.toStdString();
    EXPECT_EQ(bytesOf(dir.filePath("a")), "a");
}

TEST_F(SafeFileTest, AFileALibraryWritesIsCheckedBeforeItReplacesTheOlderOne)
{
    // Stands for a library that opens and writes a file by its own means and only reports true or
    // false. It is given a temporary path, so the older file is untouched until the result has
    // been accepted.
    const auto library = [](const QString& temp) {
        FILE* f = std::fopen(QFile::encodeName(temp).constData(), "wb");
        if (!f)
            return false;
        const QByteArray data(8192, 'z');
        const bool ok = std::fwrite(data.constData(), 1, size_t(data.size()), f) == size_t(data.size());
        // Buffered bytes may reach the disk only in fclose, so a full disk can first show up here
        // and its result counts. fclose comes before ok in the condition so that the file is
        // closed after a short write too.
        return std::fclose(f) == 0 && ok;
    };
    {
        FullDisk full(dir.path(), 4096);
        const qvs::FileWriteFailure f = qvs::writeFileBy(path, library);
        EXPECT_TRUE(f.failed());
        EXPECT_TRUE(f.text().contains("list.csv")) << f.text().toStdString();
    }
    EXPECT_EQ(bytesOf(path), "older file\r\n");
    EXPECT_EQ(filesIn(dir.path()), QStringList({"list.csv"}));
    // Written whole but refused by the check: the older file stays too.
    EXPECT_TRUE(qvs::writeFileBy(path, library, [](const QByteArray& b) { return b.endsWith("END"); }).failed());
    EXPECT_EQ(bytesOf(path), "older file\r\n");
    EXPECT_FALSE(qvs::writeFileBy(path, library).failed());
    EXPECT_EQ(bytesOf(path), QByteArray(8192, 'z'));
    EXPECT_EQ(filesIn(dir.path()), QStringList({"list.csv"}));
}

TEST_F(SafeFileTest, TheGridListAndTheLocalSettingsOnAFullDisk)
{
    // Each row holds 40 Hangul characters of at least two bytes in code page 949 or UTF-8, so 300
    // rows come to 24,000 bytes or more, far beyond the 4096 left free.
    StringGrid grid(2, 300);
    for (int r = 0; r < 300; ++r)
        grid.setRow(r, {QString::number(r), QString(40, u'가')});
    {
        FullDisk full(dir.path(), 4096);
        try {
            grid.saveToCsv(path);
            // Without this line, a save that threw nothing would skip the catch block and pass
            // unnoticed.
            ADD_FAILURE() << "a full disk was reported written";
        } catch (const GridFileError& e) {
            EXPECT_TRUE(e.text().contains("디스크에 남은 공간이 없습니다.")) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains("list.csv"));
            EXPECT_TRUE(e.detail().contains("No space left on device"));
        }
    }
    EXPECT_EQ(bytesOf(path), "older file\r\n");

    // Puts the settings file into the test's folder, where the full disk applies. The value is
    // shared by the whole process, so it is cleared at the end; otherwise later tests would point
    // to a folder already removed.
    qvs::Config::setValue("DataFolder", dir.path());
    put(qvs::localSettingsPath(), "[PRINTER]\r\nBASE=A\r\n");
    {
        FullDisk full(dir.path(), 0);
        qvs::FileWriteFailure f;
        EXPECT_FALSE(qvs::writeLocalSetting("PRINTER", "BASE", "B", &f));
        EXPECT_EQ(f.reason, "디스크에 남은 공간이 없습니다.");
        EXPECT_TRUE(f.path.endsWith("qvs.ini"));
    }
    EXPECT_EQ(bytesOf(qvs::localSettingsPath()), "[PRINTER]\r\nBASE=A\r\n");
    EXPECT_TRUE(qvs::writeLocalSetting("PRINTER", "BASE", "B"));
    EXPECT_EQ(qvs::localSetting("PRINTER", "BASE"), "B");
    qvs::Config::setValue("DataFolder", {});
    EXPECT_EQ(filesIn(dir.path()), QStringList({"list.csv", "qvs.ini"}));
}

TEST_F(SafeFileTest, TheLocalSettingsNotReadWholeAreNeitherUsedNorRewritten)
{
    qvs::Config::setValue("DataFolder", dir.path());
    // The first two lines take 19 bytes and the dashes reach past byte 300, so a fault after 100
    // bytes falls between the sections: BASE has been read by then, LEFT has not.
    const QByteArray before = "[PRINTER]\r\nBASE=A\r\n; " + QByteArray(300, '-') + "\r\n[WINDOW]\r\nLEFT=10\r\n";
    put(qvs::localSettingsPath(), before);
    const struct {
        const char* name;
        BadReads::Mode mode;
        const char* reason;
    } cases[] = {
        {"not readable", BadReads::Refused, "파일을 읽을 권한이 없습니다."},
        {"a read that fails midway", BadReads::FailMidway, "파일을 읽는 중 오류가 났습니다"},
        {"a read that ends early", BadReads::EndEarly, "파일을 끝까지 읽지 못했습니다"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BadReads bad(dir.path(), c.mode, 100);
        // Not even the lines read before the fault count.
        EXPECT_EQ(qvs::localSetting("PRINTER", "BASE", "fallback"), "fallback");
        EXPECT_EQ(qvs::localSetting("WINDOW", "LEFT", "fallback"), "fallback");
        qvs::FileWriteFailure f;
        // Changing one setting rewrites the file from what was read, so going on after a partial
        // read would drop the [WINDOW] section.
        EXPECT_FALSE(qvs::writeLocalSetting("PRINTER", "BASE", "B", &f));
        EXPECT_TRUE(f.reason.contains(QString::fromUtf8(c.reason))) << f.reason.toStdString();
        EXPECT_TRUE(f.path.endsWith("qvs.ini"));
    }
    EXPECT_EQ(bytesOf(qvs::localSettingsPath()), before);
    EXPECT_EQ(qvs::localSetting("WINDOW", "LEFT"), "10");
    qvs::Config::setValue("DataFolder", {});
}

TEST_F(SafeFileTest, FoldersAndFilesTheProgramMakesAreItsAccountsOnly)
{
    auto mode = [](const QString& p) {
        // Zeroed first, so a failed stat gives mode 0, which matches none of the expected values.
        struct stat st {};
        ::stat(QFile::encodeName(p).constData(), &st);
        return st.st_mode & 0777;
    };
    const mode_t savedMask = ::umask(022);  // a usual mask, which would give 0755 and 0644
    const QString shared = dir.filePath("shared");
    ASSERT_EQ(::mkdir(QFile::encodeName(shared).constData(), 0755), 0);
    const QString deep = shared + "/XmlFiles/20250331";
    // Two levels are missing here, and both must come out as 0700, not just the last one.
    ASSERT_TRUE(qvs::makeFolder(deep));
    EXPECT_EQ(mode(shared), 0755u);  // a folder that was there stays as it was
    EXPECT_EQ(mode(shared + "/XmlFiles"), 0700u);
    EXPECT_EQ(mode(deep), 0700u);
    EXPECT_TRUE(qvs::makeFolder(deep));  // there already
    const QString file = deep + "/claim.xml";
    ASSERT_FALSE(qvs::writeFileWhole(file, "new").failed());
    EXPECT_EQ(mode(file), 0600u);
    const QString library = deep + "/sheet.xlsx";
    ASSERT_FALSE(qvs::writeFileBy(library, [](const QString& temp) {
                     // Under this mask a file created the plain way would get 0644, so the 0600
                     // expected below has to come from writeFileBy and not from the library.
                     QFile f(temp);
                     return f.open(QIODevice::WriteOnly) && f.write("PK") == 2;
                 }).failed());
    EXPECT_EQ(mode(library), 0600u);
    ::umask(savedMask);

    // A file where a folder should be: said, nothing made.
    put(dir.filePath("blocker"), "x");
    qvs::FileWriteFailure f;
    EXPECT_FALSE(qvs::makeFolder(dir.filePath("blocker/pdf"), &f));
    EXPECT_TRUE(f.reason.startsWith("폴더를 만들 수 없습니다.")) << f.reason.toStdString();
    EXPECT_TRUE(f.detail.contains("blocker")) << f.detail.toStdString();
}
