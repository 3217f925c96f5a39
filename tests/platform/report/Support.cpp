/*
 * Builds the fixed result rows and header that the report tests print, and looks up programs on
 * the machine. The texts follow from the arguments and constants alone, so they are the same on
 * each run.
 */
#include "Support.h"

#include <gtest/gtest.h>
#include <QStandardPaths>

namespace reporttest {

QList<QStringList> resultRows(int n, int textRow)
{
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        // The default textRow of -1 equals no index, so all rows are then numeric.
        const bool text = i == textRow;
        // The group name stands only on the first row of five: i = 5 gives "혈액검사2", "항목6", "105",
        // and i = 6 starts with a null string.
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
    return {.patnum = QStringLiteral("12345678"),
            .name = QStringLiteral("홍길동"),
            .residentNo = QStringLiteral("800101-1"),
            .examDate = QStringLiteral("2024-05-02"),
            .institution = QStringLiteral("한국병원 산업보건센터"),
            .logo = QString()};
}

bool haveTool(const QString& tool)
{
    // findExecutable searches the PATH and returns an empty string when it finds nothing it can
    // run.
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

}  // namespace reporttest
