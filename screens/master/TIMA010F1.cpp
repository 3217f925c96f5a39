#include "screens/master/TIMA010F1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "ui_TIMA010F1.h"

#include "app/common/SqlScript.h"
#include "app/common/Utilities.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "screens/master/BaseCodes.h"
#include "screens/master/MasterWidgets.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidgetItem>

namespace {

const qvs::ScreenRegistrar ima010Registration("IMA010F1", [](QWidget* parent) -> QWidget* {
    return new TIMA010F1(parent);
});

}  // namespace

TIMA010F1::TIMA010F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA010F1)
{
    ui->setupUi(this);
    qvs::LimitToColumns(IMOCODMT, {ui->ed_dtlcod, ui->ed_dtlnme});
    setAttribute(Qt::WA_DeleteOnClose);

    seltyp_ = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i)
        seltyp_->addButton(ui->rg_seltyp->findChild<QRadioButton*>(QStringLiteral("rg_seltyp_%1").arg(i)), i);
    seltyp_->button(0)->setChecked(true);
    ui->pn_groupc->setText(ima010::GroupKind(0));

    StringGrid* g = ui->AdvStringGrid1;
    g->setColCount(CodeColumns);
    g->setRowCount(30);
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList header{"순번", "코드", "코드명(0)", "상세설명", "타입", "사용"};
    const int widths[] = {34, 60, 150, 282, 34, 34};
    for (int c = 0; c < header.size(); ++c) {
        g->setCells(c, 0, header[c]);
        g->setColumnWidth(c, widths[c]);
    }
    g->setColumnHidden(CodeGroup, true);
    g->setColumnHidden(CodeSequence, true);

    kit::UpperCaseAsTyped({ui->ed_code, ui->ed_dtlcod});
    mst::BindSearchKey(this, ui->bbt_Select);
    mst::HideBehindPanel(ui->Panel2, {ui->bbt_conver});
    ui->TreeView1->viewport()->installEventFilter(this);
    for (QLineEdit* e : {ui->ed_code, ui->ed_dtlcod, ui->ed_dtlnme})
        e->installEventFilter(this);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA010F1::bbt_SelectClick);
    connect(seltyp_, &QButtonGroup::idClicked, this, &TIMA010F1::rg_seltypClick);
    connect(ui->TreeView1, &QTreeWidget::itemClicked, this, &TIMA010F1::TreeView1Click);
    connect(g, &StringGrid::cellClicked, this, &TIMA010F1::AdvStringGrid1Click);
    connect(g, &StringGrid::cellDoubleClicked, this, &TIMA010F1::AdvStringGrid1DblClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA010F1::bbt_insertClick);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TIMA010F1::bbt_updateClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA010F1::bbt_deleteClick);
    connect(ui->bbt_insert2, &QPushButton::clicked, this, &TIMA010F1::bbt_insert2Click);
    connect(ui->bbt_delete2, &QPushButton::clicked, this, &TIMA010F1::bbt_delete2Click);
    connect(ui->bbt_Pageup, &QPushButton::clicked, this, &TIMA010F1::bbt_PageupClick);
    connect(ui->bbt_Pagedn, &QPushButton::clicked, this, &TIMA010F1::bbt_PagednClick);
    connect(ui->bbt_code, &QPushButton::clicked, this, &TIMA010F1::bbt_codeClick);
    connect(ui->ed_code, &QLineEdit::returnPressed, this, &TIMA010F1::bbt_codeClick);
    connect(ui->ed_code, &QLineEdit::textChanged, ui->pn_code, &QLabel::clear);
    connect(ui->ed_dtlcod, &QLineEdit::returnPressed, this, [this] {
        ui->ed_dtlnme->setFocus();
        ui->ed_dtlnme->selectAll();
    });
    connect(ui->ed_dtlnme, &QLineEdit::returnPressed, this, &TIMA010F1::bbt_insert2Click);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TIMA010F1::bbt_converClick);
    connect(ui->bbt_exit, &QPushButton::clicked, this, &QWidget::close);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TIMA010F1::~TIMA010F1() = default;

void TIMA010F1::FormShow()
{
    ClearGrid(ui->AdvStringGrid1);
    LoadCodeGroups();
}

bool TIMA010F1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->TreeView1->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        ui->pn_grpviw->setVisible(!ui->pn_grpviw->isVisible());
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            edit->selectAll();
    return QWidget::eventFilter(watched, event);
}

void TIMA010F1::status(const QString& text) { ui->StatusBar1->showMessage(text); }

