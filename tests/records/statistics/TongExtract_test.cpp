// The finding lines of a workplace extract read for all its visits at once give
// each visit the lines its own reads give.
//
// Own rows (not TongTest's): examinee E1's checkup of kind 01 (form 1) with round 1
// on 0305 and round 2 on 0320 confirmed, round 3 on 0325 received; on 0305 also E1's kind 02 visit
// and a second kind-01 visit of form 2 without later rounds (the same examinee,
// kind, round and date: each sees the other's lines); E2's visit without lines;
// E3's reserved visit with a line, and a round-2 visit of its own.
// Lines: round 1 of form 1 "D1" (type 01), "R" without remark (type 01), "R" with
// remark, "R2" (type 02); round 2 "C1" (type 02), "R" without remark; round 3
// "D2"; a life-transition row of round 2; form 2 "C2" (type 02) and "R" without
// remark; kind 02 "B" (type 02); a line of a code not for selection.
#include "TongFixture.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/statistics/RIMTONGMT.h"
#include "records/statistics/TIMJUDGMT.h"
#include "records/statistics/TIMRESVMT.h"
#include <QHash>

namespace {

struct ExtractVisit {
    const char *patnum, *exmtyp, *kind, *round, *orddat, *status;
};
const ExtractVisit kExtractVisits[] = {
    {"E1", "1", "01", "1", "20250305", "D"}, {"E1", "1", "01", "2", "20250320", "D"},
    {"E1", "1", "01", "3", "20250325", "B"}, {"E1", "1", "02", "1", "20250305", "D"},
    {"E1", "2", "01", "1", "20250305", "B"}, {"E2", "1", "02", "1", "20250310", "D"},
    {"E3", "1", "01", "1", "20250311", "A"}, {"E3", "1", "01", "2", "20250318", "D"},
};

struct ExtractLine {
    const char *patnum, *exmtyp, *kind, *round, *orddat, *jugcod, *jugtyp, *pkgtyp, *remark;
};
const ExtractLine kExtractLines[] = {
    {"E1", "1", "01", "1", "20250305", "J1", "D1", "01", ""},
    {"E1", "1", "01", "1", "20250305", "J2", "R", "01", ""},
    {"E1", "1", "01", "1", "20250305", "J3", "R", "01", "재검"},
    {"E1", "1", "01", "1", "20250305", "J4", "R2", "02", ""},
    {"E1", "1", "01", "1", "20250305", "JN", "D1", "01", ""},
    {"E1", "1", "01", "2", "20250320", "J5", "C1", "02", ""},
    {"E1", "1", "01", "2", "20250320", "J6", "R", "01", ""},
    {"E1", "1", "01", "3", "20250325", "J7", "D2", "01", ""},
    {"E1", "2", "01", "1", "20250305", "J8", "C2", "02", ""},
    {"E1", "2", "01", "1", "20250305", "J9", "R", "01", ""},
    {"E1", "1", "02", "1", "20250305", "J1", "B", "02", ""},
    {"E3", "1", "01", "1", "20250311", "J1", "D1", "01", ""},
};

// One line of a visit as the extract shows it.
QString extractLine(const QString& jugtyp, const QString& jugnme, const QString& jugtxt)
{
    return QStringList{jugtyp, jugnme, jugtxt}.join(QLatin1Char('|'));
}

QString extractKey(const db::Record& r, int i)
{
    QStringList key;
    for (const char* c : {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"})
        key << r.field(QLatin1String(c))->at(i);
    return key.join(QLatin1Char('|'));
}

}  // namespace

class TongExtract : public TongTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        for (const char* patnum : {"E1", "E2", "E3"})
            row("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", patnum}, {"RESNO", QStringLiteral("800101100000") + QString::fromLatin1(patnum).right(1)}});
        for (const ExtractVisit& v : kExtractVisits)
            row("IMRESVMT", {{"PATNUM", v.patnum}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", v.exmtyp},
                             {"EXMKND", v.kind}, {"EXMSEQ", v.round}, {"ORDDAT", v.orddat}, {"STATUS", v.status},
                             {"CUSTCD", v.patnum == QLatin1String("E2") ? "W2" : "W1"}, {"EXAMYY", "2025"}});
        for (const char* code : {"J1", "J2", "J3", "J4", "J5", "J6", "J7", "J8", "J9", "JN"})
            row("IMJUDGPT", {{"JUGCOD", code}, {"SELTYP", code == QLatin1String("JN") ? "N" : "Y"}});
        for (const ExtractLine& l : kExtractLines)
            row("IMJUDGMT", {{"PATNUM", l.patnum}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", l.exmtyp},
                             {"EXMKND", l.kind}, {"EXMSEQ", l.round}, {"ORDDAT", l.orddat}, {"JUGCOD", l.jugcod},
                             {"JUGTYP", l.jugtyp}, {"PKGTYP", l.pkgtyp}, {"REMARK", l.remark},
                             {"JUGNME", QStringLiteral("소견") + l.jugcod},
                             {"JUGTXT", QStringLiteral("조치") + l.jugcod + l.exmtyp + l.kind}});
        row("IMJUDG7T", {{"PATNUM", "E1"}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250320"}, {"JUGTYP", "D2"},
                         {"JUGNME", "생애소견"}, {"MANCOD", "M1"}});
    }
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMJUDGMT", "IMJUDGPT", "IMJUDG7T", "IMCUSTMT"};
    }

    // The lines of each listed visit read visit by visit and read at once, for
    // the round lines (group empty) or a package group.
    struct Both {
        QStringList keys;
        QHash<QString, QStringList> each, batch;
    };
    static Both read(const TongFilter& f, const QString& patnum, const QString& group)
    {
        Both out;
        TIMRESVMT v;
        const int n = v.SelectExamineesByAgreement(f.ORDDAT, f.ORDDT2, patnum, f.EXMSBK, f.EXMTYP, f.EXMKND,
                                                   f.EXMSEQ, f.CUSTCD, {}, {});
        for (int i = 0; i < n; ++i) {
            const QString key = extractKey(v, i);
            out.keys << key;
            QStringList& lines = out.each[key];
            if (group.isEmpty()) {
                RIMJUDGMT j;
                const int m =
                    j.ListRoundJudgements(v.PATNUM[i], v.EXMKND[i], v.EXMSEQ[i], v.ORDDAT[i], v.ORDDT2[i], v.ORDDT3[i]);
                for (int k = 0; k < m; ++k)
                    lines << extractLine(j.JUGTYP[k], j.JUGNME[k], j.JUGTXT[k]);
            } else {
                TIMJUDGMT j;
                const int m = j.SelectJudgementsByRelation(v.PATNUM[i], v.EXMKND[i], v.EXMSEQ[i], v.ORDDAT[i],
                                                           v.ORDDT2[i], v.ORDDT3[i], {}, group, QStringLiteral("R"));
                for (int k = 0; k < m; ++k)
                    lines << extractLine(j.JUGTYP[k] + j.JUGTP2[k], j.JUGNME[k] + j.JUGNM2[k],
                                         j.JUGTXT[k] + j.JUGTX2[k]);
            }
        }
        RIMTONGMT r;
        const int m = group.isEmpty() ? r.SelectRoundFindingsOfExtract(f, patnum, {})
                                      : r.SelectRelationFindingsOfExtract(f, patnum, {}, group);
        for (int k = 0; k < m; ++k)
            out.batch[extractKey(r, k)] << (group.isEmpty() ? extractLine(r.JUGTYP[k], r.JUGNME[k], r.JUGTXT[k])
                                                            : extractLine(r.JUGTYP[k] + r.JUGTP2[k],
                                                                          r.JUGNME[k] + r.JUGNM2[k],
                                                                          r.JUGTXT[k] + r.JUGTX2[k]));
        return out;
    }
};

