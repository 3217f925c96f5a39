/*
 * Helpers shared by the help-menu screens: one empties a grid, two run the code search and two ask
 * a Yes/No question. A search leaves its pick in the global G_RetCode, so callers read it before
 * the next search.
 */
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

void EmptyRows(StringGrid* grid)
{
    ClearGridKeepRowCount(grid);
    grid->setRowCount(2);
}

static bool helSearch(QWidget* parent, int kind, const QString& code1, const QString& start)
{
    kit::Search(parent, kit::SearchKind(kind), {.text = start, .code1 = code1});
    // An empty G_RetCode after the dialog means nothing was chosen.
    return !G_RetCode.isEmpty();
}

bool SearchWorkplace(QWidget* parent, const QString& start) { return helSearch(parent, 0, QStringLiteral("1"), start); }

bool SearchUser(QWidget* parent, const QString& start) { return helSearch(parent, 5, QString(), start); }

bool AskYesNo(QWidget* parent, const QString& text) { return qvs::askWarning(parent, text); }

bool AskDelete(QWidget* parent) { return AskYesNo(parent, QStringLiteral("자료가 영구히 삭제됩니다.")); }

}  // namespace hel
