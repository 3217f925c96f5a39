// Two workstations on the insurer claims, on both engines: one screen lists, the
// other writes, the first saves (refused in words, nothing written); and both at
// once on connections of their own (each visit claimed once, a claim's units and
// files made once, a judgement withdrawn or claimed, never both half-way).
#include "ClaimUnitData.h"
#include "app/kit/VisitSeen.h"
#include "app/shell/Messages.h"
#include "platform/db/Databases.h"
#include "platform/db/Transaction.h"
#include "platform/grid/StringGrid.h"
#include "records/claims/RIMREQUMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/claims/ClaimBuild.h"
#include "screens/claims/ClaimFiles.h"
#include "screens/claims/ClaimUnits.h"
#include "screens/claims/TREQ110F1.h"
#include "screens/exchange/ClosingRules.h"
#include "screens/results/TJUG011F1Rules.h"
#include "screens/results/TJUG050F1Rules.h"
#include "support/HeldVisit.h"
#include "support/ScreenDriver.h"
#include "support/TwoWorkstations.h"

#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <chrono>
#include <latch>
#include <thread>

using namespace insclaim;

namespace {

const QString kRefused = "조회한 뒤에 다른 곳에서 목록의 자료가 바뀌었습니다.";

VisitKey keyOf(const QString& patnum)
{
    return {patnum, kListDay, "1", "1", "01", "1"};
}

}  // namespace

