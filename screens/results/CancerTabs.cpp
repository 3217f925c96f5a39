/*
 * Builds and drives the organ tabs of the cancer-screening result screens, with the stomach and
 * cervix tabs laid out here on shared base classes. Controls are created with fixed object names,
 * and the rules, loading and saving look them up by those names, so a name must match wherever it
 * is spelled. A visit comes in through load, which clears the tab, shows the stored row and fills
 * gaps from the list's defaults; save collects the controls into one input, stores it and loads
 * again. Constructors set the organ's names, blocks and histology first, then build the pages,
 * wire the rules and clear. The visit, the defaults and the writable, judging and claims flags
 * steer these steps.
 */
#include "screens/results/CancerTabs.h"

#include "platform/core/Today.h"
#include "screens/results/CancerTabParts.h"
#include "screens/results/ResultScreenParts.h"

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/Masks.h"
#include "app/kit/Search.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "screens/results/QuestionnaireView.h"
#include "screens/results/TRLT014F1Rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QCalendarWidget>
#include <QToolButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cantab {

namespace part {

// The number is formatted apart from the prefix, so a percent sign in the prefix is not taken for
// a place marker. Numbers of three digits are not cut: two is the least width.
QString name(const QString& prefix, int n) { return prefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Both ends are included: "C", 1, 8 gives "C01" to "C08". A last below first gives an empty list.
QStringList names(const QString& prefix, int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i)
        list << name(prefix, i);
    return list;
}

// An empty masked edit still returns its separators from text(), so they are removed before
// callers test for empty. "2024-03-05" gives "20240305"; a half-typed date comes out shorter and
// is not checked here. The edit must exist.
QString digits(const QLineEdit* e)
{
    QString t = e->text();
    t.remove(u'-');
    t.remove(u'_');
    return t.trimmed();
}

// Starts at row 0, so the heading cell is centred too. Cells that have no item yet are skipped, so
// call this after the rows are filled.
void centre(StringGrid* g, const QList<int>& columns)
{
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c : columns)
            if (GridItem* it = g->item(r, c))
                it->setTextAlignment(Qt::AlignCenter);
}

// Row 0 of the two starting rows is the heading, so data begins at row 1 and callers treat a
// current row below 1 as no choice.
StringGrid* grid(const QString& name, const QStringList& heading, int cols, QWidget* parent)
{
    auto* g = new StringGrid(cols, 2, parent);
    g->setObjectName(name);
    g->setFixedRows(1);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(18);
    g->resetTo(heading);
    g->setColCount(cols);
    // Columns without a heading carry codes for the program. With 6 headings and 23 columns,
    // columns 6 to 22 are hidden but can still be read by their number.
    for (int c = int(heading.size()); c < cols; ++c)
        g->setColumnHidden(c, true);
    return g;
}

// Adding a widget to the layout makes it a child of the holder, whatever parent it was created
// with, so the holder owns it from then on.
QWidget* row(QWidget* parent, const QList<QWidget*>& widgets, bool stretch)
{
    auto* holder = new QWidget(parent);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        line->addWidget(w);
    if (stretch)
        line->addStretch(1);
    return holder;
}

namespace {

// A round mark: filled for the active sub-tab, an outline for the others.
QIcon partMark(bool active)
{
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x60, 0xA0), 1.5));
    p.setBrush(active ? QBrush(QColor(0x40, 0xA0, 0x40)) : QBrush(Qt::NoBrush));
    // The circle is inset so that the pen is not cut off: it spans 1.5 to 10.5, and half the 1.5
    // wide pen takes the outer edge to 11.25 of the 12 pixels.
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    return QIcon(pm);
}

}  // namespace

void markPages(QTabWidget* pages)
{
    // The outlines go on first, so the page left loses its filled mark before the current one gets
    // it.
    for (int i = 0; i < pages->count(); ++i)
        pages->setTabIcon(i, partMark(false));
    // The current index is -1 while the widget has no pages.
    if (pages->currentIndex() >= 0)
        pages->setTabIcon(pages->currentIndex(), partMark(true));
}

}  // namespace part

// ---- The shared parts ----

OrganTab::OrganTab(canrow::OrganRow organ, QWidget* parent) : QWidget(parent), organ_(organ)
{
    // The name follows the enum's order: Stomach is 0 and gives "TabSheet4", Cervix is 4 and gives
    // "TabSheet8". Reordering OrganRow would rename the tabs.
    setObjectName(QStringLiteral("TabSheet%1").arg(int(organ) + 4));
}

// Closing an edit also discards its text, while opening keeps what is there. A null edit is
// accepted, so a tab may lack the control.
void OrganTab::setOpen(QLineEdit* e, bool open)
{
    if (!e)
        return;
    e->setEnabled(open);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, open ? QColor(Qt::white) : part::kClosed);
    e->setPalette(p);
    if (!open)
        e->clear();
}

// Qt emits toggled on a change of state alone, so a box already in the wanted state runs no rule.
// Code that must have a free text closed calls setOpen itself as well.
void OrganTab::setTicked(QCheckBox* b, bool ticked)
{
    // A tick from the program runs the box's rule as a click does, enabled or not.
    if (b)
        b->setChecked(ticked);
}

// A named caption gets a raised frame because it usually reacts to the mouse; an unnamed one is
// plain text.
QLabel* OrganTab::caption(const QString& text, const QString& name)
{
    auto* l = new QLabel(text, this);
    if (!name.isEmpty()) {
        l->setObjectName(name);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Raised);
    }
    return l;
}

// Links the label to the name of a date edit. eventFilter looks the edit up when the label is
// clicked, so the edit may be created after the label.
QLabel* OrganTab::dateLabel(const QString& name, const QString& text, const QString& edit)
{
    QLabel* l = caption(text, name);
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
    dateLabels_.insert(l, edit);
    return l;
}

// Creates the masked date edit with its calendar button. A day picked in the calendar is also
// written to the edits named in alsoSet, while a typed date stays in this edit.
QWidget* OrganTab::dateEdit(const QString& edit, const QString& picker, const QStringList& alsoSet)
{
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* e = new QLineEdit(holder);
    e->setObjectName(edit);
    e->setFixedWidth(84);
    e->installEventFilter(this);
    kit::SetMask(e, kit::Mask::Date);  // after the tab's filter: Enter with a date that does not exist goes no further
    // The picker: a drop-down button with a calendar beside the edit.
    auto* d = new QToolButton(holder);
    d->setObjectName(picker);
    d->setText(QStringLiteral("▼"));
    d->setFixedWidth(22);
    row->addWidget(e);
    row->addWidget(d);
    const QStringList targets = QStringList{edit} + alsoSet;
    // The calendar is a window of its own while it is open.
    connect(d, &QToolButton::clicked, this, [this, d, targets] {
        // The calendar has no parent, so nothing else owns it. It deletes itself when it closes,
        // and the link to the button's destruction below removes it if the tab goes away while it
        // is open.
        auto* calendar = new QCalendarWidget;
        calendar->setObjectName(QStringLiteral("calendar"));
        calendar->setWindowFlags(Qt::Popup);
        calendar->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, &QObject::destroyed, calendar, &QObject::deleteLater);
        connect(calendar, &QCalendarWidget::clicked, this, [this, targets, calendar](const QDate& date) {
            // The names are looked up at the moment of the pick, and one without an edit is
            // skipped. The text is eight digits; the edit's mask puts the hyphens in.
            for (const QString& t : targets)
                if (auto* target = get<QLineEdit>(t))
                    target->setText(date.toString(QStringLiteral("yyyyMMdd")));
            calendar->close();
        });
        // Places the popup's top left corner right under the button, in screen coordinates as a
        // top-level window needs.
        calendar->move(d->mapToGlobal(QPoint(0, d->height())));
        calendar->show();
    });
    return holder;
}

QCheckBox* OrganTab::box(const QString& name, const QString& text, bool enabled)
{
    auto* b = new QCheckBox(text, this);
    b->setObjectName(name);
    b->setEnabled(enabled);
    return b;
}

// The filter is what makes a click select the whole text, see eventFilter. setOpen also gives the
// starting colour, so a closed edit is grey from the beginning.
QLineEdit* OrganTab::edit(const QString& name, bool open)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->installEventFilter(this);
    setOpen(e, open);
    return e;
}

