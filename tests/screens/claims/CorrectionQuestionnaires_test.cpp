// The correction screen's questionnaires: the formats under its page codes and
// control names, stored strings that come back as they were saved, answers
// stored as no number left unanswered, the lifestyle results and the oral
// summary, and the save in one transaction with the dentist's licence.
#include <gtest/gtest.h>
#include "screens/claims/CorrectionQuestionnaires.h"
#include "platform/core/Settings.h"
#include "support/DbFixture.h"

namespace {

// Control values by name, as a page would hold them.
using Controls = QHash<QString, rlt011::Value>;

// item is the zero-based index of the chosen entry. The packed strings hold index plus one, so
// group(1) is stored as "2" and 0 is left to mean unanswered.
rlt011::Value group(int item)
{
    return {.item = item, .checked = false, .text = {}, .enabled = true};
}
// item is -1 here and in text(), the value a radio group has when nothing is chosen.
rlt011::Value box(bool on)
{
    return {.item = -1, .checked = on, .text = {}, .enabled = true};
}
rlt011::Value text(const QString& t)
{
    return {.item = -1, .checked = false, .text = t, .enabled = true};
}

// The map is captured by value, so the returned function does not depend on a temporary such as
// the one in reader(controlsOf(...)). A control that is not in the map reads as a default Value,
// which lets a case list just the controls it sets.
std::function<rlt011::Value(const rlt011::Answer&)> reader(const Controls& c)
{
    return [c](const rlt011::Answer& a) { return c.value(a.control, rlt011::Value{}); };
}

// Turns the settings of a load back into control values, so that they can be packed again. If a
// control occurred twice, the later setting would replace the earlier one.
Controls controlsOf(const std::vector<rlt011::Setting>& settings)
{
    Controls c;
    for (const rlt011::Setting& s : settings)
        c.insert(s.answer->control, s.value);
    return c;
}

// Gives a pointer into the caller's vector, valid only while that vector lives and is not changed.
// nullptr means the load returned no setting for the control.
const rlt011::Setting* settingOf(const std::vector<rlt011::Setting>& settings, const QString& control)
{
    for (const rlt011::Setting& s : settings)
        if (s.answer->control == control)
            return &s;
    return nullptr;
}

}  // namespace

TEST(CorrectionQuestionnaireFormats, AreResultEntrysUnderTheCorrectionNames)
{
    struct Case {
        const char *code, *layout, *table, *control, *column;
    };
    // The same column can sit under different controls: QUE061 belongs to rg_qu3061 on TAB03 and
    // to ed_qu4613 on TAB06. On TAB07 the layout selects the format as well, so it is part of the
    // lookup.
    const Case cases[] = {
        {"TAB03", "", "IMPOL02T", "rg_qu3061", "QUE061"},  {"TAB06", "", "IMPOL00T", "ed_qu4511", "QUE051"},
        {"TAB06", "", "IMPOL00T", "ed_qu4613", "QUE061"},  {"TAB06", "", "IMPOL00T", "ed_qu4715", "QUE071"},
        {"TAB06", "", "IMPOL00T", "ed_qu4926", "QUE092"},  {"TAB06", "", "IMPOL00T", "rg_qu4411", "QUE041"},
        {"TAB05", "", "IMPOL07T", "rg_q70711", "QUE071"},  {"TAB07", "old", "IMPOLTOT", "eb_qu5611", "QUE312"},
        {"TAB07", "adult", "IMPOLTOT", "ed_qu59617", "QUE281"},
        {"TAB07", "student", "IMPOLTOT", "ed_qu36613", "QUE211"},
    };
    for (const Case& c : cases) {
        const rlt011::Format* f = req021::QuestionnaireFormat(c.code, c.layout);
        // ASSERT stops the test here, because the lines below dereference f.
        ASSERT_TRUE(f) << c.code << c.layout;
        EXPECT_EQ(f->table, c.table);
        bool found = false;
        for (const rlt011::Answer& a : f->answers)
            found = found || (a.control == c.control && a.column == c.column);
        // Control and column must match within one answer; finding them in two different answers
        // would not count.
        EXPECT_TRUE(found) << c.control;
    }
    EXPECT_EQ(req021::QuestionnaireFormat("TAB04"), nullptr);
    // With the same "08", 2008 gives the old layout and 2009 the student one, so the year is
    // decided before the second argument.
    EXPECT_EQ(req021::OralLayout(2008, "08"), "old");
    EXPECT_EQ(req021::OralLayout(2009, "08"), "student");
    EXPECT_EQ(req021::OralLayout(2009, "01"), "adult");
    // 66 and 65 lie on the two sides of the limit: 66 stays as it is, 65 is answered as "40".
    EXPECT_EQ(req021::AnswerAge("TAB05", "66"), "66");
    EXPECT_EQ(req021::AnswerAge("TAB05", "65"), "40");
}

