#pragma once
// Specimen collection for many received visits at once: the visits of a date
// range with laboratory items, the items of the visit under the cursor, and
// for every marked visit "채취", "취소" and the tube labels ("바코드").
#include "platform/report/Output.h"
#include "screens/reception/Specimens.h"
#include <QWidget>
#include <memory>

namespace Ui {
class TIMD050F1;
}
namespace report {
class Form;
}
class QButtonGroup;

class TIMD050F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMD050F1(QWidget* parent = nullptr);
    ~TIMD050F1() override;

    // Columns of the visit list; 6 the mark, 7 a refused cancel's reason, from 10 on hidden: the
    // visit's key and resident number.
    enum VisitColumn {
        VsNumber, VsOrddat, VsPatnum, VsPatnme, VsPkgnme, VsExmcod, VsMark, VsRefusal, VsExmdat = 10, VsExmsbk,
        VsExmtyp, VsExmknd, VsExmseq, VsKeyOrddat, VsResno, VisitColumns
    };
    // Columns of the visit's items; 7 hidden, the specimen kind.
    enum ItemColumn { ItNumber, ItName, ItSpcno, ItSlip, ItSpc, ItTube, ItRoom, ItSpctyp, ItemColumns };

    // Prints one label; a job that failed is told.
    report::OutputResult PrintLabel(const QString& patient, const spc::Label& label);

public slots:
    void bbt_SelectClick();
    void bbt_acpsavClick();
    void bbt_cancelClick();
    void bbt_printClick();
    void AdvStringGrid1Click();

protected:

private:
    VisitDay visitAt(int row) const;
    void status(const QString& t);

    std::unique_ptr<Ui::TIMD050F1> ui;
    std::unique_ptr<report::Form> label_;
    QButtonGroup* rg_seltyp = nullptr;
    QButtonGroup* rg_daytim = nullptr;
};
