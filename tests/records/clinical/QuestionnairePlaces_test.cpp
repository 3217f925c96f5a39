// Which database each questionnaire operation reaches for each place value: "DO"
// the in-house server where honoured, "DN" the second database where honoured, and
// otherwise the database of the database name; the in-house server's own name
// sends everything there.
#include <functional>
#include <map>
#include "QuestionnaireFixture.h"
#include "platform/core/Settings.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL01T.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/RIMPOL07T.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/clinical/RIMPOLL7T.h"
#include "records/clinical/RIMPOLO7T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/clinical/RIMPOLXRT.h"
#include "support/RecordingSession.h"

namespace {

// One operation and the places it obeys. The loop in the test gives each call the same three
// places and works out the expected database from the two flags, so a new operation needs only an
// entry here.
struct PlaceCase {
    const char* operation;
    // False covers two situations: the operation has no place parameter, or it takes a place but
    // does not act on this value. Both must end at the database of the database name.
    bool honoursDO, honoursDN;
    // Operations without a place parameter drop the argument, yet they are still run for each
    // place and must reach the same database every time.
    std::function<void(const QString& place)> call;
};

// Seven values without braces, so that {K} forms a complete key. The examination date is kDay, the
// same as in the rows that sample builds.
#define K QVS_SAMPLE_VISIT, kDay

// Variant 0 serves every operation, since this test looks at where a statement goes and not at the
// values it carries.
template <class Row>
Row sample(ColumnTexts key = {})
{
    return answerRow<Row>(0, key);
}

const std::vector<PlaceCase>& placeCases()
{
    // The flags follow a pattern. ListForExchange and the exchange copies obey both places.
    // Inserts and deletes of the main classes obey only "DN", ListByCompany only "DO", and updates
    // of the main classes neither. Key reads of the main classes vary: those that take a further
    // key value beside the seven obey neither place, the others obey both. The table is built on
    // the first call and lives until the program ends, so the returned reference stays valid.
    static const std::vector<PlaceCase> cases = {
        {"RIMPOL00T.SelectByKey", true, true, [](const QString& p) { RIMPOL00T().SelectByKey({K}, p); }},
        {"RIMPOL00T.ListForExchange", true, true, [](const QString& p) { RIMPOL00T().ListForExchange({K}, p); }},
        {"RIMPOL00T.ListByCompany", true, false,
         [](const QString& p) { RIMPOL00T().ListByCompany(kDay, kDay2, "", "", "", "", "", p, "ORD", "A"); }},
        {"RIMPOL00T.Insert", false, true, [](const QString& p) { RIMPOL00T().Insert(sample<IMPOL00TRow>(), p); }},
        {"RIMPOL00T.Update", false, false, [](const QString&) { RIMPOL00T().Update(sample<IMPOL00TRow>()); }},
        {"RIMPOL00T.UpdateQue011Que012", false, false,
         [](const QString&) { RIMPOL00T().UpdateQue011Que012({K}, "1111111", "2222222"); }},
        {"RIMPOL00T.Delete", false, true, [](const QString& p) { RIMPOL00T().Delete({K}, p); }},
        {"RIMPOL0OT.SelectByKey", true, true, [](const QString& p) { RIMPOL0OT().SelectByKey({K}, p); }},
        {"RIMPOL0OT.Insert", true, true, [](const QString& p) { RIMPOL0OT().Insert(sample<IMPOL00TRow>(), p); }},
        {"RIMPOL0OT.Update", true, true, [](const QString& p) { RIMPOL0OT().Update(sample<IMPOL00TRow>(), p); }},

        {"RIMPOL01T.SelectByKey", false, false, [](const QString&) { RIMPOL01T().SelectByKey({K}, "1"); }},
        {"RIMPOL01T.Delete", false, true, [](const QString& p) { RIMPOL01T().Delete({K}, "", p); }},

        {"RIMPOL02T.SelectByKey", true, true, [](const QString& p) { RIMPOL02T().SelectByKey({K}, p); }},
        {"RIMPOL02T.ListForExchange", true, true, [](const QString& p) { RIMPOL02T().ListForExchange({K}, p); }},
        {"RIMPOL02T.ListByCompany", true, false,
         [](const QString& p) { RIMPOL02T().ListByCompany(kDay, kDay2, "", "", "", "", "", p, "ORD", "A"); }},
        {"RIMPOL02T.Insert", false, true, [](const QString& p) { RIMPOL02T().Insert(sample<IMPOL02TRow>(), p); }},
        {"RIMPOL02T.Update", false, false, [](const QString&) { RIMPOL02T().Update(sample<IMPOL02TRow>()); }},
        {"RIMPOL02T.Delete", false, true, [](const QString& p) { RIMPOL02T().Delete({K}, p); }},
        {"RIMPOL2OT.SelectByKey", true, true, [](const QString& p) { RIMPOL2OT().SelectByKey({K}, p); }},
        {"RIMPOL2OT.Insert", true, true, [](const QString& p) { RIMPOL2OT().Insert(sample<IMPOL02TRow>(), p); }},
        {"RIMPOL2OT.Update", true, true, [](const QString& p) { RIMPOL2OT().Update(sample<IMPOL02TRow>(), p); }},

        {"RIMPOL04T.SelectByKey", true, true, [](const QString& p) { RIMPOL04T().SelectByKey({K}, p); }},
        {"RIMPOL04T.PreviousDate", true, true, [](const QString& p) { RIMPOL04T().PreviousDate({K}, p); }},
        {"RIMPOL04T.Insert", false, true, [](const QString& p) { RIMPOL04T().Insert(sample<IMPOL04TRow>(), p); }},
        {"RIMPOL04T.Update", false, false, [](const QString&) { RIMPOL04T().Update(sample<IMPOL04TRow>()); }},
        {"RIMPOL04T.Delete", false, true, [](const QString& p) { RIMPOL04T().Delete({K}, p); }},
        {"RIMPOL4OT.SelectByKey", true, true, [](const QString& p) { RIMPOL4OT().SelectByKey({K}, p); }},

        {"RIMPOLL1T.SelectByKey", false, false, [](const QString&) { RIMPOLL1T().SelectByKey({K}, "Q1"); }},
        {"RIMPOLL1T.ListAnswers", false, false, [](const QString&) { RIMPOLL1T().ListAnswers({K}, "", ""); }},
        {"RIMPOLL1T.ListForExchange", true, true, [](const QString& p) { RIMPOLL1T().ListForExchange({K}, p); }},
        {"RIMPOLL1T.Insert", false, true,
         [](const QString& p) {
             // The question code is a key part outside the standard seven, so it is given here
             // instead of being left to the filler value.
             RIMPOLL1T().Insert(sample<IMPOLL1TRow>({{"QUECOD", "Q1"}}), p);
         }},
        {"RIMPOLL1T.Update", false, false,
         [](const QString&) {
             // Update of the main class has no place parameter, so even "DO" and "DN" are expected
             // to end at QVSOCS.
             RIMPOLL1T().Update(sample<IMPOLL1TRow>({{"QUECOD", "Q1"}}));
         }},
        {"RIMPOLL1T.Delete", false, true, [](const QString& p) { RIMPOLL1T().Delete({K}, "", "", p); }},
        {"RIMPOLL1T.CreateAnswers", false, false, [](const QString&) { RIMPOLL1T().CreateAnswers({K}); }},
        {"RIMPOLL1T.ResetAnswers", false, false, [](const QString&) { RIMPOLL1T().ResetAnswers({K}); }},
        {"RIMPOLLUT.UpdateValue", false, false, [](const QString&) { RIMPOLLUT().UpdateValue({K}, "Q1", "2"); }},
        {"RIMPOL1OT.SelectByKey", true, true, [](const QString& p) { RIMPOL1OT().SelectByKey({K}, "Q1", p); }},
        {"RIMPOL1OT.Insert", true, true,
         [](const QString& p) {
             // Unlike the main class, whose insert obeys only "DN", the exchange copy also has to
             // follow "DO".
             RIMPOL1OT().Insert(sample<IMPOLL1TRow>({{"QUECOD", "Q1"}}), p);
         }},
        {"RIMPOL1OT.Update", true, true,
         [](const QString& p) {
             // The copy's update takes a place as well, which the main class's update does not; an
             // upload or download may have to overwrite a row on either side.
             RIMPOL1OT().Update(sample<IMPOLL1TRow>({{"QUECOD", "Q1"}}), p);
         }},

        {"RIMPOL07T.SelectByKey", true, true, [](const QString& p) { RIMPOL07T().SelectByKey({K}, p); }},
        {"RIMPOL07T.ListForExchange", true, true, [](const QString& p) { RIMPOL07T().ListForExchange({K}, p); }},
        {"RIMPOL07T.ListByCompany", true, false,
         [](const QString& p) { RIMPOL07T().ListByCompany(kDay, kDay2, "", "", "", "", "", p, "ORD", "A"); }},
        {"RIMPOL07T.Insert", false, true, [](const QString& p) { RIMPOL07T().Insert(sample<IMPOL07TRow>(), p); }},
        {"RIMPOL07T.Update", false, false, [](const QString&) { RIMPOL07T().Update(sample<IMPOL07TRow>()); }},
        {"RIMPOL07T.Delete", false, true, [](const QString& p) { RIMPOL07T().Delete({K}, p); }},
        {"RIMPOL7OT.SelectByKey", true, true, [](const QString& p) { RIMPOL7OT().SelectByKey({K}, p); }},
        {"RIMPOL7OT.Insert", true, true, [](const QString& p) { RIMPOL7OT().Insert(sample<IMPOL07TRow>(), p); }},
        {"RIMPOL7OT.Update", true, true, [](const QString& p) { RIMPOL7OT().Update(sample<IMPOL07TRow>(), p); }},

        {"RIMPOLL7T.SelectByKey", false, false, [](const QString&) { RIMPOLL7T().SelectByKey({K}, "5"); }},
        {"RIMPOLL7T.Insert", false, true,
         [](const QString& p) {
             // QUETYP plays the part here that QUECOD plays for the answers: it distinguishes
             // several rows of one visit, and the read above passes the same "5".
             RIMPOLL7T().Insert(sample<IMPOLL7TRow>({{"QUETYP", "5"}}), p);
         }},
        {"RIMPOLL7T.Update", false, false,
         [](const QString&) {
             RIMPOLL7T().Update(sample<IMPOLL7TRow>({{"QUETYP", "5"}}));
         }},
        {"RIMPOLL7T.Delete", false, true, [](const QString& p) { RIMPOLL7T().Delete({K}, "", p); }},

        {"RIMPOLO7T.SelectByKey", false, false, [](const QString&) { RIMPOLO7T().SelectByKey({K}, "1"); }},
        {"RIMPOLO7T.Insert", false, true,
         [](const QString& p) {
             // ANSTYP is the further key value of this table, again matching the one passed to the
             // read.
             RIMPOLO7T().Insert(sample<IMPOLO7TRow>({{"ANSTYP", "1"}}), p);
         }},
        {"RIMPOLO7T.Update", false, false,
         [](const QString&) {
             RIMPOLO7T().Update(sample<IMPOLO7TRow>({{"ANSTYP", "1"}}));
         }},
        {"RIMPOLO7T.Delete", false, true, [](const QString& p) { RIMPOLO7T().Delete({K}, "", p); }},

        {"RIMPOLTOT.SelectByKey", true, true, [](const QString& p) { RIMPOLTOT().SelectByKey({K}, p); }},
        {"RIMPOLTOT.ListForExchange", true, true, [](const QString& p) { RIMPOLTOT().ListForExchange({K}, p); }},
        {"RIMPOLTOT.Insert", false, true, [](const QString& p) { RIMPOLTOT().Insert(sample<IMPOLTOTRow>(), p); }},
        {"RIMPOLTOT.InsertDefault", false, true,
         [](const QString& p) { RIMPOLTOT().InsertDefault({K}, "NNNNNNNNNNNN", "", p); }},
        {"RIMPOLTOT.Update", false, false, [](const QString&) { RIMPOLTOT().Update(sample<IMPOLTOTRow>()); }},
        {"RIMPOLTOT.UpdateQue311Que312", false, false,
         [](const QString&) { RIMPOLTOT().UpdateQue311Que312({K}, "YNNNNNNNNNNN", ""); }},
        {"RIMPOLTOT.UpdateDentist", false, false,
         [](const QString&) { RIMPOLTOT().UpdateDentist({K}, "L1", "D1", "치과의"); }},
        {"RIMPOLTOT.Delete", false, true, [](const QString& p) { RIMPOLTOT().Delete({K}, p); }},
        {"RIMPOLOOT.SelectByKey", true, true, [](const QString& p) { RIMPOLOOT().SelectByKey({K}, p); }},
        {"RIMPOLOOT.Insert", true, true, [](const QString& p) { RIMPOLOOT().Insert(sample<IMPOLTOTRow>(), p); }},
        {"RIMPOLOOT.Update", true, true, [](const QString& p) { RIMPOLOOT().Update(sample<IMPOLTOTRow>(), p); }},

        {"RIMPOLXRT.SelectByKey", true, true, [](const QString& p) { RIMPOLXRT().SelectByKey({K}, p); }},
        {"RIMPOLXRT.Insert", false, true, [](const QString& p) { RIMPOLXRT().Insert(sample<IMPOLXRTRow>(), p); }},
        {"RIMPOLXRT.Update", false, false, [](const QString&) { RIMPOLXRT().Update(sample<IMPOLXRTRow>()); }},
    };
    return cases;
}

}  // namespace