// Feeds stored column strings straight to GeneralLifestyle, without a database, and compares the
// results by item code.
TEST(CorrectionLifestyle, NewGeneralPage)
{
    struct Case {
        const char *sex, *age, *q41, *q51, *q52, *q61, *q81, *q92, *q93;
        const char *smoking, *drinking, *activity;
        const char *lt010, *lt011, *lt023;  // nullptr: not written
    };
    // An unanswered "0" for smoking gives 응답안함, but for drinking it gives 음주안함, as does "1", which
    // is 0 days whatever the glasses say. LT010 is absent when QUE081 is empty, and LT011 and
    // LT023 appear in the rows aged 66 and 70 but not in those aged 40 and 50.
    const Case cases[] = {
        // Days are the code less one: "4" is 3 days; 3 x 5 = 15, but 5 glasses for a man of 40.
        {"M", "40", "1", "4", "5", "4000", "0000", "", "", "비흡연자", "위험", "운동충분", nullptr, nullptr, nullptr},
        {"F", "40", "2", "4", "2", "031", "1200", "", "", "현재흡연자", "보통", "운동부족", "특이소견없음", nullptr, nullptr},
        {"M", "50", "3", "1", "3", "", "1130", "", "", "과거흡연자", "음주안함", "운동부족", "2차정밀대상", nullptr, nullptr},
        {"M", "50", "0", "0", "3", "", "", "", "", "응답안함", "음주안함", "운동부족", nullptr, nullptr, nullptr},
        {"F", "70", "1", "2", "1", "", "", "000000", "000", "비흡연자", "적정", "운동부족", nullptr, "응답안함", "응답안함"},
        {"F", "70", "1", "3", "0", "", "", "122222", "221", "비흡연자", "음주안함", "운동부족", nullptr, "2차정밀대상", "최중증"},
        {"M", "66", "1", "", "", "", "", "112100", "020", "비흡연자", "음주안함", "운동부족", nullptr, "특이소견없음", "경증"},
    };
    for (const Case& c : cases) {
        const rlt011::Columns cols{{"QUE041", c.q41}, {"QUE051", c.q51}, {"QUE052", c.q52}, {"QUE061", c.q61},
                                   {"QUE081", c.q81}, {"QUE092", c.q92}, {"QUE093", c.q93}};
        const auto out = req021::GeneralLifestyle(cols, c.sex, c.age);
        const std::string at = std::string(c.sex) + c.age + " " + c.q51 + "/" + c.q52 + " " + c.q61;
        EXPECT_EQ(out.value("LT002"), c.smoking) << at;
        EXPECT_EQ(out.value("LT004"), c.drinking) << at;
        EXPECT_EQ(out.value("LT008"), c.activity) << at;
        for (const auto& [item, want] : {std::pair{"LT010", c.lt010}, std::pair{"LT011", c.lt011},
                                         std::pair{"LT023", c.lt023}}) {
            // Presence is checked apart from the value, because value() on a missing key gives an
            // empty string and would hide the difference between "not written" and "written
            // empty".
            EXPECT_EQ(out.contains(item), want != nullptr) << at << item;
            if (want) {
                EXPECT_EQ(out.value(item), want) << at << item;
            }
        }
    }
    // 2 moderate days and 1 walking day: 339.
    EXPECT_EQ(req021::GeneralLifestyle({{"QUE061", "132"}}, "M", "50").value("LT008"), "운동부족");
    // A glass count that is not a number raises an error instead of counting as 0, unlike the
    // empty strings in the table, which are accepted. An empty age is refused as well.
    EXPECT_THROW(req021::GeneralLifestyle({{"QUE051", "3"}, {"QUE052", "두잔"}}, "M", "50"), claimamt::AmountError);
    EXPECT_THROW(req021::GeneralLifestyle({}, "M", ""), claimamt::AmountError);
}

