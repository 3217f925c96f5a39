#pragma once
// The packages of one visit and its single items: the visit's package lines,
// the packages that can be added (workplace contract, workplace or common
// groups, all of the year), adding and removing them, and switching items of
// a received visit off with a reason and on again. The opener sets the
// properties PatNum, ExmDat, ExmSbk, ExmTyp, ExmKnd, ExmSeq, OrdDat, VisitStatus,
// CustCd, ExamYear, CancerClass1..CancerClass5, Seen (the visit as it showed it,
// kit::VisitSeen::toMap) and the header panels; an empty year or examination
// date is taken from the visit row. A write refused because the visit changed
// since says what changed and closes the window, so that the opener reads it again.
#include "screens/reception/VisitPackages.h"
#include <QDialog>
#include <array>
#include <memory>

namespace Ui {
class TIMD017F1;
}
class QButtonGroup;
class QTreeWidget;
class StringGrid;

class TIMD017F1 : public QDialog {
    Q_OBJECT
public:
    explicit TIMD017F1(QWidget* parent = nullptr);
    ~TIMD017F1() override;

    // Every grid has 16 columns, 9 the mark; the hidden ones hold the row's values.
    static constexpr int GridColumns = 16;
    // Columns of the package offers (the four lists of addable packages). A package
    // is offered once for each checkup kind it is taken for: OfKind names that kind.
    enum OfferColumn {
        OfNumber, OfName, OfPkgamt, OfCstamt, OfInsamt, OfKind, OfMark = 9, OfExmknd = 10, OfExmseq, OfPkgcod,
        OfPkgWon, OfCstWon, OfInsWon
    };
    // Columns of the visit's chosen packages; LnKind the kind each was taken for.
    enum LineColumn {
        LnNumber, LnName, LnPkgamt, LnCstamt, LnInsamt, LnKind, LnMark = 9, LnPkgcod = 10, LnPkgWon, LnCstWon,
        LnInsWon, LnOrdtyp
    };
    // Columns of the visit's items.
    enum ItemColumn {
        ItNumber, ItName, ItAmount, ItAdded, ItDone, ItMessage, ItMark = 9, ItExmcod = 10, ItExmamt, ItInsamt,
        ItKind, ItUsetyp
    };

public slots:
    void bbt_SelectClick();
    void bbt_PageupClick();
    void bbt_PagednClick();
    void bbt_insertClick();
    void PageControl1Change();
    void TreeView1Click();
    void TreeView2Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    vpkg::BundleInput input() const;
    StringGrid* activeGrid() const;
    void LoadGroups(QTreeWidget* tree, const QString& custcd);
    void groupClick(QTreeWidget* tree, StringGrid* grid, const QString& custcd);
    void LoadAddablePackages(const QString& which);
    void LoadVisitItems();
    void fillOffers(StringGrid* g, class RIMRESVPT& p, int n, bool charged = true);
    // The offers' shown amounts: what each package costs the visit when taken for
    // its row's kind, with 사업장부담 as ticked now.
    void showOfferCharges(StringGrid* g);
    // The active tab's offers and the select again, then what the action did on
    // the status line over the list's count.
    void reloadActive(const QString& done);
    void status(const QString& t);
    QString prop(const char* name) const;
    // A write's stale refusal shown and the window closed; false for any other outcome.
    bool closedOnStale(bool stale, const QString& message);

    std::unique_ptr<Ui::TIMD017F1> ui;
    QButtonGroup* rg_savtyp = nullptr;
    std::array<QString, 5> classes_;
    QString examYear_, ordDat_;
    bool visitWorkplacePays_ = false;  // the stored visit's CUSTYP "Y"
    double discountRate_ = 0;          // the workplace's DISRAT, as the visit's split takes it
    kit::VisitSeen seen_;  // the visit as shown, then as this window's last write left it
};
