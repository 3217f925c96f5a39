#pragma once
// The life-transition evaluation tool: the life-transition visits of a period,
// one tab per assessment topic the chosen visit has ordered, the stored answers
// of the active topic with its score and category, and the save and delete of
// that topic.
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>
#include "screens/results/TRLT060F1Rules.h"

namespace Ui {
class TRLT060F1;
}
class QButtonGroup;

class TRLT060F1 : public QWidget {
    Q_OBJECT
public:
    explicit TRLT060F1(QWidget* parent = nullptr);
    ~TRLT060F1() override;

    enum VisitColumn {
        VcNumber, VcOrddat, VcPatnum, VcPatnme, VcAge, VcSex, VcLife, VcSbk, VcTyp, VcKnd, VcSeq, VcPkgnme,
        VcCustnm, VcJugdat, VisitColumns
    };

    // The visits of the list, row r + 1 of the grid for entry r.
    const std::vector<rlt060::VisitRow>& listed() const { return rows_; }
    // The topic of the active tab; null with no tab shown.
    const lifetx::Topic* activeTopic() const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void AdvStringGrid1Click();
    void PageControl1Change();
    void bbt_insertClick();
    void bbt_deleteClick();
    void ed_heightExit();

protected:
    void FormShow();

private:
    void headerClick(int col);
    void findExaminee();
    // Empties one topic's tab (place "TAB01".."TAB09"), or every tab for an empty place.
    void ClearEvaluationTabs(const QString& place);
    void ComputeEvaluationScores(const lifetx::Topic* topic);
    void markActiveTab();
    std::vector<int> answersOf(const lifetx::Topic& t) const;
    int pageOf(const lifetx::Topic& t) const;
    std::optional<VisitDay> chosen() const;

    std::unique_ptr<Ui::TRLT060F1> ui;
    std::vector<rlt060::VisitRow> rows_;
    // Per topic, in tab order, its questions' radio groups.
    std::vector<std::vector<QButtonGroup*>> groups_;
    bool picking_ = false;  // tabs shown and hidden for a visit: no load per change
};
