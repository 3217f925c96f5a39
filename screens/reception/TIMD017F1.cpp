/*
 * Drives a dialog that lists the packages of a visit, offers further ones on tabs, and switches
 * single exam items off or on. input() bundles the visit key, year, cancer classes, package group
 * and seen_ for the vpkg functions that write. Their results hand back a new seen state, and for
 * packages the classes too, which must be stored before the next write. Packages are added while
 * VisitStatus is "A"; items are switched in the other states. showEvent fills the year, order day,
 * classes and discount rate that the listings and prices rest on, so it has to finish that before
 * the first list is read.
 */
#include "screens/reception/TIMD017F1.h"
#include "app/kit/SaveOrTell.h"

#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "ui_TIMD017F1.h"

#include "app/common/Utilities.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/kit/RowMarks.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCCODMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTreeWidget>
#include <cmath>

namespace {

const qvs::DialogRegistrar imd017Reg("IMD017F1", [](QWidget* parent) -> QDialog* { return new TIMD017F1(parent); });

const QStringList imd017LineHead{"순번", "선택된 묶음명(0)", "묶음금액", "사업장금액", "공단금액", "검진종류"};
const QStringList imd017OfferHead{"순번", "선택 가능한 묶음명(0)", "묶음금액", "사업장금액", "공단금액", "검진종류"};

// The name of a checkup kind code (the code itself when it has none).
QString imd017Kind(const QHash<QString, QString>& names, const QString& code)
{
    // Trimming lets a padded code such as "01 " find the name stored under "01"; the fallback
    // shows the trimmed code.
    return names.value(code.trimmed(), code.trimmed());
}
const QStringList imd017ItemHead{"순번", "검사항목(0)", "검사금액", "추가", "실시", "미실시사유"};

void imd017Head(StringGrid* g, const QStringList& h) { g->setRow(0, h); }
// Rewrites the number in a heading: "검사항목(0)" with n = 12 becomes "검사항목(12)". The text up to "("
// is kept, so the heading must have been set before. It serves the line and item grids as well,
// which therefore need their name in the same column as OfName.
void imd017Count(StringGrid* g, int n)
{
    const QString h = g->cells(TIMD017F1::OfName, 0);
    g->setCells(TIMD017F1::OfName, 0, h.left(h.indexOf(QLatin1Char('(')) + 1) + QString::number(n) + QLatin1Char(')'));
}

}  // namespace

