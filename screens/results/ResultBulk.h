#pragma once
// The bulk actions of the result entry screen without a window: the long-text
// results of a visit filled with their default texts (the bulk save and the
// double-click on the text grid) and the title of the work-list export.
#include "screens/results/ResultEntry.h"

namespace rlt011 {

// One row of the text grid: its item row, item and name, and the long result as
// stored (line breaks kept).
struct TextRow {
    QString ORDNUM, EXMCOD, name, text;
};

// The text the bulk save writes: the stored long result when there is one, else
// nothing for the items kept empty, "정상" for the ECG "E6541", "특이소견없음" for
// every other item. `ecgFinding` tells when the ECG's normal finding goes with it.
QString BulkText(const TextRow& row, bool* ecgFinding = nullptr);
// The text the double-click writes; none for the items it leaves alone ("HH006"
// among them). Kind "08" gets "없음" where the others get "특이소견없음".
std::optional<QString> DefaultText(const TextRow& row, const QString& EXMKND);

struct TextSave {
    Save outcome = Save::Done;
    std::vector<int> written;  // indexes of the rows whose item row exists
};
// "일괄저장": every named row gets BulkText (RESLT2 keyed by the item code) and the
// ECG its finding row "E01" once; one transaction. A judged or vanished visit is
// left as it is.
TextSave SaveBulkTexts(const VisitDay& v, const std::vector<TextRow>& rows);
// The double-click: every named row with a DefaultText gets it (keyed by ORDNUM);
// one transaction, refused like the bulk save.
TextSave SaveDefaultTexts(const VisitDay& v, const std::vector<TextRow>& rows);

// "from~to SBK TYP KND SEQ workplace 검사결과 입력현황", the names empty for a prompt.
QString WorkListTitle(const QString& from, const QString& to, const QStringList& codeNames, const QString& workplace);

}  // namespace rlt011