void TIMA010F1::bbt_SelectClick()
{
    // The groups read again, and the codes of the group chosen before, so the list stays what it showed.
    const QTreeWidgetItem* node = ui->TreeView1->currentItem();
    const QString group = node && node->isSelected() ? node->data(0, Qt::UserRole).toString() : QString();
    LoadCodeGroups();
    if (group.isEmpty())
        return;
    for (int i = 0; i < ui->TreeView1->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* again = ui->TreeView1->topLevelItem(i); again->data(0, Qt::UserRole).toString() == group) {
            ui->TreeView1->setCurrentItem(again);
            TreeView1Click();
            return;
        }
}

void TIMA010F1::rg_seltypClick(int item)
{
    ui->pn_groupc->setText(ima010::GroupKind(item));
    ui->ed_dtlcod->clear();
    ui->ed_dtlnme->clear();
    LoadCodeGroups();
}

void TIMA010F1::LoadCodeGroups()
{
    ClearGrid(ui->AdvStringGrid1);
    status({});
    ui->TreeView1->clear();
    kit::BusyCursor busy;
    RIMOCODMT r;
    const int n = r.ListUsed(ui->pn_groupc->text(), QString(), QStringLiteral("NME"));
    for (int i = 0; i < n; ++i) {
        auto* node = new QTreeWidgetItem(ui->TreeView1, QStringList{r.DTLNME[i]});
        node->setData(0, Qt::UserRole, r.DTLCOD[i]);
    }
    ui->TreeView1->setCurrentItem(nullptr);
    ui->TreeView1->clearSelection();
}

void TIMA010F1::TreeView1Click()
{
    StringGrid* g = ui->AdvStringGrid1;
    ClearGridKeepRowCount(g);
    g->setCells(CodeName, 0, QStringLiteral("코드명(0)"));
    QTreeWidgetItem* node = ui->TreeView1->currentItem();
    if (!node || !node->isSelected()) {
        status({});
        return;
    }
    const QString group = node->data(0, Qt::UserRole).toString().trimmed();
    ui->ed_dtlcod->setText(group);
    ui->ed_dtlnme->setText(node->text(0).trimmed());
    kit::BusyCursor busy;
    RIMOCODMT r;
    const int n = r.ListUsedByCodeOrName(group, QString(), QString());
    if (n < 1) {
        ClearGrid(g);
        status(QStringLiteral("해당 자료가 존재하지 않습니다."));
        return;
    }
    g->setRowCount(n + 1);
    g->setCells(CodeName, 0, QStringLiteral("코드명(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        g->setRow(i + 1, {QString::number(i + 1), r.DTLCOD[i], r.DTLNME[i], r.DTLTXT[i], r.DTLTYP[i], r.USETYP[i],
                          r.GRPCOD[i], r.DTLSEQ[i]});
    }
    status(QStringLiteral("%1 건의 자료가 조회되었습니다.").arg(n));
}

void TIMA010F1::AdvStringGrid1Click()
{
    StringGrid* g = ui->AdvStringGrid1;
    const bool onCode = g->currentRow() >= 1 && !g->cells(CodeNumber, g->currentRow()).trimmed().isEmpty();
    for (QPushButton* b : {ui->bbt_update, ui->bbt_delete, ui->bbt_Pageup, ui->bbt_Pagedn})
        b->setEnabled(onCode);
}

void TIMA010F1::AdvStringGrid1DblClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    if (g->currentRow() >= 1 && !g->cells(CodeNumber, g->currentRow()).trimmed().isEmpty())
        bbt_updateClick();
}

void TIMA010F1::openCodeDialog(const QString& mode, const QString& code)
{
    QPointer<QDialog> d = qvs::DialogRegistry::create(QStringLiteral("IMA011F1"), this);
    if (!d)
        return;
    StringGrid* g = ui->AdvStringGrid1;
    // A change names the group the row was read from; a new code goes to the group in the edits.
    QString group = ui->ed_dtlcod->text().trimmed();
    QString groupName = ui->ed_dtlnme->text().trimmed();
    if (mode == QLatin1String("U") && !g->cells(CodeGroup, g->currentRow()).isEmpty()) {
        group = g->cells(CodeGroup, g->currentRow());
        if (QTreeWidgetItem* node = ui->TreeView1->currentItem())
            groupName = node->text(0).trimmed();
    }
    d->setProperty("EditMode", mode);
    if (auto* save = d->findChild<QPushButton*>(QStringLiteral("bbt_save")))
        save->setText(mode == QLatin1String("U") ? QStringLiteral("수정") : QStringLiteral("저장"));
    if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("ed_grcode")))
        e->setText(group);
    if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("ed_grname")))
        e->setText(groupName);
    if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("ed_dtlcod")); e && mode == QLatin1String("U"))
        e->setText(code);
    d->exec();
    delete d.data();
}

void TIMA010F1::bbt_insertClick() { openCodeDialog(QStringLiteral("I"), QString()); }

void TIMA010F1::bbt_updateClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    openCodeDialog(QStringLiteral("U"), g->cells(CodeCode, std::max(g->currentRow(), 1)));
    TreeView1Click();
}