TIMD017F1::TIMD017F1(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TIMD017F1>())
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    qvs::LimitToColumns(IMEXAMMT, {ui->ed_messag});
    setAttribute(Qt::WA_DeleteOnClose);
    // The ids carry meaning: 1 switches items off and 0 switches them on, as bbt_insertClick reads
    // them. Switching off is the starting choice.
    rg_savtyp = new QButtonGroup(this);
    rg_savtyp->addButton(ui->rg_savtyp_0, 0);
    rg_savtyp->addButton(ui->rg_savtyp_1, 1);
    ui->rg_savtyp_1->setChecked(true);
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4,
                          ui->AdvStringGrid5, ui->AdvStringGrid6}) {
        // The six grids get the same number of columns; those past the shown ones hold codes, raw
        // amounts and the mark.
        g->setColCount(GridColumns);
        g->setRowCount(2);
        g->setFixedRows(1);
        const int shown = g == ui->AdvStringGrid3 ? ItMessage + 1 : OfKind + 1;
        for (int c = shown; c < GridColumns; ++c)
            g->setColumnHidden(c, true);
        // Clicks set OfMark in the line and item grids as well, while the writes read LnMark and
        // ItMark there. The three names must therefore stand for one column.
        connect(g, &StringGrid::cellClicked, this, [g](int row) {
            kit::MarkOnClick(g, OfMark, row, QApplication::keyboardModifiers());
        });
    }
    // Widths that keep each heading on one line; marked rows drawn apart (the mark column is hidden).
    const std::pair<StringGrid*, QList<int>> widths[] = {
        {ui->AdvStringGrid1, {40, 170, 86, 86, 86, 60}}, {ui->AdvStringGrid2, {40, 170, 86, 86, 86, 60}},
        {ui->AdvStringGrid5, {40, 170, 86, 86, 86, 60}}, {ui->AdvStringGrid4, {40, 124, 62, 66, 62, 56}},
        {ui->AdvStringGrid6, {40, 124, 62, 66, 62, 56}}, {ui->AdvStringGrid3, {40, 130, 70, 40, 40, 80}}};
    // This table also decides which grids draw their marked rows: a grid missing from it would get
    // neither widths nor a RowMarker, and its marks would be invisible.
    for (const auto& [g, w] : widths) {
        for (int c = 0; c < w.size(); ++c)
            g->setColumnWidth(c, w[c]);
        new kit::RowMarker(g, -1, false, [g](int row) { return kit::IsMarked(g, OfMark, row); });
    }
    ui->TreeView1->setHeaderHidden(true);
    ui->TreeView2->setHeaderHidden(true);
    imd017Head(ui->AdvStringGrid1, imd017LineHead);
    imd017Head(ui->AdvStringGrid3, imd017ItemHead);
    for (StringGrid* g : {ui->AdvStringGrid2, ui->AdvStringGrid4, ui->AdvStringGrid5, ui->AdvStringGrid6})
        imd017Head(g, imd017OfferHead);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD017F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->bbt_Pageup, &QPushButton::clicked, this, &TIMD017F1::bbt_PageupClick);
    connect(ui->bbt_Pagedn, &QPushButton::clicked, this, &TIMD017F1::bbt_PagednClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMD017F1::bbt_insertClick);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TIMD017F1::PageControl1Change);
    connect(ui->TreeView1, &QTreeWidget::itemSelectionChanged, this, &TIMD017F1::TreeView1Click);
    connect(ui->TreeView2, &QTreeWidget::itemSelectionChanged, this, &TIMD017F1::TreeView2Click);
    // Editing the field empties the panel, so it does not keep a text that belonged to the former
    // entry.
    connect(ui->ed_pkg, &QLineEdit::textChanged, ui->pn_pkg, &QLabel::clear);
    // Reprices both package lists on the spot, without a query. During showEvent the toggle can
    // fire too; rows without a package code are then skipped.
    connect(ui->cbx_custyp, &QCheckBox::toggled, this, [this] {
        showOfferCharges(ui->AdvStringGrid2);
        showOfferCharges(ui->AdvStringGrid5);
    });
    connect(ui->ed_code, &QLineEdit::textChanged, ui->pn_code, &QLabel::clear);
    // idClicked comes from a user's click and not from setChecked.
    connect(rg_savtyp, &QButtonGroup::idClicked, this, [this](int id) {
        ui->bbt_insert->setText(id == 1 ? QStringLiteral("취소") : QStringLiteral("적용"));
    });
    // The same condition as in bbt_PagednClick, tested beforehand so that a double-click in
    // another state does nothing instead of bringing up the refusal.
    connect(ui->AdvStringGrid1, &StringGrid::cellDoubleClicked, this, [this] {
        if (prop("VisitStatus") == QLatin1String("A") || prop("ExmKnd") == QLatin1String("04"))
            bbt_PagednClick();
    });
    connect(ui->AdvStringGrid2, &StringGrid::cellDoubleClicked, this, [this] {
        if (prop("VisitStatus") == QLatin1String("A"))
            bbt_PageupClick();
    });
    // These three go straight to bbt_PageupClick, which tells the user itself when the visit's
    // state forbids adding.
    for (StringGrid* g : {ui->AdvStringGrid4, ui->AdvStringGrid5, ui->AdvStringGrid6})
        connect(g, &StringGrid::cellDoubleClicked, this, &TIMD017F1::bbt_PageupClick);
    // Runs besides the marking slot connected above. The reason field and button are switched off
    // first, so a click on an empty row leaves them off; a real row brings its stored reason into
    // the field.
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, [this](int row) {
        ui->ed_messag->clear();
        ui->ed_messag->setEnabled(false);
        ui->bbt_insert->setEnabled(false);
        if (ui->AdvStringGrid3->cells(ItNumber, row).isEmpty())
            return;
        ui->ed_messag->setEnabled(true);
        ui->bbt_insert->setEnabled(true);
        ui->ed_messag->setText(ui->AdvStringGrid3->cells(ItMessage, row).trimmed());
    });
    ui->AdvStringGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
    // The context menu request is used as a switch for pn_viwtyp; no menu opens. Bringing the
    // panel up on a received visit also enables the reason field and the button without an item
    // having been clicked.
    connect(ui->AdvStringGrid3, &StringGrid::customContextMenuRequested, this, [this] {
        const bool show = !ui->pn_viwtyp->isVisible();
        ui->pn_viwtyp->setVisible(show);
        if (show && prop("VisitStatus") == QLatin1String("B")) {
            ui->ed_messag->setEnabled(true);
            ui->bbt_insert->setEnabled(true);
        }
    });
}

TIMD017F1::~TIMD017F1() = default;

QString TIMD017F1::prop(const char* name) const { return property(name).toString(); }
void TIMD017F1::status(const QString& t) { ui->StatusBar1->setText(t); }

