#pragma once
// The field-database exchange without a window: which place reaches the field and
// which the in-house database, and the delete of exchanged visits on one of them.
// Every visit is one transaction on its side: a failure undoes that visit only.
#include "records/visit/VisitKey.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fieldx {

// The place values of the two databases, from the database name and the second
// database name of the session: an in-house installation ("QVSOCS", "QVSOCSD")
// reaches the field database as the second one, a field installation works on its
// own and reaches the in-house one as the second.
struct Sides {
    QString field, inHouse;
    // Both places lead to one database (an in-house installation on "QVSOCSD", or a
    // second database that is the own one): an exchange would copy a visit onto itself.
    bool oneDatabase = false;
};
Sides WorkOutSides();
// "출장자료와 병원자료가 같은 데이터베이스입니다. ..." for Sides::oneDatabase.
QString OneDatabaseMessage();

// A marked row of a check tab.
struct MarkedVisit {
    VisitDay day;
    QString name;  // the examinee's name, for the status text
    int row = 0;   // its grid row, from 1
};

// The check tab a delete runs on: "출장자료 Upload확인" lists the in-house side's
// visits, "예약자료 Download확인" the field side's.
enum class CheckTab { Uploaded, Downloaded };

struct DeleteOutcome {
    int deleted = 0;
    // Visits left as they are, each "PATNUM 이름: why"; a visit whose delete failed
    // is among them, undone whole.
    QStringList kept;
};

// Deletes each visit with its rows on the tab's side only: on the uploaded tab the
// visit, its charges, its receipts of the examination date, package lines, item
// rows, added items and questionnaires; on the downloaded tab the visit, its
// package lines, added items and special answers. A visit the in-house side has
// judged, claimed or closed is kept and named. `shown(row, text)` gets the status
// text of each visit deleted, counting it against the `listed` rows of the grid.
DeleteOutcome DeleteVisits(CheckTab tab, const std::vector<MarkedVisit>& visits, int listed, const Sides& sides,
                           const std::function<void(int, const QString&)>& shown = {});

}  // namespace fieldx
