#pragma once
// The questionnaire and oral pages of the result-correction dialog: the controls
// of each stored format made inside the page controls of its pages, the answer
// couplings as one table, the load of a page and its save.
#include "screens/claims/CorrectionQuestionnaires.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <optional>
#include <vector>

class QTabWidget;
class QWidget;

namespace req021 {

// An answer that opens dependents: a box's 1 is ticked, a group's the item index;
// `alsoClose` are closed with them when the answer opens none of them.
struct Coupling {
    QString source;
    QMap<int, QStringList> opens;
    QStringList alsoClose;
};
const std::vector<Coupling>& Couplings();
const Coupling* CouplingOf(const QString& source);
// A question's caption click: the groups whose answers it withdraws, and whether
// their couplings then run (closing their follow-up fields); none for a group
// whose caption withdraws nothing.
struct CaptionClick {
    QStringList groups;
    bool couples = false;
};
std::optional<CaptionClick> CaptionClickOf(const QString& group);
// A caption over several questions (a column heading); a click withdraws all
// their answers. Placed above the first of them.
struct SharedCaption {
    QString label, caption;
    QStringList groups;
};
const std::vector<SharedCaption>& SharedCaptions();
// Enter in an answer edit: result entry's order.
using rlt011::NextEdit;
// The answer edits whose click selects their whole text.
const QStringList& SelectingEdits();
// The year smoking started from the duration item of the old general page and
// the examination date's year; "" for no item.
QString SmokingStartYear(int item, const QString& ORDDAT);

class QuestionnairePages : public QObject {
    Q_OBJECT
public:
    // `pageControls`: the page control of each page code ("TAB03" PageControl4,
    // "TAB05" PageControl5, "TAB06" PageControl6, "TAB07" PageControl3).
    QuestionnairePages(QWidget* screen, const QHash<QString, QTabWidget*>& pageControls);

    struct Visit {
        VisitDay day;
        QString examYear, sex, age;
    };
    void setVisit(const Visit& v) { visit_ = v; }
    QString layoutOf(const QString& code) const;
    // Every control of the page emptied and its dependents closed.
    void clear(const QString& code);
    // Cleared, then set from the stored row; false with the answers stored as no
    // number (left unanswered).
    bool load(const QString& code);
    // The page's row written; its status text.
    QString save(const QString& code, const Insurance& insurance);

    QWidget* control(const QString& name) const { return controls_.value(name); }

private:
    void build();
    QWidget* buildControl(const rlt011::Answer& a, QWidget* parent);
    void couple(const QString& source);
    void coupleOnly(const QString& source);
    void rebuildSchoolSummary();
    void setOpen(const QString& name, bool open);
    rlt011::Value read(const rlt011::Answer& a) const;
    void arrangeAgePanels();
    bool eventFilter(QObject* o, QEvent* e) override;

    QWidget* screen_;
    QHash<QString, QTabWidget*> pageControls_;
    QHash<QString, QWidget*> controls_;
    Visit visit_;
};

}  // namespace req021
