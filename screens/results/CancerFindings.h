#pragma once
// The finding rows of the stomach, colorectal and liver screenings: the grid's
// findings with their sites and details, and a finding added, removed or picked.
// Each add and remove is one transaction and refused on a judged visit.
#include "records/clinical/Findings.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace canfind {


enum class Organ { Stomach, Colorectal, Liver };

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

enum class Change { Done, NoFinding, Judged, Missing };
// "추가": finding "C01" stores its one "NOR" row; another stores the ticked sites
// (unticked ones deleted) and an "ETC" row exactly when none is ticked. Rows kept
// keep their first date and names. `date` blank: `today`.
Change AddFinding(Organ organ, const VisitDay& v, const QString& ORDTYP, const QString& JUGCOD,
                  const QString& JUGNME, const QString& date, const std::vector<Site>& sites, const QString& today);
// "제외": every row of the finding code in that kind.
Change RemoveFinding(Organ organ, const VisitDay& v, const QString& ORDTYP, const QString& JUGCOD);
// The site codes stored for a finding ("NOR" and "ETC" left out).
QStringList StoredSites(Organ organ, const VisitDay& v, const QString& ORDTYP, const QString& JUGCOD);

// Whether the visit may be changed: it exists and is not judged ("D").
Change Writable(const VisitDay& v);

}  // namespace canfind
