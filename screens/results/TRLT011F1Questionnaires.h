#pragma once
// The questionnaire pages of the result entry screen: the controls of each stored
// format made inside TabSheet3 to TabSheet8 from the tables of
// ResultQuestionnaires.h, their answer rules, the page choice of a visit, loading,
// saving, "기본문진", delete and the special rebuild. A judged visit ("D") is
// read-only here: the buttons stay off and the writes refuse it.
#include "screens/results/ResultQuestionnaires.h"

#include <QHash>
#include <QSet>
#include <QObject>
#include <functional>

namespace Ui {
class TRLT011F1;
}
class QWidget;
class QPushButton;
class QTabWidget;
class StringGrid;

namespace rlt011 {

class QuestionnairePages : public QObject {
    Q_OBJECT
public:
    // The special questionnaire's answers (AdvStringGrid4): one mark column per answer, then its codes.
    enum SpecialColumn {
        SpecialNumber = 0, SpecialGroup, SpecialQuestion, SpecialSevere, SpecialSome, SpecialNone, SpecialShown,
        SpecialQuecod = 10, SpecialInscod, SpecialColumns
    };
    QuestionnairePages(QWidget* screen, Ui::TRLT011F1* ui, std::function<void()> reloadVisit);

    // The visit chosen in the work list; STATUS decides whether anything is written.
    void setVisit(const VisitDay& v, const QString& STATUS, const QString& EXAMYY, const QString& PKGCOD);
    void clearVisit();
    void fillDentists();

    // The pages the visit gets, the active one made current and loaded.
    void ShowQuestionnairePages();
    void ClearQuestionnaire(const QString& code);
    void LoadQuestionnaire(const QString& code);
    // The buttons of a page brought to the front; loads a questionnaire page.
    void pageChanged(int page);

public slots:
    void bbt_updateClick();
    void bbt_quesavClick();
    void bbt_deleteClick();
    void Panel6DblClick();
    void bbt_converClick();
    void AdvStringGrid4ClickCell(int row, int col);
    void pn_answerClick();
    // A question's caption label: its answer taken back.
    void captionClick(const QString& label);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build();
    void buildCaptions();
    QWidget* buildControl(const Answer& a, QWidget* parent);
    void applyRule(const QString& source);
    void rebuildStudentOpinion();
    void loadSpecial();
    void saveSpecial();
    QString oralLayout() const;
    int page() const;
    bool writable() const;
    Value readControl(const Answer& a) const;
    QWidget* control(const QString& name) const { return controls_.value(name); }
    int itemOf(const QString& group) const;

    QWidget* screen_;
    Ui::TRLT011F1* ui;
    std::function<void()> reload_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QTabWidget*> inner_;
    QSet<QString> closedAtReset_;
    QHash<QString, std::pair<QStringList, bool>> captions_;
    StringGrid* special_ = nullptr;
    QPushButton* conver_ = nullptr;
    VisitDay visit_;
    QString STATUS_, EXAMYY_, PKGCOD_, layout_;
};

}  // namespace rlt011