class ClaimRace : public ClaimUnitData {
protected:
    QStringList tables() const override
    {
        return ClaimUnitData::tables() + QStringList{"IMPOLTOT", "IMPOL00T", "IMJUDGMT", "IMJUDGPT", "IMJUDGNT",
                                                     "IMEXRAYT", "IMUSERMT", "IMPOLO7T", "IMPOLL7T", "IMJUDG7T",
                                                     "QVSCARDQ", "IMMAGAMT", "QVSPOSTQ", "IMREQUFT", "IMREQTAT"};
    }
    void SetUp() override
    {
        ClaimUnitData::SetUp();
        if (!ready())
            return;
        // The fixture's claim of P1 and P2 is set aside: D1's visits stand unclaimed.
        exec("QVSOCSD", "DELETE FROM IMREQUDT");
        exec("QVSOCSD", "DELETE FROM IMREQUET");
        exec("QVSOCSD", "DELETE FROM IMREQUMT");
        exec("QVSOCSD", "UPDATE IMRESVMT SET URQNUM = NULL, URQDAT = NULL, URQAMT = 0");
        put("IMOCODMT", {{"GRPCOD", "SEQ"}, {"DTLCOD", "1"}, {"DTLNME", "1차"}, {"USETYP", "Y"}});
        put("IMUSERMT", {{"USERID", "D1"}, {"USERNM", "김의사"}, {"LICENO", "54321"}, {"RESNO", "7001011234567"}});
        qvs::setQuestionSink([this](const QString& q) {
            questions << q;
            return !q.contains("인쇄하시겠습니까");
        });
        qvs::setMessageSink([this](qvs::MessageKind, const QString& m) { messages << m; });
    }
    void TearDown() override
    {
        qvs::setQuestionSink(nullptr);
        qvs::setMessageSink(nullptr);
        ClaimUnitData::TearDown();
    }
    TREQ110F1* open(drive::Screen<TREQ110F1>& screen)
    {
        TREQ110F1* w =
            screen.open([](QWidget*) -> QWidget* { return new TREQ110F1(Kind::General); }, QSize(1200, 720));
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        screen.get<QDateEdit>("dtp_reqdat")->setDate(QDate(2025, 3, 31));
        screen.get<QDateEdit>("dtp_reqdt2")->setDate(QDate(2025, 3, 31));
        screen.get<QLineEdit>("ed_examyy")->setText("2025");
        return w;
    }
    // The first tab with 김의사's row clicked: P3 (no number), P1 and P2 listed.
    static void listDoctor(drive::Screen<TREQ110F1>& screen)
    {
        screen.get<QTabWidget>("PageControl1")->setCurrentIndex(0);
        screen.click("bbt_Select");
        StringGrid* doctors = screen.get<StringGrid>("AdvStringGrid1");
        const int d1 = drive::rowWith(doctors, TREQ110F1::DcDoctor, "김의사");
        ASSERT_GT(d1, 0);
        drive::clickCell(doctors, d1, TREQ110F1::DcDoctor);
    }
    // The second tab with the day's claim chosen.
    static void listClaim(drive::Screen<TREQ110F1>& screen)
    {
        QTabWidget* tabs = screen.get<QTabWidget>("PageControl1");
        if (tabs->currentIndex() == 1)
            screen.click("bbt_Select");
        else
            tabs->setCurrentIndex(1);
        ASSERT_GT(screen.get<StringGrid>("AdvStringGrid3")->rowCount(), 1);
    }
    // D1's claim made as the screen would, from a list read now.
    static NewClaim doctorClaim()
    {
        const Family& f = familyOf(Kind::General);
        const Filters filters = period();
        DoctorRow d;
        for (const DoctorRow& r : loadDoctorSums(f, filters))
            if (r.jugdot == "D1")
                d = r;
        const Candidates list = loadCandidates(f, filters, d);
        NewClaim c = doctorRowClaim(f, filters, "20250331", d, list);
        listedClaim(c, f, filters, d, list);
        return c;
    }
    // The claim of the day as its tab shows it.
    static std::pair<ClaimRow, ClaimSeen> claimShown()
    {
        const Family& f = familyOf(Kind::General);
        const std::vector<ClaimRow> rows = loadClaims(f, "20250331", "20250331", {});
        EXPECT_EQ(rows.size(), 1u);
        const ClaimRow c = rows.empty() ? ClaimRow{} : rows[0];
        return {c, claimSeenOf(f, c, loadUnitsTab(f, c, false))};
    }
    // The doctors' claim of the day made and its units built, from its tab as shown.
    static void claimWithUnits()
    {
        ASSERT_TRUE(createClaim(familyOf(Kind::General), doctorClaim()).ok);
        const auto [claim, seen] = claimShown();
        BuildChoice choice{
            .businessYear = "2025", .claimDate = "20250331", .closingDate = "20251215", .corporationCode = "CORP1"};
        choice.seen = seen;
        ASSERT_TRUE(buildGeneralClaim(claim, choice).ok);
    }
    // Every current claim as number|amount|count|its visits' count and sum: a head
    // always equals its visits.
    static QStringList claimsAndVisits()
    {
        return column("QVSOCSD",
                      "SELECT M.REQNUM || '|' || CAST(M.REQAMT AS INTEGER) || '|' || M.REQCNT || '|' || "
                      "(SELECT COUNT(*) FROM IMRESVMT V WHERE V.URQNUM = M.REQNUM) || '|' || "
                      "(SELECT COALESCE(CAST(SUM(V.URQAMT) AS INTEGER), 0) FROM IMRESVMT V WHERE V.URQNUM = M.REQNUM) "
                      "FROM IMREQUMT M WHERE M.DELDAT IS NULL OR M.DELDAT = '' ORDER BY M.REQNUM");
    }
    static QStringList unitsAndLines()
    {
        QStringList out = column("QVSOCSD", "SELECT URQNUM || '|' || REQCNT || '|' || CAST(REQAMT AS INTEGER) FROM "
                                            "IMREQUET WHERE DELDAT IS NULL OR DELDAT = '' ORDER BY URQNUM");
        out << column("QVSOCSD", "SELECT URQNUM || '|' || PATNUM FROM IMREQUDT ORDER BY URQNUM, PATNUM");
        return out;
    }
    static QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }
    QStringList files() const { return QDir(insFolder()).entryList(QDir::Files, QDir::Name); }
    // The oral claim of P1 and P2 (4,000 each) by their dentist, made as the screen
    // would from a list read now.
    static NewClaim oralClaimOfBoth()
    {
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "OY0071"}, {"EXMNMK", "구강"}, {"INSAMT", "4000"}});
        for (const QString p : {"P1", "P2"}) {
            put("IMPOLTOT", {{"PATNUM", p},
                             {"EXMDAT", kListDay},
                             {"EXMSBK", "1"},
                             {"EXMTYP", "1"},
                             {"EXMKND", "01"},
                             {"EXMSEQ", "1"},
                             {"ORDDAT", kListDay},
                             {"DOCTOR", "T1"},
                             {"DOCTNM", "박치과"}});
            put("IMEXAMMT", {{"PATNUM", p},
                             {"EXMDAT", kListDay},
                             {"EXMSBK", "1"},
                             {"EXMTYP", "1"},
                             {"EXMKND", "01"},
                             {"EXMSEQ", "1"},
                             {"ORDDAT", kListDay},
                             {"ORDNUM", "1"},
                             {"EXMCOD", "OY0071"},
                             {"KNDTYP", "02"},
                             {"USETYP", "Y"},
                             {"EXAMYY", "2025"}});
        }
        const Family& f = familyOf(Kind::Oral);
        const Filters filters = period();
        DoctorRow d;
        for (const DoctorRow& r : loadDoctorSums(f, filters))
            d = r;
        const Candidates list = loadCandidates(f, filters, d);
        NewClaim c = doctorRowClaim(f, filters, "20250331", d, list);
        listedClaim(c, f, filters, d, list);
        return c;
    }
    static bool withdraw(const QString& patnum, const std::optional<kit::ListedVisit>& seen, QString* changed)
    {
        return jug011::WithdrawVisit(VisitDay(keyOf(patnum), kListDay), "D1", seen, changed);
    }
    QStringList questions, messages;
};

