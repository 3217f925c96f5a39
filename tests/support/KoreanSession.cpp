/*
 * Runs the current test a second time in a child copy of this program with a Korean environment,
 * and hands the child's outcome back as a string. A variable set only for the child tells the two
 * apart. A test has to ask InKoreanSession first and start the child only when it is false, or
 * each child would start another.
 */
#include "support/KoreanSession.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QProcess>
#include <QProcessEnvironment>

namespace {
const char* const kKoreanSession = "QVS_KOREAN_SESSION";
}  // namespace

bool InKoreanSession()
{
    return qEnvironmentVariableIsSet(kKoreanSession);
}

std::string AgainInKoreanSession()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LC_ALL", "LC_CTYPE", "LC_MESSAGES"})
        env.insert(QLatin1String(name), QStringLiteral("ko_KR.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ko"));
    env.insert(QLatin1String(kKoreanSession), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // For a test B of suite A the child gets --gtest_filter=A.B.
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1.%2")
                 .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    // Also false when the program could not start, so both cases return the same message.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return "the test did not end in a Korean session";
    }
    const QString out = QString::fromUtf8(p.readAll());
    // A filter that ran nothing passes too: the test must have passed by name.
    const bool passed = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
                        out.contains(QStringLiteral("[  PASSED  ] 1 test"));
    return passed ? std::string() : out.toStdString();
}

bool FontsListedInKorean()
{
    return QFontDatabase::families().contains(QStringLiteral("나눔고딕코딩"));
}
