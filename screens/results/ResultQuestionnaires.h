#pragma once
// The questionnaires of result entry without a window: one mapping table per
// stored format (column, position, control, coding), the walkers that turn a
// stored row into control values and control values back into columns, the
// choice of questionnaire pages for a visit, the oral opinion texts, and the
// writes (save, default answers, delete, special rebuild), each in one
// transaction and never on a judged ("D") visit. Last, the answer controls that
// result entry and the correction dialog both build from these tables.
#include "screens/results/ResultEntry.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace rlt011 {

// Radio group: item number from 1 as listed, "0" none. Check: "Y"/"N" ("Y" or "1"
// checks on load). Edit: trimmed text. Count: an edit of one digit shown empty for
// "0" and stored "0" when empty.
enum class Coding { Group, Check, Edit, Count };

struct Answer {
    QString column;
    int pos = 0;  // character of a packed column (from 1); 0 the whole column
    QString control;
    Coding coding = Coding::Edit;
    QStringList items;  // a group's items in stored-code order
    QString caption;    // a box's caption or the question it answers
    QString inner;      // the inner page (or panel) that shows it
    bool whileEnabled = false;  // stored only while its control is enabled
    QString age;                // shown and stored only for this age text
    int cols = 1;
    int maxLength = 0;
};

// One stored format: the page's tab code, the layout ("" or for the oral page
// "old", "adult", "student"), its table and answers in load order.
struct Format {
    QString code, layout, table;
    QString pageControl;                        // inner page control of the page
    std::vector<std::pair<QString, QString>> inner;  // inner pages (name, caption)
    std::vector<Answer> answers;
};

const std::vector<Format>& Formats();
const Format* FormatOf(const QString& code, const QString& layout = {});
// The answer columns of a table in table order (no key, audit or long texts).
QStringList AnswerColumns(const QString& table);

using Columns = QHash<QString, QString>;

// A control's value as the walkers read and set it.
struct Value {
    int item = -1;  // Group
    bool checked = false;
    QString text;
    bool enabled = true;
};
struct Setting {
    const Answer* answer = nullptr;
    Value value;
};
// The stored row as control settings in load order. A radio-group position that
// holds something other than a digit sets no item and is named in `bad`
// ("QUE061 1"); an empty position sets no item quietly.
std::vector<Setting> Unpack(const Format& f, const Columns& row, const QString& age, QStringList* bad = nullptr);
// The columns of the format's table from the controls: every answer column of the
// table, those the format does not fill empty.
Columns Pack(const Format& f, const std::function<Value(const Answer&)>& read, const QString& age);

// The questionnaire pages of a visit (indices of PageControl1: 2 TabSheet3, 3
// TabSheet4, 4 TabSheet8, 5 TabSheet5, 6 TabSheet6, 7 TabSheet7).
struct PageChoice {
    QList<int> shown;
    int active = 0;
    QString oralLayout;   // "" no oral page, else "old", "adult", "student"
    bool extraPage = false;  // TabSheet65 (new) or TabSheet54 (old)
    bool panel66 = false;    // pn_agrtp6 instead of pn_agrtp4
    bool lifeTransition = false;
};
PageChoice ChoosePages(const QString& PKGCOD, const QString& EXAMYY, const QString& EXMKND, const QString& age,
                       bool hasOralItems, int activeBefore);
// The tab code of a questionnaire page index, "" for the result pages.
QString TabCodeOf(int page);

// The student opinion: findings and actions, lines joined by "\r\n".
struct StudentOpinion {
    QString findings, actions;
};
StudentOpinion BuildStudentOralOpinion(int caries, int earlyCaries, int malocclusion, int toothState, int gums,
                                       bool calculus);
// The adult opinion from the ten boxes of QUE311 and the other text.
QString AdultOralOpinion(const QString& QUE311, const QString& other);
// The old opinion from the twelve boxes of QUE311: names of codes "T02".."T11" of
// group "TOJ" looked up by `name`, "기타(...)" for the other text.
QString OldOralOpinion(const QString& QUE311, const QString& other,
                       const std::function<QString(const QString&)>& name);

