#pragma once
// The life-transition evaluation tool's reads and writes: the visit list of a
// period, the topics a visit has ordered, one topic's stored assessment with its
// score and category, and the save and delete of one topic, each with the
// category in the topic's item result in one transaction.
#include <QString>
#include <QStringList>
#include <vector>
#include "records/visit/VisitKey.h"
#include "screens/results/LifeTransition.h"

namespace rlt060 {

struct ListFilter {
    QString from, to;  // "yyyyMMdd"
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, JUGTYP;
    QString sortKey = QStringLiteral("ORD"), direction = QStringLiteral("D");
};

struct VisitRow {
    VisitDay day;
    QString PATNME, RESNO, STATUS, JUGTYP, CONTYP, EXAMYY, PKGNME, CUSTNM, JUGDAT;
    // The shown texts of the code columns and the age and sex at the examination date.
    QString age, sex, sbk, typ, knd, seq;
    // The grid row, as lifelist's columns: the date shown dashed, the running
    // number's cell left to the fill.
    QStringList cells;
};

struct VisitList {
    std::vector<VisitRow> rows;
    int evaluated = 0;  // JUGTYP "Y"
    int waiting = 0;
};
// The judgement date a list shows: the visit's own, or that of its
// life-transition judgement row (empty without one).
enum class ListDates { OfVisit, OfLifeJudgement };
// The visits with a life-transition package line in one statement; code names
// read once.
VisitList LoadVisitList(const ListFilter& f, ListDates dates = ListDates::OfVisit);

// The topic codes a visit shows, in tab order: those whose item it has in use;
// nutrition as the examination year's form. `yearBad` when it has the nutrition
// item but its year is no whole number (nutrition is then left out).
struct VisitTopics {
    QStringList codes;
    bool yearBad = false;
};
VisitTopics TopicsOfVisit(const VisitDay& day, const QString& examYear);

// A topic's stored assessment; `found` false without a row.
struct Assessment {
    bool found = false;
    QString HEIGHT, WEIGHT, WAISTV, BMIVAL;
    lifetx::Answers answers;
    int score = 0;
    QString category;  // as the tab shows it
    bool bmiBad = false;
};
Assessment LoadAssessment(const VisitDay& day, const lifetx::Topic& topic);

// What the tab holds at a save.
struct Entry {
    std::vector<int> digits;
    QString HEIGHT, WEIGHT, WAISTV, BMIVAL;
};
struct Outcome {
    bool written = false;
    QString message;  // the notice, or why nothing was written
};
// Inserts or updates the topic's row and writes its stored category into the item
// result; obesity writes the category only with an index, and an index that is
// no number writes nothing.
Outcome SaveAssessment(const VisitDay& day, const lifetx::Topic& topic, const Entry& e);
// Deletes the topic's row where there is one and empties the item result.
Outcome DeleteAssessment(const VisitDay& day, const lifetx::Topic& topic);

}  // namespace rlt060
