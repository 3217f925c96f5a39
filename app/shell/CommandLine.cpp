/*
 * Answers the program's own arguments as text on the given stream, before any window exists. The
 * help text briefly loads the configuration to show the folder really in use.
 */
#include "app/shell/CommandLine.h"
#include <QDir>
#include <QFileInfo>
#include "platform/core/Config.h"
#include "platform/core/Version.h"

namespace qvs {

QString helpText()
{
    const QString file = Config::path();
    // The data folder the configuration names, as the start would read it.
    const bool readable = QFileInfo::exists(file) && Config::problem(file).isEmpty();
    if (readable)
        Config::load(file);
    // Must stand between load() and reset(), since the folder comes from the loaded configuration;
    // a missing or faulty file is not loaded at all.
    QString data = dataFolder();
    data.chop(1);  // its closing '/'
    if (readable)
        Config::reset();
    // Both paths go into one arg() call, so a "%2" inside the first path is not replaced.
    return QStringLiteral(
               "사용법: qvs [--help] [--version]\n"
               "QVS 건강검진: 예약, 접수, 수납, 결과, 판정, 청구, 통계, 일일마감.\n"
               "\n"
               "  --version   프로그램 버전을 보이고 끝냅니다.\n"
               "  --help, -h  이 도움말을 보이고 끝냅니다.\n"
               "\n"
               "설정 파일 (INI): 환경 변수 QVS_CONFIG가 가리키는 파일, 없으면 ~/.config/qvs/qvs.conf\n"
               "  지금: %1\n"
               "  처음 시작할 때 기본값과 관리자 계정(QVS_ADMIN_ID, QVS_ADMIN_PASSWORD)으로 만듭니다.\n"
               "자료 폴더: 설정 파일 [General] DataFolder, 없으면 ~/QVS\n"
               "  (logo/, excel/, pdf/, db/ 내장 데이터베이스, 프린터 설정 qvs.ini)\n"
               "  지금: %2\n"
               "서버 데이터베이스 준비: /usr/share/qvs/server-db.sh --help\n")
        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(data));
}

std::optional<int> answerArguments(const QStringList& arguments, QTextStream& out)
{
    // Skips the program name. The first match wins: "--help --version" prints only the help.
    for (const QString& a : arguments.mid(1)) {
        if (a == QLatin1String("--version")) {
            out << "qvs " << kPackageVersion << '\n';
            return 0;
        }
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << helpText();
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace qvs
