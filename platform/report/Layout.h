#pragma once
// Lays reports out into pages: the title on the first page, the page header
// and footer on every page (first and last as the report says), the detail
// band once per row with its group headers and footers and child bands, the
// summary after the last row. Band hooks run as their bands are placed.
#include "platform/core/Today.h"
#include "platform/report/PageModel.h"

#include <QDateTime>
#include <QList>
#include <functional>

namespace report {

struct LayoutOptions {
    QDateTime printTime = qvs::now();  // what the date-time fields show
};

Document layout(Report& report, const LayoutOptions& options = {});
// The reports one after another in one document; each numbers its own pages.
Document layout(const QList<Report*>& reports, const LayoutOptions& options = {});
// Every enabled report of the form, in the order they were added.
Document layout(Form& form, const LayoutOptions& options = {});

// Page by page: each finished page goes to the sink and none is kept, so a
// report of any length needs the memory of one page. The reports are laid out
// twice, the first time to count their pages for "{m}", so their hooks must
// give the same pages for the same rows. Gives what did not print as designed.
using PageSink = std::function<void(Page&&)>;
QList<Problem> layoutPages(const QList<Report*>& reports, const PageSink& sink, const LayoutOptions& options = {});

// Whether a picture that did not load is worth telling: its file is there (but
// unreadable), or its folder holds other pictures (the clinic put its logo or
// stamps there and this one is missing). Pictures are optional: a missing file
// in a folder without any picture is no picture configured, and is left out
// without a word.
bool pictureConfigured(const QString& file);

// Number text in a picture of "#", "0", "," and "." with literal text around
// it: "#,##0.### %" gives 12.346 % for 12.3456.
QString formatNumber(double value, const QString& format);

}  // namespace report