// Reads the properties, panels and members at the moment of the call. ordDat_, examYear_ and
// classes_ are set by showEvent, so the result is meaningful from then on.
vpkg::BundleInput TIMD017F1::input() const
{
    vpkg::BundleInput in;
    in.key = {prop("PatNum"), prop("ExmDat"), prop("ExmSbk"), prop("ExmTyp"), prop("ExmKnd"), prop("ExmSeq"), ordDat_};
    in.status = prop("VisitStatus");
    in.CUSTCD = prop("CustCd");
    in.EXAMYY = examYear_;
    // The group is whatever groupClick last put into the panel; changing the tab clears it, so
    // packages of the general lists go without a group.
    in.PKAGRP = ui->pn_pkagrp->text();
    in.classes = classes_;
    in.workplacePays = ui->cbx_custyp->isChecked();
    in.seen = seen_;
    return in;
}

// Takes the flag and text singly because package writes and item switches return different result
// types. After true the dialog has been rejected and the caller must return.
bool TIMD017F1::closedOnStale(bool stale, const QString& message)
{
    if (!stale)
        return false;
    qvs::showMessage(this, message);
    reject();
    return true;
}

void TIMD017F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    seen_ = kit::VisitSeen::fromMap(property("Seen").toMap());
    examYear_ = prop("ExamYear");
    ordDat_ = prop("OrdDat");
    // The properties are numbered from 1 and the array from 0: CancerClass1 goes to classes_[0],
    // CancerClass5 to classes_[4].
    for (int i = 0; i < 5; ++i)
        classes_[i] = property(QStringLiteral("CancerClass%1").arg(i + 1).toLatin1()).toString();
    const VisitKey key{.PATNUM = prop("PatNum"),
                       .EXMDAT = prop("ExmDat"),
                       .EXMSBK = prop("ExmSbk"),
                       .EXMTYP = prop("ExmTyp"),
                       .EXMKND = prop("ExmKnd"),
                       .EXMSEQ = prop("ExmSeq")};
    RIMRESVMT v;
    // This one read serves several steps below: the seen state, the workplace checkbox and the
    // values the opener did not hand over.
    const bool stored = v.SelectByKey(key) > 0;
    // Opened without the opener's reading (from the calendar): the visit as read
    // here is what this window's writes check against.
    if (!seen_.known)
        seen_ = stored ? kit::VisitSeen::of(key, v.row()) : kit::VisitSeen::none(key);
    // The workplace's bearing of the whole amount chosen at the desk holds for the packages added here.
    ui->cbx_custyp->setChecked(stored && v.CUSTYP.text() == QLatin1String("Y"));
    RIMCUSTMT cust;
    // Without a matching customer row the rate is 0. It is set before the first listing because
    // the package prices are worked out with it.
    discountRate_ = cust.SelectByKey(prop("CustCd"), QStringLiteral("1")) > 0 ? cust.DISRAT.text().toDouble() : 0;
    if (examYear_.isEmpty() || ordDat_.isEmpty() || classes_[0].isEmpty()) {
        // Opened from the calendar: what it does not hand over comes from the visit row.
        if (stored) {
            // A value handed over by the opener wins; the stored row fills the gaps.
            if (examYear_.isEmpty())
                examYear_ = v.EXAMYY;
            if (ordDat_.isEmpty())
                ordDat_ = v.ORDDAT;
            // Inside this block the array hides the bool of the same name. A class empty in both
            // places becomes "1".
            const QString stored[5] = {v.CANTP1, v.CANTP2, v.CANTP3, v.CANTP4, v.CANTP5};
            for (int i = 0; i < 5; ++i)
                if (classes_[i].isEmpty())
                    classes_[i] = stored[i].isEmpty() ? QStringLiteral("1") : stored[i];
        }
        // Last resort for the year: the first four characters of the exam date, so "20240315"
        // gives "2024".
        if (examYear_.isEmpty())
            examYear_ = prop("ExmDat").left(4);
    }
    ui->PageControl1->setTabVisible(3, false);
    const bool reserved = prop("VisitStatus") == QLatin1String("A");
    ui->bbt_Pagedn->setEnabled(reserved);
    ui->bbt_Pageup->setEnabled(reserved);
    // Signals are held back so that going to the first tab does not run PageControl1Change, which
    // would read the same package list that is loaded explicitly below.
    ui->PageControl1->blockSignals(true);
    ui->PageControl1->setCurrentIndex(0);
    ui->PageControl1->blockSignals(false);
    // The first tree shows the groups of the visit's customer, the second those kept under the
    // code "H0000". The tree handlers pass the same codes when they list a group's packages.
    LoadGroups(ui->TreeView1, prop("CustCd"));
    LoadGroups(ui->TreeView2, QStringLiteral("H0000"));
    LoadAddablePackages(QStringLiteral("ASG02"));
    bbt_SelectClick();
}

