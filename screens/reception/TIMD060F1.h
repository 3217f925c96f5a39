#pragma once
// The bulk item tool: the received visits of a range with or without one
// examination item; the item is added to or removed from every marked visit,
// with its charge rows and amounts, or one result written into it; the items
// and the package lines of one visit corrected.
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
    // Columns of the results tab's visit list; 19 the mark.
    enum ResultColumn {
        RsNumber, RsOrddat, RsPatnum, RsPatnme, RsResno, RsSex, RsAge, RsInsuno, RsResult, RsPkgnme, RsCustnm,
        RsSbk, RsTyp, RsKnd, RsSeq, ResultShown
    };
    // Columns of the visit lists of the item and package tabs.
    enum DayColumn { DyNumber, DyOrddat, DyPatnum, DyPatnme, DySex, DyAge, DyPkgnme, DyCustnm, DySbk, DyTyp, DyKnd,
                     DySeq, DayShown };
    // The X-ray pick list; 4 the mark.
    enum PickColumn { PkNumber, PkType, PkName, PkMark = 4, PickColumns };
    // The items of one visit; 9 the mark.
    enum ItemColumn { ItNumber, ItName, ItRange, ItResult, ItKind, ItemShown, ItMark = 9, ItemColumns };
    // The package lines of a visit and the packages it can take.
    enum PackageColumn { PgNumber, PgName, PackageColumns };
    enum Tab { AddTab, RemoveTab, ResultTab, ItemTab, PackageTab };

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
    void AdvStringGrid2MouseDown(int button, int keys, int row, int col);
    void AdvStringGrid2MouseUp(int button, int keys, int row);
    void AdvStringGrid6MouseDown(int button, int keys, int row, int col);
    void AdvStringGrid6MouseUp(int button, int keys, int row);
    void bbt_patClick();
    void AdvStringGrid2Click();
    void AdvStringGrid5DblClick();
    void cbx_qu5622Click();
    void Panel10MouseDown(int button);
    void pn_siztypClick();
    void pn_siztp2Click();
    void AdvStringGrid4Click();
    void AdvStringGrid6Click();
    void AdvStringGrid6DblClick();
    void AdvStringGrid7Click();
    void AdvStringGrid8DblClick();
    void AdvStringGrid9DblClick();
    // Right button on the item and package tabs' lists: locate an examinee.
    void LocateExaminee(int tab);

private:
    StringGrid* grid() const;
    std::vector<imd060::VisitRow>& rows();
    bool itemChosen();
    imd060::ListFilter filter() const;
    void loadResults();
    void loadDays(int tab);
    void saveResults();
    void deleteItemRows();
    void LoadOpinionPanel(const QString& kind, const QString& item);
    void ClearOralOpinionChecks();
    void fillPicks();
    const imd060::ListedVisit* dayVisit(int tab) const;
    bool WriteResultWorkbook(const QString& fileName) const;

    std::unique_ptr<Ui::TIMD060F1> ui;
    StringGrid* grid1_ = nullptr;  // visits without the item
    StringGrid* grid3_ = nullptr;  // visits with it
    StringGrid* grid2_ = nullptr;  // visits with the item, for results
    StringGrid* grid4_ = nullptr;  // visits of the item tab
    StringGrid* grid5_ = nullptr;  // X-ray findings to pick
    StringGrid* grid6_ = nullptr;  // items of the current visit
    StringGrid* grid7_ = nullptr;  // visits of the package tab
    StringGrid* grid8_ = nullptr;  // the visit's package lines
    StringGrid* grid9_ = nullptr;  // packages it can take
    std::vector<imd060::VisitRow> rows1_, rows3_, rows2_, rows4_, rows7_;
    std::vector<imd060::XrayPick> picks_;
    std::vector<imd060::ItemLine> items_;
    imd060::VisitPackageLists packages_;
    std::optional<VisitDay> selected_;  // the results tab's visit last clicked
};
