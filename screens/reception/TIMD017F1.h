#pragma once
// The packages of one visit and its single items: the visit's package lines,
// the packages that can be added (workplace contract, workplace or common
// groups, all of the year), adding and removing them, and switching items of
// a received visit off with a reason and on again. The opener sets the
// properties PatNum, ExmDat, ExmSbk, ExmTyp, ExmKnd, ExmSeq, OrdDat, VisitStatus,
// CustCd, ExamYear, CancerClass1..CancerClass5 and the header panels; an empty
// year or examination date is taken from the visit row.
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
    void keyPressEvent(QKeyEvent* e) override;

private:
    vpkg::BundleInput input() const;
    StringGrid* activeGrid() const;
    void LoadGroups(QTreeWidget* tree, const QString& custcd);
    void groupClick(QTreeWidget* tree, StringGrid* grid, const QString& custcd);
    void LoadAddablePackages(const QString& which);
    void LoadVisitItems();
    void fillOffers(StringGrid* g, class RIMRESVPT& p, int n);
    void reloadActive();
    void status(const QString& t);
    QString prop(const char* name) const;

    std::unique_ptr<Ui::TIMD017F1> ui;
    QButtonGroup* rg_savtyp = nullptr;
    std::array<QString, 5> classes_;
    QString examYear_, ordDat_;
};