TEST_P(TongExtract, LinesReadAtOnceAreEachVisitsOwn)
{
    struct Case {
        const char* name;
        TongFilter filter;
        QString patnum;
    };
    const TongFilter march{.ORDDAT = "20250301", .ORDDT2 = "20250331"};
    auto with = [&](auto change) {
        TongFilter f = march;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"first rounds", march, {}},
        {"second rounds", with([](TongFilter& f) { f.EXMSEQ = "2"; }), {}},
        {"kind 01", with([](TongFilter& f) { f.EXMKND = "01"; }), {}},
        {"form 2", with([](TongFilter& f) { f.EXMTYP = "2"; }), {}},
        {"workplace W2", with([](TongFilter& f) { f.CUSTCD = "W2"; }), {}},
        {"one examinee", march, "E1"},
        {"period before the later rounds", with([](TongFilter& f) { f.ORDDT2 = "20250315"; }), {}},
    };
    for (const Case& c : cases)
        for (const QString group : {"", "01", "02"}) {
            const Both b = read(c.filter, c.patnum, group);
            const std::string at = std::string(c.name) + " group " + group.toStdString();
            for (const QString& key : b.keys)
                EXPECT_EQ(b.batch.value(key), b.each.value(key)) << at << " " << key.toStdString();
        }
}

