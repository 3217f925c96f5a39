#pragma once
// The organ rows of the cancer-screening tabs: one table per organ naming each
// stored column's control and how it is shown and read, the row read for a tab,
// its save with the judgement text and the tab's findings in one transaction,
// and the delete of an organ's row with its findings.
#include "records/clinical/Findings.h"
#include "screens/results/CancerFindings.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace canrow {


enum class OrganRow { Stomach, Breast, Colorectal, Liver, Cervix };

// How a column is shown on its controls.
enum class Rule {
    Text,    // edit or hidden panel: the text
    Date,    // "####-##-##" edit: the eight digits
    Choice,  // radio group: the item's position from 1, "0" for none
    Flags,   // check boxes: one "Y"/"N" per box; "Y" or "1" ticks on loading
    Flag,    // one check box
    Code,    // code combo: column 0 of the chosen item
    Doctor,  // the doctor combo: a code; the visit's doctor when stored empty
};
struct Field {
    const char* column;
    QStringList controls;  // one, or the boxes of a Flags column in order
    Rule rule;
};
// The organ's columns in the order the controls are set.
const std::vector<Field>& Fields(OrganRow organ);
// The organ's judgement memo (its JUGTXT) and name ("위암" ...).
QString MemoControl(OrganRow organ);
QString OrganName(OrganRow organ);
// The tab's place ("TAB04" ...).
QString Place(OrganRow organ);

using Values = QHash<QString, QString>;  // column -> stored text

// The stored row of the visit with its judgement text; none without a row.
struct Stored {
    Values values;
    QString text;
};
std::optional<Stored> Load(OrganRow organ, const VisitDay& v);

// What a save writes besides the row: the findings the tab's combos name.
struct FindingAdd {
    QString ORDTYP, JUGCOD, JUGNME, date;
    std::vector<canfind::Site> sites;
};
// The breast's reading of both sides, stored before the row.
struct ReadingAdd {
    QString JUGCOD, JUGNME, date;
    std::vector<canfind::Side> sides;
};
struct Input {
    Values values;
    QString text;
    bool doctorChosen = true;  // the doctor combo has an item chosen
    std::vector<FindingAdd> findings;
    std::optional<ReadingAdd> reading;
    bool keepUndated = false;  // the judgement screen's save: see ForSave
    canfind::Guard guard = canfind::Guard::Received;
};
// What a save stores: the free texts whose box is not ticked are dropped, and
// the class's free text unless the class is "C99"; a colorectal, liver or cervix
// test without its date keeps no answers ("0" choices, empty codes and texts),
// unless `keepUndated` (the judgement screen) stores them whatever the dates hold.
Values ForSave(OrganRow organ, Values values, bool keepUndated = false);
// The item results a save also writes: the colorectal quantitative result, the
// liver's ALT and hepatitis values, each when typed.
struct ItemResult {
    QString EXMCOD, RESLT1;
};
std::vector<ItemResult> ItemResults(OrganRow organ, const Values& values);

// The reference of a hepatitis test ("C4801", "C4872") for the examinee's sex
// ("M" the male limits, any other the female): low "~" high, the low alone, or
// empty without a low limit; none when the year has no such item.
std::optional<QString> HepatitisReference(const QString& EXAMYY, const QString& EXMCOD, const QString& sex);

enum class Saved { Inserted, Updated, Judged, Missing, NoDoctor, ReadingRefused };
// The breast's reading, row, JUGTXT, item results and findings in one
// transaction; nothing on a judged or gone visit, without a doctor, or when the
// reading is refused (canfind::AddReading; its message in `refusal`).
Saved Save(OrganRow organ, const VisitDay& v, const Input& in, const QString& today, QString* refusal = nullptr);
// "위암 결과 자료가 저장 되었습니다." / "... 수정 되었습니다." or the refusal (for a
// refused reading without the sites named: Save's `refusal` names them).
QString SavedMessage(OrganRow organ, Saved s);

enum class Deleted { Done, NoRow, Judged, Missing };
// The organ row and every finding row of the visit's date, in one transaction.
Deleted Delete(OrganRow organ, const VisitDay& v);
QString DeletedMessage(OrganRow organ, Deleted d);

}  // namespace canrow
