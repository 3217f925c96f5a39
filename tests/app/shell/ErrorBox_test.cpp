#include "app/card/CardTerminal.h"
#include "app/shell/Application.h"
#include "support/ScreenDriver.h"
#include "app/shell/Messages.h"
#include "platform/db/Errors.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

namespace {

QString errorBoxText(const std::exception& e)
{
    QStringList shown;
    drive::MessageSink sink(&shown);
    qvs::showError(e);
    return shown.value(0);
}

const QString kErrorLead = QStringLiteral("자료를 처리하지 못했습니다. 되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.\n\n");

TEST(ErrorBox, ClerksTextsStandAloneAndTechnicalOnesGetAKoreanLead)
{
    EXPECT_EQ(errorBoxText(db::WidthError("IMPATBAT", "PATNME", 50, 206)),
              "수진자명은 한글 25자까지 입력할 수 있습니다.");
    EXPECT_EQ(errorBoxText(db::DbError("ERROR : 자료가 등록되지 않았습니다.")), "ERROR : 자료가 등록되지 않았습니다.");
    EXPECT_EQ(errorBoxText(db::DbError("statement failed: no such table: IMRESVMT")),
              kErrorLead + "statement failed: no such table: IMRESVMT");
    EXPECT_EQ(errorBoxText(std::runtime_error("bad alloc")), kErrorLead + "bad alloc");
}

}  // namespace

namespace {

struct ShownBox {
    QString text, details;
};

// Shows a failure through the real box (no sink) and reads the box before closing it.
ShownBox realBox(const QString& lead, const std::exception& e)
{
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                shown = {box->text(), box->detailedText()};
                box->accept();
            }
    });
    qvs::showError(nullptr, lead, e);
    return shown;
}

}  // namespace

TEST(ErrorBox, TechnicalTextsAreFoldedUnderTheDetailsAndKoreanOnesStayInTheText)
{
    const db::DbError technical("statement failed: no such table: IMRESVMT");
    const ShownBox folded = realBox(QStringLiteral("자료를 저장하지 못했습니다."), technical);
    EXPECT_EQ(folded.text, "자료를 저장하지 못했습니다.\n되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.");
    EXPECT_EQ(folded.details, "statement failed: no such table: IMRESVMT");

    const ShownBox general = realBox({}, technical);
    EXPECT_EQ(general.text, kErrorLead.trimmed());
    EXPECT_EQ(general.details, "statement failed: no such table: IMRESVMT");

    const ShownBox korean = realBox(QStringLiteral("자료를 저장하지 못했습니다."),
                                    db::WidthError("IMPATBAT", "PATNME", 50, 206));
    EXPECT_EQ(korean.text, "자료를 저장하지 못했습니다.\n\n수진자명은 한글 25자까지 입력할 수 있습니다.");
    EXPECT_TRUE(korean.details.isEmpty());
}

// A lead worded as the forms word a caught failure: the clerk reads its Korean,
// without the "ERROR :" label; a table or query name after it goes under the
// details with the engine's text. A lock wait keeps its own Korean explanation.
TEST(ErrorBox, AFormsErrorLeadShowsItsKoreanAndPutsItsLabelAndNameUnderTheDetails)
{
    const db::DbError technical("database is locked");
    const db::LockTimeoutError waited(15);
    const struct {
        const char* name;
        QString lead;
        const std::exception* e;
        QString text, details;
    } cases[] = {
        {"an engine error", "ERROR : 자료가 등록되지 않았습니다.", &technical,
         "자료가 등록되지 않았습니다.\n되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.", "database is locked"},
        {"a query named", "ERROR : 자료가 등록되지 않았습니다. - OSBQUE01", &technical,
         "자료가 등록되지 않았습니다.\n되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.",
         "OSBQUE01: database is locked"},
        {"a table named, numbered label", "ERROR1 : 자료가 삭제되지 않았습니다. - IMRESVMT", &technical,
         "자료가 삭제되지 않았습니다.\n되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.",
         "IMRESVMT: database is locked"},
        {"an examinee named", "ERROR : 자료가 수정되지 않았습니다. - 홍길동", &technical,
         "자료가 수정되지 않았습니다. - 홍길동\n되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.",
         "database is locked"},
        {"a lock wait", "ERROR : 자료가 등록되지 않았습니다.", &waited,
         "자료가 등록되지 않았습니다.\n\n" + waited.message(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShownBox shown = realBox(c.lead, *c.e);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.details, c.details);
        EXPECT_FALSE(shown.text.contains("ERROR"));
    }
}

// What a failure adds to its own Korean words (the database it names, a socket's
// error) goes under the details; an English cause under a Korean lead too.
TEST(ErrorBox, TheDatabaseAndTheSocketOfAKoreanFailureAreUnderItsDetails)
{
    const struct {
        const char* name;
        QString lead;
        std::function<void()> raise;
        QString text, details;
    } cases[] = {
        {"a full disk on opening", {},
         [] { throw db::ConnectionError("QVSOCSD", "file /d/qvsocsd.sqlite", "디스크에 빈 공간이 없어 저장하지 못했습니다."); },
         "디스크에 빈 공간이 없어 저장하지 못했습니다.", "database QVSOCSD (file /d/qvsocsd.sqlite)"},
        {"a setting out of range at the login", QStringLiteral("데이터베이스에 연결할 수 없습니다."),
         [] { throw db::ConnectionError("QVSOCSD", {}, "LockTimeout '0' is no number of seconds from 1 to 3600"); },
         "데이터베이스에 연결할 수 없습니다.\n되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.",
         "database QVSOCSD: LockTimeout '0' is no number of seconds from 1 to 3600"},
        {"the card VAN refusing the connection", {},
         [] { throw card::TerminalError("카드 VAN van.example:9100 에 연결할 수 없습니다.", false, "Connection refused"); },
         "카드 VAN van.example:9100 에 연결할 수 없습니다.", "Connection refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.raise();
        } catch (const std::exception& e) {
            const ShownBox shown = realBox(c.lead, e);
            EXPECT_EQ(shown.text, c.text);
            EXPECT_EQ(shown.details, c.details);
        }
    }
}

// A box text that a screen builds from a caught database or system error goes
// through the message helpers, which fold the engine's text under the details:
// no handler puts the exception's own text into a message of its own.
TEST(ErrorBox, NoScreenPutsACaughtErrorsTextIntoAMessageOfItsOwn)
{
    const QRegularExpression caught(
        QStringLiteral(R"(catch \(const (?:db::DbError|std::exception|db::WidthError|DbError)& (\w+)\))"));
    QStringList found;
    for (const char* folder : {"screens", "app", "reports"}) {
        QDirIterator it(QStringLiteral(QVS_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The helpers themselves; a failed start names its cause for the IT staff by design.
            if (path.endsWith(QLatin1String("app/shell/Messages.cpp")) ||
                path.endsWith(QLatin1String("app/shell/Startup.cpp")))
                continue;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
            for (int i = 0; i < lines.size(); ++i) {
                const QRegularExpressionMatch m = caught.match(lines[i]);
                if (!m.hasMatch())
                    continue;
                const QString own = m.captured(1);
                for (int j = i; j < std::min<int>(i + 8, lines.size()); ++j) {
                    if (j > i && lines[j].contains(QLatin1String("catch (")))
                        break;
                    if (lines[j].contains(own + QStringLiteral(".what()")) ||
                        lines[j].contains(own + QStringLiteral(".message()")))
                        found << path.mid(int(strlen(QVS_SOURCE_DIR)) + 1) + u':' + QString::number(j + 1);
                }
            }
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}
