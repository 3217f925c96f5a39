#pragma once
// The insurer claim screens of general checkups, cancer screenings and oral
// checkups: one form and one class, driven by the family of its claim group.
// The first tab lists the doctor sums of the unclaimed visits and the visits of
// one doctor row and makes the claim; the second lists the claims and cancels one.
#include "screens/claims/ClaimLists.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TREQ110F1;
}
class StringGrid;

class TREQ110F1 : public QWidget {
    Q_OBJECT
public:
    explicit TREQ110F1(insclaim::Kind kind, QWidget* parent = nullptr);
    ~TREQ110F1() override;

    // Doctor sums (grid 1); from 10 on hidden.
    enum DoctorColumn {
        DcNumber, DcDoctor, DcKind, DcVisits, DcCompleted, DcInsamt, DcUrqamt, DcReqnum, DcInstp1, DcInstp2,
        DcShown, DoctorColumns = DcShown
    };
    // Visits of one doctor row (grid 2); 14 the hidden no-number mark.
    enum VisitColumn {
        VcNumber, VcPatnum, VcPatnme, VcResno, VcNet, VcUrqamt, VcInsuno, VcOrddat, VcSex, VcAge, VcPkgnme,
        VcStatus, VcExmseq, VcShown, VcMark = 14, VisitColumns
    };
    // Claims of the second tab (grid 3).
    enum ClaimColumn { CcNumber, CcDoctor, CcKind, CcReqnum, CcReqamt, CcReqcnt, ClaimColumns };

    const insclaim::Family& family() const { return family_; }

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void bbt_insertClick();
    void bbt_delete2Click();
    void bbt_cstClick();
    void PageControl1Change();
    // F2: the result correction of the current visit.
    void bbt_rltviwClick();
    // "사부담": the reception correction of the current visit's examinee.
    void bbt_custypClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    insclaim::Filters filters() const;
    void clearVisits();

    std::unique_ptr<Ui::TREQ110F1> ui;
    const insclaim::Family& family_;
    // Typed row data of the grids: row r is element r - 1.
    std::vector<insclaim::DoctorRow> doctors_;
    insclaim::Candidates visits_;
    std::vector<insclaim::ClaimRow> claims_;
    bool loaded_ = false;
};
