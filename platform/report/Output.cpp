/*
 * Sends a document to a printer or to the modal preview, and words what came of it. Output::run
 * joins or opens a print run, tries print unless a preview is wanted, and after a failure asks
 * whether to preview instead. That answer and the problems still to be told live in the state of
 * the outermost run, reached through one global pointer, so nested runs share them. The destructor
 * of that outermost run shows the collected problems in a single box.
 */
#include "platform/report/Output.h"

#include "platform/report/Preview.h"
#include "platform/report/Printers.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <exception>
#include <memory>

namespace report {

QString outcomeName(Outcome o)
{
    switch (o) {
        case Outcome::Printed:
            return QStringLiteral("인쇄 되었습니다");
        case Outcome::PreviewedOnly:
            return QStringLiteral("미리보기만 하였습니다");
        case Outcome::PrintedFromPreview:
            return QStringLiteral("미리보기에서 인쇄 되었습니다");
        case Outcome::Cancelled:
            return QStringLiteral("인쇄가 취소 되었습니다");
        case Outcome::Failed:
            return QStringLiteral("인쇄하지 못했습니다");
    }
    return {};
}

QString OutputResult::message() const
{
    QStringList parts;
    if (!error.isEmpty())
        parts << error;
    if (!problems.isEmpty()) {
        // The wording lives in Document, so a pageless one is filled with the problems just to
        // borrow it.
        Document d;
        d.problems = problems;
        parts << d.problemMessage();
    }
    return parts.join(QStringLiteral("\n\n"));
}

QString OutputResult::summary() const
{
    // A saved PDF is named only if no page reached a printer; a preview that did both is summed up
    // as printed, with printer and page count.
    if (!reachedPrinter() && !pdfFile.isEmpty())
        return QStringLiteral("PDF로 저장하였습니다 (%1)").arg(QFileInfo(pdfFile).fileName());
    QString s = outcomeName(outcome);
    if (reachedPrinter())
        s += QStringLiteral(" (%1, %2 쪽)").arg(printer).arg(pages);
    else if (!error.isEmpty())
        s += QStringLiteral(": ") + error;
    return s;
}

QString statusLine(const QString& subject, const QList<OutputResult>& outputs)
{
    if (outputs.isEmpty())
        return subject + QStringLiteral(" 자료는 인쇄할 내용이 없어 인쇄하지 않았습니다.");
    int printed = 0;
    QString pdf;
    bool previewed = false, cancelled = false;
    // Each output falls into the first branch that fits. A failed one sets nothing and shows only
    // by lowering the share of printed ones; of several PDFs the last name is kept.
    for (const OutputResult& o : outputs) {
        if (o.reachedPrinter())
            ++printed;
        else if (!o.pdfFile.isEmpty())
            pdf = o.pdfFile;
        else if (o.outcome == Outcome::PreviewedOnly)
            previewed = true;
        else if (o.outcome == Outcome::Cancelled)
            cancelled = true;
    }
    // The order of these tests is the ranking of outcomes. With three outputs, two printed and one
    // cancelled, printed is 2 of 3, so the line says partly printed and the cancellation goes
    // unmentioned. The empty list has to be answered earlier, since 0 == 0 would count as fully
    // printed here.
    if (printed == outputs.size())
        return subject + QStringLiteral(" 자료가 인쇄 되었습니다.");
    if (printed > 0)
        return subject + QStringLiteral(" 자료는 일부만 인쇄 되었습니다.");
    if (!pdf.isEmpty())
        return subject + QStringLiteral(" 자료는 인쇄하지 않고 PDF로 저장하였습니다 (%1).").arg(QFileInfo(pdf).fileName());
    if (previewed)
        return subject + QStringLiteral(" 자료는 미리보기만 하고 인쇄하지 않았습니다.");
    if (cancelled)
        return subject + QStringLiteral(" 자료는 인쇄가 취소 되었습니다.");
    return subject + QStringLiteral(" 자료를 인쇄하지 못했습니다.");
}

QString statusLine(const QString& subject, const OutputResult& output)
{
    return statusLine(subject, QList<OutputResult>{output});
}

// The result starts as Failed, so the early return and the Failed case only fill in the error.
// Output::run takes that outcome as its cue to offer the preview, while a job cancelled at the
// printer is no failure and leads to no question.
OutputResult Output::print(const Document& doc) const
{
    OutputResult r;
    r.problems = doc.problems;
    PrinterSystem& printers = printerSystem();
    const PrinterChoice choice =
        printerSetting.isEmpty() ? chooseDefaultPrinter(printers) : choosePrinterBySetting(printers, printerSetting);
    if (!choice.ok()) {
        r.error = choice.message();
        return r;
    }
    const PrintJob job = printers.print(choice.printer, doc, jobName);
    r.printer = choice.printer;
    switch (job.status) {
        case PrintJob::Done:
            r.outcome = Outcome::Printed;
            r.pages = job.pages;
            break;
        case PrintJob::Cancelled:
            r.outcome = Outcome::Cancelled;
            break;
        case PrintJob::Failed:
            r.error = job.error;
            break;
    }
    return r;
}

struct PrintRun::State {
    QWidget* parent = nullptr;
    // The answer to the one question of a run: it leaves NotAsked at the first failed output and
    // is not asked again after that.
    enum { NotAsked, Preview, Declined } noPrinter = NotAsked;
    // Problems gathered from the run's outputs without duplicates, shown when the run ends.
    QList<Problem> untold;
};

namespace {

// The outermost run, or null. It is a plain pointer without a lock, so runs belong on the GUI
// thread, like the boxes they open.
PrintRun* g_run = nullptr;

// The busy cursor of the work around an output is put aside while a window
// waits for the clerk, and put back after.
class CursorPause {
public:
    CursorPause()
    {
        // Override cursors form a stack read from the top. With A below B, B is saved first and A
        // is put before it, giving A, B; setting them in that order later leaves B on top again.
        // The copy is taken before the restore, which removes the cursor that c points to.
        while (const QCursor* c = QApplication::overrideCursor()) {
            saved_.prepend(*c);
            QApplication::restoreOverrideCursor();
        }
    }
    ~CursorPause()
    {
        for (const QCursor& c : saved_)
            QApplication::setOverrideCursor(c);
    }
    CursorPause(const CursorPause&) = delete;
    CursorPause& operator=(const CursorPause&) = delete;

private:
    QList<QCursor> saved_;
};

// True when the clerk takes the preview.
bool offerPreview(const QString& why, QWidget* parent)
{
    CursorPause pause;
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), noPrinterQuestion(why),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ReportNoPrinter"));
    QPushButton* preview = box.addButton(QStringLiteral("미리보기"), QMessageBox::AcceptRole);
    preview->setObjectName(QStringLiteral("bbt_preview"));
    QPushButton* cancel = box.addButton(QStringLiteral("취소"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bbt_cancel"));
    box.setDefaultButton(preview);
    box.setEscapeButton(cancel);
    box.exec();
    // Escape or closing the box counts as the cancel button, so only a press of the preview button
    // gives true.
    return box.clickedButton() == preview;
}

}  // namespace

QString noPrinterQuestion(const QString& why)
{
    return why + QStringLiteral("\n\n미리보기에서 확인하고 PDF로 저장할 수 있습니다. 미리보기로 보시겠습니까?");
}

PrintRun::PrintRun(QWidget* parent)
{
    // A nested run keeps a null state_, which is how its destructor knows to leave the outer run
    // alone.
    if (g_run)
        return;
    state_ = new State;
    state_->parent = parent;
    g_run = this;
}

PrintRun::~PrintRun()
{
    if (!state_)
        return;
    // Cleared before the box opens: its event loop can start another output, which then gets a run
    // of its own instead of joining one that is ending.
    g_run = nullptr;
    const std::unique_ptr<State> s(state_);
    if (s->untold.isEmpty() || std::uncaught_exceptions() > 0)
        return;
    Document d;
    d.problems = s->untold;
    CursorPause pause;
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), d.problemMessage(),
                    QMessageBox::Ok, s->parent);
    box.setObjectName(QStringLiteral("ReportMessage"));
    box.exec();
}

