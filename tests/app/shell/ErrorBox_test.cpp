#include "app/shell/Application.h"
#include "support/ScreenDriver.h"
#include "app/shell/Messages.h"
#include "platform/db/Errors.h"

#include <QStringList>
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

const QString kErrorLead = QStringLiteral("자료를 처리하지 못했습니다. 되풀이되면 아래 내용을 전산 담당자에게 알려 주세요.\n\n");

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
