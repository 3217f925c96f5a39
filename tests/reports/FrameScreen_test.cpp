/*
 * Builds each frame screen through the registry, sets a one-month period and a workplace code,
 * runs the query slot and checks the single refusal that comes back.
 */
#include "app/shell/ScreenRegistry.h"
#include "reports/FrameScreen.h"
#include "support/ScreenDriver.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QStatusBar>
#include <gtest/gtest.h>
#include <memory>

// The frame screens refuse a query without the workplace their row needs,
// before anything is read, each with its row's message.
TEST(FrameScreen, QueryWithoutTheWorkplaceItNeedsIsRefusedWithTheRowsMessage)
{
    // Rows with a code are refused as well, because only ed_cst is filled and the name that goes
    // with the code stays empty.
    const struct {
        const char* screen;
        const char* cst;
        const char* refusal;
    } cases[] = {
        {"PRN090F1", "", "사업장 정보가 없습니다."}, {"PRN110F1", "", "사업장 정보가 없습니다."},
        {"PRN130F1", "C1", "사업장명이 없습니다."},  {"PRN140F1", "C1", "사업장명이 없습니다."},
        {"PRN100F1", "", "학교 정보가 없습니다."},   {"PRN200F1", "S1", "학교명이 없습니다."},
    };
    for (const auto& c : cases) {
        QStringList messages;
        const drive::MessageSink sink(&messages);
        const std::unique_ptr<QWidget> w(qvs::ScreenRegistry::factory(c.screen)(nullptr));
        ASSERT_NE(qobject_cast<reportframe::FrameScreen*>(w.get()), nullptr) << c.screen;
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QLineEdit*>("ed_cst")->setText(QString::fromUtf8(c.cst));
        QMetaObject::invokeMethod(w.get(), "bbt_SelectClick");
        // Comparing the whole list also fails on a second message.
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.refusal)}) << c.screen;
        // No status text may be left by a refused query.
        EXPECT_TRUE(w->findChild<QStatusBar*>("StatusBar1")->currentMessage().isEmpty()) << c.screen;
    }
}
