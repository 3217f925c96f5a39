#pragma once
// The skeleton of the print-list screens: a list grid in its holder (one
// heading row, whole rows selected, nothing edited, the columns past the shown
// ones hidden), its reset to the heading, and the first show that resets the
// grids, fills the combos and opens on today.
#include "app/kit/BusyCursor.h"
#include "app/shell/Messages.h"
#include "platform/report/Output.h"

#include <QAbstractItemView>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QAbstractItemDelegate;
class QShowEvent;
class QWidget;
class StringGrid;
namespace resultreport {
struct RunResult;
}

namespace printlist {

struct GridSpec {
    const char* name = "AdvStringGrid1";
    int columns = 0;
    QStringList heading;
    int shown = 0;  // the columns from this one on are hidden; 0: none
    int selection = QAbstractItemView::ContiguousSelection;  // -1: the grid's own
    int rowHeight = 0;                                        // 0: the grid's own
    std::function<QAbstractItemDelegate*(StringGrid*)> delegate;  // how marked rows are drawn
};

// The grid, added to `holder`'s layout, with its heading and one empty row.
StringGrid* MakeGrid(QWidget* holder, const GridSpec& shape);
// Back to the heading and one empty row, nothing selected.
void ResetGrid(StringGrid* g, const QStringList& heading);
// Every row below the heading emptied; then `rows` rows when given.
void ClearRows(StringGrid* g, int rows = 0);
// The dates set to today and the typing in `focus`, its text selected.
void OpenOnToday(std::initializer_list<QDateEdit*> dates, QLineEdit* focus);

// The document to the printer, or with `preview` to the preview, named `job`
// in the queue; what did not print is left to the run's message.
report::OutputResult Send(QWidget* parent, const report::Document& doc, const QString& job, bool preview);
// A print run (`report::PrintRun`: without a printer the preview is offered
// once for all its outputs) under the busy cursor: an error it throws is
// shown, else the run's message where it has one.
void RunPrint(QWidget* parent, const std::function<resultreport::RunResult()>& run);
// The same for any run: `message` of its result, where it has one, is shown.
template <class Run, class Message>
void RunPrint(QWidget* parent, const Run& run, const Message& message)
{
    decltype(run()) result;
    const report::PrintRun printRun(parent);
    try {
        kit::BusyCursor busy;
        result = run();
    } catch (const std::exception& e) {
        qvs::showError(parent, QString::fromUtf8(e.what()));
        return;
    }
    if (const QString text = message(result); !text.isEmpty())
        qvs::showMessage(parent, text);
}

// A print-list screen or dialog: FirstShown runs on the first show only.
template <class Base>
class ListScreen : public Base {
public:
    using Base::Base;

protected:
    virtual void FirstShown() = 0;
    void showEvent(QShowEvent* e) override
    {
        Base::showEvent(e);
        if (shown_)
            return;
        shown_ = true;
        FirstShown();
    }

private:
    bool shown_ = false;
};

}  // namespace printlist