QComboBox* OrganTab::combo(const QString& name, bool enabled)
{
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    c->setEnabled(enabled);
    c->setMinimumWidth(150);
    return c;
}

// Pairs a box with a free text that is open just while the box is ticked. Enabling the box does
// not open the edit. The box alone is returned, so the caller has to fetch the edit by its name
// and place it.
QCheckBox* OrganTab::directEntry(const QString& boxName, const QString& editName, const QString& text, bool enabled)
{
    QCheckBox* b = box(boxName, text, enabled);
    QLineEdit* e = edit(editName, false);
    connect(b, &QCheckBox::toggled, this, [e](bool on) { setOpen(e, on); });
    return b;
}

// The function is kept under the label and run by eventFilter when a mouse button is released on
// it.
QLabel* OrganTab::clickable(const QString& name, const QString& text, std::function<void()> fn)
{
    QLabel* l = caption(text, name);
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
    clicks_.insert(l, std::move(fn));
    return l;
}

qview::QuestionGroup* OrganTab::radios(const QString& name, const QStringList& items, int cols, bool enabled)
{
    auto* g = new qview::QuestionGroup(name, {}, items, cols, this);
    g->setEnabled(enabled);
    return g;
}

QTabWidget* OrganTab::pages(const QString& name, const QList<QPair<QWidget*, QString>>& sheets)
{
    auto* p = new QTabWidget(this);
    p->setObjectName(name);
    for (const auto& [sheet, title] : sheets)
        p->addTab(sheet, title);
    // Connected after the pages are added, so the change to the first page is not signalled; the
    // call below sets the first marks.
    connect(p, &QTabWidget::currentChanged, p, [p] { part::markPages(p); });
    part::markPages(p);
    return p;
}

// Installs the tab's own layout. A widget takes one layout, so this is for a tab that has not set
// one itself.
void OrganTab::fillWithPages(const QString& name, const QList<Sheet>& sheets)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    QList<QPair<QWidget*, QString>> titled;
    for (const Sheet& s : sheets) {
        s.page->setObjectName(s.name);
        titled.append({s.page, s.title});
    }
    outer->addWidget(pages(name, titled));
}

// Must run before closing(), which names its date edits from these values, and before the advice
// is loaded, which asks for the group's patterns.
void OrganTab::setOrgan(const QString& group, const QString& target, const QString& notified, const QString& judged)
{
    group_ = group;
    target_ = target;
    notified_ = notified;
    judged_ = judged;
}

// Lays out one box per text, then a direct-entry box and its edit. With "cbx_gc01" and seven texts
// the boxes are "cbx_gc0101" to "cbx_gc0107", the direct entry is "cbx_gc0108" and its edit
// "ed_gc0108". They start disabled; the organ's rule opens them.
QWidget* OrganTab::boxesWithEntry(QWidget* page, const QString& prefix, const QStringList& texts, int perRow)
{
    QList<QWidget*> boxes;
    for (int i = 0; i < texts.size(); ++i)
        boxes << box(part::name(prefix, i + 1), texts[i], false);
    const QString direct = part::name(prefix, int(texts.size()) + 1);
    // Drops the four characters "cbx_", so the prefix must begin with them.
    const QString directEdit = QStringLiteral("ed_") + direct.mid(4);
    // The left side of << is evaluated first, so directEntry has created the edit by the time get
    // looks for it.
    boxes << directEntry(direct, directEdit, QStringLiteral("직접기입(            )"), false) << get<QLineEdit>(directEdit);
    return part::boxGrid(page, boxes, perRow);
}

// Common body of the organs' fillCodeLists: doctors, code combos, the combo filled by sequence if
// one is named, then the advice without a judgement type. With reset the tab is cleared last, so
// that the combos go to the first item of their new lists.
void OrganTab::fillOrganCodes(std::initializer_list<std::pair<QComboBox*, const char*>> filters,
                              const QString& bySequence, bool reset)
{
    // Named with its class because the organs' own fillCodeLists call this function; an overridden
    // version called here would come straight back.
    OrganTab::fillCodeLists();
    kit::FillCodeFilters(filters, kit::NoCodes::Keep);
    if (!bySequence.isEmpty())
        part::fillBySequence(get<QComboBox>(bySequence), group_);
    loadAdvice({});
    if (reset)
        clear();
}

// Remembers the names of the combo and its free text for clear, load and the advice search.
// `opening` lists the codes that open the free text, for example "C99".
QWidget* OrganTab::judgement(const QString& comboName, const QString& editName, const QStringList& opening)
{
    judgementCombo_ = comboName;
    judgementEdit_ = editName;
    opening_ = opening;
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption(QStringLiteral("판정구분")));
    QComboBox* c = combo(comboName);
    row->addWidget(c, 1);
    row->addWidget(caption(QStringLiteral("기타(")));
    row->addWidget(edit(editName, false), 1);
    row->addWidget(caption(QStringLiteral(")")));
    // A user's choice only: choosing in code runs no rule.
    connect(c, qOverload<int>(&QComboBox::activated), this, [this] {
        const QString code = kit::ComboCode(get<QComboBox>(judgementCombo_));
        // A code outside the list closes the free text and so empties it. The advice grid is then
        // narrowed to the chosen code.
        setOpen(get<QLineEdit>(judgementEdit_), opening_.contains(code));
        loadAdvice(code);
    });
    return holder;
}

// Builds the pattern grid above the editable advice text and remembers the four names, which clear
// and loadAdvice depend on.
QWidget* OrganTab::advice(const QString& grid, const QString& memo, const QString& code, const QString& name)
{
    adviceGrid_ = grid;
    memo_ = memo;
    codePanel_ = code;
    namePanel_ = name;
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption(QStringLiteral("권고사항")));
    auto* split = new QSplitter(Qt::Vertical, holder);
    // Four columns are shown and 4 to 13 hidden. loadAdvice puts the pattern's codes into 10 to
    // 13; column 11, the JUGCOD, is the one read back here and in the search.
    StringGrid* g = part::grid(grid, {QStringLiteral("순번"), QStringLiteral("판정구분"), QStringLiteral("검사결과요약"),
                                      QStringLiteral("권고사항(0)")},
                               14, split);
    g->setColumnWidth(0, 36);
    g->setColumnWidth(2, 160);
    g->setColumnWidth(3, 260);
    // Mouse events of an item view arrive at its viewport, not at the grid, so the right click has
    // to be caught there.
    g->viewport()->installEventFilter(this);
    auto* m = new QPlainTextEdit(split);
    m->setObjectName(memo);
    split->addWidget(g);
    split->addWidget(m);
    row->addWidget(split, 1);
    // The two hidden labels hold the code and name of the chosen pattern. They act as controls:
    // values() reads a label where a text column has no edit.
    for (const QString& p : {code, name}) {
        QLabel* l = caption({}, p);
        l->hide();
        row->addWidget(l);
    }
    // The pattern chosen: its code, name and advice text, which the user may edit.
    connect(g, &StringGrid::cellDoubleClicked, this, [this, g](int r) {
        // All three are emptied before the row is checked, so a double click on the heading or a
        // blank row takes the chosen pattern back.
        get<QLabel>(codePanel_)->clear();
        get<QLabel>(namePanel_)->clear();
        get<QPlainTextEdit>(memo_)->clear();
        if (r < 1 || g->cells(0, r).trimmed().isEmpty())
            return;
        get<QLabel>(codePanel_)->setText(g->cells(11, r).trimmed());
        get<QLabel>(namePanel_)->setText(g->cells(2, r).trimmed());
        get<QPlainTextEdit>(memo_)->setPlainText(g->cells(3, r).trimmed());
    });
    return holder;
}

