#pragma once
// Workplace billing: the workplaces' billable visits by kind and package, the
// claimed amount of each visit typed, applied and stored, the claim made and
// cancelled, the examination statement printed and the lists exported; the
// overview of every visit; the charge comparison of two visits with their
// recalculation.
#include "app/excel/ExcelExport.h"
#include "screens/claims/TREQ010F1Rules.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class TREQ010F1;
}
class StringGrid;
class QKeyEvent;

class TREQ010F1 : public QWidget {
    Q_OBJECT
public:
    explicit TREQ010F1(QWidget* parent = nullptr);
    ~TREQ010F1() override;

    // The workplace list.
    enum WorkplaceColumn {
        WcNumber, WcKind, WcCustnm, WcVisits, WcAmount, WcClaimed, WcPocket, WcReqnum, WcSaupno, WorkplaceColumns
    };
    // The examinee list; 14 the hidden row mark.
    enum ExamineeColumn {
        EcNumber, EcOrddat, EcPatnum, EcPatnme, EcSex, EcAge, EcCustyp, EcAmount, EcClaimed, EcPkgnme, EcInsuno,
        EcShown, EcMark = 14, ExamineeColumns
    };
    // The overview of every visit.
    enum StatusColumn {
        ScNumber, ScKind, ScCustnm, ScSaupno, ScVisits, ScAmount, ScClaimed, ScCrqdat, ScInsamt, ScUrqamt,
        ScUrqdat, ScPeriod, StatusColumns
    };
    // The item lists of the comparison; 14 the hidden row mark.
    enum ItemColumn { IcNumber, IcName, IcWorkplace, IcCorporation, IcShown, IcMark = 14, ItemColumns };

    // The typed rows behind the lists: row r of a grid is element r - 1.
    const std::vector<req010::WorkplaceRow>& workplaces() const { return workplaces_; }
    const std::vector<req010::ExamineeRow>& examinees() const { return examinees_; }
    const std::vector<req010::ComparedVisit>& compared() const { return compared_; }
    // The statement rows last built for the print or the export.
    const req010::Statement& statement() const { return statement_; }
    // The cells of the export of the active tab.
    QList<excel::SheetCell> exportCells();

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_jugallClick();
    void bbt_insert2Click();
    void bbt_printClick();
    void bbt_excelClick();
    void bbt_comparClick();
    void bbt_savrtyClick(int side);
    void bbt_cstClick();

protected:
    void FormShow();
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The row selection again, the status line kept.
    void reselectTelling();
    req010::BillingFilters filters() const;
    int currentWorkplace() const;  // index into workplaces_, -1 without one
    void writeWorkplace(int row);
    void showEditor(int row);
    void writeBackEditor();
    void hideEditor();
    void clearExaminees();

    std::unique_ptr<Ui::TREQ010F1> ui;
    std::vector<req010::WorkplaceRow> workplaces_;
    std::vector<int> listed_;  // examinee rows counted when each workplace row was last selected
    std::vector<req010::ExamineeRow> examinees_;
    std::vector<req010::StatusRow> status_;
    std::vector<req010::ComparedVisit> compared_;
    req010::Statement statement_;
    int editorRow_ = -1;
};
