#include "Support.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QStandardPaths>

namespace reporttest {

QList<QStringList> resultRows(int n, int textRow)
{
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        const bool text = i == textRow;
        rows << QStringList{i % 5 == 0 ? QStringLiteral("혈액검사%1").arg(i / 5 + 1) : QString(),
                            QStringLiteral("항목%1").arg(i + 1),
                            text ? QStringLiteral("정상 소견입니다") : QString::number(100 + i),
                            QString(),
                            QString::number(90 + i),
                            QStringLiteral("mg/dL"),
                            QStringLiteral("70~110"),
                            QStringLiteral("110~125"),
                            text ? QStringLiteral("T") : QStringLiteral("D")};
    }
    return rows;
}

report::samples::ResultListHeader sampleHeader()
{
    return {QStringLiteral("12345678"),
            QStringLiteral("홍길동"),
            QStringLiteral("800101-1"),
            QStringLiteral("2024-05-02"),
            QStringLiteral("한국병원 산업보건센터"),
            QString()};
}

report::PrintJob FakePrinters::print(const QString& printer, const report::Document& doc, const QString& jobName)
{
    report::PrintJob job;
    job.status = next;
    if (next == report::PrintJob::Failed)
        job.error = QStringLiteral("fake failure");
    if (next != report::PrintJob::Done)
        return job;
    job.pages = doc.pageCount();
    Job j{printer, jobName, job.pages, {}, doc.dump()};
    for (const report::Page& p : doc.pages)
        j.papers << p.paperMm;
    jobs.push_back(j);
    return job;
}

ModalSteps::ModalSteps(std::vector<std::function<void(QWidget*)>> actions) : actions_(std::move(actions))
{
    connect(&timer_, &QTimer::timeout, this, &ModalSteps::poll);
    timer_.start(20);
}

void ModalSteps::poll()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w || seen_.contains(w) || done())
        return;
    seen_ << w;
    auto action = actions_[next_++];
    // Later, so that the window's own event loop is running when the action closes it.
    QTimer::singleShot(0, w, [action, w] { action(w); });
}

void click(QWidget* window, const char* name)
{
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

bool haveTool(const QString& tool)
{
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

}  // namespace reporttest