// The number n must be the organ's place in OrganRow plus one, as clear() works it out that way to
// find the two boxes: 1 for the stomach, 5 for the cervix.
QWidget* OrganTab::closing(int n)
{
    doctor_ = QStringLiteral("cbx_docto%1").arg(n);
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption(QStringLiteral("통보일자")));
    // The picker takes its name from the edit: "ed_gcdat3" gives "dtp_gcdat3".
    row->addWidget(dateEdit(notified_, QString(notified_).replace(QStringLiteral("ed_"), QStringLiteral("dtp_"))));
    row->addWidget(caption(QStringLiteral("판정일자")));
    row->addWidget(dateEdit(judged_, QString(judged_).replace(QStringLiteral("ed_"), QStringLiteral("dtp_"))));
    row->addWidget(caption(QStringLiteral("판정의사")));
    row->addWidget(combo(doctor_), 1);
    row->addWidget(box(QStringLiteral("cbx_medtp%1").arg(n), QStringLiteral("진찰")));
    row->addWidget(box(QStringLiteral("cbx_reqtp%1").arg(n), QStringLiteral("청구")));
    return holder;
}

// Registers the edit that gets the focus on Enter. The target is kept by name and looked up at the
// key press; an unknown starting edit is ignored.
void OrganTab::enterMovesTo(const QString& from, const QString& to)
{
    if (auto* e = get<QLineEdit>(from)) {
        e->installEventFilter(this);
        enterNext_.insert(e, to);
    }
}

