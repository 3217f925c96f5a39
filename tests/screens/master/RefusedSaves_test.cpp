// Saves that lack a code of a code group are refused in the screen's words,
// naming where the group is filled when it has no code in use, before anything
// is written: the item's print group, a rule's kind, round, class and result
// code, a user's level. Each case leaves one group empty; the last row of each
// screen fills them all and the save goes through.
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <array>
#include <utility>

namespace {

const QString kRefusedYear = QString::number(QDate::currentDate().year());

// Every code the three screens offer, by group.
const char* const kRefusedCodes[][3] = {
    {"EPG", "01", "혈액검사"}, {"KND", "01", "특수"}, {"SEQ", "1", "1차"},     {"JGC", "A", "정상"},
    {"XRA", "N", "정상소견"},  {"LVL", "1", "관리자"}, {"LVL", "3", "일반사용자"},
};

struct RefusedCase {
    const char* screen;    // the form as the menu opens it
    const char* emptied;   // the code group left without codes; none for the save that goes through
    const char* table;     // where the save would write
    const char* expected;  // the message; none when the save goes through
};

const RefusedCase kRefusedCases[] = {
    {"IMA020F1", "EPG", "QVSITEMT",
     "검사묶음이 없습니다.\n코드 메뉴의 기초코드에서 검사묶음(EPG) 코드를 등록하세요."},
    {"IMA020F1", nullptr, "QVSITEMT", nullptr},
    {"IMA110F1", "KND", "IMJUDGAT",
     "검진종류가 없습니다.\n코드 메뉴의 기초코드에서 검진종류(KND) 코드를 등록하세요."},
    {"IMA110F1", "SEQ", "IMJUDGAT",
     "검진차수가 없습니다.\n코드 메뉴의 기초코드에서 검진차수(SEQ) 코드를 등록하세요."},
    {"IMA110F1", "JGC", "IMJUDGAT",
     "판정코드가 없습니다.\n코드 메뉴의 기초코드에서 판정코드(JGC) 코드를 등록하세요."},
    {"IMA110F1", nullptr, "IMJUDGAT", nullptr},
    // The text tab: the chest X-ray item takes its result codes from group "XRA".
    {"IMA110F1/text", "XRA", "IMJUDGAT", "결과코드가 없습니다.\n코드 메뉴의 기초코드에서 XRA 코드를 등록하세요."},
    {"IMA110F1/text", nullptr, "IMJUDGAT", nullptr},
    {"IMA130F1", "LVL", "IMUSERMT",
     "권한구분이 없습니다.\n코드 메뉴의 기초코드에서 권한구분(LVL) 코드를 등록하세요."},
    {"IMA130F1", nullptr, "IMUSERMT", nullptr},
};

class RefusedSaves : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMOCODMT", "QVSITEMT", "IMPAKGDT", "IMOITEMT", "IMHCODMT", "IMOCODET", "IMJUDGAT",
                "IMJUDGPT", "IMCUSTMT", "IMUSERMT", "IMDEPTMT", "QVUPDATE", "QVSZIPMT"};
    }
    void TearDown() override
    {
        screen_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    // The master data of the case: every group's codes but the emptied one's,
    // and what each screen needs besides.
    void fill(const char* emptied)
    {
        G_FirstYear = 2008;
        G_UserLevel = QStringLiteral("1");
        G_UserId = QStringLiteral("A01");
        // The group rows are there from the first start, whatever their codes.
        for (const char* group : {"EPG", "KND", "SEQ", "JGC", "LVL"})
            put("IMOCODMT", {{"GRPCOD", "GP1"}, {"DTLCOD", group}, {"DTLNME", groupName(group)}, {"USETYP", "Y"}});
        for (const auto& c : kRefusedCodes)
            if (!emptied || qstrcmp(c[0], emptied) != 0)
                put("IMOCODMT",
                    {{"GRPCOD", c[0]}, {"DTLCOD", c[1]}, {"DTLNME", c[2]}, {"DTLSEQ", "001"}, {"USETYP", "Y"}});
        for (const auto& [code, name, type] : {std::array<const char*, 3>{{"I1", "혈색소", "D"}},
                                               std::array<const char*, 3>{{"G2101", "흉부촬영", "T"}}})
            put("QVSITEMT", {{"EXAMYY", kRefusedYear}, {"EXMCOD", code}, {"EXMNMK", name}, {"EXMNME", name},
                             {"RSLTYP", type}, {"FLMTYP", "Y"}, {"PRNGRP", "01"}, {"PRNSEQ", "001"},
                             {"USETYP", "Y"}});
        put("IMJUDGPT", {{"JUGCOD", "AAA111"}, {"JUGNME", "정상"}, {"USETYP", "Y"}, {"RSLTYP", "D"}});
        put("IMDEPTMT", {{"DEPTCD", "D01"}, {"DEPTNM", "검진센터"}, {"USETYP", "Y"}});
    }
    static const char* groupName(const char* group)
    {
        static const std::pair<const char*, const char*> names[] = {
            {"EPG", "검사묶음"}, {"KND", "검진종류"}, {"SEQ", "검진차수"}, {"JGC", "판정코드"}, {"LVL", "권한구분"}};
        for (const auto& [g, n] : names)
            if (qstrcmp(g, group) == 0)
                return n;
        return group;
    }

    QWidget* open(const QString& form)
    {
        screen_.open(qvs::ScreenRegistry::factory(form), {1100, 700});
        return screen_.get();
    }
    // The screen's entry filled as a clerk fills it, then "저장".
    void save(const QString& form)
    {
        if (form == u"IMA020F1") {
            open(form);
            screen_.click("bbt_newcd1");
            screen_.type("ed_exmcod", "I9");
            screen_.type("ed_exmnme", "총콜레스테롤");
        } else if (form.startsWith(u"IMA110F1")) {
            open("IMA110F1");
            if (form.endsWith(u"/text"))
                screen_.get<QTabWidget>("PageControl1")->setCurrentIndex(2);  // "자동판정기준(텍스트)"
            // The search has chosen the first item of the tab; an empty finding is "정상".
            EXPECT_FALSE(screen_.get<QLabel>("pn_exmcod")->text().isEmpty());
        } else {
            open(form);
            screen_.type("ed_userid", "N01");
            screen_.type("ed_usernm", "정신입");
            screen_.type("me_resno", "9001011234568");
            screen_.type("ed_passwd", "SECRET1");
            screen_.type("ed_deptcd", "D01");
            screen_.get<QLabel>("pn_deptnm")->setText("검진센터");  // as the department look-up leaves it
        }
        screen_.click("bbt_insert");
    }

    drive::Screen<QWidget> screen_;
};

}  // namespace

TEST_P(RefusedSaves, AMissingCodeIsRefusedInTheScreensWordsAndNothingIsWritten)
{
    if (!ready())
        return;
    for (const RefusedCase& c : kRefusedCases) {
        SCOPED_TRACE(std::string(c.screen) + " without " + (c.emptied ? c.emptied : "nothing"));
        emptyTables({"IMOCODMT", "QVSITEMT", "IMJUDGAT", "IMUSERMT", "IMJUDGPT", "IMDEPTMT"});
        fill(c.emptied);
        QStringList messages, questions;
        drive::MessageSink messageSink(&messages);
        drive::QuestionSink questionSink(&questions);
        const int before = count("QVSOCSD", c.table);
        save(QString::fromLatin1(c.screen));
        if (c.expected) {
            EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.expected)});
            EXPECT_EQ(count("QVSOCSD", c.table), before);
        } else {
            EXPECT_EQ(messages, QStringList{});
            EXPECT_EQ(count("QVSOCSD", c.table), before + 1);
        }
        screen_.reset();
    }
}

QVS_BOTH_ENGINES(RefusedSaves);
