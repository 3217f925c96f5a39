#pragma once
// Specimen data with the hospital laboratory: the received visits of a period,
// their orders sent, their results taken back and corrected, one item's orders,
// results or specimen data at a time.
#include <QWidget>
#include <memory>
#include <vector>
#include "screens/exchange/SpecimenExchange.h"

namespace Ui {
class TCHL020F1;
}
class QButtonGroup;
class QLineEdit;
class StringGrid;

class TCHL020F1 : public QWidget {
    Q_OBJECT
public:
    explicit TCHL020F1(QWidget* parent = nullptr);
    ~TCHL020F1() override;

    // The visit lists of the three tabs; the mark ("◀") in column 6.
    enum VisitColumn { VcNumber, VcOrddat, VcPatnum, VcPatnme, VcPkgnme, VcCount, VcMark, VisitColumns };
    // The order items of the first tab.
    enum OrderColumn { OcNumber, OcName, OcSpecimen, OcSlip, OcRoom, OcSpecimenCode, OcTube, OrderColumns };
    // The result items of the second tab.
    enum ResultColumn { RcNumber, RcName, RcResult1, RcResult2, RcSpecimen, ResultColumns };
    enum class Tab { Orders, Results, Item };

    specx::SpecimenFilter Filter() const;
    Tab ActiveTab() const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_codeClick();
    void bbt_insertClick();
    void bbt_updateClick();
    void bbt_dntxtClick();
    void bbt_converClick();
    void PageControl1Change();
    void AdvStringGrid1Click();
    void AdvStringGrid3Click();
    void AdvStringGrid4Click();

protected:
    void FormShow();
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    StringGrid* visitGrid(Tab tab) const;
    std::vector<specx::SpecimenVisit> markedVisits(Tab tab) const;
    bool hasCurrentVisit(Tab tab) const;
    void runWithProgress(Tab tab, const std::function<specx::RunOutcome(int listed, const specx::Shown&)>& run);
    void storeResultEdit();
    void moveResultEdit(int row);

    std::unique_ptr<Ui::TCHL020F1> ui;
    QButtonGroup* seltyp_ = nullptr;
    QButtonGroup* daytim_ = nullptr;
    QButtonGroup* seltp2_ = nullptr;
    QLineEdit* ed_result = nullptr;
    std::vector<specx::SpecimenCandidate> listed_[3];
    std::vector<specx::ResultItem> results_;
};