// One filter serves the labels, edits and advice grid, telling them apart by the maps they were
// registered in. Returning true ends the event here; returning false lets the control handle it
// too.
bool OrganTab::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (const auto it = enterNext_.constFind(o);
            it != enterNext_.constEnd() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Enter is used up even if the target edit does not exist, so it does not go on to the
            // dialog.
            if (auto* next = get<QLineEdit>(*it)) {
                next->setFocus();
                next->selectAll();
            }
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        if (const auto it = dateLabels_.constFind(o); it != dateLabels_.constEnd()) {
            // A click on a date label overwrites the date with the visit's ORDDAT, whatever was
            // typed before.
            if (auto* target = get<QLineEdit>(*it))
                target->setText(visit_.ORDDAT);
            return true;
        }
        if (const auto it = clicks_.constFind(o); it != clicks_.constEnd()) {
            (*it)();
            return true;
        }
        // A caption takes its group's choice back; no rule runs.
        if (const auto it = clears_.constFind(o); it != clears_.constEnd()) {
            if (auto* g = get<qview::QuestionGroup>(*it))
                g->setItemIndex(-1);
            return true;
        }
        // The selection is made on release because the edit's own handling of the press would set
        // the cursor and undo it. The event still goes on to the edit.
        if (auto* le = qobject_cast<QLineEdit*>(o)) {
            le->selectAll();
            return false;
        }
    }
    // A right click on the advice grid searches the patterns of the tab's group.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // The search is limited to the tab's group and to the judgement chosen at the moment, if
        // there is one.
        auto* g = get<StringGrid>(adviceGrid_);
        if (g && o == g->viewport()) {
            const auto pick = kit::Search(
                this, kit::SearchKind::CancerFinding,
                {.text = {}, .code1 = group_, .code2 = kit::ComboCode(get<QComboBox>(judgementCombo_)), .code3 = {}});
            if (!pick) {
                qvs::showMessage(this, QStringLiteral("검색 정보가 없습니다."));
                return true;
            }
            // Looks for the found code in the hidden JUGCOD column. Row 0 is the heading, so a hit
            // must be above 0. This just moves to the pattern; the advice text is taken over by a
            // double click.
            const int r = g->findRow(11, pick->code.trimmed());
            if (r > 0)
                g->setCurrentCell(r, 0);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Resets the parts the organ tabs share. It uses the labels, memo and boxes without checking them,
// so advice() and closing() must have run before; the constructors therefore clear last.
void OrganTab::clear()
{
    // Edits with an input mask are the dates. Free texts have none and are closed, and so emptied,
    // by setOpen.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->inputMask().isEmpty())
            e->clear();
    for (const QString& p : {codePanel_, namePanel_})
        get<QLabel>(p)->clear();
    get<QPlainTextEdit>(memo_)->clear();
    const int n = int(organ_) + 1;
    // Both boxes start ticked; a stored row loaded afterwards can untick them.
    get<QCheckBox>(QStringLiteral("cbx_medtp%1").arg(n))->setChecked(true);
    get<QCheckBox>(QStringLiteral("cbx_reqtp%1").arg(n))->setChecked(true);
    // With an empty list the index is -1, which is the case until the code lists are filled.
    if (auto* c = get<QComboBox>(judgementCombo_))
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    setOpen(get<QLineEdit>(judgementEdit_), false);
}

// The user is selected after the filling, as there is no item to select before it. Loading a visit
// replaces this choice with the stored doctor or the visit's.
void OrganTab::fillCodeLists()
{
    auto* d = get<QComboBox>(doctor_);
    kit::FillDoctors(d, 0, QStringLiteral("CDT"));
    kit::SelectCode(d, G_UserId);
}

// Shows the advice patterns of the tab's group for one judgement type; an empty type is passed on
// when none is chosen.
void OrganTab::loadAdvice(const QString& JUGTYP)
{
    auto* g = get<StringGrid>(adviceGrid_);
    ClearGridKeepRowCount(g);
    // Puts the count in the heading back to 0 first, so that an empty result does not keep the
    // last one's number.
    g->setCells(3, 0, QStringLiteral("권고사항(0)"));
    const std::vector<rlt014::AdviceLine> lines = rlt014::AdviceLines(group_, JUGTYP);
    if (lines.empty()) {
        ClearGrid(g);
        return;
    }
    // One row more than the patterns, for the heading: three patterns give four rows, with the
    // data in 1 to 3.
    g->setRowCount(int(lines.size()) + 1);
    g->setHeadingCount(3, int(lines.size()));
    for (int i = 0; i < int(lines.size()); ++i) {
        const rlt014::AdviceLine& l = lines[size_t(i)];
        g->setRow(i + 1, {QString::number(i + 1), l.typeName, l.name, l.text});
        // Written from column 10 on, so GRPCOD is in 10, JUGCOD in 11, JUGTYP in 12 and USETYP in
        // 13. The double click and the search rely on 11.
        g->setRow(i + 1, {l.GRPCOD, l.JUGCOD, l.JUGTYP, l.USETYP}, 10);
    }
    part::centre(g, {0});
}

// Turns the controls into column texts by the organ's field table; showValues is its counterpart,
// and a rule changed in one needs the same change in the other.
canrow::Values OrganTab::values() const
{
    canrow::Values v;
    for (const canrow::Field& f : canrow::Fields(organ_)) {
        const QString column = QLatin1String(f.column);
        const QString first = f.controls.value(0);
        switch (f.rule) {
        case canrow::Rule::Text:
            // A text column may sit on an edit or on a hidden label. If neither is found the
            // column is left out of the result.
            if (auto* e = get<QLineEdit>(first))
                v.insert(column, e->text().trimmed());
            else if (auto* l = get<QLabel>(first))
                v.insert(column, l->text().trimmed());
            break;
        case canrow::Rule::Date:
            v.insert(column, part::digits(get<QLineEdit>(first)));
            break;
        case canrow::Rule::Choice: {
            auto* g = get<qview::QuestionGroup>(first);
            // The group counts from 0 and uses -1 for no choice, the column counts from 1: the
            // second item is stored as "2", no choice as "0". A missing group also gives "0".
            v.insert(column, QString::number(g ? g->itemIndex() + 1 : 0));
            break;
        }
        case canrow::Rule::Flags: {
            QString flags;
            // The position in the text identifies the box: three boxes with the first and last
            // ticked give "YNY". Changing the order of the controls would change the meaning of
            // stored rows.
            for (const QString& b : f.controls)
                flags += get<QCheckBox>(b)->isChecked() ? u'Y' : u'N';
            v.insert(column, flags);
            break;
        }
        case canrow::Rule::Flag:
            v.insert(column, get<QCheckBox>(first)->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
            break;
        case canrow::Rule::Code:
        case canrow::Rule::Doctor:
            v.insert(column, kit::ComboCode(get<QComboBox>(first)));
            break;
        }
    }
    return v;
}

// Sets the controls in the order of the field table. Ticking a box runs its toggled rule, so a
// direct-entry edit opens with its box. load() clears the tab beforehand, so no rule starts from
// the last visit's state. A column missing from the values counts as empty.
void OrganTab::showValues(const canrow::Values& values, const QString& doctor)
{
    for (const canrow::Field& f : canrow::Fields(organ_)) {
        const QString stored = values.value(QLatin1String(f.column));
        const QString first = f.controls.value(0);
        switch (f.rule) {
        case canrow::Rule::Text:
            if (auto* e = get<QLineEdit>(first))
                e->setText(stored);
            else if (auto* l = get<QLabel>(first))
                l->setText(stored);
            break;
        case canrow::Rule::Date:
            get<QLineEdit>(first)->setText(stored.trimmed());
            break;
        case canrow::Rule::Choice: {
            // A stored answer that is no digit loads as no choice.
            bool ok = false;
            const int n = stored.trimmed().toInt(&ok);
            // Undoes the shift made in values(): "2" selects item 1, while "0" and an empty text
            // give -1, no choice.
            get<qview::QuestionGroup>(first)->setItemIndex(ok ? n - 1 : -1);
            break;
        }
        case canrow::Rule::Flags:
            // Each box reads its own character. Past the end of a short text mid() gives an empty
            // string, so the remaining boxes are left unticked.
            for (int i = 0; i < f.controls.size(); ++i)
                setTicked(get<QCheckBox>(f.controls[i]), IsYes(stored.mid(i, 1)));
            break;
        case canrow::Rule::Flag:
            setTicked(get<QCheckBox>(first), IsYes(stored.trimmed()));
            break;
        case canrow::Rule::Code:
            if (auto* c = get<QComboBox>(first)) {
                // An empty code goes to the first item. With claims_ set, a stored code that is
                // not in the list is added as an item of its own, so the combo can show it.
                if (stored.trimmed().isEmpty()) {
                    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
                } else if (!kit::SelectCode(c, stored.trimmed()) && claims_) {
                    c->addItem(stored.trimmed(), stored.trimmed());
                    c->setCurrentIndex(c->count() - 1);
                }
            }
            // Selecting in code does not emit activated, so the advice for the stored judgement
            // has to be loaded here.
            if (first == judgementCombo_)
                loadAdvice(stored.trimmed());
            break;
        case canrow::Rule::Doctor: {
            // The stored doctor comes first, then the one passed in for the visit; if both are
            // empty the combo goes to its first item.
            const QString code = stored.trimmed().isEmpty() ? doctor : stored.trimmed();
            auto* c = get<QComboBox>(first);
            if (code.isEmpty())
                c->setCurrentIndex(c->count() > 0 ? 0 : -1);
            else
                kit::SelectCode(c, code);
            break;
        }
        }
    }
}

// Shows a visit: clear, then the stored row, then defaults for what is still empty. The order
// matters, as the defaults must not replace stored dates.
void OrganTab::load(const VisitDay& v, const ListDefaults& defaults)
{
    // Kept before anything else, since store() and remove() load again from these two and the
    // findings are read for visit_.
    visit_ = v;
    defaults_ = defaults;
    clear();
    // Without a patient number the tab stays cleared and nothing is read.
    if (v.PATNUM.isEmpty())
        return;
    kit::BusyCursor busy;
    // Without a stored row the doctor is the one field set here; the rest stays as clear() left
    // it.
    if (const auto stored = canrow::Load(organ_, v)) {
        showValues(stored->values, defaults.JUGDOT);
        get<QPlainTextEdit>(memo_)->setPlainText(stored->text);
    } else if (auto* c = get<QComboBox>(doctor_)) {
        if (defaults.JUGDOT.isEmpty())
            c->setCurrentIndex(c->count() > 0 ? 0 : -1);
        else
            kit::SelectCode(c, defaults.JUGDOT);
    }
    // The default is used just where the row brought no notification date.
    if (auto* e = get<QLineEdit>(notified_); e && part::digits(e).isEmpty()) {
        QString notified = defaults.PRNDAT.trimmed();
        // The doctor's screen: the day after the judgement when nothing was printed.
        if (judging_ && !claims_ && notified.isEmpty() && !defaults.JUGDAT.trimmed().isEmpty()) {
            // JUGDAT "20240131" gives "20240201", since addDays crosses the month's end. A
            // judgement date that cannot be read leaves the notification date empty.
            const QDate judged = QDate::fromString(defaults.JUGDAT.trimmed(), QStringLiteral("yyyyMMdd"));
            if (judged.isValid())
                notified = judged.addDays(1).toString(QStringLiteral("yyyyMMdd"));
        }
        e->setText(notified);
    }
    // A stored judgement date is kept; without one the list's date is proposed.
    if (auto* e = get<QLineEdit>(judged_); e && part::digits(e).isEmpty())
        e->setText(defaults.JUGDAT);
}

// The flag alone is kept here. FindingTab adds the state of its buttons and checks the flag again
// before adding or removing.
void OrganTab::setWritable(bool writable) { writable_ = writable; }

// Brings an edit into view before focusing it. QTabWidget keeps its pages in an inner
// QStackedWidget, so a page is recognised by a stack as parent and a tab widget as grandparent.
// The climb goes on to the top, so nested tab widgets are switched too.
void OrganTab::focusShown(QLineEdit* e)
{
    for (QWidget* w = e; w && w->parentWidget(); w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget()))
                pages->setCurrentWidget(w);
    e->setFocus();
    e->selectAll();
}

// Collects what a save needs from the shared controls; FindingTab adds the findings to this
// result.
canrow::Input OrganTab::input() const
{
    canrow::Input in;
    in.values = values();
    in.text = get<QPlainTextEdit>(memo_)->toPlainText();
    // With claims_ set a missing doctor does not hold up the save; otherwise the combo must have a
    // current item.
    in.doctorChosen = claims_ || get<QComboBox>(doctor_)->currentIndex() >= 0;
    in.keepUndated = judging_ || claims_;
    in.guard = guard();
    return in;
}

// Saves the input and reports the result as text with a refused flag, leaving it to the caller to
// show it.
OrganTab::Outcome OrganTab::store(const canrow::Input& in, const QString& today)
{
    kit::BusyCursor busy;
    QString refusal;
    const canrow::Saved s = canrow::Save(organ_, visit_, in, today, &refusal);
    busy.release();
    // Anything but an insert or an update counts as refused, so a new value of Saved is taken as a
    // refusal unless it is added here.
    const bool refused = s != canrow::Saved::Inserted && s != canrow::Saved::Updated;
    Outcome o{s == canrow::Saved::ReadingRefused ? refusal : canrow::SavedMessage(organ_, s), refused};
    if (!refused) {
        // Counted on the values after ForSave, as that can drop answers: a result it removes must
        // not be reported as written.
        o.itemsWritten = !canrow::ItemResults(organ_, canrow::ForSave(organ_, in.values, in.keepUndated)).empty();
        // Loading again shows the row as it is now stored. After a refusal this is skipped, so
        // what the user typed stays on the tab.
        load(visit_, defaults_);
    }
    return o;
}

OrganTab::Outcome OrganTab::save(const QString& today) { return store(input(), today); }

// Deletes the organ's row and its findings, then shows the tab as for a visit without a row.
OrganTab::Outcome OrganTab::remove()
{
    kit::BusyCursor busy;
    const canrow::Deleted d = canrow::Delete(organ_, visit_);
    busy.release();
    // NoRow is not a refusal: the message still tells of it, and the tab is loaded again. Judged
    // and Missing leave the tab untouched.
    const Outcome o{canrow::DeletedMessage(organ_, d), d == canrow::Deleted::Judged || d == canrow::Deleted::Missing};
    if (!o.refused)
        load(visit_, defaults_);
    return o;
}

// ---- The stomach tab ----

namespace {

const QStringList& cantabOtherFindings()
{
    // Seven texts make boxes 01 to 07, and boxesWithEntry adds 08 for direct entry. findingRule
    // and clear count on these eight, so a change in length must be made there as well.
    static const QStringList t = {"식도/위 정맥류", "식도염", "식도 점막하종양", "식도암", "십이지장궤양",
                                  "십이지장 악성종양", "십이지장 점막하종양"};
    return t;
}

const QStringList& cantabSites()
{
    // The place in the list is the link to the site's box and code: the first text belongs to box
    // 01 and code "C01". The order must stay in step with both.
    static const QStringList t = {"위저부", "위체부", "위전정부", "위분문부", "소만", "대만", "전벽", "후벽"};
    return t;
}


}  // namespace

FindingTab::FindingTab(canrow::OrganRow organ, canfind::Organ findings, QWidget* parent)
    : OrganTab(organ, parent), findings_(findings)
{
}

// Connects the finding blocks and, if the tab has one, the histology part. The controls are looked
// up now, so the pages must be built already.
void FindingTab::wireBlocks()
{
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const FindingBlock& b = blocks_[i];
        // The slots capture the block's index and read blocks_ when they run, so no reference to
        // an element is held.
        connect(get<QComboBox>(b.combo), qOverload<int>(&QComboBox::activated), this, [this, i] { findingRule(int(i)); });
        connect(get<QPushButton>(b.add), &QPushButton::clicked, this, [this, i] {
            addFinding(blocks_[i], qvs::today().toString(QStringLiteral("yyyyMMdd")));
        });
        connect(get<QPushButton>(b.del), &QPushButton::clicked, this, [this, i] { removeFinding(blocks_[i]); });
        // Moving sideways within a row does nothing. Picking again would untick the site boxes and
        // lose ticks not yet stored.
        connect(get<StringGrid>(b.grid), &StringGrid::currentCellChanged, this,
                [this, i](int row, int, int previous) {
                    if (row != previous)
                        pickFinding(blocks_[i]);
                });
    }
    // An empty organ marks a tab without a histology part, whose controls would not be found.
    if (histology_.organ.isEmpty())
        return;
    connect(get<qview::QuestionGroup>(histology_.biopsy), &qview::QuestionGroup::picked, this, [this] { biopsyRule(); });
    connect(get<QComboBox>(histology_.named("cbx_%1jug3")), qOverload<int>(&QComboBox::activated), this,
            [this] { histologyRule(); });
}

