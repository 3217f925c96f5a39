#pragma once
// The insurer claim screens of general checkups, cancer screenings and oral
// checkups: one form and one class, driven by the family of its claim group.
// The first tab lists the doctor sums of the unclaimed visits and the visits of
// one doctor row, keeps their insurance-card numbers and makes the claim; the
// second lists the claims with their units and examinees, writes the claim
// files, prints the statement and cancels a claim or a unit; the third lists
// the visits by their card numbers (general screen only).
#include "screens/claims/CardNumbers.h"
#include "screens/claims/ClaimLists.h"
#include "screens/claims/ClaimUnits.h"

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
    // Units of the selected claim (grid 5).
    enum UnitColumn { UcUrqnum, UcReqcnt, UcReqamt, UcExamCount, UcExamAmount, UcRemark, UnitColumns };
    // Examinees of the selected claim (grid 4); the cancer screen shows the
    // package name in 5 and the records one column later.
    enum ExamineeColumn { EcNumber, EcPatnum, EcPatnme, EcResno, EcAmount, EcFirst, ExamineeColumns = 8 };
    // Visits of the third tab (grid 6).
    enum CardColumn {
        KcNumber, KcOrddat, KcPatnum, KcPatnme, KcSex, KcAge, KcInsuno, KcStatus, KcPkgnme, KcCustnm, KcSbk, KcTyp,
        KcKnd, KcSeq, CardColumns
    };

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
    void AdvStringGrid2Click();
    void bbt_insaveClick();
    void bbt_searchClick();
    void bbt_excel3Click();
    void AdvStringGrid3Click();
    // "생성": the claim's units, lines and records built anew.
    void bbt_savrtyClick();
    void bbt_savinsClick();
    void bbt_printClick();
    void unitCancelClick();
    void bbt_insav2Click();
    void bbt_excel4Click();
    void AdvStringGrid6HeaderClick(int column);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    insclaim::Filters filters() const;
    void clearVisits();
    void showVisitNumber(int row);
    void showCardList();
    int currentClaim() const;  // the selected claim's index, -1 for none
    QString businessYear() const;
    // The claim as the tab shows it, for a save's check.
    insclaim::ClaimSeen claimSeen(int claim) const;
    // After a refusal: the claims read again, the same claim chosen when it is still listed.
    void relistClaims(QString reqnum);
    // The first tab read again with the doctor row of the listed visits chosen, when it is still listed.
    void relistDoctor();
    // The files of this workstation's InsFiles that no current claim names set
    // aside, the status saying how many.
    void setAsideStaleFiles();

    std::unique_ptr<Ui::TREQ110F1> ui;
    const insclaim::Family& family_;
    // Typed row data of the grids: row r is element r - 1.
    std::vector<insclaim::DoctorRow> doctors_;
    insclaim::Candidates visits_;
    // The filters and doctor row grid 2 was read with.
    insclaim::Filters visitsFilters_;
    insclaim::DoctorRow visitsDoctor_;
    std::vector<insclaim::ClaimRow> claims_;
    insclaim::UnitsTab units_;
    std::vector<insclaim::CandidateRow> cards_;
    insclaim::CardOrder cardOrder_;
    bool loaded_ = false;
};