// Rebuilds a tree with its signals blocked, as a selection change during the rebuild would run a
// package query. Each node carries its group code in Qt::UserRole for groupClick.
void TIMD017F1::LoadGroups(QTreeWidget* tree, const QString& custcd)
{
    tree->blockSignals(true);
    tree->clear();
    RIMCCODMT c;
    const int n = c.ListUsed(custcd, QStringLiteral("PKG"), {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i) {
        auto* node = new QTreeWidgetItem(tree, {c.DTLNME[i]});
        node->setData(0, Qt::UserRole, c.DTLCOD[i]);
    }
    tree->blockSignals(false);
}

// Replaces the listed amounts by the shares the visit would be charged: total, workplace and
// insurer. Kinds that are not split-priced keep the listed amounts.
void TIMD017F1::showOfferCharges(StringGrid* g)
{
    const QString kind = prop("ExmKnd");
    if (!vpkg::SplitPriced(kind, {}))
        return;
    for (int r = 1; r < g->rowCount(); ++r) {
        if (g->cells(OfPkgcod, r).isEmpty())
            continue;
        // Worked out from the hidden raw amounts, not from the cells it overwrites. Ticking and
        // unticking the checkbox therefore returns to the same figures instead of reckoning on
        // from the last ones.
        const desk::ChargeShares c = vpkg::PackageCharge(g->cells(OfExmknd, r), fmt::Whole(g->cells(OfPkgWon, r)),
                                                         fmt::Whole(g->cells(OfInsWon, r)), prop("ExmSeq"),
                                                         discountRate_, ui->cbx_custyp->isChecked());
        g->setCells(OfPkgamt, r, fmt::Money(QString::number(c.package())));
        g->setCells(OfCstamt, r, fmt::Money(QString::number(c.workplace)));
        g->setCells(OfInsamt, r, fmt::Money(QString::number(c.insurance)));
    }
}

// Shows n packages from p; below 1 the grid is left with its heading. When charged is true the
// prices are split after the rows are complete, because showOfferCharges reads their hidden cells.
void TIMD017F1::fillOffers(StringGrid* g, RIMRESVPT& p, int n, bool charged)
{
    imd017Head(g, imd017OfferHead);
    if (n < 1) {
        ClearGrid(g);
        imd017Head(g, imd017OfferHead);
        return;
    }
    g->setRowCount(n + 1);
    const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND"));
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        g->setCells(OfNumber, r, QString::number(r));
        g->setCells(OfName, r, p.PKGNME[i]);
        g->setCells(OfKind, r, imd017Kind(kinds, p.EXMKND[i]));
        g->setCells(OfPkgamt, r, fmt::Money(p.PKGAMT[i]));
        g->setCells(OfCstamt, r, fmt::Money(p.CSTAMT[i]));
        g->setCells(OfInsamt, r, fmt::Money(p.INSAMT[i]));
        g->setCells(OfExmknd, r, p.EXMKND[i]);
        g->setCells(OfExmseq, r, p.EXMSEQ[i]);
        g->setCells(OfPkgcod, r, p.PKGCOD[i]);
        // The raw amounts are kept next to the formatted ones: they are the basis for repricing
        // and what is sent when the package is added.
        g->setCells(OfPkgWon, r, p.PKGAMT[i]);
        g->setCells(OfCstWon, r, p.CSTAMT[i]);
        g->setCells(OfInsWon, r, p.INSAMT[i]);
    }
    // A group's packages are charged at the group's amounts, as listed.
    if (charged)
        showOfferCharges(g);
    g->alignColumns({OfNumber, OfKind}, 1, Qt::AlignCenter);
    g->alignColumns({OfPkgamt, OfCstamt, OfInsamt}, 1, Qt::AlignRight | Qt::AlignVCenter);
    imd017Count(g, n);
}

// Lists a group's packages. Without a current node the grid stays empty and the panel keeps its
// group.
void TIMD017F1::groupClick(QTreeWidget* tree, StringGrid* grid, const QString& custcd)
{
    ClearGrid(grid);
    imd017Head(grid, imd017OfferHead);
    QTreeWidgetItem* node = tree->currentItem();
    if (!node)
        return;
    // Set before the list is read and left standing, since input() later reads the group from this
    // panel when the packages are added.
    ui->pn_pkagrp->setText(node->data(0, Qt::UserRole).toString());
    const vpkg::BundleInput in = input();
    const VisitDay& k = in.key;
    RIMRESVPT p;
    // The query runs while the arguments are evaluated, so p is already filled when fillOffers
    // begins; it gets p by reference and the count separately. The false keeps the amounts as
    // listed.
    fillOffers(grid, p, p.ListAddableGroupPackages(k, custcd, ui->pn_pkagrp->text(), examYear_), false);
}