// Builds the page from histology_ and the names given to setOrgan, so both must be set before.
// named() puts the organ into the pattern: "cbx_%1jug3" becomes "cbx_gcjug3" for "gc".
QWidget* FindingTab::histologyPage()
{
    const Histology& h = histology_;
    auto* page = new QWidget(this);
    auto* col = new QVBoxLayout(page);
    col->addWidget(part::row(page, {caption(QStringLiteral("조직진단")), combo(h.named("cbx_%1jug3"), false),
                                    combo(h.named("cbx_%1jug4"), false)}));
    col->addWidget(boxesWithEntry(page, h.cancers, h.cancerTexts, 4));
    col->addWidget(boxesWithEntry(page, h.others, h.otherTexts, 4));
    col->addWidget(part::row(page, {judgement(h.named("cbx_%1jug5"), h.named("ed_%1jug5"), {QStringLiteral("C99")}),
                                    box(h.knownBox, h.knownText)}));
    col->addWidget(advice(h.adviceGrid, h.named("mm_%1text"), h.named("pn_%1jugc"), h.named("pn_%1jugm")), 1);
    col->addWidget(closing(h.closing));
    return page;
}

// Follows the answer on whether a biopsy is needed: both histology combos go back to the first
// item and are open just when it is. While judging they stay open, so the rule does nothing.
void FindingTab::biopsyRule()
{
    if (judging_)
        return;
    // Item 0 is the answer "필요" (needed); "불필요" and no choice both close the combos.
    const bool needed = get<qview::QuestionGroup>(histology_.biopsy)->itemIndex() == 0;
    for (const QString& name : {histology_.named("cbx_%1jug3"), histology_.named("cbx_%1jug4")}) {
        auto* c = get<QComboBox>(name);
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
        c->setEnabled(needed);
    }
}

// Opens the group of boxes that fits the chosen histology code. Both groups are emptied and closed
// first, so ticks from an earlier choice do not remain.
void FindingTab::histologyRule()
{
    const Histology& h = histology_;
    // The extra one is the direct-entry box: ten cancer texts give boxes 01 to 11, seven others 01
    // to 08.
    const QStringList cancers = part::names(h.cancers, 1, int(h.cancerTexts.size()) + 1),
                      others = part::names(h.others, 1, int(h.otherTexts.size()) + 1);
    for (const QString& b : cancers + others) {
        setTicked(get<QCheckBox>(b), false);
        get<QCheckBox>(b)->setEnabled(false);
    }
    // Closed directly as well, because a direct-entry box that was already unticked sends no
    // toggled signal and its edit would keep its text.
    for (const QString& direct : {cancers.last(), others.last()})
        setOpen(get<QLineEdit>(QStringLiteral("ed_") + direct.mid(4)), false);
    const QString code = kit::ComboCode(get<QComboBox>(h.named("cbx_%1jug3")));
    // The organ's cancer code opens the first group and "C99" the second; with any other code both
    // stay closed.
    if (code == h.cancerCode)
        for (const QString& b : cancers)
            get<QCheckBox>(b)->setEnabled(true);
    else if (code == u"C99")
        for (const QString& b : others)
            get<QCheckBox>(b)->setEnabled(true);
}

// Builds a block's grid with its add and remove buttons. Six columns are shown; of the hidden ones
// loadFindings uses 10 for the code and 21 and 22 for the flags and value. The layout has no owner
// until the caller adds it to the page.
QLayout* FindingTab::findingGrid(const FindingBlock& fb, const QString& heading, QWidget* page)
{
    StringGrid* g = part::grid(fb.grid, {QStringLiteral("순번"), QStringLiteral("검사일자"), heading,
                                         QStringLiteral("병변위치1"), QStringLiteral("병변위치2"), QStringLiteral("병변위치3")},
                               23, page);
    const int widths[] = {36, 80, 240, 80, 80, 80};
    for (int c = 0; c < 6; ++c)
        g->setColumnWidth(c, widths[c]);
    g->setMinimumHeight(90);
    auto* add = new QPushButton(QStringLiteral("추가"), page);
    add->setObjectName(fb.add);
    // Keeps Enter in a dialog from pressing the button; the same goes for the remove button.
    add->setAutoDefault(false);
    auto* del = new QPushButton(QStringLiteral("제외"), page);
    del->setObjectName(fb.del);
    del->setAutoDefault(false);
    // Stays off until a stored finding is the current row, see pickCurrent.
    del->setEnabled(false);
    auto* buttons = new QWidget(page);
    auto* bl = new QVBoxLayout(buttons);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(add);
    bl->addWidget(del);
    bl->addStretch(1);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(g, 1);
    gridRow->addWidget(buttons);
    return gridRow;
}

StomachTab::StomachTab(QWidget* parent) : FindingTab(canrow::OrganRow::Stomach, canfind::Organ::Stomach, parent)
{
    // The names, blocks and histology are set before any page is built, because the builders read
    // them. wireBlocks needs the finished controls, and clear needs the whole tab.
    setOrgan(QStringLiteral("GCJ"), QStringLiteral("C1"), QStringLiteral("ed_gcdat3"), QStringLiteral("ed_gcdat4"));
    // The boxes and codes of a block run side by side: "cbx_gc0203" stands for code "C03" in the
    // first block. ORDTYP keeps the two blocks' stored findings apart.
    blocks_ = {{.combo = "cbx_gcjug1",
                .date = "ed_gcdat1",
                .ORDTYP = "1",
                .boxes = part::names("cbx_gc02", 1, 8),
                .codes = part::names("C", 1, 8),
                .grid = "AdvStringGrid4",
                .add = "bbt_save81",
                .del = "bbt_dele81"},
               {.combo = "cbx_gcjug2",
                .date = "ed_gcdat2",
                .ORDTYP = "2",
                .boxes = part::names("cbx_gc04", 1, 8),
                .codes = part::names("C", 1, 8),
                .grid = "AdvStringGrid7",
                .add = "bbt_save82",
                .del = "bbt_dele82"}};
    histology_ = {
        .organ = QStringLiteral("gc"),
        .biopsy = QStringLiteral("rg_gctyp2"),
        .cancers = QStringLiteral("cbx_gc05"),
        .others = QStringLiteral("cbx_gc06"),
        .cancerTexts = {"관상샘암종 (고분화, 중분화, 저분화)", "유두상샘암종", "반지세포암종", "위림프종 (저도, 고도)",
                        "점액(샘)암종", "샘편평상피암종", "편평상피암종", "소세포암종", "미분화암종", "신경내분비종양"},
        .otherTexts = {"위의 비상피성종양", "식도염", "식도 암종", "식도 점막하종양", "십이지장궤양", "십이지장 암종",
                       "십이지장 점막하종양"},
        .cancerCode = QStringLiteral("C07"),
        .knownBox = QStringLiteral("cbx_gc0701"),
        .knownText = QStringLiteral("기존 위암환자"),
        .adviceGrid = QStringLiteral("AdvStringGrid8"),
        .closing = 1};
    fillWithPages(QStringLiteral("PageControl8"),
                  {{buildSeries(), QStringLiteral("TabSheet81"), QStringLiteral("위장조영/위내시경")},
                   {histologyPage(), QStringLiteral("TabSheet82"), QStringLiteral("조직진단/판정권고")}});
    wireBlocks();
    clear();
}

