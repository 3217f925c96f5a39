#include "app/dialogs/SearchDialog.h"

#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

void SearchDialog::clearResults()
{
    G_RetCode.clear();
    G_RetName.clear();
    G_RetText3.clear();
    ClearSearchResults();
}

SearchDialog::SearchDialog(QWidget* parent, const QString& objectName, const QSize& client, int cols,
                           const QList<int>& headerWidths)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);
    // Run with exec() by its opener, on the stack or owned by a pointer: the
    // opener frees it, so it never deletes itself on close.
    setFixedSize(client);
    setFont(QFont(QStringLiteral("굴림체"), 9));

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel7 = new QLabel(QStringLiteral("검색어"), Panel2);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setFrameShape(QFrame::Panel);
    Panel7->setAlignment(Qt::AlignCenter);
    Panel7->setMinimumWidth(70);
    ed_search = new QLineEdit(Panel2);
    ed_search->setObjectName(QStringLiteral("ed_search"));
    bbt_Select = new QPushButton(QStringLiteral("조회"), Panel2);
    bbt_Select->setObjectName(QStringLiteral("bbt_Select"));
    bbt_choice = new QPushButton(QStringLiteral("선택"), Panel2);
    bbt_choice->setObjectName(QStringLiteral("bbt_choice"));
    bbt_choice->hide();
    bbt_exit = new QPushButton(QStringLiteral("종료"), Panel2);
    bbt_exit->setObjectName(QStringLiteral("bbt_exit"));
    // Enter belongs to the edit and the grid, never to a default button.
    for (QPushButton* b : {bbt_Select, bbt_choice, bbt_exit}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    auto* top = new QHBoxLayout(Panel2);
    top->setContentsMargins(4, 4, 4, 4);
    top->addWidget(Panel7);
    top->addWidget(ed_search, 1);
    top->addWidget(bbt_Select);
    top->addWidget(bbt_choice);
    top->addWidget(bbt_exit);

    AdvStringGrid1 = new StringGrid(cols, 2, this);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));
    AdvStringGrid1->setFixedRows(1);
    AdvStringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    AdvStringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < cols; ++c) {
        if (c < headerWidths.size())
            AdvStringGrid1->setColumnWidth(c, headerWidths[c]);
        else
            AdvStringGrid1->setColumnHidden(c, true);
    }
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel2);
    layout->addWidget(AdvStringGrid1, 1);
    layout->addWidget(StatusBar1);

    connect(bbt_Select, &QPushButton::clicked, this, [this] { bbt_SelectClick(); });
    connect(bbt_choice, &QPushButton::clicked, this, [this] { bbt_choiceClick(); });
    connect(bbt_exit, &QPushButton::clicked, this, &SearchDialog::bbt_exitClick);
    connect(ed_search, &QLineEdit::returnPressed, this, [this] { bbt_SelectClick(); });
    connect(AdvStringGrid1, &StringGrid::cellClicked, this, [this](int row) {
        if (row >= AdvStringGrid1->fixedRows())
            AdvStringGrid1Click();
    });
    connect(AdvStringGrid1, &StringGrid::cellDoubleClicked, this, [this](int row) {
        if (row >= AdvStringGrid1->fixedRows() && isVisible())
            AdvStringGrid1DblClick();
    });
    ed_search->installEventFilter(this);
    AdvStringGrid1->installEventFilter(this);
    installEventFilter(this);
}

bool SearchDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && FormKeyDown(watched, static_cast<QKeyEvent*>(e)->key()))
        return true;
    if (watched == ed_search && e->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, &SearchDialog::ed_searchClick);
    return QDialog::eventFilter(watched, e);
}

void SearchDialog::showEvent(QShowEvent* e)
{
    // A dialog without an owner stands over the main window.
    if (!parentWidget())
        if (QWidget* main = QApplication::activeWindow(); main && main != this)
            move(main->frameGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

void SearchDialog::bbt_exitClick()
{
    clearResults();
    close();
}

void SearchDialog::ed_searchClick()
{
    ed_search->selectAll();
}

bool SearchDialog::holdsChoice(int row) const
{
    return !AdvStringGrid1->cells(1, row).trimmed().isEmpty();
}

void SearchDialog::AdvStringGrid1Click()
{
    if (holdsChoice(currentRow()))
        bbt_choiceClick();
}

void SearchDialog::AdvStringGrid1DblClick()
{
    // The empty row of a grid with nothing listed offers nothing to apply.
    if (!holdsChoice(currentRow()))
        return;
    const QMessageBox::StandardButton answer = QMessageBox::information(
        this, QApplication::applicationDisplayName(), applyQuestion(currentRow()), QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::No)
        bbt_choiceClick();
}

void SearchDialog::setHeaders(const QString& c0, const QString& c1, const QString& c2)
{
    AdvStringGrid1->setCells(0, 0, c0);
    AdvStringGrid1->setCells(1, 0, c1);
    AdvStringGrid1->setCells(2, 0, c2);
}

int SearchDialog::currentRow() const
{
    return qMax(AdvStringGrid1->currentRow(), AdvStringGrid1->fixedRows());
}

QString SearchDialog::searchText() const
{
    return ed_search->text().trimmed();
}

void SearchDialog::showCount(int n)
{
    StatusBar1->showMessage(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
}

void SearchDialog::say(const QString& text)
{
    QMessageBox::information(this, QApplication::applicationDisplayName(), text);
}