// The lookup stands in for the code table and knows two codes. For any other code it returns an
// empty string, which must not leave a blank entry in the summary.
TEST(CorrectionOralSummary, FromTheOverallFindings)
{
    const auto names = [](const QString& code) {
        return code == u"T02" ? QStringLiteral("충치") : code == u"T04" ? QStringLiteral("치석") : QString();
    };
    struct Case {
        const char *layout, *q311, *q312, *summary;
    };
    // In the adult layout the third mark adds the caries sentence, and the tenth adds the free
    // text of QUE312; with that text empty the tenth adds nothing and 정상 remains. In the old
    // layout marks 2 and 4 become the names of T02 and T04, and mark 12 wraps the text as 기타(X).
    // The student layout gives an empty summary, not 정상.
    const Case cases[] = {
        {"adult", "YYNNNNNNNN", "", "정상"},
        {"adult", "NNNNNNNNNY", "", "정상"},
        {"adult", "NNYNNNNNNY", "잇몸 출혈", "치아우식증(충치) 치료가 필요합니다., 잇몸 출혈"},
        {"adult", "NNNNNNNNNN", "", "정상"},
        {"old", "NYNYNNNNNNNY", "X", "충치, 치석, 기타(X)"},
        {"old", "NNYNNNNNNNNN", "", "정상"},
        {"student", "YNNNNNNNNN", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(req021::OralSummary(c.layout, {{"QUE311", c.q311}, {"QUE312", c.q312}}, names), c.summary)
            << c.layout << " " << c.q311;
}

class CorrectionQuestionnaires : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMEXAMMT", "IMOCODMT", "IMPOL00T", "IMPOL02T", "IMPOL07T", "IMPOLTOT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        G_UserId = "CLERK";
        // INSUNO and INSTP1 start as "OLD" and "1", so a later read shows whether a save reached
        // the reservation row.
        put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20090310"}, {"STATUS", "D"},
                         {"INSUNO", "OLD"}, {"INSTP1", "1"}});
        // The licence is kept in DTLTXT of the dentist's code row; a save passes the dentist's
        // code and name but no licence.
        put("IMOCODMT", {{"GRPCOD", "DET"}, {"DTLCOD", "D1"}, {"DTLNME", "김치과"}, {"DTLTXT", "면허 1234"}});
    }
    static void item(const char* code)
    {
        // order_ is static and is not reset between tests, so ORDNUM keeps growing. ORDER BY
        // ORDNUM therefore returns the items in the order they were added, whatever number they
        // start from.
        put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20090310"},
                         {"ORDNUM", QString::number(++order_)}, {"EXMCOD", code}, {"USETYP", "Y"}});
    }
    // Reads the first row as one string with "|" between columns. COALESCE is needed because one
    // NULL would turn the whole concatenation into NULL. With no row the result is an empty
    // string.
    static QString stored(const QString& table, const QStringList& columns)
    {
        QStringList parts;
        for (const QString& c : columns)
            parts << "COALESCE(" + c + ", '')";
        const QStringList r = column("QVSOCSD", "SELECT " + parts.join(" || '|' || ") + " FROM " + table);
        return r.value(0);
    }
    static VisitDay day() { return {"P1", "20090310", "1", "1", "01", "1", "20090310"}; }
    static inline int order_ = 0;
};

