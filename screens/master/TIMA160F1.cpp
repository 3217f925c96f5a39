#include "screens/master/TIMA160F1.h"
#include "records/master/SystemCodes.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "ui_TIMA160F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Config.h"
#include "platform/core/FileRead.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/exam/RIMCJUGPT.h"
#include "records/master/RIMOCODMT.h"
#include "screens/master/FindingPatterns.h"
#include "screens/master/MasterWidgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QKeyEvent>
#include <QRadioButton>

namespace {

const qvs::ScreenRegistrar ima160Registration("IMA160F1", [](QWidget* parent) -> QWidget* {
    return new TIMA160F1(parent);
});

const QString ima160Found = QStringLiteral(" 건의 자료가 조회되었습니다.");

bool ima160RowEmpty(const StringGrid* g)
{
    return g->currentRow() < 0 || g->cells(0, g->currentRow()).trimmed().isEmpty();
}

void ima160FillTypes(mst::CodeCombo* c, RIMOCODMT& r, int n)
{
    c->clearCodes();
    for (int i = 0; i < n; ++i)
        c->addCode(r.DTLCOD[i], r.DTLNME[i]);
    c->setCurrentIndex(0);
}

}  // namespace

TIMA160F1::TIMA160F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA160F1)
{
    ui->setupUi(this);
    kit::OnFirstShow(this, [this] { FormShow(); });
    qvs::LimitToColumns(IMCJUGPT, {ui->ed_jugcod, ui->ed_jugnme});
    setAttribute(Qt::WA_DeleteOnClose);
    usetyp_ = new QButtonGroup(ui->rg_usetyp);
    usetyp_->addButton(ui->rg_usetyp_0, 0);
    usetyp_->addButton(ui->rg_usetyp_1, 1);

    kit::PrepareListGrid(ui->AdvStringGrid1, {"순번", "암검진", "판정구분", "권고사항(0)", "상세설명"},
                         {34, 100, 120, 200, 515}, CanColumns);
    kit::PrepareListGrid(ui->AdvStringGrid2, {"그룹코드", "판정코드", "판정구분", "판정명", "권고사항(0)", "상세설명"},
                         {58, 70, 58, 90, 200, 484}, ImpColumns);
    ui->bbt_delete->setEnabled(false);
    mst::HideBehindPanel(ui->Panel1, {ui->bbt_excel});
    mst::BindSearchKey(this, ui->bbt_Select);
    mst::BindEntryOrder({ui->ed_jug});
    mst::BindEntryOrder({ui->ed_jugnme});
    connect(ui->ed_jug, &QLineEdit::textEdited, ui->ed_jug, [e = ui->ed_jug](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        }
    });
    connect(ui->ed_jug, &QLineEdit::textChanged, ui->pn_jug, &QLabel::clear);
    connect(ui->ed_jug, &QLineEdit::returnPressed, this, &TIMA160F1::bbt_jugClick);
    connect(ui->ed_jugnme, &QLineEdit::returnPressed, ui->mm_jugtxt, qOverload<>(&QWidget::setFocus));

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA160F1::bbt_SelectClick);
    connect(ui->bbt_jug, &QPushButton::clicked, this, &TIMA160F1::bbt_jugClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA160F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA160F1::bbt_deleteClick);
    connect(ui->bbt_newcd1, &QPushButton::clicked, this, &TIMA160F1::bbt_newcd1Click);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TIMA160F1::bbt_excelClick);
    connect(ui->bbt_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cbx_can, qOverload<int>(&QComboBox::activated), this, &TIMA160F1::bbt_SelectClick);
    connect(ui->cbx_grpcod, qOverload<int>(&QComboBox::activated), this, &TIMA160F1::cbx_grpcodChange);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TIMA160F1::AdvStringGrid1Click);
    connect(ui->bbt_filopn, &QPushButton::clicked, this, &TIMA160F1::bbt_filopnClick);
    connect(ui->bbt_search, &QPushButton::clicked, this, &TIMA160F1::bbt_searchClick);
    connect(ui->bbt_exmsav, &QPushButton::clicked, this, &TIMA160F1::bbt_exmsavClick);
}

TIMA160F1::~TIMA160F1()
{
    delete ui;
}

void TIMA160F1::say(const QString& text) { ui->StatusBar1->setText(text); }

void TIMA160F1::FormShow()
{
    ClearGrid(ui->AdvStringGrid1);
    ClearGrid(ui->AdvStringGrid2);
    ClearEditFields();
    LoadCodeCombos();
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_jug->setFocus();
    ui->ed_jug->selectAll();
    bbt_SelectClick();
}

void TIMA160F1::ClearEditFields()
{
    ui->ed_jugcod->clear();
    ui->ed_jugnme->clear();
    ui->mm_jugtxt->clear();
    usetyp_->button(0)->setChecked(true);
}

