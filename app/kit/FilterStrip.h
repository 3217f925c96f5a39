#pragma once
// The filter strip of the list screens: the period pair, capitals as typed,
// name panels cleared with their edit, the workplace and examinee look-ups,
// the code-group combos, F5, and the mouse wiring, marks and painting of a
// marking grid.
#include "app/kit/Codes.h"
#include "platform/core/Today.h"
#include "platform/report/RowSource.h"

#include "platform/grid/StringGrid.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPushButton>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>
#include <Qt>
#include <functional>
#include <initializer_list>

class QComboBox;

namespace kit {

// Keeps from <= to whichever of the two changes: the other date follows a date
// picked or set at once, and a date typed once it is finished (its edit left or
// Enter pressed), never a half-typed one.
void WireDateRange(QObject* owner, QDateEdit* from, QDateEdit* to);
// Code edits turn what is typed to capitals, the cursor left where it was.
void UpperCaseAsTyped(std::initializer_list<QLineEdit*> edits);
// Once the edit holds only blanks its panels are cleared and `also` runs.
void ClearWhenBlank(QObject* owner, QLineEdit* edit, std::initializer_list<QLabel*> panels,
                    std::function<void()> also = {});

// SBK, TYP, KND and SEQ by name, "선택하세요!!!" first; a group without codes leaves
// its combo alone, or with NoCodes::Empty empties it.
void FillCodeGroupCombos(QComboBox* sbk, QComboBox* typ, QComboBox* knd, QComboBox* seq,
                         NoCodes none = NoCodes::Keep);

// The workplace search from the code edit's text; a choice fills the code and the name. True with a choice.
bool PickWorkplace(QWidget* parent, QLineEdit* code, QLabel* name);
bool PickWorkplace(QWidget* parent, QLineEdit* code, QLineEdit* name);

struct ExamineePanels {
    QLabel* name = nullptr;
    QLabel* residentNo = nullptr;
    QLabel* sex = nullptr;
    QLabel* age = nullptr;
};
// The examinee search from the edit's text: an empty edit gives "수진자명이 없습니다."
// (focus back, its text selected when `selectOnEmpty`), no choice "수진자정보가 없습니다.";
// a choice fills the edit with the number and the panels (any may be null; sex and
// age empty for a number without a date of birth). True with a choice.
bool PickExaminee(QWidget* parent, QLineEdit* ed_pat, const ExamineePanels& panels, bool selectOnEmpty = true);

// F5 anywhere on the screen runs `query`.
void OnF5(QWidget* screen, std::function<void()> query);
// The first time the screen is shown, `act` runs (its opening load).
void OnFirstShow(QWidget* screen, std::function<void()> act);
// A double click on `w` runs `act` and goes no further.
void OnDoubleClick(QObject* owner, QWidget* w, std::function<void()> act);
// A mouse press on `w` runs `act`; the press goes on to `w`.
void OnPress(QObject* owner, QWidget* w, std::function<void()> act);
// A click into one of the edits selects its whole text.
void SelectAllOnClick(QObject* owner, const QList<QLineEdit*>& edits);

// The examinee row (its edit and the widgets beside it) and `others` take turns
// on the strip: a hidden row shows and its edit takes the focus, text selected;
// a shown row is emptied and hidden, and `others` show.
void SwapExamineeRow(QLineEdit* ed_pat, std::initializer_list<QWidget*> row, std::initializer_list<QWidget*> others);

// The strip of a judgement list over a period: the date pair, the query and
// close buttons, the workplace and examinee look-ups by button and Enter,
// their name panels cleared with the edit, a press on Panel20 and F5, each to
// the screen's handler of that name.
template <class Screen, class Form>
void WireJudgementListStrip(Screen* s, Form* ui)
{
    WireDateRange(s, ui->dtp_FromDate, ui->dtp_ToDate);
    QObject::connect(ui->bbt_Select, &QPushButton::clicked, s, &Screen::bbt_SelectClick);
    QObject::connect(ui->bbt_cst, &QPushButton::clicked, s, &Screen::bbt_cstClick);
    QObject::connect(ui->bbt_pat, &QPushButton::clicked, s, &Screen::bbt_patClick);
    QObject::connect(ui->bbt_Exit, &QPushButton::clicked, s, &QWidget::close);
    QObject::connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    QObject::connect(ui->ed_cst, &QLineEdit::returnPressed, s, &Screen::bbt_cstClick);
    if constexpr (requires { ui->pn_res; })
        ClearWhenBlank(s, ui->ed_pat, {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age});
    else
        ClearWhenBlank(s, ui->ed_pat, {ui->pn_pat, ui->pn_sex, ui->pn_age});
    QObject::connect(ui->ed_pat, &QLineEdit::returnPressed, s, &Screen::bbt_patClick);
    OnPress(s, ui->Panel20, [s] { s->Panel20Click(); });
    OnF5(s, [s] { s->bbt_SelectClick(); });
}

// The strip of a list by workplace (the statistics screens): the date pair on
// today where the screen has one, the query and close buttons, "엑셀" and "인쇄"
// where it has them (a print handler), the workplace look-up by button and Enter (its name panel
// cleared with the edit, capitals as typed) and F5, each to the screen's
// handler of that name.
template <class Screen, class Form>
void WireWorkplaceListStrip(Screen* s, Form* ui)
{
    if constexpr (requires { ui->dtp_FromDate; }) {
        const QDate today = qvs::today();
        ui->dtp_FromDate->setDate(today);
        ui->dtp_ToDate->setDate(today);
        WireDateRange(s, ui->dtp_FromDate, ui->dtp_ToDate);
    }
    QObject::connect(ui->bbt_Select, &QPushButton::clicked, s, &Screen::bbt_SelectClick);
    QObject::connect(ui->bbt_Exit, &QPushButton::clicked, s, &QWidget::close);
    if constexpr (requires { ui->bbt_excel; })
        QObject::connect(ui->bbt_excel, &QPushButton::clicked, s, &Screen::bbt_excelClick);
    if constexpr (requires { s->bbt_printClick(); })
        QObject::connect(ui->bbt_print, &QPushButton::clicked, s, &Screen::bbt_printClick);
    QObject::connect(ui->bbt_cst, &QPushButton::clicked, s, &Screen::bbt_cstClick);
    QObject::connect(ui->ed_cst, &QLineEdit::returnPressed, s, &Screen::bbt_cstClick);
    QObject::connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    UpperCaseAsTyped({ui->ed_cst});
    OnF5(s, [s] { s->bbt_SelectClick(); });
}

// The strip of a result or consultation screen over a period: the date pair,
// the query and close buttons, the workplace look-up by button and Enter (its
// name panel cleared as the code is edited, capitals as typed), the examinee
// look-up by button and Enter (its panels cleared once the edit is empty) and
// Panel20's click, each to the screen's handler of that name.
template <class Screen, class Form>
void WireResultScreenStrip(Screen* s, Form* ui)
{
    WireDateRange(s, ui->dtp_FromDate, ui->dtp_ToDate);
    QObject::connect(ui->bbt_Select, &QPushButton::clicked, s, &Screen::bbt_SelectClick);
    QObject::connect(ui->bbt_Exit, &QPushButton::clicked, s, &Screen::bbt_ExitClick);
    QObject::connect(ui->bbt_cst, &QPushButton::clicked, s, &Screen::bbt_cstClick);
    QObject::connect(ui->ed_cst, &QLineEdit::returnPressed, s, &Screen::bbt_cstClick);
    QObject::connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    QLineEdit* cst = ui->ed_cst;
    QObject::connect(cst, &QLineEdit::textChanged, s, [cst](const QString& t) {
        if (t != t.toUpper())
            cst->setText(t.toUpper());
    });
    QObject::connect(ui->bbt_pat, &QPushButton::clicked, s, &Screen::bbt_patClick);
    QObject::connect(ui->ed_pat, &QLineEdit::returnPressed, s, &Screen::bbt_patClick);
    QObject::connect(ui->ed_pat, &QLineEdit::textChanged, s, [ui](const QString& t) {
        if (t.isEmpty()) {
            ui->pn_pat->clear();
            ui->pn_sex->clear();
            ui->pn_age->clear();
        }
    });
    QObject::connect(ui->Panel20, &QPushButton::clicked, s, &Screen::Panel20Click);
}

// The mouse of a grid; each handler is optional. `press` gets Qt's buttons and
// modifiers of the moment; `release` runs after the grid has handled the
// release, with the button, the modifiers and the row under the mouse.
struct GridMouse {
    std::function<void(int row, int col)> click;
    std::function<void(int button, int modifiers, int row, int col)> press;
    std::function<void()> doubleClick;
    std::function<void(int button, int modifiers, int row)> release;
};
void WireGridMouse(QObject* owner, StringGrid* grid, const GridMouse& mouse);

// Rows of a grid with a mark in `markColumn` painted in the screens' colours,
// blue text inset by `inset` at `align`; the heading and unmarked rows as the grid paints them.
class MarkDelegate : public QStyledItemDelegate {
public:
    MarkDelegate(StringGrid* grid, int markColumn, QMargins inset, Qt::Alignment align);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    StringGrid* grid_;
    int mark_;
    QMargins inset_;
    Qt::Alignment align_;
};

// Marks of a visit grid (marks in `markColumn`, data rows from 1) from the
// screen's own mouse handlers, Qt's button and modifier values, by the rules of
// RowMarks.h: a right press marks every row, Ctrl+left toggles one (the last
// mark stays), Shift+left marks the selection, a plain left marks the selection.
// Nothing happens while the current row is empty.
int MarkedCount(const StringGrid* grid, int markColumn);
void MarkOnPress(StringGrid* grid, int markColumn, int button, int modifiers, int row, int col);
void MarkOnRelease(StringGrid* grid, int markColumn, int button, int modifiers, int row);

// The whole strip of a screen listing visits to mark and print (the workplace
// result report, the sealed and kept sheets): buttons, Enter, capitals, name
// panels, F5, the lower panel's double click and the grid's mouse, each to the
// screen's handler of that name.
template <class Screen, class Form>
void WireMarkingScreen(Screen* s, Form* ui, StringGrid* grid)
{
    WireDateRange(s, ui->dtp_FromDate, ui->dtp_ToDate);
    QObject::connect(ui->bbt_Select, &QPushButton::clicked, s, &Screen::bbt_SelectClick);
    QObject::connect(ui->bbt_Exit, &QPushButton::clicked, s, &QWidget::close);
    QObject::connect(ui->bbt_cst, &QPushButton::clicked, s, &Screen::bbt_cstClick);
    QObject::connect(ui->bbt_pat, &QPushButton::clicked, s, &Screen::bbt_patClick);
    QObject::connect(ui->bbt_print, &QPushButton::clicked, s, &Screen::bbt_printClick);
    QObject::connect(ui->ed_cst, &QLineEdit::returnPressed, s, &Screen::bbt_cstClick);
    QObject::connect(ui->ed_pat, &QLineEdit::returnPressed, s, &Screen::bbt_patClick);
    UpperCaseAsTyped({ui->ed_cst});
    QObject::connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    // The second workplace (the name printed instead), where the screen has one.
    if constexpr (requires { ui->ed_custcd; }) {
        QObject::connect(ui->bbt_custcd, &QPushButton::clicked, s, &Screen::bbt_custcdClick);
        QObject::connect(ui->ed_custcd, &QLineEdit::returnPressed, s, &Screen::bbt_custcdClick);
        UpperCaseAsTyped({ui->ed_custcd});
        QObject::connect(ui->ed_custcd, &QLineEdit::textChanged, ui->ed_custnm, &QLineEdit::clear);
    }
    ClearWhenBlank(s, ui->ed_pat, {ui->pn_pat, ui->pn_sex, ui->pn_age, ui->pn_res});
    OnF5(s, [s] { s->bbt_SelectClick(); });
    if constexpr (requires { s->Panel2DblClick(); })
        OnDoubleClick(s, ui->Panel2, [s] { s->Panel2DblClick(); });
    GridMouse mouse;
    mouse.click = [s](int row, int col) {
        s->AdvStringGrid1Click();
        s->AdvStringGrid1ClickCell(row, col);
    };
    mouse.press = [s](int b, int k, int row, int col) { s->AdvStringGrid1MouseDown(b, k, row, col); };
    if constexpr (requires { s->AdvStringGrid1DblClick(); })
        mouse.doubleClick = [s] { s->AdvStringGrid1DblClick(); };
    mouse.release = [s](int b, int k, int row) { s->AdvStringGrid1MouseUp(b, k, row); };
    WireGridMouse(s, grid, mouse);
}

// The heading row and the data rows, first `columns` columns, as an Excel list showing them all.
report::RowSource GridExcelList(const StringGrid* grid, int columns);

}  // namespace kit
