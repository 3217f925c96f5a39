#pragma once
// Shared pieces of the report tests: sample rows, a fake printer system, and
// a driver for the modal windows an output opens.
#include "platform/report/Printers.h"
#include "platform/report/SampleForm.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

#include <ostream>

// Texts as text in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace reporttest {

// `n` result rows in groups of five; row `textRow` (if any) is a text result.
QList<QStringList> resultRows(int n, int textRow = -1);
report::samples::ResultListHeader sampleHeader();

struct Job {
    QString printer;
    QString name;
    int pages;
    QList<QSizeF> papers;  // millimetres, per page
    QString dump;
};

class FakePrinters : public report::PrinterSystem {
public:
    FakePrinters(QStringList names, QString defaultName) : names_(std::move(names)), default_(std::move(defaultName))
    {
        report::setPrinterSystem(this);
    }
    ~FakePrinters() override { report::setPrinterSystem(nullptr); }
    QStringList printers() const override { return names_; }
    QString defaultPrinter() const override { return default_; }
    report::PrintJob print(const QString& printer, const report::Document& doc, const QString& jobName) override;

    std::vector<Job> jobs;
    report::PrintJob::Status next = report::PrintJob::Done;  // what the next job ends as

private:
    QStringList names_;
    QString default_;
};

// Hands each modal window that opens, in turn, to the next action.
class ModalSteps : public QObject {
public:
    explicit ModalSteps(std::vector<std::function<void(QWidget*)>> actions);
    bool done() const { return next_ >= actions_.size(); }

private:
    void poll();
    std::vector<std::function<void(QWidget*)>> actions_;
    size_t next_ = 0;
    QList<QPointer<QWidget>> seen_;
    QTimer timer_;
};

// Clicks the child button of that object name.
void click(QWidget* window, const char* name);

// True when the named tool is installed; else the test skips, unless under CI, where it fails.
bool haveTool(const QString& tool);

}  // namespace reporttest