// A claim's list of hundreds of visits is held in one statement a part, a key
// given twice once, the parts in key order: a visit of the last part is held
// too (on the server another workstation's hold of it waits for the commit).
// Outside a transaction nothing is held.
TEST_P(ClaimRace, AListOfHundredsOfVisitsIsHeldInOneStatementAPart)
{
    std::vector<VisitKey> keys{keyOf("P3"), keyOf("P1"), keyOf("P2"), keyOf("P1")};
    for (int i = 0; i < 2 * kKeyRowsPerStatement + 10; ++i)  // sorted before P1: P1 to P3 in the third part
        keys.push_back(keyOf(QStringLiteral("P0%1").arg(i, 4, 10, QLatin1Char('0'))));
    EXPECT_THROW(kit::HoldVisits(keys), db::DbError);

    OtherHoldOfVisit other;
    {
        db::TransactionScope tx;
        const db::Session& s = db::Databases::session("QVSOCSD");
        RIMRESVMT().SelectByKey(keyOf("P0"));  // the transaction begun
        const long long before = s.statementCount();
        kit::HoldVisits(keys);
        EXPECT_EQ(s.statementCount() - before, 3);
        if (engine() == db::Engine::PostgreSQL)
            other.start(keyOf("P3"));
        RIMRESVMT().SetStatus(keyOf("P3"), "C");
        tx.commit();
    }
    if (other.finish()) {
        EXPECT_EQ(other.status(), "C");
        EXPECT_GE(other.waited(), 400);
    }
}

// 청구 from a list read before another workstation claimed the row, withdrew a
// visit's judgement or changed its amount: nothing is claimed, the refusal names
// the row as the list shows it and the list is read again.
TEST_P(ClaimRace, AClaimFromAStaleListIsRefusedNamingTheRow)
{
    struct Case {
        const char* name;
        std::function<void(drive::Screen<TREQ110F1>&)> a;  // the other workstation
        const char* change;
        QStringList claimsAfter;
    };
    const std::vector<Case> cases = {
        {"claimed elsewhere",
         [](drive::Screen<TREQ110F1>& a) {
             listDoctor(a);
             a.click("bbt_insert");
         },
         "P1 김P1: 목록에서 빠짐", {"202503100001|35000|2|2|35000"}},
        {"judgement withdrawn elsewhere",
         [](drive::Screen<TREQ110F1>&) {
             QString changed;
             ASSERT_TRUE(withdraw("P2", std::nullopt, &changed));
         },
         "P2 김P2: 목록에서 빠짐", {}},
        {"amount changed elsewhere",
         [](drive::Screen<TREQ110F1>&) { exec("QVSOCSD", "UPDATE IMRESVMT SET INSAMT = 16000 WHERE PATNUM = 'P2'"); },
         "P2 김P2: 공단금액 15,000 → 16,000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", "DELETE FROM IMREQUMT");
        exec("QVSOCSD", "UPDATE IMRESVMT SET URQNUM = NULL, URQDAT = NULL, URQAMT = 0, STATUS = 'D', "
                        "INSAMT = CASE PATNUM WHEN 'P1' THEN 20000 WHEN 'P2' THEN 15000 WHEN 'P3' THEN 9000 "
                        "ELSE 7000 END");
        messages.clear();
        drive::Screen<TREQ110F1> a, b;
        open(a);
        open(b);
        listDoctor(b);
        c.a(a);
        ASSERT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        b.click("bbt_insert");
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(kRefused)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.change))) << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("청구금액")) << messages[0].toStdString();  // the list's 청구금액 stayed 0
        EXPECT_TRUE(messages[0].contains("청구된 자료는 없습니다.")) << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("ERROR"));
        EXPECT_EQ(claimsAndVisits(), c.claimsAfter);
        // B reads its list again: a second 청구 claims what it now shows.
        if (c.claimsAfter.isEmpty()) {
            messages.clear();
            b.click("bbt_insert");
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
            const QStringList made = claimsAndVisits();
            ASSERT_EQ(made.size(), 1);
            const QStringList parts = made[0].split('|');
            EXPECT_EQ(parts[1], parts[4]);  // the head's amount is its visits'
            EXPECT_EQ(parts[2], parts[3]);  // and its count theirs
        }
    }
}