void TIMD017F1::TreeView1Click() { groupClick(ui->TreeView1, ui->AdvStringGrid4, prop("CustCd")); }
void TIMD017F1::TreeView2Click() { groupClick(ui->TreeView2, ui->AdvStringGrid6, QStringLiteral("H0000")); }

// "ASG02" fills the first tab with packages listed for the visit's customer; another value fills
// the third tab with packages listed without a customer.
void TIMD017F1::LoadAddablePackages(const QString& which)
{
    StringGrid* g = which == QLatin1String("ASG02") ? ui->AdvStringGrid2 : ui->AdvStringGrid5;
    ClearGridKeepRowCount(g);
    imd017Head(g, imd017OfferHead);
    const vpkg::BundleInput in = input();
    const VisitDay& k = in.key;
    // The year picks the queries: 2009 and later separate rounds from cancer kinds, 2008 and
    // earlier use one query for both. A year that is no number converts to 0 and counts as early.
    const bool recent = examYear_.toInt() > 2008;
    const bool cancer = desk::IsCancerKind(k.EXMKND);
    RIMRESVPT p;
    int n = 0;
    if (which == QLatin1String("ASG02")) {
        // For the customer's packages the round query takes the age and the cancer query the sex,
        // both from the header panels, so the opener must have filled these.
        if (recent && !cancer)
            n = p.ListAddableCompanyRoundPackages(k, in.CUSTCD, ui->pn_age->text(), examYear_, {});
        else if (recent)
            n = p.ListAddableCompanyCancerPackages(k, in.CUSTCD, examYear_, {}, ui->pn_sex->text(), {});
        else
            n = p.ListAddableCompanyPackages(k, in.CUSTCD, ui->pn_age->text(), examYear_, {});
    } else {
        if (recent && !cancer)
            n = p.ListAddableRoundPackages(k, examYear_);
        else if (recent)
            n = p.ListAddableCancerKindPackages(k, examYear_);
        else
            n = p.ListAddableKindPackages(k, examYear_);
    }
    fillOffers(g, p, n);
}

// Tabs 0 and 2 read their list on entering. The group tabs wait for a node to be chosen.
void TIMD017F1::PageControl1Change()
{
    ui->pn_pkagrp->clear();
    const int i = ui->PageControl1->currentIndex();
    if (i == 0)
        LoadAddablePackages(QStringLiteral("ASG02"));
    else if (i == 2)
        LoadAddablePackages(QStringLiteral("ASG05"));
}

// Lists the visit's packages with their charged amounts and then its exam items. It runs on
// opening, on F5 and after packages were added or removed.
void TIMD017F1::bbt_SelectClick()
{
    if (ui->pn_patnum->text().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자 정보가 없습니다."));
        return;
    }
    if (ui->pn_patnme->text().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자명이 없습니다."));
        return;
    }
    const VisitDay k = input().key;
    ui->pn_pkagrp2->clear();
    RIMRESVMT v;
    // Reset before the read, so that a visit not found does not keep the former answer.
    // LoadVisitItems prices with it too, so it must be settled before that call.
    visitWorkplacePays_ = false;
    if (v.SelectByKey(k) > 0) {
        ui->pn_pkagrp2->setText(v.PKAGRP);
        visitWorkplacePays_ = v.CUSTYP.text() == QLatin1String("Y");
    }
    StringGrid* g = ui->AdvStringGrid1;
    ClearGridKeepRowCount(g);
    imd017Head(g, imd017LineHead);
    RIMRESVPT p;
    const int n = p.ListPackages(k, {});
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        ClearGrid(g);
        imd017Head(g, imd017LineHead);
        return;
    }
    g->setRowCount(n + 1);
    const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND"));
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        g->setCells(LnNumber, r, QString::number(r));
        g->setCells(LnName, r, p.PKGNME[i]);
        g->setCells(LnKind, r, imd017Kind(kinds, p.PKGTYP[i]));
        g->setCells(LnPkgamt, r, fmt::Money(p.PKGAMT[i]));
        g->setCells(LnCstamt, r, fmt::Money(p.CSTAMT[i]));
        g->setCells(LnInsamt, r, fmt::Money(p.INSAMT[i]));
        // Here the visit's own stored group takes part in the decision, whereas the offers are
        // tested with an empty one.
        if (vpkg::SplitPriced(k.EXMKND, ui->pn_pkagrp2->text())) {
            // The line's share of what the visit is charged, as its kind prices it.
            const desk::ChargeShares c =
                vpkg::PackageCharge(p.PKGTYP[i], fmt::Whole(p.PKGAMT[i]), fmt::Whole(p.INSAMT[i]), k.EXMSEQ,
                                    discountRate_, visitWorkplacePays_);
            // Overwrites just the visible amounts written above; the hidden columns filled below
            // keep the stored ones.
            g->setCells(LnPkgamt, r, fmt::Money(QString::number(c.package())));
            g->setCells(LnCstamt, r, fmt::Money(QString::number(c.workplace)));
            g->setCells(LnInsamt, r, fmt::Money(QString::number(c.insurance)));
        }
        g->setCells(LnPkgcod, r, p.PKGCOD[i]);
        g->setCells(LnPkgWon, r, p.PKGAMT[i]);
        g->setCells(LnCstWon, r, p.CSTAMT[i]);
        g->setCells(LnInsWon, r, p.INSAMT[i]);
        // Kept for removal: bbt_PagednClick sends it with the package code to tell which line is
        // meant.
        g->setCells(LnOrdtyp, r, p.ORDTYP[i]);
    }
    g->alignColumns({LnNumber, LnKind}, 1, Qt::AlignCenter);
    g->alignColumns({LnPkgamt, LnCstamt, LnInsamt}, 1, Qt::AlignRight | Qt::AlignVCenter);
    imd017Count(g, n);
    // Row 1 becomes current before the items are loaded, as LoadVisitItems goes by the current row
    // to see whether there are packages.
    g->setCurrentCell(1, 0);
    status(QStringLiteral("%1 건의 자료가 조회되었습니다.").arg(n));
    LoadVisitItems();
}