TEST_P(TongExtract, LinesOfTheVisitsOfOneDayStayApart)
{
    const TongFilter march{.ORDDAT = "20250301", .ORDDT2 = "20250331"};
    const Both rounds = read(march, {}, {});
    ASSERT_EQ(rounds.keys.size(), 4);
    // Form 1: that day's first-round lines of kind 01 by package type (descending)
    // and name, form 1's re-examination lines left out (its checkup has a
    // second-round line), form 2's kept; then the second round with its
    // life-transition row. The third round was received only, not confirmed as
    // the visit was: no later round of it.
    EXPECT_EQ(rounds.batch.value("E1|20250301|1|1|01|1|20250305"),
              QStringList({"C2|소견J8|조치J8201", "D1|소견J1|조치J1101", "R|소견J9|조치J9201", "D1|소견JN|조치JN101",
                           "D2|생애소견|", "C1|소견J5|조치J5101", "R|소견J6|조치J6101"}));
    // Form 2 on the same day sees the same first-round lines, and no later round.
    EXPECT_EQ(rounds.batch.value("E1|20250301|1|2|01|1|20250305"),
              QStringList({"C2|소견J8|조치J8201", "D1|소견J1|조치J1101", "R|소견J9|조치J9201", "D1|소견JN|조치JN101"}));
    // The kind-02 visit of that day has only its own line; E2 has none.
    EXPECT_EQ(rounds.batch.value("E1|20250301|1|1|02|1|20250305"), QStringList({"B|소견J1|조치J1102"}));
    EXPECT_FALSE(rounds.batch.contains("E2|20250301|1|1|02|1|20250310"));
    EXPECT_TRUE(rounds.keys.contains("E2|20250301|1|1|02|1|20250310"));

    // Package group 01, codes for selection only: form 1's first round keeps "R"
    // only with a remark (a second round follows), its second round keeps it
    // (no third); form 2, with no later round, keeps every "R". By group: first
    // round, second round, first-round re-examinations.
    const Both special = read(march, {}, "01");
    EXPECT_EQ(special.batch.value("E1|20250301|1|1|01|1|20250305"),
              QStringList({"D1|소견J1|조치J1101", "R|소견J6|조치J6101", "R|소견J3|조치J3101"}));
    EXPECT_EQ(special.batch.value("E1|20250301|1|2|01|1|20250305"),
              QStringList({"D1|소견J1|조치J1101", "R|소견J2|조치J2101", "R|소견J3|조치J3101", "R|소견J9|조치J9201"}));
}

TEST_P(TongExtract, RelationLinesReadAtOnceAreEachFirstRoundsOwn)
{
    // Related diseases on lines of every round (R1), one of them a re-examination
    // line with a remark (R2); both workplaces have their row.
    exec("QVSOCSD", "UPDATE IMJUDGMT SET RELCOD = 'R1' WHERE JUGCOD IN ('J1', 'J2', 'J5', 'J6', 'J7', 'J9')");
    exec("QVSOCSD", "UPDATE IMJUDGMT SET RELCOD = 'R2', WOKCOD = 'W' WHERE JUGCOD IN ('J3', 'J8')");
    for (const char* custcd : {"W1", "W2"})
        row("IMCUSTMT", {{"CUSTCD", custcd}, {"CUSTYP", "1"}, {"CUSTNM", custcd}});
    auto line = [](const db::Record& r, int k) {
        QStringList cells;
        for (const char* c : {"GRPTYP", "JUGCOD", "JUGCD2", "JUGTYP", "JUGTP2", "JUGNME", "JUGNM2", "JUGTXT", "JUGTX2",
                              "WOKCOD", "WOKCD2"})
            cells << r.field(QLatin1String(c))->at(k);
        return cells.join(QLatin1Char('|'));
    };
    const TongFilter march{.ORDDAT = "20250301", .ORDDT2 = "20250331"};
    TongFilter kind = march, early = march;
    kind.EXMKND = "01";
    early.ORDDT2 = "20250315";
    int listed = 0;
    for (const auto& [f, rel] : {std::pair{march, QString()}, {march, QStringLiteral("R1")},
                                 {march, QStringLiteral("R2")}, {kind, QString()}, {early, QStringLiteral("R1")}}) {
        RIMTONGMT list;
        const int n = list.SelectExamineesByRelatedDisease(f, rel, "ORD", "D");
        RIMTONGMT all;
        QHash<QString, QStringList> batch;
        for (int k = 0, m = all.SelectRelationLinesOfRelated(f, rel); k < m; ++k)
            batch[extractKey(all, k)] << line(all, k);
        for (int i = 0; i < n; ++i) {
            TIMJUDGMT j;
            QStringList each;
            for (int k = 0, m = j.SelectJudgementsByRelation(list.PATNUM[i], list.EXMKND[i], list.EXMSEQ[i],
                                                             list.ORDDAT[i], list.ORDDT2[i], list.ORDDT3[i], rel, {},
                                                             QStringLiteral("R"));
                 k < m; ++k)
                each << line(j, k);
            EXPECT_FALSE(each.isEmpty()) << rel.toStdString() << " " << i;
            EXPECT_EQ(batch.value(extractKey(list, i)), each) << rel.toStdString() << " " << i;
            ++listed;
        }
    }
    // E1's two confirmed first rounds (kinds 01 and 02) in most of the cases.
    EXPECT_GE(listed, 6);
}

QVS_BOTH_ENGINES(TongExtract);