// 보험증번호 저장 from a list read before another workstation claimed the visit,
// withdrew its judgement or stored another number, on the first tab and the
// third: nothing is stored on examinee or visit, the refusal names the row's
// change, and the list is read again, from which the save goes through.
TEST_P(ClaimRace, ACardNumberFromAStaleListIsRefusedNamingTheChange)
{
    const auto chooseVisit = [](drive::Screen<TREQ110F1>& s, const QString& patnum) {
        StringGrid* g = s.get<StringGrid>("AdvStringGrid2");
        const int r = drive::rowWith(g, TREQ110F1::VcPatnum, patnum);
        ASSERT_GT(r, 0);
        drive::clickCell(g, r, TREQ110F1::VcPatnme);
    };
    const auto numberElsewhere = [&](drive::Screen<TREQ110F1>& a) {
        listDoctor(a);
        chooseVisit(a, "P1");
        a.get<QLineEdit>("ed_insuno")->setText("INS-A");
        a.click("bbt_insave");
    };
    const auto stored = [] {
        return value("SELECT COALESCE(B.INSUNO, '') || '|' || COALESCE(A.INSUNO, '') FROM IMRESVMT A JOIN IMPATBAT B "
                     "ON B.PATNUM = A.PATNUM WHERE A.PATNUM = 'P1'");
    };
    struct Case {
        const char* name;
        bool cardTab;
        std::function<void(drive::Screen<TREQ110F1>&)> a;  // the other workstation
        const char* change;
        QString after;
        bool again;  // the list read again still holds P1 for a second save
    };
    const std::vector<Case> cases = {
        {"claimed elsewhere", false,
         [](drive::Screen<TREQ110F1>& a) {
             listDoctor(a);
             a.click("bbt_insert");
         },
         "P1 김P1: 청구번호 없음 → 202503100001", "|INS-1", false},
        {"judgement withdrawn elsewhere", false,
         [](drive::Screen<TREQ110F1>&) { ASSERT_TRUE(withdraw("P1", std::nullopt, nullptr)); },
         "P1 김P1: 진행상태 완료 → 접수", "|INS-1", false},
        {"numbered elsewhere", false, numberElsewhere, "P1 김P1: 보험증번호 INS-1 → INS-A", "INS-A|INS-A", true},
        {"numbered elsewhere, third tab", true, numberElsewhere, "P1 김P1: 보험증번호 INS-1 → INS-A", "INS-A|INS-A",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", "DELETE FROM IMREQUMT");
        exec("QVSOCSD", "UPDATE IMRESVMT SET URQNUM = NULL, URQDAT = NULL, URQAMT = 0, STATUS = 'D', "
                        "INSUNO = CASE PATNUM WHEN 'P3' THEN NULL ELSE 'INS-' || SUBSTR(PATNUM, 2, 1) END");
        exec("QVSOCSD", "UPDATE IMPATBAT SET INSUNO = NULL");
        messages.clear();
        drive::Screen<TREQ110F1> a, b;
        open(a);
        open(b);
        const char* edit = c.cardTab ? "ed_insuno2" : "ed_insuno";
        const char* save = c.cardTab ? "bbt_insav2" : "bbt_insave";
        const auto listB = [&] {
            if (!c.cardTab) {
                listDoctor(b);
                chooseVisit(b, "P1");
                return;
            }
            b.get<QTabWidget>("PageControl1")->setCurrentIndex(2);
            b.get<QRadioButton>("rg_instyp_0")->setChecked(true);  // 전체
            b.click("bbt_Select");
            StringGrid* g = b.get<StringGrid>("AdvStringGrid6");
            const int r = drive::rowWith(g, TREQ110F1::KcPatnum, "P1");
            ASSERT_GT(r, 0);
            g->setCurrentCell(r, TREQ110F1::KcPatnme);
        };
        listB();
        c.a(a);
        ASSERT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        b.get<QLineEdit>(edit)->setText("INS-B");
        b.click(save);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(kRefused)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.change))) << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("청구금액")) << messages[0].toStdString();  // the list's 청구금액 stayed 0
        EXPECT_TRUE(messages[0].contains("보험증번호를 저장하지 않았습니다.")) << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("ERROR"));
        EXPECT_EQ(stored(), c.after);
        if (!c.again)
            continue;
        // B's list was read again: its save now stores the number.
        messages.clear();
        listB();
        b.get<QLineEdit>(edit)->setText("INS-B");
        b.click(save);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(stored(), "INS-B|INS-B");
    }
}

// The cancer family takes the same way: a visit judged anew since its list is not claimed.
TEST_P(ClaimRace, ACancerClaimFromAStaleListClaimsNothing)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET EXMKND = '04', PKGCOD = '0401', IADAMT = 0");
    const Family& f = familyOf(Kind::Cancer);
    Filters filters = period();
    filters.exmknd = "04";
    DoctorRow d;
    for (const DoctorRow& r : loadDoctorSums(f, filters))
        if (r.jugdot == "D1")
            d = r;
    ASSERT_EQ(d.visits, 2);
    const Candidates list = loadCandidates(f, filters, d);
    NewClaim c = doctorRowClaim(f, filters, "20250331", d, list);
    listedClaim(c, f, filters, d, list);
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B' WHERE PATNUM = 'P1'");
    const Outcome o = createClaim(f, c);
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.stale);
    EXPECT_TRUE(o.message.contains("P1 김P1: 목록에서 빠짐")) << o.message.toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMREQUMT"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE URQNUM > ' '"), "0");
}

// The oral family too: a list read before another workstation's oral claim of
// the same visits claims nothing; the general stamp of the visits stays apart.
TEST_P(ClaimRace, AnOralClaimFromAStaleListClaimsNothing)
{
    const NewClaim c = oralClaimOfBoth();
    ASSERT_EQ(c.visits.size(), 2u);
    ASSERT_TRUE(createClaim(familyOf(Kind::Oral), c).ok);
    const Outcome again = createClaim(familyOf(Kind::Oral), c);
    EXPECT_TRUE(again.stale);
    EXPECT_TRUE(again.message.contains("P2 김P2: 목록에서 빠짐")) << again.message.toStdString();
    EXPECT_EQ(column("QVSOCSD", "SELECT REQNUM || '|' || CAST(REQAMT AS INTEGER) || '|' || REQCNT FROM IMREQUMT"),
              QStringList{"202503100001|8000|2"});
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE TRQNUM = '202503100001' AND URQNUM IS NULL"), "2");
}

