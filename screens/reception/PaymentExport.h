#pragma once
// The Excel export of the payment lists: one sheet per list, the title in row 1,
// column 4, the list from row 4 (its heading first), list columns from column 1.
// Numbers and dates are written as such, the text columns and other cells as
// text, the resident numbers masked (the list export of app/excel/ListExport.h).
#include <QList>
#include <QString>

class StringGrid;

struct PaymentSheet {
    QString title;
    const StringGrid* grid = nullptr;
    int lastColumn = 0;
    QList<int> residentColumns = {};
    QList<int> textColumns = {};  // kept text however they look: examinee numbers, workstations
};

bool WritePaymentSheets(const QList<PaymentSheet>& sheets, const QString& fileName);