// Lists the visit's exam items. With status "A" they come from the packages, otherwise from the
// visit's exam rows; the rest of the method reads both through their common base.
void TIMD017F1::LoadVisitItems()
{
    if (ui->AdvStringGrid1->cells(LnNumber, qMax(ui->AdvStringGrid1->currentRow(), 1)).isEmpty())
        return;
    StringGrid* g = ui->AdvStringGrid3;
    ClearGridKeepRowCount(g);
    imd017Head(g, imd017ItemHead);
    const vpkg::BundleInput in = input();
    const VisitDay& k = in.key;
    const bool reserved = in.status == QLatin1String("A");
    RIMRESVPT p;
    RIMEXAMMT m;
    const int n =
        reserved ? p.ListPackageItems(k, k.ORDDAT, {}) : m.ListVisitItemsWithPrices(k);
    // Both records outlive r, so the reference stays valid through the loop. Fields are looked up
    // by name, and one that the record lacks gives an empty cell.
    db::Record& r = reserved ? static_cast<db::Record&>(p) : static_cast<db::Record&>(m);
    auto v = [&r](const char* name, int i) {
        db::Field* f = r.field(QLatin1String(name));
        return f ? (*f)[i] : QString();
    };
    if (n < 1) {
        ClearGrid(g);
        imd017Head(g, imd017ItemHead);
        return;
    }
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // The two sources name the kind differently, PKGTYP for packages and KNDTYP for exam rows.
        const QString kind = reserved ? v("PKGTYP", i) : v("KNDTYP", i);
        // The price the visit is charged: the list price also when the workplace bears the whole amount.
        const bool listPrice = kind == QLatin1String("01") || kind == QLatin1String("09") ||
                               kind == QLatin1String("10") || visitWorkplacePays_;
        g->setCells(ItNumber, row, QString::number(row));
        g->setCells(ItName, row, v("EXMNME", i));
        // An item of kind "01" shows EXMAMT. One of kind "02" shows INSAMT, unless the workplace
        // bears the whole amount, when it shows EXMAMT as well.
        g->setCells(ItAmount, row, fmt::Money(listPrice ? v("EXMAMT", i) : v("INSAMT", i)));
        g->setCells(ItAdded, row, v("ADDTYP", i) == QLatin1String("Y") ? QStringLiteral("○") : QString());
        // Whether an item is carried out, and the reason when not, is filled from the exam rows;
        // for a reserved visit these cells stay blank.
        if (!reserved) {
            g->setCells(ItDone, row, v("USETYP", i) == QLatin1String("Y") ? QStringLiteral("○") : QString());
            g->setCells(ItMessage, row, v("MESSAG", i));
            g->setCells(ItUsetyp, row, v("USETYP", i));
        }
        g->setCells(ItExmcod, row, v("EXMCOD", i));
        g->setCells(ItExmamt, row, v("EXMAMT", i));
        g->setCells(ItInsamt, row, v("INSAMT", i));
        g->setCells(ItKind, row, kind);
    }
    imd017Count(g, n);
}