// A visit on an oral claim only is a claimed visit to the judgement screens: the
// withdrawal asked as of an unclaimed one is refused naming the oral claim (on the
// list's screen and on the cancer screen), and goes through once asked as claimed.
TEST_P(ClaimRace, AJudgementWithdrawnFromAVisitOnAnOralClaimIsAskedAsClaimed)
{
    ASSERT_TRUE(createClaim(familyOf(Kind::Oral), oralClaimOfBoth()).ok);
    ASSERT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE TRQNUM = '202503100001' AND URQNUM IS NULL "
                    "AND CRQNUM IS NULL"),
              "2");

    EXPECT_TRUE(jug050::Claimed(keyOf("P1")));
    const jug050::Judgement cancer = jug050::Withdraw(VisitDay(keyOf("P1"), kListDay), false);
    EXPECT_EQ(cancer.result, jug050::Judged::ClaimedSince);
    EXPECT_EQ(cancer.claim, "202503100001");
    QString told;
    EXPECT_FALSE(withdraw("P2", jug011::JudgedAsListed(keyOf("P2"), "P2 김P2", "D", "", "", ""), &told));
    EXPECT_TRUE(told.contains("P2 김P2: 구강청구번호 없음 → 202503100001")) << told.toStdString();
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P2'"), "D");
    told.clear();
    EXPECT_TRUE(withdraw("P2", jug011::JudgedAsListed(keyOf("P2"), "P2 김P2", "D", "", "202503100001", ""), &told))
        << told.toStdString();
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P2'"), "B");
}

// Both workstations press 청구 on one list at once: one claim, each visit in it once.
TEST_P(ClaimRace, TwoClaimsOfOneListAtOnceClaimEachVisitOnce)
{
    const NewClaim claim = doctorClaim();
    std::vector<Outcome> out(2);
    const QStringList errors = inLockstep(2, 1, [&](int w, int) { out[size_t(w)] = createClaim(familyOf(Kind::General), claim); });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_NE(out[0].ok, out[1].ok);
    const Outcome& refused = out[0].ok ? out[1] : out[0];
    EXPECT_TRUE(refused.stale);
    EXPECT_TRUE(refused.message.startsWith(kRefused)) << refused.message.toStdString();
    EXPECT_EQ(claimsAndVisits(), QStringList{"202503100001|35000|2|2|35000"});
}

// A claim's judgement withdrawn and the claim made at once: either the claim holds
// the judged visit and the withdrawal is told it was claimed, or the withdrawal
// goes through and the claim is refused; never an unjudged visit in a claim.
TEST_P(ClaimRace, AClaimAndAJudgementWithdrawnAtOnceNeverClaimAnUnjudgedVisit)
{
    const NewClaim claim = doctorClaim();
    const kit::ListedVisit judged = jug011::JudgedAsListed(keyOf("P2"), "P2 김P2", "D", "", "", "");
    Outcome made;
    bool withdrawn = false;
    QString told;
    const QStringList errors = inLockstep(2, 1, [&](int w, int) {
        if (w == 0)
            made = createClaim(familyOf(Kind::General), claim);
        else
            withdrawn = withdraw("P2", judged, &told);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_NE(made.ok, withdrawn);
    if (made.ok) {
        EXPECT_TRUE(told.contains("공단청구번호 없음 → 202503100001")) << told.toStdString();
        EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P2'"), "D");
        EXPECT_EQ(claimsAndVisits(), QStringList{"202503100001|35000|2|2|35000"});
    } else {
        EXPECT_TRUE(made.stale);
        EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P2'"), "B");
        EXPECT_TRUE(claimsAndVisits().isEmpty());
    }
}

// The judgement's confirmation and withdrawal from a list read before a claim or
// another judgement: refused naming the change, the visit as it was.
TEST_P(ClaimRace, AJudgementFromAStaleListIsRefusedNamingTheChange)
{
    const kit::ListedVisit unclaimed = jug011::JudgedAsListed(keyOf("P2"), "P2 김P2", "D", "", "", "");
    ASSERT_TRUE(createClaim(familyOf(Kind::General), doctorClaim()).ok);
    QString told;
    EXPECT_FALSE(withdraw("P2", unclaimed, &told));
    EXPECT_TRUE(told.startsWith(kRefused)) << told.toStdString();
    EXPECT_TRUE(told.contains("P2 김P2: 공단청구번호 없음 → 202503100001")) << told.toStdString();
    EXPECT_TRUE(told.contains("판정확정을 취소한 자료는 없습니다.")) << told.toStdString();
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P2'"), "D");
    // The cancer judgement's withdrawal, asked as of an unclaimed visit, is refused so too.
    const jug050::Judgement cancer = jug050::Withdraw(VisitDay(keyOf("P1"), kListDay), false);
    EXPECT_EQ(cancer.result, jug050::Judged::ClaimedSince);
    EXPECT_EQ(cancer.claim, "202503100001");
    EXPECT_TRUE(jug050::ClaimedSinceMessage("김P1", cancer.claim).contains("판정확정을 취소하지 않았습니다."));
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P1'"), "D");
    // The list read again shows the claim: the clerk was asked about it, and the withdrawal goes through.
    const kit::ListedVisit claimed = jug011::JudgedAsListed(keyOf("P2"), "P2 김P2", "D", "202503100001", "", "");
    told.clear();
    EXPECT_TRUE(withdraw("P2", claimed, &told)) << told.toStdString();
    // A confirmation from the list read before that withdrawal (still showing it
    // confirmed and claimed) and one from a list showing it withdrawn.
    QString changed;
    EXPECT_EQ(jug011::ConfirmVisit(VisitDay(keyOf("P2"), kListDay), "0201", kListDay, "D1", claimed, &changed),
              jug011::Confirm::Changed);
    EXPECT_TRUE(changed.contains("진행상태 완료 → 접수")) << changed.toStdString();
    const kit::ListedVisit open = jug011::JudgedAsListed(keyOf("P2"), "P2 김P2", "B", "202503100001", "", "");
    EXPECT_EQ(jug011::ConfirmVisit(VisitDay(keyOf("P2"), kListDay), "0201", kListDay, "D1", open, &changed),
              jug011::Confirm::Done);
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P2'"), "D");
}

// 생성, 공단파일 and the claim's cancel from a second tab read before the other
// workstation's: refused, naming the unit, the file or the claim; the units and
// files stay as the first made them.
TEST_P(ClaimRace, TheSecondTabsSavesFromAStaleTabAreRefused)
{
    ASSERT_TRUE(createClaim(familyOf(Kind::General), doctorClaim()).ok);
    drive::Screen<TREQ110F1> a, b;
    open(a);
    open(b);

    // 생성 on both: B's tab was read before A's units.
    listClaim(b);
    listClaim(a);
    a.click("bbt_savrty");
    ASSERT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    const QStringList built = unitsAndLines();
    EXPECT_EQ(built, QStringList({"25033101|2|35000", "25033101|P1", "25033101|P2"}));
    b.click("bbt_savrty");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(kRefused)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("청구단위 25033101: 새로 생성됨 (2명, 35,000원)")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("저장된 자료는 없습니다.")) << messages[0].toStdString();
    EXPECT_EQ(unitsAndLines(), built);

    // 공단파일 on both: B read the units again after its refusal, A writes first.
    messages.clear();
    listClaim(a);
    a.click("bbt_savins");
    ASSERT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    const QStringList written = files();
    ASSERT_EQ(written.size(), 1);
    b.click("bbt_savins");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("청구단위 25033101: 공단파일 없음 → " + written[0])) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("만든 공단파일은 없습니다.")) << messages[0].toStdString();
    EXPECT_EQ(files(), written);

    // The cancel: A cancels, B's tab still shows the claim.
    messages.clear();
    listClaim(a);
    listClaim(b);
    a.click("bbt_delete2");
    EXPECT_TRUE(claimsAndVisits().isEmpty());
    b.click("bbt_delete2");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("청구 202503100001: 취소됨")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("취소된 자료는 없습니다.")) << messages[0].toStdString();
}

