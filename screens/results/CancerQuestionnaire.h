#pragma once
// The cancer-screening questionnaire as a widget of its own: the controls of the
// stored format "TAB06" (ResultQuestionnaires.h) on four pages, their follow-up
// rules, the caption clicks that take an answer back, the quick-entry edits, and
// loading, saving and deleting the visit's row. Writes refuse a judged visit.
#include "screens/results/ResultQuestionnaires.h"

#include <QHash>
#include <QWidget>

class QLineEdit;
class QTabWidget;

namespace canq {

class CancerQuestionnaire : public QWidget {
    Q_OBJECT
public:
    explicit CancerQuestionnaire(QWidget* parent = nullptr);

    // The defaults of an empty questionnaire; the quick-entry edits keep their text.
    void clear();
    // The visit's row, or the defaults without one; the female page only for "F".
    void load(const VisitDay& v, const QString& sex, const QString& age);
    // The status-bar text of a save or delete, or the refusal.
    struct Outcome {
        QString message;
        bool refused = false;
    };
    Outcome save();
    Outcome remove();
    // The columns as the controls hold them.
    rlt011::Columns columns() const;

signals:
    // Enter in the last quick-entry edit.
    void saveRequested();
    void status(const QString& text);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build();
    void rule(const QString& group);
    void quickEnter(const QString& edit);
    QWidget* control(const QString& name) const { return controls_.value(name); }

    const rlt011::Format* format_;
    QTabWidget* pages_ = nullptr;
    QHash<QString, QWidget*> controls_;
    QHash<QObject*, QStringList> captions_;
    VisitDay visit_;
    QString sex_, age_;
};

}  // namespace canq
