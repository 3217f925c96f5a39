/*
 * Shows a document in a dialog, one page at a time, and hands it on to a printer or a PDF. Paging
 * and zooming go through two setters that clamp their value and then redraw the labels, button
 * states and page image from the current page and zoom. Printing and saving take the whole
 * document, not just the page shown, and record their outcome for the caller to read afterwards.
 */
#include "platform/report/Preview.h"

#include "platform/core/Config.h"
#include "platform/core/SafeFile.h"
#include "platform/core/Today.h"
#include "platform/report/Pdf.h"
#include "platform/report/Render.h"
#include "platform/ui/Presentation.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace report {

namespace {

QPushButton* button(QWidget* parent, QLayout* row, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one of them, such
    // as print.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

// Resolution at zoom 1: an A4 page, 297 mm high, is then about 1123 pixels high.
constexpr double kScreenDpi = 96.0;

}  // namespace

QString proposedPdfName(const Document& doc, const QString& title, const QDate& day, const QString& folder)
{
    QString subject = doc.pages.isEmpty() ? QString() : doc.pages.first().subject;
    // A subject that differs on one page clears the common one, and it stays empty from then on:
    // pages of P0001, P0002, P0002 give a name without a subject.
    for (const Page& p : doc.pages)
        if (p.subject != subject)
            subject.clear();
    QStringList parts;
    // Empty parts are dropped before joining, so a missing subject leaves no double "_". An
    // invalid date formats to an empty string and drops out too.
    for (const QString& part : {title.trimmed(), subject, day.toString(QStringLiteral("yyyyMMdd"))})
        if (!part.isEmpty())
            parts << part;
    QString name = parts.join(u'_');
    // Runs over the joined name, so the title and the subject are both covered: "A/B" becomes
    // "A_B".
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = u'_';
    if (name.isEmpty())
        name = QStringLiteral("report");
    // One file per paper: a second paper of the examinee and day (the day's next
    // receipt) gets the next free number instead of the first one's file.
    QString file = name + QStringLiteral(".pdf");
    // Counts from 2 until a name is free: with x.pdf and x_2.pdf present the result is x_3.pdf.
    // Without a folder nothing is looked up. The name is only proposed, not reserved.
    for (int n = 2; !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(file)); ++n)
        file = name + u'_' + QString::number(n) + QStringLiteral(".pdf");
    return file;
}

