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
    void TreeView2Click();
    void bbt_updateClick();

    void TreeView1Click();

    void AdvStringGrid11Click();
    void AdvStringGrid5Click();
    void TreeView3Click();

protected:
    void showEvent(QShowEvent* e) override;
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
    bool shown_ = false;
};
