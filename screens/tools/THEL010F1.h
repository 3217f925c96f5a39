#pragma once
// Corrections of reservation and reception records: the workplace's burden
// recomputed, visits moved to another workplace, the insurance class, the
// judging doctor, the dentist, the consent to use, and the checkup group and
// form of visits in every table. Each tab lists visits; the marked ones change.
#include "app/excel/ExcelExport.h"
#include "screens/tools/HelpRules.h"

#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class THEL010F1;
}
class QButtonGroup;
class StringGrid;

class THEL010F1 : public QWidget {
    Q_OBJECT
public:
    // The burden list (AdvStringGrid1).
    enum BurdenColumn {
        BuNumber, BuOrddat, BuPatnum, BuPatnme, BuSex, BuAge, BuCustyp, BuStatus, BuPkgnme, BuPkgamt, BuCstamt,
        BuInsamt, BuCadamt, BuPadamt, BuCustnm, BuResult, BuMark, BurdenColumns
    };
    // The workplace move list (AdvStringGrid2).
    enum MoveColumn {
        MvNumber, MvOrddat, MvPatnum, MvPatnme, MvSex, MvAge, MvStatus, MvPkgnme, MvPkgamt, MvCstamt, MvInsamt,
        MvCadamt, MvPadamt, MvCustnm, MvResult, MvMark, MoveColumns
    };
    // The insurance-class list (AdvStringGrid3).
    enum ClassColumn {
        ClNumber, ClOrddat, ClPatnum, ClPatnme, ClSex, ClAge, ClInsuno, ClInstp1, ClPkgnme, ClCustnm, ClSbk, ClTyp,
        ClKnd, ClSeq, ClMark, ClassColumns
    };
    // The group and form list (AdvStringGrid8).
    enum GroupColumn {
        GfNumber, GfOrddat, GfPatnum, GfPatnme, GfSex, GfAge, GfSbk, GfTyp, GfKnd, GfSeq, GfPkgnme, GfCustnm, GfMark,
        GroupColumns
    };
    // The doctor and dentist lists (AdvStringGrid4, 5, 9, 10).
    enum PairColumn { PrNumber, PrDoctor, PrOrddat, PrPatnum, PrPatnme, PrCustnm, PrPkgnme, PrMark, PairColumns };
    // The consent lists (AdvStringGrid6, 7).
    enum ConsentColumn { CoNumber, CoOrddat, CoPatnum, CoPatnme, CoCustnm, CoPkgnme, CoMark, ConsentColumns };

    explicit THEL010F1(QWidget* parent = nullptr);
    ~THEL010F1() override;

    // The rows listed in a grid, in its order.
    const QList<hel::CorrectionRow>& listed(const StringGrid* grid) const;
    // The sheet of the burden list: the title in row 1, column 4, grid row r in
    // sheet row r + 4, columns 0-15 in 1-16; empty unless the current row holds a date.
    QString SheetTitle() const;
    QList<excel::SheetCell> SheetCells() const;

public slots:
    void bbt_SelectClick();
    void bbt_insertClick();
    void bbt_excelClick();
    // Also the claim screens' entry: the examinee number put into ed_pat first.
    void bbt_patClick();
    void bbt_cstClick();
    void bbt_cst2Click();
    void bbt_savdn4Click();
    void bbt_savdn7Click();
    void bbt_savdn5Click();
    void bbt_savup5Click();
    void PageControl1Change();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FillCodeCombos();
    hel::CorrectionFilter filter() const;
    void showSingleList(StringGrid* g, hel::CorrectionList list, const hel::CorrectionFilter& f);
    // `read`: the rows the same list gave the other grid of the pair, shown without a read.
    void ShowPairedList(StringGrid* g, hel::CorrectionList list, const hel::CorrectionFilter& f,
                        const QString& value, const QList<hel::CorrectionRow>* read = nullptr);
    // Both grids of a pair; one read when both name the same code.
    void showPair(StringGrid* left, StringGrid* right, hel::CorrectionList list, const hel::CorrectionFilter& f,
                  const QString& leftValue, const QString& rightValue);
    void noRows();
    StringGrid* activeGrid() const;
    int markColumn(const StringGrid* g) const;
    bool currentIsData(const StringGrid* g) const;
    QList<int> markedRows(const StringGrid* g) const;
    // The question before a correction of the marked rows, naming their visits.
    QString question(const StringGrid* g, const QList<int>& marked) const;
    // 저장 takes the rows the list shows chosen, whatever chose them (a click,
    // the arrow and page keys, the right button's search, a listing): the
    // marks become the selected rows.
    void markChosen(StringGrid* g);
    void updateInsert();
    void headerClick(StringGrid* g, int col);
    void findExamineeRow(StringGrid* g);
    // The marked rows of a paired list through `write`; status per row, then listed again.
    void movePaired(StringGrid* g, bool ask, const std::function<void(const hel::CorrectionRow&)>& write);
    // The burden rows of these visits, listed again, carry the reason they were passed over.
    void showPassedOver(const QList<std::pair<VisitDay, QString>>& passed);
    void status(const QString& text);
    // Lists again after a correction; the last row's status stays unless the list comes back empty.
    void listAgain();

    std::unique_ptr<Ui::THEL010F1> ui;
    QHash<const StringGrid*, QList<hel::CorrectionRow>> rows_;
    QButtonGroup* instp1_ = nullptr;
    QString classSort_ = QStringLiteral("ORD"), classDirection_ = QStringLiteral("D");
    QString groupSort_ = QStringLiteral("SBK"), groupDirection_ = QStringLiteral("A");
};