// The document is held by reference and must outlive the dialog; the output settings are copied.
ReportPreview::ReportPreview(const Document& doc, const Output& output, QWidget* parent)
    : QDialog(parent), doc_(doc), output_(output)
{
    setObjectName(QStringLiteral("ReportPreview"));
    // The job's name, else the paper's: the form's own name only where the output names neither.
    QString title = output.jobName.isEmpty() ? output.paper : output.jobName;
    if (title.isEmpty() && !doc.pages.isEmpty())
        title = doc.pages.first().form;
    setWindowTitle(title);
    setModal(true);
    resize(900, 1000);  // shrunk to the screen when shown

    auto* top = new QHBoxLayout;
    first_ = button(this, top, "bbt_first", QStringLiteral("처음"));
    prior_ = button(this, top, "bbt_prior", QStringLiteral("이전"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lb_page"));
    top->addWidget(pageLabel_);
    next_ = button(this, top, "bbt_next", QStringLiteral("다음"));
    last_ = button(this, top, "bbt_last", QStringLiteral("마지막"));
    top->addSpacing(16);
    QPushButton* zoomOut = button(this, top, "bbt_zoomout", QStringLiteral("축소"));
    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("lb_zoom"));
    top->addWidget(zoomLabel_);
    QPushButton* zoomIn = button(this, top, "bbt_zoomin", QStringLiteral("확대"));
    QPushButton* fit = button(this, top, "bbt_zoomfit", QStringLiteral("쪽 맞춤"));
    top->addStretch();
    QPushButton* print = button(this, top, "bbt_print", QStringLiteral("인쇄"));
    QPushButton* pdf = button(this, top, "bbt_savepdf", QStringLiteral("PDF 저장"));
    QPushButton* close = button(this, top, "bbt_close", QStringLiteral("닫기"));

    // Made without a parent because the scroll area takes ownership of it in setWidget.
    sheet_ = new QLabel;
    sheet_->setObjectName(QStringLiteral("lb_sheet"));
    sheet_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("sa_sheet"));
    scroll_->setWidget(sheet_);
    // Lets the label fill the viewport, so that a page smaller than the window sits in its middle;
    // a larger one still scrolls.
    scroll_->setWidgetResizable(true);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scroll_, 1);

    connect(first_, &QPushButton::clicked, this, [this] { showPage(0); });
    // May ask for a page outside the document; showPage clamps it.
    connect(prior_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { showPage(int(doc_.pages.size()) - 1); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { setZoom(zoom_ * 1.25); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { setZoom(zoom_ / 1.25); });
    connect(fit, &QPushButton::clicked, this, [this] {
        if (page_ < doc_.pages.size()) {
            const Page& p = doc_.pages[page_];
            // The page's height in pixels at zoom 1. The zoom fits the height alone, less 8
            // pixels: for A4 in a viewport 850 high it is 842 / 1123, about 0.75. A wide page may
            // still need sideways scrolling.
            const double h = p.paper.height() / unitsPerInch(p.unit) * kScreenDpi;
            setZoom(h > 0 ? (scroll_->viewport()->height() - 8) / h : 1.0);
        }
    });
    connect(print, &QPushButton::clicked, this, &ReportPreview::printNow);
    connect(pdf, &QPushButton::clicked, this, &ReportPreview::savePdf);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Needs every widget made above, since it writes to the labels, buttons and sheet.
    render();
}

void ReportPreview::showEvent(QShowEvent* e)
{
    qvs::fitToScreen(this);
    QDialog::showEvent(e);
}

void ReportPreview::showPage(int index)
{
    // The inner qMax keeps the upper bound at 0 for an empty document, where the last index would
    // be -1.
    page_ = qBound(0, index, qMax(0, int(doc_.pages.size()) - 1));
    render();
}

void ReportPreview::setZoom(double zoom)
{
    // The buttons step by a factor of 1.25, so from 1.0 the seventh step up would reach 4.77 and
    // stops at 4.0.
    zoom_ = qBound(0.25, zoom, 4.0);
    render();
}

void ReportPreview::render()
{
    const int count = int(doc_.pages.size());
    pageLabel_->setText(QStringLiteral("%1 / %2").arg(count ? page_ + 1 : 0).arg(count));
    zoomLabel_->setText(QStringLiteral("%1%").arg(qRound(zoom_ * 100)));
    first_->setEnabled(page_ > 0);
    prior_->setEnabled(page_ > 0);
    next_->setEnabled(page_ < count - 1);
    last_->setEnabled(page_ < count - 1);
    // Without pages there is no page_ to index; the label reads "0 / 0" and the four paging
    // buttons are already disabled.
    if (count == 0) {
        sheet_->clear();
        return;
    }
    // The page is drawn anew at the zoomed resolution rather than scaled, so text stays sharp. The
    // cost grows with the square of the zoom: A4 at 4.0 is about 3175 by 4490 pixels, some 57 MB.
    sheet_->setPixmap(QPixmap::fromImage(renderPage(doc_.pages[page_], kScreenDpi * zoom_)));
}

void ReportPreview::tell(const QString& text)
{
    // With messages switched off the text is dropped here, and the caller can only tell from the
    // recorded results.
    if (!output_.showMessages)
        return;
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ReportMessage"));
    box.exec();
}

void ReportPreview::printNow()
{
    const OutputResult r = output_.print(doc_);
    if (r.reachedPrinter()) {
        // Pages add up over repeated prints, while the printer's name is that of the latest one.
        printedPages_ += r.pages;
        printer_ = r.printer;
    } else if (!r.error.isEmpty()) {
        tell(r.error);
    }
}

void ReportPreview::savePdf()
{
    const QString folder = qvs::dataPath(QStringLiteral("pdf"));
    qvs::makeFolder(folder);
    QFileDialog save(this, QStringLiteral("PDF 저장"), folder, QStringLiteral("PDF (*.pdf)"));
    save.setObjectName(QStringLiteral("PdfSaveDialog"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setDefaultSuffix(QStringLiteral("pdf"));
    save.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog's title stands in when the output names no paper.
    save.selectFile(proposedPdfName(doc_, output_.paper.isEmpty() ? windowTitle() : output_.paper,
                                    qvs::today(), folder));
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return;
    const QString file = save.selectedFiles().first();
    const PdfResult r = writePdf(doc_, file);
    if (r.ok)
        savedPdf_ = r.path.isEmpty() ? file : r.path;
    else
        tell(r.error);
}

}  // namespace report
