#pragma once
// The cancer-screening result records: for each screened organ a main result row
// per visit and examination date, its finding rows (one per finding and lesion
// site of one examination) and a read-only lesion query over them. The shape is
// written here once; each organ's header declares its columns, its site codes and
// where it departs (RIMCANGMT.h stomach, RIMCANMAT.h breast, RIMCANCCT.h
// colorectal, RIMCANHMT.h liver, RIMCANUMT.h cervix, which has the main row only).
//
// Every operation takes the row key first: the visit key and the examination date
// ORDDAT. Single-row reads honour place "DO", writers "DN"; list reads and the
// lesion queries take the current database whatever the place. Readers return the
// row count or -1 (the fields untouched); writers return 0, also when no row matched.
#include <span>
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// clang-format off
// The row key: the visit key and the examination date.
#define QVS_CANCER_ROW_KEY(X) \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)
// The judgement block of every main row: class code of the organ's group and the
// text typed for its class "C99", known-patient flag, the chosen finding pattern,
// notice and judgement dates, doctor, and whether the doctor examined.
#define QVS_CANCER_JUDGEMENT(X)                                                                          \
    X(JUGTYP, T30) X(JUGETC, T200) X(JUGTP2, T1) X(JUGCOD, T20) X(JUGNME, T200) X(RLTDAT, T8)            \
    X(JUGDAT, T8) X(JUGDOT, T30) X(MEDTYP, T1)
// The finding table of every organ: the examination ORDTYP, the finding code, the
// lesion site ("C01" ... or "NOR"/"ETC" for a finding without site), the date of
// the examination, the finding's name and the site's name.
#define QVS_CANCER_FINDING_COLUMNS(X)                                                                    \
    QVS_CANCER_ROW_KEY(X) X(ORDTYP, T1) X(JUGCOD, T30) X(LESCOD, T3) X(CANDAT, T8) X(JUGNME, T200)       \
    X(LESNME, T200)
// clang-format on

namespace cancer {

// Whether ListLesions compares ORDTYP always (an empty one matches nothing) or
// only when it is given (an empty one lists every examination).
enum class LesionExam { Always, WhenGiven };
// How the lesion flag query groups the finding rows.
enum class FlagGroups {
    DateAndFinding,  // one row per CANDAT and JUGCOD; JUGCOD required
    Date,            // one row per CANDAT; JUGCOD optional and not returned
};

// What tells one organ's finding and lesion classes from another's.
struct Organ {
    const db::Table* main;
    const db::Table* findings;
    std::span<const char* const> sites;  // the flag string's codes, in order
    LesionExam lesionExam;
    FlagGroups flagGroups;
    // The site whose typed name the flag query returns in LESNME; null when none.
    const char* typedSite;
};

// The main result row. JUGTXT is the table's long text: no field holds it and no
// operation reads or writes it (screens write it after a save; ReadTextIM...).
template <class Base>
class MainResult : public Base {
public:
    using Row = typename Base::Row;
    int SelectByKey(const VisitDay& day, const QString& place = {});
    // The same read of a row flagged for the claim (REQTYP "Y").
    int SelectClaimedByKey(const VisitDay& day, const QString& place = {});
    // The claimed rows of several visit days at once, in the days' order.
    int ListClaimedOfVisits(const std::vector<VisitDay>& days, const QString& place = {});
    // Every column of the row; the entry and edit stamps.
    int Insert(const Row& row, const QString& place = {});
    // Every column after the key, by the row's key; the edit stamps.
    int Update(const Row& row, const QString& place = {});
    // The notice date RLTDAT when given, else the judgement date JUGDAT when given,
    // else nothing; the audit columns stay.
    int UpdateDates(const VisitDay& day, const QString& RLTDAT, const QString& JUGDAT, const QString& place = {});
    int Delete(const VisitDay& day, const QString& place = {});
};

// The finding rows of one organ.
template <class Base, const Organ& O>
class FindingRecord : public Base {
public:
    int SelectByKey(const VisitDay& day, const QString& ORDTYP, const QString& JUGCOD, const QString& LESCOD,
                    const QString& place = {});
    // Distinct CANDAT, JUGCOD, JUGNME of the examination (every one when ORDTYP is
    // empty), by CANDAT and JUGCOD.
    int ListFindings(const VisitDay& day, const QString& ORDTYP, const QString& place = {});
    // The same of several visit days at once, with each row's key: a day's rows in
    // the order above, the days in their list's order.
    int ListFindingsOfVisits(const std::vector<VisitDay>& days, const QString& ORDTYP);
    // Distinct CANDAT, LESCOD, LESNME of the examination, by CANDAT and LESCOD;
    // ORDTYP as the organ's LesionExam says.
    int ListLesions(const VisitDay& day, const QString& ORDTYP, const QString& place = {});
    int Insert(const VisitDay& day, const QString& ORDTYP, const QString& JUGCOD, const QString& LESCOD,
               const QString& CANDAT, const QString& JUGNME, const QString& LESNME, const QString& place = {});
    // The rows of the row key, narrowed by each of ORDTYP, JUGCOD and LESCOD given:
    // one site, one finding with all its sites, or every finding of an examination.
    int Delete(const VisitDay& day, const QString& ORDTYP, const QString& JUGCOD, const QString& LESCOD,
               const QString& place = {});
};

// The read-only lesion queries over an organ's finding rows.
template <const Organ& O>
class LesionQuery : public db::Record {
public:
    QVS_FIELD(PATNUM);
    QVS_FIELD(EXMDAT);
    QVS_FIELD(EXMSBK);
    QVS_FIELD(EXMTYP);
    QVS_FIELD(EXMKND);
    QVS_FIELD(EXMSEQ);
    QVS_FIELD(ORDDAT);
    QVS_FIELD(CANDAT);
    QVS_FIELD(JUGCOD);
    QVS_FIELD(LESCOD);
    QVS_FIELD(JUGNME);
    QVS_FIELD(LESNME);
    // Every finding row of the examination (of the finding when JUGCOD is given),
    // by JUGCOD and LESCOD.
    int ListLesionsOfFinding(const VisitDay& day, const QString& ORDTYP, const QString& JUGCOD,
                             const QString& place = {});
    // One row per examination date of the finding (per date alone where the organ
    // groups so): CANDAT, JUGCOD, and in LESCOD the flag string, one "1" or "0" per
    // code of the organ's list, "1" when the group has a row of that site; with a
    // typed site its name in LESNME. No order.
    int SelectLesionFlags(const VisitDay& day, const QString& ORDTYP, const QString& JUGCOD, const QString& place = {});
    // The same rows of every finding of several visit days at once, with each row's
    // key: the days in their list's order, a day's rows by JUGCOD and CANDAT.
    int SelectLesionFlagsOfVisits(const std::vector<VisitDay>& days, const QString& ORDTYP);
};

// The long text JUGTXT of the main row of the row key; empty when there is none.
// Place "DN" reads the field database.
QString readText(const db::Table& main, const VisitDay& day, const QString& place);
// The long texts of several visit days at once, one per day in the list's order
// (empty where there is no row).
std::vector<QString> readTextsOfVisits(const db::Table& main, const std::vector<VisitDay>& days);

}  // namespace cancer
