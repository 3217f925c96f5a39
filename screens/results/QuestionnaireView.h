#pragma once
// The questionnaire viewer's answer codings, page tables and follow-up rules,
// without a window. A page is one mapping table (column, character, control)
// that loading walks in order; the follow-up rules are one table of source,
// opening answers and dependents. The viewer builds its controls from the same
// tables, so a name exists once.
#include <QGroupBox>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace qview {

// A stored flag ticks its control when it is exactly "Y" or "1".
bool FlagOn(const QString& value);
// An item-number answer as the index of the chosen item (from 0) of a group of
// `count` items: "0" none (-1), above the count the last item. Not a number (empty,
// a blank, a letter): no answer at all (nullopt), and the group is left as it is.
std::optional<int> ItemIndex(const QString& value, int count);
// Character k (from 1) of a packed column; empty past its end.
QString Packed(const QString& column, int k);
// The list column (2 to 6) of a special-II grade "0" to "4"; -1 for any other value.
int GradeColumn(const QString& QUEVAL);

enum class Kind { Check, Radio, Group, Edit };
// The control kind a name stands for: "cbx_" a check box, "rg_qu6101n" the radio
// buttons of one box, another "rg_" a radio group, "ed_"/"eb_" an edit.
Kind KindOf(const QString& control);

// One answer of a page: the column, the character of a packed column (0 the whole
// value) and the control it sets.
struct Field {
    QString column;
    int pos = 0;
    QString control;
};

// A control to build: its name, caption, and for a radio group its items and the
// number of columns it shows them in (filled column by column).
struct Control {
    QString name;
    QString caption;
    QStringList items;
    int cols = 1;
};
// A question (or heading) of a sub-page with the controls under it.
struct Block {
    QString title;
    std::vector<Control> controls;
};
struct SubPage {
    QString caption;
    std::vector<Block> blocks;
};
// A tab of the viewer: its code, caption, inner page control, sub-pages and the
// load order of its answers.
struct Page {
    QString code;
    QString caption;
    QString inner;
    std::vector<SubPage> subPages;
    std::vector<Field> fields;
};

// The pages "TAB03" (일반), "TAB04" (특수), "TAB05" (구강), "TAB06" (암), "TAB07"
// (생애전환기) and the hidden sub-pages of "TAB08" (특수Ⅱ), in tab order.
const std::vector<Page>& Pages();
const Page* PageOf(const QString& code);

// A follow-up rule: the answers of its source (a check box's 1 = ticked; a group's
// item index) that open dependents, and the controls closed with them when the
// answer opens none.
struct Rule {
    QString source;
    QMap<int, QStringList> opens;
    QStringList alsoClose;
};
const std::vector<Rule>& Rules();
const Rule* RuleOf(const QString& source);
// Every control some rule opens or closes: closed when a page is cleared.
const QStringList& Dependents();
// The edits no rule governs that show their text closed (greyed).
const QStringList& AlwaysClosed();

// What a rule does for an answer: the dependents to open and those to close.
struct Effect {
    QStringList open, close;
};
Effect Apply(const Rule& rule, int answer);

// A radio group whose items are read and set by index (-1 none). Setting a
// different item raises picked(), as a user's pick does; setting -1 raises none.
class QuestionGroup : public QGroupBox {
    Q_OBJECT
public:
    QuestionGroup(const QString& name, const QString& caption, const QStringList& items, int cols,
                  QWidget* parent = nullptr);
    int itemIndex() const;
    void setItemIndex(int index);
    int count() const { return int(buttons_.size()); }

signals:
    void picked();

private:
    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
};

}  // namespace qview
