#pragma once
// Fixture of the result, report, claim and closing list tests: one set of visits
// examined from 20250309 to 20250313 with their examinees and workplaces, the
// tables the lists join, and the visits a list returned, by label.
//
// The five listed visits, in a period from 20250310 to 20250312, differ in every
// sort column, so that each sort key and direction gives an order of its own:
//
//   label examinee        reserved  half/form  kind/round  examined  time  status  workplace    doctor  package
//   V1    P0001 다라 D2   20250301  1/1        07/1        20250310  1000  B       H0001 나회사  DR2     A검진
//   V2    P0002 가나 D3   20250301  1/1        01/1        20250310  0800  D       H0001 나회사  DR1     C검진
//   V3    P0003 마바 D1   20250301  1/2        01/1        20250310  0900  B       H0002 가회사  DR3     B검진
//   V4    P0001 다라 D2   20250305  2/1        01/1        20250311  0800  D       H0001 나회사  DR1     B검진
//   V5    P0002 가나 D3   20250301  1/1        01/2        20250312  0800  B       H0001 나회사  DR2     A검진
//
// V5 is the second round of V2. V2 and V4 are judged (JUGDAT 20250315, 20250316);
// V3 is not sent to judgement (JUGTYP "N"); V1 is consulted (CONTYP "Y").
//
// and the visits most lists leave out (all examined in the period unless said):
//
//   NB  P0004, whose resident number is blank        NX  P0009, who has no examinee row
//   NW  P0005 at H0003, which has no type-"1" row    NA  P0005 reserved ("A")
//   NC  P0005 cancelled ("C")                         N95 P0005 of kind "95"
//   NLO P0005 examined 20250309, the day before       NHI P0005 examined 20250313, the day after
#include <functional>
#include <map>
#include "VisitFixture.h"

inline const QString kFrom = QStringLiteral("20250310");
inline const QString kTo = QStringLiteral("20250312");

// The filter arguments of the lists, named by the column they filter.
struct Args {
    QString ORDDAT = kFrom;
    QString ORDDT2 = kTo;
    QString PATNUM, EXMSBK, EXMTYP, EXMKND, EXMSEQ, STATUS, CUSTCD, JUGTYP, CONTYP, JUGDOT, PKGCOD, AGRTYP, CUSTYP,
        REQNUM, EXMCOD;
    QString choice;   // the operation's own selector: judged state, item, second round, ...
    QString choice2;  // a second one: cancer switch, ...
    QString choice3;  // a third one: finding filter
};

// A filter case: the labels of the visits listed, in any order; none means -1.
struct ListCase {
    const char* name;
    Args args;
    QStringList expected;
};

// A sort key and direction with the labels in the expected order; an empty order
// means the same rows as `all` in any order (no ORDER BY).
struct SortCase {
    QString key, direction;
    QStringList expected;
};

using ListRun = std::function<int(RIMRESVMT&, const Args&)>;
using SortRun = std::function<int(RIMRESVMT&, const QString& key, const QString& direction)>;

class ResultListTest : public VisitTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMRESVPT", "IMEXAMMT",
                "IMJUDGMT", "IMJUDGNT", "IMEXRAYT", "IMPOL00T"};
    }
    void SetUp() override;

    // The visit of the label: a received visit of P0005 at H0001, kind "01" round
    // "1", examined kFrom, sent to judgement; then the given values.
    static void visit(const QString& label, ColumnTexts given);
    static void examinee(const QString& patnum, const QString& resno, const QString& name, ColumnTexts given = {});
    static void workplace(const QString& custcd, const QString& custyp, const QString& name, ColumnTexts given = {});

    // Rows of the tables the lists join, on the visit of the label and its
    // examination date; then the given values.
    static void item(const QString& label, const QString& exmcod, ColumnTexts given = {});
    static void finding(const QString& label, const QString& jugcod, const QString& jugtyp);
    static void measure(const QString& label, const QString& jugcod, const QString& noxtyp, const QString& noxcod);
    static void xray(const QString& label, const QString& exmcod, const QString& jugcod);
    static void questionnaire(const QString& label);
    static void packageLine(const QString& label, const QString& pkgcod, const QString& pkgtyp);
    // Sets columns of the visit of the label ("REMAK2 = 'x'").
    static void update(const QString& label, const QString& assignments);

    // The labels of the visits a list left in the record (PATNUM, EXMDAT, EXMKND and
    // EXMSEQ), in its order; "?" for a row of no labelled visit. Empty after -1.
    static QStringList labels(const RIMRESVMT& r, int n);
    // The labels of a list in label order, for lists whose order is not defined.
    static QStringList sorted(QStringList l)
    {
        l.sort();
        return l;
    }
    // A list of labels as one text, for the failure messages.
    static std::string text(const QStringList& l) { return l.join(' ').toStdString(); }

    // Each case's rows (in any order) and its count, or -1.
    static void checkCases(const char* list, const ListRun& run, const std::vector<ListCase>& cases);
    // Each case's order of the period's visits V1 to V5 (other visits a list takes
    // are left out of the comparison).
    static void checkSorts(const char* list, const SortRun& run, const std::vector<SortCase>& cases);

    // The label's visit key, as the arguments of a keyed operation take it.
    struct Key {
        QString PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT;
    };
    static Key key(const QString& label) { return keys().at(label); }

private:
    static std::map<QString, Key>& keys();
    static QString where(const QString& label);
};

// Every key of the work lists ("ORD", "TIM", "PNO", "PNM") in both directions; a
// direction other than "A" ("D", "a", empty) is descending.
std::vector<SortCase> workListSorts(bool withTime);
// The keys of the report lists, whose other direction reverses the first item only.
std::vector<SortCase> reportSorts(const QStringList& keys);
