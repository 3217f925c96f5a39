#pragma once
// The package screen: the checkup packages of a year with their editor, the
// items of a package per round, the packages per checkup kind, and the target
// organs of hazards with the items of each organ.
#include "screens/master/PairedGrids.h"

#include <QHash>
#include <QWidget>

class QButtonGroup;
class QTreeWidget;

namespace Ui {
class TIMA031F1;
}

class TIMA031F1 : public QWidget {
    Q_OBJECT
public:
    // The package list (AdvStringGrid1); the cells from PkgRemark on are not shown.
    enum PackageCol {
        PkgNumber = 0, PkgName = 1, PkgShortName = 2, PkgSex = 3, PkgHazard = 4, PkgInsCode = 5, PkgGroup = 6,
        PkgSpecialTerm = 7, PkgPlacementTerm = 8, PkgAmount = 9, PkgInsAmount = 10, PkgCompanyAmount = 11,
        PkgRemark = 14, PkgYear = 15, PkgRound = 16, PkgCode = 17, PkgAmountValue = 18, PkgCompanyValue = 19,
        PkgInsValue = 20, PkgSexType = 21, PkgClaimType = 22, PkgNoxCode = 23, PkgStart = 24, PkgEnd = 25,
        PkgOrderType = 26, PkgGroupType = 27, PkgInsCode2 = 28
    };

    // The packages with their item counts (AdvStringGrid2); year and code not shown.
    enum PackageSumCol {
        SumNumber = 0, SumName = 1, SumItems = 2, SumAmount = 3, SumInsAmount = 4, SumCompanyAmount = 5,
        SumYear = 10, SumCode = 12
    };

    // The items of a package (chosen side of the item pair); the key cells not shown.
    enum ChosenItemCol {
        ChosenNumber = 0, ChosenRound = 1, ChosenName = 2, ChosenAmount = 3, ChosenInsAmount = 4, ChosenYear = 10,
        ChosenRoundKey = 11, ChosenPackage = 12, ChosenItem = 13, ChosenAmountValue = 14, ChosenInsValue = 15
    };

    // The items a package can take (choosable side of the item pair).
    enum ChoosableItemCol {
        ChoosableNumber = 0, ChoosableName = 1, ChoosableAmount = 2, ChoosableInsAmount = 3, ChoosableItem = 10,
        ChoosableAmountValue = 11, ChoosableInsValue = 12, ChoosableResultType = 13, ChoosableClaimType = 14,
        ChoosableUseType = 15
    };

    // The packages of a checkup kind (both sides of the kind pair); kind and year only on the chosen side.
    enum KindPackageCol {
        KindNumber = 0, KindName = 1, KindAmount = 2, KindInsAmount = 3, KindCompanyAmount = 4, KindSex = 5,
        KindClaim = 6, KindHazard = 7, KindGroup = 8, KindKind = 15, KindRound = 16, KindCode = 17, KindYear = 18
    };

    // The hazard packages (AdvStringGrid11) and the target organs (AdvStringGrid5).
    enum HazardCol { HazNumber = 0, HazName = 1, HazYear = 5, HazKind = 6, HazRound = 7, HazCode = 8 };
    enum OrganCol { OrganNumber = 0, OrganName = 1, OrganCode = 5 };

    // The tags of the organ and organ-item pairs: the chosen side holds the whole
    // key, the choosable side only the tag code.
    enum ChosenTagCol { TagName = 0, TagGroup = 5, TagYear = 6, TagParent = 7, TagCode = 8 };
    enum ChoosableTagCol { FreeTagName = 0, FreeTagCode = 5 };

    explicit TIMA031F1(QWidget* parent = nullptr);
    ~TIMA031F1() override;

    // The package search of the right presses, for every grid of the screen;
    // by default the code search dialog.
    void setSearcher(const mst::PairedGrids::Searcher& s);

public slots:
    void FormShow();
    void PageControl1Change();
    void bbt_SelectClick();
    void bbt_pkgClick();
    void AdvStringGrid1Click();
    void bbt_newcd1Click();
    void bbt_noxcodClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_conver2Click();
    void ne_pkgamtExit();

    void AdvStringGrid2Click();
    // 총액, 공단 and 회사 of the items tab: the sums of the chosen round's items.
    void ShowRoundSums();
    void TreeView2Click();
    void bbt_updateClick();

    void TreeView1Click();

    void AdvStringGrid11Click();
    void AdvStringGrid5Click();
    void TreeView3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadCodeLists();
    void ClearPackageEdits();
    void LoadPrintGroupTree();
    void LoadKindTree();
    void LoadOrganPrintGroupTree();
    void SearchPackages();
    void SearchPackageItems();
    void SearchHazards();
    void LoadOrganPair(const QString& grid);
    void LoadOrganItemPair(const QString& grid);
    void RecalcPackageAmounts();
    void SetupPairs();
    // Right press on a list: the package search, then the row holding the code.
    void FindPackageRow(class StringGrid* grid, int keyCol, bool withYear);

    QString year() const;
    QString sexFilter() const;
    QString grpName(const QString& code) const;
    void say(const QString& text);

    Ui::TIMA031F1* ui;
    QButtonGroup* typ_;
    QButtonGroup* pkgtyp_;
    QButtonGroup* ordtp1_;
    QButtonGroup* ordtyp_;
    QHash<QString, QString> noxNames_;  // NOX code -> name, read once per refresh
    mst::PairedGrids::Searcher search_;
};
