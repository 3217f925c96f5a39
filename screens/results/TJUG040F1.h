#pragma once
// The life-transition judgement: the life-transition visits of a period, for
// the chosen visit its five lifestyle tabs (saved prescriptions, else proposals
// from the examinee's assessments) and the judgement tab, the code pop-ups of
// the judgement, and the save, delete and print of the active tab.
#include <QHash>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>
#include "screens/results/TJUG040F1Rules.h"

namespace Ui {
class TJUG040F1;
}
class QButtonGroup;

class TJUG040F1 : public QWidget {
    Q_OBJECT
public:
    explicit TJUG040F1(QWidget* parent = nullptr);
    ~TJUG040F1() override;

    enum VisitColumn {
        VcNumber, VcOrddat, VcPatnum, VcPatnme, VcAge, VcSex, VcLife, VcSbk, VcTyp, VcKnd, VcSeq, VcPkgnme,
        VcCustnm, VcJugdat, VisitColumns
    };
    // The judgement types of the pop-up.
    enum KindColumn { KcName, KcCode = 5, KindColumns };
    // The follow-up findings and the disease codes of the second pop-up.
    enum FollowColumn { FcNumber, FcName, FcCode = 5, FollowColumns };
    enum DiseaseColumn { DcNumber, DcName, DcMark = 4, DcCode = 5, DiseaseColumns };

    // The visits of the list, row r + 1 of the grid for entry r.
    const std::vector<rlt060::VisitRow>& listed() const { return rows_; }
    // The prescription summary the lifestyle tabs of the chosen visit built.
    const QString& prescriptionSummary() const { return summary_; }
    // The controls of a lifestyle tab ("1".."5") as they stand.
    jug040::TabState tabState(const QString& anstyp) const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void AdvStringGrid1Click();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_printClick();
    void pn_jugtypClick();
    void pn_mannmeClick();
    void AdvStringGrid5DblClick();
    void AdvStringGrid6DblClick();
    void AdvStringGrid2DblClick();

protected:
    void FormShow();

private:
    void headerClick(int col);
    void FillCodeLists();
    void FillJudgementCodeGrids(const QString& grid);
    // Empties one tab ("TAB01".."TAB06") to its defaults, or every tab for an empty place.
    void ClearAdviceTabs(const QString& place);
    void BuildTransitionAdvice(const QString& kind, const QString& place);
    void showState(const jug040::TabState& s);
    void showProposal(const jug040::Proposal& p);
    void syncOpenEdits();
    void markActiveTab();
    void addLines(const QString& memo, const QStringList& lines);
    std::optional<VisitDay> chosen() const;
    const rlt060::VisitRow* chosenRow() const;
    QButtonGroup* group(const QString& name) const { return groups_.value(name); }

    std::unique_ptr<Ui::TJUG040F1> ui;
    std::vector<rlt060::VisitRow> rows_;
    QHash<QString, QButtonGroup*> groups_;
    QString summary_;
    bool bad_ = false;  // a stored value of the selection was no number
};