void TIMA160F1::LoadCodeCombos()
{
    RIMOCODMT organs;
    const int n = organs.ListUsed(QStringLiteral("CAN"), {}, QStringLiteral("SEQ"));
    if (n > 0)
        for (mst::CodeCombo* c : {ui->cbx_can, ui->cbx_grpcod}) {
            c->clearCodes();
            c->addCode({}, QStringLiteral("선택안함"));
            for (int i = 0; i < n; ++i)
                c->addCode(organs.DTLCOD[i], organs.DTLNME[i]);
            c->setCurrentIndex(0);
        }
    RIMOCODMT types;
    const int t = types.ListUsed(QStringLiteral("GCJ"), {}, QStringLiteral("COD"));
    if (t > 0)
        ima160FillTypes(ui->cbx_jugtyp, types, t);
}

void TIMA160F1::cbx_grpcodChange()
{
    ClearEditFields();
    RIMOCODMT types;
    const QString organ = ui->cbx_grpcod->code();
    const int t = organ.isEmpty() ? -1 : types.ListUsed(organ, {}, QStringLiteral("COD"));
    if (t > 0)
        ima160FillTypes(ui->cbx_jugtyp, types, t);
}

void TIMA160F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    ClearGridKeepRowCount(g);
    g->setCells(CanAdvice, 0, QStringLiteral("권고사항(0)"));
    const QString organ = ui->cbx_can->code();
    kit::BusyCursor busy;
    RIMCJUGPT r;
    const int n = r.SelectList(organ, ui->ed_jug->text().trimmed(), {}, {});
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        busy.release();
        ClearGrid(g);
        AdvStringGrid1Click();
        return;
    }
    QHash<QString, QString> texts;
    RIMCJUGPT t;
    const int k = t.ListTexts(organ);
    for (int i = 0; i < k; ++i)
        texts.insert(t.GRPCOD[i] + u'\t' + t.JUGCOD[i], t.JUGTXT[i]);
    g->setRowCount(n + 1);
    g->setCells(CanAdvice, 0, QStringLiteral("권고사항(") + QString::number(n) + u')');
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        g->setRow(row, {QString::number(row), r.GRPNME[i], r.TYPNME[i], r.JUGNME[i],
                        texts.value(r.GRPCOD[i] + u'\t' + r.JUGCOD[i])});
        g->setRow(row, {r.GRPCOD[i], r.JUGCOD[i], r.JUGTYP[i], r.USETYP[i]}, CanGrpcod);
        if (GridItem* it = g->item(row, CanNumber))
            it->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    busy.release();
    say(QString::number(n) + ima160Found);
    g->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

void TIMA160F1::bbt_jugClick()
{
    kit::Search(this, kit::SearchKind::CancerFinding, {.text = ui->ed_jug->text().trimmed()});
    if (G_RetCode.isEmpty())
        return;
    ui->ed_jug->setText(G_RetCode);
    ui->pn_jug->setText(G_RetName);
    bbt_SelectClick();
}

void TIMA160F1::AdvStringGrid1Click()
{
    ClearEditFields();
    ui->bbt_delete->setEnabled(false);
    StringGrid* g = ui->AdvStringGrid1;
    if (ima160RowEmpty(g) || g->currentRow() < 1)
        return;
    ui->bbt_delete->setEnabled(true);
    const int row = g->currentRow();
    auto cell = [g, row](CancerCol c) { return g->cells(c, row).trimmed(); };
    ui->cbx_grpcod->setCode(cell(CanGrpcod));
    ui->ed_jugcod->setText(cell(CanJugcod));
    ui->ed_jugnme->setText(cell(CanAdvice));
    ui->mm_jugtxt->setPlainText(cell(CanText));
    ui->cbx_jugtyp->setCode(cell(CanJugtyp));
    usetyp_->button(cell(CanUsetyp) == u"Y" ? 0 : 1)->setChecked(true);
}

void TIMA160F1::bbt_newcd1Click()
{
    ClearEditFields();
    ui->bbt_delete->setEnabled(false);
    const fpat::Proposal p = fpat::ProposeCancerCode(ui->cbx_grpcod->code());
    mst::ShowNewCode(this, p.fault, p.number, p.code, ui->pn_newcd1, ui->ed_jugcod, ui->ed_jugnme);
}