// Saved, loaded and saved again, a page keeps its strings; the load sets the
// controls of the stored answers.
TEST_P(CorrectionQuestionnaires, APageSavedAndReloadedKeepsItsStoredStrings)
{
    struct Case {
        const char *code, *layout, *age, *table;
        Controls controls;
        QStringList columns;
        QString want;
        bool reloads = true;  // false: what the controls showed is not stored
    };
    // On TAB03, two ticked boxes give "YYNNNNNN", and the groups 0 and 1 give "12000000", with 0
    // for each group not set. Age decides what is stored: on TAB05, QUE071 is "100" from rg_q70711
    // at 66 but "4000" from rg_qu7071 at 65, where rg_q70711 is ignored. Below the limit TAB06
    // stores zeros for the answers of the older age, while TAB05 leaves those columns empty.
    const Case cases[] = {
        {"TAB03", "", "50", "IMPOL02T",
         {{"cbx_qu3011", box(true)}, {"cbx_qu3012", box(true)}, {"rg_qu3011", group(0)}, {"rg_qu3012", group(1)},
          {"ed_qu3011", text("2001")}, {"rg_qu3061", group(1)}, {"rg_qu3071", group(1)}, {"ed_qu3071", text("2004")},
          {"rg_qu3031", group(1)}, {"ed_qu3031", text("위염")}},
         {"QUE001", "QUE002", "QUE011", "QUE012", "QUE031", "QUE032", "QUE061", "QUE071", "QUE072", "QUE081"},
         "YYNNNNNN|12000000|2001||2|위염|2|2|2004|0"},
        {"TAB06", "", "70", "IMPOL00T",
         {{"rg_qu4001", group(0)}, {"rg_qu4411", group(1)}, {"ed_qu4431", text("20")}, {"ed_qu4511", group(3)},
          {"ed_qu4512", text("2")}, {"ed_qu4611", group(3)}, {"ed_qu4921", group(1)}, {"ed_qu4931", group(0)}},
         {"QUE001", "QUE041", "QUE044", "QUE051", "QUE052", "QUE061", "QUE091", "QUE092", "QUE093"},
         "1|2|20|4|2|400|0|200000|100"},
        {"TAB06", "", "65", "IMPOL00T", {{"ed_qu4921", group(1)}, {"ed_qu4911", group(0)}},
         {"QUE091", "QUE092", "QUE093", "QUE094", "QUE095"}, "0|000000|000|0|0", false},
        {"TAB05", "", "66", "IMPOL07T",
         {{"rg_qu7041", group(2)}, {"ed_qu7046", text("20")}, {"rg_q70711", group(0)}, {"rg_qu7085", group(2)},
          {"rg_qu7101", group(1)}},
         {"QUE040", "QUE046", "QUE071", "QUE081", "QUE101"}, "3|20|100|00003|2"},
        {"TAB05", "", "65", "IMPOL07T", {{"rg_qu7071", group(3)}, {"rg_q70711", group(0)}},
         {"QUE071", "QUE081", "QUE091", "QUE101", "QUE111"}, "4000||||"},
        {"TAB07", "adult", "50", "IMPOLTOT",
         {{"rg_qu5901", group(0)}, {"ed_qu5905", text("3")}, {"rg_qu59601", group(1)}, {"ed_qu59611", text("2")},
          {"cbx_qu59703", box(true)}},
         {"QUE011", "QUE051", "QUE211", "QUE221", "QUE311"}, "1|3|20000000000|2|NNYNNNNNNN"},
        {"TAB07", "student", "10", "IMPOLTOT",
         {{"rg_qu36611", group(1)}, {"ed_qu36612", text("2")}, {"rg_qu36681", group(1)}, {"cbx_qu36683", box(true)}},
         {"QUE211", "QUE221", "QUE281"}, "220|000|2NYNN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + c.layout + " " + c.age);
        // The cases share one visit day and some share a table, so a row left by the case before
        // would turn the expected Inserted into Updated.
        emptyTables({"IMPOL00T", "IMPOL02T", "IMPOL07T", "IMPOLTOT"});
        req021::QuestionnaireSave save;
        // Packing needs the age as well as the controls, and the load below must get the same age,
        // since it decides which controls a column's string is spread over.
        save.columns = req021::PackQuestionnaire(c.code, c.layout, c.age, reader(c.controls));
        save.age = c.age;
        save.sex = "M";
        save.dentist = "D1";
        EXPECT_EQ(req021::SaveQuestionnaire(day(), c.code, c.layout, {"INS", "1"}, save),
                  req021::Stored::Inserted);
        EXPECT_EQ(stored(c.table, c.columns), c.want);
        const req021::LoadedQuestionnaire loaded = req021::LoadQuestionnaire(day(), c.code, c.layout, c.age);
        // Stops here if no row was found, because the checks below would pass over an empty list
        // of settings without noticing.
        ASSERT_TRUE(loaded.found);
        EXPECT_TRUE(loaded.bad.isEmpty());
        for (auto it = c.controls.cbegin(); it != c.controls.cend(); ++it) {
            const rlt011::Setting* s = settingOf(loaded.settings, it.key());
            // An example is rg_q70711 at age 65: the case sets it, but QUE071 then belongs to
            // other controls.
            if (!s)
                continue;  // not stored for this age
            // TAB06 at 65 stored zeros in place of the chosen items, so these groups must come
            // back as unanswered.
            if (!c.reloads) {
                EXPECT_EQ(s->value.item, -1) << it.key().toStdString();
                continue;
            }
            EXPECT_EQ(s->value.item, it->item) << it.key().toStdString();
            EXPECT_EQ(s->value.checked, it->checked) << it.key().toStdString();
            EXPECT_EQ(s->value.text, it->text) << it.key().toStdString();
        }
        // Packs what the load returned, not the case's own controls, so a value lost or shifted by
        // the load changes the string compared below.
        save.columns = req021::PackQuestionnaire(c.code, c.layout, c.age, reader(controlsOf(loaded.settings)));
        // The row of the first save is still there, so the same key now has to give Updated, not a
        // second insert.
        EXPECT_EQ(req021::SaveQuestionnaire(day(), c.code, c.layout, {"INS", "1"}, save), req021::Stored::Updated);
        EXPECT_EQ(stored(c.table, c.columns), c.want);
    }
}

TEST_P(CorrectionQuestionnaires, StoredAnswersThatAreShortOrNoNumberStayUnanswered)
{
    // QUE001 and QUE002 are cut to 3 and 2 characters, where a full save writes 8. The other
    // columns cover a letter, an empty string and a valid number.
    put("IMPOL02T", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20090310"}, {"QUE001", "YYN"}, {"QUE002", "12"},
                     {"QUE061", "x"}, {"QUE071", ""}, {"QUE101", "2"}});
    const req021::LoadedQuestionnaire l = req021::LoadQuestionnaire(day(), "TAB03", {}, "50");
    ASSERT_TRUE(l.found);
    // The second character of "12" is 2, so index 1. The third group lies past the end of the
    // string and stays at -1, and the eighth box, past the end of "YYN", stays unticked.
    EXPECT_EQ(settingOf(l.settings, "rg_qu3012")->value.item, 1);
    EXPECT_EQ(settingOf(l.settings, "rg_qu3013")->value.item, -1);
    EXPECT_FALSE(settingOf(l.settings, "cbx_qu3018")->value.checked);
    EXPECT_EQ(settingOf(l.settings, "rg_qu3061")->value.item, -1);
    EXPECT_EQ(settingOf(l.settings, "rg_qu3071")->value.item, -1);
    // "2" is the second item as listed: "④5~6회".
    EXPECT_EQ(settingOf(l.settings, "rg_qu3101")->value.item, 1);
    // Only a value that is present but not a number is reported. The strings that are too short
    // and the empty QUE071 are taken as unanswered without an entry.
    EXPECT_EQ(l.bad, QStringList{"QUE061"});
    // The visit has a row for TAB03 alone, so another page of the same day reports that nothing
    // was found.
    EXPECT_FALSE(req021::LoadQuestionnaire(day(), "TAB06", {}, "50").found);
}

