#pragma once
// Driving screens and dialogs in tests: a screen opened as the shell opens it,
// its children found by object name, buttons pressed and edits typed into,
// grid rows found by a cell, the modal windows a call opens answered, the
// shell's message boxes and questions caught, and printers that keep their
// jobs instead of printing.
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Printers.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QSizeF>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace drive {

// The child of that object name; a missing one fails the test (and is null).
template <class T = QWidget>
T* get(const QObject* in, const QString& name)
{
    T* c = in ? in->findChild<T*>(name) : nullptr;
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Presses the child button of that name.
void click(const QObject* in, const QString& name);
// Puts text into the child edit of that name as a user leaves it typed.
void type(const QObject* in, const QString& name, const QString& text);
// The first row below the heading whose column `col` holds `value`; -1 if none.
int rowWith(const StringGrid* grid, int col, const QString& value);
// A real mouse click (or double click) on a cell of a shown grid.
void clickCell(QAbstractItemView* grid, int row, int col, bool doubleClick = false);

// While it lives, the addresses handed to the desktop ("file" ones) are kept
// in `urls` instead of opened.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    explicit OpenedUrls(QStringList* urls = nullptr);
    ~OpenedUrls() override;
    QStringList urls;  // when no list was given
public slots:
    void open(const QUrl& url);

private:
    QStringList* to_;
};

// The screen of a test: made by a factory (a registered form's) or as a `T`,
// shown (at `size` when given; `prepare` runs before), not freed when closed
// but when the driver goes; its children reached by name.
template <class T = QWidget>
class Screen {
public:
    using Factory = std::function<QWidget*(QWidget*)>;
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen() { reset(); }

    T* open(const Factory& make, QSize size = {}, const std::function<void(T*)>& prepare = {})
    {
        reset();
        T* w = static_cast<T*>(make(nullptr));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        if (prepare)
            prepare(w);
        if (size.isValid())
            w->resize(size);
        w->show();
        screen_ = w;
        return w;
    }
    T* open(QSize size = {}, const std::function<void(T*)>& prepare = {})
    {
        return open([](QWidget*) -> QWidget* { return new T(); }, size, prepare);
    }
    void reset() { delete screen_.data(); }

    T* get() const { return static_cast<T*>(screen_.data()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return !screen_.isNull(); }
    template <class C = QWidget>
    C* get(const QString& name) const
    {
        return drive::get<C>(screen_.data(), name);
    }
    void click(const QString& name) const { drive::click(screen_.data(), name); }
    void type(const QString& name, const QString& text) const { drive::type(screen_.data(), name, text); }

private:
    QPointer<QWidget> screen_;
};

using Action = std::function<void(QWidget*)>;

// Hands each modal window that opens while it lives, in turn, to the next
// action, from the event loop the window runs (so that a window an action
// opens in turn is handed on too). Each window is handed over once.
class Modals : public QObject {
public:
    explicit Modals(std::vector<Action> actions);
    // Every window that opens goes to the one action.
    struct Every {};
    Modals(Every, Action action);
    bool done() const { return !every_ && next_ >= actions_.size(); }
    // How many windows were handed to an action.
    size_t handled() const { return handled_; }

private:
    void start();
    void poll();
    std::vector<Action> actions_;
    bool every_ = false;
    size_t next_ = 0;
    size_t handled_ = 0;
    QList<QPointer<QWidget>> seen_;
    QTimer timer_;
};

// Runs `act` once on the next modal window that shows; a timer of its own,
// freed after.
void onNextModal(Action act);

// A message box answered with one of its buttons (else accepted); its text kept in `seen`.
Action press(QMessageBox::StandardButton button, QStringList* seen = nullptr);
// A file dialog answered with a path.
Action chooseFile(const QString& path);

// A small picture written at `path` (its folder made), true when written: a
// folder holding one has pictures configured, so a missing one there is told.
bool putPicture(const QString& path);

// Answers every modal window that opens, and again one still open a while
// later: `special` first (true when it answered), else a message box by its
// default (else first) button, any other dialog by reject, a window by close.
class Answerer : public QObject {
public:
    explicit Answerer(std::function<bool(QWidget*)> special = {});

private:
    void poll();
    void answer(QWidget* w);
    std::function<bool(QWidget*)> special_;
    QTimer timer_;
    QElapsedTimer clock_;
};

// While it lives, the shell's message boxes give their texts to `into`
// instead of showing; the boxes are back when it goes.
class MessageSink {
public:
    explicit MessageSink(QStringList* into)
    {
        qvs::setMessageSink([into](qvs::MessageKind, const QString& text) { *into << text; });
    }
    ~MessageSink() { qvs::setMessageSink({}); }
    MessageSink(const MessageSink&) = delete;
    MessageSink& operator=(const MessageSink&) = delete;
};

// While it lives, what a screen's status bar says and what its message boxes
// tell are kept: every status message shown (`progress`), each box's text (`told`)
// and the status message standing when that box came (`statusWhileTold`).
class ToldWatch {
public:
    explicit ToldWatch(QStatusBar* status)
    {
        QObject::connect(status, &QStatusBar::messageChanged, &guard_, [this](const QString& m) { progress << m; });
        qvs::setMessageSink([this, status](qvs::MessageKind, const QString& text) {
            told << text;
            statusWhileTold << status->currentMessage();
        });
    }
    ~ToldWatch() { qvs::setMessageSink({}); }
    ToldWatch(const ToldWatch&) = delete;
    ToldWatch& operator=(const ToldWatch&) = delete;
    QStringList progress, told, statusWhileTold;

private:
    QObject guard_;
};

// While it lives, the shell's warning questions are answered instead of asked:
// by `*answer` at the time (Yes without one), each text kept in `into` when given.
class QuestionSink {
public:
    explicit QuestionSink(QStringList* into = nullptr, const bool* answer = nullptr)
    {
        qvs::setQuestionSink([into, answer](const QString& text) {
            if (into)
                *into << text;
            return answer ? *answer : true;
        });
    }
    ~QuestionSink() { qvs::setQuestionSink({}); }
    QuestionSink(const QuestionSink&) = delete;
    QuestionSink& operator=(const QuestionSink&) = delete;
};

// The printers of a test, installed while it lives: named ones (the first the
// default), or none at all; each job that ends as printed kept.
class FakePrinters : public report::PrinterSystem {
public:
    explicit FakePrinters(QStringList names = {QStringLiteral("TestPrinter")}, QString defaultName = {});
    ~FakePrinters() override;
    QStringList printers() const override { return none ? QStringList() : names_; }
    QString defaultPrinter() const override { return none ? QString() : default_; }
    report::PrintJob print(const QString& printer, const report::Document& doc, const QString& jobName) override;

    struct Job {
        QString printer;
        QString name;
        int pages = 0;
        QList<QSizeF> papers;  // millimetres, per page
        report::Document doc;
        QString report() const { return doc.pages.value(0).report; }
        QString dump() const { return doc.dump(); }
    };
    std::vector<Job> jobs;
    report::PrintJob::Status next = report::PrintJob::Done;  // how the next job ends
    bool none = false;                                       // no printer installed
    // The printer of each job, in order.
    QStringList printersUsed() const;
    // Empty: printers installed, none of them the default.
    void setDefaultPrinter(QString name) { default_ = std::move(name); }

private:
    QStringList names_;
    QString default_;
};

}  // namespace drive