// The tab numbers pair with the grids here and with the loaders in reloadActive; a change to the
// order of tabs must be made in both and in PageControl1Change.
StringGrid* TIMD017F1::activeGrid() const
{
    switch (ui->PageControl1->currentIndex()) {
        case 0: return ui->AdvStringGrid2;
        case 1: return ui->AdvStringGrid4;
        case 2: return ui->AdvStringGrid5;
        default: return ui->AdvStringGrid6;
    }
}

// The offers are read before the visit's own list, and the text of what was done goes to
// TellAfterQuery, as the select writes a count to the same status bar.
void TIMD017F1::reloadActive(const QString& done)
{
    switch (ui->PageControl1->currentIndex()) {
        case 0: LoadAddablePackages(QStringLiteral("ASG02")); break;
        case 1: TreeView1Click(); break;
        case 2: LoadAddablePackages(QStringLiteral("ASG05")); break;
        default: TreeView2Click();
    }
    kit::TellAfterQuery(ui->StatusBar1, done, [this] { bbt_SelectClick(); });
}

void TIMD017F1::bbt_PageupClick()
{
    // Tested here as well as through the button's state, because three of the grids call this
    // directly on a double-click.
    if (prop("VisitStatus") != QLatin1String("A")) {
        qvs::showMessage(this, QStringLiteral("이미 검사가 진행중입니다...추가 할 수 없습니다.\r\n\r\n접수 취소 후 추가가 가능합니다."));
        return;
    }
    StringGrid* g = activeGrid();
    if (g->cells(OfNumber, qMax(g->currentRow(), 1)).isEmpty())
        return;
    kit::MarkSelectionWhenNone(g, OfMark);
    std::vector<vpkg::PackageLine> lines;
    // Takes the hidden raw amounts, so the charged shares shown in the grid are not mistaken for
    // the package's prices.
    for (int r = 1; r < g->rowCount(); ++r)
        if (kit::IsMarked(g, OfMark, r))
            lines.push_back({.PKGCOD = g->cells(OfPkgcod, r).trimmed(),
                             .PKGNME = g->cells(OfName, r).trimmed(),
                             .PKGTYP = g->cells(OfExmknd, r).trimmed(),
                             .PKGAMT = g->cells(OfPkgWon, r).trimmed(),
                             .CSTAMT = g->cells(OfCstWon, r).trimmed(),
                             .INSAMT = g->cells(OfInsWon, r).trimmed(),
                             .ORDTYP = {}});
    if (lines.empty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    vpkg::BundleResult r;
    if (!kit::WriteOrTell(this, QStringLiteral("묶음을 추가하지 못했습니다. 바뀐 자료는 없습니다."),
                          [&] { r = vpkg::AddPackages(input(), lines); }))
        return;
    // Checked before the result is used: a stale visit closes the window, and its seen state must
    // not replace the one held.
    if (closedOnStale(r.stale, r.message))
        return;
    seen_ = r.seen;
    // The classes can differ after the write, and the next input() has to send them as it left
    // them.
    classes_ = r.classes;
    reloadActive(r.lastDone);
}

void TIMD017F1::bbt_PagednClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(LnNumber, qMax(g->currentRow(), 1)).isEmpty())
        return;
    // Kind "04" may be removed in states other than "A"; adding has no such exception.
    if (prop("VisitStatus") != QLatin1String("A") && prop("ExmKnd") != QLatin1String("04")) {
        qvs::showMessage(this, QStringLiteral("이미 검사가 진행중입니다...삭제할 수 없습니다.\r\n\r\n접수 취소 후 삭제가 가능합니다."));
        return;
    }
    // Asked before the selection is marked, so a refusal leaves the marks as they were.
    if (!qvs::askWarning(this, QStringLiteral("묶음 자료가 영구히 삭제됩니다.")))
        return;
    kit::MarkSelectionWhenNone(g, LnMark);
    std::vector<vpkg::PackageLine> lines;
    // A removal is described by code, name and ORDTYP; the kind and amounts are left empty on
    // purpose of the call, which is not about prices.
    for (int r = 1; r < g->rowCount(); ++r)
        if (kit::IsMarked(g, LnMark, r))
            lines.push_back({.PKGCOD = g->cells(LnPkgcod, r).trimmed(),
                             .PKGNME = g->cells(LnName, r).trimmed(),
                             .PKGTYP = {},
                             .PKGAMT = {},
                             .CSTAMT = {},
                             .INSAMT = {},
                             .ORDTYP = g->cells(LnOrdtyp, r).trimmed()});
    if (lines.empty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    vpkg::BundleResult r;
    if (!kit::WriteOrTell(this, QStringLiteral("묶음을 삭제하지 못했습니다. 바뀐 자료는 없습니다."),
                          [&] { r = vpkg::RemovePackages(input(), lines); }))
        return;
    if (closedOnStale(r.stale, r.message))
        return;
    // A refusal is told and the lists, seen_ and classes_ stay as they were, so the user can
    // change the choice and try again.
    if (!r.ok) {
        qvs::showMessage(this, r.message);
        return;
    }
    seen_ = r.seen;
    classes_ = r.classes;
    reloadActive(r.lastDone);
}