// A claim or one of its units cancelled from a tab read before a visit of the
// claim was withdrawn: the tab reads it again first, nothing is cancelled.
TEST_P(ClaimRace, AClaimOrUnitCancelledFromAStaleTabIsRefusedNamingTheVisit)
{
    ASSERT_NO_FATAL_FAILURE(claimWithUnits());
    const auto [claim, seen] = claimShown();
    ASSERT_TRUE(withdraw("P1", std::nullopt, nullptr));
    const QStringList before = unitsAndLines();
    for (const bool unit : {false, true}) {
        SCOPED_TRACE(unit ? "unit" : "claim");
        const Outcome o = unit ? cancelUnit(familyOf(Kind::General), claim.reqnum, "25033101", seen)
                               : cancelClaim(familyOf(Kind::General), claim.reqnum, seen);
        EXPECT_TRUE(o.stale);
        EXPECT_TRUE(o.message.contains("P1 김P1: 목록에서 빠짐")) << o.message.toStdString();
        EXPECT_TRUE(o.message.contains("취소된 자료는 없습니다.")) << o.message.toStdString();
        EXPECT_EQ(claimsAndVisits(), QStringList{"202503100001|35000|2|2|35000"});
        EXPECT_EQ(unitsAndLines(), before);
    }
}

// A unit cancelled from a tab read before the claim was invoiced: refused as
// invoiced, and at the moment another workstation invoices it (holding the claim,
// committing a moment later) the cancel waits and finds the invoice; nothing of
// the unit is cancelled either way.
TEST_P(ClaimRace, AUnitOfAClaimInvoicedSinceOrAtThatMomentIsNotCancelled)
{
    ASSERT_NO_FATAL_FAILURE(claimWithUnits());
    const QStringList before = unitsAndLines();
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "at that moment" : "since");
        exec("QVSOCSD", "UPDATE IMREQUMT SET TAXNUM = NULL");
        const auto [claim, seen] = claimShown();
        Outcome o;
        if (!atOnce) {
            RIMREQUMT().UpdateTaxLink("1", claim.reqnum, "20250331T1", "NUM");
            o = cancelUnit(familyOf(Kind::General), claim.reqnum, "25033101", seen);
        } else {
            std::latch invoicing(1);
            const QStringList errors = inLockstep(2, 1, [&, claim = claim, seen = seen](int w, int) {
                if (w == 0) {
                    db::TransactionScope tx;
                    RIMREQUMT().HoldByKey("1", claim.reqnum);
                    RIMREQUMT().UpdateTaxLink("1", claim.reqnum, "20250331T1", "NUM");
                    invoicing.count_down();
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    tx.commit();
                } else {
                    invoicing.wait();
                    o = cancelUnit(familyOf(Kind::General), claim.reqnum, "25033101", seen);
                }
            });
            ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        }
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.message, kTaxInvoiceRefusal);
        EXPECT_EQ(value("SELECT TAXNUM FROM IMREQUMT"), "20250331T1");
        EXPECT_EQ(unitsAndLines(), before);
        EXPECT_EQ(claimsAndVisits(), QStringList{"202503100001|35000|2|2|35000"});
    }
}

