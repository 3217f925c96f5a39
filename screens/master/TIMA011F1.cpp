/*
 * Edits one code of a group and writes it through the ima010 functions. Showing the dialog runs
 * FormShow, which reads EditMode: "U" locks the code field and loads the stored record, while
 * another mode starts an empty entry. Saving checks the fields, then inserts or updates by the
 * same EditMode, so the mode and the group have to be in place before the dialog is shown. An
 * update that succeeds closes the dialog, while an insert leaves it open for the next code.
 */
#include "screens/master/TIMA011F1.h"
#include "ui_TIMA011F1.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/widgets/ColumnWidth.h"
#include "records/master/RIMOCODMT.h"
#include "screens/master/BaseCodes.h"
#include "screens/master/MasterWidgets.h"

#include <QButtonGroup>
#include <QShortcut>

namespace {

const qvs::DialogRegistrar ima011Registration("IMA011F1", [](QWidget* parent) -> QDialog* {
    return new TIMA011F1(parent);
});

}  // namespace

TIMA011F1::TIMA011F1(QWidget* parent) : QDialog(parent), ui(new Ui::TIMA011F1)
{
    ui->setupUi(this);
    qvs::LimitToColumns(IMOCODMT, {ui->ed_dtlcod, ui->ed_dtlnme, ui->ed_dtltxt, ui->ed_dtltyp});
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    usetyp_ = new QButtonGroup(this);
    usetyp_->addButton(ui->rg_usetyp_0, 0);
    usetyp_->addButton(ui->rg_usetyp_1, 1);
    kit::UpperCaseAsTyped({ui->ed_dtlcod, ui->ed_dtltyp});
    mst::BindEntryOrder({ui->ed_dtlcod, ui->ed_dtlnme, ui->ed_dtltxt, ui->ed_dtltyp});
    // Enter in the last field saves and, for new codes, goes back to the code field to start the
    // next entry. EditMode can still be read after an update has closed the dialog, because
    // WA_DeleteOnClose defers the deletion to the event loop.
    connect(ui->ed_dtltyp, &QLineEdit::returnPressed, this, [this] {
        bbt_saveClick();
        if (EditMode == QLatin1String("I"))
            focusEntry(ui->ed_dtlcod);
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, &TIMA011F1::bbt_saveClick);
    connect(ui->bbt_save, &QPushButton::clicked, this, &TIMA011F1::bbt_saveClick);
    connect(ui->bbt_select, &QPushButton::clicked, this, &TIMA011F1::bbt_selectClick);
    connect(ui->bbt_exit, &QPushButton::clicked, this, &TIMA011F1::bbt_exitClick);
}

TIMA011F1::~TIMA011F1() = default;

void TIMA011F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Puts the dialog's centre on that of the opener's window: with the window centre at (800,
    // 500) and a dialog of 400 x 200, rect().center() is (199, 99) and the top left corner lands
    // at (601, 401).
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    FormShow();
}

void TIMA011F1::status(const QString& text) { ui->StatusBar1->showMessage(text); }

void TIMA011F1::focusEntry(QWidget* edit)
{
    edit->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(edit))
        e->selectAll();
}

// Leaves ed_dtltyp as it is; bbt_selectClick overwrites that field from the record it has read.
void TIMA011F1::ClearEntry()
{
    for (QLineEdit* e : {ui->ed_dtlcod, ui->ed_dtlnme, ui->ed_dtltxt})
        e->clear();
    ui->rg_usetyp_0->setChecked(true);
}

void TIMA011F1::FormShow()
{
    if (EditMode == QLatin1String("U")) {
        ui->ed_dtlcod->setEnabled(false);
        bbt_selectClick();
        return;
    }
    ClearEntry();
    ui->ed_dtlcod->setEnabled(true);
    focusEntry(ui->ed_dtlcod);
}

void TIMA011F1::bbt_selectClick()
{
    RIMOCODMT r;
    if (kit::NoneListed(ui->StatusBar1,
                        r.SelectByKey(ui->ed_grcode->text().trimmed(), ui->ed_dtlcod->text().trimmed()) < 1)) {
        return;
    }
    // The key was read from ed_dtlcod before this point, so clearing the field loses nothing; the
    // record supplies it again.
    ClearEntry();
    ui->ed_dtlcod->setText(r.DTLCOD);
    ui->ed_dtlnme->setText(r.DTLNME);
    ui->ed_dtltxt->setText(r.DTLTXT);
    ui->ed_dtltyp->setText(r.DTLTYP);
    (r.USETYP == QLatin1String("Y") ? ui->rg_usetyp_0 : ui->rg_usetyp_1)->setChecked(true);
    status(QStringLiteral("자료가 조회 되었습니다."));
}

void TIMA011F1::bbt_saveClick()
{
    const IMOCODMTRow row{.GRPCOD = ui->ed_grcode->text().trimmed(),
                          .DTLCOD = ui->ed_dtlcod->text().trimmed(),
                          .DTLNME = ui->ed_dtlnme->text().trimmed(),
                          .DTLTXT = ui->ed_dtltxt->text().trimmed(),
                          .DTLTYP = ui->ed_dtltyp->text().trimmed(),
                          .USETYP = usetyp_->checkedId() == 0 ? QStringLiteral("Y") : QStringLiteral("N")};
    if (row.DTLCOD.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("코드가 없습니다."));
        return focusEntry(ui->ed_dtlcod);
    }
    if (row.DTLNME.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("코드명이 없습니다."));
        return focusEntry(ui->ed_dtlnme);
    }
    if (row.GRPCOD.isEmpty()) {
        // Opened with no group chosen in the tree: the code would belong to no group.
        status(QStringLiteral("그룹 코드가 없습니다."));
        qvs::showMessage(this, QStringLiteral("그룹 코드가 없습니다."));
        return;
    }
    const QString subject = row.DTLCOD + u' ' + row.DTLNME;
    ima010::CodeWrite w{};
    const bool update = EditMode == QLatin1String("U");
    // The write runs inside the callback and hands its outcome out through w. When SaveOrTell
    // returns false the dialog stays open with the entry untouched.
    if (!kit::SaveOrTell(this, subject + QStringLiteral(" 자료를"),
                         [&] { w = update ? ima010::UpdateCode(row) : ima010::InsertCode(row); }))
        return;
    if (update) {
        // Missing means the update found no such code, so the dialog stays open instead of closing
        // as if saved.
        if (kit::NoneListed(ui->StatusBar1, w == ima010::CodeWrite::Missing)) {
            return;
        }
        status(mst::WrittenText(subject, false));
        close();
        return;
    }
    if (w == ima010::CodeWrite::Exists) {
        const QString exists = row.DTLCOD + QStringLiteral(" 이미 자료가 존재합니다.");
        status(QStringLiteral("ERROR1 : ") + exists);
        qvs::showMessage(this, exists);
        return;
    }
    status(mst::WrittenText(subject, true));
}

void TIMA011F1::bbt_exitClick()
{
    // The opener lists what was saved here.
    if (QWidget* opener = parentWidget(); opener && opener->metaObject()->indexOfSlot("TreeView1Click()") >= 0)
        QMetaObject::invokeMethod(opener, "TreeView1Click");
    close();
}