void TIMA010F1::bbt_deleteClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = std::max(g->currentRow(), 1);
    const QString code = g->cells(CodeCode, row).trimmed();
    if (code.isEmpty() || !mst::ConfirmDelete(this))
        return;
    // The row's own group: the group edit may have been typed over since the list was read.
    QString group = g->cells(CodeGroup, row);
    if (group.isEmpty())
        group = ui->ed_dtlcod->text().trimmed();
    if (group.isEmpty())
        return;
    if (!kit::DeleteOrTell(this, code + QStringLiteral(" 자료를"), [&] { RIMOCODMT().Delete(group, g->cells(CodeCode, row)); }))
        return;
    TreeView1Click();
    status(QStringLiteral("자료가 삭제 되었습니다."));
}

bool TIMA010F1::groupEntry(QString* code, QString* name)
{
    *code = ui->ed_dtlcod->text().trimmed();
    *name = ui->ed_dtlnme->text().trimmed();
    QLineEdit* missing = code->isEmpty() ? ui->ed_dtlcod : name->isEmpty() ? ui->ed_dtlnme : nullptr;
    if (!missing)
        return true;
    qvs::showMessage(this, code->isEmpty() ? QStringLiteral("그룹 코드가 없습니다.") : QStringLiteral("그룹명이 없습니다."));
    missing->setFocus();
    missing->selectAll();
    return false;
}

void TIMA010F1::bbt_insert2Click()
{
    QString code, name;
    if (!groupEntry(&code, &name))
        return;
    ima010::CodeWrite w{};
    if (!kit::SaveOrTell(this, code + u' ' + name + QStringLiteral(" 자료를"),
                         [&] { w = ima010::SaveGroup(ui->pn_groupc->text(), code, name); }))
        return;
    LoadCodeGroups();
    status(mst::WrittenText(code + u' ' + name, w == ima010::CodeWrite::Inserted));
}

void TIMA010F1::bbt_delete2Click()
{
    if (!mst::ConfirmDelete(this))
        return;
    QString code, name;
    if (!groupEntry(&code, &name))
        return;
    const bool found = RIMOCODMT().SelectByKey(ui->pn_groupc->text(), code) > 0;
    if (found && !kit::DeleteOrTell(this, code + u' ' + name + QStringLiteral(" 자료를"),
                                    [&] { RIMOCODMT().Delete(ui->pn_groupc->text(), code); }))
        return;
    LoadCodeGroups();
    if (found)
        status(code + u' ' + name + QStringLiteral(" 자료가 삭제 되었습니다."));
}

void TIMA010F1::setCurrentCodeRow(int row)
{
    StringGrid* g = ui->AdvStringGrid1;
    g->setCurrentCell(row, std::max(g->currentColumn(), 0));
    g->selectRow(row);
}

void TIMA010F1::bbt_PageupClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = g->currentRow();
    if (row <= 1)
        return;
    SwapGridRowWithNext(g, row - 1);
    setCurrentCodeRow(row - 1);
    RenumberCodeSequence();
}

void TIMA010F1::bbt_PagednClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = g->currentRow();
    if (row >= 1 && SwapGridRowWithNext(g, row))
        setCurrentCodeRow(row + 1);
    RenumberCodeSequence();
}

void TIMA010F1::RenumberCodeSequence()
{
    StringGrid* g = ui->AdvStringGrid1;
    // Every listed code takes the order of its position, "001" from the top.
    QList<ima010::CodeKey> codes;
    QList<int> rows;
    for (int row = 1; row < g->rowCount(); ++row) {
        if (g->cells(CodeCode, row).trimmed().isEmpty())
            continue;
        codes.append({g->cells(CodeGroup, row), g->cells(CodeCode, row)});
        rows << row;
    }
    kit::BusyCursor busy;
    ima010::RenumberCodes(codes);
    for (qsizetype i = 0; i < rows.size(); ++i)
        g->setCells(CodeSequence, rows[i], ima010::SequenceAt(int(i) + 1));
}

void TIMA010F1::bbt_codeClick()
{
    kit::Search(this, kit::SearchKind::Item, {.text = ui->ed_code->text().trimmed()});
    if (G_RetCode.isEmpty())
        return;
    ui->ed_code->setText(G_RetCode);
    ui->pn_code->setText(G_RetName);
    // The picked item is only shown: the groups are read again and no group stays chosen.
    LoadCodeGroups();
}

void TIMA010F1::bbt_converClick()
{
    kit::BusyCursor busy;
    try {
        sqlscript::Write(ima010::CodeScript(), [this](int total, int done) {
            status(sqlscript::ProgressText(total, done));
        });
    } catch (const sqlscript::ScriptError& e) {
        qvs::showError(this, e.text(), e.detail());
        kit::BusyCursor busy;
    }
}