PrintRun* PrintRun::current()
{
    return g_run;
}

bool PrintRun::previewing() const
{
    // Asks the outermost run, so a nested run, having no state itself, gives the same answer.
    const State* s = g_run ? g_run->state_ : nullptr;
    return s && s->noPrinter == State::Preview;
}

OutputResult Output::run(const Document& doc) const
{
    // Becomes the outermost run if none is going on and is inert otherwise; either way current()
    // is not null below. When it is the outermost, its problems are told as this function returns,
    // before the caller goes on.
    const PrintRun own(parent);
    PrintRun::State& run = *PrintRun::current()->state_;
    if (!run.parent)
        run.parent = parent;
    OutputResult r;
    r.problems = doc.problems;
    bool previewing = preview || run.noPrinter == PrintRun::State::Preview;
    if (!previewing) {
        r = print(doc);
        if (r.outcome == Outcome::Failed) {
            // Nothing reached a printer: the reason once a run, and the preview offered.
            if (run.noPrinter == PrintRun::State::NotAsked)
                run.noPrinter = offerPreview(r.error, parent) ? PrintRun::State::Preview : PrintRun::State::Declined;
            previewing = run.noPrinter == PrintRun::State::Preview;
            // Declining turns the failure into a cancellation. The error is cleared in both cases
            // because the question has already told the reason.
            if (!previewing)
                r.outcome = Outcome::Cancelled;
            r.error.clear();
        }
    }
    if (previewing) {
        CursorPause pause;
        ReportPreview dlg(doc, *this, parent);
        dlg.exec();
        // Pages printed from the preview decide the outcome, not how the dialog was closed. The
        // PDF name is taken over in either case.
        if (dlg.printedPages() > 0) {
            r.outcome = Outcome::PrintedFromPreview;
            r.printer = dlg.printer();
            r.pages = dlg.printedPages();
        } else {
            r.outcome = Outcome::PreviewedOnly;
        }
        r.pdfFile = dlg.savedPdf();
    }
    // With messages off, the problems are still in the returned result, but the run will not show
    // them.
    if (showMessages)
        for (const Problem& p : doc.problems)
            if (!run.untold.contains(p))
                run.untold << p;
    return r;
}

}  // namespace report
