/*
 * Drives widgets from inside the test process: text is set and clicks are sent directly, while
 * modal windows are found by polling QApplication::activeModalWidget() on timers, since a call
 * that runs a modal window does not return until it closes. Modals and Answerer queue their reply
 * to the event loop; onNextModal acts straight from its timer. OpenedUrls and FakePrinters install
 * themselves when made and are taken out by their destructors, so their scope decides how long
 * they catch anything.
 */
#include "ScreenDriver.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace drive {

void click(const QObject* in, const QString& name)
{
    if (auto* b = get<QAbstractButton>(in, name))
        b->click();
}

void type(const QObject* in, const QString& name, const QString& text)
{
    QWidget* w = get<QWidget>(in, name);
    // The whole content is replaced in one step without key presses, so a line edit emits
    // textChanged but not textEdited. A missing child has already failed in get; only a widget of
    // another kind is reported here.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(text);
    else if (w)
        ADD_FAILURE() << name.toStdString() << " takes no text";
}

int rowWith(const StringGrid* grid, int col, const QString& value)
{
    // Row 0 is the heading. A null grid ends the loop at once and gives -1.
    for (int r = 1; grid && r < grid->rowCount(); ++r)
        if (grid->cells(col, r) == value)
            return r;
    return -1;
}

void clickCell(QAbstractItemView* grid, int row, int col, bool doubleClick)
{
    // visualRect is in viewport coordinates, which is why the events go to the viewport and not to
    // the grid itself.
    const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
    const QPoint global = grid->viewport()->mapToGlobal(at);
    auto send = [&](QEvent::Type t, Qt::MouseButtons buttons) {
        QMouseEvent e(t, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    // Qt delivers a double click as press, release, double click, release, so the first pair is
    // sent in both cases.
    if (doubleClick) {
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

OpenedUrls::OpenedUrls(QStringList* urls) : to_(urls ? urls : &this->urls)
{
    // Qt calls the handler by its slot name, so this string and the slot `open` must change
    // together.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

OpenedUrls::~OpenedUrls()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void OpenedUrls::open(const QUrl& url)
{
    *to_ << url.toString();
}

Modals::Modals(std::vector<Action> actions) : actions_(std::move(actions))
{
    start();
}

Modals::Modals(Every, Action action) : actions_{std::move(action)}, every_(true)
{
    start();
}

void Modals::start()
{
    // A window open before is not one that opens while this lives: made in a
    // modal's own action, the modal would be handed on whenever a poll found it
    // on top between the windows its action opens.
    if (QWidget* open = QApplication::activeModalWidget())
        seen_ << open;
    connect(&timer_, &QTimer::timeout, this, &Modals::poll);
    timer_.start(5);
}

void Modals::poll()
{
    QWidget* w = QApplication::activeModalWidget();
    // done() is tested before actions_[next_++] below, so windows past the last action are left
    // alone. The QPointers in seen_ go null with their windows, so a later window at the same
    // address still counts as new.
    if (!w || !w->isVisible() || done() || seen_.contains(w))
        return;
    seen_ << w;
    ++handled_;
    Action action = every_ ? actions_.front() : actions_[next_++];
    // From the event loop, not this timer, so that a window the action opens
    // in turn is handed on too.
    QMetaObject::invokeMethod(
        this, [action, w = QPointer<QWidget>(w)] {
            // The window may be gone when the queued call runs. With `this` as context, the call
            // is dropped if the Modals goes first.
            if (w)
                action(w);
        },
        Qt::QueuedConnection);
}

void onNextModal(Action act)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        // Stopped before the action, which may run an event loop where the timer would fire again
        // on the same window. deleteLater, because the running lambda belongs to the timer's
        // connection.
        t->stop();
        t->deleteLater();
        act(w);
    });
    t->start();
}

Action press(QMessageBox::StandardButton button, QStringList* seen)
{
    return [button, seen](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return;
        if (seen)
            *seen << box->text();
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->accept();
    };
}

Action chooseFile(const QString& path)
{
    return [path](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        if (!dlg)
            return;
        dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, the file
        // dialog's own version still runs.
        static_cast<QDialog*>(dlg)->accept();
    };
}

bool putPicture(const QString& path)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && picture.save(path, "JPG");
}

Answerer::Answerer(std::function<bool(QWidget*)> special) : special_(std::move(special))
{
    clock_.start();
    connect(&timer_, &QTimer::timeout, this, &Answerer::poll);
    timer_.start(10);
}

void Answerer::poll()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible())
        return;
    // One answer per window; one that stays open is answered again later.
    const qint64 at = w->property("driveAnsweredAt").toLongLong();
    // 0 means never answered. A window answered at 40 ms is skipped until the clock reads 340,
    // then answered again.
    if (at && clock_.elapsed() - at < 300)
        return;
    // Marked before the answer is queued, so the next polls do not queue a second one. At least 1,
    // as an answer at 0 ms would read as none.
    w->setProperty("driveAnsweredAt", qMax<qint64>(1, clock_.elapsed()));
    // From the event loop, not this timer, so that a window opened by the
    // answer is answered too.
    QMetaObject::invokeMethod(
        this, [this, w = QPointer<QWidget>(w)] {
            if (w && w->isVisible())
                answer(w);
        },
        Qt::QueuedConnection);
}

void Answerer::answer(QWidget* w)
{
    if (special_ && special_(w))
        return;
    // A QMessageBox is a QDialog too, so it must be tested first or it would be rejected without a
    // button pressed.
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        QAbstractButton* b = box->defaultButton();
        if (!b && !box->buttons().isEmpty())
            b = box->buttons().first();
        if (b)
            b->click();
        else
            box->reject();
        return;
    }
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
        return;
    }
    w->close();
}

// A null defaultName takes the first name, while an empty but non-null one stays as it is: no
// default. The names are read from names_, which is initialized first, because the parameter has
// been moved from.
FakePrinters::FakePrinters(QStringList names, QString defaultName)
    : names_(std::move(names)), default_(defaultName.isNull() ? names_.value(0) : std::move(defaultName))
{
    report::setPrinterSystem(this);
}

FakePrinters::~FakePrinters()
{
    report::setPrinterSystem(nullptr);
}

report::PrintJob FakePrinters::print(const QString& printer, const report::Document& doc, const QString& jobName)
{
    report::PrintJob job;
    job.status = next;
    if (next == report::PrintJob::Failed)
        job.error = QStringLiteral("fake failure");
    // Only a job ending as Done gets a page count and is kept in `jobs`; for other outcomes the
    // caller sees just the status, with an error text for Failed.
    if (next != report::PrintJob::Done)
        return job;
    job.pages = doc.pageCount();
    Job j{printer, jobName, job.pages, {}, doc};
    for (const report::Page& p : doc.pages)
        j.papers << p.paperMm;
    jobs.push_back(std::move(j));
    return job;
}

QStringList FakePrinters::printersUsed() const
{
    QStringList out;
    for (const Job& j : jobs)
        out << j.printer;
    return out;
}

}  // namespace drive