// Replaces the database sessions with recorders, runs each listed operation with each place and
// checks which recorder received statements. Every operation runs twice per place: first with a
// database name that lets the place decide, then with the in-house server's own name, which
// overrides it.
TEST(QuestionnairePlaces, EachOperationReachesTheDatabaseOfItsPlace)
{
    // One recording connection per database: the in-house server's session, the
    // database of the database name, and the second database.
    std::map<QString, std::shared_ptr<Recording>> logs;
    // The session definitions are shared by the whole program, so earlier ones must go before the
    // recorders take their names.
    db::Databases::clear();
    // QVSOCSD gets a recorder of its own although nothing is expected there. If an operation
    // opened a session under that name instead of going to the server's session, the result would
    // show it.
    for (const char* name : {"SERVER", "QVSOCSD", "QVSOCS", "QVSOCSC"}) {
        // The log is shared between the map here and the session factory, so the test can read it
        // whoever owns the session.
        auto log = std::make_shared<Recording>();
        logs[name] = log;
        db::ConnectionSpec definition;
        // Captures the log by value because the loop variable ends with each pass, while the
        // factory may run later. The engine is the same for all four names, as only the session
        // reached is of interest.
        definition.factory = [log] { return std::make_unique<RecordingSession>(db::Engine::SQLite, log); };
        db::Databases::define(name, definition);
    }
    // Runs one call and returns the names of all databases that received at least one statement.
    // The map is sorted, so the order is fixed: a call that touched two would give
    // "QVSOCS,SERVER", and one that sent nothing an empty text. Comparing with a single name
    // therefore also proves that no other database was touched.
    const auto reached = [&](const std::function<void()>& call) {
        std::map<QString, size_t> before;
        // The logs keep growing through the whole test, so only the difference in size belongs to
        // this call.
        for (const auto& [name, log] : logs)
            before[name] = log->statements.size();
        call();
        QStringList out;
        for (const auto& [name, log] : logs)
            if (log->statements.size() != before[name])
                out << name;
        return out.join(",");
    };
    for (const PlaceCase& c : placeCases()) {
        for (const QString& place : {QString(), QStringLiteral("DO"), QStringLiteral("DN")}) {
            // Both the settings and the three names are set afresh for each place, because the
            // second check of the previous round leaves G_DbName at the in-house name.
            resetTestSettings();
            // The name under which the in-house server's session is looked up; it must match the
            // first recorder defined above.
            G_OraSession = "SERVER";
            G_DbName = "QVSOCS";
            G_DbName2 = "QVSOCSC";
            // A place counts only together with its flag. For RIMPOL00T.Insert "DN" gives QVSOCSC,
            // but "DO" falls through to QVSOCS; for RIMPOL00T.ListByCompany it is "DO" that gives
            // SERVER and "DN" that falls through.
            const QString expected = place == "DO" && c.honoursDO   ? "SERVER"
                                     : place == "DN" && c.honoursDN ? "QVSOCSC"
                                                                    : "QVSOCS";
            EXPECT_EQ(reached([&] { c.call(place); }), expected) << c.operation << " " << place.toStdString();
            // On the in-house server every operation runs there, whatever its place.
            G_DbName = "QVSOCSD";
            // Only the database name has changed; QVSOCSC is still set as the second database.
            // Even an operation that obeys "DN" must now ignore it and go to the server.
            EXPECT_EQ(reached([&] { c.call(place); }), "SERVER") << c.operation << " " << place.toStdString();
        }
    }
    // Removes the recorders, so that a later test in the same program does not send its statements
    // to them.
    db::Databases::clear();
}
