#pragma once
// The workplace extract without a window: the filter of its tabs, the item
// columns, one wide row per visit with its item results and judgement columns.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace tng030 {

enum class Mode { Cd = 0, Management = 1, Excel = 2 };  // "CD용", "관리용", "엑셀용"

// The filter every tab reads: one examinee moves the from date 365 days back;
// the round counts only in "관리용"; consent "Y" when asked.
struct ExtractFilter {
    QString ORDDAT, ORDDT2, PATNUM, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, AGRTYP;
    Mode mode = Mode::Cd;
};
ExtractFilter MakeFilter(const QDate& from, const QDate& to, const QString& patnum, const QString& sbk,
                         const QString& typ, const QString& knd, const QString& seq, const QString& cust,
                         bool consent, Mode mode);

// An item column: row 0 the code, row 1 name + "{" + round + "차}".
struct ItemColumn {
    QString code, round, name;
    QString header() const { return name + QLatin1Char('{') + round + QStringLiteral("차}"); }
};
// The round of an item header: the first character after its last "{".
QString RoundOfHeader(const QString& header);

struct Finding {
    QString grade, name, action;
};
struct JudgementCell {
    QString header, value;
};
// Which groups of "엑셀용" a package has: characters 2-3 or 4-5 "02"/"07" the
// general group, "01"/"09"/"10" the special group.
bool GeneralPackage(const QString& pkgcod);
bool SpecialPackage(const QString& pkgcod);
// The judgement columns of a row. "엑셀용": the general group (its findings, or
// "A"/"정상"/"검진결과 특이소견이없습니다." when it has none; headers only for a
// package without it), then the special group when the package has it, each
// three texts joined with ", ". "CD용"/"관리용": three columns per finding of
// `general`, or the normal texts when none, then three empty columns.
QList<JudgementCell> JudgementColumns(Mode mode, const QString& pkgcod, const QList<Finding>& general,
                                      const QList<Finding>& special);

// Columns 0 to 12 of a row, then one result per item column, then the judgements.
struct ExtractRow {
    QString PATNUM, PATNME, ORDDAT;
    QStringList fixed;
    QStringList items;
    QList<JudgementCell> judgements;
};
struct Extract {
    QList<ItemColumn> items;
    QList<ExtractRow> rows;
};
// Reads the items of the year of the from date, the visits, and every item result
// and every finding line of the visits at once; `each` follows every row (index,
// count) for the progress.
Extract LoadExtract(const ExtractFilter& f, const std::function<void(int, int, const ExtractRow&)>& each = {});

// Data cells of the first tab for a sheet: rows from the code row (withCodes) or
// the name row, grid column c to sheet column c from 1; title in row 1, column 4.
QString ExtractTitle(const QString& from, const QString& to, const QStringList& names, const QString& workplace,
                     const QString& tail);

}  // namespace tng030
