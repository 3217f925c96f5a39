#include "screens/results/ResultScreenParts.h"

#include "app/excel/ExcelExport.h"
#include "app/excel/ListExport.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/RowSource.h"
#include "records/master/RIMOCODMT.h"
#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"

#include <QLabel>
#include <QLineEdit>

#include <QAbstractItemView>
#include <QComboBox>
#include <QMessageBox>
#include <QPainter>

namespace results {

bool AskYesNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("확인"), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("ResultsQuestion"));
    return box.exec() != QMessageBox::No;
}

RowMarkDelegate::RowMarkDelegate(QObject* parent, RowTest marked, RowTest red, bool currentGreen)
    : QStyledItemDelegate(parent), marked_(std::move(marked)), red_(std::move(red)), currentGreen_(currentGreen)
{
}

void RowMarkDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int row = index.row();
    const bool marked = marked_ && marked_(row);
    const bool red = !marked && red_ && red_(row);
    if (!marked && !red)
        return;
    QColor back(254, 244, 226);
    if (red)
        back = Qt::red;
    else if (currentGreen_) {
        const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
        if (view && view->currentIndex().row() == row)
            back = QColor(0xC0, 0xDC, 0xC0);  // money green
    }
    option->backgroundBrush = back;
    option->palette.setColor(QPalette::Text, Qt::blue);
    option->font = QFont(QStringLiteral("굴림체"), 9);
}

QHash<QString, QString> CodeNames(const QString& group)
{
    QHash<QString, QString> names;
    RIMOCODMT r;
    const int n = r.ListCodes(group, {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        names.insert(r.DTLCOD[i], r.DTLNME[i]);
    return names;
}

void FillCodeCombo(QComboBox* combo, const QString& group)
{
    RIMOCODMT r;
    const int n = r.ListCodes(group, {}, QStringLiteral("COD"));
    if (n <= 0)
        return;
    combo->clear();
    combo->addItem(QStringLiteral("선택하세요!!!"), QString());
    for (int i = 0; i < n; ++i)
        combo->addItem(r.DTLNME[i], r.DTLCOD[i]);
    combo->setCurrentIndex(0);
}

QString ListDate(const QString& yyyymmdd)
{
    if (yyyymmdd.size() != 8)
        return yyyymmdd;
    return yyyymmdd.left(4) + u'-' + yyyymmdd.mid(4, 2) + u'-' + yyyymmdd.mid(6, 2);
}

bool WriteGridSheet(const StringGrid& grid, int lastColumn, const QString& title, const QString& fileName)
{
    QList<QStringList> rows;
    for (int r = 1; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c <= lastColumn; ++c)
            cells << grid.cells(c, r);
        rows << cells;
    }
    QStringList heading;
    for (int c = 0; c <= lastColumn; ++c)
        heading << grid.cells(c, 0);
    report::RowSource src = report::RowSource::fromRows(rows, heading);
    QList<int> shown;
    for (int c = 0; c <= lastColumn; ++c)
        shown << c;
    src.setShownColumns(shown);
    return WriteListWorkbook(src, {title, {}}, fileName);
}

void ExportGridSheet(StringGrid* grid, int lastColumn, const QString& title)
{
    ExportWorkbook(grid->window(), [&](const QString& fileName) {
        return WriteGridSheet(*grid, lastColumn, title, fileName);
    });
}

bool PickWorkplace(QWidget* parent, QLineEdit* ed_cst, QLabel* pn_cst)
{
    TQVSCOMF1 dlg(parent);
    dlg.SearchKind = 0;
    dlg.SearchCode1 = QStringLiteral("1");
    dlg.SearchText = ed_cst->text().trimmed();
    G_RetCode.clear();
    dlg.exec();
    if (G_RetCode.isEmpty())
        return false;
    ed_cst->setText(G_RetCode);
    pn_cst->setText(G_RetName);
    return true;
}

bool PickExaminee(QWidget* parent, QLineEdit* ed_pat, QLabel* pn_pat, QLabel* pn_res, QLabel* pn_sex,
                  QLabel* pn_age)
{
    const QString text = ed_pat->text().trimmed();
    if (text.isEmpty()) {
        qvs::showMessage(parent, QStringLiteral("수진자명이 없습니다."));
        ed_pat->setFocus();
        ed_pat->selectAll();
        return false;
    }
    G_RetCode.clear();
    TQVPATSF1::Lookup(text);
    if (G_RetCode.isEmpty()) {
        qvs::showMessage(parent, QStringLiteral("수진자정보가 없습니다."));
        return false;
    }
    const QString resno = ReplaceChar(G_RetItems[1], QStringLiteral("-"), QString());
    ed_pat->setText(G_RetCode);
    if (pn_pat)
        pn_pat->setText(G_RetName);
    if (pn_res)
        pn_res->setText(resno);
    try {
        if (pn_sex)
            pn_sex->setText(SexAgeFromResidentNo(resno, 0));
        if (pn_age)
            pn_age->setText(SexAgeFromResidentNo(resno, 1));
    } catch (const ConversionError&) {
    }
    return true;
}

}  // namespace results