void TIMA160F1::bbt_insertClick()
{
    fpat::CancerPattern p;
    p.organ = ui->cbx_grpcod->code();
    p.code = ui->ed_jugcod->text().trimmed();
    p.text = ui->ed_jugnme->text().trimmed();
    if (p.code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("권고사항 코드가 없습니다."));
        return;
    }
    if (p.text.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("권고사항이 없습니다."));
        ui->ed_jugnme->setFocus();
        ui->ed_jugnme->selectAll();
        return;
    }
    if (p.organ.isEmpty()) {
        qvs::showMessage(this, WithCodeGroupHint(QStringLiteral("암검진 구분을 선택하세요."), QStringLiteral("CAN")));
        ui->cbx_grpcod->setFocus();
        return;
    }
    p.type = ui->cbx_jugtyp->code();
    p.detail = ui->mm_jugtxt->toPlainText().trimmed();
    p.use = usetyp_->checkedId() == 0 ? QStringLiteral("Y") : QStringLiteral("N");
    // A code from the new-code button is only a proposal: the save draws its own.
    const QString issued = ui->pn_newcd1->text();
    const bool newCode = !issued.isEmpty() && p.code == fpat::CancerCode(p.organ, issued.toLongLong());
    fpat::Saved saved;
    if (!kit::SaveOrTell(this, QStringLiteral("권고사항을"), [&] { saved = fpat::SaveCancerPattern(p, newCode); }))
        return;
    // The number is spent: saving the same code again updates the stored pattern.
    ui->pn_newcd1->clear();
    bbt_SelectClick();
    mst::ShowRow(ui->AdvStringGrid1, {{CanGrpcod, p.organ}, {CanJugcod, saved.code}},
                 [this] { AdvStringGrid1Click(); });
    say(mst::WrittenText(saved.code + u' ' + p.text, saved.inserted));
    if (newCode)
        mst::TellCodeTaken(this, p.code, saved.code);
}

void TIMA160F1::bbt_deleteClick()
{
    if (!mst::ConfirmDelete(this))
        return;
    if (ima160RowEmpty(ui->AdvStringGrid1))
        return;
    const QString organ = ui->cbx_grpcod->code();
    const QString code = ui->ed_jugcod->text().trimmed();
    const QString text = ui->ed_jugnme->text().trimmed();
    if (code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("권고사항 코드가 없습니다."));
        return;
    }
    if (text.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("권고사항이 없습니다."));
        ui->ed_jugnme->setFocus();
        ui->ed_jugnme->selectAll();
        return;
    }
    if (!kit::WriteOrTell(this, QStringLiteral("권고사항을 삭제하지 못했습니다."), [&] { RIMCJUGPT().Delete(organ, code); }))
        return;
    bbt_SelectClick();
    say(code + u' ' + text + QStringLiteral(" 자료가 삭제 되었습니다."));
}

void TIMA160F1::bbt_excelClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(CanGroup, g->currentRow()).trimmed().isEmpty())
        return kit::NothingToExport(this);
    const QList<fpat::SheetCell> cells = fpat::CancerSheet(*g);
    ExportWorkbook(this, [&cells](const QString& file) { return excel::WriteSheet(file, cells); });
}

// ---- import

void TIMA160F1::bbt_filopnClick()
{
    const QString name = QFileDialog::getOpenFileName(this, QString(), qvs::dataFolder(),
                                                      QStringLiteral("CSV files (*.csv)"));
    if (!name.isEmpty())
        LoadImportFile(name);
}

bool TIMA160F1::LoadImportFile(const QString& fileName)
{
    StringGrid* g = ui->AdvStringGrid2;
    ClearGrid(g);
    g->setCells(ImpAdvice, 0, QStringLiteral("권고사항(0)"));
    loaded_.clear();
    QFile f(fileName);
    QByteArray bytes;
    QString message;
    if (!qvs::readImportFile(f, &bytes, &message)) {
        qvs::showMessage(this, message);
        return false;
    }
    const fpat::ImportFile file = fpat::ReadCancerImport(bytes);
    if (!file.fault.isEmpty()) {
        qvs::showMessage(this, file.fault);
        return false;
    }
    const int n = int(file.lines.size());
    g->setRowCount(std::max(n + 1, 2));
    g->setRow(0, file.header);
    for (int k = 0; k < n; ++k)
        g->setRow(k + 1, file.lines[k].fields);
    g->setCells(ImpAdvice, 0, QStringLiteral("권고사항(") + QString::number(n) + u')');
    g->setCurrentCell(n > 0 ? 1 : 0, 0);
    loaded_ = file.lines;
    say(QString::number(n) + QStringLiteral("건의 자료가 조회되었습니다."));
    return true;
}

void TIMA160F1::bbt_searchClick()
{
    StringGrid* g = ui->AdvStringGrid2;
    if (ima160RowEmpty(g))
        return;
    const QList<fpat::ImportLine>& lines = loaded_;
    const QString total = QString::number(lines.size());
    for (int k = 0; k < lines.size(); ++k) {
        const QStringList shown = fpat::CheckedFields(lines[k]);
        g->setRow(k + 1, shown, ImpName);
        say(total + QStringLiteral(" ==> ") + QString::number(k + 1) + u' ' + shown[0] + u' ' + shown[1]
            + QStringLiteral(" 자료가 검사 되었습니다."));
    }
}

void TIMA160F1::bbt_exmsavClick()
{
    if (ima160RowEmpty(ui->AdvStringGrid2))
        return;
    const QList<fpat::ImportLine>& lines = loaded_;
    if (lines.isEmpty())
        return;
    QStringList texts;
    if (!kit::SaveOrTell(this, QStringLiteral("파일의 자료를"), [&] { texts = fpat::ImportCancerPatterns(lines); }))
        return;
    if (!texts.isEmpty())
        say(texts.last());
}