// A claim or unit the daily closing closed is not cancelled: from a tab read
// before the closing (another workstation's) the tab reads it again; from one
// read after it the cancel names the closed unit and the way (the closing's
// cancel); nothing changes either way. Once the closing is cancelled both cancel.
TEST_P(ClaimRace, AClosedUnitIsNotCancelledUntilItsClosingIsCancelled)
{
    ASSERT_NO_FATAL_FAILURE(claimWithUnits());
    const QString reqnum = claimShown().first.reqnum;
    const auto closeDay = [&](bool close) {
        const closing::ClaimRow row{.saupno = {},
                                    .reqknd = "1",
                                    .taxdat = reqnum,
                                    .taxnum = "25033101",
                                    .reqnum = reqnum,
                                    .amount = "35000",
                                    .group = "1",
                                    .closed = !close,
                                    .label = "F1"};
        const closing::RunResult run = closing::CloseClaims({row}, close, "20250331", "TESTER");
        ASSERT_EQ(run.changed, 1) << run.Message().toStdString();
    };
    const QStringList before = unitsAndLines();
    const QStringList heads = claimsAndVisits();
    const auto cancel = [&](bool unit, const ClaimSeen& seen) {
        return unit ? cancelUnit(familyOf(Kind::General), reqnum, "25033101", seen)
                    : cancelClaim(familyOf(Kind::General), reqnum, seen);
    };
    for (const bool unit : {false, true}) {
        SCOPED_TRACE(unit ? "unit" : "claim");
        const ClaimSeen readBefore = claimShown().second;
        closeDay(true);
        const Outcome stale = cancel(unit, readBefore);
        EXPECT_TRUE(stale.stale);
        EXPECT_TRUE(stale.message.contains("청구단위 25033101: 2025-03-31 일일마감에서 마감됨"))
            << stale.message.toStdString();
        EXPECT_TRUE(stale.message.contains("취소된 자료는 없습니다.")) << stale.message.toStdString();

        const Outcome closed = cancel(unit, claimShown().second);
        EXPECT_FALSE(closed.ok);
        EXPECT_FALSE(closed.stale);
        EXPECT_EQ(
            closed.message,
            "이미 일일마감이 완료 되었습니다.\r\n\r\n청구단위 25033101: 2025-03-31 마감\r\n\r\n일일마감의 \"사업장 및 "
            "공단청구 마감\" 탭에서 그 날의 마감을 취소를 하신 후 취소하실 수 있습니다. 취소된 자료는 없습니다.");
        EXPECT_EQ(unitsAndLines(), before);
        EXPECT_EQ(claimsAndVisits(), heads);
        EXPECT_EQ(value("SELECT MAGDAT FROM IMREQUET"), "20250331");

        // The closing's cancel, on the tab's own reading from before it: that tab
        // sees the unit reopened since.
        const ClaimSeen whileClosed = claimShown().second;
        closeDay(false);
        const Outcome reopened = cancel(unit, whileClosed);
        EXPECT_TRUE(reopened.message.contains("청구단위 25033101: 마감 취소됨")) << reopened.message.toStdString();
        EXPECT_EQ(unitsAndLines(), before);
    }

    // On the screen: the tab read before the closing reads it again, then names
    // the closed unit; the claim stays.
    drive::Screen<TREQ110F1> screen;
    open(screen);
    listClaim(screen);
    closeDay(true);
    messages.clear();
    screen.click("bbt_delete2");
    screen.click("bbt_delete2");
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains("일일마감에서 마감됨")) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].startsWith("이미 일일마감이 완료 되었습니다.")) << messages[1].toStdString();
    EXPECT_EQ(claimsAndVisits(), heads);
    closeDay(false);

    const Outcome unit = cancel(true, claimShown().second);
    EXPECT_TRUE(unit.ok) << unit.message.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMREQUET WHERE DELDAT IS NULL OR DELDAT = ''"), "0");
    const Outcome claim = cancel(false, claimShown().second);
    EXPECT_TRUE(claim.ok) << claim.message.toStdString();
    EXPECT_TRUE(claimsAndVisits().isEmpty());
}