// Lays out the two examinations one above the other from a small table, with the same row pattern
// for both.
QWidget* StomachTab::buildSeries()
{
    auto* page = new QWidget(this);
    auto* col = new QVBoxLayout(page);
    struct Block {
        const char *label, *labelText, *date, *picker, *findingText, *combo, *needLabel, *needText, *need;
        int others, sites;
        const char* label2;
    };
    const Block parts[] = {
        {.label = "Panel11",
         .labelText = "위장조영",
         .date = "ed_gcdat1",
         .picker = "dtp_gcdat1",
         .findingText = "판독소견",
         .combo = "cbx_gcjug1",
         .needLabel = "Panel38",
         .needText = "위내시경",
         .need = "rg_gctyp1",
         .others = 1,
         .sites = 2,
         .label2 = "판독소견(0)"},
        {.label = "Panel39",
         .labelText = "위내시경",
         .date = "ed_gcdat2",
         .picker = "dtp_gcdat2",
         .findingText = "관찰소견",
         .combo = "cbx_gcjug2",
         .needLabel = "Panel41",
         .needText = "조직진단",
         .need = "rg_gctyp2",
         .others = 3,
         .sites = 4,
         .label2 = "관찰소견(0)"},
    };
    for (int k = 0; k < 2; ++k) {
        // Entry k of the table belongs to blocks_[k], so the two lists must keep the same order.
        const Block& p = parts[k];
        const FindingBlock& fb = blocks_[size_t(k)];
        auto* need = new qview::QuestionGroup(QLatin1String(p.need), {}, {QStringLiteral("필요"), QStringLiteral("불필요")},
                                              2, page);
        QLabel* needLabel = caption(QString::fromUtf8(p.needText), QLatin1String(p.needLabel));
        needLabel->setCursor(Qt::PointingHandCursor);
        needLabel->installEventFilter(this);
        // A click on this caption takes the answer back to no choice, which the radio buttons
        // alone cannot do.
        clears_.insert(needLabel, QLatin1String(p.need));
        col->addWidget(part::row(page, {dateLabel(QLatin1String(p.label), QString::fromUtf8(p.labelText),
                                                  QLatin1String(p.date)),
                                        dateEdit(QLatin1String(p.date), QLatin1String(p.picker)),
                                        caption(QString::fromUtf8(p.findingText)), combo(QLatin1String(p.combo)),
                                        needLabel, need}));
        const QString prefix = QStringLiteral("cbx_gc%1").arg(p.others, 2, 10, QLatin1Char('0'));
        col->addWidget(boxesWithEntry(page, prefix, cantabOtherFindings(), 5));
        QList<QWidget*> sites{caption(QStringLiteral("병변위치"))};
        for (int i = 0; i < 8; ++i)
            sites << box(fb.boxes[i], cantabSites()[i]);
        sites << caption(QStringLiteral("(3개까지)"));
        col->addWidget(part::row(page, sites));
        col->addLayout(findingGrid(fb, QString::fromUtf8(p.label2), page), 1);
    }
    return page;
}

// The boxes for other findings are open while the block's finding is "C99"; any other code empties
// and closes them.
void StomachTab::findingRule(int block)
{
    // Block 0 uses the boxes "cbx_gc01..", block 1 "cbx_gc03..".
    const int n = block == 0 ? 1 : 3;
    const bool open = kit::ComboCode(get<QComboBox>(blocks_[size_t(block)].combo)) == u"C99";
    const QString prefix = QStringLiteral("cbx_gc%1").arg(n, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 8; ++i) {
        auto* b = get<QCheckBox>(part::name(prefix, i));
        // Ticks are dropped on closing alone, so choosing "C99" once more keeps what was ticked.
        if (!open)
            setTicked(b, false);
        b->setEnabled(open);
    }
    // 1 * 100 + 8 padded to four digits gives "0108", 3 gives "0308": the edit beside the
    // direct-entry box. When opening it stays closed until its box is ticked.
    if (!open)
        setOpen(get<QLineEdit>(QStringLiteral("ed_gc%1").arg(n * 100 + 8, 4, 10, QLatin1Char('0'))), false);
}

// Puts the stomach's own controls back to their starting state, then lets the base classes clear
// the findings, dates, advice and judgement.
void StomachTab::clear()
{
    for (const char* name : {"cbx_gcjug1", "cbx_gcjug2", "cbx_gcjug3", "cbx_gcjug4"}) {
        auto* c = get<QComboBox>(QLatin1String(name));
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    }
    // The doctor's screen keeps the histology combos open and presets no biopsy answer.
    get<QComboBox>("cbx_gcjug3")->setEnabled(judging_);
    get<QComboBox>("cbx_gcjug4")->setEnabled(judging_);
    get<qview::QuestionGroup>("rg_gctyp1")->setItemIndex(-1);
    {
        // The reset leaves the histology combos as set above.
        auto* biopsy = get<qview::QuestionGroup>("rg_gctyp2");
        const QSignalBlocker quiet(biopsy);
        // Outside the doctor's screen the answer starts as item 1, "불필요", which goes with the two
        // closed histology combos.
        biopsy->setItemIndex(judging_ ? -1 : 1);
    }
    // These groups are also disabled, as a finding or histology code has to open them. The site
    // boxes below are just unticked and stay usable.
    const QStringList closedGroups = part::names("cbx_gc01", 1, 8) + part::names("cbx_gc03", 1, 8) +
                                     part::names("cbx_gc05", 1, 11) + part::names("cbx_gc06", 1, 8);
    for (const QString& b : closedGroups) {
        setTicked(get<QCheckBox>(b), false);
        get<QCheckBox>(b)->setEnabled(false);
    }
    for (const QString& b : part::names("cbx_gc02", 1, 8) + part::names("cbx_gc04", 1, 8))
        setTicked(get<QCheckBox>(b), false);
    setTicked(get<QCheckBox>("cbx_gc0701"), false);
    for (const char* e : {"ed_gc0108", "ed_gc0308", "ed_gc0511", "ed_gc0608", "ed_gcjug5"})
        setOpen(get<QLineEdit>(QLatin1String(e)), false);
    FindingTab::clear();
}

// The rows of a cleared grid remain, so a current row may still exist without a finding;
// pickCurrent therefore also checks that the first cell has text.
void FindingTab::clear()
{
    OrganTab::clear();
    for (const FindingBlock& b : blocks_) {
        if (auto* c = get<QComboBox>(b.combo))
            c->setCurrentIndex(c->count() > 0 ? 0 : -1);
        for (const QString& name : b.boxes)
            setTicked(get<QCheckBox>(name), false);
        ClearGridKeepRowCount(get<StringGrid>(b.grid));
        get<QPushButton>(b.del)->setEnabled(false);
    }
}

void StomachTab::fillCodeLists()
{
    // Both examinations draw on the same filter, "GC1". No combo is filled by sequence, and the
    // false leaves the tab's fields as they are.
    fillOrganCodes({{get<QComboBox>("cbx_gcjug1"), "GC1"}, {get<QComboBox>("cbx_gcjug2"), "GC1"},
                    {get<QComboBox>("cbx_gcjug3"), "GC3"}, {get<QComboBox>("cbx_gcjug4"), "GC4"},
                    {get<QComboBox>("cbx_gcjug5"), "GCJ"}},
                   {}, false);
}

