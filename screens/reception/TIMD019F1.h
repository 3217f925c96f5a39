#pragma once
// Specimen collection of the visit loaded in the desk: lists its laboratory
// items, issues specimen numbers ("채취"), takes them back ("취소"), prints the
// tube labels ("바코드") and the microbiology request sheet ("미생물").
// The opener sets the properties PatNum, ExmDat, ExmSbk, ExmTyp, ExmKnd, ExmSeq,
// OrdDat and the header panels before showing it.
#include "screens/reception/Specimens.h"
#include <QDialog>
#include <memory>

namespace Ui {
class TIMD019F1;
}
namespace report {
class Form;
}
class StringGrid;
class RIMEXAMMT;

class TIMD019F1 : public QDialog {
    Q_OBJECT
public:
    explicit TIMD019F1(QWidget* parent = nullptr);
    ~TIMD019F1() override;

    // Columns of the item list; 9 the mark, from 10 on hidden: the item row's values and codes.
    enum ItemColumn {
        cNo = 0, cName = 1, cSpcno = 2, cSlip = 3, cSpc = 4, cTube = 5, cRoom = 6, cMark = 9, cOrdnum = 10,
        cExmcod = 11, cProtyp = 12, cSpcdat = 13, cRoomCode = 14, cSlipCode = 15, cSpcCode = 16, cTubeCode = 17,
        cSpctyp = 18, ItemColumns
    };

    // Prints the label as filled on the barcode printer.
    void PrintLabel(const spc::Label& label);

public slots:
    void bbt_SelectClick();
    void bbt_acpsavClick();
    void bbt_cancelClick();
    void bbt_printClick();
    void bbt_print2Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    VisitDay key() const;
    QString patientText() const;
    // Lists the visit's items into the grid (bbt_SelectClick) and returns their
    // count; withMicrobiology: their rows carry MICTYP too.
    int listItems(RIMEXAMMT& r, bool withMicrobiology);
    QList<spc::ItemRow> itemRows() const;
    void gridClicked(int row);
    void status(const QString& text);

    std::unique_ptr<Ui::TIMD019F1> ui;
    std::unique_ptr<report::Form> label_;
    StringGrid* grid_ = nullptr;
};
