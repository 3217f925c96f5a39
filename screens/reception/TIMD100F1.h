#pragma once
// The fee table per harmful factor: per workplace and year, groups of workers
// sharing the same packages, with the checkup amount per person split into the
// insurer's and the workplace's part, the head count and the total; printed as
// the fee sheet (TIMD100F2).
#include <QWidget>
#include <memory>

namespace Ui {
class TIMD100F1;
}
class StringGrid;
class TNumEdit;

class TIMD100F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMD100F1(QWidget* parent = nullptr);
    ~TIMD100F1() override;

    // Columns of the workplace, kind and package lists: 4 the mark, 5 the code.
    enum ListColumn { ListNumber, ListName, ListMark = 4, ListCode = 5, ListColumns };
    // Columns of the group's chosen packages: 5 .. 8 the package's key.
    enum ChosenColumn {
        ChosenNumber, ChosenName, ChosenMark = 4, ChosenExamyy = 5, ChosenCustcd, ChosenGrpcod, ChosenPkgcod,
        ChosenColumns
    };
    // Columns of the groups; from 10 on hidden: the group's key, the amounts as numbers and the package names.
    enum GroupColumn {
        GrpNumber, GrpName, GrpKinds, GrpPkgamt, GrpInsamt, GrpCstamt, GrpPatcnt, GrpTotal, GrpPackages,
        GrpExamyy = 10, GrpCustcd, GrpGrpcod, GrpPkgWon, GrpCstWon, GrpInsWon, GrpPatcntNumber, GrpPackageNames,
        GroupColumns
    };

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void AdvStringGrid5Click();
    void bbt_newcodClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_savednClick();
    void bbt_saveupClick();
    void bbt_excelClick();
    void bbt_printClick();
    void bbt_cstClick();
    void bbt_custcdClick();
    // The head-count editor's keys: Enter stores, Escape hides, Up and Down move.
    void ne_patcntKey(int key);
    void AdvStringGrid5RightClick();

protected:
    void FormShow();
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString year() const;
    QString workplace() const;
    QString group() const;
    QString kind() const;
    void loadPackageGrids();
    void emptyGroupGrids();
    void placeHeadCount();
    QStringList markedCodes(StringGrid* g, int codeCol) const;
    void paintMarks(StringGrid* g);

    std::unique_ptr<Ui::TIMD100F1> ui;
    StringGrid *grid1_, *grid2_, *grid3_, *grid4_, *grid5_;
    TNumEdit* patcnt_ = nullptr;
    bool newCode_ = false;  // the code field holds a code drawn by "신규코드", not yet saved
};