TEST_P(CorrectionQuestionnaires, TheOralSaveStoresTheDentistsLicenceAndTheSummary)
{
    // OY007 and OY0071 must both receive the summary. X1 belongs to the same visit and must stay
    // empty, which shows that the update is limited by item code.
    for (const char* code : {"OY007", "OY0071", "X1"})
        item(code);
    req021::QuestionnaireSave save;
    // The fourth box alone is ticked, which makes the scaling sentence the whole summary.
    save.columns = req021::PackQuestionnaire("TAB07", "adult", "50", reader({{"cbx_qu59704", box(true)}}));
    save.dentist = "D1";
    save.dentistName = "김치과";
    save.age = "50";
    req021::SaveQuestionnaire(day(), "TAB07", "adult", {"INS-1", "2"}, save);
    // 면허 1234 comes from the DET code row for D1. JUGTXT stays empty, as the summary goes to
    // RESLT2 of the items instead.
    EXPECT_EQ(stored("IMPOLTOT", {"DOCTOR", "DOCTNM", "LICENO", "JUGTXT"}), "D1|김치과|면허 1234|");
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || '=' || COALESCE(RESLT2, '') FROM IMEXAMMT ORDER BY ORDNUM"),
              QStringList({"OY007=치석제거(스케일링)를 받아야 합니다.", "OY0071=치석제거(스케일링)를 받아야 합니다.",
                           "X1="}));
    // The insurance number and type passed to the save replace "OLD" and "1" in the reservation
    // row.
    EXPECT_EQ(stored("IMRESVMT", {"INSUNO", "INSTP1"}), "INS-1|2");
    EXPECT_EQ(req021::StoredText("TAB07", req021::Stored::Updated), "구강검진 문진 자료가 수정 되었습니다.");
}