// The visit a questionnaire write works on, with the examinee's age and sex.
struct QuestionnaireVisit {
    VisitDay key;
    QString age, sex;
};
struct Dentist {
    QString code, name;
};

enum class Written { Inserted, Updated, Judged, Refused, NotNumber };
// Saves one page's columns: the lifestyle items first ("TAB04", "TAB07"), then the
// row; for "TAB05" the oral opinion of item "OY007" (kind not "08") or the four
// student texts. One transaction.
Written SaveQuestionnaire(const QuestionnaireVisit& v, const QString& code, const Columns& columns,
                          const Dentist& dentist = {}, const QStringList& studentTexts = {},
                          const QString& opinion = {});
// The normal answers of "기본문진" for "TAB03", "TAB04" or "TAB05" (without the
// dentist, which the write takes from the code table).
Columns DefaultAnswers(const QString& code, const QString& age);
// Writes them (for "TAB04" with the fixed lifestyle texts, for "TAB05" with the
// first dentist of code group "DET"). One transaction.
Written SaveDefaultAnswers(const QuestionnaireVisit& v, const QString& code);
// Whether the page's row is stored.
bool QuestionnaireStored(const VisitDay& v, const QString& code);
enum class Removed { Deleted, Absent, Judged };
Removed DeleteQuestionnaire(const VisitDay& v, const QString& code);

// Special answers: one row per question code.
struct SpecialAnswer {
    QString QUECOD, QUENME, QUEVAL;
};
// Rows without a question code are passed over. Returns the rows written, -1 on a
// judged visit.
int SaveSpecialAnswers(const VisitDay& v, const std::vector<SpecialAnswer>& rows,
                       const std::function<void(const SpecialAnswer&, bool inserted)>& each = {});
// The visit's special answers rebuilt from the codes of group "QUS", graded "1".
// False on a judged visit or without codes.
bool RebuildSpecialAnswers(const VisitDay& v);

// The visit's stored status, "" when it is gone.
QString StoredStatus(const VisitDay& v);

// The control of an answer, named after it: a qview::QuestionGroup for a group, a
// check box, or for a text a line edit (held to maxLength) after its caption in a
// row, a caption left out when empty. `changed` gets the name on a pick or a
// toggle while `receiver` lives.
struct AnswerControl {
    QWidget* placed = nullptr;   // what goes into the page: the control or the edit's row
    QWidget* control = nullptr;  // the named control
};
AnswerControl BuildAnswerControl(const Answer& a, QWidget* parent, QObject* receiver,
                                 const std::function<void(const QString& name)>& changed);
// A control's value: a group's item, a button's tick, an edit's text; `enabled`
// stays the caller's to read.
Value ReadAnswer(const QWidget* control);
// Sets the value of a control of one of those kinds.
void SetAnswer(QWidget* control, const Value& v);
// The answer a follow-up rule reads: a group's item index, a button's 1 ticked
// or 0, -1 for any other control.
int RuleAnswer(const QWidget* control);
// An edit a rule opens on the screen's base colour, and greys while it is closed;
// its text stays.
void SetEditOpen(QLineEdit* e, bool open, const QWidget* screen);
// A rule's dependent opened (enabled, an edit on the screen's colour) or closed:
// disabled and its answer taken back (no item, no tick, an edit emptied and
// greyed). A null control is passed over.
void SetAnswerOpen(QWidget* control, bool open, const QWidget* screen);
// Enter in an answer edit: the edit that takes the focus next ("" none).
QString NextEdit(const QString& edit);
// A question's caption label, named `name`, put before `first` in the layout of
// its parent, its events seen by `filter`; none when `first` is null or its
// parent has no box layout.
QLabel* PlaceCaption(QWidget* first, const QString& name, const QString& text, QObject* filter,
                     Qt::Alignment alignment = {});

}  // namespace rlt011
