#include "app/shell/Application.h"
#include "support/ScreenDriver.h"
#include "app/shell/Messages.h"
#include "platform/db/Errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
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
    EXPECT_EQ(folded.text, "자료를 저장하지 못했습니다.");
    EXPECT_EQ(folded.details, "statement failed: no such table: IMRESVMT");

    const ShownBox general = realBox({}, technical);
    EXPECT_EQ(general.text, kErrorLead.trimmed());
    EXPECT_EQ(general.details, "statement failed: no such table: IMRESVMT");

    const ShownBox korean = realBox(QStringLiteral("자료를 저장하지 못했습니다."),
                                    db::WidthError("IMPATBAT", "PATNME", 50, 206));
    EXPECT_EQ(korean.text, "자료를 저장하지 못했습니다.\n\n수진자명은 한글 25자까지 입력할 수 있습니다.");
    EXPECT_TRUE(korean.details.isEmpty());
}
