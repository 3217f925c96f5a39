/*
 * Builds the checkup rows that transmission tests read, and gives them a period filter and a way
 * to compare two reads. Each row builder starts from default columns, lays the caller's values
 * over them and stores the row, so a test names only what differs. Visits, findings and item rows
 * of one examinee belong together by patient number, the date kDay and the same checkup columns,
 * and EXMSEQ tells the rounds apart. twoWorkplaces puts the builders together into one ready set;
 * period then gives the filter that goes with it.
 */
#pragma once
// Fixture of the transmission sets: two transmitted workplaces and one that is not,
// examinees with a first round in the period and, for some, a judged second round
// after it; item rows with national fees. Rows by named values.
#include <functional>
#include "ClaimFixture.h"
#include "platform/db/Transaction.h"
#include "records/claims/IIMRESVMT.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRESVMT.h"

class TransmissionTest : public ClaimTest {
protected:
    // The row builders below write to seven of these tables: IMRESVMT, IMPATBAT, IMCUSTMT,
    // IMEXAMMT, QVSITEMT, IMOCODMT and IMJUDGMT. The other six get no rows from this class.
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMEXAMMT", "QVSITEMT", "IMOCODMT", "IMJUDGMT", "IMJUDGNT",
                "IMJUDGPT", "IMRESVPT", "IMPAKGMT", "IMPOLL1T", "IMEXAMIT"};
    }

    // The first-round date and the second round's, after the period of kFrom..kTo.
    static inline const QString kSecond = QStringLiteral("20250405");

    // A received first-round special visit of kind "01" on kDay, year "2025",
    // subsidised, judgement confirmed; then the given values.
    static void visit(const QString& patnum, const QString& custcd, ColumnTexts given = {})
    {
        IMRESVMTRow r = claimtest::rowOf<IMRESVMTRow>({{"PATNUM", patnum},
                                                       {"EXMDAT", claimtest::kDay},
                                                       {"EXMSBK", "1"},
                                                       {"EXMTYP", "1"},
                                                       {"EXMKND", "01"},
                                                       {"EXMSEQ", "1"},
                                                       {"ORDDAT", claimtest::kDay},
                                                       {"STATUS", "D"},
                                                       {"EXAMYY", "2025"},
                                                       {"CUSTCD", custcd},
                                                       {"PKGCOD", "S01"},
                                                       {"NATITP", "Y"}});
        // The given values are set last and so win over the defaults, key columns included.
        store(setColumns(r, given));
    }
    // Its second round on kSecond, with a finding line of package type "01".
    static void secondRound(const QString& patnum, const QString& custcd, ColumnTexts given = {})
    {
        // EXMDAT stays at kDay, the date of the first round; only ORDDAT moves to kSecond. The two
        // rounds thus share one checkup and differ in EXMSEQ.
        IMRESVMTRow r = claimtest::rowOf<IMRESVMTRow>({{"PATNUM", patnum},
                                                       {"EXMDAT", claimtest::kDay},
                                                       {"EXMSBK", "1"},
                                                       {"EXMTYP", "1"},
                                                       {"EXMKND", "01"},
                                                       {"EXMSEQ", "2"},
                                                       {"ORDDAT", kSecond},
                                                       {"STATUS", "D"},
                                                       {"EXAMYY", "2025"},
                                                       {"CUSTCD", custcd},
                                                       {"PKGCOD", "S02"},
                                                       {"NATITP", "Y"}});
        store(setColumns(r, given));
        // The finding is built from the arguments and fixed values, not from the given columns: a
        // test that overrides ORDDAT or EXMKND of the round still gets a finding with the
        // defaults.
        finding(patnum, "2", kSecond, "J01", {{"PKGTYP", "01"}});
    }
    // The order date is passed in and not derived from the round, so the caller has to keep it
    // equal to the ORDDAT of the visit.
    static void finding(const QString& patnum, const QString& exmseq, const QString& orddat, const QString& jugcod,
                        ColumnTexts given = {})
    {
        IMJUDGMTRow r = claimtest::rowOf<IMJUDGMTRow>({{"PATNUM", patnum},
                                                       {"EXMDAT", claimtest::kDay},
                                                       {"EXMSBK", "1"},
                                                       {"EXMTYP", "1"},
                                                       {"EXMKND", "01"},
                                                       {"EXMSEQ", exmseq},
                                                       {"ORDDAT", orddat},
                                                       {"JUGCOD", jugcod}});
        store(setColumns(r, given));
    }
    // An item row of round exmseq of patnum's checkup.
    void examItem(const QString& patnum, const QString& exmseq, const QString& exmcod, const QString& kndtyp,
                  ColumnTexts given = {})
    {
        // ORDDAT follows the round: "1" gives kDay, any other value kSecond. The running order
        // number makes two rows of the same item distinct, and as it is a member counter this
        // builder is not static like the other ones.
        IMEXAMMTRow r = claimtest::rowOf<IMEXAMMTRow>(
            {{"PATNUM", patnum},
             {"EXMDAT", claimtest::kDay},
             {"EXMSBK", "1"},
             {"EXMTYP", "1"},
             {"EXMKND", "01"},
             {"EXMSEQ", exmseq},
             {"ORDDAT", exmseq == "1" ? claimtest::kDay : kSecond},
             {"ORDNUM", QString::number(++ordnum_)},
             {"EXMCOD", exmcod},
             {"KNDTYP", kndtyp},
             {"EXAMYY", "2025"}});
        store(setColumns(r, given));
    }
    // The fee is stored per item and year, and the year is fixed at "2025" to match the EXAMYY of
    // visits and item rows.
    static void masterItem(const QString& exmcod, const QString& natamt, ColumnTexts given = {})
    {
        QVSITEMTRow r = claimtest::rowOf<QVSITEMTRow>(
            {{"EXAMYY", "2025"}, {"EXMCOD", exmcod}, {"EXMNMK", "item " + exmcod}, {"NATAMT", natamt}});
        store(setColumns(r, given));
    }
    static void person(const QString& patnum, const QString& resno, const QString& name, ColumnTexts given = {})
    {
        IMPATBATRow r = claimtest::rowOf<IMPATBATRow>({{"PATNUM", patnum}, {"RESNO", resno}, {"PATNME", name}});
        store(setColumns(r, given));
    }
    static void code(const QString& grpcod, const QString& dtlcod, const QString& name, ColumnTexts given = {})
    {
        // Designated initialisers must follow the order in which the row type declares its
        // members; members not named keep their defaults.
        IMOCODMTRow r{.GRPCOD = grpcod, .DTLCOD = dtlcod, .DTLNME = name, .USETYP = "Y"};
        store(setColumns(r, given));
    }
    static void company(const QString& custcd, const QString& name, ColumnTexts given = {})
    {
        // REQTYP "Y" makes a workplace a transmitted one unless the caller says otherwise. SAUPNO
        // is made from the code, "C001" giving "SC001".
        IMCUSTMTRow r = claimtest::rowOf<IMCUSTMTRow>(
            {{"CUSTCD", custcd}, {"CUSTYP", "1"}, {"CUSTNM", name}, {"REQTYP", "Y"}, {"SAUPNO", "S" + custcd}});
        store(setColumns(r, given));
    }

    // Workplaces C001 (management number "M001") and C002 (none) are transmitted,
    // C003 is not. P01 of C001 has both rounds, P02 of C002 the first only, P03 of
    // C003 the first only.
    void twoWorkplaces()
    {
        // C001 has its columns filled and C002 lacks the management number and head counts, so a
        // test meets both a full and a sparse workplace.
        company("C001", "가나상사", {{"MANANO", "M001"}, {"OPENNO", "O1"}, {"CUSTNO", "1"}, {"SIZTYP", "1"},
                                    {"MANCNT", "30"}, {"WOMCNT", "20"}, {"ADDRS1", "서울"}, {"ADDRS2", "1번지"}});
        company("C002", "다라공업", {{"SAUPNO", "1234567890"}, {"ADDRS1", "부산"}});
        // REQTYP "N" is the one thing that sets C003 apart; P03 below has an ordinary visit there,
        // so a list that ignored the flag would show it.
        company("C003", "마바물산", {{"REQTYP", "N"}});
        person("P01", "8001011234567", "김일", {{"IPSADT", "20100101"}, {"JNIPDT", "20150101"}, {"POCKET", "1"}});
        person("P02", "8502022345678", "이이", {{"IPSADT", "20120101"}, {"POCKET", "2"}});
        person("P03", "9003031234567", "박삼");
        // Only P01 gets judgement dates and doctors, different ones for each round, which shows
        // from which round a value was taken.
        visit("P01", "C001", {{"JUGDAT", "20250312"}, {"JUGDOT", "D1"}, {"NRQNUM", "N1"}, {"CRQNUM", "R1"}});
        secondRound("P01", "C001", {{"JUGDAT", "20250406"}, {"JUGDOT", "D2"}});
        visit("P02", "C002", {{"NFILNM", "F1"}});
        visit("P03", "C003");
        // The fees all differ, so a sum tells which items went into it. P01's first round has
        // 10000, 3000 and 2000 for kinds "01" and "11", together 15000, and would reach 15500 with
        // A003. The second round has 8000 and 3000, together 11000.
        masterItem("OY211", "10000");
        masterItem("Y1008", "8000");
        masterItem("A001", "3000");
        masterItem("A002", "2000");
        masterItem("A003", "500");
        examItem("P01", "1", "OY211", "01");
        examItem("P01", "1", "A001", "01");
        examItem("P01", "1", "A002", "11");
        examItem("P01", "1", "A003", "02");  // not a special-checkup item kind
        examItem("P01", "2", "Y1008", "01");
        examItem("P01", "2", "A001", "01");
        examItem("P02", "1", "A001", "01");
        code("KND", "01", "특수검진");
    }

    // Every filled column of a list read, row by row, for comparing two reads.
    static QStringList everyRow(const db::Record& r)
    {
        // Only array fields are collected, so single-valued fields of the record do not enter the
        // comparison.
        QStringList names;
        for (const db::Field* f : r.fields())
            if (f->isArray())
                names << f->name();
        // The joined column names come first, so two reads with equal values in different columns
        // still compare as different. A record without any filled column gives an empty list, not
        // a list with an empty heading.
        return names.isEmpty() ? QStringList() : QStringList{names.join(u'|')} + claimtest::rowsOf(r, names);
    }

    // The filter of the period kFrom..kTo and year "2025".
    static TransmissionFilter period(ColumnTexts given = {})
    {
        TransmissionFilter f{.ORDDAT = claimtest::kFrom, .ORDDT2 = claimtest::kTo, .EXAMYY = "2025"};
        // Values given here replace the defaults, so a test can also move the period or the year.
        for (const auto& [name, value] : given) {
            const QString n = QLatin1String(name);
            // Chooses the member to set by its name. The names allowed are the nine compared here
            // and ORDDT2, which is the last branch and is not compared.
            QString* m = n == "PATNUM"   ? &f.PATNUM
                         : n == "EXMDAT" ? &f.EXMDAT
                         : n == "EXMSBK" ? &f.EXMSBK
                         : n == "EXMTYP" ? &f.EXMTYP
                         : n == "EXMKND" ? &f.EXMKND
                         : n == "CUSTCD" ? &f.CUSTCD
                         : n == "EXAMYY" ? &f.EXAMYY
                         : n == "NATITP" ? &f.NATITP
                         : n == "ORDDAT" ? &f.ORDDAT
                                         : &f.ORDDT2;
            *m = value;
        }
        return f;
    }
};
