#pragma once
// The questionnaires of the result-correction screen without a window: one
// mapping table per stored format (result entry's where they agree column for
// column, under the correction screen's page codes and control names), the load
// of a page's row, the columns of a save with the lifestyle results and the oral
// summary, and the save itself in one transaction.
#include "screens/claims/TREQ021F1Rules.h"
#include "screens/results/ResultQuestionnaires.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace req021 {

// The oral format of a visit: "old" up to 2008, from 2009 "student" for kind "08",
// else "adult".
QString OralLayout(int examYear, const QString& EXMKND);
// The format of a page: "TAB03" (IMPOL02T), "TAB05" (IMPOL07T), "TAB06" (IMPOL00T),
// "TAB07" (IMPOLTOT, with its layout); null for any other.
const rlt011::Format* QuestionnaireFormat(const QString& code, const QString& layout = {});
// The age text the format's age-bound answers are chosen by: on "TAB05" "66" for
// an examinee above 65 (the yes/no mood, memory and daily-living panel), else
// "40" (the four-point mood grid); the age as given on the other pages.
QString AnswerAge(const QString& code, const QString& age);

struct LoadedQuestionnaire {
    bool found = false;
    std::vector<rlt011::Setting> settings;  // in load order, a deciding answer before its dependents
    QStringList bad;                        // answers stored as no number: left unanswered
    QStringList schoolTexts;                // JUGTXT, JUGTX2, REMARK, REMAK2 of the school layout
    QString dentist;                        // DOCTOR of the oral row
};
LoadedQuestionnaire LoadQuestionnaire(const VisitDay& day, const QString& code, const QString& layout,
                                      const QString& age);

// The columns of a page from its controls; on "TAB06" an examinee below 66 stores
// "0", "000000", "000", "0", "0" in QUE091 to QUE095. An age that is no whole
// number is refused there (claimamt::AmountError) before anything is written.
rlt011::Columns PackQuestionnaire(const QString& code, const QString& layout, const QString& age,
                                  const std::function<rlt011::Value(const rlt011::Answer&)>& read);

// The lifestyle results of the new general page by item code.
QHash<QString, QString> GeneralLifestyle(const rlt011::Columns& c, const QString& sex, const QString& age);
// The oral summary of the adult ("adult") and older ("old") layouts; `nameOf` gives
// the name of a "TOJ" code row ("" without one).
QString OralSummary(const QString& layout, const rlt011::Columns& c,
                    const std::function<QString(const QString&)>& nameOf);

struct QuestionnaireSave {
    rlt011::Columns columns;
    QString sex, age;
    QString dentist;          // the chosen code of the "DET" list
    QString dentistName;
    QStringList schoolTexts;  // the four texts of the school layout's opinion page
};
enum class Stored { Inserted, Updated };
// The save of a questionnaire page: the insurance fields, the lifestyle results
// ("TAB05", "TAB06"), the row inserted or updated whole (on "TAB07" with the
// dentist, his licence from his "DET" row, and the school texts), then on "TAB07"
// of a kind other than "08" the summary into the "OY007" items. One transaction;
// a drinking amount or an age that is no number refuses it (claimamt::AmountError)
// before any write.
Stored SaveQuestionnaire(const VisitDay& day, const QString& code, const QString& layout,
                         const Insurance& insurance, const QuestionnaireSave& save);
// The status text of a save.
QString StoredText(const QString& code, Stored stored);

}  // namespace req021
