#pragma once
// The bulk item tool: the received visits of a range with or without one
// examination item; the item is added to or removed from every marked visit,
// with its charge rows and amounts.
#include "screens/reception/TIMD060F1Rules.h"
#include <QWidget>
#include <memory>

namespace Ui {
class TIMD060F1;
}
class StringGrid;

class TIMD060F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMD060F1(QWidget* parent = nullptr);
    ~TIMD060F1() override;

    // Columns of the visit lists; 19 the mark.
    enum VisitColumn {
        VsNumber, VsOrddat, VsPatnum, VsPatnme, VsResno, VsSex, VsAge, VsInsuno, VsPkgnme, VsCustnm, VsSbk, VsTyp,
        VsKnd, VsSeq, VsRemark, ShownColumns, VsMark = 19, VisitColumns
    };

    Q_INVOKABLE bool WriteWorkbook(const QString& fileName) const;
    Q_INVOKABLE QString ExcelTitle() const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_codeClick();
    void bbt_insertClick();
    void bbt_excelClick();
    void PageControl1Change();
    // Row marks by the mouse (Qt's button and modifier values).
    void AdvStringGrid1MouseDown(int button, int keys, int row, int col);
    void AdvStringGrid1MouseUp(int button, int keys, int row);
    void AdvStringGrid3MouseDown(int button, int keys, int row, int col);
    void AdvStringGrid3MouseUp(int button, int keys, int row);

private:
    StringGrid* grid() const;
    std::vector<imd060::VisitRow>& rows();
    bool itemChosen();

    std::unique_ptr<Ui::TIMD060F1> ui;
    StringGrid* grid1_ = nullptr;  // visits without the item
    StringGrid* grid3_ = nullptr;  // visits with it
    std::vector<imd060::VisitRow> rows1_, rows3_;
};
