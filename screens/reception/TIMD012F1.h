#pragma once
// The visits of a period with their amounts, payments and claim dates, for one
// workplace or package if wished; an MDI child that the reception desk opens
// and whose dates it then sets to its selected day.
#include <QWidget>
#include <memory>

namespace Ui {
class TIMD012F1;
}
class QButtonGroup;
class QLineEdit;
class StringGrid;

class TIMD012F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMD012F1(QWidget* parent = nullptr);
    ~TIMD012F1() override;

    // Columns of the daily list; from 25 on hidden: the visit key, then EXAMYY.
    enum DayColumn {
        DlNumber, DlOrddat, DlPatnum, DlPatnme, DlStatus, DlSbk, DlTyp, DlKnd, DlSeq, DlPkgnme, DlPaid, DlUnpaid,
        DlPkgamt, DlCstamt, DlInsamt, DlPadamt, DlCadamt, DlCustnm, DlUrqdat, DlCrqdat, DlJugdat, DlMagdat,
        DlPatnumKey = 25, DlExmdat, DlExmsbk, DlExmtyp, DlExmknd, DlExmseq, DlExamyy, DayColumns
    };

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_cstClick();
    void bbt_pkgClick();
    void AdvStringGrid1ClickCell(int row, int col);

protected:
    void FormShow();

private:
    void LoadCombos();
    void ClearGrid();

    std::unique_ptr<Ui::TIMD012F1> ui;
    StringGrid* grid_ = nullptr;
    QButtonGroup* status_ = nullptr;
};
