#pragma once
// Outpatient cardio-cerebrovascular care: the received visits of a period that
// have a health questionnaire, and the chosen visit on ten tabs (questionnaire,
// results, evaluations, work fitness, result sheet). Loading a visit reads only;
// "저장" stores the questionnaire and the chosen texts, "삭제" the visit's rows.
#include "screens/outpatient/TQVC080F1Rules.h"
#include <QHash>
#include <QList>
#include <QWidget>
#include <memory>

namespace Ui {
class TQVC080F1;
}
namespace vc080 {
struct ControlTexts;
struct PrintSource;
struct RiskFindings;
}  // namespace vc080
namespace report {
class Form;
}
class QButtonGroup;
class QLabel;

class TQVC080F1 : public QWidget {
    Q_OBJECT
public:
    explicit TQVC080F1(QWidget* parent = nullptr);
    ~TQVC080F1() override;

    // The visit list; the mark column is hidden, the row's values are `listed()`.
    enum VisitColumn { VcNumber, VcOrddat, VcPatnum, VcPatnme, VcJudgement, VcPkgnme, VcCustnm, VcMark, VisitColumns };
    // The result grid; the item code is hidden.
    enum ResultColumn { RcNumber, RcName, RcResult, RcReference, RcMark, RcCode, ResultColumns };
    enum TextColumn { TcNumber, TcName, TcText, TextColumns };
    enum FindingColumn {
        FcNumber, FcGrade, FcName, FcAction, FcAgents, FcFitness, FcAfterCare, FcDisease, FcRelated, FcOrgan,
        FindingColumns
    };

    // The rows of the visit list, row r of the grid being listed()[r - 1].
    const QList<vc080::ListRow>& listed() const { return listed_; }
    // The visit last loaded; empty while none is.
    const vc080::CareVisit& loadedVisit() const { return visit_; }
    // The chosen item of a radio group by its name; -1 when unanswered.
    int item(const QString& group) const;
    // What the printed pages take from the screen as it shows it now.
    vc080::PrintSource printSource() const;
    // The hidden copies of the loaded visit the printed pages read, by control name.
    const vc080::ControlTexts& reportCopies() const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1RightClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_converClick();
    void bbt_printClick();
    void PageControl4Change();
    void ClearExamineeFields();
    void CalcTenYearRisk();

protected:
    void FormShow();

private:
    void FillCodeCombos();
    void setItem(const QString& group, int item);
    QButtonGroup* group(const QString& name) const;
    void wireQuestionnaire();
    void smokingRule();
    void pastDiseaseRule();
    void otherDiseaseRule();
    void menopauseRule();
    void menopauseCauseRule();
    void fitnessChosen();
    void tabChanged();
    void showLoad(const vc080::CareLoad& l, const QString& sex, const QString& age);
    void showFindings(const vc080::ControlTexts& classes, const vc080::RiskFindings& f);
    vc080::OutpatientAnswers answersOnScreen() const;
    IMORESLTRow onsetRiskOnScreen() const;
    QLabel* panel(const char* name) const;
    void showPictures(std::unique_ptr<report::Form> form);
    void showRiskPanel(QWidget* panel);
    void hideRiskPanel(QWidget* panel);

    std::unique_ptr<Ui::TQVC080F1> ui;
    QHash<QString, QButtonGroup*> radios_;
    QList<vc080::ListRow> listed_;
    vc080::CareVisit visit_;
    std::unique_ptr<vc080::ControlTexts> copies_;
    QHash<QString, QString> composed_;  // score texts of the loaded visit, by item code
    QString sex_;  // of the loaded visit, and its age at the examination date
    int age_ = 0;
    QStringList riskFaults_;  // appraisal rows of the last load whose values are no numbers
    int loadedRow_ = -1;
    bool filling_ = false;
};
