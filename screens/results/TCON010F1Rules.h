#pragma once
// The consultation screen's rules without a window: result marks and reference
// texts, the glucose item's meal suffix, the finding-code group of a text item,
// the disease answers with their summary, and the screen's writes, each in one
// transaction (a failure leaves nothing half-written).
#include "app/kit/ResultRows.h"
#include "records/clinical/Findings.h"
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace con010 {

// "◀"/"▶" of a result row: numeric results against the bounds, word results
// against the reference word, then the item's class ("B" "◀", another class but
// "A" "▶"). A result or bound that is no number marks nothing.
QString ResultMark(const QString& RSLTYP, const QString& result, const QString& low, const QString& high,
                   const QString& JUGTYP, bool withClass = true);
// The glucose item's suffix from the result of "OB002" ("-" read as "0"):
// "(식후" n "시간)" for 1 to 3, "(식전)" for any other whole number, and no
// suffix for a value that is no whole number.
QString MealSuffix(const QString& ob002Result);
// The code group whose findings a text item picks; "" for items without one.
QString FindingGroup(const QString& EXMCOD);
// Text items the default fill passes over, and those the clearing passes over.
bool KeepsOwnText(const QString& EXMCOD);
bool KeepsDefaultText(const QString& EXMCOD);
QString DefaultText(const QString& EXMKND);

// Seven disease answers: index of the chosen item (0 "Ye", 1 "No") or -1 for none.
using Answers = std::array<int, 7>;
// Stored digits ("1" yes, "2" no, "0" none) padded with "0" to seven; a character
// that is no digit 1 or 2 reads as no answer.
Answers ReadDiseaseDigits(const QString& stored);
QString DiseaseDigits(const Answers& a);
// "고혈압 진단받음(약물치료중), 폐결핵 진단받음": the diagnosed diseases in screen
// order (뇌졸중, 심장병, 고혈압, 당뇨병, 고지혈증, 폐결핵, 기타).
QString DiseaseSummary(const Answers& diagnosed, const Answers& treated);

// The disease answers into the health questionnaire: the row made with its
// defaults when missing, else its two columns rewritten.
void SaveDiseaseAnswers(const VisitDay& v, const Answers& diagnosed, const Answers& treated);

// The save of the result page: the follow-up flag, the item's text (skipped when
// the item is gone), and the follow-up memo (row made for a text, removed for an
// empty one). True when the item's text was written.
bool SaveResultPage(const VisitDay& v, const QString& ORDNUM, const QString& text, bool followUp,
                    const QString& memo);
// A finding chosen for a text item: the item's finding rows replaced by the code's
// (none for an empty code or name), then the result page saved with the name.
struct Finding {
    QString EXMCOD, JUGCOD, JUGTYP, JUGNME;
};
bool ChooseFinding(const VisitDay& v, const Finding& f, const QString& ORDNUM, bool followUp, const QString& memo);

// A text row of the list for the default fill and its clearing.
struct TextRow {
    QString ORDNUM, EXMCOD, name, text;
};
// Every row with a name not passed over gets its text, or the default when empty.
// Returns the rows written, in order.
QStringList FillDefaults(const VisitDay& v, const std::vector<TextRow>& rows);
// Every row holding exactly "특이소견없음" (items passed over excepted) emptied.
QStringList ClearDefaults(const VisitDay& v, const std::vector<TextRow>& rows);

// The consultation flag: CONTYP only; the visit's stored judgement request and
// its date stay. False when the visit is gone.
bool SetConsulted(const VisitDay& v, const QString& CONTYP);

}  // namespace con010