// The findings are read after the base has set visit_ and cleared the tab. Without a patient the
// grids stay empty.
void FindingTab::load(const VisitDay& v, const ListDefaults& defaults)
{
    OrganTab::load(v, defaults);
    if (v.PATNUM.isEmpty())
        return;
    for (const FindingBlock& b : blocks_) {
        loadFindings(b);
        // Called directly because loadFindings keeps the grid's signals quiet. It also sets the
        // combo and site boxes to the current stored finding.
        pickFinding(b);
    }
}

// Picking again brings the remove button in line with the new flag. It also resets the site boxes
// to the stored sites, so ticks not yet stored are lost.
void FindingTab::setWritable(bool writable)
{
    OrganTab::setWritable(writable);
    for (const FindingBlock& b : blocks_) {
        get<QPushButton>(b.add)->setEnabled(writable);
        pickFinding(b);
    }
}

// Returns the unticked sites too, each with its state, in the order of the boxes. boxes and codes
// must have the same length.
std::vector<canfind::Site> FindingTab::sites(const FindingBlock& b) const
{
    std::vector<canfind::Site> s;
    for (int i = 0; i < b.boxes.size(); ++i) {
        auto* box = get<QCheckBox>(b.boxes[i]);
        s.push_back({b.codes[i], box->text(), box->isChecked()});
    }
    return s;
}

// Fills a block's grid with the stored findings of the visit. It does not touch the combo or site
// boxes; callers that want them to follow call pickFinding afterwards.
void FindingTab::loadFindings(const FindingBlock& b)
{
    auto* g = get<StringGrid>(b.grid);
    // Without this, filling the grid could move the current row and run pickFinding, which would
    // wipe the ticks the user has just made.
    const QSignalBlocker quiet(g);
    const QString heading = b.ORDTYP == u"1" ? QStringLiteral("판독소견") : QStringLiteral("관찰소견");
    ClearGridKeepRowCount(g);
    g->setCells(2, 0, heading + QStringLiteral("(0)"));
    const std::vector<canfind::FindingLine> lines = canfind::FindingLines(findings_, visit_, b.ORDTYP);
    if (lines.empty()) {
        ClearGrid(g);
        return;
    }
    g->setRowCount(int(lines.size()) + 1);
    g->setHeadingCount(2, int(lines.size()));
    for (int i = 0; i < int(lines.size()); ++i) {
        const canfind::FindingLine& l = lines[size_t(i)];
        // value() gives an empty text where a finding has fewer than three sites.
        g->setRow(i + 1, {QString::number(i + 1), l.date, l.name, l.lesionNames.value(0), l.lesionNames.value(1),
                          l.lesionNames.value(2)});
        // The code in hidden column 10 is what pickFinding and removeCurrent use to identify the
        // row's finding.
        g->setCells(10, i + 1, l.JUGCOD);
        g->setCells(21, i + 1, l.flags);
        g->setCells(22, i + 1, l.value);
    }
    // As in the first load, the first finding is the grid's current one.
    if (g->currentRow() < 1)
        g->setCurrentCell(1, 0);
    part::centre(g, {0, 1, 3, 4, 5});
}

// Stores the finding chosen in the combo with its date and sites at once, without waiting for the
// tab's save.
void FindingTab::addFinding(const FindingBlock& b, const QString& today)
{
    if (!writable_)
        return;
    auto* c = get<QComboBox>(b.combo);
    const QString code = kit::ComboCode(c);
    // The first item gives an empty name, so its text is not passed on as the name of a finding.
    const QString name = c->currentIndex() > 0 ? c->currentText() : QString();
    // Without a code nothing is stored, but the grid is still read again below.
    if (!code.isEmpty()) {
        kit::BusyCursor busy;
        const canfind::Change ch = canfind::AddFinding(findings_, visit_, b.ORDTYP, code, name,
                                                       part::digits(get<QLineEdit>(b.date)), sites(b), today,
                                                       guard());
        // Released before the message box, so the user does not face a waiting cursor there.
        busy.release();
        if (ch == canfind::Change::Judged)
            qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        else if (ch == canfind::Change::Done && code != u"C01")
            emit status(name + QStringLiteral(" 자료가 추가 되었습니다."));
    }
    // The grid shows the stored rows again; the boxes stay as typed.
    loadFindings(b);
}

// Asks and then removes the finding of the current row. An empty result means nothing was
// attempted: the tab is not writable, no finding is current, or the user declined.
std::optional<FindingTab::Removal> FindingTab::removeCurrent(const FindingBlock& b)
{
    auto* g = get<StringGrid>(b.grid);
    const int r = g->currentRow();
    if (!writable_ || r < 1 || g->cells(0, r).trimmed().isEmpty())
        return std::nullopt;
    if (!qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return std::nullopt;
    // The code and name are copied out of the grid now, as the caller needs the name for its
    // message.
    Removal out{g->cells(10, r).trimmed(), g->cells(2, r).trimmed(), canfind::Change::NoFinding};
    // Set after the question has been answered. It ends with this function, so the caller's
    // messages appear with the normal cursor.
    const kit::BusyCursor busy;
    out.change = canfind::RemoveFinding(findings_, visit_, b.ORDTYP, out.code, {}, guard());
    return out;
}

// Reports the result and shows the stored rows again, also when the removal was refused. The pick
// is made directly because loadFindings sends no signal.
void FindingTab::removeFinding(const FindingBlock& b)
{
    const auto removed = removeCurrent(b);
    if (!removed)
        return;
    if (removed->change == canfind::Change::Judged)
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
    else if (removed->change == canfind::Change::Done)
        emit status(removed->name + QStringLiteral(" 자료가 제외 되었습니다."));
    loadFindings(b);
    pickFinding(b);
}

// Clears the site boxes and the remove button first, then returns the row of the current finding,
// or -1 if there is none. The boxes are thus empty whenever -1 comes back.
int FindingTab::pickCurrent(const FindingBlock& b)
{
    for (const QString& name : b.boxes)
        setTicked(get<QCheckBox>(name), false);
    auto* del = get<QPushButton>(b.del);
    del->setEnabled(false);
    auto* g = get<StringGrid>(b.grid);
    const int r = g->currentRow();
    if (r < 1 || g->cells(0, r).trimmed().isEmpty())
        return -1;
    // Viewing a finding is possible on a tab that is not writable; removing it is not.
    del->setEnabled(writable_);
    return r;
}

// Brings the combo and site boxes to the current finding. The sites are read from storage, not
// from the grid, which holds at most three site names.
void FindingTab::pickFinding(const FindingBlock& b)
{
    const int r = pickCurrent(b);
    if (r < 0)
        return;
    const QString code = get<StringGrid>(b.grid)->cells(10, r).trimmed();
    kit::SelectCode(get<QComboBox>(b.combo), code);
    const QStringList stored = canfind::StoredSites(findings_, visit_, b.ORDTYP, code);
    for (int i = 0; i < b.codes.size(); ++i)
        if (stored.contains(b.codes[i]))
            setTicked(get<QCheckBox>(b.boxes[i]), true);
}

// A finding chosen in a combo is saved even if the user did not press the add button. A block
// whose combo has no code adds nothing.
canrow::Input FindingTab::input() const
{
    // The findings the combos name are stored with the row.
    canrow::Input in = OrganTab::input();
    for (const FindingBlock& b : blocks_) {
        auto* c = get<QComboBox>(b.combo);
        const QString code = kit::ComboCode(c);
        if (!code.isEmpty())
            in.findings.push_back({.ORDTYP = b.ORDTYP,
                                   .JUGCOD = code,
                                   .JUGNME = c->currentText(),
                                   .date = part::digits(get<QLineEdit>(b.date)),
                                   .sites = sites(b)});
    }
    return in;
}

// ---- The cervix tab ----

namespace part {

// Fills row by row. With five columns the widget at index 8 lands in row 1, column 3. perRow must
// not be 0.
QWidget* boxGrid(QWidget* parent, const QList<QWidget*>& boxes, int perRow)
{
    auto* holder = new QWidget(parent);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < boxes.size(); ++i)
        grid->addWidget(boxes[i], i / perRow, i % perRow);
    return holder;
}

void fillBySequence(QComboBox* combo, const QString& group)
{
    results::FillCodeCombo(combo, group, QStringLiteral("SEQ"));
}

}  // namespace part