TEST_P(CorrectionQuestionnaires, LifestyleResultsGoWithTheRowAndARefusalWritesNothing)
{
    // LT011 is added although age 40 gives no result for it, so the check below can show that the
    // item is left empty.
    for (const char* code : {"LT002", "LT004", "LT008", "LT010", "LT011"})
        item(code);
    req021::QuestionnaireSave save;
    // group(1) for rg_qu7041 is stored as "2", which gives 과거흡연자, and the 5 in ed_qu7052 is the
    // amount that the second half of the test spoils.
    save.columns = req021::PackQuestionnaire(
        "TAB05", {}, "40",
        reader({{"rg_qu7041", group(1)}, {"ed_qu7051", text("3")}, {"ed_qu7052", text("5")},
                {"rg_qu7061", group(0)}, {"rg_qu7062", group(1)}, {"rg_qu7063", group(1)}, {"rg_qu7071", group(2)}}));
    save.sex = "M";
    save.age = "40";
    req021::SaveQuestionnaire(day(), "TAB05", {}, {"INS-1", "1"}, save);
    const QString results = "SELECT EXMCOD || '=' || COALESCE(RESLT1, '') FROM IMEXAMMT ORDER BY ORDNUM";
    EXPECT_EQ(column("QVSOCSD", results),
              QStringList({"LT002=과거흡연자", "LT004=위험", "LT008=기본", "LT010=2차정밀대상", "LT011="}));

    // The count becomes a word that cannot be read as a number, while QUE040 changes to a valid
    // "1". That second change would show in both the questionnaire row and LT002 if part of the
    // save got through.
    save.columns["QUE052"] = "다섯";
    save.columns["QUE040"] = "1";
    EXPECT_THROW(req021::SaveQuestionnaire(day(), "TAB05", {}, {"NEW", "2"}, save), claimamt::AmountError);
    // Three tables are checked after the refusal: the result is still that of "2", the
    // questionnaire still holds "2|5", and the reservation row has not taken "NEW".
    EXPECT_EQ(column("QVSOCSD", results).first(), "LT002=과거흡연자");
    EXPECT_EQ(stored("IMPOL07T", {"QUE040", "QUE052"}), "2|5");
    EXPECT_EQ(stored("IMRESVMT", {"INSUNO"}), "INS-1");
}

// Runs the TEST_P cases above; the plain TEST cases need no database and are not part of this
// suite.
QVS_BOTH_ENGINES(CorrectionQuestionnaires);