// Switches the marked items off or on for a visit past the reserved state. The questions and
// checks come first and each can end the action before anything is marked or written.
void TIMD017F1::bbt_insertClick()
{
    StringGrid* g = ui->AdvStringGrid3;
    if (g->cells(ItNumber, qMax(g->currentRow(), 1)).isEmpty())
        return;
    // Taken once: the state tested here and the seen state passed to SwitchItems come from the
    // same snapshot.
    const vpkg::BundleInput in = input();
    const VisitDay& k = in.key;
    if (in.status == QLatin1String("A")) {
        qvs::showMessage(this, QStringLiteral("예약 상태입니다.\r\n\r\n진료 접수 후 특정검사를 취소 하실 수 없습니다."));
        return;
    }
    const bool off = rg_savtyp->checkedId() == 1;
    if (off) {
        if (!qvs::askWarning(this, QStringLiteral("선택된 검사항목 자료가 취소됩니다.\r\n\r\n계속 진행하시겠습니까?")))
            return;
        RIMEXAMMT started;
        // A second question, asked when the visit has started items; declining it stops here.
        if (started.ListStartedItems(k, {}) > 0 &&
            !qvs::askWarning(this, QStringLiteral("이미 검사가 진행되었습니다.\r\n\r\n검사를 취소 하시겠습니까?")))
            return;
        // Unlike started items this cannot be confirmed away: with a receipt listed, switching off
        // ends here until the payment is cancelled.
        if (RIMRECEMT().ListReceipts(k, k.ORDDAT, QStringLiteral("Y"), {}, {}) > 0) {
            qvs::showMessage(this, QStringLiteral("수납내역이 있습니다.\r\n\r\n수납 취소를 하신 후 검사를 취소 하실 수 있습니다."));
            return;
        }
        // Switching off needs a reason, and blanks alone do not count. Switching on skips this
        // check and the two before it.
        if (ui->ed_messag->text().trimmed().isEmpty()) {
            qvs::showMessage(this, QStringLiteral("미실시 사유가 없습니다."));
            ui->ed_messag->setFocus();
            ui->ed_messag->selectAll();
            return;
        }
    } else if (!qvs::askWarning(this, QStringLiteral("선택된 검사항목 자료가 적용됩니다.\r\n\r\n계속 진행하시겠습니까?"))) {
        return;
    }
    kit::MarkSelectionWhenNone(g, ItMark);
    QStringList codes;
    for (int r = 1; r < g->rowCount(); ++r)
        if (kit::IsMarked(g, ItMark, r))
            codes << g->cells(ItExmcod, r).trimmed();
    vpkg::ItemSwitch s;
    if (!kit::WriteOrTell(this, QStringLiteral("검사항목을 바꾸지 못했습니다. 바뀐 자료는 없습니다."), [&] {
            // The call takes "switch on", the opposite of off, hence the negation. The trimmed
            // reason is passed in both directions.
            s = vpkg::SwitchItems(k, in.CUSTCD, ui->pn_rcptyp->text() == QLatin1String("Y"), !off,
                                  ui->ed_messag->text().trimmed(), codes, in.seen);
        }))
        return;
    if (closedOnStale(s.stale, s.message))
        return;
    seen_ = s.seen;
    // Reports each changed item on the status line, a later one replacing the one before. With 12
    // items and row 3 changed the text begins "12 ==> 3 :". Code and name go into one arg() call,
    // so a percent sign in the code is not taken for the place of the name.
    for (int r = 1; r < g->rowCount(); ++r)
        if (s.changed.contains(g->cells(ItExmcod, r).trimmed()))
            status(QStringLiteral("%1 ==> %2 : %3 %4 자료가 처리되었습니다.")
                       .arg(g->rowCount() - 1)
                       .arg(r)
                       .arg(g->cells(ItExmcod, r).trimmed(), g->cells(ItName, r).trimmed()));
    // Read again after the loop, which still needs the old rows for the names; the new marks and
    // reasons appear with this.
    LoadVisitItems();
}
