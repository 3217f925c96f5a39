#include "screens/tools/HelpScreens.h"
#include "app/kit/Search.h"

#include "app/common/Utilities.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace hel {

void ResetGrid(StringGrid* grid, const QStringList& headers, int columns)
{
    grid->setColCount(columns);
    grid->resetTo(headers);
    grid->setFixedRows(1);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < columns; ++c)
        grid->setColumnHidden(c, c >= headers.size());
}

void EmptyRows(StringGrid* grid)
{
    ClearGridKeepRowCount(grid);
    grid->setRowCount(2);
}

QButtonGroup* RadioGroup(QGroupBox* box)
{
    auto* g = new QButtonGroup(box);
    for (int i = 0;; ++i) {
        auto* b = box->findChild<QRadioButton*>(box->objectName() + QStringLiteral("_%1").arg(i));
        if (!b)
            break;
        g->addButton(b, i);
    }
    if (g->button(0))
        g->button(0)->setChecked(true);
    return g;
}

static bool helSearch(QWidget* parent, int kind, const QString& code1, const QString& start)
{
    kit::Search(parent, kit::SearchKind(kind), {.text = start, .code1 = code1});
    return !G_RetCode.isEmpty();
}

bool SearchWorkplace(QWidget* parent, const QString& start) { return helSearch(parent, 0, QStringLiteral("1"), start); }

bool SearchUser(QWidget* parent, const QString& start) { return helSearch(parent, 5, QString(), start); }

bool AskYesNo(QWidget* parent, const QString& text) { return qvs::askWarning(parent, text); }

bool AskDelete(QWidget* parent) { return AskYesNo(parent, QStringLiteral("자료가 영구히 삭제됩니다.")); }

}  // namespace hel