// Lays out its single page itself instead of through fillWithPages, so the page carries no round
// mark.
CervixTab::CervixTab(QWidget* parent) : OrganTab(canrow::OrganRow::Cervix, parent)
{
    setOrgan(QStringLiteral("UCJ"), QStringLiteral("C5"), QStringLiteral("ed_ucdat2"), QStringLiteral("ed_ucdat3"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl12"));
    auto* page = new QWidget(pages);
    page->setObjectName(QStringLiteral("TabSheet121"));
    pages->addTab(page, QStringLiteral("자궁경부세포검사"));
    outer->addWidget(pages);
    auto* col = new QVBoxLayout(page);
    // Makes a caption that takes the named group's answer back when clicked.
    auto clearing = [this](const QString& name, const QString& text, const QString& group) {
        QLabel* l = caption(text, name);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        clears_.insert(l, group);
        return l;
    };
    // A free text between brackets, closed until the code beside it opens it.
    auto freeText = [this](const QString& frame, const QString& name) {
        auto* holder = new QWidget(this);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(caption(frame + QStringLiteral("(")));
        row->addWidget(edit(name, false), 1);
        row->addWidget(caption(QStringLiteral(")")));
        return holder;
    };
    col->addWidget(part::row(page, {dateLabel(QStringLiteral("Panel115"), QStringLiteral("자궁경부"), QStringLiteral("ed_ucdat1")),
                                    dateEdit(QStringLiteral("ed_ucdat1"), QStringLiteral("dtp_ucdat1")),
                                    clearing(QStringLiteral("Panel116"), QStringLiteral("검체상태"), QStringLiteral("rg_uctyp1")),
                                    new qview::QuestionGroup(QStringLiteral("rg_uctyp1"), {}, {QStringLiteral("적절"), QStringLiteral("부적절")}, 2, page),
                                    clearing(QStringLiteral("Panel117"), QStringLiteral("선상피세포"), QStringLiteral("rg_uctyp2")),
                                    new qview::QuestionGroup(QStringLiteral("rg_uctyp2"), {}, {QStringLiteral("유"), QStringLiteral("무")}, 2, page)}));
    col->addWidget(part::row(page, {caption(QStringLiteral("유형별진단")), combo(QStringLiteral("cbx_ucjug1")),
                                    freeText(QStringLiteral("기    타"), QStringLiteral("ed_ucjug1"))}));
    auto* risk = new qview::QuestionGroup(QStringLiteral("rg_ucjug2"), {}, {QStringLiteral("일반"), QStringLiteral("고위험")}, 2, page);
    // Opens when the combo beside it is set to "C01", see the connection below.
    risk->setEnabled(false);
    col->addWidget(part::row(page, {clearing(QStringLiteral("Panel119"), QStringLiteral("편평상피세포 이상"), QStringLiteral("rg_ucjug2")),
                                    combo(QStringLiteral("cbx_ucjug2"), false), risk}));
    col->addWidget(part::row(page, {caption(QStringLiteral("선상피세포 이상")), combo(QStringLiteral("cbx_ucjug3"), false),
                                    freeText(QStringLiteral("직접기입"), QStringLiteral("ed_ucjug3"))}));
    col->addWidget(part::row(page, {caption(QStringLiteral("추가소견")), combo(QStringLiteral("cbx_ucjug4")),
                                    freeText(QStringLiteral("직접기입"), QStringLiteral("ed_ucjug4"))}));
    col->addWidget(part::row(page, {judgement(QStringLiteral("cbx_ucjug5"), QStringLiteral("ed_ucjug5"), {QStringLiteral("C99")}),
                                    box(QStringLiteral("cbx_uctyp5"), QStringLiteral("기존 자궁경부암환자"))}));
    col->addWidget(advice(QStringLiteral("AdvStringGrid17"), QStringLiteral("mm_uctext"), QStringLiteral("pn_ucjugc"),
                          QStringLiteral("pn_ucjugm")),
                   1);
    // 5 is Cervix's place in OrganRow plus one, as clear() expects.
    col->addWidget(closing(5));
    connect(get<QComboBox>("cbx_ucjug1"), qOverload<int>(&QComboBox::activated), this, [this] { typeRule(); });
    connect(get<QComboBox>("cbx_ucjug2"), qOverload<int>(&QComboBox::activated), this, [this] {
        get<qview::QuestionGroup>("rg_ucjug2")->setEnabled(kit::ComboCode(get<QComboBox>("cbx_ucjug2")) == u"C01");
    });
    for (const char* n : {"3", "4"})
        connect(get<QComboBox>(QStringLiteral("cbx_ucjug%1").arg(QLatin1String(n))), qOverload<int>(&QComboBox::activated),
                this, [this, n = QString::fromLatin1(n)] {
                    setOpen(get<QLineEdit>(QStringLiteral("ed_ucjug") + n),
                            kit::ComboCode(get<QComboBox>(QStringLiteral("cbx_ucjug") + n)) == u"C99");
                });
    clear();
}

// Applies the chosen type of diagnosis. Everything that depends on it is reset and closed first;
// then "C02" opens the two cell combos and "C99" the free text. The risk group and the third free
// text stay closed until their own combos open them.
void CervixTab::typeRule()
{
    setOpen(get<QLineEdit>("ed_ucjug1"), false);
    for (const char* name : {"cbx_ucjug2", "cbx_ucjug3"}) {
        auto* c = get<QComboBox>(QLatin1String(name));
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
        c->setEnabled(false);
    }
    auto* risk = get<qview::QuestionGroup>("rg_ucjug2");
    risk->setItemIndex(-1);
    risk->setEnabled(false);
    setOpen(get<QLineEdit>("ed_ucjug3"), false);
    const QString code = kit::ComboCode(get<QComboBox>("cbx_ucjug1"));
    if (code == u"C02") {
        get<QComboBox>("cbx_ucjug2")->setEnabled(true);
        get<QComboBox>("cbx_ucjug3")->setEnabled(true);
    } else if (code == u"C99") {
        setOpen(get<QLineEdit>("ed_ucjug1"), true);
    }
}

// The base goes first, then the cervix's own controls get their starting values, which differ
// between entering and judging.
void CervixTab::clear()
{
    OrganTab::clear();
    // Outside the doctor's screen the first answer of both groups is preset; the doctor starts
    // without an answer.
    get<qview::QuestionGroup>("rg_uctyp1")->setItemIndex(judging_ ? -1 : 0);
    get<qview::QuestionGroup>("rg_uctyp2")->setItemIndex(judging_ ? -1 : 0);
    auto* type = get<QComboBox>("cbx_ucjug1");
    if (judging_)
        type->setCurrentIndex(type->count() > 0 ? 0 : -1);
    else
        type->setCurrentIndex(type->count() > 1 ? 1 : type->count() - 1);
    for (const char* name : {"cbx_ucjug2", "cbx_ucjug3", "cbx_ucjug4"}) {
        auto* c = get<QComboBox>(QLatin1String(name));
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    }
    // These two depend on the type of diagnosis and wait for typeRule to open them; the fourth
    // combo stays open.
    get<QComboBox>("cbx_ucjug2")->setEnabled(false);
    get<QComboBox>("cbx_ucjug3")->setEnabled(false);
    auto* risk = get<qview::QuestionGroup>("rg_ucjug2");
    risk->setItemIndex(-1);
    risk->setEnabled(false);
    for (const char* e : {"ed_ucjug1", "ed_ucjug3", "ed_ucjug4", "ed_ucjug5"})
        setOpen(get<QLineEdit>(QLatin1String(e)), false);
    setTicked(get<QCheckBox>("cbx_uctyp5"), false);
}

void CervixTab::fillCodeLists()
{
    // The judgement combo is left out of the filters and filled by sequence from the tab's group,
    // "UCJ".
    fillOrganCodes({{get<QComboBox>("cbx_ucjug1"), "UC1"}, {get<QComboBox>("cbx_ucjug2"), "UC2"},
                    {get<QComboBox>("cbx_ucjug3"), "UC3"}, {get<QComboBox>("cbx_ucjug4"), "UC4"}},
                   QStringLiteral("cbx_ucjug5"));
}

}  // namespace cantab
