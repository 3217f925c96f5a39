#pragma once
// The finding rows of the stomach, breast, colorectal and liver screenings: the
// grid's findings with their sites and details, and a finding added, removed or
// picked. Each add and remove is one transaction and refused on a judged visit.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "platform/core/Refused.h"
#include "records/clinical/Findings.h"

namespace canfind {


enum class Organ { Stomach, Colorectal, Liver, Breast };

// One finding of a grid: the rows sharing date, code and name.
struct FindingLine {
    QString date;  // "YYYY-MM-DD"
    QString name;  // the name with its details in parentheses
    QString JUGCOD;
    QStringList lesionNames, lesionCodes;  // every row of the code, in code order
    QString flags, value;                  // the liver's detail columns
};
std::vector<FindingLine> FindingLines(Organ organ, const VisitDay& v, const QString& ORDTYP);

// A lesion-site box of a block.
struct Site {
    QString code, caption;
    bool ticked = false;
};

// Taken: a site another reading of the free-text class "C99" holds; nothing is written.
enum class Change { Done, NoFinding, Judged, Missing, Taken };
// Which visits a write may change: received ones, or (the claim staff's
// correction) any that exists.
enum class Guard { Received, AnyStatus };
// "추가": finding "C01" stores its one "NOR" row; another stores the ticked sites
// (unticked ones deleted) and an "ETC" row exactly when none is ticked. Rows kept
// keep their first date and names. `date` blank: `today`.
Change AddFinding(Organ organ, const VisitDay& v, const QString& ORDTYP, const QString& JUGCOD,
                  const QString& JUGNME, const QString& date, const std::vector<Site>& sites, const QString& today,
                  Guard guard = Guard::Received);
// The breast's reading of both sides (kind "1" right, "2" left): "C01" stores one
// "NOR" row on each side (on the right only in the doctor's judgement); another stores each side's ticked sites (a typed site "C99"
// named by its text) and deletes its unticked ones; there is no "ETC" row. A
// blank date stays blank. Readings of the class "C99" are told apart by their
// names: one touches its own rows only, and a site another one holds is refused
// (its captions in `taken`).
struct Side {
    QString ORDTYP;
    std::vector<Site> sites;
};
enum class NormalRows { EachBreast, RightOnly };
Change AddReading(const VisitDay& v, const QString& JUGCOD, const QString& JUGNME, const QString& date,
                  const std::vector<Side>& sides, QStringList* taken = nullptr, Guard guard = Guard::Received,
                  NormalRows normal = NormalRows::EachBreast);
// The message of a refused reading ("" for the others).
std::optional<qvs::Refused> ReadingRefusal(Change c, const QStringList& taken);
// "제외": every row of the finding code in that kind (an empty kind: in every
// kind); of a breast reading "C99" with a name, that reading's rows only. A liver
// finding "C05", "C06" or "C99" first resets its details in the liver row.
Change RemoveFinding(Organ organ, const VisitDay& v, const QString& ORDTYP, const QString& JUGCOD,
                     const QString& JUGNME = {}, Guard guard = Guard::Received);
// The site codes stored for a finding ("NOR" and "ETC" left out).
QStringList StoredSites(Organ organ, const VisitDay& v, const QString& ORDTYP, const QString& JUGCOD);
// The sites of a finding with their stored names ("NOR" and "ETC" left out);
// with a name, of the rows of that name only.
std::vector<Site> StoredLesions(Organ organ, const VisitDay& v, const QString& ORDTYP, const QString& JUGCOD,
                                const QString& JUGNME = {});
// The distinct site codes of every finding of the kind.
QStringList KindSites(Organ organ, const VisitDay& v, const QString& ORDTYP);

// Whether the visit may be changed: it exists and is not judged ("D"), or with
// Guard::AnyStatus only exists.
Change Writable(const VisitDay& v, Guard guard = Guard::Received);

}  // namespace canfind
