#pragma once
// Analysis-laboratory results: the creatinine correction, and the save,
// confirmation and cancel of the listed rows, each in one transaction.
// Callable without a window.
#include "screens/results/ResultFiles.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace report {
class Form;
}

namespace lab {

constexpr const char* kCreatinine = "C376002C";

// The corrected result r ÷ c × 100 (3 decimals, shortest form) where the
// substance is corrected ("Y") and both are given; nullopt when a value to
// divide is no number.
std::optional<QString> CorrectedResult(const QString& result, const QString& creatinine, const QString& flag);

struct Row {
    VisitDay key;
    QString EXMCOD;
    QString result, corrected, acpdat, meddat, mednum;
};
using RowProgress = std::function<void(int index, const Row& r)>;

// Every row with an examinee number into IMEXAMET (inserted or updated).
void Save(const QList<Row>& rows, const RowProgress& progress = {});
// The value (corrected result, else result) of every row with one and an
// analysis row: stamped as sent and written into the item's result. Returns
// per row the value shown as confirmed ("" where nothing was confirmed).
QStringList Confirm(const QList<Row>& rows, const RowProgress& progress = {});
// Takes back the confirmed rows (SENDAT set): stamp emptied, item result
// emptied. Rows still waiting are left as they are. Returns per row whether it
// was taken back.
QList<bool> Cancel(const QList<Row>& rows, const RowProgress& progress = {});

// The printed list: one detail line per grid row (columns 0 to 14 of the list).
std::unique_ptr<report::Form> MakeLabList(const QList<QStringList>& rows, const QString& logo);

}  // namespace lab
