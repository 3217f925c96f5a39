#pragma once
// The finding-pattern screen: the patterns with their names and codes, the
// examination items and follow-up codes of a pattern, and the bulk copy of one
// pattern's items onto patterns that have none.
#include "screens/master/PairedGrids.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class StringGrid;

namespace Ui {
class TIMA080F1;
}

class TIMA080F1 : public QWidget {
    Q_OBJECT
public:
    // The pattern list (AdvStringGrid1), which the pattern sheet also reads; the
    // codes from PatCode on are not shown.
    enum PatternCol {
        PatNumber = 0, PatName = 1, PatAction = 2, PatUse = 3, PatJudge = 4, PatPackage = 5, PatInsFinding = 6,
        PatInsAction = 7, PatFitness = 8, PatFollowUp = 9, PatDisease = 10, PatRelated = 11, PatHazard = 12,
        PatOrgan = 13, PatStatistics = 14, PatPrint = 15, PatCode = 17, PatPkgcod = 18, PatWokcod = 19,
        PatMancod = 20, PatDiscod = 21, PatRelcod = 22, PatInscd1 = 23, PatInscd2 = 24, PatNoxcod = 25, PatRsltyp = 26,
        PatTagcod = 27, PatUsetyp = 28, PatJugtyp = 29, PatSeltyp = 30, PatPrntyp = 31, PatJugcd2 = 32, PatColumns = 33
    };

    // The pattern lists of the item and follow-up tabs (AdvStringGrid3, 9); the code is not shown.
    enum PatternListCol { PlNumber = 0, PlName = 1, PlAction = 2, PlJudge = 3, PlPackage = 4, PlCode = 10 };

    // The items of a pattern: both sides of the item pair and the bulk tab's item
    // list (AdvStringGrid7); the choosable side holds only the item code, at FreeItemCode.
    enum PatternItemCol { ItemNumber = 0, ItemName = 1, ItemType = 2, ItemPattern = 5, ItemCode = 6, FreeItemCode = 5 };

    // The follow-up codes of a pattern: both sides of the follow-up pair.
    enum FollowCol { FollowNumber = 0, FollowName = 1, FollowPattern = 5, FollowCode = 6, FreeFollowCode = 5 };

    // The patterns with and without items on the bulk tab: both sides of the bulk pair.
    enum BulkCol { BulkNumber = 0, BulkName = 1, BulkAction = 2, BulkCode = 10 };

    explicit TIMA080F1(QWidget* parent = nullptr);
    ~TIMA080F1() override;

    // The finding-pattern search of the right presses; by default the code
    // search dialog. Tests put their own.
    using Searcher = std::function<QString(int kind)>;
    void setSearcher(const Searcher& s);

public slots:
    void FormShow();
    void PageControl1Change();
    void bbt_SelectClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_newcd1Click();
    void bbt_excelClick();
    void AdvStringGrid1Click();
    void AdvStringGrid3Click();
    void AdvStringGrid6Click();
    void AdvStringGrid8Click();
    void AdvStringGrid9Click();
    void cbx_grpChange();
    void bbt_jugClick();
    void bbt_pkgClick();
    void bbt_pkgcodClick();
    void bbt_jugcd2Click();
    void bbt_inscd1Click();
    void bbt_inscd2Click();
    void bbt_noxcodClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ClearEditFields();
    void LoadCodeCombos();
    void LoadPatternItems(const QString& grid);
    void LoadFollowUpCodes(const QString& grid);
    void SearchPatterns();
    void SearchPatternGrid(StringGrid* g, mst::PairedGrids* pair);
    void SearchBulk();
    void SavePattern();
    void ApplyBulk();
    void DeleteBulk();
    void SetupPairs();
    // The code search dialog: true with a code returned into the edit and panel.
    bool Lookup(int kind, const QString& code1, QLineEdit* edit, QLabel* name);
    void FindPatternRow(StringGrid* grid, int keyCol);
    QString year() const;
    void say(const QString& text);

    Ui::TIMA080F1* ui;
    QButtonGroup* use_;
    QButtonGroup* rsltyp_;
    QButtonGroup* seltyp_;
    QButtonGroup* prntyp_;
    QButtonGroup* usetyp_;
    Searcher search_;
};