// 생성, 공단파일 and the cancel, each pressed on both workstations at once from
// one tab: the units, the file and the cancel are made once; the other is told.
TEST_P(ClaimRace, TheSecondTabsSavesAtOnceAreMadeOnce)
{
    ASSERT_TRUE(createClaim(familyOf(Kind::General), doctorClaim()).ok);
    const auto twice = [](const std::function<std::pair<bool, QString>()>& save) {
        std::vector<std::pair<bool, QString>> out(2);
        const QStringList errors = inLockstep(2, 1, [&](int w, int) { out[size_t(w)] = save(); });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_NE(out[0].first, out[1].first);
        const QString told = out[0].first ? out[1].second : out[0].second;
        EXPECT_TRUE(told.startsWith(kRefused)) << told.toStdString();
    };
    {
        SCOPED_TRACE("생성");
        const auto [claim, seen] = claimShown();
        twice([&, claim = claim, seen = seen] {
            BuildChoice choice{
                .businessYear = "2025", .claimDate = "20250331", .closingDate = "20251215", .corporationCode = "CORP1"};
            choice.seen = seen;
            const BuildRun run = buildGeneralClaim(claim, choice);
            return std::pair{run.ok, run.message};
        });
        EXPECT_EQ(unitsAndLines(), QStringList({"25033101|2|35000", "25033101|P1", "25033101|P2"}));
    }
    {
        SCOPED_TRACE("공단파일");
        const auto [claim, seen] = claimShown();
        twice([&, claim = claim, seen = seen] {
            const FileRun run = writeClaimFiles(familyOf(Kind::General), claim, "2025", seen);
            return std::pair{run.ok, run.message};
        });
        EXPECT_EQ(files().size(), 1);
    }
    {
        SCOPED_TRACE("취소");
        const auto [claim, seen] = claimShown();
        twice([&, claim = claim, seen = seen] {
            const Outcome o = cancelClaim(familyOf(Kind::General), claim.reqnum, seen);
            return std::pair{o.ok, o.message};
        });
        EXPECT_TRUE(claimsAndVisits().isEmpty());
        EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE URQNUM > ' '"), "0");
    }
}

// Two workstations, each on its connection with its own data folder: this one
// (the fixture's folder) writes the claim's files; the other cancels the claim.
// From this one's tab read before the cancel, 공단파일 is refused in words and
// leaves nothing to send here; pressed at the moment of the cancel, it either
// waits and is refused so, or writes first and the cancel goes on after it, and
// the screen's opening then sets the cancelled claim's file aside, saying how
// many. Either way this InsFiles ends without the cancelled claim's file.
TEST_P(ClaimRace, AClaimCancelledAtAnotherWorkstationLeavesNoFileToSendHere)
{
    const Family& general = familyOf(Kind::General);
    QTemporaryDir elsewhere;
    const ClaimFolders here, other{elsewhere.filePath("InsFiles"), elsewhere.filePath("BackFiles")};
    const auto setAside = [&] { return QDir(here.submission + "/Cancelled").entryList(QDir::Files, QDir::Name); };
    QStatusBar* status = nullptr;

    // From a stale tab.
    ASSERT_NO_FATAL_FAILURE(claimWithUnits());
    {
        drive::Screen<TREQ110F1> a;
        open(a);
        status = a.get<QStatusBar>("StatusBar1");
        listClaim(a);
        a.click("bbt_savins");
        ASSERT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        const QStringList written = files();
        ASSERT_EQ(written.size(), 1);
        const auto [claim, seen] = claimShown();
        const Outcome cancelled = cancelClaim(general, claim.reqnum, seen, other);
        ASSERT_TRUE(cancelled.ok) << cancelled.message.toStdString();
        EXPECT_EQ(cancelled.filesSetAside, 0) << "none in the other's folders";
        EXPECT_EQ(files(), written) << "until this workstation looks";
        a.click("bbt_savins");
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains("청구 " + claim.reqnum + ": 취소됨")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("만든 공단파일은 없습니다.")) << messages[0].toStdString();
        EXPECT_TRUE(files().isEmpty()) << files().join(' ').toStdString();
        EXPECT_EQ(setAside(), written);
        EXPECT_EQ(status->currentMessage(), filesOfNoCurrentClaimText(1));
    }

    // At once, three times over: whichever goes first, the claim ends cancelled.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        messages.clear();
        ASSERT_NO_FATAL_FAILURE(claimWithUnits());
        const auto [claim, seen] = claimShown();
        ASSERT_TRUE(writeClaimFiles(general, claim, "2025", seen, here).ok);
        const auto [same, shown] = claimShown();
        FileRun run;
        Outcome cancelled;
        const QStringList errors = inLockstep(2, 1, [&, same = same, shown = shown](int w, int) {
            if (w == 0)
                run = writeClaimFiles(general, same, "2025", shown, here);
            else
                cancelled = cancelClaim(general, same.reqnum, shown, other);
        });
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        ASSERT_TRUE(cancelled.ok) << cancelled.message.toStdString();
        EXPECT_TRUE(claimsAndVisits().isEmpty());
        if (!run.ok) {
            EXPECT_TRUE(run.stale);
            EXPECT_TRUE(run.message.contains("청구 " + same.reqnum + ": 취소됨")) << run.message.toStdString();
        }
        EXPECT_EQ(files().size(), 1);
        drive::Screen<TREQ110F1> a;
        open(a);
        EXPECT_TRUE(files().isEmpty()) << files().join(' ').toStdString();
        EXPECT_EQ(a.get<QStatusBar>("StatusBar1")->currentMessage(), filesOfNoCurrentClaimText(1));
        EXPECT_TRUE(QDir(other.submission).entryList(QDir::Files).isEmpty());
    }
    EXPECT_EQ(setAside().size(), 4);
}

QVS_BOTH_ENGINES(ClaimRace);
