// The program's own arguments, answered before any window.
#include "app/shell/CommandLine.h"
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "platform/core/Config.h"
#include "platform/core/Version.h"

namespace {

// An empty code means the arguments asked for nothing and the program goes on to start; 0 means it
// has answered and may exit.
struct Answer {
    std::optional<int> code;
    QString text;
};

// Puts a program name in front, so args holds just what follows it on a command line.
Answer ask(const QStringList& args)
{
    QString text;
    QTextStream out(&text);
    const auto code = qvs::answerArguments(QStringList{"qvs"} + args, out);
    out.flush();
    return {code, text};
}

// Points QVS_CONFIG at a path in a temporary folder, so no test depends on the user's own
// configuration. The file does not exist until a test writes it.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        config = dir.filePath("clinic.conf");
        qputenv("QVS_CONFIG", config.toUtf8());
    }
    void TearDown() override
    {
        // Both outlive a test within the process; left set, the variable would name a file in a
        // deleted folder.
        qunsetenv("QVS_CONFIG");
        qvs::Config::reset();
    }
    QTemporaryDir dir;
    QString config;
};

TEST_F(CommandLine, VersionIsTheOneVersionWithItsPairsDotted)
{
    // The second list shows that the flag is found behind other options too.
    for (const QStringList& args : {QStringList{"--version"}, QStringList{"-style", "fusion", "--version"}}) {
        const Answer a = ask(args);
        EXPECT_EQ(a.code, 0);
        EXPECT_EQ(a.text, QString("qvs ") + qvs::kPackageVersion + "\n");
    }
    // The two constants may differ in their dots alone: 1.02.03 would go with 10203.
    EXPECT_EQ(QString(qvs::kPackageVersion).remove('.'), qvs::kProgramVersion);
}

TEST_F(CommandLine, HelpNamesTheConfigurationFileQvsConfigAndTheDataFolder)
{
    for (const QString& flag : QStringList{"--help", "-h"}) {
        // Before the first start: the file QVS_CONFIG names and the default folder.
        const Answer a = ask({flag});
        EXPECT_EQ(a.code, 0);
        EXPECT_TRUE(a.text.contains("QVS_CONFIG")) << a.text.toStdString();
        EXPECT_TRUE(a.text.contains("~/.config/qvs/qvs.conf"));
        // The closing newline pins the end of the path, so a longer one fails.
        EXPECT_TRUE(a.text.contains("지금: " + config + "\n"));
        EXPECT_TRUE(a.text.contains("DataFolder"));
        EXPECT_TRUE(a.text.contains("지금: " + QDir::homePath() + "/QVS\n"));
        EXPECT_FALSE(QFile::exists(config));  // asking writes nothing
    }
    // The folder the configuration names.
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nDataFolder=/srv/clinic/QVS\n");
    f.close();
    // The file now exists, so its folder replaces the default under the home directory.
    EXPECT_TRUE(ask({"--help"}).text.contains("지금: /srv/clinic/QVS\n"));
    EXPECT_FALSE(qvs::Config::loaded());  // the start reads the file itself
}

TEST_F(CommandLine, AnyOtherArgumentStartsTheProgram)
{
    // The last two are near misses: a longer word and one without dashes must not count as flags.
    for (const QStringList& args : {QStringList{}, QStringList{"-style", "fusion"}, QStringList{"-platform", "xcb"},
                                    QStringList{"--versions"}, QStringList{"help"}}) {
        const Answer a = ask(args);
        EXPECT_FALSE(a.code.has_value()) << args.join(' ').toStdString();
        EXPECT_TRUE(a.text.isEmpty());
    }
}

}  // namespace
