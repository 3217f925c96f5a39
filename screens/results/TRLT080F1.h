#pragma once
// Analysis-laboratory result entry: the substance items of a period with their
// measured and corrected results, saved, confirmed into the item result,
// cancelled, exported and printed.
#include "screens/results/LabResults.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TRLT080F1;
}
class QButtonGroup;
class QLineEdit;
class StringGrid;

class TRLT080F1 : public QWidget {
    Q_OBJECT
public:
    explicit TRLT080F1(QWidget* parent = nullptr);
    ~TRLT080F1() override;

    // Columns of the item list; from 17 on hidden: the result type, the item row's key, the detail type.
    enum LabColumn {
        LbNumber, LbOrddat, LbPatnum, LbPatnme, LbCreatinine, LbExmnme, LbResult, LbCorrected, LbLimit, LbAcpdat,
        LbMeddat, LbMednum, LbConfirmed, LbConfirmDate, LbCustnm, ShownColumns, LbRsltyp = 17, LbKeyPatnum = 19,
        LbExmdat, LbExmsbk, LbExmtyp, LbExmknd, LbExmseq, LbKeyOrddat, LbExmcod, LbDtltyp, LabColumns
    };

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void bbt_insertClick();
    void bbt_examokClick();
    void bbt_examnoClick();
    void bbt_excel3Click();
    void bbt_printClick();
    void bbt_cstClick();
    void bbt_patClick();
    void Panel20Click();
    // The right button's toggle of the four entry fields.
    void ToggleEntryFields();

protected:
    void FormShow();
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QList<lab::Row> GridRows() const;
    void PlaceEntryFields(int row);
    void CommitFields(int row);
    void EnterResult();
    void EnterDate(QLineEdit* field, int col, QLineEdit* next);
    void EnterNumber();
    QString StatusLine(int row, const char* tail) const;
    bool FirstOfRun() const;

    std::unique_ptr<Ui::TRLT080F1> ui;
    StringGrid* grid_ = nullptr;
    QLineEdit *ed_result = nullptr, *ed_acpdat = nullptr, *ed_meddat = nullptr, *ed_mednum = nullptr;
    QButtonGroup *seltyp_ = nullptr, *seltp2_ = nullptr;
};
